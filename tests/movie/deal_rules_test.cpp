// The rules of bridge as the deal record plays them: who wins a trick (suit
// led, trumps, discards, notrump), who leads next and how tricks are counted
// by side; what each tag sets, with every spelling of a call and of the
// vulnerability; and the dealer and vulnerability of every board number.
// Expected values come from the rules of the game, not from the code.
#include <climits>
#include <cstring>

#include "movie_fixture.h"
#include "core/util_safety.h"
#include "movie/rules_deal.h"

namespace {

// Every seat holds every suit, high and low cards alike:
//   South SAT62 HJ73 DQ84 CK95    West SK95 HAT62 DJ73 CQ84
//   North SQ84  HK95 DAT62 CJ73   East SJ73 HQ84  DK95 CAT62
const char k_spread_deal[] = "md|1SAT62HJ73DQ84CK95,SK95HAT62DJ73CQ84,SQ84HK95DAT62CJ73,|";

enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };

// South deals and opens 1 of the strain (N S H D C), three passes: South
// declares and West leads, so a trick's cards come West, North, East, South.
std::string contract_by_south(char strain)
{
    return std::string(k_spread_deal) + "mb|1" + strain + "PPP|";
}

struct TrickCase {
    char strain;
    const char *cards;   // West, North, East, South
    int winner;
    const char *rule;
};

// A fault in any one rule of who takes a trick gives another winner in at
// least one row: trumps that never win, a trump beaten by a later card of the
// suit led, a higher discard that wins, a later trump that beats an earlier
// higher one, a suit that is trump in notrump, strains mapped to the wrong
// suits, a later card of the led suit that wins although lower.
TEST_F(MovieTest, TrickWinnerFollowsTheRulesOfPlay)
{
    const TrickCase cases[] = {
        // One trick of four suits: the strain alone decides.
        {'N', "S5D2H4C5", WEST, "notrump: nothing is trump, the card led wins"},
        {'S', "S5D2H4C5", WEST, "spades: the card led is the only trump"},
        {'H', "S5D2H4C5", EAST, "hearts: East's heart ruffs"},
        {'D', "S5D2H4C5", NORTH, "diamonds: North's diamond ruffs"},
        {'C', "S5D2H4C5", SOUTH, "clubs: South's club ruffs"},
        // The highest card of the suit led, wherever it falls.
        {'N', "SKS4S3SA", SOUTH, "the fourth hand's ace"},
        {'N', "S9SQSJST", NORTH, "the second hand's queen over later jack and ten"},
        {'N', "SKS8S7S2", WEST, "the card led stays highest"},
        // Off-suit discards never win, however high.
        {'N', "S5CJS3S2", WEST, "a high club discard on a spade lead"},
        {'H', "D7D2D5SA", WEST, "an ace discard when neither suit is trump"},
        // Any trump beats any card of the suit led.
        {'S', "HAH5S3H3", EAST, "the lowest trump beats the ace led"},
        {'S', "H2S4HQHJ", NORTH, "a ruff is not beaten by a later higher heart"},
        {'N', "H2S4HQHJ", EAST, "the same cards in notrump: the spade is a discard"},
        // The highest trump wins.
        {'S', "HAS4S3HJ", NORTH, "East underruffs"},
        {'H', "S5H5HQSA", EAST, "East overruffs"},
        {'D', "D3D6DKD4", EAST, "trumps led: the highest trump"},
        {'C', "C4C3C2C5", SOUTH, "trumps led: the last and highest"},
    };
    for (const TrickCase &c : cases) {
        SCOPED_TRACE(std::string(1, c.strain) + " " + c.cards + ": " + c.rule);
        open(contract_by_south(c.strain) + "pc|" + c.cards + "|");
        ASSERT_EQ(g_prob_trick_number, 2) << "all four cards played";
        EXPECT_EQ(g_deal_play_record[1][4].win_seat, c.winner);
        EXPECT_EQ(g_prob_trick_winners[0], c.winner);
        // The winner leads the next trick; the trick counts for its side.
        EXPECT_EQ(g_prob_seat_on_turn, c.winner);
        EXPECT_EQ(g_prob_trick_position, 1);
        bool ns = c.winner == SOUTH || c.winner == NORTH;
        EXPECT_EQ(g_res_ns_tricks, ns ? 1 : 0);
        EXPECT_EQ(g_prob_ew_tricks, ns ? 0 : 1);
    }
}

