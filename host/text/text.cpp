#include "text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

std::string_view TextView(const char* text)
{
    const char* at = text;
    for (; reinterpret_cast<std::uintptr_t>(at) % 4 != 0; ++at)
        if (*at == '\0')
            return {text, static_cast<std::size_t>(at - text)};
    // A word read at a multiple of four never reaches into the next page, so
    // the bytes after the terminator in its word can be read safely.
    for (;; at += 4) {
        uint32_t word;
        std::memcpy(&word, at, sizeof word);
        if ((word - 0x01010101u) & ~word & 0x80808080u)
            break;  // it holds a zero byte
    }
    while (*at != '\0')
        ++at;
    return {text, static_cast<std::size_t>(at - text)};
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsBlankChar(static_cast<unsigned char>(c)); });
}

std::string TrimLeftText(const std::string& text)
{
    size_t start = 0;
    while (start < text.size() && IsBlankChar(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

std::string TrimRightText(const std::string& text)
{
    size_t end = text.size();
    while (end > 0 && IsBlankChar(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(0, end);
}

std::string TrimText(const std::string& text)
{
    return TrimLeftText(TrimRightText(text));
}
