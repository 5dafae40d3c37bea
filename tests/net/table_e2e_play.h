// The play of a board at an online table as the end-to-end tests of the
// real Corvane.exe drive it: the fixed boards, the rules of bridge that
// order a fixed play into seats and tricks, the bytes the client sends for
// a card or a call, and the user's clicks on his cards and on the bidding
// box as the table shows them.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/support/screenshot.h"

namespace table_e2e {


// Seats as the program numbers them: 1 South, 2 West, 3 North, 4 East; the
// next player clockwise is seat % 4 + 1. Suits 1 spades, 2 hearts,
// 3 diamonds, 4 clubs; ranks 2 to 14.
inline const char kSuits[] = " SHDC";
inline const char kRanks[] = "  23456789TJQKA";

struct Card {
    int suit = 0, rank = 0;
    bool operator==(const Card &o) const { return suit == o.suit && rank == o.rank; }
};

inline Card card_of(const char *two)
{
    Card c;
    const char *s = strchr(kSuits + 1, two[0]), *r = strchr(kRanks + 2, two[1]);
    if (s && r) {
        c.suit = (int)(s - kSuits);
        c.rank = (int)(r - kRanks);
    }
    return c;
}

inline std::string text_of(Card c)
{
    return std::string(1, kSuits[c.suit]) + kRanks[c.rank];
}

// Board 1: North deals, nobody vulnerable. The hands in the deal record's
// order: South, West, North, East.
inline const char *const kBoard1[4] = {"SAKQ7H52D864C9763", "S864HKQ98DKQ5CA84", "SJ932H74DJT93CQJT",
                                "ST5HAJT63DA72CK52"};
// North passes, East opens 1H, the user overcalls 1S, West jumps to 4H and
// everybody passes: East declares 4H, the user leads, West is dummy.
inline const char kBoard1Play[] = "SA S4 S2 S5 SK S6 S3 ST SQ S8 S9 H3 HA H2 H8 H4 HJ H5 H9 H7 "
                           "D2 D4 DK D3 DQ D9 D7 D6 D5 DT DA D8 C2 C3 CA CT C4 CJ CK C6 "
                           "C5 C7 C8 CQ SJ H6 S7 HQ HK DJ HT C9";
// Board 2: the user deals (the first call is his).
inline const char *const kBoard2[4] = {"ST5HAJT63DA72CK52", "SAKQ7H52D864C9763", "S864HKQ98DKQ5CA84",
                                "SJ932H74DJT93CQJT"};

// The deal-record text of a board: players, deal, board name, vulnerability.
inline std::string deal_record(char dealer, const char *const hands[4], const char *board)
{
    return std::string("pn|alice,erin,bob,dave|st||md|") + dealer + hands[0] + "," + hands[1] + "," +
           hands[2] + "," + hands[3] + "|rh||ah|" + board + "|sv|o|";
}

// One card of the play with the seat that plays it.
struct Step {
    int seat;
    Card card;
    bool forced; // the seat holds no other card it may play
};

inline int owner_of(const char *const hands[4], Card c)
{
    for (int h = 0; h < 4; h++) {
        int suit = 0;
        for (const char *p = hands[h]; *p; p++) {
            if (strchr(kSuits + 1, *p))
                suit = (int)(strchr(kSuits + 1, *p) - kSuits);
            else if (suit == c.suit && strchr(kRanks + 2, *p) == kRanks + c.rank)
                return h + 1; // the record's order is the seats' order
        }
    }
    return 0;
}

// The play as the rules of bridge have it: the leader's left-hand opponent
// leads the first trick, the winner of a trick (highest trump, else highest
// card of the suit led) leads the next, every seat follows suit when it
// can. Empty when the fixed play breaks a rule (the fixture is wrong).
inline std::vector<Step> play_steps(const char *const hands[4], const char *play, int leader, int trump,
                             int *ns_tricks, std::vector<int> *winners = nullptr)
{
    std::vector<Card> cards;
    for (const char *p = play; *p; p += p[2] ? 3 : 2)
        cards.push_back(card_of(p));
    if (cards.size() != 52)
        return {};
    std::vector<Card> held[5];
    for (Card c : cards)
        held[owner_of(hands, c)].push_back(c);
    std::vector<Step> steps;
    *ns_tricks = 0;
    for (int trick = 0; trick < 13; trick++) {
        int seat = leader, winner = leader;
        Card best = cards[trick * 4];
        for (int i = 0; i < 4; i++, seat = seat % 4 + 1) {
            Card c = cards[trick * 4 + i];
            if (owner_of(hands, c) != seat)
                return {};
            const int led = cards[trick * 4].suit;
            int of_led = 0;
            for (Card h : held[seat])
                of_led += h.suit == led;
            if (i > 0 && of_led > 0 && c.suit != led)
                return {}; // a revoke
            const int playable = i == 0 ? (int)held[seat].size() : of_led > 0 ? of_led : (int)held[seat].size();
            steps.push_back({seat, c, i > 0 && playable == 1});
            for (size_t k = 0; k < held[seat].size(); k++)
                if (held[seat][k] == c)
                    held[seat].erase(held[seat].begin() + (long)k);
            if (i > 0) {
                const bool beats = (c.suit == best.suit && c.rank > best.rank) ||
                                   (c.suit == trump && best.suit != trump);
                if (beats) {
                    best = c;
                    winner = seat;
                }
            }
        }
        *ns_tricks += winner % 2 == 1;
        if (winners)
            winners->push_back(winner);
        leader = winner;
    }
    return steps;
}

// The message bytes of a card the client plays: 7, 2, suit + 1, rank + 1,
// the empty explanation and the NUL.
inline std::string card_message(Card c)
{
    return "0702" + hex_byte(c.suit + 1) + hex_byte(c.rank + 1) + "00";
}

inline const char kCall1S[] = "0701020200";   // 7, 1, level 1 + 1, spades (1) + 1, NUL
inline const char kCallPass[] = "0701010200"; // level 0 + 1, pass (1) + 1

// The script of the play from step `from` to step `to` (not included): the
// other seats' cards as appended records, and before each of the user's
// cards a probe (ids from 'a' on by the user's card number) and the wait
// for his card.
inline std::string play_script(const std::vector<Step> &steps, size_t from, size_t to)
{
    std::string s;
    int own = 0;
    for (size_t i = 0; i < from; i++)
        own += steps[i].seat == 1;
    for (size_t i = from; i < to; i++) {
        if (steps[i].seat == 1) {
            s += "send " + probe((char)('a' + own++)) + "\n";
            s += "expect " + card_message(steps[i].card) + " 30000\n";
        } else {
            s += "send " + t("|pc|" + text_of(steps[i].card) + "|") + "\n";
        }
    }
    return s;
}

// ---- what the user sees and does ----------------------------------------

// The left edges of the user's n cards as the table shows them: each card
// of the row lies on the one before it, so each shows a strip whose left
// edge is a black border line with the card's white right of it. The
// lowest row of the window's middle third where n such lines, 30 rows
// high, stand evenly spaced; empty when there is none.
inline std::vector<int> hand_row(const TestPixels &p, int n, int *row_y)
{
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    auto edge = [&](int x, int y) {
        return p.at(x, y) == black && p.at(x + 1, y) == white && p.at(x + 2, y) == white;
    };
    for (int y = p.height() - 1; y >= 30; y--) {
        std::vector<int> xs;
        for (int x = p.width() / 3; x < 2 * p.width() / 3; x++)
            if (edge(x, y) && edge(x, y - 15) && edge(x, y - 30))
                xs.push_back(x);
        if ((int)xs.size() != n)
            continue;
        bool even = true;
        for (size_t i = 2; i < xs.size(); i++)
            even = even && xs[i] - xs[i - 1] == xs[1] - xs[0];
        if (even) {
            *row_y = y - 15;
            return xs;
        }
    }
    return {};
}

// The box of pixels of colour c nearest the bottom right of the picture
// (the bidding box's cells lie there); empty when none.
inline RECT colour_box(const TestPixels &p, COLORREF c)
{
    RECT r = {p.width(), p.height(), -1, -1};
    for (int y = 0; y < p.height(); y++)
        for (int x = p.width() / 2; x < p.width(); x++)
            if (p.at(x, y) == c) {
                r.left = x < r.left ? x : r.left;
                r.top = y < r.top ? y : r.top;
                r.right = x + 1 > r.right ? x + 1 : r.right;
                r.bottom = y + 1 > r.bottom ? y + 1 : r.bottom;
            }
    if (r.right < 0)
        return RECT{};
    return r;
}

// The colours of the bidding box's cells (table/tbl_main.cpp, default
// scheme's TEAM2 item).
inline const COLORREF kPassCell = RGB(64, 255, 64);
inline const COLORREF kBidCell = RGB(102, 204, 204);

class Table : public table_e2e::TableWindow {
public:
    using TableWindow::TableWindow;

