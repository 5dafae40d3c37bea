// The box of a language failure: caption "Error", OK, no owner window. Kept
// in a file of its own so that tests link a recording stand-in instead.
#include <windows.h>

#include "settings/cfg_language.h"

void cfg_language_error_box(const char *text)
{
    MessageBoxA(nullptr, text, "Error", MB_OK);
}
