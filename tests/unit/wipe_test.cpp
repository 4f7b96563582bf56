#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <vector>

#include "failure.h"
#include "paths.h"
#include "random.h"
#include "temp_path.h"
#include "wipe.h"

namespace {

// The generator's step as an affine map s -> mul * s + add (mod 2^32), so
// that many steps, forwards or backwards, can be taken at once.
struct AffineStep {
    uint32_t mul;
    uint32_t add;
    uint32_t operator()(uint32_t state) const { return mul * state + add; }
};

constexpr uint32_t Multiplier = 134775813u;

// Newton's iteration for the inverse of an odd number mod 2^32.
constexpr uint32_t InverseOfOdd(uint32_t odd)
{
    uint32_t inverse = odd;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - odd * inverse;
    return inverse;
}

constexpr uint32_t MultiplierInverse = InverseOfOdd(Multiplier);
static_assert(Multiplier * MultiplierInverse == 1u, "the multiplier is invertible");

// s = mul * p + 1, so p = inverse * (s - 1).
constexpr AffineStep StepBack{MultiplierInverse, 0u - MultiplierInverse};

AffineStep Repeated(AffineStep step, uint64_t times)
{
    AffineStep result{1u, 0u};
    for (; times > 0; times >>= 1) {
        if (times & 1)
            result = {step.mul * result.mul, step.mul * result.add + step.add};
        step = {step.mul * step.mul, step.mul * step.add + step.add};
    }
    return result;
}

uint32_t CounterLow()
{
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return static_cast<uint32_t>(count.QuadPart);
}

// What a test sees of one call: the counter around it and the state after it.
struct Observed {
    uint32_t counterBefore;
    uint32_t counterAfter;
    uint32_t stateAfter;
};

// True when stepping back from the state after the call by draws steps
// lands on a seed that the counter gave during the call.
bool SeededDuringCallThenDrew(const Observed& call, uint64_t draws)
{
    uint32_t seed = Repeated(StepBack, draws)(call.stateAfter);
    return seed - call.counterBefore <= call.counterAfter - call.counterBefore;
}

// The last block is the top bytes of the last 1025 states, the final state last.
WipeBlock LastBlock(uint32_t stateAfter)
{
    WipeBlock block;
    uint32_t state = stateAfter;
    for (size_t i = block.size(); i-- > 0; state = StepBack(state))
        block[i] = static_cast<uint8_t>(state >> 24);
    return block;
}

uint64_t DrawsOfWipe(int passes)
{
    return uint64_t{WipeBlockSize} * 3 * (passes + 1);
}

void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    ASSERT_EQ(written, bytes.size()) << path;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    uint8_t buffer[4096];
    DWORD read;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.insert(bytes.end(), buffer, buffer + read);
    CloseHandle(file);
    return bytes;
}

std::vector<uint8_t> Pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

// Each test works in a folder of its own in the temporary folder.
class Wipe : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = MakeTempFilePath("") + "\\";
        ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr)) << folder_;
    }

    void TearDown() override
    {
        for (const std::string& name : made_) {
            SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(name.c_str());
        }
        RemoveDirectoryA(folder_.c_str());
    }

    std::string NewPath(const std::string& name)
    {
        made_.push_back(folder_ + name);
        return made_.back();
    }

    Observed WipeObserved(const std::string& path, uint8_t passes)
    {
        Observed call;
        call.counterBefore = CounterLow();
        EXPECT_EQ(WipeAndDeleteFile(path, passes), DWORD{ERROR_SUCCESS}) << path;
        call.counterAfter = CounterLow();
        call.stateAfter = RandomState;
        return call;
    }

    std::string folder_;
    std::vector<std::string> made_;
};

// A second name for the file keeps the last overwrite readable after the
// wipe has deleted the first.
TEST_F(Wipe, OverwritesWithTheLastBlockRepeatedAndDeletes)
{
    const struct {
        size_t size;
        uint8_t passes;
    } cases[] = {
        {1026, 0},  // the block, then its first byte again
        {1026, 1},
        {2050, 0},  // the block twice
        {2050, 1},
        {2050, 255},
        {1025, 0},
        {1, 1},
        {0, 0},  // nothing written, but every block still drawn
        {0, 1},
    };
    int number = 0;
    for (const auto& c : cases) {
        std::string label = "size " + std::to_string(c.size) + ", passes " + std::to_string(c.passes);
        std::string path = NewPath("wiped" + std::to_string(number) + ".bin");
        std::string link = NewPath("link" + std::to_string(number) + ".bin");
        ++number;
        WriteWholeFile(path, Pattern(c.size));
        ASSERT_TRUE(CreateHardLinkA(link.c_str(), path.c_str(), nullptr)) << label << ": " << GetLastError();

        Observed call = WipeObserved(path, c.passes);

        EXPECT_FALSE(PathExists(path)) << label;
        EXPECT_TRUE(SeededDuringCallThenDrew(call, DrawsOfWipe(c.passes)))
            << label << ": the state after the call does not come from "
            << DrawsOfWipe(c.passes) << " draws after a seed taken during it";
        std::vector<uint8_t> content = ReadWholeFile(link);
        ASSERT_EQ(content.size(), c.size) << label;
        WipeBlock block = LastBlock(call.stateAfter);
        size_t wrong = 0;
        for (size_t offset = 0; offset < content.size(); ++offset)
            wrong += content[offset] != block[offset % WipeBlockSize];
        EXPECT_EQ(wrong, 0u) << label << ": bytes that are not the last block's";
    }
}

TEST_F(Wipe, MissingPathOrFolderDoesNothing)
{
    const std::string cases[] = {
        NewPath("missing.bin"),
        folder_ + "no such folder\\file.bin",
        folder_,
        folder_.substr(0, folder_.size() - 1),
        "",
    };
    for (const std::string& path : cases) {
        RandomState = 0x12345678u;
        EXPECT_EQ(WipeAndDeleteFile(path, 1), DWORD{ERROR_SUCCESS}) << "path \"" << path << "\"";
        EXPECT_EQ(RandomState, 0x12345678u) << "path \"" << path << "\"";
    }
    EXPECT_TRUE(PathExists(folder_));
}

// A file that cannot be opened ends the wipe with the system's error text:
// reseeded, but untouched and kept.
TEST_F(Wipe, FileHeldOpenIsRefusedAndKept)
{
    std::string path = NewPath("held.bin");
    WriteWholeFile(path, Pattern(3000));
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    Observed call{CounterLow(), 0, 0};
    std::string message;
    try {
        static_cast<void>(WipeAndDeleteFile(path, 1));
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    call.counterAfter = CounterLow();
    call.stateAfter = RandomState;
    CloseHandle(held);

    EXPECT_EQ(message, SystemErrorText(ERROR_SHARING_VIOLATION));
    EXPECT_TRUE(SeededDuringCallThenDrew(call, 0));
    EXPECT_EQ(ReadWholeFile(path), Pattern(3000));
}

}  // namespace
