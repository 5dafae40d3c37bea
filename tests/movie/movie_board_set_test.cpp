// The movie window's board set: the board-set editor's reading of a board
// text (board number, notes on calls and cards), the rows' own texts and
// the copy into the other room, the scoring of a board between the rooms,
// clearing, deleting and adding boards, the step buttons' rules, and the
// board-set file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_board.h"
#include "movie/movie_board_set.h"

namespace {

// South, West and North in full; East's hand is completed by the reader.
const char kDeal[] = "md|3SAKQJH432D432C432,ST987H765D765C765,S6543HT98DT98CT98,|";

std::string mb(const std::string &calls)
{
    std::string out;
    size_t pos = 0;
    while (pos < calls.size()) {
        size_t end = calls.find(' ', pos);
        if (end == std::string::npos)
            end = calls.size();
        out += "mb|" + calls.substr(pos, end - pos) + "|";
        pos = end + 1;
    }
    return out;
}

std::string row_text(int room, int index)
{
    const char *t = g_movie_set_rows[room][index].movie_text;
    return t ? t : "";
}

struct BoardSet : ::testing::Test {
    void SetUp() override
    {
        g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
        g_deal_bam_scoring = 0;
        movie_clear_set(0, MOVIE_SET_BOARDS, 0);
        g_movie_annotating = 0;
        g_movie_board_text[0] = 0;
    }
    void TearDown() override { movie_clear_set(0, MOVIE_SET_BOARDS, 0); }

    int read_editor(const std::string &text, MovieReadOutcome *out = nullptr)
    {
        return movie_read_board_text(text.c_str(), 0, 0, 1, out);
    }

    void set_text(int room, int board, const std::string &text)
    {
        ASSERT_EQ(1, movie_set_row_text(g_movie_set_rows[room][board - g_movie_first_board], text.c_str()));
    }

