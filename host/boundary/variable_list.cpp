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

bool MatchesPrefixPattern(std::string_view name, std::string_view pattern)
{
    const std::string_view prefix = pattern.substr(0, pattern.size() - 1);
    return name.compare(0, prefix.size(), prefix) == 0;
}

bool HasNameAndValue(std::string_view line)
{
    return line.find('=') != std::string_view::npos;
}

std::string_view LineName(std::string_view line)
{
    const size_t sign = line.find('=');
    return sign == std::string_view::npos ? std::string_view() : line.substr(0, sign);
}

std::string_view LineValue(std::string_view line)
{
    const size_t sign = line.find('=');
    return sign == std::string_view::npos ? line : line.substr(sign + 1);
}

void HostVariables::Fetch()
{
    lines_.clear();
    text_.clear();
    TemporaryFile saved;
    if (!SaveVariablesThroughHost(saved.Path()) || !FileExists(saved.Path()))
        return;
    text_ = ReadTextFile(saved.Path());
    DeleteFileA(saved.Path().c_str());  // as soon as it is read; the holder tries again
    lines_ = LineViews(text_);
}
