#include "settings/cfg_options_pages.h"
#include "settings/cfg_options_sheet.h"

namespace {

void atatable_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_ATATABLE, nullptr, 0);
}

const CfgOptionsPage k_atatable_page = {atatable_localise, nullptr, nullptr, nullptr, nullptr};

void chat_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_CHAT, nullptr, 0);
}

const CfgOptionsPage k_chat_page = {chat_localise, nullptr, nullptr, nullptr, nullptr};

} // namespace

INT_PTR CALLBACK cfg_vrxoptions_atatable_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_ATATABLE, k_atatable_page, page, message, wparam, lparam);
}

INT_PTR CALLBACK cfg_vrxoptions_chat_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_CHAT, k_chat_page, page, message, wparam, lparam);
}