    // A finished board of the set room and current board, scored.
    void finish(int room, int board, int tricks_needed, int strain, int declarer, int doubling, int side_tricks)
    {
        g_movie_set_room = room;
        g_movie_current_board = board;
        g_movie_contract_tricks = tricks_needed;
        g_movie_contract_strain = strain;
        g_movie_declarer = declarer;
        g_movie_contract_doubling = doubling;
        g_movie_trick = 13;
        g_movie_trick_pos = 5;
        const bool ns = declarer == 1 || declarer == 3;
        g_movie_ns_tricks = ns ? side_tricks : 13 - side_tricks;
        g_movie_ew_tricks = 13 - g_movie_ns_tricks;
        g_movie_claim = -1;
        movie_score_board();
    }
};

// Catches: a second "md" read over the first board; "bd" ignored in the
// editor or not moving the dealer with it; a note before the auction ends
// not put on the next call's cell, or after it not on the next card; a
// note placed after auction row 14 written anywhere (row 15 has no slot);
// the first note not shown and not the board's note; the board note taken
// from a later note in the editor.
TEST_F(BoardSet, EditorReadsBoardNumberAndNotes)
{
    std::string text = std::string("bd|6|") + kDeal + "nt|opening thoughts|" + mb("1S") + "nt|strong|" +
                       mb("p 4S p p p") + "nt|lead|pc|HA|nt|second card|pc|H5|md|1SA,,,|";
    MovieReadOutcome out;
    read_editor(text, &out);
    EXPECT_EQ(6, g_movie_first_board);
    EXPECT_EQ(6, g_movie_last_board);
    EXPECT_EQ(6, g_movie_loaded_board);
    EXPECT_EQ(4, g_movie_dealer) << "board 6: remainder 2, East deals";
    EXPECT_EQ(3, abs(g_movie_owners[1][6])) << "the second md does not deal again";
    // North deals (column 2): the first note stands on North's first call.
    EXPECT_STREQ("opening thoughts", g_movie_call_notes[1][2]);
    EXPECT_STREQ("strong", g_movie_call_notes[1][3]) << "on the call after 1S";
    EXPECT_STREQ("lead", g_movie_card_notes[1][1]) << "the auction is over: the next card";
    EXPECT_STREQ("second card", g_movie_card_notes[1][2]);
    EXPECT_EQ(12, g_movie_note_cell) << "the first note's cell";
    EXPECT_EQ(1, out.note_kind);
    EXPECT_EQ(1, out.note_row);
    EXPECT_EQ(2, out.note_col);
    EXPECT_EQ(1, out.next_by_note);
    EXPECT_STREQ("opening thoughts", g_movie_board_note);

    // Outside the editor every note overwrites the board's note and none
    // lands in the set's notes.
    memset(g_movie_call_notes, 0, sizeof g_movie_call_notes);
    movie_read_board_text(text.c_str(), 0, 0, 0, nullptr);
    EXPECT_STREQ("second card", g_movie_board_note);
    EXPECT_STREQ("", g_movie_call_notes[1][2]);
}

// Catches: notes written past the 14 rows that have a slot (row 15 would
// run into the next array or out of it); a note before any call not shown
// when only the play has notes; the notes of the board read before kept.
TEST_F(BoardSet, NotesOnRowsOneToFourteenOnly)
{
    // 14 rows of calls keep the auction open: 1C, then X, XX and a pass in
    // turn (R the redouble) never make three passes in a row. West deals (column 1), so the
    // 56 calls fill rows 1-14 exactly; each row's note comes before it.
    std::string text = "md|2" + std::string(kDeal + 4);
    for (int row = 1; row <= 14; row++) {
        std::string four;
        for (int col = 1; col <= 4; col++) {
            const int i = (row - 1) * 4 + col - 1;
            four += std::string(i == 0 ? "1C" : i % 3 == 1 ? "X" : i % 3 == 2 ? "R" : "p") + " ";
        }
        four.pop_back();
        text += "nt|note " + std::to_string(row) + "|" + mb(four);
    }
    text += "nt|row fifteen|";
    read_editor(text);
    EXPECT_EQ(15, g_movie_auction_rows + 1) << "14 rows of calls read";
    for (int row = 1; row <= 14; row++)
        EXPECT_EQ("note " + std::to_string(row), std::string(g_movie_call_notes[row][1])) << "row " << row;
    for (int trick = 1; trick <= 13; trick++)
        for (int pos = 1; pos <= 4; pos++)
            EXPECT_STREQ("", g_movie_card_notes[trick][pos]) << "row 15's note went nowhere else";

    // Four passes end the auction at once: the note is the first card's and shown.
    MovieReadOutcome out;
    read_editor(std::string(kDeal) + mb("p p p p") + "nt|nobody opened|", &out);
    EXPECT_STREQ("nobody opened", g_movie_card_notes[1][1]);
    EXPECT_STREQ("", g_movie_call_notes[1][1]) << "the board read before left its notes";
    EXPECT_EQ(2, out.note_kind);
    EXPECT_EQ(0, g_movie_note_cell);
}

// Catches: a row's text copied into a buffer smaller than the 10,000 bytes
// the Part asks for, or a longer text cut in the middle of a tag instead
// of refused; a refused text losing the row's old one.
TEST_F(BoardSet, RowTextsAreWholeOrRefused)
{
    set_text(0, 1, kDeal);
    std::string huge(20000, 'x');
    EXPECT_EQ(0, movie_set_row_text(g_movie_set_rows[0][0], huge.c_str()));
    EXPECT_EQ(kDeal, row_text(0, 0)) << "the old text stays";
    std::string longest(MOVIE_BOARD_TEXT_SIZE - 1, 'y');
    EXPECT_EQ(1, movie_set_row_text(g_movie_set_rows[0][0], longest.c_str()));
    EXPECT_EQ(longest, row_text(0, 0));
    // The text of the row itself as the source.
    EXPECT_EQ(1, movie_set_row_text(g_movie_set_rows[0][0], g_movie_set_rows[0][0].movie_text));
    EXPECT_EQ(longest, row_text(0, 0));
}

// Catches: the complete deal of an IMP or board-a-match set not copied into
// the other room's empty row (either direction); a copy over the other
// room's own text; a copy of an incomplete deal or in a pairs set.
TEST_F(BoardSet, StoringACompleteDealFillsTheOtherRoom)
{
    g_movie_last_board = 3;
    struct Case {
        char scoring;
        int room;
        bool complete, other_has_text, copied;
    } cases[] = {
        {'I', 0, true, false, true},  {'I', 1, true, false, true},  {'B', 0, true, false, true},
        {'P', 0, true, false, false}, {'I', 0, false, false, false}, {'I', 1, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.scoring << " room " << c.room << (c.complete ? "" : " incomplete"));
        movie_clear_set(1, 2, 0);
        g_movie_set_scoring = c.scoring;
        const std::string deal = c.complete ? std::string(kDeal) : "md|3SA,,,|";
        movie_read_board_text(deal.c_str(), 0, 0);
        util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, deal.c_str());
        if (c.other_has_text)
            set_text(1 - c.room, 2, "theirs");
        ASSERT_EQ(1, movie_store_board_text(c.room, 2));
        EXPECT_EQ(deal, row_text(c.room, 1));
        EXPECT_EQ(c.copied ? deal : c.other_has_text ? "theirs" : "", row_text(1 - c.room, 1));
        EXPECT_EQ("", row_text(c.room, 0)) << "another board untouched";
    }
    EXPECT_EQ(0, movie_store_board_text(0, 4)) << "a board outside the set";
}

