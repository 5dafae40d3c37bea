// The modeless dialogs the message loop offers each message to, in this
// order, one a line: the first whose IsDialogMessage takes it consumes it.
// The lobby's widget dialogs come before these (their list is the lobby's).
#include "app/app_tables.h"

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "core/main_window.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "tourney/trn_services.h"

namespace {

// The movie window takes its keys itself; TAB only in its TAB mode.
bool movie_keys(const MSG &msg)
{
    return (msg.message != WM_KEYDOWN && msg.message != WM_CHAR) ||
           (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && g_movie_annotating == 1);
}

} // namespace

// clang-format off
const AppDialogKeys g_app_dialog_keys[] = {
    {[] { return g_chat_dialog; },                                          nullptr},
    {[] { return g_conv_card_window; },                                     nullptr},
    {[] { return g_lobby_viewlist_dialog; },                                nullptr},
    {[] { return g_trn_tourneyman_hwnd; },                                  nullptr},
    {[] { return g_trn_tourney_dialog_hwnd; },                              nullptr},
    {[] { return g_lobby_news_browser ? nullptr : g_lobby_news_window; },   nullptr},
    {[] { return g_movie_window; },                                         movie_keys},
};
// clang-format on
const int g_app_dialog_key_count = (int)(sizeof g_app_dialog_keys / sizeof g_app_dialog_keys[0]);
