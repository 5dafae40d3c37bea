// The line protocol with the local robot program, the client's side.
#include "bidding/robot_engine_rules.h"

#include <cctype>
#include <cstring>

namespace {

// Works as a pure translator: a table snapshot goes out as the robot program's input text, and the
// robot's text comes back as cards, calls, explanations and claim verdicts. robot_compose_input
// comes first, since it picks the seats the robot acts for and records them in the plan that
// robot_command_tail reads for its seat flags. The single-line builders return an empty string for
// values out of range, so a caller can test for that before writing. An answer is parsed first and
// then checked against a table view by robot_answer_fits. Nothing is kept between calls.
const char kRanks[] = "  23456789TJQKA";

bool valid_card(int suit, int rank) { return suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14; }

// Calls of the auction so far go out in lower case, so level 1 with kind 2 gives "1h". Notrump may
// come as kind 0 or 5. An empty result marks an invalid call, at which robot_compose_input stops
// the auction.
std::string auction_line(int level, int kind)
{
    if (level >= 1 && level <= 7) {
        if (kind == 0 || kind == 5)
            return std::to_string(level) + "NT\r\n";
        if (kind >= 1 && kind <= 4)
            return std::to_string(level) + "nshdcn"[kind] + "\r\n";
        return "";
    }
    if (kind == 1)
        return "p\r\n";
    if (kind == 2)
        return "x\r\n";
    if (kind == 3)
        return "xx\r\n";
    return "";
}

} // namespace

std::string robot_hand_line(const int owners[5][15], int seat)
{
    std::string out;
    for (int suit = 1; suit <= 4; suit++) {
        if (suit > 1)
            out += '.';
        for (int rank = 14; rank >= 2; rank--) {
            const int owner = owners[suit][rank];
            // Played cards have a negated owner, so the absolute value restores the hand as dealt.
            // A void leaves nothing between its dots.
            if ((owner < 0 ? -owner : owner) == seat)
                out += kRanks[rank];
        }
    }
    return out;
}

std::string robot_call_line(int level, int strain_or_kind)
{
    if (level >= 1 && level <= 7) {
        // Strain 0 counts as notrump like 5, so level 3 with strain 0 gives "3N".
        const int s = strain_or_kind == 0 ? 5 : strain_or_kind;
        if (s < 1 || s > 5)
            return "";
        return std::to_string(level) + "NSHDCN"[s] + "\r\n";
    }
    if (level != 0)
        return "";
    if (strain_or_kind == 1)
        return "P\r\n";
    if (strain_or_kind == 2)
        return "X\r\n";
    if (strain_or_kind == 3)
        return "XX\r\n";
    return "";
}

std::string robot_card_line(int suit, int rank, int advice)
{
    if (!valid_card(suit, rank))
        return "";
    std::string line = std::string(1, " SHDC"[suit]) + kRanks[rank] + "\r\n";
    return advice ? "m" + line + "p\r\n" : line;
}

bool robot_answer_fits(const RobotTableView &v, const RobotAnswer &a)
{
    const int turn = v.seat_on_turn;
    if (turn < 1 || turn > 4)
        return false;
    if (a.kind == 2)
        return !v.auction_over;
    // Owners are compared with the sign kept: a card already played is negative and fails here, as
    // does a card of another seat.
    if (a.kind != 1 || !v.auction_over || v.declarer == 0 || !valid_card(a.suit, a.rank) || v.trick_number < 1 ||
        v.trick_number > 13 || v.owners[a.suit][a.rank] != turn)
        return false;
    // Only positions 2 to 4 have a suit to follow; a leader may play any suit.
    if (v.trick_position >= 2 && v.trick_position <= 4) {
        // The fixed rank 2 makes valid_card test the suit alone. If hearts were led and the answer
        // is a spade, one unplayed heart in the hand on turn rejects it.
        const int led = v.play_suit[v.trick_number][1];
        if (valid_card(led, 2) && a.suit != led)
            for (int rank = 2; rank <= 14; rank++)
                if (v.owners[led][rank] == turn)
                    return false;
    }
    return true;
}

std::string robot_claim_line(int tricks)
{
    if (tricks < 0 || tricks > 13)
        return "";
    return "X" + std::to_string(tricks) + "\r\n";
}

