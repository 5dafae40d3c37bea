// The practice robot's bidding and play.
//
// Bidding system (natural, five-card majors, strong notrump):
//   Openings  1NT 15-17 balanced; 2NT 20-21 balanced; 2C 22+ any shape
//             (artificial); 1 of a suit 12-21 (11 with the rule of 20:
//             points plus the two longest suits' lengths 20 or more): the
//             longer five-card major (spades on 5-5), else the longer minor
//             (diamonds on 4-4, clubs on 3-3); weak two 2D/2H/2S 6-10 with a
//             six-card suit; otherwise pass.
//   Responses to 1 of a suit: 0-5 pass; a raise of partner's major with
//             three cards (6-9 two, 10-12 three, 13+ game); a new suit at
//             the one level with four cards (6+), the cheaper first; a new
//             suit at the two level with five cards and 10+; 13+ balanced
//             3NT; otherwise 1NT with 6-9, 2NT with 10-12.
//   To 1NT:   0-7 a five-card major at the two level or pass; 8-9 2NT;
//             10+ four of a six-card major, three of a five-card major,
//             else 3NT. To 2NT: 4+ 3NT. To 2C: 2D waiting.
//   Later:    each side adds its points to the least that partner has
//             shown; 25 bids game (four of a major with eight cards known
//             between the hands, else 3NT), 23-24 invites (three of the fit
//             or 2NT), and an invitation is taken with two points over the
//             least already shown. The opener rebids over a one-level
//             response: raise with four cards, his six-card suit, 1NT when
//             balanced, else his suit again. Nothing above the five level is
//             bid; no penalty doubles.
//   Against an opening: a suit overcall with five cards and 10+, 1NT with
//             15-18 balanced, a take-out double with 12+ and at most two
//             cards in their suit; raises of partner's overcall with three
//             cards and 8+.
// Every call is checked against the auction; a bid that has become too low
// is made at the cheapest level that is legal, or given up for a pass.
#include "robot_brain.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace robo {

