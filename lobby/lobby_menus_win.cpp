// The lobby's pop-up menus and content page operations reached from its
// buttons: the table filter and people menus (built from the lists of
// lobby_menu_model.h, tracked with TrackPopupMenu), the letter menu of the
// user grid's page arrows, find player, and the view-options pop-up's
// options.
#include "lobby/lobby_menus.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "community/chat_prompt.h"
#include "community/chat_services.h"
#include "community/plr_predicates.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_menu_model.h"
#include "lobby/lobby_menus_win.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_status_text.h"
#include "lobby/lobby_users.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_options_sheet.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"

// Shows the lobby's pop-up menus and carries out what the user picks in them. A menu starts as a
// flat list of LobbyMenuItem, which track turns into a Windows menu with drawn bitmap entries,
// shows, and answers with the chosen id or 0. The command functions pass that id to a choose
// function of the menu model and act on the result by recounting, rebuilding scrollbars or opening
// other windows. Finding a player works through the shared prompt globals instead, which must be
// set before each chat_prompt_text call.
int g_lobby_find_game_on;
char g_lobby_vugraph_room = 'B';
int g_lobby_vugraph_starting;
// Bitmaps handed to MenuBitmaps and not yet deleted; it returns to its earlier value after each
// menu as long as every DeleteObject succeeds.
int g_lobby_menu_bitmaps_alive;

