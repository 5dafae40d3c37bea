// The lobby page's texts and positions for views and settings, read with a
// catalogue whose every text is its key in angle brackets (with its
// placeholders), so an expected text shows which key and which count it
// comes from. Expected numbers are worked out from the page's rules by hand.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

#include "core/lang_table.h"
#include "lobby/lobby_page_model.h"

namespace {

// Each entry is a key, a tab, the text and a line end; the string pieces join into one text, so an
// entry without its own \n would run into the next. Placeholders stand inside the brackets, which
// makes nesting visible: AC110 filled with the text of A0000 reads "<AC110 <A0000>>".
const char kCatalogue[] =
    "A0000\t<A0000>\nAC010\t<AC010>\nAC102\t<AC102>\nAG112\t<AG112>\nAC214\t<AC214>\n"
    "AC215\t<AC215>\nAC014\t<AC014>\nAC110\t<AC110 {1}>\nAC028\t<AC028>\n"
    "C2000\t<C2000 {1}>\nC2001\t<C2001 {1}>\nC2002\t<C2002 {1}>\nC2003\t<C2003>\n"
    "C2004\t<C2004 {1}>\nC2011\t<C2011>\nAF037\t<AF037>\nAF038\t<AF038 {1}>\nAC250\t<AC250>\n"
    "AC251\t<AC251 {1}>\nAA001\t<AA001 {1} {2}>\nAC200\t<AC200 {1} {2}>\nAG113\t<AG113>\n"
    "AG114\t<AG114 {1}>\nAG106\t<AG106>\nAG107\t<AG107 {1}>\n"
    "AC402\t<AC402>\nAP022\t<AP022>\nAP020\t<AP020>\nAC260\t<AC260>\nAC267\t<AC267>\n"
    "AC266\t<AC266>\nAC265\t<AC265>\nAC296\t<AC296>\nAC121\t<AC121>\nAC005\t<AC005>\n"
    "AC207\t<AC207>\nAA011\t<AA011>\nAC208\t<AC208>\nAC027\t<AC027>\nAG119\t<AG119>\n"
    "C2009\t<C2009>\nC2010\t<C2010>\nAC403\t<AC403>\nAC263\t<AC263>\nAC262\t<AC262>\n";

// The storage is static, so the pointer that state() hands out stays valid in every copy of the
// page state. There is room for 2 * 13 = 26 captions of at most 49 characters; entries 17 to 25
// are never filled and stay empty.
char g_labels[2][13][50]; // the first 17 entries of the navigation captions, in order

// Gives each test the same texts: SetUp loads the catalogue and writes the captions, and state()
// builds a page state that points at them. Tests change only the fields they are about and lean on
// the defaults of LobbyPageState for the rest.
class PageModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both tables are global and may still hold texts from an earlier test. Emptying the
        // English one as well keeps such a leftover from standing in for a key that kCatalogue
        // lacks.
        lang_free_table(&g_lang_current_table);
        lang_free_table(&g_lang_english_table);
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to compare
        // texts without its catalogue.
        ASSERT_EQ(0, lang_load_table_text("09", &g_lang_current_table, kCatalogue));
        // The flat caption number k is split into row and column: 12 lands in [0][12], 13 in
        // [1][0] and 16 in [1][3]. The number in the text is the flat one, so "Label11" in a
        // result names entry 11 directly.
        for (int k = 0; k < 17; k++)
            snprintf(g_labels[k / 13][k % 13], sizeof g_labels[0][0], "Label%d", k);
    }
    void TearDown() override { lang_free_table(&g_lang_current_table); }
    // Returns a fresh state by value, so changes made for one case cannot reach the next. Only the
    // caption pointer is shared between the copies.
    static LobbyPageState state()
    {
        LobbyPageState s;
        s.nav_labels = g_labels;
        return s;
    }
};

// One row of a table-driven test: "fault" names the row in a failure message, "set" turns a fresh
// state into the situation, and "expected" is the resulting text.
struct TextCase {
    const char *fault;
    std::function<void(LobbyPageState &)> set;
    const char *expected;
};

