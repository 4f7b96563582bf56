// bvWipeFile, bvFileOperation and bvTempFilePath on real files of a scratch
// folder; the module's calls of the shell and of the wipe's writes are
// watched through its import table where the test needs to see them.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "action_outcome.h"
#include "import_patch.h"
#include "scratch_folder.h"
#include "system_message.h"
#include "test_host.h"

namespace {

using namespace std::string_literals;

class FileActions : public ::testing::Test {
protected:
    // The system's own entry point, for a replacement that passes calls on.
    template <typename Function>
    static Function* SystemFunction(const char* dll, const char* name)
    {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(dll), name)));
    }

    ScratchFolder scratch;
    TestHost host;
    ImportPatches patches{host.Module()};
};

// ---- bvWipeFile ------------------------------------------------------------

// What the wipe asks of the file system: looks at the path, writes and
// deletions pass through, the sizes of the writes noted; flushes are only
// counted (hundreds of real flushes would slow the test for nothing).  A test
// may have one of these calls fail.
// The failure to make: at the write or flush of this number (from 1), at the
// deletion, or at the wipe's own look at the path (the action's comes
// first); it leaves error.  A short write writes one byte less and reports
// success.  With staleCode, the action's look leaves a stale
// ERROR_FILE_NOT_FOUND behind, and the failing call sets no code at all.
struct WipeFailure {
    int write = 0;
    bool shortWrite = false;
    int flush = 0;
    bool deletion = false;
    DWORD error = ERROR_SUCCESS;
    bool look = false;
    bool staleCode = false;
};

struct WipeCalls {
    int writes = 0;
    int flushes = 0;
    int deletions = 0;
    int looks = 0;
    std::vector<DWORD> pieces;
    WipeFailure failure;
    std::function<void()> beforeWipeLook;  // what happens to the path meanwhile
    decltype(&WriteFile) write = nullptr;
    decltype(&DeleteFileA) deleteFile = nullptr;
    decltype(&GetFileAttributesA) look = nullptr;
};
WipeCalls wipeCalls;

BOOL Refuse()
{
    if (!wipeCalls.failure.staleCode)
        SetLastError(wipeCalls.failure.error);
    return FALSE;
}

BOOL WINAPI CountedWrite(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    wipeCalls.pieces.push_back(size);
    if (++wipeCalls.writes != wipeCalls.failure.write)
        return wipeCalls.write(file, data, size, written, overlapped);
    if (!wipeCalls.failure.shortWrite) {
        *written = 0;
        return Refuse();
    }
    SetLastError(ERROR_ALREADY_EXISTS);  // a stale code that must not be reported
    return wipeCalls.write(file, data, size - 1, written, overlapped);
}

BOOL WINAPI CountedFlush(HANDLE)
{
    return ++wipeCalls.flushes == wipeCalls.failure.flush ? Refuse() : TRUE;
}

BOOL WINAPI CountedDeletion(LPCSTR path)
{
    ++wipeCalls.deletions;
    return wipeCalls.failure.deletion ? Refuse() : wipeCalls.deleteFile(path);
}

DWORD WINAPI CountedLook(LPCSTR path)
{
    if (++wipeCalls.looks == 1 && wipeCalls.failure.staleCode) {
        const DWORD attributes = wipeCalls.look(path);
        SetLastError(ERROR_FILE_NOT_FOUND);
        return attributes;
    }
    if (wipeCalls.looks == 2) {
        if (wipeCalls.failure.look) {
            Refuse();
            return INVALID_FILE_ATTRIBUTES;
        }
        if (wipeCalls.beforeWipeLook)
            wipeCalls.beforeWipeLook();
    }
    return wipeCalls.look(path);
}

class WipeFile : public FileActions {
protected:
    void WatchWrites()
    {
        wipeCalls = WipeCalls();
        wipeCalls.write = SystemFunction<decltype(WriteFile)>("kernel32.dll", "WriteFile");
        wipeCalls.deleteFile = SystemFunction<decltype(DeleteFileA)>("kernel32.dll", "DeleteFileA");
        wipeCalls.look = SystemFunction<decltype(GetFileAttributesA)>("kernel32.dll", "GetFileAttributesA");
        patches.Add("kernel32.dll", "WriteFile", CountedWrite);
        patches.Add("kernel32.dll", "FlushFileBuffers", CountedFlush);
        patches.Add("kernel32.dll", "DeleteFileA", CountedDeletion);
        patches.Add("kernel32.dll", "GetFileAttributesA", CountedLook);
    }

