// The options sheet's LOBBY, TABLES and FRIENDS pages: which players the
// lobby's user grid shows and how, which tables its table list shows and
// how, and the friends-and-enemies editor with the friend login notice.
// The filters themselves are the lobby's; these pages edit their settings
// and tell the lobby through g_cfg_filter_pages_world.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_filter_pages_world.h"
#include "settings/cfg_language.h"
#include "settings/cfg_options_pages.h"
#include "settings/cfg_options_sheet.h"
#include "settings/cfg_settings.h"

namespace {

// Entries of this table may be unset, so the code below tests each one before calling it and falls
// back to a default or skips the step.
const CfgFilterPagesWorld &world()
{
    return g_cfg_filter_pages_world;
}

// Control ids shared by both filter pages.
enum {
    // The same numbers are used on the LOBBY and TABLES pages, which lets k_countries and k_levels
    // serve both. An id needs to be unique only within its page.
    ID_SELECT_COUNTRIES = 1563,
    ID_COUNTRY_LIST = 1552,
    ID_SELECT_LEVELS = 1564,
    ID_LEVEL_LIST = 1553,
    ID_CENTER = 1531,
};

// These sizes tie the settings arrays to the list rows: level row i and scoring row i are read
// from and written to index i of their show settings.
enum { LEVEL_COUNT = 7, SCORING_COUNT = 8, LABEL_COUNT = 6 };

// A filter list with its select box and its buttons: Select all, Select
// none, Invert selection and (where given) Only my country / Only my level.
struct FilterList {
    // A zero only_mine means that the list has no such button, as with the scoring kinds. The
    // other ids must be real controls.
    int select_box, list, all, none, invert, only_mine;
};
const FilterList k_countries = {ID_SELECT_COUNTRIES, ID_COUNTRY_LIST, 1565, 1566, 1567, 1568};
const FilterList k_levels = {ID_SELECT_LEVELS, ID_LEVEL_LIST, 1569, 1570, 1571, 1572};
const FilterList k_scoring = {1533, 1391, 1393, 1394, 1395, 0};

// The countries of the list: every entry but the list's final copy.
size_t country_count()
{
    // Testing for more than 1 also keeps a count of 0 from turning into a huge unsigned number. A
    // count of 40 gives 39 rows, and a count of 1 or 0 gives none.
    return g_cfg_country_count > 1 ? static_cast<size_t>(g_cfg_country_count - 1) : 0;
}

// Any nonzero setting counts as selected. The array must hold at least count entries, since
// nothing here checks its length.
std::vector<bool> selections_of(const int *shows, size_t count)
{
    std::vector<bool> selected(count);
    for (size_t i = 0; i < count; ++i)
        selected[i] = shows[i] != 0;
    return selected;
}

// Row i stands for country i in the names, in shows and in the user's own country number. The list
// therefore has to keep this order; a sorted list would store selections under the wrong
// countries.
void fill_countries(HWND page, const int *shows)
{
    const size_t count = country_count();
    std::vector<const char *> names(count);
    for (size_t i = 0; i < count; ++i)
        names[i] = g_cfg_country_names[i];
    // The same handle is used again below for measuring. Without a list there is no device context
    // and the function ends early.
    HWND list = GetDlgItem(page, ID_COUNTRY_LIST);
    cfg_options_fill_list(list, names.data(), count, selections_of(shows, count));
    // Long names scroll sideways in the narrow list.
    HDC dc = list ? GetDC(list) : nullptr;
    if (!dc)
        return;
    int widest = 0;
    {
        // The widths must be taken in the list's own font, because a fresh device context starts
        // with the system font. The inner block ends the font's selection object while the device
        // context is still held, before ReleaseDC.
        PaintSelected font(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
        for (const char *name : names) {
            SIZE size = {};
            if (GetTextExtentPoint32A(dc, name, static_cast<int>(strlen(name)), &size) && size.cx > widest)
                widest = size.cx;
        }
    }
    ReleaseDC(list, dc);
    // A list box does not work out its scroll width from its strings, so it is set here: a widest
    // name of 140 pixels gives 146.
    SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 6), 0);
}

void level_texts(const char *texts[LEVEL_COUNT])
{
    for (int i = 0; i < LEVEL_COUNT; ++i)
        texts[i] = g_cfg_level_names[i];
}

