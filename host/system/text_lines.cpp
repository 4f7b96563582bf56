#include "text_lines.h"

#include <windows.h>

#include "failure.h"
#include "file_handle.h"

namespace {

std::string ReadWholeFile(const std::string& path)
{
    FileHandle file(CreateFileOrThrow(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    do {
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr))
            ThrowLastError();
        text.append(buffer, got);
    } while (got > 0);
    return text;
}

}  // namespace

TArrayStrings SplitLines(const std::string& text)
{
    const std::string whole = text.substr(0, text.find('\0'));
    TArrayStrings lines;
    size_t start = 0;
    while (start < whole.size()) {
        size_t end = whole.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = whole.size();
        lines.push_back(whole.substr(start, end - start));
        start = end + (whole.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

TArrayStrings ReadTextLines(const std::string& path)
{
    return SplitLines(ReadWholeFile(path));
}

void WriteTextLines(const std::string& path, const TArrayStrings& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    FileHandle file(CreateFileOrThrow(path, GENERIC_WRITE, 0, CREATE_ALWAYS));
    DWORD written = 0;
    if (!WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size())
        ThrowLastError();
}
