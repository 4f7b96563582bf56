/*
 * Reads one line from left to right with a single position: the command word, then quoted fields
 * until the line ends. Any departure from that form gives an empty result rather than a partly
 * filled one. Line breaks are not blanks here, so the caller must cut them off first.
 */
#include "script_line.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

size_t SkipSpaces(const std::string& line, size_t pos)
{
    while (pos < line.size() && IsSpace(line[pos]))
        ++pos;
    return pos;
}

}  // namespace

bool IsCommentOrBlank(const std::string& line)
{
    size_t pos = SkipSpaces(line, 0);
    return pos == line.size() || line[pos] == '#';
}

std::optional<ScriptLine> ParseScriptLine(const std::string& line)
{
    ScriptLine parsed;
    size_t pos = SkipSpaces(line, 0);
    // A quote also ends the command, so Cmd"a" reads like Cmd "a". A line that starts with a quote
    // has no command and is refused.
    while (pos < line.size() && !IsSpace(line[pos]) && line[pos] != '"')
        parsed.command += line[pos++];
    if (parsed.command.empty())
        return std::nullopt;
    for (pos = SkipSpaces(line, pos); pos < line.size(); pos = SkipSpaces(line, pos)) {
        if (line[pos] != '"')
            return std::nullopt;
        std::string field;
        for (++pos;; ++pos) {
            if (pos == line.size())
                return std::nullopt;  // unterminated field
            if (line[pos] == '"') {
                // A doubled quote adds one quote and skips the second: "a""b" yields a"b.
                if (pos + 1 < line.size() && line[pos + 1] == '"') {
                    field += '"';
                    ++pos;
                    continue;
                }
                // Steps past the closing quote, so that the test below sees the character after
                // the field; "a"b fails there.
                ++pos;
                break;
            }
            field += line[pos];
        }
        if (pos < line.size() && !IsSpace(line[pos]))
            return std::nullopt;  // fields are separated by blanks
        parsed.fields.push_back(field);
    }
    return parsed;
}
