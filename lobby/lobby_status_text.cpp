// The status and detail lines of a player's hover box, from his table
// record, the rooms, clubs, tournaments and broadcast channels.
#include "lobby/lobby_status_text.h"

#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "tourney/trn_services.h"
#include "tourney/trn_table_label.h"

namespace {

// Each size is 50 characters plus the terminating NUL, matching the "%.50s" that room_word uses
// for titles.
enum { ROOM_WORD_SIZE = 51, BIDDING_WORD_SIZE = 51 };

// The catalogue text of key with one or two arguments into out.
void format(const char *key, char *out, const char *a1, const char *a2 = nullptr)
{
    char text[LOBBY_STATUS_TEXT_SIZE] = "";
    // The catalogue text is a template read into a local buffer and then expanded into out, so
    // whatever out held before is replaced.
    lang_text(key, text, sizeof text);
    if (a2 != nullptr)
        lang_format2(text, out, LOBBY_STATUS_TEXT_SIZE, a1, a2);
    else
        lang_format1(text, out, LOBBY_STATUS_TEXT_SIZE, a1);
}

// Appends text to out within its LOBBY_STATUS_TEXT_SIZE bytes.
void append(char *out, const char *text)
{
    // The cap of one less than the size keeps the remaining length at 1 or more. On a full buffer
    // snprintf then writes just the NUL, and longer text is cut instead of overrunning.
    const size_t used = strnlen(out, LOBBY_STATUS_TEXT_SIZE - 1);
    snprintf(out + used, LOBBY_STATUS_TEXT_SIZE - used, "%s", text);
}

bool is_staff(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT && g_srv_player_status[player] == 2;
}

bool channel_shown(const TableRecord *table)
{
    // The range is tested before the array is indexed, and channel 0 counts as not shown.
    return table->channel >= 1 && table->channel <= LOBBY_CHANNELS &&
           g_lobby_channel_shown[table->channel] != 0;
}

// The room word: "AC010" for no room, the room's or the club's title.
void room_word(int room, char *out)
{
    // Emptied first, so a number that matches no range yields an empty word. Rooms index the first
    // title list directly and clubs are offset by 100: room 107 reads entry 7 of the second list.
    out[0] = '\0';
    if (room == -1)
        lang_text("AC010", out, ROOM_WORD_SIZE);
    else if (room >= 0 && room < SRV_CLUBS_PER_LIST)
        snprintf(out, ROOM_WORD_SIZE, "%.50s", g_lobby_club_titles[0][room]);
    else if (room >= 100 && room < 100 + SRV_CLUBS_PER_LIST)
        snprintf(out, ROOM_WORD_SIZE, "%.50s", g_lobby_club_titles[1][room - 100]);
}

} // namespace

// Cases are tried in order and the first match returns: no visible table, table type, then kind of
// room. detail_out is written only by cases that have a detail, and some paths leave status_out
// alone too, so the caller must set both beforehand.
void lobby_format_user_status(int player, char *status_out, char *detail_out, int show_idle)
{
    if (player < 0 || player >= SRV_PLAYER_COUNT || status_out == nullptr || detail_out == nullptr)
        return;
    const TableRecord *table = player >= 1 ? g_srv_player_table[player] : nullptr;
    const int own = g_net_own_player;
    const char *name = srv_player_name(player);
    // Stays 0 for someone at the table without a seat; below, that picks the second key of pairs
    // such as "AG005" and "AG006".
    int seat = 0;
    for (int s = 1; s <= 4 && table != nullptr; s++)
        if (lobby_table_seat(table, s) == player)
            seat = s;
    // A broadcast on a channel that is not shown is treated like having no table, unless the
    // viewer is staff.
    const bool hidden_broadcast = table != nullptr && table->room == LOBBY_ROOM_BROADCAST &&
                                  !is_staff(own) && !channel_shown(table);
    // Money rooms are exempt from the invisible-table test because their own branch further down
    // decides what is shown.
    if (player < 1 || table == nullptr || hidden_broadcast ||
        (table->invisible && !lobby_is_money_room(table->room))) {
        if (player >= 1 && g_srv_player_in_lecture[player])
            format("AG022", status_out, name);
        else if (show_idle)
            format("AG031", status_out, name);
        else
            status_out[0] = '\0';
        return;
    }
    const char *host = srv_player_name(table->host);
    if (table->type == LOBBY_TYPE_BIDDING) {
        format(seat ? "AG005" : "AG006", status_out, name, host);
        char word[BIDDING_WORD_SIZE] = "";
        lang_text("AG020", word, sizeof word);
        snprintf(detail_out, LOBBY_STATUS_TEXT_SIZE, "%s ", word);
        return;
    }
    if (table->type == LOBBY_TYPE_CHAT_ROOM) {
        format("AG019", status_out, name, host);
        append(status_out, " ");
        return;
    }
    if (table->room == LOBBY_ROOM_TOURNEY) {
        char label[TRN_TABLE_LABEL_SIZE];
        trn_tourney_table_label(table, label, sizeof label);
        format(seat ? "AG008" : "AG009", status_out, name, label);
        const TourneyRecord *tourney = trn_find_tourney(table->tourney_id);
        // A tournament that cannot be found leaves the detail untouched; the status line is
        // already set.
        if (tourney != nullptr)
            format(trn_tourney_kind(tourney) == 2 ? "AG011" : "AG010", detail_out,
                   trn_tourney_name(tourney));
        return;
    }
    if (table->room == LOBBY_ROOM_BROADCAST) {
        format("AG021", status_out, name);
        const int c = table->channel;
        // Staff get here without the channel_shown test, so the channel must be checked again
        // before it indexes the arrays.
        if (c >= 0 && c <= LOBBY_CHANNELS) {
            snprintf(detail_out, LOBBY_STATUS_TEXT_SIZE, "%.50s - %.20s", g_lobby_channel_titles[c],
                     g_lobby_channel_subtitles[c]);
            const char form = g_lobby_channel_form[c];
            const char state = g_lobby_channel_state[c];
            // With form 'I' and state 'O' the detail becomes title, subtitle and the "AD022" text,
            // joined by " - "; any other state adds nothing.
            if ((form == 'I' || form == 'i') && (state == 'O' || state == 'C')) {
                char room[ROOM_WORD_SIZE] = "";
                lang_text(state == 'O' ? "AD022" : "AD021", room, sizeof room);
                append(detail_out, " - ");
                append(detail_out, room);
            }
        }
        return;
    }
    if (lobby_is_money_room(table->room)) {
        // Only seated players get a line, and an invisible one only when the viewer is staff;
        // otherwise both outputs stay as they were.
        if (seat && (is_staff(own) || !g_srv_player_invisible[player]))
            format("AP009", status_out, name);
        return;
    }
    format(seat ? "AG005" : "AG006", status_out, name, host);
    char room[ROOM_WORD_SIZE];
    room_word(table->room, room);
    format("AG007", detail_out, room);
}
