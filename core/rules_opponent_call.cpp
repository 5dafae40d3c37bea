// The programmed opponents' calls (rules_opponent_call.h).
#include "core/rules_opponent_call.h"

#include <cstdlib>

namespace {

// Picks the next call of a programmed seat from the lines the host marked.
// rules_pick_opponent_call has read_auction replay the auction into AuctionFacts, and those facts
// choose the opening, responder, advancer or overcaller list. An opening line converts straight to
// a bid; a line of the other lists goes through line_call, which names the kind of call, and
// work_out, which fits it to the last bid or answers 0 so that another line can be drawn. A
// partner sits two steps on: seat 3 gives (3 + 1) % 4 + 1 = 1.
int partner_of(int seat) { return (seat + 1) % 4 + 1; }
int next_of(int seat) { return seat % 4 + 1; }

// What the auction tells the seat on turn.
struct AuctionFacts {
    int first_bidder = 0;
    int level = 0, strain = 0, bidder = 0; // the last bid
    int doubling = 0, doubler = 0;         // 2 doubled, 4 redoubled
    bool own_strain[5] = {}, other_strain[5] = {};
    bool acted[5] = {};
    bool passed_over_bid = false;
    int position = 1; // of the call to make
    bool called_before = false; // the seat made a call other than pass
};

AuctionFacts read_auction(const OpponentCallInput &in)
{
    AuctionFacts f;
    const int n = in.call_count < 0 ? 0 : in.call_count > OPP_MAX_CALLS ? OPP_MAX_CALLS : in.call_count;
    // A dealer outside 1 to 4 counts as South, because the caller also indexes the acted array and
    // must stay in that range.
    int caller = in.dealer >= 1 && in.dealer <= 4 ? in.dealer : 1;
    for (int i = 0; i < n; i++, caller = next_of(caller), f.position++) {
        const int level = in.call_level[i], kind = in.call_kind[i];
        const bool ours = caller == in.seat || caller == partner_of(in.seat);
        if (caller == in.seat && !(level == 0 && kind == 1))
            f.called_before = true;
        if (level >= 1 && level <= 7 && kind >= 0 && kind <= 4) {
            if (!f.first_bidder)
                f.first_bidder = caller;
            f.level = level;
            f.strain = kind;
            f.bidder = caller;
            f.doubling = f.doubler = 0;
            (ours ? f.own_strain : f.other_strain)[kind] = true;
            f.acted[caller] = true;
        } else if (level == 0 && kind == 2) {
            f.doubling = 2;
            f.doubler = caller;
            f.acted[caller] = true;
        } else if (level == 0 && kind == 3) {
            f.doubling = 4;
        } else if (level == 0 && kind == 1) {
            // A pass counts here only once a bid has been made; passes before the first bid leave
            // a later overcall open.
            if (caller == in.seat && f.level > 0)
                f.passed_over_bid = true;
        }
    }
    return f;
}

// Result numbering of a bid: clubs 1 .. spades 4, notrump 0.
int bid_code(int level, int strain) { return level * 10 + (strain == 0 ? 0 : 5 - strain); }

// The cheapest level of a strain above the last bid (a lower strain number
// ranks higher).
int cheapest(const AuctionFacts &f, int strain) { return f.level + (strain >= f.strain ? 1 : 0); }

enum CallType { PASS, DOUBLE, REDOUBLE, RAISE, NEW_SUIT, NOTRUMP, CUE_BID, NONE };
struct LineCall {
    CallType type;
    int extra; // levels above the cheapest
};

LineCall line_call(int row, int line)
{
    if (line == 0)
        return {PASS, 0};
    if (line == 1)
        return {DOUBLE, 0};
    if (row == OPP_ROW_OVERCALLER) {
        if (line >= 2 && line <= 5)
            return {NEW_SUIT, line - 2};
        if (line == 6 || line == 7)
            return {NOTRUMP, line - 6};
        if (line == 8)
            return {CUE_BID, 0};
        return {NONE, 0};
    }
    if (line == 2)
        return {REDOUBLE, 0};
    if (line >= 3 && line <= 5)
        return {RAISE, line - 3};
    if (line >= 6 && line <= 9)
        return {NEW_SUIT, line - 6};
    if (line == 10 || line == 11)
        return {NOTRUMP, line - 10};
    if (line == 12)
        return {CUE_BID, 0};
    if (line == 13 && row == OPP_ROW_ADVANCER)
        return {CUE_BID, 1};
    return {NONE, 0};
}

// The call of a line of rows 2 to 4, or 0 when it does not apply.
int work_out(const OpponentCallInput &in, const AuctionFacts &f, LineCall c)
{
    const int partner = partner_of(in.seat);
    const bool last_ours = f.bidder == in.seat || f.bidder == partner;
    int strain = -1, level = 0;
    switch (c.type) {
    case PASS: return 1;
    case DOUBLE: return f.bidder && !last_ours && f.doubling == 0 ? 2 : 0;
    case REDOUBLE:
        return f.bidder && last_ours && f.doubling == 2 && f.doubler != in.seat && f.doubler != partner ? 3 : 0;
    case RAISE:
        // With 1H from partner and 1S overcalled, the plain raise needs a higher level: strain 2
        // >= 1 gives level 2, and bid_code returns 23.
        for (int s = 0; s <= 4 && strain < 0; s++)
            if (f.own_strain[s])
                strain = s;
        if (strain < 0)
            return 0;
        level = cheapest(f, strain) + c.extra;
        break;
    case NEW_SUIT: {
        int fewest = 0;
        // Few cards with North and South mean many with West and East, so the suit with the fewest
        // wins; on a tie the earlier one stays, clubs before diamonds.
        for (int s = 4; s >= 1; s--) { // clubs, diamonds, hearts, spades
            if (f.own_strain[s] || f.other_strain[s])
                continue;
            const int held = in.ns_length[s];
            if (strain < 0 || held < fewest) {
                strain = s;
                fewest = held;
            }
        }
        if (strain < 0)
            return 0;
        level = cheapest(f, strain) + c.extra;
        break;
    }
    case NOTRUMP:
        strain = 0;
        level = f.level + (f.strain == 0 ? 1 : 0) + c.extra;
        break;
    case CUE_BID:
        for (int s = 4; s >= 0 && strain < 0; s--) // clubs .. spades, then notrump
            if (f.other_strain[s])
                strain = s;
        if (strain < 0)
            return 0;
        level = cheapest(f, strain) + c.extra;
        break;
    default: return 0;
    }
    // A level of 7 or more makes the line inapplicable, so 6 is the highest level worked out here.
    if (level < 1 || level >= 7)
        return 0;
    return bid_code(level, strain);
}

} // namespace

