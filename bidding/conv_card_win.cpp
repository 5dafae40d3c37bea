// The "CONVCARD" window: one of the three cards shown and edited, card
// files opened and saved, a card put in use at the table; the toolbar
// button's card menu; and the responses editor of one opening.
#include "bidding/conv_card.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bidding/conv_card_world.h"
#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_state.h"

// Runs the convention card window, its file commands, its responses editor and the toolbar menu.
// The records live in the card module; conv_show_card copies one into the controls and
// conv_read_card_dialog copies the controls back, with g_conv_shown_card telling which card is on
// view. Use reads the fields into the work card, copies that to the side's card and sends the text
// to the server. The responses editor works directly on the shown card's cells. Services such as
// printing, help and the tournament come through callbacks in g_conv_card_world, and a null one is
// skipped.
HWND g_conv_card_window;
HWND g_conv_responses_window;
int g_conv_responses_level, g_conv_responses_strain;

namespace {

enum {
    // These ids must match the dialog template. The response rows take 1024 to 1042, and 1071 is
    // also an edit of the card window, which does no harm because ids need to differ just within
    // one dialog.
    ID_CLOSE = 1184, ID_OURS = 1187, ID_THEIRS = 1189, ID_USE = 1190, ID_OPEN = 1191,
    ID_SAVE = 1192, ID_NEW = 1193, ID_PRINT = 1194, ID_HELP = 1195,
    RESPONSE_ROW_BASE = 1024, RESPONSES_HELP = 1071,
};

// The edit of each text field, in the order of g_conv_text_fields.
const int k_field_edits[CONV_TEXT_FIELDS] = {
    1182, 1183, 1067, 1068, 1069, 1070, 1071, 1137, 1139, 1140, 1150, 1158,
    1160, 1163, 1165, 1166, 1169, 1168, 1175, 1186, 1185, 1162, 1173,
};
// The list of each menu, in record order.
const int k_menu_lists[CONV_MENU_COUNT] = {
    1148, 1152, 1144, 1146, 1138, 1153, 1154, 1155, 1156, 1167,
    1174, 1170, 1171, 1172, 1176, 1178, 1179, 1180, 1181,
};
// The "..." button of each opening of the response grid (1C .. 3NT).
const int k_response_buttons[CONV_OPENINGS] = {
    1149, 1151, 1145, 1147, 1141, 1157, 1159, 1161, 1164, 1142, 1143,
};
// Labels and buttons and their catalogue texts.
const struct {
    int id;
    const char *key;
} k_label_texts[] = {
    {1438, "AH005"}, {1439, "AH006"}, {1441, "AH007"}, {1444, "AH012"}, {1445, "AH023"},
    {1446, "AH024"}, {1447, "AH025"}, {1448, "AH026"}, {1449, "AH027"}, {1450, "AH032"},
    {1451, "AH033"}, {1452, "AH034"}, {1453, "AH035"}, {1454, "AH037"}, {1455, "AH041"},
    {1456, "AH046"}, {1457, "AH052"}, {1458, "AH058"}, {1459, "AH036"}, {1460, "AH036"},
    {1461, "AH036"}, {ID_CLOSE, "A0003"}, {ID_HELP, "A0005"}, {ID_NEW, "AD001"},
    {ID_SAVE, "AD003"}, {ID_OPEN, "AD002"}, {ID_OURS, "AH065"}, {ID_THEIRS, "AH066"},
    {ID_USE, "AG245"}, {ID_PRINT, "BA024"},
};
const char k_help_page[] = "/conventioncard.html";

std::string text_of(const char *key)
{
    // Starts empty, so a lookup that writes nothing yields an empty string. Texts are limited to
    // 199 characters.
    char text[200] = "";
    lang_text(key, text, sizeof text);
    return text;
}

int at_table() { return g_lobby_view == -4; }
int seated() { return g_net_own_seat >= 1 && g_net_own_seat <= 4; }
// Odd seats are North-South and even seats East-West. With no seat both this test and the next are
// false, which is why callers also ask seated().
int sits_north_south() { return g_net_own_seat == 1 || g_net_own_seat == 3; }
int sits_east_west() { return g_net_own_seat == 2 || g_net_own_seat == 4; }
// A missing callback counts as no, here and in tourney_waiting.
int hosts_teaching() { return g_conv_card_world.hosts_teaching_table && g_conv_card_world.hosts_teaching_table(); }
int tourney_waiting() { return g_conv_card_world.tourney_waiting && g_conv_card_world.tourney_waiting(); }

void enable(int id, BOOL on)
{
    // A control that is not in the dialog is passed over.
    if (HWND control = GetDlgItem(g_conv_card_window, id))
        EnableWindow(control, on);
}

void show_edit_text(int card, const ConventionCard &record)
{
    (void)card;
    for (int f = 0; f < CONV_TEXT_FIELDS; f++)
        SetDlgItemTextA(g_conv_card_window, k_field_edits[f], conv_text_field(record, f));
    // A menu value of -1 clears the selection of its list, and the reader gets -1 back from such a
    // list.
    for (int m = 0; m < CONV_MENU_COUNT; m++)
        SendDlgItemMessageA(g_conv_card_window, k_menu_lists[m], CB_SETCURSEL,
                            (WPARAM)record.menu[m], 0);
}

// The card the window opens on when the menu asks for none.
int default_card()
{
    // The default is the opponents' card: East-West for a player sitting North or South, and
    // North-South at the table for one sitting East or West. Table kind 100 skips the first test,
    // and away from the table or at kind 98 the work card is taken.
    if (g_net_table_kind != 100 && sits_north_south())
        return 1;
    if (!at_table() || g_net_table_kind == 98)
        return 2;
    return 0;
}

void open_help(HWND owner)
{
    if (g_conv_card_world.open_help)
        g_conv_card_world.open_help(owner, k_help_page);
}

// The side's card for Use: EW when the user sits West or East; for a
// broadcast operator, EW exactly when the window showed the EW card.
int use_side()
{
    if (g_net_broadcast_operator)
        return g_conv_shown_card == 1 ? 1 : 0;
    return sits_east_west() ? 1 : 0;
}

void use_card()
{
    // Away from the table with a tournament waiting, Use means registering: the fields go into the
    // shown card and nothing is sent to the server from here.
    if (!at_table() && tourney_waiting()) {
        conv_read_card_dialog(g_conv_shown_card);
        if (g_conv_card_world.register_with_tourney)
            g_conv_card_world.register_with_tourney();
        return;
    }
    if (!seated() && !hosts_teaching())
        return;
    // conv_show_card below changes the shown number, so it is kept and put back at the end.
    const int before = g_conv_shown_card;
    conv_read_card_dialog(2);
    const int side = use_side();
    *conv_card(side) = g_conv_card_work;
    // Shows the side's card under its own caption, with the values just copied from the work card.
    conv_show_card(side);
    const std::string message = conv_build_use_message(side, conv_write_card_text(*conv_card(side)));
    // Two messages: the card, then the lone 22 that puts it in use.
    const size_t first = message.size() - 2;
    net_send(g_net_connection, message.data(), (int)first, 0);
    net_send(g_net_connection, message.data() + first, 2, 0);
    g_conv_shown_card = before;
}

void close_window()
{
    // Has to come before DestroyWindow: the controls are gone afterwards, and WM_DESTROY clears
    // the handle that the read needs. The fields go into the work card, whichever card was on
    // view.
    conv_read_card_dialog(2);
    DestroyWindow(g_conv_card_window);
}

void on_command(int id)
{
    switch (id) {
    case ID_CLOSE:
    case IDCANCEL: close_window(); return;
    case ID_OPEN: conv_open_card_file(); return;
    case ID_SAVE: conv_save_card_file(); return;
    // Without a seat North-South counts as "ours" and East-West as "theirs", in line with the
    // captions chosen in conv_show_card.
    case ID_OURS: conv_show_card(sits_east_west() ? 1 : 0); return;
    case ID_THEIRS: conv_show_card(sits_north_south() || !seated() ? 1 : 0); return;
    case ID_NEW:
        // New empties the work card and switches to it; the cards of the two sides stay as they
        // are.
        conv_clear_card(2);
        conv_show_card(2);
        return;
    case ID_USE: use_card(); return;
    case ID_HELP: open_help(g_conv_card_window); return;
    case ID_PRINT:
        if (g_conv_card_world.print_window)
            g_conv_card_world.print_window(g_conv_card_window);
        return;
    default: break;
    }
    // An id not handled above may be one of the "..." buttons. Other ids end here without effect.
    for (int button : k_response_buttons)
        if (id == button)
            conv_open_responses(id);
}

// Draws level and suit sign right-aligned at the right edge of rect.
void draw_bid(HDC dc, RECT rect, int level, int strain, HFONT text_font, int raise)
{
    static const unsigned char suit_signs[4] = {0xa7, 0xa8, 0xa9, 0xaa}; // C D H S
    SetBkMode(dc, TRANSPARENT);
    char digit[2] = {(char)('0' + level), 0};
    if (strain == 4) {
        // Notrump has no sign, so the level and the catalogue's word are drawn together as one
        // black text.
        const std::string text = digit + text_of("A0019");
        HGDIOBJ old = SelectObject(dc, text_font);
        SetTextColor(dc, RGB(0, 0, 0));
        DrawTextA(dc, text.c_str(), -1, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, old);
        return;
    }
    // The "Symbol" face's suits, or the Unicode card suits in a text face
    // where that face lacks them (as the table paints them).
    const int height = -(rect.bottom - rect.top);
    HFONT symbol = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, SYMBOL_CHARSET, 0, 0, 0, 0,
                               "Symbol");
    HGDIOBJ old = SelectObject(dc, symbol);
    const wchar_t codes[4] = {0xF0A7, 0xF0A8, 0xF0A9, 0xF0AA};
    WORD glyphs[4] = {};
    // The flag makes GDI report 0xFFFF for a character the face lacks. One missing suit is enough
    // to choose the fallback, so the four signs never come from two faces.
    bool has_suits = GetGlyphIndicesW(dc, codes, 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == 4;
    for (WORD g : glyphs)
        has_suits = has_suits && g != 0xFFFF;
    if (!has_suits) {
        // The font must be out of the device context before it is deleted.
        SelectObject(dc, old);
        DeleteObject(symbol);
        symbol = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                             "Arial");
        old = SelectObject(dc, symbol);
    }
    static const wchar_t unicode_suits[4] = {0x2663, 0x2666, 0x2665, 0x2660}; // C D H S
    // The symbol face keeps its signs at 0xF000 plus the byte code: strain 2 gives 0xF000 | 0xA9 =
    // 0xF0A9, the heart.
    const wchar_t wide = has_suits ? (wchar_t)(0xF000 | suit_signs[strain]) : unicode_suits[strain];
    SIZE size = {0, 0};
    // The sign is measured first, because the digit is right-aligned against the sign's left edge.
    GetTextExtentPoint32W(dc, &wide, 1, &size);
    RECT sign_rect = rect;
    // Moves just the sign up; the digit keeps the unshifted rectangle.
    OffsetRect(&sign_rect, 0, -raise);
    // Strains 1 and 2 are diamonds and hearts, the red suits.
    SetTextColor(dc, strain == 1 || strain == 2 ? RGB(255, 0, 0) : RGB(0, 0, 0));
    DrawTextW(dc, &wide, 1, &sign_rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, text_font);
    RECT digit_rect = rect;
    digit_rect.right -= size.cx;
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextA(dc, digit, 1, &digit_rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    // Puts the caller's font back, so the created one is free to be deleted.
    SelectObject(dc, old);
    DeleteObject(symbol);
}

// The level and suit beside each suit-opening list.
void paint_window(HWND window)
{
    // The first number is the id of a list from k_menu_lists. Strain counts from 0 for clubs here,
    // as draw_bid expects.
    static const struct {
        int list, level, strain;
    } rows[] = {{1148, 1, 0}, {1152, 1, 1}, {1144, 1, 2}, {1146, 1, 3},
                {1153, 2, 0}, {1154, 2, 1}, {1155, 2, 2}, {1156, 2, 3}};
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint have to be called even when nothing is drawn, or Windows keeps
    // sending WM_PAINT.
    HDC dc = BeginPaint(window, &ps);
    HFONT font = (HFONT)SendMessageA(window, WM_GETFONT, 0, 0);
    for (const auto &row : rows) {
        HWND list = GetDlgItem(window, row.list);
        if (!list)
            continue;
        RECT r;
        GetWindowRect(list, &r);
        // Turns the screen rectangle into client coordinates; the 2 says that a RECT is two
        // points.
        MapWindowPoints(nullptr, window, (POINT *)&r, 2);
        // A strip 21 wide and 16 high that ends 3 pixels left of the list.
        RECT cell = {r.left - 24, r.top + 1, r.left - 3, r.top + 1 + 16};
        draw_bid(dc, cell, row.level, row.strain, font, 0);
    }
    EndPaint(window, &ps);
}

void init_window(HWND window)
{
    // Set here and not after CreateDialogParam returns, since conv_fill_card_combos and enable
    // already use the handle while the dialog is being initialised.
    g_conv_card_window = window;
    for (const auto &label : k_label_texts) {
        const std::string text = text_of(label.key);
        // An empty catalogue text leaves the label from the dialog template.
        if (!text.empty())
            SetDlgItemTextA(window, label.id, text.c_str());
    }
    const std::string nt = text_of("A0019");
    SetDlgItemTextA(window, 1440, ("1" + nt).c_str());
    SetDlgItemTextA(window, 1442, ("2" + nt).c_str());
    SetDlgItemTextA(window, 1443, ("3" + nt).c_str());
    if (g_conv_card_world.dialog_font)
        if (HFONT font = g_conv_card_world.dialog_font())
            for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                SendMessageA(child, WM_SETFONT, (WPARAM)font, TRUE);
    if (g_app_main_icon[0])
        SendMessageA(window, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
    // Along the main window's left edge, just below its caption bar.
    if (g_tbl_main_window) {
        RECT main;
        GetWindowRect(g_tbl_main_window, &main);
        SetWindowPos(window, nullptr, main.left,
                     main.top + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME), 0,
                     0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The lists must be filled before a card is shown, because selecting an item needs the item to
    // exist.
    conv_fill_card_combos();
}

INT_PTR CALLBACK card_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_window(window); return TRUE;
    case WM_COMMAND:
        // Notifications from edits and lists with other codes are ignored. Escape arrives as
        // IDCANCEL with a zero high word, which equals BN_CLICKED, so it closes the window.
        if (HIWORD(wparam) == BN_CLICKED)
            on_command(LOWORD(wparam));
        return TRUE;
    case WM_PAINT: paint_window(window); return TRUE;
    case WM_CLOSE: close_window(); return TRUE;
    case WM_DESTROY:
        // The responses editor reads and writes through the card window's state, so it is ended
        // together with its owner.
        if (g_conv_responses_window)
            EndDialog(g_conv_responses_window, IDCANCEL);
        // conv_show_card and conv_read_card_dialog test this handle and leave the controls alone
        // once it is null.
        g_conv_card_window = nullptr;
        g_tbl_edit_painted = 0;
        return FALSE;
    default: return FALSE;
    }
}

// The responses editor: one row per response up to 4NT.
struct ResponsesEdit {
    // Index into response[] and k_response_buttons.
    int opening;        // 0..10
    int rows;
    // Counts from 1, unlike the 0 to 4 used by draw_bid and the rules module, so paint_responses
    // subtracts one.
    int level, strain;  // strain 1 C .. 5 NT
    // Borrowed from the card window and not deleted here.
    HFONT font;
};

// Counts the bids above the opening up to 4NT: 1C gives 25 - 5 - 1 = 19 rows, the full
// CONV_RESPONSES, and 3NT gives 25 - 15 - 5 = 5, from 4C to 4NT.
int response_rows(int level, int strain) { return 25 - 5 * level - strain; }

void init_responses(HWND dialog, ResponsesEdit &edit)
{
    g_conv_responses_window = dialog;
    static const char *const singular[6] = {"", "A0026", "A0024", "A0022", "A0020", "A0029"};
    static const char *const plural[6] = {"", "A0027", "A0025", "A0023", "A0021", "A0029"};
    // Openings from level 2 up take the plural word. Index 0 is a filler, since strain starts at
    // 1.
    const char *word = edit.level >= 2 ? plural[edit.strain] : singular[edit.strain];
    char caption[200];
    snprintf(caption, sizeof caption, "%s %i %s", text_of("AH017").c_str(), edit.level,
             text_of(word).c_str());
    SetWindowTextA(dialog, caption);
    const int frame = GetSystemMetrics(SM_CXFIXEDFRAME);
    const int border = GetSystemMetrics(SM_CYFIXEDFRAME);
    const int caption_height = GetSystemMetrics(SM_CYCAPTION);
    RECT card;
    GetWindowRect(g_conv_card_window, &card);
    // Sized from the rows: 23 pixels for each and 45 for the button line, plus caption and
    // borders. For 19 rows the inside is 19 * 23 + 45 = 482 high.
    SetWindowPos(dialog, nullptr, card.left + frame, card.top + caption_height, 260 + 2 * frame,
                 edit.rows * 23 + 45 + caption_height + 2 * border, SWP_NOZORDER);
    const ConventionCard *shown = conv_card(g_conv_shown_card);
    for (int row = 0; row < edit.rows; row++) {
        HWND box = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", shown ? shown->response[edit.opening][row] : "",
                                   WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                                   40, row * 23 + 5, 210, 20, dialog,
                                   (HMENU)(INT_PTR)(RESPONSE_ROW_BASE + row), g_app_instance, nullptr);
        // Keeps typing within the 20 characters a cell holds, which is also the size
        // take_responses reads.
        SendMessageA(box, EM_LIMITTEXT, CONV_CELL_HOLDS, 0);
        SendMessageA(box, WM_SETFONT, (WPARAM)edit.font, TRUE);
    }
    const struct {
        int id, x;
        const char *key;
        DWORD style;
    } buttons[] = {{IDOK, 5, "A0001", BS_DEFPUSHBUTTON}, {IDCANCEL, 90, "A0002", BS_PUSHBUTTON},
                   {RESPONSES_HELP, 175, "A0005", BS_PUSHBUTTON}};
    for (const auto &b : buttons) {
        HWND button = CreateWindowExA(0, "BUTTON", text_of(b.key).c_str(),
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | b.style, b.x,
                                      edit.rows * 23 + 10, 80, 25, dialog,
                                      (HMENU)(INT_PTR)b.id, g_app_instance, nullptr);
        SendMessageA(button, WM_SETFONT, (WPARAM)edit.font, TRUE);
    }
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
    // Takes effect because the WM_INITDIALOG branch returns FALSE; with TRUE Windows would set the
    // focus itself.
    SetFocus(GetDlgItem(dialog, RESPONSE_ROW_BASE));
}