namespace {

// The bitmaps of one menu's owner-made entries: deleted when the menu is
// gone, whatever was chosen.
class MenuBitmaps {
public:
    MenuBitmaps() = default;
    // A copy would hold the same handles and delete them a second time.
    MenuBitmaps(const MenuBitmaps &) = delete;
    MenuBitmaps &operator=(const MenuBitmaps &) = delete;
    ~MenuBitmaps()
    {
        // A bitmap that DeleteObject refuses stays in the count, so a leak shows up there.
        for (HBITMAP b : list_)
            if (DeleteObject(b))
                g_lobby_menu_bitmaps_alive--;
    }
    void keep(HBITMAP b)
    {
        list_.push_back(b);
        g_lobby_menu_bitmaps_alive++;
    }

private:
    std::vector<HBITMAP> list_;
};

// One menu handle, destroyed with its submenus.
class MenuHandle {
public:
    explicit MenuHandle(HMENU m) : menu_(m) {}
    MenuHandle(const MenuHandle &) = delete;
    MenuHandle &operator=(const MenuHandle &) = delete;
    ~MenuHandle()
    {
        if (menu_)
            DestroyMenu(menu_);
    }
    HMENU get() const { return menu_; }

private:
    HMENU menu_;
};

// The looked-up or literal text is cut at 299 characters, and the dots are added afterwards, so
// they are never cut off.
std::string item_text(const LobbyMenuItem &m)
{
    char text[300] = "";
    if (m.is_key)
        lang_text(m.text, text, sizeof text);
    else
        snprintf(text, sizeof text, "%s", m.text);
    std::string s = text;
    if (m.ellipsis)
        s += "...";
    return s;
}

void look_colours(LobbyMenuLook look, HBRUSH *brush, COLORREF *fg)
{
    switch (look) {
    case LOBBY_LOOK_DEAL: *brush = g_cfg_brush_deal; *fg = g_cfg_fg_deal; return;
    case LOBBY_LOOK_INVISIBLE: *brush = g_cfg_brush_invisible; *fg = g_cfg_fg_invisible; return;
    case LOBBY_LOOK_ME: *brush = g_cfg_brush_me; *fg = g_cfg_fg_me; return;
    case LOBBY_LOOK_FRIEND: *brush = g_cfg_brush_friend; *fg = g_cfg_fg_friend; return;
    case LOBBY_LOOK_HOST: *brush = g_cfg_brush_host; *fg = g_cfg_fg_host; return;
    case LOBBY_LOOK_ENEMY: *brush = g_cfg_brush_enemy; *fg = g_cfg_fg_enemy; return;
    case LOBBY_LOOK_SEEKER: *brush = g_cfg_brush_seeker; *fg = g_cfg_fg_seeker; return;
    // Looks without a case of their own take the neutral colours.
    default: *brush = g_cfg_brush_neutral; *fg = g_cfg_fg_neutral; return;
    }
}

// The bitmaps returned are shared program globals, so callers must not delete them; null means the
// entry has no icon.
HBITMAP icon_of(LobbyMenuIcon icon)
{
    switch (icon) {
    case LOBBY_MICON_FRIEND: return g_app_bmp_friend;
    case LOBBY_MICON_HOST: return g_app_bmp_host;
    case LOBBY_MICON_ENEMY: return g_app_bmp_enemy;
    case LOBBY_MICON_STAR: return g_app_bmp_star[1];
    default: return nullptr;
    }
}

struct EntrySize {
    int width, height;
};

// The widest filter text in the default GUI font plus 25; the system's
// menu height when above 20, else 21.
EntrySize entry_size(const std::vector<LobbyMenuItem> &items)
{
    EntrySize s{0, GetSystemMetrics(SM_CYMENU) > 20 ? GetSystemMetrics(SM_CYMENU) : 21};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    for (const LobbyMenuItem &m : items) {
        // Only entries that will be drawn as bitmaps are measured; Windows sizes the plain text
        // ones itself.
        if (m.kind != LOBBY_MI_ITEM || m.look == LOBBY_LOOK_TEXT)
            continue;
        const std::string t = item_text(m);
        SIZE size{};
        GetTextExtentPoint32A(dc, t.c_str(), static_cast<int>(t.size()), &size);
        if (size.cx > s.width)
            s.width = size.cx;
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // The 25 leaves room for the icon. With a widest text of 100 the width is 125 and entry_bitmap
    // makes 135 pixels: text from 5 to 105, icon from 110 to the right edge.
    s.width += 25;
    return s;
}

HBITMAP entry_bitmap(const LobbyMenuItem &m, EntrySize size)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap is made from the screen's DC, because a new memory DC holds a monochrome bitmap
    // and would give a monochrome result.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.width + 10, size.height);
    ReleaseDC(nullptr, screen);
    // Frees whichever of the two was created. On the null result fill_menu falls back to a plain
    // text entry.
    if (!dc || !bitmap) {
        if (dc)
            DeleteDC(dc);
        if (bitmap)
            DeleteObject(bitmap);
        return nullptr;
    }
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    HGDIOBJ old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    HBRUSH brush = nullptr;
    COLORREF fg = 0;
    look_colours(m.look, &brush, &fg);
    RECT r{0, 0, size.width + 10, size.height};
    FillRect(dc, &r, brush ? brush : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, fg);
    // Without this the text would be drawn on a box of the DC's background colour instead of the
    // brush just filled in.
    SetBkMode(dc, TRANSPARENT);
    const std::string t = item_text(m);
    RECT text{5, 0, size.width + 10, size.height};
    // DT_NOPREFIX keeps an ampersand in a name visible instead of turning it into an underline.
    DrawTextA(dc, t.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    if (HBITMAP icon = icon_of(m.icon)) {
        HDC src = CreateCompatibleDC(dc);
        HGDIOBJ old_icon = SelectObject(src, icon);
        BitBlt(dc, size.width + 10 - 25, 0, 25, 20, src, 0, 2, SRCCOPY);
        SelectObject(src, old_icon);
        DeleteDC(src);
    }
    // The old objects go back in before the DC is deleted, since a bitmap still selected into a DC
    // cannot be used freely or deleted.
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteDC(dc);
    return bitmap;
}

// Appends items[*i ..] to menu up to the END of its submenu (or the list's
// end).
void fill_menu(HMENU menu, const std::vector<LobbyMenuItem> &items, size_t *i, EntrySize size,
               MenuBitmaps *bitmaps)
{
    while (*i < items.size()) {
        // The index is shared with the nested calls and moves on before the entry is handled, so a
        // submenu's call starts at its first entry and uses up its END. The list A, SUBMENU S, B,
        // END, C gives the entries A, S and C, with B inside S.
        const LobbyMenuItem &m = items[(*i)++];
        switch (m.kind) {
        case LOBBY_MI_END: return;
        case LOBBY_MI_SEPARATOR: AppendMenuA(menu, MF_SEPARATOR, 0, nullptr); break;
        case LOBBY_MI_SUBMENU: {
            HMENU sub = CreatePopupMenu();
            fill_menu(sub, items, i, size, bitmaps);
            // Once appended, the submenu belongs to its parent and goes with it in DestroyMenu, so
            // it needs no MenuHandle of its own.
            AppendMenuA(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), item_text(m).c_str());
            break;
        }
        case LOBBY_MI_ITEM: {
            UINT flags = (m.checked ? MF_CHECKED : MF_UNCHECKED) | (m.column_break ? MF_MENUBARBREAK : 0);
            HBITMAP b = m.look != LOBBY_LOOK_TEXT ? entry_bitmap(m, size) : nullptr;
            if (b) {
                // A menu neither copies nor deletes the bitmap of an MF_BITMAP entry, so the
                // caller's list has to keep it alive until the menu is gone.
                bitmaps->keep(b);
                AppendMenuA(menu, flags | MF_BITMAP, m.id, reinterpret_cast<LPCSTR>(b));
            } else {
                AppendMenuA(menu, flags | MF_STRING, m.id, item_text(m).c_str());
            }
            break;
        }
        }
    }
}

// Tracks the menu at the client point of the main window; the command
// chosen, 0 none. The bitmaps die with the call.
int track(const std::vector<LobbyMenuItem> &items, int x, int y, UINT align)
{
    HWND owner = g_tbl_main_window;
    // Declared before the menu so that it is destroyed after it: the menu goes first, then the
    // bitmaps its entries refer to.
    MenuBitmaps bitmaps;
    MenuHandle menu(CreatePopupMenu());
    if (!menu.get())
        return 0;
    size_t i = 0;
    fill_menu(menu.get(), items, &i, entry_size(items), &bitmaps);
    POINT p{x, y};
    if (owner)
        ClientToScreen(owner, &p);
    // Windows needs the owner in the foreground, and the empty message posted after tracking, for
    // the menu to close properly when the user clicks elsewhere.
    if (owner)
        SetForegroundWindow(owner);
    // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND to the
    // owner; 0 means dismissed or failed.
    const int id = static_cast<int>(TrackPopupMenu(menu.get(), align | TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                   p.x, p.y, 0, owner, nullptr));
    if (owner)
        PostMessageA(owner, WM_NULL, 0, 0);
    return id;
}

int at_table() { return g_lobby_view == -4; }

void repaint_explanation_field()
{
    if (g_tbl_explanation_edit && IsWindowVisible(g_tbl_explanation_edit))
        InvalidateRect(g_tbl_explanation_edit, nullptr, TRUE);
}

void destroy_list_bar()
{
    if (g_lobby_list_scrollbar)
        DestroyWindow(g_lobby_list_scrollbar);
    // Cleared so that a second call does not destroy a dead handle.
    g_lobby_list_scrollbar = nullptr;
}

void rebuild_without_text_relayout()
{
    // The flag is meant for this one update only and must drop back to 0, or later updates would
    // run with it still set.
    g_lobby_skip_text_relayout = 1;
    lobby_update_scrollbars();
    g_lobby_skip_text_relayout = 0;
}

void recount_tables()
{
    lobby_count_shown_tables();
    const int want = lobby_wanted_free_seat_sort();
    // Tables are sorted again only when the wanted order differs from the current one, and the new
    // order is stored before the sort runs.
    if (want != g_lobby_sort_by_free_seats) {
        g_lobby_sort_by_free_seats = want;
        lobby_sort_tables();
    }
    g_lobby_list_top_row = 0;
    rebuild_without_text_relayout();
    tbl_request_repaint(0);
}

void recount_users()
{
    // No repaint is requested here; lobby_people_command does that for every non-zero id.
    lobby_count_shown_users();
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
}

// Takes one snapshot that serves both to build the menu and to interpret the choice, so globals
// that change while the menu is open cannot make the two disagree.
LobbyPeopleMenuFacts people_facts()
{
    LobbyPeopleMenuFacts f;
    f.at_table = at_table();
    f.page_layout = lobby_page_layout_active();
    f.shown_users = g_lobby_shown_user_count;
    f.grid_rows = lobby_user_rows();
    f.grid_columns = lobby_user_columns();
    f.max_columns = lobby_max_user_columns();
    f.browser_in_use = g_app_browser_kind != 0;
    f.news_open = g_lobby_news_window != nullptr;
    return f;
}

const LobbyRect &tab_rect(int tab)
{
    // Tab 0 is element 2 of the array, so the lowest valid tab is -2.
    return g_lobby_tab_items[tab + 2];
}

} // namespace

