// The texts of the seat name blocks and the board box, without windows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "paint/paint_table_text.h"

namespace {

std::string name_text(const PaintNameInput &in, int size = PAINT_NAME_SIZE)
{
    char out[PAINT_NAME_SIZE + 8];
    memset(out, 'x', sizeof out);
    paint_name_text(in, out, size);
    return out;
}

// Catches: a movie name shown without the seat, a robot account shown by its
// raw login, the text style given the picture style's "%s: %s", a one-letter
// or seat-equal name taken for a player, names shown with movie names off.
TEST(NameText, MovieNamesOfferedToTheBlock)
{
    struct Case {
        int pictures, movie_names;
        const char *movie, *want;
    } cases[] = {
        {1, 1, "Alice", "South: Alice"},
        {0, 1, "Alice", "Alice"},
        {1, 1, "~~R12", "South: TOVO"},
        {0, 1, "~~R12", "TOVO S"},
        {1, 1, "~~M3", "South: TOVO"},
        {0, 1, "~~M3", "TOVO S"},
        {1, 1, "~~X3", "South: ~~X3"}, // only R and M mark robots
        {1, 1, "A", "South"},          // shorter than two characters
        {1, 1, "South", "South"},      // the seat's own name
        {1, 0, "Alice", "South"},      // movie names off
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.movie);
        PaintNameInput in;
        in.seat_name = "South";
        in.pictures = c.pictures;
        in.movie_names = c.movie_names;
        in.movie_name = c.movie;
        EXPECT_EQ(c.want, name_text(in));
    }
}

// Catches: the broadcast operator shown the seated players instead of the
// broadcast's names, a robot account at the table not replaced, an empty
// seat left blank.
TEST(NameText, OnlineTableAndBroadcastNames)
{
    struct Case {
        int broadcast;
        const char *broadcast_name, *player, *want;
    } cases[] = {
        {0, "", "carol", "carol"},
        {0, "", "~~M77", "TOVO W"},
        {0, "", "", "West"},
        {1, "Helness", "carol", "Helness"},
        {1, "~~R1", "carol", "TOVO W"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.want);
        PaintNameInput in;
        in.seat_name = "West";
        in.at_table = 1;
        in.broadcast = c.broadcast;
        in.broadcast_name = c.broadcast_name;
        in.player_name = c.player;
        in.movie_names = 1;
        in.movie_name = "Alice"; // a movie's names never show at a live table
        EXPECT_EQ(c.want, name_text(in));
    }
}

// Catches: a long name written past the block's text field.
TEST(NameText, CutToTheFieldSize)
{
    std::string long_name(49, 'n');
    PaintNameInput in;
    in.seat_name = "North";
    in.movie_names = 1;
    in.movie_name = long_name.c_str();
    EXPECT_EQ("North: nnnnnnnnn", name_text(in, 17));
    in.pictures = 0;
    EXPECT_EQ(std::string(16, 'n'), name_text(in, 17));
}

