// The options property sheet's machinery: the nine page descriptions, the
// modal sheet, the page protocol every page procedure follows, the
// localiser's shared steps, the mirrored boxes, the list helpers and Help.
#include "settings/cfg_options_sheet.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/tbl_commands.h"
#include "core/util_safety.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_options_pages.h"
#include "settings/cfg_profile_io.h"
#include "settings/cfg_settings.h"

// Runs the options sheet as one modal call: cfg_show_options describes the pages and waits in
// PropertySheetA until the user closes it. Meanwhile each page procedure hands its messages, its
// index and its table of steps to cfg_options_page_message, which records the window and the steps
// and then runs the step that fits the message. Those two records let one page act on another, to
// renew its words or copy a check box. Applying relies on the notices arriving in page order,
// because PROFILE clears the shared refusal flag and COLORS saves the settings.
HWND g_cfg_options_pages[CFG_OPTIONS_PAGE_COUNT];
// Non-zero while a page sets its own controls, so that the notices this causes are not taken for
// the user's changes and no box is mirrored.
int g_cfg_options_filling;
int g_cfg_wide_switch_pending;
int g_tbl_lobby_scrollbar_painted;

namespace {

// Each page's steps, kept when the page is made, for the re-localisation.
const CfgOptionsPage *g_page_steps[CFG_OPTIONS_PAGE_COUNT];
// The page that refused the last apply, so the sheet's own apply stops.
bool g_apply_refused;

// Slot i is paired with template i and title i, while each procedure passes its own fixed index
// on, so this order must match the CFG_PAGE_ values.
const DLGPROC k_page_procs[CFG_OPTIONS_PAGE_COUNT] = {
    cfg_vrxoptions_profile_dlgproc, cfg_vrxoptions_general_dlgproc, cfg_vrxoptions_atatable_dlgproc,
    cfg_vrxoptions_chat_dlgproc,    cfg_vrxoptions_lobby_dlgproc,   cfg_vrxoptions_tables_dlgproc,
    cfg_vrxoptions_friends_dlgproc, cfg_vrxoptions_sound_dlgproc,   cfg_vrxoptions_colors_dlgproc,
};

bool valid_index(int index)
{
    return index >= 0 && index < CFG_OPTIONS_PAGE_COUNT;
}

// The sheet's texts for the buttons the sheet itself owns come from the
// PROFILE page's localiser; the tab titles from each page's.
char g_titles[CFG_OPTIONS_PAGE_COUNT][LANG_SCRATCH_SIZE];
char g_caption[LANG_SCRATCH_SIZE];

// The sheet's callback gets no pointer from the caller, so the chosen start page reaches it
// through this variable.
int g_start_page;

// Every page is made with the sheet (the pages fill from the settings at
// once and reach each other's controls): pages a sheet has not made yet
// are made by showing each in turn before the sheet appears, then the
// start page again.
int CALLBACK sheet_callback(HWND sheet, UINT message, LPARAM)
{
    // The callback also runs before the sheet's window exists; pages can be asked for only once it
    // is initialised.
    if (message != PSCB_INITIALIZED || !sheet)
        return 0;
    bool missing = false;
    for (int i = 0; i < CFG_OPTIONS_PAGE_COUNT; ++i)
        missing = missing || !PropSheet_IndexToHwnd(sheet, i);
    if (!missing)
        return 0;
    for (int i = 0; i < CFG_OPTIONS_PAGE_COUNT; ++i) {
        // Selecting a page makes its window, so its WM_INITDIALOG steps run inside this call.
        if (!PropSheet_IndexToHwnd(sheet, i))
            PropSheet_SetCurSel(sheet, nullptr, i);
    }
    PropSheet_SetCurSel(sheet, nullptr, g_start_page);
    return 0;
}

} // namespace

// The result points into one shared buffer and lasts only until the next text is fetched: use or
// copy it at once, and never hold two results together.
const char *cfg_options_text(const char *key)
{
    if (!key)
        return "";
    // A missing key writes nothing: the last key's text must not show instead.
    g_lang_scratch_text[0] = 0;
    lang_text(key, g_lang_scratch_text, sizeof g_lang_scratch_text);
    return g_lang_scratch_text;
}