// Faults: the winner not leading the next trick, a trick counted for the
// wrong side or not at all, the winner so far lost between positions, an
// undone trick still counted or still recorded as won.
TEST_F(MovieTest, WinnerLeadsAndTricksCountBySide)
{
    // Notrump. Trick 1: South's ace. 2: South leads, North's queen.
    // 3: North leads, West's ace. 4: West leads, East's ace.
    open(contract_by_south('N') + "pc|SKS4S3SA|pc|STS9SQSJ|pc|HKH4H3HA|pc|CQC3CAC9|");
    const int leaders[] = {0, WEST, SOUTH, NORTH, WEST};
    const int winners[] = {0, SOUTH, NORTH, WEST, EAST};
    for (int t = 1; t <= 4; t++) {
        SCOPED_TRACE(t);
        EXPECT_EQ(g_deal_play_record[t][1].seat, leaders[t]);
        EXPECT_EQ(g_deal_play_record[t][4].win_seat, winners[t]);
        EXPECT_EQ(g_prob_trick_winners[t - 1], winners[t]);
    }
    // The winner so far after each card of trick 2: South, South, North, North.
    EXPECT_EQ(g_deal_play_record[2][2].win_seat, SOUTH);
    EXPECT_EQ(g_deal_play_record[2][3].win_seat, NORTH);
    EXPECT_EQ(g_deal_play_record[2][3].win_rank, 12);
    EXPECT_EQ(g_res_ns_tricks, 2);
    EXPECT_EQ(g_prob_ew_tricks, 2);
    EXPECT_EQ(g_prob_seat_on_turn, EAST);
    EXPECT_EQ(g_prob_trick_number, 5);

    // Taking back the last card reopens trick 4: East-West lose that trick.
    open(contract_by_south('N') + "pc|SKS4S3SA|pc|STS9SQSJ|pc|HKH4H3HA|pc|CQC3CAC9|up|1|");
    EXPECT_EQ(g_prob_trick_number, 4);
    EXPECT_EQ(g_prob_trick_position, 4);
    EXPECT_EQ(g_res_ns_tricks, 2);
    EXPECT_EQ(g_prob_ew_tricks, 1);
    EXPECT_EQ(g_prob_trick_winners[3], 0);
    EXPECT_EQ(g_prob_seat_on_turn, SOUTH);
}

// Thirteen tricks: after the last nobody is on turn and the trick number is
// 14. Faults: a ruff that does not win, a lead of trumps that loses to a
// discard, the count of a side capped or lost, play going on after trick 13.
TEST_F(MovieTest, ThirteenTricksToTheEnd)
{
    // South holds all spades, West hearts, North diamonds, East clubs. A suit
    // letter alone plays the lowest card of that suit.
    std::string notrump = std::string(k_suits_deal) + "mb|1NPPP|";
    for (int t = 0; t < 13; t++)
        notrump += "pc|HDCS|";               // West leads hearts every time
    open(notrump);
    EXPECT_EQ(g_prob_trick_number, 14);
    EXPECT_EQ(g_prob_seat_on_turn, 0);
    EXPECT_EQ(g_prob_ew_tricks, 13);
    EXPECT_EQ(g_res_ns_tricks, 0);
    for (int t = 0; t < 13; t++)
        EXPECT_EQ(g_prob_trick_winners[t], WEST) << t;

    // Spades: South ruffs the heart lead, then leads trumps to the end.
    std::string spades = std::string(k_suits_deal) + "mb|1SPPP|pc|HDCS|";
    for (int t = 1; t < 13; t++)
        spades += "pc|SHDC|";
    open(spades);
    EXPECT_EQ(g_prob_trick_number, 14);
    EXPECT_EQ(g_prob_seat_on_turn, 0);
    EXPECT_EQ(g_res_ns_tricks, 13);
    EXPECT_EQ(g_prob_ew_tricks, 0);
    EXPECT_EQ(g_prob_trick_winners[12], SOUTH);
    open(spades + "pc|SHDC|");               // nothing is left to play
    EXPECT_EQ(g_res_ns_tricks, 13);
}