namespace {

// Index 0 is the deuce, so a card's rank is its index plus 2 and runs from 2 to 14 for the ace.
// hand_text relies on the same offset when it turns ranks back into letters.
const char kRanks[] = "23456789TJQKA";

// Gives 2 to 14, or 0 for a character that is no rank. Case does not matter, and ten is written as
// T.
int rank_of(char c)
{
    c = (char)toupper((unsigned char)c);
    const char *p = strchr(kRanks, c);
    // The test of c comes first because strchr also matches the terminating zero: a NUL character
    // would otherwise come out as rank 15.
    return c && p ? (int)(p - kRanks) + 2 : 0;
}

// Fixes the suit numbers used throughout: 1 spades, 2 hearts, 3 diamonds, 4 clubs, with 0 for no
// suit. Notrump is strain 5 and is recognised in parse_call, not here.
int suit_of(char c)
{
    switch (toupper((unsigned char)c)) {
    case 'S': return 1;
    case 'H': return 2;
    case 'D': return 3;
    case 'C': return 4;
    default: return 0;
    }
}

bool balanced(const Hand &h)
{
    int doubletons = 0;
    for (int s = 1; s <= 4; s++) {
        const int n = h.length(s);
        if (n < 2)
            return false;
        if (n == 2)
            doubletons++;
    }
    if (doubletons > 1)
        return false;
    // With thirteen cards the tests above leave just 4-3-3-3, 4-4-3-2 and 5-3-3-2, so these caps
    // can matter only for a hand of another size.
    return h.length(1) <= 5 && h.length(2) <= 5 && h.length(3) <= 6 && h.length(4) <= 6;
}

// Compares bids: level first, then strain (clubs lowest, notrump highest).
int bid_order(int level, int strain)
{
    // Indexed by strain. The suit numbers run from spades down to clubs, the reverse of bidding
    // rank, so they must be mapped before comparing. 1NT gives 15 and 2C gives 21; the factor of
    // ten keeps a higher level above every strain of the level below.
    static const int order[6] = {0, 4, 3, 2, 1, 5};
    return level * 10 + order[strain];
}

// The auction as one seat reads it. view_for builds it afresh from the calls, so nothing here has
// to be kept up to date between calls. The length arrays are indexed by suit 1 to 4.
struct SideView {
    int me = 0, partner = 0;
    int partner_min = 0;     // least points partner has shown
    int my_min = 0;          // least points my own calls have shown
    int partner_len[5] = {}; // least length shown per suit
    int my_len_shown[5] = {};
    // Overwritten at each of partner's calls, so a pass by partner after his invitation clears it
    // again.
    bool partner_invited = false; // partner's last call asks me to bid game
    int our_bids = 0, my_bids = 0, partner_bids = 0;
    int opener = 0; // seat of the first bid, 0 none
};

// What a call shows in context: minimum points and suit lengths.
struct Meaning {
    int min_points = 0, max_points = 40;
    int suit = 0, length = 0;
    bool invite = false, forcing = false;
    std::string text;
};

// Declared early because view_for needs it to interpret each past call.
Meaning meaning_of(const Auction &before, const Call &call);

// Replays the auction from the dealer and asks meaning_of about each call with just the calls that
// came before it, so a call keeps the meaning it had when it was made. Points and lengths are
// merged by maximum: a later, vaguer bid cannot lower what an earlier one showed.
SideView view_for(const Auction &auction, int seat)
{
    SideView v;
    v.me = seat;
    v.partner = partner_of(seat);
    Auction so_far;
    so_far.dealer = auction.dealer;
    int who = auction.dealer;
    for (const Call &c : auction.calls) {
        if (c.is_bid() && v.opener == 0)
            v.opener = who;
        const Meaning m = meaning_of(so_far, c);
        if (who == v.partner) {
            // Points and lengths are taken from bids alone; a pass or double leaves them as they
            // were.
            if (c.is_bid()) {
                v.partner_bids++;
                v.partner_min = std::max(v.partner_min, m.min_points);
                if (m.suit)
                    v.partner_len[m.suit] = std::max(v.partner_len[m.suit], m.length);
            }
            v.partner_invited = m.invite;
        } else if (who == seat) {
            if (c.is_bid()) {
                v.my_bids++;
                v.my_min = std::max(v.my_min, m.min_points);
                if (m.suit)
                    v.my_len_shown[m.suit] = std::max(v.my_len_shown[m.suit], m.length);
            }
        }
        // The call is appended after it has been interpreted. Done earlier, it would be judged as
        // if it were already part of the auction before it, and by the wrong seat.
        so_far.calls.push_back(c);
        who = next_seat(who);
    }
    v.our_bids = v.my_bids + v.partner_bids;
    return v;
}

// On equal length the flag decides: true keeps the suit found first, so five spades and five clubs
// give spades; false moves on to the later one, clubs.
int longest_suit(const Hand &h, bool majors_first_on_tie)
{
    int best = 1;
    for (int s = 2; s <= 4; s++) {
        const int n = h.length(s), b = h.length(best);
        if (n > b || (n == b && !majors_first_on_tie))
            best = s;
    }
    return best;
}

// Call kinds used here: 0 a bid, 1 a pass, 2 a double, 3 a redouble. A default Call stands for the
// pass.
Call bid(int level, int strain)
{
    Call c;
    c.level = level;
    c.strain = strain;
    c.kind = 0;
    return c;
}

Call pass_call() { return Call{}; }

const char *strain_word(int strain)
{
    static const char *words[6] = {"", "spades", "hearts", "diamonds", "clubs", "notrump"};
    return words[strain];
}

// The opening meanings, in the system's order.
Meaning opening_meaning(const Call &c)
{
    // The limits here must stay in step with opening_call: view_for reads a partner's opening
    // through this table, and the game decisions add to its minimum.
    Meaning m;
    if (!c.is_bid()) {
        m.max_points = 11;
        m.text = "0-11 HCP, no opening bid";
        return m;
    }
    if (c.level == 1 && c.strain == 5) {
        m = {15, 17, 0, 0, false, false, "15-17 HCP, balanced"};
    } else if (c.level == 2 && c.strain == 5) {
        m = {20, 21, 0, 0, false, false, "20-21 HCP, balanced"};
    } else if (c.level == 2 && c.strain == 4) {
        m = {22, 37, 0, 0, false, true, "22+ HCP, artificial and forcing"};
    } else if (c.level == 1) {
        // Three cards is the least a minor opening can hold: without a five-card major the majors
        // take at most eight cards, leaving five or more in the minors, so the longer minor has at
        // least three.
        const int len = c.strain <= 2 ? 5 : 3;
        m = {11, 21, c.strain, len, false, false,
             "11-21 HCP, " + std::to_string(len) + "+ " + strain_word(c.strain)};
    } else if (c.level == 2 && c.strain <= 3) {
        m = {6, 10, c.strain, 6, false, false, std::string("6-10 HCP, 6+ ") + strain_word(c.strain) + ", weak"};
    } else {
        m = {6, 37, c.strain == 5 ? 0 : c.strain, c.strain == 5 ? 0 : 7, false, false,
             std::string("Pre-emptive, long ") + strain_word(c.strain)};
    }
    return m;
}

// Interprets one call from the auction alone, never from a hand, so it serves both the robot's
// reasoning and the text shown to people. The tests run from the first bid of the auction through
// first responses and first actions over an opponent's opening to later bids, and the first match
// wins. A Meaning with empty text says that nothing specific is shown.
Meaning meaning_of(const Auction &before, const Call &call)
{
    Meaning m;
    const int seat = before.seat_to_call();
    const int first = before.last_bid_index() < 0 ? -1 : [&] {
        for (size_t i = 0; i < before.calls.size(); i++)
            if (before.calls[i].is_bid())
                return (int)i;
        return -1;
    }();
    if (first < 0)
        return opening_meaning(call);
    // Seats run 1 to 4 and the dealer makes call 0, so call i belongs to seat (dealer - 1 + i) % 4
    // + 1. With dealer 3 and the first bid at index 2, that is (2 + 2) % 4 + 1 = seat 1.
    const int opener = (before.dealer - 1 + first) % 4 + 1;
    const Call open = before.calls[(size_t)first];
    const int partner = partner_of(seat);
    // The caller's own earlier bids.
    bool caller_bid = false;
    int partner_bid_count = 0;
    for (size_t i = 0; i < before.calls.size(); i++) {
        const int who = (before.dealer - 1 + (int)i) % 4 + 1;
        if (before.calls[i].is_bid()) {
            if (who == seat)
                caller_bid = true;
            if (who == partner)
                partner_bid_count++;
        }
    }
    if (!call.is_bid()) {
        if (call.kind == 2 && opener != seat && opener != partner && !caller_bid) {
            m = {12, 37, 0, 0, false, false, "Take-out double, 12+ HCP"};
        }
        return m;
    }
    // Earlier passes by the caller do not matter, as only bids set caller_bid: a passed hand
    // answering partner's opening still makes a first response.
    if (opener == partner && !caller_bid && partner_bid_count == 1) {
        // A first response.
        if (open.strain == 5 && open.level == 1) {
            if (call.level == 2 && call.strain == 5)
                return {8, 9, 0, 0, true, false, "8-9 HCP, invitational"};
            if (call.level == 3 && call.strain == 5)
                return {10, 15, 0, 0, false, false, "10-15 HCP, to play"};
            if (call.level == 2 && call.strain <= 2)
                return {0, 7, call.strain, 5, false, false, std::string("0-7 HCP, 5+ ") + strain_word(call.strain)};
            if (call.level == 3 && call.strain <= 2)
                return {10, 15, call.strain, 5, false, true,
                        std::string("10+ HCP, 5 ") + strain_word(call.strain) + ", forcing"};
            if (call.level == 4 && call.strain <= 2)
                return {10, 15, call.strain, 6, false, false, std::string("10+ HCP, 6+ ") + strain_word(call.strain)};
        }
        // Suit and length stay 0 so that the artificial diamonds are not counted as a real holding
        // when the opener looks for a fit. The minimum of 0 is also how later_call recognises this
        // reply.
        if (open.level == 2 && open.strain == 4 && call.level == 2 && call.strain == 3)
            return {0, 37, 0, 0, false, false, "Waiting"};
        if (open.level == 2 && open.strain == 5 && call.level == 3 && call.strain == 5)
            return {4, 37, 0, 0, false, false, "4+ HCP, to play"};
        if (open.level == 1 && open.strain != 5) {
            if (call.strain == open.strain) {
                if (call.level == 2)
                    return {6, 9, call.strain, 3, false, false, std::string("6-9 HCP, 3+ ") + strain_word(call.strain)};
                if (call.level == 3)
                    return {10, 12, call.strain, 3, true, false,
                            std::string("10-12 HCP, 3+ ") + strain_word(call.strain) + ", invitational"};
                if (call.level == 4)
                    return {13, 37, call.strain, 3, false, false, std::string("13+ HCP, 3+ ") + strain_word(call.strain)};
            }
            if (call.strain == 5) {
                if (call.level == 1)
                    return {6, 9, 0, 0, false, false, "6-9 HCP"};
                if (call.level == 2)
                    return {10, 12, 0, 0, true, false, "10-12 HCP, invitational"};
                if (call.level == 3)
                    return {13, 37, 0, 0, false, false, "13+ HCP, balanced"};
            }
            // Raises and notrump replies have been dealt with above, so a call reaching this line
            // at the one level is a new suit.
            if (call.level == 1)
                return {6, 37, call.strain, 4, false, true, std::string("6+ HCP, 4+ ") + strain_word(call.strain)};
            if (call.level == 2)
                return {10, 37, call.strain, 5, false, true, std::string("10+ HCP, 5+ ") + strain_word(call.strain)};
        }
        return m;
    }
    // The first action of the side that did not open. Once partner has bid as well, the call is no
    // longer an overcall and is read by the later rules.
    if (opener != seat && opener != partner && !caller_bid && partner_bid_count == 0) {
        if (call.strain == 5 && call.level == 1)
            return {15, 18, 0, 0, false, false, "15-18 HCP, balanced, a stopper in their suit"};
        if (call.strain != 5 && call.level <= 2)
            return {10, 17, call.strain, 5, false, false, std::string("10-17 HCP, 5+ ") + strain_word(call.strain)};
        return m;
    }
    // Later bids: games and invitations.
    if ((call.level == 3 && call.strain == 5) || (call.level == 4 && call.strain <= 2))
        return {0, 37, 0, 0, false, false, "To play"};
    if (call.level == 2 && call.strain == 5)
        return {0, 37, 0, 0, true, false, "Invitational"};
    // The length of 0 leaves the recorded suit lengths unchanged. Partner must have bid before,
    // otherwise the bid falls through to the natural reading below.
    if (call.level == 3 && call.strain <= 2 && partner_bid_count > 0)
        return {0, 37, call.strain, 0, true, false, "Invitational"};
    if (call.strain != 5) {
        m.suit = call.strain;
        // Four cards is a cautious floor. An opener who rebids his major keeps the five already
        // recorded, since view_for takes the larger number.
        m.length = 4;
    }
    return m;
}

// A legal want is returned whatever its level; max_level limits just the search for a higher bid
// in the same strain. Wanting 2H over 2S with a limit of 3 gives 3H, and with a limit of 2 gives a
// pass. A double or redouble that is not legal becomes a pass at once.
Call legal_or_cheapest(const Auction &a, Call want, int max_level)
{
    if (a.is_legal(want))
        return want;
    if (!want.is_bid())
        return pass_call();
    for (int level = want.level + 1; level <= std::min(max_level, 7); level++) {
        Call c = bid(level, want.strain);
        if (a.is_legal(c))
            return c;
    }
    return pass_call();
}

// The order of the tests matters. Balanced ranges come before the suit openings, so a balanced 16
// with five spades opens 1NT, while a balanced 18 or 19 matches neither range and opens a suit.
Call opening_call(const Hand &h)
{
    const int p = h.points();
    const int l1 = h.length(longest_suit(h, true));
    int lens[4] = {h.length(1), h.length(2), h.length(3), h.length(4)};
    std::sort(lens, lens + 4);
    // After the ascending sort the last two entries are the longest suits. Eleven points with 5-4
    // make 11 + 5 + 4 = 20 and open; eleven with 5-3-3-2 make 19 and do not.
    const bool rule_of_20 = p + lens[3] + lens[2] >= 20;
    if (balanced(h) && p >= 15 && p <= 17)
        return bid(1, 5);
    if (balanced(h) && p >= 20 && p <= 21)
        return bid(2, 5);
    if (p >= 22)
        return bid(2, 4);
    if (p >= 12 || (p >= 11 && rule_of_20)) {
        if (h.length(1) >= 5 || h.length(2) >= 5)
            return bid(1, h.length(1) >= h.length(2) ? 1 : 2);
        if (h.length(3) > h.length(4) || (h.length(3) == 4 && h.length(4) == 4))
            return bid(1, 3);
        return bid(1, 4);
    }
    // Eleven points with a six-card suit have already opened above: the other seven cards put at
    // least three in some suit, so the count reaches 11 + 6 + 3 = 20. The loop stops at diamonds
    // because 2C is the strong artificial opening.
    if (p >= 6 && p <= 10 && l1 == 6) {
        for (int s = 1; s <= 3; s++)
            if (h.length(s) == 6)
                return bid(2, s);
    }
    return pass_call();
}

// Answers partner's opening when this seat has not bid. The preferred bid goes through
// legal_or_cheapest or a legality test because an opponent may have come in between; the limit
// passed along says how far the hand may be pushed.
Call response_call(const Auction &a, const Hand &h, const Call &open)
{
    const int p = h.points();
    if (open.level == 1 && open.strain == 5) {
        const int major = h.length(1) >= h.length(2) ? 1 : 2;
        const int mlen = h.length(major);
        // The limit equals the wanted level, so a weak hand drops its suit when an opponent has
        // bid beyond it.
        if (p <= 7)
            return mlen >= 5 ? legal_or_cheapest(a, bid(2, major), 2) : pass_call();
        if (p <= 9)
            return legal_or_cheapest(a, bid(2, 5), 3);
        if (mlen >= 6)
            return legal_or_cheapest(a, bid(4, major), 4);
        if (mlen == 5)
            return legal_or_cheapest(a, bid(3, major), 3);
        return legal_or_cheapest(a, bid(3, 5), 3);
    }
    if (open.level == 2 && open.strain == 5)
        return p >= 4 ? legal_or_cheapest(a, bid(3, 5), 3) : pass_call();
    if (open.level == 2 && open.strain == 4)
        return legal_or_cheapest(a, bid(2, 3), 2);
    if (open.level >= 2) {
        // Partner's weak two: game with a fit and 15+.
        if (p >= 15 && h.length(open.strain) >= 2 && open.strain <= 2)
            return legal_or_cheapest(a, bid(4, open.strain), 4);
        if (p >= 16 && open.strain == 3)
            return legal_or_cheapest(a, bid(3, 5), 3);
        return pass_call();
    }
    if (p <= 5)
        return pass_call();
    // Major support is tested before any new suit, so three cards for partner's major take
    // precedence over a suit of one's own. It also means that any support case further down
    // concerns a minor.
    if (open.strain <= 2 && h.length(open.strain) >= 3) {
        const int level = p <= 9 ? 2 : p <= 12 ? 3 : 4;
        return legal_or_cheapest(a, bid(level, open.strain), 4);
    }
    // New suits at the one level, the cheaper first (diamonds, hearts, spades).
    for (int s : {3, 2, 1}) {
        if (s == open.strain || h.length(s) < 4)
            continue;
        Call c = bid(1, s);
        if (bid_order(1, s) > bid_order(1, open.strain) && a.is_legal(c))
            return c;
    }
    if (p >= 10) {
        const int s = longest_suit(h, true);
        if (h.length(s) >= 5 && s != open.strain && a.is_legal(bid(2, s)))
            return bid(2, s);
        if (p >= 13 && balanced(h))
            return legal_or_cheapest(a, bid(3, 5), 3);
        // Partner's suit is a minor at this point, since a major with three or more cards was
        // raised above. Four cards are asked for here because a minor opening may be a three-card
        // suit.
        if (h.length(open.strain) >= 4)
            return legal_or_cheapest(a, bid(p >= 13 ? 4 : 3, open.strain), open.strain <= 2 ? 4 : 5);
        return legal_or_cheapest(a, bid(p >= 13 ? 3 : 2, 5), 3);
    }
    if (h.length(open.strain) >= 4 && open.strain >= 3)
        return legal_or_cheapest(a, bid(2, open.strain), 2);
    // The limit of 1 makes this a pass when an opponent has already bid past 1NT.
    return legal_or_cheapest(a, bid(1, 5), 1);
}

// Needs an auction that already contains a bid, because the last bid's index is used without a
// test; choose_call sees to that.
Call competitive_call(const Auction &a, const Hand &h, const SideView &v)
{
    const int p = h.points();
    // This is the index of the latest bid by anyone. It is the opening bid only while nobody has
    // bid since.
    const int opener_bid = a.last_bid_index();
    const Call last = a.calls[(size_t)opener_bid];
    if (v.partner_bids > 0 && v.my_bids == 0) {
        // Partner overcalled: raise with three cards.
        for (int s = 1; s <= 4; s++)
            if (v.partner_len[s] >= 5 && h.length(s) >= 3 && p >= 8)
                return legal_or_cheapest(a, bid(2, s), p >= 13 && s <= 2 ? 4 : 3);
        return pass_call();
    }
    if (v.our_bids > 0)
        return pass_call();
    // Has our side doubled already?
    for (size_t i = 0; i < a.calls.size(); i++) {
        const int who = (a.dealer - 1 + (int)i) % 4 + 1;
        if ((who == v.me || who == v.partner) && a.calls[i].kind == 2 && !a.calls[i].is_bid())
            return pass_call();
    }
    // 1NT is the bid tested below, so this succeeds only over a one-level suit bid. It comes
    // before the suit overcall, so a balanced 16 with a five-card suit prefers 1NT.
    if (balanced(h) && p >= 15 && p <= 18 && last.strain != 5 && h.length(last.strain) >= 2) {
        Call c = bid(1, 5);
        if (a.is_legal(c))
            return c;
    }
    const int s = longest_suit(h, true);
    if (p >= 10 && h.length(s) >= 5 && s != last.strain) {
        // Starting from the one level finds the cheapest overcall: spades over 1H become 1S, clubs
        // over 1H become 2C. When neither level is open the result is a pass, which is not
        // returned, so that the hand can still be considered for a double.
        Call c = legal_or_cheapest(a, bid(1, s), 2);
        if (c.is_bid())
            return c;
    }
    if (p >= 12 && last.level <= 2 && last.strain != 5 && h.length(last.strain) <= 2) {
        Call x;
        x.kind = 2;
        if (a.is_legal(x))
            return x;
    }
    return pass_call();
}

// Handles the turns after a side's first exchange, and like competitive_call needs an existing
// bid. It stops at game first, then answers an invitation, then adds up the points for game or an
// invitation of its own, and only then looks at the opener's rebids. Those rebids therefore apply
// to hands without the combined strength for more.
Call later_call(const Auction &a, const Hand &h, const SideView &v)
{
    const int p = h.points();
    const int last_index = a.last_bid_index();
    const Call last = a.calls[(size_t)last_index];
    const int last_seat = (a.dealer - 1 + last_index) % 4 + 1;
    const bool ours = last_seat == v.me || last_seat == v.partner;
    // The fit: partner's shown length and mine, majors first.
    int fit = 0;
    for (int s : {1, 2, 3, 4})
        if (v.partner_len[s] + h.length(s) >= 8 && v.partner_len[s] > 0) {
            fit = s;
            break;
        }
    if (!fit)
        for (int s : {1, 2})
            if (v.my_len_shown[s] >= 5 && h.length(s) >= 6 && v.partner_len[s] == 0 &&
                (v.partner_len[1] + v.partner_len[2] == 0)) {
                fit = s;
                break;
            }
    const int combined = p + v.partner_min;
    // A minor fit also leads to 3NT: nine tricks there instead of eleven in the suit.
    const int game_strain = fit == 1 || fit == 2 ? fit : 5;
    const int game_level = game_strain == 5 ? 3 : 4;
    // Being above 3NT is not enough, as 4C and 4D rank higher but are not game; a minor must reach
    // the five level. An opponent's bid never counts, whatever its height.
    const bool at_game = ours && bid_order(last.level, last.strain) >= bid_order(3, 5) &&
                         (last.strain == 5 || last.strain <= 2 || last.level >= 5);
    if (at_game)
        return pass_call();
    // Partner's forcing 2C: a waiting reply, then natural.
    if (v.partner_invited) {
        // After 1H and a raise to 3H, the opener has shown 11 and accepts with 13. After 1NT and
        // 2NT he has shown 15: 17 accepts, while 16 has 16 + 8 = 24 and passes.
        if (p >= v.my_min + 2 || combined >= 25)
            return legal_or_cheapest(a, bid(game_level, game_strain), game_level + 1);
        return pass_call();
    }
    // A 19-point opener facing a one-level response, which shows 6, has 25 and bids game. The
    // extra level allowed lets 4H go on to 5H when an opponent has bid 4S.
    if (combined >= 25)
        return legal_or_cheapest(a, bid(game_level, game_strain), game_level + 1);
    if (combined >= 23 && last.level <= 2) {
        Call c = game_strain == 5 ? bid(2, 5) : bid(3, game_strain);
        return legal_or_cheapest(a, c, 3);
    }
    // The opener's rebid over a forcing one-level response.
    if (v.opener == v.me && v.my_bids == 1 && v.partner_bids == 1 && ours && last_seat == v.partner &&
        last.level == 1) {
        // A one-level suit response shows four cards, so four here complete an eight-card fit.
        if (last.strain != 5 && h.length(last.strain) >= 4)
            return legal_or_cheapest(a, bid(2, last.strain), 2);
        for (int s = 1; s <= 4; s++)
            if (v.my_len_shown[s] > 0 && h.length(s) >= 6)
                return legal_or_cheapest(a, bid(2, s), 2);
        if (balanced(h))
            return legal_or_cheapest(a, bid(1, 5), 2);
        for (int s = 1; s <= 4; s++)
            if (v.my_len_shown[s] > 0)
                return legal_or_cheapest(a, bid(2, s), 2);
    }
    // Partner's 2C: 2NT with 22-24 balanced, else the long suit.
    if (v.opener == v.me && v.my_bids == 1 && a.calls[(size_t)last_index].level == 2 && last_seat == v.partner &&
        last.strain == 3 && v.partner_min == 0) {
        if (balanced(h))
            return legal_or_cheapest(a, bid(2, 5), 3);
        const int s = longest_suit(h, true);
        // Clubs need the three level because 2C ranks below the 2D just bid. Diamonds start as 2D,
        // which is no longer legal, and come out of legal_or_cheapest as 3D.
        return legal_or_cheapest(a, bid(s == 4 ? 3 : 2, s), 3);
    }
    return pass_call();
}

} // namespace

