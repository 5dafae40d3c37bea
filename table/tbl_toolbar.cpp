// The main window's toolbar: the control built for the button set of the
// current situation (the sets themselves are in tbl_toolbar_sets.cpp), its
// rebuild, the back button's visibility, the picture offsets of buttons
// drawn inside texts, and the tool-tip text of each button.
#include "table/tbl_toolbar.h"

#include <commctrl.h>

#include <initializer_list>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/lang_table.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/lin_interp.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar_sets.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

namespace {

// The robot's buttons are named by the robot, not by a catalogue text.
const char k_robot_name[] = "Tovo";

TblToolbarFacts toolbar_facts()
{
    TblToolbarFacts f;
    f.online = g_net_online;
    f.view = g_lobby_view;
    f.money_room = lobby_is_money_room(g_lobby_current_room);
    f.tourney_flagged = lobby_current_tourney_flagged();
    f.match_building = g_deal_match_building[0];
    f.remap_on = g_rules_board_remap_on;
    f.problem_active = g_lobby_problem_active;
    f.document_mode = g_trainer_document_mode;
    f.deal_list_level = g_tbl_deal_list_level;
    f.has_tourney = g_srv_current_tourney != nullptr;
    f.tourney_bit4 = lobby_tourney_flag_bit4(g_srv_current_tourney);
    f.money_tourney_button = g_lobby_money_tourney_button;
    f.own_profile_shown = lobby_is_own_profile_shown();
    f.command_line_file = g_app_command_file[0] != 0;
    f.view_mode = g_tbl_view_mode;
    f.problem_movie_loaded = g_movie_problem_movie_loaded;
    f.item_or_page_open = lobby_item_or_page_open();
    f.plugin_absent = g_robot_plugin_state == -1;
    return f;
}

void hide_button(HWND bar, int command)
{
    if (bar)
        SendMessageA(bar, TB_HIDEBUTTON, (WPARAM)command, MAKELPARAM(TRUE, 0));
}

// The online sets: the control made by hand, message by message.
HWND build_online(HWND parent, TblToolbarSet set, DWORD style, TBBUTTON *buttons, int count)
{
    HWND bar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", style, 0, 0, 0, 0, parent,
                               (HMENU)(INT_PTR)tbl_toolbar_control_id(set), g_app_instance, nullptr);
    if (!bar)
        return nullptr;
    SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(bar, TB_SETBUTTONSIZE, 0, MAKELPARAM(TBL_TOOLBAR_TILE_WIDTH, TBL_TOOLBAR_TILE_HEIGHT));
    SendMessageA(bar, TB_ADDBUTTONSA, (WPARAM)count, (LPARAM)buttons);
    SendMessageA(bar, TB_SETBITMAPSIZE, 0, MAKELPARAM(TBL_TOOLBAR_TILE_WIDTH, TBL_TOOLBAR_TILE_HEIGHT));
    TBADDBITMAP strip = {g_app_instance, (UINT_PTR)tbl_toolbar_strip(set)};
    SendMessageA(bar, TB_ADDBITMAP, (WPARAM)tbl_toolbar_image_count(set), (LPARAM)&strip);
    SendMessageA(bar, TB_AUTOSIZE, 0, 0);
    return bar;
}

} // namespace