// ---- Tags --------------------------------------------------------------------

// Runs one item "xx|argument|" as the interpreter does, without resetting
// anything first, so a value set before shows whether the tag changed it.
void run_item(const std::string &item)
{
    size_t bar = item.find('|');
    ASSERT_NE(bar, std::string::npos);
    int tag = lin_tag_number(item.c_str(), bar);
    ASSERT_GE(tag, 0) << item;
    std::string arg = item.substr(bar + 1);
    if (!arg.empty() && arg.back() == '|')
        arg.pop_back();
    util_copy_text(g_lin_tag_arg, sizeof g_lin_tag_arg, arg.c_str());
    lin_execute_tag(1, 0, tag);
}

struct IntTagCase {
    const char *item;
    int *var;
    int before, after;
};

// Each row sets the variable to another value first: a tag that no longer
// sets it, sets another variable, or sets the wrong value fails its row.
TEST_F(MovieTest, EachTagSetsItsOwnState)
{
    open("");
    const IntTagCase cases[] = {
        {"wt|N|", &g_prob_seat_on_turn, 0, NORTH},
        {"wt|e|", &g_prob_seat_on_turn, 0, EAST},
        {"wt|x|", &g_prob_seat_on_turn, SOUTH, 0},
        {"do|W|", &g_lin_marked_seat, 0, WEST},
        {"do||", &g_lin_marked_seat, NORTH, 0},
        {"sd|E|", &g_lin_shown_dealer, SOUTH, EAST},
        {"sd|E|", &g_tbl_movie_sd_flag, 1, 0},
        {"sd||", &g_tbl_movie_sd_flag, 0, 1},
        {"sk|NE|", &g_lin_view_seat, 0, NORTH},
        {"sk|NE|", &g_lin_hidden_seat, 0, EAST},
        {"sk|W|", &g_lin_hidden_seat, EAST, 0},
        {"qx|o3|", &g_lin_marker_count, 5, 6},
        {"rh||", &g_lin_header_count, 2, 0},
        {"ah|Board 1|", &g_lin_header_count, 1, 2},
        {"mc|9|", &g_deal_claim_tricks, -1, 9},
        {"mc|9|", &g_prob_seat_on_turn, WEST, 0},
        {"pf|y|", &g_lin_free_play, 0, 1},
        {"hc|SA|", &g_prob_card_marks[1][14], 0, 1},
        {"hc|HKQ|", &g_prob_card_marks[2][12], 0, 1},
        {"lc|HKQ|", &g_prob_card_marks[2][13], 1, 0},
        {"hs|WD|", &g_prob_suit_marks[WEST][3], 0, 1},
        {"ls|WD|", &g_prob_suit_marks[WEST][3], 1, 0},
        {"cc|7SC|", &g_lin_card_colours[SOUTH][4], 0, 7},
        {"cc|SC|", &g_lin_card_colours[SOUTH][4], 7, 0},
        {"mn|Title|", &g_lin_title_given, 0, 1},
        {"bt||", &g_lobby_problem_layout, 0, 1},
        {"st||", &g_lobby_problem_layout, 1, 0},
        {"st||", &g_lin_title_given, 1, 0},
        {"hf|C|", &g_lin_layout_hf, 0, 2},
        {"hf|c|", &g_lin_layout_hf, 0, 2},
        {"hb|Z|", &g_lin_layout_hb, 0, 25},
        {"wb|a|", &g_lin_layout_wb, 5, 0},
        {"hq|D|", &g_lin_layout_hq, 0, 3},
        {"ha|x|", &g_lin_ha_switch, -1, 1},
        {"ha||", &g_lin_ha_switch, 1, -1},
        {"sc|y|", &g_lin_show_played, 0, 1},
        {"sc|n|", &g_lin_show_played, 1, 0},
        {"yw||", &g_lin_winner_highlight, 0, 1},
        {"yw|x|", &g_lin_winner_highlight, 1, 0},
        {"tu|x|", &g_lin_tu_switch, 0, 1},
        {"tu||", &g_lin_tu_switch, 0, -1},
        {"fa|x|", &g_lin_fa_switch, 0, 1},
        {"fa||", &g_lin_fa_switch, 1, 0},
        {"sr|x|", &g_lin_sr_switch, 0, 1},
        {"sr||", &g_lin_sr_switch, 1, 0},
        {"tb|Y|", &g_lin_tb_switch, 0, 1},
        {"tb|n|", &g_lin_tb_switch, 1, 0},
        {"nl|y|", &g_lin_nl_switch, 0, 1},
        {"nl|x|", &g_lin_nl_switch, 1, 0},
        {"3d|4|", &g_lin_frame_style, 0, 4},
        {"sa|3|", &g_lin_next_auction_style, 1, 3},
    };
    for (const IntTagCase &c : cases) {
        SCOPED_TRACE(c.item);
        *c.var = c.before;
        run_item(c.item);
        EXPECT_EQ(*c.var, c.after);
    }
    // Free play ends with any other argument.
    g_lin_free_play = 1;
    run_item("pf|n|");
    EXPECT_EQ(g_lin_free_play, 0);
    // In a loaded team match the board marker names the room and board.
    g_rules_board_remap_on = 1;
    run_item("qx|c12,title|");
    EXPECT_EQ(g_tbl_closed_room, 1);
    EXPECT_EQ(g_deal_board, 12);
    run_item("qx|O7|");
    EXPECT_EQ(g_tbl_closed_room, 0);
    EXPECT_EQ(g_deal_board, 7);
    g_rules_board_remap_on = 0;
}

