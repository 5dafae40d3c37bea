// The robot's meaning look-up, the client's side (robot_advice_rules.h).
#include "bidding/robot_advice_rules.h"

#include <cctype>
#include <cstring>

namespace {

// Seats run 1 to 4 round the table: 1 gives 3, 2 gives 4, 3 gives 1 and 4 gives 2.
int partner(int seat) { return (seat + 1) % 4 + 1; }

// An auction line of the view's numbering (strain 1..5 S H D C N): "1s",
// "3NT", "p", "x", "xx".
std::string view_call_line(int level, int kind)
{
    if (level >= 1 && level <= 7) {
        // The view may write no trump as 5 or 0, while a candidate uses 0 alone.
        if (kind == 5 || kind == 0)
            return std::to_string(level) + "NT\r\n";
        if (kind >= 1 && kind <= 4)
            return std::to_string(level) + "nshdcn"[kind] + "\r\n";
        return "";
    }
    static const char *const others[] = {"", "p", "x", "xx"};
    return level == 0 && kind >= 1 && kind <= 3 ? std::string(others[kind]) + "\r\n" : "";
}

// A candidate: "1C", "1N" for a bid, "p", "x", "xx" for the others.
std::string candidate_call_line(const RobotCandidate &c)
{
    // Candidate kinds run 0 N, 1 S, 2 H, 3 D, 4 C, so a higher kind is a lower strain;
    // robot_next_candidate counts down on that. An empty string means no such call.
    if (c.level >= 1 && c.level <= 7 && c.kind >= 0 && c.kind <= 4)
        return std::to_string(c.level) + "NSHDCN"[c.kind] + "\r\n";
    static const char *const others[] = {"", "p", "x", "xx"};
    if (c.level == 0 && c.kind >= 1 && c.kind <= 3)
        return std::string(others[c.kind]) + "\r\n";
    return "";
}

} // namespace

// Replays the auction from the dealer and keeps what the rights depend on: who bid last, whether
// that bid stands doubled or redoubled, and the passes since the last other call.
RobotCallRights robot_call_rights(const RobotTableView &v)
{
    RobotCallRights r;
    // The count is held to the arrays' room, so one out of range can't read past them.
    const int n = v.call_count < 0 ? 0 : v.call_count > RobotTableView::MAX_CALLS ? RobotTableView::MAX_CALLS
                                                                                    : v.call_count;
    int bidder = 0, doubling = 0, passes = 0, bids = 0;
    int seat = v.dealer >= 1 && v.dealer <= 4 ? v.dealer : 1;
    for (int i = 0; i < n; i++, seat = seat % 4 + 1) {
        // A new bid cancels a double of the one before and starts the pass count again.
        if (v.call_level[i] >= 1) {
            bidder = seat;
            doubling = 0;
            passes = 0;
            bids++;
        } else if (v.call_kind[i] == 1) {
            passes++;
        } else {
            doubling = v.call_kind[i] == 2 ? 2 : 4;
            passes = 0;
        }
    }
    // The loop has stepped seat past the last caller, so it is now the seat on turn. If dealer 4
    // bids and seat 1 passes, seat is 2, whose partner is 4: the bid is ours and can't be doubled.
    const int turn = seat;
    const bool ours = bidder && (bidder == turn || bidder == partner(turn));
    // After a bid and two passes a third pass would end the auction, so robot_next_candidate
    // leaves the pass out. Passes before the first bid don't count.
    r.pass_count_two = bids > 0 && passes == 2;
    r.can_double = bidder && !ours && doubling == 0;
    r.can_redouble = bidder && ours && doubling == 2;
    return r;
}

// Steps up through the bids, 1C, 1D, 1H, 1S, 1N, 2C and so on to 7N, then to the pass, then to a
// double or redouble if the rights allow one. False means the walk is over, with c left as it was.
bool robot_next_candidate(RobotCandidate &c, const RobotCallRights &r)
{
    auto after_pass = [&]() {
        if (r.can_double)
            c = {0, 2};
        else if (r.can_redouble)
            c = {0, 3};
        else
            return false;
        return true;
    };
    if (c.level >= 1 && c.level <= 7) {
        if (c.kind > 0) {
            c.kind--;
            return true;
        }
        // After no trump come the clubs one level up: {6, 0} becomes {7, 4}.
        if (c.level < 7) {
            c = {c.level + 1, 4};
            return true;
        }
        if (!r.pass_count_two) {
            c = {0, 1};
            return true;
        }
        return after_pass();
    }
    if (c.level == 0 && c.kind == 1)
        return after_pass();
    if (c.level == 0 && c.kind == 2 && r.can_redouble) {
        c = {0, 3};
        return true;
    }
    return false;
}

