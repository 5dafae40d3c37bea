// The options sheet's last two pages. SOUND switches the sound effects and
// the spoken output, as a whole and per event, applied at OK or Apply.
// COLORS recolours the scheme: its choosers, colour file and restores take
// effect at once; only the felt background waits for an apply.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/gdi_object.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/tbl_commands.h"
#include "settings/cfg_color_dialogs.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_options_pages.h"
#include "settings/cfg_options_sheet.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_world.h"

namespace {

// SOUND page controls.
enum {
    ID_SOUND = 1531,
    ID_VOICE = 1062,
    ID_SOUND_LIST = 1242,
    ID_VOICE_LIST = 1505,
    ID_VOICE_PURGE = 1507,
    ID_SOUND_FOLDER = 1536,
};

// EventNames reads this many entries from the two global name tables, so neither table may be
// shorter than its count here.
enum { SOUND_EVENTS = 20, VOICE_EVENTS = 16 };

// The two lists and the folder line have no key: their texts are event names and a path, which
// sound_localise and sound_fill set themselves.
const CfgControlKey k_sound_keys[] = {
    {ID_SOUND, "AD109"},       {ID_VOICE, "AL000"}, {1506, "C0300"}, {1504, "C0301"},
    {ID_VOICE_PURGE, "AL015"}, {1018, "C0302"},
};

// The event names as the list helpers take them.
struct EventNames {
    const char *sound[SOUND_EVENTS];
    const char *voice[VOICE_EVENTS];
    // Only pointers are stored, so an object must not outlive the names it points to. Both users
    // build one afresh and drop it at the end of the call.
    EventNames()
    {
        for (int i = 0; i < SOUND_EVENTS; ++i)
            sound[i] = g_cfg_sound_event_names[i];
        for (int i = 0; i < VOICE_EVENTS; ++i)
            voice[i] = g_cfg_voice_event_names[i];
    }
};

// A hook that was not filled in counts as no speech, and so does any answer other than 1.
bool speech_available()
{
    return g_cfg_world.voice_ready && g_cfg_world.voice_ready() == 1;
}

// The event list only while sound is on; Voice only while speech can be
// had; the voice list and Purge only while Voice is on as well.
void sound_enable(HWND page)
{
    // The boxes are read, not the settings, so the same rules serve sound_fill and a click that is
    // not applied yet. Without speech a checked Voice box stays checked though greyed, and
    // sound_apply still stores it as 1.
    const bool speech = speech_available();
    const bool voice = speech && cfg_options_checked(page, ID_VOICE);
    cfg_options_enable(page, ID_SOUND_LIST, cfg_options_checked(page, ID_SOUND));
    cfg_options_enable(page, ID_VOICE, speech);
    cfg_options_enable(page, ID_VOICE_LIST, voice);
    cfg_options_enable(page, ID_VOICE_PURGE, voice);
}

void sound_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_SOUND, k_sound_keys);
    HWND sounds = GetDlgItem(page, ID_SOUND_LIST);
    // An empty sound list means sound_fill has not run yet and there is nothing to relabel. Its
    // count answers for the voice list too, as both are filled together.
    if (sounds && SendMessageA(sounds, LB_GETCOUNT, 0, 0) > 0) {
        const EventNames names;
        cfg_options_relabel_list(sounds, names.sound, SOUND_EVENTS);
        cfg_options_relabel_list(GetDlgItem(page, ID_VOICE_LIST), names.voice, VOICE_EVENTS);
    }
}

// A switch is on when nonzero: -1 (set aside by a command) shows on too.
template <size_t N> std::vector<bool> switches(const int (&values)[N])
{
    std::vector<bool> on(N);
    // Values 1, 0, -1 give true, false, true. If that selection is left as it is, take_switches
    // later stores the -1 as 1.
    for (size_t i = 0; i < N; ++i)
        on[i] = values[i] != 0;
    return on;
}

void sound_fill(HWND page)
{
    const EventNames names;
    cfg_options_fill_list(GetDlgItem(page, ID_SOUND_LIST), names.sound, SOUND_EVENTS,
                          switches(g_cfg_sound_effect));
    // The longest folder text is the array's size less 1; the 10 characters of "\Netsounds" and
    // the terminator bring it to size + 10, which the 16 extra bytes cover.
    char folder[sizeof g_app_folder + 16];
    snprintf(folder, sizeof folder, "%s\\Netsounds", g_app_folder);
    SetDlgItemTextA(page, ID_SOUND_FOLDER, folder);
    cfg_options_fill_list(GetDlgItem(page, ID_VOICE_LIST), names.voice, VOICE_EVENTS,
                          switches(g_cfg_voice_effect));
    // Only 1 checks these three boxes: a -1 shows as off here, while in the event lists it shows
    // as on.
    cfg_options_check(page, ID_VOICE_PURGE, g_cfg_voice_purge == 1);
    cfg_options_check(page, ID_SOUND, g_cfg_sound == 1);
    cfg_options_check(page, ID_VOICE, g_cfg_voice == 1);
    // Has to come last, since it reads the Sound and Voice boxes set just above.
    sound_enable(page);
}