HWND tbl_create_toolbar(HWND parent)
{
    const TblToolbarFacts f = toolbar_facts();
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    const TblToolbarSet set = tbl_choose_toolbar_set(f);
    const int count = tbl_fill_toolbar_set(set, f, g_tbl_toolbar_buttons, TBL_TOOLBAR_RECORDS);
    TBBUTTON buttons[TBL_TOOLBAR_RECORDS] = {};
    for (int i = 0; i < count; i++) {
        const TblToolbarButton &r = g_tbl_toolbar_buttons[i];
        buttons[i].iBitmap = r.tile;
        buttons[i].idCommand = r.command;
        buttons[i].fsState = r.state;
        buttons[i].fsStyle = r.style == TBL_BUTTON_STYLE_SEPARATOR ? BTNS_SEP : BTNS_BUTTON;
        buttons[i].dwData = 0;
        buttons[i].iString = -1;
    }
    // Along the parent's bottom edge; no divider line, so that the bar sits
    // flush with the edge the main window places it at.
    const DWORD style = WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | CCS_BOTTOM | CCS_NODIVIDER;

    if (set == TBL_SET_MONEY_ROOM || set == TBL_SET_TABLE || set == TBL_SET_TRAINING) {
        HWND bar = parent ? build_online(parent, set, style, buttons, count) : nullptr;
        if (set == TBL_SET_MONEY_ROOM) {
            g_tbl_toolbar_window = bar;
            tbl_update_claim_button();
            tbl_update_leave_button();
        }
        return bar;
    }

    HWND bar = nullptr;
    if (set != TBL_SET_NONE && parent) {
        bar = CreateToolbarEx(parent, style, (UINT)tbl_toolbar_control_id(set),
                              tbl_toolbar_image_count(set), g_app_instance,
                              (UINT_PTR)tbl_toolbar_strip(set), buttons, count,
                              TBL_TOOLBAR_TILE_WIDTH, TBL_TOOLBAR_TILE_HEIGHT,
                              TBL_TOOLBAR_TILE_WIDTH, TBL_TOOLBAR_TILE_HEIGHT, sizeof(TBBUTTON));
        if (bar)
            SendMessageA(bar, TB_AUTOSIZE, 0, 0);
    }
    int hidden[16];
    const int n = tbl_toolbar_hidden_commands(f, hidden, 16);
    for (int i = 0; i < n; i++)
        hide_button(bar, hidden[i]);
    if (parent && parent == g_tbl_main_window) {
        g_tbl_toolbar_window = bar;
        tbl_update_bigdeal_button();
    }
    if (f.plugin_absent)
        hide_button(bar, CMD_ROBOT_FINISH);
    return bar;
}

void tbl_recreate_toolbar()
{
    if (g_tbl_toolbar_window) {
        DestroyWindow(g_tbl_toolbar_window);
        g_tbl_toolbar_window = nullptr;
    }
    g_tbl_view_mode = 0;
    g_tbl_toolbar_window = tbl_create_toolbar(g_tbl_main_window);
    tbl_update_back_button();
    tbl_update_robot_finish_button();
}

// Online the back button shows only in the views it serves (and on the
// user's own profile page). A program started with a file keeps it hidden
// while offline: its builds leave out the separator behind it.
void tbl_update_back_button()
{
    const int view = g_lobby_view;
    bool hide = view != 2 && view != -2 && view != -3 && g_net_online == 1 && !lobby_is_own_profile_shown();
    if (g_app_command_file[0] && g_net_online != 1)
        hide = true;
    if (g_tbl_toolbar_window)
        SendMessageA(g_tbl_toolbar_window, TB_HIDEBUTTON, CMD_BACK, MAKELPARAM(hide ? TRUE : FALSE, 0));
}

int tbl_toolbar_button_width()
{
    return TBL_TOOLBAR_TILE_WIDTH;
}

int tbl_toolbar_button_height()
{
    return TBL_TOOLBAR_TILE_HEIGHT;
}

int tbl_toolbar_button_x(int command, int by_tile)
{
    return tbl_toolbar_picture_x(g_tbl_toolbar_buttons, command, by_tile, g_net_online,
                                 g_lobby_kestrum_mode, g_lobby_view);
}

bool tbl_toolbar_button_enabled(int command)
{
    return g_tbl_toolbar_window
           && SendMessageA(g_tbl_toolbar_window, TB_GETSTATE, (WPARAM)command, 0) == TBSTATE_ENABLED;
}

// Tool-tips.

