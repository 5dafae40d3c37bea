// The lobby's navigation buttons: which action a released slot takes in
// each view, where up one level leads, and the request bytes those actions
// send. Window-free.
#include "lobby/lobby_nav_requests.h"

#include <cstdio>
#include <cstring>

#include "lobby/lobby_views.h"

namespace {

// Decides from a LobbyNavFacts snapshot what a navigation slot does, and writes the request bytes
// for such actions. lobby_nav_action turns page layout slots into classic numbers, asks
// view_action for an entry of the view, and otherwise falls back to general answers for up one
// level, the home row and the people box. lobby_up_level_view tells where going up leads. The
// builders pass the result of snprintf through finish. No state is kept and nothing is sent here,
// so the caller carries out the choice.
LobbyNavChoice choice(LobbyNavAction action, int arg = 0)
{
    return LobbyNavChoice{action, arg};
}

// Slots 1-4 of the views whose strip holds only "back".
bool back_only_view(const LobbyNavFacts &f)
{
    return f.content_open || f.view == LOBBY_VIEW_ARTICLES || f.view == LOBBY_VIEW_SHOP ||
           f.view == LOBBY_VIEW_SHOP_LIST;
}

// The table in the classic numbering; returns false when the slot has no
// entry of its own in the view.
bool view_action(const LobbyNavFacts &f, int s, LobbyNavChoice *out)
{
    const int v = f.view;
    // Tested before the views, so an open content page takes over slots 1 to 4 of the view under
    // it; slot 0 is still decided below.
    if (s >= 1 && s <= 4 && back_only_view(f)) {
        *out = choice(s == 1 ? LOBBY_NAV_BACK : LOBBY_NAV_NOTHING);
        return true;
    }
    if (v == LOBBY_VIEW_MONEY_ROOMS) {
        if (s == 0) *out = choice(LOBBY_NAV_CLOSE_PAGES_BACK);
        else if (s == 1) *out = choice(LOBBY_NAV_MONEY_ROOM_LIST);
        else if (s == 2) *out = choice(LOBBY_NAV_MONEY_ROOM_REQUEST, 0);
        else return false;
        return true;
    }
    // Must come before the general room tables entries, which would give slots 2 and 3 of a money
    // room other actions.
    if (v == LOBBY_VIEW_ROOM_TABLES && f.money_room) {
        if (s == 0) *out = choice(LOBBY_NAV_BACK);
        else if (s == 1) *out = choice(LOBBY_NAV_MONEY_START_TABLE);
        else if (s == 2) *out = choice(LOBBY_NAV_MONEY_ROOM_LIST);
        else if (s == 3) *out = choice(LOBBY_NAV_MONEY_ROOM_REQUEST, f.room);
        else return false;
        return true;
    }
    if ((v == LOBBY_VIEW_HOME && f.classic) || v == LOBBY_VIEW_ROOM_TABLES) {
        // The menu's slot is computed from the view's number, so renumbering these views would
        // move the menu to another slot.
        if (s == 3 - v) {
            *out = choice(v == LOBBY_VIEW_ROOM_TABLES ? LOBBY_NAV_TABLE_FILTER_MENU
                                                      : LOBBY_NAV_PEOPLE_MENU);
            return true;
        }
    }
    switch (v) {
    case LOBBY_VIEW_TOURNEY_PAGE: {
        const int run = f.tourney_run_state;
        if (s == 0) {
            *out = choice(LOBBY_NAV_LEAVE_TOURNEY);
        } else if (s == 1) {
            // The order matters: a running tournament offers the substitute entry only to users
            // not registered in it, and a registered user gets nothing from this slot while it
            // runs.
            if (run == 1 && !f.tourney_registered) *out = choice(LOBBY_NAV_TOURNEY_SUBSTITUTE);
            else if (run == 4) *out = choice(LOBBY_NAV_TOURNEY_FINAL_PAGE);
            else if (run == 0) *out = choice(LOBBY_NAV_TOURNEY_REGISTER);
            else *out = choice(LOBBY_NAV_NOTHING);
        } else if ((s == 2 && run > 0) || (s == 3 && run <= 0)) {
            *out = choice(LOBBY_NAV_TOURNEY_PAGE);
        } else if (s == 2) {
            *out = choice(LOBBY_NAV_PARTNERSHIP_DESK);
        } else {
            return false;
        }
        return true;
    }
    case LOBBY_VIEW_TOURNEY_LIST:
        if (s == 1) *out = choice(LOBBY_NAV_TOURNEY_LIST_PAGE);
        else if (s == 2)
            *out = choice(f.team_match_mode ? LOBBY_NAV_TEAM_MATCH_DIALOG : LOBBY_NAV_TOURNEY_DIALOG);
        else return false;
        return true;
    case LOBBY_VIEW_BROADCASTS:
        // The green slot that offers the big-team display ("Click for latest
        // standings and scores of: ...") turns it on as its text says.
        if (s == 2 && f.btt_offered && !f.btt_on) {
            *out = choice(LOBBY_NAV_BTT_DISPLAY);
            return true;
        }
        if (s != 1) return false;
        // A special account operates a broadcast only below 32 tables; at 32 it gets the same
        // choice as other users.
        if (f.special_account && f.broadcast_tables < 32) *out = choice(LOBBY_NAV_BROADCAST_OPERATE);
        else if (!f.btt_offered || f.btt_on) *out = choice(LOBBY_NAV_BROADCAST_WEB_PAGE);
        else *out = choice(LOBBY_NAV_BTT_DISPLAY);
        return true;
    case LOBBY_VIEW_ROOM_TABLES:
        if (s == 1) *out = choice(LOBBY_NAV_START_TABLE);
        else if (s == 3) *out = choice(LOBBY_NAV_ROOM_NEWS);
        else return false;
        return true;
    case LOBBY_VIEW_CHAT_ROOMS:
    case LOBBY_VIEW_BIDDING_TABLES:
        if (s == 1) *out = choice(LOBBY_NAV_START_TABLE);
        else if (s == 2 && f.classic) *out = choice(LOBBY_NAV_FIND_PLAYER);
        else return false;
        return true;
    case LOBBY_VIEW_CHAT_ROOM:
        if (s != 1 && s != 2) return false;
        *out = choice(LOBBY_NAV_SEND_MOVIE, s);
        return true;
    case LOBBY_VIEW_TRAINING_ROOMS:
        if (s == 1) *out = choice(LOBBY_NAV_BEGINNER_COURSE);
        else if (!f.classic) return false;
        else if (s == 2) *out = choice(LOBBY_NAV_STANDARD_COURSE);
        else if (s == 3) *out = choice(LOBBY_NAV_KESTRUM_DEMO);
        else if (s == 4) *out = choice(LOBBY_NAV_SHOW_VIEW, LOBBY_VIEW_BIDDING_TABLES);
        else if (s == 5) *out = choice(LOBBY_NAV_SHOW_VIEW, LOBBY_VIEW_DOUBLE_DUMMY);
        else return false;
        return true;
    case LOBBY_VIEW_PLAY_HUB:
        if (s != 1) return false;
        *out = choice(f.find_game_on ? LOBBY_NAV_FIND_GAME : LOBBY_NAV_NOTHING);
        return true;
    case LOBBY_VIEW_DOUBLE_DUMMY:
        // Slots 1 to 4 become columns 0 to 3.
        if (!f.classic || s < 1 || s > 4) return false;
        *out = choice(LOBBY_NAV_SORT_DD_LIST, s - 1);
        return true;
    default:
        return false;
    }
}

// Turns the result of snprintf, which leaves out the NUL, into the length to send. Three
// characters give 4 when size is at least 4; with size 3 the text was cut, so the buffer is
// emptied and 0 returned.
int finish(char *out, size_t size, int length)
{
    if (length < 0 || (size_t)length >= size) {
        if (size > 0)
            out[0] = '\0';
        return 0;
    }
    return length + 1;
}

} // namespace