// Title by view: a wrong key or label slot, or a rule taken in the wrong order.
TEST_F(PageModel, TitleByView)
{
    // Where several sources could give the title, the row fills in more than one, so the result
    // shows which wins. Views 14 and 15 do not follow the "view - 1" rule: they expect Label0 and
    // Label1, where the rule would give Label13 and Label14.
    const TextCase cases[] = {
        {"home title", [](LobbyPageState &s) { s.view = 0; }, "<A0000>"},
        {"main room", [](LobbyPageState &s) { s.view = 1; s.room = -1; }, "<AC010>"},
        {"room's own title", [](LobbyPageState &s) { s.view = 1; s.room = 5; s.room_title = "Oak"; }, "Oak"},
        {"money room's name first",
         [](LobbyPageState &s) { s.view = 1; s.room = 90; s.money_room = 1; s.money_room_name = "Gold"; }, "Gold"},
        {"service club takes the page title in the page layout",
         [](LobbyPageState &s) {
             // Both page_title and room_title are set, and the next row does the same without
             // service_club. The pair shows that the page layout alone is not enough to let the
             // page title replace the room's own.
             s.view = 1; s.room = 103; s.page_layout = 1; s.service_club = 1; s.page_title = "Club page";
             s.room_title = "Birch";
         }, "Club page"},
        {"other club keeps its title",
         [](LobbyPageState &s) { s.view = 1; s.room = 103; s.page_layout = 1; s.page_title = "P"; s.room_title = "Birch"; },
         "Birch"},
        {"chat room joins key and title", [](LobbyPageState &s) { s.view = 8; s.chat_room_title = "Cosy"; }, "<AG112>: Cosy"},
        {"room list", [](LobbyPageState &s) { s.view = 10; s.club_list_mode = 2; }, "<AC214>"},
        {"club list", [](LobbyPageState &s) { s.view = 10; s.club_list_mode = 3; }, "<AC215>"},
        {"tournament page", [](LobbyPageState &s) { s.view = 11; s.tourney_title = "Sunday Pairs"; }, "Sunday Pairs"},
        {"team matches beat a page-chosen title",
         [](LobbyPageState &s) { s.view = 12; s.tourney_list_mode = 2; s.tourney_list_title = "Chosen"; }, "<AC014>"},
        {"page-chosen list title", [](LobbyPageState &s) { s.view = 12; s.tourney_list_title = "Chosen"; }, "Chosen"},
        {"tournament list falls back to its label", [](LobbyPageState &s) { s.view = 12; }, "Label11"},
        {"play hub", [](LobbyPageState &s) { s.view = 14; }, "Label0"},
        {"explore hub classic", [](LobbyPageState &s) { s.view = 15; }, "Label1"},
        {"explore hub page layout without a page title", [](LobbyPageState &s) { s.view = 15; s.page_layout = 1; },
         "<AC110 Label1>"},
        {"tools page classic ignores the page title", [](LobbyPageState &s) { s.view = 16; s.page_title = "T"; },
         "<AC110 <A0000>>"},
        {"tools page in the page layout", [](LobbyPageState &s) { s.view = 16; s.page_layout = 1; s.page_title = "T"; }, "T"},
        {"money bridge", [](LobbyPageState &s) { s.view = 17; }, "<AC028>"},
        {"other views: label of view - 1", [](LobbyPageState &s) { s.view = 5; }, "Label4"},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.fault);
        // The state is built anew inside the loop; one built outside would carry the room, layout
        // and titles of earlier rows into later ones.
        LobbyPageState s = state();
        c.set(s);
        EXPECT_EQ(c.expected, lobby_page_title(s));
    }
}

