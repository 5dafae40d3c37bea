// Deleting a long-lived GDI object held in a global or member: deleted once,
// and the handle left null so that a second delete or a later use sees none.
#pragma once

#include <windows.h>

template <typename T> void gdi_delete(T &handle)
{
    if (handle)
        DeleteObject(handle);
    handle = nullptr;
}

// A GDI object owned by one scope and deleted at its end (selected out of
// every DC before then).
template <typename Handle> class GdiObject {
public:
    explicit GdiObject(Handle handle) : handle_(handle) {}
    ~GdiObject()
    {
        if (handle_)
            DeleteObject(handle_);
    }
    GdiObject(const GdiObject &) = delete;
    GdiObject &operator=(const GdiObject &) = delete;
    Handle get() const { return handle_; }

private:
    Handle handle_;
};
