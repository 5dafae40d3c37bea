// The main window's toolbar under Wine, read back from the real control:
// the button set of each situation with its pictures, initial states and
// hidden buttons, the records of a shorter build after a longer one, the
// tool-tip texts the window answers, and the button-state rules.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "bidding/robot_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_play.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"
#include "tourney/trn_services.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

namespace {

// Resets the state every situation below starts from: offline, no view,
// no document, no match, no table.
void reset_situation()
{
    g_net_online = 0;
    g_lobby_view = -1;
    g_lobby_current_room = -1;
    g_lobby_problem_active = 0;
    g_lobby_problem_layout = 0;
    g_lobby_kestrum_mode = 0;
    g_trainer_document_mode = 0;
    g_deal_match_building[0] = 0;
    g_rules_board_remap_on = 0;
    g_tbl_deal_list_level = 0;
    g_tbl_view_mode = 0;
    g_app_command_file[0] = 0;
    g_movie_problem_movie_loaded = 0;
    g_robot_plugin_state = 0;
    g_app_bubble_prompt = 0;
    g_tbl_text_pane_on = 0;
    g_net_own_seat = -1;
    g_net_own_player = 0;
    g_net_table_kind = -1;
    g_srv_deal_state = 0;
    g_srv_deal_running = 0;
    memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
    g_res_declarer = 0;
    g_prob_dummy_seat = -1;
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    g_deal_phase = 0;
    g_deal_contract_tricks = 0;
    g_net_claim_state = g_net_undo_state = g_net_redeal_state = 0;
    g_tbl_user_acted = 0;
    g_cfg_pictures_of_cards = 1;
    g_tbl_saved_pictures_of_cards = -99;
    g_cfg_big_deal = -1;
    g_lobby_nav.open_item = nullptr;
}

class TblToolbar : public ::testing::Test {
protected:
    // The real pointer is the display's: no other test may move it meanwhile.
    ScreenLock screen_lock_;
    void SetUp() override
    {
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        reset_situation();
    }
    void TearDown() override
    {
        reset_situation();
        destroy_test_main_window();
    }
    HWND create()
    {
        EXPECT_EQ(1, tbl_create_main_window());
        return g_tbl_main_window;
    }
};

// One button as the control reports it; a separator has command 0.
struct Button {
    int command, tile, state;
    bool hidden;
    bool operator==(const Button &o) const
    {
        return command == o.command && (command == 0 || (tile == o.tile && state == o.state && hidden == o.hidden));
    }
};

std::string show(const std::vector<Button> &v)
{
    std::string s;
    for (const Button &b : v) {
        if (b.command == 0) {
            s += "| ";
            continue;
        }
        s += std::to_string(b.command) + "/" + std::to_string(b.tile) + (b.state == 4 ? "E" : b.state == 0 ? "G" : "?") +
             (b.hidden ? "h " : " ");
    }
    return s;
}

std::vector<Button> read_toolbar()
{
    std::vector<Button> v;
    HWND bar = g_tbl_toolbar_window;
    if (!bar)
        return v;
    int count = (int)SendMessageA(bar, TB_BUTTONCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        TBBUTTON b = {};
        SendMessageA(bar, TB_GETBUTTON, (WPARAM)i, (LPARAM)&b);
        if (b.fsStyle & BTNS_SEP) {
            v.push_back({0, 0, 0, false});
            continue;
        }
        bool hidden = SendMessageA(bar, TB_ISBUTTONHIDDEN, (WPARAM)b.idCommand, 0) != 0;
        v.push_back({b.idCommand, b.iBitmap, b.fsState & ~TBSTATE_HIDDEN, hidden});
    }
    return v;
}

// Spelling of the expected sets: E enabled, G greyed, H hidden.
const int E = 4, G = 0;
Button b(int command, int tile, int state, bool hidden = false)
{
    return {command, tile, state, hidden};
}
const Button SEP = {0, 0, 0, false};
const bool H = true;

int state_of(int command)
{
    return (int)SendMessageA(g_tbl_toolbar_window, TB_GETSTATE, (WPARAM)command, 0);
}

} // namespace