    uint32_t Wipe(const std::string& path, const std::string& passes = "1")
    {
        return host.Run("bvWipeFile", {path, passes, "Result"});
    }

    const std::string file = scratch / "secret.txt";
};

TEST_F(WipeFile, OverwritesAndDeletes)
{
    const std::string other = scratch / "other.txt";
    ASSERT_TRUE(WriteWholeFile(file, std::string(3000, 'S')));
    ASSERT_TRUE(WriteWholeFile(other, "keep"));
    // A second name for the file shows its bytes after the first is deleted.
    const std::string link = scratch / "link.txt";
    ASSERT_TRUE(CreateHardLinkA(link.c_str(), file.c_str(), nullptr));

    EXPECT_EQ(Wipe(file), 1u);
    EXPECT_EQ(host.Var("Result"), "True");
    EXPECT_FALSE(host.HasVar("LastError"));
    EXPECT_FALSE(FileIsThere(file));
    const std::string left = ReadWholeFile(link);
    EXPECT_EQ(left.size(), 3000u);
    EXPECT_EQ(left.find("SSSSSSSS"), std::string::npos) << "the old bytes are still there";
    EXPECT_EQ(ReadWholeFile(other), "keep");
}

// Each pass is three overwrites of the whole file, each one write of a small
// file and one flush; the passes text keeps its low eight bits.
TEST_F(WipeFile, PassesText)
{
    const struct {
        const char* passes;
        int overwrites;
    } cases[] = {
        {"1", 6},      {"", 6},        {"two", 6},    {"2 ", 6},  // not whole numbers: 1
        {"0", 3},      {"256", 3},     {"-1", 768},   {"255", 768},
        {" +2", 9},    {"$10", 51},    {"-255", 6},   {"2147483647", 768},
    };
    WatchWrites();
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteWholeFile(file, "abc"));
        wipeCalls.writes = wipeCalls.flushes = 0;
        EXPECT_EQ(Wipe(file, c.passes), 1u) << "passes \"" << c.passes << "\"";
        EXPECT_EQ(wipeCalls.flushes, c.overwrites) << "passes \"" << c.passes << "\"";
        EXPECT_EQ(wipeCalls.writes, c.overwrites) << "passes \"" << c.passes << "\"";
        EXPECT_FALSE(FileIsThere(file)) << "passes \"" << c.passes << "\"";
    }
}

// Each of the three overwrites writes the whole file in pieces of 1025
// bytes, the last one what remains.
TEST_F(WipeFile, OverwritesInPiecesOf1025Bytes)
{
    ASSERT_TRUE(WriteWholeFile(file, std::string(2 * 1025 + 1, 'S')));
    WatchWrites();
    EXPECT_EQ(Wipe(file, "0"), 1u);
    EXPECT_EQ(wipeCalls.pieces, (std::vector<DWORD>{1025, 1025, 1, 1025, 1025, 1, 1025, 1025, 1}));
}

TEST_F(WipeFile, EmptyFileIsFlushedButNeverWritten)
{
    ASSERT_TRUE(WriteWholeFile(file, ""));
    WatchWrites();
    EXPECT_EQ(Wipe(file), 1u);
    EXPECT_EQ(host.Var("Result"), "True");
    EXPECT_EQ(wipeCalls.writes, 0);
    EXPECT_EQ(wipeCalls.flushes, 6);
    EXPECT_FALSE(FileIsThere(file));
}

TEST_F(WipeFile, MissingFileOrFolderIsReported)
{
    const std::string folder = scratch / "folder";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    for (const std::string& path : {scratch / "missing.txt", folder, folder + "\\", ""s}) {
        host.ClearRecords();
        ExpectFailed(host, Wipe(path), "The file \"" + path + "\" not exists");
    }
    EXPECT_TRUE(FileIsThere(folder));
}

