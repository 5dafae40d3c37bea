// The board-set editor's "New" under Wine: the "Create deals" dialog
// (NEWDEALSET, the real template and procedure) run over the real movie
// window, as the platform runs a modal dialog, with its fields filled and
// its buttons pressed; the board set it leaves behind.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/movie_board.h"
#include "movie/movie_board_set.h"
#include "movie/movie_lobby_actions.h"
#include "movie/win/movie_window_win.h"
#include "settings/cfg_settings.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"

namespace {

const int kEvent = 1355, kSegment = 1347, kFirst = 1067, kLast = 1353, kEmpty = 1348, kRandom = 1349,
          kCopy = 1354, kOneTable = 1350, kImps = 1351, kBam = 1352, kHelp = 1071;

// What the test does on the dialog while it is up, and what it saw.
std::function<void(HWND)> g_steps;
struct Seen {
    int runs = 0;
    HWND owner = nullptr;
    bool still_open = false; // the dialog had not ended when the steps were done
} g_seen;

INT_PTR run_newdealset(const char *name)
{
    if (strcmp(name, "NEWDEALSET") != 0)
        return IDCANCEL;
    g_seen.runs++;
    g_seen.owner = g_fake.dialog_owner;
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, g_fake.dialog_owner, g_fake.dialog_proc,
                                     g_fake.dialog_param);
    if (!dialog)
        return -1;
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    if (g_steps)
        g_steps(dialog);
    // EndDialog hides a dialog made this way.
    g_seen.still_open = IsWindowVisible(dialog) != 0;
    DestroyWindow(dialog);
    return g_seen.still_open ? IDCANCEL : IDOK;
}

std::string item_text(HWND dialog, int id)
{
    char text[1100] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void click(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    ASSERT_TRUE(control) << "no control " << id;
    ASSERT_TRUE(IsWindowVisible(control) && IsWindowEnabled(control)) << "control " << id << " not usable";
    SendMessageA(control, BM_CLICK, 0, 0);
    pump_messages(10);
}

void fill(HWND dialog, const char *event, const char *segment, const char *first, const char *last)
{
    SetDlgItemTextA(dialog, kEvent, event);
    SetDlgItemTextA(dialog, kSegment, segment);
    SetDlgItemTextA(dialog, kFirst, first);
    SetDlgItemTextA(dialog, kLast, last);
}

std::string row_text(int room, int index)
{
    const char *t = g_movie_set_rows[room][index].movie_text;
    return t ? t : "";
}

// The cards of a board text's hands ("md|" up to the next "|"), counted.
int cards_in(const std::string &text)
{
    const size_t md = text.find("md|");
    if (md == std::string::npos)
        return 0;
    const size_t end = text.find('|', md + 3);
    int n = 0;
    for (size_t i = md + 4; i < end; i++)
        n += strchr("AKQJT98765432", text[i]) != nullptr;
    return n;
}

class NewDealSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        g_net_online = 0;
        g_lobby_view = -1;
        g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
        g_fake.boxes.clear();
        g_fake.shell_files.clear();
        g_fake.dialogs.clear();
        g_fake.dialog_answer = run_newdealset;
        g_steps = nullptr;
        g_seen = Seen();
        g_movie_window_x = g_movie_window_y = 10;
        g_movie_window_minimized = 0;
        movie_open_window();
        ASSERT_TRUE(g_movie_window);
        ShowWindow(g_movie_window, SW_SHOW);
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        g_steps = nullptr;
        if (g_movie_window)
            DestroyWindow(g_movie_window);
        movie_clear_results(0, MOVIE_SET_BOARDS);
        destroy_test_main_window();
    }

    HWND item(int id) { return GetDlgItem(g_movie_window, id); }
    bool enabled(int id) { return item(id) && IsWindowEnabled(item(id)); }
    // "New" on the movie window, the dialog run with the steps.
    void press_new(std::function<void(HWND)> steps)
    {
        g_steps = std::move(steps);
        ASSERT_TRUE(enabled(3025)) << "no usable New";
        SendMessageA(item(3025), BM_CLICK, 0, 0);
        pump_messages(20);
        ASSERT_EQ(1, g_seen.runs) << "New did not run the dialog";
    }
    void store(int room, int index, const std::string &text)
    {
        ASSERT_EQ(1, movie_set_row_text(g_movie_set_rows[room][index], text.c_str()));
    }
};