// Band bottom and the bottom texts lay out against: a change applied in the
// wrong order or missing gives the wrong band.
TEST_F(PageModel, BandHeight)
{
    struct Case {
        const char *fault;
        std::function<void(LobbyPageState &)> set;
        // "band" is the returned bottom of the band and "text_bottom" the value written through
        // the pointer. They need separate columns because they can differ: with the small lobby
        // font at home the band ends at 67 or 65 while texts still lay out against 81.
        int band, text_bottom;
    } cases[] = {
        {"plain classic view", [](LobbyPageState &s) { s.classic = 1; s.view = 3; }, 81, 81},
        {"small lobby font at home, classic", [](LobbyPageState &s) { s.classic = 1; s.small_lobby_font = 1; }, 67, 81},
        {"small lobby font at home, page layout", [](LobbyPageState &s) { s.small_lobby_font = 1; }, 65, 81},
        {"compact room header", [](LobbyPageState &s) { s.classic = 1; s.view = 1; }, 35, 35},
        {"compact header with the small table font",
         [](LobbyPageState &s) { s.classic = 1; s.view = 1; s.small_table_font = 1; }, 30, 30},
        {"room in the page layout", [](LobbyPageState &s) { s.view = 1; s.page_layout = 1; s.table_view = 1; }, 81, 81},
        {"initial load with CLASSIC_VIEW off", [](LobbyPageState &s) { s.view = 3; s.initial_load = 1; s.small_lobby_font = 1; },
         65, 65},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        LobbyPageState s = state();
        c.set(s);
        // No row expects -1, so a call that forgets to write the text bottom fails instead of
        // passing on a leftover value.
        int text_bottom = -1;
        EXPECT_EQ(c.band, lobby_page_band_height(s, &text_bottom));
        EXPECT_EQ(c.text_bottom, text_bottom);
    }
}