bool robot_compose_input(const RobotTableView &v, int single_seat, RobotRunPlan &plan)
{
    plan = RobotRunPlan{};
    // The acting seat: the one on turn; the declarer for the dummy after
    // the opening lead; with nobody on turn, the player of the current card.
    int a = v.seat_on_turn;
    // Until the first card of trick 1 is down, a turn that falls on the dummy's seat is not passed
    // to the declarer.
    const bool lead_made = !(v.trick_number == 1 && v.trick_position == 1);
    if (a >= 1 && a == v.dummy && lead_made && v.declarer >= 1)
        a = v.declarer;
    if (a < 1 || a > 4) {
        const int t = v.trick_number, p = v.trick_position;
        a = t >= 1 && t <= 13 && p >= 1 && p <= 4 ? v.play_seat[t][p] : 0;
    }
    plan.acting_seat = a;
    auto engine = [&](int seat) {
        plan.engine_seats[seat] = 1;
        plan.counted++;
    };
    // Outside table kind 100 all four hands are written, but only robot seats are counted. At kind
    // 100 a hand is written only if the robot acts for it: with opps_bidding 3 and only seat 3 a
    // robot, seats 2, 3 and 4 are written and counted, and South is left out.
    for (int seat = 1; seat <= 4; seat++) {
        if (single_seat) {
            if (seat != a)
                continue;
        } else if (v.table_kind == 100) {
            if (seat % 2 == 1 && !v.robot_seat[seat])
                continue;
            if (seat % 2 == 0 && v.opps_bidding != 3)
                continue;
        }
        plan.input += robot_hand_line(v.owners, seat) + "\r\n";
        if (single_seat ? seat == a : (v.table_kind == 100 && seat % 2 == 0) || v.robot_seat[seat])
            engine(seat);
    }
    // Hands may already be in plan.input at this point, so the caller must go by the result and
    // not by whether the text is empty.
    if (plan.counted == 0)
        return false;
    // A dealer outside 1 to 4 is written as South.
    plan.input += std::string(1, " swne"[v.dealer >= 1 && v.dealer <= 4 ? v.dealer : 1]) + "\r\n";
    const char vul = v.vul_ns && v.vul_ew ? 'b' : v.vul_ns ? 'n' : v.vul_ew ? 'e' : '-';
    // The '+' tells that calls follow. With only North-South vulnerable the line is "n+" after a
    // call and "n " before the first one.
    plan.input += std::string(1, vul) + (v.call_count > 0 ? '+' : ' ') + "\r\n";
    // Cards played before the current trick and position.
    int cards = 0;
    // The inner break also ends each later trick at once. With a full record at trick 3, position
    // 2, the count is 4 + 4 + 1 = 9.
    for (int t = 1; t <= 13; t++)
        for (int p = 1; p <= 4; p++) {
            if (t > v.trick_number || (t == v.trick_number && p >= v.trick_position))
                break;
            if (!valid_card(v.play_suit[t][p], v.play_rank[t][p]))
                break;
            cards++;
        }
    // The count is capped at the array size, so a larger call_count cannot read past call_level
    // and call_kind.
    const int calls = v.call_count < RobotTableView::MAX_CALLS ? v.call_count : RobotTableView::MAX_CALLS;
    for (int i = 0; i < calls; i++) {
        const std::string line = auction_line(v.call_level[i], v.call_kind[i]);
        if (line.empty())
            break;
        // Here the '+' stands in front, and the last line of the whole record goes without it.
        // Three calls and no cards give "+1s", "+p", "p"; once a card is played every call carries
        // it.
        plan.input += (i == calls - 1 && cards == 0 ? "" : "+") + line;
    }
    int written = 0;
    for (int t = 1; t <= 13 && written < cards; t++)
        for (int p = 1; p <= 4 && written < cards; p++) {
            written++;
            plan.input += std::string(written == cards ? "" : "+") + "nshdcn"[v.play_suit[t][p]] +
                          kRanks[v.play_rank[t][p]] + "\r\n";
            // The dummy's hand comes right after the opening lead, the moment it is laid down,
            // unless the robot already acts for that seat.
            if (t == 1 && p == 1 && v.dummy >= 1 && v.dummy <= 4 && !plan.engine_seats[v.dummy])
                plan.input += robot_hand_line(v.owners, v.dummy) + "\r\n";
        }
    return true;
}

std::string robot_command_tail(const RobotTableView &v, int single_seat, const RobotRunPlan &plan)
{
    // The same shift from dummy to declarer as in robot_compose_input, so that the flag names the
    // seat whose hand was written. With nobody on turn no seat flag is added.
    int t = v.seat_on_turn;
    if (t >= 1 && t == v.dummy && !(v.trick_number == 1 && v.trick_position == 1) && v.declarer >= 1)
        t = v.declarer;
    std::string out;
    if (single_seat) {
        if (t >= 1 && t <= 4)
            out += std::string(" -") + " SWNE"[t];
    } else {
        if (v.table_kind != 100)
            out += " -H";
        for (int seat = 1; seat <= 4; seat++)
            if (plan.engine_seats[seat] ||
                (v.table_kind == 100 && v.opps_bidding == 3 && v.seat_empty[seat]))
                out += std::string(" -") + " SWNE"[seat];
    }
    out += " -C";
    out += v.table_kind == 7 ? " -J" : " -I";
    // The scale is inverted: the default speed 190 gives "-T 70", and a higher speed gives a
    // smaller number.
    out += " -T " + std::to_string(260 - (single_seat ? v.advice_speed : v.play_speed));
    return out;
}

