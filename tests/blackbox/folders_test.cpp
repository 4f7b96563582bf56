// bvParentDir and bvDirIsEmpty, with folders of a scratch folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "find_record.h"
#include "import_patch.h"
#include "scratch_folder.h"
#include "test_host.h"

namespace {

std::string ResultOf(TestHost& host, const std::string& action, const std::string& path)
{
    host.ClearAllVariables();
    EXPECT_EQ(host.Run(action, {path, "Result"}), 1u) << action << "(\"" << path << "\")";
    EXPECT_FALSE(host.HasVar("LastError")) << action << "(\"" << path << "\")";
    return host.Var("Result");
}

// The host process's current folder is a scratch folder's "Work\Here" for
// the test, and back where it was afterwards.
class ParentDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        char previous[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, previous);
        previous_ = previous;
        CreateDirectoryA(work.c_str(), nullptr);
        CreateDirectoryA(here.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(here.c_str()));
    }
    void TearDown() override { SetCurrentDirectoryA(previous_.c_str()); }

    ScratchFolder scratch;
    const std::string work = scratch / "Work";
    const std::string here = work + "\\Here";
    TestHost host;

private:
    std::string previous_;
};

TEST_F(ParentDir, IsTheFolderAboveTheLastStep)
{
    const std::string drive = here.substr(0, 3);  // the current drive's root, such as C:\ .
    const struct {
        std::string path, parent;
    } cases[] = {
        {"C:\\Data\\Report.txt", "C:\\Data\\"},
        {"C:\\Data\\Sub", "C:\\Data\\"},
        {"C:\\Data\\Sub\\", "C:\\Data\\"},
        {"C:/Data/Sub", "C:\\Data\\"},
        {"C:\\No\\Such\\File.txt", "C:\\No\\Such\\"},  // nothing need exist
        {"C:\\", "C:\\"},                              // ".." at a root stays there
        {"C:", "C:\\"},
        {"Z:\\tmp", "Z:\\"},
        {"Sub", here + "\\"},                          // relative to the current folder
        {"Sub\\File.txt", here + "\\Sub\\"},
        {".", work + "\\"},
        {"..", scratch.Path() + "\\"},
        {"", drive},                                   // "\.." is the current drive's root
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultOf(host, "bvParentDir", c.path), c.parent) << '"' << c.path << '"';
}

// A full path that does not fit MAX_PATH.  The system may answer the size
// it needs instead of the path; a stand-in for it does so here.
const std::string LongFolder = "C:\\" + std::string(150, 'a') + "\\" + std::string(150, 'b');

DWORD WINAPI FullPathNeedingRoom(LPCSTR, DWORD size, LPSTR buffer, LPSTR* lastPart)
{
    if (lastPart)
        *lastPart = nullptr;
    if (size <= LongFolder.size())
        return static_cast<DWORD>(LongFolder.size() + 1);
    std::memcpy(buffer, LongFolder.c_str(), LongFolder.size() + 1);
    return static_cast<DWORD>(LongFolder.size());
}

TEST_F(ParentDir, FullPathsBeyondMaxPath)
{
    {
        ImportPatch patch(host.Module(), "KERNEL32.dll", "GetFullPathNameA",
                          reinterpret_cast<void*>(FullPathNeedingRoom));
        EXPECT_EQ(ResultOf(host, "bvParentDir", LongFolder + "\\File.txt"), LongFolder + "\\");
    }
    // Where the system makes no full path at all, a lone backslash is left.
    const std::string tooLong = std::string(300, 'a');
    if (GetFullPathNameA((tooLong + "\\..").c_str(), 0, nullptr, nullptr) != 0)
        GTEST_SKIP() << "this system makes full paths beyond MAX_PATH";
    EXPECT_EQ(ResultOf(host, "bvParentDir", tooLong), "\\");
}

TEST_F(ParentDir, BlankResultNameWritesNothing)
{
    host.ClearRecords();
    EXPECT_EQ(host.Run("bvParentDir", {"C:\\Data", " "}), 1u);
    EXPECT_TRUE(host.SetCalls().empty());
}

class DirIsEmpty : public ::testing::Test {
protected:
    std::string NewFolder(const std::string& name)
    {
        const std::string path = scratch / name;
        CreateDirectoryA(path.c_str(), nullptr);
        return path;
    }

    ScratchFolder scratch;
    TestHost host;
};

TEST_F(DirIsEmpty, AnEmptyFolderWithOrWithoutFinalBackslash)
{
    const std::string empty = NewFolder("empty");
    EXPECT_EQ(ResultOf(host, "bvDirIsEmpty", empty), "True");
    EXPECT_EQ(ResultOf(host, "bvDirIsEmpty", empty + "\\"), "True");
}

TEST_F(DirIsEmpty, AnythingInsideCounts)
{
    const std::string withFile = NewFolder("file");
    ASSERT_TRUE(WriteWholeFile(withFile + "\\a.txt", "x"));
    const std::string withHidden = NewFolder("hidden");
    ASSERT_TRUE(WriteWholeFile(withHidden + "\\h.txt", ""));
    SetFileAttributesA((withHidden + "\\h.txt").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    const std::string withFolder = NewFolder("folder");
    CreateDirectoryA((withFolder + "\\sub").c_str(), nullptr);

    for (const std::string& folder : {withFile, withHidden, withFolder})
        EXPECT_EQ(ResultOf(host, "bvDirIsEmpty", folder), "False") << folder;
}

TEST_F(DirIsEmpty, WhatCannotBeListedIsNotEmpty)
{
    const std::string file = scratch / "a.txt";
    ASSERT_TRUE(WriteWholeFile(file, "x"));
    for (const std::string& path : {scratch / "missing", file, std::string("C:\\"), std::string("")})
        EXPECT_EQ(ResultOf(host, "bvDirIsEmpty", path), "False") << '"' << path << '"';
}

// Every listing opened is closed, whatever the answer.
TEST_F(DirIsEmpty, ClosesEveryListingItOpens)
{
    const std::string empty = NewFolder("empty");
    const std::string full = NewFolder("full");
    ASSERT_TRUE(WriteWholeFile(full + "\\a.txt", "x"));
    FindRecorder listings(host.Module());

    for (const std::string& folder : {empty, full, scratch / "missing"})
        ResultOf(host, "bvDirIsEmpty", folder);
    EXPECT_EQ(OpenListings().size(), 2u);
    EXPECT_EQ(findRecord.closed, OpenListings());
}

// On a double-byte system (code page 932 here), the katakana "\x83\x5C" ends
// in the byte of a backslash without being one: a backslash still follows.
TEST(FoldersDoubleByte, ASecondByteIsNoBackslash)
{
    if (!GetSystemMetrics(SM_DBCSENABLED) || GetACP() != 932)
        GTEST_SKIP() << "runs in code page 932; this is " << GetACP();
    const std::string folder = "C:\\\x83\x5C";
    TestHost host;
    EXPECT_EQ(ResultOf(host, "bvParentDir", folder + "\\Sub"), folder + "\\");

    FindRecorder listings(host.Module());
    ResultOf(host, "bvDirIsEmpty", folder);
    ASSERT_FALSE(findRecord.patterns.empty());
    EXPECT_EQ(findRecord.patterns.back(), folder + "\\*");
}

}  // namespace