// Faults: a set that chooses the wrong strip tiles, initial states or
// present-when rows, a wrong choice of set for the situation, a hiding step
// that is missing or hides the wrong button, the back-button rule.
TEST_F(TblToolbar, EachSituationBuildsItsSetOnTheRealControl)
{
    struct Case {
        const char *what;
        std::function<void()> situation;
        std::vector<Button> expected;
    } cases[] = {
        {"offline viewer set with a movie",
         [] { open_sample_deal_face_up(); },
         {b(1146, 0, E), SEP, b(1076, 2, E, H), b(1077, 3, G, H), b(1078, 4, G, H), b(1143, 5, G),
          b(1031, 6, G), b(1065, 7, G), b(1030, 8, G), b(104, 9, G, H), b(1064, 10, G), SEP, SEP,
          b(1024, 11, E, H), b(1047, 12, E, H), b(1043, 13, E, H), SEP, b(1142, 16, E), b(1081, 17, E),
          b(1111, 18, E), b(1032, 19, E), b(1109, 20, E, H), SEP, b(1095, 22, E), SEP, b(1071, 26, E)}},
        {"viewer set in a deal list: list separators, contents and chapters shown",
         [] { g_tbl_deal_list_level = 1; },
         {b(1146, 0, E), SEP, b(1076, 2, E), b(1077, 3, G), b(1078, 4, G), SEP, SEP, b(1143, 5, G),
          b(1031, 6, G), b(1065, 7, G), SEP, SEP, b(1030, 8, G), b(104, 9, G, H), b(1064, 10, G), SEP,
          SEP, b(1024, 11, E, H), b(1047, 12, E, H), b(1043, 13, E, H), SEP, b(1142, 16, E),
          b(1081, 17, E), b(1111, 18, E), b(1032, 19, E), b(1109, 20, E, H), SEP, b(1095, 22, E), SEP,
          b(1071, 26, E)}},
        {"single problem: big deal hidden, problem text hidden",
         [] {
             g_lobby_problem_active = 1;
             g_trainer_document_mode = 1;
             g_movie_problem_movie_loaded = 1;
         },
         {b(1146, 0, E), SEP, b(1076, 2, E), b(1077, 3, G), b(1078, 4, G), SEP, SEP, b(1143, 5, G),
          b(1031, 6, G), b(1065, 7, G), SEP, SEP, b(1030, 8, G), b(104, 9, G, H), b(1064, 10, G), SEP,
          SEP, b(1024, 11, E, H), b(1047, 12, E, H), b(1043, 13, E, H), SEP, b(1142, 16, E),
          b(1081, 17, E), b(1111, 18, E, H), b(1032, 19, E), b(1109, 20, E, H), SEP, b(1095, 22, E),
          SEP, b(1071, 26, E)}},
        {"problem file in view 9 with its commentary movie: problem text shown",
         [] {
             g_lobby_view = 9;
             g_trainer_document_mode = 1;
             g_movie_problem_movie_loaded = 1;
         },
         {b(1146, 0, E), SEP, b(1076, 2, E, H), b(1077, 3, G, H), b(1078, 4, G, H), b(1143, 5, G),
          b(1031, 6, G), b(1065, 7, G), b(1030, 8, G), b(104, 9, G, H), b(1064, 10, G), SEP, SEP,
          b(1024, 11, E), b(1047, 12, E, H), b(1043, 13, E, H), SEP, b(1142, 16, E), b(1081, 17, E),
          b(1111, 18, E), b(1032, 19, E), b(1109, 20, E, H), SEP, b(1095, 22, E), SEP, b(1071, 26, E)}},
        {"offline match set, plug-in absent",
         [] {
             g_deal_match_building[0] = 1;
             g_robot_plugin_state = -1;
         },
         {b(1146, 0, E), SEP, b(1047, 2, G), b(1043, 3, G), b(1140, 4, G), b(1044, 5, G), SEP,
          b(1031, 6, G), b(1030, 7, G), b(1064, 8, G), b(1065, 9, G), SEP, b(1142, 12, E), b(1081, 13, G),
          b(1032, 14, G), b(1111, 15, E), SEP, b(40109, 16, G, H), b(1095, 17, E), SEP, b(1071, 21, E)}},
        {"offline match set by remapped boards: the room offered, the score sheet hidden",
         [] { g_rules_board_remap_on = 1; },
         {b(1146, 0, E), SEP, b(1047, 2, G, H), b(1043, 3, G), b(1140, 4, G), b(1044, 5, G), SEP,
          b(1031, 6, G), b(1030, 7, G), b(1064, 8, G), b(1065, 9, G), SEP, b(1142, 12, E), b(1081, 13, G),
          b(1032, 14, G), b(1111, 15, E), SEP, b(40109, 16, G), b(1095, 17, E), SEP, b(1071, 21, E)}},
        {"online table set at a table",
         [] {
             g_net_online = 1;
             g_lobby_view = -4;
         },
         {b(40122, 0, E), b(1146, 1, E, H), SEP, b(40128, 2, G), b(40111, 3, G), b(40124, 4, E),
          b(40116, 5, G), b(1048, 6, G), SEP, b(40112, 10, E), b(40114, 11, G), b(40113, 12, G),
          b(40115, 13, G), SEP, b(1142, 14, E), b(1081, 15, E), b(1111, 16, E), SEP, b(1156, 21, E),
          b(40134, 18, E), b(1071, 19, E)}},
        {"money-room set in view 17 outside a money room",
         [] {
             g_net_online = 1;
             g_lobby_view = 17;
         },
         {b(40122, 0, E), b(1164, 1, E), SEP, b(1048, 3, G), SEP, b(40112, 4, E), SEP, b(1142, 5, E),
          b(1081, 6, E), b(1111, 7, E), SEP, b(40134, 8, E), b(1071, 9, E)}},
        {"money-room set wins at a table in a money room",
         [] {
             g_net_online = 1;
             g_lobby_view = -4;
             g_lobby_current_room = 90;
         },
         {b(40122, 0, E), b(1164, 1, E), SEP, b(1048, 3, G), SEP, b(40112, 4, E), SEP, b(1142, 5, E),
          b(1081, 6, E), b(1111, 7, E), SEP, b(40134, 8, E), b(1071, 9, E)}},
        {"training set in view -5",
         [] {
             g_net_online = 1;
             g_lobby_view = -5;
         },
         {b(40122, 0, E), SEP, b(1077, 1, G), b(1078, 2, G), b(1031, 4, G), b(1030, 6, G), b(1048, 7, G),
          b(1024, 8, G), b(1144, 9, G), b(1145, 10, G), SEP, b(40112, 11, E), SEP, b(1142, 15, E),
          b(1081, 16, E), b(1111, 17, E), SEP, b(1156, 22, E), b(40134, 19, E), b(1071, 20, E)}},
        {"online viewer set in a lesson view: chat, no movie window",
         [] {
             g_net_online = 1;
             g_lobby_view = -10;
         },
         {b(40122, 1, E), SEP, b(1076, 2, E, H), b(1077, 3, G, H), b(1078, 4, G, H), b(1143, 5, G),
          b(1031, 6, G), b(1065, 7, G), b(1030, 8, G), b(104, 9, G, H), b(1064, 10, G), SEP, SEP,
          b(1024, 11, E, H), b(1047, 12, E, H), b(1043, 13, E, H), SEP, b(1142, 16, E), b(1081, 17, E),
          b(1111, 18, E), b(1032, 19, E), b(1109, 20, E, H), SEP, b(1095, 22, E), SEP, b(40112, 23, E),
          b(1071, 26, E)}},
        {"online, a problem of the service's pages at the table: the viewer set, its leave button "
         "back to the page",
         [] {
             static ContentItem problem;
             problem.kind = "zt";
             g_net_online = 1;
             g_lobby_view = -2;
             g_trainer_document_mode = 1;
             g_lobby_nav.open_item = &problem;
         },
         {b(40122, 1, E), SEP, b(1076, 2, E, H), b(1077, 3, G, H), b(1078, 4, G, H), b(1143, 5, G),
          b(1031, 6, G), b(1065, 7, G), b(1030, 8, G), b(104, 9, G, H), b(1064, 10, G), SEP, SEP,
          b(1024, 11, E, H), b(1047, 12, E, H), b(1043, 13, E, H), SEP, b(1142, 16, E), b(1081, 17, E),
          b(1111, 18, E), b(1032, 19, E), b(1109, 20, E, H), SEP, b(1095, 22, E), SEP, b(40112, 23, E),
          b(40134, 24, E), b(1071, 26, E)}},
        {"online, a problem file opened outside the service's pages has no toolbar",
         [] {
             g_net_online = 1;
             g_lobby_view = -2;
             g_trainer_document_mode = 1;
         },
         {}},
        {"started with a file: no separator after the back button, which stays hidden",
         [] { lstrcpyA(g_app_command_file, "deal.lin"); },
         {b(1146, 0, E, H), b(1076, 2, E, H), b(1077, 3, G, H), b(1078, 4, G, H), b(1143, 5, G),
          b(1031, 6, G), b(1065, 7, G), b(1030, 8, G), b(104, 9, G, H), b(1064, 10, G), SEP, SEP,
          b(1024, 11, E, H), b(1047, 12, E, H), b(1043, 13, E, H), SEP, b(1142, 16, E), b(1081, 17, E),
          b(1111, 18, E), b(1032, 19, E), b(1109, 20, E, H), SEP, b(1095, 22, E), SEP, b(1071, 26, E)}},
        {"a problem file played offline has no toolbar",
         [] { g_trainer_document_mode = 1; },
         {}},
    };
    create();
    ASSERT_NE(nullptr, g_tbl_main_window);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reset_situation();
        c.situation();
        tbl_recreate_toolbar();
        std::vector<Button> got = read_toolbar();
        EXPECT_TRUE(got == c.expected) << "got:      " << show(got) << "\nexpected: " << show(c.expected);
        if (!c.expected.empty()) {
            ASSERT_NE(nullptr, g_tbl_toolbar_window);
            EXPECT_EQ(g_tbl_main_window, GetParent(g_tbl_toolbar_window));
        } else {
            EXPECT_EQ(nullptr, g_tbl_toolbar_window);
        }
    }
}