INT_PTR cfg_show_options(int lobby_flag, int profile_flag)
{
    PROPSHEETPAGEA pages[CFG_OPTIONS_PAGE_COUNT] = {};
    for (int i = 0; i < CFG_OPTIONS_PAGE_COUNT; ++i) {
        // Each title needs a buffer of its own, since the sheet reads them all after this loop;
        // the shared buffer of cfg_options_text would give every tab the last title.
        lang_text(cfg_options_page_title_key(i), g_titles[i], sizeof g_titles[i]);
        PROPSHEETPAGEA &p = pages[i];
        p.dwSize = sizeof p;
        // PSP_PREMATURE asks for the page to be made together with the sheet instead of when it is
        // first shown, which sheet_callback then verifies.
        p.dwFlags = PSP_USETITLE | PSP_HASHELP | PSP_PREMATURE;
        p.hInstance = g_app_instance;
        p.pszTemplate = cfg_options_page_template(i);
        p.pfnDlgProc = k_page_procs[i];
        p.pszTitle = g_titles[i];
    }
    lang_text("AD100", g_caption, sizeof g_caption);
    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_HASHELP | PSH_NOCONTEXTHELP | PSH_USECALLBACK;
    header.pfnCallback = sheet_callback;
    header.hwndParent = g_tbl_main_window;
    header.hInstance = g_app_instance;
    header.pszCaption = g_caption;
    header.nPages = CFG_OPTIONS_PAGE_COUNT;
    g_start_page = cfg_options_start_page(lobby_flag, profile_flag, g_lobby_view);
    header.nStartPage = static_cast<UINT>(g_start_page);
    header.ppsp = pages;
    g_cfg_wide_switch_pending = 0;
    const INT_PTR result = PropertySheetA(&header);
    // The windows are gone now. A null sheet turns marking, mirroring and Help into no-ops, and
    // null steps make cfg_options_relocalise_all pass over every page. The page handles stay as
    // they were, so their readers test them with IsWindow.
    g_cfg_options_sheet = nullptr;
    g_tbl_lobby_scrollbar_painted = 0;
    for (const CfgOptionsPage *&steps : g_page_steps)
        steps = nullptr;
    return result;
}

// TRUE means the message was dealt with here; FALSE leaves it to the dialog's default handling.
// The steps must outlive the sheet, because only their address is kept.
INT_PTR cfg_options_page_message(int index, const CfgOptionsPage &steps, HWND page, UINT message,
                                 WPARAM wparam, LPARAM lparam)
{
    if (!valid_index(index))
        return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        g_cfg_options_pages[index] = page;
        g_page_steps[index] = &steps;
        // The first page made supplies the sheet's handle, and PROFILE sets it afresh. This comes
        // before the steps because localising needs the sheet for its tabs and buttons.
        if (!g_cfg_options_sheet || index == CFG_PAGE_PROFILE)
            g_cfg_options_sheet = GetParent(page);
        // Localising precedes filling: lists are still empty here, so relabelling leaves them
        // alone and the fill step adds their rows once, in the current language.
        if (steps.localise)
            steps.localise(page);
        if (steps.fill)
            steps.fill(page);
        return TRUE;
    case WM_COMMAND:
        if (steps.command)
            steps.command(page, LOWORD(wparam), reinterpret_cast<HWND>(lparam), HIWORD(wparam));
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR *header = reinterpret_cast<const NMHDR *>(lparam);
        if (!header)
            return TRUE;
        if (header->code == static_cast<UINT>(PSN_APPLY)) {
            // A page before this one refused: the sheet stays open on it and
            // the later pages keep what the user typed for the next try.
            if (index == CFG_PAGE_PROFILE)
                g_apply_refused = false;
            bool ok = !g_apply_refused;
            if (ok && steps.apply)
                ok = steps.apply(page);
            if (!ok) {
                // Only the first page to refuse brings itself to the front. If page 2 refuses and
                // page 3 is still asked, page 3 finds the flag set, skips its apply step and
                // answers invalid too, without taking the selection from page 2.
                if (!g_apply_refused) {
                    g_apply_refused = true;
                    if (g_cfg_options_sheet)
                        PropSheet_SetCurSel(g_cfg_options_sheet, nullptr, index);
                }
                // A dialog procedure's own return value does not carry a notice's answer; it has
                // to be stored here and TRUE returned.
                SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_INVALID_NOCHANGEPAGE);
                return TRUE;
            }
            tbl_request_repaint(0);
            // The last page's apply: everything is in place, the profile
            // file takes it now rather than at the session's end.
            if (index == CFG_PAGE_COLORS)
                cfg_save_settings();
        } else if (header->code == static_cast<UINT>(PSN_HELP)) {
            if (index != CFG_PAGE_PROFILE)
                cfg_options_show_help(page);
        }
        return TRUE;
    }
    default:
        // The step's outcome is not used, so it can watch a message but not swallow it; PROFILE
        // paints the country flag on WM_PAINT this way.
        if (steps.message)
            steps.message(page, message, wparam, lparam);
        return FALSE;
    }
}

