// The hands on the real "New Deal Window" under Wine, with our sample deal
// opened from disk: card rectangles of a row at 800 and 1024 wide and with big
// cards, a raised card, the dummy's columns, hidden hands as a centred row of
// backs at an online table, double-dummy numbers, and the text style's "10".
// The table with its four hands is saved as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/app_main.h"
#include "bidding/robot_services.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_cards.h"
#include "paint/paint_frame.h"
#include "paint/kit/paint_hand_layout.h"
#include "paint/paint_hands.h"
#include "paint/paint_name_blocks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"

namespace {

const COLORREF k_navy = RGB(16, 32, 104); // the frame of WDECK's backs

// A hand-record file (first byte 201) dealing the 52 cards, spades from the
// ace down first, in turn to South, West, North and East.
std::string binary_hand_record()
{
    std::string file("\xc9\x05\x80\x01\x02", 5);
    for (int i = 0; i < 52; i++)
        file += (char)(i % 4 + 1);
    return file + "abc";
}

void write_file(const std::string &path, const std::string &bytes)
{
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f) << path;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

class TableHands : public ::testing::Test {
protected:
    HWND window = nullptr;
    void SetUp() override
    {
        set_narrow_screen_defaults(); // the colours start-up sets before the classes
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        g_cfg_felt_table = 0;
        ASSERT_EQ(1, tbl_create_main_window());
        window = g_tbl_main_window; // never shown: painted into a memory DC
        g_tbl_followed_seat = 0;
        g_tbl_shown_seat = 0;
        open_sample_deal_face_up();
    }
    void TearDown() override
    {
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_table_kind = 0;
        g_deal_phase = -1;
        g_tbl_followed_seat = 0;
        g_tbl_shown_seat = 0;
        g_cfg_big_deal = -1;
        g_cfg_big_cards_active = 0;
        g_cfg_wide_client = 0;
        g_cfg_pictures_of_cards = 1;
        g_tbl_window_width = 800;
        g_robot_advice_mode = 0;
        g_lin_free_play = 0;
        g_tbl_card_suit = 0;
        g_tbl_card_rank = 15;
        deal_set_card_size();
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
    }
    // One whole paint of the table into the frame's off-screen picture.
    void paint() { paint_offscreen(window); }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
    // The deck the table paints from, fresh from the resources.
    TestPixels deck() { return test_load_deck(GetModuleHandleA(nullptr), g_cfg_deck == 0 ? "WDECK" : "DECK2"); }
    // Wrong pixels of the visible part of the card at r (a strip of a row,
    // the whole upper card of a column) against the cell of (suit, rank).
    static int face_mismatches(const TestPixels &table, const TestPixels &deck, const RECT &card, int suit,
                               int rank, COLORREF white = RGB(255, 255, 255))
    {
        RECT r = card_in_sight(card);
        return test_face_mismatches(table, r.left, r.top, deck, test_deck_cell(suit, rank), r.right - r.left,
                                    r.bottom - r.top, white);
    }
    // WDECK's upright back against the visible part of the card at r.
    static int back_mismatches(const TestPixels &table, const TestPixels &wdeck, const RECT &card)
    {
        RECT r = card_in_sight(card);
        return test_face_mismatches(table, r.left, r.top, wdeck, test_deck_cell(0, 2), r.right - r.left,
                                    r.bottom - r.top);
    }
    bool save_table(const char *name) { return save_offscreen_png(name); }
    // What a player sees of each hand, South, West, North, East: 'F' when
    // every card the seat holds shows its own face where it lies, 'B' when
    // every one shows WDECK's upright back, '?' otherwise.
    // A card the open bidding box stands over (the box is drawn over the
    // table beside South's hand) is not looked at.
    static bool under_bidding_box(const RECT &r)
    {
        if (g_tbl_bidbox_open != 1)
            return false;
        // The box is every cell it has: Pass, Double, Alert, the levels and
        // the strains' row.
        auto over = [&](const TblRect &c) {
            return c.right > c.left && r.right > c.left && r.left < c.right && r.bottom > c.top && r.top < c.bottom;
        };
        bool covered = over(g_tbl_bidbox_pass_rect) || over(g_tbl_bidbox_double_rect) ||
                       over(g_tbl_bidbox_alert_rect) || over(g_tbl_bidbox_strain_row_rect);
        for (int level = 1; level <= 7; level++)
            covered = covered || over(g_tbl_bidbox_level_rects[level]);
        return covered;
    }
    std::string hands_seen()
    {
        TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap), cards = deck();
        TestPixels wdeck = test_load_deck(GetModuleHandleA(nullptr), "WDECK");
        std::string seen;
        for (int seat = 1; seat <= 4; seat++) {
            int held = 0, faces = 0, backs = 0;
            for (int suit = 1; suit <= 4; suit++)
                for (int rank = 2; rank <= 14; rank++) {
                    if (g_prob_card_owners[suit][rank] != seat || under_bidding_box(g_paint_card_rects[suit][rank]))
                        continue;
                    held++;
                    const RECT &r = g_paint_card_rects[suit][rank];
                    if (face_mismatches(table, cards, r, suit, rank) == 0)
                        faces++;
                    else if (back_mismatches(table, wdeck, r) == 0)
                        backs++;
                }
            seen += held && faces == held ? 'F' : held && backs == held ? 'B' : '?';
        }
        return seen;
    }
    // A left click on the seat's name plate, as a user makes it, then a paint.
    void click_name_plate(int seat)
    {
        const RECT &band = g_paint_name_rects[tbl_seat_to_slot(seat)];
        LPARAM at = MAKELPARAM((band.left + band.right) / 2, (band.top + band.bottom) / 2);
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(window, WM_LBUTTONUP, 0, at);
        paint();
    }
    // South's cards in the order they lie in the row: hearts, spades,
    // diamonds, clubs (alternating colours, red first).
    struct Card {
        int suit, rank;
    };
    static constexpr Card k_south[13] = {{2, 14}, {2, 5}, {1, 14}, {1, 13}, {1, 7}, {1, 4}, {3, 13},
                                          {3, 12}, {3, 11}, {3, 3}, {4, 8}, {4, 6}, {4, 2}};
    void expect_row(int step, int width, int visible)
    {
        int x0 = g_paint_card_rects[2][14].left;
        int top = g_paint_card_rects[2][14].top;
        for (int i = 0; i < 13; i++) {
            SCOPED_TRACE(i);
            const RECT &r = g_paint_card_rects[k_south[i].suit][k_south[i].rank];
            EXPECT_EQ(x0 + i * step, r.left);
            EXPECT_EQ(top, r.top);
            EXPECT_EQ(top + visible, r.bottom);
            // Each card's rectangle ends where the next one begins.
            EXPECT_EQ(i < 12 ? x0 + (i + 1) * step : x0 + i * step + width, r.right);
        }
    }
};

