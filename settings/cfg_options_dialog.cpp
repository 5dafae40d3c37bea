// The offline OPTIONS dialog. It shows the settings, and OK or Apply takes
// them: the table's toggles that need the table laid out again go through
// the main window's commands, sent only for a box that disagrees with its
// setting, the rest are set directly. The colour buttons act at once. What
// the deal in play decides itself (the card style, the narration, the
// auction's colours, the card display) greys the box that would change it.
#include "settings/cfg_options_dialog.h"

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "settings/cfg_color_dialogs.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_onlinecolors.h"
#include "settings/cfg_options_dialog_world.h"
#include "settings/cfg_profile_messages.h"
#include "settings/cfg_profile_pages_world.h"
#include "settings/cfg_options_sheet.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_table_pages_world.h"
#include "settings/cfg_world.h"

HWND g_cfg_options_dialog;

namespace {

enum OptionsControl {
    ID_APPLY = 1061,
    ID_HELP = 1155,
    ID_PICTURES = 1044,
    ID_ANNOTATE = 1047,
    ID_ANIMATE_CARDS = 1065,
    ID_SPEED = 1073,
    ID_SLOW = 1076,
    ID_FAST = 1075,
    ID_CONFIRM_TRICK_END = 1064,
    ID_ANIMATE_MESSAGES = 1066,
    ID_SHOW_PLAYED = 1045,
    ID_BIG_DEAL = 1048,
    ID_AUTOPLAY = 1074,
    ID_SOUND = 1046,
    ID_SOUND_CUSTOMIZE = 3,
    ID_KEYBOARD_ENTRY = 1080,
    ID_SMALL_CHAT_FONT = 1081,
    ID_VOICE = 1062,
    ID_VOICE_CUSTOMIZE = 4,
    ID_FONT_GROUP = 1070,
    ID_FONT_ARIAL = 1049,
    ID_FONT_VERDANA = 1077,
    ID_FONT_TIMES = 1050,
    ID_DECK_GROUP = 1071,
    ID_DECK_WINDOWS = 1051,
    ID_DECK_FANCY = 1052,
    ID_BIG_CARDS = 1069,
    ID_BOTTOM_GROUP = 1079,
    ID_BOTTOM_SOUTH = 1037,
    ID_BOTTOM_YOU = 1038,
    ID_BOTTOM_DECLARER = 1205,
    ID_FELT = 1273,
    ID_LANGUAGE_LABEL = 1068,
    ID_LANGUAGE = 1067,
    ID_NSEW_GROUP = 1520,
    ID_SHOW_NSEW = 1039,
    ID_FLASH_NSEW = 1040,
    ID_COLOR_GROUP = 1072,
    ID_COLOR_DEAL = 1053,
    ID_COLOR_AUCTION = 1060,
    ID_ONLINE_COLORS = 1504,
    ID_RESTORE_DEFAULTS = 1063,
    ID_TEAM2 = 1503,
};

const int k_speed_max = 25;         // the track bar's right end: ANIMATE_SPEED 0, the fastest
const int k_japanese_language = 12; // its catalogue has a fixed font face
const int k_help_context = 7;       // the help file's page of this dialog

struct ControlKey {
    int id;
    const char *key;
};

const ControlKey k_control_keys[] = {
    {IDOK, "A0001"},
    {ID_APPLY, "A0004"},
    {IDCANCEL, "A0002"},
    {ID_HELP, "A0005"},
    {ID_PICTURES, "AD101"},
    {ID_ANNOTATE, "AD106"},
    {ID_ANIMATE_CARDS, "AD112"},
    {ID_SLOW, "AD113"},
    {ID_FAST, "AD114"},
    {ID_CONFIRM_TRICK_END, "AD102"},
    {ID_ANIMATE_MESSAGES, "AD107"},
    {ID_SHOW_PLAYED, "AD103"},
    {ID_BIG_DEAL, "AD108"},
    {ID_AUTOPLAY, "AD104"},
    {ID_SOUND, "AD109"},
    {ID_SOUND_CUSTOMIZE, "AD110"},
    {ID_KEYBOARD_ENTRY, "AD111"},
    {ID_SMALL_CHAT_FONT, "AD105"},
    {ID_VOICE, "AL000"},
    {ID_VOICE_CUSTOMIZE, "AD110"},
    {ID_FONT_GROUP, "AD115"},
    {ID_FONT_ARIAL, "AD116"},
    {ID_FONT_VERDANA, "AD117"},
    {ID_FONT_TIMES, "AD118"},
    {ID_DECK_GROUP, "AD119"},
    {ID_DECK_WINDOWS, "AD120"},
    {ID_DECK_FANCY, "AD121"},
    {ID_BIG_CARDS, "AD143"},
    {ID_BOTTOM_GROUP, "AD122"},
    {ID_BOTTOM_SOUTH, "AD123"},
    {ID_BOTTOM_YOU, "AD124"},
    {ID_BOTTOM_DECLARER, "AD125"},
    {ID_FELT, "AD136"},
    {ID_LANGUAGE_LABEL, "AD126"},
    {ID_NSEW_GROUP, "AD140"},
    {ID_SHOW_NSEW, "AD141"},
    {ID_FLASH_NSEW, "AD142"},
    {ID_COLOR_GROUP, "AD127"},
    {ID_COLOR_DEAL, "AD128"},
    {1054, "AD129"},
    {1055, "AD130"},
    {1058, "AD131"},
    {1059, "AD132"},
    {ID_COLOR_AUCTION, "AD133"},
    {1056, "AD134"},
    {1057, "AD135"},
    {ID_ONLINE_COLORS, "AM100"},
    {ID_RESTORE_DEFAULTS, "AD137"},
    {ID_TEAM2, "AD139"},
};

// The eight diagram colour buttons and the main window's colour command
// each sends.
struct ColourButton {
    int id, command;
};
const ColourButton k_colour_buttons[] = {
    {1053, 1051}, {1054, 1056}, {1055, 1057}, {1058, 1058},
    {1059, 1053}, {1060, 1052}, {1056, 1054}, {1057, 1059},
};

bool checked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

int box_value(HWND dialog, int id)
{
    return checked(dialog, id) ? 1 : 0;
}

void check(HWND dialog, int id, bool on)
{
    CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

void enable(HWND dialog, int id, bool on)
{
    if (HWND control = GetDlgItem(dialog, id))
        EnableWindow(control, on ? TRUE : FALSE);
}

void show(HWND dialog, int id, bool on)
{
    if (HWND control = GetDlgItem(dialog, id))
        ShowWindow(control, on ? SW_SHOW : SW_HIDE);
}

void send_main_command(int command)
{
    if (g_tbl_main_window)
        SendMessageA(g_tbl_main_window, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

bool online()
{
    return g_net_online == 1;
}

bool voice_ready()
{
    return g_cfg_world.voice_ready() == 1;
}

// A problem file is played against the program.
bool problem_played()
{
    return g_cfg_table_pages_world.problem_played() == 1;
}

// The caption and every control from the catalogue; a key the catalogue
// lacks (or a text too long) leaves the template's English text.
void set_texts(HWND dialog)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text("AD100", text, sizeof text) >= 0 && text[0])
        SetWindowTextA(dialog, text);
    for (const ControlKey &c : k_control_keys) {
        text[0] = '\0';
        if (lang_text(c.key, text, sizeof text) >= 0 && text[0])
            SetDlgItemTextA(dialog, c.id, text);
    }
}

// The language list: the installed languages, the current one selected.
void fill_languages(HWND dialog)
{
    HWND list = GetDlgItem(dialog, ID_LANGUAGE);
    if (!list)
        return;
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    const int count = g_cfg_language_count < CFG_MAX_LANGUAGES ? g_cfg_language_count : CFG_MAX_LANGUAGES;
    for (int i = 0; i < count; ++i)
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g_cfg_language_names[i]));
    const bool known = g_cfg_language_choice >= 0 && g_cfg_language_choice < count;
    SendMessageA(list, CB_SETCURSEL, known ? static_cast<WPARAM>(g_cfg_language_choice) : static_cast<WPARAM>(-1), 0);
}