// Expected values from the laws of duplicate scoring and the IMP scale.
// Catches: the score not from North-South's side (East-West declarers not
// negated); the vulnerability not the board's; the IMPs given to the wrong
// side or room; a passed-out board not level 0 score 0; board-a-match not
// 2/0 for a win and 1 each for a tie.
TEST_F(BoardSet, ScoresBetweenTheRooms)
{
    g_movie_last_board = 4;
    g_movie_set_scoring = 'I';
    // Board 1, nobody vulnerable: 4S by North made, 420; in the other room
    // 4S by North one down, 50 to East-West: 470 -> 10 IMPs to the open
    // room's North-South and the closed room's East-West.
    finish(0, 1, 10, 1, 3, 0, 10);
    EXPECT_EQ(420, g_movie_set_rows[0][0].score);
    EXPECT_EQ(4, g_movie_set_rows[0][0].level);
    EXPECT_EQ(10, g_movie_set_rows[0][0].tricks);
    finish(1, 1, 10, 1, 3, 0, 9);
    EXPECT_EQ(-50, g_movie_set_rows[1][0].score);
    EXPECT_FLOAT_EQ(10, g_movie_set_rows[0][0].ns_result);
    EXPECT_FLOAT_EQ(10, g_movie_set_rows[1][0].ew_result);
    EXPECT_FLOAT_EQ(0, g_movie_set_rows[1][0].ns_result);
    EXPECT_FLOAT_EQ(0, g_movie_set_rows[0][0].ew_result);

    // Board 2, North-South vulnerable: 3NT by South with an overtrick 630;
    // in the other room 3NT by East (not vulnerable) made, 400 to East-West,
    // stored as -400: 1030 -> 14 IMPs.
    finish(0, 2, 9, 0, 1, 0, 10);
    EXPECT_EQ(630, g_movie_set_rows[0][1].score);
    finish(1, 2, 9, 0, 4, 0, 9);
    EXPECT_EQ(-400, g_movie_set_rows[1][1].score);
    EXPECT_FLOAT_EQ(14, g_movie_set_rows[0][1].ns_result);
    EXPECT_FLOAT_EQ(14, g_movie_set_rows[1][1].ew_result);

    // Board 3 passed out in the open room; in the other room 2H doubled by
    // West made, East-West vulnerable: 120 + 500 + 50 = 670 to East-West,
    // stored as -670: d = 0 - (-670) = 670 -> 12 IMPs to the open room's
    // North-South.
    finish(0, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(0, g_movie_set_rows[0][2].level);
    EXPECT_EQ(0, g_movie_set_rows[0][2].score);
    EXPECT_EQ(0, g_movie_set_rows[0][2].strain) << "a result, not 'none'";
    finish(1, 3, 8, 2, 2, 2, 8);
    EXPECT_EQ(-670, g_movie_set_rows[1][2].score) << "2H doubled made vulnerable: 120 + 50 + 500";
    EXPECT_FLOAT_EQ(12, g_movie_set_rows[0][2].ns_result) << "670 -> 12 IMPs";

    // Board-a-match: equal scores give 1 each; a better open-room
    // North-South score 2 to that side, 0 to the other.
    g_movie_set_scoring = 'B';
    finish(0, 4, 10, 1, 3, 0, 10);
    finish(1, 4, 10, 1, 3, 0, 10);
    for (int room = 0; room < 2; room++) {
        EXPECT_FLOAT_EQ(1, g_movie_set_rows[room][3].ns_result);
        EXPECT_FLOAT_EQ(1, g_movie_set_rows[room][3].ew_result);
    }
    finish(1, 4, 10, 1, 3, 0, 9);
    EXPECT_FLOAT_EQ(2, g_movie_set_rows[0][3].ns_result);
    EXPECT_FLOAT_EQ(2, g_movie_set_rows[1][3].ew_result);
    EXPECT_FLOAT_EQ(0, g_movie_set_rows[1][3].ns_result);
    EXPECT_FLOAT_EQ(0, g_movie_set_rows[0][3].ew_result);
    EXPECT_EQ(0, g_deal_bam_scoring) << "the match's own flag is restored";
}

// Catches: a partial clear taking the notes or the set's header with it,
// or missing a row of its range (or clearing one outside it); the whole
// clear leaving the header.
TEST_F(BoardSet, PartialClearKeepsNotesAndHeader)
{
    g_movie_last_board = 6;
    for (int board = 1; board <= 6; board++)
        set_text(0, board, "board " + std::to_string(board));
    g_movie_set_rows[1][2].strain = 3;
    util_copy_text(g_movie_set_event, MOVIE_EVENT_SIZE, "Spring Teams");
    util_copy_text(g_movie_call_notes[1][1], MOVIE_NOTE_SIZE, "a note");
    g_movie_set_scoring = 'I';
    movie_clear_set(2, 5, 0);
    EXPECT_EQ("board 2", row_text(0, 1));
    EXPECT_EQ("", row_text(0, 2));
    EXPECT_EQ("", row_text(0, 4));
    EXPECT_EQ("board 6", row_text(0, 5));
    EXPECT_EQ(-1, g_movie_set_rows[1][2].strain);
    EXPECT_STREQ("Spring Teams", g_movie_set_event);
    EXPECT_STREQ("a note", g_movie_call_notes[1][1]);
    EXPECT_EQ('I', g_movie_set_scoring);
    EXPECT_EQ(6, g_movie_last_board);
    movie_clear_set(0, MOVIE_SET_BOARDS, 1);
    EXPECT_STREQ("", g_movie_set_event);
    EXPECT_STREQ("", g_movie_call_notes[1][1]);
    EXPECT_EQ('P', g_movie_set_scoring);
    EXPECT_EQ(1, g_movie_last_board);
    EXPECT_EQ(1, g_movie_set_room) << "a partnership-bidding host edits the closed room";
    EXPECT_EQ("", row_text(0, 0));
}

// Catches: the only board deleted; a 65th board allowed; a deleted board's
// later boards not moved down with their texts and "mp" texts; the moved
// last row's text freed twice or left shared (the sanitizers see either).
TEST_F(BoardSet, DeleteAndAddBounds)
{
    EXPECT_FALSE(movie_can_delete_board());
    EXPECT_EQ(0, movie_delete_board(1)) << "the only board";
    g_movie_last_board = 3;
    for (int board = 1; board <= 3; board++) {
        set_text(0, board, "open " + std::to_string(board));
        set_text(1, board, "closed " + std::to_string(board));
    }
    util_copy_text(g_movie_set_mp_texts[0][2], MOVIE_MP_TEXT_SIZE, "60%");
    ASSERT_EQ(1, movie_delete_board(2));
    EXPECT_EQ(2, g_movie_last_board);
    EXPECT_EQ("open 1", row_text(0, 0));
    EXPECT_EQ("open 3", row_text(0, 1));
    EXPECT_EQ("closed 3", row_text(1, 1));
    EXPECT_STREQ("60%", g_movie_set_mp_texts[0][1]);
    EXPECT_EQ(nullptr, g_movie_set_rows[0][2].movie_text);
    EXPECT_EQ(nullptr, g_movie_set_rows[1][2].movie_text);
    EXPECT_STREQ("", g_movie_set_mp_texts[0][2]);
    EXPECT_EQ(0, movie_delete_board(5)) << "outside the set";

    g_movie_last_board = g_movie_first_board + 62;
    EXPECT_TRUE(movie_can_add_board()) << "63 boards";
    g_movie_last_board++;
    EXPECT_FALSE(movie_can_add_board()) << "64 boards: no 65th";
}

// Catches: "Prev." enabled before the first card is past or not after it;
// a call note earlier than the note cell (or any call while annotating)
// not enabling it; "Next" not following the note cell's call or the next
// recorded card.
TEST_F(BoardSet, PrevAndNextEnabling)
{
    read_editor(std::string(kDeal) + mb("1S p 4S p p p") + "pc|HA|");
    g_movie_note_cell = 0;
    g_movie_trick = 0;
    g_movie_trick_pos = 5;
    EXPECT_TRUE(movie_next_enabled()) << "a recorded first card";
    EXPECT_FALSE(movie_prev_enabled()) << "no notes, no card played";
    g_movie_trick = 1;
    g_movie_trick_pos = 2;
    EXPECT_TRUE(movie_prev_enabled()) << "past the first card";
    EXPECT_FALSE(movie_next_enabled()) << "only one card recorded";
    g_movie_trick = 0;
    g_movie_trick_pos = 5;
    g_movie_note_cell = 13;   // North opened 1S in column 2; East's pass in 3
    EXPECT_TRUE(movie_next_enabled()) << "the note cell holds a call";
    EXPECT_FALSE(movie_prev_enabled());
    util_copy_text(g_movie_call_notes[1][2], MOVIE_NOTE_SIZE, "why 1S");
    EXPECT_TRUE(movie_prev_enabled()) << "a note before the cell";
    g_movie_note_cell = 12;
    EXPECT_FALSE(movie_prev_enabled()) << "nothing before the first call";
    g_movie_annotating = 1;
    g_movie_note_cell = 13;
    g_movie_call_notes[1][2][0] = 0;
    EXPECT_TRUE(movie_prev_enabled()) << "annotating: any earlier call";
    g_movie_note_cell = 11;
    EXPECT_FALSE(movie_next_enabled()) << "West's cell before North's first call is empty";
}

// Catches: the standard dealer and vulnerability of boards 1-16 read
// wrongly backwards; a one-board set's dealer not taken from the first
// call of row 1.
TEST_F(BoardSet, BoardFromDealerAndVulnerability)
{
    struct Case {
        int dealer, ns, ew, board;
    } cases[] = {
        {3, 0, 0, 1}, {3, 1, 0, 5}, {3, 0, 1, 9}, {3, 1, 1, 13}, {4, 1, 0, 2},  {4, 0, 1, 6},
        {4, 1, 1, 10}, {4, 0, 0, 14}, {1, 0, 1, 3}, {1, 1, 1, 7}, {1, 0, 0, 11}, {1, 1, 0, 15},
        {2, 1, 1, 4}, {2, 0, 0, 8}, {2, 1, 0, 12}, {2, 0, 1, 16},
    };
    for (const Case &c : cases) {
        g_movie_dealer = c.dealer;
        g_movie_vul_ns = c.ns;
        g_movie_vul_ew = c.ew;
        movie_board_from_dealer();
        EXPECT_EQ(c.board, g_movie_current_board) << "dealer " << c.dealer << " vul " << c.ns << c.ew;
        EXPECT_EQ(c.board, g_movie_first_board);
        movie_set_board_vulnerability(c.board);
        EXPECT_EQ(c.ns, g_movie_vul_ns);
        EXPECT_EQ(c.ew, g_movie_vul_ew);
        EXPECT_EQ(c.dealer, g_movie_turn_seat);
    }
    memset(g_movie_auction, 0, sizeof g_movie_auction);
    g_movie_auction[1][3].kind = 1;   // East's pass first in row 1
    g_movie_vul_ns = g_movie_vul_ew = 0;
    movie_rotate_dealer();
    EXPECT_EQ(4, g_movie_dealer);
    EXPECT_EQ(14, g_movie_current_board);
}

// ---- The board-set file ----

struct SetFile : BoardSet {
    MovieSetReadResult result;
    void read(const std::string &text) { movie_read_set_text(text.data(), text.size(), &result); }
};

std::string board(int n) { return "md|3SA,,,|sv|o|ah|Board " + std::to_string(n) + "|"; }

// Catches: a file without "qx" not becoming board 1 of the open room; the
// header tags kept in the text; the "vg" fields misplaced or not cut.
TEST_F(SetFile, WithoutQxIsBoardOne)
{
    read("vg|The Very Long Name Of A Spring Championship Event Here,Final,I,1,1,Reds,3,Blues,0|" + board(7));
    EXPECT_EQ(1, g_movie_first_board);
    EXPECT_EQ(1, g_movie_last_board);
    EXPECT_NE(std::string::npos, row_text(0, 0).find("ah|Board 7|"));
    EXPECT_EQ(49u, strlen(g_movie_set_event));
    EXPECT_STREQ("Final", g_movie_set_segment);
    EXPECT_EQ('I', g_movie_set_scoring);
    EXPECT_STREQ("Reds", g_movie_team1_name);
    EXPECT_EQ(3, g_movie_team1_carry);
    EXPECT_STREQ("Blues", g_movie_team2_name);
    EXPECT_EQ(1, result.boards_stored);
}

// Catches: a "bn" list with a gap taken for the set's numbers (then "qx"
// numbers would be shifted); a gap-free list not counting "qx" numbers
// from the first board; the rooms mixed up; text before the first "qx"
// kept as a board.
TEST_F(SetFile, BoardNumbersAndRooms)
{
    read("bn|3,4,6|qx|o3|" + board(3) + "qx|c3|" + board(33) + "qx|o4|" + board(4));
    EXPECT_EQ(3, g_movie_first_board) << "the smallest board seen";
    EXPECT_EQ(4, g_movie_last_board);
    EXPECT_NE(std::string::npos, row_text(0, 0).find("Board 3|"));
    EXPECT_NE(std::string::npos, row_text(1, 0).find("Board 33|"));
    EXPECT_NE(std::string::npos, row_text(0, 1).find("Board 4|"));
    EXPECT_EQ(std::string::npos, row_text(0, 0).find("qx|")) << "a board's text starts after its qx";

    movie_clear_set(0, MOVIE_SET_BOARDS, 0);
    read("bn|3,4,5|qx|o1|" + board(3) + "qx|o3|" + board(5));
    EXPECT_EQ(3, g_movie_first_board);
    EXPECT_EQ(5, g_movie_last_board);
    EXPECT_NE(std::string::npos, row_text(0, 0).find("Board 3|")) << "qx 1 is the first board";
    EXPECT_NE(std::string::npos, row_text(0, 2).find("Board 5|"));
}

// Catches: "pn" after the third "qx" renaming the earlier boards too, or
// not every later board; the "pn" tag left in the board's text; the
// closed room's names (fields 5-8) put in the open room.
TEST_F(SetFile, NamesFromTheirBoardOn)
{
    read("qx|o1|" + board(1) + "qx|o2|" + board(2) + "qx|o3|pn|Ann,Bea,Cid,Dan,Eve,,Gus,Hal|" + board(3) + "qx|o4|" +
         board(4));
    EXPECT_STREQ("", g_movie_set_rows[0][0].names[1]);
    EXPECT_STREQ("", g_movie_set_rows[0][1].names[1]);
    for (int index = 2; index <= 3; index++) {
        EXPECT_STREQ("Ann", g_movie_set_rows[0][index].names[1]);
        EXPECT_STREQ("Dan", g_movie_set_rows[0][index].names[4]);
        EXPECT_STREQ("Eve", g_movie_set_rows[1][index].names[1]);
        EXPECT_STREQ("", g_movie_set_rows[1][index].names[2]);
        EXPECT_STREQ("Hal", g_movie_set_rows[1][index].names[4]);
    }
    EXPECT_EQ(std::string::npos, row_text(0, 2).find("pn|"));
    EXPECT_NE(std::string::npos, row_text(0, 2).find("md|3SA"));
}

// Catches: boards past the 64th stored out of the rows' bounds, or left
// without telling (the count the window shows); the set made longer than
// 64 boards; results and "mp" texts past 64 boards written out of bounds.
TEST_F(SetFile, SeventyBoardsKeepSixtyFour)
{
    std::string text, rs, mp;
    for (int n = 1; n <= 70; n++) {
        text += "qx|o" + std::to_string(n) + "|" + board(n);
        rs += std::string(n > 1 ? "," : "") + "4SN,4SN-1";
        mp += std::string(n > 1 ? "," : "") + "12,0";
    }
    read("vg|Big,Day,I,1,70,A,0,B,0|rs|" + rs + "|mp|" + mp + "|" + text);
    EXPECT_EQ(1, g_movie_first_board);
    EXPECT_EQ(64, g_movie_last_board);
    EXPECT_EQ(64, result.boards_stored);
    EXPECT_EQ(6, result.boards_dropped);
    EXPECT_EQ(24, result.results_dropped) << "6 boards x 2 results + 6 x 2 mp texts";
    EXPECT_NE(std::string::npos, row_text(0, 63).find("Board 64|"));
    EXPECT_STREQ("12", g_movie_set_mp_texts[0][63]);
}

// Catches: an "rs" result's contract, declarer, doubling or tricks read
// wrongly; its score not the law's from North-South's side (board index
// plus first board giving the vulnerability); the rooms not compared after
// the closed room's result; a passed-out "P"; a result of more than 13
// tricks stored.
TEST_F(SetFile, ResultsAreScored)
{
    read("vg|E,S,I,1,3,A,0,B,0|rs|4SN,4SN-1,3NEX+1,P,7CS+2,2HW|qx|o1|" + board(1));
    const ResultRow &open1 = g_movie_set_rows[0][0], &closed1 = g_movie_set_rows[1][0];
    EXPECT_EQ(420, open1.score) << "4S by North made, nobody vulnerable";
    EXPECT_EQ(-50, closed1.score);
    EXPECT_FLOAT_EQ(10, open1.ns_result) << "470 -> 10 IMPs";
    EXPECT_FLOAT_EQ(10, closed1.ew_result);
    // Board 2 (North-South vulnerable): 3NT doubled by East with an
    // overtrick, not vulnerable: 550 + 100 = 650 to East-West.
    const ResultRow &open2 = g_movie_set_rows[0][1];
    EXPECT_EQ(0, open2.strain);
    EXPECT_EQ(4, open2.declarer);
    EXPECT_EQ(2, open2.doubling);
    EXPECT_EQ(10, open2.tricks);
    EXPECT_EQ(-650, open2.score);
    EXPECT_EQ(0, g_movie_set_rows[1][1].level) << "passed out";
    EXPECT_EQ(0, g_movie_set_rows[1][1].strain);
    EXPECT_FLOAT_EQ(12, g_movie_set_rows[1][1].ns_result) << "650 -> 12 IMPs to the closed room's North-South";
    EXPECT_EQ(-1, g_movie_set_rows[0][2].strain) << "7C +2 makes 15 tricks: no result";
    EXPECT_EQ(2, g_movie_set_rows[1][2].level);
    EXPECT_EQ(2, g_movie_set_rows[1][2].declarer);
}

// Catches: a board text longer than 9,999 characters stored cut in the
// middle of a tag, or the cut not reported.
TEST_F(SetFile, LongBoardTextIsCutAtAWholeTag)
{
    std::string text = "qx|o1|" + board(1);
    while (text.size() < 12000)
        text += "nt|a comment of some length|";
    text += "qx|o2|" + board(2);
    read(text);
    EXPECT_EQ(1, result.texts_cut);
    const std::string first = row_text(0, 0);
    ASSERT_FALSE(first.empty());
    EXPECT_LE(first.size(), 9999u);
    EXPECT_EQ('|', first.back()) << "ends after a whole tag";
    EXPECT_EQ(0, std::count(first.begin(), first.end(), '|') % 2) << "no tag left open";
    EXPECT_NE(std::string::npos, row_text(0, 1).find("Board 2|"));
}

} // namespace
