// The help pages on the service's help site (cfg_help.h).
#include "settings/cfg_help.h"

#include <cstdio>
#include <string>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/util_safety.h"
#include "settings/cfg_settings.h"

void cfg_open_help_page(HWND window, const char *page)
{
    // A trailing '/' of the site would double the separator.
    std::string address = g_cfg_help_site;
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    char tail[160];
    snprintf(tail, sizeof tail, "/help/%d%s", g_app_help_language, page ? page : "");
    address += tail;
    char url[CFG_HELP_SITE_SIZE + 200];
    if (util_check_url(address.c_str(), url, sizeof url))
        app_shell_execute(window, "open", url, "", "", SW_SHOW);
}