// Each suit is a bit mask with one bit per card held, so counting the set bits gives the length.
// Suits are numbered 1 to 4.
int Hand::length(int s) const { return __builtin_popcount(suit[s]); }

int Hand::count() const { return length(1) + length(2) + length(3) + length(4); }

// High cards alone, with nothing added for long or short suits. Thirteen cards can hold 37 at
// most: four aces, four kings, four queens and one jack.
int Hand::points() const
{
    int p = 0;
    for (int s = 1; s <= 4; s++)
        p += 4 * has(s, 14) + 3 * has(s, 13) + 2 * has(s, 12) + has(s, 11);
    return p;
}

// Reads the suits from spades to clubs separated by dots, as in AKQ.JT9.876.5432; a void is an
// empty stretch between dots. Exactly three dots are required. Fewer than thirteen cards are
// accepted, which allows a hand during play. The output is cleared first and may be partly filled
// when the result is false.
bool parse_hand(const std::string &text, Hand &hand)
{
    hand = Hand{};
    int s = 1;
    for (char c : text) {
        if (c == '.') {
            if (++s > 4)
                return false;
            continue;
        }
        const int r = rank_of(c);
        // A repeated card in one suit is refused here, because setting the same bit twice would
        // silently lose it from the count.
        if (!r || hand.has(s, r))
            return false;
        hand.add(s, r);
    }
    return s == 4 && hand.count() <= 13;
}

