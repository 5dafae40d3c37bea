// The text links at the real "New Deal Window" under Wine: links placed in
// the link tables as the text panel painter places them, then real
// WM_MOUSEMOVE, WM_LBUTTONDOWN and WM_LBUTTONUP messages over them. Also the
// movie text pane's page choice and the step texts.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_link_table.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_links.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_profile_hover.h"
#include "table/tbl_services.h"
#include "table/tbl_step_texts.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/book_glossary.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

namespace {

class TblLinks : public ::testing::Test {
protected:
    // The real pointer is the display's: no other test may move it meanwhile.
    ScreenLock screen_lock_;
    HWND w = nullptr;

    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        g_trainer_document_mode = 0;
        g_srv_deal_state = 0;
        g_tbl_button_down = g_tbl_left_button_held = 0;
        g_fake.shell_files.clear();
        g_fake.boxes.clear();
        // The real pointer rests off the window: the hover refresh after a
        // release then finds nothing under it.
        SetCursorPos(1270, 1015);
        set_narrow_screen_defaults();
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
        g_paint_link_count = g_paint_table_link_count = -1;
        g_paint_link_hover = g_paint_link_pressed = -1;
        g_tbl_hover_state = -1;
        g_app_text_buffer_b[0] = 0;
    }
    void TearDown() override
    {
        destroy_test_main_window();
        g_paint_link_count = g_paint_table_link_count = -1;
        g_paint_link_hover = g_paint_link_pressed = -1;
        g_tbl_hover_state = -1;
        g_srv_deal_state = 0;
        g_rules_board_remap_on = 0;
        g_app_bubble_prompt = 0;
    }

