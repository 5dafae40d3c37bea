// The end-of-hand notice's texts and score. See paint_trick_end_rules.h.
#include "paint/paint_trick_end_rules.h"

#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"

int paint_trick_end_result_tricks(const TrickEndResultInput &in)
{
    // The index is checked before the table is read, because the board numbers it comes from may
    // lie outside the table.
    const bool from_table = (in.deal_list_open == 1 && in.auction_entry_on != 1) || in.match_building == 1;
    if (!from_table || in.board_index < 0 || in.board_index >= DEAL_MATCH_BOARDS)
        return in.claim_tricks;
    return g_deal_result_tricks[in.closed_room == 1 ? 1 : 0][in.board_index];
}

TrickEndNotice paint_trick_end_notice(const TrickEndInput &in)
{
    TrickEndNotice n;
    // Returns with count 0 and no score, before the trick counts are looked at.
    if (in.contract_tricks < 7) {
        n.key = "AF029";
        return n;
    }
    // Puts trick and position into one number that grows with play: the fourth card of trick 13
    // gives 135, its third card 134, and trick 14 at least 141.
    const int played = in.trick_number * 10 + in.trick_position;
    if (played >= 135) {
        // All thirteen tricks are played: the declaring side's own count.
        n.count = in.declarer == 1 || in.declarer == 3 ? in.ns_tricks : in.ew_tricks;
        n.key = n.count == 1 ? "AF082" : "AF083";
        return n;
    }
    n.count = in.result_tricks;
    n.key = n.count == 1 ? "AF021" : "AF022";
    if (in.money_room && in.deal_score_set) {
        // The score is the declaring side's; a user on the other side (seat
        // numbers of different parity) sees it negated.
        const bool other_side = in.own_seat > 0 && (in.own_seat - in.declarer) % 2 != 0;
        n.score = other_side ? -in.deal_score : in.deal_score;
        n.score_shown = 1;
    }
    return n;
}

void paint_trick_end_line(const char *text, const TrickEndNotice &notice, char *out, int size)
{
    if (!out || size <= 0)
        return;
    if (size > PAINT_NOTICE_SIZE)
        size = PAINT_NOTICE_SIZE;
    char count[16];
    snprintf(count, sizeof count, "%d", notice.count);
    // If formatting fails, the unformatted text is used, so the line is still filled.
    if (lang_format1(text ? text : "", out, size, count) < 0)
        util_copy_text(out, (size_t)size, text ? text : "");
    if (!notice.score_shown)
        return;
    char score[16];
    snprintf(score, sizeof score, notice.score > 0 ? " +%d" : " %d", notice.score);
    const size_t used = strlen(out);
    // The strict comparison leaves room for the end byte, which the copy includes. With 46
    // characters used of 50, " +120" would need 52 bytes and is left out.
    if (used + strlen(score) < (size_t)size)
        memcpy(out + used, score, strlen(score) + 1);
}
