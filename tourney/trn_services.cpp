// Tournaments: the least the core needs until the score window is built.
#include "tourney/trn_services.h"

#include <cstring>

#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_pictures.h"
#include "movie/movie_board.h"
#include "settings/cfg_countries.h"
#include "tourney/res_panel_rules.h"
#include "tourney/trn_btt_rules.h"
#include "tourney/trn_chat_rules.h"
#include "core/app_state.h"
#include "core/res_state.h"
#include "lobby/records/plr_robot_names.h"

// Holds the window handles and flags that the tournament dialogs share, and answers small
// questions about tournaments and players for the rest of the program. The record getters accept a
// null record and give 0 or an empty text, so g_srv_current_tourney can be passed in unchecked. A
// player's role is worked out from the table he is at, and that role feeds both the director test
// and the chat facts. The chat facts are collected here, but the verdict comes from
// trn_chat_permission.
HWND g_trn_tourneyman_hwnd;
HWND g_trn_tourney_dialog_hwnd;
HWND g_trn_tourneyreg_hwnd;
int g_trn_desk_plus_allowed, g_trn_pending_request;
int g_trn_btt_available;

int g_match_prompt_cancelled, g_match_score_sheet_shown;
int g_res_team_imp_totals[2][2];

// Player 0 stands for nobody, so the usable indexes run from 1 to SRV_PLAYER_COUNT - 1.
int trn_user_tourney_table_role(int player)
{
    if (player <= 0 || player >= SRV_PLAYER_COUNT)
        return 0;
    const TableRecord *table = g_srv_player_table[player];
    if (!table || table->room != LOBBY_ROOM_TOURNEY)
        return 0;
    for (int seat = 1; seat <= 4; seat++)
        if (table->seat[seat] == player)
            return 2;
    return 1;
}

int trn_tourney_undo_allowed(const TourneyRecord *tourney)
{
    return tourney ? tourney->undo_allowed : 0;
}

int trn_tourney_window_flag(const TourneyRecord *tourney)
{
    return tourney ? tourney->chat_open : 0;
}

const char *trn_tourney_director(const TourneyRecord *tourney)
{
    return tourney ? tourney->host : "";
}

// A player who holds a seat does not count as director, even if his name is one that directs the
// event. The view test is about the user's own lobby view, not about the player asked for.
int trn_is_tourney_director(int player)
{
    if (!g_srv_current_tourney || g_lobby_view != -4 || trn_user_tourney_table_role(player) == 2)
        return 0;
    return trn_name_directs_tourney(g_srv_current_tourney, srv_player_name(player));
}

int trn_tourney_kind(const TourneyRecord *tourney)
{
    return tourney ? tourney->kind : 0;
}

// "New Score Window" is registered but no window of it is made: the score
// sheet is a page of the table window (tourney/win/match_sheet_win.cpp).
LRESULT CALLBACK match_score_wndproc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    return DefWindowProcA(window, message, wp, lp);
}

int trn_tourney_run_state(const TourneyRecord *tourney)
{
    return tourney ? tourney->run_state : 0;
}

int trn_tourney_user_state(const TourneyRecord *tourney)
{
    return tourney ? tourney->my_state : 0;
}

int trn_tourney_director_rights(const TourneyRecord *tourney)
{
    return tourney ? tourney->chat_open : 0;
}

// A record with an empty flags text also gives '\0', so callers cannot tell it from a null record.
char trn_tourney_flag_digit(const TourneyRecord *tourney)
{
    return tourney ? tourney->flags[0] : '\0';
}

const char *trn_tourney_kibitz_chat_text(const TourneyRecord *tourney)
{
    return tourney ? tourney->flags : "";
}



// A tourney_id of 0 marks a table outside any event, so it is not looked up.
static const TourneyRecord *table_tourney(int player)
{
    if (player <= 0 || player >= SRV_PLAYER_COUNT || !g_srv_player_table[player])
        return nullptr;
    const int id = g_srv_player_table[player]->tourney_id;
    return id ? trn_find_tourney(id) : nullptr;
}

// An empty name on either side never matches; otherwise a tournament without a host would seem to
// belong to a user whose name is not known yet.
static bool own_name_is(const char *name)
{
    const char *own = srv_player_name(g_net_own_player);
    return name && name[0] && own[0] && _strnicmp(name, own, SRV_NAME_SIZE) == 0;
}

