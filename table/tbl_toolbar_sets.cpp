// The toolbar's button sets by situation, their present-when rules, the
// buttons an offline build hides and the picture offset of a command.
// Window-free: the control is made from these records in tbl_toolbar.cpp.
#include "table/tbl_toolbar_sets.h"

#include "core/tbl_commands.h"

TblToolbarButton g_tbl_toolbar_buttons[TBL_TOOLBAR_RECORDS] = {{0, TBL_TOOLBAR_END, 0, 0}};

namespace {

// When a row of a set table is part of the build.
enum When {
    ALWAYS,
    NO_TOURNEY_OR_NOT_BIT4,  // no current tournament, or its flag digit lacks bit 4
    TOURNEY_AND_MONEY_BUTTON,// a current tournament and the money-bridge tournament button
    NOT_OWN_PROFILE,
    OWN_PROFILE,
    OFFLINE,
    ONLINE,
    NO_COMMAND_FILE,         // started without a file on the command line
    LIST_MODE,
    ONLINE_OUTSIDE_LESSONS,  // online, and the view is neither -10 nor -11
};

enum { E = TBL_BUTTON_ENABLED, G = TBL_BUTTON_GREYED, SEP = 0 };

struct Row {
    int command; // SEP for a separator
    int tile;
    int state;
    When when;
};

const Row k_money_room[] = {
    {CMD_LEAVE_TABLE, 0, E, ALWAYS},
    {CMD_MONEY_BRIDGE_REQUEST, 1, E, NO_TOURNEY_OR_NOT_BIT4},
    {CMD_TOURNAMENT, 2, E, TOURNEY_AND_MONEY_BUTTON},
    {SEP, 0, E, ALWAYS},
    {CMD_CLAIM, 3, G, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_CHAT_CHOOSE, 4, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_OPTIONS, 5, E, ALWAYS},
    {CMD_CARD_PICTURES, 6, E, ALWAYS},
    {CMD_TOGGLE_BIG_DEAL, 7, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_MOVIE_WINDOW, 8, E, ALWAYS},
    {CMD_HELP, 9, E, ALWAYS},
};

// The user's own profile page puts the two step buttons in place of the
// five table buttons.
const Row k_table[] = {
    {CMD_LEAVE_TABLE, 0, E, ALWAYS},
    {CMD_BACK, 1, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_TOURNAMENT, 2, G, NOT_OWN_PROFILE},
    {CMD_REDEAL, 3, G, NOT_OWN_PROFILE},
    {CMD_CONVENTION_CARD, 4, E, NOT_OWN_PROFILE},
    {CMD_UNDO, 5, G, NOT_OWN_PROFILE},
    {CMD_CLAIM, 6, G, NOT_OWN_PROFILE},
    {CMD_STEP_BACK, 8, G, OWN_PROFILE},
    {CMD_STEP_FORWARD, 9, G, OWN_PROFILE},
    {SEP, 0, E, ALWAYS},
    {CMD_CHAT_CHOOSE, 10, E, ALWAYS},
    {CMD_CHAT_LHO, 11, G, ALWAYS},
    {CMD_CHAT_RHO, 12, G, ALWAYS},
    {CMD_CHAT_OPPONENTS, 13, G, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_OPTIONS, 14, E, ALWAYS},
    {CMD_CARD_PICTURES, 15, E, ALWAYS},
    {CMD_TOGGLE_BIG_DEAL, 16, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_ROBOT, 21, E, ALWAYS},
    {CMD_MOVIE_WINDOW, 18, E, ALWAYS},
    {CMD_HELP, 19, E, ALWAYS},
};

const Row k_training[] = {
    {CMD_LEAVE_TABLE, 0, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_PREVIOUS_CHAPTER, 1, G, ALWAYS},
    {CMD_NEXT_CHAPTER, 2, G, ALWAYS},
    {CMD_GO_TO_START, 4, G, ALWAYS},
    {CMD_STEP_BACK, 6, G, ALWAYS},
    {CMD_CLAIM, 7, G, ALWAYS},
    {CMD_SHOW_PROBLEM_TEXT, 8, G, ALWAYS},
    {CMD_STEP_BACK_KEY, 9, G, ALWAYS},
    {CMD_STEP_FORWARD_KEY, 10, G, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_CHAT_CHOOSE, 11, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_OPTIONS, 15, E, ALWAYS},
    {CMD_CARD_PICTURES, 16, E, ALWAYS},
    {CMD_TOGGLE_BIG_DEAL, 17, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_ROBOT, 22, E, ALWAYS},
    {CMD_MOVIE_WINDOW, 19, E, ALWAYS},
    {CMD_HELP, 20, E, ALWAYS},
};

const Row k_match[] = {
    {CMD_BACK, 0, E, OFFLINE},
    {CMD_LEAVE_TABLE, 1, E, ONLINE},
    {SEP, 0, E, NO_COMMAND_FILE},
    {CMD_SCORE_SHEET, 2, G, ALWAYS},
    {CMD_SWITCH_ROOM, 3, G, ALWAYS},
    {CMD_PREVIOUS_MATCH_BOARD, 4, G, ALWAYS},
    {CMD_NEXT_MATCH_BOARD, 5, G, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_GO_TO_START, 6, G, ALWAYS},
    {CMD_STEP_BACK, 7, G, ALWAYS},
    {CMD_STEP_FORWARD, 8, G, ALWAYS},
    {CMD_GO_TO_END, 9, G, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_OPTIONS, 12, E, ALWAYS},
    {CMD_CARD_PICTURES, 13, G, ALWAYS},
    {CMD_SHOW_PLAYED_CARDS, 14, G, OFFLINE},
    {CMD_TOGGLE_BIG_DEAL, 15, G, OFFLINE},
    {SEP, 0, E, ALWAYS},
    {CMD_ROBOT_FINISH, 16, E, ALWAYS},
    {CMD_PRINT, 17, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_CHAT_CHOOSE, 18, E, ONLINE},
    {CMD_MOVIE_WINDOW, 19, E, ONLINE},
    {CMD_HELP, 21, E, ALWAYS},
};

const Row k_viewer[] = {
    {CMD_BACK, 0, E, OFFLINE},
    {CMD_LEAVE_TABLE, 1, E, ONLINE},
    {SEP, 0, E, NO_COMMAND_FILE},
    {CMD_CONTENTS, 2, E, ALWAYS},
    {CMD_PREVIOUS_CHAPTER, 3, G, ALWAYS},
    {CMD_NEXT_CHAPTER, 4, G, ALWAYS},
    {SEP, 0, E, LIST_MODE},
    {SEP, 0, E, LIST_MODE},
    {CMD_GO_TO_MOVIE_START, 5, G, ALWAYS},
    {CMD_GO_TO_START, 6, G, ALWAYS},
    {CMD_GO_TO_END, 7, G, ALWAYS},
    {SEP, 0, E, LIST_MODE},
    {SEP, 0, E, LIST_MODE},
    {CMD_STEP_BACK, 8, G, ALWAYS},
    {CMD_STOP_REPLAY, 9, G, ALWAYS},
    {CMD_STEP_FORWARD, 10, G, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_SHOW_PROBLEM_TEXT, 11, E, ALWAYS},
    {CMD_SCORE_SHEET, 12, E, ALWAYS},
    {CMD_SWITCH_ROOM, 13, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_OPTIONS, 16, E, ALWAYS},
    {CMD_CARD_PICTURES, 17, E, ALWAYS},
    {CMD_TOGGLE_BIG_DEAL, 18, E, ALWAYS},
    {CMD_SHOW_PLAYED_CARDS, 19, E, ALWAYS},
    {CMD_TOGGLE_SOUND, 20, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_PRINT, 22, E, ALWAYS},
    {SEP, 0, E, ALWAYS},
    {CMD_CHAT_CHOOSE, 23, E, ONLINE},
    {CMD_MOVIE_WINDOW, 24, E, ONLINE_OUTSIDE_LESSONS},
    {CMD_HELP, 26, E, ALWAYS},
};

struct SetInfo {
    const Row *rows;
    int row_count;
    int strip, control_id, images;
};

#define TBL_ROWS(a) a, (int)(sizeof a / sizeof a[0])
// The image counts are the tiles each strip really holds, so that every
// tile a set names has its picture.
const SetInfo k_sets[] = {
    {nullptr, 0, 0, 0, 0},
    {TBL_ROWS(k_money_room), 367, 367, 10},
    {TBL_ROWS(k_table), 221, 310, 22},
    {TBL_ROWS(k_training), 310, 310, 23},
    {TBL_ROWS(k_match), 150, 150, 22},
    {TBL_ROWS(k_viewer), 120, 120, 27},
};
#undef TBL_ROWS

const SetInfo &set_info(TblToolbarSet set)
{
    int i = (int)set;
    return k_sets[i >= 0 && i < (int)(sizeof k_sets / sizeof k_sets[0]) ? i : 0];
}

bool present(When when, const TblToolbarFacts &f)
{
    switch (when) {
    case ALWAYS: return true;
    case NO_TOURNEY_OR_NOT_BIT4: return !f.has_tourney || !f.tourney_bit4;
    case TOURNEY_AND_MONEY_BUTTON: return f.has_tourney && f.money_tourney_button;
    case NOT_OWN_PROFILE: return !f.own_profile_shown;
    case OWN_PROFILE: return f.own_profile_shown != 0;
    case OFFLINE: return f.online != 1;
    case ONLINE: return f.online == 1;
    case NO_COMMAND_FILE: return !f.command_line_file;
    case LIST_MODE: return tbl_toolbar_list_mode(f) != 0;
    case ONLINE_OUTSIDE_LESSONS: return f.online == 1 && f.view != -10 && f.view != -11;
    }
    return false;
}

bool view_has_table_set(int view)
{
    static const int views[] = {16, 11, 3, 12, 4, -4, 10, 1, 14, 17, 0, 6, 7, 5, -5};
    for (int v : views)
        if (view == v)
            return true;
    return false;
}

} // namespace