void enable_speed(HWND dialog, bool on)
{
    enable(dialog, ID_SPEED, on);
    enable(dialog, ID_SLOW, on);
    enable(dialog, ID_FAST, on);
}

// Everything from the settings, in the order a refill after Apply needs
// (the enabling rules first, the checks after them).
void fill(HWND dialog)
{
    check(dialog, ID_FELT, g_cfg_felt_table == 1);
    enable(dialog, ID_COLOR_DEAL, g_cfg_felt_table == 0);

    // Offline "Big deal" may be switched while a match set is built, board
    // numbers are remapped, or a problem file is played with no single
    // problem running and no movie text pane.
    const bool big_deal_offline = g_cfg_options_dialog_world.match_building() == 1 || g_rules_board_remap_on ||
                                  (problem_played() && !g_lobby_problem_active && !g_tbl_text_pane_on);
    enable(dialog, ID_BIG_DEAL, big_deal_offline);

    enable(dialog, ID_COLOR_AUCTION, g_cfg_world.record_auction_colour() != 1);
    enable(dialog, ID_ANNOTATE, g_cfg_world.record_shows_annotation() != 1);
    enable(dialog, ID_PICTURES, !g_cfg_table_pages_world.pictures_forced());
    enable(dialog, ID_CONFIRM_TRICK_END, g_cfg_world.record_card_mode() == 0);

    if (HWND speed = GetDlgItem(dialog, ID_SPEED)) {
        int shown = g_cfg_animate_speed;
        shown = shown < 0 ? 0 : shown > k_speed_max ? k_speed_max : shown;
        SendMessageA(speed, TBM_SETRANGE, TRUE, MAKELPARAM(0, k_speed_max));
        SendMessageA(speed, TBM_SETPOS, TRUE, k_speed_max - shown);
    }
    enable_speed(dialog, g_cfg_animate_cards == 1);

    check(dialog, ID_BOTTOM_SOUTH, g_cfg_player_at_bottom == 1);
    check(dialog, ID_BOTTOM_YOU, g_cfg_player_at_bottom == 2);
    check(dialog, ID_BOTTOM_DECLARER, g_cfg_player_at_bottom == 0);
    check(dialog, ID_BIG_CARDS, g_cfg_big_cards_active == 1);

    if (online()) {
        enable(dialog, ID_BIG_DEAL, g_tbl_maximized || g_cfg_wide_client || g_net_broadcast_operator);
    } else {
        // The seat at the bottom is an online table's choice.
        enable(dialog, ID_BOTTOM_SOUTH, false);
        enable(dialog, ID_BOTTOM_YOU, false);
        enable(dialog, ID_BOTTOM_DECLARER, false);
    }
    enable(dialog, ID_BIG_CARDS, g_cfg_wide_client == 1 && g_cfg_big_deal == 1);

    check(dialog, ID_BIG_DEAL, g_cfg_big_deal == 1);
    check(dialog, ID_PICTURES, g_cfg_pictures_of_cards == 1);
    check(dialog, ID_SHOW_PLAYED, g_cfg_show_played_cards == 1);
    check(dialog, ID_ANNOTATE, g_cfg_annotate_cards == 1);
    check(dialog, ID_CONFIRM_TRICK_END, g_cfg_confirm_trick_end == 1);
    check(dialog, ID_ANIMATE_CARDS, g_cfg_animate_cards == 1);
    check(dialog, ID_ANIMATE_MESSAGES, g_cfg_animate_messages == 1);
    check(dialog, ID_SOUND, g_cfg_sound == 1);
    check(dialog, ID_VOICE, g_cfg_voice == 1);

    enable(dialog, ID_VOICE_CUSTOMIZE, g_cfg_voice == 1 && voice_ready());
    enable(dialog, ID_SOUND_CUSTOMIZE, g_cfg_sound == 1);
    show(dialog, ID_KEYBOARD_ENTRY, online());
    show(dialog, ID_SMALL_CHAT_FONT, online());
    enable(dialog, ID_VOICE, voice_ready());

    check(dialog, ID_KEYBOARD_ENTRY, g_cfg_keyboard_entry == 1);
    check(dialog, ID_AUTOPLAY, g_cfg_autoplay_singletons == 1);
    enable(dialog, ID_AUTOPLAY, g_lobby_view == -4 || problem_played());
    enable(dialog, ID_SHOW_PLAYED, g_net_own_seat < 1 || (g_lobby_view != -4 && g_lobby_view > -40));

    check(dialog, ID_SMALL_CHAT_FONT, g_cfg_small_chat_font == 1);
    check(dialog, ID_SHOW_NSEW, g_cfg_show_nsew == 1);
    check(dialog, ID_FLASH_NSEW, g_cfg_flash_nsew == 1);

    // A face outside the three shows none chosen.
    check(dialog, ID_FONT_TIMES, g_cfg_font == 1);
    check(dialog, ID_FONT_ARIAL, g_cfg_font == -1);
    check(dialog, ID_FONT_VERDANA, g_cfg_font == 2);
    check(dialog, ID_DECK_FANCY, g_cfg_deck == 1);
    check(dialog, ID_DECK_WINDOWS, g_cfg_deck != 1);

    fill_languages(dialog);
    const bool free_face = g_cfg_ui_language != k_japanese_language;
    enable(dialog, ID_FONT_ARIAL, free_face);
    enable(dialog, ID_FONT_VERDANA, free_face);
    enable(dialog, ID_FONT_TIMES, free_face);

    set_texts(dialog);
    app_set_dialog_font(dialog, g_cfg_dialog_font);
}

