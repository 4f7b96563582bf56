#include "baselines.h"

#include <windows.h>

#include <cstring>
#include <memory>

#include "test_host.h"

namespace {

const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A multiple of 3, so a full piece of 393216 bytes gives 524288 characters and no "=" in the
// middle of the text.
constexpr std::size_t PieceBytes = 3 * 128 * 1024;

std::size_t Base64Length(std::size_t bytes)
{
    return (bytes + 2) / 3 * 4;
}

// Both characters of every 12 bits: three bytes take two look-ups.
struct PairTable {
    // Indexed by 12 bits: the upper six choose the first character, the lower six the second. The
    // pairs have no terminator.
    char pair[4096][2];
    PairTable()
    {
        for (int bits = 0; bits < 4096; ++bits) {
            pair[bits][0] = Alphabet[bits >> 6];
            pair[bits][1] = Alphabet[bits & 63];
        }
    }
};

// Whole groups of three; the last piece of a text may end in one or two bytes.
char* EncodePiece(const unsigned char* bytes, std::size_t count, char* text)
{
    static const PairTable pairs;
    std::size_t at = 0;
    for (; at + 3 <= count; at += 3, text += 4) {
        // "Man" is 0x4D616E: 0x4D6 looks up "TW" and 0x16E looks up "Fu".
        const uint32_t bits = bytes[at] << 16 | bytes[at + 1] << 8 | bytes[at + 2];
        std::memcpy(text, pairs.pair[bits >> 12], 2);
        std::memcpy(text + 2, pairs.pair[bits & 0xFFF], 2);
    }
    // The missing low bits count as 0: "M" gives "TQ==" and "Ma" gives "TWE=".
    if (at < count) {
        const uint32_t bits = bytes[at] << 16 | (at + 1 < count ? bytes[at + 1] << 8 : 0);
        *text++ = Alphabet[bits >> 18];
        *text++ = Alphabet[bits >> 12 & 63];
        *text++ = at + 1 < count ? Alphabet[bits >> 6 & 63] : '=';
        *text++ = '=';
    }
    return text;
}

// Bytes outside the alphabet, "=" among them, keep the value 0, so pads decode to zero bytes that
// the caller must take off.
struct SextetTable {
    uint8_t value[256] = {};
    SextetTable()
    {
        for (int i = 0; i < 64; ++i)
            value[static_cast<unsigned char>(Alphabet[i])] = static_cast<uint8_t>(i);
    }
};

// Share mode 0: nothing else can open the file until the handle is closed.
HANDLE OpenFile(const std::string& path, DWORD access, DWORD disposition)
{
    return CreateFileA(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::size_t PassOver(const std::vector<std::string>& texts)
{
    std::size_t length = 0;
    for (const std::string& text : texts)
        length += std::strlen(text.c_str());
    return length;
}

void HandOverToHost(const char* variable, const char* value)
{
    TestHost::SetVariableCallback()(variable, value);
}

bool SameForLocale(std::string_view a, std::string_view b)
{
    return CompareStringA(LOCALE_USER_DEFAULT, 0, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

std::string Base64Text(const std::string& bytes)
{
    std::string text(Base64Length(bytes.size()), '\0');
    EncodePiece(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &text[0]);
    return text;
}

void EncodeFileAtLeastCost(const std::string& path, const char* variable)
{
    HANDLE file = OpenFile(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size;
    GetFileSizeEx(file, &size);
    // One more than the text, for the terminator that the host's callback needs.
    std::unique_ptr<char[]> text(new char[Base64Length(static_cast<std::size_t>(size.QuadPart)) + 1]);
    std::unique_ptr<unsigned char[]> piece(new unsigned char[PieceBytes]);
    char* end = text.get();
    DWORD got = 0;
    // A read that succeeds with 0 bytes marks the end of the file.
    while (ReadFile(file, piece.get(), PieceBytes, &got, nullptr) && got > 0)
        end = EncodePiece(piece.get(), got, end);
    CloseHandle(file);
    *end = '\0';
    HandOverToHost(variable, text.get());
}

void DecodeFileAtLeastCost(const std::string& text, const std::string& path)
{
    static const SextetTable sextets;
    HANDLE file = OpenFile(path, GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
    std::unique_ptr<char[]> bytes(new char[text.size() / 4 * 3]);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    char* out = bytes.get();
    // One to three characters left over at the end are ignored.
    for (std::size_t at = 0; at + 4 <= text.size(); at += 4) {
        const uint32_t bits = sextets.value[in[at]] << 18 | sextets.value[in[at + 1]] << 12 |
                              sextets.value[in[at + 2]] << 6 | sextets.value[in[at + 3]];
        *out++ = static_cast<char>(bits >> 16);
        *out++ = static_cast<char>(bits >> 8);
        *out++ = static_cast<char>(bits);
    }
    // "TQ==" decodes to three bytes; its two pads leave one to write.
    const std::size_t pads = text.size() >= 2 ? (text.end()[-1] == '=') + (text.end()[-2] == '=') : 0;
    DWORD written = 0;
    WriteFile(file, bytes.get(), static_cast<DWORD>(out - bytes.get() - pads), &written, nullptr);
    CloseHandle(file);
}

// The piece must be above 0, since the inner loop advances by it.
void OverwriteAndDelete(const std::string& path, std::size_t piece)
{
    HANDLE file = OpenFile(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    std::unique_ptr<char[]> block(new char[piece]);
    for (int overwrite = 0; overwrite < 3; ++overwrite) {
        std::memset(block.get(), 'a' + overwrite, piece);
        LARGE_INTEGER size, start{};
        GetFileSizeEx(file, &size);
        // The pass before left the file pointer at the end.
        SetFilePointerEx(file, start, nullptr, FILE_BEGIN);
        for (uint64_t remaining = size.QuadPart; remaining > 0;) {
            // A file of 2500 bytes in pieces of 1025 takes writes of 1025, 1025 and 450.
            const DWORD count = static_cast<DWORD>(remaining < piece ? remaining : piece);
            DWORD written = 0;
            WriteFile(file, block.get(), count, &written, nullptr);
            remaining -= count;
        }
        // Without the flush, a later pass could replace this one in the cache before it reached
        // the disk.
        FlushFileBuffers(file);
    }
    // Closed first, because the unshared handle would make the deletion fail.
    CloseHandle(file);
    DeleteFileA(path.c_str());
}

// Reads the result variable's name from the third parameter, so the record must hold at least
// three.
VY_EXPORT uint32_t TrivialAction(ActionId, const char* const* params)
{
    HandOverToHost(params[2], "ab");
    return 1;
}
