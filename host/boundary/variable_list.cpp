#include "variable_list.h"

#include <windows.h>

#include <algorithm>

#include "paths.h"
#include "temp_path.h"
#include "text.h"
#include "text_lines.h"
#include "variables.h"

namespace {

// A path that the host may create a file under; whatever is there when the
// owner goes is deleted.
class TemporaryFile {
public:
    TemporaryFile() : path_(MakeTempFilePath("")) {}
    ~TemporaryFile()
    {
        if (FileExists(path_))
            DeleteFileA(path_.c_str());  // a failure is of no consequence to the caller
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

TArrayStrings NameListItems(const std::string& list)
{
    std::string commas = list;
    std::replace(commas.begin(), commas.end(), '|', ',');
    TArrayStrings items;
    SplitText(",", commas, items);
    for (std::string& item : items)
        item = TrimText(item);
    return items;
}

bool IsPrefixPattern(const std::string& item)
{
    return item.find('*') != std::string::npos;
}

bool MatchesPrefixPattern(const std::string& name, const std::string& pattern)
{
    const std::string prefix = pattern.substr(0, pattern.size() - 1);
    return name.compare(0, prefix.size(), prefix) == 0;
}

bool HasNameAndValue(const std::string& line)
{
    return line.find('=') != std::string::npos;
}

std::string LineName(const std::string& line)
{
    return HasNameAndValue(line) ? line.substr(0, line.find('=')) : std::string();
}

std::string LineValue(const std::string& line)
{
    return HasNameAndValue(line) ? line.substr(line.find('=') + 1) : line;
}

TArrayStrings FetchHostVariables()
{
    TemporaryFile saved;
    if (!SaveVariablesThroughHost(saved.Path()) || !FileExists(saved.Path()))
        return {};
    TArrayStrings lines = ReadTextLines(saved.Path());
    DeleteFileA(saved.Path().c_str());  // as soon as it is read; the holder tries again
    return lines;
}
