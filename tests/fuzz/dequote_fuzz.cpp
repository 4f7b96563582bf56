// Any text, quote and code page: dequoting never grows the text, and undoes
// quoting for a quote of one single-byte character, unless the text ends in
// a lead byte (which then takes the closing quote as its second byte).
#include "fuzz_support.h"
#include "quoting.h"

namespace {

bool EndsInLoneLeadByte(const std::string& text, const CodePageCharacters& characters)
{
    std::size_t at = 0;
    while (at < text.size() && at + characters.LengthAt(text, at) < text.size())
        at += characters.LengthAt(text, at);
    return at + 1 == text.size() && characters.IsLeadByte(static_cast<unsigned char>(text[at]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const CodePageCharacters characters = DrawCodePage(input);
    const std::string quote = input.ConsumeRandomLengthString(2);
    const std::string text = input.ConsumeRemainingBytesAsString();

    Require(DequotedText(text, quote, characters).size() <= text.size(), "dequoting never grows the text");
    if (quote.size() != 1 || characters.IsLeadByte(static_cast<unsigned char>(quote[0])) ||
        EndsInLoneLeadByte(text, characters))
        return 0;
    Require(DequotedText(QuotedText(text, quote, characters), quote, characters) == text,
            "dequoting undoes quoting");
    return 0;
}