// The first write or flush that fails ends the overwriting: the file is
// closed and kept, and the error is reported.  So is a failed deletion after
// all the overwrites, and a second look at the path that fails for another
// reason than a missing file: that is no file gone meanwhile.  A call that
// fails without leaving a code of its own is a general failure.
TEST_F(WipeFile, FailedWriteFlushOrDeletionIsReportedAndKeepsTheFile)
{
    // 3000 bytes: three writes (1025, 1025 and 950 bytes) and a flush per
    // overwrite, six overwrites in all.
    const struct {
        const char* label;
        WipeFailure failure;
        DWORD reported;
        int writes, flushes, deletions;
    } cases[] = {
        // write, short, flush, deletion, error left
        {"first write refused", {1, false, 0, false, ERROR_LOCK_VIOLATION}, ERROR_LOCK_VIOLATION, 1, 0, 0},
        {"write of the second overwrite refused", {5, false, 0, false, ERROR_DISK_FULL}, ERROR_DISK_FULL, 5, 1, 0},
        {"short first write", {1, true, 0, false, ERROR_SUCCESS}, ERROR_DISK_FULL, 1, 0, 0},
        {"short last piece", {3, true, 0, false, ERROR_SUCCESS}, ERROR_DISK_FULL, 3, 0, 0},
        {"first flush refused", {0, false, 1, false, ERROR_IO_DEVICE}, ERROR_IO_DEVICE, 3, 1, 0},
        {"last flush refused", {0, false, 6, false, ERROR_CRC}, ERROR_CRC, 18, 6, 0},
        {"deletion refused", {0, false, 0, true, ERROR_ACCESS_DENIED}, ERROR_ACCESS_DENIED, 18, 6, 1},
        {"second look refused", {0, false, 0, false, ERROR_ACCESS_DENIED, true}, ERROR_ACCESS_DENIED, 0, 0, 0},
        {"second look fails", {0, false, 0, false, ERROR_NOT_READY, true}, ERROR_NOT_READY, 0, 0, 0},
        // write, short, flush, deletion, error left, look, stale code
        {"write refused, no code", {1, false, 0, false, ERROR_SUCCESS}, ERROR_GEN_FAILURE, 1, 0, 0},
        {"flush refused, no code", {0, false, 1, false, ERROR_SUCCESS}, ERROR_GEN_FAILURE, 3, 1, 0},
        {"deletion refused, no code", {0, false, 0, true, ERROR_SUCCESS}, ERROR_GEN_FAILURE, 18, 6, 1},
        {"second look fails, no code", {0, false, 0, false, ERROR_SUCCESS, true}, ERROR_GEN_FAILURE, 0, 0, 0},
        {"second look fails, stale file not found", {0, false, 0, false, ERROR_SUCCESS, true, true},
         ERROR_GEN_FAILURE, 0, 0, 0},
    };
    const std::string secret(3000, 'S');
    WatchWrites();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(WriteWholeFile(file, secret));
        wipeCalls.writes = wipeCalls.flushes = wipeCalls.deletions = wipeCalls.looks = 0;
        wipeCalls.failure = c.failure;
        host.ClearRecords();
        host.ClearAllVariables();

        ExpectFailed(host, Wipe(file), SystemMessage(c.reported));
        EXPECT_EQ(wipeCalls.writes, c.writes);
        EXPECT_EQ(wipeCalls.flushes, c.flushes);
        EXPECT_EQ(wipeCalls.deletions, c.deletions);
        const std::string kept = ReadWholeFile(file);
        EXPECT_EQ(kept.size(), 3000u) << "the file is kept whole";
        if (c.writes == 0) {
            EXPECT_EQ(kept, secret) << "nothing is overwritten";
        }
        // Closed: nothing holds it any more.
        HANDLE exclusive = CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(exclusive, INVALID_HANDLE_VALUE) << "the file is still open";
        CloseHandle(exclusive);
    }
}

// A file that is gone by the time the wipe looks again is no failure: there
// is nothing left to wipe.
TEST_F(WipeFile, FileGoneBeforeTheWipeIsNoFailure)
{
    const std::string folder = scratch / "going";
    const std::string inFolder = folder + "\\secret.txt";
    const struct {
        const char* label;
        std::string path;
        std::function<void()> meanwhile;
    } cases[] = {
        {"file deleted", file, [this] { DeleteFileA(file.c_str()); }},
        {"folder removed",
         inFolder,
         [&] {
             DeleteFileA(inFolder.c_str());
             RemoveDirectoryA(folder.c_str());
         }},
    };
    WatchWrites();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CreateDirectoryA(folder.c_str(), nullptr);
        ASSERT_TRUE(WriteWholeFile(c.path, "secret"));
        wipeCalls.looks = 0;
        wipeCalls.beforeWipeLook = c.meanwhile;
        host.ClearAllVariables();
        EXPECT_EQ(Wipe(c.path), 1u);
        EXPECT_EQ(host.Var("Result"), "True");
        EXPECT_FALSE(host.HasVar("LastError"));
        EXPECT_EQ(wipeCalls.looks, 2);
        EXPECT_EQ(wipeCalls.writes + wipeCalls.flushes + wipeCalls.deletions, 0);
    }
}

