// The big team tournament display's management dialog "BTT": which events
// and matches take part in the rotation, the pages' rows and columns, each
// page's life span, and where the rotation jumps to. While it is open the
// rotation waits and the header band is drawn dark.
#include "tourney/win/trn_btt_win.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/main_window.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"

// Edits the event and match records in place through a modal dialog. The selected event is kept as
// a pointer and the selected match as a key, and the lookup functions check both against the
// current lists. Picking another line first stores the fields of the old selection in that list,
// then shows those of the new one. The OK, Apply and jump buttons store both sets of fields; a
// jump then sets the rotation's position and asks for the next page.
HWND g_trn_btt_dialog;

namespace {

// These numbers must agree with the controls in the dialog template "BTT", since the code finds
// its controls by nothing else.
enum {
    ID_EVENTS = 1389,
    ID_MATCHES = 1390,
    ID_ENABLE_ALL = 1501,
    ID_DISABLE_ALL = 1502,
    ID_APPLY = 1486,
    ID_STANDINGS = 5,
    ID_SCORES = 4,
    ID_MATCH = 1496,
    ID_IN_LIST = 1490,
    ID_SHOW_SCOREBOARD = 1493,
    ID_SCOREBOARD_LIFE = 1492,
};

// An event's settings: check box and edit field pairs.
struct EventSetting {
    int check, edit;
    int BttEvent::*flag;
    int BttEvent::*number;
    bool columns; // the check box gives 2 columns when ticked
};
// Pointers to members let one loop serve every pair, so write_back_event and select_event follow
// any row added here. A ticked box in a columns row is stored as 2 and an unticked one as 1; in
// the other rows it is 1 and 0.
const EventSetting k_event_settings[] = {
    {1487, 1489, &BttEvent::show_standings, &BttEvent::standings_life, false},
    {1478, 1483, &BttEvent::standings_columns, &BttEvent::standings_rows, true},
    {1499, 1495, &BttEvent::show_matches, &BttEvent::matches_life, false},
    {1479, 1480, &BttEvent::matches_columns, &BttEvent::matches_rows, true},
    {1497, 1498, &BttEvent::show_board_view, &BttEvent::board_view_life, false},
};

BttEvent *s_event;     // the selected event
std::string s_match;   // the selected match's key (its record may be replaced)

bool same_key(const char *a, const char *b)
{
    // Letter case is ignored, so keys that differ only in case select the same match.
    return _stricmp(a, b) == 0;
}

// The selected event while it is still held.
BttEvent *selected_event()
{
    // Only addresses are compared, so a pointer to an event that has left the list is not
    // followed. Such a selection is dropped below, and callers must expect null.
    for (BttEvent *e = g_trn_btt_events; e; e = e->next)
        if (e == s_event)
            return e;
    s_event = nullptr;
    return nullptr;
}

BttMatch *selected_match()
{
    BttEvent *e = selected_event();
    // An empty key stands for no selected match.
    if (!e || s_match.empty())
        return nullptr;
    for (BttMatch *m = e->matches_first; m; m = m->next)
        if (same_key(m->key, s_match.c_str()))
            return m;
    return nullptr;
}

int number_of(HWND dialog, int id)
{
    char text[20] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    // An empty field or one without leading digits gives 0, and "12abc" gives 12, so a cleared
    // field is stored as 0.
    return atoi(text);
}

void show_number(HWND dialog, int id, int value)
{
    // The longest int, -2147483648, takes 11 characters and the NUL, so 16 bytes are enough.
    char text[16];
    snprintf(text, sizeof text, "%i", value);
    SetDlgItemTextA(dialog, id, text);
}

void write_back_event(HWND dialog)
{
    BttEvent *e = selected_event();
    if (!e)
        return;
    for (const EventSetting &s : k_event_settings) {
        const bool ticked = IsDlgButtonChecked(dialog, s.check) == BST_CHECKED;
        // With the box ticked, standings_columns becomes 2 while show_standings becomes 1.
        e->*s.flag = s.columns ? (ticked ? 2 : 1) : (ticked ? 1 : 0);
        e->*s.number = number_of(dialog, s.edit);
    }
}

void write_back_match(HWND dialog)
{
    BttMatch *m = selected_match();
    if (!m)
        return;
    m->in_match_list = IsDlgButtonChecked(dialog, ID_IN_LIST) == BST_CHECKED ? 1 : 0;
    m->show_scoreboard = IsDlgButtonChecked(dialog, ID_SHOW_SCOREBOARD) == BST_CHECKED ? 1 : 0;
    m->scoreboard_life = number_of(dialog, ID_SCOREBOARD_LIFE);
}

// Builds the list line for an event. When trn_btt_is_rr holds, the title "Cup" with group "a"
// gives "Cup - Group A", and the record's own group is changed to "A" as well.
std::string event_line(BttEvent *e)
{
    std::string line = e->title;
    if (trn_btt_is_rr(e)) {
        line += " ";
        if (e->group[0]) {
            // The group is kept upper-cased from here on.
            for (char *c = e->group; *c; c++)
                if (*c >= 'a' && *c <= 'z')
                    *c = (char)(*c - 32);
            line += std::string("- Group ") + e->group;
        }
    }
    return line;
}

void fill_events(HWND dialog)
{
    SendDlgItemMessageA(dialog, ID_EVENTS, LB_RESETCONTENT, 0, 0);
    // Lines go in by list order, and select_event counts along the same list to get from line to
    // event. The box must therefore keep the order in which lines are added.
    for (BttEvent *e = g_trn_btt_events; e; e = e->next)
        SendDlgItemMessageA(dialog, ID_EVENTS, LB_ADDSTRING, 0, (LPARAM)event_line(e).c_str());
}

// Without a selected match the boxes are unticked and the life field is emptied, so nothing of an
// earlier match stays on view.
void show_match(HWND dialog)
{
    BttMatch *m = selected_match();
    CheckDlgButton(dialog, ID_IN_LIST, m && m->in_match_list ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, ID_SHOW_SCOREBOARD, m && m->show_scoreboard ? BST_CHECKED : BST_UNCHECKED);
    if (m)
        show_number(dialog, ID_SCOREBOARD_LIFE, m->scoreboard_life);
    else
        SetDlgItemTextA(dialog, ID_SCOREBOARD_LIFE, "");
}

void select_event(HWND dialog)
{
    // This must come before s_event changes, because the fields still hold the old event's
    // settings.
    write_back_event(dialog);
    const LRESULT line = SendDlgItemMessageA(dialog, ID_EVENTS, LB_GETCURSEL, 0, 0);
    BttEvent *e = g_trn_btt_events;
    for (LRESULT i = 0; e && i < line; i++)
        e = e->next;
    s_event = line >= 0 ? e : nullptr;
    // The old key belongs to the previous event. Clearing it makes show_match, called at the end,
    // blank the match fields.
    s_match.clear();
    SendDlgItemMessageA(dialog, ID_MATCHES, LB_RESETCONTENT, 0, 0);
    if (!s_event)
        return;
    for (BttMatch *m = s_event->matches_first; m; m = m->next) {
        // Holds two names of BTT_KEY_SIZE characters, the dash and the NUL; anything longer is cut
        // by snprintf.
        char text[2 * BTT_KEY_SIZE + 2];
        snprintf(text, sizeof text, "%s-%s", m->team[0], m->team[1]);
        SendDlgItemMessageA(dialog, ID_MATCHES, LB_ADDSTRING, 0, (LPARAM)text);
    }
    EnableWindow(GetDlgItem(dialog, ID_ENABLE_ALL), TRUE);
    EnableWindow(GetDlgItem(dialog, ID_DISABLE_ALL), TRUE);
    for (const EventSetting &s : k_event_settings) {
        const int value = s_event->*s.flag;
        // A columns value other than 2 shows as unticked and is stored as 1 at the next
        // write-back.
        CheckDlgButton(dialog, s.check, (s.columns ? value == 2 : value != 0) ? BST_CHECKED : BST_UNCHECKED);
        show_number(dialog, s.edit, s_event->*s.number);
    }
    show_match(dialog);
}

void select_match(HWND dialog)
{
    // The old match is stored while s_match still names it; after the key changes, its fields
    // would go to the wrong record.
    write_back_match(dialog);
    const LRESULT line = SendDlgItemMessageA(dialog, ID_MATCHES, LB_GETCURSEL, 0, 0);
    BttEvent *e = selected_event();
    BttMatch *m = e ? e->matches_first : nullptr;
    for (LRESULT i = 0; m && i < line; i++)
        m = m->next;
    s_match = line >= 0 && m ? m->key : "";
    show_match(dialog);
}

void set_all_scoreboards(HWND dialog, int on)
{
    BttEvent *e = selected_event();
    if (!e)
        return;
    for (BttMatch *m = e->matches_first; m; m = m->next)
        m->show_scoreboard = on;
    // The visible box has to follow, or the next write_back_match would put the old tick back into
    // the selected record.
    if (selected_match())
        CheckDlgButton(dialog, ID_SHOW_SCOREBOARD, on ? BST_CHECKED : BST_UNCHECKED);
}

void empty_positions()
{
    g_trn_btt_row_first = g_trn_btt_row_last = nullptr;
    g_trn_btt_match_first = g_trn_btt_match_last = nullptr;
    g_trn_btt_scoreboard = nullptr;
}

// The rotation jumps to the selected event's standings (phase 1) or
// match list (phase 2), or to the selected match's scoreboard (phase 3).
void jump(int phase)
{
    BttEvent *e = selected_event();
    BttMatch *m = selected_match();
    // A scoreboard needs a selected match; the other two phases need only the event.
    if (!e || (phase == 3 && !m))
        return;
    empty_positions();
    g_trn_btt_phase = phase;
    // The position is set one step before the goal, and trn_btt_next_page moves on from there. For
    // the third match, the scoreboard is set to the second and the event to its own. The first
    // match has no predecessor, so the scoreboard stays null and the event is the one before,
    // which is null for the first event.
    g_trn_btt_event = e->previous;
    if (phase == 3 && m->previous) {
        g_trn_btt_scoreboard = m->previous;
        g_trn_btt_event = e;
    }
    trn_btt_next_page();
}

INT_PTR CALLBACK btt_dialog_proc(HWND dialog, UINT message, WPARAM wp, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        g_trn_btt_dialog = dialog;
        g_trn_btt_dialog_open = 1;
        // These statics outlive the dialog, so each opening starts with nothing selected.
        s_event = nullptr;
        s_match.clear();
        fill_events(dialog);
        tbl_request_repaint(0);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wp), code = HIWORD(wp);
        if (id == ID_EVENTS && code == LBN_SELCHANGE) {
            select_event(dialog);
            return TRUE;
        }
        if (id == ID_MATCHES && code == LBN_SELCHANGE) {
            select_match(dialog);
            return TRUE;
        }
        switch (id) {
        case ID_ENABLE_ALL:
        case ID_DISABLE_ALL:
            set_all_scoreboards(dialog, id == ID_ENABLE_ALL ? 1 : 0);
            return TRUE;
        case IDOK:
        case ID_APPLY:
        case ID_STANDINGS:
        case ID_SCORES:
        case ID_MATCH:
            // Storing comes first so that a jump already runs with the settings on view.
            write_back_match(dialog);
            write_back_event(dialog);
            tbl_request_repaint(0);
            if (id == IDOK)
                EndDialog(dialog, 1);
            else if (id == ID_STANDINGS)
                jump(1);
            else if (id == ID_SCORES)
                jump(2);
            else if (id == ID_MATCH)
                jump(3);
            return TRUE;
        case IDCANCEL:
            // Only the fields not yet stored are given up. Changes written by Apply, by an earlier
            // change of selection or by the enable and disable buttons remain.
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    case WM_DESTROY:
        // The state is reset here rather than at the buttons, because trn_btt_free_data can also
        // end the dialog.
        g_trn_btt_dialog = nullptr;
        g_trn_btt_dialog_open = 0;
        s_event = nullptr;
        s_match.clear();
        tbl_request_repaint(0);
        return FALSE;
    }
    return FALSE;
}

} // namespace

void trn_show_btt_dialog()
{
    if (g_trn_btt_dialog || !g_trn_btt_display_on || !trn_btt_display_permitted())
        return;
    // The call returns only once the dialog has closed.
    DialogBoxParamA(g_app_instance, "BTT", g_tbl_main_window, btt_dialog_proc, 0);
    // The table window comes forward as the dialog ends: the control bar
    // stays over it.
    if (g_trn_btt_control_bar)
        SetWindowPos(g_trn_btt_control_bar, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