void robot_parse_answer(const char *answer, RobotAnswer &out)
{
    out = RobotAnswer{};
    if (!answer)
        return;
    const size_t n = strnlen(answer, 20000);
    // Reading past the end yields a zero character, so short answers need no length checks of
    // their own below.
    auto at = [&](size_t i) { return i < n ? (char)toupper((unsigned char)answer[i]) : '\0'; };
    if (n >= 6 && strncmp(answer, "I play", 6) == 0) {
        static const char suits[] = " SHDC";
        const char *s = strchr(suits, at(7));
        const char *r = strchr(kRanks + 2, at(8));
        out.cut.assign(answer, n < 9 ? n : 9);
        if (at(7) && at(8) && s && r && s != suits) {
            out.kind = 1;
            out.suit = (int)(s - suits);
            out.rank = (int)(r - kRanks);
            out.hint = std::string("tovo plays the !") + " SHDC"[out.suit] +
                       (out.rank == 10 ? std::string("10") : std::string(1, kRanks[out.rank]));
        }
        return;
    }
    if (n < 5 || strncmp(answer, "I bid", 5) != 0)
        return;
    const char c1 = at(6), c2 = at(7);
    size_t after = 0;
    // The redouble must be tested before the double, as both begin with X.
    if (c1 == 'X' && c2 == 'X') {
        out.call_kind = 3;
        out.hint = "tovo bids redouble";
        after = 8;
    } else if (c1 == 'X') {
        out.call_kind = 2;
        out.hint = "tovo bids double";
        after = 7;
    } else if (c1 == 'P') {
        out.call_kind = 1;
        out.hint = "tovo bids pass";
        after = 7;
    } else if (c1 >= '1' && c1 <= '7' && c2 && strchr(" SHDCN", c2) && c2 != ' ') {
        out.level = c1 - '0';
        out.strain = (int)(strchr(" SHDCN", c2) - " SHDCN");
        out.hint = out.strain == 5 ? std::string("tovo bids ") + c1 + "NT"
                                   : std::string("tovo bids ") + c1 + "!" + c2;
        after = 8;
    } else {
        return;
    }
    out.kind = 2;
    out.cut.assign(answer, after < n ? after : n);
    // The meaning: 18 characters after the token (CR LF and "That bid
    // shows: "), one further after a '!'.
    size_t from = after + 18;
    if (from < n && answer[from] == '!')
        from++;
    size_t k = 0;
    while (from + k < n && k < 80 && answer[from + k] != '\r' && answer[from + k] != '\n')
        k++;
    // When the answer ends before the explanation, k is 0 and the copy is skipped, which leaves an
    // empty string.
    if (from < n)
        memcpy(out.explanation, answer + from, k);
    out.explanation[k] = 0;
    // Nine characters are compared without regard to case, so an explanation starting "No suitab"
    // is treated as none.
    static const char none[] = "no suitab";
    bool same = true;
    for (int i = 0; i < 9 && same; i++)
        same = tolower((unsigned char)out.explanation[i]) == none[i];
    if (same)
        out.explanation[0] = 0;
}

bool robot_block_explanation(const char *block, char *out, int out_size)
{
    if (!block || !out || out_size < 1)
        return false;
    out[0] = 0;
    const size_t n = strnlen(block, 20000);
    const char *phrase = strstr(block, "That bid shows");
    // The phrase has 14 characters, and a colon and a blank make 16. Without the phrase the 16 are
    // counted from the start of the block.
    size_t from = (phrase ? (size_t)(phrase - block) : 0) + 16;
    if (from < n && block[from] == '!')
        from++;
    if (from >= n || strncmp(block + from, "No s", 4) == 0)
        return false;
    int k = 0;
    // The text stops at the line end, at 199 characters or at the room in out, whichever comes
    // first, with one byte kept for the closing zero.
    while (from + k < n && k < 199 && k < out_size - 1 && block[from + k] != '\r' && block[from + k] != '\n')
        k++;
    memcpy(out, block + from, (size_t)k);
    out[k] = 0;
    return k > 0;
}

int robot_claim_verdict(const char *block)
{
    if (!block)
        return -1;
    // Acceptance is looked for first, so it wins if a block holds both kinds of verdict.
    if (strstr(block, "Claim a"))
        return 1;
    if (strstr(block, "Claim d") || strstr(block, "Claim r"))
        return 0;
    return -1;
}