// Catches: the dialog not owned by the movie window; its fields not
// showing the set as it stands (names, range, the format of the set),
// "Empty" not the source at start; the catalogue texts not set (caption
// and labels); Cancel changing the set.
TEST_F(NewDealSet, OpensOnTheSetAsItStandsAndCancelKeepsIt)
{
    util_copy_text(g_movie_set_event, MOVIE_EVENT_SIZE, "Club Night");
    util_copy_text(g_movie_set_segment, MOVIE_SEGMENT_SIZE, "Round 2");
    g_movie_first_board = 3;
    g_movie_last_board = 9;
    g_movie_set_scoring = 'B';
    store(0, 0, "st||md|3SA|");
    std::string caption;
    bool empty = false, bam = false, others = true;
    std::string labels[4];
    press_new([&](HWND dialog) {
        char text[200] = "";
        GetWindowTextA(dialog, text, sizeof text);
        caption = text;
        EXPECT_EQ("Club Night", item_text(dialog, kEvent));
        EXPECT_EQ("Round 2", item_text(dialog, kSegment));
        EXPECT_EQ("3", item_text(dialog, kFirst));
        EXPECT_EQ("9", item_text(dialog, kLast));
        empty = IsDlgButtonChecked(dialog, kEmpty) == BST_CHECKED;
        bam = IsDlgButtonChecked(dialog, kBam) == BST_CHECKED;
        others = IsDlgButtonChecked(dialog, kRandom) || IsDlgButtonChecked(dialog, kCopy) ||
                 IsDlgButtonChecked(dialog, kOneTable) || IsDlgButtonChecked(dialog, kImps);
        labels[0] = item_text(dialog, 1358);
        labels[1] = item_text(dialog, 1357);
        labels[2] = item_text(dialog, 1360);
        labels[3] = item_text(dialog, kImps);
        click(dialog, IDCANCEL);
    });
    EXPECT_EQ(g_movie_window, g_seen.owner);
    EXPECT_FALSE(g_seen.still_open) << "Cancel ends the dialog";
    EXPECT_EQ("Create deals", caption);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(bam) << "the set is board-a-match";
    EXPECT_FALSE(others);
    EXPECT_EQ("Event name:", labels[0]);
    EXPECT_EQ("Number of first board:", labels[1]);
    EXPECT_EQ("Deal source", labels[2]);
    EXPECT_EQ("2 tables IMPs", labels[3]);
    EXPECT_EQ(3, g_movie_first_board);
    EXPECT_EQ(9, g_movie_last_board);
    EXPECT_EQ('B', g_movie_set_scoring);
    EXPECT_EQ("st||md|3SA|", row_text(0, 0));
}

// Catches: a bad range accepted or the set changed by it; the message not
// the program's own text, caption and warning icon; the dialog ended by a
// refused OK (the user's typing lost); the good range then not taken.
TEST_F(NewDealSet, ABadRangeIsRefusedAndTheDialogStays)
{
    store(0, 0, "st||md|3SA|");
    const char *const bad[][2] = {{"1", "65"}, {"0", "5"}, {"5", "4"}, {"", "8"}};
    size_t boxes = 0;
    bool stayed = true;
    press_new([&](HWND dialog) {
        for (const auto &range : bad) {
            fill(dialog, "E", "S", range[0], range[1]);
            click(dialog, IDOK);
            stayed = stayed && IsWindowVisible(dialog);
            boxes++;
        }
        fill(dialog, "E", "S", "1", "64");
        click(dialog, IDOK);
    });
    ASSERT_EQ(boxes, g_fake.boxes.size());
    for (const FakeBox &box : g_fake.boxes) {
        EXPECT_EQ("Illegal values for first and/or last board", box.text);
        EXPECT_EQ("Error", box.caption);
        EXPECT_EQ((UINT)(MB_OK | MB_ICONWARNING), box.type);
    }
    EXPECT_TRUE(stayed) << "a refused range ends the dialog";
    EXPECT_FALSE(g_seen.still_open) << "1-64 is a good range";
    EXPECT_EQ(1, g_movie_first_board);
    EXPECT_EQ(64, g_movie_last_board);
    EXPECT_EQ("", row_text(0, 0)) << "Empty: the old board is gone";
    EXPECT_FALSE(enabled(3026)) << "64 boards: no Add";
    EXPECT_TRUE(enabled(3027));
}