void cfg_options_localise(HWND page, int index, const CfgControlKey *keys, size_t count)
{
    app_set_dialog_font(page, g_cfg_dialog_font);
    HWND sheet = g_cfg_options_sheet ? g_cfg_options_sheet : GetParent(page);
    HWND tabs = sheet ? PropSheet_GetTabControl(sheet) : nullptr;
    if (tabs && valid_index(index)) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        // The tab control copies the text during the message, so the shared buffer is free again
        // for the loop below. The cast is needed only because the structure also serves for
        // reading.
        item.pszText = const_cast<char *>(cfg_options_text(cfg_options_page_title_key(index)));
        SendMessageA(tabs, TCM_SETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    for (size_t i = 0; i < count; ++i) {
        HWND control = GetDlgItem(page, keys[i].id);
        if (control && keys[i].key)
            SetWindowTextA(control, cfg_options_text(keys[i].key));
    }
}

// Runs the localise steps but not the fill steps. GENERAL calls this in the middle of an apply,
// when the pages after it have not stored their entries yet, and filling them again would lose
// what the user changed.
void cfg_options_relocalise_all()
{
    for (int i = 0; i < CFG_OPTIONS_PAGE_COUNT; ++i) {
        if (g_page_steps[i] && g_page_steps[i]->localise && IsWindow(g_cfg_options_pages[i]))
            g_page_steps[i]->localise(g_cfg_options_pages[i]);
    }
}

void cfg_options_mark_changed(HWND page)
{
    if (g_cfg_options_sheet)
        PropSheet_Changed(g_cfg_options_sheet, page);
}

bool cfg_options_checked(HWND page, int id)
{
    return IsDlgButtonChecked(page, id) == BST_CHECKED;
}

// Gives 1 or 0, unlike the 1 or -1 that cfg_options_send_toggles compares with.
int cfg_options_box_value(HWND page, int id)
{
    return cfg_options_checked(page, id) ? 1 : 0;
}

// Brings the main window's switches in line with the page's boxes. The commands toggle, so one is
// sent only where box and setting differ; sending it on a match would reverse the setting. With a
// setting of 1, a cleared box gives -1 and the command goes out, while a checked box gives 1 and
// nothing is sent. The setting itself is not written here.
void cfg_options_send_toggles(HWND page, bool with_sound, bool skip_big_deal)
{
    struct Toggle {
        int id;
        int *setting;
        int command;
    };
    const Toggle toggles[] = {
        {1044, &g_cfg_pictures_of_cards, CMD_CARD_PICTURES},
        {1045, &g_cfg_show_played_cards, CMD_SHOW_PLAYED_CARDS},
        {1048, &g_cfg_big_deal, CMD_TOGGLE_BIG_DEAL},
        {1047, &g_cfg_annotate_cards, CMD_TOGGLE_ANNOTATE_CARDS},
        {1064, &g_cfg_confirm_trick_end, CMD_TOGGLE_CONFIRM_TRICK_END},
        {1046, &g_cfg_sound, CMD_TOGGLE_SOUND},
    };
    for (const Toggle &t : toggles) {
        if ((t.command == CMD_TOGGLE_SOUND && !with_sound) || (t.command == CMD_TOGGLE_BIG_DEAL && skip_big_deal))
            continue;
        const int wanted = cfg_options_checked(page, t.id) ? 1 : -1;
        if (wanted != *t.setting && g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, static_cast<WPARAM>(t.command), 0);
    }
}

void cfg_options_check(HWND page, int id, bool on)
{
    CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED);
}

