// The bitmap file writer at every depth a bitmap file knows, the ones with a
// colour table among them, which a test display of many colours never gives.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "shots_utilities.h"
#include "temp_path.h"

namespace {

const int Width = 13;  // rows need filling at every depth
const int Height = 7;

// Reads a little-endian number by starting at its highest byte: 36 00 in hexadecimal gives 54. A
// read past the end throws, as at() checks the index.
uint32_t Field(const std::string& bytes, size_t at, size_t size)
{
    uint32_t value = 0;
    for (size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
    return value;
}

// Binary mode keeps bytes that look like line ends unchanged. A file that cannot be opened gives
// an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A screen-compatible bitmap: white, but its top left pixel black.
HBITMAP WhiteBitmapWithBlackCorner()
{
    HDC screen = GetDC(nullptr);
    // Made from the screen's DC, because a new memory DC holds a monochrome bitmap and would give
    // a monochrome one. The caller must delete the result.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, Width, Height);
    HDC surface = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(surface, bitmap);
    RECT all{0, 0, Width, Height};
    FillRect(surface, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetPixel(surface, 0, 0, RGB(0, 0, 0));
    // Takes the bitmap out of the DC before the DC is deleted, so it is returned selected nowhere.
    SelectObject(surface, previous);
    DeleteDC(surface);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

// The colour of pixel x of the top row, through the colour table up to 8 bits.
COLORREF TopRowPixel(const std::string& bytes, uint32_t x)
{
    const uint32_t depth = Field(bytes, 28, 2);
    // Rows are filled up to whole groups of 4 bytes: 13 pixels of 4 bits are 52 bits, which take 8
    // bytes.
    const uint32_t rowBytes = (Width * depth + 31) / 32 * 4;
    // Rows are stored from the bottom up, so the top row is the last one.
    const size_t row = Field(bytes, 10, 4) + (Height - 1) * rowBytes;
    const size_t bit = static_cast<size_t>(x) * depth;
    if (depth <= 8) {
        const uint32_t byte = static_cast<uint8_t>(bytes.at(row + bit / 8));
        // The leftmost pixel sits in the highest bits. At 4 bits, pixel 1 starts at bit 4, so the
        // shift is 0 and the low half of the byte is its index.
        const uint32_t index = byte >> (8 - depth - bit % 8) & ((1u << depth) - 1);
        // The colour table follows the 14-byte and 40-byte headers; an entry holds blue, green,
        // red and a zero.
        const size_t entry = 54 + 4 * index;
        EXPECT_EQ(bytes.at(entry + 3), 0) << "colour table entry " << index;
        return RGB(static_cast<uint8_t>(bytes.at(entry + 2)), static_cast<uint8_t>(bytes.at(entry + 1)),
                   static_cast<uint8_t>(bytes.at(entry)));
    }
    const size_t at = row + bit / 8;
    if (depth == 16) {  // 5 bits each of red, green and blue, scaled up here
        const uint32_t value = Field(bytes, at, 2);
        return RGB((value >> 10 & 31) * 255 / 31, (value >> 5 & 31) * 255 / 31, (value & 31) * 255 / 31);
    }
    return RGB(static_cast<uint8_t>(bytes.at(at + 2)), static_cast<uint8_t>(bytes.at(at + 1)),
               static_cast<uint8_t>(bytes.at(at)));
}

TEST(BitmapFile, LayoutAtEveryDepth)
{
    HBITMAP bitmap = WhiteBitmapWithBlackCorner();
    ASSERT_TRUE(bitmap);
    const std::string path = MakeTempFilePath("bmp");
    for (WORD depth : {1, 4, 8, 16, 24, 32}) {
        // The same path serves every depth. From 8 to 16 bits the file shrinks from 1190 bytes to
        // 250, so the size check also shows that no old bytes remain.
        SaveBitmapFile(bitmap, depth, path);
        const std::string bytes = ReadFile(path);
        const uint32_t entries = depth <= 8 ? 1u << depth : 0;
        const uint32_t headerSize = 40 + 4 * entries;
        const uint32_t imageSize = (Width * depth + 31) / 32 * 4 * Height;
        // At 4 bits this is 14 + 104 + 56 = 174 bytes.
        ASSERT_EQ(bytes.size(), 14 + headerSize + imageSize) << depth << " bits";
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(Field(bytes, 2, 4), bytes.size()) << depth << " bits";
        EXPECT_EQ(Field(bytes, 6, 4), 0u);
        EXPECT_EQ(Field(bytes, 10, 4), 14 + headerSize) << depth << " bits";
        EXPECT_EQ(Field(bytes, 14, 4), 40u);
        EXPECT_EQ(Field(bytes, 18, 4), uint32_t(Width));
        EXPECT_EQ(Field(bytes, 22, 4), uint32_t(Height));
        EXPECT_EQ(Field(bytes, 26, 2), 1u);
        EXPECT_EQ(Field(bytes, 28, 2), depth);
        EXPECT_EQ(Field(bytes, 30, 4), 0u);
        EXPECT_EQ(Field(bytes, 34, 4), imageSize) << depth << " bits";
        EXPECT_EQ(Field(bytes, 38, 4), 0u);
        EXPECT_EQ(Field(bytes, 42, 4), 0u);
        EXPECT_EQ(Field(bytes, 46, 4), entries) << depth << " bits";
        EXPECT_EQ(Field(bytes, 50, 4), 0u);
        // The black corner next to a white pixel shows that the rows are not upside down and that
        // the pixel order within a byte is right.
        EXPECT_EQ(TopRowPixel(bytes, 0), RGB(0, 0, 0)) << depth << " bits";
        EXPECT_EQ(TopRowPixel(bytes, 1), RGB(255, 255, 255)) << depth << " bits";
    }
    DeleteFileA(path.c_str());
    DeleteObject(bitmap);
}

}  // namespace