// Catches: "Random" dealing only some boards, one room only, or hands
// short of 13 cards; the format not taken ('I' for two tables IMPs); the
// names not read into the set's header (with the commas and bars that
// would break the file's header), or not shown in the window's fields;
// annotation left on; the first board not the one shown; Delete not
// offered for a set of several boards.
TEST_F(NewDealSet, RandomDealsEveryBoardOfBothRooms)
{
    SendMessageA(item(3028), BM_CLICK, 0, 0); // annotation on
    ASSERT_EQ(1, g_movie_annotating);
    press_new([&](HWND dialog) {
        fill(dialog, "Spring, Teams|Final", "Round 1", "17", "32");
        click(dialog, kRandom);
        click(dialog, kImps);
        click(dialog, IDOK);
    });
    EXPECT_FALSE(g_seen.still_open);
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_EQ(17, g_movie_first_board);
    EXPECT_EQ(32, g_movie_last_board);
    EXPECT_EQ('I', g_movie_set_scoring);
    for (int index = 0; index < 16; index++) {
        SCOPED_TRACE("board " + std::to_string(17 + index));
        EXPECT_EQ(52, cards_in(row_text(0, index)));
        EXPECT_EQ(row_text(0, index), row_text(1, index));
    }
    EXPECT_EQ("", row_text(0, 16));
    EXPECT_NE(row_text(0, 0), row_text(0, 1)) << "each board its own deal";
    EXPECT_STREQ("Spring  Teams Final", g_movie_set_event);
    EXPECT_STREQ("Round 1", g_movie_set_segment);
    char field[80] = "";
    GetWindowTextA(item(3029), field, sizeof field);
    EXPECT_STREQ("Spring  Teams Final", field);
    EXPECT_EQ(0, g_movie_annotating) << "annotation ends";
    EXPECT_EQ(17, g_movie_current_board);
    EXPECT_EQ(17, g_movie_loaded_board);
    EXPECT_EQ(0, g_movie_loaded_room);
    int south = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            south += abs(g_movie_owners[suit][rank]) == 1;
    EXPECT_EQ(13, south) << "board 17's hands are shown";
    EXPECT_TRUE(enabled(3027)) << "16 boards: Delete";
    EXPECT_TRUE(enabled(3026));
}

// Catches: "Copy" clearing the boards it should keep, or keeping those
// past the new range; the board being edited lost (its unsaved cards not
// stored before the set is cut); the format kept when another is chosen.
TEST_F(NewDealSet, CopyWithASmallerRangeKeepsTheFirstBoards)
{
    g_movie_first_board = 1;
    g_movie_last_board = 6;
    for (int index = 0; index < 6; index++)
        store(0, index, "st||md|3SA|ah|Board " + std::to_string(index + 1) + "|");
    // Board 1 is being edited: its deal is typed in but not yet stored.
    g_movie_current_board = g_movie_loaded_board = 1;
    g_movie_set_room = g_movie_loaded_room = 0;
    util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE,
                   "md|3SAKQJH432D432C432,ST987H765D765C765,S6543HT98DT98CT98,|");
    movie_parse_board_text(1);
    press_new([&](HWND dialog) {
        fill(dialog, "E", "S", "1", "3");
        click(dialog, kCopy);
        click(dialog, kOneTable);
        click(dialog, IDOK);
    });
    EXPECT_FALSE(g_seen.still_open);
    EXPECT_EQ(1, g_movie_first_board);
    EXPECT_EQ(3, g_movie_last_board);
    EXPECT_EQ('P', g_movie_set_scoring);
    EXPECT_EQ(52, cards_in(row_text(0, 0))) << "the edited board 1 was kept: " << row_text(0, 0);
    EXPECT_EQ("st||md|3SA|ah|Board 2|", row_text(0, 1));
    EXPECT_EQ("st||md|3SA|ah|Board 3|", row_text(0, 2));
    for (int index = 3; index < 6; index++)
        EXPECT_EQ("", row_text(0, index)) << "board " << index + 1 << " is past the range";
    EXPECT_EQ(1, abs(g_movie_owners[1][14])) << "board 1 shown with its deal";
}

// Catches: Help not opening the page of its own, in the user's language,
// under the help site; Help ending the dialog.
TEST_F(NewDealSet, HelpOpensTheCreateDealsPage)
{
    const int language = g_app_help_language;
    const std::string site = g_cfg_help_site;
    util_copy_text(g_cfg_help_site, CFG_HELP_SITE_SIZE, "https://help.corvane.example/");
    g_app_help_language = 5;
    bool open_after = false;
    press_new([&](HWND dialog) {
        click(dialog, kHelp);
        open_after = IsWindowVisible(dialog) != 0;
        click(dialog, IDCANCEL);
    });
    g_app_help_language = language;
    util_copy_text(g_cfg_help_site, CFG_HELP_SITE_SIZE, site.c_str());
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ("https://help.corvane.example/help/5/createdealset.html", g_fake.shell_files[0]);
    EXPECT_TRUE(open_after);
}

} // namespace
