// Any text: the decoding gives at most three bytes per group of four, refuses
// only an 8-bit character, gives back a text of whole unpadded groups when
// encoded again, and reverses the encoding of any bytes.
#include <algorithm>
#include <stdexcept>

#include "base64.h"
#include "fuzz_support.h"

namespace {

bool HasEightBitCharacter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; });
}

bool IsWholeUnpaddedGroups(const std::string& text)
{
    static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    return text.size() % 4 == 0 && text.find_first_not_of(Alphabet) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = TextOf(data, size);
    try {
        const std::string bytes = Base64Decode(text);
        Require(bytes.size() <= text.size() / 4 * 3, "at most three bytes per group of four");
        if (IsWholeUnpaddedGroups(text))
            Require(Base64Encode(bytes) == text, "whole unpadded groups encode back to themselves");
    } catch (const std::runtime_error& error) {
        Require(std::string(error.what()) == "Range check error", "the one error is a range error");
        Require(HasEightBitCharacter(text), "a range error needs an 8-bit character");
    }
    Require(Base64Decode(Base64Encode(text)) == text, "decoding reverses encoding");
    return 0;
}
