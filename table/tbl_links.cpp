// The text links of the main window (tbl_links.h). The text panel painter
// publishes every link's kind, text range and rectangle in the link tables
// (paint_link_table.h); the links of the table text come first, the chat
// links after g_paint_table_link_count.
#include "table/tbl_links.h"

#include <cstdio>
#include <cstring>

#include "community/chat_services.h"
#include "community/plr_predicates.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/paint_dc.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_status_text.h"
#include "movie/deal_files.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_link_table.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_link_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_popups.h"
#include "table/tbl_profile_hover.h"
#include "table/tbl_services.h"
#include "table/tbl_stepping.h"
#include "table/tbl_world.h"
#include "tourney/trn_services.h"
#include "trainer/book_glossary.h"

// Number of the listed player whose chat name is under the mouse, -1 when there is none.
// hover_chat_name sets it; the press and the hint box read it.
int g_tbl_hover_player = -1;
// Set to 1 once open_linked_file has opened a file.
int g_tbl_opened_by_link;

namespace {

// The HINT values share g_tbl_hover_state with the glossary: -1 is no hint, a value below
// BOOK_GLOSSARY_TERMS is a glossary entry, and these numbers stand for the other links.
// HINT_ARTICLE must stay the lowest of them, because tbl_link_press accepts every state from it
// upwards.
enum {
    HINT_ARTICLE = 9996,
    HINT_TABLE = 9997,
    HINT_FILE = 9998,
    HINT_WEB = 9999,
    HINT_LINK = 10000,
    TIMER_HOVER = 77,
};

const char kServiceName[] = "Velmora Online";

// g_paint_link_count is the index of the last link, not a count, hence the <=; -1 means that there
// are no links. The PAINT_LINKS test keeps the index inside the tables.
bool valid_link(int i)
{
    return i >= 0 && i < PAINT_LINKS && i <= g_paint_link_count;
}

// Links after the table text's are the chat's.
bool chat_link(int i)
{
    return i > g_paint_table_link_count;
}

bool online_chat_link(int i)
{
    return g_net_online == 1 && chat_link(i);
}

TblLinkRect link_rect(int i)
{
    const RECT &r = g_paint_link_rect[i];
    return TblLinkRect{(int)r.left, (int)r.top, (int)r.right, (int)r.bottom};
}

// Gives 0 without a window; tbl_link_hit uses the width only for the upper line of a wrapped link.
int client_width(HWND window)
{
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    return client.right - client.left;
}

bool link_hit(HWND window, int i, int x, int y)
{
    // valid_link comes first so that link_rect never reads outside the table.
    return valid_link(i) && tbl_link_hit(link_rect(i), client_width(window), x, y);
}

void hide_popups()
{
    if (g_tbl_tooltip_window)
        ShowWindow(g_tbl_tooltip_window, SW_HIDE);
    if (g_tbl_profile_window)
        ShowWindow(g_tbl_profile_window, SW_HIDE);
}

// Replays a mouse move at the present cursor position, so that hover and hint follow a change of
// state even though the mouse stands still.
void refresh_hover(HWND window)
{
    POINT pt;
    if (window && GetCursorPos(&pt) && ScreenToClient(window, &pt))
        tbl_on_mouse_move(window, pt.x, pt.y, 0);
}

bool ieq(const char *a, const char *b)
{
    for (; *a && *b; a++, b++) {
        char x = *a >= 'a' && *a <= 'z' ? (char)(*a - 32) : *a;
        char y = *b >= 'a' && *b <= 'z' ? (char)(*b - 32) : *b;
        if (x != y)
            return false;
    }
    // The loop ends at the shorter string; the names are equal only if both ended there.
    return *a == *b;
}

// The first listed player with the name (case ignored), -1 none; for a
// 'B' link a hidden staff member is passed over unless the user is staff.
int listed_player(const char *name, bool skip_hidden)
{
    // An empty name must not match a player slot whose name is empty.
    if (!name[0])
        return -1;
    const bool user_is_staff = g_net_own_player > 0 && g_net_own_player < SRV_PLAYER_COUNT &&
                               g_srv_player_status[g_net_own_player] == 2;
    int count = g_srv_sorted_player_count;
    if (count > SRV_PLAYER_COUNT)
        count = SRV_PLAYER_COUNT;
    for (int k = 0; k < count; k++) {
        const int p = g_srv_sorted_players[k];
        // Player numbers start at 1, so 0 and numbers outside the tables are passed over before
        // the name is read.
        if (p <= 0 || p >= SRV_PLAYER_COUNT || !ieq(srv_player_name(p), name))
            continue;
        if (skip_hidden && !user_is_staff && g_srv_player_invisible[p])
            continue;
        return p;
    }
    return -1;
}

// Steps 3 to 5 of the hover for a chat link online; false when the move
// handling ends (no usable name).
bool hover_chat_name(HWND window, int hit, int old)
{
    char name[TBL_HOVER_NAME_SIZE];
    tbl_chat_name_at(g_app_chat_text, g_app_chat_text ? APP_TEXT_BUFFER_SIZE : 0,
                     g_paint_link_text_start[hit], name, sizeof name);
    // Must be worked out before g_tbl_hover_name is overwritten below.
    const bool changed = strcmp(name, g_tbl_hover_name) != 0;
    if (hit != old) {
        g_tbl_hover_player_pending = g_tbl_hover_table_pending = 0;
        g_lobby_hover_tip_pending = 0;
        // With a delay set, a new name starts the timer, and the pending flag keeps paint_name_box
        // from drawing until it is cleared.
        if (g_cfg_chat_profile_delay != 0 && changed) {
            if (window)
                SetTimer(window, TIMER_HOVER, (UINT)g_cfg_chat_profile_delay, nullptr);
            g_tbl_hover_chat_name_pending = 1;
            if (g_tbl_tooltip_window)
                ShowWindow(g_tbl_tooltip_window, SW_HIDE);
        }
    }
    util_copy_text(g_tbl_hover_name, sizeof g_tbl_hover_name, name);
    // 'B' links search without hidden staff and other kinds search with them, so moving to or from
    // a 'B' link repeats the search even when the name is the same.
    const bool old_was_b = valid_link(old) && chat_link(old) && g_paint_link_kind[old] == 'B';
    if (changed || g_paint_link_kind[hit] == 'B' || old_was_b) {
        g_tbl_hover_player = listed_player(name, g_paint_link_kind[hit] == 'B');
        if (g_tbl_hover_player > 0) {
            // The sign carries the state: a positive number waits for the delay, a negative one
            // lets paint_name_box draw the profile at once. Player 12 is thus stored as 12 with a
            // delay and as -12 without.
            g_tbl_profile_pending =
                g_cfg_chat_profile_delay != 0 ? g_tbl_hover_player : -g_tbl_hover_player;
            tbl_request_repaint(0);
        }
    }
    // Either the link has no name or the player found has lost theirs; both end the hover without
    // a hint.
    if (!name[0] || (g_tbl_hover_player > 0 && !srv_player_name(g_tbl_hover_player)[0])) {
        g_tbl_hover_player = -1;
        g_tbl_hover_state = -1;
        return false;
    }
    // The name is not in the list: it is kept as a typed name, and no profile is due.
    if (g_tbl_hover_player <= 0) {
        util_copy_text(g_plr_typed_name, sizeof g_plr_typed_name, name);
        g_tbl_profile_pending = 0;
    }
    return true;
}

// Gives the value for g_tbl_hover_state. For a 'B' link of the table text it also sets that state
// through the glossary search.
int hint_for_link(int i)
{
    const char kind = g_paint_link_kind[i];
    switch (kind) {
    case 'T': return HINT_TABLE;
    case 'L': return HINT_ARTICLE;
    case 'H':
    case 'W': return HINT_WEB;
    case 'F': return HINT_FILE;
    case 'B':
        // HINT_WEB on an online chat link makes tbl_paint_link_hint draw the name box instead of
        // the web text.
        if (online_chat_link(i))
            return g_tbl_hover_name[0] || g_tbl_hover_player > 0 ? HINT_WEB : -1;
        if (!chat_link(i)) {
            // The search reads g_paint_link_hover and not i, so the caller must have stored the
            // hovered link first, as tbl_link_hover does.
            tbl_find_glossary_term(0);
            return g_tbl_hover_state;
        }
        return HINT_LINK;
    default: return HINT_LINK;
    }
}

// The text a link's range points into.
const char *link_source(int i, size_t *size)
{
    const char *text = chat_link(i) ? g_app_chat_text : g_app_text_buffer_b;
    *size = text ? APP_TEXT_BUFFER_SIZE : 0;
    return text;
}

// Kind 0 matters as well as the -1s: tbl_follow_link then takes the kind from the link table.
void clear_press()
{
    g_paint_link_pressed = -1;
    g_paint_link_pressed_start = g_paint_link_pressed_end = -1;
    g_paint_link_pressed_kind = 0;
}

// A chat name clicked online: the own profile, or a private-chat prompt.
void follow_chat_name(HWND window, const char *copied)
{
    char name[TBL_LINK_ADDRESS_MAX + 1];
    // Works on a copy because the trim cuts the name in place.
    util_copy_text(name, sizeof name, copied);
    tbl_trim_followed_chat_name(name);
    util_copy_text(g_tbl_hover_name, sizeof g_tbl_hover_name, name);
    // Hidden staff are not passed over here, unlike in the hover of a 'B' link.
    const int player = listed_player(g_tbl_hover_name, false);
    if (player <= 0)
        return;   // nobody listed has the name
    if (player == g_net_own_player) {
        g_tbl_hover_state = -1;
        g_paint_link_pressed_start = g_paint_link_pressed_end = -1;
        g_paint_link_pressed_kind = (char)255;
        tbl_request_repaint(0);
        plr_edit_member_profile(1);
        return;
    }
    const int own = g_net_own_seat;
    // Tested ahead of the partner lookup, so tbl_partner_seat gets seats 1 to 4 only.
    const bool seated = own >= 1 && own <= 4;
    if (seated && g_srv_table_seats[tbl_partner_seat(own)] == player && g_net_table_kind != 100 &&
        g_srv_deal_running && !lobby_am_host_of_teaching_table())
        return;   // no private chat with the partner during a deal
    char label[200] = "";
    char format[200] = "";
    lang_text("AE500", format, sizeof format);
    lang_format1(format, label, sizeof label, g_tbl_hover_name);
    util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, label);
    // The prompt starts empty, in chat mode and bound to this player; the recipient has to be set
    // before chat_prompt_text runs.
    g_lobby_input_text[0] = 0;
    g_lobby_input_is_chat = 1;
    g_chat_recipient = player;
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    g_lobby_input_box_x = 140;
    // Places the prompt 95 above the toolbar: a client height of 700 and a toolbar of 40 give 565.
    g_match_prompt_top = client.bottom - g_tbl_toolbar_height - 95;
    // Hover, press and hint are dropped before refresh_hover, so the replayed move looks at all
    // links afresh.
    g_paint_link_hover = -1;
    clear_press();
    g_tbl_hover_state = -1;
    tbl_request_repaint(1);
    refresh_hover(window);
    chat_prompt_text();
}

