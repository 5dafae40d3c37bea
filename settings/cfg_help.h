// The help pages on the service's help site.
#pragma once

#include <windows.h>

// Opens "<help site>/help/<help language><page>" (page starting with '/')
// in the browser, owned by window; nothing when the address fails the link
// check (the site is a setting).
void cfg_open_help_page(HWND window, const char *page);
