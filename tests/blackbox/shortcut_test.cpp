// bvAddShortcut: real shell links, read back through the shell's own link object.
#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>

#include "action_outcome.h"
#include "scratch_folder.h"
#include "system_message.h"
#include "test_host.h"

namespace {

struct LinkContents {
    std::string target, arguments, description, workingFolder;
    // Stays -1, which is no SW_ value, when the link was not loaded.
    int showCommand = -1;
};

std::wstring Wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());  // the tests' paths are ASCII
}

// Loads a link file; empty contents when it cannot be loaded.
LinkContents ReadLink(const std::string& path)
{
    LinkContents contents;
    IShellLinkA* link = nullptr;
    // Needs COM initialised on this thread; without it creation fails and the contents stay empty.
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return contents;
    IPersistFile* file = nullptr;
    // The link object loads files through a second interface, which holds a reference of its own
    // and so needs its own Release.
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        if (SUCCEEDED(file->Load(Wide(path).c_str(), STGM_READ))) {
            char text[MAX_PATH * 2] = "";
            // SLGP_RAWPATH returns the target as stored, with environment variables left
            // unexpanded. The buffer is reused by the calls below, so each text is copied out
            // before the next one.
            link->GetPath(text, sizeof text, nullptr, SLGP_RAWPATH);
            contents.target = text;
            link->GetArguments(text, sizeof text);
            contents.arguments = text;
            link->GetDescription(text, sizeof text);
            contents.description = text;
            link->GetWorkingDirectory(text, sizeof text);
            contents.workingFolder = text;
            link->GetShowCmd(&contents.showCommand);
        }
        file->Release();
    }
    link->Release();
    return contents;
}

class AddShortcut : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateDirectoryA(links.c_str(), nullptr);
        CreateDirectoryA(targetFolder.c_str(), nullptr);
        ASSERT_TRUE(WriteWholeFile(targetFile, "x"));
    }

    uint32_t Add(const std::string& target, const std::string& folder, const std::string& name,
                 const std::string& arguments = "", const std::string& description = "")
    {
        // The action takes the arguments second, before the folder and name, unlike the parameters
        // of this helper.
        return host.Run("bvAddShortcut", {target, arguments, folder, name, description, "Result"});
    }

    // Declared first because the paths below are built from it. Members are destroyed in reverse,
    // so the host is gone before the folder is removed.
    ScratchFolder scratch;
    const std::string links = scratch / "links";
    const std::string targetFolder = scratch / "docs";
    const std::string targetFile = targetFolder + "\\readme.txt";
    TestHost host;
};

TEST_F(AddShortcut, LinkHoldsWhatWasGiven)
{
    EXPECT_EQ(Add(targetFile, links, "Read me", "/a \"b c\"", "The read-me file"), 1u);
    EXPECT_EQ(host.Var("Result"), "True");
    EXPECT_FALSE(host.HasVar("LastError"));
    LinkContents link = ReadLink(links + "\\Read me.lnk");
    EXPECT_EQ(link.target, targetFile);
    EXPECT_EQ(link.arguments, "/a \"b c\"");
    EXPECT_EQ(link.description, "The read-me file");
    EXPECT_EQ(link.workingFolder, targetFolder);
    EXPECT_EQ(link.showCommand, SW_SHOWNORMAL);
}

TEST_F(AddShortcut, WorkingFolderOfAFolderTarget)
{
    // The working folder is what stands before the target's last backslash. For "...\docs" that is
    // the scratch folder; for "...\docs\" it is docs itself.
    EXPECT_EQ(Add(targetFolder, links, "plain"), 1u);
    EXPECT_EQ(ReadLink(links + "\\plain.lnk").workingFolder, scratch.Path());
    EXPECT_EQ(Add(targetFolder + "\\", links, "slash"), 1u);
    EXPECT_EQ(ReadLink(links + "\\slash.lnk").workingFolder, targetFolder);
}

TEST_F(AddShortcut, LinkPathRules)
{
    EXPECT_EQ(Add(targetFile, links + "\\", "one"), 1u);
    EXPECT_TRUE(FileIsThere(links + "\\one.lnk"));
    // The extension is added even to a name that already has it, so "two.lnk" is saved as
    // "two.lnk.lnk".
    EXPECT_EQ(Add(targetFile, links, "two.lnk"), 1u);
    EXPECT_TRUE(FileIsThere(links + "\\two.lnk.lnk"));
    EXPECT_FALSE(FileIsThere(links + "\\two.lnk"));
}