// A file held open by another program cannot be wiped; the action ends
// without a word and the file stays as it was.
TEST_F(WipeFile, FileInUseIsLeftAloneAndUnreported)
{
    ASSERT_TRUE(WriteWholeFile(file, "in use"));
    HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Wipe(file), 0u);
    CloseHandle(held);
    EXPECT_TRUE(host.SetCalls().empty());
    EXPECT_EQ(ReadWholeFile(file), "in use");
}

// ---- bvFileOperation: the record that reaches the shell ---------------------

// What the shell received, copied during the call; and how it answers.
struct ShellCall {
    int count = 0;
    HWND window = nullptr;
    UINT function = 0;
    bool fromNull = true, toNull = true, titleNull = true;
    std::string from, to, title;  // lists up to the pair of NULs that ends them
    FILEOP_FLAGS flags = 0;
    BOOL abortedOnEntry = -1;
    LPVOID nameMappings = nullptr;
    // The answer: the real shell's, or a made-up one.
    decltype(&SHFileOperationA) real = nullptr;
    int result = 0;  // made up, or what the real shell answered
    BOOL aborted = FALSE;
    DWORD lastError = 0;  // set before a made-up answer; read after a real one
};
ShellCall shellCall;

// The list up to and including its first pair of NULs, where the shell stops.
std::string ListAsRead(const char* list)
{
    std::string bytes;
    for (size_t i = 0; !(i > 0 && list[i] == '\0' && list[i - 1] == '\0'); ++i)
        bytes += list[i];
    return bytes + '\0';
}

int WINAPI RecordedShellOperation(LPSHFILEOPSTRUCTA record)
{
    ShellCall& call = shellCall;
    ++call.count;
    call.window = record->hwnd;
    call.function = record->wFunc;
    call.fromNull = !record->pFrom;
    call.toNull = !record->pTo;
    call.titleNull = !record->lpszProgressTitle;
    call.from = record->pFrom ? ListAsRead(record->pFrom) : "";
    call.to = record->pTo ? ListAsRead(record->pTo) : "";
    call.title = record->lpszProgressTitle ? record->lpszProgressTitle : "";
    call.flags = record->fFlags;
    call.abortedOnEntry = record->fAnyOperationsAborted;
    call.nameMappings = record->hNameMappings;
    if (call.real) {
        int result = call.result = call.real(record);
        call.lastError = GetLastError();
        SetLastError(call.lastError);
        return result;
    }
    record->fAnyOperationsAborted = call.aborted;
    SetLastError(call.lastError);
    return call.result;
}

class FileOperation : public FileActions {
protected:
    // Made-up answers unless the test asks for the real shell.
    void WatchShell(bool realShell = false)
    {
        shellCall = ShellCall();
        if (realShell)
            shellCall.real = SystemFunction<decltype(SHFileOperationA)>("shell32.dll", "SHFileOperationA");
        patches.Add("shell32.dll", "SHFileOperationA", RecordedShellOperation);
    }

    uint32_t Operate(const std::string& operation, const std::string& sources, const std::string& destinations,
                     const std::string& flags = "FOF_NO_UI", const std::string& title = "")
    {
        return host.Run("bvFileOperation", {operation, sources, destinations, title, flags, "Result"});
    }

    void ExpectDone(uint32_t result) { ExpectSucceeded(host, result); }

    void SetUp() override
    {
        ASSERT_TRUE(WriteWholeFile(a, "first"));
        ASSERT_TRUE(WriteWholeFile(b, "second"));
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    }

    const std::string a = scratch / "a.txt";
    const std::string b = scratch / "b.txt";
    const std::string folder = scratch / "into";
};