// Two lines: {1, 1} gives "!" and then "+1S". The look-up's log skips this prefix as four bytes,
// so the two must change together.
std::string robot_candidate_line(const RobotCandidate &c)
{
    const std::string call = candidate_call_line(c);
    return call.empty() ? "" : "!\r\n+" + call;
}

// One line each for the hand, dealer, vulnerability, calls made and, last, the candidate. Dealer
// 2, both sides vulnerable, a bid of 1 spade and candidate {2, 4} give, after the hand, "w", "b+",
// "+1s" and "+2C".
std::string robot_lookup_input(const RobotTableView &v, const RobotCandidate &c)
{
    std::string in = robot_hand_line(v.owners, v.own_seat) + "\r\n";
    in += std::string(1, " swne"[v.dealer >= 1 && v.dealer <= 4 ? v.dealer : 1]) + "\r\n";
    const char vul = v.vul_ns && v.vul_ew ? 'b' : v.vul_ns ? 'n' : v.vul_ew ? 'e' : '-';
    in += std::string(1, vul) + "+\r\n";
    const int n = v.call_count < 0 ? 0 : v.call_count > RobotTableView::MAX_CALLS ? RobotTableView::MAX_CALLS
                                                                                    : v.call_count;
    for (int i = 0; i < n; i++) {
        const std::string line = view_call_line(v.call_level[i], v.call_kind[i]);
        if (line.empty())
            break;
        in += "+" + line;
    }
    const std::string candidate = candidate_call_line(c);
    return candidate.empty() ? "" : in + "+" + candidate;
}

// The letter is that of the partner of the seat on turn: seat 1 gives " -N".
std::string robot_lookup_command_tail(const RobotTableView &v)
{
    if (v.seat_on_turn < 1 || v.seat_on_turn > 4)
        return "";
    return std::string(" -") + " SWNE"[partner(v.seat_on_turn)];
}

// A block yields a record only if robot_block_explanation finds a text of more than two characters
// in it. The byte 1 in front is the form robot_web_meaning gives too, so both sources store alike.
std::string robot_meaning_record(const char *block)
{
    char text[200];
    if (!block || !strstr(block, "That bid shows") || !robot_block_explanation(block, text, sizeof text))
        return "";
    if (strnlen(text, sizeof text) <= 2)
        return "";
    return std::string(1, '\1') + text;
}

// Each call is followed by a dash and the list by a star: 1S, pass, double gives "s=1S-P-D-*", an
// empty auction "s=*".
std::string robot_meaning_url(const std::string &base, const RobotTableView &v)
{
    std::string url = base + "?t=g&s=";
    const int n = v.call_count < 0 ? 0 : v.call_count > RobotTableView::MAX_CALLS ? RobotTableView::MAX_CALLS
                                                                                    : v.call_count;
    for (int i = 0; i < n; i++) {
        const int level = v.call_level[i], kind = v.call_kind[i];
        if (level >= 1 && level <= 7 && kind >= 0 && kind <= 5)
            url += std::to_string(level) + "NSHDCN"[kind == 0 ? 5 : kind];
        else if (level == 0 && kind == 1)
            url += "P";
        else if (level == 0 && kind == 2)
            url += "D";
        else if (level == 0 && kind != 0)
            url += "R";
        else
            break; // the first empty cell
        url += "-";
    }
    return url + "*";
}

bool robot_web_reply_ok(const std::string &reply) { return reply.find("err=\"0") != std::string::npos; }

std::string robot_web_meaning(const std::string &reply, int level, int kind)
{
    // The quotes are part of the key, so the double's b="d" can't match inside b="1d".
    std::string key;
    if (level == 0 && kind == 2)
        key = "b=\"d\"";
    else if (level == 0 && kind == 3)
        key = "b=\"r\"";
    else if (level >= 1 && level <= 7 && kind >= 0 && kind <= 4)
        key = "b=\"" + std::to_string(level) + (char)tolower((unsigned char)"NSHDCN"[kind]) + "\"";
    else
        return "";
    const size_t at = reply.find(key);
    if (at == std::string::npos)
        return "";
    // The search starts behind the key, so the reply has to give b before m.
    const size_t open = reply.find("m=\"", at + key.size());
    if (open == std::string::npos)
        return "";
    const size_t from = open + 3, close = reply.find('"', from);
    if (close == std::string::npos)
        return "";
    const size_t length = close - from;
    if (length <= 2)
        return "";
    return std::string(1, '\1') + reply.substr(from, length < ROBOT_WEB_MEANING_MAX ? length : ROBOT_WEB_MEANING_MAX);
}