constexpr TableHands::Card TableHands::k_south[13];

TEST_F(TableHands, FourHandsOfTheSampleDealAndTheirScreenshot)
{
    paint();
    EXPECT_EQ(2, g_paint_suit_order[1][1]); // South: hearts first
    EXPECT_EQ(1, g_paint_suit_order[1][2]);
    expect_row(14, 71, 74);
    // South's row is centred on the bottom position; 13 cards take 239 pixels.
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ((client.right - 239) / 2, g_paint_card_rects[2][14].left);
    // Every seat's cards were drawn where the layout puts the hand.
    for (int seat = 1; seat <= 4; seat++) {
        SCOPED_TRACE(seat);
        int slot = tbl_seat_to_slot(seat);
        int first = g_paint_suit_order[seat][1], best = 14;
        while (best > 1 && g_prob_card_owners[first][best] != seat)
            best--;
        EXPECT_EQ(tbl_hand_pos(slot, 0, 0), g_paint_card_rects[first][best].left);
        EXPECT_EQ(tbl_hand_pos(slot, 1, 0), g_paint_card_rects[first][best].top);
        // The face of the first card is white and its corner keeps the table.
        const RECT &r = g_paint_card_rects[first][best];
        EXPECT_EQ(RGB(255, 255, 255), pixel(r.left + 12, r.top + 40));
        EXPECT_NE(RGB(255, 255, 255), pixel(r.left, r.top));
    }
    // Name bands lie over the lower part of each hand.
    EXPECT_EQ(g_paint_card_rects[2][14].top + 74, g_paint_name_rects[1].top);

    // Faults: every face painted as the same card, a card drawn from a
    // neighbour's cell, suits swapped. Each of the 52 cards shows its own
    // corner (its rank and suit) where it lies, and not the next rank's or
    // the same rank of a suit of the other colour.
    TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap), cards = deck();
    ASSERT_EQ(956, cards.width());
    int checked = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            SCOPED_TRACE(suit * 100 + rank);
            ASSERT_GE(g_prob_card_owners[suit][rank], 1);
            const RECT &r = g_paint_card_rects[suit][rank];
            EXPECT_EQ(0, face_mismatches(table, cards, r, suit, rank));
            EXPECT_LT(0, face_mismatches(table, cards, r, suit, rank == 14 ? 13 : rank + 1));
            EXPECT_LT(0, face_mismatches(table, cards, r, suit % 2 ? suit + 1 : suit - 1, rank));
            checked++;
        }
    EXPECT_EQ(52, checked);
    // What a player sees of South's row: red and black suits alternate,
    // hearts first; a card shows the deck's red exactly when its suit is red.
    for (int i = 0; i < 13; i++) {
        const RECT &r = g_paint_card_rects[k_south[i].suit][k_south[i].rank];
        int red = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                red += table.at(x, y) == RGB(208, 0, 0);
        bool red_suit = k_south[i].suit == 2 || k_south[i].suit == 3;
        EXPECT_EQ(red_suit, red > 20) << i << ": " << red << " red pixels";
    }

    EXPECT_TRUE(save_table("table_hands.png"));
}

