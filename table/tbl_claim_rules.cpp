// Window-free rules of the claim and of the table and robot commands (see
// tbl_claim_rules.h). Texts come from the language catalogue; every count
// from outside is kept within the deal's 13 tricks before it is used.
#include "table/tbl_claim_rules.h"

#include <algorithm>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "core/srv_request_rules.h"
#include "core/util_safety.h"
#include "table/rules/tbl_layout.h"

namespace {

// Expects low to be no greater than high. The callers here use 0 as the low end and either 13 or
// an already clamped count as the high end.
int clamp(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

void number_text(int value, char *out, int size)
{
    snprintf(out, (size_t)size, "%i", value);
}

// The buffer is terminated before the lookup, so it holds a valid string even if the lookup writes
// nothing.
void catalogue(const char *key, char *out, int size)
{
    if (size <= 0)
        return;
    out[0] = 0;
    lang_text(key, out, size);
}

void catalogue1(const char *key, int value, char *out, int size)
{
    char text[LANG_SCRATCH_SIZE] = "";
    // Sixteen bytes hold any 32-bit int: the longest, -2147483648, takes 11 characters and the
    // NUL.
    char number[16];
    lang_text(key, text, sizeof text);
    number_text(value, number, sizeof number);
    lang_format1(text, out, size, number);
}

} // namespace

// Both modes share the clamped counts and then part: mode 0 describes the claim itself and returns
// early, mode 1 works out the declarer's side's final total and compares it with the contract.
// short_out and total are touched in mode 1 only, and either may be null.
int tbl_claim_text(const ClaimTextState &s, int mode, char *out, int out_size, char *short_out,
                   int short_size, int *total)
{
    if (!out || out_size <= 0)
        return 0;
    // left is limited first because it is the upper bound for claimed. With 5 tricks left, a count
    // of 7 is read as 5.
    const int left = clamp(s.left, 0, 13);
    const int claimed = clamp(s.claimed, 0, left);
    if (mode == 0) {
        // Tests the raw count, since clamping has already turned -1 into 0, which is a valid claim
        // of no tricks.
        if (s.claimed < 0) // no claim to describe
            return 0;
        if (left == 1) {
            catalogue(claimed == 1 ? "AF016" : "AF017", out, out_size);
        } else if (claimed == s.remaining) {
            // Claiming everything is tested before the minimum, so this text wins when the two
            // counts are equal.
            catalogue1("AF019", left, out, out_size);
        } else if (claimed == s.minimum) {
            catalogue1("AF020", left, out, out_size);
        } else {
            char text[LANG_SCRATCH_SIZE] = "", a[16], b[16];
            lang_text("AF018", text, sizeof text);
            number_text(claimed, a, sizeof a);
            number_text(left, b, sizeof b);
            lang_format2(text, out, out_size, a, b);
        }
        return 1;
    }
    // Seats 1 and 3 are the North-South pair; any other declarer value takes the East-West count.
    const int base = (s.declarer == 1 || s.declarer == 3) ? s.ns_tricks : s.ew_tricks;
    // The partner is looked up only for a declarer of at least 1, so an unset declarer does not
    // reach tbl_partner_seat.
    const bool declaring_side =
        s.claimer == s.declarer || (s.declarer >= 1 && s.claimer == tbl_partner_seat(s.declarer));
    // A claim by the declaring side adds the claimed tricks, a claim by the defenders adds what
    // they leave over. With 6 made, 5 left and 4 claimed, the declarer's claim gives 10 and a
    // defender's gives 7.
    const int sum = clamp(base + (declaring_side ? claimed : left - claimed), 0, 13);
    if (total)
        *total = sum;
    char made[LANG_SCRATCH_SIZE] = "";
    lang_text("AF023", made, sizeof made);
    char short_text[LANG_SCRATCH_SIZE] = "";
    // In a contract needing 10 tricks, a total of 11 gives +1 and the singular text, 12 gives +2
    // and the text with a number, and 8 gives -2, shown as 2 down.
    const int over = sum - s.contract_tricks;
    if (over == 0) {
        snprintf(out, (size_t)out_size, "%s.", made);
        util_copy_text(short_text, sizeof short_text, made);
    } else if (over > 0) {
        if (over >= 2)
            catalogue1("AF025", over, out, out_size);
        else
            catalogue("AF024", out, out_size);
        snprintf(short_text, sizeof short_text, "%s +%i", made, over);
    } else {
        if (-over >= 2)
            catalogue1("AF027", -over, out, out_size);
        else
            catalogue("AF026", out, out_size);
        // The short form uses one numbered text for every defeat, so one down has no separate
        // wording here as it does in the long form.
        catalogue1("AF028", -over, short_text, sizeof short_text);
    }
    if (short_out && short_size > 0)
        util_copy_text(short_out, (size_t)short_size, short_text);
    return 1;
}

// With 4 tricks, the remark "ok" and a total of 10, the bytes are 8, 5, 'o', 'k', 9, 11, 0 and the
// result is 7. A null remark is sent as an empty one, and a buffer under 6 bytes gives 0 with
// nothing written.
int tbl_build_claim_message(int tricks, const char *remark, int total, char *out, int size)
{
    if (!out || size < 6)
        return 0;
    int n = 0;
    out[n++] = 8;
    out[n++] = (char)(clamp(tricks, 0, 13) + 1);
    // Stopping at size - 4 leaves room for the separator, the total and the NUL, so a long remark
    // is cut rather than the fields behind it. A TAB has the code 9, the same as the separator,
    // and would end the remark too early.
    for (int i = 0; remark && remark[i] && i < TBL_CLAIM_REMARK_MAX && n < size - 4; i++)
        out[n++] = remark[i] == '\t' ? ' ' : remark[i];
    out[n++] = 9;
    out[n++] = (char)(clamp(total, 0, 13) + 1);
    out[n++] = 0;
    return n;
}

int tbl_claim_claimer_seat(int hosts_teaching, int declarer, int dummy, const int seats[5],
                           int own_player, int own_seat)
{
    if (!hosts_teaching)
        return own_seat;
    if (declarer < 1 || declarer > 4)
        return declarer;
    // The range test also protects the array: dummy may be a value that is no seat, and seats is
    // read only at 1 to 4.
    auto holds_user = [&](int seat) { return seat >= 1 && seat <= 4 && seats[seat] == own_player; };
    if (holds_user(declarer) || holds_user(dummy))
        return declarer;
    // The seats form a ring, so the one before 1 is 4, and the one after 4 is 1. With declarer 3
    // and the user in seat 2, the claim is made for seat 2.
    const int before = declarer == 1 ? 4 : declarer - 1;
    if (holds_user(before))
        return before;
    const int after = declarer == 4 ? 1 : declarer + 1;
    if (holds_user(after))
        return after;
    return declarer;
}

// Checks the room first and the number second, so an answer wrong in both respects reports the
// room. *room and *board are written only on success. "C3" gives room 'C' and board 3, and "o12x"
// gives 12 because reading stops at the first non-digit.
int tbl_parse_next_board(const char *answer, char operator_room, int first, int last, char *room,
                         int *board)
{
    if (!answer || !answer[0])
        return TBL_NEXT_BOARD_EMPTY;
    const char letter = (char)toupper((unsigned char)answer[0]);
    if (letter != 'O' && letter != 'C')
        return TBL_NEXT_BOARD_BAD_ROOM;
    if (operator_room != 'B' && letter != operator_room)
        return TBL_NEXT_BOARD_WRONG_ROOM;
    // The digits after the letter, as a leading-digits decimal read would
    // take them; a number too long for a board is out of range at once.
    long number = 0;
    for (const char *p = answer + 1; isdigit((unsigned char)*p); p++) {
        number = number * 10 + (*p - '0');
        // Checked after each digit, so number stays far below the limit of a long however many
        // digits are typed.
        if (number > 100000)
            return TBL_NEXT_BOARD_RANGE;
    }
    // A letter without digits leaves number at 0, which passes only if first allows board 0.
    if (number < first || number > last)
        return TBL_NEXT_BOARD_RANGE;
    if (room)
        *room = letter;
    if (board)
        *board = (int)number;
    return TBL_NEXT_BOARD_OK;
}

void tbl_next_board_default(int current_board, int room_just_chosen, int last, int closed_room,
                            char *out, int size)
{
    if (!out || size <= 0)
        return;
    out[0] = 0;
    // On board 7 the proposal is "o8", or "o7" right after the room was chosen. With last at 7,
    // the first case leaves the field empty.
    const int proposal = current_board - (room_just_chosen ? 1 : 0);
    if (proposal < last)
        snprintf(out, (size_t)size, closed_room ? "c%i" : "o%i", proposal + 1);
}

int tbl_find_own_call(int auction_round, int auction_seat, int start_seat, const int seats[5],
                      int own_player, int *round, int *position)
{
    // Begins one entry before the seat whose turn it is. In round 3 with seat 1 to call, p becomes
    // 0 and wraps to position 4 of round 2.
    int r = auction_round, p = auction_seat - 1;
    if (p <= 0) {
        p = 4;
        r--;
    }
    // Each step moves one entry back, so the walk ends within the rounds.
    while (r >= 1 && p >= 1 && p <= 4 && (r > 1 || p >= start_seat)) {
        // Position 4 belongs to seat 1, so a user in seat 1 is found there. In round 1 the loop
        // condition stops the walk at start_seat, before which there are no calls.
        const int bidder = p == 4 ? 1 : p + 1;
        if (seats[bidder] == own_player) {
            if (round)
                *round = r;
            if (position)
                *position = p;
            return 1;
        }
        if (--p == 0) {
            p = 4;
            r--;
        }
    }
    return 0;
}

int tbl_robot_advice_case(const RobotMenuState &s)
{
    if (!s.online || s.view == -9)
        return 1;
    // View -2 needs both remapping switched on and a score sheet state other than -1.
    if (s.view == -2 && s.remap_on && s.score_sheet_state != -1)
        return 1;
    // In view -4 a seated user and a broadcast host get no advice, and a teaching host gets it
    // only while no teaching robot is seated.
    return s.view == -4 && !s.seated && !s.broadcast_host &&
           (!s.hosts_teaching || !s.teaching_robot_seated);
}

int tbl_robot_menu_items(const RobotMenuState &s, RobotMenuItem *items, int max)
{
    int n = 0;
    // Items beyond max are dropped and not counted, so n never runs past the caller's array. A
    // null array gives a count of 0.
    auto add = [&](int choice, const char *key, int checked) {
        if (items && n < max)
            items[n++] = {choice, key, checked};
    };
    if (s.online) {
        if (s.robot_assist == 0)
            add(TBL_ROBOT_REQUEST, "AM010", 0);
        else
            add(TBL_ROBOT_OPTIONS, "AM011", 0);
        add(0, nullptr, 0);
    }
    add(TBL_ROBOT_DD_TRICKS, "AM012", s.dd_tricks == 1);
    add(TBL_ROBOT_DD_CURRENT, "AM013", s.dd_current == 1);
    add(TBL_ROBOT_DD_PAST, "AM014", s.dd_past == 1);
    if (!tbl_robot_advice_case(s))
        return n;
    // Tracks whether the advice group already has its separator, so that whichever item comes
    // first brings one and the later ones add none.
    bool separated = false;
    // The contract count is 6 plus the level, so a value above 6 means that a contract of at least
    // level 1 exists.
    if (s.deal_phase == 3 && s.contract_tricks > 6 && s.table_kind != 100 && s.all_face_up) {
        add(0, nullptr, 0);
        separated = true;
        if (s.advice_mode == 0)
            add(TBL_ROBOT_FINISH, "AM015", 0);
        else
            add(TBL_ROBOT_FINISH_ADVICE, "AM016", 0);
    }
    if (s.online && s.robot_assist != 0 && s.view != -9) {
        if (!separated)
            add(0, nullptr, 0);
        add(TBL_ROBOT_NEW_RUN, "AM017", 0);
        separated = true;
    }
    // Offline, the play of a contract can be analysed by the plug-in.
    if (s.plugin && !s.online && s.deal_phase == 3 && s.contract_tricks > 6) {
        if (!separated)
            add(0, nullptr, 0);
        add(TBL_ROBOT_ANALYSIS, "AM018", 0);
    }
    return n;
}

// The tests are ordered: the free cases say yes first, then the general refusals apply, and only
// then is the user's role looked at. Moving a role test above the refusals would let a run start
// while the engine is already running.
int tbl_robot_may_start(const RobotStartState &s)
{
    if (!s.online || s.view == -9 || s.remap_case)
        return 1;
    if (s.view != -4 || s.seat_on_turn <= 0 || s.engine_running)
        return 0;
    // Trick and position are joined into one number: trick 13, position 4 gives 134 and may still
    // start, position 5 gives 135 and is refused.
    if (s.trick_number * 10 + s.trick_position >= 135)
        return 0;
    if (!s.bid_lookup && !s.robot_assist && !s.finish)
        return 0;
    // Tables of kind 100 pass this only while their auction is running; other kinds pass
    // regardless.
    const bool ordinary_or_auction = s.table_kind != 100 || s.auction_running;
    if (!s.seated && !s.is_host && ordinary_or_auction)
        return 1;
    if (s.hosts_teaching && !s.broadcast_operator && s.choice == TBL_ROBOT_NEW_RUN)
        return 1;
    if (s.bid_lookup)
        return 1;
    if (s.is_host && (s.finish || s.seat_to_act_is_robot) && ordinary_or_auction)
        return 1;
    // The last case is for the host of a kind 100 table during the auction, with seat 2 or 4 to
    // call and the opponents' bidding set to 3.
    return s.table_kind == 100 && s.auction_running &&
           (s.seat_on_turn == 2 || s.seat_on_turn == 4) && s.opps_bidding == 3 && s.is_host;
}

// With 9 tricks remaining, keep 0 sets the claim to 9, with "Less" on and "More" off. With keep
// set, a count of 10 comes back as 9 and a count of -1 as 0, so one step too far in either
// direction is pulled back.
ClaimBounds tbl_claim_bounds(int keep, int claimed, int trick_number, int trick_position)
{
    ClaimBounds b;
    b.remaining = net_claim_tricks_left(trick_number, trick_position);
    b.claimed = keep == 0 ? b.remaining : std::max(0, std::min(claimed, b.remaining));
    b.less_on = b.claimed > 0;
    b.more_on = b.claimed < b.remaining;
    return b;
}