// Takes range and kind as arguments because the caller may have them from a kept press, while the
// link table can have been repainted since.
void follow_link(int index, int start, int end, char kind)
{
    HWND window = g_tbl_main_window;
    const bool chat_online = g_net_online == 1 && chat_link(index);
    char address[TBL_LINK_ADDRESS_MAX + 1] = "";
    // A text start of -1 marks a link without text of its own. The test has to precede the copy
    // below, which would add nothing for a negative start.
    if (g_net_online == 1 && g_lobby_view == 0 && start == -1) {
        // The upgrade link of the home page: the service's upgrade page,
        // then the program ends so that it can be upgraded.
        snprintf(address, sizeof address, "%s/online/up.html", g_cfg_help_site);
        // The program ends only if the page was really opened; after a failure it keeps running.
        if (tbl_open_link_address(window, address))
            PostQuitMessage(0);
        return;
    }
    // The prefix lets a link text without a scheme pass the address check, which drops it again if
    // the text names its own. An online chat text gets none, since it may be a player's name.
    if (!chat_online)
        util_copy_text(address, sizeof address, "http:\\\\");
    size_t size = 0;
    const char *text = link_source(index, &size);
    tbl_append_link_text(text, size, start, end, chat_link(index) ? 1 : 0,
                         chat_link(index) ? 0 : 1, address, sizeof address);
    // Online, a chat link of any kind but 'W' is treated as a player's name.
    if (chat_online && kind != 'W') {
        follow_chat_name(window, address);
        return;
    }
    // Link ranges may take in one blank at the end, and the address check refuses blanks anywhere.
    const size_t n = strlen(address);
    if (n > 0 && address[n - 1] == ' ')
        address[n - 1] = 0;
    tbl_open_link_address(window, address);
}