// Writes the form parse_hand reads, each suit from the ace down, with dots kept around voids.
std::string hand_text(const Hand &hand)
{
    std::string out;
    for (int s = 1; s <= 4; s++) {
        if (s > 1)
            out += '.';
        for (int r = 14; r >= 2; r--)
            if (hand.has(s, r))
                out += kRanks[r - 2];
    }
    return out;
}

// Accepts P, X, XX or a level digit followed by a strain, in either case; notrump may be N or NT.
// On failure the call has already been reset to a pass, so the return value must be tested before
// it is used.
bool parse_call(const std::string &text, Call &call)
{
    std::string t;
    for (char c : text)
        t += (char)toupper((unsigned char)c);
    call = Call{};
    if (t == "P")
        return true;
    if (t == "X" || t == "XX") {
        call.kind = t == "X" ? 2 : 3;
        return true;
    }
    if (t.size() < 2 || t[0] < '1' || t[0] > '7')
        return false;
    const std::string strain = t.substr(1);
    int s = 0;
    if (strain == "N" || strain == "NT")
        s = 5;
    else if (strain.size() == 1)
        s = suit_of(strain[0]);
    if (!s)
        return false;
    call = bid(t[0] - '0', s);
    return true;
}

std::string call_text(const Call &call)
{
    // The strain indexes the letters directly, with a blank at 0 as no strain has that number.
    // Notrump is written with a single N, which parse_call reads back.
    if (call.is_bid())
        return std::string(1, (char)('0' + call.level)) + " SHDCN"[call.strain];
    return call.kind == 2 ? "X" : call.kind == 3 ? "XX" : "P";
}