// Occupancy line A and B: wrong counter, wrong key for one, or a line shown
// outside the page layout.
TEST_F(PageModel, OccupancyLine)
{
    struct Case {
        const char *fault;
        std::function<void(LobbyPageState &)> set;
        // Both lines come from one call. An empty string means the line is not shown, which
        // differs from a count of 0: the play hub row expects "<C2002 0>", the empty room "".
        const char *a, *b;
    } cases[] = {
        {"room counts",
         [](LobbyPageState &s) { s.view = 1; s.room_tables = 12; s.shown_tables = 7; }, "<C2002 12>", "<C2001 7>"},
        {"one broadcast, one viewer",
         [](LobbyPageState &s) { s.view = 3; s.broadcast_tables = 1; s.broadcast_people = 1; }, "<C2003>", "<AF037>"},
        {"broadcasts and viewers",
         [](LobbyPageState &s) { s.view = 3; s.broadcast_tables = 4; s.broadcast_people = 90; }, "<C2002 4>", "<AF038 90>"},
        {"one team match", [](LobbyPageState &s) { s.view = 12; s.tourney_list_mode = 2; s.team_matches = 1; s.team_match_people = 8; },
         "<AC250>", "<C2000 8>"},
        {"my running tournament has no B",
         [](LobbyPageState &s) { s.view = 11; s.tourney_run_state = 1; s.tourney_tables = 3; }, "<C2002 3>", ""},
        {"play hub always, with the sums",
         [](LobbyPageState &s) { s.view = 14; s.all_tables = 0; s.all_people = 0; }, "<C2002 0>", "<C2000 0>"},
        {"empty room shows nothing", [](LobbyPageState &s) { s.view = 1; }, "", ""},
        {"classic layout shows nothing",
         [](LobbyPageState &s) { s.page_layout = 0; s.view = 1; s.room_tables = 3; }, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        LobbyPageState s = state();
        // Set before the row's own changes, so that the classic row can switch the page layout off
        // again. In the other order that row would test the wrong layout.
        s.page_layout = 1;
        c.set(s);
        LobbyTextPair p = lobby_page_occupancy(s);
        EXPECT_EQ(c.a, p.a);
        EXPECT_EQ(c.b, p.b);
    }
}

// Information, chat-room header and people counts: "C2011" for exactly one
// user, 0 shown users during the initial load, the host's own wording.
TEST_F(PageModel, InformationAndCounts)
{
    LobbyPageState s = state();
    // Needed for the check further down that the information is drawn at home; the same state is
    // later switched out of the classic layout to see it disappear.
    s.classic = 1;
    s.users_online = 1;
    s.shown_users = 1;
    EXPECT_EQ("<C2011>", lobby_people_counts(s).a);
    // Only the online count changes. shown_users is still 1, so the second text shows that B keeps
    // its numbered form "<C2001 1>" for a single user, unlike A.
    s.users_online = 2;
    EXPECT_EQ("<C2000 2>", lobby_people_counts(s).a);
    EXPECT_EQ("<C2001 1>", lobby_people_counts(s).b);

    s.users_online = 300;
    s.shown_users = 250;
    EXPECT_EQ("<AA001 300 250>", lobby_page_info_text(s));
    // shown_users stays at 250, so the 0 in the text must come from the initial load itself and
    // not from the stored count.
    s.initial_load = 1;
    EXPECT_EQ("<AA001 300 0>", lobby_page_info_text(s));
    EXPECT_TRUE(lobby_page_info_drawn(s));
    s.classic = 0;
    EXPECT_FALSE(lobby_page_info_drawn(s)); // home outside the classic layout has none

    // Starts over so that the user counts and the initial-load flag set above play no part in the
    // chat-room header.
    s = state();
    s.view = 8;
    s.at_table = 1;
    s.own_table_people = 1;
    s.own_table_host = 1;
    EXPECT_EQ("<AG113> <AG106>", lobby_page_chat_header(s));
    // From here both halves of the header change: one person gave the text without a number, four
    // give "<AG114 4>", and a user who is not the host gets the host's name in the second half.
    s.own_table_people = 4;
    s.own_table_host = 0;
    s.own_host_name = "Alice";
    EXPECT_EQ("<AG114 4> <AG107 Alice>", lobby_page_chat_header(s));
    // The people count and host name are still filled in, so the empty header follows from
    // at_table alone.
    s.at_table = 0;
    EXPECT_EQ("", lobby_page_chat_header(s));
}

// Which form of the counts fits in a 200-pixel box: the small font needs
// 10 to spare; two lines only outside the initial load.
TEST_F(PageModel, CountsFallBackThroughTheForms)
{
    struct Case {
        const char *fault;
        // Widths in pixels of the counts in the small font, in the text font, and of lines A and B
        // alone, then the initial-load flag. The forms are tried from the fullest down, so a row
        // that expects a later form has to make the earlier ones too wide.
        int small, text, a, b, initial;
        LobbyCountsForm form;
    } cases[] = {
        {"small font with room to spare", 190, 230, 120, 100, 0, LOBBY_COUNTS_SMALL},
        {"small font without 10 to spare", 191, 200, 120, 100, 0, LOBBY_COUNTS_TEXT},
        {"two lines", 230, 260, 150, 180, 0, LOBBY_COUNTS_TWO_LINES},
        {"B too wide: A alone", 230, 260, 150, 210, 0, LOBBY_COUNTS_A_ONLY},
        {"nothing fits", 330, 360, 250, 210, 0, LOBBY_COUNTS_NONE},
        {"initial load never wraps", 230, 260, 150, 180, 1, LOBBY_COUNTS_NONE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        // With a box of 200 the small font may take up to 190: 190 passes and 191 does not. The
        // text font needs no spare room, so 200 still fits. The last row repeats the widths of the
        // two-line row and differs only in the initial load.
        EXPECT_EQ(c.form, lobby_people_counts_form(200, c.small, c.text, c.a, c.b, c.initial));
    }
}

// The strip's rows, top, bottom and frame: a wrong view set, the wrong
// row count or the frame not under the user grid in the page layout.
TEST_F(PageModel, StripEdges)
{
    struct Case {
        const char *fault;
        std::function<void(LobbyPageState &)> set;
        // The frame has its own top because it can leave the rows: in the page layout the rows
        // start at 370 but the frame at 200. Nor is bottom minus top a height in every view, as
        // the classic tournament list has top 367 and bottom 301.
        int rows, top, bottom, frame_top, frame_right;
    } cases[] = {
        {"classic room: one row at 370", [](LobbyPageState &s) { s.classic = 1; s.view = 1; }, 1, 370, 425, 370, 800},
        {"classic articles: 3 higher, 3 taller", [](LobbyPageState &s) { s.classic = 1; s.view = 2; }, 1, 367, 425, 367, 800},
        {"classic tournament list up to the lower pane",
         [](LobbyPageState &s) { s.classic = 1; s.view = 12; }, 1, 367, 301, 367, 800},
        {"classic home: one row despite 13 slots", [](LobbyPageState &s) { s.classic = 1; s.view = 0; }, 1, 370, 425, 370, 800},
        {"reduced training rooms: two rows from the bottom",
         [](LobbyPageState &s) { s.classic = 1; s.view = 5; s.wide = 1; s.board_height = 405; }, 2, 303, 406, 303, 1024},
        {"page layout: the frame under the grid",
         [](LobbyPageState &s) { s.page_layout = 1; s.view = 1; }, 1, 370, 425, 200, 600},
        {"at a table: no rows", [](LobbyPageState &s) { s.view = -4; s.maximized = 1; }, 0, 406, 406, 406, 800},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        LobbyPageState s = state();
        c.set(s);
        // Has to follow the row's changes, since they are what sets "wide". The frame of the wide
        // row then ends at 1024 instead of 800.
        if (s.wide)
            s.client_width = 1024;
        LobbyStrip strip = lobby_page_strip(s);
        EXPECT_EQ(c.rows, strip.rows);
        EXPECT_EQ(c.top, strip.top);
        EXPECT_EQ(c.bottom, strip.bottom);
        EXPECT_EQ(c.frame_top, strip.frame_top);
        EXPECT_EQ(c.frame_right, strip.frame_right);
    }
}

// People box: 5 in from the grid, under its scroll bar, at most the room
// beside the frame less 10.
TEST_F(PageModel, PeopleBox)
{
    LobbyPageState s = state();
    s.page_layout = 1;
    s.view = 1;
    // The box is placed from the strip's frame, so the strip must come from the same state. Here
    // the frame starts at 200 and ends at 600, the numbers the sums below build on.
    LobbyStrip strip = lobby_page_strip(s);
    LobbyRect box = lobby_people_box(s, strip, 60);
    EXPECT_EQ(605, box.left);
    EXPECT_EQ(200 + 16 + 5, box.top);
    // The width asked for grows by 10: 605 + 60 + 10 = 675. Asking for 500 would give 510, which
    // the cap below cuts to 190.
    EXPECT_EQ(675, box.right);
    EXPECT_EQ(295, box.bottom);
    EXPECT_EQ(800 - 600 - 10, lobby_people_box(s, strip, 500).right - box.left); // capped
    LobbyRect counts = lobby_people_counts_box(s, strip, box);
    // The counts start 5 to the right of the people box, 675 + 5, and end 5 before the window's
    // edge, 800 - 5.
    EXPECT_EQ(680, counts.left);
    EXPECT_EQ(795, counts.right);
}

// Header picture: the page layout's top-right place, the classic home
// place 180 in, none in the compact views.
TEST_F(PageModel, HeaderPicturePlace)
{
    LobbyPageState s = state();
    s.page_layout = 1;
    s.view = 1;
    LobbyPicturePlace p = lobby_header_picture_place(s, 100, 41);
    EXPECT_EQ(25, p.kind);
    // The picture is 100 wide and 41 high: 800 - 100 - 5 = 695. Its top fits centring in the band,
    // (81 - 41) / 2 = 20, and with the small font's band of 65 (65 - 41) / 2 = 12.
    EXPECT_EQ(695, p.x);
    EXPECT_EQ(20, p.y);
    s.small_lobby_font = 1;
    EXPECT_EQ(12, lobby_header_picture_place(s, 100, 41).y);
    s = state();
    s.classic = 1;
    p = lobby_header_picture_place(s, 100, 41);
    EXPECT_EQ(0, p.kind);
    EXPECT_EQ(520, p.x);
    s.view = 1;
    EXPECT_EQ(-1, lobby_header_picture_place(s, 100, 41).kind);
    // View 3 has the full band of 81 in the classic layout, so a compact header cannot be the
    // reason for the -1 with the web banner open.
    s.view = 3;
    s.web_banner_open = 1;
    EXPECT_EQ(-1, lobby_header_picture_place(s, 100, 41).kind);
}

// Navigation texts: none for buttons outside the classic layout, tooltips
// for negative indices, the view 16 split, money and tournament variants.
TEST_F(PageModel, NavButtonTexts)
{
    struct Case {
        const char *fault;
        std::function<void(LobbyPageState &)> set;
        // Button number, or for a tooltip the button number less 100: -100 asks for button 0 and
        // -99 for button 1.
        int n;
        const char *expected;
    } cases[] = {
        {"page layout: no sub-captions", [](LobbyPageState &s) { s.view = 1; }, 1, ""},
        {"page layout tooltip of slot 2 is button 1", [](LobbyPageState &s) { s.view = 1; }, -99, "<AC207>"},
        {"view 16 classic", [](LobbyPageState &s) { s.view = 16; s.classic = 1; }, 0, "<AC121>"},
        {"view 16 page layout", [](LobbyPageState &s) { s.view = 16; }, -100, "<AC005>"},
        {"money room status", [](LobbyPageState &s) { s.view = 1; s.classic = 1; s.money_room = 1; s.money_status_text = "Open"; },
         2, "<AP020>: Open"},
        {"money room without status", [](LobbyPageState &s) { s.view = 17; s.classic = 1; }, 1, "<AP022>"},
        {"running pairs tournament with the flag",
         [](LobbyPageState &s) { s.view = 11; s.classic = 1; s.tourney_run_state = 1; s.tourney_flag = 1; }, 1, "<AC266>"},
        {"running team match", [](LobbyPageState &s) { s.view = 11; s.classic = 1; s.tourney_run_state = 1; s.tourney_team_match = 1; },
         1, "<AC267>"},
        {"waiting tournament standings", [](LobbyPageState &s) { s.view = 11; s.classic = 1; }, 5, "Standings of this tournament"},
        {"play hub buttons", [](LobbyPageState &s) { s.view = 14; s.classic = 1; }, 3, "<AC027>"},
        {"chat room button 0", [](LobbyPageState &s) { s.view = 8; s.classic = 1; }, 0, "<AG119>"},
        {"sort order text follows the order",
         [](LobbyPageState &s) { s.view = 1; s.classic = 1; s.sort_by_free_seats = 1; }, 5, "Sort by host name"},
        {"operator's broadcast button", [](LobbyPageState &s) { s.view = 3; s.classic = 1; s.special_account = 1; }, 1, "<C2010>"},
        {"home shop button", [](LobbyPageState &s) { s.view = 0; s.classic = 1; }, 12, "Shop for bridge software"},
        {"unlisted button", [](LobbyPageState &s) { s.view = 6; s.classic = 1; }, 4, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        LobbyPageState s = state();
        c.set(s);
        // Expected texts without angle brackets, such as "Sort by host name", have no entry in
        // kCatalogue. That one also names the order a click would change to, as the list is sorted
        // by free seats at that point.
        EXPECT_EQ(c.expected, lobby_nav_button_text(s, c.n));
    }
}

// Money: cents always two digits; a negative amount keeps its sign in front.
TEST(LobbyMoney, FormatCents)
{
    struct Case {
        int cents;
        // INT_MIN is included because its positive counterpart does not fit in an int: negating it
        // before splitting off the cents would overflow.
        const char *expected;
    } cases[] = {{1205, "$12.05"}, {1250, "$12.50"}, {7, "$0.07"}, {0, "$0.00"}, {-105, "-$1.05"},
                 {INT_MIN, "-$21474836.48"}};
    for (const auto &c : cases) {
        char out[32] = "";
        lobby_format_cents(c.cents, out, sizeof out);
        EXPECT_STREQ(c.expected, out) << c.cents;
    }
    // Four bytes hold three characters and the ending zero, so "$12.05" becomes "$12". The buffer
    // starts as "xyz" so that a call that writes nothing is noticed.
    char tiny[4] = "xyz";
    lobby_format_cents(1205, tiny, sizeof tiny); // cut short, still ended
    EXPECT_STREQ("$12", tiny);
}

// The ticker's offset returns to 0 exactly at half the text width + 5.
TEST(LobbyTicker, OffsetWraps)
{
    // For a width of 200 the limit is 200 / 2 + 5 = 105, so 104 stays and 105 wraps. A width of
    // 201 has the same limit, as 201 / 2 is 100 in whole numbers.
    EXPECT_EQ(104, lobby_ticker_wrap(104, 200));
    EXPECT_EQ(0, lobby_ticker_wrap(105, 200));
    EXPECT_EQ(0, lobby_ticker_wrap(105, 201)); // half truncates
    EXPECT_EQ(0, lobby_ticker_wrap(0, 0));
}

// Scroll arrows: none with the people tab or in the small big-deal layout;
// the squares' places and the triangles' points.
TEST(LobbyArrows, SquaresAndTriangles)
{
    LobbyArrowState a;
    // Rows above the list's top row call for the up arrow and more_rows for the down arrow; both
    // are set so that both squares exist.
    a.list_top_row = 3;
    a.more_rows = 1;
    LobbyRect up = lobby_scroll_arrow_square(a, 0);
    EXPECT_EQ(702, up.left);
    EXPECT_EQ(720, up.right);
    EXPECT_EQ(406, up.top);
    EXPECT_EQ(424, up.bottom);
    EXPECT_EQ(406 + 115 - 18 - 2, lobby_scroll_arrow_square(a, 1).top);
    int p[6];
    lobby_scroll_arrow_triangle(up, 0, p);
    // Three x, y pairs, tip first. The square spans 702 to 720 and 406 to 424: the tip is at its
    // middle, 702 + 9, and the points keep 3 from the edges. The down triangle swaps only the y
    // values, 409 and 421.
    const int up_points[6] = {711, 409, 705, 421, 717, 421};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(up_points[i], p[i]) << i;
    lobby_scroll_arrow_triangle(up, 1, p);
    const int down_points[6] = {711, 421, 705, 409, 717, 409};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(down_points[i], p[i]) << i;

    a.maximized = 1;
    // big_deal alone hides the arrows, as a row below checks; together with maximized they show,
    // starting at 405, and the lower square no longer stays 2 above the end.
    a.big_deal = 1;
    EXPECT_EQ(405, lobby_scroll_arrow_square(a, 0).top);
    EXPECT_EQ(405 + 115 - 18, lobby_scroll_arrow_square(a, 1).top);

    struct Case {
        const char *fault;
        std::function<void(LobbyArrowState &)> set;
    } hidden[] = {
        {"people tab", [](LobbyArrowState &s) { s.table_tab = 1; }},
        {"small big-deal layout", [](LobbyArrowState &s) { s.big_deal = 1; }},
        {"not at a table", [](LobbyArrowState &s) { s.view = 1; }},
        {"up at the top", [](LobbyArrowState &s) { s.list_top_row = 0; s.more_rows = 0; }},
    };
    for (const auto &c : hidden) {
        SCOPED_TRACE(c.fault);
        LobbyArrowState s;
        s.list_top_row = 3;
        s.more_rows = 1;
        // Runs after the two fields that allow both arrows, so only the row's own change can hide
        // them. The last row must clear both fields, because the loop below expects neither arrow.
        c.set(s);
        for (int down = 0; down < 2; down++) {
            LobbyRect q = lobby_scroll_arrow_square(s, down);
            // A hidden arrow is a rectangle whose bottom lies above its top, so no point can fall
            // inside it.
            EXPECT_EQ(0, q.top);
            EXPECT_EQ(-1, q.bottom);
        }
    }
}

// No page for views without one, and none outside the lobby.
TEST(LobbyPageEnds, ViewsWithoutAPage)
{
    LobbyPageState s;
    for (int view : {-1, -2, 18})
        EXPECT_TRUE(lobby_page_ends_early((s.view = view, s))) << view;
    for (int view : {-4, 0, 1, 17})
        EXPECT_FALSE(lobby_page_ends_early((s.view = view, s))) << view;
}

} // namespace