void take_responses(HWND dialog, const ResponsesEdit &edit)
{
    ConventionCard *shown = conv_card(g_conv_shown_card);
    if (!shown)
        return;
    // Covers the rows on screen. For an opening with fewer than 19 rows the cells beyond them keep
    // their contents.
    for (int row = 0; row < edit.rows; row++) {
        char text[CONV_CELL_HOLDS + 1] = "";
        GetDlgItemTextA(dialog, RESPONSE_ROW_BASE + row, text, sizeof text);
        // Copies the full 21 bytes, the exact size of a cell, with the NUL included. This copy
        // happens on OK, so Cancel leaves the card unchanged.
        memcpy(shown->response[edit.opening][row], text, sizeof text);
    }
}

void paint_responses(HWND dialog, const ResponsesEdit &edit)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    for (int row = 0; row < edit.rows; row++) {
        // The same numbering as in conv_response_key, so labels and keys agree. For 1C, row 0
        // gives 5 + 0 + 0 + 1 = 6, which is level 1 and strain 1: 1D.
        const int step = (edit.level * 5 + edit.strain - 1) + row + 1; // strain 0 C .. 4 NT
        RECT cell = {0, row * 23 + 5, 35, row * 23 + 25};
        draw_bid(dc, cell, step / 5, step % 5, edit.font, 1);
    }
    EndPaint(dialog, &ps);
}

