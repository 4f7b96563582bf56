// Capture of windows and of the screen into bitmap files.
#include "shots_utilities.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "failure.h"
#include "file_handle.h"
#include "holders.h"

namespace {

const DWORD FileHeaderSize = 14;
const DWORD InfoHeaderSize = sizeof(BITMAPINFOHEADER);  // 40
const DWORD MaxColourTableSize = 256 * sizeof(RGBQUAD);

HDC NewScreenCompatibleDeviceContext()
{
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        throw std::runtime_error("cannot create a memory device context");
    return dc;
}

// Creates the file anew (replacing one of that name) and writes the bytes.
void WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const FileHandle file(CreateFileOrThrow(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS));
    WriteFileBytes(file.Get(), bytes.data(), bytes.size());
}

// The screen's depth now: its bits per pixel times its planes.
WORD ScreenBitsPerPixel()
{
    const WindowDeviceContext screen(nullptr, GetDC(nullptr));
    if (!screen.Get())
        throw std::runtime_error("no device context for the screen");
    return static_cast<WORD>(GetDeviceCaps(screen.Get(), BITSPIXEL) * GetDeviceCaps(screen.Get(), PLANES));
}

HBITMAP NewScreenCompatibleBitmap(int width, int height)
{
    if (width == 0 || height == 0)
        return nullptr;  // the picture stays empty
    const WindowDeviceContext screen(nullptr, GetDC(nullptr));
    HBITMAP bitmap =
        width > 0 && height > 0 && screen.Get() ? CreateCompatibleBitmap(screen.Get(), width, height) : nullptr;
    if (!bitmap)
        throw std::runtime_error("cannot make a bitmap of that size");
    return bitmap;
}

// False, with the thread's last error code telling why, after a drawing call
// that failed; the code was cleared before the call.  Neither the selection
// of a bitmap nor every driver's failed copy leaves a code of its own.
bool DrawingFailed()
{
    SetLastError(LastErrorOfFailedCall());
    return false;
}

// The picture of one capture: a device-dependent bitmap of the screen's
// depth with a drawing surface, or nothing at all when a side is 0.
class ScreenPicture {
public:
    ScreenPicture(int width, int height)
        : width_(width),
          height_(height),
          bitsPerPixel_(ScreenBitsPerPixel()),
          surface_(NewScreenCompatibleDeviceContext()),
          bitmap_(NewScreenCompatibleBitmap(width, height))
    {
    }

    // Copies the source's picture from its top left corner onto the bitmap.
    // False, with the thread's last error code telling why, when the bitmap
    // cannot be selected into the surface or the copy fails: its pixels are
    // then none of the source's.  An empty picture has nothing to copy.
    bool CopyFrom(HDC source)
    {
        if (!bitmap_.Get())
            return true;
        SetLastError(ERROR_SUCCESS);
        // Selected for the copy alone: the pixels are saved from a bitmap in
        // no device context.
        const ObjectSelection selection(surface_.Get(), bitmap_.Get());
        if (!selection.IsSelected())
            return DrawingFailed();
        SetLastError(ERROR_SUCCESS);
        if (!BitBlt(surface_.Get(), 0, 0, width_, height_, source, 0, 0, SRCCOPY))
            return DrawingFailed();
        return true;
    }

    // An empty picture makes a file of no bytes.
    void SaveToFile(const std::string& path)
    {
        if (bitmap_.Get())
            SaveBitmapFile(bitmap_.Get(), bitsPerPixel_, path);
        else
            WriteNewFile(path, {});
    }

private:
    int width_, height_;
    WORD bitsPerPixel_;
    MemoryDeviceContext surface_;
    GdiBitmap bitmap_;
};

