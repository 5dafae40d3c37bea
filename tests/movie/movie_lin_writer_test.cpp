// The movie window's text writer: the hands' text, the Send, Save, store
// and chat texts in and out of the board-set editor, the chat lines of the
// chat room's send modes, and the whole-set file. The expected texts are
// written from the deal-record format (tags, their order and line ends),
// not taken from the writer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "movie/lin_deal_state.h"
#include "movie/movie_board.h"
#include "movie/movie_board_set.h"
#include "movie/movie_lin_writer.h"

namespace {

const char kCR[] = "\r";

// Each seat one whole suit: South spades, West hearts, North diamonds, East clubs.
void deal_suit_per_seat()
{
    for (int seat = 1; seat <= 4; seat++)
        for (int rank = 2; rank <= 14; rank++)
            g_movie_owners[seat][rank] = seat;
}

void give(int seat, int suit, const char *ranks)
{
    for (const char *r = ranks; *r; r++)
        g_movie_owners[suit][std::string(" 123456789TJQKA").find(*r)] = seat;
}

// Row and column 1-4 (West, North, East, South) of the auction grid.
void call(int row, int col, int level, int kind)
{
    g_movie_auction[row][col] = {level, kind};
    if (row > g_movie_auction_rows)
        g_movie_auction_rows = row;
}

std::string actions_of(const MovieLinOutcome &o, int kind)
{
    std::string all;
    for (const auto &a : o.actions)
        if (a.kind == kind)
            all += a.bytes + "#";
    return all;
}

struct MovieLinWriterTest : ::testing::Test {
    MovieLinFacts facts;
    char stored[2][2][64] = {};

