// bvFileSize, bvFileLongPath, bvFileShortPath, bvFileTypeName, bvFileSystem
// and bvFileDate on real files of a scratch folder.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "find_record.h"
#include "import_patch.h"
#include "scratch_folder.h"
#include "system_message.h"
#include "test_host.h"

namespace {

// Runs the module's file query actions through a TestHost and checks the return value, the result
// variable and LastError against what the system itself reports or against fixed values. The
// fixture gives each test a scratch folder with one small file; FileDate builds on it and stamps
// the file with known times. Plain functions with Win32 signatures are patched into the module's
// imports to bring about failures that real files do not readily give. Tests that make several
// calls on one host clear its variables or records in between where an earlier answer could pass
// for the new one.
class FileQuery : public ::testing::Test {
protected:
    // The five bytes of "hello" are the size 5 that FileSizeInDecimal expects.
    void SetUp() override { ASSERT_TRUE(WriteWholeFile(file, "hello")); }

    // A reported failure has three marks: a return of 0, the text in LastError and "False" in the
    // result variable. The variable is a parameter because the bvFileDate tests use "Date" as
    // their name.
    void ExpectFailure(uint32_t result, const std::string& message, const std::string& variable = "Result")
    {
        EXPECT_EQ(result, 0u);
        EXPECT_EQ(host.Var("LastError"), message);
        EXPECT_EQ(host.Var(variable), "False");
    }

