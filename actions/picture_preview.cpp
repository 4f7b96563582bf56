/*
 * Adds a picture preview to a file dialog: a caption, a button and an owner-drawn box beside the
 * standard controls. Create makes the controls and has to run first, since SelectFile does nothing
 * without a window. SelectFile then loads the chosen file as a Picture, and ShowPicture updates
 * the controls and asks for a repaint, which comes back through HandleMessage as a draw request.
 * The button opens the same Picture in a larger modal window. Both places draw through
 * Picture::Draw, which fits the picture to the area it is given.
 */
#include "picture_preview.h"

#include <commctrl.h>
#include <dlgs.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "callback_edge.h"
#include "file_dialog_forms.h"
#include "file_handle.h"
#include "holders.h"
#include "paths.h"
#include "screen_caps.h"

// A bitmap, icon or metafile loaded from a file, drawn scaled into a box.
class Picture {
public:
    // Null when the file does not load as the picture its extension names.
    static std::unique_ptr<Picture> Load(const std::string& path);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Scaled with its proportions kept, centred in the area.
    void Draw(HDC target, const RECT& area) const;

private:
    // Private, so that a Picture comes only from Load, which hands out none without an open
    // handle.
    Picture() = default;

    // At most one of the three handles is open, chosen by the extension in Load; Draw tests them
    // in turn to find it.
    GdiBitmap bitmap_;
    IconHandle icon_;
    EnhancedMetafile metafile_;
    // In pixels; both stay 0 when the file loads but its size cannot be read.
    int width_ = 0;
    int height_ = 0;
};

