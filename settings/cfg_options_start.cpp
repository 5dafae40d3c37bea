// The options sheet's page table and start rules. Window-free.
#include "settings/cfg_options_start.h"

#include <cstdio>
#include <cstring>

namespace {

struct PageEntry {
    const char *resource;
    const char *title_key;
};

// Row i belongs to value i of CfgOptionsPageIndex, so a new page needs its row and its enum value
// at the same position.
const PageEntry k_pages[CFG_OPTIONS_PAGE_COUNT] = {
    {"VRXOPTIONS_PROFILE", "C1000"}, {"VRXOPTIONS_GENERAL", "C1001"}, {"VRXOPTIONS_ATATABLE", "C1002"},
    {"VRXOPTIONS_CHAT", "AD203"},    {"VRXOPTIONS_LOBBY", "AF013"},   {"VRXOPTIONS_TABLES", "AF014"},
    {"VRXOPTIONS_FRIENDS", "AB201"}, {"VRXOPTIONS_SOUND", "AD109"},   {"VRXOPTIONS_COLORS", "C1003"},
};

bool in_range(int index)
{
    return index >= 0 && index < CFG_OPTIONS_PAGE_COUNT;
}

} // namespace

const char *cfg_options_page_template(int index)
{
    return in_range(index) ? k_pages[index].resource : nullptr;
}

const char *cfg_options_page_title_key(int index)
{
    return in_range(index) ? k_pages[index].title_key : nullptr;
}

int cfg_options_start_page(int lobby_flag, int profile_flag, int lobby_view)
{
    // The order of the tests decides. At view -4 both flags give TABLES, the profile flag alone
    // PROFILE, the lobby flag alone LOBBY, and no flag ATATABLE.
    if (lobby_view == -4 && lobby_flag && profile_flag)
        return CFG_PAGE_TABLES;
    if (profile_flag)
        return CFG_PAGE_PROFILE;
    if (lobby_flag || lobby_view == 0)
        return CFG_PAGE_LOBBY;
    if (lobby_view == 1 || lobby_view == 11 || lobby_view == 7)
        return CFG_PAGE_TABLES;
    if (lobby_view == -4)
        return CFG_PAGE_ATATABLE;
    return CFG_PAGE_GENERAL;
}

std::string cfg_options_help_address(const char *site, int language, int index)
{
    std::string address = site ? site : "";
    // Strips every trailing slash, as the tail brings its own; a null or empty site leaves just
    // the tail.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    // Two 11-character numbers, 22 fixed characters and the terminator need 45 bytes at most.
    char tail[64];
    std::snprintf(tail, sizeof tail, "/help/%d/newview/options%i", language, index);
    return address + tail;
}