LobbyNavChoice lobby_nav_action(const LobbyNavFacts &f, int slot)
{
    // A slot out of range does nothing, without the warning that LOBBY_NAV_NO_ACTION stands for.
    if (slot < 0 || slot > 12)
        return choice(LOBBY_NAV_NOTHING);
    int s = slot;
    if (!f.classic && f.page_layout) {
        if (s == 0)
            return choice(LOBBY_NAV_BACK);
        if (s == 1)
            return choice(LOBBY_NAV_HOME);
        // Slots 2 to 9 become 1 to 8, because home took a place in the strip; 10, 11 and 12 keep
        // their numbers.
        if (s < 10)
            s--;
    }
    LobbyNavChoice c = choice(LOBBY_NAV_NO_ACTION);
    // Slot 10 skips the view's table, since the people box is decided at the end by the layout and
    // not by the view.
    if (s != 10 && view_action(f, s, &c))
        return c;
    // Reached only when the view has no slot 0 entry of its own, as the tournament page and the
    // money views do.
    if (s == 0 && f.view > 0)
        return choice(LOBBY_NAV_UP_LEVEL);
    if (f.view == LOBBY_VIEW_HOME && f.classic) {
        switch (s) {
        case 0: return choice(LOBBY_NAV_HOME_BUTTON, LOBBY_VIEW_PLAY_HUB);
        case 1: return choice(LOBBY_NAV_HOME_BUTTON, LOBBY_VIEW_EXPLORE_HUB);
        case 2: return choice(LOBBY_NAV_HOME_BUTTON, LOBBY_VIEW_SHOP);
        case 11: return choice(LOBBY_NAV_HOME_BUTTON, LOBBY_VIEW_TOURNEY_LIST);
        case 12: return choice(LOBBY_NAV_HOME_BUTTON, LOBBY_VIEW_SHOP);
        default: break;
        }
    }
    if (s == 10 && !f.classic)
        return choice(LOBBY_NAV_PEOPLE_MENU);
    // Only the classic lobby gets this far with slot 10, and outside the home view it ends in the
    // warning.
    if (s == 10 && f.view == LOBBY_VIEW_HOME)
        return choice(LOBBY_NAV_NEWS_WINDOW);
    return choice(LOBBY_NAV_NO_ACTION);
}

