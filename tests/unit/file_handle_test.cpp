// Files read and written whole, and what every writer reports when the
// system writes less than asked or nothing at all.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "../blackbox/import_patch.h"
#include "failure.h"
#include "file_handle.h"
#include "holders.h"
#include "shots_utilities.h"
#include "temp_path.h"
#include "text_lines.h"

namespace {

// How the faked WriteFile answers: it fails with `failure`, or, when that is
// 0, stores one byte less than asked and leaves `staleError` behind.
DWORD failure;
const DWORD staleError = ERROR_INVALID_HANDLE;

BOOL WINAPI ShortWriteFile(HANDLE, LPCVOID, DWORD size, LPDWORD written, LPOVERLAPPED)
{
    if (failure) {
        SetLastError(failure);
        return FALSE;
    }
    SetLastError(staleError);
    *written = size - 1;
    return TRUE;
}

class TempFile : public ::testing::Test {
protected:
    ~TempFile() override { DeleteFileA(path.c_str()); }
    const std::string path = MakeTempFilePath("bin");
};

std::string WriteFailure(const std::function<void()>& write)
{
    ImportPatch patch(GetModuleHandleA(nullptr), "KERNEL32.dll", "WriteFile",
                      reinterpret_cast<void*>(&ShortWriteFile));
    try {
        write();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(nothing raised)";
}

}  // namespace

TEST_F(TempFile, EveryWriterReportsAFailedOrShortWriteAlike)
{
    const WindowDeviceContext screen(nullptr, GetDC(nullptr));
    const GdiBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 2, 2));
    ASSERT_TRUE(bitmap.IsOpen());
    const struct Writer {
        const char* name;
        std::function<void()> write;
    } writers[] = {
        {"text lines", [&] { WriteTextLines(path, {"one", "two"}); }},
        {"bitmap file", [&] { SaveBitmapFile(bitmap.Get(), 24, path); }},
    };
    for (const Writer& writer : writers) {
        failure = ERROR_ACCESS_DENIED;
        EXPECT_EQ(WriteFailure(writer.write), SystemErrorText(ERROR_ACCESS_DENIED)) << writer.name;
        failure = 0;
        EXPECT_EQ(WriteFailure(writer.write), SystemErrorText(ERROR_DISK_FULL)) << writer.name << ", short";
    }
}

TEST_F(TempFile, ReadsWholeOrUpToTheLimit)
{
    std::string bytes(200000, '\0');  // more than one piece of the reader
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    {
        const FileHandle file(CreateFileOrThrow(path, GENERIC_WRITE, 0, CREATE_ALWAYS));
        WriteFileBytes(file.Get(), bytes);
    }
    for (std::size_t most : {SIZE_MAX, bytes.size(), std::size_t(65537), std::size_t(1), std::size_t(0)}) {
        const FileHandle file(CreateFileOrThrow(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
        EXPECT_EQ(ReadFileBytes(file.Get(), most), bytes.substr(0, most)) << "at most " << most;
    }
}
