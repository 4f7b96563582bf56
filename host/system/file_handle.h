// A file handle that is closed on every path out of its scope.
#ifndef BV_FILE_HANDLE_H
#define BV_FILE_HANDLE_H

#include <windows.h>

#include <string>

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle()
    {
        if (IsOpen())
            CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// CreateFileA with no security attributes, normal attributes and no template;
// a failure throws with the system's message text (ThrowLastError).
HANDLE CreateFileOrThrow(const std::string& path, DWORD access, DWORD share, DWORD disposition);

#endif