TEST_F(TableHands, RowsAt1024AndWithBigCards)
{
    // The window as the wide layout makes it: 1024 wide, the board 693 high.
    RECT outer;
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, 1024, outer.bottom - outer.top + 693 - 525,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    g_tbl_window_width = 1024;
    g_cfg_wide_client = 1;
    g_app_bubble_prompt = 0; // else the wide window shows the lobby beside the table
    paint();
    expect_row(17, 71, 74);
    // Fault: a face drawn from another card's cell in the wide rows.
    {
        TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap), cards = deck();
        for (const Card &c : k_south)
            EXPECT_EQ(0, face_mismatches(table, cards, g_paint_card_rects[c.suit][c.rank], c.suit, c.rank))
                << c.suit << "/" << c.rank;
    }
    g_cfg_big_cards_active = 1;
    deal_set_card_size();
    paint_load_card_decks();
    paint();
    expect_row(20, 87, 91);
    EXPECT_TRUE(save_table("table_big_cards.png"));
    // Faults: big faces all drawn as one card, or their corners in the wrong
    // ink. A big card's corner is written, not copied: hearts and diamonds in
    // red, spades and clubs in black; cards of different rank differ.
    TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    auto count = [&](const RECT &r, COLORREF colour) {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += table.at(x, y) == colour;
        return n;
    };
    for (const Card &c : k_south) {
        SCOPED_TRACE(c.suit * 100 + c.rank);
        const RECT &r = g_paint_card_rects[c.suit][c.rank];
        bool red = c.suit == 2 || c.suit == 3;
        int red_pixels = count(r, RGB(255, 0, 0));
        EXPECT_EQ(red, red_pixels > 10) << red_pixels << " red pixels";
    }
    auto same_strip = [&](const RECT &a, const RECT &b) {
        for (int y = 0; y < a.bottom - a.top; y++)
            for (int x = 0; x < 20; x++)
                if (table.at(a.left + x, a.top + y) != table.at(b.left + x, b.top + y))
                    return false;
        return true;
    };
    EXPECT_FALSE(same_strip(g_paint_card_rects[1][14], g_paint_card_rects[1][13])); // spade ace, king
    EXPECT_FALSE(same_strip(g_paint_card_rects[3][13], g_paint_card_rects[3][12])); // diamond king, queen
    EXPECT_FALSE(same_strip(g_paint_card_rects[4][8], g_paint_card_rects[4][6]));   // club eight, six
}