// Faults: a shorter build reading the records a longer one left behind (no
// end record), a picture counted by tile where its place is meant or the
// reverse, the two extra places of the lesson views, a picture offset for
// the tile that the text strips lack.
TEST_F(TblToolbar, PictureOffsetsComeFromTheLastBuildOnly)
{
    create();
    tbl_recreate_toolbar(); // offline viewer set: 29 records
    EXPECT_EQ(18 * 40, tbl_toolbar_button_x(CMD_PRINT, 0)) << "18 buttons before it, hidden ones counted";
    g_net_online = 1;
    g_lobby_view = -4;
    tbl_recreate_toolbar(); // table set: 21 records
    EXPECT_EQ(-1, tbl_toolbar_button_x(CMD_PRINT, 0)) << "only the longer viewer set held it";
    EXPECT_EQ(-1, tbl_toolbar_button_x(CMD_TOGGLE_SOUND, 1));
    EXPECT_EQ(16 * 40, tbl_toolbar_button_x(CMD_HELP, 0));
    EXPECT_EQ((19 - 1) * 40, tbl_toolbar_button_x(CMD_HELP, 1)) << "by its tile";
    EXPECT_EQ(-1, tbl_toolbar_button_x(CMD_LEAVE_TABLE, 1)) << "tile 0 has no picture in the text strips";
    g_lobby_view = -10;
    tbl_recreate_toolbar(); // online viewer set
    EXPECT_EQ(22 * 40, tbl_toolbar_button_x(CMD_HELP, 0)) << "20 buttons before it, two more past the tenth";
    g_trainer_document_mode = 1;
    g_net_online = 0;
    g_lobby_view = -1;
    tbl_recreate_toolbar(); // no toolbar: the records of the last build answer
    EXPECT_EQ(nullptr, g_tbl_toolbar_window);
    EXPECT_EQ(6 * 40, tbl_toolbar_button_x(CMD_GO_TO_END, 0));
}