struct TextTagCase {
    const char *item;
    char *text;
    const char *want;
};

// Faults: a text tag that copies into another field, or not at all.
TEST_F(MovieTest, TextTagsFillTheirOwnField)
{
    open("");
    const TextTagCase cases[] = {
        {"em|All made|", g_lin_end_text, "All made"},
        {"mn|Lesson 4|", g_lin_movie_title, "Lesson 4"},
        {"sb|Whello|", g_lin_seat_bubbles[WEST - 1], "hello"},
        {"sb|Eyes|", g_lin_seat_bubbles[EAST - 1], "yes"},
        {"as|3C|", g_lin_expected_answer, "3C"},
    };
    for (const TextTagCase &c : cases) {
        SCOPED_TRACE(c.item);
        c.text[0] = 0;
        run_item(c.item);
        EXPECT_STREQ(c.text, c.want);
    }
    g_lin_header_count = 1;
    run_item("ah|Board 9|");
    EXPECT_STREQ(g_lin_header_lines[1], "Board 9");
}

// Faults: a dealer digit read as another seat, the auction starting in the
// wrong column of the grid, the dealer not on turn.
TEST_F(MovieTest, DealerDigitSetsDealerStartColumnAndTurn)
{
    const struct {
        char digit;
        int dealer, column;
    } cases[] = {{'1', SOUTH, 4}, {'2', WEST, 1}, {'3', NORTH, 2}, {'4', EAST, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.digit);
        open(std::string("md|") + c.digit + "SA|");
        EXPECT_EQ(g_deal_dealer, c.dealer);
        EXPECT_EQ(g_deal_auction_start_seat, c.column);
        EXPECT_EQ(g_deal_auction_seat, c.column);
        EXPECT_EQ(g_prob_seat_on_turn, c.dealer);
    }
}

struct CallCase {
    const char *before;  // calls already made (South deals)
    const char *call;    // the spelling under test
    int count;           // calls it enters
    int code;            // the last one's code: level x 10 + strain, 1 P, 2 X, 3 XX
    int alerted;
};