    ScratchFolder scratch;
    // The spaces, the 16-character base and the four-letter extension all break the 8.3 form, so
    // the short path has to differ from this one. The member must stay below scratch, which it is
    // built from.
    const std::string file = scratch / "A long file name.text";
    TestHost host;
};

TEST_F(FileQuery, FileSizeInDecimal)
{
    const std::string empty = scratch / "empty";
    ASSERT_TRUE(WriteWholeFile(empty, ""));
    EXPECT_EQ(host.Run("bvFileSize", {file, "Result"}), 1u);
    EXPECT_EQ(host.Var("Result"), "5");
    EXPECT_EQ(host.Run("bvFileSize", {empty, "Result"}), 1u);
    EXPECT_EQ(host.Var("Result"), "0");
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST_F(FileQuery, FileSizeAboveFourGigabytes)
{
    const std::string big = scratch / "big";
    {
        HANDLE handle = CreateFileA(big.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE);
        LARGE_INTEGER end;
        // 0x100000003 is 4294967296 + 3. A size cut to its low 32 bits would come out as 3, so the
        // expected 4294967299 shows that the high half is used too.
        end.QuadPart = 0x100000003LL;  // sparse: nothing is written
        // The outcome is kept in a variable so that the handle is closed before ASSERT_TRUE, which
        // leaves the test at once on failure.
        const bool sized = SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
        CloseHandle(handle);
        ASSERT_TRUE(sized);
    }
    EXPECT_EQ(host.Run("bvFileSize", {big, "Result"}), 1u);
    EXPECT_EQ(host.Var("Result"), "4294967299");
}

// The search that gives the size is closed once; a search that never
// opened is not.
TEST_F(FileQuery, FileSizeClosesTheSearchItOpened)
{
    FindRecorder searches(host.Module());
    // ERROR_SUCCESS is 0, so the first round counts as "no refusal" in the conditions below and
    // the second as a refusal.
    for (DWORD refusal : {DWORD{ERROR_SUCCESS}, DWORD{ERROR_ACCESS_DENIED}}) {
        SCOPED_TRACE(refusal ? "refused search" : "search");
        findRecord.refusal = refusal;
        // The recorder outlives both rounds, so the lists are emptied by hand; otherwise the
        // second round would also count the search of the first.
        findRecord.opened.clear();
        findRecord.closed.clear();
        EXPECT_EQ(host.Run("bvFileSize", {file, "Result"}), refusal ? 0u : 1u);
        // One entry is expected in both rounds, since a refused search is recorded as an attempt
        // too.
        ASSERT_EQ(findRecord.opened.size(), 1u);
        EXPECT_EQ(findRecord.closed, OpenListings());
    }
}

// A folder fails the file-exists test as a missing file does.
TEST_F(FileQuery, MissingFileOrFolder)
{
    // The message must quote each path exactly as it was passed, including the trailing backslash
    // and the empty text.
    const std::string paths[] = {scratch / "missing.txt", scratch.Path(), scratch.Path() + "\\", ""};
    for (const char* action : {"bvFileSize", "bvFileLongPath", "bvFileShortPath"}) {
        for (const std::string& path : paths) {
            SCOPED_TRACE(std::string(action) + " \"" + path + "\"");
            host.ClearAllVariables();
            ExpectFailure(host.Run(action, {path, "Result"}), "The file \"" + path + "\" not exists");
        }
    }
}

TEST_F(FileQuery, ShortAndLongPathForms)
{
    ASSERT_EQ(host.Run("bvFileShortPath", {file, "Short"}), 1u);
    const std::string shortPath = host.Var("Short");
    const std::string shortName = shortPath.substr(shortPath.find_last_of('\\') + 1);
    // Twelve characters are the most an 8.3 name can have: 8 + 1 for the dot + 3. The long name
    // has 21, so an unchanged path fails here.
    EXPECT_LE(shortName.size(), 12u) << shortPath;
    EXPECT_EQ(shortName.find(' '), std::string::npos) << shortPath;
    EXPECT_NE(shortName.find('~'), std::string::npos) << shortPath;

    // The way back starts from the short path just obtained. The whole path is compared, so the
    // scratch folder's own path must be in long form as well.
    ASSERT_EQ(host.Run("bvFileLongPath", {shortPath, "Long"}), 1u);
    EXPECT_EQ(host.Var("Long"), file);
    EXPECT_FALSE(host.HasVar("LastError"));
}

// Stand-ins for the size lookup and the path conversion: failures with a
// known code, and an answer that only says how large a buffer it would need.
HANDLE WINAPI SearchDenied(LPCSTR, LPWIN32_FIND_DATAA)
{
    // The code has to be left as the thread's last error, because the test expects its system
    // message in LastError.
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
}

DWORD WINAPI ConversionDenied(LPCSTR, LPSTR, DWORD)
{
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
}

DWORD WINAPI ConversionNeedsMore(LPCSTR, LPSTR buffer, DWORD)
{
    buffer[0] = 'X';  // not to be read as a path
    buffer[1] = '\0';
    // By the Win32 convention a return larger than the buffer is the size needed, not a length
    // written. 300 is more than a buffer of MAX_PATH (260) characters could hold.
    return 300;
}

TEST_F(FileQuery, FailedLookupOrConversion)
{
    struct Case {
        const char* action;
        const char* function;
        void* replacement;
        // The code whose message is expected, which is not always one that the replacement sets.
        // ConversionNeedsMore sets none, so ERROR_FILENAME_EXCED_RANGE in its rows must come from
        // the action itself.
        DWORD code;
    };
    void* const denied = reinterpret_cast<void*>(ConversionDenied);
    void* const needsMore = reinterpret_cast<void*>(ConversionNeedsMore);
    const Case cases[] = {
        {"bvFileSize", "FindFirstFileA", reinterpret_cast<void*>(SearchDenied), ERROR_ACCESS_DENIED},
        {"bvFileLongPath", "GetLongPathNameA", denied, ERROR_ACCESS_DENIED},
        {"bvFileShortPath", "GetShortPathNameA", denied, ERROR_ACCESS_DENIED},
        {"bvFileLongPath", "GetLongPathNameA", needsMore, ERROR_FILENAME_EXCED_RANGE},
        {"bvFileShortPath", "GetShortPathNameA", needsMore, ERROR_FILENAME_EXCED_RANGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.code));
        // The patch lasts for one round only, so each row replaces a single function and the next
        // row starts from the real ones.
        ImportPatch patch(host.Module(), "KERNEL32.dll", c.function, c.replacement);
        host.ClearAllVariables();
        ExpectFailure(host.Run(c.action, {file, "Result"}), SystemMessage(c.code));
    }
}

std::string ShellTypeName(const std::string& path)
{
    // Zeroed first, so that a lookup that fails yields an empty name and not stray bytes.
    SHFILEINFOA info{};
    SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, SHGFI_TYPENAME);
    return info.szTypeName;
}