// A new interface language: the catalogues, the seat names, what the
// subsystems above show in words, and (online) the server's copy of it.
void switch_language()
{
    cfg_load_language_files("");
    cfg_set_language_seat_names();
    g_cfg_world.language_changed();
    g_cfg_world.card_decks_changed();
    g_cfg_profile_pages_world.update_caption();
    if (!online())
        return;
    char request[CFG_LANGUAGE_REQUEST_SIZE];
    if (const size_t n = cfg_build_language_request(request, g_cfg_language))
        net_send(g_net_connection, request, static_cast<int>(n), 0);
}

// OK and Apply: every control into its setting. Returns whether the
// language changed.
bool apply(HWND dialog)
{
    const int deferred = g_tbl_update_deferred;
    g_tbl_update_deferred = 1; // the toggles only invalidate the table
    cfg_options_send_toggles(dialog, true, false);

    const int voice = box_value(dialog, ID_VOICE);
    if (voice != g_cfg_voice) {
        g_cfg_voice = voice;
        enable(dialog, ID_VOICE_CUSTOMIZE, voice == 1 && voice_ready());
    }

    if (box_value(dialog, ID_DECK_FANCY) != (g_cfg_deck == 1 ? 1 : 0))
        send_main_command(CMD_TOGGLE_DECK);

    int font = g_cfg_font;
    if (checked(dialog, ID_FONT_TIMES))
        font = 1;
    if (checked(dialog, ID_FONT_ARIAL))
        font = -1;
    if (checked(dialog, ID_FONT_VERDANA))
        font = 2;
    if (font == 0)
        font = -1;
    if (font != g_cfg_font)
        send_main_command(font == 1 ? CMD_FONT_TIMES : font == 2 ? CMD_FONT_VERDANA : CMD_FONT_ARIAL);

    // Greyed offline, the seat buttons keep what they were filled with.
    const int bottom = g_cfg_player_at_bottom;
    if (checked(dialog, ID_BOTTOM_YOU))
        g_cfg_player_at_bottom = 2;
    if (checked(dialog, ID_BOTTOM_SOUTH))
        g_cfg_player_at_bottom = 1;
    if (checked(dialog, ID_BOTTOM_DECLARER))
        g_cfg_player_at_bottom = 0;
    if (bottom != g_cfg_player_at_bottom)
        tbl_request_repaint(0);

    // No selection keeps the language: -1 would mean "the language of Windows".
    bool language_changed = false;
    const LRESULT chosen = SendDlgItemMessageA(dialog, ID_LANGUAGE, CB_GETCURSEL, 0, 0);
    if (chosen >= 0 && chosen < g_cfg_language_count && chosen < CFG_MAX_LANGUAGES &&
        chosen != g_cfg_language_choice) {
        g_cfg_language_choice = static_cast<int>(chosen);
        switch_language();
        language_changed = true;
    }

    const int show_nsew = box_value(dialog, ID_SHOW_NSEW), flash_nsew = box_value(dialog, ID_FLASH_NSEW);
    if (show_nsew != g_cfg_show_nsew || flash_nsew != g_cfg_flash_nsew) {
        g_cfg_show_nsew = show_nsew;
        g_cfg_flash_nsew = flash_nsew;
        tbl_request_repaint(0);
    }

    g_cfg_animate_cards = box_value(dialog, ID_ANIMATE_CARDS);
    g_cfg_animate_messages = box_value(dialog, ID_ANIMATE_MESSAGES);
    g_cfg_autoplay_singletons = box_value(dialog, ID_AUTOPLAY);
    g_tbl_update_deferred = deferred;

    if (HWND speed = GetDlgItem(dialog, ID_SPEED)) {
        int position = static_cast<int>(SendMessageA(speed, TBM_GETPOS, 0, 0));
        position = position < 0 ? 0 : position > k_speed_max ? k_speed_max : position;
        g_cfg_animate_speed = k_speed_max - position;
    }
    g_cfg_keyboard_entry = box_value(dialog, ID_KEYBOARD_ENTRY);

    // The big cards in effect (BIG_CARDS itself stays as the user keeps it).
    int big = box_value(dialog, ID_BIG_CARDS);
    if (g_cfg_wide_client == 0 || g_cfg_big_deal == -1)
        big = 0;
    if (big != g_cfg_big_cards_active) {
        g_cfg_big_cards_active = big;
        g_cfg_world.card_size_changed();
        tbl_request_repaint(0);
    }

    if (online()) {
        const int small = box_value(dialog, ID_SMALL_CHAT_FONT);
        if (small != g_cfg_small_chat_font) {
            g_cfg_small_chat_font = small;
            tbl_request_repaint(0);
        }
    }

    const int felt = box_value(dialog, ID_FELT);
    if (felt != g_cfg_felt_table) {
        g_cfg_felt_table = felt;
        tbl_request_repaint(0);
    }

    if (g_tbl_explanation_edit && language_changed) {
        if (g_tbl_main_window)
            UpdateWindow(g_tbl_main_window);
        g_cfg_options_dialog_world.place_explanation_edit();
    }
    return language_changed;
}

