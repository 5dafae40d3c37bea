// The table overlays: the last pass of the table paint, drawn over the
// finished table into the paint's drawing DC.
#pragma once

#include <windows.h>

void paint_table_overlays(HDC dc);
