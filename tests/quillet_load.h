// Quillet.dll as outside software uses it: loaded by name, its one export
// looked up by the name it is published under (decorated on 32-bit Windows).
#pragma once

#include <windows.h>

#include <dll.h>

typedef int(__stdcall *SolveBoardAllFn)(const deal *, int, int, int, futureTricks *);

inline SolveBoardAllFn quillet_load()
{
    HMODULE dll = LoadLibraryA("Quillet.dll");
    if (dll == nullptr)
        return nullptr;
    return (SolveBoardAllFn)(void *)GetProcAddress(dll, QUILLET_EXPORT);
}
