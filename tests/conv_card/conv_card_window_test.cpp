// The "CONVCARD" window in the test's process: the card it opens on for
// where the user is, its caption and buttons, Ours and Theirs, and the
// card files through the file dialogs' stand-in.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bidding/conv_card.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"

namespace {

const char kLanguages[] = "Z:" CORVANE_SOURCE_DIR "/languages/";

enum { APPROACH = 1182, NT1_MIN = 1183, OURS = 1187, THEIRS = 1189, USE = 1190, OPEN = 1191, SAVE = 1192 };

class ConvCardWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_GE(lang_load_table("09", &g_lang_english_table, kLanguages, "c"), 0);
    }
    void SetUp() override
    {
        g_app_instance = GetModuleHandleA(nullptr);
        g_fake = FakePlatform();
        for (int card = 0; card < 3; card++)
            conv_clear_card(card);
    }
    void TearDown() override
    {
        if (g_conv_card_window)
            DestroyWindow(g_conv_card_window);
        g_lobby_view = 0;
        g_net_own_seat = -1;
        g_net_table_kind = -1;
    }
    static std::string caption()
    {
        char text[100] = "";
        GetWindowTextA(g_conv_card_window, text, sizeof text);
        return text;
    }
    static bool on(int id) { return IsWindowEnabled(GetDlgItem(g_conv_card_window, id)) != 0; }
    static void press(int id) { SendMessageA(g_conv_card_window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static std::string text(int id)
    {
        char out[200] = "";
        GetDlgItemTextA(g_conv_card_window, id, out, sizeof out);
        return out;
    }
};

// Catches: the default card chosen without the seat (North must see the
// opponents' card first), "Use" offered on the opponents' card or away from
// a table, Ours and Theirs offered with no table, and Ours/Theirs showing
// the wrong side for the seat.
TEST_F(ConvCardWindow, OpensOnTheCardForTheSeatWithItsCaptionAndButtons)
{
    strcpy(g_conv_card_ew.approach, "ew card");
    strcpy(g_conv_card_ns.approach, "ns card");
    const struct {
        int view, seat, kind;
        const char *caption, *approach;
        bool use, ours;
    } cases[] = {
        {0, -1, -1, "Work convention card", "", false, false},           // no table
        {-4, 3, 1, "Opponents' convention card", "ew card", false, true}, // North
        {-4, 1, 1, "Opponents' convention card", "ew card", false, true}, // South
        {-4, 2, 1, "Opponents' convention card", "ns card", false, true}, // West
        {-4, -1, 1, "Our convention card", "ns card", false, true},      // watching
        {-4, 1, 98, "Opponents' convention card", "ew card", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "view " << c.view << " seat " << c.seat << " kind " << c.kind);
        g_lobby_view = c.view;
        g_net_own_seat = c.seat;
        g_net_table_kind = c.kind;
        conv_open_card_window(-1);
        ASSERT_NE(nullptr, g_conv_card_window);
        EXPECT_EQ(c.caption, caption());
        EXPECT_EQ(c.approach, text(APPROACH));
        EXPECT_EQ(c.use, on(USE));
        if (c.kind != 98)
            EXPECT_EQ(c.ours, on(OURS));
        DestroyWindow(g_conv_card_window);
        EXPECT_EQ(nullptr, g_conv_card_window);
    }
    // West turns to his own side, then back to the opponents'.
    g_lobby_view = -4;
    g_net_own_seat = 2;
    g_net_table_kind = 1;
    conv_open_card_window(-1);
    press(OURS);
    EXPECT_EQ("Our convention card", caption());
    EXPECT_EQ("ew card", text(APPROACH));
    EXPECT_TRUE(on(USE));
    press(THEIRS);
    EXPECT_EQ("Opponents' convention card", caption());
    EXPECT_EQ("ns card", text(APPROACH));
    EXPECT_FALSE(on(USE));
}

// Catches: the save dialog not titled or filtered as the card files are,
// ".txt" not added, a failed write reported as nothing; and an open that
// reads past 5,499 bytes or clears the card first.
TEST_F(ConvCardWindow, CardFilesSavedAndOpened)
{
    TempFolder folder;
    conv_open_card_window(2);
    SetDlgItemTextA(g_conv_card_window, APPROACH, "Two over one");
    g_fake.file_answer = folder / "mine";
    press(SAVE);
    ASSERT_EQ(1u, g_fake.file_dialogs.size());
    EXPECT_TRUE(g_fake.file_dialogs[0].save);
    EXPECT_EQ("Save Convention Card", g_fake.file_dialogs[0].title);
    EXPECT_EQ("convcards", g_fake.file_dialogs[0].folder);
    EXPECT_EQ(0u, read_file(folder / "mine.txt").find("^APPROACH=Two over one\r\n^1NTMIN=\r\n"));
    EXPECT_TRUE(g_fake.boxes.empty());

    g_fake.file_answer = folder / "no such folder\\card";
    press(SAVE);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Error", g_fake.boxes[0].caption);
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("card.txt")) << g_fake.boxes[0].text;

    // 5,499 bytes are read: a key that starts at byte 5,490 keeps what fits.
    std::string big = "^1NTMIN=15\r\n^FILLER=";
    big += std::string(5490 - 2 - big.size(), 'x') + "\r\n";
    big += "^2C=abcdefghijk\r\n";
    write_file(folder / "big.txt", big);
    g_fake.file_answer = folder / "big.txt";
    press(OPEN);
    EXPECT_EQ("Work convention card", caption());
    EXPECT_EQ("15", text(NT1_MIN));
    EXPECT_EQ("Two over one", text(APPROACH)); // not cleared first
    EXPECT_STREQ("abcde", g_conv_card_work.two_clubs);
}

} // namespace
