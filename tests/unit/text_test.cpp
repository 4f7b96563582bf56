#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "text.h"

namespace {

// Bytes that a word-wise search for a zero byte could mistake for one.
const char Filler[] = "\x01\x80\xFF\x7F\x01\x01\x81\xFE\x80\x80\x01\xFF";

TEST(TextView, EndsAtTheFirstZeroByteWhereverTheTextStartsAndEnds)
{
    alignas(8) char buffer[32];
    for (std::size_t start = 0; start < 8; ++start) {
        for (std::size_t length = 0; length < sizeof Filler; ++length) {
            std::memset(buffer, 'x', sizeof buffer);
            std::memcpy(buffer + start, Filler, length);
            buffer[start + length] = '\0';
            const std::string_view view = TextView(buffer + start);
            EXPECT_EQ(view.data(), buffer + start);
            EXPECT_EQ(view.size(), length) << "start " << start;
        }
    }
}

TEST(TextView, NeverReadsIntoThePageAfterTheText)
{
    // A text that ends at the last byte of a page followed by one that cannot be read.
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const std::size_t page = system.dwPageSize;
    auto* pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    ASSERT_NE(pages, nullptr);
    DWORD old;
    ASSERT_TRUE(VirtualProtect(pages + page, page, PAGE_NOACCESS, &old));
    for (std::size_t length = 0; length < 8; ++length) {
        char* text = pages + page - 1 - length;
        std::memset(text, 'a', length);
        text[length] = '\0';
        EXPECT_EQ(TextView(text).size(), length);
    }
    VirtualFree(pages, 0, MEM_RELEASE);
}

}  // namespace
