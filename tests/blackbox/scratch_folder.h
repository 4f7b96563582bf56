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
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // GetTempPathA returns a path ending in a backslash, so none is added. The process id
        // keeps test processes that run at the same time in different folders.
        path_ = std::string(temp) + "scratch-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(GetTickCount());
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~ScratchFolder() { RemoveTree(path_); }
    // The destructor deletes the folder, so a copy going out of scope would remove it while the
    // original still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
    // Works depth first, because RemoveDirectoryA removes only an empty folder. The search handle
    // is closed before that call, since an open one can keep the folder in place.
    static void RemoveTree(const std::string& folder)
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                std::string name = found.cFileName;
                // Following these two entries would recurse into the same folder without end, or
                // climb into the parent.
                if (name == "." || name == "..")
                    continue;
                std::string path = folder + "\\" + name;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(path);
                else
                    DeleteFileA(path.c_str());
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(folder.c_str());
    }

    std::string path_;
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
