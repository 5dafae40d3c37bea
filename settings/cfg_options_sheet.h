// The options property sheet: nine pages over the profile's settings, opened
// online from the Options command (offline the same command opens the
// single-page OPTIONS dialog). This header holds what every page shares: the
// page table, the page protocol, the localiser's steps, the change mark, the
// mirrored font boxes, the list helpers and the Help action. Each page is in
// a file of its own (cfg_options_*_page.cpp) and reaches the subsystems
// above the settings through its hook table, filled in by the wiring.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "settings/cfg_options_start.h"

extern HWND g_cfg_options_sheet;                        // the sheet while it is open
extern HWND g_cfg_options_pages[CFG_OPTIONS_PAGE_COUNT]; // each page's window, set when it is made
extern int g_cfg_options_filling;                       // 1 while the GENERAL page fills its controls
extern int g_cfg_wide_switch_pending;                   // GENERAL's apply switched the wide layout
// Cleared when the sheet closes, so the next repaint of the main window
// also repaints the lobby list's scroll bar.
extern int g_tbl_lobby_scrollbar_painted;

// What a page does at each step of the protocol. localise sets its texts
// (and is run again after a language change), fill sets every control from
// the settings, command answers WM_COMMAND, apply reads every control back
// into the settings at OK or Apply and returns false when a check failed (the
// sheet then stays open on the page). message, when given, sees every other
// message first (WM_PAINT, mouse clicks, WM_HSCROLL, WM_DESTROY); the page
// procedure returns FALSE for those whatever it answers.
struct CfgOptionsPage {
    void (*localise)(HWND page);
    void (*fill)(HWND page);
    void (*command)(HWND page, int id, HWND control, int code);
    bool (*apply)(HWND page);
    void (*message)(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
};

// Runs the modal sheet (owner: the main window) on the page the start rules
// choose; the sheet's result (PropertySheetA's). After it returns the sheet
// handle and the scroll bar's painted flag are cleared.
INT_PTR cfg_show_options(int lobby_flag, int profile_flag);
// The page procedure's body: the protocol for page `index` with its steps.
INT_PTR cfg_options_page_message(int index, const CfgOptionsPage &steps, HWND page, UINT message,
                                 WPARAM wparam, LPARAM lparam);

// One control's catalogue key: its text comes from lang_text(key).
struct CfgControlKey {
    int id;
    const char *key;
};
// The localiser's shared steps: the dialog font on every control, the tab
// title of page `index`, then each control's text from its key.
void cfg_options_localise(HWND page, int index, const CfgControlKey *keys, size_t count);
template <size_t N>
void cfg_options_localise(HWND page, int index, const CfgControlKey (&keys)[N])
{
    cfg_options_localise(page, index, keys, N);
}
// The text of key (the catalogue's text for a missing key too); "" when
// key is null.
const char *cfg_options_text(const char *key);
// Runs every page's localiser in page order (after a language change).
void cfg_options_relocalise_all();

// Marks the page changed: the sheet enables Apply.
void cfg_options_mark_changed(HWND page);
// Check box helpers (BST_CHECKED is on; anything else off).
bool cfg_options_checked(HWND page, int id);
// A check box as the settings hold it: 1 checked, 0 not.
int cfg_options_box_value(HWND page, int id);
void cfg_options_check(HWND page, int id, bool on);
void cfg_options_enable(HWND page, int id, bool on);
// The table's display toggles (pictures of cards 1044, played cards 1045,
// big deal 1048, annotate cards 1047, confirm the trick's end 1064; with
// with_sound also sound 1046) as the boxes of page set them: each box that
// differs from its setting (1 on, -1 off) sends its main-window command, in
// that order. skip_big_deal leaves the big deal to a layout switch made in
// the same apply.
void cfg_options_send_toggles(HWND page, bool with_sound, bool skip_big_deal);
// Sets the check box `id` of page `index` to on, when that page exists and
// the GENERAL page is not filling: the three small-font boxes shown on two
// pages each stay alike.
void cfg_options_mirror_check(int index, int id, bool on);

// A list box's items as selected or not (a multiple-selection list).
std::vector<bool> cfg_options_list_selections(HWND list);
// Empties the list and adds the texts (count of them) in order, selecting
// item i when selected[i] (missing entries: not selected). A single-
// selection list box takes the first selected entry.
void cfg_options_fill_list(HWND list, const char *const *texts, size_t count,
                           const std::vector<bool> &selected);
// Rebuilds a list that already holds items with new texts (after a language
// change), each item keeping its selection; an empty list stays empty.
void cfg_options_relabel_list(HWND list, const char *const *texts, size_t count);

// The Help button: the help site's page "options<index>" for the page.
void cfg_options_show_help(HWND page);