int tbl_toolbar_list_mode(const TblToolbarFacts &f)
{
    return f.problem_active == 1 || f.match_building == 1 || f.deal_list_level > 0;
}

TblToolbarSet tbl_choose_toolbar_set(const TblToolbarFacts &f)
{
    const bool online = f.online == 1;
    if (online && (f.money_room || f.view == 17 || (f.tourney_flagged && (f.view == 11 || f.view == -4))))
        return TBL_SET_MONEY_ROOM;
    if (online && view_has_table_set(f.view))
        return f.view == -5 ? TBL_SET_TRAINING : TBL_SET_TABLE;
    if (f.match_building == 1 || f.remap_on == 1)
        return TBL_SET_MATCH;
    if (f.view != 3 && (f.view == 9 || f.problem_active == 1 || f.document_mode == 2 || f.document_mode == 0))
        return TBL_SET_VIEWER;
    // Online, a problem opened from the service's pages is played at the
    // table with the viewer's buttons: their leave button goes back to the
    // page, as from a deal movie of the pages.
    if (online && f.document_mode == 1 && f.item_or_page_open)
        return TBL_SET_VIEWER;
    return TBL_SET_NONE;
}

int tbl_toolbar_strip(TblToolbarSet set)
{
    return set_info(set).strip;
}

