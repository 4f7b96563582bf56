// Holders of Windows resources: each gives its resource back on every path
// out of its scope, the paths of exceptions included.  Giving back never
// changes the thread's last error code, so that a failure can be reported
// after the holders of its call have gone.  (COM interfaces: com_ref.h.)
#ifndef BV_HOLDERS_H
#define BV_HOLDERS_H

#include <windows.h>

// Runs the release with the thread's last error code kept across it.
template <typename Release>
void KeepingLastError(Release release)
{
    const DWORD code = GetLastError();
    release();
    SetLastError(code);
}

// One resource of the kind the traits describe: its type, the value that
// stands for none (Empty) and how it is given back (Close).
template <typename Traits>
class Holder {
public:
    using Type = typename Traits::Type;

    Holder() = default;
    explicit Holder(Type value) : value_(value) {}
    ~Holder() { Close(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool IsOpen() const { return value_ != Traits::Empty(); }
    Type Get() const { return value_; }

    // Gives back what is held, then holds the value.
    void Reset(Type value)
    {
        Close();
        value_ = value;
    }

    // For a call that writes the resource into a slot; whatever was held
    // before is given back first.
    Type* OutSlot()
    {
        Close();
        return &value_;
    }

private:
    void Close()
    {
        if (IsOpen())
            KeepingLastError([this] { Traits::Close(value_); });
        value_ = Traits::Empty();
    }

    Type value_ = Traits::Empty();
};

// What stands for none in the traits below: null for most kinds of
// resource, INVALID_HANDLE_VALUE for files and searches.
template <typename Resource>
struct NoneIsNull {
    using Type = Resource;
    static Type Empty() { return nullptr; }
};
struct NoneIsInvalidHandle {
    using Type = HANDLE;
    static Type Empty() { return INVALID_HANDLE_VALUE; }
};

// Kernel objects such as process tokens.
struct KernelHandleTraits : NoneIsNull<HANDLE> {
    static void Close(HANDLE handle) { CloseHandle(handle); }
};
using KernelHandle = Holder<KernelHandleTraits>;

// Files of CreateFile.
struct FileHandleTraits : NoneIsInvalidHandle {
    static void Close(HANDLE handle) { CloseHandle(handle); }
};
using FileHandle = Holder<FileHandleTraits>;

// Directory searches of FindFirstFile.
struct FindHandleTraits : NoneIsInvalidHandle {
    static void Close(HANDLE handle) { FindClose(handle); }
};
using FindHandle = Holder<FindHandleTraits>;

struct RegistryKeyTraits : NoneIsNull<HKEY> {
    static void Close(HKEY key) { RegCloseKey(key); }
};
using RegistryKey = Holder<RegistryKeyTraits>;

// Pens, brushes, fonts and bitmaps (not selected into a device context).
template <typename Object>
struct GdiObjectTraits : NoneIsNull<Object> {
    static void Close(Object object) { DeleteObject(object); }
};
using GdiBitmap = Holder<GdiObjectTraits<HBITMAP>>;

// Device contexts of CreateCompatibleDC.
struct MemoryDeviceContextTraits : NoneIsNull<HDC> {
    static void Close(HDC dc) { DeleteDC(dc); }
};
using MemoryDeviceContext = Holder<MemoryDeviceContextTraits>;

struct IconTraits : NoneIsNull<HICON> {
    static void Close(HICON icon) { DestroyIcon(icon); }
};
using IconHandle = Holder<IconTraits>;

struct EnhancedMetafileTraits : NoneIsNull<HENHMETAFILE> {
    static void Close(HENHMETAFILE metafile) { DeleteEnhMetaFile(metafile); }
};
using EnhancedMetafile = Holder<EnhancedMetafileTraits>;

// Memory that a COM call hands over, such as a name of a shell item.
template <typename Element>
struct TaskMemoryTraits : NoneIsNull<Element*> {
    static void Close(Element* block) { CoTaskMemFree(block); }
};
template <typename Element>
using TaskMemory = Holder<TaskMemoryTraits<Element>>;

// Global memory blocks, such as the texts the host hands over.
template <typename Element>
struct GlobalMemoryTraits : NoneIsNull<Element*> {
    static void Close(Element* block) { GlobalFree(block); }
};
template <typename Element>
using GlobalMemory = Holder<GlobalMemoryTraits<Element>>;

// A device context of GetDC or GetWindowDC (of the screen for no window),
// given back to its window.
class WindowDeviceContext {
public:
    WindowDeviceContext(HWND window, HDC dc) : window_(window), dc_(dc) {}
    ~WindowDeviceContext()
    {
        if (dc_)
            KeepingLastError([this] { ReleaseDC(window_, dc_); });
    }
    WindowDeviceContext(const WindowDeviceContext&) = delete;
    WindowDeviceContext& operator=(const WindowDeviceContext&) = delete;

    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// An object selected into a device context until the end of scope; a null
// object is not selected at all.
class ObjectSelection {
public:
    ObjectSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~ObjectSelection()
    {
        if (previous_)
            KeepingLastError([this] { SelectObject(dc_, previous_); });
    }
    ObjectSelection(const ObjectSelection&) = delete;
    ObjectSelection& operator=(const ObjectSelection&) = delete;

    // False when the selection failed or there was nothing to select.
    bool IsSelected() const { return previous_ != nullptr; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

#endif
