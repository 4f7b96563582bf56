// The cursor actions, the action-line actions and the actions on the host's
// publication windows, which the tests create in their own process.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "scratch_folder.h"
#include "test_host.h"
#include "test_window.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// The cursor display counter of this thread, left as it was.
int CursorCounter()
{
    int counter = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    return counter;
}

TEST(Cursor, HidesAndShowsWithoutBalancing)
{
    TestHost host;
    const int start = CursorCounter();
    EXPECT_EQ(host.Run("bvHideCursor", {}), 1u);
    EXPECT_EQ(host.Run("bvHideCursor", {}), 1u);
    EXPECT_EQ(host.Run("bvShowCursor", {}), 1u);
    EXPECT_EQ(CursorCounter(), start - 1);  // one hide still in force
    EXPECT_EQ(host.Run("bvShowCursor", {}), 1u);
    EXPECT_EQ(CursorCounter(), start);
}

// bvExecAction and bvExecActions

TEST(ExecAction, HandsTheLineOverUnchanged)
{
    TestHost host;
    for (const char* line : {"", "  SetVar \"X\" \"1\"", "not a line the host knows"}) {
        host.ClearRecords();
        EXPECT_EQ(host.Run("bvExecAction", {line}), 1u);
        EXPECT_EQ(host.PlayedLines(), Lines{line});
    }
    EXPECT_EQ(host.Var("X"), "1");
}

struct LinesFileCase {
    std::string bytes;
    Lines played;
};

const LinesFileCase LinesFileCases[] = {
    {"SetVar \"A\" \"1\"\r\n\r\n  SetVar \"B\" \"2\"", {"SetVar \"A\" \"1\"", "", "  SetVar \"B\" \"2\""}},
    {"one\r\n", {"one"}},  // the last break adds no call
    {"one\rtwo\nthree\n\n", {"one", "two", "three", ""}},
    {"one\r\ntwo\0three"s, {"one", "two"}},
    {"\xEF\xBB\xBFone", {"\xEF\xBB\xBFone"}},  // a byte-order mark stays in the first line
    {"", {}},
};

TEST(ExecActions, HandsEveryLineOverInFileOrder)
{
    ScratchFolder folder;
    const std::string file = folder / "lines.txt";
    for (const LinesFileCase& c : LinesFileCases) {
        ASSERT_TRUE(WriteWholeFile(file, c.bytes));
        TestHost host;
        EXPECT_EQ(host.Run("bvExecActions", {file}), 1u);
        EXPECT_EQ(host.PlayedLines(), c.played) << "file \"" << c.bytes << "\"";
    }
}

TEST(ExecActions, LinesRunThroughTheHost)
{
    ScratchFolder folder;
    const std::string file = folder / "lines.txt";
    ASSERT_TRUE(WriteWholeFile(file, "SetVar \"A\" \"1\"\r\nbvSetVar \"B,C\" \"2|3\" \"\"\r\n"));
    TestHost host;
    EXPECT_EQ(host.Run("bvExecActions", {file}), 1u);
    EXPECT_EQ(host.Var("A"), "1");
    EXPECT_EQ(host.Var("C"), "3");
}

TEST(ExecActions, MissingFileOrFolderDoesNothing)
{
    ScratchFolder folder;
    for (const std::string& path : {folder / "missing.txt", folder.Path(), std::string()}) {
        TestHost host;
        EXPECT_EQ(host.Run("bvExecActions", {path}), 1u);
        EXPECT_TRUE(host.PlayedLines().empty()) << path;
        EXPECT_TRUE(host.SetCalls().empty()) << path;
    }
}

