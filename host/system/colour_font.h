// Colour, font-style, character-set and font texts that publications pass
// around, and the font value built from them.
#ifndef BV_COLOUR_FONT_H
#define BV_COLOUR_FONT_H

#include <cstdint>
#include <string>

// A colour in the Windows layout: red in bits 0-7, green 8-15, blue 16-23.
using ColorNumber = int32_t;

// The colour that says "not a colour text"; also what "-1,0,0" reads as.
constexpr ColorNumber NoColor = -1;

// The system-colour reference of the window-text colour: a new font's colour.
constexpr ColorNumber WindowTextColorRef = static_cast<ColorNumber>(0xFF000008u);

using FontStyleSet = uint8_t;
constexpr FontStyleSet FontStyleBold = 1;
constexpr FontStyleSet FontStyleItalic = 2;
constexpr FontStyleSet FontStyleUnderline = 4;
constexpr FontStyleSet FontStyleStrikeout = 8;

constexpr uint8_t DefaultCharset = 1;  // DEFAULT_CHARSET
constexpr size_t MaxFaceNameLength = 31;

// What a font dialog needs to know of a font.
struct FontValue {
    std::string faceName;
    int32_t sizeInPoints = 8;
    ColorNumber color = WindowTextColorRef;
    FontStyleSet style = 0;
    uint8_t charset = DefaultCharset;
};

// A font with the defaults: the face the system substitutes for
// "MS Shell Dlg 2" (else "MS Sans Serif"), 8 points, the window-text colour,
// no style, the default character set.
FontValue NewFontValue();

// Keeps at most 31 bytes of the name; an empty name changes nothing.
void SetFaceName(FontValue& font, const std::string& name);

// "r,g,b" of whole numbers, not trimmed, a non-number counting as 0, with no
// range limit (parts spill into their neighbours); -1 unless three parts.
ColorNumber RgbTextToColor(const std::string& text);
std::string ColorToRgbText(ColorNumber color);  // "r,g,b"; the top byte is left out

std::string FontStyleToText(FontStyleSet style);      // e.g. "Bold+Underline"
FontStyleSet TextToFontStyle(const std::string& text);  // each word sought anywhere, with case

std::string CharsetToText(uint8_t charset);  // e.g. "ANSI_CHARSET"; unknown ones "DEFAULT_CHARSET"

// "name|size|r,g,b" with an optional "|style"; fewer than three parts give
// the default font, and the style counts only when there are exactly four.
FontValue TextToFont(const std::string& text);

#endif