int lobby_track_menu(const std::vector<LobbyMenuItem> &items, int x, int y, unsigned align)
{
    return track(items, x, y, align);
}

void lobby_table_filter_menu()
{
    LobbyTableMenuFacts f;
    f.at_table = at_table();
    const std::vector<LobbyMenuItem> items = lobby_table_filter_items(f);
    int id = 0;
    if (f.at_table) {
        const LobbyRect &t = tab_rect(LOBBY_TAB_TABLES);
        // The menu's bottom right corner is put 5 pixels above the tab: with right 200 and top 600
        // it lands at 200, 595 and the menu opens upwards.
        id = track(items, t.right, t.top - 5, TPM_RIGHTALIGN | TPM_BOTTOMALIGN);
    } else {
        const LobbyRect &n = g_lobby_nav_rects[lobby_page_layout_active() ? 3 : 2];
        id = track(items, n.left, n.top - 5, TPM_LEFTALIGN | TPM_BOTTOMALIGN);
    }
    repaint_explanation_field();
    // Also called with 0 when nothing was chosen.
    lobby_table_filter_command(id);
}

void lobby_table_filter_command(int id)
{
    // The model turns the id into an action and this function does the window work for it; an
    // action without a case does nothing.
    switch (lobby_table_filter_choose(id)) {
    case LOBBY_ACT_RECOUNT_TABLES: recount_tables(); return;
    case LOBBY_ACT_REBUILD_LIST:
        destroy_list_bar();
        lobby_update_scrollbars();
        tbl_request_repaint(0);
        return;
    case LOBBY_ACT_OPTIONS:
        cfg_show_options(at_table() ? 1 : 0, at_table() ? 1 : 0);
        return;
    default: return;
    }
}

