// Script lines of the test host: a command word, then its fields, each in
// double quotes and separated by blanks.  Inside a field "" stands for one ".
//
//   bvLeftStr "abcdef" "2" "Result"
#ifndef VYHOST_SCRIPT_LINE_H
#define VYHOST_SCRIPT_LINE_H

#include <optional>
#include <string>
#include <vector>

struct ScriptLine {
    std::string command;
    std::vector<std::string> fields;
};

// Empty when the line is not of that form.
std::optional<ScriptLine> ParseScriptLine(const std::string& line);

// Blank lines and lines whose first non-blank character is "#" do nothing.
bool IsCommentOrBlank(const std::string& line);

#endif
