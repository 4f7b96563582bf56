// Comparisons in the user's locale, and the sort keys that stand for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "locale_text.h"

namespace {

// Every byte alone and between letters, texts that the locale finds equal
// although their bytes differ by more than case, and texts whose keys are
// longer than the first buffer for them.
std::vector<std::string> Texts()
{
    std::vector<std::string> texts = {"", "ss", "Stra\xDF" "e", "STRASSE", "oe", "th", "co-op", "coop", "ab",
                                      "Name", "NAME", "n\xE2me", std::string(300, 'a'), std::string(300, 'A'),
                                      std::string(299, 'a') + "b"};
    for (int byte = 1; byte < 256; ++byte) {
        texts.push_back(std::string(1, static_cast<char>(byte)));
        texts.push_back("a" + std::string(1, static_cast<char>(byte)) + "b");
    }
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

TEST(LocaleSortKey, KeysAreEqualExactlyWhenTheTextsCompareEqual)
{
    const std::vector<std::string> texts = Texts();
    for (LetterCase letterCase : {LetterCase::Counts, LetterCase::Ignored}) {
        std::vector<std::string> keys;
        for (const std::string& text : texts)
            keys.push_back(LocaleSortKey(text, letterCase));
        int equalPairs = 0;
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const bool equal = LocaleEqual(texts[i], texts[j], letterCase);
                equalPairs += equal;
                ASSERT_EQ(keys[i] == keys[j], equal)
                    << "\"" << texts[i] << "\" and \"" << texts[j] << "\", case "
                    << (letterCase == LetterCase::Ignored ? "ignored" : "counts");
            }
        EXPECT_GT(equalPairs, 0) << "no two different texts compare equal";
    }
}

}  // namespace