    // The point to click on card c of the user's hand (held: his cards in
    // the order the table shows them), waiting up to ms for the row; {-1,
    // -1} when the row is not shown.
    POINT card(const std::vector<Card> &held, Card c, DWORD ms) const
    {
        size_t i = 0;
        while (i < held.size() && !(held[i] == c))
            i++;
        std::vector<int> xs;
        int y = 0;
        pump_until([&] {
            xs = hand_row(shot(), (int)held.size(), &y);
            return !xs.empty();
        }, ms);
        if (xs.empty() || i == held.size())
            return {-1, -1};
        const int strip = xs.size() > 1 ? xs[1] - xs[0] : 20;
        return {xs[i] + strip / 2, y};
    }

    // The bidding box's Pass cell (the green one), waiting up to ms.
    RECT pass_cell(DWORD ms) const
    {
        RECT r = {};
        pump_until([&] {
            r = colour_box(shot(), kPassCell);
            return r.right > r.left + 10 && r.bottom > r.top + 5;
        }, ms);
        return r;
    }

};

// The box's cells from its Pass cell: Pass is two cells wide in the top
// row (Double beside it); the levels offered fill the row under it from the
// lowest (`lowest`) at the left, and the five strains of a chosen level the
// row under those (clubs at the left, notrump at the right).
struct BidBox {
    int left, top, cell_w, cell_h, lowest;
    explicit BidBox(RECT pass, int lowest_offered = 1)
    {
        cell_w = (pass.right - pass.left + 3) / 2;
        cell_h = pass.bottom - pass.top + 2;
        left = pass.left;
        top = pass.top;
        lowest = lowest_offered;
    }
    POINT level(int n) const { return {left + (n - lowest) * cell_w + cell_w / 2 - 1, top + cell_h + cell_h / 2 - 1}; }
    // strain: 0 notrump, 1 spades .. 4 clubs. Only the strains legal at
    // the chosen level are offered, from `first` (the lowest of them, 4 when
    // clubs is legal) at the left to notrump at the right.
    POINT strain(int s, int first = 4) const
    {
        return {left + (first - s) * cell_w + cell_w / 2 - 1, top + 2 * cell_h + cell_h / 2 - 1};
    }
    POINT pass() const { return {left + cell_w - 1, top + cell_h / 2 - 1}; }
};

inline bool take_out(std::vector<Card> *held, Card c)
{
    for (size_t i = 0; i < held->size(); i++)
        if ((*held)[i] == c) {
            held->erase(held->begin() + (long)i);
            return true;
        }
    return false;
}

// A hand in the order the table shows it during the play: the trump suit
// first, then the suits alternating in colour (spades, hearts, diamonds,
// clubs where the colours leave a choice), each from the ace down.
inline std::vector<Card> shown_order(const char *hand, int trump)
{
    std::vector<Card> cards;
    int suit = 0;
    for (const char *p = hand; *p; p++) {
        if (strchr(kSuits + 1, *p))
            suit = (int)(strchr(kSuits + 1, *p) - kSuits);
        else
            cards.push_back({suit, (int)(strchr(kRanks + 2, *p) - kRanks)});
    }
    auto red = [](int s) { return s == 2 || s == 3; };
    int order[4], n = 0;
    bool used[5] = {};
    for (Card c : cards)
        used[c.suit] = true;
    int last = -1;
    if (used[trump]) {
        order[n++] = trump;
        used[trump] = false;
        last = red(trump);
    }
    while (true) {
        int pick = 0;
        for (int s = 1; s <= 4 && !pick; s++)
            if (used[s] && red(s) != last)
                pick = s;
        for (int s = 1; s <= 4 && !pick; s++)
            if (used[s])
                pick = s;
        if (!pick)
            break;
        order[n++] = pick;
        used[pick] = false;
        last = red(pick);
    }
    std::vector<Card> out;
    for (int k = 0; k < n; k++)
        for (int rank = 14; rank >= 2; rank--)
            for (Card c : cards)
                if (c.suit == order[k] && c.rank == rank)
                    out.push_back(c);
    return out;
}

// Plays the user's card: a forced card (his only card of the suit led, or
// his last) the program plays by itself; any other he clicks where the
// table shows it. True once the server has the card.
inline bool play_own_card(const Table &table, const WireServer &server, const Step &step,
                   std::vector<Card> *held)
{
    const std::string hex = card_message(step.card);
    if (step.forced) {
        if (pump_until([&] { return sent_hex(server, hex); }, 5000))
            return take_out(held, step.card);
        ADD_FAILURE() << "the forced " << text_of(step.card) << " was not played by itself";
    }
    for (int attempt = 0; attempt < 3; attempt++) {
        POINT at = table.card(*held, step.card, 10000);
        if (at.x < 0) {
            ADD_FAILURE() << "the user's " << held->size() << " cards are not shown";
            return false;
        }
        table.click(at);
        if (pump_until([&] { return sent_hex(server, hex); }, 3000))
            return take_out(held, step.card);
    }
    ADD_FAILURE() << "clicks on " << text_of(step.card) << " did not play it";
    return false;
}

// The user's auction of the scripted boards: 1S through the bidding box,
// then, after the server's probe 'E' came back, a pass. The box's picture
// goes to no_box_png when it does not open. False once a step failed.
inline bool bid_one_spade_then_pass(const Table &table, const WireServer &server, const char *no_box_png)
{
    RECT pass = table.pass_cell(10000);
    if (pass.right <= pass.left) {
        table.save(no_box_png);
        ADD_FAILURE() << "the bidding box is not open on the user's turn";
        return false;
    }
    const BidBox box(pass);
    table.click(box.level(1));
    pump_until([] { return false; }, 300);
    table.click(box.strain(1, 1)); // over 1H: spades and notrump only
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, kCall1S); }, 10000)) << "1S not sent";
    if (!pump_until([&] { return echoed(server, 'E'); }, 30000)) {
        ADD_FAILURE() << "the calls after 1S not handled";
        return false;
    }
    pass = table.pass_cell(10000);
    if (pass.right <= pass.left) {
        ADD_FAILURE() << "the bidding box did not open again";
        return false;
    }
    table.click(BidBox(pass).pass());
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, kCallPass); }, 10000)) << "pass not sent";
    return true;
}

// Plays the user's (South's) cards of the steps, each once the server's
// probe before it ('a', 'b', ...) came back.
inline bool play_own_cards(const Table &table, const WireServer &server, const std::vector<Step> &steps,
                           std::vector<Card> *held)
{
    int own = 0;
    for (const Step &step : steps) {
        if (step.seat != 1)
            continue;
        const char probe_id = (char)('a' + own++);
        if (!pump_until([&] { return echoed(server, probe_id); }, 30000)) {
            ADD_FAILURE() << "the cards before the user's " << text_of(step.card) << " not handled";
            return false;
        }
        if (!play_own_card(table, server, step, held))
            return false;
    }
    return true;
}

// Alice's profile with "Autoplay Singletons" ticked (it is off by default):
// her forced cards then play themselves.
inline void allow_autoplay(const OnlineProgram &exe)
{
    const std::string profiles = exe.folder() / "profiles";
    CreateDirectoryA(profiles.c_str(), nullptr);
    WritePrivateProfileStringA("INTERFACE", "AUTOPLAY_SINGLETONS", "1",
                               (profiles + "\\VRX_alice.ini").c_str());
}

} // namespace table_e2e
