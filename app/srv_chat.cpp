// The chat lines the server sends: which are dropped, hidden or shown, how
// a shown line is labelled and where its bubble goes. The decisions are in
// core/srv_chat_rules.cpp; this handler reads the client's state into them
// and carries them out (chat text, sound, log, speech, bubble, deal offer).
#include <cstring>
#include <string>

#include "app/srv_chain.h"
#include "app/srv_users.h"
#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_session.h"
#include "core/srv_chat_rules.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_chat_log.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"

namespace {

// Null stands both for a number outside the player array and for a null entry in it, so callers
// test the pointer before reading the table.
const TableRecord *table_of(int player)
{
    return player >= 0 && player < SRV_PLAYER_COUNT ? g_srv_player_table[player] : nullptr;
}

// A number outside the array reads as flag 0, so such a sender counts as neither enemy, staff nor
// lecture guest in read_facts.
int flag_of(const int *flags, int player)
{
    return player >= 0 && player < SRV_PLAYER_COUNT ? flags[player] : 0;
}

// The room-name list entry of a room number (100-199 from the second
// list); null outside the lists.
const char *room_name(int list, int room)
{
    // The negative test must come before the remainder: -1 % 100 is still -1 in C++ and would
    // index in front of the array.
    if (list < 0 || list >= SRV_CLUB_LISTS || room < 0)
        return nullptr;
    // The caller has already picked the list, so only the row is needed here: room 112 of list 1
    // becomes row 12.
    room %= 100;
    return room < SRV_CLUBS_PER_LIST ? g_srv_room_names[list][room] : nullptr;
}

// The name a room line must carry: "VRXTourney" inside a tournament, else
// the current room's.
const char *expected_room_line_name()
{
    if (g_srv_current_tourney)
        return "VRXTourney";
    const int room = g_lobby_current_room;
    // Rooms 0-99 use list 0 and 100-199 list 1. From 200 up, -1 is passed, which yields null, and
    // srv_chat_message then ends the dispatch for that line.
    return room_name(room >= 100 && room < 200 ? 1 : 0, room < 200 ? room : -1);
}

// Takes one snapshot of the client's state, so that srv_chat_decide gets its input from this
// value. A fact whose condition fails below keeps the value ChatFacts starts with.
ChatFacts read_facts(const SrvFrame &f, int sender, int first_byte)
{
    ChatFacts c;
    c.kind = f.kind;
    c.q_sub = f.kind == 15 ? f.byte(2) : 0;
    c.first_byte = first_byte;
    c.sender = sender;
    // Type 29 carries its player in f.partner, which is also the sender, so both enemy flags below
    // then describe the same player.
    c.partner = f.kind == 29 ? sender : f.partner;
    c.user = g_net_own_player;
    // A sender of 0 or below is not looked up, so it cannot match a seat holding that same number.
    // With no break, a player in seats 1 and 3 gets seat 3.
    if (sender > 0)
        for (int seat = 1; seat <= 4; seat++)
            if (g_srv_table_seats[seat] == sender)
                c.sender_seat = seat;
    // This is the sender's own table, which may not be the user's: someone seated elsewhere has
    // sender_seated set but no sender_seat.
    if (const TableRecord *t = table_of(sender)) {
        c.sender_table_host = t->host;
        c.sender_table_kibitzing = t->kibitzing;
        for (int seat = 1; seat <= 4; seat++)
            if (t->seat[seat] == sender)
                c.sender_seated = 1;
    }
    if (const TableRecord *t = table_of(g_net_own_player))
        c.user_table_host = t->host;
    c.sender_enemy = flag_of(g_srv_player_enemy, sender);
    c.partner_enemy = flag_of(g_srv_player_enemy, c.partner);
    c.sender_staff = flag_of(g_srv_player_status, sender) == 2;
    c.user_staff = flag_of(g_srv_player_status, g_net_own_player) == 2;
    c.sender_director = sender != -1 && trn_is_tourney_director(sender);
    c.sender_in_lecture = flag_of(g_srv_player_in_lecture, sender);
    // The first test keeps an empty host name from matching a sender whose name is empty. Case
    // counts here, unlike in the room comparison below.
    c.sender_is_lecturer =
        g_srv_lecture_host[0] && strncmp(srv_player_name(sender), g_srv_lecture_host, SRV_NAME_SIZE) == 0;
    // List kinds 2 and 3 map to name lists 0 and 1. The list follows the kind on display, not the
    // room number as in expected_room_line_name.
    if (f.kind == 26 && g_lobby_current_room >= 0 && g_lobby_room_list_kind > 1) {
        const char *name = room_name(g_lobby_room_list_kind - 2, g_lobby_current_room);
        c.room_sender_matches = name && _strnicmp(srv_player_name(sender), name, SRV_NAME_SIZE) == 0;
    }
    c.user_seated = g_net_own_seat > 0;
    c.in_tourney = g_srv_current_tourney != nullptr;
    c.broadcast_operator = g_net_broadcast_operator;
    c.lobby_view = g_lobby_view;
    c.table_kind = g_net_table_kind;
    c.kibitzers_talk = g_setup_kibitzer_chat;
    c.lecturer_present = g_lobby_lecturer_present;
    c.in_audience = g_lobby_in_audience;
    c.own_profile_shown = lobby_is_own_profile_shown();
    c.ignore_all = g_cfg_ignore_all_chat;
    c.ignore_enemy = g_cfg_ignore_enemy_chat;
    c.ignore_lobby = g_cfg_ignore_lobby_chat;
    c.ignore_kib = g_cfg_ignore_kib_chat;
    c.private_bubbles = g_cfg_private_bubbles;
    c.public_bubbles = g_cfg_public_bubbles;
    for (int i = 0; i < 8; i++)
        c.voice_effect[i] = g_cfg_voice_effect[i];
    c.text_scrollbar = g_lobby_text_scrollbar != nullptr;
    c.reconnecting = g_net_reconnect_state != 0;
    c.initial_load = g_srv_initial_load != 0;
    return c;
}

// The box is only deferred here, so sender and text are kept in the frame for the answer. The text
// still has its first byte, because the call comes before srv_chat_message strips it.
void ask_about_deal_offer(SrvFrame &f, int sender, const std::string &text)
{
    char format[SRV_BOX_TEXT_SIZE] = "", question[501] = "";
    lang_text("AE107", format, sizeof format);
    lang_format1(format, question, sizeof question, srv_player_name(sender));
    srv_defer_message_box(g_tbl_main_window, question, "Message", MB_YESNO);
    f.deal_offer_sender = sender;
    f.deal_offer_text = text;
}

void append_line(SrvFrame &f, const char *line)
{
    if (!g_app_chat_text)
        return;
    srv_chat_make_room(g_app_chat_text, APP_TEXT_BUFFER_SIZE, g_paint_text_line_starts[1],
                       &g_chat_clear_pending);
    // Measured only after room was made, since that step may change the text. The bound of size -
    // 1 leaves at least one byte for the terminator.
    const size_t used = strnlen(g_app_chat_text, APP_TEXT_BUFFER_SIZE - 1);
    util_copy_text(g_app_chat_text + used, APP_TEXT_BUFFER_SIZE - used, line);
    f.text_pane_changed = 1;
}

} // namespace