// Derived from the number of calls, so taking a call off the end gives the turn back to the seat
// that made it. With dealer 1 and five calls made, it is seat 2's turn.
int Auction::seat_to_call() const { return (dealer - 1 + (int)calls.size()) % 4 + 1; }

int Auction::last_bid_index() const
{
    for (int i = (int)calls.size() - 1; i >= 0; i--)
        if (calls[(size_t)i].is_bid())
            return i;
    return -1;
}

bool Auction::over() const
{
    // Without a bid it takes four passes to end the auction, so that each seat has had a turn;
    // after a bid, three in a row are enough.
    if (calls.size() >= 4 && last_bid_index() < 0)
        return true;
    if (last_bid_index() < 0 || calls.size() < 4)
        return false;
    // The size test above keeps this unsigned subtraction from wrapping. A double or redouble
    // among the last three calls keeps the auction open.
    for (size_t i = calls.size() - 3; i < calls.size(); i++)
        if (calls[i].is_bid() || calls[i].kind != 1)
            return false;
    return true;
}

bool Auction::passed_out() const { return over() && last_bid_index() < 0; }

// 0 undoubled, 1 doubled, 2 redoubled. Only calls after the last bid are looked at, so a new bid
// cancels an earlier double.
int Auction::doubled_state() const
{
    const int b = last_bid_index();
    int state = 0;
    for (size_t i = (size_t)(b + 1); b >= 0 && i < calls.size(); i++)
        if (calls[i].kind == 2)
            state = 1;
        else if (calls[i].kind == 3)
            state = 2;
    return state;
}