void lobby_people_menu()
{
    const LobbyPeopleMenuFacts f = people_facts();
    const std::vector<LobbyMenuItem> items = lobby_people_menu_items(f);
    int id = 0;
    if (f.at_table) {
        const LobbyRect &t = tab_rect(LOBBY_TAB_PEOPLE);
        id = track(items, t.right, t.top - 5, TPM_RIGHTALIGN | TPM_BOTTOMALIGN);
    } else {
        const LobbyRect &n = g_lobby_nav_rects[f.page_layout ? 10 : 3];
        id = track(items, n.left, n.top - 5, TPM_LEFTALIGN | TPM_BOTTOMALIGN);
    }
    repaint_explanation_field();
    lobby_people_command(id, f);
}

void lobby_people_command(int id, const LobbyPeopleMenuFacts &f)
{
    // f must be the facts the menu was built from, as the model reads the id against them.
    switch (lobby_people_menu_choose(id, f)) {
    case LOBBY_ACT_RECOUNT_USERS: recount_users(); break;
    case LOBBY_ACT_COLUMNS:
        // Both scrollbars go and the list returns to its first row, because a row number depends
        // on the column count: 12 users fill 6 rows in two columns but only 4 in three, so an old
        // row could lie past the end.
        destroy_list_bar();
        if (g_tbl_list_scrollbar)
            DestroyWindow(g_tbl_list_scrollbar);
        g_tbl_list_scrollbar = nullptr;
        g_tbl_lobby_scroll_row = 0;
        g_lobby_first_user_shown = g_net_own_player;
        lobby_update_scrollbars();
        lobby_layout_web_page();
        break;
    case LOBBY_ACT_LOBBY_FONT:
        // Unlike a change of columns, this keeps the scroll row and the first user shown.
        destroy_list_bar();
        if (g_tbl_list_scrollbar)
            DestroyWindow(g_tbl_list_scrollbar);
        g_tbl_list_scrollbar = nullptr;
        rebuild_without_text_relayout();
        lobby_layout_web_page();
        lobby_show_banner();
        break;
    case LOBBY_ACT_NEWS:
        // The same entry opens and closes the news window. SendMessageA returns only after the
        // close has been handled.
        if (g_lobby_news_window)
            SendMessageA(g_lobby_news_window, WM_CLOSE, 0, 0);
        else
            lobby_open_news_window();
        break;
    case LOBBY_ACT_OPTIONS: cfg_show_options(1, 0); break;
    case LOBBY_ACT_CLASSIC:
        if (g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, 1165, 0);
        break;
    case LOBBY_ACT_FIND_PLAYER: lobby_find_player(); break;
    case LOBBY_ACT_OWN_FIRST: g_lobby_first_user_shown = g_net_own_player; break;
    case LOBBY_ACT_LETTER: g_lobby_first_user_shown = lobby_letter_jump(id); break;
    default: break;
    }
    // A dismissed menu asks for no repaint, but the user scrollbar is laid out again in either
    // case.
    if (id)
        tbl_request_repaint(0);
    lobby_layout_user_scrollbar();
}

