/*
 * Walks the text in steps of LengthAt, so only a character one byte long can match the quote; both
 * functions rely on LengthAt giving at least 1, or their loops would not move on. Quoting doubles
 * each inner quote, and dequoting reads such pairs back as one and stops at the first quote that
 * stands alone.
 */
#include "quoting.h"

std::string QuotedText(const std::string& text, const std::string& quote,
                       const CodePageCharacters& characters)
{
    if (quote.size() != 1)
        return text;
    const char q = quote[0];
    std::string result(1, q);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = characters.LengthAt(text, i);
        result.append(text, i, length);
        if (length == 1 && text[i] == q)
            result += q;
        i += length;
    }
    return result + q;
}

std::string DequotedText(const std::string& text, const std::string& quote,
                         const CodePageCharacters& characters)
{
    if (quote.size() != 1)
        return text;
    if (text.empty())
        return {};
    const char q = quote[0];
    auto isQuoteAt = [&](std::size_t i) {
        return i < text.size() && text[i] == q && characters.LengthAt(text, i) == 1;
    };
    if (!isQuoteAt(0))
        return text;

    // For the text "a""b"c the loop takes a, makes the pair one quote, takes b and stops at index
    // 5, a quote with no second one after it. The result is a"b, and the c is dropped.
    std::string inner;  // the characters after the opening quote, pairs made one
    std::size_t i = 1;
    while (i < text.size()) {
        // Looking one character ahead tells a doubled quote from the closing one; isQuoteAt gives
        // false past the end, so a quote in last place closes the text.
        if (isQuoteAt(i)) {
            if (!isQuoteAt(i + 1))
                break;  // the closing quote
            inner += q;
            i += 2;
            continue;
        }
        const std::size_t length = characters.LengthAt(text, i);
        inner.append(text, i, length);
        i += length;
    }

    const bool endsWithQuote = characters.EndsWithSingle(text, q);
    if (i < text.size()) {  // closed
        // With i still 1 the closing quote directly follows the opening one. The text "" then
        // becomes empty, while ""x does not end in a quote and comes back whole.
        if (i > 1)
            return inner;
        return endsWithQuote ? std::string() : text;
    }
    if (!endsWithQuote)
        return text;
    // Unclosed, yet ending in a pair (or the opening quote alone): the
    // result loses that last quote.
    if (!inner.empty())
        inner.pop_back();
    return inner;
}