// Selects rows from the stored settings, so it belongs to filling the page. For a change of
// language, relabel_levels replaces the words without consulting the settings.
void fill_levels(HWND page, const int *shows)
{
    const char *texts[LEVEL_COUNT];
    level_texts(texts);
    cfg_options_fill_list(GetDlgItem(page, ID_LEVEL_LIST), texts, LEVEL_COUNT,
                          selections_of(shows, LEVEL_COUNT));
}

void relabel_levels(HWND page)
{
    const char *texts[LEVEL_COUNT];
    level_texts(texts);
    cfg_options_relabel_list(GetDlgItem(page, ID_LEVEL_LIST), texts, LEVEL_COUNT);
}

// The scoring kinds are entries 1 to 8 of the table type names.
void scoring_texts(const char *texts[SCORING_COUNT])
{
    // The list skips entry 0 of the names: row 0 shows entry 1 and row 7 shows entry 8. The show
    // settings use the row number, one less than the name's number.
    for (int i = 0; i < SCORING_COUNT; ++i)
        texts[i] = g_cfg_table_type_names[i + 1];
}

// A filter list's controls enabled while its select box is checked.
void enable_filter(HWND page, const FilterList &f)
{
    // The state comes from the check box on the page, not from the stored setting, so the boxes
    // must be set before this runs.
    const bool on = cfg_options_checked(page, f.select_box);
    for (int id : {f.list, f.all, f.none, f.invert, f.only_mine}) {
        if (id)
            cfg_options_enable(page, id, on);
    }
}

// The item of the user's own country or level, -1 when unknown or not in
// the list.
int own_item(const int *by_player, size_t count)
{
    // The player number is checked before it is used as an index, as it may be out of range while
    // the user is not known to the server state.
    const int own = g_net_own_player;
    if (own < 0 || own >= SRV_PLAYER_COUNT)
        return -1;
    const int value = by_player[own];
    // The sign is tested before the cast; a negative value made unsigned would otherwise be
    // compared as a very large one.
    return value >= 0 && static_cast<size_t>(value) < count ? value : -1;
}

// The list buttons: true when id was one of f's.
bool list_button(HWND page, const FilterList &f, int id)
{
    // The extra test on only_mine keeps an id of 0 from matching a list without that button.
    if (id != f.all && id != f.none && id != f.invert && (!f.only_mine || id != f.only_mine))
        return false;
    HWND list = GetDlgItem(page, f.list);
    const LRESULT count = list ? SendMessageA(list, LB_GETCOUNT, 0, 0) : 0;
    // Stays -1 when the user's own row is not known. No row then equals it, so the only-mine
    // button leaves the list with nothing selected.
    int mine = -1;
    if (id == f.only_mine && count > 0) {
        // The list's id decides which player array is looked up. The scoring list never gets here,
        // as it has no only-mine button.
        mine = f.list == ID_COUNTRY_LIST ? own_item(g_srv_player_country, static_cast<size_t>(count))
                                         : own_item(g_srv_player_level, static_cast<size_t>(count));
    }
    for (LRESULT i = 0; i < count; ++i) {
        bool on;
        if (id == f.all)
            on = true;
        else if (id == f.none)
            on = false;
        else if (id == f.invert)
            on = SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(i), 0) <= 0;
        else
            on = i == mine;
        SendMessageA(list, LB_SETSEL, on, i);
    }
    // Selections set by LB_SETSEL send no LBN_SELCHANGE to the page, so the change has to be
    // marked here.
    cfg_options_mark_changed(page);
    return true;
}

// Stores each item's selection in shows (count settings) and the select
// box in *select; when every item is selected the list filters nothing, so
// the select setting is 0 and its box unchecked.
void apply_filter(HWND page, const FilterList &f, int *select, int *shows, size_t count)
{
    // Must run before the page's enable function, because it may uncheck the select box on which
    // the enabling depends.
    const std::vector<bool> selected = cfg_options_list_selections(GetDlgItem(page, f.list));
    // Starts true, so a list without rows counts as fully selected and its filter is switched off
    // too.
    bool all = true;
    for (size_t i = 0; i < selected.size(); ++i) {
        // Guards the settings array should the list hold more rows than count. Such rows still
        // take part in the test for all selected.
        if (i < count)
            shows[i] = selected[i] ? 1 : 0;
        all = all && selected[i];
    }
    *select = cfg_options_checked(page, f.select_box) ? 1 : 0;
    // With 7 levels all selected and the box checked, the seven settings become 1, but the select
    // setting ends as 0 and the box is cleared. With one level unselected, the select setting
    // stays 1.
    if (all) {
        *select = 0;
        cfg_options_check(page, f.select_box, false);
    }
}

bool is_click(int code)
{
    return code == BN_CLICKED;
}

