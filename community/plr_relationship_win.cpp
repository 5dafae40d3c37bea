// The RELATIONSHIP dialog (plr_relationship_win.h).
#include "community/plr_relationship_win.h"

#include <cstring>
#include <string>

#include "community/plr_player_menu.h"
#include "community/plr_relationship.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"

// Shows and edits what the own user holds about one other user. plr_run_relationship_dialog keeps
// the click point and passes the player number as the dialog's parameter; WM_INITDIALOG settles
// g_player, and init_dialog fills in note and marks, adds gag buttons or a follow box where they
// apply, and places the window. Painting stores the legend boxes that legend_click later tests. On
// OK, finish saves a changed note and the followed player and ends the dialog with the marked
// radio button's number; applying that relationship is left to the caller. The state is in
// file-level variables, so it serves one open dialog at a time.
HWND g_plr_relationship_dialog;


namespace {

// The numbers 1247 to 1252 must stay consecutive and in this order: CheckRadioButton takes the
// first three as a range, and paint_legend finds the control of box i as ID_FRIEND + i, so box 5
// belongs to 1252.
enum {
    ID_FRIEND = PLR_RELATION_FRIEND, ID_NEUTRAL = PLR_RELATION_NEUTRAL, ID_ENEMY = PLR_RELATION_ENEMY,
    ID_STAFF = 1250, ID_LISTED = 1251, ID_STAR = 1252, ID_NOTE = 1272, ID_NOTE_LABEL = 1408,
    ID_GAG = 1024, ID_UNGAG = 1025, ID_FOLLOW = 1026,
    NOTE_FIELD_LIMIT = 200, LEGEND_BOXES = 6, LEGEND_WIDTH = 120,
};

int g_player = -1;          // the user shown: a player number, -1 the hover name
POINT g_click;              // the menu's click point
RECT g_legend[LEGEND_BOXES]; // the legend boxes of the last paint

std::string text_of(const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    return text;
}

std::string shown_name()
{
    if (g_player == -1 && g_plr_lists_hooks.hover_name)
        return g_plr_lists_hooks.hover_name();
    return srv_player_name(g_player);
}

int line_height()
{
    // The fallback keeps the height and offset of added controls sensible while no line height is
    // set.
    return g_paint_line_height > 0 ? g_paint_line_height : 22;
}

bool valid_player(int p)
{
    return p > 0 && p < SRV_PLAYER_COUNT;
}

bool own_user_is_staff_at_broadcast()
{
    const int own = g_net_own_player;
    if (!valid_player(own) || g_srv_player_status[own] != 2 || g_lobby_view != -4)
        return false;
    const TableRecord *table = g_srv_player_table[own];
    return table && table->room == LOBBY_ROOM_BROADCAST;
}

// The own user watches or plays a tournament table (not a team match, not
// only registered) at which p is seated.
bool may_follow(int p)
{
    const TourneyRecord *t = g_srv_current_tourney;
    if (!valid_player(p) || g_lobby_view != -4 || !t || t->my_state == 2 || t->kind == 2)
        return false;
    // Seats count from 1 to 4; somebody who is not in one of them cannot be followed.
    for (int seat = 1; seat <= 4; seat++)
        if (g_srv_table_seats[seat] == p)
            return true;
    return false;
}

// Grows the window by a sixth of its client height; the y of the new
// bottom line.
int grow_window(HWND dialog)
{
    RECT client, frame;
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &frame);
    // The frame keeps its width and position. A client area 240 high gains 240 / 6 = 40 and
    // becomes 280.
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left,
                 frame.bottom - frame.top + client.bottom / 6, SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(dialog, &client);
    // Controls from add_control are line_height() + 10 high, so the row ends 5 pixels above the
    // bottom. With height 280 and line height 22 it starts at 243 and ends at 275.
    return client.bottom - line_height() - 15;
}

void add_control(HWND dialog, DWORD style, int id, int x, int y, int width)
{
    // For a child window the menu argument carries the control number, by which GetDlgItem and
    // WM_COMMAND know it.
    HWND control = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, y,
                                   width, line_height() + 10, dialog, (HMENU)(INT_PTR)id,
                                   GetModuleHandleA(nullptr), nullptr);
    // A newly created control draws in the system font until it is given another.
    if (control)
        SendMessageA(control, WM_SETFONT, SendMessageA(dialog, WM_GETFONT, 0, 0), TRUE);
}