INT_PTR CALLBACK responses_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Null until WM_INITDIALOG has stored the pointer, so earlier messages must not use it.
    ResponsesEdit *edit = (ResponsesEdit *)GetWindowLongPtrA(dialog, DWLP_USER);
    switch (message) {
    case WM_INITDIALOG:
        // Stores the address of the caller's ResponsesEdit, which has to stay alive until the
        // dialog ends.
        SetWindowLongPtrA(dialog, DWLP_USER, lparam);
        init_responses(dialog, *(ResponsesEdit *)lparam);
        return FALSE;
    case WM_PAINT:
        if (!edit)
            return FALSE;
        paint_responses(dialog, *edit);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
            take_responses(dialog, *edit);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case RESPONSES_HELP: open_help(dialog); return TRUE;
        default: return FALSE;
        }
    case WM_DESTROY: g_conv_responses_window = nullptr; return FALSE;
    default: return FALSE;
    }
}

void prepare_file_dialog(OPENFILENAMEA &ofn, char *name, int size, const char *title)
{
    // The filter list must end with two NULs: the second one written here and the one the compiler
    // adds.
    static const char filter[] = "Convention card\0*.txt\0";
    memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = g_conv_card_window;
    ofn.lpstrFilter = filter;
    // The buffer belongs to the caller and must hold a string on entry; both callers pass an empty
    // one, so no name is suggested.
    ofn.lpstrFile = name;
    ofn.nMaxFile = (DWORD)size;
    ofn.lpstrInitialDir = "convcards";
    ofn.lpstrTitle = title;
    // No extension is added by the dialog. For saving, conv_card_file_name does it.
    ofn.lpstrDefExt = nullptr;
}