// Another program holding the file open: the action reads it when that
// program only reads, and stops without a word when it may write.
TEST(ExecActions, FileHeldOpenForWritingEndsTheAction)
{
    ScratchFolder folder;
    const std::string file = folder / "lines.txt";
    ASSERT_TRUE(WriteWholeFile(file, "SetVar \"A\" \"1\"\r\n"));
    struct Holder {
        DWORD access, share;
        uint32_t result;
        size_t calls;
    };
    const Holder holders[] = {
        {GENERIC_READ, FILE_SHARE_READ, 1, 1},
        {GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, 0, 0},
        {GENERIC_READ, 0, 0, 0},
    };
    for (const Holder& holder : holders) {
        HANDLE held = CreateFileA(file.c_str(), holder.access, holder.share, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        {
            TestHost host;
            EXPECT_EQ(host.Run("bvExecActions", {file}), holder.result) << holder.access << "/" << holder.share;
            EXPECT_EQ(host.PlayedLines().size(), holder.calls);
            EXPECT_FALSE(host.HasVar("LastError"));
        }
        CloseHandle(held);
    }
}

// The publication windows.  The tests show their windows without activating
// them and leave them to the end of the process: under Wine without a window
// manager, hiding or destroying an activated window waits for one in vain.

class PublicationWindows : public ::testing::Test {
protected:
    static constexpr const char* Title = "My Publication";

    void SetUp() override { host.SetVar("PubTitle", Title); }

    static HWND CreateWindowOf(const char* className, const std::string& title, int showCommand)
    {
        HWND window = NewTestWindow(className, title.c_str(), WS_POPUP, 10, 10, 200, 100);
        ShowWindow(window, showCommand);
        return window;
    }

    TestHost host;
};

struct WindowCase {
    const char* action;
    int startCommand;  // for both windows
    bool workformVisible, applicationVisible;
    size_t titleReads;
};

const WindowCase WindowCases[] = {
    {"bvHidePublication", SW_SHOWNA, false, false, 2},
    {"bvHideFromTaskbar", SW_SHOWNA, true, false, 1},
    {"bvShowPublication", SW_HIDE, true, true, 2},
    {"bvShowOnTaskbar", SW_HIDE, false, true, 1},
};

TEST_F(PublicationWindows, EachActionReachesItsWindows)
{
    for (const WindowCase& c : WindowCases) {
        // a title of its own for each case, as the windows outlive it
        const std::string title = std::string("Publication of ") + c.action;
        HWND workform = CreateWindowOf("TWorkform", title, c.startCommand);
        HWND application = CreateWindowOf("TApplication", title, c.startCommand);
        host.SetVar("PubTitle", title);
        host.ClearRecords();
        EXPECT_EQ(host.Run(c.action, {}), 1u);
        EXPECT_EQ(IsWindowVisible(workform) != FALSE, c.workformVisible) << c.action;
        EXPECT_EQ(IsWindowVisible(application) != FALSE, c.applicationVisible) << c.action;
        EXPECT_EQ(host.GetCalls(), Lines(c.titleReads, "PubTitle")) << c.action;
    }
}

TEST_F(PublicationWindows, ShowRestoresAHiddenMinimisedWindow)
{
    HWND workform = CreateWindowOf("TWorkform", Title, SW_HIDE);
    SetWindowLongA(workform, GWL_STYLE, GetWindowLongA(workform, GWL_STYLE) | WS_MINIMIZE);
    ASSERT_TRUE(IsIconic(workform));
    EXPECT_EQ(host.Run("bvShowPublication", {}), 1u);
    EXPECT_TRUE(IsWindowVisible(workform));
    EXPECT_FALSE(IsIconic(workform));
}

TEST_F(PublicationWindows, OnlyTheWindowWithThePublicationsTitleIsTouched)
{
    HWND other = CreateWindowOf("TWorkform", "Another Publication", SW_SHOWNA);
    HWND otherClass = CreateWindowOf("TOtherForm", Title, SW_SHOWNA);
    EXPECT_EQ(host.Run("bvHidePublication", {}), 1u);
    EXPECT_TRUE(IsWindowVisible(other));
    EXPECT_TRUE(IsWindowVisible(otherClass));

    // an empty title is a title like any other
    HWND untitled = CreateWindowOf("TApplication", "", SW_SHOWNA);
    HWND titled = CreateWindowOf("TApplication", "Another Publication", SW_SHOWNA);
    host.SetVar("PubTitle", "");
    EXPECT_EQ(host.Run("bvHideFromTaskbar", {}), 1u);
    EXPECT_FALSE(IsWindowVisible(untitled));
    EXPECT_TRUE(IsWindowVisible(titled));
}

}  // namespace