// The visible text start of the link that the actions of a deal or file
// link read: the kept press, else the hovered link.
int acting_start()
{
    // With neither a press nor a hovered link the result is -1, which tbl_link_target_name
    // refuses.
    if (g_paint_link_pressed_start >= 0)
        return g_paint_link_pressed_start;
    return valid_link(g_paint_link_hover) ? g_paint_link_text_start[g_paint_link_hover] : -1;
}

void goto_linked_deal(int start)
{
    // A name that cannot be read returns here, before any replay state is touched.
    if (!tbl_link_target_name(g_app_text_buffer_b, g_app_text_buffer_b ? APP_TEXT_BUFFER_SIZE : 0,
                              start, g_tbl_link_target, sizeof g_tbl_link_target))
        return;
    // The movie runs again from its start, quietly, and goes on step by
    // step while it seeks: the interpreter ends the seek at the deal record
    // named g_tbl_link_target (seek state 0, pausing at its first stop) or
    // at the movie's end (seek state 3). Bounded by the steps a movie holds.
    g_tbl_replay_mode = 2;
    g_lin_run_state = 1;
    g_tbl_rewind_stop = 0;
    g_tbl_hover_state = -1;
    g_lin_target_step = -1;
    g_lin_seek_state = 1;
    const int value = app_variation_current_value();
    // The start value is passed negated: a positive variation value wins, then the last page if
    // above 1, else 1. Value 0 with last page 6 gives -6.
    lin_run_movie(value > 0 ? -value : (g_lin_last_page > 1 ? -g_lin_last_page : -1), lin_loaded_source());
    // Runs while the seek is open, the movie has a place to resume and no stop was asked for, for
    // at most 300000 steps.
    for (int steps = 0; steps < 3000 * 100 && g_lin_seek_state == 1 && g_lin_resume_pos > 0 &&
                        !g_tbl_rewind_stop;
         steps++)
        movie_continue();
    // Read before the state is reset. Every ending but 0 counts as not found, including a stop or
    // a used-up step limit.
    const bool found = g_lin_seek_state == 0;
    g_lin_seek_state = 0;
    g_tbl_link_target[0] = 0;
    g_tbl_replay_mode = 0;
    g_lin_run_state = 0;
    g_tbl_rewind_stop = 0;
    if (g_rules_board_remap_on)
        g_match_score_sheet_shown = found ? 0 : 1;
    tbl_update_nav_buttons();
    tbl_request_repaint(0);
    // The message comes last, when the replay and seek states are already reset.
    if (!found)
        app_message_box(g_tbl_main_window, "Deal record not found.", "Error",
                        MB_OK | MB_ICONEXCLAMATION);
}