namespace {

constexpr int ControlId = 0x5F00;  // the area's own controls, clear of the dialog's
constexpr int CaptionId = ControlId, ButtonId = ControlId + 1, BoxId = ControlId + 2;
constexpr int CaptionHeight = 22;
constexpr int Gap = 4;
const char* const NoPictureText = "(None)";

std::string LowerExtension(const std::string& path)
{
    std::string extension = FileExtension(path);
    // An empty extension is fine: index 0 is then the terminator, and a length of 0 leaves it
    // alone.
    CharLowerBuffA(&extension[0], static_cast<DWORD>(extension.size()));
    return extension;
}

// The most of a file that a preview holds in memory; a larger file shows as
// no picture.
constexpr std::size_t MaxPreviewFileBytes = 16 * 1024 * 1024;

// Empty when the file cannot be read or is larger than a preview holds.
std::string PreviewFileBytes(const std::string& path)
{
    // Sharing for writing lets the preview open a file that another program is still holding open
    // to write.
    const FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return {};
    try {
        // One byte past the cap tells a larger file.
        std::string bytes = ReadFileBytes(file.Get(), MaxPreviewFileBytes + 1);
        // A file of exactly 16777216 bytes still passes; a larger one falls through to the empty
        // answer.
        if (bytes.size() <= MaxPreviewFileBytes)
            return bytes;
    } catch (const std::exception&) {  // a failed read: no picture rather than part of one
    }
    return {};
}

// A Windows metafile file starts with the placeable header that gives its
// size; without it the file is not taken as a picture.
#pragma pack(push, 2)
struct PlaceableHeader {
    // Packed to 2 bytes the record takes 22 bytes, as in the file; default alignment would pad it
    // to 24, and the metafile data after it would be read from the wrong place.
    DWORD key;
    WORD handle;
    SHORT left, top, right, bottom;
    WORD unitsPerInch;
    DWORD reserved;
    WORD checksum;
};
#pragma pack(pop)
constexpr DWORD PlaceableKey = 0x9AC6CDD7;

// Gives null, with the size untouched, when the header does not fit; otherwise the caller owns the
// handle.
HENHMETAFILE LoadPlaceableMetafile(const std::string& path, int& width, int& height)
{
    const std::string bytes = PreviewFileBytes(path);
    PlaceableHeader header;
    // Equality is refused too: a header with nothing after it holds no metafile.
    if (bytes.size() <= sizeof header)
        return nullptr;
    std::memcpy(&header, bytes.data(), sizeof header);
    // The units per inch are the divisor in all the conversions below, so zero has to be turned
    // away here.
    if (header.key != PlaceableKey || header.unitsPerInch == 0)
        return nullptr;
    // Units become inches, then screen pixels: 2880 units at 1440 per inch on a 96 dpi screen give
    // 192.
    width = MulDiv(header.right - header.left, ScreenDeviceCaps(LOGPIXELSX), header.unitsPerInch);
    height = MulDiv(header.bottom - header.top, ScreenDeviceCaps(LOGPIXELSY), header.unitsPerInch);
    // This size is in hundredths of a millimetre, 2540 to the inch, so the same 2880 units give
    // 5080. It tells the conversion how large the picture is meant to be, which the old metafile
    // data does not say by itself.
    METAFILEPICT picture = {MM_ANISOTROPIC, MulDiv(header.right - header.left, 2540, header.unitsPerInch),
                            MulDiv(header.bottom - header.top, 2540, header.unitsPerInch), nullptr};
    return SetWinMetaFileBits(static_cast<UINT>(bytes.size() - sizeof header),
                              reinterpret_cast<const BYTE*>(bytes.data()) + sizeof header, nullptr, &picture);
}

HENHMETAFILE LoadEnhancedMetafile(const std::string& path, int& width, int& height)
{
    // If only the header read fails, the metafile is still returned and the caller's size stays as
    // it was.
    HENHMETAFILE metafile = GetEnhMetaFileA(path.c_str());
    ENHMETAHEADER header = {};
    if (metafile && GetEnhMetaFileHeader(metafile, sizeof header, &header)) {
        // The frame is in hundredths of a millimetre.
        width = MulDiv(header.rclFrame.right - header.rclFrame.left, ScreenDeviceCaps(LOGPIXELSX), 2540);
        height = MulDiv(header.rclFrame.bottom - header.rclFrame.top, ScreenDeviceCaps(LOGPIXELSY), 2540);
    }
    return metafile;
}

void IconSize(HICON icon, int& width, int& height)
{
    ICONINFO info = {};
    if (!GetIconInfo(icon, &info))
        return;
    // The holders take both bitmaps at once, so they are released on return; the colour one is
    // null for a mono icon.
    const GdiBitmap mask(info.hbmMask), colour(info.hbmColor);  // copies that the call hands over
    BITMAP bitmap = {};
    GetObjectA(info.hbmMask, sizeof bitmap, &bitmap);
    width = bitmap.bmWidth;
    // A mono icon of 32 by 32 has a 32 by 64 mask, so half of it is the height.
    height = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;  // a mono icon stacks two masks
}

// The largest rectangle of the picture's proportions inside the area, centred.
RECT FittedRect(int width, int height, const RECT& area)
{
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;
    // Also keeps the divisions below from a zero divisor; the answer is an empty rectangle at the
    // area's corner.
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return {area.left, area.top, area.left, area.top};
    // Tries the full width first and falls back to the full height. In a 200 by 200 area a 400 by
    // 100 picture becomes 200 by 50, set 75 down; a 100 by 400 one would be 800 high, so it
    // becomes 50 by 200, set 75 in.
    int fittedWidth = areaWidth;
    int fittedHeight = MulDiv(height, areaWidth, width);
    if (fittedHeight > areaHeight) {
        fittedHeight = areaHeight;
        fittedWidth = MulDiv(width, areaHeight, height);
    }
    const int left = area.left + (areaWidth - fittedWidth) / 2;
    const int top = area.top + (areaHeight - fittedHeight) / 2;
    return {left, top, left + fittedWidth, top + fittedHeight};
}

// The "Preview" tool window: the picture on the window colour inside a
// 5-pixel border.  Esc closes it, as any dialog's cancel.
constexpr int PreviewBorder = 5;

void SizeAndCentrePreview(HWND window, const Picture& picture)
{
    RECT bounds;
    GetWindowRect(window, &bounds);
    // Without a known width the window keeps the size that the template gave it.
    if (picture.Width() > 0) {
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
        const LONG maxWidth = (monitor.rcMonitor.right - monitor.rcMonitor.left) * 3 / 4;
        const LONG maxHeight = (monitor.rcMonitor.bottom - monitor.rcMonitor.top) * 3 / 4;
        // A 100 by 80 picture asks for a 110 by 90 client area. One beyond three quarters of the
        // monitor is cut to that limit, and Draw scales the picture down to match.
        RECT client = {0, 0, std::min<LONG>(picture.Width() + 2 * PreviewBorder, maxWidth),
                       std::min<LONG>(picture.Height() + 2 * PreviewBorder, maxHeight)};
        // Grows the client size by the caption and frame. The left and top can turn negative here,
        // so only the differences are used below.
        AdjustWindowRectEx(&client, GetWindowLongA(window, GWL_STYLE), FALSE, GetWindowLongA(window, GWL_EXSTYLE));
        bounds = client;
    }
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER);
}