bool is_selection_change(int code)
{
    return code == LBN_SELCHANGE;
}

// ---------------------------------------------------------------- LOBBY

enum {
    ID_SMALL_LOBBY_FONT = 1514,
    ID_HIDDEN_BOX = 1254,
    ID_COLUMNS = 1554,
    ID_STAR_SYMBOLS = 1551,
    ID_MASTERPOINT_SYMBOLS = 1540,
    ID_LEFT_OF_NAME = 1366,
    ID_RIGHT_OF_NAME = 1367,
    LABEL_WIDTH = 160,
    ICON_WIDTH = 25,
    ICON_HEIGHT = 20,
};

// The show boxes whose labels the page paints, by position.
struct PaintedLabel {
    // The brush and the colour are held by address, so a colour changed in the settings is used at
    // the next paint without touching this table.
    int box;
    const char *key;
    HBRUSH *brush;
    COLORREF *foreground;
    bool icon;
};
// The position in this table is shared: lobby_fill lists its settings in the same order,
// g_label_rects stores the boxes by it, k_wrapped_label names one position, and the icon painter
// receives it. Reordering means changing all of them together.
const PaintedLabel k_labels[LABEL_COUNT] = {
    {1247, "BB004", &g_cfg_brush_friend, &g_cfg_fg_friend, true},
    {1248, "BB005", &g_cfg_brush_neutral, &g_cfg_fg_neutral, false},
    {1249, "BB006", &g_cfg_brush_enemy, &g_cfg_fg_enemy, true},
    {1250, "BB003", &g_cfg_brush_host, &g_cfg_fg_host, true},
    {1252, "BB007", &g_cfg_brush_neutral, &g_cfg_fg_neutral, true},
    {1253, "C0509", &g_cfg_brush_seeker, &g_cfg_fg_seeker, false},
};
const int k_wrapped_label = 5; // its text wraps; it reaches the page's right side
// The label boxes as last painted (page coordinates), for the clicks.
RECT g_label_rects[LABEL_COUNT];

// The first painted label holding p, -1 for none.
int label_at(POINT p)
{
    for (int i = 0; i < LABEL_COUNT; ++i) {
        // Rectangles start out empty and stay so for a missing check box, so a label that has not
        // been painted takes no clicks.
        const RECT &r = g_label_rects[i];
        if (r.right > r.left && PtInRect(&r, p))
            return i;
    }
    return -1;
}

const CfgControlKey k_lobby_keys[] = {
    {ID_SMALL_LOBBY_FONT, "C0005"}, {ID_CENTER, "C0008"},        {ID_SELECT_COUNTRIES, "C0212"},
    {1565, "BB013"},                {1566, "BB014"},             {1567, "BB015"},
    {1568, "BB019"},                {ID_SELECT_LEVELS, "C0213"}, {1569, "BB013"},
    {1570, "BB014"},                {1571, "BB015"},             {1572, "C0211"},
    {1579, "C0002"},                {1591, "C0009"},             {ID_STAR_SYMBOLS, "C0010"},
    {ID_MASTERPOINT_SYMBOLS, "C0011"}, {ID_LEFT_OF_NAME, "C0012"}, {ID_RIGHT_OF_NAME, "C0013"},
};

// The answer is at least 1, also when the hook is unset, so the column list has a row to offer and
// lobby_apply has a valid range.
int max_columns()
{
    const int most = world().max_user_columns ? world().max_user_columns() : 1;
    return most < 1 ? 1 : most;
}

void lobby_enable(HWND page)
{
    enable_filter(page, k_countries);
    enable_filter(page, k_levels);
    // This box is hidden each time the controls are enabled, so it does not show after a fill or
    // an apply.
    if (HWND hidden = GetDlgItem(page, ID_HIDDEN_BOX))
        ShowWindow(hidden, SW_HIDE);
}

// The numbers 1 up to the grid's widest layout; a stored count outside
// them selects nothing. Greyed in classic view.
void fill_columns(HWND page)
{
    HWND list = GetDlgItem(page, ID_COLUMNS);
    if (!list)
        return;
    // The list is emptied first because lobby_apply calls this function again on a list that is
    // already filled.
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    const int most = max_columns();
    for (int i = 1; i <= most; ++i) {
        char number[12];
        snprintf(number, sizeof number, "%i", i);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(number));
    }
    // Rows count from 0 and columns from 1: a stored 3 selects row 2. With at most 4 columns, a
    // stored 6 gives -1, which clears the selection.
    const int item = g_cfg_lobby_columns >= 1 && g_cfg_lobby_columns <= most ? g_cfg_lobby_columns - 1 : -1;
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    EnableWindow(list, !g_cfg_classic_view);
}