void open_linked_file(int start)
{
    char name[sizeof g_tbl_link_target];
    if (!tbl_link_target_name(g_app_text_buffer_b, g_app_text_buffer_b ? APP_TEXT_BUFFER_SIZE : 0,
                              start, name, sizeof name))
        return;
    // Only a plain name that the opener takes whole: it is looked for in the
    // deal folders and never names a path.
    if (!util_is_plain_file_name(name, sizeof g_lin_link_name - 1)) {
        DBG_WRITE(-1, "GEN", "Refused file link: %s", name);
        return;
    }
    // The global target is filled only after the name has passed, and is emptied again once the
    // opener returns.
    util_copy_text(g_tbl_link_target, sizeof g_tbl_link_target, name);
    tbl_clear_hover_hint();
    if (lin_open_linked_file(1))
        g_tbl_opened_by_link = 1;
    g_tbl_link_target[0] = 0;
}

} // namespace

bool tbl_open_link_address(HWND owner, const char *address)
{
    // Only this checked copy goes to the shell, never the address as it was passed in.
    char checked[TBL_LINK_ADDRESS_MAX + 8];
    if (!tbl_link_url_check(address, checked, sizeof checked)) {
        char shown[120];
        util_copy_text(shown, sizeof shown, address ? address : "");
        // Control characters become '?', so the refused text stays on one line of the log.
        for (char *p = shown; *p; p++)
            if ((unsigned char)*p < ' ')
                *p = '?';
        DBG_WRITE(-1, "GEN", "Refused to open link: %s", shown);
        return false;
    }
    HINSTANCE rc = app_shell_execute(owner, "open", checked, "", "", SW_SHOWNORMAL);
    // ShellExecute reports success with a value above 32; lower values are error codes.
    return (INT_PTR)rc > 32;
}