// Where the n-th call (0-based) of an auction South deals lands in the grid.
const AuctionCell &mine(int n) { return g_deal_auction_grid[1 + (n + 3) / 4][(n + 3) % 4 + 1]; }
int alert_of(int n) { return g_deal_alerts[1 + (n + 3) / 4][(n + 3) % 4 + 1]; }
const AuctionCell &other(int n) { return g_deal_other_auction_grid[1 + (n + 3) / 4][(n + 3) % 4 + 1]; }

// Every spelling of every call, in both rooms. Faults: D no longer a double
// (read as nothing, or as a diamond bid), X or R lost, a lower-case letter
// refused, a strain letter mapped to another strain, the alert mark lost or
// taken as a call, a level outside 1-7 accepted.
TEST_F(MovieTest, EverySpellingOfACall)
{
    const CallCase cases[] = {
        {"", "1C", 1, 14, 0}, {"", "1c", 1, 14, 0}, {"", "1D", 1, 13, 0}, {"", "1H", 1, 12, 0},
        {"", "1S", 1, 11, 0}, {"", "1N", 1, 10, 0}, {"", "1n", 1, 10, 0}, {"", "4h", 1, 42, 0},
        {"", "7C", 1, 74, 0}, {"", "7N", 1, 70, 0}, {"", "3N!", 1, 30, 1}, {"", "2d!", 1, 23, 1},
        {"", "P", 1, 1, 0},   {"", "p", 1, 1, 0},   {"", "P!", 1, 1, 1},
        {"1C", "D", 1, 2, 0}, {"1C", "d", 1, 2, 0}, {"1C", "X", 1, 2, 0}, {"1C", "x", 1, 2, 0},
        {"1C", "D!", 1, 2, 1}, {"1C", "x!", 1, 2, 1},
        {"1CX", "R", 1, 3, 0}, {"1CX", "r", 1, 3, 0}, {"1CX", "R!", 1, 3, 1},
        {"", "1DD", 2, 2, 0},        // a diamond bid, then a double
        {"", "1HX", 2, 2, 0},        // West doubles South's heart
        {"", "8N", 0, 0, 0},         // no level 8; N alone is no call
        {"", "0C", 0, 0, 0},
        {"", "1Z", 0, 0, 0},
    };
    for (const CallCase &c : cases) {
        SCOPED_TRACE(std::string(c.before) + "|" + c.call);
        open(std::string(k_spread_deal) + "mb|" + c.before + "|");
        const int before = g_tbl_calls_done;
        open(std::string(k_spread_deal) + "mb|" + c.before + "|mb|" + c.call + "|");
        ASSERT_EQ(g_tbl_calls_done, before + c.count);
        if (!c.count)
            continue;
        int n = g_tbl_calls_done - 1;
        EXPECT_EQ(g_tbl_auction_record[n], c.code);
        EXPECT_EQ(mine(n).level, c.code / 10);
        EXPECT_EQ(mine(n).kind, c.code % 10);
        EXPECT_EQ(alert_of(n), c.alerted);

        open(std::string(k_spread_deal) + "ob|" + c.before + c.call + "|");
        EXPECT_EQ(g_tbl_calls_done, 0);
        EXPECT_EQ(other(n).level, c.code / 10);
        EXPECT_EQ(other(n).kind, c.code % 10);
    }
    // The doubling of the contract follows the last double or redouble.
    open(std::string(k_spread_deal) + "mb|1Cd|");
    EXPECT_EQ(g_res_contract_doubling, 2);
    open(std::string(k_spread_deal) + "mb|1Cdr|");
    EXPECT_EQ(g_res_contract_doubling, 4);
    open(std::string(k_spread_deal) + "mb|1Cdr1D|");
    EXPECT_EQ(g_res_contract_doubling, 0);
}

struct VulCase {
    const char *arg;
    int ns, ew, hidden;
};