void lobby_letter_menu(int x, int y)
{
    const int id = track(lobby_letter_items(), x, y, TPM_LEFTALIGN | TPM_TOPALIGN);
    if (id <= 0)
        return;
    g_lobby_first_user_shown = lobby_letter_jump(id);
    tbl_request_repaint(0);
}

// Returns 0 when there is no tournament, its run_state is non-zero, no entry applies or the menu
// was dismissed; otherwise the choice, where 1 leads to registration and 2 to the partnership
// desk.
int lobby_tourney_popup_menu(TourneyRecord *tourney)
{
    if (!tourney || tourney->run_state != 0)
        return 0;
    int only = 0;
    const std::vector<LobbyMenuItem> items =
        lobby_tourney_menu_items(tourney->registration_open, tourney->desk_open, &only);
    if (items.empty())
        return 0;
    // When the model sets only, that choice is taken at once and no menu appears.
    int choice = only;
    if (!choice) {
        POINT p{};
        GetCursorPos(&p);
        if (g_tbl_main_window)
            ScreenToClient(g_tbl_main_window, &p);
        // The cursor was converted to client coordinates because track expects those and converts
        // them back to the screen.
        choice = track(items, p.x, p.y, TPM_LEFTALIGN | TPM_BOTTOMALIGN);
    }
    g_trn_viewed_tourney = tourney;
    // Messages are handled while the menu is open, so run_state may have changed and is tested
    // again. The choice is still returned then, so a non-zero result does not prove that a screen
    // was opened.
    if (tourney->run_state != 0 || (choice != 1 && choice != 2))
        return choice;
    g_lobby_row_hover = -1;
    tbl_request_repaint(0);
    if (choice == 1)
        trn_show_tourneyreg();
    else
        trn_show_partdesk();
    return choice;
}