void menu_show_side(int side)
{
    // A text card already held is shown directly and wins over a web card. With neither, the
    // side's editor is addressed.
    if (g_conv_side_has_card[side]) {
        conv_open_card_window(side);
        return;
    }
    if (g_conv_side_web_card_name[side][0]) {
        // The request is 15, 'z', 22, 1, then the id, a tab and the name.
        std::string message = {15, 'z', 22, 1};
        message += g_conv_side_web_card_id[side];
        message += '\t';
        message += g_conv_side_web_card_name[side];
        // One byte more than size() sends the closing NUL as well.
        net_send(g_net_connection, message.c_str(), (int)message.size() + 1, 0);
        return;
    }
    conv_post_editor_command(side, 2, "Y");
    if (HWND editor = g_conv_editor_links[side].editor_window)
        SetForegroundWindow(editor);
    if (at_table() && g_conv_card_world.show_editor_meaning)
        g_conv_card_world.show_editor_meaning(side);
}

// Slots 0 and 1 are the editors of the two sides and slot 2 is the one behind menu item 8.
bool editor_runs(int slot) { return g_conv_editor_links[slot].process != nullptr; }

bool side_has_card(int side)
{
    return editor_runs(side) || g_conv_side_web_card_name[side][0] || g_conv_side_has_card[side];
}

