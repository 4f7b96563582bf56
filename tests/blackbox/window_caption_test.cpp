// bvHideAppCaption and bvShowAppCaption, on windows of the test's own.  The
// windows are never shown: under Wine without a window manager, an activated
// window waits for one in vain.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "action_outcome.h"
#include "import_patch.h"
#include "system_message.h"
#include "test_host.h"
#include "test_window.h"

namespace {

const LONG CaptionBits = WS_BORDER | WS_DLGFRAME;

LONG StyleOf(HWND window) { return GetWindowLongA(window, GWL_STYLE); }

// What the module asked of SetWindowPos, passed on to the real one.
struct PositionCall {
    HWND window, insertAfter;
    int x, y, cx, cy;
    UINT flags;
    LONG styleAtCall;
};

void* originalSetWindowPos = nullptr;
std::vector<PositionCall> positionCalls;

BOOL WINAPI RecordSetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    positionCalls.push_back({window, insertAfter, x, y, cx, cy, flags, StyleOf(window)});
    return reinterpret_cast<decltype(&SetWindowPos)>(originalSetWindowPos)(window, insertAfter, x, y, cx, cy,
                                                                           flags);
}

class WindowCaption : public ::testing::Test {
protected:
    HWND NewWindow(DWORD style)
    {
        HWND window = NewTestWindow("CaptionTestWindow", "Caption test", style, 10, 10, 200, 100);
        EXPECT_TRUE(window);
        return window;
    }

    // Runs the action on the handle text; expects success.
    void Change(const std::string& action, const std::string& handle)
    {
        SCOPED_TRACE(ShownCall(action, {handle}));
        host.ClearAllVariables();
        ExpectSucceeded(host, host.Run(action, {handle, "Result"}));
    }

    void ExpectFailure(const std::string& action, const std::string& handle, const std::string& message)
    {
        SCOPED_TRACE(ShownCall(action, {handle}));
        host.ClearAllVariables();
        host.ClearRecords();
        ExpectFailed(host, host.Run(action, {handle, "Result"}), message);
    }

    TestHost host;
};

TEST_F(WindowCaption, HideClearsBothCaptionBitsAndNothingElse)
{
    HWND window = NewWindow(WS_OVERLAPPEDWINDOW);
    const LONG before = StyleOf(window);
    ASSERT_EQ(before & CaptionBits, CaptionBits);
    Change("bvHideAppCaption", Decimal(window));
    EXPECT_EQ(StyleOf(window), before & ~CaptionBits);

    // a window without a caption keeps having none
    Change("bvHideAppCaption", Decimal(window));
    EXPECT_EQ(StyleOf(window), before & ~CaptionBits);
}

TEST_F(WindowCaption, ShowSetsBothCaptionBits)
{
    HWND thinBorder = NewWindow(WS_POPUP | WS_BORDER);
    const LONG before = StyleOf(thinBorder);
    Change("bvShowAppCaption", Decimal(thinBorder));
    EXPECT_EQ(StyleOf(thinBorder), before | CaptionBits);

    HWND bare = NewWindow(WS_POPUP);
    Change("bvShowAppCaption", Decimal(bare));
    EXPECT_EQ(StyleOf(bare) & CaptionBits, CaptionBits);
}

TEST_F(WindowCaption, AcceptsHandlesInEverySpelling)
{
    HWND window = NewWindow(WS_OVERLAPPEDWINDOW);
    for (const char* format : {"$%X", "0x%x", "  %u", "+%u"}) {
        Change("bvHideAppCaption", Formatted(format, window));
        EXPECT_EQ(StyleOf(window) & CaptionBits, 0) << format;
        Change("bvShowAppCaption", Formatted(format, window));
        EXPECT_EQ(StyleOf(window) & CaptionBits, CaptionBits) << format;
    }
}

// The frame is redrawn after the style is written, the window brought to the
// top without being activated.
TEST_F(WindowCaption, RedrawsTheFrameForTheNewStyle)
{
    HWND window = NewWindow(WS_OVERLAPPEDWINDOW);
    ImportPatch patch(host.Module(), "USER32.dll", "SetWindowPos", reinterpret_cast<void*>(RecordSetWindowPos));
    originalSetWindowPos = patch.Original();
    positionCalls.clear();

    Change("bvHideAppCaption", Decimal(window));
    Change("bvShowAppCaption", Decimal(window));
    ASSERT_EQ(positionCalls.size(), 2u);
    for (const PositionCall& call : positionCalls) {
        EXPECT_EQ(call.window, window);
        EXPECT_EQ(call.insertAfter, HWND_TOP);
        EXPECT_EQ(call.x | call.y | call.cx | call.cy, 0);
        EXPECT_EQ(call.flags, 0x0233u);
    }
    EXPECT_EQ(positionCalls[0].styleAtCall & CaptionBits, 0);
    EXPECT_EQ(positionCalls[1].styleAtCall & CaptionBits, CaptionBits);
}

