// bvHandleShot, bvActiveShot and bvScreenShot under the virtual display, on
// windows of the test's own painted in known colours; the bitmap files are
// read back field by field.  Windows are shown without being activated:
// without a window manager, an activated window waits for one in vain.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "action_outcome.h"
#include "import_patch.h"
#include "scratch_folder.h"
#include "system_message.h"
#include "test_host.h"
#include "test_window.h"

namespace {

const int StripRows = 10;  // painted in the strip colour at the window's top

COLORREF StripColour() { return GetSysColor(COLOR_HIGHLIGHT); }
COLORREF BodyColour() { return GetSysColor(COLOR_INFOBK); }

LRESULT CALLBACK PaintStripAndBody(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    RECT strip = client;
    strip.bottom = StripRows;
    RECT body = client;
    body.top = StripRows;
    FillRect(dc, &strip, reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1));
    FillRect(dc, &body, reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1));
    EndPaint(window, &paint);
    return 0;
}

// A window shown without activation and painted before it is shot; on top
// of the windows that other tests may show on the same display meanwhile.
HWND NewShownWindow(DWORD style, int x, int y, int width, int height)
{
    HWND window = NewTestWindow("ShotTestWindow", "Shot test", style, x, y, width, height, PaintStripAndBody,
                                WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    EXPECT_TRUE(window);
    ShowWindow(window, SW_SHOWNA);
    UpdateWindow(window);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
    return window;
}

// The display's depth, asked another way than the module does.
uint32_t DisplayBitsPerPixel()
{
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
    return mode.dmBitsPerPel;
}

// Little-endian fields of a bitmap file.
uint32_t Field(const std::string& bytes, size_t at, size_t size)
{
    uint32_t value = 0;
    for (size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
    return value;
}

uint32_t RowBytes(uint32_t width, uint32_t bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// Every field of the two headers of a file without a colour table.
void ExpectBitmapHeaders(const std::string& bytes, uint32_t width, uint32_t height)
{
    const uint32_t depth = DisplayBitsPerPixel();
    ASSERT_GT(depth, 8u) << "the tests run on a display with more than 256 colours";
    const uint32_t imageSize = RowBytes(width, depth) * height;
    ASSERT_EQ(bytes.size(), 54 + imageSize);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Field(bytes, 2, 4), bytes.size()) << "file size";
    EXPECT_EQ(Field(bytes, 6, 2), 0u);
    EXPECT_EQ(Field(bytes, 8, 2), 0u);
    EXPECT_EQ(Field(bytes, 10, 4), 54u) << "offset of the pixel rows";
    EXPECT_EQ(Field(bytes, 14, 4), 40u) << "information header size";
    EXPECT_EQ(Field(bytes, 18, 4), width);
    EXPECT_EQ(Field(bytes, 22, 4), height) << "positive: bottom-up";
    EXPECT_EQ(Field(bytes, 26, 2), 1u) << "planes";
    EXPECT_EQ(Field(bytes, 28, 2), depth) << "bits per pixel";
    EXPECT_EQ(Field(bytes, 30, 4), 0u) << "compression";
    EXPECT_EQ(Field(bytes, 34, 4), imageSize);
    EXPECT_EQ(Field(bytes, 38, 4), 0u);
    EXPECT_EQ(Field(bytes, 42, 4), 0u);
    EXPECT_EQ(Field(bytes, 46, 4), 0u) << "colours used";
    EXPECT_EQ(Field(bytes, 50, 4), 0u) << "important colours";
}

// The colour at (x, y) counted from the picture's top left corner.
COLORREF PixelAt(const std::string& bytes, uint32_t x, uint32_t y)
{
    const uint32_t width = Field(bytes, 18, 4), height = Field(bytes, 22, 4), depth = Field(bytes, 28, 2);
    if (depth != 24 && depth != 32) {
        ADD_FAILURE() << "pixels of " << depth << " bits are not read by this test";
        return CLR_INVALID;
    }
    const size_t at = Field(bytes, 10, 4) + (height - 1 - y) * RowBytes(width, depth) + x * (depth / 8);
    return RGB(static_cast<uint8_t>(bytes.at(at + 2)), static_cast<uint8_t>(bytes.at(at + 1)),
               static_cast<uint8_t>(bytes.at(at)));
}

// Every pixel: the strip colour in the top rows, the body colour below; the
// first few that differ are named.
void ExpectStripAndBody(const std::string& bytes, uint32_t width, uint32_t height)
{
    int wrong = 0;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const COLORREF expected = y < StripRows ? StripColour() : BodyColour();
            if (PixelAt(bytes, x, y) != expected && ++wrong <= 3)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << PixelAt(bytes, x, y)
                              << ", expected " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

SIZE WindowSize(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(StripColour(), BodyColour());
    }

    void ExpectSaved(const std::string& action, const std::vector<std::string>& params)
    {
        SCOPED_TRACE(ShownCall(action, params));
        host.ClearAllVariables();
        ExpectSucceeded(host, host.Run(action, params));
    }

    void ExpectFailure(const std::string& action, const std::vector<std::string>& params,
                       const std::string& message)
    {
        host.ClearAllVariables();
        EXPECT_EQ(host.Run(action, params), 0u) << ShownCall(action, params);
        EXPECT_EQ(host.Var("LastError"), message) << ShownCall(action, params);
        EXPECT_EQ(host.Var("Result"), "False");
    }

    // The action ends without a word: neither the result nor LastError.
    void ExpectUncaught(const std::string& action, const std::vector<std::string>& params)
    {
        host.ClearAllVariables();
        EXPECT_EQ(host.Run(action, params), 0u) << ShownCall(action, params);
        EXPECT_FALSE(host.HasVar("Result")) << ShownCall(action, params);
        EXPECT_FALSE(host.HasVar("LastError")) << host.Var("LastError");
    }

    TestHost host;
    ScratchFolder folder;
};

TEST_F(Screenshot, HandleShotSavesTheWindowBottomRowFirst)
{
    HWND window = NewShownWindow(WS_POPUP, 30, 40, 121, 37);  // 121: rows need filling at 24 bits
    const std::string path = folder / "window.bmp";
    ExpectSaved("bvHandleShot", {path, Decimal(window), "Result"});
    const std::string bytes = ReadWholeFile(path);
    ExpectBitmapHeaders(bytes, 121, 37);
    ExpectStripAndBody(bytes, 121, 37);
}

TEST_F(Screenshot, HandleShotTakesTheWholeRectangleFrameIncluded)
{
    // partly outside the screen, too
    HWND window = NewShownWindow(WS_OVERLAPPEDWINDOW, -50, 10, 200, 150);
    const SIZE size = WindowSize(window);
    const std::string path = folder / "framed.bmp";
    ExpectSaved("bvHandleShot", {path, Decimal(window), "Result"});
    ExpectBitmapHeaders(ReadWholeFile(path), size.cx, size.cy);
}

TEST_F(Screenshot, HandleShotAcceptsHandlesInEverySpelling)
{
    HWND window = NewShownWindow(WS_POPUP, 0, 0, 20, 20);
    for (const char* format : {"$%X", "0x%x", "  %u", "+%u"}) {
        const std::string path = folder / "spelling.bmp";
        DeleteFileA(path.c_str());
        ExpectSaved("bvHandleShot", {path, Formatted(format, window), "Result"});
        EXPECT_EQ(ReadWholeFile(path).substr(0, 2), "BM") << format;
    }
}

TEST_F(Screenshot, HandleShotRefusesHandlesThatAreNotWholeNumbers)
{
    HWND window = NewShownWindow(WS_POPUP, 0, 0, 20, 20);
    const std::string path = folder / "refused.bmp";
    for (const std::string& handle : {std::string(), std::string(" "), Decimal(window) + " ", std::string("1.0"),
                                      std::string("abc"), std::string("$")}) {
        ExpectFailure("bvHandleShot", {path, handle, "Result"}, "Invalid \"bvHandleShot\" action arguments");
        EXPECT_FALSE(FileIsThere(path)) << "nothing is captured for \"" << handle << "\"";
    }
}

// A handle that names no window gives no device context; the handle 0 gives
// the screen's, but no rectangle.
TEST_F(Screenshot, HandleShotOfNoWindowReportsTheSystemMessage)
{
    HWND gone = NewShownWindow(WS_POPUP, 0, 0, 20, 20);
    DestroyWindow(gone);
    const std::string message = SystemMessage(ERROR_INVALID_WINDOW_HANDLE);
    ASSERT_FALSE(message.empty());
    const std::string path = folder / "none.bmp";
    for (const std::string& handle : {Decimal(gone), std::string("0")}) {
        ExpectFailure("bvHandleShot", {path, handle, "Result"}, message);
        EXPECT_FALSE(FileIsThere(path)) << handle;
    }
}

// The path is taken as it stands: no extension is added, and whatever was
// there is replaced, a larger file too.
TEST_F(Screenshot, ReplacesTheFileAtExactlyThatPath)
{
    HWND window = NewShownWindow(WS_POPUP, 0, 0, 16, 8);
    const std::string path = folder / "picture.png";
    ASSERT_TRUE(WriteWholeFile(path, std::string(100000, 'x')));
    ExpectSaved("bvHandleShot", {path, Decimal(window), "Result"});
    const std::string bytes = ReadWholeFile(path);
    ExpectBitmapHeaders(bytes, 16, 8);
    EXPECT_FALSE(FileIsThere(path + ".bmp"));
}

TEST_F(Screenshot, AWindowWithoutWidthOrHeightGivesAnEmptyFile)
{
    const std::string path = folder / "empty.bmp";
    for (SIZE size : {SIZE{0, 30}, SIZE{30, 0}}) {
        HWND window = NewShownWindow(WS_POPUP, 0, 0, size.cx, size.cy);
        ASSERT_EQ(WindowSize(window).cx, size.cx);
        ASSERT_EQ(WindowSize(window).cy, size.cy);
        ASSERT_TRUE(WriteWholeFile(path, "an older file"));
        ExpectSaved("bvHandleShot", {path, Decimal(window), "Result"});
        EXPECT_TRUE(FileIsThere(path));
        EXPECT_EQ(ReadWholeFile(path), "") << size.cx << " x " << size.cy;
    }
}

// A file that cannot be created ends the action without a word.
TEST_F(Screenshot, AFileThatCannotBeCreatedEndsTheAction)
{
    HWND window = NewShownWindow(WS_POPUP, 0, 0, 20, 20);
    const std::string inUse = folder / "in use.bmp";
    HANDLE held = CreateFileA(inUse.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    for (const std::string& path : {folder / "missing\\shot.bmp", inUse}) {
        ExpectUncaught("bvHandleShot", {path, Decimal(window), "Result"});
        ExpectUncaught("bvScreenShot", {path, "Result"});
    }
    CloseHandle(held);
    EXPECT_EQ(ReadWholeFile(inUse), "");
}

// Far beyond what a 32-bit process can hold as one bitmap.  The window is
// never shown: only its rectangle matters.
HWND NewHugeWindow()
{
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, "Static", "Huge", WS_POPUP, 0, 0, 30000, 30000, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    EXPECT_EQ(WindowSize(window).cx, 30000);
    return window;
}

TEST_F(Screenshot, APictureTooLargeToMakeEndsTheAction)
{
    const std::string path = folder / "huge.bmp";
    ExpectUncaught("bvHandleShot", {path, Decimal(NewHugeWindow()), "Result"});
    EXPECT_FALSE(FileIsThere(path));
}

// Device contexts that the module takes, by the module's own calls.
std::map<HDC, HWND> heldContexts;
std::vector<std::string> releaseProblems;
void* originalGetDC = nullptr;
void* originalGetWindowDC = nullptr;
void* originalReleaseDC = nullptr;

HDC WINAPI RecordGetDC(HWND window)
{
    HDC dc = reinterpret_cast<decltype(&GetDC)>(originalGetDC)(window);
    if (dc)
        heldContexts[dc] = window;
    return dc;
}

HDC WINAPI RecordGetWindowDC(HWND window)
{
    HDC dc = reinterpret_cast<decltype(&GetWindowDC)>(originalGetWindowDC)(window);
    if (dc)
        heldContexts[dc] = window;
    return dc;
}

int WINAPI RecordReleaseDC(HWND window, HDC dc)
{
    auto held = heldContexts.find(dc);
    if (held == heldContexts.end() || held->second != window)
        releaseProblems.push_back("a context released that was not taken, or for another window");
    else
        heldContexts.erase(held);
    return reinterpret_cast<decltype(&ReleaseDC)>(originalReleaseDC)(window, dc);
}

TEST_F(Screenshot, ReleasesEveryDeviceContextOnEveryPath)
{
    HWND window = NewShownWindow(WS_POPUP, 0, 0, 20, 20);
    HWND flat = NewShownWindow(WS_POPUP, 0, 0, 0, 20);
    ImportPatch getDC(host.Module(), "USER32.dll", "GetDC", reinterpret_cast<void*>(RecordGetDC));
    ImportPatch getWindowDC(host.Module(), "USER32.dll", "GetWindowDC", reinterpret_cast<void*>(RecordGetWindowDC));
    ImportPatch releaseDC(host.Module(), "USER32.dll", "ReleaseDC", reinterpret_cast<void*>(RecordReleaseDC));
    originalGetDC = getDC.Original();
    originalGetWindowDC = getWindowDC.Original();
    originalReleaseDC = releaseDC.Original();

    struct Path {
        const char* what;
        std::vector<std::string> params;
    };
    const Path paths[] = {
        {"saved", {folder / "a.bmp", Decimal(window), "R"}},
        {"empty picture", {folder / "b.bmp", Decimal(flat), "R"}},
        {"no rectangle", {folder / "c.bmp", "0", "R"}},
        {"no file", {folder / "missing\\d.bmp", Decimal(window), "R"}},
        {"no bitmap", {folder / "e.bmp", Decimal(NewHugeWindow()), "R"}},
    };
    for (const Path& path : paths) {
        heldContexts.clear();
        releaseProblems.clear();
        host.Run("bvHandleShot", path.params);
        EXPECT_TRUE(heldContexts.empty()) << path.what << ": " << heldContexts.size() << " not released";
        EXPECT_TRUE(releaseProblems.empty()) << path.what << ": " << releaseProblems.front();
    }
}

// The selection of the module's bitmap into its drawing surface (the first
// selection of a capture) and the copy onto it, either made to fail with an
// error code left or none.  The calls that pass go on to the system and
// leave a stale code behind, as calls that succeed may; so does the making
// of the bitmap.
struct DrawingCalls {
    bool failSelection = false;
    bool failCopy = false;
    DWORD error = ERROR_SUCCESS;  // none
    int selections = 0;
    void* originalBitmap = nullptr;
    void* originalSelect = nullptr;
    void* originalCopy = nullptr;
};
DrawingCalls drawingCalls;

const DWORD StaleError = ERROR_ALREADY_EXISTS;

// The answer of a call made to fail, with its error code left, if any.
template <typename Answer>
Answer FailedDrawing(Answer answer)
{
    if (drawingCalls.error != ERROR_SUCCESS)
        SetLastError(drawingCalls.error);
    return answer;
}

HBITMAP WINAPI StaleCreateCompatibleBitmap(HDC dc, int width, int height)
{
    HBITMAP bitmap =
        reinterpret_cast<decltype(&CreateCompatibleBitmap)>(drawingCalls.originalBitmap)(dc, width, height);
    SetLastError(StaleError);
    return bitmap;
}

HGDIOBJ WINAPI FaultySelectObject(HDC dc, HGDIOBJ object)
{
    if (++drawingCalls.selections == 1 && drawingCalls.failSelection)
        return FailedDrawing<HGDIOBJ>(nullptr);
    HGDIOBJ previous = reinterpret_cast<decltype(&SelectObject)>(drawingCalls.originalSelect)(dc, object);
    SetLastError(StaleError);
    return previous;
}

BOOL WINAPI FaultyBitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                         DWORD operation)
{
    if (drawingCalls.failCopy)
        return FailedDrawing(FALSE);
    const BOOL copied = reinterpret_cast<decltype(&BitBlt)>(drawingCalls.originalCopy)(
        target, x, y, width, height, source, sourceX, sourceY, operation);
    SetLastError(StaleError);
    return copied;
}

// A picture that could not be copied is reported as a window without a
// rectangle is, and no file is written: the older one stays.  The system's
// code is reported; where the call left none, that of a general failure.
// An empty picture has nothing to copy and still gives its empty file.
TEST_F(Screenshot, APictureThatCannotBeCopiedIsReportedAndWritesNoFile)
{
    HWND window = NewShownWindow(WS_POPUP, 0, 0, 20, 20);
    HWND flat = NewShownWindow(WS_POPUP, 0, 0, 0, 20);
    ImportPatch bitmap(host.Module(), "GDI32.dll", "CreateCompatibleBitmap",
                       reinterpret_cast<void*>(StaleCreateCompatibleBitmap));
    ImportPatch select(host.Module(), "GDI32.dll", "SelectObject", reinterpret_cast<void*>(FaultySelectObject));
    ImportPatch copy(host.Module(), "GDI32.dll", "BitBlt", reinterpret_cast<void*>(FaultyBitBlt));
    const struct {
        const char* label;
        std::string action;
        HWND window;  // for bvHandleShot
        bool failSelection, failCopy;
        DWORD error;     // left by the failing call
        DWORD reported;  // ERROR_SUCCESS: saved
    } cases[] = {
        {"selection fails", "bvHandleShot", window, true, false, ERROR_NOT_ENOUGH_MEMORY, ERROR_NOT_ENOUGH_MEMORY},
        {"selection fails, no code", "bvHandleShot", window, true, false, ERROR_SUCCESS, ERROR_GEN_FAILURE},
        {"copy fails", "bvHandleShot", window, false, true, ERROR_INVALID_HANDLE, ERROR_INVALID_HANDLE},
        {"copy fails, no code", "bvHandleShot", window, false, true, ERROR_SUCCESS, ERROR_GEN_FAILURE},
        {"copy of the screen fails", "bvScreenShot", nullptr, false, true, ERROR_SUCCESS, ERROR_GEN_FAILURE},
        {"empty picture", "bvHandleShot", flat, true, true, ERROR_INVALID_HANDLE, ERROR_SUCCESS},
    };
    const std::string path = folder / "kept.bmp";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        drawingCalls = DrawingCalls{c.failSelection, c.failCopy, c.error, 0,
                                    bitmap.Original(), select.Original(), copy.Original()};
        ASSERT_TRUE(WriteWholeFile(path, "an older file"));
        const std::vector<std::string> params = c.action == "bvHandleShot"
                                                    ? std::vector<std::string>{path, Decimal(c.window), "Result"}
                                                    : std::vector<std::string>{path, "Result"};
        if (c.reported == ERROR_SUCCESS) {
            ExpectSaved(c.action, params);
            EXPECT_EQ(ReadWholeFile(path), "");
        } else {
            ExpectFailure(c.action, params, SystemMessage(c.reported));
            EXPECT_TRUE(ReadWholeFile(path) == "an older file") << "the older file was replaced";
        }
    }
}

TEST_F(Screenshot, ScreenShotHasTheScreensSizeAndWhatIsOnIt)
{
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    const int left = width - 60, top = height - 50;  // away from where dialogs open
    NewShownWindow(WS_POPUP, left, top, 50, 40);
    const std::string path = folder / "screen.bmp";
    ExpectSaved("bvScreenShot", {path, "Result"});
    const std::string bytes = ReadWholeFile(path);
    ExpectBitmapHeaders(bytes, width, height);
    EXPECT_EQ(PixelAt(bytes, left, top), StripColour());
    EXPECT_EQ(PixelAt(bytes, left + 49, top + 39), BodyColour());
}

// The foreground window of the whole system, which the module must ask for
// itself: under the virtual display there is none, so the module is told of
// one.
HWND fakeForeground = nullptr;
HWND WINAPI FakeGetForegroundWindow() { return fakeForeground; }

TEST_F(Screenshot, ActiveShotTakesTheForegroundWindow)
{
    fakeForeground = NewShownWindow(WS_POPUP, 10, 10, 33, 21);
    ImportPatch patch(host.Module(), "USER32.dll", "GetForegroundWindow",
                      reinterpret_cast<void*>(FakeGetForegroundWindow));
    const std::string path = folder / "active.bmp";
    ExpectSaved("bvActiveShot", {path, "Result"});
    const std::string bytes = ReadWholeFile(path);
    ExpectBitmapHeaders(bytes, 33, 21);
    ExpectStripAndBody(bytes, 33, 21);

    fakeForeground = nullptr;  // no window: the screen's context, but no rectangle
    ExpectFailure("bvActiveShot", {folder / "none.bmp", "Result"}, SystemMessage(ERROR_INVALID_WINDOW_HANDLE));
}

}  // namespace
