#include "string_table.h"

#include <windows.h>

#include "module_base.h"
#include "resource_ids.h"
#include "wide_text.h"

std::string LoadModuleString(unsigned id)
{
    // With a zero buffer size LoadStringW hands back a pointer to the resource
    // text itself, so no length limit applies.
    const wchar_t* text = nullptr;
    int length = LoadStringW(ModuleInstance(), id,
                             reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text)
        return {};
    return AnsiText(std::wstring_view(text, static_cast<std::size_t>(length)));
}

std::string ActionName(ActionId id)
{
    return LoadModuleString(IDS_NAME_BASE + id);
}
