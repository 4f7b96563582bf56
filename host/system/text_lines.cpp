/*
 * Splits text into lines and reads or writes them as whole files.
 */
#include "text_lines.h"

#include <windows.h>

#include "file_handle.h"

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
        // CR LF is one break, so "a\r\n\r\nb" gives "a", "" and "b". At the end of the text the
        // step goes past it and ends the loop.
        start = end + (whole.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

TArrayStrings ReadTextLines(const std::string& path)
{
    const FileHandle file(CreateFileOrThrow(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
    return SplitLines(ReadFileBytes(file.Get()));
}

void WriteTextLines(const std::string& path, const TArrayStrings& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    // The text is complete before CREATE_ALWAYS empties an existing file.
    const FileHandle file(CreateFileOrThrow(path, GENERIC_WRITE, 0, CREATE_ALWAYS));
    WriteFileBytes(file.Get(), text);
}
