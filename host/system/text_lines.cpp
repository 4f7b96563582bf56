#include "text_lines.h"

#include <windows.h>

#include "file_handle.h"

namespace {

// CR, LF and NUL: one comparison for every byte above CR.
bool EndsLine(char c)
{
    return static_cast<unsigned char>(c) <= '\r' && (c == '\r' || c == '\n' || c == '\0');
}

}  // namespace

std::vector<std::string_view> LineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    const char* const end = text.data() + text.size();
    for (const char* start = text.data(); start < end && *start != '\0';) {
        const char* stop = start;
        while (stop < end && !EndsLine(*stop))
            ++stop;
        lines.emplace_back(start, static_cast<size_t>(stop - start));
        if (stop == end || *stop == '\0')
            break;
        start = stop + (stop[0] == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
    }
    return lines;
}

TArrayStrings SplitLines(const std::string& text)
{
    const std::vector<std::string_view> views = LineViews(text);
    return TArrayStrings(views.begin(), views.end());
}

std::string ReadTextFile(const std::string& path)
{
    const FileHandle file(CreateFileOrThrow(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
    return ReadFileBytes(file.Get());
}

TArrayStrings ReadTextLines(const std::string& path)
{
    return SplitLines(ReadTextFile(path));
}

void AppendLine(std::string& text, std::initializer_list<std::string_view> pieces)
{
    for (std::string_view piece : pieces)
        text.append(piece);
    text.append("\r\n");
}

void WriteTextFile(const std::string& path, std::string_view text)
{
    const FileHandle file(CreateFileOrThrow(path, GENERIC_WRITE, 0, CREATE_ALWAYS));
    WriteFileBytes(file.Get(), text.data(), text.size());
}
