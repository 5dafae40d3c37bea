#include "settings/cfg_options_pages.h"
#include "settings/cfg_options_sheet.h"

namespace {

void lobby_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_LOBBY, nullptr, 0);
}

const CfgOptionsPage k_lobby_page = {lobby_localise, nullptr, nullptr, nullptr, nullptr};

void tables_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_TABLES, nullptr, 0);
}

const CfgOptionsPage k_tables_page = {tables_localise, nullptr, nullptr, nullptr, nullptr};

void friends_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_FRIENDS, nullptr, 0);
}

const CfgOptionsPage k_friends_page = {friends_localise, nullptr, nullptr, nullptr, nullptr};

} // namespace

INT_PTR CALLBACK cfg_vrxoptions_lobby_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_LOBBY, k_lobby_page, page, message, wparam, lparam);
}

INT_PTR CALLBACK cfg_vrxoptions_tables_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_TABLES, k_tables_page, page, message, wparam, lparam);
}

INT_PTR CALLBACK cfg_vrxoptions_friends_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_FRIENDS, k_friends_page, page, message, wparam, lparam);
}
