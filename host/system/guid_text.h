// New GUIDs as texts.
#ifndef BV_GUID_TEXT_H
#define BV_GUID_TEXT_H

#include <string>

// A new GUID in its 38-character registry form: {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
std::string NewGuidText();

#endif