bool tbl_link_hover(HWND window, int x, int y)
{
    const int old = g_paint_link_hover;
    const int pressed = g_paint_link_pressed;
    int hit = -1;
    // The first link that is hit wins, so table text links come before chat links where they
    // overlap. The <= fits the last-index meaning of g_paint_link_count.
    for (int i = 0; i <= g_paint_link_count && i < PAINT_LINKS; i++) {
        // While a link is held down no other link can become the hovered one.
        if (pressed >= 0 && i != pressed)
            continue;
        const char kind = g_paint_link_kind[i];
        // In the online chat only these three kinds react to the mouse.
        if (online_chat_link(i) && kind != 'B' && kind != 'H' && kind != 'W')
            continue;
        if (link_hit(window, i, x, y)) {
            hit = i;
            break;
        }
    }
    // Stored before the hint is chosen, because the glossary search reads it.
    g_paint_link_hover = hit;
    // The name is worked out on each move, except while the mouse rests on the same link and its
    // profile is already due for drawing.
    if (hit >= 0 && online_chat_link(hit) && !(hit == old && g_tbl_profile_pending < 0)) {
        if (!hover_chat_name(window, hit, old))
            return false;
    }
    if (hit != old) {
        hide_popups();
        if (hit >= 0) {
            const int before = g_tbl_hover_state;
            g_tbl_hover_state = hint_for_link(hit);
            // The hook runs only when a hint appears where none was, not on a change from one hint
            // to another or during a press.
            if (g_tbl_hover_state >= 0 && before < 0 && pressed < 0)
                app_empty_window_hook(window);
            tbl_request_repaint(0);
            return true;
        }
    }
    // Reached with no link under the mouse: takes back the hint, the name and the profile once,
    // since the state is -1 afterwards.
    if (hit < 0 && g_tbl_hover_state >= 0) {
        g_tbl_hover_state = -1;
        g_tbl_hover_name[0] = 0;
        g_tbl_profile_pending = 0;
        // The hover timer is shared, so it is stopped only if no player, table or lobby tip still
        // waits for it.
        if (!g_tbl_hover_player_pending && !g_tbl_hover_table_pending && !g_lobby_hover_tip_pending &&
            window)
            KillTimer(window, TIMER_HOVER);
        if (pressed < 0)
            app_empty_hook();
        tbl_request_repaint(0);
    }
    return true;
}

bool tbl_link_press(HWND window, int x, int y)
{
    const int i = g_paint_link_hover;
    // Uses the link found by the last mouse move. No hint and glossary entries lie below
    // HINT_ARTICLE, so a click on a glossary term is left to the caller.
    if (g_tbl_hover_state < HINT_ARTICLE || !link_hit(window, i, x, y))
        return false;
    g_paint_link_pressed = i;
    if (chat_link(i) && g_paint_link_kind[i] != 'W' && g_tbl_hover_player > 0 &&
        g_tbl_hover_player != g_net_own_player && !plr_can_chat_privately(g_tbl_hover_player)) {
        // The click still counts as handled, but with no pressed link the release follows nothing.
        g_paint_link_pressed = -1;   // no private chat with this player
        return true;
    }
    // Range and kind are kept apart from the link table, which the painter may fill anew before
    // the button is released.
    g_paint_link_pressed_start = g_paint_link_text_start[i];
    g_paint_link_pressed_end = g_paint_link_text_end[i];
    g_paint_link_pressed_kind = g_paint_link_kind[i];
    g_tbl_hover_chat_name_pending = 0;
    // A press does not wait for the delay: the player is looked up again by name and the sign
    // turned, so the profile is drawn at the next painting.
    if (g_tbl_profile_pending > 0) {
        const int player = tbl_find_player_named(g_srv_player_names, SRV_PLAYER_COUNT,
                                                 g_srv_lowest_player, g_srv_max_player,
                                                 g_tbl_hover_name);
        if (player > 0)
            g_tbl_profile_pending = -player;
    }
    tbl_request_repaint(1);
    return true;
}

