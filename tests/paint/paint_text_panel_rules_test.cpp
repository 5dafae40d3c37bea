// The text panel's rectangle and start line, whether its text is painted,
// the movie picture's place and the problem title box, window-free.
#include <gtest/gtest.h>

#include <cstring>

#include "paint/paint_text_panel_rules.h"

namespace {

PanelInput offline_table()
{
    PanelInput in;
    in.client_right = 800;
    in.client_bottom = 600;
    in.toolbar_height = 30;
    in.board_bottom = 340;
    return in;
}

// Under the board: the panel starts at the board's bottom, its bottom is
// above the toolbar and the margins are 5 in from the left and 2 from the
// right. In the problem layout it starts at the client's top instead
// (view 8 at 85): a panel drawn at the board bottom there hides the title.
TEST(TextPanelRect, UnderTheBoardAndInTheProblemLayout)
{
    PanelRect r = paint_panel_rect(offline_table(), 1);
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(340, r.top);
    EXPECT_EQ(340, r.start_y);
    EXPECT_EQ(800, r.right);
    EXPECT_EQ(570, r.bottom);
    EXPECT_EQ(5, r.left_margin);
    EXPECT_EQ(798, r.right_margin);

    PanelInput in = offline_table();
    in.problem_layout = 1;
    r = paint_panel_rect(in, 1);
    EXPECT_EQ(0, r.top);
    EXPECT_EQ(0, r.start_y);
    in.lobby_view = 8;
    EXPECT_EQ(85, paint_panel_rect(in, 2).start_y);
}

// The trainer's contents page moves the panel right of its picture: 304 on
// the frame's pass, 315 and 10 in on every side for the text.
TEST(TextPanelRect, TrainerContentsPassesDiffer)
{
    PanelInput in = offline_table();
    in.view_mode = 2;
    const PanelRect frame = paint_panel_rect(in, 1), text = paint_panel_rect(in, 2);
    EXPECT_EQ(304, frame.left);
    EXPECT_EQ(315, text.left);
    EXPECT_EQ(frame.top + 10, text.top);
    EXPECT_EQ(frame.bottom - 10, text.bottom);
    EXPECT_EQ(frame.right - 10, text.right);
    EXPECT_EQ(320, text.left_margin);
}

// The online home page's box: 365 wide at the right, 260 high from 80 (124
// wide), and at a table the right margin leaves room for the side panel.
TEST(TextPanelRect, HomePageAndTableMargins)
{
    PanelInput in = offline_table();
    in.online = 1;
    in.lobby_view = 0;
    PanelRect r = paint_panel_rect(in, 1);
    EXPECT_EQ(80, r.top);
    EXPECT_EQ(340, r.bottom);
    EXPECT_EQ(785, r.right);
    EXPECT_EQ(420, r.left);
    in.wide = 1;
    r = paint_panel_rect(in, 1);
    EXPECT_EQ(124, r.top);
    EXPECT_EQ(781, r.right);

    in = offline_table();
    in.online = 1;
    in.lobby_view = -4;
    EXPECT_EQ(800 - 22 - 80, paint_panel_rect(in, 1).right_margin);
    in.right_panel_kind = 1;
    EXPECT_EQ(800 - 22 - 180, paint_panel_rect(in, 1).right_margin);
}

// The news window's panel lies in its own 375 x 330 client area, 5 in on
// three sides and 65 above the bottom (the buttons), its text starting at
// its top, whatever the main window shows: with the main window's board
// bottom or home-page box applied, the text started below the window and
// the panel stayed empty.
TEST(TextPanelRect, NewsWindowIsItsOwnClientArea)
{
    struct Case {
        int online, view, problem_layout, wide, maximized;
    } cases[] = {{1, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 0, 1, 0, 1}, {1, -4, 0, 1, 0}, {0, -1, 0, 0, 0}};
    for (const Case &c : cases) {
        PanelInput in = offline_table();
        in.client_right = 375, in.client_bottom = 330;
        in.toolbar_height = 0;
        in.news_window = 1;
        in.online = c.online, in.lobby_view = c.view, in.problem_layout = c.problem_layout;
        in.wide = c.wide, in.maximized = c.maximized;
        in.board_bottom = 519, in.board_height = 518;
        SCOPED_TRACE(testing::Message() << "online " << c.online << " view " << c.view);
        for (int pass = 1; pass <= 2; pass++) {
            const PanelRect r = paint_panel_rect(in, pass);
            EXPECT_EQ(5, r.left);
            EXPECT_EQ(5, r.top);
            EXPECT_EQ(5, r.start_y);
            EXPECT_EQ(370, r.right);
            EXPECT_EQ(265, r.bottom);
            EXPECT_EQ(10, r.left_margin);
            EXPECT_EQ(368, r.right_margin);
        }
    }
}

// Online, wide or maximised, the pane under the board is the chat's and the
// panel ends with the board (519), at a table and on the lobby's pages; a
// page's problem or movie at the table (view -2) keeps the pane down to the
// toolbar for its text, clear of the chat's bar at the right, as offline.
TEST(TextPanelRect, OnlineWideThePaneUnderTheBoard)
{
    struct Case {
        int online, wide, maximized, view;
        int bottom, right_margin;
    } cases[] = {
        {1, 1, 0, -2, 570, 778}, {1, 0, 1, -2, 570, 778}, {1, 0, 0, -2, 570, 798}, {0, 1, 0, -2, 570, 798},
        {1, 1, 0, -4, 519, 698}, {1, 1, 0, 15, 519, 798}, {1, 1, 0, -5, 519, 798},
    };
    for (const Case &c : cases) {
        PanelInput in = offline_table();
        in.online = c.online, in.wide = c.wide, in.maximized = c.maximized;
        in.lobby_view = c.view;
        in.board_bottom = 519, in.board_height = 518;
        const PanelRect r = paint_panel_rect(in, 2);
        SCOPED_TRACE(testing::Message() << "online " << c.online << " wide " << c.wide << " maximized "
                                        << c.maximized << " view " << c.view);
        EXPECT_EQ(519, r.top);
        EXPECT_EQ(c.bottom, r.bottom);
        EXPECT_EQ(c.right_margin, r.right_margin);
    }
}

// Text is painted for a waiting bubble (not under a shown question unless
// in the problem layout), the training product, the news window and the
// chat pane where it has room; otherwise only the frame.
TEST(TextPanelText, WhenTheTextIsPainted)
{
    struct Case {
        PanelTextInput in;
        bool painted;
    } cases[] = {
        {{}, false},
        {[] { PanelTextInput i; i.bubble_prompt = 1; return i; }(), true},
        {[] { PanelTextInput i; i.bubble_prompt = 1; i.question_shown = 1; return i; }(), false},
        {[] { PanelTextInput i; i.bubble_prompt = 1; i.question_shown = 1; i.problem_layout = 1; return i; }(), true},
        {[] { PanelTextInput i; i.kestrum_mode = 1; return i; }(), true},
        {[] { PanelTextInput i; i.news_window = 1; return i; }(), true},
        {[] { PanelTextInput i; i.chat_mode = 1; return i; }(), false},
        {[] { PanelTextInput i; i.chat_mode = 1; i.chat_scrollbar = 1; return i; }(), true},
        {[] { PanelTextInput i; i.chat_mode = 1; i.lobby_view = 7; return i; }(), true},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
        EXPECT_EQ(cases[i].painted, paint_panel_text_painted(cases[i].in)) << "case " << i;
}

// A picture that would reach below the panel is aligned to its bottom; a
// place of 0 becomes 1; a deal list scales the book picture by height/480,
// halved outside the problem layout.
TEST(TextPanelPicture, PlaceAndSize)
{
    PanelPictureInput in;
    in.left = 0, in.top = 340, in.right = 800, in.bottom = 570;
    in.width = 100, in.height = 100;
    in.column = 13, in.row = 20;
    PanelPicture p = paint_panel_picture(in);
    EXPECT_EQ(800 / 26 * 13, p.x);
    EXPECT_EQ(570 - 100, p.y); // 340 + 230/26*20 = 500 would end at 600
    in.column = 0, in.row = 0;
    in.top = 0;
    p = paint_panel_picture(in);
    EXPECT_EQ(1, p.x);
    EXPECT_EQ(1, p.y);
    in.deal_list_open = 1;
    in.book_width = 240, in.book_height = 96;
    in.window_height = 960;
    p = paint_panel_picture(in);
    EXPECT_EQ(240, p.width); // 480 x 2, halved
    EXPECT_EQ(96, p.height);
}

int fixed_width(void *, const char *, int length) { return length * 10; }

// The title box: one line 2 to 4.4 lines below the top, as wide as the title
// plus a tenth of the right edge, centred; too wide, it splits at the first
// blank from the middle into a box 1 to 5.4 lines down; a title without
// such a blank is not drawn.
TEST(TextPanelTitle, OneLineTwoLinesOrNone)
{
    PanelTitleMeasure m;
    m.width = fixed_width;
    PanelTitleBox b = paint_panel_title_box("Lesson one", 0, 0, 800, 20, m);
    ASSERT_TRUE(b.drawn);
    EXPECT_FALSE(b.two_lines);
    EXPECT_EQ(180, b.right - b.left); // 100 + 80
    EXPECT_EQ(310, b.left);
    EXPECT_EQ(40, b.top);
    EXPECT_EQ(88, b.bottom);

    // 40 characters: 400 + 40 > 400 - 20 in a 400-wide panel.
    const char *title = "Finesse against the king of trumps today";
    b = paint_panel_title_box(title, 0, 0, 400, 20, m);
    ASSERT_TRUE(b.drawn);
    EXPECT_TRUE(b.two_lines);
    EXPECT_EQ(' ', title[b.split]);
    EXPECT_GE(b.split, (int)strlen(title) / 2 - 1);
    EXPECT_EQ(20, b.top);
    EXPECT_EQ(108, b.bottom);
    EXPECT_GE(b.left, 10);

    b = paint_panel_title_box("Averyveryverylongtitlewithoutanyblankatall", 0, 0, 400, 20, m);
    EXPECT_FALSE(b.drawn);
}

} // namespace
