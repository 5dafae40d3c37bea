#include "settings/cfg_options_pages.h"
#include "settings/cfg_options_sheet.h"

namespace {

void profile_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_PROFILE, nullptr, 0);
}

const CfgOptionsPage k_profile_page = {profile_localise, nullptr, nullptr, nullptr, nullptr};

void general_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_GENERAL, nullptr, 0);
}

const CfgOptionsPage k_general_page = {general_localise, nullptr, nullptr, nullptr, nullptr};

} // namespace

INT_PTR CALLBACK cfg_vrxoptions_profile_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_PROFILE, k_profile_page, page, message, wparam, lparam);
}

INT_PTR CALLBACK cfg_vrxoptions_general_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_GENERAL, k_general_page, page, message, wparam, lparam);
}
