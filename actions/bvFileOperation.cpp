// bvFileOperation: copies, moves, renames or deletes files and folders through the shell.
#include <windows.h>
#include <shellapi.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "actions.h"
#include "failure.h"
#include "option_flags.h"
#include "split_text.h"
#include "variables.h"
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

// Whether each item that the shell reads of a list (up to the first empty
// one) has fewer than MAX_PATH characters as the 8-bit call converts it for
// the shell, in 16-bit units: with its NUL it then stays within the MAX_PATH
// that a path may have.  Refused before the call, a longer item never reaches
// the shell, whatever the shell would make of it.
bool ItemsFitTheShell(const char* list)
{
    for (; list && *list; list += std::strlen(list) + 1)
        if (WideText(list).size() >= MAX_PATH)
            return false;
    return true;
}

// A deletion reads only its sources; every other operation reads both lists.
bool ListsFitTheShell(const SHFILEOPSTRUCTA& record)
{
    return ItemsFitTheShell(record.pFrom) && (record.wFunc == FO_DELETE || ItemsFitTheShell(record.pTo));
}

struct ShellFailure {
    int value;
    const char* text;
};

// The shell's own answers. Their numbers coincide with ordinary error codes
// of other meanings (0x7E is also "module not found"), so they come first.
const ShellFailure ShellFailures[] = {
    {0x71, "The source and destination are the same file"},
    {0x72, "Several sources were given but a single destination file"},
    {0x73, "A rename cannot move into a different folder"},
    {0x74, "The source is the root folder of a drive, which cannot be moved or renamed"},
    {0x75, "The operation was cancelled"},
    {0x76, "The destination lies inside the source folder"},
    {0x78, "Access to the source was denied"},
    {0x79, "A path is or would become longer than 260 characters"},
    {0x7A, "A move cannot serve several destinations"},
    {0x7C, "A source or destination path is invalid"},
    {0x7D, "The source and destination are the same folder"},
    {0x7E, "The destination is an existing file where a folder was expected"},
    {0x80, "The destination is an existing folder where a file was expected"},
    {0x81, "A file name is longer than 260 characters"},
    {0x82, "The destination is a read-only CD"},
    {0x83, "The destination is a read-only DVD"},
    {0x84, "The destination is a writable CD, possibly unformatted"},
    {0x85, "A file is too large for the destination medium or file system"},
    {0x86, "The source is a read-only CD"},
    {0x87, "The source is a read-only DVD"},
    {0x88, "The source is a writable CD, possibly unformatted"},
    {0xB7, "A path became longer than 260 characters during the operation"},
    {0x402, "An unknown error occurred, usually an invalid source or destination path"},
    {0x10000, "An unspecified error occurred on the destination"},
    {0x10074, "The destination is the root folder of a drive and cannot be renamed"},
};

// The value returned is the shell's whole description of a failure: the call
// does not promise to set the thread's last error, so that is not read.
std::string ShellFailureText(int value)
{
    for (const ShellFailure& failure : ShellFailures)
        if (failure.value == value)
            return failure.text;
    return SystemErrorText(static_cast<DWORD>(value));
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

    // A failure keeps what the result variable held.
    if (!ListsFitTheShell(record)) {
        ReportFailure(SystemErrorText(ERROR_FILENAME_EXCED_RANGE));
        return 1;
    }
    if (const int failure = SHFileOperationA(&record)) {
        ReportFailure(ShellFailureText(failure));
        return 1;
    }
    SetVariable(resultVariable, record.fAnyOperationsAborted ? "Cancel" : TrueText);
    return 1;
}