// Help: online the dialog's page of the help site, offline the help file.
void show_help()
{
    if (!online()) {
        app_win_help(g_tbl_main_window, g_app_help_file, HELP_CONTEXT, k_help_context);
        return;
    }
    std::string address = g_cfg_help_site;
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    char tail[64];
    snprintf(tail, sizeof tail, "/help/%d/tdo.html", g_app_help_language);
    address += tail;
    char url[CFG_HELP_SITE_SIZE + 80];
    if (util_check_url(address.c_str(), url, sizeof url))
        app_shell_execute(g_tbl_main_window, "open", url, "", "", SW_SHOW);
}

void command(HWND dialog, int id, int code)
{
    if (code != BN_CLICKED)
        return;
    for (const ColourButton &b : k_colour_buttons) {
        if (b.id == id) {
            // The colour is chosen at once, not on OK.
            send_main_command(b.command);
            return;
        }
    }
    switch (id) {
    case IDOK:
        apply(dialog);
        EndDialog(dialog, IDOK);
        return;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return;
    case ID_APPLY: {
        const int language = g_cfg_ui_language;
        apply(dialog);
        if (language != g_cfg_ui_language &&
            (language == k_japanese_language || g_cfg_ui_language == k_japanese_language)) {
            // The dialog comes back with the other language's font set.
            EndDialog(dialog, IDOK);
            if (g_tbl_main_window)
                PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_OPTIONS, 0);
            return;
        }
        fill(dialog);
        return;
    }
    case ID_HELP: show_help(); return;
    case ID_SOUND_CUSTOMIZE: g_cfg_world.show_sound_dialog(dialog); return;
    case ID_VOICE_CUSTOMIZE: g_cfg_world.show_voice_dialog(dialog); return;
    case ID_SOUND: enable(dialog, ID_SOUND_CUSTOMIZE, checked(dialog, ID_SOUND)); return;
    case ID_VOICE: enable(dialog, ID_VOICE_CUSTOMIZE, checked(dialog, ID_VOICE) && voice_ready()); return;
    case ID_ANIMATE_CARDS: enable_speed(dialog, checked(dialog, ID_ANIMATE_CARDS)); return;
    case ID_BIG_DEAL:
        if (checked(dialog, ID_BIG_DEAL)) {
            enable(dialog, ID_BIG_CARDS, g_cfg_wide_client != 0);
        } else {
            enable(dialog, ID_BIG_CARDS, false);
            check(dialog, ID_BIG_CARDS, false);
        }
        return;
    case ID_FELT: enable(dialog, ID_COLOR_DEAL, !checked(dialog, ID_FELT)); return;
    case ID_TEAM2: cfg_choose_diagram_color(dialog, -ID_TEAM2); return;
    case ID_ONLINE_COLORS: cfg_show_onlinecolors(); return;
    case ID_RESTORE_DEFAULTS: send_main_command(CMD_RELOAD_COLORS); return;
    }
}

void init(HWND dialog)
{
    g_cfg_options_dialog = dialog;
    app_centre_on_owner(dialog);
    fill(dialog);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(g_app_main_icon[0]));
}

// The dialogs opened from here end with it.
void destroyed()
{
    g_cfg_options_dialog = nullptr;
    g_cfg_world.end_sound_dialogs();
    if (g_cfg_onlinecolors_hwnd && IsWindow(g_cfg_onlinecolors_hwnd))
        EndDialog(g_cfg_onlinecolors_hwnd, IDCANCEL);
}

} // namespace

INT_PTR CALLBACK cfg_options_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init(dialog); return TRUE;
    case WM_COMMAND: command(dialog, LOWORD(wparam), HIWORD(wparam)); return TRUE;
    case WM_DESTROY: destroyed(); return FALSE;
    }
    return FALSE;
}