// Facts that are skipped here, such as the statuses for an index out of range, keep the values
// TrnChatFacts starts with.
int trn_may_chat_with_player(int player)
{
    TrnChatFacts facts;
    const int own = g_net_own_player;
    facts.is_self = player == own;
    facts.is_robot = !facts.is_self && plr_is_robot(player);
    facts.user_tourney = table_tourney(player);
    facts.current = g_srv_current_tourney;
    facts.own_hosts_current = facts.current && own_name_is(facts.current->host);
    facts.own_hosts_user_tourney = facts.user_tourney && own_name_is(facts.user_tourney->host);
    facts.own_role = trn_user_tourney_table_role(own);
    facts.user_role = trn_user_tourney_table_role(player);
    if (own > 0 && own < SRV_PLAYER_COUNT)
        facts.own_status = g_srv_player_status[own];
    if (player > 0 && player < SRV_PLAYER_COUNT) {
        facts.user_status = g_srv_player_status[player];
        const TableRecord *table = g_srv_player_table[player];
        // The null test comes first because two players without a table would otherwise compare as
        // sitting at the same one.
        facts.user_at_own_table = table && own > 0 && own < SRV_PLAYER_COUNT && table == g_srv_player_table[own];
        if (facts.user_at_own_table && g_net_own_seat >= 1 && g_net_own_seat <= 4) {
            const int partner_seat = res_partner_seat(g_net_own_seat);
            facts.user_is_partner = partner_seat >= 1 && partner_seat <= 4 && table->seat[partner_seat] == player;
        }
    }
    // This depends on the user's own seat and current event, so it is the same whichever player is
    // asked about.
    facts.partner_chat_allowed = trn_chat_partner_allowed();
    return trn_chat_permission(facts);
}

// CORVANE_LEAST_FORM: the tournament settings are not kept; dummy sees only by the setting
int trn_dummy_sees_declarer()
{
    return 0;
}
int g_trn_seating_mark;


// CORVANE_LEAST_FORM: the tournament's state values after its flags are not kept
void trn_clear_join_state(TourneyRecord *, int) {}

HWND g_trn_entry_fee_dialog;


int trn_chat_partner_allowed()
{
    return trn_partner_chat_rule(g_srv_current_tourney, g_net_own_seat);
}

HWND g_trn_directorcall_hwnd;


int res_free_review_allowed()
{
    if (g_trn_btt_display_on || trn_in_tourney_play() || g_net_broadcast_operator == 1 || g_lobby_movie_send_mode ||
        g_lobby_movie_send_mode2)
        return 0;
    if (g_lobby_view == -4 && !lobby_am_host_of_bidding_table() && !lobby_am_host_of_teaching_table())
        return 0;
    return 1;
}

int trn_draw_country_flag(HDC target, HDC source, int country, int x, int y)
{
    // The country list and the picture slots have separate limits, and the index must lie within
    // both.
    if (!target || country < 0 || country >= g_cfg_country_count || country >= DEAL_FLAG_SLOT_COUNT)
        return 0;
    const DealPicture &flag = g_deal_flag_pictures[country];
    if (!flag.bitmap || flag.width <= 0 || flag.height <= 0)
        return 0;
    HDC pictures = source ? source : CreateCompatibleDC(target);
    if (!pictures)
        return 0;
    const int width = 60, height = trn_btt_flag_height();
    // The old bitmap goes back afterwards because GDI lets a bitmap be selected into one device
    // context at a time; a flag left selected could not be drawn through another.
    HGDIOBJ old = SelectObject(pictures, flag.bitmap);
    const int old_mode = SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, x, y, width, height, pictures, 0, 0, flag.width, flag.height, SRCCOPY);
    SetStretchBltMode(target, old_mode);
    SelectObject(pictures, old);
    if (!source)
        DeleteDC(pictures);
    // FrameRect paints just inside its rectangle, so one pixel more on each side keeps the frame
    // off the picture: at x = 10 the picture covers 10 to 69 and the frame 9 and 70.
    RECT frame = {x - 1, y - 1, x + width + 1, y + height + 1};
    FrameRect(target, &frame, (HBRUSH)GetStockObject(BLACK_BRUSH));
    return 1;
}