int rules_pick_opponent_call(const OpponentCallInput &in, int (*random)())
{
    if (in.mode == 3 || in.mode == 1)
        return 0;
    if (in.mode != 2)
        return 1;
    if (!random)
        random = rand;
    const AuctionFacts f = read_auction(in);
    // Once the seat has bid, doubled or redoubled it passes, so the lists below serve only its
    // first such call.
    if (f.called_before)
        return 1;

    int row, lines;
    if (f.level == 0) {
        if (f.position > 4 || !in.marks[OPP_ROW_POSITIONS][f.position - 1])
            return 1;
        row = OPP_ROW_OPENING;
        lines = 20;
    } else if (f.first_bidder == partner_of(in.seat)) {
        row = OPP_ROW_RESPONDER;
        lines = 13;
    } else if (f.acted[partner_of(in.seat)]) {
        row = OPP_ROW_ADVANCER;
        lines = 14;
    } else {
        if (f.passed_over_bid)
            return 1; // no late overcall
        row = OPP_ROW_OVERCALLER;
        lines = 9;
    }
    int marked[OPP_ROW_SIZE], count = 0;
    for (int line = 0; line < lines; line++)
        if (in.marks[row][line])
            marked[count++] = line;
    if (count == 0)
        return 1;

    for (int tries = 1;; tries++) {
        // The unsigned casts keep the index within the marked lines even if the generator returns
        // a negative number.
        int pick = count == 1 ? marked[0] : marked[(unsigned)random() % (unsigned)count];
        if (pick == 0)
            return 1;
        if (row == OPP_ROW_OPENING) {
            const int level = (pick - 1) / 5 + 1, strain = (pick - 1) % 5 + 1;
            return level * 10 + (strain == 5 ? 0 : strain);
        }
        const int call = work_out(in, f, line_call(row, pick));
        if (call > 0)
            return call;
        // With one mark a new draw would repeat the same line, so the seat passes at once; with
        // several, the limit ends the loop when none of them fits.
        if (tries >= OPP_MAX_TRIES || count <= 1)
            return 1;
    }
}