// Clicks change only the controls and the sheet's Apply button; the settings wait for sound_apply.
void sound_command(HWND page, int id, HWND, int code)
{
    switch (id) {
    case ID_SOUND:
    case ID_VOICE:
    case ID_VOICE_PURGE:
        if (code == BN_CLICKED) {
            cfg_options_mark_changed(page);
            sound_enable(page);
        }
        return;
    case ID_SOUND_LIST:
    case ID_VOICE_LIST:
        if (code == LBN_SELCHANGE)
            cfg_options_mark_changed(page);
        return;
    }
}

// Row i is taken as switch i, the order in which sound_fill added the names. A list with fewer
// rows than N leaves the remaining switches as they were: 3 rows change only values[0] to
// values[2].
template <size_t N> void take_switches(HWND list, int (&values)[N])
{
    const std::vector<bool> selected = cfg_options_list_selections(list);
    for (size_t i = 0; i < N && i < selected.size(); ++i)
        values[i] = selected[i] ? 1 : 0;
}

// Nothing here can fail, so the page never holds the sheet open. Greyed controls are read like the
// others, so the voice choices survive an apply made while Voice is off.
bool sound_apply(HWND page)
{
    g_cfg_sound = cfg_options_box_value(page, ID_SOUND);
    g_cfg_voice = cfg_options_box_value(page, ID_VOICE);
    g_cfg_voice_purge = cfg_options_box_value(page, ID_VOICE_PURGE);
    take_switches(GetDlgItem(page, ID_VOICE_LIST), g_cfg_voice_effect);
    take_switches(GetDlgItem(page, ID_SOUND_LIST), g_cfg_sound_effect);
    return true;
}

const CfgOptionsPage k_sound_page = {sound_localise, sound_fill, sound_command, sound_apply, nullptr};

// COLORS page controls.
enum {
    // colors_command treats the ids from ID_DEAL to ID_WHOSE_TURN as one range, so a new control
    // numbered between 1051 and 1059 would be taken for a diagram colour.
    ID_DEAL = 1051,
    ID_WHOSE_TURN = 1059,
    ID_DIAGRAM_GAP = 1055, // between Names and Hand: no diagram colour has this id
    ID_FELT = 1273,
    ID_TEAM2 = 1503,
    ID_ITEM_LIST = 1521,
    ID_EDIT_BACKGROUND = 6,
    ID_EDIT_FOREGROUND = 7,
    ID_OPEN = 1073,
    ID_RESTORE_MINE = 1064,
    ID_RESTORE_DEFAULTS = 1063,
};

const CfgControlKey k_colors_keys[] = {
    {1072, "C0400"},
    {1051, "AD138"},
    {1056, "AD129"},
    {1057, "AD130"},
    {1058, "AD131"},
    {1053, "AD132"},
    {1052, "AD133"},
    {1054, "AD134"},
    {1059, "AD135"},
    {ID_FELT, "C0401"},
    {ID_TEAM2, "AD139"},
    {1074, "C0402"},
    {ID_EDIT_BACKGROUND, "AM102"},
    {ID_EDIT_FOREGROUND, "AM101"},
    {ID_RESTORE_MINE, "C0403"},
    {ID_RESTORE_DEFAULTS, "AD137"},
};

void colors_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_COLORS, k_colors_keys);
    // The dots are added to a shared text here, which is why ID_OPEN is missing from the key
    // table.
    const std::string open = std::string(cfg_options_text("AD002")) + "...";
    SetDlgItemTextA(page, ID_OPEN, open.c_str());
}

void colors_fill(HWND page)
{
    // White and black stand in until an item is selected; the two edit buttons stay grey for the
    // same reason.
    g_cfg_color_preview_bg = RGB(255, 255, 255);
    g_cfg_color_preview_fg = RGB(0, 0, 0);
    cfg_options_check(page, ID_FELT, g_cfg_felt_table == 1);
    cfg_options_enable(page, ID_DEAL, g_cfg_felt_table == 0);
    cfg_options_enable(page, ID_EDIT_BACKGROUND, false);
    cfg_options_enable(page, ID_EDIT_FOREGROUND, false);
    // The old nodes are released first so that a repeated fill does not leave them behind.
    cfg_free_color_items();
    cfg_build_color_items();
    // The earlier selection may point into the list just freed, so it must not be kept.
    g_cfg_color_selected = nullptr;
    HWND list = GetDlgItem(page, ID_ITEM_LIST);
    if (!list)
        return;
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    // Row i is node i: when a row cannot be added the rest stay out too.
    for (const ColorItem *item = g_cfg_color_items; item; item = item->next)
        if (SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item->name)) < 0)
            break;
}