namespace {

// The step count at which the current board of the movie begins, or -1
// when the movie has no boards.
int current_board_first_page()
{
    return g_lin_board_index >= 0 ? lin_board_first_page(g_lin_board_index) : -1;
}

bool view_is_one_of(int view, std::initializer_list<int> views)
{
    for (int v : views)
        if (view == v)
            return true;
    return false;
}

// The leave button names where it leads; the first rule that matches wins.
// BA000 (the home page) is a text with the program's name filled in.
const char *leave_tip_key()
{
    const int view = g_lobby_view;
    const bool classic = g_cfg_classic_view != 0;
    const int room = g_lobby_current_room;
    if (g_lobby_club_news_shown == 1)
        return "BA052";
    if (view == -2 && classic)
        return "BA053";
    if ((view == -4 && g_net_table_kind != 100) || view == -8)
        return "BA048";
    if (view == -9)
        return "BA041";
    if (view == 8)
        return "BA029";
    if (classic && view_is_one_of(view, {2, 13, 16}) && !lobby_page_is_root())
        return "BA053";
    if (classic && (view_is_one_of(view, {9, 7, 6, 4, 3, 2, 16, -10, -11}) || g_tbl_view_mode == 2))
        return "BA026";
    if (view == -5)
        return "BA030";
    if (view == 0)
        return "BA000";
    if (!classic && view != 11)
        return "C0601";
    if (view == 10 || (view == 1 && room >= 100 && tbl_is_robot_name(1, room - 100)))
        return "BA025";
    if (view == 1 && room >= 0 && room <= 99)
        return "BA050";
    if (view == 1 && room != -1)
        return "BA051";
    if (view == 1 || view == 12)
        return "BA025";
    if (view == 11 && g_srv_current_tourney && trn_tourney_kind(g_srv_current_tourney) == 2)
        return "BA028";
    if (view == 11)
        return "BA027";
    return "BA018";
}

// The catalogue key of a button's tip (or the robot's name), "" for none.
const char *tip_key(int command)
{
    const bool document = g_trainer_document_mode == 1;
    const bool problem = g_lobby_problem_active == 1;
    const bool past_first_cards = g_prob_trick_number > 1 || g_prob_trick_position > 2;
    const bool match = g_deal_match_building[0] == 1 || g_rules_board_remap_on == 1;
    switch (command) {
    case CMD_PRACTICE: return g_srv_deal_state == 0 ? "BA057" : "BA058";
    case CMD_SHOW_PROBLEM_TEXT: return g_tbl_text_pane_on == 0 ? "BA036" : "BA037";
    case CMD_STEP_BACK:
        if (document && (past_first_cards || lobby_item_or_page_open()))
            return "BA034";
        if (g_lin_free_play == 1
            && (g_prob_trick_number > g_lin_free_trick || g_prob_trick_position > g_lin_free_position))
            return "BA034";
        return "BA022";
    case CMD_GO_TO_START:
        if (document && (past_first_cards || lobby_item_is_problem()))
            return "BA033";
        if (match)
            return document ? "" : "BA046";
        if (current_board_first_page() >= 0 && g_lin_step_count > current_board_first_page() + 1)
            return "BA054";
        return "BA020";
    case CMD_SHOW_PLAYED_CARDS: return g_cfg_show_played_cards == 1 ? "BA040" : "BA039";
    case CMD_SWITCH_ROOM: return "BA043";
    case CMD_NEXT_MATCH_BOARD: return "BA045";
    case CMD_SCORE_SHEET: return "BA042";
    case CMD_CLAIM:
        return document || g_tbl_view_mode == 2 || g_prob_has_text == 1 ? "BA035" : "BA005";
    case CMD_STEP_FORWARD: return document && !problem ? "BA055" : "BA023";
    case CMD_GO_TO_END:
        if (document && !problem)
            return "BA056";
        return match ? "BA047" : "BA021";
    case CMD_HELP: return "BA017";
    case CMD_CONTENTS: return "BA038";
    case CMD_PREVIOUS_CHAPTER: return problem ? "BA031" : "BA062";
    case CMD_NEXT_CHAPTER: return problem ? "BA032" : "BA063";
    case CMD_CARD_PICTURES: return g_cfg_pictures_of_cards == 1 ? "BA012" : "BA011";
    case CMD_PRINT: return g_match_score_sheet_shown == 1 && g_net_online != 1 ? "BA059" : "BA024";
    case CMD_TOGGLE_SOUND: return g_cfg_sound == 1 ? "BA065" : "BA064";
    case CMD_TOGGLE_BIG_DEAL: return g_cfg_big_deal == 1 ? "BA014" : "BA013";
    case CMD_PREVIOUS_MATCH_BOARD: return "BA044";
    case CMD_OPTIONS: return "BA010";
    case CMD_GO_TO_MOVIE_START: return "BA019";
    case CMD_STEP_BACK_KEY: return "BA022";
    case CMD_STEP_FORWARD_KEY: return "BA023";
    case CMD_BACK: return "BA061";
    case CMD_ROBOT:
    case CMD_ROBOT_FINISH: return k_robot_name;
    case CMD_MONEY_BRIDGE_REQUEST: return "AP017";
    case CMD_REDEAL: return "BA002";
    case CMD_CHAT_CHOOSE: return "BA006";
    case CMD_CHAT_RHO: return "BA008";
    case CMD_CHAT_LHO: return "BA007";
    case CMD_CHAT_OPPONENTS: return "BA009";
    case CMD_UNDO: return "BA004";
    case CMD_LEAVE_TABLE: return leave_tip_key();
    case CMD_CONVENTION_CARD: return "BA003";
    case CMD_TOURNAMENT: return "BA001";
    case CMD_MOVIE_WINDOW: return "BA016";
    }
    return "";
}

} // namespace