void cfg_options_enable(HWND page, int id, bool on)
{
    if (HWND control = GetDlgItem(page, id))
        EnableWindow(control, on);
}

// Filling is excluded so that a page loading its own values does not write to its neighbours.
// Setting the check by program sends no click notice, so the other page does not mirror it back.
void cfg_options_mirror_check(int index, int id, bool on)
{
    if (g_cfg_options_filling || !valid_index(index))
        return;
    HWND other = g_cfg_options_pages[index];
    if (g_cfg_options_sheet && other && IsWindow(other))
        cfg_options_check(other, id, on);
}

// One flag per row. A list error counts as -1, which yields no rows, and an error for a single row
// reads as not selected.
std::vector<bool> cfg_options_list_selections(HWND list)
{
    std::vector<bool> selected;
    if (!list)
        return selected;
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        selected.push_back(SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0);
    return selected;
}

// Row i must hold texts[i], because the selection goes by index; a null text therefore still adds
// an empty row. The selected flags may be fewer than the texts, and rows beyond them stay
// unselected. A single-selection list takes only the first flag that is set.
void cfg_options_fill_list(HWND list, const char *const *texts, size_t count,
                           const std::vector<bool> &selected)
{
    if (!list)
        return;
    const bool multiple = (GetWindowLongA(list, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    bool chosen = false;
    for (size_t i = 0; i < count; ++i) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i] ? texts[i] : ""));
        if (i < selected.size() && selected[i]) {
            // LB_SETSEL takes the state first and the row second, whereas LB_SETCURSEL takes the
            // row first.
            if (multiple)
                SendMessageA(list, LB_SETSEL, TRUE, static_cast<LPARAM>(i));
            else if (!chosen)
                SendMessageA(list, LB_SETCURSEL, i, 0);
            chosen = true;
        }
    }
    // Selecting a row can scroll the list, so the view is put back to the top.
    SendMessageA(list, LB_SETTOPINDEX, 0, 0);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// Replaces the words and keeps selection and scroll position, for a change of language. An empty
// list has not been filled yet and is left to the fill step.
void cfg_options_relabel_list(HWND list, const char *const *texts, size_t count)
{
    if (!list || SendMessageA(list, LB_GETCOUNT, 0, 0) <= 0)
        return;
    const bool multiple = (GetWindowLongA(list, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    std::vector<bool> selected;
    if (multiple) {
        selected = cfg_options_list_selections(list);
    } else {
        const LRESULT current = SendMessageA(list, LB_GETCURSEL, 0, 0);
        selected.assign(count, false);
        // With five texts and row 2 current, only the third flag is set; with no current row the
        // value is -1 and nothing is selected afterwards.
        if (current >= 0 && static_cast<size_t>(current) < count)
            selected[static_cast<size_t>(current)] = true;
    }
    // Read before refilling, which resets the view to the top.
    const LRESULT top = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
    cfg_options_fill_list(list, texts, count, selected);
    SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
}

void cfg_options_show_help(HWND page)
{
    if (!g_cfg_options_sheet || !page)
        return;
    const int index = static_cast<int>(PropSheet_HwndToIndex(g_cfg_options_sheet, page));
    if (index < 0)
        return;
    const std::string address = cfg_options_help_address(g_cfg_help_site, g_app_help_language, index);
    char url[CFG_HELP_SITE_SIZE + 80];
    // The address is opened only if the check accepts it, and then from the checked buffer, not
    // from the string built above.
    if (util_check_url(address.c_str(), url, sizeof url))
        app_shell_execute(g_tbl_main_window, "open", url, "", "", SW_SHOW);
}