void PutWord(std::vector<uint8_t>& bytes, size_t at, WORD value)
{
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

void PutDword(std::vector<uint8_t>& bytes, size_t at, DWORD value)
{
    PutWord(bytes, at, static_cast<WORD>(value));
    PutWord(bytes, at + 2, static_cast<WORD>(value >> 16));
}

DWORD ColourTableEntries(WORD bitsPerPixel) { return bitsPerPixel <= 8 ? DWORD(1) << bitsPerPixel : 0; }

// Rows are filled up to a multiple of 4 bytes.
DWORD ImageSize(LONG width, LONG height, WORD bitsPerPixel)
{
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
    const uint64_t size = rowBytes * static_cast<uint64_t>(height);
    if (size > std::numeric_limits<DWORD>::max() - FileHeaderSize - InfoHeaderSize - MaxColourTableSize)
        throw std::runtime_error("the bitmap is too large for a bitmap file");
    return static_cast<DWORD>(size);
}

// The information header and the colour table that the system reports for
// the bitmap, then the pixel rows bottom-up, as one file image.
std::vector<uint8_t> BitmapFileBytes(HBITMAP bitmap, WORD bitsPerPixel)
{
    BITMAP shape;
    if (!GetObjectA(bitmap, sizeof shape, &shape))
        throw std::runtime_error("not a bitmap");
    const DWORD entries = ColourTableEntries(bitsPerPixel);
    const DWORD headerSize = InfoHeaderSize + entries * sizeof(RGBQUAD);
    const DWORD imageSize = ImageSize(shape.bmWidth, shape.bmHeight, bitsPerPixel);
    const DWORD pixelOffset = FileHeaderSize + headerSize;

    std::vector<uint8_t> bytes(pixelOffset + imageSize);
    // Built apart, aligned, with room for the largest colour table, whatever
    // GetDIBits writes after the header.
    std::vector<DWORD> info((InfoHeaderSize + MaxColourTableSize) / sizeof(DWORD));
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    header->biSize = InfoHeaderSize;
    header->biWidth = shape.bmWidth;
    header->biHeight = shape.bmHeight;  // positive: bottom row first
    header->biPlanes = 1;
    header->biBitCount = bitsPerPixel;
    header->biCompression = BI_RGB;

    const WindowDeviceContext screen(nullptr, GetDC(nullptr));
    const int rows = screen.Get() ? GetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(shape.bmHeight),
                                              bytes.data() + pixelOffset, reinterpret_cast<BITMAPINFO*>(header),
                                              DIB_RGB_COLORS)
                                  : 0;
    if (rows != shape.bmHeight)
        throw std::runtime_error("cannot read the bitmap's pixels");
    header->biSizeImage = imageSize;
    header->biXPelsPerMeter = 0;
    header->biYPelsPerMeter = 0;
    header->biClrUsed = entries;
    header->biClrImportant = 0;

    bytes[0] = 'B';
    bytes[1] = 'M';
    PutDword(bytes, 2, static_cast<DWORD>(bytes.size()));
    PutWord(bytes, 6, 0);
    PutWord(bytes, 8, 0);
    PutDword(bytes, 10, pixelOffset);
    std::memcpy(bytes.data() + FileHeaderSize, header, headerSize);
    return bytes;
}

}  // namespace

void SaveBitmapFile(HBITMAP bitmap, WORD bitsPerPixel, const std::string& path)
{
    WriteNewFile(path, BitmapFileBytes(bitmap, bitsPerPixel));
}

bool CaptureWindowToFile(HWND window, const std::string& path)
{
    const WindowDeviceContext windowDc(window, GetWindowDC(window));
    RECT rect;
    if (!windowDc.Get() || !GetWindowRect(window, &rect))
        return false;  // the holder keeps the error code for the caller
    ScreenPicture picture(rect.right - rect.left, rect.bottom - rect.top);
    if (!picture.CopyFrom(windowDc.Get()))
        return false;  // no file: one of that name stays as it was
    picture.SaveToFile(path);
    return true;
}

bool CaptureForegroundWindow(const std::string& path) { return CaptureWindowToFile(GetForegroundWindow(), path); }

bool CaptureDesktopWindow(const std::string& path) { return CaptureWindowToFile(GetDesktopWindow(), path); }