// Judges a call for the seat whose turn it is. Once the auction is over even a pass is refused.
bool Auction::is_legal(const Call &call) const
{
    if (over())
        return false;
    const int b = last_bid_index();
    if (call.is_bid()) {
        if (call.level > 7 || call.strain < 1 || call.strain > 5)
            return false;
        return b < 0 || bid_order(call.level, call.strain) > bid_order(calls[(size_t)b].level, calls[(size_t)b].strain);
    }
    if (call.kind == 1)
        return true;
    if (b < 0)
        return false;
    // The last bid's side: an opponent of the caller for a double; the
    // doubled side for a redouble.
    const int bidder = (dealer - 1 + b) % 4 + 1;
    // Partners sit at seats of equal parity, 1 with 3 and 2 with 4, so differing parity means
    // opponents.
    const bool opponents_bid = (bidder % 2) != (seat_to_call() % 2);
    const int state = doubled_state();
    if (call.kind == 2)
        return opponents_bid && state == 0;
    if (call.kind == 3)
        return !opponents_bid && state == 1;
    return false;
}

// The declarer is whoever on the last bidder's side first named the final strain, not necessarily
// the last bidder: if South opens 1H and North ends in 4H, it is South. The result is 0 when
// nobody has bid.
int Auction::declarer() const
{
    const int b = last_bid_index();
    if (b < 0)
        return 0;
    const int strain = calls[(size_t)b].strain;
    const int side = (dealer - 1 + b) % 2;
    for (int i = 0; i <= b; i++)
        if ((dealer - 1 + i) % 2 == side && calls[(size_t)i].is_bid() && calls[(size_t)i].strain == strain)
            return (dealer - 1 + i) % 4 + 1;
    return (dealer - 1 + b) % 4 + 1;
}

// Picks the rule set by who opened and what this seat's side has already bid, then makes sure of a
// legal result.
Call choose_call(const Auction &auction, const Hand &hand, bool, std::string &meaning)
{
    Call c;
    const int seat = auction.seat_to_call();
    const SideView v = view_for(auction, seat);
    const int last = auction.last_bid_index();
    if (last < 0) {
        c = opening_call(hand);
    } else if (v.opener == v.partner && v.my_bids == 0 && v.partner_bids == 1) {
        int first = 0;
        while (!auction.calls[(size_t)first].is_bid())
            first++;
        c = response_call(auction, hand, auction.calls[(size_t)first]);
    } else if (v.opener != v.me && v.opener != v.partner) {
        // The competitive rules cover this seat's first bid against an opening, including a raise
        // of partner's overcall. Once this seat has bid, the later rules apply.
        c = v.our_bids == 0 || (v.partner_bids > 0 && v.my_bids == 0) ? competitive_call(auction, hand, v)
                                                                       : later_call(auction, hand, v);
    } else {
        c = later_call(auction, hand, v);
    }
    // The rule sets may return a bid that no longer fits the auction; everything that leaves this
    // function passes the same legality test.
    if (!auction.is_legal(c))
        c = pass_call();
    // The text comes from the auction before the call, through the same table a partner uses to
    // read it.
    meaning = explain_call(auction, c);
    return c;
}

std::string explain_call(const Auction &before, const Call &call)
{
    return meaning_of(before, call).text;
}

// Suit first, then rank, as in SA or hT. Both fields are written even when the result is false.
bool parse_card(const std::string &text, Card &card)
{
    if (text.size() != 2)
        return false;
    card.suit = suit_of(text[0]);
    card.rank = rank_of(text[1]);
    return card.suit && card.rank;
}