// The side's item: a sub-menu with "show" and "drop" for the user's own
// side (or a teaching host), the plain "show" item otherwise.
void add_side_item(HMENU menu, int side, bool own)
{
    const std::string name = text_of(side == 0 ? "AN002" : "AN003");
    if (own || hosts_teaching()) {
        HMENU sub = CreatePopupMenu();
        // Item ids carry the side: 4 and 5 show a card, 20 and 21 drop it. conv_run_card_menu
        // subtracts the base to get the side back.
        AppendMenuA(sub, MF_STRING, 4 + side, text_of("AD141").c_str());
        AppendMenuA(sub, MF_STRING, 20 + side, text_of("AD008").c_str());
        // Once attached, the sub-menu is destroyed along with its parent, so it needs no
        // DestroyMenu of its own.
        AppendMenuA(menu, MF_POPUP, (UINT_PTR)sub, name.c_str());
    } else {
        AppendMenuA(menu, MF_STRING, 4 + side, name.c_str());
    }
}

} // namespace

void conv_fill_card_combos()
{
    if (!g_conv_card_window)
        return;
    for (int m = 0; m < CONV_MENU_COUNT; m++) {
        HWND list = GetDlgItem(g_conv_card_window, k_menu_lists[m]);
        // Emptying the list first lets the function run again without doubling the items.
        SendMessageA(list, CB_RESETCONTENT, 0, 0);
        for (int i = 0; g_conv_menu_items[m][i]; i++) {
            const char *item = g_conv_menu_items[m][i];
            // The '=' marks a literal and is not shown: "=3+" appears as "3+". Other items are
            // catalogue keys.
            const std::string text = item[0] == '=' ? std::string(item + 1) : text_of(item);
            SendMessageA(list, CB_ADDSTRING, 0, (LPARAM)text.c_str());
        }
    }
    for (int f = 0; f < CONV_TEXT_FIELDS; f++) {
        int limit = g_conv_text_fields[f].holds;
        if (k_field_edits[f] == 1168)
            limit = 21; // 21 may be typed; the card keeps 20
        SendDlgItemMessageA(g_conv_card_window, k_field_edits[f], EM_LIMITTEXT, (WPARAM)limit, 0);
    }
    enable(ID_THEIRS, g_net_table_kind != 100);
}

