// The registration table, walked by the registration run and the dispatch.
#ifndef BV_ACTION_TABLE_H
#define BV_ACTION_TABLE_H

#include <array>
#include <cstdint>

#include "calling_convention.h"

enum ParamKind : uint8_t {
    ParamKindText = 1,
    ParamKindNumber = 3,
    ParamKindVariable = 6,
};

constexpr std::size_t MaxParams = 8;
using KindBytes = std::array<uint8_t, MaxParams>;

// Declared only, and not constexpr: reached for a letter that names no kind,
// it stops the table's compile-time evaluation, so a typo in a row does not
// compile.
uint8_t KindLetterIsNotTNOrV();

constexpr uint8_t KindOf(char letter)
{
    switch (letter) {
    case 'T': return ParamKindText;
    case 'N': return ParamKindNumber;
    case 'V': return ParamKindVariable;
    default: return KindLetterIsNotTNOrV();
    }
}

// A row's kind letters as the bytes the host receives; more letters than
// MaxParams do not compile either.
constexpr KindBytes Kinds(const char* letters)
{
    KindBytes kinds{};
    for (std::size_t i = 0; letters[i]; ++i)
        kinds[i] = KindOf(letters[i]);
    return kinds;
}

// Takes the parameter texts from the host's record and calls the routine.
using SlotRoutine = uint8_t (*)(const char* const* slots);

struct ActionEntry {
    ActionId id;          // 0 for a category header
    unsigned nameId;      // string-table id of the name
    unsigned hintId;      // string-table id of the hint; 0 for the empty hint
    KindBytes kinds;      // one byte per parameter; all 0 without parameters
    int32_t count;        // number of parameters
    SlotRoutine routine;  // null for a category header
};

const ActionEntry* FindAction(ActionId id);  // null for every id but 1 to 83
void RegisterActions();

#endif