// Writes the four hands, then the opening leader with the strain, then the cards played in order,
// a line for each.
std::string robot_advice_file(const RobotTableView &v, int contract_strain)
{
    std::string out;
    for (int seat = 1; seat <= 4; seat++)
        out += std::string(1, " swne"[seat]) + " " + robot_hand_line(v.owners, seat) + "\r\n";
    // The leader sits after the declarer, so 4 gives 1. An unknown declarer makes the leader seat
    // 1, an unknown strain no trump.
    const int leader = v.declarer >= 1 && v.declarer <= 4 ? v.declarer % 4 + 1 : 1;
    const int strain = contract_strain >= 0 && contract_strain <= 4 ? contract_strain : 0;
    out += std::string(1, " swne"[leader]) + " " + "nshdcn"[strain] + "\r\n";
    static const char ranks[] = "  23456789TJQKA";
    for (int t = 1; t <= 13; t++)
        for (int p = 1; p <= 4; p++) {
            // The first slot without a proper card ends the play.
            const int suit = v.play_suit[t][p], rank = v.play_rank[t][p];
            if (suit < 1 || suit > 4 || rank < 2 || rank > 14)
                return out;
            // Both strings are indexed by the numbers themselves, hence the two blanks that open
            // ranks: suit 1, rank 10 gives "sT".
            out += std::string(1, "nshdcn"[suit]) + ranks[rank] + "\r\n";
        }
    return out;
}

// Reads lines such as "SA 5", a card and its rating, into a working copy, spreads the ratings to
// unlisted cards of the same seat, then hands over the whole copy or one card. values stays
// untouched until then.
void robot_apply_advice(const char *text, const RobotAdviceRead &r, int values[5][15])
{
    if (!r.owners || !values)
        return;
    // Only a positive owner counts as held; a negative one still names the seat below, by its
    // absolute value.
    auto held = [&](int s, int k) { return r.owners[s][k] > 0; };
    int copy[5][15];
    bool own[5][15] = {};
    // Held cards start at -1, so an old rating doesn't linger on a card the text leaves out. Other
    // cells keep their value.
    for (int s = 0; s < 5; s++)
        for (int k = 0; k < 15; k++)
            copy[s][k] = s >= 1 && k >= 2 && held(s, k) ? -1 : values[s][k];
    int seat = 0;
    static const char suits[] = " SHDC", ranks[] = "  23456789TJQKA";
    const size_t n = text ? strnlen(text, 20000) : 0;
    for (size_t at = 0; at + 3 < n;) {
        const char *line = text + at;
        // strchr also finds the ending NUL, so a zero byte is ruled out first. Starting past the
        // leading blanks keeps a space from passing as a suit or rank.
        const char *s = line[0] ? strchr(suits + 1, line[0]) : nullptr;
        const char *k = line[1] ? strchr(ranks + 2, line[1]) : nullptr;
        if (!s || !k || line[2] != ' ' || line[3] < '0' || line[3] > '9')
            break;
        int rating = line[3] - '0';
        // A 1 followed by 0 to 3 is a two-digit rating: "12" gives 10 + 2 = 12.
        if (line[3] == '1' && at + 4 < n && line[4] >= '0' && line[4] <= '3')
            rating = 10 + line[4] - '0';
        const int suit = (int)(s - suits), rank = (int)(k - ranks);
        copy[suit][rank] = rating;
        own[suit][rank] = true;
        seat = r.owners[suit][rank] < 0 ? -r.owners[suit][rank] : r.owners[suit][rank];
        const char *end = (const char *)memchr(line, '\n', n - at);
        if (!end)
            break;
        at = (size_t)(end - text) + 1;
    }
    // From the ace down, an unlisted card of the seat takes the rating of its next higher card,
    // until another seat's unlisted card breaks the run. With K rated 5, Q unlisted, the 10 held
    // elsewhere and then the 9, Q gets 5 and the 9 gets -1. Cards not held are passed over and
    // break nothing.
    for (int suit = 1; suit <= 4 && seat; suit++) {
        int carried = -1;
        for (int rank = 14; rank >= 2; rank--) {
            if (!held(suit, rank))
                continue;
            if (own[suit][rank])
                carried = copy[suit][rank];
            else if (r.owners[suit][rank] == seat)
                copy[suit][rank] = carried;
            else
                carried = -1;
        }
    }
    // With counter equal to current_index the whole copy is taken. Otherwise only the card played
    // at counter gets its rating.
    if (r.counter == r.current_index) {
        for (int s = 1; s <= 4; s++)
            for (int k = 2; k <= 14; k++)
                values[s][k] = copy[s][k];
        return;
    }
    if (!r.play_suit || !r.play_rank || r.counter < 5)
        return;
    // Card 5 is trick 1, position 1; card 8 is trick 1, position 4; card 9 is trick 2, position 1.
    // Below 5 the trick would be 0, which the test above rules out.
    const int trick = (r.counter - 1) / 4, position = r.counter % 4 == 0 ? 4 : r.counter % 4;
    if (trick < 1 || trick > 13)
        return;
    const int suit = r.play_suit[trick][position], rank = r.play_rank[trick][position];
    if (suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14)
        values[suit][rank] = copy[suit][rank];
}