bool tbl_link_release(HWND window, int x, int y)
{
    const int i = g_paint_link_pressed;
    if (!valid_link(i))
        return false;
    // Copied out because clear_press wipes them before the link is followed.
    const int start = g_paint_link_pressed_start, end = g_paint_link_pressed_end;
    const char kind = g_paint_link_pressed_kind;
    // Releasing outside the link cancels it: the press is cleared, but nothing is followed.
    bool hit = link_hit(window, i, x, y);
    // Chat links are followed while the press is still recorded; clearing hit keeps the switch
    // below from following them a second time.
    if (hit && chat_link(i)) {
        follow_link(i, start, end, kind);
        hit = false;   // handled
    }
    clear_press();
    g_tbl_hover_state = -1;
    tbl_end_trick_pause();
    tbl_request_repaint(0);
    app_empty_hook();
    // Comes after clear_press, as a recorded press would limit the hover to that one link.
    refresh_hover(window);
    if (hit) {
        switch (kind) {
        case 'T': lobby_join_linked_table_stub(); break;
        case 'L':
            // Hands the join the position of the link's text, as the press itself is already
            // cleared.
            g_lobby_text_link_start = start;
            lobby_join_table_from_text_link();
            break;
        case 'G':
            // Empties the link table, so valid_link refuses every index until the painter
            // publishes links again. The saved start still finds the name in the text.
            g_paint_link_count = -1;
            g_lin_resume_board = 0;
            goto_linked_deal(start);
            break;
        case 'F':
            g_paint_link_count = -1;
            open_linked_file(start);
            break;
        default: follow_link(i, start, end, kind); break;
        }
    }
    g_paint_link_hover = -1;
    g_paint_link_pressed_start = -1;
    return true;
}

// Leaves its result in g_tbl_hover_state: the entry of the hovered term, or -1. The argument is
// not used.
void tbl_find_glossary_term(int)
{
    g_tbl_hover_state = -1;
    const int i = g_paint_link_hover;
    if (!valid_link(i) || !g_app_text_buffer_b)
        return;
    // g_book_glossary_last is the index of the last term and is held inside the table.
    int last = g_book_glossary_last;
    if (last >= BOOK_GLOSSARY_TERMS)
        last = BOOK_GLOSSARY_TERMS - 1;
    const int k = tbl_find_term(g_app_text_buffer_b, APP_TEXT_BUFFER_SIZE,
                                g_paint_link_text_start[i], g_paint_link_text_end[i],
                                g_book_glossary_terms, last);
    // A term's index is not its entry's: if term 7 has entry 3, the hint state becomes 3. An entry
    // outside the table shows no hint.
    if (k >= 0 && g_book_glossary_entry[k] >= 0 && g_book_glossary_entry[k] < BOOK_GLOSSARY_TERMS)
        g_tbl_hover_state = g_book_glossary_entry[k];
}

void tbl_follow_link()
{
    const int i = g_paint_link_pressed >= 0 ? g_paint_link_pressed : g_paint_link_hover;
    if (!valid_link(i))
        return;
    // Range and kind fall back separately: a kept start brings its own end, while the kind comes
    // from the link table only if the kept one is 0.
    const bool kept = g_paint_link_pressed_start >= 0;
    follow_link(i, kept ? g_paint_link_pressed_start : g_paint_link_text_start[i],
                kept ? g_paint_link_pressed_end : g_paint_link_text_end[i],
                g_paint_link_pressed_kind ? g_paint_link_pressed_kind : g_paint_link_kind[i]);
}

void tbl_goto_linked_deal()
{
    goto_linked_deal(acting_start());
}

void tbl_open_linked_file()
{
    open_linked_file(acting_start());
}

void tbl_clear_hover_hint()
{
    // Without a hint nothing is touched, not even the link table.
    if (g_tbl_hover_state < 0)
        return;
    // Drops the links together with the hint; they cannot be hit again until the requested
    // painting publishes them.
    g_tbl_hover_state = g_paint_link_hover = g_paint_link_count = -1;
    app_empty_hook();
    tbl_request_table_repaint(0);
}

// ---- The hint box ----

