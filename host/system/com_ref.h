// One reference to a COM interface, released when the holder goes.
#ifndef BV_COM_REF_H
#define BV_COM_REF_H

#include <windows.h>

#include <stdexcept>

template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    ~ComRef()
    {
        if (pointer_)
            pointer_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* operator->() const { return pointer_; }
    Interface* Get() const { return pointer_; }
    void** OutSlot() { return reinterpret_cast<void**>(&pointer_); }  // for an empty holder

private:
    Interface* pointer_ = nullptr;
};

// A failed COM call that ends the action: the guard of the dispatch sees it.
inline void ThrowOnComFailure(HRESULT result, const char* what)
{
    if (FAILED(result))
        throw std::runtime_error(what);
}

#endif
