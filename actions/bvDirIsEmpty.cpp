// bvDirIsEmpty: tells whether a folder holds anything besides "." and "..".
#include <windows.h>

#include <string>

#include "actions.h"
#include "failure.h"
#include "folder_path.h"
#include "holders.h"
#include "variables.h"

namespace {

// A listing of a search pattern, closed on every path out of its scope.
class FolderListing {
public:
    explicit FolderListing(const std::string& pattern) : search_(FindFirstFileA(pattern.c_str(), &entry_))
    {
        if (!search_.IsOpen())
            entry_.cFileName[0] = '\0';
    }

    std::string CurrentName() const { return entry_.cFileName; }

    // Makes the next entry the current one; false, leaving the current entry
    // as it was, when there is none.
    bool Next()
    {
        WIN32_FIND_DATAA next;
        if (!search_.IsOpen() || !FindNextFileA(search_.Get(), &next))
            return false;
        entry_ = next;
        return true;
    }

private:
    WIN32_FIND_DATAA entry_{};
    FindHandle search_;
};

bool IsDotEntry(const std::string& name) { return name == "." || name == ".."; }

// Empty when the listing starts with "." and ".." (or one of them) and
// nothing follows; a drive root lists neither, so it never counts as empty,
// nor does anything that cannot be listed.
bool DirectoryIsEmpty(const std::string& folder)
{
    FolderListing listing(WithTrailingBackslash(folder) + "*");
    bool empty = false;
    for (int step = 0; step < 2; ++step)
        if (IsDotEntry(listing.CurrentName()))
            empty = !listing.Next();
    return empty;
}

}  // namespace

uint8_t DirIsEmptyActionExec(const char* folder, const char* resultVariable)
{
    SetVariable(resultVariable, BooleanText(DirectoryIsEmpty(folder)));
    return 1;
}