namespace {

// Edges in client pixels, measured from the link rectangles.
struct HintBox {
    int left, top, right, bottom;
};

// Draws the rounded box in the tooltip colours with text inset by 5.
void draw_box(HDC dc, const HintBox &b, const char *text, UINT format)
{
    PaintDcSelection keep(dc);
    SelectObject(dc, g_cfg_brush_tooltip ? (HGDIOBJ)g_cfg_brush_tooltip : GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // Raises the top of the frame only; the text keeps its place.
    const int lift = g_cfg_ui_language == 12 ? 3 : 0;
    RoundRect(dc, b.left, b.top - lift, b.right, b.bottom, 8, 8);
    // paint_name_box passes no text, because it writes its lines itself.
    if (!text)
        return;
    SetTextColor(dc, g_cfg_fg_tooltip);
    SetBkMode(dc, TRANSPARENT);
    RECT r = {b.left + 5, b.top, b.right - 5, b.bottom};
    DrawTextA(dc, text, -1, &r, format);
}

void paint_name_box(HDC dc, int client_w, int client_h, int link)
{
    if (g_tbl_hover_chat_name_pending)
        return;   // the chat-name delay runs
    char line1[LOBBY_STATUS_TEXT_SIZE] = "", line2[LOBBY_STATUS_TEXT_SIZE] = "";
    char action[420] = "", part[200] = "";
    const int p = g_tbl_hover_player;
    // Three cases: the own name offers one action, another listed player gets status lines and two
    // actions, and an unlisted name gets the profile action alone.
    if (p > 0 && p == g_net_own_player) {
        lang_text("AG000", line1, sizeof line1);
        lang_text("AG034", action, sizeof action);
    } else if (p > 0) {
        lobby_format_user_status(p, line1, line2, 1);
        lang_text(plr_can_chat_privately(p) ? "AG002" : "AG012", action, sizeof action);
        lang_text("AG034", part, sizeof part);
        // Appends behind the first action, bounded by the room left in the buffer.
        const size_t n = strlen(action);
        snprintf(action + n, sizeof action - n, " %s", part);
    } else {
        lang_text("AG034", action, sizeof action);
    }
    const char *lines[3] = {line1, line2, action};
    int widest = 0, status_lines = 0;
    for (int k = 0; k < 3; k++) {
        SIZE s = {0, 0};
        GetTextExtentPoint32A(dc, lines[k], (int)strlen(lines[k]), &s);
        if (s.cx > widest)
            widest = s.cx;
        // Only the two status lines count here; the action line is already part of the base
        // height.
        if (k < 2 && lines[k][0])
            status_lines++;
    }
    const RECT &r = g_paint_link_rect[link];
    HintBox b;
    b.left = g_lobby_view == 8 ? 110 : 10;
    b.right = b.left + widest + 10;
    // 19 covers the action line and the margins: two status lines give 51, none gives 19.
    const int height = 19 + 16 * status_lines;
    b.bottom = r.top - 5;
    // Too high up in this view, the box goes below the link. 24 + 16 per status line is the height
    // plus 5, so with r.bottom 296 and two status lines it runs from 301 to 352.
    if (g_lobby_view == 8 && b.bottom < 300)
        b.bottom = r.bottom + 24 + 16 * status_lines;
    if (b.bottom - height < 0)
        b.bottom = r.bottom + height + 5;
    // Applied last, so keeping clear of the toolbar outweighs the placements above.
    if (b.bottom > client_h - g_tbl_toolbar_height)
        b.bottom = client_h - g_tbl_toolbar_height;
    b.top = b.bottom - height;
    (void)client_w;
    draw_box(dc, b, nullptr, 0);
    SetTextColor(dc, g_cfg_fg_tooltip);
    SetBkMode(dc, TRANSPARENT);
    int y = b.top + 5 + (g_cfg_ui_language == 12 ? 2 : 0);
    for (int k = 0; k < 3; k++) {
        if (!lines[k][0])
            continue;
        TextOutA(dc, b.left + 5, y, lines[k], (int)strlen(lines[k]));
        y += 16;
    }
    tbl_set_hover_box(b.left, b.top, b.right, b.bottom, "", "", "", "");
    tbl_show_tooltip_window(b.left, b.top, b.right - b.left, b.bottom - b.top);
    // The negative value holds the player's number, so it is negated back for the painter.
    if (g_tbl_profile_pending < 0)
        g_tbl_world.paint_player_profile(dc, -g_tbl_profile_pending);
}

} // namespace

void tbl_paint_link_hint(HDC dc)
{
    const int state = g_tbl_hover_state;
    const int link = g_paint_link_hover;
    if (!dc || state < 0 || !valid_link(link))
        return;
    // A memory DC belongs to no window, so the main window then supplies the client size.
    HWND window = WindowFromDC(dc);
    if (!window)
        window = g_tbl_main_window;
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    const int client_w = client.right, client_h = client.bottom;
    const bool chat_online = online_chat_link(link);
    const bool upgrade = g_net_online == 1 && g_lobby_view == 0 && g_paint_link_text_start[link] == -1;
    char text[BOOK_GLOSSARY_TEXT_SIZE < 2000 ? BOOK_GLOSSARY_TEXT_SIZE : 2000] = "";
    bool web_kind = false;
    if (state == HINT_TABLE) {
        util_copy_text(text, sizeof text, "Click to go to this table");
    } else if (state == HINT_ARTICLE) {
        util_copy_text(text, sizeof text, "Click to upload this article");
    } else if (state == HINT_LINK || state == HINT_FILE) {
        lang_text("AG024", text, sizeof text);
    } else if (state == HINT_WEB) {
        // The name box replaces the text hint for online chat names; a press on a 'W' link keeps
        // the web text.
        if (chat_online && g_paint_link_kind[link] != 'W' && g_paint_link_pressed_kind != 'W') {
            PaintDcSelection keep(dc);
            if (g_tbl_font_text)
                SelectObject(dc, g_tbl_font_text);
            paint_name_box(dc, client_w, client_h, link);
            return;
        }
        if (upgrade)
            snprintf(text, sizeof text,
                     "Click to exit %s and go to the web page where you can upgrade your version",
                     kServiceName);
        else
            lang_text("AG026", text, sizeof text);
        web_kind = !upgrade;
    } else if (state < BOOK_GLOSSARY_TERMS) {
        book_glossary_entry_text(state, text, sizeof text);
    } else {
        return;
    }
    if (!text[0])
        return;

    PaintDcSelection keep(dc);
    // The font has to be selected before the text is measured, or the box would not fit it.
    if (g_tbl_font_text)
        SelectObject(dc, g_tbl_font_text);
    // Widest box allowed: in a client 1000 wide 900 for most hints and 675 for a web hint.
    int limit = client_w * 9 / 10;
    if (web_kind)
        limit = limit * 3 / 4;
    else if (upgrade)
        limit = limit * 112 / 100;
    SIZE extent = {0, 0};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &extent);
    int width, height;
    UINT format = DT_LEFT | DT_TOP | DT_NOPREFIX | DT_WORDBREAK;
    // The 10 is the inset of 5 on both sides. A text that fits stays on one line; a longer one
    // takes the full limit, and DT_CALCRECT measures its wrapped height without drawing.
    if (extent.cx < limit - 10) {
        width = extent.cx + 10;
        height = g_paint_line_height - 3;
    } else {
        RECT measure = {0, 0, limit - 10, 0};
        DrawTextA(dc, text, -1, &measure, format | DT_CALCRECT);
        width = limit;
        height = (measure.bottom - measure.top) + 3;
    }