void conv_show_card(int card)
{
    const ConventionCard *record = conv_card(card);
    if (!record)
        return;
    // Set even when there is no window, so the number then names a card that is not on screen.
    g_conv_shown_card = card;
    if (!g_conv_card_window)
        return;
    const char *caption = "AH004";
    if (card <= 1) {
        // North-South is ours for North, South and anyone without a seat; East-West is ours just
        // for East and West.
        const bool ours = card == 0 ? (sits_north_south() || !seated()) : sits_east_west();
        caption = ours ? "AH002" : "AH003";
    }
    SetWindowTextA(g_conv_card_window, text_of(caption).c_str());
    // The opponents' card cannot be put in use. For the others a seat at the table is needed.
    if (strcmp(caption, "AH003") == 0)
        enable(ID_USE, FALSE);
    else
        enable(ID_USE, at_table() && seated());
    show_edit_text(card, *record);
    // Comes last on purpose: a waiting tournament allows Use whatever card is shown, overriding
    // the choice above.
    if (tourney_waiting())
        enable(ID_USE, TRUE);
}

void conv_read_card_dialog(int card)
{
    ConventionCard *record = conv_card(card);
    if (!record || !g_conv_card_window)
        return;
    char text[200];
    for (int f = 0; f < CONV_TEXT_FIELDS; f++) {
        // Leaves an empty text when the control cannot be read, so the field is emptied and not
        // filled with the previous one.
        text[0] = 0;
        GetDlgItemTextA(g_conv_card_window, k_field_edits[f], text, sizeof text);
        const size_t holds = (size_t)g_conv_text_fields[f].holds;
        // Cuts to what the record holds. The edit that accepts 21 characters loses its last one
        // here.
        const size_t n = strnlen(text, holds);
        char *field = conv_text_field(*record, f);
        memcpy(field, text, n);
        field[n] = 0;
    }
    // A list with nothing selected yields -1. The response cells are not read here; take_responses
    // stores them when the editor closes with OK.
    for (int m = 0; m < CONV_MENU_COUNT; m++)
        record->menu[m] =
            (int)SendDlgItemMessageA(g_conv_card_window, k_menu_lists[m], CB_GETCURSEL, 0, 0);
}