namespace {

std::string tip(int command)
{
    NMTTDISPINFOA info = {};
    info.hdr.hwndFrom = g_tbl_toolbar_window;
    info.hdr.idFrom = (UINT_PTR)command;
    info.hdr.code = TTN_NEEDTEXTA;
    lstrcpyA(info.szText, "stale");
    SendMessageA(g_tbl_main_window, WM_NOTIFY, (WPARAM)command, (LPARAM)&info);
    if (info.lpszText != info.szText)
        return "(text not in the record)";
    return info.szText;
}

void load_english()
{
    ASSERT_EQ(1, load_english_catalogue());
    ASSERT_EQ(0, g_cfg_fatal_error);
}

} // namespace

// Faults: a tip chosen once instead of at each request (1111 does not
// follow BIG_DEAL), a stale text left for an id without an entry, the
// robot's name looked up as a key, the leave button's rule order, the
// placeholder of the home view left unfilled.
TEST_F(TblToolbar, TheWindowAnswersEachTipRequestWithTheTextOfTheMoment)
{
    load_english();
    create();
    struct Case {
        const char *what;
        std::function<void()> situation;
        int command;
        const char *text;
    } cases[] = {
        {"big deal on", [] { g_cfg_big_deal = 1; }, CMD_TOGGLE_BIG_DEAL, "Big deal off"},
        {"big deal off", [] { g_cfg_big_deal = -1; }, CMD_TOGGLE_BIG_DEAL, "Big deal on"},
        {"no entry", [] {}, 1025, ""},
        {"robot", [] {}, CMD_ROBOT, "Tovo"},
        {"pictures of cards", [] {}, CMD_CARD_PICTURES, "Show hands as text"},
        {"hands as text", [] { g_cfg_pictures_of_cards = -1; }, CMD_CARD_PICTURES, "Show cards as pictures"},
        {"go to start in a problem file's match set",
         [] {
             g_trainer_document_mode = 1;
             g_deal_match_building[0] = 1;
         },
         CMD_GO_TO_START, ""},
        {"go to start in a match set", [] { g_deal_match_building[0] = 1; }, CMD_GO_TO_START, "Start of board"},
        {"leave from the home view", [] { g_lobby_view = 0; }, CMD_LEAVE_TABLE, "Back to Corvane"},
        {"leave a table",
         [] {
             g_lobby_view = -4;
             g_net_table_kind = 1;
         },
         CMD_LEAVE_TABLE, "Leave the table"},
        {"a practice table falls through to the new look's text",
         [] {
             g_lobby_view = -4;
             g_net_table_kind = 100;
         },
         CMD_LEAVE_TABLE, "Lobby"},
        {"print the score sheet offline",
         [] { g_match_score_sheet_shown = 1; }, CMD_PRINT, "Print the score sheet"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reset_situation();
        g_match_score_sheet_shown = 0;
        c.situation();
        EXPECT_EQ(c.text, tip(c.command));
    }
    g_match_score_sheet_shown = 0;
}

namespace {

// A live deal at an online table: the user (player 11) in seat own_seat,
// South declares, every seat taken by a person.
void seat_user_at_a_live_deal(int own_seat)
{
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    g_srv_deal_state = 4333;
    g_srv_deal_running = 1;
    for (int s = 1; s <= 4; s++)
        g_srv_table_seats[s] = 10 + s;
    g_net_own_seat = own_seat;
    g_net_own_player = 10 + own_seat;
    g_res_declarer = 1;
    g_prob_dummy_seat = 3;
    g_deal_phase = 3;
    g_deal_contract_tricks = 10;
    g_tbl_user_acted = 1;
}

} // namespace

// Faults: the declarer's partner (the dummy) enabled for a claim once the
// play began; claim, undo and redeal left on with the thirteenth trick
// complete (or greyed before its fourth card).
TEST_F(TblToolbar, ClaimUndoAndRedealFollowTheSeatAndTheLastTrick)
{
    create();
    struct Case {
        const char *what;
        int own_seat, trick, position;
        int claim, undo, redeal;
    } cases[] = {
        {"declarer in trick 2", 1, 2, 1, E, E, E},
        {"defender in trick 2", 2, 2, 1, E, E, E},
        {"dummy in trick 2: no claim, no undo", 3, 2, 1, G, G, E},
        {"declarer before the last card of trick 13", 1, 13, 4, E, E, E},
        {"declarer with trick 13 complete", 1, 13, 5, G, G, G},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reset_situation();
        seat_user_at_a_live_deal(c.own_seat);
        tbl_recreate_toolbar();
        ASSERT_NE(nullptr, g_tbl_toolbar_window) << "the table set";
        g_prob_trick_number = c.trick;
        g_prob_trick_position = c.position;
        tbl_update_claim_button(); // and the undo rule after it
        tbl_update_redeal_button();
        EXPECT_EQ(c.claim, state_of(CMD_CLAIM));
        EXPECT_EQ(c.undo, state_of(CMD_UNDO));
        EXPECT_EQ(c.redeal, state_of(CMD_REDEAL));
    }
}

// Faults: a later 'Y' or 'N' saving the forced style over the user's own
// (the restore then brings back a forced style), the code taken with its
// case, the card-style button left enabled while a style is forced.
TEST_F(TblToolbar, AForcedCardStyleRestoresTheUsersFirstValue)
{
    create();
    tbl_recreate_toolbar(); // the viewer set holds 1081
    g_cfg_pictures_of_cards = -1; // the user reads hands as text
    struct Step {
        int code, setting, saved, button;
    } steps[] = {
        {'Y', 1, -1, G}, {'n', -1, -1, G}, {'Y', 1, -1, G}, {'y', 1, -1, G}, {0, -1, -99, E},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.code);
        EXPECT_EQ(s.setting, tbl_force_pictures_of_cards(s.code));
        EXPECT_EQ(s.setting, g_cfg_pictures_of_cards);
        EXPECT_EQ(s.saved, g_tbl_saved_pictures_of_cards);
        EXPECT_EQ(s.button, state_of(CMD_CARD_PICTURES));
    }
}

