// bvDriveType: names the type of one drive, given by its letter.
#include <windows.h>

#include <algorithm>
#include <string>

#include "actions.h"
#include "failure.h"
#include "variables.h"
#include "wide_text.h"

namespace {

// The Windows constant's name of a drive type code; empty for any other code.
std::string DriveTypeName(UINT code)
{
    static const char* const names[] = {"DRIVE_UNKNOWN", "DRIVE_NO_ROOT_DIR", "DRIVE_REMOVABLE", "DRIVE_FIXED",
                                        "DRIVE_REMOTE",  "DRIVE_CDROM",       "DRIVE_RAMDISK"};
    const unsigned lowByte = code & 0xFF;
    return lowByte < sizeof names / sizeof names[0] ? names[lowByte] : "";
}

// C, C:, C:\ and the like all come down to the letter alone.
std::string WithoutColonsAndBackslashes(std::string text)
{
    for (char removed : {':', '\\'})
        text.erase(std::remove(text.begin(), text.end(), removed), text.end());
    return text;
}

}  // namespace

uint8_t DriveTypeActionExec(const char* drive, const char* resultVariable)
{
    const std::string letter = WithoutColonsAndBackslashes(TrimAsWideText(drive));
    if (letter.size() != 1)
        return ReportFailure(InvalidArgumentsMessage(DriveTypeId), resultVariable);
    SetVariable(resultVariable, DriveTypeName(GetDriveTypeA((letter + ":\\").c_str())));
    return 1;
}