int tbl_toolbar_control_id(TblToolbarSet set)
{
    return set_info(set).control_id;
}

int tbl_toolbar_image_count(TblToolbarSet set)
{
    return set_info(set).images;
}

int tbl_fill_toolbar_set(TblToolbarSet set, const TblToolbarFacts &f, TblToolbarButton *out,
                         int capacity)
{
    if (!out || capacity <= 0 || set == TBL_SET_NONE)
        return 0;
    const SetInfo &info = set_info(set);
    int n = 0;
    for (int i = 0; i < info.row_count && n < capacity - 1; i++) {
        const Row &r = info.rows[i];
        if (!present(r.when, f))
            continue;
        TblToolbarButton &b = out[n++];
        b.tile = r.command == SEP ? 0 : r.tile;
        b.command = r.command;
        b.state = (unsigned char)(r.command == SEP ? TBL_BUTTON_ENABLED : r.state);
        b.style = (unsigned char)(r.command == SEP ? TBL_BUTTON_STYLE_SEPARATOR : TBL_BUTTON_STYLE_PUSH);
    }
    out[n] = TblToolbarButton{0, TBL_TOOLBAR_END, 0, 0};
    return n;
}

int tbl_toolbar_hidden_commands(const TblToolbarFacts &f, int *out, int capacity)
{
    int n = 0;
    auto hide = [&](int command) {
        if (out && n < capacity)
            out[n++] = command;
    };
    const bool list_mode = tbl_toolbar_list_mode(f) != 0;
    hide(CMD_TOGGLE_SOUND);
    hide(CMD_STOP_REPLAY);
    // A team match opened from a file (its boards remapped) moves between
    // its rooms with the room button, as a match set being built does.
    if (f.match_building != 1 && f.remap_on != 1)
        hide(CMD_SWITCH_ROOM);
    if (f.match_building != 1)
        hide(CMD_SCORE_SHEET);
    // The problem text button stays for a problem file's commentary movie.
    if (!((f.document_mode == 1 || f.view_mode == 2) && f.problem_active != 1 && f.problem_movie_loaded))
        hide(CMD_SHOW_PROBLEM_TEXT);
    if (f.item_or_page_open || !list_mode)
        hide(CMD_CONTENTS);
    if (!list_mode) {
        hide(CMD_NEXT_CHAPTER);
        hide(CMD_PREVIOUS_CHAPTER);
    }
    if (f.problem_active == 1)
        hide(CMD_TOGGLE_BIG_DEAL);
    return n;
}

int tbl_toolbar_picture_x(const TblToolbarButton *records, int command, int by_tile, int online,
                          int training_mode, int view)
{
    if (!records || command <= 0)
        return -1;
    int n = 0;
    for (int i = 0; i < TBL_TOOLBAR_RECORDS && records[i].command != TBL_TOOLBAR_END; i++) {
        const TblToolbarButton &r = records[i];
        if (r.command < 0)
            break;
        if (r.command == command) {
            if (online == 1 && (by_tile || training_mode)) {
                // The picture strips of the texts have no tile for the first
                // picture of a set's strip: nothing to show for it.
                return r.tile >= 1 ? (r.tile - 1) * TBL_TOOLBAR_TILE_WIDTH : -1;
            }
            return n * TBL_TOOLBAR_TILE_WIDTH;
        }
        if (r.command > 0) {
            n++;
            if (online == 1 && (view == -10 || view == -11) && n == 10)
                n = 12;
        }
    }
    return -1;
}
