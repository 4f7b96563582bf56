// The flags that an action's option words stand for.
#ifndef BV_OPTION_FLAGS_H
#define BV_OPTION_FLAGS_H

#include <cstddef>
#include <string>

#include "wide_text.h"

// An option word and the flags it stands for.
template <typename Flags>
struct FlagWord {
    const wchar_t* word;
    Flags flags;
};

// The flags of every option word found anywhere in the 16-bit copy of the
// text, with case: any separator works and other words are ignored.
template <typename Flags, std::size_t Count>
Flags OptionFlagsIn(const std::string& text, const FlagWord<Flags> (&words)[Count])
{
    const std::wstring wide = WideText(text);
    Flags flags = 0;
    for (const FlagWord<Flags>& option : words)
        if (wide.find(option.word) != std::wstring::npos)
            flags |= option.flags;
    return flags;
}

#endif