TEST_F(TableHands, TheCardUnderTheMouseIsRaisedTenPixels)
{
    g_deal_phase = 3;
    g_lin_free_play = 1;
    paint();
    RECT before = g_paint_card_rects[1][13];
    g_tbl_card_suit = 1;
    g_tbl_card_rank = 13;
    paint();
    RECT raised = g_paint_card_rects[1][13];
    EXPECT_EQ(before.top - 10, raised.top);
    EXPECT_EQ(before.bottom, raised.bottom);
    EXPECT_EQ(before.left, raised.left);
    EXPECT_EQ(before.top, g_paint_card_rects[1][14].top); // its neighbours stay
    // Not raised when the play is not live.
    g_lin_free_play = 0;
    paint();
    EXPECT_EQ(before.top, g_paint_card_rects[1][13].top);
}

TEST_F(TableHands, DummyInColumnsDuringThePlay)
{
    // South plays 3NT; West leads the spade queen; North is dummy.
    g_deal_phase = 3;
    g_deal_contract_tricks = 9;
    g_res_contract_strain = 0;
    g_res_declarer = 1;
    g_prob_dummy_seat = 3;
    g_prob_card_owners[1][12] = -2;
    g_deal_play_record[1][1] = {2, 12, 1, 0, 0, 0, 0};
    g_prob_trick_number = 1;
    g_prob_trick_position = 2;
    paint();
    ASSERT_EQ(3, tbl_seat_to_slot(3));
    // North: S J652, H Q84, D AT7, C AK5 in four columns, hearts first.
    int gap = 71 / 20;
    RECT client;
    GetClientRect(window, &client);
    int left = (client.right - 4 * 71 - 3 * gap) / 2;
    EXPECT_EQ(left, g_paint_dummy_left);
    const int column_suit[4] = {2, 1, 3, 4};
    const int top_rank[4] = {12, 11, 14, 14};
    for (int col = 0; col < 4; col++) {
        SCOPED_TRACE(col);
        int suit = column_suit[col];
        EXPECT_EQ(left + col * (71 + gap), g_paint_dummy_column_x[suit]);
        EXPECT_EQ(left + col * (71 + gap), g_paint_card_rects[suit][top_rank[col]].left);
    }
    // Cards of a column run down from the ace, 96 / 5 apart; the last in full.
    int top = g_paint_card_rects[1][11].top;
    EXPECT_EQ(top + 19, g_paint_card_rects[1][6].top);
    EXPECT_EQ(top + 19, g_paint_card_rects[1][11].bottom);
    EXPECT_EQ(top + 3 * 19 + 96, g_paint_card_rects[1][2].bottom);
    EXPECT_EQ(top + 3 * 19 + 96, g_paint_dummy_column_bottom[1]);
    // The band of the top position lies at its upper edge.
    EXPECT_EQ(g_paint_name_rects[3].top + 96 - 74, g_paint_name_rects[3].bottom);
    // The dummy's card under the mouse moves 10 pixels left while play is live.
    g_lin_free_play = 1;
    g_tbl_card_suit = 3;
    g_tbl_card_rank = 14;
    paint();
    EXPECT_EQ(left + 2 * (71 + gap) - 10, g_paint_card_rects[3][14].left);
    EXPECT_EQ(left + 2 * (71 + gap), g_paint_card_rects[3][10].left);
}

TEST_F(TableHands, PlayedCardsStayGreyWhileShown)
{
    // South has played the spade ace to the first trick; trick 2 is under way.
    g_cfg_show_played_cards = 1;
    g_prob_card_owners[1][14] = -1;
    g_prob_trick_number = 2;
    g_prob_trick_position = 1;
    paint();
    const RECT &played = g_paint_card_rects[1][14], &held = g_paint_card_rects[1][13];
    EXPECT_EQ(played.left + 14, held.left); // it keeps its place in the row
    EXPECT_EQ(RGB(192, 192, 192), pixel(played.left + 5, played.top + 45));
    EXPECT_EQ(RGB(255, 255, 255), pixel(held.left + 5, held.top + 45));
    // Faults: the played card drawn white, or as another card. It is the
    // spade ace in grey; the king beside it is white.
    TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap), cards = deck();
    EXPECT_EQ(0, face_mismatches(table, cards, played, 1, 14, RGB(192, 192, 192)));
    EXPECT_LT(0, face_mismatches(table, cards, played, 1, 14));
    EXPECT_EQ(0, face_mismatches(table, cards, held, 1, 13));
    g_cfg_show_played_cards = 0;
    paint();
    EXPECT_EQ(g_paint_card_rects[2][5].right, g_paint_card_rects[1][13].left); // gone from the row
}

