// bvFileDate: a file's creation, last-write and last-access times as local
// date-time texts in a caller-given format.
#include <windows.h>

#include <stdexcept>

#include "actions.h"
#include "date_format_locale.h"
#include "failure.h"
#include "file_handle.h"
#include "paths.h"
#include "variables.h"

namespace {

struct FileTimes {
    DateTimeFields created = ZeroDateTime;
    DateTimeFields written = ZeroDateTime;
    DateTimeFields accessed = ZeroDateTime;
};

// A time that cannot be had stays the zero date-time; a year beyond 9999
// has no date-time at all.
void ConvertToLocal(const FILETIME& universal, DateTimeFields& local)
{
    FILETIME localTime;
    SYSTEMTIME fields;
    if (!FileTimeToLocalFileTime(&universal, &localTime) || !FileTimeToSystemTime(&localTime, &fields))
        return;
    if (fields.wYear > 9999)
        throw std::runtime_error("a file time beyond the year 9999");
    local = DateTimeFields{fields.wYear, fields.wMonth,  fields.wDay,         fields.wHour,
                           fields.wMinute, fields.wSecond, fields.wMilliseconds};
}

// False when the file cannot be opened for reading.
bool GetFileTimes(const char* path, FileTimes& times)
{
    FILETIME created{}, accessed{}, written{};
    bool read;
    {  // closed before the conversion, which may end the action
        FileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.IsOpen())
            return false;
        read = GetFileTime(file.Get(), &created, &accessed, &written);
    }
    if (read) {
        ConvertToLocal(created, times.created);
        ConvertToLocal(written, times.written);
        ConvertToLocal(accessed, times.accessed);
    }
    return true;
}

}  // namespace

uint8_t FileDateActionExec(const char* path, const char* format, const char* resultBaseName)
{
    if (!FileExists(path))
        return ReportFailure(InvalidArgumentsMessage(FileDateId), resultBaseName);
    FileTimes times;
    if (!GetFileTimes(path, times)) {
        SetVariable(resultBaseName, FalseText);
        return 0;
    }
    const DateFormatLocale& locale = ModuleDateFormatLocale();
    SetIndexedVariable(0, resultBaseName, FormatDateTime(format, times.created, locale));
    SetIndexedVariable(1, resultBaseName, FormatDateTime(format, times.written, locale));
    SetIndexedVariable(2, resultBaseName, FormatDateTime(format, times.accessed, locale));
    return 1;
}
