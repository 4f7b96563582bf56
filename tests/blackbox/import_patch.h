// Redirects one imported function of a loaded module to a replacement for as
// long as the patch lives, by rewriting the module's import address table.
// Lets a test see exactly which system calls the module makes, and with what.
#ifndef IMPORT_PATCH_H
#define IMPORT_PATCH_H

#include <windows.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Finds the slot in a 32-bit module's import address table that holds a named function's address,
// saves that address and overwrites it until the patch is destroyed. Only calls made through this
// module's table are redirected. The module must stay loaded while a patch lives, because the
// destructor writes to the slot again.
class ImportPatch {
public:
    ImportPatch(HMODULE module, const char* dllName, const char* function, void* replacement)
        : slot_(FindImportSlot(module, dllName, function))
    {
        // When the constructor throws, the destructor does not run, so nothing is written through
        // the null slot.
        if (!slot_)
            throw std::runtime_error(std::string("the module does not import ") + function);
        original_ = *slot_;
        Write(replacement);
    }
    ~ImportPatch() { Write(original_); }
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    // What the slot held at construction; for a second patch of the same function that is the
    // first replacement.
    void* Original() const { return original_; }

private:
    static void** FindImportSlot(HMODULE module, const char* dllName, const char* function)
    {
        auto* base = reinterpret_cast<BYTE*>(module);
        auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
        auto* nt = reinterpret_cast<IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
        // A zero VirtualAddress means the module has no import table; a zero Name ends the table.
        for (; directory.VirtualAddress && import->Name; ++import) {
            // The loader overwrites FirstThunk with addresses, so the names survive only in
            // OriginalFirstThunk.
            if (_stricmp(reinterpret_cast<const char*>(base + import->Name), dllName) != 0 ||
                !import->OriginalFirstThunk)
                continue;
            auto* names = reinterpret_cast<IMAGE_THUNK_DATA32*>(base + import->OriginalFirstThunk);
            auto* addresses = reinterpret_cast<void**>(base + import->FirstThunk);
            // Both arrays run in step: the position of the name is the position of its address.
            for (; names->u1.AddressOfData; ++names, ++addresses) {
                // An import by ordinal has no name to compare.
                if (names->u1.Ordinal & IMAGE_ORDINAL_FLAG32)
                    continue;
                auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
                    return addresses;
            }
        }
        return nullptr;
    }

    void Write(void* address)
    {
        DWORD protection;
        // The table may lie in a read-only page, where a plain write would fault.
        VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection);
        *slot_ = address;
        VirtualProtect(slot_, sizeof *slot_, protection, &protection);
    }

    void** slot_;
    void* original_ = nullptr;
};

// Patches of one module, undone together, last first, when the set goes.
class ImportPatches {
public:
    explicit ImportPatches(HMODULE module) : module_(module) {}
    ~ImportPatches()
    {
        // With patches A then B on one function, B puts A's replacement back and A then restores
        // the original; the other order would leave A's replacement in place.
        while (!patches_.empty())
            patches_.pop_back();
    }
    ImportPatches(const ImportPatches&) = delete;
    ImportPatches& operator=(const ImportPatches&) = delete;

    template <typename Function>
    void Add(const char* dllName, const char* function, Function* replacement)
    {
        patches_.push_back(
            std::make_unique<ImportPatch>(module_, dllName, function, reinterpret_cast<void*>(replacement)));
    }

private:
    HMODULE module_;
    std::vector<std::unique_ptr<ImportPatch>> patches_;
};

#endif