// The labels are drawn by the page itself and have no control text to replace, so the page is
// invalidated to draw them again.
void lobby_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_LOBBY, k_lobby_keys);
    relabel_levels(page);
    InvalidateRect(page, nullptr, TRUE); // the painted labels in the new words
}

void lobby_fill(HWND page)
{
    fill_countries(page, g_cfg_lobby_show);
    fill_levels(page, g_cfg_lobby_show_level);
    cfg_options_check(page, ID_SMALL_LOBBY_FONT, g_cfg_small_lobby_font != 0);
    cfg_options_check(page, ID_CENTER, g_cfg_lobby_center != 0);
    cfg_options_check(page, ID_STAR_SYMBOLS, g_cfg_star_symbols != 0);
    cfg_options_check(page, ID_MASTERPOINT_SYMBOLS, g_cfg_masterpoint_symbols != 0);
    CheckRadioButton(page, ID_LEFT_OF_NAME, ID_RIGHT_OF_NAME,
                     g_cfg_right_symbols ? ID_RIGHT_OF_NAME : ID_LEFT_OF_NAME);
    // The order follows k_labels, with neutrals second and enemies third, because the loop below
    // pairs the two by position.
    const int shows[LABEL_COUNT] = {g_cfg_lobby_show_friends, g_cfg_lobby_show_neutrals,
                                              g_cfg_lobby_show_enemies, g_cfg_lobby_show_hosts,
                                              g_cfg_lobby_show_stars,   g_cfg_lobby_show_seekers};
    for (int i = 0; i < LABEL_COUNT; ++i)
        cfg_options_check(page, k_labels[i].box, shows[i] != 0);
    cfg_options_check(page, ID_SELECT_COUNTRIES, g_cfg_lobby_select_countries != 0);
    cfg_options_check(page, ID_SELECT_LEVELS, g_cfg_lobby_select_levels != 0);
    fill_columns(page);
    // Comes last, since it reads the two select boxes set just above.
    lobby_enable(page);
}

void lobby_command(HWND page, int id, HWND, int code)
{
    if (is_click(code)) {
        // list_button marks the page changed itself, so a handled button needs nothing more.
        if (list_button(page, k_countries, id) || list_button(page, k_levels, id))
            return;
        // The same setting also has a box on the GENERAL page; the new state is copied there so
        // that the two pages do not disagree.
        if (id == ID_SMALL_LOBBY_FONT)
            cfg_options_mirror_check(CFG_PAGE_GENERAL, 1541, cfg_options_checked(page, id));
        cfg_options_mark_changed(page);
        if (id == ID_SELECT_COUNTRIES || id == ID_SELECT_LEVELS)
            lobby_enable(page);
    } else if (is_selection_change(code)) {
        cfg_options_mark_changed(page);
    }
}

bool lobby_apply(HWND page)
{
    g_cfg_lobby_show_friends = cfg_options_box_value(page, 1247);
    g_cfg_lobby_show_enemies = cfg_options_box_value(page, 1249);
    g_cfg_lobby_show_neutrals = cfg_options_box_value(page, 1248);
    g_cfg_lobby_show_stars = cfg_options_box_value(page, 1252);
    g_cfg_lobby_show_hosts = cfg_options_box_value(page, 1250);
    g_cfg_lobby_show_seekers = cfg_options_box_value(page, 1253);
    // The filters are stored before lobby_enable below, as a fully selected list clears its select
    // box and its controls must then be greyed.
    apply_filter(page, k_countries, &g_cfg_lobby_select_countries, g_cfg_lobby_show, country_count());
    apply_filter(page, k_levels, &g_cfg_lobby_select_levels, g_cfg_lobby_show_level, LEVEL_COUNT);

    // The old values are kept before they are overwritten, so the grid is laid out again only on a
    // real change.
    const int old_font = g_cfg_small_lobby_font, old_columns = g_cfg_lobby_columns;
    g_cfg_small_lobby_font = cfg_options_box_value(page, ID_SMALL_LOBBY_FONT);
    g_cfg_lobby_center = cfg_options_box_value(page, ID_CENTER);
    const LRESULT item = SendDlgItemMessageA(page, ID_COLUMNS, LB_GETCURSEL, 0, 0);
    const int most = max_columns();
    // LB_GETCURSEL gives -1 when no row is selected, and the setting then becomes 1. Row 2 of 4
    // gives 3 columns.
    g_cfg_lobby_columns = item >= 0 && item < most ? static_cast<int>(item) + 1 : 1;

    g_cfg_star_symbols = cfg_options_box_value(page, ID_STAR_SYMBOLS);
    g_cfg_masterpoint_symbols = cfg_options_box_value(page, ID_MASTERPOINT_SYMBOLS);
    g_cfg_right_symbols = cfg_options_box_value(page, ID_RIGHT_OF_NAME);

    const bool font_changed = old_font != g_cfg_small_lobby_font;
    // The argument tells the grid whether the font changed (1) or only the number of columns (0).
    if ((font_changed || old_columns != g_cfg_lobby_columns) && world().user_grid_layout_changed)
        world().user_grid_layout_changed(font_changed ? 1 : 0);
    lobby_enable(page);
    // Filled again from the stored setting, so the list shows the value just applied, such as 1
    // when nothing was selected.
    fill_columns(page);
    // Called after the settings above are stored, so the lobby finds the new filter in them.
    if (world().user_filter_changed)
        world().user_filter_changed();
    return true;
}

