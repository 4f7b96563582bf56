// Publication variables and host script lines, through the host's callbacks.
#ifndef BV_VARIABLES_H
#define BV_VARIABLES_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Nothing is written when the name (or base name) is blank.  A result
// variable's name is taken as the host gave it, without a copy.
void SetVariable(const char* name, const std::string& value);
void SetVariable(const std::string& name, const std::string& value);
void SetIndexedVariable(int32_t index, const std::string& baseName, const std::string& value);

std::string GetVariable(const std::string& name);  // empty when the host answers null
std::string GetPublicationTitle();                 // the variable "PubTitle"

// Hands one line of the host's action script to the host.
void PlayScriptLine(const std::string& line);

// A script line of a command word followed by each field in double quotes.
std::string ScriptLine(const char* command, std::initializer_list<std::string_view> fields);

// Whether a text can stand inside a quoted field of a script line: one that
// holds a double quote, CR or LF could end the field and add fields or lines
// of its own.  No Windows path and no meant variable name holds one.
bool IsScriptField(const std::string& text);

// These hand nothing to the host when the name or path is no script field.
void ClearVariable(const std::string& name);
bool DefineVariable(const std::string& name);  // defines, then clears; false when not handed over
bool SaveVariablesThroughHost(const std::string& path);  // false when not handed over

#endif
