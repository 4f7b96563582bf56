/*
 * Turns colours, font styles, character sets and whole fonts into texts, or reads them back. A
 * font text is read by laying its parts over the defaults of NewFontValue, so a part that is
 * missing keeps its default. One table of style words serves both directions, which keeps writing
 * and reading in step. Nothing is kept between calls.
 */
#include "colour_font.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "holders.h"
#include "split_text.h"
#include "whole_number.h"

namespace {

struct StyleWord {
    FontStyleSet flag;
    const char* word;
};

// In the order the words are written.
const StyleWord StyleWords[] = {
    {FontStyleBold, "Bold"},
    {FontStyleItalic, "Italic"},
    {FontStyleUnderline, "Underline"},
    {FontStyleStrikeout, "Strikeout"},
};

// The face the system's font substitutes give for name, or "" when none.
std::string SubstituteFace(const char* name)
{
    HKEY opened;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes",
                      0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return "";
    const RegistryKey key(opened);
    std::string face;
    DWORD type = 0;
    // The first query passes no buffer and only learns the type and size; the second fetches the
    // text into a buffer of that size.
    DWORD size = 0;
    if (RegQueryValueExA(key.Get(), name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ &&
        size > 0) {
        std::vector<char> data(size + 1, '\0');  // the stored text need not end in a zero
        if (RegQueryValueExA(key.Get(), name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) ==
            ERROR_SUCCESS)
            face = data.data();
    }
    return face;
}

}  // namespace

FontValue NewFontValue()
{
    FontValue font;
    font.faceName = "MS Sans Serif";
    // Without a substitute the name is empty, and SetFaceName then leaves the face set above in
    // place.
    SetFaceName(font, SubstituteFace("MS Shell Dlg 2"));
    return font;
}

void SetFaceName(FontValue& font, const std::string& name)
{
    if (!name.empty())
        font.faceName = name.substr(0, MaxFaceNameLength);
}

// "255,128,0" gives 255 + 128 * 256 = 33023. "300,0,0" gives 300, which ColorToRgbText writes as
// "44,1,0", because the excess over 255 moves into green.
ColorNumber RgbTextToColor(const std::string& text)
{
    TArrayStrings parts;
    SplitText(",", text, parts);
    if (parts.size() != 3)
        return NoColor;
    // Unsigned arithmetic: out-of-range parts wrap around instead of overflowing.
    uint32_t color = static_cast<uint32_t>(WholeNumberOr(parts[0], 0)) +
                     static_cast<uint32_t>(WholeNumberOr(parts[1], 0)) * 256u +
                     static_cast<uint32_t>(WholeNumberOr(parts[2], 0)) * 65536u;
    return static_cast<ColorNumber>(color);
}

// Colours with a special meaning lose it here: NoColor comes out as "255,255,255" and
// WindowTextColorRef as "8,0,0".
std::string ColorToRgbText(ColorNumber color)
{
    uint32_t bits = static_cast<uint32_t>(color);
    // The longest result, "255,255,255", takes 12 bytes with its ending zero.
    char text[16];
    std::snprintf(text, sizeof text, "%u,%u,%u", bits & 0xFFu, (bits >> 8) & 0xFFu, (bits >> 16) & 0xFFu);
    return text;
}

std::string FontStyleToText(FontStyleSet style)
{
    std::string text;
    for (const StyleWord& entry : StyleWords) {
        if (!(style & entry.flag))
            continue;
        if (!text.empty())
            text += '+';
        text += entry.word;
    }
    return text;
}

// Separators and order do not matter, so "Italic, Bold" gives 3, while "bold" gives 0.
FontStyleSet TextToFontStyle(const std::string& text)
{
    FontStyleSet style = 0;
    for (const StyleWord& entry : StyleWords) {
        if (text.find(entry.word) != std::string::npos)
            style |= entry.flag;
    }
    return style;
}

// The default case also covers 1, the value of DefaultCharset.
std::string CharsetToText(uint8_t charset)
{
    switch (charset) {
    case 0: return "ANSI_CHARSET";
    case 2: return "SYMBOL_CHARSET";
    case 128: return "SHIFTJIS_CHARSET";
    case 129: return "HANGEUL_CHARSET";
    case 130: return "JOHAB_CHARSET";
    case 134: return "GB2312_CHARSET";
    case 136: return "CHINESEBIG5_CHARSET";
    case 161: return "GREEK_CHARSET";
    case 162: return "TURKISH_CHARSET";
    case 163: return "VIETNAMESE_CHARSET";
    case 177: return "HEBREW_CHARSET";
    case 178: return "ARABIC_CHARSET";
    case 204: return "RUSSIAN_CHARSET";
    case 222: return "THAI_CHARSET";
    case 238: return "EASTEUROPE_CHARSET";
    case 255: return "OEM_CHARSET";
    default: return "DEFAULT_CHARSET";
    }
}

FontValue TextToFont(const std::string& text)
{
    FontValue font = NewFontValue();
    TArrayStrings parts;
    SplitText("|", text, parts);
    if (parts.size() < 3)
        return font;
    SetFaceName(font, parts[0]);
    // A size that is no number becomes 10, not the 8 points of a new font.
    font.sizeInPoints = WholeNumberOr(parts[1], 10);
    // A colour part without exactly three numbers stores NoColor over the default window-text
    // colour.
    font.color = RgbTextToColor(parts[2]);
    if (parts.size() == 4)
        font.style = TextToFontStyle(parts[3]);
    return font;
}
