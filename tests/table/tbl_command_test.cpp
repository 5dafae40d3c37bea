// The command dispatcher through real WM_COMMANDs to the real "New Deal
// Window": the enabled-button rule read from the real toolbar, Ctrl+C in
// the lobby, the chat prompts' rules, the help site's pages as the shell
// receives them, the session log's file and boxes, and the display switches.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

#include "app/app_main.h"
#include "community/chat_prompt.h"
#include "community/chat_services.h"
#include "community/plr_login.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "movie/lin_interp.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_main.h"
#include "table/tbl_play.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"

namespace {

class CmdDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, create_window_with_source_catalogue());
        window = g_tbl_main_window;
        ASSERT_NE(nullptr, g_tbl_toolbar_window);
        g_fake.boxes.clear();
        g_fake.shell_files.clear();
        g_fake.help_commands.clear();
        g_net_online = 0;
        g_lobby_view = 0;
    }
    void TearDown() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        g_plr_login_dialog = nullptr;
        if (g_chat_dialog)
            DestroyWindow(g_chat_dialog);
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
        lang_free_table(&g_lang_english_table);
    }
    void command(int id, HWND control = nullptr)
    {
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), (LPARAM)control);
    }
    // Puts a button for id on the real toolbar with the given state.
    void add_button(int id, BYTE state)
    {
        TBBUTTON button = {};
        button.iBitmap = I_IMAGENONE;
        button.idCommand = id;
        button.fsState = state;
        button.fsStyle = BTNS_BUTTON;
        ASSERT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_ADDBUTTONS, 1, (LPARAM)&button));
    }
    HWND window = nullptr;
};

// The "Chat to:" choice of the open chat dialog.
std::string chat_choice()
{
    char text[300] = "";
    GetDlgItemTextA(g_chat_dialog, CHAT_ID_RECIPIENT, text, sizeof text);
    return text;
}

std::string catalogue_text(const char *key)
{
    char text[1001] = "";
    lang_text(key, text, sizeof text);
    return text;
}

} // namespace