namespace {

// Copies at most TBL_TIP_TEXT_SIZE - 1 characters of a catalogue text into
// the request's text; a Japanese two-byte character is never cut in half.
void copy_tip(char *text, const char *source)
{
    const bool two_byte = g_cfg_ui_language == 12;
    int n = 0;
    while (source[n] && n < TBL_TIP_TEXT_SIZE - 1) {
        if (two_byte && lang_is_lead_byte((unsigned char)source[n])) {
            if (!source[n + 1] || n + 2 > TBL_TIP_TEXT_SIZE - 1)
                break;
            text[n] = source[n];
            n++;
        }
        text[n] = source[n];
        n++;
    }
    text[n] = 0;
}

} // namespace

void tbl_toolbar_tip_text(int command, char *text)
{
    if (!text)
        return;
    text[0] = 0;
    const char *key = tip_key(command);
    if (!key[0])
        return;
    if (key == k_robot_name) {
        copy_tip(text, k_robot_name);
        return;
    }
    // Looked up whole, then cut to the request's room: a long translation
    // shows its start rather than nothing.
    char found[LANG_SCRATCH_SIZE] = "";
    lang_text(key, found, sizeof found);
    if (lstrcmpA(key, "BA000") == 0) {
        char name[LANG_SCRATCH_SIZE] = "", filled[LANG_SCRATCH_SIZE] = "";
        lang_text("A0000", name, sizeof name);
        lang_format1(found, filled, sizeof filled, name);
        copy_tip(text, filled);
        return;
    }
    copy_tip(text, found);
}

int tbl_answer_tooltip(NMHDR *header)
{
    if (!header || header->code != TTN_NEEDTEXTA)
        return 0;
    NMTTDISPINFOA *info = (NMTTDISPINFOA *)header;
    info->hinst = g_app_instance;
    tbl_toolbar_tip_text((int)info->hdr.idFrom, info->szText);
    info->lpszText = info->szText;
    return 1;
}

// The toolbar's class has no background brush and the main window does not
// erase under its children, so the face colour is laid here, under the
// buttons, whose pictures are drawn with their grey background transparent.
int tbl_paint_toolbar_face(NMHDR *header, LRESULT *result)
{
    if (!header || !g_tbl_toolbar_window || header->hwndFrom != g_tbl_toolbar_window
        || header->code != NM_CUSTOMDRAW)
        return 0;
    NMCUSTOMDRAW *draw = reinterpret_cast<NMCUSTOMDRAW *>(header);
    if (draw->dwDrawStage == CDDS_PREPAINT || draw->dwDrawStage == CDDS_PREERASE) {
        RECT face;
        GetClientRect(g_tbl_toolbar_window, &face);
        FillRect(draw->hdc, &face, GetSysColorBrush(COLOR_BTNFACE));
    }
    *result = CDRF_DODEFAULT;
    return 1;
}