// BeginPaint and EndPaint for one paint.
class PagePaint {
public:
    // EndPaint must follow each BeginPaint, so the destructor calls it on every way out, including
    // the early return for a null device context. Copying is forbidden because a copy would end
    // the same paint twice.
    explicit PagePaint(HWND window) : window_(window), dc_(BeginPaint(window, &ps_)) {}
    ~PagePaint() { EndPaint(window_, &ps_); }
    PagePaint(const PagePaint &) = delete;
    PagePaint &operator=(const PagePaint &) = delete;
    HDC dc() const { return dc_; }

private:
    HWND window_;
    // Must be declared before dc_. Members are initialised in this order, and BeginPaint fills ps_
    // while dc_ is being initialised; the other way round, the empty initialiser would wipe what
    // BeginPaint wrote.
    PAINTSTRUCT ps_ = {};
    HDC dc_;
};

// The label box of position i in page coordinates, beside its check box;
// the wrapped label reaches the page's right side and is as tall as its
// text (measured in dc).
RECT label_box(HWND page, HDC dc, int i, const char *text)
{
    RECT w = {}, c = {};
    GetWindowRect(page, &w);
    HWND box = GetDlgItem(page, k_labels[i].box);
    // A missing check box gives an empty rectangle, which the painter skips and label_at ignores.
    if (!box || !GetWindowRect(box, &c))
        return RECT{0, 0, 0, 0};
    RECT r;
    // Screen positions become page positions by subtracting the page's corner. With the page at
    // 100, 50 and a box whose right edge is 220, top 90 and bottom 104, the label spans 123 to 283
    // across and 35 to 55 down.
    r.left = c.right - w.left + 3;
    r.right = r.left + LABEL_WIDTH;
    r.top = c.top - w.top - 5;
    r.bottom = c.bottom - w.top + 1;
    if (i == k_wrapped_label) {
        r.right = (w.right - w.left) - 5;
        // DT_CALCRECT draws nothing and only extends the bottom to fit the text. The width must
        // match the one used for drawing, or the lines would break elsewhere. A text 26 pixels
        // high gives a label 31 high.
        RECT measure = {r.left + 3, r.top + 2, r.right - 3, r.top + 2};
        DrawTextA(dc, text, -1, &measure, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
        r.bottom = r.top + (measure.bottom - measure.top) + 5;
    }
    return r;
}

void lobby_paint_labels(HWND page)
{
    PagePaint paint(page);
    HDC dc = paint.dc();
    if (!dc)
        return;
    // Declared after paint, so it is destroyed first, while the device context is still valid. The
    // background mode is put back separately at the end.
    PaintDcSelection keep(dc);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    // The font has to be selected before label_box is called, because the wrapped label is
    // measured in this same device context.
    if (g_tbl_font_text)
        SelectObject(dc, g_tbl_font_text);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int i = 0; i < LABEL_COUNT; ++i) {
        const PaintedLabel &label = k_labels[i];
        const std::string text = cfg_options_text(label.key);
        const RECT r = label_box(page, dc, i, text.c_str());
        // Stored even when empty, so that an old rectangle does not go on taking clicks.
        g_label_rects[i] = r;
        if (r.right <= r.left)
            continue;
        // Rectangle fills with the selected brush and outlines with the black pen. White stands in
        // for a colour brush that does not exist.
        SelectObject(dc, *label.brush ? static_cast<HGDIOBJ>(*label.brush) : GetStockObject(WHITE_BRUSH));
        SetTextColor(dc, *label.foreground);
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        if (i == k_wrapped_label) {
            RECT t = {r.left + 3, r.top + 2, r.right - 3, r.bottom};
            DrawTextA(dc, text.c_str(), -1, &t, DT_WORDBREAK | DT_NOPREFIX);
        } else {
            // A label with an icon gives up its last 25 pixels: with a right edge of 283 the text
            // ends at 258, where the icon starts. Longer text ends in an ellipsis.
            RECT t = {r.left + 3, r.top, r.right - (label.icon ? ICON_WIDTH : 3), r.bottom};
            DrawTextA(dc, text.c_str(), -1, &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
        if (label.icon && world().paint_label_icon)
            world().paint_label_icon(dc, i, r.right - ICON_WIDTH, r.top);
    }
    SetBkMode(dc, old_mode);
}

void lobby_label_click(HWND page, LPARAM lparam)
{
    // LOWORD and HIWORD are unsigned, so the casts to short are needed to keep negative
    // coordinates negative.
    const POINT p = {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
    const int i = label_at(p);
    if (i < 0)
        return;
    const int box = k_labels[i].box;
    // A click on the painted label acts like one on its check box: the state flips and the page is
    // marked changed. No settings are written until lobby_apply.
    cfg_options_check(page, box, !cfg_options_checked(page, box));
    cfg_options_mark_changed(page);
}

void lobby_message(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    switch (message) {
    case WM_PAINT:
        lobby_paint_labels(page);
        break;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click instead of a button press.
    // Without this case, two fast clicks would flip the box only once.
    case WM_LBUTTONDBLCLK:
        lobby_label_click(page, lparam);
        break;
    default:
        break;
    }
}

const CfgOptionsPage k_lobby_page = {lobby_localise, lobby_fill, lobby_command, lobby_apply, lobby_message};

// ---------------------------------------------------------------- TABLES

enum {
    ID_SMALL_TABLE_FONT = 1573,
    ID_TABLE_VIEW = 1516,
    // Must stay equal to the list id in k_scoring, which the filter functions use for the same
    // control.
    ID_SCORING_LIST = 1391,
};

// The show and hide boxes with their settings, in the order they apply.
struct TableBox {
    int id;
    int *setting;
};
// Filling and applying both loop over this table, so a new plain check box needs only a row here
// and its text key below.
const TableBox k_table_boxes[] = {
    {1545, &g_cfg_table_show_empty},    {1546, &g_cfg_table_show_full},
    {1547, &g_cfg_table_show_friends},  {1548, &g_cfg_table_show_stars},
    {1549, &g_cfg_table_hide_permplay}, {1550, &g_cfg_table_hide_permkib},
    {1551, &g_cfg_table_hide_nokib},
};

const CfgControlKey k_tables_keys[] = {
    {1545, "C0203"}, {1546, "BB010"}, {1547, "C0204"}, {1548, "C0205"},
    {1549, "C0206"}, {1550, "C0207"}, {1551, "C0208"}, {ID_SMALL_TABLE_FONT, "C0210"},
    {ID_TABLE_VIEW, "C0209"}, {ID_CENTER, "C0008"}, {ID_SELECT_COUNTRIES, "C0212"},
    {1565, "BB013"}, {1566, "BB014"}, {1567, "BB015"}, {1568, "BB019"},
    {ID_SELECT_LEVELS, "C0213"}, {1569, "BB013"}, {1570, "BB014"}, {1571, "BB015"},
    {1572, "C0211"}, {1533, "C0214"}, {1393, "BB013"}, {1394, "BB014"}, {1395, "BB015"},
};

void tables_enable(HWND page)
{
    enable_filter(page, k_countries);
    enable_filter(page, k_levels);
    enable_filter(page, k_scoring);
}

void tables_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_TABLES, k_tables_keys);
    relabel_levels(page);
    const char *texts[SCORING_COUNT];
    scoring_texts(texts);
    // Only the words are replaced here; the selections are set from the settings in tables_fill.
    cfg_options_relabel_list(GetDlgItem(page, ID_SCORING_LIST), texts, SCORING_COUNT);
}

void tables_fill(HWND page)
{
    fill_countries(page, g_cfg_tables_show);
    fill_levels(page, g_cfg_table_show_level);
    const char *texts[SCORING_COUNT];
    scoring_texts(texts);
    cfg_options_fill_list(GetDlgItem(page, ID_SCORING_LIST), texts, SCORING_COUNT,
                          selections_of(g_cfg_table_show_scoring, SCORING_COUNT));
    for (const TableBox &b : k_table_boxes)
        cfg_options_check(page, b.id, *b.setting != 0);
    cfg_options_check(page, ID_SMALL_TABLE_FONT, g_cfg_small_table_font != 0);
    cfg_options_check(page, ID_TABLE_VIEW, g_cfg_table_view != 0);
    cfg_options_check(page, ID_CENTER, g_cfg_tables_center != 0);
    cfg_options_check(page, ID_SELECT_COUNTRIES, g_cfg_table_select_countries != 0);
    cfg_options_check(page, ID_SELECT_LEVELS, g_cfg_table_select_levels != 0);
    cfg_options_check(page, k_scoring.select_box, g_cfg_table_select_scoring != 0);
    // Must follow the checks above, because each filter's controls are enabled from its select
    // box.
    tables_enable(page);
}

void tables_command(HWND page, int id, HWND, int code)
{
    if (is_click(code)) {
        // The tests stop at the first list that owns the button, and that list has already marked
        // the page changed.
        if (list_button(page, k_countries, id) || list_button(page, k_levels, id) ||
            list_button(page, k_scoring, id))
            return;
        if (id == ID_SMALL_TABLE_FONT)
            cfg_options_mirror_check(CFG_PAGE_GENERAL, 1514, cfg_options_checked(page, id));
        cfg_options_mark_changed(page);
        if (id == k_scoring.select_box || id == ID_SELECT_COUNTRIES || id == ID_SELECT_LEVELS)
            tables_enable(page);
    } else if (is_selection_change(code)) {
        cfg_options_mark_changed(page);
    }
}

bool tables_apply(HWND page)
{
    for (const TableBox &b : k_table_boxes)
        *b.setting = cfg_options_box_value(page, b.id);
    apply_filter(page, k_countries, &g_cfg_table_select_countries, g_cfg_tables_show, country_count());
    apply_filter(page, k_levels, &g_cfg_table_select_levels, g_cfg_table_show_level, LEVEL_COUNT);
    apply_filter(page, k_scoring, &g_cfg_table_select_scoring, g_cfg_table_show_scoring, SCORING_COUNT);

    // Both old values are read before the boxes are stored, so the list's style is renewed only
    // when the font or the view really changed.
    const int old_font = g_cfg_small_table_font, old_view = g_cfg_table_view;
    g_cfg_small_table_font = cfg_options_box_value(page, ID_SMALL_TABLE_FONT);
    g_cfg_tables_center = cfg_options_box_value(page, ID_CENTER);
    g_cfg_table_view = cfg_options_box_value(page, ID_TABLE_VIEW);
    if ((old_font != g_cfg_small_table_font || old_view != g_cfg_table_view) &&
        world().table_list_style_changed)
        world().table_list_style_changed();
    tables_enable(page);

    // Open tables without full ones: the tables with free seats come first.
    const int by_free_seats = g_cfg_table_show_empty && !g_cfg_table_show_full ? 1 : 0;
    // Without the hook the old order is taken to equal the new one, so no sorting is asked for.
    const int was = world().tables_by_free_seats ? world().tables_by_free_seats() : by_free_seats;
    if (was != by_free_seats && world().sort_tables)
        world().sort_tables(by_free_seats);

    // A list on the screen whose rows changed starts at its top again.
    const int shown_before = world().shown_table_count ? world().shown_table_count() : 0;
    if (world().count_shown_tables)
        world().count_shown_tables();
    const int shown = world().shown_table_count ? world().shown_table_count() : 0;
    if (shown != shown_before && world().table_list_shown && world().table_list_shown() &&
        world().table_list_to_top)
        world().table_list_to_top();
    if (world().update_scrollbars)
        world().update_scrollbars();
    return true;
}

// ---------------------------------------------------------------- FRIENDS

enum {
    ID_LIST_TITLE = 1339,
    ID_NAME = 1338,
    ID_NEW_LIST = 1145,
    ID_OPEN_LIST = 1143,
    ID_SAVE_LIST = 1144,
    ID_NOTIFY_BUBBLE = 1341,
    ID_NOTIFY_CHAT = 1342,
    NAME_LIMIT = 10,
};

const CfgControlKey k_friends_keys[] = {
    {1337, "AB205"}, {1142, "AB206"}, {1146, "AB203"},         {1147, "AB204"},
    {ID_NEW_LIST, "AB208"}, {ID_OPEN_LIST, "AB209"}, {ID_SAVE_LIST, "AB210"},
};

// "<AB207> (<what>)": a notification box's text.
std::string notify_text(const char *what_key)
{
    std::string text = cfg_options_text("AB207");
    text += " (";
    text += cfg_options_text(what_key);
    text += ")";
    return text;
}

// The shown list's title: the friends or enemies list by name, a list
// file by its path, a new list as such.
std::string list_title()
{
    // Kind 0 is the friends list, 1 the enemies list, and other values mean a list file or a new
    // list. An unset hook counts as friends.
    const int kind = world().shown_list_kind ? world().shown_list_kind() : 0;
    if (kind == 0)
        return cfg_options_text("AB201");
    if (kind == 1)
        return cfg_options_text("AB202");
    const char *file = world().shown_list_file ? world().shown_list_file() : nullptr;
    // A null or empty path falls through to the text for a new list.
    if (file && *file)
        return file;
    return cfg_options_text("AB208");
}

void friends_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_FRIENDS, k_friends_keys);
    SetDlgItemTextA(page, ID_NOTIFY_BUBBLE, notify_text("AB214").c_str());
    SetDlgItemTextA(page, ID_NOTIFY_CHAT, notify_text("AD203").c_str());
    // The title is set apart from the key table because it depends on which list is shown and may
    // be a file path.
    SetDlgItemTextA(page, ID_LIST_TITLE, list_title().c_str());
}

