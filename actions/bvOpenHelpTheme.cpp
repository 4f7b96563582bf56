// bvOpenHelpTheme: shows one topic of a compiled help file, named by its
// path inside the file or by its context number.
#include <optional>

#include "actions.h"
#include "html_help.h"
#include "whole_number.h"

namespace {

bool ShowTheme(const char* helpFile, const char* topic)
{
    const std::optional<int32_t> context = ParseWholeNumber(topic);
    if (context)
        return HtmlHelpShowContext(helpFile, *context);
    return HtmlHelpShowTopic(helpFile, topic);
}

}  // namespace

uint8_t OpenHelpThemeActionExec(const char* helpFile, const char* topic, const char* resultVariable)
{
    return OpenHelpAction(helpFile, resultVariable, [helpFile, topic] { return ShowTheme(helpFile, topic); });
}