// Every value of sv; each row starts from the opposite vulnerability. Faults:
// n or e or b no longer making its side vulnerable, one letter setting the
// other side, an old value kept, the empty argument not hiding it.
TEST_F(MovieTest, EveryVulnerabilityLetter)
{
    open("");
    const VulCase cases[] = {
        {"0", 0, 0, 0}, {"o", 0, 0, 0}, {"O", 0, 0, 0}, {"-", 0, 0, 0},
        {"n", 1, 0, 0}, {"N", 1, 0, 0}, {"ns", 1, 0, 0},
        {"e", 0, 1, 0}, {"E", 0, 1, 0}, {"ew", 0, 1, 0},
        {"b", 1, 1, 0}, {"B", 1, 1, 0}, {"both", 1, 1, 0},
        {"", 0, 0, 1},
    };
    for (const VulCase &c : cases) {
        SCOPED_TRACE(c.arg);
        g_deal_vul_ns = !c.ns;
        g_deal_vul_ew = !c.ew;
        g_lin_vul_hidden = !c.hidden;
        run_item(std::string("sv|") + c.arg + "|");
        EXPECT_EQ(g_deal_vul_ns, c.ns);
        EXPECT_EQ(g_deal_vul_ew, c.ew);
        EXPECT_EQ(g_lin_vul_hidden, c.hidden);
    }
    // Through the whole interpreter, as a record writes it.
    open("sv|n|");
    EXPECT_EQ(g_deal_vul_ns, 1);
    EXPECT_EQ(g_deal_vul_ew, 0);
}

// ---- Boards ------------------------------------------------------------------

struct BoardCase {
    int dealer;
    int ns, ew;
};

// The duplicate cycle of 16 boards: dealer North, East, South, West in turn;
// vulnerability None NS EW Both / NS EW Both None / EW Both None NS /
// Both None NS EW. Faults: any board's dealer or side wrong, the cycle
// restarting at the wrong board, an overflow or a negative index for large
// or non-positive numbers.
TEST(BoardRules, DealerAndVulnerabilityOfEveryBoard)
{
    const BoardCase cycle[16] = {
        {NORTH, 0, 0}, {EAST, 1, 0},  {SOUTH, 0, 1}, {WEST, 1, 1},
        {NORTH, 1, 0}, {EAST, 0, 1},  {SOUTH, 1, 1}, {WEST, 0, 0},
        {NORTH, 0, 1}, {EAST, 1, 1},  {SOUTH, 0, 0}, {WEST, 1, 0},
        {NORTH, 1, 1}, {EAST, 0, 0},  {SOUTH, 1, 0}, {WEST, 0, 1},
    };
    for (int board = 1; board <= 64; board++) {
        SCOPED_TRACE(board);
        const BoardCase &want = cycle[(board - 1) % 16];
        g_deal_dealer = g_deal_vul_ns = g_deal_vul_ew = -1;
        g_deal_board = board;
        rules_set_dealer_vulnerability();
        EXPECT_EQ(g_deal_dealer, want.dealer);
        EXPECT_EQ(g_deal_vul_ns, want.ns);
        EXPECT_EQ(g_deal_vul_ew, want.ew);
    }
    // INT_MAX - 1 is 14 modulo 16: board INT_MAX plays as board 15.
    g_deal_board = INT_MAX;
    rules_set_dealer_vulnerability();
    EXPECT_EQ(g_deal_dealer, SOUTH);
    EXPECT_EQ(g_deal_vul_ns, 1);
    EXPECT_EQ(g_deal_vul_ew, 0);
    // No board 0 or below: dealer and vulnerability stay as they were.
    for (int board : {0, -1, -16, INT_MIN}) {
        SCOPED_TRACE(board);
        g_deal_dealer = WEST;
        g_deal_vul_ns = 1;
        g_deal_vul_ew = 0;
        g_deal_board = board;
        rules_set_dealer_vulnerability();
        EXPECT_EQ(g_deal_dealer, WEST);
        EXPECT_EQ(g_deal_vul_ns, 1);
        EXPECT_EQ(g_deal_vul_ew, 0);
    }
}

} // namespace
