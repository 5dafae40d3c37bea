// The harness's operator new: while g_guard_heap_on is set, each block is
// placed so that it ends right before a page that cannot be touched, so a
// handler that reads or writes past a string or vector it was given stops
// at once with an access violation instead of reading a neighbour's bytes.
// The block starts on its own allocation, found again on delete through the
// allocation's base and a mark there. Off, the C heap serves as usual.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "tests/dispatch/guard_heap.h"

int g_guard_heap_on;

namespace {

const uint32_t k_mark = 0x47554152; // "GUAR"
const size_t k_page = 4096;
// Each guarded block holds 64 KB of address space (the allocation grain):
// past this many live ones (records and lists that the messages keep) the
// C heap serves, so a long run does not use up the 2 GB of the process.
const long k_live_limit = 6000;
long s_live;

struct Head {
    uint32_t mark;
    uint32_t check; // ~mark
    uint32_t pages;
};

void *guarded(size_t size)
{
    if (s_live >= k_live_limit)
        return nullptr;
    // The block is rounded to 8 bytes so it stays aligned as new promises;
    // up to 7 bytes past an odd length go unseen.
    const size_t rounded = (size + 7) & ~(size_t)7;
    const size_t data_pages = (rounded + sizeof(Head) + k_page - 1) / k_page;
    const size_t total = (data_pages + 1) * k_page;
    char *base = (char *)VirtualAlloc(nullptr, total, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!base)
        return nullptr;
    DWORD old;
    VirtualProtect(base + data_pages * k_page, k_page, PAGE_NOACCESS, &old);
    Head *head = (Head *)base;
    head->mark = k_mark;
    head->check = ~k_mark;
    head->pages = (uint32_t)(data_pages + 1);
    InterlockedIncrement(&s_live);
    return base + data_pages * k_page - rounded;
}

bool release_if_guarded(void *p)
{
    MEMORY_BASIC_INFORMATION info;
    if (!VirtualQuery(p, &info, sizeof info) || info.Type != MEM_PRIVATE)
        return false;
    Head *head = (Head *)info.AllocationBase;
    MEMORY_BASIC_INFORMATION first;
    if (!VirtualQuery(head, &first, sizeof first) || first.State != MEM_COMMIT ||
        first.Protect != PAGE_READWRITE)
        return false;
    if (head->mark != k_mark || head->check != ~k_mark)
        return false;
    head->mark = 0;
    VirtualFree(head, 0, MEM_RELEASE);
    InterlockedDecrement(&s_live);
    return true;
}

void *allocate(size_t size)
{
    if (size == 0)
        size = 1;
    // Past the address space for guarded blocks, the C heap serves.
    void *p = g_guard_heap_on ? guarded(size) : nullptr;
    if (!p)
        p = malloc(size);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void release(void *p)
{
    if (p && !release_if_guarded(p))
        free(p);
}

} // namespace

void *operator new(size_t size)
{
    return allocate(size);
}
void *operator new[](size_t size)
{
    return allocate(size);
}
void *operator new(size_t size, const std::nothrow_t &) noexcept
{
    if (size == 0)
        size = 1;
    void *p = g_guard_heap_on ? guarded(size) : nullptr;
    return p ? p : malloc(size);
}
void *operator new[](size_t size, const std::nothrow_t &) noexcept
{
    return operator new(size, std::nothrow);
}
void operator delete(void *p) noexcept
{
    release(p);
}
void operator delete[](void *p) noexcept
{
    release(p);
}
void operator delete(void *p, size_t) noexcept
{
    release(p);
}
void operator delete[](void *p, size_t) noexcept
{
    release(p);
}
