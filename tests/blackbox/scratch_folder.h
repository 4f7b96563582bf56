// A folder of its own for each test, in the temporary folder, removed with
// everything in it when the test ends; and whole-file reads and writes.
#ifndef SCRATCH_FOLDER_H
#define SCRATCH_FOLDER_H

#include <windows.h>

#include <string>

#include "whole_file.h"

class ScratchFolder {
public:
    ScratchFolder()
    {
        const std::string name = "scratch-" + std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(GetTickCount());
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        path_ = temp + name;
        wchar_t wideTemp[MAX_PATH];
        GetTempPathW(MAX_PATH, wideTemp);
        tempFolder_ = wideTemp;
        const std::wstring widePath = tempFolder_ + std::wstring(name.begin(), name.end());
        CreateDirectoryW(widePath.c_str(), nullptr);
        widePath_ = LongForm(widePath);
    }
    ~ScratchFolder()
    {
        LeaveIfCurrent();
        RemoveTree(widePath_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
    // The process's current folder cannot be removed: a test or a dialog
    // may have left it inside this one.
    void LeaveIfCurrent() const
    {
        wchar_t current[MAX_PATH];
        const DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
        if (length == 0 || length >= MAX_PATH)
            return;
        const std::wstring inside = LongForm(current) + L"\\";
        const std::wstring prefix = widePath_ + L"\\";
        if (inside.size() >= prefix.size() && _wcsnicmp(inside.c_str(), prefix.c_str(), prefix.size()) == 0)
            SetCurrentDirectoryW(tempFolder_.c_str());
    }

    // One spelling of a path that exists, so that two of them compare.
    static std::wstring LongForm(const std::wstring& path)
    {
        wchar_t longForm[MAX_PATH];
        const DWORD length = GetLongPathNameW(path.c_str(), longForm, MAX_PATH);
        return length > 0 && length < MAX_PATH ? std::wstring(longForm, length) : path;
    }

    // In 16 bits, so that names outside the ANSI code page go too.
    static void RemoveTree(const std::wstring& folder)
    {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name == L"." || name == L"..")
                    continue;
                const std::wstring path = folder + L"\\" + name;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(path);
                else
                    DeleteFileW(path.c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(folder.c_str());
    }

    std::string path_;
    std::wstring tempFolder_;
    std::wstring widePath_;
};

inline bool WriteWholeFile(const std::string& path, const std::string& bytes)
{
    return WriteFileAtPath(path, bytes);
}

inline std::string ReadWholeFile(const std::string& path)
{
    // An unreadable file gives this text, so it can't pass for an empty one.
    return ReadFileAtPath(path).value_or("(cannot open " + path + ")");
}

inline bool FileIsThere(const std::string& path)
{
    // True for a folder as well as a file.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

#endif
