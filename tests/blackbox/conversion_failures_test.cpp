// A conversion between the 8-bit and the 16-bit form of a text that fails
// ends the action where it stands: it answers 0 and writes nothing, and what
// it would have done with a blank text in its place does not happen.  The
// module's conversions are made to fail through its import table, one text
// at a time, at the size query or at the conversion itself.
#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "action_outcome.h"
#include "dialog_watcher.h"
#include "import_patch.h"
#include "scratch_folder.h"
#include "test_host.h"

namespace {

// The one conversion that fails; every other is the system's.
struct FailingConversion {
    std::string text;   // of MultiByteToWideChar
    std::wstring wide;  // of WideCharToMultiByte
    bool atSizeQuery = true;
    int failures = 0;
};
FailingConversion failing;
int shellCalls = 0;
int colorDialogs = 0;

template <typename Char>
std::basic_string_view<Char> Input(const Char* text, int size)
{
    if (!text)
        return {};
    return size < 0 ? std::basic_string_view<Char>(text) : std::basic_string_view<Char>(text, size);
}

// A failure of the call itself; in a UTF-8 code page,
// ERROR_NO_UNICODE_TRANSLATION would tell of a character with no 8-bit form.
int Refused()
{
    ++failing.failures;
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

// The test program's own imports are the system's: only the module's are patched.
int WINAPI FailingWideText(UINT codePage, DWORD flags, LPCCH text, int size, LPWSTR wide, int room)
{
    if (Input(text, size) == failing.text && (room == 0) == failing.atSizeQuery)
        return Refused();
    return MultiByteToWideChar(codePage, flags, text, size, wide, room);
}

int WINAPI FailingAnsiText(UINT codePage, DWORD flags, LPCWCH wide, int size, LPSTR text, int room,
                           LPCCH defaultChar, LPBOOL usedDefaultChar)
{
    if (Input(wide, size) == failing.wide && (room == 0) == failing.atSizeQuery)
        return Refused();
    return WideCharToMultiByte(codePage, flags, wide, size, text, room, defaultChar, usedDefaultChar);
}

int WINAPI CountedShellOperation(LPSHFILEOPSTRUCTA)
{
    ++shellCalls;
    return 0;
}

BOOL WINAPI CountedColorDialog(LPCHOOSECOLORA)
{
    ++colorDialogs;
    return FALSE;
}

class ConversionFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        failing = FailingConversion();
        patches.Add("kernel32.dll", "MultiByteToWideChar", FailingWideText);
        patches.Add("kernel32.dll", "WideCharToMultiByte", FailingAnsiText);
        patches.Add("shell32.dll", "SHFileOperationA", CountedShellOperation);
        patches.Add("comdlg32.dll", "ChooseColorA", CountedColorDialog);
    }

    // The action, run with the conversion of one of its texts failing, at
    // either call, left no trace and did nothing.  `answer`, when given,
    // answers the dialog that the action opens.
    void ExpectEndedAtTheFailure(const std::string& action, const std::vector<std::string>& params,
                                 const DialogWatcher::Answer& answer = nullptr)
    {
        for (const bool atSizeQuery : {true, false}) {
            failing.atSizeQuery = atSizeQuery;
            failing.failures = 0;
            shellCalls = colorDialogs = 0;
            host.ClearRecords();
            const std::string call =
                ShownCall(action, params) + (atSizeQuery ? ", at the size query" : ", at the conversion");
            {
                const auto watcher = answer ? std::make_unique<DialogWatcher>("", answer) : nullptr;
                EXPECT_EQ(host.Run(action, params), 0u) << call;
                if (watcher) {
                    EXPECT_TRUE(watcher->Found()) << call;
                }
            }
            EXPECT_EQ(failing.failures, 1) << call;
            EXPECT_TRUE(host.SetCalls().empty()) << call;
            EXPECT_TRUE(host.PlayedLines().empty()) << call;
            EXPECT_EQ(shellCalls, 0) << call;
            EXPECT_EQ(colorDialogs, 0) << call;
        }
    }

    ScratchFolder scratch;
    TestHost host;
    ImportPatches patches{host.Module()};
};

TEST_F(ConversionFailure, OfAnArgumentEndsTheActionBeforeItActs)
{
    const std::string file = scratch / "saved.txt";
    const struct {
        const char* action;
        std::vector<std::string> params;
        const char* failing;
    } cases[] = {
        // Read as blank, the destination would reach the shell as none,
        {"bvFileOperation", {"FO_COPY", "C:\\source.txt", "C:\\destination", "", "FOF_NO_UI", "Result"},
         "C:\\destination"},
        // and the flags would let it ask.
        {"bvFileOperation", {"FO_DELETE", "C:\\source.txt", "", "", "FOF_NO_UI", "Result"}, "FOF_NO_UI"},
        // The list would save every variable.
        {"bvSaveVariables", {"B*", file}, "B*"},
        // The dialog would start at black, or without the custom colours.
        {"bvColorDialog", {"255,0,0", "", "", "Result"}, "255,0,0"},
        {"bvColorDialog", {"", "", "Custom", "Result"}, "Custom"},
    };
    for (const auto& c : cases) {
        failing.text = c.failing;
        ExpectEndedAtTheFailure(c.action, c.params);
    }
    EXPECT_FALSE(FileIsThere(file));
}

TEST_F(ConversionFailure, OfAnAnswerEndsTheActionWithoutWritingIt)
{
    ASSERT_EQ(host.Run("bvFileSystem", {"C:\\", "Result"}), 1u);
    const std::string name = host.Var("Result");
    ASSERT_FALSE(name.empty());
    failing.wide.assign(name.begin(), name.end());  // the names are ASCII
    ExpectEndedAtTheFailure("bvFileSystem", {"C:\\", "Result"});
}

// Taken for a path that no 8-bit text names, the chosen file would be
// written in its short form.
TEST_F(ConversionFailure, OfAChosenPathEndsTheActionWithoutWritingIt)
{
    const std::string chosen = scratch / "chosen.txt";
    ASSERT_TRUE(WriteWholeFile(chosen, "chosen"));
    failing.wide.assign(chosen.begin(), chosen.end());  // the scratch paths are ASCII
    ExpectEndedAtTheFailure("bvOpenFileDialog", {"", "", "", "1", scratch.Path() + "\\", "", "", "Result"},
                            DialogWatcher::OkWithFileName(chosen));
}

}  // namespace