// Faults: a hidden hand painted face up, or its backs drawn from a face
// cell. Offline, West's hidden hand keeps its row, each card a back; East's
// open hand beside it shows its faces.
TEST_F(TableHands, AHiddenHandShowsBacksWhereItsCardsLie)
{
    tbl_set_hand_visible(2, 1);
    paint();
    TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    TestPixels wdeck = test_load_deck(GetModuleHandleA(nullptr), "WDECK"), cards = deck();
    int backs = 0, faces = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            SCOPED_TRACE(suit * 100 + rank);
            const RECT &r = g_paint_card_rects[suit][rank];
            if (g_prob_card_owners[suit][rank] == 2) {
                EXPECT_EQ(0, back_mismatches(table, wdeck, r));
                EXPECT_LT(0, face_mismatches(table, cards, r, suit, rank));
                backs++;
            } else if (g_prob_card_owners[suit][rank] == 4) {
                EXPECT_EQ(0, face_mismatches(table, cards, r, suit, rank));
                faces++;
            }
        }
    EXPECT_EQ(13, backs);
    EXPECT_EQ(13, faces);
}

// Fault: the view toggle and the painter taking a seat's view from
// different entries (West's plate then showed South and North face up and
// hid West and East). A click on a name plate shows that hand alone; a
// click on another moves the view there; the same plate again shows all.
TEST_F(TableHands, ANamePlateClickShowsThatHandAloneAndAgainAllFour)
{
    paint();
    ASSERT_EQ("FFFF", hands_seen());
    click_name_plate(2);
    EXPECT_EQ("BFBB", hands_seen()) << "West alone";
    EXPECT_TRUE(save_table("table_west_alone.png"));
    click_name_plate(4);
    EXPECT_EQ("BBBF", hands_seen()) << "East alone";
    click_name_plate(4);
    EXPECT_EQ("FFFF", hands_seen()) << "all four again";
    click_name_plate(1);
    EXPECT_EQ("FBBB", hands_seen()) << "South alone";
}

// Fault: a problem started again (message 1027) showing another seat's
// hand: South is face up, the three others are backs.
TEST_F(TableHands, AProblemStartedAgainShowsSouthAlone)
{
    SendMessageA(window, 1027, 0, 0);
    paint();
    EXPECT_EQ("FBBB", hands_seen());
}

// Fault: a hand record opening with every hand hidden. Opened from a file
// (no viewpoint seat), all four hands are face up.
TEST_F(TableHands, AHandRecordShowsEveryHand)
{
    TempFolder folder;
    write_file(folder / "board.bin", binary_hand_record());
    tbl_set_all_hands_visible(1);
    snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", (folder / "board.bin").c_str());
    movie_open_file();
    ASSERT_EQ(1, g_prob_deal_list_open);
    ASSERT_EQ(2, g_prob_card_owners[1][13]); // the file's deal is on the table (spade king West's)
    EXPECT_EQ(1, g_tbl_bidbox_open) << "the dealer is asked for the first call";
    paint();
    // Each row is centred on the cards its seat holds: a reader that leaves
    // the held counts at zero places every row half a hand too far right,
    // and East's runs off the window.
    EXPECT_EQ("FFFF", hands_seen());
    int left = 10000, right = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            if (g_prob_card_owners[suit][rank] == 3) {
                left = std::min<int>(left, g_paint_card_rects[suit][rank].left);
                right = std::max<int>(right, g_paint_card_rects[suit][rank].right);
            }
    RECT client;
    GetClientRect(window, &client);
    EXPECT_NEAR(client.right - right, left, 8) << "North's row is not centred";
    save_table("table_hand_record.png");
}