TEST_F(AddShortcut, EmptyFolderMeansTheRootOfTheCurrentDrive)
{
    // Fixes the current drive to the one holding the scratch folder, so the first two characters
    // of the path, such as "C:", give the expected root. The link lies outside the scratch folder,
    // hence the process id in its name and the explicit deletion.
    ASSERT_TRUE(SetCurrentDirectoryA(targetFolder.c_str()));
    const std::string name = "bvSundry-link-" + std::to_string(GetCurrentProcessId());
    const std::string root = targetFolder.substr(0, 2) + "\\" + name + ".lnk";
    EXPECT_EQ(Add(targetFile, "", name), 1u);
    EXPECT_TRUE(FileIsThere(root)) << root;
    DeleteFileA(root.c_str());
}

TEST_F(AddShortcut, ExistingLinkIsReplaced)
{
    Add(targetFile, links, "same", "old");
    EXPECT_EQ(Add(targetFile, links, "same", "new"), 1u);
    EXPECT_EQ(ReadLink(links + "\\same.lnk").arguments, "new");
}

TEST_F(AddShortcut, OlderLinkHeldOpenIsKeptAndTheFailedSaveReported)
{
    const std::string path = links + "\\held.lnk";
    ASSERT_EQ(Add(targetFile, links, "held", "old"), 1u);
    const std::string before = ReadWholeFile(path);
    // Share mode 0 refuses every other opening of the file, so saving over it fails with a sharing
    // violation.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // Drops what the first, successful call recorded.
    host.ClearRecords();
    const uint32_t result = Add(targetFile, links, "held", "new");
    // Closed before the checks, which have to open the file themselves.
    CloseHandle(held);
    ExpectFailed(host, result, SystemMessage(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_EQ(ReadLink(path).arguments, "old");
}

TEST_F(AddShortcut, MissingTargetIsReportedBeforeAnyComWork)
{
    // Without COM on the thread, any attempt to create the link object fails.
    CoUninitialize();
    // The trailing space must come back in the message, which shows that the path is quoted as
    // given and not trimmed.
    const std::string missing = scratch / "missing.txt ";
    // A failed COM call writes no variables, as the next test shows, so getting this message
    // proves the target was checked first.
    EXPECT_EQ(Add(missing, links, "none"), 0u);
    EXPECT_EQ(host.Var("LastError"), "The path \"" + missing + "\" not exists");
    EXPECT_EQ(host.Var("Result"), "False");
    CoInitialize(nullptr);  // the host's own, which it releases at its end
}

TEST_F(AddShortcut, FailedComCallEndsTheActionWithoutWriting)
{
    CoUninitialize();
    EXPECT_EQ(Add(targetFile, links, "none"), 0u);
    // Restored before the checks, so that the host's own release at its end stays balanced.
    CoInitialize(nullptr);
    // Unlike a missing target, this failure sets neither LastError nor Result; only the return
    // value 0 tells of it.
    EXPECT_TRUE(host.SetCalls().empty());
    EXPECT_FALSE(FileIsThere(links + "\\none.lnk"));
}

TEST_F(AddShortcut, LinkThatCouldNotBeSavedIsReported)
{
    const std::string missingFolder = scratch / "no such folder";
    EXPECT_EQ(Add(targetFile, missingFolder, "lost"), 0u);
    // Called only for its error code: looking up the link in the missing folder fails with the
    // system error whose message the action should report. GetLastError has to follow at once,
    // before another call can change the code.
    GetFileAttributesA((missingFolder + "\\lost.lnk").c_str());
    const std::string expected = SystemMessage(GetLastError());
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(host.Var("LastError"), expected);
    EXPECT_EQ(host.Var("Result"), "False");
    // Exactly two writes are expected, LastError and then Result.
    ASSERT_EQ(host.SetCalls().size(), 2u);
    EXPECT_EQ(host.SetCalls()[0].first, "LastError");  // the message before the result
}

}  // namespace
