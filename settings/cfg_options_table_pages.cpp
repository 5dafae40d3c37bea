// The options sheet's ATATABLE page (what the user sees and does at a table:
// cards, animation, deck, the seat at the bottom, hand logs, keyboard entry,
// the kibitzer's view) and its CHAT page (filters, the chat log, the chat
// font, bubbles). The table's toggles that need a relayout are main-window
// commands, sent only when a box disagrees with its setting.
#include "settings/cfg_options_pages.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_table_messages.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "settings/cfg_options_sheet.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_table_pages_world.h"
#include "settings/cfg_world.h"

namespace {

enum AtatableControl {
    ID_PICTURES = 1044,
    ID_CONFIRM_TRICK_END = 1064,
    ID_SHOW_PLAYED = 1045,
    ID_ANNOTATE = 1047,
    ID_ANIMATE_MESSAGES = 1066,
    ID_BIG_DEAL = 1048,
    ID_ANIMATE_CARDS = 1065,
    ID_SPEED = 1073,
    ID_SLOW = 1076,
    ID_FAST = 1075,
    ID_DECK_GROUP = 1071,
    ID_DECK_WINDOWS = 1051,
    ID_DECK_FANCY = 1052,
    ID_BIG_CARDS = 1069,
    ID_BOTTOM_GROUP = 1079,
    ID_BOTTOM_SOUTH = 1037,
    ID_BOTTOM_YOU = 1038,
    ID_BOTTOM_DECLARER = 1205,
    ID_NSEW_GROUP = 1520,
    ID_SHOW_NSEW = 1039,
    ID_FLASH_NSEW = 1040,
    ID_LOG_GROUP = 1406,
    ID_LOG_PLAYING = 1257,
    ID_LOG_KIBITZING = 1258,
    ID_LOG_VUGRAPH = 1259,
    ID_DELETE_LOGS = 1142,
    ID_PLAYING_GROUP = 1578,
    ID_AUTOPLAY = 1074,
    ID_KEYBOARD_ENTRY = 1080,
    ID_KIBITZ_PARTNER = 1270,
    ID_KIBITZ_GROUP = 1407,
    ID_KIBITZ_NORTH = 1265,
    ID_KIBITZ_SOUTH = 1266,
    ID_KIBITZ_EAST = 1267,
    ID_KIBITZ_WEST = 1268,
    ID_KIBITZ_ALL = 1269,
};

// Ids are unique only within a page: 1265 is ID_KIBITZ_NORTH on ATATABLE and ID_IGNORE_KIBITZERS
// here, so a constant must be used only with its own page's window.
enum ChatControl {
    ID_IGNORE_GROUP = 1405,
    ID_IGNORE_LOBBY = 1255,
    ID_IGNORE_ENEMIES = 1256,
    ID_IGNORE_KIBITZERS = 1265,
    ID_IGNORE_ALL = 1264,
    ID_CHAT_LOG_GROUP = 1263,
    ID_LOG_CHAT = 1261,
    ID_DELETE_CHAT_LOG = 1262,
    ID_FONT_GROUP = 1070,
    ID_FONT_ARIAL = 1049,
    ID_FONT_VERDANA = 1077,
    ID_FONT_TIMES = 1050,
    ID_SMALL_CHAT_FONT = 1081,
    ID_PRIVATE_BUBBLES = 1531,
    ID_PUBLIC_BUBBLES = 1532,
    ID_VUGRAPH_NOTIFY = 1533,
    ID_EMOTICONS = 1551,
    ID_CLEAR_CHAT = 1577,
};

// The GENERAL page's copy of the small chat font box.
const int k_general_small_chat_font = 1542;
const int k_speed_max = 25; // the track bar's right end: ANIMATE_SPEED 0, the fastest

// The speed track bar has no text and so no row. Keys may repeat: "AB020" and "AB021" each label a
// hand-log box and a group.
const CfgControlKey k_atatable_keys[] = {
    {ID_PICTURES, "AD101"},        {ID_CONFIRM_TRICK_END, "AD102"}, {ID_SHOW_PLAYED, "AD103"},
    {ID_ANNOTATE, "AD106"},        {ID_ANIMATE_MESSAGES, "AD107"},  {ID_BIG_DEAL, "AD108"},
    {ID_ANIMATE_CARDS, "AD112"},   {ID_SLOW, "AD113"},              {ID_FAST, "AD114"},
    {ID_DECK_GROUP, "AD119"},      {ID_DECK_WINDOWS, "AD120"},      {ID_DECK_FANCY, "AD121"},
    {ID_BIG_CARDS, "AD143"},       {ID_BOTTOM_GROUP, "AD122"},      {ID_BOTTOM_SOUTH, "AD123"},
    {ID_BOTTOM_YOU, "AD124"},      {ID_BOTTOM_DECLARER, "AD125"},   {ID_NSEW_GROUP, "AD140"},
    {ID_SHOW_NSEW, "AD141"},       {ID_FLASH_NSEW, "AD142"},        {ID_LOG_GROUP, "AB019"},
    {ID_LOG_PLAYING, "AB020"},     {ID_LOG_KIBITZING, "AB021"},     {ID_LOG_VUGRAPH, "AB022"},
    {ID_DELETE_LOGS, "AB023"},     {ID_PLAYING_GROUP, "AB020"},     {ID_AUTOPLAY, "AD104"},
    {ID_KEYBOARD_ENTRY, "AD111"},  {ID_KIBITZ_PARTNER, "AB032"},    {ID_KIBITZ_GROUP, "AB021"},
    {ID_KIBITZ_NORTH, "AB027"},    {ID_KIBITZ_SOUTH, "AB028"},      {ID_KIBITZ_EAST, "AB029"},
    {ID_KIBITZ_WEST, "AB030"},     {ID_KIBITZ_ALL, "AB031"},
};

const CfgControlKey k_chat_keys[] = {
    {ID_IGNORE_GROUP, "AB012"},     {ID_IGNORE_LOBBY, "AB013"},    {ID_IGNORE_ENEMIES, "AB014"},
    {ID_IGNORE_KIBITZERS, "C0215"}, {ID_IGNORE_ALL, "AB015"},      {ID_CHAT_LOG_GROUP, "AB016"},
    {ID_LOG_CHAT, "AB017"},         {ID_DELETE_CHAT_LOG, "AB018"}, {ID_FONT_GROUP, "AD115"},
    {ID_FONT_ARIAL, "AD116"},       {ID_FONT_VERDANA, "AD117"},    {ID_FONT_TIMES, "AD118"},
    {ID_SMALL_CHAT_FONT, "BB002"},  {ID_PRIVATE_BUBBLES, "C0200"}, {ID_PUBLIC_BUBBLES, "C0201"},
    {ID_VUGRAPH_NOTIFY, "C0501"},   {ID_EMOTICONS, "C0216"},       {ID_CLEAR_CHAT, "C0202"},
};

// The kibitz radio buttons by seat (1 South, 2 West, 3 North, 4 East), and
// "Show all hands" for 0; the order in which apply looks for the checked one.
struct SeatButton {
    int seat, id;
};
const SeatButton k_kibitz_buttons[] = {
    {0, ID_KIBITZ_ALL}, {1, ID_KIBITZ_SOUTH}, {2, ID_KIBITZ_WEST}, {3, ID_KIBITZ_NORTH}, {4, ID_KIBITZ_EAST},
};

// The call returns only after the main window has handled the command. Without a main window the
// command is dropped and the setting behind it stays as it was.
void send_main_command(int command)
{
    if (g_tbl_main_window)
        SendMessageA(g_tbl_main_window, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

// Seats run from 1 to 4; 0 and anything else mean no seat, and callers use this test before
// passing a seat on.
bool valid_seat(int seat)
{
    return seat >= 1 && seat <= 4;
}

// ---- ATATABLE ------------------------------------------------------------

void atatable_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_ATATABLE, k_atatable_keys);
}

void atatable_fill(HWND page)
{
    cfg_options_check(page, ID_LOG_PLAYING, g_cfg_log_playing == 1);
    cfg_options_check(page, ID_LOG_KIBITZING, g_cfg_log_kibitzing == 1);
    cfg_options_check(page, ID_LOG_VUGRAPH, g_cfg_log_vugraph == 1);
    cfg_options_check(page, ID_KIBITZ_PARTNER, g_cfg_kibitz_partner == 1);
    // A stored value that is no seat, such as 7, is shown as "Show all hands". The next apply then
    // stores 0 and counts that as a change of player.
    const int kibitz = valid_seat(g_cfg_kibitz_player) ? g_cfg_kibitz_player : 0;
    for (const SeatButton &b : k_kibitz_buttons)
        cfg_options_check(page, b.id, b.seat == kibitz);

    // What a deal decides itself greys the box that would change it.
    cfg_options_enable(page, ID_ANNOTATE, g_cfg_world.record_shows_annotation() != 1);
    cfg_options_enable(page, ID_PICTURES, !g_cfg_table_pages_world.pictures_forced());
    cfg_options_enable(page, ID_CONFIRM_TRICK_END, g_cfg_world.record_card_mode() == 0);

    HWND speed = GetDlgItem(page, ID_SPEED);
    if (speed) {
        int shown = g_cfg_animate_speed;
        // The bar runs opposite to the setting, with the fastest at the right: speed 0 gives
        // position 25, speed 20 gives 5, and a stored 40 is first cut to 25 and gives 0.
        shown = shown < 0 ? 0 : shown > k_speed_max ? k_speed_max : shown;
        SendMessageA(speed, TBM_SETRANGE, TRUE, MAKELPARAM(0, k_speed_max));
        SendMessageA(speed, TBM_SETPOS, TRUE, k_speed_max - shown);
        // Follows the stored setting here; after a click atatable_command follows the box instead.
        EnableWindow(speed, g_cfg_animate_cards == 1);
    }

    // The setting holds 1 for South, 2 for the user and 0 for declarer. Any other value checks
    // none of the three, and an apply then leaves it alone.
    cfg_options_check(page, ID_BOTTOM_SOUTH, g_cfg_player_at_bottom == 1);
    cfg_options_check(page, ID_BOTTOM_YOU, g_cfg_player_at_bottom == 2);
    cfg_options_check(page, ID_BOTTOM_DECLARER, g_cfg_player_at_bottom == 0);

    cfg_options_check(page, ID_BIG_CARDS, g_cfg_big_cards == 1);
    // One of the three conditions is enough for the big deal, while big cards need the wide layout
    // and the big deal both on.
    cfg_options_enable(page, ID_BIG_DEAL, g_tbl_maximized || g_cfg_wide_client || g_net_broadcast_operator);
    cfg_options_enable(page, ID_BIG_CARDS, g_cfg_wide_client == 1 && g_cfg_big_deal == 1);

    cfg_options_check(page, ID_BIG_DEAL, g_cfg_big_deal == 1);
    cfg_options_check(page, ID_PICTURES, g_cfg_pictures_of_cards == 1);
    cfg_options_check(page, ID_SHOW_PLAYED, g_cfg_show_played_cards == 1);
    cfg_options_check(page, ID_ANNOTATE, g_cfg_annotate_cards == 1);
    cfg_options_check(page, ID_CONFIRM_TRICK_END, g_cfg_confirm_trick_end == 1);
    cfg_options_check(page, ID_ANIMATE_CARDS, g_cfg_animate_cards == 1);
    cfg_options_check(page, ID_ANIMATE_MESSAGES, g_cfg_animate_messages == 1);
    cfg_options_check(page, ID_KEYBOARD_ENTRY, g_cfg_keyboard_entry == 1);
    cfg_options_check(page, ID_AUTOPLAY, g_cfg_autoplay_singletons == 1);

    cfg_options_enable(page, ID_AUTOPLAY, g_lobby_view == -4 || g_cfg_table_pages_world.problem_played() == 1);
    // Someone without a seat can use the box anywhere. Someone in seat 2 finds it greyed at view
    // -4 and at -40 or below, but usable at view 0.
    cfg_options_enable(page, ID_SHOW_PLAYED, g_net_own_seat < 1 || (g_lobby_view != -4 && g_lobby_view > -40));

    cfg_options_check(page, ID_SHOW_NSEW, g_cfg_show_nsew == 1);
    cfg_options_check(page, ID_FLASH_NSEW, g_cfg_flash_nsew == 1);
    // One deck is shown as chosen whatever is stored: every value but 1 counts as the Windows
    // deck.
    cfg_options_check(page, ID_DECK_FANCY, g_cfg_deck == 1);
    cfg_options_check(page, ID_DECK_WINDOWS, g_cfg_deck != 1);
}

// A hand-log file of the user's folder: a plain name ending in ".lin" (the
// long name itself: a wildcard would also match a short 8.3 alias).
bool is_hand_log(const WIN32_FIND_DATAA &entry)
{
    // A folder or a link named like a log is left out before its name is looked at.
    if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    const char *name = entry.cFileName;
    // The bounded count never reads past the array; a result equal to its size means no terminator
    // was found, and the test below refuses it.
    const size_t length = strnlen(name, sizeof entry.cFileName);
    // "a.lin" and "deal.LIN" pass, since case is ignored; a bare ".lin" has only 4 characters and
    // fails, as does "deal.line".
    return length > 4 && length < sizeof entry.cFileName && util_is_plain_file_name(name) &&
           _stricmp(name + length - 4, ".lin") == 0;
}

// "Delete all log files": the hand logs of "hands\<own name>" under the
// current folder, after the user's Yes. A name that is not a plain file name
// (a separator, "..", a colon, empty) could reach another folder: it deletes
// nothing. Files that cannot be deleted are skipped without a word.
void delete_hand_logs(HWND page)
{
    // The page serves only as owner of the question box, so cfg_delete_hand_logs can pass another
    // window. The name and folder are checked before the question, so the user is not asked about
    // a deletion that cannot start.
    const char *name = srv_player_name(g_net_own_player);
    char folder[MAX_PATH];
    if (!util_is_plain_file_name(name) || !util_join_file_name(folder, sizeof folder, "hands", name))
        return;
    if (app_message_box(page, cfg_options_text("C0950"), "Message", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    char pattern[MAX_PATH];
    // snprintf returns the length it needed. A result of 260 or more means the pattern was cut
    // short and might name another place, so nothing is searched.
    if (snprintf(pattern, sizeof pattern, "%s\\*.*", folder) >= static_cast<int>(sizeof pattern))
        return;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(pattern, &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        char path[MAX_PATH];
        // The pattern lets every name through and is_hand_log does the choosing. A path too long
        // to join is skipped rather than deleted in a shortened form.
        if (is_hand_log(entry) && util_join_file_name(path, sizeof path, folder, entry.cFileName))
            DeleteFileA(path);
    } while (FindNextFileA(search, &entry));
    // Every path after a successful FindFirstFileA ends here; the earlier returns happen before
    // there is a handle to close.
    FindClose(search);
}

// Apart from the deletion of logs, which happens at once, a click changes only what is enabled and
// marks the page; the settings wait for atatable_apply.
void atatable_command(HWND page, int id, HWND, int code)
{
    if (code != BN_CLICKED)
        return;
    cfg_options_mark_changed(page);
    switch (id) {
    // The box is read because g_cfg_animate_cards keeps its old value until the apply.
    case ID_ANIMATE_CARDS: cfg_options_enable(page, ID_SPEED, cfg_options_checked(page, ID_ANIMATE_CARDS)); break;
    case ID_BIG_DEAL:
        cfg_options_enable(page, ID_BIG_CARDS, cfg_options_checked(page, ID_BIG_DEAL) && g_cfg_wide_client);
        break;
    case ID_DELETE_LOGS: delete_hand_logs(page); break;
    default: break;
    }
}

void atatable_message(HWND page, UINT message, WPARAM, LPARAM)
{
    // A track bar reports its moves as scroll messages, not as WM_COMMAND, so this is where a new
    // speed enables Apply. The position is read only in atatable_apply.
    if (message == WM_HSCROLL)
        cfg_options_mark_changed(page);
}

// The kibitzer's view after the kibitz settings changed: the seat followed
// alone, dummy's view of the declarer, and a kibitzer watching dummy.
void apply_kibitz_view(int player_changed, int partner_changed)
{
    const CfgTablePagesWorld &world = g_cfg_table_pages_world;
    if (world.hosts_teaching_table())
        return;
    // A declarer outside 1 to 4 becomes 0, which turns off both branches that need one.
    const int declarer = valid_seat(g_res_declarer) ? g_res_declarer : 0;
    const int own = g_net_own_seat;
    if (g_lobby_view == -4) {
        // Only someone without a seat follows a player. The branch for partner_changed needs a
        // valid own seat, so at most one of the two runs in a call.
        if (player_changed && own < 1) {
            const int shown = world.kibitz_seat();
            // With seat 3 shown, choosing 0 toggles seat 3 and choosing 1 toggles seat 1. With the
            // chosen seat already shown nothing is called, as another toggle would undo the view.
            if (g_cfg_kibitz_player == 0 && valid_seat(shown))
                tbl_toggle_hand_view(shown);
            else if (g_cfg_kibitz_player != shown)
                tbl_toggle_hand_view(g_cfg_kibitz_player);
            if (g_cfg_kibitz_player != 0 && world.robot_advice_mode())
                g_app_robot_stop = 1;
        }
        // Holds only for dummy, the player in the seat opposite declarer: with South (1)
        // declaring, that is North (3).
        if (partner_changed && valid_seat(own) && declarer && own == res_partner_seat(declarer)) {
            const int shown = world.kibitz_seat();
            // Switching the option off toggles the seat now shown, unless the tournament lets
            // dummy see declarer anyway.
            if (g_cfg_kibitz_partner == 0 && valid_seat(shown) && !world.tourney_dummy_sees_declarer()) {
                tbl_toggle_hand_view(shown);
            } else if (g_cfg_kibitz_partner == 1 && shown != declarer) {
                // Declarer's hand is toggled only when it is not the one shown already; dummy's
                // own hand is then set to -1.
                tbl_toggle_hand_view(declarer);
                tbl_set_hand_visible(own, -1);
            }
        }
    }
    // Stands outside the test for view -4 and does not ask what changed, so it runs on each call
    // for a kibitzer whose chosen player is dummy.
    if (own < 1 && declarer && g_cfg_kibitz_player == res_partner_seat(declarer))
        tbl_set_hand_visible(declarer, g_cfg_kibitz_partner ? -1 : 1);
}

bool atatable_apply(HWND page)
{
    // The wide layout switched in this same apply already set the big deal.
    cfg_options_send_toggles(page, false, g_cfg_wide_switch_pending != 0);
    // The command flips the deck, so it may go out only when box and setting differ; sent on every
    // apply, it would switch the deck back and forth.
    if (cfg_options_box_value(page, ID_DECK_FANCY) != g_cfg_deck)
        send_main_command(CMD_TOGGLE_DECK);

    // If none of the three is checked, the stored value stays.
    if (cfg_options_checked(page, ID_BOTTOM_YOU))
        g_cfg_player_at_bottom = 2;
    if (cfg_options_checked(page, ID_BOTTOM_SOUTH))
        g_cfg_player_at_bottom = 1;
    if (cfg_options_checked(page, ID_BOTTOM_DECLARER))
        g_cfg_player_at_bottom = 0;

    g_cfg_show_nsew = cfg_options_box_value(page, ID_SHOW_NSEW);
    g_cfg_flash_nsew = cfg_options_box_value(page, ID_FLASH_NSEW);
    g_cfg_animate_cards = cfg_options_box_value(page, ID_ANIMATE_CARDS);
    g_cfg_animate_messages = cfg_options_box_value(page, ID_ANIMATE_MESSAGES);
    g_cfg_autoplay_singletons = cfg_options_box_value(page, ID_AUTOPLAY);
    if (HWND speed = GetDlgItem(page, ID_SPEED)) {
        // The reverse of the sum in atatable_fill: position 25 stores 0 and position 5 stores 20,
        // so a speed from 0 to 25 comes back unchanged. Without the track bar the old speed stays.
        int position = static_cast<int>(SendMessageA(speed, TBM_GETPOS, 0, 0));
        position = position < 0 ? 0 : position > k_speed_max ? k_speed_max : position;
        g_cfg_animate_speed = k_speed_max - position;
    }
    g_cfg_keyboard_entry = cfg_options_box_value(page, ID_KEYBOARD_ENTRY);
    g_cfg_big_cards = cfg_options_box_value(page, ID_BIG_CARDS);

    // Worked out only after the toggles were sent and g_cfg_big_cards was stored, because it
    // depends on both. With all three on it is 1; a big deal of -1 makes it 0 whatever the box
    // says.
    g_cfg_big_cards_active = g_cfg_wide_client && g_cfg_big_deal != -1 && g_cfg_big_cards ? 1 : 0;
    // Called after the flag is set, so that code reacting to the call finds the new value. It runs
    // on every apply, whether or not the size changed.
    g_cfg_world.card_size_changed();

    g_cfg_log_playing = cfg_options_box_value(page, ID_LOG_PLAYING);
    g_cfg_log_kibitzing = cfg_options_box_value(page, ID_LOG_KIBITZING);
    g_cfg_log_vugraph = cfg_options_box_value(page, ID_LOG_VUGRAPH);
    // The old partner and player values are kept because the lines that follow overwrite them, and
    // apply_kibitz_view needs to know which of the two changed.
    const int old_partner = g_cfg_kibitz_partner;
    g_cfg_kibitz_partner = cfg_options_box_value(page, ID_KIBITZ_PARTNER);
    const int old_player = g_cfg_kibitz_player;
    // The first checked button wins; if none is checked the old player stays.
    for (const SeatButton &b : k_kibitz_buttons) {
        if (cfg_options_checked(page, b.id)) {
            g_cfg_kibitz_player = b.seat;
            break;
        }
    }
    apply_kibitz_view(g_cfg_kibitz_player != old_player, g_cfg_kibitz_partner != old_partner);
    return true;
}

const CfgOptionsPage k_atatable_page = {atatable_localise, atatable_fill, atatable_command, atatable_apply,
                                        atatable_message};

// ---- CHAT ----------------------------------------------------------------

void chat_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_CHAT, k_chat_keys);
}

void chat_fill(HWND page)
{
    cfg_options_check(page, ID_IGNORE_LOBBY, g_cfg_ignore_lobby_chat == 1);
    cfg_options_check(page, ID_IGNORE_KIBITZERS, g_cfg_ignore_kib_chat == 1);
    cfg_options_check(page, ID_IGNORE_ALL, g_cfg_ignore_all_chat == 1);
    cfg_options_check(page, ID_IGNORE_ENEMIES, g_cfg_ignore_enemy_chat == 1);
    cfg_options_check(page, ID_EMOTICONS, g_cfg_emoticons == 1);
    cfg_options_check(page, ID_SMALL_CHAT_FONT, g_cfg_small_chat_font == 1);
    cfg_options_check(page, ID_LOG_CHAT, g_cfg_log_chat == 1);
    cfg_options_check(page, ID_PUBLIC_BUBBLES, g_cfg_public_bubbles == 1);
    cfg_options_check(page, ID_PRIVATE_BUBBLES, g_cfg_private_bubbles == 1);
    cfg_options_check(page, ID_VUGRAPH_NOTIFY, g_cfg_vugraph_notify == 1);
    // A face outside the three shows none chosen.
    cfg_options_check(page, ID_FONT_TIMES, g_cfg_font == 1);
    cfg_options_check(page, ID_FONT_ARIAL, g_cfg_font == -1);
    cfg_options_check(page, ID_FONT_VERDANA, g_cfg_font == 2);
}

void chat_command(HWND page, int id, HWND, int code)
{
    if (code != BN_CLICKED)
        return;
    cfg_options_mark_changed(page);
    switch (id) {
    case ID_SMALL_CHAT_FONT:
        // Only the twin box on GENERAL follows at once; g_cfg_small_chat_font itself waits for
        // chat_apply.
        cfg_options_mirror_check(CFG_PAGE_GENERAL, k_general_small_chat_font,
                                 cfg_options_checked(page, ID_SMALL_CHAT_FONT));
        break;
    // This and the clearing of the input act at once, so leaving the sheet without an apply does
    // not bring anything back.
    case ID_DELETE_CHAT_LOG: g_cfg_table_pages_world.delete_chat_log(page); break;
    case ID_CLEAR_CHAT: g_cfg_table_pages_world.clear_chat_input(); break;
    default: break;
    }
}

bool chat_apply(HWND page)
{
    // Starts from the stored face, so when no button is checked a value outside the three, say 5,
    // stays and no command is sent.
    int font = g_cfg_font;
    if (cfg_options_checked(page, ID_FONT_VERDANA))
        font = 2;
    else if (cfg_options_checked(page, ID_FONT_ARIAL))
        font = -1;
    else if (cfg_options_checked(page, ID_FONT_TIMES))
        font = 1;
    // An unset 0 becomes -1, Arial. As that differs from the stored 0, the command below is sent
    // even though the user chose nothing.
    if (font == 0)
        font = -1;
    // g_cfg_font is not written here: the choice goes out as a main-window command, and only when
    // it differs from the stored face.
    if (font != g_cfg_font)
        send_main_command(font == 1 ? CMD_FONT_TIMES : font == 2 ? CMD_FONT_VERDANA : CMD_FONT_ARIAL);

    const int ignore_lobby = cfg_options_box_value(page, ID_IGNORE_LOBBY);
    if (ignore_lobby != g_cfg_ignore_lobby_chat) {
        // Stored before the send, because net_send_ignore_lobby_chat takes no argument and has to
        // find the new value in the setting. An unchanged box sends nothing.
        g_cfg_ignore_lobby_chat = ignore_lobby;
        net_send_ignore_lobby_chat();
    }
    g_cfg_ignore_all_chat = cfg_options_box_value(page, ID_IGNORE_ALL);
    g_cfg_ignore_kib_chat = cfg_options_box_value(page, ID_IGNORE_KIBITZERS);
    g_cfg_ignore_enemy_chat = cfg_options_box_value(page, ID_IGNORE_ENEMIES);
    g_cfg_emoticons = cfg_options_box_value(page, ID_EMOTICONS);
    g_cfg_small_chat_font = cfg_options_box_value(page, ID_SMALL_CHAT_FONT);
    g_cfg_private_bubbles = cfg_options_box_value(page, ID_PRIVATE_BUBBLES);
    g_cfg_public_bubbles = cfg_options_box_value(page, ID_PUBLIC_BUBBLES);
    g_cfg_vugraph_notify = cfg_options_box_value(page, ID_VUGRAPH_NOTIFY);

    const int log_chat = cfg_options_box_value(page, ID_LOG_CHAT);
    if (log_chat != g_cfg_log_chat) {
        // The setting is stored before the hook runs, and the hook is called when logging is
        // switched on and also when it is switched off.
        g_cfg_log_chat = log_chat;
        g_cfg_table_pages_world.write_chat_log_header();
    }
    return true;
}

const CfgOptionsPage k_chat_page = {chat_localise, chat_fill, chat_command, chat_apply, nullptr};

} // namespace

INT_PTR CALLBACK cfg_vrxoptions_atatable_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_ATATABLE, k_atatable_page, page, message, wparam, lparam);
}

INT_PTR CALLBACK cfg_vrxoptions_chat_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_CHAT, k_chat_page, page, message, wparam, lparam);
}

// Gives code outside this file the same deletion, with its checks and its question; owner is the
// window the question belongs to.
void cfg_delete_hand_logs(HWND owner)
{
    delete_hand_logs(owner);
}

// Callers must store the new kibitz settings first and pass nonzero for each one that changed.
void cfg_apply_kibitz_view(int player_changed, int partner_changed)
{
    apply_kibitz_view(player_changed, partner_changed);
}
