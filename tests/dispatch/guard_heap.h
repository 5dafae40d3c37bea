// The harness's guarded operator new (guard_heap.cpp): while on, every new
// block ends at a page that cannot be touched.
#pragma once

extern int g_guard_heap_on;