INT_PTR PreviewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null for messages that arrive before WM_INITDIALOG has stored the picture, hence the test
    // before drawing.
    const auto* picture = reinterpret_cast<const Picture*>(GetWindowLongPtrA(window, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        SizeAndCentrePreview(window, *reinterpret_cast<const Picture*>(lParam));
        return TRUE;
    case WM_SIZE:
        // The picture is scaled to the whole client area, so a new size needs a full repaint, not
        // just the uncovered strip.
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC target = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        FillRect(target, &area, GetSysColorBrush(COLOR_WINDOW));
        // A client area narrower than the two borders turns inside out here; FittedRect answers
        // that with an empty rectangle.
        InflateRect(&area, -PreviewBorder, -PreviewBorder);
        if (picture)
            picture->Draw(target, area);
        EndPaint(window, &paint);
        return TRUE;
    }
    case WM_COMMAND:
        // Esc and the close box arrive as IDCANCEL, Enter as IDOK, although the window has no such
        // buttons.
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK)
            EndDialog(window, 0);
        return TRUE;
    }
    return FALSE;
}

// A sizeable tool window without controls, as an in-memory dialog template.
std::vector<WORD> PreviewTemplate()
{
    // The zeros matter: they leave the control count at 0 and the position at 0,0.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    // Points into the vector, so the fields are set before the first push_back, which may move the
    // storage.
    auto* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
    header->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME;
    header->dwExtendedStyle = WS_EX_TOOLWINDOW;
    // In dialog units, not pixels.
    header->cx = 200;
    header->cy = 150;
    words.push_back(0);  // no menu
    words.push_back(0);  // the standard dialog class
    // The template wants 16-bit characters; plain ASCII letters widen unchanged.
    for (const char* c = "Preview"; *c; ++c)
        words.push_back(static_cast<WORD>(*c));
    // Ends the title and the template: without DS_SETFONT in the style no font data follows.
    words.push_back(0);
    return words;
}

void ShowPreviewWindow(HWND owner, const Picture& picture)
{
    // The call below returns only once the window is closed, so both this buffer and the picture
    // outlast their use.
    const std::vector<WORD> words = PreviewTemplate();
    DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<const DLGTEMPLATE*>(words.data()),
                            owner, CallbackEdge<PreviewWindowProc>, reinterpret_cast<LPARAM>(&picture));
}

}  // namespace

std::unique_ptr<Picture> Picture::Load(const std::string& path)
{
    std::unique_ptr<Picture> picture(new Picture);
    const std::string extension = LowerExtension(path);
    if (extension == "bmp") {
        // A size of 0 by 0 without LR_DEFAULTSIZE keeps the picture's own size. The DIB section
        // keeps the file's colours instead of converting them to the display's format.
        picture->bitmap_.Reset(static_cast<HBITMAP>(
            LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
        BITMAP bitmap = {};
        if (picture->bitmap_.IsOpen() && GetObjectA(picture->bitmap_.Get(), sizeof bitmap, &bitmap)) {
            picture->width_ = bitmap.bmWidth;
            picture->height_ = bitmap.bmHeight;
        }
    } else if (extension == "ico") {
        picture->icon_.Reset(
            static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
        if (picture->icon_.IsOpen())
            IconSize(picture->icon_.Get(), picture->width_, picture->height_);
    } else if (extension == "emf") {
        picture->metafile_.Reset(LoadEnhancedMetafile(path, picture->width_, picture->height_));
    } else if (extension == "wmf") {
        picture->metafile_.Reset(LoadPlaceableMetafile(path, picture->width_, picture->height_));
    }
    // Covers a failed load and an extension that no branch knows, such as "jpg", in one test.
    if (!picture->bitmap_.IsOpen() && !picture->icon_.IsOpen() && !picture->metafile_.IsOpen())
        return nullptr;
    return picture;
}

void Picture::Draw(HDC target, const RECT& area) const
{
    const RECT fitted = FittedRect(width_, height_, area);
    const int width = fitted.right - fitted.left;
    const int height = fitted.bottom - fitted.top;
    if (bitmap_.IsOpen()) {
        const MemoryDeviceContext source(CreateCompatibleDC(target));
        // Declared after the memory device context, so it ends first, while that context still
        // exists.
        const ObjectSelection selected(source.Get(), bitmap_.Get());
        // Averages source pixels when shrinking; the default mode would drop or combine whole
        // lines.
        SetStretchBltMode(target, HALFTONE);
        StretchBlt(target, fitted.left, fitted.top, width, height, source.Get(), 0, 0, width_, height_, SRCCOPY);
    } else if (icon_.IsOpen()) {
        // Zero for width and height makes DrawIconEx use the icon's own size, so an icon whose
        // size could not be read still shows.
        DrawIconEx(target, fitted.left, fitted.top, icon_.Get(), width, height, 0, nullptr, DI_NORMAL);
    } else if (metafile_.IsOpen()) {
        PlayEnhMetaFile(target, metafile_.Get(), &fitted);
    }
}

// Both are defined down here because destroying the held picture needs the complete Picture class.
PicturePreview::PicturePreview() = default;
PicturePreview::~PicturePreview() = default;

void PicturePreview::Create(HWND templateWindow)
{
    // Set before anything else, since the helper below and Layout both work on it.
    window_ = templateWindow;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window_, GWLP_HINSTANCE));
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(window_, WM_GETFONT, 0, 0));
    // Makes a control of no size, which Layout places later, and gives it the dialog's font, as a
    // new control would otherwise use the system font.
    auto child = [&](const char* windowClass, const char* text, DWORD style, DWORD extendedStyle, int id) {
        HWND control = CreateWindowExA(extendedStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                       window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                                       nullptr);
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return control;
    };
    caption_ = child("STATIC", "", SS_LEFT | SS_CENTERIMAGE, 0, CaptionId);
    // Disabled until ShowPicture finds a picture to open.
    button_ = child("BUTTON", "...", BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 0, ButtonId);
    box_ = child("STATIC", NoPictureText, SS_OWNERDRAW, WS_EX_CLIENTEDGE, BoxId);

    HWND tips = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, window_,
                                nullptr, instance, nullptr);
    // The tooltip is optional: without it the rest is still set up.
    if (tips) {
        TOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        // The tool is named by its window handle, and the tooltip watches the button's mouse
        // messages itself, so nothing has to be relayed to it.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(button_);
        tool.lpszText = const_cast<char*>("Preview");
        SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    Layout();
}

