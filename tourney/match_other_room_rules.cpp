// The other room's result box texts and the result page's seat helpers:
// bounded formatting over the deal, result and table state.
#include "tourney/match_other_room_rules.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/rules_score.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "settings/cfg_language.h"
#include "tourney/res_board_records.h"
#include "tourney/res_declarer.h"

namespace {

// Turns one room's board result into the short texts, sign and colour pair of a box, and serves
// the result page with seat names, the dummy test and a score suffix. match_other_room_text works
// on its input record alone and leaves shown at 0 when the result makes no sense. The three res_
// functions read the shared result, board record and table state instead, so their answers follow
// the selected row and the current record. Each checks its seat, side or row number before using
// it as an index.
const char *or_empty(const char *s) { return s ? s : ""; }

// The first team sits North-South in the open room and East-West in the
// closed room.
bool first_team_declares(int room, int declarer)
{
    const int side = rules_side_of_seat(declarer);
    return room == 0 ? side == 0 : side == 1;
}

bool is_result_row(int row) { return row >= 0 && row < RES_MAX_ROWS && row < g_res_result_row_count; }

} // namespace

void match_other_room_text(const OtherRoomTextInput &in, OtherRoomText &out)
{
    out = OtherRoomText{};
    const OtherRoomResult &r = in.result;
    // Ten tricks needed give level 4, and 0 gives -6, the mark of a passed-out board. Values of 1
    // to 6 would give -5 to 0, which are no contract and are turned away below.
    const int level = r.tricks_needed - 6;
    if (r.strain < 0 || r.strain > 4 || level < -6 || level > 7 || (level < 1 && level != -6))
        return;
    const bool passed = level == -6;
    // The declarer indexes k_initials further down, so it must be 1 to 4 here; a passed-out board
    // has none and skips the test.
    if (!passed && (r.declarer < 1 || r.declarer > 4))
        return;
    out.shown = 1;
    out.passed_out = passed ? 1 : 0;

    char label[40] = "";
    if (!in.money_room)
        util_copy_text(label, sizeof label,
                       in.in_tourney ? or_empty(in.label_tourney)
                                     : in.other_room == 1 ? or_empty(in.label_closed) : or_empty(in.label_open));
    if (passed) {
        snprintf(out.head, sizeof out.head, "%s: %.20s", label, or_empty(in.passed_out));
        out.colour_pair = OTHER_ROOM_PAIR_PASSED;
        return;
    }
    if (r.strain == 0)
        snprintf(out.head, sizeof out.head, "%s: %i%.8s", label, level, or_empty(in.notrump));
    else
        snprintf(out.head, sizeof out.head, "%s: %i", label, level);
    out.sign = r.strain == 0 ? 0 : r.strain;
    out.sign_red = r.strain == 2 || r.strain == 3;

    // The leading blank lets seats 1 to 4 index their letters directly.
    static const char k_initials[] = " SWNE";
    // Ten needed and nine taken give -1, so a doubled West contract reads "x W -1". The minus
    // comes with the number, while the plus has to be written in the format.
    const int over = r.tricks - r.tricks_needed;
    const char *doubling = r.doubling == 4 ? "xx" : r.doubling == 2 ? "x" : "";
    if (over == 0)
        snprintf(out.tail, sizeof out.tail, "%s %c =", doubling, k_initials[r.declarer]);
    else if (over > 0)
        snprintf(out.tail, sizeof out.tail, "%s %c +%i", doubling, k_initials[r.declarer], over);
    else
        snprintf(out.tail, sizeof out.tail, "%s %c %i", doubling, k_initials[r.declarer], over);

    const int declaring_side = rules_side_of_seat(r.declarer);
    const int vulnerable = declaring_side == 0 ? r.vul_ns : r.vul_ew;
    int score = rules_contract_score(r.tricks_needed, r.strain, r.doubling, vulnerable ? 1 : 0, r.tricks, false);
    // In a money room the score is the own side's when the other side declared.
    if (in.money_room && in.own_seat >= 1 && in.own_seat <= 4 && rules_side_of_seat(in.own_seat) != declaring_side)
        score = -score;
    out.score_value = score;
    // Only a score of 1 or more gets a written plus; a negative one brings its own sign.
    snprintf(out.score, sizeof out.score, score >= 1 ? " +%i" : " %i", score);

    if (in.money_room || !first_team_declares(in.other_room, r.declarer))
        out.colour_pair = OTHER_ROOM_PAIR_SECOND;
    else
        out.colour_pair = OTHER_ROOM_PAIR_FIRST;
}