// Fault: the lobby's list view (3) leaving the match buttons on, or the
// content view (2) greying them too.
TEST_F(TblToolbar, ViewThreeGreysTheMatchButtonsViewTwoLeavesThem)
{
    create();
    g_deal_match_building[0] = 1;
    tbl_recreate_toolbar(); // the match set
    const int match_buttons[] = {CMD_SCORE_SHEET, CMD_SWITCH_ROOM, CMD_NEXT_MATCH_BOARD,
                                 CMD_PREVIOUS_MATCH_BOARD};
    for (int view : {2, 3}) {
        SCOPED_TRACE(view);
        for (int c : match_buttons)
            SendMessageA(g_tbl_toolbar_window, TB_SETSTATE, (WPARAM)c, MAKELPARAM(TBSTATE_ENABLED, 0));
        SendMessageA(g_tbl_toolbar_window, TB_SETSTATE, CMD_STEP_FORWARD, MAKELPARAM(TBSTATE_ENABLED, 0));
        g_lobby_view = view;
        tbl_grey_viewer_buttons();
        for (int c : match_buttons)
            EXPECT_EQ(view == 3 ? G : E, state_of(c)) << c;
        EXPECT_EQ(G, state_of(CMD_STEP_FORWARD)) << "greyed in both views";
    }
}

