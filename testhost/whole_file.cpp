/*
 * Each function reads or writes a whole file in one open-to-close pass. Every path after a
 * successful open ends in CloseKeepingError, so closing cannot disturb the error code the caller
 * reads.
 */
#include "whole_file.h"

#include <windows.h>

namespace {

// Closes the file, keeping the error code that the caller is to see.
void CloseKeepingError(HANDLE file, DWORD error)
{
    CloseHandle(file);
    SetLastError(error);
}

}  // namespace

std::optional<std::string> ReadFileAtPath(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    LARGE_INTEGER size;
    // The size only reserves memory; the loop decides the length by reading until a successful
    // read returns 0 bytes.
    if (GetFileSizeEx(file, &size))
        bytes.reserve(static_cast<size_t>(size.QuadPart));  // sized once: no copies while it grows
    char buffer[4096];
    DWORD got = 0;
    BOOL read;
    while ((read = ReadFile(file, buffer, sizeof buffer, &got, nullptr)) && got > 0)
        bytes.append(buffer, got);
    // GetLastError is evaluated before the handle is closed.
    CloseKeepingError(file, read ? ERROR_SUCCESS : GetLastError());
    if (!read)
        return std::nullopt;
    return bytes;
}

bool WriteFileAtPath(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    const bool whole = ok && written == bytes.size();
    // A short write is still a success to WriteFile, which leaves no error code for it, so one is
    // supplied here.
    CloseKeepingError(file, whole ? ERROR_SUCCESS : ok ? ERROR_DISK_FULL : GetLastError());
    return whole;
}
