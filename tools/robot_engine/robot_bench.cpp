// The practice robot's quality bench (scripts/bench robot [DEALS]), not a
// test: random deals bid and played by the robot's own brain in all four
// seats, each seat seeing only what a player sees (its own hand, dummy's
// after the opening lead, the cards played). Reports whether every auction
// ended in a contract or four passes, every call and card was legal, and
// the declarer's tricks against the double-dummy tricks of the final
// contract from the opening lead.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "robot_brain.h"
#include "robot_solver.h"

namespace {

void random_deal(std::mt19937 &rng, robo::Hand hands[5])
{
    std::vector<int> cards(52);
    for (int i = 0; i < 52; i++)
        cards[(size_t)i] = i;
    std::shuffle(cards.begin(), cards.end(), rng);
    for (int s = 1; s <= 4; s++)
        hands[s] = robo::Hand{};
    for (int i = 0; i < 52; i++)
        hands[i / 13 + 1].add(cards[(size_t)i] / 13 + 1, cards[(size_t)i] % 13 + 2);
}

bool holds(const std::vector<robo::Card> &cards, const robo::Card &c)
{
    return std::any_of(cards.begin(), cards.end(),
                       [&](const robo::Card &x) { return x.suit == c.suit && x.rank == c.rank; });
}

struct Totals {
    int deals = 0, contracts = 0, passed_out = 0, unfinished = 0, illegal_calls = 0, illegal_cards = 0;
    int solver_failures = 0, within_one = 0;
    double declarer = 0, double_dummy = 0, abs_diff = 0;
};

} // namespace

int main(int argc, char **argv)
{
    const int deals = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 200;
    // "all": every seat sees all four hands, as the robot does at the table
    // when the client gives it every hand (-H).
    const bool all_seen = argc > 2 && strcmp(argv[2], "all") == 0;
    std::mt19937 rng(20261220u);
    Totals t;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < deals; n++) {
        robo::Hand hands[5];
        random_deal(rng, hands);
        t.deals++;
        const bool vul_ns = n % 4 == 1 || n % 4 == 3, vul_ew = n % 4 == 2 || n % 4 == 3;
        robo::Auction auction;
        auction.dealer = n % 4 + 1;
        while (!auction.over() && auction.calls.size() < 100) {
            const int seat = auction.seat_to_call();
            std::string meaning;
            const robo::Call c =
                robo::choose_call(auction, hands[seat], seat % 2 == 1 ? vul_ns : vul_ew, meaning);
            if (!auction.is_legal(c)) {
                t.illegal_calls++;
                break;
            }
            auction.calls.push_back(c);
        }
        if (!auction.over()) {
            t.unfinished++;
            continue;
        }
        if (auction.passed_out()) {
            t.passed_out++;
            continue;
        }
        t.contracts++;
        const robo::Call contract = auction.calls[(size_t)auction.last_bid_index()];
        robo::Play play;
        play.trump = contract.strain;
        play.declarer = auction.declarer();
        play.leader = robo::next_seat(play.declarer);
        for (int s = 1; s <= 4; s++) {
            play.remaining[s] = hands[s];
            play.known[s] = true;
        }
        // The double-dummy tricks of the contract from the opening lead.
        robo::Position start_pos;
        for (int s = 1; s <= 4; s++)
            start_pos.hands[s] = hands[s];
        start_pos.trump = play.trump;
        start_pos.leader = play.leader;
        const std::vector<robo::Card> leads = robo::legal_cards(play, hands[play.leader]);
        std::vector<int> lead_tricks;
        if (!robo::solve_position(start_pos, leads, lead_tricks)) {
            t.solver_failures++;
            continue;
        }
        const int dd = 13 - *std::max_element(lead_tricks.begin(), lead_tricks.end());
        bool fault = false;
        while (!play.over() && !fault) {
            const int seat = play.to_play();
            const int controller = seat == play.dummy() ? play.declarer : seat;
            // What the player deciding sees: his own hand, dummy's once the
            // lead is made (the declarer sees both), the cards played.
            robo::Play view = play;
            const bool lead_made = play.tricks_done > 0 || play.trick_count > 0;
            for (int s = 1; s <= 4; s++) {
                view.known[s] = all_seen || s == controller || s == seat || (lead_made && s == play.dummy());
                if (!view.known[s])
                    view.remaining[s] = robo::Hand{};
            }
            const robo::Card c =
                robo::choose_card(view, seat, play.remaining[seat], robo::solve_position, 8, 1u + (uint32_t)n * 97u +
                                                                              (uint32_t)(play.tricks_done * 4 +
                                                                                         play.trick_count));
            if (!holds(robo::legal_cards(play, play.remaining[seat]), c) || !play.play(seat, c)) {
                t.illegal_cards++;
                fault = true;
            }
        }
        if (fault)
            continue;
        const int got = play.declarer_side_tricks();
        t.declarer += got;
        t.double_dummy += dd;
        t.abs_diff += std::abs(got - dd);
        t.within_one += std::abs(got - dd) <= 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int played = t.contracts - t.solver_failures - t.illegal_cards;
    printf("robot bench: %d deals, all four seats the robot's, %s\n", t.deals,
           all_seen ? "each seeing all four hands" : "each seeing only its own cards and dummy's");
    printf("auctions: %d contracts, %d passed out, %d not ended, %d illegal calls\n", t.contracts, t.passed_out,
           t.unfinished, t.illegal_calls);
    printf("play: %d boards played out, %d illegal cards, %d solver failures\n", played, t.illegal_cards,
           t.solver_failures);
    if (played > 0)
        printf("declarer's tricks %.2f against double dummy %.2f: %+.2f a board (mean |difference| %.2f, "
               "%d%% within one trick)\n",
               t.declarer / played, t.double_dummy / played, (t.declarer - t.double_dummy) / played,
               t.abs_diff / played, 100 * t.within_one / played);
    printf("%.1f s, %.2f s a deal\n", secs, secs / (t.deals ? t.deals : 1));
    return t.illegal_calls || t.illegal_cards || t.unfinished ? 1 : 0;
}