void set_text(HWND dialog, int id, const std::string &text)
{
    // An empty text leaves what the control already shows, such as a label from the dialog's
    // template.
    if (!text.empty())
        SetDlgItemTextA(dialog, id, text.c_str());
}

void place(HWND dialog)
{
    RECT main = {}, frame;
    if (g_tbl_main_window)
        GetWindowRect(g_tbl_main_window, &main);
    GetWindowRect(dialog, &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    int left = main.left + g_click.x, top = main.top + g_click.y;
    const int screen = app_system_metrics(SM_CXSCREEN);
    // A dialog 400 wide at left 1700 on a screen of 1920 moves back to 1520. One wider than the
    // screen gets a negative left here, which the last call raises to 0, so its top left corner
    // stays visible.
    if (left + width > screen)
        left = screen - width;
    const int full = app_system_metrics(SM_CYFULLSCREEN);
    if (top + height > full)
        top = full - height;
    SetWindowPos(dialog, nullptr, left > 0 ? left : 0, top > 0 ? top : 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
}

void init_dialog(HWND dialog)
{
    g_plr_relationship_dialog = dialog;
    SendDlgItemMessageA(dialog, ID_NOTE, EM_LIMITTEXT, NOTE_FIELD_LIMIT, 0);
    const std::string name = shown_name();
    const int p = g_player;
    int mark = ID_NEUTRAL;
    // The hover name has no row in the per-player arrays, so relationship and note are looked up
    // by name, and the staff, listed and star boxes stay as the template has them.
    if (p == -1) {
        const int r = plr_name_relationship(name.c_str());
        mark = r == ID_FRIEND || r == ID_ENEMY ? r : ID_NEUTRAL;
        if (const char *note = plr_note_of_name(name.c_str()))
            SetDlgItemTextA(dialog, ID_NOTE, note);
    } else if (valid_player(p)) {
        if (g_plr_note_by_player[p])
            SetDlgItemTextA(dialog, ID_NOTE, g_plr_note_by_player[p]);
        // The friend flag is tested first, the same precedence plr_name_relationship gives the
        // friends list.
        mark = g_srv_player_friend[p] == 1 ? ID_FRIEND : g_srv_player_enemy[p] == 1 ? ID_ENEMY : ID_NEUTRAL;
        CheckDlgButton(dialog, ID_STAFF, g_srv_player_status[p] == 2 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, ID_LISTED, g_srv_player_invisible[p] ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, ID_STAR, g_srv_player_status2[p] == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    // Filling in the note must not count as an edit: finish stores the note only when this flag
    // has been set again by the user's typing.
    SendDlgItemMessageA(dialog, ID_NOTE, EM_SETMODIFY, FALSE, 0);
    CheckRadioButton(dialog, ID_FRIEND, ID_ENEMY, mark);
    char formatted[LANG_SCRATCH_SIZE];
    if (valid_player(p) && own_user_is_staff_at_broadcast()) {
        RECT client;
        GetClientRect(dialog, &client);
        const int half = client.right / 2;
        const int y = grow_window(dialog);
        add_control(dialog, BS_PUSHBUTTON, ID_GAG, 5, y, half - 7);
        add_control(dialog, BS_PUSHBUTTON, ID_UNGAG, half + 3, y, half - 10);
        set_text(dialog, ID_GAG, text_of("AB212"));
        set_text(dialog, ID_UNGAG, text_of("AB213"));
    }
    // When both rows are added, this one grows the already enlarged window and so lands below the
    // gag buttons.
    if (may_follow(p)) {
        RECT client;
        GetClientRect(dialog, &client);
        add_control(dialog, BS_AUTOCHECKBOX, ID_FOLLOW, 10, grow_window(dialog), client.right - 20);
        lang_format1(text_of("AB211").c_str(), formatted, sizeof formatted, name.c_str());
        set_text(dialog, ID_FOLLOW, formatted);
        CheckDlgButton(dialog, ID_FOLLOW, g_tbl_followed_player == p ? BST_CHECKED : BST_UNCHECKED);
    }
    // Comes after the rows are added, because keeping the dialog on the screen needs its final
    // height.
    place(dialog);
    lang_format1(text_of("AB300").c_str(), formatted, sizeof formatted, name.c_str());
    if (formatted[0])
        SetWindowTextA(dialog, formatted);
    set_text(dialog, ID_NOTE_LABEL, text_of("AB307"));
    set_text(dialog, IDOK, text_of("A0001"));
    set_text(dialog, IDCANCEL, text_of("A0002"));
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
    // Takes effect because WM_INITDIALOG answers FALSE; with TRUE the dialog manager would set the
    // focus to its own default control.
    SetFocus(GetDlgItem(dialog, ID_NOTE));
}

void draw_picture(HDC dc, HBITMAP picture, int x, int y)
{
    if (!picture)
        return;
    // The size 25 by 22 is fixed here and counted on in paint_legend, which centres by 22 and
    // indents the text by 25 or 22; pictures of another size need both places changed.
    PaintMemoryDc source(dc, picture);
    if (g_cfg_classic_view)
        BitBlt(dc, x, y, 25, 22, source.get(), 0, 0, SRCCOPY);
    else // the pictures keep their magenta background out of the box
        GdiTransparentBlt(dc, x, y, 25, 22, source.get(), 0, 0, 25, 22, RGB(255, 0, 255));
}

void paint_legend(HWND dialog)
{
    PAINTSTRUCT ps;
    // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(dialog, &ps);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old_font = g_tbl_font_list ? SelectObject(dc, g_tbl_font_list) : nullptr;
    const HBRUSH brushes[] = {g_cfg_brush_friend, g_cfg_brush_neutral, g_cfg_brush_enemy,
                              g_cfg_brush_host, g_cfg_brush_invisible};
    const COLORREF texts[] = {g_cfg_fg_friend, g_cfg_fg_neutral, g_cfg_fg_enemy, g_cfg_fg_host,
                              g_cfg_fg_invisible, RGB(0, 0, 0)};
    const HBITMAP pictures[] = {g_app_bmp_friend, nullptr, g_app_bmp_enemy, g_app_bmp_host, nullptr,
                                g_app_bmp_star[1]};
    const char *keys[] = {"AB301", "AB302", "AB303", "AB304", "AB305", "AB306"};
    for (int i = 0; i < LEGEND_BOXES; i++) {
        RECT button;
        HWND control = GetDlgItem(dialog, ID_FRIEND + i);
        if (!control)
            continue;
        GetWindowRect(control, &button);
        // GetWindowRect answers in screen coordinates. Passed as two points, both corners of the
        // rectangle become client coordinates of the dialog, the ones used for painting and for
        // mouse clicks.
        MapWindowPoints(nullptr, dialog, (POINT *)&button, 2);
        RECT &box = g_legend[i];
        // A button with right 100, top 50 and bottom 70 gets the box 103, 45, 223, 75. Kept in
        // g_legend so that clicks are tested against what was drawn.
        box = {button.right + 3, button.top - 5, button.right + 3 + LEGEND_WIDTH, button.bottom + 5};
        // The brushes have five entries, one fewer than the other arrays, so the sixth box must
        // not index them; it gets a black frame and no filling.
        if (i < 5) {
            if (brushes[i])
                FillRect(dc, &box, brushes[i]);
            // Made anew for each box and deleted after use, or every repaint would leak GDI
            // objects.
            HBRUSH frame = CreateSolidBrush(texts[i]);
            FrameRect(dc, &box, frame);
            DeleteObject(frame);
        } else {
            FrameRect(dc, &box, (HBRUSH)GetStockObject(BLACK_BRUSH));
        }
        // In a box 30 high the picture starts (30 - 22) / 2 = 4 pixels below the top.
        draw_picture(dc, pictures[i], box.left, box.top + (box.bottom - box.top - 22) / 2);
        RECT text_box = box;
        text_box.left += g_cfg_classic_view ? 25 : 22;
        SetTextColor(dc, texts[i]);
        const std::string text = text_of(keys[i]);
        // A text wider than its box in the list font (a large one, a long
        // translation) is drawn in the dialog's font rather than cut at
        // both ends.
        SIZE size = {};
        HFONT dialog_font = (HFONT)SendMessageA(dialog, WM_GETFONT, 0, 0);
        HGDIOBJ before = nullptr;
        // Outside the classic view the text has 120 - 22 = 98 pixels; with 4 kept spare, a text of
        // 95 or more changes the font.
        if (dialog_font && GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size) &&
            size.cx > text_box.right - text_box.left - 4)
            before = SelectObject(dc, dialog_font);
        DrawTextA(dc, text.c_str(), -1, &text_box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        // Puts the list font back for the next box; otherwise one wide text would change the font
        // of those after it.
        if (before)
            SelectObject(dc, before);
    }
    if (old_font)
        SelectObject(dc, old_font);
    EndPaint(dialog, &ps);
}

void legend_click(HWND dialog, int x, int y)
{
    const POINT at = {x, y};
    // Only the first three boxes stand for a choice; a click on the staff, listed or star box does
    // nothing. Before the first paint the rectangles are empty and contain no point.
    for (int i = 0; i < 3; i++)
        if (PtInRect(&g_legend[i], at)) {
            CheckRadioButton(dialog, ID_FRIEND, ID_ENEMY, ID_FRIEND + i);
            return;
        }
}

void send_text(const std::string &m)
{
    if (g_plr_lists_hooks.send)
        g_plr_lists_hooks.send(m.c_str(), (int)m.size() + 1);
}

void finish(HWND dialog)
{
    const int p = g_player;
    // An untouched note is not sent again. A note the user emptied arrives as an empty text, which
    // plr_set_player_note takes as a deletion.
    if (SendDlgItemMessageA(dialog, ID_NOTE, EM_GETMODIFY, 0, 0)) {
        char note[PLR_NOTE_TEXT_MAX + 1] = "";
        GetDlgItemTextA(dialog, ID_NOTE, note, sizeof note);
        plr_set_player_note(p, note);
    }
    // The box exists only if following was possible at opening; asking again keeps a player who
    // has since left his seat from being followed.
    if (GetDlgItem(dialog, ID_FOLLOW) && may_follow(p)) {
        const int before = g_tbl_followed_player;
        if (IsDlgButtonChecked(dialog, ID_FOLLOW) == BST_CHECKED)
            g_tbl_followed_player = p;
        else if (g_tbl_followed_player == p)
            g_tbl_followed_player = 0;
        if (g_tbl_followed_player != before)
            send_text(std::string("\x0fu\x10") + srv_player_name(g_tbl_followed_player));
    }
    // IDOK stands for no button marked. The loop replaces it with the first marked number and then
    // leaves the result alone.
    int result = IDOK;
    for (int id : {ID_FRIEND, ID_ENEMY, ID_NEUTRAL})
        if (result == IDOK && IsDlgButtonChecked(dialog, id) == BST_CHECKED)
            result = id;
    EndDialog(dialog, result);
}

} // namespace

INT_PTR CALLBACK plr_relationship_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        // 0 (never a player): the dialog is the menu's, for its player.
        g_player = (int)lparam;
        if (g_player == 0) {
            g_player = g_plr_menu_player;
            g_click = g_plr_menu_click;
        }
        // Any other number outside the player table becomes the hover name, so the code after this
        // meets either a valid number or -1.
        if (g_player != -1 && !valid_player(g_player))
            g_player = -1;
        init_dialog(dialog);
        return FALSE; // the focus is on the note
    case WM_PAINT:
        paint_legend(dialog);
        return TRUE;
    case WM_LBUTTONDOWN:
        // The casts keep the sign, since LOWORD and HIWORD would turn a negative coordinate into a
        // large positive one.
        legend_click(dialog, (short)LOWORD(lparam), (short)HIWORD(lparam));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK: finish(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case ID_GAG:
        case ID_UNGAG:
            // The hover name has no player number, so nothing is sent for it. Gag sends N and
            // ungag Y before the name, and the dialog stays open.
            if (valid_player(g_player))
                send_text(std::string("\x0f\x2f") + (LOWORD(wparam) == ID_GAG ? 'N' : 'Y') +
                          srv_player_name(g_player));
            return TRUE;
        default: return FALSE;
        }
    case WM_DESTROY:
        // By now finish has read the player. Clearing the menu's player as well means that a later
        // opening with 0 shows the hover name unless a player was set in between.
        g_player = -1;
        g_plr_menu_player = -1;
        g_plr_relationship_dialog = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

int plr_run_relationship_dialog(HWND owner, int player, int x, int y)
{
    // Set before the dialog starts, because place reads it during WM_INITDIALOG. A player of 0
    // would select the menu's player and replace this point with the menu's.
    g_click = {x, y};
    return (int)app_dialog_box(GetModuleHandleA(nullptr), "RELATIONSHIP",
                               owner ? owner : g_tbl_main_window, plr_relationship_dlgproc, player);
}