// Fault: the movie's "sk" writing its hidden seat face up. "sk|NE|" makes
// North the view seat and hides East: East shows backs, North its faces.
TEST_F(TableHands, TheHiddenSeatOfSkShowsBacks)
{
    TempFolder folder;
    write_file(folder / "sk.lin",
               "pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,"
               "SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|sk|NE|pg||");
    snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", (folder / "sk.lin").c_str());
    movie_open_file();
    paint();
    std::string seen = hands_seen();
    EXPECT_EQ('F', seen[2]) << seen;
    EXPECT_EQ('B', seen[3]) << seen;
}

// Faults: backs drawn as faces or as another cell, and (the phase cases) a
// hidden hand that vanishes while the auction runs and comes back as backs
// after a pass. At an online table West's hand, whose cards the client does
// not know, is a centred row of backs in every phase of the deal.
TEST_F(TableHands, HiddenHandsAtATableAreACentredRowOfBacks)
{
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    g_cfg_big_deal = 1;
    g_prob_trick_position = 1;
    // West's hand is hidden and the client does not know its cards.
    tbl_set_hand_visible(2, 1);
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            if (g_prob_card_owners[suit][rank] == 2)
                g_prob_card_owners[suit][rank] = 0;
    const struct {
        const char *name;
        int phase, trick, backs;
    } cases[] = {
        {"before the first call", -1, 1, 13},
        {"after a bid", 0, 1, 13},
        {"one pass after it", 1, 1, 13},
        {"two passes after it", 2, 1, 13},
        {"third trick of the play", 3, 3, 11},
    };
    TestPixels wdeck = test_load_deck(GetModuleHandleA(nullptr), "WDECK");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_deal_phase = c.phase;
        g_prob_trick_number = c.trick;
        paint();
        int slot = tbl_seat_to_slot(2);
        int block = tbl_hand_pos(slot, 3, 0), y = tbl_hand_pos(slot, 4, 0);
        int n = paint_hidden_back_count(c.trick, 0);
        ASSERT_EQ(c.backs, n);
        int left = paint_hidden_backs_left(block, 14, 71, n);
        EXPECT_EQ(block + 14 * (13 - n) / 2, left);
        EXPECT_NE(k_navy, pixel(left - 2, y + 40));
        for (int i = 0; i < n; i++) // each back's dark frame shows in its strip
            EXPECT_EQ(k_navy, pixel(left + i * 14 + 4, y + 40)) << i;
        // Every strip is the left of WDECK's upright back, the last back is whole.
        TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        for (int i = 0; i < n; i++) {
            RECT strip = card_in_sight({left + i * 14, y, left + i * 14 + (i < n - 1 ? 14 : 71), y + 74});
            EXPECT_EQ(0, back_mismatches(table, wdeck, strip)) << i;
        }
        int right = left + 14 * (n - 1) + 71;
        EXPECT_EQ(k_navy, pixel(right - 5, y + 40));
        EXPECT_NE(k_navy, pixel(right + 1, y + 40));
    }
}

TEST_F(TableHands, DoubleDummyNumbersOnTheCards)
{
    g_deal_contract_tricks = 9;
    g_res_declarer = 1;
    g_robot_advice_mode = 1;
    g_robot_card_values[1][14] = 9; // makes exactly: "=" on green
    g_robot_card_values[1][13] = 7; // two short: red
    paint();
    const RECT &ace = g_paint_card_rects[1][14], &king = g_paint_card_rects[1][13];
    EXPECT_EQ(RGB(64, 255, 64), pixel(ace.left + 1, ace.top + 96 * 3 / 5 + 1));
    EXPECT_EQ(RGB(255, 64, 64), pixel(king.left + 1, king.top + 96 * 3 / 5 + 1));
    EXPECT_NE(RGB(64, 255, 64), pixel(g_paint_card_rects[1][7].left + 1, g_paint_card_rects[1][7].top + 60));
    g_robot_card_values[1][14] = g_robot_card_values[1][13] = -1;
}

TEST_F(TableHands, DangerBesideTheMarkedSeatSafeBesideTheOther)
{
    g_lin_marked_seat = 2; // West
    paint();
    const RECT &west = g_paint_name_rects[tbl_seat_to_slot(2)], &east = g_paint_name_rects[tbl_seat_to_slot(4)];
    EXPECT_EQ(RGB(200, 30, 30), pixel(west.left + 5 + 2, west.top - 35 - 74 + 2));
    EXPECT_EQ(RGB(30, 140, 60), pixel(east.right - 105 + 2, east.top - 35 - 74 + 2));
    g_lin_marked_seat = 0;
    paint();
    EXPECT_NE(RGB(200, 30, 30), pixel(west.left + 5 + 2, west.top - 35 - 74 + 2));
}

