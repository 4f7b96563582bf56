/*
 * Checks the conversions between text and the parts of a font: colours as number triples, style
 * sets as words, charset names, and a whole font from text split at vertical bars. The table tests
 * use EXPECT and print the input, so a failing row names itself and the later rows still run. The
 * default face differs between machines, so one test compares it with a registry read made here,
 * and the font-text test then takes it from NewFontValue.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "colour_font.h"

namespace {

// Both colour tables use this type but are read in opposite directions: RgbTextCases from text to
// colour, ColorCases from colour to text.
struct ColorTextCase {
    const char* text;
    ColorNumber color;
};

// A colour is red + 256 * green + 65536 * blue, kept to 32 bits. Parts carry into each other, so
// "256,0,0" equals green 1, and "0,0,32768" reaches 2^31, which wraps to INT32_MIN.
const ColorTextCase RgbTextCases[] = {
    {"255,255,255", 16777215},
    {"0,0,0", 0},
    {"1,2,3", 1 + 512 + 196608},
    {"255,128,0", 0x0080FF},
    // no part is limited to 0..255
    {"256,0,0", 256},
    {"-1,0,0", -1},
    {"0,0,256", 0x1000000},
    {"0,0,32768", INT32_MIN},
    {"2147483647,2147483647,0", static_cast<ColorNumber>(0x7FFFFFFFu + 0x7FFFFFFFu * 256u)},
    // parts are whole numbers, untrimmed, a non-number counting as 0
    {"$FF,0,0", 255},
    {"0,$10,0", 0x1000},
    {"a,b,c", 0},
    {" 12,0,0", 12},
    {"12 ,0,0", 0},
    {",,", 0},
    // not three parts
    {"1,2", NoColor},
    {"1,2,3,4", NoColor},
    {"", NoColor},
    {"red", NoColor},
};

TEST(ColourText, ReadsThreeParts)
{
    for (const ColorTextCase& c : RgbTextCases)
        EXPECT_EQ(RgbTextToColor(c.text), c.color) << "text \"" << c.text << "\"";
}

// This is not the table above reversed. Writing drops the top byte, so -1, with all its bits set,
// becomes "255,255,255", which would read back as 16777215.
const ColorTextCase ColorCases[] = {
    {"255,0,0", 255},
    {"0,128,0", 32768},
    {"0,0,255", 16711680},
    {"255,255,255", -1},
    {"0,0,0", 0},
    {"8,0,0", WindowTextColorRef},  // the top byte is left out
    {"1,2,3", 0x7F030201},
};

TEST(ColourText, WritesTheLowThreeBytes)
{
    for (const ColorTextCase& c : ColorCases)
        EXPECT_EQ(ColorToRgbText(c.color), c.text) << "colour " << c.color;
}

struct StyleCase {
    FontStyleSet style;
    const char* text;
};

// Each row must survive both directions, so only the exact written spelling belongs here. Looser
// spellings go in StyleTextCases, which is only read.
const StyleCase StyleCases[] = {
    {0, ""},
    {FontStyleBold, "Bold"},
    {FontStyleItalic | FontStyleStrikeout, "Italic+Strikeout"},
    {FontStyleBold | FontStyleUnderline, "Bold+Underline"},
    {FontStyleBold | FontStyleItalic | FontStyleUnderline | FontStyleStrikeout, "Bold+Italic+Underline+Strikeout"},
};

TEST(FontStyleText, WritesTheWordsInOrderAndReadsThemBack)
{
    for (const StyleCase& c : StyleCases) {
        EXPECT_EQ(FontStyleToText(c.style), c.text) << "style " << int(c.style);
        EXPECT_EQ(TextToFontStyle(c.text), c.style) << "text \"" << c.text << "\"";
    }
}

// The words are found as substrings: "NotUnderlined" contains Underline, while "Bol d" has no
// unbroken Bold.
const StyleCase StyleTextCases[] = {
    {FontStyleBold | FontStyleItalic, "ItalicBold"},
    {FontStyleBold | FontStyleItalic, "Bold, Italic"},
    {FontStyleStrikeout, "Strikeouts"},
    {FontStyleUnderline, "NotUnderlined"},
    {0, "bold"},
    {0, "BOLD+ITALIC"},
    {0, "Bol d"},
};

TEST(FontStyleText, FindsEachWordAnywhereWithCase)
{
    for (const StyleCase& c : StyleTextCases)
        EXPECT_EQ(TextToFontStyle(c.text), c.style) << "text \"" << c.text << "\"";
}

TEST(Charset, NamesKnownSetsAndDefaultsTheRest)
{
    // Windows defines 77 and 186 as charsets too, yet they are expected to fall back to the
    // default just like the unassigned 3 and 254.
    const struct {
        uint8_t charset;
        const char* name;
    } cases[] = {
        {0, "ANSI_CHARSET"},         {2, "SYMBOL_CHARSET"},      {128, "SHIFTJIS_CHARSET"},
        {136, "CHINESEBIG5_CHARSET"}, {186, "DEFAULT_CHARSET"},  {204, "RUSSIAN_CHARSET"},
        {238, "EASTEUROPE_CHARSET"},  {255, "OEM_CHARSET"},      {1, "DEFAULT_CHARSET"},
        {77, "DEFAULT_CHARSET"},      {3, "DEFAULT_CHARSET"},    {254, "DEFAULT_CHARSET"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharsetToText(c.charset), c.name) << "charset " << int(c.charset);
}

// The face the system substitutes for the dialog font, read independently.
std::string SystemDialogFace()
{
    char face[256] = "";
    DWORD size = sizeof face;
    // The face is looked at only after a successful read; a missing value, one of another type or
    // one too long for the buffer gives the fallback name.
    if (RegGetValueA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes",
                     "MS Shell Dlg 2", RRF_RT_REG_SZ, nullptr, face, &size) != ERROR_SUCCESS ||
        face[0] == '\0')
        return "MS Sans Serif";
    // Cut to the 31 bytes that SetFaceName is expected to keep, so that a longer registry value
    // would still compare equal.
    return std::string(face).substr(0, 31);
}

TEST(Font, NewFontHasTheDefaults)
{
    FontValue font = NewFontValue();
    EXPECT_EQ(font.faceName, SystemDialogFace());
    EXPECT_EQ(font.sizeInPoints, 8);
    EXPECT_EQ(font.color, static_cast<ColorNumber>(0xFF000008u));
    EXPECT_EQ(font.style, 0);
    EXPECT_EQ(font.charset, 1);
}

TEST(Font, FaceNameKeepsAtMost31Bytes)
{
    FontValue font = NewFontValue();
    SetFaceName(font, std::string(40, 'F'));
    EXPECT_EQ(font.faceName, std::string(31, 'F'));
    // Set straight after the long name, so that the unchanged result shows an empty name being
    // ignored rather than clearing the face.
    SetFaceName(font, "");
    EXPECT_EQ(font.faceName, std::string(31, 'F'));
    SetFaceName(font, " Arial ");
    EXPECT_EQ(font.faceName, " Arial ");
}

struct FontCase {
    const char* text;
    const char* face;  // nullptr: the default face
    int32_t size;
    ColorNumber color;
    FontStyleSet style;
};

// An unreadable size becomes 10, not the default font's 8, and an unreadable colour becomes
// NoColor, not the window text colour. The defaults as a whole apply only below three parts.
const FontCase FontCases[] = {
    {"Arial|12|0,0,128|Bold", "Arial", 12, 8388608, FontStyleBold},
    {"Arial|12|0,0,128", "Arial", 12, 8388608, 0},
    {"Arial|12|0,0,128|Bold+Italic", "Arial", 12, 8388608, FontStyleBold | FontStyleItalic},
    {"Arial|x|0,0,128", "Arial", 10, 8388608, 0},
    {"Arial||0,0,128", "Arial", 10, 8388608, 0},
    {"Arial|$10|0,0,0", "Arial", 16, 0, 0},
    {"Arial|12|red", "Arial", 12, NoColor, 0},
    {"Arial|12|0,0,0|Bold|extra", "Arial", 12, 0, 0},  // style only with exactly four parts
    {"|14|0,0,0", nullptr, 14, 0, 0},
    {" Courier New |9|1,2,3", " Courier New ", 9, 0x030201, 0},
    // fewer than three parts: the default font
    {"Arial|12", nullptr, 8, WindowTextColorRef, 0},
    {"Arial", nullptr, 8, WindowTextColorRef, 0},
    {"", nullptr, 8, WindowTextColorRef, 0},
};

TEST(Font, BuiltFromFontText)
{
    const std::string defaultFace = NewFontValue().faceName;
    for (const FontCase& c : FontCases) {
        FontValue font = TextToFont(c.text);
        // Both arms become std::string, and the null face is replaced before a string could be
        // built from it.
        EXPECT_EQ(font.faceName, c.face ? c.face : defaultFace) << "text \"" << c.text << "\"";
        EXPECT_EQ(font.sizeInPoints, c.size) << "text \"" << c.text << "\"";
        EXPECT_EQ(font.color, c.color) << "text \"" << c.text << "\"";
        EXPECT_EQ(font.style, c.style) << "text \"" << c.text << "\"";
        EXPECT_EQ(font.charset, DefaultCharset) << "text \"" << c.text << "\"";
    }
}

}  // namespace