// Fault: a command bound to its button runs while the button is greyed,
// hidden, checked or missing (a test of the enabled bit instead of the exact
// state 4, or no test at all). Next board away from a table shows AE019 only
// when its button reports exactly TBSTATE_ENABLED.
TEST_F(CmdDispatch, ButtonBoundCommandRunsOnlyWhileItsButtonIsExactlyEnabled)
{
    struct Case {
        const char *what;
        bool button;
        BYTE state;
        bool runs;
    } cases[] = {
        {"no button", false, 0, false},
        {"greyed", true, 0, false},
        {"enabled and checked", true, TBSTATE_ENABLED | TBSTATE_CHECKED, false},
        {"enabled and hidden", true, TBSTATE_ENABLED | TBSTATE_HIDDEN, false},
        {"enabled", true, TBSTATE_ENABLED, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SendMessageA(g_tbl_toolbar_window, TB_DELETEBUTTON,
                     SendMessageA(g_tbl_toolbar_window, TB_COMMANDTOINDEX, CMD_REDEAL, 0), 0);
        if (c.button)
            add_button(CMD_REDEAL, c.state);
        g_fake.boxes.clear();
        command(CMD_REDEAL);
        ASSERT_EQ(c.runs ? 1u : 0u, g_fake.boxes.size());
        if (c.runs) {
            EXPECT_EQ("You are not at a table.", g_fake.boxes[0].text);
            EXPECT_EQ("Message", g_fake.boxes[0].caption);
        }
    }
}

// Fault: Ctrl+C claims (or does nothing) in the lobby instead of switching
// the classic view; or switches it at a table, offline or in training mode.
TEST_F(CmdDispatch, CtrlCOutsideATableOnlineSwitchesTheClassicView)
{
    struct Case {
        const char *what;
        int online, view;
        bool switches;
    } cases[] = {
        {"online home page", 1, 0, true},
        {"online room list", 1, 1, true},
        {"online at a table", 1, -4, false},
        {"online training mode", 1, -5, false},
        {"offline home page", 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_net_online = c.online;
        g_lobby_view = c.view;
        g_cfg_classic_view = 0;
        g_tbl_last_layout_switch = 0;
        command(CMD_CLAIM);
        EXPECT_EQ(c.switches ? 1 : 0, g_cfg_classic_view);
    }
}

// Faults: a chat prompt offline; a prompt where its rule forbids it (Ctrl+O
// unseated, Ctrl+K without kibitzers, tournament chat without a tournament,
// table chat outside a table or room); Ctrl+R to a player number whose name
// changed since his line; a wrong title, recipient code or place.
TEST_F(CmdDispatch, ChatPromptsFollowTheirRules)
{
    g_chat_last_private_player = 7;
    snprintf(g_srv_player_names[7], SRV_NAME_SIZE, "bob");
    snprintf(g_chat_last_private_name, sizeof g_chat_last_private_name, "bob");
    RECT client;
    GetClientRect(window, &client);
    const std::string lobby = catalogue_text("AD204"), kibitzers = catalogue_text("AD206");
    const std::string chat = catalogue_text("AD203"), to_lobby = catalogue_text("AD235");
    struct Case {
        const char *what;
        int id, online, view, seat, kibitzers;
        const char *name_now;
        const char *label; // null: no chat dialog
        int recipient;     // once the dialog has taken a preset choice
        std::string choice;
    } cases[] = {
        {"offline", CMD_CHAT_CHOOSE, 0, -4, 1, 0, "bob", nullptr, 0, ""},
        {"choose", CMD_CHAT_CHOOSE, 1, 0, 0, 0, "bob", chat.c_str(), -40112, lobby},
        {"right-hand opponent", CMD_CHAT_RHO, 1, -4, 1, 0, "bob",
         "Chat to your right-hand opponent:", -40113, "RHO"},
        {"left-hand opponent", CMD_CHAT_LHO, 1, -4, 1, 0, "bob",
         "Chat to your left-hand opponent:", -40114, "LHO"},
        {"opponents, seated", CMD_CHAT_OPPONENTS, 1, -4, 1, 0, "bob", "Chat to both opponents:",
         -40115, "Opponents"},
        {"opponents, not seated", CMD_CHAT_OPPONENTS, 1, -4, -1, 0, "bob", nullptr, 0, ""},
        {"table, at the table", CMD_CHAT_TABLE, 1, -4, 1, 0, "bob", to_lobby.c_str(), -40112,
         lobby},
        {"table, on the home page", CMD_CHAT_TABLE, 1, 0, 0, 0, "bob", nullptr, 0, ""},
        {"kibitzers, none", CMD_CHAT_KIBITZERS, 1, -4, 1, 0, "bob", nullptr, 0, ""},
        {"kibitzers, two", CMD_CHAT_KIBITZERS, 1, -4, 1, 2, "bob", kibitzers.c_str(),
         -40112, kibitzers},
        {"reply, same name", CMD_CHAT_REPLY, 1, 0, 0, 0, "bob", "Reply to bob:", 7, "bob"},
        {"reply, name changed", CMD_CHAT_REPLY, 1, 0, 0, 0, "carol", nullptr, 0, ""},
        {"tournament chat, no tournament", CMD_CHAT_TOURNEY, 1, 0, 0, 0, "bob", nullptr, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_net_online = c.online;
        g_lobby_view = c.view;
        g_net_own_seat = c.seat;
        g_net_table_kind = 1;
        g_lobby_kibitzer_count = c.kibitzers;
        g_lobby_current_room = -1;
        g_lobby_input_is_chat = 0;
        g_lobby_input_box_x = g_match_prompt_top = 0;
        snprintf(g_srv_player_names[7], SRV_NAME_SIZE, "%s", c.name_now);
        command(c.id);
        if (!c.label) {
            EXPECT_EQ(nullptr, g_chat_dialog);
            continue;
        }
        ASSERT_NE(nullptr, g_chat_dialog);
        EXPECT_TRUE(IsWindowVisible(g_chat_dialog));
        EXPECT_EQ(c.label, std::string(g_match_prompt_label));
        EXPECT_EQ(c.recipient, g_chat_recipient);
        EXPECT_EQ(c.choice, chat_choice());
        EXPECT_EQ(140, g_lobby_input_box_x);
        EXPECT_EQ(client.bottom - g_tbl_toolbar_height - 95, g_match_prompt_top);
        EXPECT_EQ(1, g_lobby_input_is_chat);
        DestroyWindow(g_chat_dialog);
        EXPECT_EQ(nullptr, g_chat_dialog) << "the closed dialog is forgotten";
    }
    g_lobby_input_is_chat = 0;
    g_net_own_seat = -1;
    g_net_table_kind = -1;
    g_lobby_kibitzer_count = 0;
    g_srv_player_names[7][0] = 0;
    g_chat_last_private_player = 0;
}

// Faults: a wrong page for a view, a later rule winning over an earlier one,
// the help site opened offline without the LOGIN dialog (or not opened
// while it is open), the address built wrongly, or a base address that the
// link check refuses reaching the shell.
TEST_F(CmdDispatch, HelpOpensThePageOfTheViewOnTheHelpSite)
{
    const std::string base = std::string(g_cfg_help_site) + "/help/3/";
    g_app_help_language = 3;
    struct Case {
        const char *what;
        std::function<void()> set;
        const char *page; // null: the help file, not the site
    } cases[] = {
        {"tournament list", [] { g_lobby_view = 12; }, "tourneylist.html"},
        {"play page", [] { g_lobby_view = 14; }, "play.html"},
        {"shop entry on an item page",
         [] { g_lobby_view = -2, g_lobby_selected_entry = 1000; }, "onlinestore.html"},
        {"article on an item page", [] { g_lobby_view = -2, g_lobby_selected_entry = 5; },
         "readarticle.html"},
        {"home", [] { g_lobby_view = 0; }, "lobby.html"},
        {"home with the LOGIN dialog: login first",
         [] { g_lobby_view = 0, g_plr_login_dialog = g_tbl_main_window; }, "login.html"},
        {"tournament list with the LOGIN dialog: the view first",
         [] { g_lobby_view = 12, g_plr_login_dialog = g_tbl_main_window; }, "tourneylist.html"},
        {"money room", [] { g_lobby_view = 1, g_lobby_current_room = 90; },
         "moneybridgeroom.html"},
        {"private club list", [] { g_lobby_view = 1, g_lobby_room_list_kind = 2; },
         "privateclub.html"},
        {"at a table", [] { g_lobby_view = -4, g_net_table_kind = 1; }, "clubtable.html"},
        {"bidding at a table",
         [] { g_lobby_view = -4, g_net_table_kind = 1, g_tbl_bidbox_open = 1; },
         "clubtable.html#bidding"},
        {"claim asked while bidding: the first anchor",
         [] {
             g_lobby_view = -4, g_net_table_kind = 1, g_tbl_bidbox_open = 1;
             g_net_claim_state = 1;
         },
         "clubtable.html#claiming"},
        {"partnership bidding table", [] { g_lobby_view = -4, g_net_table_kind = 100; },
         "partnerbid.html"},
        {"chat room table", [] { g_lobby_view = 8; }, "inchatroom.html"},
        {"broadcast theatre", [] { g_lobby_view = 3; }, "vugraphtheatre.html"},
        {"a view without a page", [] { g_lobby_view = 16; }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_net_online = 1;
        c.set();
        if (g_plr_login_dialog)
            g_net_online = 0; // the LOGIN dialog is shown offline
        g_fake.shell_files.clear();
        command(CMD_HELP);
        ASSERT_EQ(1u, g_fake.shell_files.size());
        EXPECT_EQ(base + c.page, g_fake.shell_files[0]);
        EXPECT_TRUE(g_fake.help_commands.empty());
        g_plr_login_dialog = nullptr;
        g_lobby_selected_entry = -1;
        g_lobby_current_room = -1;
        g_lobby_room_list_kind = 0;
        g_net_table_kind = -1;
        g_tbl_bidbox_open = 0;
        g_net_claim_state = -1;
    }

    // Offline without the LOGIN dialog: the help file, no browser.
    g_net_online = 0;
    g_lobby_view = 0;
    g_fake.shell_files.clear();
    command(CMD_HELP);
    EXPECT_TRUE(g_fake.shell_files.empty());
    ASSERT_EQ(1u, g_fake.help_commands.size());
    EXPECT_EQ((UINT)HELP_CONTEXT, g_fake.help_commands[0]);

    // A base address the link check refuses opens nothing.
    char saved[CFG_HELP_SITE_SIZE];
    snprintf(saved, sizeof saved, "%s", g_cfg_help_site);
    snprintf(g_cfg_help_site, sizeof g_cfg_help_site, "file://c:/windows");
    g_net_online = 1;
    command(CMD_HELP);
    EXPECT_TRUE(g_fake.shell_files.empty());
    snprintf(g_cfg_help_site, sizeof g_cfg_help_site, "%s", saved);
}

// Faults: the log not written or written in another form; a box where the
// quiet start (-1) or the stop of state 2 shows none; the state left on
// after a stop, or turned on, or a box shown, when the file cannot be made.
TEST_F(CmdDispatch, SessionLogSwitchesWithItsLinesAndBoxes)
{
    TempFolder folder;
    snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
    const std::string log = folder / "vrxlog.txt";
    const time_t now = app_clock_seconds();
    const std::string stamp = ctime(&now);
    auto line = [&](const char *text) { return stamp + " " + text + " \r\n"; };
    struct Step {
        const char *what;
        int state_before;
        int state_after;
        const char *box; // null: none
        std::string lines_added;
    } steps[] = {
        {"start", 0, 1, "Logging started. File name is vrxlog.txt.",
         line("Logging started (0).") + line("Number of countries: 0")},
        {"stop", 1, 0, "Logging stopped. File name is vrxlog.txt.", line("Logging stopped.")},
        {"quiet start from the LOGIN dialog", -1, 1, nullptr,
         line("Logging started (-1).") + line("Number of countries: 0")},
        {"stop of state 2: no box", 2, 0, nullptr, line("Logging stopped.")},
    };
    std::string expected;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        g_tbl_session_log_state = s.state_before;
        g_fake.boxes.clear();
        command(CMD_SESSION_LOG);
        EXPECT_EQ(s.state_after, g_tbl_session_log_state);
        if (s.box) {
            ASSERT_EQ(1u, g_fake.boxes.size());
            EXPECT_EQ(s.box, g_fake.boxes[0].text);
            EXPECT_EQ("Message", g_fake.boxes[0].caption);
            EXPECT_EQ((UINT)MB_OK, g_fake.boxes[0].type);
        } else {
            EXPECT_TRUE(g_fake.boxes.empty());
        }
        expected += s.lines_added;
        if (g_tbl_session_log_state == 0) {
            EXPECT_EQ(expected, read_file(log));
        }
    }
    EXPECT_EQ(nullptr, g_tbl_session_log_file);

    // A folder where the file cannot be made: still off, no box.
    snprintf(g_app_folder, sizeof g_app_folder, "%s", (folder / "missing").c_str());
    g_fake.boxes.clear();
    command(CMD_SESSION_LOG);
    EXPECT_EQ(0, g_tbl_session_log_state);
    EXPECT_EQ(nullptr, g_tbl_session_log_file);
    EXPECT_TRUE(g_fake.boxes.empty());
    g_app_folder[0] = 0;
}

// Fault: a display command switches the wrong setting or the wrong way
// (1 and -1 negated, 0 and 1 flipped); twice it must give the start back.
TEST_F(CmdDispatch, DisplayCommandsSwitchTheirSettings)
{
    struct Case {
        int id;
        int *setting;
        int start, once;
    } cases[] = {
        {CMD_TOGGLE_CONFIRM_TRICK_END, &g_cfg_confirm_trick_end, 1, -1},
        {CMD_TOGGLE_ANNOTATE_CARDS, &g_cfg_annotate_cards, -1, 1},
        {CMD_TOGGLE_SOUND, &g_cfg_sound, 1, -1},
        {CMD_TOGGLE_DECK, &g_cfg_deck, 1, 0},
        {CMD_TOGGLE_CHAT_FONT, &g_cfg_small_chat_font, 1, 0},
        {CMD_SHOW_PLAYED_CARDS, &g_cfg_show_played_cards, 1, -1},
        {CMD_CARD_PICTURES, &g_cfg_pictures_of_cards, 1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        *c.setting = c.start;
        command(c.id);
        EXPECT_EQ(c.once, *c.setting);
        command(c.id);
        EXPECT_EQ(c.start, *c.setting);
    }
}

// Faults: a forward step that leaves the caller's replay mode in force, or
// keeps the deferred update although the interpreter did not run; a back
// step that leaves the replay mode set.
TEST_F(CmdDispatch, StepCommandsSetAndClearTheReplayMode)
{
    for (int id : {CMD_STEP_FORWARD, CMD_STEP_FORWARD_MOVIE, CMD_STEP_FORWARD_KEY}) {
        SCOPED_TRACE(id);
        g_tbl_replay_mode = 2;
        g_tbl_saved_replay_mode = 0;
        g_tbl_update_suppressed = 1;
        const int runs = g_lin_run_count;
        command(id);
        EXPECT_EQ(runs, g_lin_run_count) << "nothing loaded: the interpreter does not run";
        EXPECT_EQ(2, g_tbl_saved_replay_mode);
        EXPECT_EQ(0, g_tbl_replay_mode);
        EXPECT_EQ(0, g_tbl_update_suppressed);
    }
    for (int id : {CMD_STEP_BACK, CMD_STEP_BACK_MOVIE, CMD_STEP_BACK_KEY}) {
        g_tbl_replay_mode = 2;
        command(id);
        EXPECT_EQ(0, g_tbl_replay_mode);
    }
    g_tbl_saved_replay_mode = 0;
}