    const RECT &r = g_paint_link_rect[link];
    HintBox b;
    b.bottom = r.top - 4;
    // These shifts add up: normally the box ends 4 above the link, in these views 1 below its top
    // edge, and 4 lower still for online chat.
    if (g_lobby_view == -4 || (g_net_online == 1 && g_lobby_view == 8))
        b.bottom += 5;
    if (chat_online)
        b.bottom += 4;
    b.top = b.bottom - height;
    if (g_net_online == 1 && g_lobby_view == 8 && b.top < 85) {
        b.top = 85;
        b.bottom = b.top + height;
    }
    // No room above the link: the box goes 4 below it instead.
    if (b.top < 0) {
        b.top = r.bottom + 4;
        b.bottom = b.top + height;
    }
    // A web hint keeps clear of the lobby's scroll bars.
    int place_w = client_w;
    if (web_kind && (g_lobby_list_scrollbar_shown || g_lobby_text_scrollbar))
        place_w -= g_lobby_view == -4 ? 112 : 30;
    // A link starting in the right half gets its box on the left, any other on the right. With
    // r.left 700 and width 300 the box runs from 400 to 700.
    if (r.left > place_w / 2) {
        b.right = r.left;
        // Keeps the left edge at 5 or more.
        if (b.right < width + 5)
            b.right = width + 5;
        b.left = b.right - width;
    } else {
        b.left = r.right;
        // Keeps 5 free at the right: with place_w 1000, r.right 450 and width 600 the left edge
        // moves to 395.
        if (b.left > place_w - 5 - width)
            b.left = place_w - 5 - width;
        b.right = b.left + width;
    }
    draw_box(dc, b, text, format);
    tbl_set_hover_box(b.left, b.top, b.right, b.bottom, "", "", "", "");
}