// The preview box: 120 x 50 pixels, 10 pixels below the item list.
RECT preview_box(HWND page)
{
    RECT box = {};
    HWND list = GetDlgItem(page, ID_ITEM_LIST);
    if (!list)
        return box;
    RECT r;
    GetWindowRect(list, &r);
    // The list's rectangle comes in screen coordinates; the count of 2 converts both of its
    // corners to the page's own.
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT *>(&r), 2);
    box.left = r.left;
    // A list with left 12 and bottom 200 gives a box from (12, 210) to (132, 260).
    box.top = r.bottom + 10;
    box.right = box.left + 120;
    box.bottom = box.top + 50;
    return box;
}

void paint_preview(HWND page, HDC dc)
{
    const RECT box = preview_box(page);
    PaintDcSelection keep(dc);
    // g_cfg_color_selected is null after a fill and is read below without a test, so a true answer
    // here has to mean that an item is selected.
    if (!cfg_paint_color_preview(dc, box))
        return;
    // The 5 pixel inset leaves 110 x 40 for two texts in one rectangle: the sample at the top, the
    // item's name at the bottom. A missing font leaves the one already in the DC.
    RECT text = {box.left + 5, box.top + 5, box.right - 5, box.bottom - 5};
    if (g_tbl_font_call)
        SelectObject(dc, g_tbl_font_call);
    DrawTextA(dc, cfg_options_text("AM103"), -1, &text, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    if (g_tbl_font_text)
        SelectObject(dc, g_tbl_font_text);
    DrawTextA(dc, g_cfg_color_selected->name, -1, &text,
              DT_LEFT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void colors_message(HWND page, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_PAINT: {
        // BeginPaint validates the update region. The page procedure returns FALSE afterwards, so
        // the default handling still runs but finds nothing left to paint.
        PAINTSTRUCT ps;
        if (HDC dc = BeginPaint(page, &ps))
            paint_preview(page, dc);
        EndPaint(page, &ps);
        return;
    }
    case WM_DESTROY:
        // The selection points into the item list, so both go together.
        cfg_free_color_items();
        g_cfg_color_selected = nullptr;
        return;
    }
}

void colors_command(HWND page, int id, HWND control, int code)
{
    // An id of 1057 goes to the chooser; 1055 is let through to the switch, where the default case
    // takes it.
    if (id >= ID_DEAL && id <= ID_WHOSE_TURN && id != ID_DIAGRAM_GAP) {
        if (code == BN_CLICKED)
            cfg_choose_diagram_color(page, id);
        return;
    }
    switch (id) {
    case ID_TEAM2:
        // Team 2's id lies outside the range above and is passed negated, as -1503, which sets it
        // apart from the diagram ids.
        if (code == BN_CLICKED)
            cfg_choose_diagram_color(page, -ID_TEAM2);
        return;
    case ID_FELT:
        if (code == BN_CLICKED) {
            // Mirrors the rule of colors_fill: the deal colour can be chosen only while felt is
            // off. The setting itself changes in colors_apply.
            cfg_options_enable(page, ID_DEAL, !cfg_options_checked(page, ID_FELT));
            cfg_options_mark_changed(page);
        }
        return;
    case ID_RESTORE_MINE:
        if (code != BN_CLICKED)
            return;
        cfg_restore_my_colors();
        break;
    case ID_RESTORE_DEFAULTS:
        if (code != BN_CLICKED)
            return;
        // SendMessageA returns only after the main window has handled the command, so the refresh
        // at the end comes after the reload.
        if (g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_RELOAD_COLORS, 0);
        break;
    // The item list, the edit buttons and Open all arrive here, and the refresh below follows for
    // them as well.
    default: cfg_color_list_command(page, id, control, code); break;
    }
    // The selected item's colours may have changed: the preview and the
    // edit buttons follow.
    cfg_color_list_command(page, ID_ITEM_LIST, GetDlgItem(page, ID_ITEM_LIST), LBN_SELCHANGE);
}

bool colors_apply(HWND page)
{
    g_cfg_felt_table = cfg_options_box_value(page, ID_FELT);
    return true;
}

const CfgOptionsPage k_colors_page = {colors_localise, colors_fill, colors_command, colors_apply,
                                      colors_message};

} // namespace

// The index must be this page's row in the page table, because the shared code looks up the tab
// title by it.
INT_PTR CALLBACK cfg_vrxoptions_sound_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_SOUND, k_sound_page, page, message, wparam, lparam);
}

INT_PTR CALLBACK cfg_vrxoptions_colors_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_COLORS, k_colors_page, page, message, wparam, lparam);
}
