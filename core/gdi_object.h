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
