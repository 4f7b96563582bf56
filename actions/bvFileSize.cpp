// bvFileSize: the size of a file in bytes.
#include <windows.h>

#include <cstdint>
#include <string>

#include "actions.h"
#include "failure.h"
#include "paths.h"
#include "variables.h"

namespace {

// A directory search, closed once it has been tried.
class FileSearch {
public:
    explicit FileSearch(const char* path) : handle_(FindFirstFileA(path, &found_)) {}
    ~FileSearch()
    {
        if (Found())
            FindClose(handle_);
    }
    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;

    bool Found() const { return handle_ != INVALID_HANDLE_VALUE; }
    const WIN32_FIND_DATAA& Entry() const { return found_; }

private:
    WIN32_FIND_DATAA found_{};
    HANDLE handle_;
};

uint64_t SizeOf(const WIN32_FIND_DATAA& entry)
{
    return (static_cast<uint64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
}

}  // namespace

uint8_t FileSizeActionExec(const char* path, const char* resultVariable)
{
    if (!FileExists(path))
        return ReportFailure(FileNotExistsMessage(path), resultVariable);
    const FileSearch search(path);
    if (!search.Found())
        return ReportLastError(resultVariable);
    SetVariable(resultVariable, std::to_string(SizeOf(search.Entry())));
    return 1;
}
