// The four Base64 actions, on texts and on real files in a scratch folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "action_outcome.h"
#include "import_patch.h"
#include "scratch_folder.h"
#include "system_message.h"
#include "test_host.h"

namespace {

using namespace std::string_literals;

struct CodingCase {
    std::string bytes;
    std::string text;
};

// Every length modulo three, and bytes above 127 and zero bytes.
const CodingCase Cases[] = {
    {"", ""},
    {"a", "YQ=="},
    {"ab", "YWI="},
    {"abc", "YWJj"},
    {"\xE9t\xE9", "6XTp"},
    {"\0"s, "AA=="},
    {"\0\x01\0\xFF"s, "AAEA/w=="},
};

// A file that the test holds open without sharing while it lives.
class HeldFile {
public:
    explicit HeldFile(const std::string& path)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldFile() { CloseHandle(handle_); }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

class Base64Actions : public ::testing::Test {
protected:
    void SetUp() override { host.SetVar("Result", "old"); }

    uint32_t EncodeFile(const std::string& path) { return host.Run("bvBase64EncodeFile", {path, "Result"}); }
    uint32_t DecodeFile(const std::string& text, const std::string& path)
    {
        return host.Run("bvBase64DecodeFile", {text, path, "Result"});
    }

    // Ended where it stood: neither the result variable nor LastError written.
    void ExpectUncaughtEnd(uint32_t returned, const std::string& what)
    {
        EXPECT_EQ(returned, 0u) << what;
        EXPECT_EQ(host.Var("Result"), "old") << what;
        EXPECT_FALSE(host.HasVar("LastError")) << what;
    }