TEST_F(FileQuery, TypeNames)
{
    for (const std::string& path : {file, scratch.Path(), std::string("C:\\")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(host.Run("bvFileTypeName", {path, "Result"}), 1u);
        // Without this check, an action and a shell lookup that both came back empty would count
        // as equal.
        EXPECT_FALSE(host.Var("Result").empty());
        EXPECT_EQ(host.Var("Result"), ShellTypeName(path));
    }
}

TEST_F(FileQuery, NoTypeNameForAMissingPath)
{
    // The old value tells a variable set to the empty text from one that was not touched: an
    // unknown type is an answer here, not a failure.
    host.SetVar("Result", "old");
    EXPECT_EQ(host.Run("bvFileTypeName", {scratch / "missing.text", "Result"}), 1u);
    EXPECT_TRUE(host.HasVar("Result"));
    EXPECT_EQ(host.Var("Result"), "");
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST_F(FileQuery, FileSystemOfTheDrive)
{
    char name[MAX_PATH] = "";
    // The expected name is read from drive C, so the comparison for the scratch paths holds only
    // if their drive has the same kind of file system.
    ASSERT_TRUE(GetVolumeInformationA("C:\\", nullptr, 0, nullptr, nullptr, nullptr, name, sizeof name));
    for (const std::string& path : {file, scratch.Path(), std::string("C:\\"), std::string("c:")}) {
        SCOPED_TRACE(path);
        host.ClearAllVariables();
        EXPECT_EQ(host.Run("bvFileSystem", {path, "Result"}), 1u);
        EXPECT_EQ(host.Var("Result"), name);
    }
}

// No drive to be had: the action ends without a word.
TEST_F(FileQuery, FileSystemWithoutADrive)
{
    // Bit 0 stands for A, so Q is bit 16. The loop steps down past letters in use: with Q taken
    // and P free it stops at P.
    const DWORD drives = GetLogicalDrives();
    char unused = 'Q';
    while (unused > 'D' && (drives & (1u << (unused - 'A'))))
        --unused;
    const std::string noDrives[] = {std::string(1, unused) + ":\\x", "relative\\x", ""};
    for (const std::string& path : noDrives) {
        SCOPED_TRACE(path);
        host.ClearRecords();
        EXPECT_EQ(host.Run("bvFileSystem", {path, "Result"}), 0u);
        EXPECT_TRUE(host.SetCalls().empty());
    }
}

// Sets the file's times from local date-times.
void SetLocalFileTimes(const std::string& path, const SYSTEMTIME& created, const SYSTEMTIME& accessed,
                       const SYSTEMTIME& written)
{
    FILETIME times[3];
    const SYSTEMTIME* locals[3] = {&created, &accessed, &written};
    // The fields are first packed as local time and then shifted to UTC, which is what SetFileTime
    // takes. The zero given as day of the week does no harm, since SystemTimeToFileTime ignores
    // it.
    for (int i = 0; i < 3; ++i) {
        FILETIME local;
        ASSERT_TRUE(SystemTimeToFileTime(locals[i], &local));
        ASSERT_TRUE(LocalFileTimeToFileTime(&local, &times[i]));
    }
    HANDLE handle = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    // SetFileTime takes creation, access and write time in that order, whereas the action numbers
    // them creation 0, write 1 and access 2.
    const BOOL set = SetFileTime(handle, &times[0], &times[1], &times[2]);
    CloseHandle(handle);
    ASSERT_TRUE(set);
}

class FileDate : public FileQuery {
protected:
    void SetUp() override
    {
        // The base writes the file first; SetLocalFileTimes opens only an existing one.
        FileQuery::SetUp();
        SetLocalFileTimes(file, created, accessed, written);
    }

    // Not every file system keeps a creation time of its own.
    const SYSTEMTIME created{1999, 12, 0, 31, 23, 59, 59, 999};
    // The third field of SYSTEMTIME is the day of the week, so this is 9 November 2011,
    // 14:05:07.250.
    const SYSTEMTIME written{2011, 11, 0, 9, 14, 5, 7, 250};
    // Exactly midnight, which EmptyFormat relies on to see the time left out.
    const SYSTEMTIME accessed{2012, 2, 0, 29, 0, 0, 0, 0};
    // Here nn stands for the minutes and mm for the month.
    const char* const stamp = "yyyy-mm-dd hh:nn:ss.zzz";
};

// The file's creation time as local time, in the form yyyy-mm-dd hh:nn:ss.zzz.
std::string CreationStamp(const std::string& path)
{
    // The time is read back from the file instead of being taken from the fixture, because the
    // file system may not have kept the one that was set.
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FILETIME created{}, local{};
    SYSTEMTIME fields{};
    GetFileTime(handle, &created, nullptr, nullptr);
    CloseHandle(handle);
    FileTimeToLocalFileTime(&created, &local);
    FileTimeToSystemTime(&local, &fields);
    char text[32];
    snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u", fields.wYear, fields.wMonth,
             fields.wDay, fields.wHour, fields.wMinute, fields.wSecond, fields.wMilliseconds);
    return text;
}

TEST_F(FileDate, ThreeTimesInTheGivenFormat)
{
    EXPECT_EQ(host.Run("bvFileDate", {file, stamp, "Date"}), 1u);
    EXPECT_EQ(host.Var("Date0"), CreationStamp(file));
    EXPECT_EQ(host.Var("Date1"), "2011-11-09 14:05:07.250");
    EXPECT_EQ(host.Var("Date2"), "2012-02-29 00:00:00.000");
    // On success only the numbered names are set; the bare base name is where a failure puts
    // "False".
    EXPECT_FALSE(host.HasVar("Date"));
    EXPECT_FALSE(host.HasVar("LastError"));
}

// The empty format: the short date, and the long time unless it is midnight.
TEST_F(FileDate, EmptyFormat)
{
    // The date and time parts are fetched from the action itself, so the test does not depend on
    // the regional settings.
    ASSERT_EQ(host.Run("bvFileDate", {file, "ddddd", "Date"}), 1u);
    const std::string writtenDate = host.Var("Date1"), accessedDate = host.Var("Date2");
    ASSERT_EQ(host.Run("bvFileDate", {file, "tt", "Time"}), 1u);
    ASSERT_EQ(host.Run("bvFileDate", {file, "", "Both"}), 1u);
    EXPECT_EQ(host.Var("Both1"), writtenDate + " " + host.Var("Time1"));
    EXPECT_EQ(host.Var("Both2"), accessedDate);
}

TEST_F(FileDate, MissingFileOrFolder)
{
    for (const std::string& path : {scratch / "missing.txt", scratch.Path()}) {
        SCOPED_TRACE(path);
        host.ClearAllVariables();
        ExpectFailure(host.Run("bvFileDate", {path, stamp, "Date"}),
                      "Invalid \"bvFileDate\" action arguments", "Date");
        EXPECT_FALSE(host.HasVar("Date0"));
    }
}

HANDLE OpenWithoutSharing(const std::string& path)
{
    // A share mode of 0 keeps others from opening the file for reading or writing, and the open
    // itself fails while another handle has such access. The tests use it both to block the action
    // and to see whether the action has let go of the file.
    return CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST_F(FileDate, FileHeldWithoutSharing)
{
    HANDLE held = OpenWithoutSharing(file);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const uint32_t result = host.Run("bvFileDate", {file, stamp, "Date"});
    CloseHandle(held);
    EXPECT_EQ(result, 0u);
    // Unlike a missing file, one that exists but cannot be opened gives "False" without any text
    // in LastError.
    EXPECT_EQ(host.Var("Date"), "False");
    EXPECT_FALSE(host.HasVar("LastError"));
    EXPECT_FALSE(host.HasVar("Date0"));
}

TEST_F(FileDate, BlankBaseNameReceivesNothing)
{
    EXPECT_EQ(host.Run("bvFileDate", {file, stamp, " \t"}), 1u);
    EXPECT_TRUE(host.SetCalls().empty());
}

// Stand-ins for the calendar split of a time: one that fails, and one that
// gives a year no date-time can hold.
BOOL WINAPI SplitFails(const FILETIME*, SYSTEMTIME*)
{
    return FALSE;
}

BOOL WINAPI SplitBeyond9999(const FILETIME*, SYSTEMTIME* fields)
{
    *fields = SYSTEMTIME{10000, 1, 0, 1, 0, 0, 0, 0};
    // Success is reported, so the action has to turn the year down by itself after the split.
    return TRUE;
}

TEST_F(FileDate, FailedSplitShowsTheZeroDateTime)
{
    // A failed split is not treated as an error: the action still returns 1 and all three
    // variables show the same zero date-time.
    ImportPatch patch(host.Module(), "KERNEL32.dll", "FileTimeToSystemTime",
                      reinterpret_cast<void*>(SplitFails));
    EXPECT_EQ(host.Run("bvFileDate", {file, stamp, "Date"}), 1u);
    for (const char* name : {"Date0", "Date1", "Date2"})
        EXPECT_EQ(host.Var(name), "1899-12-30 00:00:00.000") << name;
}

TEST_F(FileDate, YearBeyond9999EndsTheAction)
{
    ImportPatch patch(host.Module(), "KERNEL32.dll", "FileTimeToSystemTime",
                      reinterpret_cast<void*>(SplitBeyond9999));
    EXPECT_EQ(host.Run("bvFileDate", {file, stamp, "Date"}), 0u);
    EXPECT_TRUE(host.SetCalls().empty());
    // The file was closed before the action ended.
    HANDLE alone = OpenWithoutSharing(file);
    // This open would be refused if the action had ended with its own handle to the file still
    // open.
    EXPECT_NE(alone, INVALID_HANDLE_VALUE);
    CloseHandle(alone);
}

}  // namespace