void conv_open_card_window(int card)
{
    // A second call reuses the existing window. With card -1 it is just raised and keeps the card
    // it shows.
    if (g_conv_card_window && IsWindow(g_conv_card_window)) {
        if (IsIconic(g_conv_card_window))
            ShowWindow(g_conv_card_window, SW_RESTORE);
        SetWindowPos(g_conv_card_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        if (card >= 0)
            conv_show_card(card);
        return;
    }
    // Owned by the main window, so that a click on the table never hides
    // the card behind it.
    HWND window =
        CreateDialogParamA(g_app_instance, "CONVCARD", g_tbl_main_window, card_window_proc, 0);
    if (!window)
        return;
    const int shown = card >= 0 ? card : default_card();
    // Opened with no card asked for and the work card as default, there are no sides to switch
    // between, so both buttons are disabled.
    if (card < 0 && shown == 2) {
        enable(ID_OURS, FALSE);
        enable(ID_THEIRS, FALSE);
    }
    // Needs the filled lists, which WM_INITDIALOG has provided before CreateDialogParam returned.
    conv_show_card(shown);
    // Must follow conv_show_card, which sets the same button. Away from the table or without a
    // seat the waiting tournament alone decides.
    if (!at_table() || !seated())
        enable(ID_USE, tourney_waiting());
    ShowWindow(window, SW_SHOW);
}

void conv_save_card_file()
{
    // Brings the typed text into the record first; otherwise the file would get the card as it was
    // last read.
    conv_read_card_dialog(g_conv_shown_card);
    const ConventionCard *card = conv_card(g_conv_shown_card);
    if (!card)
        return;
    char name[MAX_PATH] = "";
    OPENFILENAMEA ofn;
    prepare_file_dialog(ofn, name, sizeof name, "Save Convention Card");
    // OFN_NOCHANGEDIR keeps the dialog from moving the working directory, which the relative
    // "convcards" folder depends on.
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!app_get_save_file_name(&ofn))
        return;
    const std::string path = conv_card_file_name(name, MAX_PATH);
    const std::string text = conv_write_card_text(*card);
    // Binary mode, because the text already has CR LF line ends and text mode would add another
    // CR.
    FILE *file = path.empty() ? nullptr : fopen(path.c_str(), "wb");
    bool written = file && fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered data may reach the disk only when the file closes, so a failing fclose counts as a
    // failed save.
    if (file && fclose(file) != 0)
        written = false;
    if (!written) {
        char message[600] = "";
        lang_format1(text_of("AH402").c_str(), message, sizeof message,
                     path.empty() ? name : path.c_str());
        app_message_box(g_conv_card_window, message, "Error", MB_OK | MB_ICONWARNING);
    }
}

void conv_open_card_file()
{
    char name[MAX_PATH] = "";
    OPENFILENAMEA ofn;
    prepare_file_dialog(ofn, name, sizeof name, "Open Convention Card");
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!app_get_open_file_name(&ofn))
        return;
    FILE *file = fopen(name, "rb");
    if (!file)
        return;
    char data[CONV_CARD_TEXT_MAX];
    // Reads at most 5499 bytes; the rest of a longer file is left out.
    const size_t size = fread(data, 1, sizeof data, file);
    fclose(file);
    const std::string text = conv_card_file_text(data, size);
    // A broadcast operator looking at the East-West card loads into it. In the other cases the
    // work card takes the file, so a side's card stays as it is.
    const int card = g_net_broadcast_operator && g_conv_shown_card == 1 ? 1 : 2;
    // The text goes over the card: fields and cells the file does not name keep their values.
    conv_read_card_text(text.c_str(), *conv_card(card));
    conv_show_card(card);
}