// Applies one card to the play or refuses it. Every test stands before the first change of state,
// so a refused card leaves the record as it was.
bool Play::play(int seat, const Card &card)
{
    if (over() || seat != to_play() || card.suit < 1 || card.suit > 4 || card.rank < 2 || card.rank > 14)
        return false;
    if (played[1].has(card.suit, card.rank) || played[2].has(card.suit, card.rank) ||
        played[3].has(card.suit, card.rank) || played[4].has(card.suit, card.rank))
        return false;
    // With a known hand, holding the card and following suit can be checked directly. With a
    // hidden hand the one contradiction available is a card of a suit the seat has already failed
    // to follow.
    if (known[seat]) {
        if (!remaining[seat].has(card.suit, card.rank))
            return false;
        if (trick_count > 0 && card.suit != trick[0].suit && remaining[seat].length(trick[0].suit) > 0)
            return false;
    } else if (trick_count > 0 && shown_out[seat][trick[0].suit] && card.suit == trick[0].suit) {
        return false;
    }
    // Recorded for known and hidden seats alike; deal_hidden uses it to keep later guesses
    // consistent with the play.
    if (trick_count > 0 && card.suit != trick[0].suit)
        shown_out[seat][trick[0].suit] = true;
    remaining[seat].remove(card.suit, card.rank);
    played[seat].add(card.suit, card.rank);
    trick[trick_count] = card;
    trick_seat[trick_count] = seat;
    trick_count++;
    if (trick_count == 4) {
        int best = 0;
        for (int i = 1; i < 4; i++) {
            const Card &c = trick[i], &b = trick[best];
            const bool trumps = trump <= 4;
            // The card led starts as best. A card beats it by ranking higher in the same suit or
            // by being the first trump, so a discard cannot win. With hearts as trumps, the spade
            // ace led, then H2, SK and H5: H2 takes over from the ace, and H5 from H2.
            if ((c.suit == b.suit && c.rank > b.rank) || (trumps && c.suit == trump && b.suit != trump))
                best = i;
        }
        // The winner leads next. Until this point leader still names the seat that led the trick
        // just completed.
        leader = trick_seat[best];
        tricks_won[leader]++;
        tricks_done++;
        trick_count = 0;
    }
    return true;
}

int Play::declarer_side_tricks() const { return tricks_won[declarer] + tricks_won[partner_of(declarer)]; }

// Lists cards by suit from spades to clubs and from the lowest rank up. The order matters to
// choose_card, which falls back on the first entry and matches the solver's results to the list by
// position. A hand void in the suit led may play anything.
std::vector<Card> legal_cards(const Play &play, const Hand &hand)
{
    std::vector<Card> out;
    const int led = play.trick_count > 0 ? play.trick[0].suit : 0;
    const bool must_follow = led && hand.length(led) > 0;
    for (int s = 1; s <= 4; s++) {
        if (must_follow && s != led)
            continue;
        for (int r = 2; r <= 14; r++)
            if (hand.has(s, r))
                out.push_back({s, r});
    }
    return out;
}