SrvStep srv_chat_message(SrvFrame &f)
{
    const bool room_line = srv_is15(f, 'q', 1);
    if (room_line && g_lobby_current_room == -1)
        return SRV_NEXT;
    const int sender = f.kind == 29 ? f.partner : f.subject;
    // Where the text starts: the dispatcher stripped the headers of 2, 12,
    // 26 and 29; a director's text keeps its own.
    int start = 0;
    if (room_line) {
        const char *expected = expected_room_line_name();
        // A negative start means the header does not carry the expected name; the line then ends
        // the dispatch instead of passing to the next handler.
        start = expected ? srv_chat_room_header(f.message.data(), f.length, expected) : -1;
        if (start < 0)
            return SRV_TO_END;
    } else if (f.kind == 15) {
        // Bytes 0 to 4 are header, so a message of 5 bytes or fewer gives an empty text.
        start = 5;
    }
    std::string text;
    for (int i = start; i < f.length && f.byte(i) != 0; i++)
        text.push_back((char)f.byte(i));

    // The cast keeps bytes above 127 positive (200 would be -56 as a signed char); an empty text
    // is reported as 0.
    const ChatFacts facts = read_facts(f, sender, text.empty() ? 0 : (unsigned char)text[0]);
    const ChatDecision d = srv_chat_decide(facts);
    // Comes before the visibility test, so an offer is asked about even if its line is dropped.
    if (d.deal_offer)
        ask_about_deal_offer(f, sender, text);
    if (d.visibility == CHAT_DROPPED)
        return SRV_NEXT;
    // Removed only after the decision and the offer have seen it; pane, log, speech and bubble get
    // the text without it.
    if (d.lobby_form)
        text.erase(0, 1);
    // Runs for hidden lines too, whereas the last private player further down is updated by shown
    // lines only.
    if (f.kind == 12 && !d.own_private && sender != g_net_own_player)
        srv_note_private_partner(sender);

    if (d.visibility == CHAT_SHOWN) {
        char label[CHAT_LABEL_SIZE] = "";
        if (d.label_key)
            lang_text(d.label_key, label, CHAT_LABEL_SIZE - 1);
        // The user's own private line is listed under the name of the player it went to.
        const char *name = srv_player_name(d.own_private ? f.partner : sender);
        char line[CHAT_LINE_SIZE];
        // Pane and log share this formatted line; speech and bubble use the bare text, without
        // name or label.
        srv_chat_format(line, sizeof line, d, name, label, text.c_str());
        append_line(f, line);
        const bool from_other = sender != g_net_own_player;
        if (from_other)
            chat_play_sound(f.kind == 12 ? SOUND_PRIVATE_CHAT : SOUND_CHAT);
        g_tbl_full_repaint = 1;
        tbl_request_table_repaint(0);
        if (g_cfg_log_chat)
            deal_append_chat_log(line);
        if (f.kind == 12 && from_other) {
            g_chat_last_private_player = sender;
            util_copy_text(g_chat_last_private_name, sizeof g_chat_last_private_name,
                           srv_player_name(sender));
        }
        if (d.speak)
            chat_speak_text(text.c_str(), 0);
    }
    // Outside the shown branch, so a hidden line still gets its bubble when the decision names a
    // slot.
    if (d.bubble_slot != CHAT_NO_SLOT)
        chat_show_bubble(d.bubble_slot, text.c_str(), sender, f.kind == 12, 0, f.partner);
    return SRV_NEXT;
}