// Right of the standard controls, from 4 pixels below the top to the bottom.
void PicturePreview::Layout()
{
    RECT client, standard = {0, 0, 0, 0};
    GetClientRect(window_, &client);
    // The placeholder marks where the standard controls sit. Without it the right edge stays 0 and
    // the area starts 4 pixels from the left.
    if (HWND placeholder = GetDlgItem(window_, stc32)) {
        GetWindowRect(placeholder, &standard);
        // From screen to client coordinates; the rectangle is passed as its two corner points.
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&standard), 2);
    }
    const int left = standard.right + Gap;
    const int right = client.right - Gap;
    const int top = 4;
    // With the placeholder ending at 400 and a client width of 700, the caption runs from 404 to
    // 670, the button from 674 to 696 and the box from 404 to 696.
    MoveWindow(caption_, left, top, right - left - CaptionHeight - Gap, CaptionHeight, TRUE);
    MoveWindow(button_, right - CaptionHeight, top, CaptionHeight, CaptionHeight, TRUE);
    MoveWindow(box_, left, top + CaptionHeight + Gap, right - left, client.bottom - top - CaptionHeight - 2 * Gap,
               TRUE);
}

void PicturePreview::SelectFile(const std::string& path)
{
    // Repeated notices for the same path do not load the file again.
    if (!window_ || path == lastPath_)
        return;
    // Stored before loading, so a file that fails to load is not tried again either while it stays
    // selected.
    lastPath_ = path;
    // The assignment also releases the previous picture.
    picture_ = FileExists(path) ? Picture::Load(path) : nullptr;
    ShowPicture();
}

void PicturePreview::ShowPicture()
{
    if (picture_) {
        // Two 32-bit numbers at their longest need 27 characters with the terminator, so the text
        // is never cut. A typical one is " (640x480)".
        char caption[48];
        std::snprintf(caption, sizeof caption, " (%dx%d)", picture_->Width(), picture_->Height());
        SetWindowTextA(caption_, caption);
        SetWindowTextA(box_, "");
    } else {
        SetWindowTextA(caption_, "Picture:");
        SetWindowTextA(box_, NoPictureText);
    }
    EnableWindow(button_, picture_ != nullptr);
    // The box is owner-drawn, so the new picture appears only through a fresh WM_DRAWITEM.
    InvalidateRect(box_, nullptr, TRUE);
}

// TRUE means the message was dealt with here. A resize is acted on but still answers 0, like the
// messages that are not for this area.
UINT_PTR PicturePreview::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE && window_) {
        Layout();
    } else if (message == WM_COMMAND && LOWORD(wParam) == ButtonId && HIWORD(wParam) == BN_CLICKED && picture_) {
        // Owned by the parent of the template window, which stays disabled while the preview is
        // open.
        ShowPreviewWindow(GetParent(window_), *picture_);
        return TRUE;
    } else if (message == WM_DRAWITEM && wParam == BoxId) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        RECT area = item->rcItem;
        // Clears the whole box first, since a picture of other proportions may have covered parts
        // that the new one leaves free.
        FillRect(item->hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
        if (picture_) {
            picture_->Draw(item->hDC, area);
        } else {
            SetBkMode(item->hDC, TRANSPARENT);
            DrawTextA(item->hDC, NoPictureText, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        return TRUE;
    }
    return 0;
}