TEST_F(FileOperation, RecordFromTheParameters)
{
    const struct {
        const char* word;
        UINT function;
    } cases[] = {{"FO_MOVE", FO_MOVE}, {"FO_COPY", FO_COPY}, {"FO_DELETE", FO_DELETE}, {"FO_RENAME", FO_RENAME}};
    WatchShell();
    for (const auto& c : cases) {
        shellCall.count = 0;
        ExpectDone(Operate(c.word, "x", "y", "", "Working"));
        EXPECT_EQ(shellCall.count, 1) << c.word;
        EXPECT_EQ(shellCall.function, c.function) << c.word;
        EXPECT_EQ(shellCall.window, GetActiveWindow()) << c.word;
        EXPECT_EQ(shellCall.title, "Working") << c.word;
        EXPECT_EQ(shellCall.flags, 0) << c.word;
        EXPECT_EQ(shellCall.abortedOnEntry, FALSE) << c.word;
        EXPECT_EQ(shellCall.nameMappings, nullptr) << c.word;
    }
    // An empty title stays a text.
    ExpectDone(Operate("FO_COPY", "x", "y", "", ""));
    EXPECT_FALSE(shellCall.titleNull);
    EXPECT_EQ(shellCall.title, "");
}

TEST_F(FileOperation, ShellDialogsBelongToTheActiveWindow)
{
    HWND window = CreateWindowExA(0, "STATIC", "Publication", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    SetActiveWindow(window);
    if (GetActiveWindow() != window) {
        DestroyWindow(window);
        GTEST_SKIP() << "the window could not be made active";
    }
    WatchShell();
    ExpectDone(Operate("FO_DELETE", "x", ""));
    EXPECT_EQ(shellCall.window, window);
    DestroyWindow(window);
}

TEST_F(FileOperation, UnknownOperationWordIsRefusedBeforeTheShell)
{
    WatchShell();
    for (const char* word : {"fo_copy", "FO_COPY ", " FO_COPY", "FO_COPYX", "COPY", ""}) {
        host.ClearRecords();
        ExpectFailed(host, Operate(word, a, b), "Invalid \"bvFileOperation\" action arguments");
    }
    EXPECT_EQ(shellCall.count, 0);
    EXPECT_EQ(ReadWholeFile(b), "second");
}

TEST_F(FileOperation, FlagWordsAreFoundAnywhereWithCase)
{
    const struct {
        const char* flags;
        FILEOP_FLAGS expected;
    } cases[] = {
        {"", 0},
        {"FOF_SILENT|FOF_NOCONFIRMATION", 0x0014},
        {"FOF_NOCONFIRMATION, FOF_SILENT", 0x0014},
        {"xxFOF_SILENTyyFOF_NOCONFIRMATIONzz", 0x0014},
        {"FOF_SILENT\xE9" "FOF_NOCONFIRMATION", 0x0014},
        {"fof_silent|fof_noconfirmation", 0},
        {"FOF_NO_UI", 0x0614},
        {"FOF_NO_UI FOF_SILENT", 0x0614},
        {"FOF_NOCONFIRMMKDIR", 0x0200},     // not FOF_NOCONFIRMATION
        {"FOF_NO_CONNECTED_ELEMENTS", 0x2000},  // not FOF_NO_UI
        {"FOF_ALLOWUNDO FOF_FILESONLY FOF_MULTIDESTFILES FOF_NOCOPYSECURITYATTRIBS FOF_NOERRORUI "
         "FOF_NORECURSION FOF_RENAMEONCOLLISION FOF_SIMPLEPROGRESS",
         0x1DC9},
        {"FOF_SILENT FOF_SILENT", 0x0004},
    };
    WatchShell();
    for (const auto& c : cases) {
        Operate("FO_DELETE", "x", "", c.flags);
        EXPECT_EQ(shellCall.flags, c.expected) << "flags \"" << c.flags << "\"";
    }
}

TEST_F(FileOperation, PathListsAsTheShellReadsThem)
{
    const struct {
        const char* text;
        bool listed;  // false: no list, a null pointer
        std::string list;
    } cases[] = {
        {"a", true, "a\0\0"s},
        {"a|b", true, "a\0b\0\0"s},
        {"a||b", true, "a\0\0"s},  // the shell stops at the empty item
        {"a|", true, "a\0\0"s},
        {"|a", true, "\0a\0\0"s},
        {" a | b ", true, " a \0 b \0\0"s},  // spaces stay
        {"", false, ""},
        {" \t ", false, ""},
    };
    WatchShell();
    for (const auto& c : cases) {
        Operate("FO_COPY", c.text, c.text);
        EXPECT_EQ(shellCall.fromNull, !c.listed) << "sources \"" << c.text << "\"";
        EXPECT_EQ(shellCall.from, c.list) << "sources \"" << c.text << "\"";
        EXPECT_EQ(shellCall.toNull, !c.listed) << "destinations \"" << c.text << "\"";
        EXPECT_EQ(shellCall.to, c.list) << "destinations \"" << c.text << "\"";
    }
}

TEST_F(FileOperation, AbortedPartGivesCancel)
{
    WatchShell();
    shellCall.aborted = TRUE;
    EXPECT_EQ(Operate("FO_COPY", a, b), 1u);
    EXPECT_EQ(host.Var("Result"), "Cancel");
    EXPECT_FALSE(host.HasVar("LastError"));
}

// A failure is told from the value the shell returns; the thread's last
// error (0 under Wine) says nothing.
TEST_F(FileOperation, ShellFailureIsDescribedByTheValueReturned)
{
    const struct {
        int returned;
        std::string message;
    } cases[] = {
        // the shell's own values, every one, before the ordinary codes they
        // coincide with
        {0x71, "The source and destination are the same file"},
        {0x72, "Several sources were given but a single destination file"},
        {0x73, "A rename cannot move into a different folder"},
        {0x74, "The source is the root folder of a drive, which cannot be moved or renamed"},
        {0x75, "The operation was cancelled"},
        {0x76, "The destination lies inside the source folder"},
        {0x78, "Access to the source was denied"},
        {0x79, "A path is or would become longer than 260 characters"},
        {0x7A, "A move cannot serve several destinations"},
        {0x7C, "A source or destination path is invalid"},
        {0x7D, "The source and destination are the same folder"},
        {0x7E, "The destination is an existing file where a folder was expected"},  // also 126
        {0x80, "The destination is an existing folder where a file was expected"},
        {0x81, "A file name is longer than 260 characters"},
        {0x82, "The destination is a read-only CD"},
        {0x83, "The destination is a read-only DVD"},
        {0x84, "The destination is a writable CD, possibly unformatted"},
        {0x85, "A file is too large for the destination medium or file system"},
        {0x86, "The source is a read-only CD"},
        {0x87, "The source is a read-only DVD"},
        {0x88, "The source is a writable CD, possibly unformatted"},
        {0xB7, "A path became longer than 260 characters during the operation"},  // also 183
        {0x402, "An unknown error occurred, usually an invalid source or destination path"},
        {0x10000, "An unspecified error occurred on the destination"},
        {0x10074, "The destination is the root folder of a drive and cannot be renamed"},
        // ordinary codes
        {ERROR_ACCESS_DENIED, SystemMessage(ERROR_ACCESS_DENIED)},
        {ERROR_FILE_NOT_FOUND, SystemMessage(ERROR_FILE_NOT_FOUND)},
    };
    WatchShell();
    for (const auto& c : cases) {
        shellCall.result = c.returned;
        host.SetVar("Result", "before");
        host.ClearRecords();
        EXPECT_EQ(Operate("FO_COPY", a, b), 1u);
        EXPECT_EQ(host.Var("LastError"), c.message) << std::hex << c.returned;
        EXPECT_EQ(host.Var("Result"), "before");
        EXPECT_EQ(host.SetCalls().size(), 1u);
    }
}

// Under Wine a source path of 1000 characters overruns a buffer on the
// shell's stack and ends the process.
TEST_F(FileOperation, ItemTooLongForTheShellIsRefusedBeforeIt)
{
    const std::string longest(MAX_PATH - 1, 'a');
    const std::string tooLong(MAX_PATH, 'a');
    const struct {
        const char* operation;
        std::string sources, destinations;
    } cases[] = {
        {"FO_COPY", tooLong, "y"},
        {"FO_COPY", "x", tooLong},
        {"FO_COPY", "x|" + std::string(5000, 'a'), "y"},
        {"FO_COPY", "x", "y|" + tooLong},
        {"FO_MOVE", "x", tooLong},
        {"FO_RENAME", "x", tooLong},
        {"FO_DELETE", tooLong, ""},
    };
    WatchShell();
    for (const auto& c : cases) {
        host.SetVar("Result", "before");
        host.ClearRecords();
        EXPECT_EQ(Operate(c.operation, c.sources, c.destinations), 1u) << c.operation;
        EXPECT_EQ(host.Var("LastError"), SystemMessage(ERROR_FILENAME_EXCED_RANGE)) << c.operation;
        EXPECT_EQ(host.Var("Result"), "before") << c.operation;
        EXPECT_EQ(host.SetCalls().size(), 1u) << c.operation;
    }
    EXPECT_EQ(shellCall.count, 0);
    host.ClearAllVariables();
    ExpectDone(Operate("FO_COPY", longest, longest));
    // The shell reads no further than the empty item, nor does the length test.
    ExpectDone(Operate("FO_COPY", "x||" + tooLong, "y"));
    // Nor does it read destinations for a deletion.
    ExpectDone(Operate("FO_DELETE", "x", tooLong));
    EXPECT_EQ(shellCall.count, 3);
}

// The same limit in the 16-bit units that the 8-bit call converts each item
// to for the shell, whatever bytes the code page needs for them.
class FileOperationCodePage : public FileOperation {};

std::string Repeated(const std::string& character, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += character;
    return text;
}

const std::string Hiragana = "\x82\xA0";          // code page 932: one unit of two bytes
const std::string Devanagari = "\xE0\xA4\x95";  // UTF-8: one unit of three bytes
const std::string Smile = "\xF0\x9F\x98\x80";   // UTF-8: two units of four bytes

TEST_F(FileOperationCodePage, ItemLengthIsCountedAsTheShellCounts)
{
    // Set by the test entries that run this case in another locale.
    if (const char* expected = std::getenv("EXPECTED_ANSI_CODE_PAGE")) {
        ASSERT_EQ(std::to_string(GetACP()), expected);
    }
    const bool singleByte = GetSystemMetrics(SM_DBCSENABLED) == 0 && GetACP() != CP_UTF8;
    if (!singleByte && GetACP() != 932 && GetACP() != CP_UTF8)
        GTEST_SKIP() << "expects code page 932, UTF-8 or a single-byte one; this is " << GetACP();
    // Each row is written for one code page.  Every text has 260 bytes or
    // more, so a single-byte code page refuses them all.
    const struct {
        UINT codePage;
        std::string list;
        bool fits;
    } cases[] = {
        {932, Repeated(Hiragana, 130), true},  // 260 bytes
        {932, Repeated(Hiragana, MAX_PATH - 1), true},
        {932, Repeated(Hiragana, MAX_PATH), false},
        // A lead byte that ends an item is a character by itself: it does not
        // join the item to the next one.
        {932, Repeated(Hiragana, 200) + "\x82|" + Repeated(Hiragana, 100), true},
        {CP_UTF8, Repeated(Devanagari, 130), true},  // 390 bytes
        {CP_UTF8, Repeated(Devanagari, MAX_PATH - 1), true},
        {CP_UTF8, Repeated(Devanagari, MAX_PATH), false},
        {CP_UTF8, Repeated(Smile, 129) + "a", true},  // 259 units
        {CP_UTF8, Repeated(Smile, 130), false},       // 130 characters, 260 units
    };
    WatchShell();
    for (const auto& c : cases) {
        if (!singleByte && c.codePage != GetACP())
            continue;
        const bool fits = !singleByte && c.fits;
        shellCall.count = 0;
        host.ClearAllVariables();
        Operate("FO_COPY", c.list, c.list);
        EXPECT_EQ(shellCall.count, fits ? 1 : 0) << Shown(c.list) << " in code page " << GetACP();
        EXPECT_EQ(host.Var("LastError"), fits ? "" : SystemMessage(ERROR_FILENAME_EXCED_RANGE)) << Shown(c.list);
    }
}

// ---- bvFileOperation with the real shell -----------------------------------

TEST_F(FileOperation, CopyMoveRenameDelete)
{
    ExpectDone(Operate("FO_COPY", a, scratch / "copy.txt"));
    EXPECT_EQ(ReadWholeFile(scratch / "copy.txt"), "first");
    EXPECT_EQ(ReadWholeFile(a), "first");

    ExpectDone(Operate("FO_MOVE", scratch / "copy.txt", folder, "FOF_SILENT|FOF_NOCONFIRMATION"));
    EXPECT_FALSE(FileIsThere(scratch / "copy.txt"));
    EXPECT_EQ(ReadWholeFile(folder + "\\copy.txt"), "first");

    ExpectDone(Operate("FO_RENAME", a, scratch / "renamed.txt"));
    EXPECT_FALSE(FileIsThere(a));
    EXPECT_EQ(ReadWholeFile(scratch / "renamed.txt"), "first");

    ExpectDone(Operate("FO_DELETE", scratch / "renamed.txt", ""));
    EXPECT_FALSE(FileIsThere(scratch / "renamed.txt"));
}

TEST_F(FileOperation, SeveralPathsAndWholeFolders)
{
    ExpectDone(Operate("FO_COPY", a + "|" + b, folder));
    EXPECT_EQ(ReadWholeFile(folder + "\\a.txt"), "first");
    EXPECT_EQ(ReadWholeFile(folder + "\\b.txt"), "second");

    ExpectDone(Operate("FO_COPY", folder, scratch / "again"));
    EXPECT_EQ(ReadWholeFile(scratch / "again\\b.txt"), "second");

    ExpectDone(Operate("FO_DELETE", a + "|" + folder, ""));
    EXPECT_FALSE(FileIsThere(a));
    EXPECT_FALSE(FileIsThere(folder));
    EXPECT_TRUE(FileIsThere(b));
}

TEST_F(FileOperation, EmptyItemEndsTheList)
{
    ExpectDone(Operate("FO_DELETE", a + "||" + b, ""));
    EXPECT_FALSE(FileIsThere(a));
    EXPECT_EQ(ReadWholeFile(b), "second");
}

TEST_F(FileOperation, MissingSourceIsDescribed)
{
    WatchShell(true);
    host.SetVar("Result", "before");
    host.ClearRecords();
    EXPECT_EQ(Operate("FO_COPY", scratch / "missing.txt", folder), 1u);
    EXPECT_EQ(shellCall.count, 1);
    ASSERT_NE(shellCall.result, 0);
    EXPECT_FALSE(host.Var("LastError").empty()) << "the shell answered " << std::hex << shellCall.result;
    EXPECT_NE(host.Var("LastError"), SystemMessage(ERROR_SUCCESS));
    EXPECT_EQ(host.Var("Result"), "before");
    EXPECT_EQ(host.SetCalls().size(), 1u);
}

// ---- bvTempFilePath ---------------------------------------------------------

std::string TempFolder()
{
    char folder[MAX_PATH + 1] = "";
    GetTempPathA(MAX_PATH, folder);
    return folder;
}

bool IsGuidText(const std::string& text)
{
    if (text.size() != 38 || text.front() != '{' || text.back() != '}')
        return false;
    for (size_t i = 1; i < 37; ++i) {
        const char c = text[i];
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

TEST(TempFilePath, GuidInTheTemporaryFolderWithTheExtension)
{
    const struct {
        const char* extension;
        const char* ending;
    } cases[] = {
        {"txt", ".txt"}, {".txt", ".txt"}, {"tar.gz", ".targz"}, {" txt", ". txt"},
        {"", ""},        {"  ", ""},       {"...", ""},          {". .", ""},
    };
    TestHost host;
    const std::string folder = TempFolder();
    for (const auto& c : cases) {
        EXPECT_EQ(host.Run("bvTempFilePath", {c.extension, "Result"}), 1u);
        const std::string path = host.Var("Result");
        const std::string label = "extension \"" + std::string(c.extension) + "\" gave " + path;
        const size_t endingSize = std::string(c.ending).size();
        ASSERT_EQ(path.size(), folder.size() + 38 + endingSize) << label;
        EXPECT_EQ(path.substr(0, folder.size()), folder) << label;
        EXPECT_TRUE(IsGuidText(path.substr(folder.size(), 38))) << label;
        EXPECT_EQ(path.substr(folder.size() + 38), c.ending) << label;
        EXPECT_FALSE(FileIsThere(path)) << label;
    }
}

TEST(TempFilePath, EveryCallGivesANewPath)
{
    TestHost host;
    host.Run("bvTempFilePath", {"tmp", "First"});
    host.Run("bvTempFilePath", {"tmp", "Second"});
    EXPECT_NE(host.Var("First"), host.Var("Second"));
}

}  // namespace