int lobby_up_level_view(const LobbyNavFacts &f, int service_club, int *club_request)
{
    *club_request = 0;
    const int v = f.view;
    // Rooms 0 to 99 lead to the club list whatever service_club says; room 100 leads to the play
    // hub for a service club, else to the club list. A negative room sends no club request and
    // goes on to the switch, which gives the play hub.
    if (v == LOBBY_VIEW_ROOM_TABLES && f.room >= 0) {
        *club_request = 1;
        if (f.room <= 99)
            return LOBBY_VIEW_CLUB_LIST;
        return service_club ? LOBBY_VIEW_PLAY_HUB : LOBBY_VIEW_CLUB_LIST;
    }
    switch (v) {
    case LOBBY_VIEW_CLUB_LIST: return LOBBY_VIEW_PLAY_HUB;
    case LOBBY_VIEW_LECTURE_HALL: return -1;
    case LOBBY_VIEW_CHAT_ROOM: return -1;
    case LOBBY_VIEW_ROOM_TABLES: return LOBBY_VIEW_PLAY_HUB;
    case LOBBY_VIEW_BIDDING_TABLES:
    case LOBBY_VIEW_DOUBLE_DUMMY: return LOBBY_VIEW_EXPLORE_HUB;
    case LOBBY_VIEW_TOURNEY_LIST: return LOBBY_VIEW_PLAY_HUB;
    case LOBBY_VIEW_CHAT_ROOMS:
    case LOBBY_VIEW_ARTICLES:
    case LOBBY_VIEW_BROADCASTS: return LOBBY_VIEW_EXPLORE_HUB;
    case LOBBY_VIEW_SHOP_LIST: return f.classic ? LOBBY_VIEW_EXPLORE_HUB : LOBBY_VIEW_HOME;
    default: return LOBBY_VIEW_HOME;
    }
}

int lobby_build_room_news_request(const char *room_name, char *out, size_t size)
{
    if (room_name == nullptr || room_name[0] == '\0')
        return finish(out, size, snprintf(out, size, "%c%cclubnews/mainclub.lin", 11, 100));
    return finish(out, size, snprintf(out, size, "%c%cclubnews/%s.lin", 11, 100, room_name));
}

int lobby_build_find_game_request(char *out, size_t size)
{
    return finish(out, size, snprintf(out, size, "%c%c%c", 15, 'z', 10));
}

int lobby_build_club_request(const char *room_name, char *out, size_t size)
{
    return finish(out, size, snprintf(out, size, "%c%c%s", 24, 'C', room_name ? room_name : ""));
}

int lobby_build_broadcast_table_request(int saved_channel, char *out, size_t size)
{
    // Channel 5 makes six bytes, returned as 7 with the NUL; channel 0 makes four, returned as 5.
    // A 0 must not be written, as it would end the text early for anything reading it as a string.
    if (saved_channel >= 1 && saved_channel <= 253)
        return finish(out, size, snprintf(out, size, "%c%c%c%c%c%c", 9, 1, 1, 212, saved_channel, 255));
    return finish(out, size, snprintf(out, size, "%c%c%c%c", 9, 1, 1, 212));
}

int lobby_build_broadcast_options_request(const char *user_name, char *out, size_t size)
{
    const char *n = user_name ? user_name : "";
    // Limits the reading as well as the copy, so no byte past the tenth is looked at. A name of 12
    // characters gives 5 + 4 * 10 + 3 = 48 bytes, returned as 49.
    const int w = (int)strnlen(n, 10);
    return finish(out, size,
                  snprintf(out, size, "%c%c%c%c%c%.*s,%.*s,%.*s,%.*s", 16, 5, 1, 2, 1, w, n, w, n,
                           w, n, w, n));
}

int lobby_vugraph_text_ok(const char *text, size_t length)
{
    if (text == nullptr || length < 3 || memcmp(text, "vg|", 3) != 0)
        return 0;
    for (size_t i = 0; i < length; i++) {
        // Unsigned, so that characters above 127 do not count as negative and fail the test below;
        // a tab, 9, does fail it.
        const unsigned char c = (unsigned char)text[i];
        if (c < 32 && c != '\n' && c != '\r')
            return 0;
    }
    return 1;
}

char lobby_vugraph_room_answer(const char *answer)
{
    // A null answer counts as both rooms, like an empty one.
    if (answer == nullptr)
        return 'B';
    const char c = answer[0];
    if (c == 'O' || c == 'o')
        return 'O';
    if (c == 'C' || c == 'c')
        return 'C';
    return 'B';
}
