// bvTempFilePath: a unique path in the temporary folder, no file created.
#include <algorithm>
#include <string>

#include "actions.h"
#include "temp_path.h"
#include "variables.h"
#include "wide_text.h"

namespace {

// "tar.gz" becomes "targz": the path gets one dot, the one before the
// extension.
std::string WithoutDots(std::string extension)
{
    if (WideText(extension).find(L'.') != std::wstring::npos)
        extension.erase(std::remove(extension.begin(), extension.end(), '.'), extension.end());
    return extension;
}

}  // namespace

uint8_t TempFilePathActionExec(const char* extension, const char* resultVariable)
{
    SetVariable(resultVariable, MakeTempFilePath(WithoutDots(extension)));
    return 1;
}