int match_other_room_score_fits(int score_left, int score_width, int window_right)
{
    // With the window's right edge at 550 the score may end at 540 but not at 541.
    return score_left + score_width <= window_right - 10 ? 1 : 0;
}

void res_seat_player_name(int seat, char *out, int size)
{
    if (!out || size <= 0)
        return;
    // Emptied before the seat test, so a bad seat number yields an empty name.
    out[0] = 0;
    if (seat < 1 || seat > 4)
        return;
    // A selected row with an empty name for this seat does not end the search; the own table is
    // asked next.
    if (is_result_row(g_res_selected_row) && g_res_result_rows[g_res_selected_row].names[seat][0]) {
        util_copy_text(out, (size_t)size, g_res_result_rows[g_res_selected_row].names[seat]);
        return;
    }
    const int player = g_srv_table_seats[seat];
    if (player > 0 && player < SRV_PLAYER_COUNT && srv_player_name(player)[0]) {
        util_copy_text(out, (size_t)size, srv_player_name(player));
        return;
    }
    util_copy_text(out, (size_t)size, g_app_seat_names[seat]);
}

int res_is_dummy_seat(int seat)
{
    if (seat < 1 || seat > 4 || g_net_online != 1 || g_lobby_view != -40 ||
        (g_net_table_kind != 7 && g_net_table_kind != 8))
        return 0;
    int declarer = g_res_declarer;
    if (g_res_selected_row >= 0) {
        // A selected row outside the table gives no dummy; it does not fall back to the current
        // contract's declarer.
        if (!is_result_row(g_res_selected_row))
            return 0;
        const ResultRow &row = g_res_result_rows[g_res_selected_row];
        // A passed-out row leaves declarer 0, which the range test below turns into no dummy.
        declarer = row.strain >= 0 && row.level >= 1 ? row.declarer : 0;
    }
    return declarer >= 1 && declarer <= 4 && res_partner_seat(declarer) == seat ? 1 : 0;
}

void res_append_board_score(char *text, int size, int side)
{
    const BoardRecord *record = g_res_current_board_record;
    if (!text || size <= 0 || !record || (side != 0 && side != 1))
        return;
    const int own = record->own_row;
    if (own < 0 || own >= RES_MAX_ROWS || own >= record->row_count)
        return;
    const float value = side == 0 ? record->rows[own].ns_result : record->rows[own].ew_result;
    char score[32];
    // Kind 7 drops the decimals, so 56.7 reads "56%". Kind 8 writes 0 as "--" and 2.5 as "+2.5";
    // other kinds show one decimal without a plus.
    if (g_net_table_kind == 7)
        snprintf(score, sizeof score, "%i%%", (int)value);
    else if (g_net_table_kind == 8 && value == 0.0f)
        snprintf(score, sizeof score, "--");
    else if (g_net_table_kind == 8 && value > 0.0f)
        snprintf(score, sizeof score, "+%2.1f", value);
    else
        snprintf(score, sizeof score, "%2.1f", value);
    // A text with no terminator within size counts as full and is left alone; otherwise the suffix
    // is cut to the room that remains.
    const size_t used = strnlen(text, (size_t)size);
    if (used >= (size_t)size)
        return;
    snprintf(text + used, (size_t)size - used, " (%s)", score);
}