namespace {

// The tool-tip requests that reach the main window, as the window answered
// them (its own procedure runs first).
struct SeenTip {
    UINT code;
    int command;
    std::string text;
    bool text_in_record;
};
std::vector<SeenTip> g_seen_tips;
WNDPROC g_main_proc;

LRESULT CALLBACK watch_tips(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    const LRESULT result = CallWindowProcA(g_main_proc, window, message, wp, lp);
    if (message == WM_NOTIFY) {
        NMHDR *header = (NMHDR *)lp;
        if (header->code == TTN_NEEDTEXTA) {
            NMTTDISPINFOA *info = (NMTTDISPINFOA *)lp;
            g_seen_tips.push_back({header->code, (int)header->idFrom, info->szText,
                                   info->lpszText == info->szText});
        } else if (header->code == TTN_NEEDTEXTW) {
            g_seen_tips.push_back({header->code, (int)header->idFrom, "", false});
        }
    }
    return result;
}

void pump_for(DWORD ms, const std::function<bool()> &done)
{
    const DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < ms && !done()) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
}

} // namespace

// Faults: the toolbar's own tool-tip request not answered (no text shown
// for a hovered button), the text written elsewhere than the record's own
// field, the wide request asked for because the window claims Unicode.
TEST_F(TblToolbar, AHoveredButtonShowsItsTipFromTheWindowsAnswer)
{
    load_english();
    g_cfg_window_left = 20;
    g_cfg_window_top = 20;
    create();
    ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
    SetForegroundWindow(g_tbl_main_window);
    tbl_recreate_toolbar(); // the offline viewer set
    UpdateWindow(g_tbl_main_window);
    g_cfg_big_deal = 1;
    RECT button;
    ASSERT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_GETRECT, CMD_TOGGLE_BIG_DEAL, (LPARAM)&button));
    HWND tips = (HWND)SendMessageA(g_tbl_toolbar_window, TB_GETTOOLTIPS, 0, 0);
    ASSERT_NE(nullptr, tips) << "the toolbar was built with tool-tips";

    g_seen_tips.clear();
    g_main_proc = (WNDPROC)SetWindowLongPtrA(g_tbl_main_window, GWLP_WNDPROC, (LONG_PTR)watch_tips);
    POINT centre = {(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    ClientToScreen(g_tbl_toolbar_window, &centre);
    // The toolbar hands the mouse to its tool-tip control, which asks for the
    // text once the cursor has rested there. Tests of other programs share
    // the display's pointer and may move it meanwhile: the rest is tried
    // again, up to five times.
    for (int attempt = 0; attempt < 5 && !(!g_seen_tips.empty() && IsWindowVisible(tips)); attempt++) {
        SetCursorPos(centre.x, centre.y);
        for (int i = 0; i < 3; i++) {
            SendMessageA(g_tbl_toolbar_window, WM_MOUSEMOVE, 0,
                         MAKELPARAM((button.left + button.right) / 2 + i, (button.top + button.bottom) / 2));
            pump_for(100, [] { return false; });
        }
        pump_for(4000, [&] { return !g_seen_tips.empty() && IsWindowVisible(tips); });
    }
    SetWindowLongPtrA(g_tbl_main_window, GWLP_WNDPROC, (LONG_PTR)g_main_proc);

    ASSERT_FALSE(g_seen_tips.empty()) << "no tool-tip request reached the window";
    const SeenTip &seen = g_seen_tips.back();
    EXPECT_EQ((UINT)TTN_NEEDTEXTA, seen.code);
    EXPECT_EQ(CMD_TOGGLE_BIG_DEAL, seen.command);
    EXPECT_EQ("Big deal off", seen.text);
    EXPECT_TRUE(seen.text_in_record);
    EXPECT_TRUE(IsWindowVisible(tips)) << "the tip is shown";
    char shown[100] = "";
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.lpszText = shown;
    ASSERT_TRUE(SendMessageA(tips, TTM_GETCURRENTTOOLA, 0, (LPARAM)&tool));
    EXPECT_EQ((UINT_PTR)CMD_TOGGLE_BIG_DEAL, tool.uId);
}

// Faults: a catalogue text longer than the record's field copied past it
// (into the fields behind it) or dropped whole, leaving an empty tip.
TEST_F(TblToolbar, ALongTipTextIsCutToTheRecordsSeventyNineCharacters)
{
    load_english();
    create();
    std::string long_text(120, 'x');
    for (size_t i = 0; i < long_text.size(); i++)
        long_text[i] = (char)('a' + i % 26);
    const std::string line = "BA017\t" + long_text + "\n";
    ASSERT_EQ(0, lang_load_table_text("09", &g_lang_current_table, line.c_str()));
    NMTTDISPINFOA info = {};
    info.hdr.hwndFrom = g_tbl_toolbar_window;
    info.hdr.idFrom = CMD_HELP;
    info.hdr.code = TTN_NEEDTEXTA;
    info.uFlags = 0x5A5A5A5A; // behind szText: must stay as it was
    info.lParam = 0x1234;
    SendMessageA(g_tbl_main_window, WM_NOTIFY, CMD_HELP, (LPARAM)&info);
    EXPECT_EQ(long_text.substr(0, 79), std::string(info.szText));
    EXPECT_EQ(0x5A5A5A5Au, info.uFlags);
    EXPECT_EQ(0x1234, info.lParam);
    load_english(); // the real catalogue back
}
