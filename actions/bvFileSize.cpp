// bvFileSize: the size of a file in bytes.
#include <windows.h>

#include <cstdint>
#include <string>

#include "actions.h"
#include "failure.h"
#include "holders.h"
#include "paths.h"
#include "variables.h"

namespace {

// Takes a file's size from its directory entry, so the file itself is never opened, and stores it
// as decimal text.
uint64_t SizeOf(const WIN32_FIND_DATAA& entry)
{
    // The high half is widened before the shift, which a 32-bit value could not take: high 1, low
    // 0 gives 4294967296.
    return (static_cast<uint64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
}

}  // namespace

uint8_t FileSizeActionExec(const char* path, const char* resultVariable)
{
    if (!FileExists(path))
        return ReportFailure(FileNotExistsMessage(path), resultVariable);
    WIN32_FIND_DATAA entry;
    const FindHandle search(FindFirstFileA(path, &entry));
    if (!search.IsOpen())
        return ReportLastError(resultVariable);
    SetVariable(resultVariable, std::to_string(SizeOf(entry)));
    return 1;
}
