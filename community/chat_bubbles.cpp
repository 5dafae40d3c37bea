// The speech bubbles as the program shows them: formats each incoming line
// with its sender's name, plays the chat sounds and asks for the repaint;
// the slots and queues themselves are window-free (chat_bubble_queue.h).
#include <cstdio>
#include <cstring>
#include <string>

#include "community/chat_bubble_queue.h"
#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "community/plr_lobby_actions.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_records.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_settings.h"

namespace {

enum {
    VOICE_FRIEND_NOTICES = 15,
    KIND_CHAT = 0,
    KIND_FRIEND = 1,
    KIND_MAIL = 2,
};

ChatBubbleBoard &board()
{
    static ChatBubbleBoard b = [] {
        ChatBubbleBoard fresh;
        chat_bubbles_reset(fresh);
        return fresh;
    }();
    return b;
}

// The globals the lobby's mouse code reads: the senders of the shown lobby
// and table lines.
void publish()
{
    g_chat_lobby_bubble = chat_bubbles_sender(board(), 0);
    g_chat_table_bubble_sender = chat_bubbles_sender(board(), 1);
}

bool valid_slot(int slot)
{
    return slot >= 0 && slot < CHAT_BUBBLE_SLOTS;
}

// A seat's shown line lives in the deal state's seat bubbles, which the
// movie's bubble tag and the claim notice also write: one text per seat
// for the painter, whoever wrote it last.
void publish_seat_text(int slot)
{
    if (slot >= 3 && slot <= 6)
        util_copy_text(g_lin_seat_bubbles[slot - 3], LIN_BUBBLE_SIZE,
                       chat_bubbles_text(board(), slot));
}

// The line as the slot shows it: seat slots and mail lines take the text
// itself, a friend notice arrives formatted, the user's own private line
// names its recipient and any other line its sender.
std::string format_line(int slot, const char *text, int sender, int kind, int recipient)
{
    if (slot >= 3 || kind == KIND_MAIL || kind == KIND_FRIEND)
        return text;
    if (sender == g_net_own_player && recipient >= 0)
        return std::string("->") + srv_player_name(recipient) + ": " + text;
    return std::string(srv_player_name(sender)) + ": " + text;
}

void play_sounds(const char *text, int sender, int is_private, int kind)
{
    if (kind == KIND_FRIEND) {
        if (g_cfg_voice && g_cfg_voice_effect[VOICE_FRIEND_NOTICES])
            chat_speak_text(text, 0);
        else
            chat_play_sound(SOUND_FRIEND);
        return;
    }
    if (sender != -1 && sender != g_net_own_player)
        chat_play_sound(is_private ? SOUND_PRIVATE_CHAT : SOUND_CHAT);
}

// A friend notice written into the chat text too (NOTIFY_FRIENDS odd): the
// sender's name marked as a broadcast-style line, then the notice, and for
// an invisible friend the catalogue's mark; bounded by the chat buffer.
void append_friend_notice(const char *notice, int sender)
{
    if (!g_app_chat_text)
        return;
    char label[101] = "", invisible[101] = "";
    lang_text("AD236", label, sizeof label);
    std::string text = notice;
    if (sender >= 0 && sender < SRV_PLAYER_COUNT && g_srv_player_invisible[sender]) {
        lang_text("AB008", invisible, sizeof invisible);
        text += std::string(" (") + invisible + ")";
    }
    char line[1200] = "";
    std::snprintf(line, sizeof line, "`^%c^*%c%s (%s):^*N`^%c %s %c ", 11, 'H',
                  srv_player_name(sender), label, 15, text.c_str(), 13);
    const size_t used = strnlen(g_app_chat_text, APP_TEXT_BUFFER_SIZE - 1);
    util_copy_text(g_app_chat_text + used, APP_TEXT_BUFFER_SIZE - used, line);
    g_tbl_full_repaint = 1;
    tbl_request_repaint(0);
}

void reset_rects(int slot)
{
    if (slot < LOBBY_BUBBLE_SLOTS) {
        g_lobby_bubble_rects[slot] = LobbyRect{0, 0, 0, -1};
        g_lobby_bubble_close_rects[slot] = LobbyRect{0, -1, 0, -1};
    }
}

} // namespace

void chat_show_bubble(int slot, const char *text, int sender, int is_private, int kind,
                      int recipient)
{
    if (!valid_slot(slot))
        return;
    // The caller's text stays untouched: the cut and the marker removal
    // work on a bounded copy.
    char line[CHAT_BUBBLE_INCOMING + 1] = "";
    std::snprintf(line, sizeof line, "%s", text ? text : "");
    play_sounds(line, sender, is_private, kind);
    if (kind == KIND_FRIEND && g_cfg_notify_friends % 2 == 1)
        append_friend_notice(line, sender);
    if (kind == KIND_FRIEND && g_cfg_notify_friends < 2)
        return;
    const char *body = line[0] == 31 ? line + 1 : line; // a lobby line sent from a table
    const std::string shown = format_line(slot, body, sender, kind, recipient);
    if (chat_bubbles_slot_count(slot) >= CHAT_BUBBLE_MAX_COUNT)
        reset_rects(slot); // the full slot's shown line ends
    chat_bubbles_add(board(), slot, shown.c_str(), sender, is_private, kind);
    publish_seat_text(slot);
    publish();
    tbl_request_repaint(0);
}

void chat_advance_bubble(int slot)
{
    if (!valid_slot(slot))
        return;
    chat_bubbles_advance(board(), slot);
    publish_seat_text(slot);
    reset_rects(slot);
    publish();
}

void chat_remove_queued_bubble(int slot, int index)
{
    chat_bubbles_remove(board(), slot, index);
}

void chat_remove_queued_bubbles_of(int slot, int player)
{
    chat_bubbles_remove_of(board(), slot, player);
}

void chat_end_lines_of(int slot, int player)
{
    if (player <= 0)
        return;
    chat_remove_queued_bubbles_of(slot, player);
    if (chat_bubble_sender(slot) == player)
        chat_advance_bubble(slot);
}

void chat_empty_bubble_slot(int slot)
{
    if (!valid_slot(slot))
        return;
    chat_bubbles_empty(board(), slot);
    publish_seat_text(slot);
    reset_rects(slot);
    publish();
}

void chat_age_bubbles_of(int player)
{
    chat_bubbles_age_of(board(), 0, player);
    publish();
}

int chat_bubble_sender(int slot)
{
    const int sender = chat_bubbles_sender(board(), slot);
    return sender > 0 ? sender : 0;
}

const char *chat_bubble_text(int slot)
{
    if (slot >= 3 && slot <= 6)
        return g_lin_seat_bubbles[slot - 3];
    return chat_bubbles_text(board(), slot);
}

int chat_bubble_kind(int slot)
{
    return valid_slot(slot) ? board().slots[slot].kind : 0;
}

int chat_bubble_private(int slot)
{
    return valid_slot(slot) ? board().slots[slot].is_private : 0;
}

int chat_bubble_aged(int slot)
{
    return valid_slot(slot) ? board().slots[slot].sender_logged_off : 0;
}

int chat_bubbles_slot_count(int slot)
{
    return valid_slot(slot) ? board().slots[slot].count : 0;
}