    void SetUp() override
    {
        g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
        movie_clear_deal(0);
        memset(g_movie_call_notes, 0, sizeof g_movie_call_notes);
        memset(g_movie_card_notes, 0, sizeof g_movie_card_notes);
        for (auto &room : g_movie_set_rows)
            for (auto &row : room)
                res_clear_row(row);
        memset(g_movie_set_mp_texts, 0, sizeof g_movie_set_mp_texts);
        g_movie_set_event[0] = g_movie_set_segment[0] = 0;
        g_movie_board_note[0] = 0;
        g_movie_board_text[0] = 0;
        g_movie_edit_stage = 0;
        g_movie_turn_seat = 3; // North deals
        g_movie_first_board = g_movie_last_board = g_movie_current_board = g_movie_loaded_board = 1;
        facts.own_name = "mia";
        facts.default_event = "Corvane";
        facts.table_kind_name = "Total points";
        facts.lobby_view = -4;
        facts.table_kind = 1;
    }
    void TearDown() override
    {
        for (auto &room : g_movie_set_rows)
            for (auto &row : room)
                row.movie_text = nullptr; // the test's own arrays
    }
};

// Catches: commas written after the last hand holding a card, or a comma
// dropped for an empty hand in between (the reader then deals the hands to
// the wrong seats); suits out of S H D C order or ranks not from the ace
// down; the seat count wrong.
TEST_F(MovieLinWriterTest, HandTextCommas)
{
    struct Case {
        const char *name;
        const char *hands[5]; // ranks of spades per seat 1-4
        const char *expected;
        int count;
    } cases[] = {
        {"none", {}, "", 0},
        {"South alone", {nullptr, "A"}, "SA", 1},
        {"North alone", {nullptr, nullptr, nullptr, "A"}, ",,SA", 1},
        {"East alone", {nullptr, nullptr, nullptr, nullptr, "A"}, ",,,SA", 1},
        {"South and East", {nullptr, "A", nullptr, nullptr, "K"}, "SA,,,SK", 2},
        {"all four", {nullptr, "A2", "K", "Q", "J"}, "SA2,SK,SQ,SJ", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        memset(g_movie_owners, 0, sizeof g_movie_owners);
        for (int seat = 1; seat <= 4; seat++)
            if (c.hands[seat])
                give(seat, 1, c.hands[seat]);
        int count = -1;
        EXPECT_EQ(c.expected, movie_lin_hand_text(false, &count));
        EXPECT_EQ(c.count, count);
    }
    // Suits S H D C, ranks from the ace down; a card played in the replay
    // (its owner negated) still belongs to its owner.
    memset(g_movie_owners, 0, sizeof g_movie_owners);
    give(1, 3, "2KA"), give(1, 1, "T"), give(1, 4, "Q3");
    g_movie_owners[2][5] = -1;
    EXPECT_EQ("STH5DAK2CQ3", movie_lin_hand_text(false, nullptr));
}

// Catches: a Send at a table with a short hand going out; the test run on
// the wrong seats at a partnership-bidding table; the opponents' ranks
// shown there (they are hidden unless the opponents' bidding is 1 or 3).
TEST_F(MovieLinWriterTest, SendAtATableTestsTheHandsAndHidesTheOpponentsAtBiddingTables)
{
    deal_suit_per_seat();
    g_movie_owners[3][2] = 0; // North holds 12
    MovieLinOutcome o = movie_lin_build(MOVIE_LIN_SEND, facts);
    EXPECT_EQ(0, o.result);
    EXPECT_EQ(3, o.short_seat);
    EXPECT_TRUE(o.actions.empty());

    // Kind 100: only South and North are tested; West and East show suits only.
    memset(g_movie_owners, 0, sizeof g_movie_owners);
    give(1, 1, "AKQJT98765432");
    give(3, 3, "AKQJT98765432");
    give(2, 2, "AK");
    give(4, 4, "2");
    facts.table_kind = 100;
    facts.table_kind_name = "Partnership Bidding";
    o = movie_lin_build(MOVIE_LIN_SEND, facts);
    ASSERT_EQ(1, o.result);
    ASSERT_EQ(2u, o.actions.size());
    EXPECT_EQ(MOVIE_LIN_CLOSE_RESULT_POPUP, o.actions[0].kind);
    EXPECT_EQ(std::string("\x12\x02", 2) +
                  "vg|Corvane,Partnership Bidding,P,1,1,,,,,|rs|,,|pn|South,West,North,East|pg||qx|o1|"
                  "md|3SAKQJT98765432,H,DAKQJT98765432,C|sv|0|pn|South,West,North,East|\r\n"
                  "pw|South,West,North,East|\r\n",
              o.actions[1].bytes);

    for (int shown : {1, 3}) {
        facts.opps_bidding = shown;
        o = movie_lin_build(MOVIE_LIN_SEND, facts);
        if (shown == 3) {
            EXPECT_EQ(0, o.result) << "with setting 3 all four hands are tested";
            EXPECT_EQ(2, o.short_seat);
        } else {
            ASSERT_EQ(1, o.result);
            EXPECT_NE(std::string::npos, o.actions[1].bytes.find("md|3SAKQJT98765432,HAK,DAKQJT98765432,C2|"));
        }
    }
}

// Catches: the upload's head bytes (18, 2) missing; the header's fields out
// of order; the dealer not taken from the seat to call while the auction
// is empty; the board number not the standard one of dealer and
// vulnerability; the pn and pw lines without their carriage return; the
// browsed row's result and scores missing or misformatted.
TEST_F(MovieLinWriterTest, SendOutsideTheEditorUploadsTheWholeHeader)
{
    deal_suit_per_seat();
    g_movie_turn_seat = 4; // East deals
    g_movie_vul_ns = 1;    // North-South vulnerable: board 2
    facts.row_result = "4S=";
    facts.row_ns = 62.5f;
    facts.row_ew = 37.5f;
    const MovieLinOutcome o = movie_lin_build(MOVIE_LIN_SEND, facts);
    ASSERT_EQ(1, o.result);
    const std::string expected =
        std::string("\x12\x02", 2) +
        "vg|Corvane,Total points,P,2,2,,,,,|rs|,,|pn|South,West,North,East|pg||qx|o2|"
        "md|4SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,CAKQJT98765432|sv|n|" +
        "pn|South,West,North,East|" + kCR + "\n" + "pw|South,West,North,East|" + kCR + "\n" + "rs|4S=" + kCR +
        "|\n" + "mp|62.5,37.5|" + kCR + "\n";
    EXPECT_EQ(expected + "#", actions_of(o, MOVIE_LIN_UPLOAD));
    EXPECT_EQ(2, g_deal_board);
    EXPECT_EQ(expected, g_movie_board_text);
}

// Catches: the standard board numbers wrong for some dealer and
// vulnerability (the rotation of 16 boards).
TEST_F(MovieLinWriterTest, BoardNumbersOfDealerAndVulnerability)
{
    const int north[] = {1, 5, 9, 13}, east[] = {14, 2, 6, 10}, south[] = {11, 15, 3, 7}, west[] = {8, 12, 16, 4};
    const int *by_seat[5] = {nullptr, south, west, north, east};
    for (int seat = 1; seat <= 4; seat++)
        for (int v = 0; v < 4; v++)
            EXPECT_EQ(by_seat[seat][v], movie_lin_board_number(seat, v == 1 || v == 3, v == 2 || v == 3))
                << "seat " << seat << " vul " << v;
}

// Catches: the chat room's hand not sent as the one chat line, or with a
// wrong space count, name or hand; the auction line's empty cells not "-";
// an upload sent besides the chat line; the board text overwritten by a
// chat line.
TEST_F(MovieLinWriterTest, ChatRoomSendsHandAndAuctionAsChatLines)
{
    facts.lobby_view = 8;
    strcpy(g_movie_board_text, "kept");
    give(1, 1, "AK2"), give(1, 2, "Q");
    MovieLinOutcome o = movie_lin_build(MOVIE_LIN_SEND, facts);
    EXPECT_EQ(std::string("|cp|1|cs|2|at|") + kCR + " ^*Bmia:^*N   {|cp||ih|bSAK2HQ|at|}" + kCR + " |" +
                  std::string(1, '\0') + "#",
              actions_of(o, MOVIE_LIN_CHAT_LINE));
    EXPECT_EQ(1u, o.actions.size());
    EXPECT_STREQ("kept", g_movie_board_text);

    // Mode 2: North deals 1S, East and South pass, West passes.
    memset(g_movie_owners, 0, sizeof g_movie_owners);
    g_movie_edit_stage = 1;
    call(1, 2, 1, 1);
    call(1, 3, 0, 1);
    call(1, 4, 0, 1);
    call(2, 1, 0, 1);
    o = movie_lin_build(MOVIE_LIN_SEND, facts);
    EXPECT_EQ(std::string("|cp|1|cs|1|at|") + kCR + " ^*Bmia:^*N  {|cp||ia|-1Sppp---|at|}" + kCR + " |" +
                  std::string(1, '\0') + "#",
              actions_of(o, MOVIE_LIN_CHAT_LINE));
    EXPECT_EQ(1u, o.actions.size());
    EXPECT_STREQ("kept", g_movie_board_text);
}

// Catches: the editor's stored text with a start marker; the set's dealer
// not taken from the board number (1 North, 4 West, 16 West); the call
// notes not before their call; each call not its own "mb"; the play
// walk's notes and trick ends ("pg||" CR LF) wrong; the claim missing.
TEST_F(MovieLinWriterTest, StoreInTheEditorWritesCallsNotesAndPlay)
{
    facts.set_mode = 1;
    give(1, 1, "AK");
    give(3, 2, "Q");
    call(1, 2, 1, 0);          // North 1NT
    call(1, 3, 0, 2);          // East doubles
    strcpy(g_movie_call_notes[1][3], "penalty");
    g_movie_declarer = 3;
    g_movie_play_suit[1][1] = 1, g_movie_play_rank[1][1] = 14;
    g_movie_play_suit[1][2] = 1, g_movie_play_rank[1][2] = 13;
    g_movie_play_suit[1][3] = 2, g_movie_play_rank[1][3] = 12;
    g_movie_play_suit[1][4] = 2, g_movie_play_rank[1][4] = 2;
    g_movie_play_suit[2][1] = 3, g_movie_play_rank[2][1] = 10;
    strcpy(g_movie_card_notes[2][2], "why?");
    g_movie_claim = 7;
    struct Case {
        int board;
        char dealer;
    } cases[] = {{1, '3'}, {4, '2'}, {16, '2'}, {2, '4'}, {3, '1'}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.board);
        g_movie_current_board = c.board;
        const MovieLinOutcome o = movie_lin_build(MOVIE_LIN_STORE, facts);
        EXPECT_TRUE(o.actions.empty());
        const std::string expected = std::string("st||md|") + c.dealer + "SAK,,HQ|nt||sv|0|" +
                                     "mb|-|mb|1N|nt|penalty|pg||mb|d|mb|-|" + "pg||" +
                                     "pc|SA|pc|SK|pc|HQ|pc|H2|pg||\r\n" + "pc|DT|nt|why?|pg||" + "mc|7|";
        EXPECT_EQ(expected, g_movie_board_text);
    }
}

// Catches: the chat deal without its byte 127; in the editor the pn line
// or the board number missing; outside it the whole auction not one "mb".
TEST_F(MovieLinWriterTest, ChatDealInAndOutOfTheEditor)
{
    give(1, 1, "A");
    call(1, 2, 1, 1);
    call(1, 3, 0, 1);
    g_movie_edit_stage = 1;
    MovieLinOutcome o = movie_lin_build(MOVIE_LIN_CHAT, facts);
    EXPECT_TRUE(o.actions.empty());
    const std::string names = "pn|South,West,North,East|\r\n";
    EXPECT_EQ(std::string("\x7f") + "vg|Corvane,Total points,P,1,1,,,,,|rs|,,|pn|South,West,North,East|pg||qx|o1|" +
                  "md|3SA|sv|0|" + names + "pw|South,West,North,East|\r\n" + "mb|-1Sp-|" + "pg||",
              g_movie_board_text);

    facts.set_mode = 1;
    g_movie_current_board = 5; // North deals
    g_movie_loaded_board = 5;
    o = movie_lin_build(MOVIE_LIN_CHAT, facts);
    EXPECT_TRUE(o.actions.empty());
    EXPECT_EQ(std::string("\x7f") + "st||md|3SA|nt||sv|0|" + names + "bd|5|" + "mb|-|mb|1S|mb|p|mb|-|" + "pg||",
              g_movie_board_text);
}

// Catches: Save writing a start marker or leaving the play out; a
// cancelled dialog still writing; the editor's Save writing one board
// instead of the whole set.
TEST_F(MovieLinWriterTest, SaveWritesTheBoardOrTheSet)
{
    give(4, 4, "KQ");
    facts.save_file_open = 1;
    MovieLinOutcome o = movie_lin_build(MOVIE_LIN_SAVE, facts);
    ASSERT_EQ(1, o.write_file);
    EXPECT_EQ(std::string("vg|Corvane,Total points,P,1,1,,,,,|rs|,,|pn|South,West,North,East|pg||qx|o1|") +
                  "md|3,,,CKQ|sv|0|pn|South,West,North,East|\r\npw|South,West,North,East|\r\nmb||pg||",
              o.file_bytes);

    facts.save_file_open = 0;
    o = movie_lin_build(MOVIE_LIN_SAVE, facts);
    EXPECT_EQ(0, o.write_file);

    facts.set_mode = 1;
    facts.save_file_open = 1;
    g_movie_set_scoring = 'I';
    o = movie_lin_build(MOVIE_LIN_SAVE, facts);
    ASSERT_EQ(1, o.write_file);
    EXPECT_EQ(0u, o.file_bytes.find("vg|,,I,1,1,"));
}

void name_row(ResultRow &row, const char *s, const char *w, const char *n, const char *e)
{
    strcpy(row.names[1], s), strcpy(row.names[2], w), strcpy(row.names[3], n), strcpy(row.names[4], e);
}

void result(ResultRow &row, int level, int strain, int declarer, int doubling, int tricks)
{
    row.level = level, row.strain = strain, row.declarer = declarer, row.doubling = doubling, row.tricks = tricks;
}

// Catches: the results list's contract, doubling and over- or
// undertricks wrong, or its trailing comma missing; the names of a board
// repeated where they did not change (ignoring case); a pairs set writing
// the closed room or a teams set the mp and pw lines; "pg||" doubled after
// a stored text that ends in it, or missing after a short one.
TEST_F(MovieLinWriterTest, WholeSetFile)
{
    strcpy(g_movie_set_event, "Final");
    strcpy(g_movie_set_segment, "Seg 1");
    strcpy(g_movie_team1_name, "Lions");
    strcpy(g_movie_team2_name, "Tigers");
    g_movie_team1_carry = 0;
    g_movie_team2_carry = 3;
    g_movie_first_board = 1;
    g_movie_last_board = 2;
    ResultRow(&rows)[2][MOVIE_SET_BOARDS] = g_movie_set_rows;
    result(rows[0][0], 4, 1, 1, 0, 10);   // 4S by South, made
    result(rows[1][0], 4, 1, 3, 2, 9);    // 4S doubled by North, one down
    result(rows[0][1], 0, 0, 0, 0, 0);    // passed out
    // rows[1][1]: no result
    name_row(rows[0][0], "a", "b", "c", "d");
    name_row(rows[1][0], "e", "f", "g", "h");
    name_row(rows[0][1], "A", "b", "c", "z");
    name_row(rows[1][1], "e", "f", "g", "h");
    strcpy(stored[0][0], "md|1SA|pg||");
    strcpy(stored[1][0], "md|3x|mb|p|");
    strcpy(stored[0][1], "ab");
    rows[0][0].movie_text = stored[0][0];
    rows[1][0].movie_text = stored[1][0];
    rows[0][1].movie_text = stored[0][1];
    strcpy(g_movie_set_mp_texts[0][0], "60");
    strcpy(g_movie_set_mp_texts[1][0], "40");
    strcpy(g_movie_set_mp_texts[0][1], "55");
    strcpy(g_movie_set_mp_texts[1][1], "45");

    g_movie_set_scoring = 'I';
    EXPECT_EQ(std::string("vg|Final,Seg 1,I,1,2,Lions,0,Tigers,3|\r\n") + "rs|4SS=,4SNx-1,P,,|\r\n" +
                  "pn|a,b,c,d,e,f,g,h|pg||\r\n" + "qx|o1|md|1SA|pg||\r\n" + "qx|o2|pn|,,,z,,,,|\r\nabpg||\r\n" +
                  "qx|c1|md|3x|mb|p|pg||\r\n",
              movie_lin_set_file());

    g_movie_set_scoring = 'P';
    result(rows[0][1], 3, 0, 2, 4, 11);  // 3NT redoubled by West, two over
    EXPECT_EQ(std::string("vg|Final,Seg 1,P,1,2,Lions,0,Tigers,3|\r\n") + "rs|4SS=,4SNx-1,3NWxx+2,,|\r\n" +
                  "pn|a,b,c,d,e,f,g,h|\r\n" + "mp|60,40,55,45|\r\n" + "pw|a,b,c,d,,,,z|pg||\r\n" +
                  "qx|o1|md|1SA|pg||\r\n" + "qx|o2|pn|,,,z,,,,|\r\nabpg||\r\n",
              movie_lin_set_file());
}

// Catches: a board text past the window's 10,000 bytes cut inside a tag
// or sent; the board's text lost when it is refused.
TEST_F(MovieLinWriterTest, ABoardTextPastItsSizeIsRefusedWhole)
{
    facts.set_mode = 1;
    give(1, 1, "A");
    call(1, 2, 1, 1);
    for (int row = 1; row <= 14; row++)
        for (int col = 1; col <= 4; col++) {
            memset(g_movie_call_notes[row][col], 'n', MOVIE_NOTE_SIZE - 1);
            g_movie_call_notes[row][col][MOVIE_NOTE_SIZE - 1] = 0;
        }
    g_movie_auction_rows = 14;
    strcpy(g_movie_board_text, "st||md|3SA|");
    MovieLinOutcome o = movie_lin_build(MOVIE_LIN_STORE, facts);
    EXPECT_EQ(1, o.too_long);
    EXPECT_TRUE(o.actions.empty());
    EXPECT_STREQ("st||md|3SA|", g_movie_board_text);

}

} // namespace
