// Reading a display-mode request "w,h,bpp,flags,hz". Window-free, so the
// native build can test and fuzz it.
#pragma once

// Reads up to five comma-separated decimal numbers into fields[0..4], in
// order, stopping at the first one that cannot be read; fields not read keep
// their values. A number that does not fit in an int counts as unreadable.
// Returns how many were read.
int dispamo_parse_mode(const char *text, int fields[5]);
