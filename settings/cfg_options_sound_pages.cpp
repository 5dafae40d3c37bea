#include "settings/cfg_options_pages.h"
#include "settings/cfg_options_sheet.h"

namespace {

void sound_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_SOUND, nullptr, 0);
}

const CfgOptionsPage k_sound_page = {sound_localise, nullptr, nullptr, nullptr, nullptr};

void colors_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_COLORS, nullptr, 0);
}

const CfgOptionsPage k_colors_page = {colors_localise, nullptr, nullptr, nullptr, nullptr};

} // namespace

INT_PTR CALLBACK cfg_vrxoptions_sound_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_SOUND, k_sound_page, page, message, wparam, lparam);
}

INT_PTR CALLBACK cfg_vrxoptions_colors_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_COLORS, k_colors_page, page, message, wparam, lparam);
}