void lobby_find_player()
{
    char label[300] = "";
    lang_text("AE514", label, sizeof label);
    snprintf(g_match_prompt_label, sizeof g_match_prompt_label, "%s", label);
    // The prompt takes its label, text, position and kind from globals shared with the message
    // prompts below, so each is set anew and nothing carries over from the last use.
    g_lobby_input_text[0] = '\0';
    g_lobby_input_box_x = 260;
    g_match_prompt_top = 450;
    g_lobby_input_is_chat = 0;
    g_deal_input_max = 10;
    chat_prompt_text();
    if (g_match_prompt_cancelled)
        return;
    char answer[SRV_NAME_SIZE + 1];
    // The name is copied because lobby_report_found_player still needs it after opening another
    // prompt, which works through the same globals.
    snprintf(answer, sizeof answer, "%s", g_deal_input_text);
    if (!answer[0])
        return;
    lobby_report_found_player(answer);
}

void lobby_report_found_player(const char *answer)
{
    // A result above 0 is a player who was found; anything else shows the not-found text and
    // leaves the mode at mail, so a message can still be offered.
    const int player = lobby_find_player_number(answer);
    char text[1200] = "", format[600] = "";
    LobbyFindMode mode = LOBBY_FIND_MAIL;
    if (player > 0) {
        char status[LOBBY_STATUS_TEXT_SIZE] = "", detail[LOBBY_STATUS_TEXT_SIZE] = "";
        lobby_format_user_status(player, status, detail, 1);
        snprintf(text, sizeof text, "%s %s", status, detail);
        mode = player == g_net_own_player ? LOBBY_FIND_OWN
               : plr_can_chat_privately(player) ? LOBBY_FIND_CHAT : LOBBY_FIND_MAIL;
    } else {
        lang_text("AE095", format, sizeof format);
        lang_format1(format, text, sizeof text, answer);
    }
    char caption[100] = "Message";
    // For the user's own name there is nothing to offer, so the status alone is shown.
    if (mode == LOBBY_FIND_OWN) {
        app_message_box(g_tbl_main_window, text, caption, MB_OK);
        return;
    }
    char offer[600] = "", question[1900] = "";
    lang_text(mode == LOBBY_FIND_CHAT ? "C0006" : "C0007", format, sizeof format);
    lang_format1(format, offer, sizeof offer, answer);
    // The parts fit whole: at most 1199 characters of text, 2 line breaks and 599 of offer make
    // 1800, below the 1900 of question.
    snprintf(question, sizeof question, "%s\n\n%s", text, offer);
    if (app_message_box(g_tbl_main_window, question, caption, MB_YESNO) != IDYES)
        return;
    // While the question was open the player may have left, the number may have passed to someone
    // else, or private chat may have become impossible. Name and permission are therefore tested
    // again, and a failure falls through to the mail path.
    if (mode == LOBBY_FIND_CHAT && lobby_same_name(srv_player_name(player), answer) &&
        plr_can_chat_privately(player)) {
        char label[600] = "";
        lang_text("AE500", format, sizeof format);
        lang_format1(format, label, sizeof label, answer);
        snprintf(g_match_prompt_label, sizeof g_match_prompt_label, "%s", label);
        g_lobby_input_text[0] = '\0';
        g_lobby_input_is_chat = 1;
        g_chat_recipient = player;
        chat_prompt_text();
        return;
    }
    g_match_prompt_label[0] = '\0';
    g_lobby_input_text[0] = '\0';
    g_lobby_input_is_chat = 1;
    // No player number is addressed here; the name goes into the dialog's mail field instead.
    g_chat_recipient = -1;
    chat_prompt_text();
    // The dialog exists only once chat_prompt_text has run, so its title and fields can be filled
    // in no earlier than this.
    if (!g_chat_dialog)
        return;
    char title[600] = "";
    lang_text("AE154", format, sizeof format);
    lang_format1(format, title, sizeof title, answer);
    SetWindowTextA(g_chat_dialog, title);
    SetDlgItemTextA(g_chat_dialog, CHAT_ID_MAIL, answer);
    // The mail field is locked and the recipient control disabled, so the message stays addressed
    // to the name that was searched for.
    SendDlgItemMessageA(g_chat_dialog, CHAT_ID_MAIL, EM_SETREADONLY, TRUE, 0);
    EnableWindow(GetDlgItem(g_chat_dialog, CHAT_ID_RECIPIENT), FALSE);
}
