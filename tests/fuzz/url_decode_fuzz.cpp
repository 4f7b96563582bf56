// Any text: the decoding never grows it, leaves a text without "%" as it is,
// and reverses the encoding of any bytes.
#include "fuzz_support.h"
#include "url_coding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = TextOf(data, size);
    const std::string decoded = UrlDecodeText(text);
    Require(decoded.size() <= text.size(), "the decoding never grows the text");
    if (text.find('%') == std::string::npos)
        Require(decoded == text, "a text without escapes decodes to itself");
    Require(UrlDecodeText(UrlEncodeText(text)) == text, "decoding reverses encoding");
    return 0;
}