// The order matters: the shown list is reset, then the list of kind 0 is loaded into the page, and
// only then is the title read from the resulting state.
void friends_fill(HWND page)
{
    if (world().reset_shown_list)
        world().reset_shown_list();
    if (world().show_friend_enemy_list)
        world().show_friend_enemy_list(0, page);
    SetDlgItemTextA(page, ID_LIST_TITLE, list_title().c_str());
    // Without the hook the user counts as having no host rights, and the three list file buttons
    // are hidden.
    const bool host = world().host_rights && world().host_rights();
    for (int id : {ID_NEW_LIST, ID_OPEN_LIST, ID_SAVE_LIST}) {
        if (HWND button = GetDlgItem(page, id))
            ShowWindow(button, host ? SW_SHOW : SW_HIDE);
    }
    // EM_LIMITTEXT restricts what the user types; text that the program sets itself is not
    // shortened by it.
    SendDlgItemMessageA(page, ID_NAME, EM_LIMITTEXT, NAME_LIMIT, 0);
    // The setting combines two flags: 1 for the chat notice and 2 for the bubble. So 2 and 3 check
    // the bubble box, and 1 and 3 the chat box.
    cfg_options_check(page, ID_NOTIFY_BUBBLE, g_cfg_notify_friends > 1);
    cfg_options_check(page, ID_NOTIFY_CHAT, (g_cfg_notify_friends & 1) != 0);
}

