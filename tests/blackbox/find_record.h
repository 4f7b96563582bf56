// The module's directory listings, recorded through its imports and passed
// on: the pattern and the handle of each FindFirstFileA, the handle of each
// FindClose.  A test may have FindFirstFileA refuse with an error code.
#ifndef FIND_RECORD_H
#define FIND_RECORD_H

#include <windows.h>

#include <string>
#include <vector>

#include "import_patch.h"

struct FindRecord {
    DWORD refusal = ERROR_SUCCESS;  // when set, FindFirstFileA fails with it
    std::vector<std::string> patterns;
    std::vector<HANDLE> opened;  // INVALID_HANDLE_VALUE for a listing that failed
    std::vector<HANDLE> closed;
    decltype(&FindFirstFileA) findFirst = nullptr;
    decltype(&FindClose) findClose = nullptr;
};
inline FindRecord findRecord;

// The listings that did open, in order: the ones to be closed.
inline std::vector<HANDLE> OpenListings()
{
    std::vector<HANDLE> open;
    for (HANDLE search : findRecord.opened)
        if (search != INVALID_HANDLE_VALUE)
            open.push_back(search);
    return open;
}

inline HANDLE WINAPI RecordFindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA found)
{
    findRecord.patterns.push_back(pattern);
    if (findRecord.refusal != ERROR_SUCCESS) {
        findRecord.opened.push_back(INVALID_HANDLE_VALUE);
        SetLastError(findRecord.refusal);
        return INVALID_HANDLE_VALUE;
    }
    findRecord.opened.push_back(findRecord.findFirst(pattern, found));
    return findRecord.opened.back();
}

inline BOOL WINAPI RecordFindClose(HANDLE search)
{
    findRecord.closed.push_back(search);
    return findRecord.findClose(search);
}

// Records from a fresh start for as long as it lives.
class FindRecorder {
public:
    explicit FindRecorder(HMODULE module)
        : first_(module, "KERNEL32.dll", "FindFirstFileA", reinterpret_cast<void*>(RecordFindFirstFileA)),
          close_(module, "KERNEL32.dll", "FindClose", reinterpret_cast<void*>(RecordFindClose))
    {
        findRecord = FindRecord();
        findRecord.findFirst = reinterpret_cast<decltype(&FindFirstFileA)>(first_.Original());
        findRecord.findClose = reinterpret_cast<decltype(&FindClose)>(close_.Original());
    }

private:
    ImportPatch first_, close_;
};

#endif