    // Puts text into the panel's buffer and a table-text link over the
    // part `visible` of it, at rect; returns the link's index.
    int place_link(char kind, const char *text, const char *visible, RECT rect)
    {
        strcat(g_app_text_buffer_b, text);
        const char *at = strstr(g_app_text_buffer_b, visible);
        const int i = ++g_paint_link_count;
        g_paint_table_link_count = g_paint_link_count;
        g_paint_link_kind[i] = kind;
        g_paint_link_text_start[i] = (int)(at - g_app_text_buffer_b);
        g_paint_link_text_end[i] = g_paint_link_text_start[i] + (int)strlen(visible) - 1;
        g_paint_link_rect[i] = rect;
        return i;
    }
    // The commentary painted as the program paints it (its bubble due):
    // the painter records the links.
    void paint_text(const std::string &text)
    {
        snprintf(g_app_text_buffer_b, APP_TEXT_BUFFER_SIZE, "%s", text.c_str());
        g_app_bubble_prompt = 1;
        paint_offscreen(w);
    }
    // The painted link whose visible text is `visible` (in text, the
    // panel's or the chat's); -1 when none.
    int painted_link(const char *visible, const char *text = nullptr)
    {
        if (!text)
            text = g_app_text_buffer_b;
        for (int i = 0; i <= g_paint_link_count && i < PAINT_LINKS; i++) {
            const int a = g_paint_link_text_start[i], b = g_paint_link_text_end[i];
            if (a >= 0 && b >= a && std::string(text + a, (size_t)(b - a + 1)) == visible)
                return i;
        }
        return -1;
    }
    POINT centre_of(int link)
    {
        const RECT &r = g_paint_link_rect[link];
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void click_link(int link)
    {
        const POINT p = centre_of(link);
        click(p.x, p.y);
    }
    void move(int x, int y) { SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    void click(int x, int y)
    {
        move(x, y);
        SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    // Loads a movie of three deal records as the opener starts it.
    void load_three_records()
    {
        static const char movie[] =
            "qx|o1|nt|first record|pg||qx|o2|nt|second record|pg||qx|o3|nt|third record|pg||";
        lin_load_movie(movie, sizeof movie - 1, LIN_SOURCE_LOCAL);
        lin_reset_movie();
        lin_run_movie(-1, LIN_SOURCE_LOCAL);
        ASSERT_EQ(0, g_lin_board_index);
    }
};

// Fault caught: a link's kind giving the wrong hint (or none), a wrapping
// link hit only in its (empty) rectangle, a hint left behind off the links.
TEST_F(TblLinks, MouseMoveSetsTheHintByKindAlsoOnBothLinesOfAWrappingLink)
{
    RECT client;
    GetClientRect(w, &client);
    place_link('T', "^*T12,Table 12^*N ", "Table 12", RECT{20, 40, 90, 62});
    place_link('L', "^*L7,Article^*N ", "Article", RECT{20, 80, 90, 102});
    place_link('F', "^*Fdeal.lin,File^*N ", "File", RECT{20, 120, 90, 142});
    place_link('H', "^*Hwww.example.com^*N ", "www.example.com", RECT{20, 160, 90, 182});
    place_link('G', "^*Go2,Board 2^*N ", "Board 2", RECT{20, 200, 90, 222});
    // Starts near the right edge on the line at y 240, ends at x 60 below.
    const LONG right = client.right;
    place_link('T', "^*T13,a wrapping table link^*N", "a wrapping table link",
               RECT{right - 100, 240, 60, 284});
    const struct {
        int x, y, state;
    } cases[] = {
        {50, 50, 9997},  {50, 90, 9996},  {50, 130, 9998}, {50, 170, 9999}, {50, 210, 10000},
        {50, 110, -1},   // between the links
        {(int)right - 50, 245, 9997},  // the wrapping link's first line
        {200, 250, -1},                // left of its start on that line
        {30, 275, 9997},               // its second line
        {100, 275, -1},                // right of its end on the second line
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        move(c.x, c.y);
        EXPECT_EQ(c.state, g_tbl_hover_state);
    }
}

// Online the chat's links: a name under the pointer is looked up among the
// listed players (the chat link's kind must be B, H or W), a typed web
// address opens checked and without the table text's prefix, and a click
// on the partner's name during a deal opens no private chat.
// Fault caught: a chat link taken from the wrong text, a name copied past
// its ':', a web address opened unchecked, a private chat with the partner
// while the deal runs.
TEST_F(TblLinks, ChatLinksOnlineNameHintWebAddressAndNoChatWithThePartner)
{
    static char chat[APP_TEXT_BUFFER_SIZE];
    char *saved_chat = g_app_chat_text;
    g_app_chat_text = chat;
    strcpy(chat, "`^\x07^*Balice:^*N `^\x0fsee www.example.org/x\r "
                 "`^\x07^*Bcarol:^*N `^\x0fjoin ^*T12,table twelve^*N\r "
                 "`^\x07^*Bbob:^*N `^\x0fhi\r ");
    const int alice = 41, bob = 42, own = 40;
    strcpy(g_srv_player_names[alice], "alice");
    strcpy(g_srv_player_names[bob], "bob");
    strcpy(g_srv_player_names[own], "me");
    g_srv_sorted_players[0] = own;
    g_srv_sorted_players[1] = alice;
    g_srv_sorted_players[2] = bob;
    g_srv_sorted_player_count = 3;
    g_net_own_player = own;
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    g_cfg_chat_profile_delay = 0;
    // The table's paint lays the chat out in its pane: no table text, so
    // every link is the chat's.
    paint_offscreen(w);
    EXPECT_EQ(-1, g_paint_table_link_count);
    const int name = painted_link("alice:", chat), web = painted_link("www.example.org/x", chat),
              table = painted_link("table twelve", chat), partner = painted_link("bob:", chat);
    ASSERT_TRUE(name >= 0 && web >= 0 && table >= 0 && partner >= 0) << "the chat's links were not painted";
    EXPECT_EQ('B', g_paint_link_kind[name]);
    EXPECT_EQ('W', g_paint_link_kind[web]);
    EXPECT_EQ('T', g_paint_link_kind[table]);

    POINT p = centre_of(name);
    move(p.x, p.y);
    EXPECT_EQ(9999, g_tbl_hover_state);
    EXPECT_STREQ("alice", g_tbl_hover_name);
    EXPECT_EQ(alice, g_tbl_hover_player);
    EXPECT_EQ(-alice, g_tbl_profile_pending) << "no delay: the card is due at once";
    p = centre_of(table);
    move(p.x, p.y);
    EXPECT_EQ(-1, g_tbl_hover_state) << "a table link in the chat is not a chat kind";

    click_link(web);
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ("http://www.example.org/x", g_fake.shell_files[0]);

    // Bob is the partner (North) of the user sitting South, and the deal runs.
    g_net_own_seat = 1;
    g_srv_table_seats[3] = bob;
    g_srv_deal_running = 1;
    g_chat_recipient = 0;
    g_match_prompt_label[0] = 0;
    paint_offscreen(w);
    click_link(painted_link("bob:", chat));
    EXPECT_EQ(0, g_chat_recipient);
    EXPECT_EQ(0, g_match_prompt_label[0]);
    EXPECT_EQ(1u, g_fake.shell_files.size());

    g_srv_deal_running = 0;
    g_srv_table_seats[3] = 0;
    g_net_own_seat = -1;
    g_net_online = 0;
    g_lobby_view = -1;
    g_net_table_kind = -1;
    g_srv_sorted_player_count = 0;
    g_app_chat_text = saved_chat;
}

// Fault caught: the chat name's hover delay never ending (its timer clears
// the lobby's waiting hover but not the chat name's), so the name box with
// the player's line never comes up over a name in the chat.
TEST_F(TblLinks, ChatNameBoxComesUpWhenTheHoverDelayEnds)
{
    static char chat[APP_TEXT_BUFFER_SIZE];
    char *saved_chat = g_app_chat_text;
    g_app_chat_text = chat;
    strcpy(chat, "`^\x07^*Balice:^*N `^\x0fhello\r ");
    const int alice = 41, own = 40;
    strcpy(g_srv_player_names[alice], "alice");
    strcpy(g_srv_player_names[own], "me");
    g_srv_sorted_players[0] = own;
    g_srv_sorted_players[1] = alice;
    g_srv_sorted_player_count = 2;
    g_net_own_player = own;
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    const int saved_delay = g_cfg_chat_profile_delay;
    g_cfg_chat_profile_delay = 50;
    paint_offscreen(w);
    const int name = painted_link("alice:", chat);
    ASSERT_GE(name, 0);
    const POINT p = centre_of(name);
    move(p.x, p.y);
    ASSERT_EQ(1, g_tbl_hover_chat_name_pending) << "the delay runs";
    paint_offscreen(w);
    RECT client;
    GetClientRect(w, &client);
    const auto tooltip_pixels = [&] {
        TestPixels px = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        int n = 0;
        for (int y = 0; y < client.bottom; y++)
            for (int x = 0; x < client.right; x++)
                n += px.at(x, y) == g_cfg_bg_tooltip;
        return n;
    };
    const int before = tooltip_pixels();
    for (DWORD start = GetTickCount(); g_tbl_hover_chat_name_pending && GetTickCount() - start < 3000;)
        pump_messages(20);
    EXPECT_EQ(0, g_tbl_hover_chat_name_pending) << "the delay's timer did not end it";
    paint_offscreen(w);
    EXPECT_GT(tooltip_pixels(), before + 100) << "no name box after the delay";

    g_cfg_chat_profile_delay = saved_delay;
    g_net_online = 0;
    g_lobby_view = -1;
    g_net_table_kind = -1;
    g_srv_sorted_player_count = 0;
    g_app_chat_text = saved_chat;
}

// Fault caught: a clicked web link reaching the shell unchecked, in its raw
// "http:\\" form, with "~~" undecoded, or a refused link opened anyway.
TEST_F(TblLinks, ClickOnAWebLinkOpensOnlyTheCheckedAddress)
{
    paint_text("see ^*Hwww.example.com/a~~b^*N and ^*Hjavascript:alert(1)^*N and "
               "^*H\\\\host\\share\\x.exe^*N ");
    const int web = painted_link("www.example.com/a~~b"), script = painted_link("javascript:alert(1)"),
              share = painted_link("\\\\host\\share\\x.exe");
    ASSERT_TRUE(web >= 0 && script >= 0 && share >= 0) << "the links were not painted";
    click_link(web);
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ("http://www.example.com/a~b", g_fake.shell_files[0]);
    EXPECT_EQ(-1, g_paint_link_pressed);
    click_link(script);
    click_link(share);
    EXPECT_EQ(1u, g_fake.shell_files.size()) << "refused links never reach the shell";
    // A release off the pressed link opens nothing.
    const POINT p = centre_of(web);
    move(p.x, p.y);
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    EXPECT_EQ(web, g_paint_link_pressed);
    SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(p.x, 300));
    EXPECT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ(-1, g_paint_link_pressed);
}

// Fault caught: a glossary term of the table text shown with another
// entry's text, or a term the book does not define getting a hint.
TEST_F(TblLinks, TableTextTermShowsItsGlossaryEntry)
{
    strcpy(g_book_glossary_terms[0], "FINESSE");
    strcpy(g_book_glossary_terms[1], "SQUEEZE");
    g_book_glossary_entry[0] = 0;
    g_book_glossary_entry[1] = 7;
    g_book_glossary_last = 1;
    place_link('B', "a ^*Bsqueeze^*N and ^*Bcoup^*N", "squeeze", RECT{20, 40, 90, 62});
    place_link('B', "", "coup", RECT{20, 80, 90, 102});
    move(30, 50);
    EXPECT_EQ(7, g_tbl_hover_state);
    move(30, 90);
    EXPECT_EQ(-1, g_tbl_hover_state);
    g_book_glossary_last = -1;
}

// Fault caught: a file link opening a path (a parent folder, a drive) or a
// name cut to fit, instead of a plain name in the deal's own folder.
TEST_F(TblLinks, FileLinkOpensOnlyAPlainNameInTheDealFolder)
{
    TempFolder folder;
    const std::string sample = CORVANE_SOURCE_DIR "/samples/corvane_first_deal.lin";
    ASSERT_TRUE(CopyFileA(sample.c_str(), (folder / "first.lin").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(sample.c_str(), (folder / "linked.lin").c_str(), FALSE));
    snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", (folder / "first.lin").c_str());
    g_tbl_opened_by_link = 0;
    const std::string first = g_tbl_current_file;
    paint_text("^*F..\\linked.lin,up^*N and ^*FC:\\linked.lin,drive^*N ");
    const int up = painted_link("up"), drive = painted_link("drive");
    ASSERT_TRUE(up >= 0 && drive >= 0) << "the links were not painted";
    click_link(up);
    paint_text("^*F..\\linked.lin,up^*N and ^*FC:\\linked.lin,drive^*N ");
    click_link(drive);
    EXPECT_EQ(first, g_tbl_current_file);
    EXPECT_EQ(0, g_tbl_opened_by_link);

    paint_text("^*Flinked.lin,the next deal^*N ");
    const int next = painted_link("the next deal");
    ASSERT_GE(next, 0);
    click_link(next);
    EXPECT_EQ(1, g_tbl_opened_by_link);
    EXPECT_STRCASEEQ((folder / "linked.lin").c_str(), g_tbl_current_file);
    g_tbl_current_file[0] = 0;
}

// Fault caught: a deal link that leaves the movie where it was, jumps to
// the wrong record, or says nothing when the record is missing.
TEST_F(TblLinks, DealLinkJumpsToTheNamedRecordOrSaysItIsMissing)
{
    load_three_records();
    paint_text("^*Go2,the second^*N ");
    const int second = painted_link("the second");
    ASSERT_GE(second, 0) << "the link was not painted";
    click_link(second);
    EXPECT_EQ(1, g_lin_board_index) << "the movie stops at record O2";
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_EQ(0, g_tbl_link_target[0]);

    paint_text("^*Go9,no such record^*N ");
    const int missing = painted_link("no such record");
    ASSERT_GE(missing, 0) << "the link was not painted";
    click_link(missing);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Deal record not found.", g_fake.boxes[0].text);
    EXPECT_EQ("Error", g_fake.boxes[0].caption);
    EXPECT_TRUE(g_fake.boxes[0].type & MB_ICONEXCLAMATION);
    EXPECT_EQ(0, g_tbl_link_target[0]);
}

// Fault caught: the hint box missing, not in the tooltip colour, or not
// beside the link (above it, starting at its right edge).
TEST_F(TblLinks, HintBoxIsPaintedInTheTooltipColourBesideTheLink)
{
    HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
    HBRUSH saved = g_cfg_brush_tooltip;
    g_cfg_brush_tooltip = brush;
    paint_text("Join ^*T12,Table 12^*N now.");
    const int i = painted_link("Table 12");
    ASSERT_GE(i, 0) << "the link was not painted";
    const RECT link = g_paint_link_rect[i];
    move(link.left + 5, (link.top + link.bottom) / 2);
    ASSERT_EQ(9997, g_tbl_hover_state);
    paint_offscreen(w);

    const char text[] = "Click to go to this table";
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_tbl_font_text);
    SIZE extent;
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &extent);
    SelectObject(dc, old);
    DeleteDC(dc);
    // One line: as wide as the text + 10, line height - 3 high, ending 4
    // pixels above the link, starting at its right edge.
    const int left = link.right, right = left + extent.cx + 10;
    const int bottom = link.top - 4, top = bottom - (g_paint_line_height - 3);
    const COLORREF fill = RGB(10, 200, 30);
    const int mid = (top + bottom) / 2;
    EXPECT_EQ(fill, test_bitmap_pixel(g_tbl_offscreen_bitmap, left + 2, mid));
    EXPECT_EQ(fill, test_bitmap_pixel(g_tbl_offscreen_bitmap, right - 3, mid));
    // Left of the text's inset: no glyph reaches these.
    EXPECT_EQ(fill, test_bitmap_pixel(g_tbl_offscreen_bitmap, left + 2, top + 4));
    EXPECT_EQ(fill, test_bitmap_pixel(g_tbl_offscreen_bitmap, left + 2, bottom - 5));
    EXPECT_NE(fill, test_bitmap_pixel(g_tbl_offscreen_bitmap, right + 3, mid));
    EXPECT_NE(fill, test_bitmap_pixel(g_tbl_offscreen_bitmap, left + 2, top - 3));
    EXPECT_NE(fill, test_bitmap_pixel(g_tbl_offscreen_bitmap, left + 2, bottom + 3));

    // Off the link the next paint has no box.
    move(400, 20);
    paint_offscreen(w);
    EXPECT_NE(fill, test_bitmap_pixel(g_tbl_offscreen_bitmap, left + 2, mid));
    g_cfg_brush_tooltip = saved;
    DeleteObject(brush);
}

// Fault caught: a page beyond the last selected as is (an index past the
// page table), or the previous page not kept in a problem.
TEST_F(TblLinks, TextPaneGotoBeyondTheLastPageSelectsTheLastPage)
{
    g_prob_last_text_step = 2;
    g_trainer_document_mode = 1;
    g_prob_current_text_step = 0;
    tbl_text_pane_goto_line(7);
    EXPECT_EQ(2, g_prob_current_text_step);
    EXPECT_EQ(0, g_tbl_previous_page);
    // The same page again changes nothing.
    tbl_text_pane_goto_line(2);
    EXPECT_EQ(2, g_prob_current_text_step);
    EXPECT_EQ(0, g_tbl_previous_page);
    g_prob_last_text_step = -1;
    g_prob_current_text_step = -1;
    g_trainer_document_mode = 0;
}

// Fault caught: a step text that restarts the movie during an online deal
// (the table's own record would be replaced).
TEST_F(TblLinks, StepTextDuringAnOnlineDealDoesNothing)
{
    load_three_records();
    const int runs = g_lin_run_count;
    g_srv_deal_state = 4333;
    tbl_show_step_annotation(2);
    EXPECT_EQ(runs, g_lin_run_count);
    g_srv_deal_state = 0;
    tbl_show_step_annotation(2);
    EXPECT_EQ(runs + 1, g_lin_run_count);

    g_tbl_step_text_offsets[5] = 77;
    g_tbl_annotation_edited = 1;
    tbl_clear_annotation_index();
    for (int n = 0; n < TBL_STEP_TEXTS; n++)
        ASSERT_EQ(0, g_tbl_step_text_offsets[n]) << n;
    EXPECT_EQ(0, g_tbl_annotation_edited);
}

} // namespace