void friends_command(HWND page, int id, HWND control, int code)
{
    // Clicks mark the page changed, and then each command is passed on whatever its code, so the
    // list editor also receives the edit and list box notifications.
    if (is_click(code))
        cfg_options_mark_changed(page);
    if (world().frenemies_command)
        world().frenemies_command(page, id, control, code);
}

bool friends_apply(HWND page)
{
    // The reverse of the decoding in friends_fill: chat off and bubble on gives 0 + 2 = 2, both on
    // gives 3. The sum relies on each box value being 0 or 1.
    g_cfg_notify_friends = cfg_options_box_value(page, ID_NOTIFY_CHAT) + 2 * cfg_options_box_value(page, ID_NOTIFY_BUBBLE);
    if (world().confirm_save_name_list)
        world().confirm_save_name_list(page);
    return true;
}

// These two pages paint nothing and handle no mouse clicks themselves, so they have no message
// function.
const CfgOptionsPage k_tables_page = {tables_localise, tables_fill, tables_command, tables_apply, nullptr};
const CfgOptionsPage k_friends_page = {friends_localise, friends_fill, friends_command, friends_apply,
                                       nullptr};

} // namespace

// The three dialog procedures differ only in their page number and function table; the shared page
// procedure does the dispatching to the functions above.
INT_PTR CALLBACK cfg_vrxoptions_lobby_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_LOBBY, k_lobby_page, page, message, wparam, lparam);
}

INT_PTR CALLBACK cfg_vrxoptions_tables_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_TABLES, k_tables_page, page, message, wparam, lparam);
}

INT_PTR CALLBACK cfg_vrxoptions_friends_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_FRIENDS, k_friends_page, page, message, wparam, lparam);
}
