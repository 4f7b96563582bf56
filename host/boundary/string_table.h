// Texts of the module's own string table, loaded afresh at each use.
#ifndef BV_STRING_TABLE_H
#define BV_STRING_TABLE_H

#include <string>

#include "calling_convention.h"

std::string LoadModuleString(unsigned id);  // empty when the id has no text
std::string ActionName(ActionId id);        // the name the action is registered under

#endif
