// bvFileSystem: the name of the file system on the drive that holds a path.
#include <windows.h>
#include <oleauto.h>

#include <stdexcept>
#include <string>

#include "actions.h"
#include "com_ref.h"
#include "variables.h"
#include "wide_text.h"

namespace {

// A VARIANT cleared on every path out of its scope.
class Variant {
public:
    // Starts as VT_EMPTY, so the destructor can clear it even when no call ever filled it.
    Variant() { VariantInit(&value_); }
    // Frees the string or releases the object the value holds, whichever its type tag names.
    ~Variant() { VariantClear(&value_); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;

    VARIANT* Get() { return &value_; }

private:
    VARIANT value_;
};

// A VARIANT that holds a text of its own.
class TextVariant : public Variant {
public:
    explicit TextVariant(const std::wstring& text)
    {
        // The tag is set before the allocation. If that fails, the throw still runs the base
        // destructor, which clears a VT_BSTR holding null without harm.
        Get()->vt = VT_BSTR;
        Get()->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (!Get()->bstrVal)
            throw std::runtime_error("out of memory for an automation text");
    }
};

// Converts the value in place, so the caller's variant holds a string afterwards.
std::wstring TextOf(Variant& value)
{
    ThrowOnComFailure(VariantChangeType(value.Get(), value.Get(), 0, VT_BSTR),
                      "an automation value is no text");
    const BSTR text = value.Get()->bstrVal;
    // A null BSTR is a valid empty string in automation.
    if (!text)
        return std::wstring();
    return std::wstring(text, SysStringLen(text));
}

// Calls a method or reads a property by name, with at most one argument.
void CallByName(IDispatch* object, const wchar_t* name, WORD kind, Variant* argument, Variant& result)
{
    // Late binding takes two steps: the name is turned into a dispatch number, then Invoke uses
    // that number with the given kind.
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    ThrowOnComFailure(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id),
                      "the automation object lacks a member");
    // Without an argument both the pointer and the count are zero, as the property read of
    // FileSystem needs.
    DISPPARAMS parameters{argument ? argument->Get() : nullptr, nullptr, argument ? 1u : 0u, 0};
    ThrowOnComFailure(object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                     result.Get(), nullptr, nullptr),
                      "an automation call failed");
}

// QueryInterface adds a reference of its own, so the object outlives a later clearing of the
// variant.
void QueryDispatch(Variant& value, ComRef<IDispatch>& object)
{
    VARIANT* held = value.Get();
    if (held->vt != VT_DISPATCH || !held->pdispVal)
        throw std::runtime_error("an automation value is no object");
    ThrowOnComFailure(held->pdispVal->QueryInterface(IID_IDispatch, object.OutSlot()),
                      "an automation object has no IDispatch");
}

// Any failure is raised to the caller.
std::string GetFileSystemName(const std::string& path)
{
    // COM must already be initialised on the calling thread. The path "C:\Docs\a.txt" gives the
    // drive name "C:", that name gives a drive object, and its FileSystem property gives a text
    // such as "NTFS".
    CLSID classId;
    ThrowOnComFailure(CLSIDFromProgID(L"Scripting.FileSystemObject", &classId),
                      "the file system object is not registered");
    ComRef<IDispatch> fileSystem;
    ThrowOnComFailure(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                       IID_IDispatch, fileSystem.OutSlot()),
                      "cannot create the file system object");

    TextVariant pathArgument(WideText(path));
    Variant driveName;
    CallByName(fileSystem.Get(), L"GetDriveName", DISPATCH_METHOD, &pathArgument, driveName);
    TextVariant driveArgument(TextOf(driveName));
    Variant driveValue;
    CallByName(fileSystem.Get(), L"GetDrive", DISPATCH_METHOD, &driveArgument, driveValue);
    ComRef<IDispatch> drive;
    QueryDispatch(driveValue, drive);
    Variant name;
    CallByName(drive.Get(), L"FileSystem", DISPATCH_PROPERTYGET, nullptr, name);
    return AnsiText(TextOf(name));
}

}  // namespace

// The variable is set only after the whole chain succeeds; an exception leaves this function
// before SetVariable runs.
uint8_t FileSystemActionExec(const char* path, const char* resultVariable)
{
    SetVariable(resultVariable, GetFileSystemName(path));
    return 1;
}