TEST_F(TableHands, TextStyleWritesTheTenAsTwoDigits)
{
    // Light hand blocks and a trick colour of their own, as a colour scheme
    // has: the brushes remade by their owner as a change of colours does.
    const COLORREF players = g_cfg_bg_players, trick_colour = g_cfg_bg_current_trick;
    g_cfg_bg_players = RGB(224, 224, 224);
    g_cfg_bg_current_trick = RGB(250, 200, 100);
    cfg_rebuild_brushes();
    g_cfg_pictures_of_cards = 0;
    const COLORREF ink = g_cfg_fg_players;
    g_cfg_fg_players = RGB(0, 0, 160); // the players' ink of the scheme
    paint();
    g_cfg_fg_players = ink;
    // West holds S QT8: the ten's letters are twice as wide as the eight's.
    const RECT &ten = g_paint_card_rects[1][10], &eight = g_paint_card_rects[1][8];
    int w10 = ten.right - ten.left - 2, w8 = eight.right - eight.left - 2;
    EXPECT_GT(w8, 0);
    EXPECT_GE(w10, 2 * w8 - 1);
    EXPECT_EQ(ten.top, eight.top);
    EXPECT_EQ(ten.right, eight.left + 2); // the eight follows the ten
    // Faults: rank letters or suit signs in the wrong ink. The letters are
    // in the players' ink; the suit signs at the start of the rows are red
    // for hearts and diamonds, black for spades and clubs.
    {
        TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        auto count = [&](int left, int top, int right, int bottom, COLORREF colour) {
            int n = 0;
            for (int y = top; y < bottom; y++)
                for (int x = left; x < right; x++)
                    n += table.at(x, y) == colour;
            return n;
        };
        EXPECT_LT(3, count(ten.left, ten.top, ten.right, ten.bottom, RGB(0, 0, 160)));
        EXPECT_EQ(0, count(ten.left, ten.top, ten.right, ten.bottom, RGB(255, 0, 0)));
        int hand_left = tbl_hand_pos(tbl_seat_to_slot(2), 0, 0);
        // West: S QT8 H KJ973 D 95 C QT4; each row's sign lies left of its highest card.
        const int highest[5] = {0, 12, 13, 9, 12};
        for (int suit = 1; suit <= 4; suit++) {
            SCOPED_TRACE(suit);
            const RECT &first = g_paint_card_rects[suit][highest[suit]];
            int red = count(hand_left, first.top, first.left, first.bottom, RGB(255, 0, 0));
            int black = count(hand_left, first.top, first.left, first.bottom, RGB(0, 0, 0));
            if (suit == 2 || suit == 3) {
                EXPECT_LT(3, red);
            } else {
                EXPECT_EQ(0, red);
                EXPECT_LT(3, black);
            }
        }
    }

    // West has led the spade queen: in text style the card of the trick in
    // progress stands in a box on the table side of West's hand.
    g_prob_card_owners[1][12] = -2;
    g_deal_play_record[1][1] = {2, 12, 1, 0, 0, 0, 0};
    g_prob_trick_number = 1;
    g_prob_trick_position = 2;
    paint();
    EXPECT_TRUE(save_table("table_text_style.png"));
    int slot = tbl_seat_to_slot(2);
    int right = tbl_hand_pos(slot, 0, 0) + tbl_hand_pos(slot, 2, 0);
    RECT client;
    GetClientRect(window, &client);
    int block = ((client.bottom - g_tbl_toolbar_height) * 4 - 80) / 10 - 30; // compact layout
    block = block / 5 * 5;
    int y = tbl_hand_pos(slot, 1, 0) + block / 2;
    const COLORREF box = RGB(250, 200, 100);
    EXPECT_EQ(box, pixel(right + 5 + 4, y));
    EXPECT_EQ(box, pixel(right + 5 + 76, y));
    EXPECT_NE(box, pixel(right + 5 + 84, y));
    g_cfg_bg_players = players;
    g_cfg_bg_current_trick = trick_colour;
    cfg_rebuild_brushes();
}

} // namespace