// A style of 0 before the change is no failure, though the system answers
// the previous style, 0, for it.  (A top-level window always keeps
// WS_CLIPSIBLINGS, so the window is a child here.)
TEST_F(WindowCaption, AWindowWhoseStyleWasZero)
{
    HWND parent = NewWindow(WS_POPUP);
    HWND window = CreateWindowExA(0, "CaptionTestWindow", "", WS_CHILD, 0, 0, 50, 50, parent, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    SetWindowLongA(window, GWL_STYLE, 0);
    if (StyleOf(window) != 0)
        GTEST_SKIP() << "the system keeps style bits of its own: " << std::hex << StyleOf(window);
    Change("bvShowAppCaption", Decimal(window));
    EXPECT_EQ(StyleOf(window), CaptionBits);
}

TEST_F(WindowCaption, HandlesThatAreNotWholeNumbers)
{
    for (const char* action : {"bvHideAppCaption", "bvShowAppCaption"})
        for (const char* handle : {"", " ", "12 ", "1.0", "abc", "0x"})
            ExpectFailure(action, handle, std::string("Invalid \"") + action + "\" action arguments");
}

TEST_F(WindowCaption, NumbersThatNameNoWindow)
{
    HWND gone = NewWindow(WS_POPUP);
    DestroyWindow(gone);
    const std::string message = SystemMessage(ERROR_INVALID_WINDOW_HANDLE);
    ASSERT_FALSE(message.empty());
    for (const char* action : {"bvHideAppCaption", "bvShowAppCaption"})
        for (const std::string& handle : {Decimal(gone), std::string("0")})
            ExpectFailure(action, handle, message);
}

// The module's reads of a style, and its writes: a read may be made to
// answer 0 with an error code left, or 0 alone (a style without bits) with
// the code left as found; writes are noted and passed on.
struct StyleCalls {
    bool readAnswersZero = false;
    DWORD readError = ERROR_SUCCESS;
    std::vector<LONG> written;
    void* originalRead = nullptr;
    void* originalWrite = nullptr;
};
StyleCalls styleCalls;

LONG WINAPI FakeGetWindowLongA(HWND window, int index)
{
    if (!styleCalls.readAnswersZero)
        return reinterpret_cast<decltype(&GetWindowLongA)>(styleCalls.originalRead)(window, index);
    if (styleCalls.readError != ERROR_SUCCESS)
        SetLastError(styleCalls.readError);
    return 0;
}

LONG WINAPI RecordSetWindowLongA(HWND window, int index, LONG style)
{
    styleCalls.written.push_back(style);
    return reinterpret_cast<decltype(&SetWindowLongA)>(styleCalls.originalWrite)(window, index, style);
}

// A read that fails also answers 0, like a style without bits: only the
// error code tells them apart.  A failed read is reported and nothing is
// written, so the window keeps its style; a style of 0 is changed.
TEST_F(WindowCaption, AStyleReadThatAnswersZero)
{
    HWND window = NewWindow(WS_OVERLAPPEDWINDOW);
    const LONG before = StyleOf(window);
    ImportPatch read(host.Module(), "USER32.dll", "GetWindowLongA", reinterpret_cast<void*>(FakeGetWindowLongA));
    ImportPatch write(host.Module(), "USER32.dll", "SetWindowLongA",
                      reinterpret_cast<void*>(RecordSetWindowLongA));
    styleCalls = StyleCalls();
    styleCalls.originalRead = read.Original();
    styleCalls.originalWrite = write.Original();
    styleCalls.readAnswersZero = true;

    const struct {
        const char* action;
        DWORD readError;
        LONG written;  // when the read is no failure
    } cases[] = {
        {"bvHideAppCaption", ERROR_ACCESS_DENIED, 0},
        {"bvShowAppCaption", ERROR_ACCESS_DENIED, 0},
        {"bvShowAppCaption", ERROR_INVALID_WINDOW_HANDLE, 0},
        {"bvHideAppCaption", ERROR_SUCCESS, 0},
        {"bvShowAppCaption", ERROR_SUCCESS, CaptionBits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + ", error left " + std::to_string(c.readError));
        styleCalls.readError = c.readError;
        styleCalls.written.clear();
        host.ClearAllVariables();
        host.ClearRecords();
        const std::vector<std::string> params{Decimal(window), "Result"};
        SetLastError(ERROR_ALREADY_EXISTS);  // a stale code from before the action, not the read's
        const uint32_t result = host.Run(c.action, params);
        if (c.readError != ERROR_SUCCESS) {
            ExpectFailed(host, result, SystemMessage(c.readError));
            EXPECT_TRUE(styleCalls.written.empty());
            EXPECT_EQ(StyleOf(window), before);
        } else {
            ExpectSucceeded(host, result);
            EXPECT_EQ(styleCalls.written, std::vector<LONG>{c.written});
        }
        SetWindowLongA(window, GWL_STYLE, before);
    }
}

}  // namespace