// Catches: the cut after the wrong word for 3, 4 and 5 words, letters inside
// words kept upper-case, the first letters lowered, a one-word title split.
TEST(BoardText, TitleSplitOverTwoLines)
{
    struct Case {
        const char *title, *line0, *line1;
    } cases[] = {
        {"WINTER", "Winter", ""},
        {"OPENING LEADS", "Opening", "Leads"},
        {"DEFENCE BY SIGNALS", "Defence", "By Signals"},
        {"PLAY OF THE HAND", "Play", "Of The Hand"},
        {"THE ART OF CARD PLAY", "The Art", "Of Card Play"},
        {"SIX WORDS MAKE TWO LINES HERE", "Six Words", "Make Two Lines Here"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        char a[PAINT_BOARD_LINE_SIZE], b[PAINT_BOARD_LINE_SIZE];
        paint_split_title(c.title, a, b, sizeof a);
        EXPECT_STREQ(c.line0, a);
        EXPECT_STREQ(c.line1, b);
    }
}

// Catches: a label without a number turned into board 0, the first word kept.
TEST(BoardText, BoardLabelNumber)
{
    EXPECT_EQ(7, paint_board_label_number("Board 7"));
    EXPECT_EQ(12, paint_board_label_number("Bd  12 rest"));
    EXPECT_EQ(-1, paint_board_label_number("Board"));
    EXPECT_EQ(-1, paint_board_label_number("Final round"));
    EXPECT_EQ(-1, paint_board_label_number(nullptr));
}

std::string line_of(const PaintBoardLine &l)
{
    return std::string(l.key) + "{" + l.arg + "}" + (l.key2[0] ? std::string(l.key2) + "{" + l.arg2 + "}" : "") +
           l.text;
}

// Catches: the cases taken in the wrong order, the wrong room key, the board
// line of a team match missing, the deal list without an active problem not
// empty, the online board label not read, money-room values not shown.
TEST(BoardText, CasesInOrder)
{
    PaintBoardText out;
    PaintBoardInput in;
    in.match_or_remap = 1;
    in.closed_room = 1;
    in.board = 5;
    in.header_count = 2; // match wins over the header lines
    paint_board_text(in, out);
    ASSERT_EQ(2, out.count);
    EXPECT_EQ("AD021{}", line_of(out.lines[0]));
    EXPECT_EQ("AF001{5}", line_of(out.lines[1]));
    EXPECT_EQ(PAINT_BRUSH_LIGHT_GREY, out.brush);
    in.pairs_scoring = 1;
    in.shown_board = 21;
    paint_board_text(in, out);
    ASSERT_EQ(1, out.count);
    EXPECT_EQ("AF001{21}", line_of(out.lines[0]));

    in = PaintBoardInput();
    in.deal_list = 1;
    in.book_title = "PLAY OF THE HAND";
    paint_board_text(in, out);
    EXPECT_EQ(0, out.count);
    in.lobby_problem = 1;
    paint_board_text(in, out);
    ASSERT_EQ(2, out.count);
    EXPECT_EQ("{}Play", line_of(out.lines[0]));

    in = PaintBoardInput();
    in.problem = 1;
    in.level = 3;
    in.set_letter = 'B';
    in.problem_number = 12;
    paint_board_text(in, out);
    ASSERT_EQ(2, out.count);
    EXPECT_EQ("{}Kestrum", line_of(out.lines[0]));
    EXPECT_EQ("AG357{3} B-12", line_of(out.lines[1]));
    EXPECT_EQ(PAINT_BRUSH_CHAPTER, out.brush);
    in.kestrum_set_s = 1;
    in.deal_index = 4;
    paint_board_text(in, out);
    EXPECT_EQ("AG357{3}AG358{5}", line_of(out.lines[1]));

    // Offline: the movie's header lines as they are.
    in = PaintBoardInput();
    in.header_count = 2;
    in.headers[0] = "Board 7";
    in.headers[1] = "Open room";
    paint_board_text(in, out);
    ASSERT_EQ(2, out.count);
    EXPECT_EQ("{}Board 7", line_of(out.lines[0]));
    EXPECT_EQ(PAINT_BRUSH_AUCTION, out.brush);

    // Online: the table's kind first, the board label read as a number.
    in = PaintBoardInput();
    in.at_table = 1;
    in.table_kind = 3;
    in.type_name = "Rubber";
    in.header_count = 1;
    in.headers[0] = "Board 7";
    paint_board_text(in, out);
    ASSERT_EQ(2, out.count);
    EXPECT_EQ("{}Rubber", line_of(out.lines[0]));
    EXPECT_EQ("AF001{7}", line_of(out.lines[1]));
    in.team_match = 1;
    in.table_kind = 8;
    paint_board_text(in, out);
    EXPECT_EQ("AF081{}", line_of(out.lines[0]));
    in.table_kind = 100;
    paint_board_text(in, out);
    EXPECT_EQ("AC106{}", line_of(out.lines[0]));
    in = PaintBoardInput();
    in.at_table = 1;
    in.table_kind = 2;
    in.money_room = 1;
    in.money_value = "1 cent";
    paint_board_text(in, out);
    ASSERT_EQ(2, out.count);
    EXPECT_EQ("AP001{}", line_of(out.lines[0]));
    EXPECT_EQ("{}1 cent", line_of(out.lines[1]));
    in.money_room = 0;
    in.broadcast = 1;
    in.channel_closed = 1;
    paint_board_text(in, out);
    EXPECT_EQ(1, out.count);
    EXPECT_EQ("AD021{}", line_of(out.lines[0]));
}

} // namespace
