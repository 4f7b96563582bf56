// bvSystemDrives: lists the root paths of all drives of one type, or of all drives.
#include <windows.h>

#include <string>
#include <vector>

#include "actions.h"
#include "failure.h"
#include "variables.h"

namespace {

const char* const AllDrivesWord = "DRIVE_ALL";
const UINT NoSuchType = 255;

// The code of a type word, compared whole and with case; DRIVE_NO_ROOT_DIR
// is no type a drive can be listed under.
UINT DriveTypeFromName(const std::string& word)
{
    static const struct {
        const char* name;
        UINT code;
    } types[] = {{"DRIVE_REMOVABLE", DRIVE_REMOVABLE}, {"DRIVE_FIXED", DRIVE_FIXED},
                 {"DRIVE_REMOTE", DRIVE_REMOTE},       {"DRIVE_CDROM", DRIVE_CDROM},
                 {"DRIVE_RAMDISK", DRIVE_RAMDISK},     {"DRIVE_UNKNOWN", DRIVE_UNKNOWN}};
    for (const auto& type : types)
        if (word == type.name)
            return type.code;
    return NoSuchType;
}

std::vector<std::string> MatchingRoots(bool allDrives, UINT wanted)
{
    std::vector<std::string> roots;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string root = std::string(1, letter) + ":\\";
        if (GetDriveTypeA(root.c_str()) == DRIVE_NO_ROOT_DIR)
            continue;
        if (allDrives || GetDriveTypeA(root.c_str()) == wanted)
            roots.push_back(root);
    }
    return roots;
}

}  // namespace

uint8_t SystemDrivesActionExec(const char* typeWord, const char* listBaseName, const char* countVariable)
{
    const bool allDrives = std::string(typeWord) == AllDrivesWord;
    const UINT wanted = DriveTypeFromName(typeWord);
    if (!allDrives && wanted == NoSuchType)
        return ReportFailure(InvalidArgumentsMessage(SystemDrivesId));
    const std::vector<std::string> roots = MatchingRoots(allDrives, wanted);
    for (size_t index = 0; index < roots.size(); ++index)
        SetIndexedVariable(static_cast<int32_t>(index), listBaseName, roots[index]);
    // The highest index written, not the number of drives; an earlier count
    // stays when none matches.
    if (!roots.empty())
        SetVariable(countVariable, std::to_string(roots.size() - 1));
    return 1;
}