// Catches: while a hidden hand's card flies to the table, the backs left
// the flying card's place in their middle but kept the row's place for the
// cards left, so the row grew a card step to the right, off the centre of
// the hand's block (with most of the cards still held, East's last back
// ran past the window's right edge). With the place, the row keeps the
// centre of the hand's block.
TEST_F(TableHands, AHiddenHandsFlyingCardLeavesItsRowInTheWindow)
{
    tbl_set_hand_visible(4, 1); // East face down
    // Step on until East has just played to the trick.
    bool east_played = false;
    for (int step = 0; step < 40 && !east_played; step++) {
        SendMessageA(window, WM_COMMAND, 1064, 0);
        const int position = g_prob_trick_position;
        east_played = g_deal_phase == 3 && position >= 2 &&
                      deal_played_card(g_prob_trick_number, position - 1).seat == 4;
    }
    ASSERT_TRUE(east_played);
    const int kind = g_tbl_anim_kind;
    g_tbl_anim_kind = 2; // the card still flies from East's hand
    paint();
    g_tbl_anim_kind = kind;
    RECT client;
    GetClientRect(window, &client);
    int left = 9999, right = 0, held = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            if (g_prob_card_owners[suit][rank] == 4) {
                held++;
                left = std::min(left, (int)g_paint_card_rects[suit][rank].left);
                right = std::max(right, (int)g_paint_card_rects[suit][rank].right);
            }
    ASSERT_GT(held, 0);
    EXPECT_LE(right, client.right) << "East's backs run past the window";
    // The backs and the flying card's place, centred on the block of a
    // full hand as the hand was before the card left it.
    const RECT &block = g_paint_name_rects[tbl_seat_to_slot(4)];
    EXPECT_NEAR((block.left + block.right) / 2, (left + right) / 2, 1) << held << " backs";
}

// The analysis plug-in's classes while they are shown (state 2): a green
// bar along the foot of a good card's strip, a crimson one for a bad card,
// none for a card without a class; in the text style a line under the rank
// letter. Catches: marks drawn while the classes are stale (state 1), good
// and bad swapped, a mark on a card without a class.
TEST_F(TableHands, AnalysisClassesMarkTheCardsWhileShown)
{
    g_robot_plugin_card_class[1][14] = 1;  // spade ace good
    g_robot_plugin_card_class[1][13] = -1; // spade king bad
    g_robot_plugin_state = 2;
    paint();
    auto foot = [&](int suit, int rank) {
        const RECT &r = g_paint_card_rects[suit][rank];
        return pixel(r.left + 4, r.bottom - 2);
    };
    EXPECT_EQ(PAINT_CLASS_GOOD, foot(1, 14));
    EXPECT_EQ(PAINT_CLASS_BAD, foot(1, 13));
    EXPECT_NE(PAINT_CLASS_GOOD, foot(1, 7));
    EXPECT_NE(PAINT_CLASS_BAD, foot(1, 7));
    g_robot_plugin_state = 1; // a card since: the classes are not shown
    paint();
    EXPECT_NE(PAINT_CLASS_GOOD, foot(1, 14));
    EXPECT_NE(PAINT_CLASS_BAD, foot(1, 13));

    // Text style: West's spade ten good, eight bad.
    g_cfg_pictures_of_cards = 0;
    g_robot_plugin_card_class[1][10] = 1;
    g_robot_plugin_card_class[1][8] = -1;
    g_robot_plugin_state = 2;
    paint();
    const RECT &ten = g_paint_card_rects[1][10], &eight = g_paint_card_rects[1][8];
    EXPECT_EQ(PAINT_CLASS_GOOD, pixel(ten.left + 2, ten.bottom - 2));
    EXPECT_EQ(PAINT_CLASS_BAD, pixel(eight.left + 2, eight.bottom - 2));
    EXPECT_TRUE(save_table("table_analysis_text_style.png"));
    g_robot_plugin_state = 0;
    memset(g_robot_plugin_card_class, 0, sizeof g_robot_plugin_card_class);
}