    TestHost host;
    ScratchFolder scratch;
};

TEST_F(Base64Actions, CodeTextsBothWays)
{
    for (const CodingCase& c : Cases) {
        if (c.bytes.find('\0') != std::string::npos)
            continue;  // no host text holds a zero byte
        EXPECT_EQ(host.Run("bvBase64EncodeStr", {c.bytes, "Result"}), 1u);
        EXPECT_EQ(host.Var("Result"), c.text);
        EXPECT_EQ(host.Run("bvBase64DecodeStr", {c.text, "Result"}), 1u);
        EXPECT_EQ(host.Var("Result"), c.bytes);
    }
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST_F(Base64Actions, DecodedTextsAsTheDecoderReadsThem)
{
    const CodingCase decoded[] = {
        {"a", "YQBi"},    // the host takes the text up to its zero byte
        {"foo", "Zm9vYg"},  // four bytes without their "==": the first three
        {"", "Zg"},       // no complete group
        {"f", "Zg==Zm9v"},  // nothing after a padded group is read
    };
    for (const CodingCase& c : decoded) {
        EXPECT_EQ(host.Run("bvBase64DecodeStr", {c.text, "Result"}), 1u) << c.text;
        EXPECT_EQ(host.Var("Result"), c.bytes) << c.text;
    }
    // broken into lines of 76 characters, the text decodes wrongly, unreported
    const std::string text(120, 'x');
    host.Run("bvBase64EncodeStr", {text, "Result"});
    const std::string encoded = host.Var("Result");
    EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(host.Run("bvBase64DecodeStr", {encoded.substr(0, 76) + "\r\n" + encoded.substr(76), "Result"}), 1u);
    EXPECT_NE(host.Var("Result"), text);
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST_F(Base64Actions, EightBitCharacterIsARangeCheckError)
{
    host.ClearRecords();
    ExpectFailed(host, host.Run("bvBase64DecodeStr", {"Zm9v\xE9QQQ", "Result"}), "Range check error");
}

TEST_F(Base64Actions, EncodesFilesOfEveryLength)
{
    for (const CodingCase& c : Cases) {
        const std::string path = scratch / "input.bin";
        ASSERT_TRUE(WriteWholeFile(path, c.bytes));
        EXPECT_EQ(EncodeFile(path), 1u) << c.text;
        EXPECT_EQ(host.Var("Result"), c.text);
    }
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST_F(Base64Actions, DecodesIntoFilesZeroBytesIncluded)
{
    for (const CodingCase& c : Cases) {
        const std::string path = scratch / "output.bin";
        host.SetVar("Result", "old");
        EXPECT_EQ(DecodeFile(c.text, path), 1u) << c.text;
        EXPECT_EQ(host.Var("Result"), "True");
        EXPECT_EQ(ReadWholeFile(path), c.bytes) << c.text;
    }
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST_F(Base64Actions, LargeBinaryFileRoundTrips)
{
    std::string bytes;
    for (int i = 0; i < 3 * 1024 * 1024 + 1; ++i)
        bytes += static_cast<char>(i * 31 + i / 256);
    const std::string input = scratch / "large.bin", output = scratch / "copy.bin";
    ASSERT_TRUE(WriteWholeFile(input, bytes));
    ASSERT_EQ(EncodeFile(input), 1u);
    const std::string encoded = host.Var("Result");
    EXPECT_EQ(encoded.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
    ASSERT_EQ(DecodeFile(encoded, output), 1u);
    EXPECT_TRUE(ReadWholeFile(output) == bytes);
}

// The file is read in pieces of 384 KiB: its text is still that of all its
// bytes, whether the last piece is full or ends in one or two bytes.
TEST_F(Base64Actions, FileTextIsTheTextOfItsBytesAcrossReadPieces)
{
    const std::string path = scratch / "pieces.bin";
    for (std::size_t size : {393215u, 393216u, 393217u, 786434u}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(1 + (i * 7 + i / 1000) % 255);  // no zero byte: a host text too
        ASSERT_TRUE(WriteWholeFile(path, bytes));
        ASSERT_EQ(EncodeFile(path), 1u);
        const std::string fromFile = host.Var("Result");
        ASSERT_EQ(host.Run("bvBase64EncodeStr", {bytes, "Result"}), 1u);
        EXPECT_TRUE(fromFile == host.Var("Result")) << "a file of " << size << " bytes";
    }
}

TEST_F(Base64Actions, EncodingAFileThatIsNotThereIsReported)
{
    for (const std::string& path : {scratch / "missing.bin", scratch.Path()}) {
        host.SetVar("Result", "old");
        host.ClearRecords();
        ExpectFailed(host, EncodeFile(path), "The file \"" + path + "\" not exists");
    }
}

TEST_F(Base64Actions, FileHeldByAnotherProgramEndsTheEncodingUncaught)
{
    const std::string path = scratch / "held.bin";
    ASSERT_TRUE(WriteWholeFile(path, "abc"));
    HeldFile held(path);
    ASSERT_TRUE(held.IsOpen());
    ExpectUncaughtEnd(EncodeFile(path), path);
}

// A null result name from the host ends the encoding uncaught, and the file
// is not left held without sharing: it can be written at once.
TEST_F(Base64Actions, NullResultNameEndsTheEncodingAndLetsTheFileGo)
{
    const std::string path = scratch / "input.bin";
    ASSERT_TRUE(WriteWholeFile(path, "abc"));
    const char* const record[] = {path.c_str(), nullptr};
    ExpectUncaughtEnd(host.ExecActionRecord(host.FindRegistration("bvBase64EncodeFile")->id, record), path);
    EXPECT_TRUE(host.HostFaults().empty());
    EXPECT_TRUE(WriteWholeFile(path, "def"));
}

TEST_F(Base64Actions, DecodingReplacesAnExistingFile)
{
    const std::string path = scratch / "output.bin";
    ASSERT_TRUE(WriteWholeFile(path, "a much longer previous content"));
    EXPECT_EQ(DecodeFile("YWJj", path), 1u);
    EXPECT_EQ(ReadWholeFile(path), "abc");
    EXPECT_EQ(DecodeFile("YW", path), 1u);  // fewer than four characters
    EXPECT_EQ(host.Var("Result"), "True");
    EXPECT_EQ(ReadWholeFile(path), "");
}

TEST_F(Base64Actions, FailedDecodingLeavesTheFileEmpty)
{
    const std::string path = scratch / "output.bin";
    ASSERT_TRUE(WriteWholeFile(path, "previous content"));
    host.ClearRecords();
    ExpectFailed(host, DecodeFile("Zm9v\xE9QQQ", path), "Range check error");
    EXPECT_TRUE(FileIsThere(path));
    EXPECT_EQ(ReadWholeFile(path), "");
}

// (A read-only file is no case here: Wine run as root opens it for writing.)
TEST_F(Base64Actions, OutputFileThatCannotBeCreatedEndsTheDecodingUncaught)
{
    const std::string held = scratch / "held.bin";
    ASSERT_TRUE(WriteWholeFile(held, "keep"));
    {
        HeldFile holder(held);
        ASSERT_TRUE(holder.IsOpen());
        for (const std::string& path : {scratch.Path(), scratch / "no\\such\\folder.bin", held})
            ExpectUncaughtEnd(DecodeFile("YWJj", path), path);
    }
    EXPECT_EQ(ReadWholeFile(held), "keep");
}

// A write that fails, or stores fewer bytes than asked (a full disk).
DWORD storedShortOf = 0;
BOOL WINAPI FailingWriteFile(HANDLE, LPCVOID, DWORD size, LPDWORD written, LPOVERLAPPED)
{
    if (storedShortOf == 0) {
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    *written = size - storedShortOf;
    return TRUE;
}

TEST_F(Base64Actions, FailedWriteOfTheDecodedBytesIsReported)
{
    ImportPatch write(host.Module(), "KERNEL32.dll", "WriteFile", reinterpret_cast<void*>(&FailingWriteFile));
    for (DWORD shortOf : {0u, 1u}) {
        storedShortOf = shortOf;
        host.SetVar("Result", "old");
        host.ClearRecords();
        ExpectFailed(host, DecodeFile("YWJj", scratch / "output.bin"), SystemMessage(ERROR_DISK_FULL));
    }
}

}  // namespace
