// bvFileOperation: copies, moves, renames or deletes files and folders through the shell.
#include <windows.h>
#include <shellapi.h>

#include <cstddef>
#include <string>

#include "actions.h"
#include "failure.h"
#include "split_text.h"
#include "variables.h"
#include "option_flags.h"
#include "wide_text.h"

namespace {

// The shell reads the record in its packed 32-bit layout.
static_assert(offsetof(SHFILEOPSTRUCTA, fAnyOperationsAborted) == 18 && sizeof(SHFILEOPSTRUCTA) == 30,
              "SHFILEOPSTRUCTA must have its packed layout");

struct OperationWord {
    const char* word;
    UINT function;
};

const OperationWord OperationWords[] = {
    {"FO_MOVE", FO_MOVE},
    {"FO_COPY", FO_COPY},
    {"FO_DELETE", FO_DELETE},
    {"FO_RENAME", FO_RENAME},
};

// No word occurs inside another, so each sets its own bits only.
const FlagWord<FILEOP_FLAGS> FlagWords[] = {
    {L"FOF_ALLOWUNDO", FOF_ALLOWUNDO},
    {L"FOF_FILESONLY", FOF_FILESONLY},
    {L"FOF_MULTIDESTFILES", FOF_MULTIDESTFILES},
    {L"FOF_NOCONFIRMATION", FOF_NOCONFIRMATION},
    {L"FOF_NOCONFIRMMKDIR", FOF_NOCONFIRMMKDIR},
    {L"FOF_NO_CONNECTED_ELEMENTS", FOF_NO_CONNECTED_ELEMENTS},
    {L"FOF_NOCOPYSECURITYATTRIBS", FOF_NOCOPYSECURITYATTRIBS},
    {L"FOF_NOERRORUI", FOF_NOERRORUI},
    {L"FOF_NORECURSION", FOF_NORECURSION},
    {L"FOF_NO_UI", FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI},
    {L"FOF_RENAMEONCOLLISION", FOF_RENAMEONCOLLISION},
    {L"FOF_SILENT", FOF_SILENT},
    {L"FOF_SIMPLEPROGRESS", FOF_SIMPLEPROGRESS},
};

// The whole word, exactly and with case; false for any other text.
bool FindOperation(const std::string& text, UINT& function)
{
    for (const OperationWord& operation : OperationWords)
        if (text == operation.word) {
            function = operation.function;
            return true;
        }
    return false;
}

// The shell's form of a list: every "|"-separated item as it stands,
// followed by a NUL, and one more NUL at the end.
std::string PathList(const std::string& text)
{
    TArrayStrings items;
    SplitText("|", text, items);
    std::string list;
    for (const std::string& item : items) {
        list += item;
        list += '\0';
    }
    list += '\0';
    return list;
}

// A blank text gives no list at all: the record's pointer stays null.
const char* PathListOrNull(const std::string& text, std::string& list)
{
    if (IsBlankAsWideText(text))
        return nullptr;
    list = PathList(text);
    return list.c_str();
}

}  // namespace

uint8_t FileOperationActionExec(const char* operation, const char* sources, const char* destinations,
                                const char* progressTitle, const char* flags, const char* resultVariable)
{
    UINT function = 0;
    if (!FindOperation(operation, function))
        return ReportFailure(InvalidArgumentsMessage(FileOperationId), resultVariable);

    SHFILEOPSTRUCTA record{};
    record.hwnd = GetActiveWindow();
    record.wFunc = function;
    record.lpszProgressTitle = progressTitle;
    record.fFlags = OptionFlagsIn(flags, FlagWords);
    std::string sourceList, destinationList;
    record.pFrom = PathListOrNull(sources, sourceList);
    record.pTo = PathListOrNull(destinations, destinationList);

    if (SHFileOperationA(&record) != 0) {
        ReportLastError();  // the result variable keeps what it held
        return 1;
    }
    SetVariable(resultVariable, record.fAnyOperationsAborted ? "Cancel" : TrueText);
    return 1;
}
