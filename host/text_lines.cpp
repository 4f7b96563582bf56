/*
 * Moves lists of lines to and from files through the Windows file calls. Reading loads the whole
 * file before cutting it, and writing joins all lines before the file is created. Any failure to
 * open, read, create or write is thrown as a runtime_error that names the path.
 */
#include "text_lines.h"

#include <windows.h>

#include <stdexcept>

#include "file_handle.h"

namespace {

[[noreturn]] void FailOn(const char* what, const std::string& path)
{
    throw std::runtime_error(std::string("cannot ") + what + " " + path);
}

std::string ReadWholeFile(const std::string& path)
{
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        FailOn("open", path);
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    // A successful read of zero bytes marks the end of the file, so an empty file gives an empty
    // text.
    do {
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr))
            FailOn("read", path);
        text.append(buffer, got);
    } while (got > 0);
    return text;
}

}  // namespace

TArrayStrings SplitLines(const std::string& text)
{
    // The text counts only up to its first zero byte; without one, find gives npos and substr
    // takes everything.
    const std::string whole = text.substr(0, text.find('\0'));
    TArrayStrings lines;
    size_t start = 0;
    // A break at the very end adds no empty line: "a\r\n" gives one line, "a\n\nb" gives three and
    // an empty text gives none.
    while (start < whole.size()) {
        size_t end = whole.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = whole.size();
        lines.push_back(whole.substr(start, end - start));
        // CR LF is one break, a lone CR or LF is one too. Without a break, end equals the size,
        // compare sees an empty rest, and start moves past the size to end the loop.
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
    // The last line gets its break too, so SplitLines gives back the same list as long as no line
    // holds a break or a zero byte.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        FailOn("create", path);
    DWORD written = 0;
    if (!WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size())
        FailOn("write", path);
}