namespace {

// A small xorshift generator: the same state gives the same sequence. Zero would stay zero for
// good, so the caller must start it with another value.
uint32_t next_random(uint32_t &state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Deals the unseen cards to the hidden seats: each gets as many as it still
// holds, none of a suit it has shown out of. false when the shuffle found
// no such deal.
bool deal_hidden(const Play &play, const bool visible[5], const std::vector<Card> &unseen, uint32_t &rng,
                 Position &pos, bool keep_voids)
{
    std::vector<Card> pool = unseen;
    // A Fisher-Yates shuffle: each step swaps the last open place with a random place up to and
    // including it.
    for (size_t i = pool.size(); i > 1; i--)
        std::swap(pool[i - 1], pool[next_random(rng) % i]);
    int need[5] = {};
    // Cards already on the table count as played, so a seat that has played to five full tricks
    // and the current one needs 7, while one yet to play to it needs 8.
    for (int s = 1; s <= 4; s++)
        if (!visible[s])
            need[s] = 13 - play.played[s].count();
    for (const Card &c : pool) {
        int best = 0;
        for (int s = 1; s <= 4; s++) {
            if (visible[s] || need[s] == 0 || (keep_voids && play.shown_out[s][c.suit]))
                continue;
            // Giving each card to the seat with the most room left keeps the hands filling evenly.
            // Chance comes from the shuffle, not from this choice.
            if (!best || need[s] > need[best])
                best = s;
        }
        // Some cards may already have been placed in pos by now, so a caller that wants another
        // attempt must pass a fresh copy.
        if (!best)
            return false;
        pos.hands[best].add(c.suit, c.rank);
        need[best]--;
    }
    return true;
}

} // namespace

// Estimates each legal card by sampling: the hidden cards are dealt at random, the solver scores
// every legal card on that deal, and the scores are added over all samples. The choice uses just
// what the seat could see, even if play knows all four hands. A fixed seed gives repeatable deals.
Card choose_card(const Play &play, int seat, const Hand &own, Solver solver, int samples, uint32_t seed)
{
    const std::vector<Card> legal = legal_cards(play, own);
    if (legal.empty())
        return Card{};
    // A forced card needs no solving, and without a solver the lowest card of the first playable
    // suit is taken.
    if (legal.size() == 1 || !solver)
        return legal.front();
    // What the seat sees: itself, the dummy once the lead is made, and the
    // declarer's hand when it is the dummy played for the declarer.
    bool visible[5] = {};
    visible[seat] = true;
    // Before the opening lead the dummy is still face down, so the leader must treat its cards as
    // hidden even when they are known.
    const bool lead_made = play.tricks_done > 0 || play.trick_count > 0;
    if (lead_made && play.known[play.dummy()])
        visible[play.dummy()] = true;
    if (seat == play.dummy())
        visible[play.declarer] = true;
    Hand seen[5];
    for (int s = 1; s <= 4; s++)
        if (visible[s])
            seen[s] = s == seat ? own : play.remaining[s];
    std::vector<Card> unseen;
    for (int su = 1; su <= 4; su++)
        for (int r = 2; r <= 14; r++) {
            bool gone = false;
            // For a third player facing the lead and dummy's card, 2 cards are played, 12 remain
            // in dummy and 13 are his own. That leaves 25 unseen, exactly the 12 and 13 that the
            // two hidden seats need.
            for (int s = 1; s <= 4; s++)
                gone = gone || play.played[s].has(su, r) || (visible[s] && seen[s].has(su, r));
            if (!gone)
                unseen.push_back({su, r});
        }
    std::vector<long> total(legal.size(), 0);
    // Replaces a zero seed, which would leave the generator stuck at zero and every shuffle the
    // same.
    uint32_t rng = seed ? seed : 0x9e3779b9u;
    int solved = 0;
    for (int n = 0; n < samples; n++) {
        Position pos;
        for (int s = 1; s <= 4; s++)
            if (visible[s])
                pos.hands[s] = seen[s];
        bool dealt = false;
        // Each attempt continues the random sequence and works on a copy, so a failed deal leaves
        // pos with only the visible hands.
        for (int attempt = 0; attempt < 40 && !dealt; attempt++) {
            Position tryout = pos;
            if (deal_hidden(play, visible, unseen, rng, tryout, true)) {
                pos = tryout;
                dealt = true;
            }
        }
        // After forty failures the shown voids are ignored for this sample rather than giving it
        // up. This deal can go straight into pos, as no further attempt follows.
        if (!dealt && !deal_hidden(play, visible, unseen, rng, pos, false))
            continue;
        pos.trump = play.trump;
        pos.leader = play.trick_count > 0 ? play.trick_seat[0] : play.leader;
        pos.trick_count = play.trick_count;
        for (int i = 0; i < play.trick_count && i < 3; i++)
            pos.trick[i] = play.trick[i];
        std::vector<int> tricks;
        // A sample counts only when the solver gives one result per legal card; otherwise the
        // positions in the two lists would not match.
        if (!solver(pos, legal, tricks) || tricks.size() != legal.size())
            continue;
        for (size_t i = 0; i < legal.size(); i++)
            total[i] += tricks[i];
        solved++;
    }
    if (!solved)
        return legal.front();
    size_t best = 0;
    // With equal totals the lower rank is played, so a jack goes before an equally good queen. If
    // the ranks are equal too, the earlier suit in the list stays.
    for (size_t i = 1; i < legal.size(); i++)
        if (total[i] > total[best] || (total[i] == total[best] && legal[i].rank < legal[best].rank))
            best = i;
    return legal[best];
}

// Decides whether the declarer's side can take at least the claimed number of the remaining
// tricks. It needs all four hands and answers no when a hand is unknown or the solver fails.
bool judge_claim(const Play &play, int tricks, Solver solver)
{
    for (int s = 1; s <= 4; s++)
        if (!play.known[s])
            return false;
    // A trick in progress is not yet in tricks_done, so it counts among those left and may be part
    // of the claim.
    const int left = 13 - play.tricks_done;
    if (tricks < 0 || tricks > left)
        return false;
    // A claim of no tricks holds in any position, so this is settled before the solver is needed.
    if (left == 0 || tricks == 0)
        return true;
    if (!solver)
        return false;
    const int seat = play.to_play();
    const std::vector<Card> legal = legal_cards(play, play.remaining[seat]);
    Position pos;
    for (int s = 1; s <= 4; s++)
        pos.hands[s] = play.remaining[s];
    pos.trump = play.trump;
    pos.leader = play.trick_count > 0 ? play.trick_seat[0] : play.leader;
    pos.trick_count = play.trick_count;
    for (int i = 0; i < play.trick_count && i < 3; i++)
        pos.trick[i] = play.trick[i];
    std::vector<int> result;
    if (legal.empty() || !solver(pos, legal, result) || result.size() != legal.size())
        return false;
    // The solver's figures count tricks for the side about to play. With 5 left and defenders on
    // play whose best card gives them 2, the declarer's side gets 5 - 2 = 3: a claim of 3 stands
    // and 4 is refused.
    const int best = *std::max_element(result.begin(), result.end());
    const bool declarer_side = seat == play.declarer || seat == play.dummy();
    // The tricks the declarer's side takes of those left, best defence.
    return (declarer_side ? best : left - best) >= tricks;
}

// True for exactly one argument made of a dash and a capital seat letter, such as -S. Lower case
// is not accepted.
bool is_meaning_lookup(int argc, const char *const *argv)
{
    if (argc != 2 || !argv[1])
        return false;
    const std::string a = argv[1];
    return a.size() == 2 && a[0] == '-' && std::string("SWNE").find(a[1]) != std::string::npos;
}

// Takes one line of a dialogue that asks for the hand, the dealer, the vulnerability and then the
// calls one by one. A line that cannot be read leaves the phase unchanged, so the same item is
// expected again. Every answer ends with the prompt, also when there is nothing else to say.
std::string MeaningSession::feed(const std::string &raw)
{
    static const char prompt[] = "Enter the next line:\r\n";
    std::string line = raw;
    // Line ends and trailing blanks must go first, because the later steps compare whole lines,
    // such as the one-letter dealer and the single exclamation mark.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.pop_back();
    if (!line.empty() && line[0] == '+')
        line.erase(0, 1);
    std::string out;
    switch (phase_) {
    case HAND: {
        Hand h;
        // The hand is checked for form but not kept, as the explanations depend on the auction
        // alone.
        if (parse_hand(line, h))
            phase_ = DEALER;
        else
            out += "Not a hand: " + line + "\r\n";
        break;
    }
    case DEALER: {
        const size_t at = line.size() == 1 ? std::string("swne").find((char)tolower((unsigned char)line[0]))
                                            : std::string::npos;
        if (at != std::string::npos) {
            const int seats[] = {1, 2, 3, 4};
            // The position of the letter in swne gives the seat number, South 1 to East 4. The
            // dealer must be set before any call is accepted, since turns and sides are counted
            // from it.
            auction_.dealer = seats[at];
            phase_ = VULNERABILITY;
        } else {
            out += "Not a dealer: " + line + "\r\n";
        }
        break;
    }
    case VULNERABILITY:
        // Only the first character is tested, in lower case, and the value is not stored.
        if (!line.empty() && std::string("bne-").find(line[0]) != std::string::npos)
            phase_ = AUCTION;
        else
            out += "Not a vulnerability: " + line + "\r\n";
        break;
    case AUCTION: {
        // Takes back the latest call, also after the auction has ended, which opens it again. With
        // no calls yet it does nothing.
        if (line == "!") {
            if (!auction_.calls.empty())
                auction_.calls.pop_back();
            break;
        }
        Call c;
        if (!parse_call(line, c) || !auction_.is_legal(c) || auction_.over()) {
            out += "Not a call: " + line + "\r\n";
            break;
        }
        // The explanation is made before the call is added, because meaning_of expects the auction
        // as it stood before the call.
        const std::string meaning = explain_call(auction_, c);
        out += "That bid shows: " + (meaning.empty() ? std::string("No suitable explanation") : meaning) + "\r\n";
        auction_.calls.push_back(c);
        break;
    }
    }
    return out + prompt;
}

} // namespace robo