void conv_open_responses(int button_id)
{
    // Stays -1 for an id that is not one of the buttons, and the function then does nothing.
    int opening = -1;
    for (int i = 0; i < CONV_OPENINGS; i++)
        if (k_response_buttons[i] == button_id)
            opening = i;
    if (opening < 0 || !g_conv_card_window)
        return;
    static const int levels[CONV_OPENINGS] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
    // Counts strains from 1, as ResponsesEdit does, while the table in the rules module starts at
    // 0. Entry 10 is level 3 and strain 5, the 3NT opening.
    static const int strains[CONV_OPENINGS] = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 5};
    g_conv_responses_level = levels[opening];
    g_conv_responses_strain = strains[opening];
    ResponsesEdit edit = {opening, response_rows(levels[opening], strains[opening]),
                          levels[opening], strains[opening],
                          (HFONT)SendMessageA(g_conv_card_window, WM_GETFONT, 0, 0)};
    app_dialog_box(g_app_instance, "CONVRESPONSES", g_conv_card_window, responses_proc,
                   (LPARAM)&edit);
}

void conv_request_web_card_list()
{
    static const char message[5] = {15, 'z', 22, 2, 0};
    // The length of 5 includes the closing NUL.
    net_send(g_net_connection, message, 5, 0);
}

void conv_run_card_menu()
{
    if (!g_conv_card_feature_on) {
        conv_open_card_window(-1);
        return;
    }
    HMENU menu = CreatePopupMenu();
    if (g_conv_web_cards_offered)
        AppendMenuA(menu, MF_STRING, 1000, text_of("AH067").c_str());
    AppendMenuA(menu, MF_STRING, 1, text_of("AN000").c_str());
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    const bool ns_seat = g_net_own_seat == 1 || g_net_own_seat == 3;
    const bool ew_seat = g_net_own_seat == 2 || g_net_own_seat == 4;
    if (side_has_card(0))
        add_side_item(menu, 0, ns_seat);
    if (side_has_card(1))
        add_side_item(menu, 1, ew_seat);
    // In a money room a seated player does not get this item; someone without a seat still does.
    if (!(g_conv_card_world.in_money_room && g_conv_card_world.in_money_room() && seated()))
        AppendMenuA(menu, MF_STRING, 8, text_of("AN001").c_str());
    AppendMenuA(menu, MF_STRING, 15, (text_of("AD100") + "...").c_str());
    POINT at;
    GetCursorPos(&at);
    HWND owner = g_tbl_main_window;
    // TPM_RETURNCMD hands back the chosen id instead of sending WM_COMMAND. Closing the menu
    // without a choice gives 0, which reaches the default case.
    const int choice = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_BOTTOMALIGN | TPM_LEFTALIGN, at.x,
                                      at.y, 0, owner, nullptr);
    DestroyMenu(menu);
    switch (choice) {
    case 1000: conv_request_web_card_list(); break;
    case 1: conv_open_card_window(-1); break;
    case 4:
    case 5: menu_show_side(choice - 4); break;
    case 20:
    case 21: {
        const int side = choice - 20;
        // The local side is dropped first and the server is told after that, with 'N' or 'E' for
        // the side.
        if (g_conv_card_world.drop_side_card)
            g_conv_card_world.drop_side_card(side, 0);
        const char message[6] = {15, 'z', 13, 3, side == 0 ? 'N' : 'E', 0};
        net_send(g_net_connection, message, 6, 0);
        break;
    }
    case 8:
        // A running editor is sent a command and brought forward; otherwise one is started, so
        // slot 2 does not get a second process.
        if (!editor_runs(2)) {
            if (g_conv_card_world.start_editor)
                g_conv_card_world.start_editor(2);
        } else {
            conv_post_editor_command(2, 2, "Y");
            if (HWND editor = g_conv_editor_links[2].editor_window)
                SetForegroundWindow(editor);
        }
        if (at_table() && g_conv_card_world.show_editor_meaning)
            g_conv_card_world.show_editor_meaning(2);
        break;
    case 15:
        if (g_conv_card_world.open_explanation_options)
            g_conv_card_world.open_explanation_options(g_tbl_main_window);
        break;
    default: break;
    }
}
