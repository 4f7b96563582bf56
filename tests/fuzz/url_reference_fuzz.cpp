// Any bytes: the fast coders give byte for byte what a plain one-byte-at-a-
// time coder gives, the empty result of a bad escape included.  The input is
// read in place, so that a read past it is reported.
#include <string_view>

#include "../plain_url_coding.h"
#include "fuzz_support.h"
#include "url_coding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Require(UrlEncodeText(input) == PlainUrlEncoded(input), "the encoding is the plain one");
    Require(UrlDecodeText(input) == PlainUrlDecoded(input), "the decoding is the plain one");
    return 0;
}
