// "New Deal Window", the live main window: creation with its pictures,
// brushes and pens, the one window procedure that routes every message, the
// network notification with its busy deferral and throttled re-sort, the
// bidding-editor link, sizing and big-deal parking, close and destroy.
#include "table/tbl_main.h"

#include "table/tbl_key_entry.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstring>
#include <initializer_list>

#include "bidding/robot_services.h"
#include "community/chat_prompt.h"
#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/srv_dispatch.h"
#include "core/tbl_commands.h"
#include "core/util_safety.h"
#include "lobby/lobby_hit.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/deal_match_open.h"
#include "movie/lin_host.h"
#include "movie/win/lin_host_win.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_marks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_card_anim.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "table/tbl_stepping.h"
#include "table/tbl_timers.h"
#include "table/tbl_toolbar.h"
#include "table/tbl_view_rules.h"
#include "table/tbl_world.h"
#include "trainer/trainer_deal_list.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

int g_tbl_button_down;
int g_tbl_right_button_down;
DWORD g_tbl_resort_time;
int g_tbl_resort_pending;
int g_tbl_forced_layout_switch;
int g_tbl_show_on_choice = 1;
FILE *g_tbl_session_log_file;
char g_tbl_trainer_user_id[4];
HWND g_tbl_user_id_edit;
HWND g_tbl_annotation_window;

HBITMAP g_tbl_bmp_friend_trans, g_tbl_bmp_enemy_trans, g_tbl_bmp_trainer_trans,
    g_tbl_bmp_star_trans;

// Pictures, brushes and pens that live with the window: one owner, deleted
// together by the destroy handler.
static const char *const k_tbl_picture_names[] = {
    "DANGER", "SAFE", "DANGERDU", "SAFEDU", "DANGERJP", "SAFEJP", "DANGERSW", "SAFESW",
    "DANGERIT", "SAFEIT", "DANGERGE", "SAFEGE", "NESSALY",
};
enum { TBL_PICTURES = sizeof k_tbl_picture_names / sizeof k_tbl_picture_names[0] };
static HBITMAP s_tbl_pictures[TBL_PICTURES];
static HBITMAP s_tbl_toolbar_bitmaps[2]; // "NETTOOLBAR", "TOOLBAR"

HBITMAP tbl_toolbar_picture_strip(int online_strip)
{
    return s_tbl_toolbar_bitmaps[online_strip ? 0 : 1];
}
static HBRUSH s_tbl_brushes[11];
static HPEN s_tbl_pen_grey;
// The last key-down started the end-of-trick pause (its character follows).
static bool s_key_started_pause;

struct TblMarker {
    const char *name;
    COLORREF key;
    HBITMAP *picture, *mask; // the named pairs; the others live in s_tbl_marker_pairs
};
enum { TBL_MARKERS = 15 };
static HBITMAP s_tbl_marker_pairs[TBL_MARKERS][2];
static const TblMarker k_tbl_markers[TBL_MARKERS] = {
    {"TRANSFRIEND", RGB(0, 255, 0), &g_tbl_bmp_friend, &g_tbl_bmp_friend_trans},
    {"TRANSENEMY", RGB(0, 255, 0), &g_tbl_bmp_enemy, &g_tbl_bmp_enemy_trans},
    {"TRANSOPEN", RGB(0, 255, 0), nullptr, nullptr},
    {"TRANSLIN1", RGB(0, 255, 0), nullptr, nullptr},
    {"TRANSNO", RGB(0, 255, 0), nullptr, nullptr},
    {"TRANSZT", RGB(0, 255, 0), &g_tbl_bmp_trainer, &g_tbl_bmp_trainer_trans},
    {"TRANSLOCK", RGB(255, 0, 0), nullptr, nullptr},
    {"TRANSZT2K", RGB(255, 0, 0), nullptr, nullptr},
    {"TRANSSTAR", RGB(255, 0, 0), &g_tbl_bmp_star, &g_tbl_bmp_star_trans},
    {"TRANSCFOLD", RGB(255, 0, 0), nullptr, nullptr},
    {"TRANSOFOLD", RGB(255, 0, 0), nullptr, nullptr},
    {"TRANSDOLLARR", RGB(255, 0, 0), nullptr, nullptr},
    {"TRANSDOLLARB", RGB(255, 0, 0), nullptr, nullptr},
    {"TRANSTHEME", RGB(255, 0, 0), nullptr, nullptr},
    {"TRANSPRICE", RGB(255, 0, 0), nullptr, nullptr},
};

static HBITMAP *marker_picture(int i)
{
    return k_tbl_markers[i].picture ? k_tbl_markers[i].picture : &s_tbl_marker_pairs[i][0];
}

static HBITMAP *marker_mask(int i)
{
    return k_tbl_markers[i].mask ? k_tbl_markers[i].mask : &s_tbl_marker_pairs[i][1];
}

static HBITMAP load_bitmap(const char *name)
{
    return (HBITMAP)LoadImageA(g_app_instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
}

int tbl_marker_bitmaps(const char *name, HBITMAP *picture, HBITMAP *mask)
{
    *picture = *mask = nullptr;
    for (int i = 0; name && i < TBL_MARKERS; i++)
        if (strcmp(k_tbl_markers[i].name, name) == 0) {
            *picture = *marker_picture(i);
            *mask = *marker_mask(i);
            return *picture && *mask;
        }
    return 0;
}

void tbl_load_marker_bitmaps()
{
    for (int i = 0; i < TBL_MARKERS; i++) {
        gdi_delete(*marker_picture(i));
        gdi_delete(*marker_mask(i));
        HBITMAP picture = load_bitmap(k_tbl_markers[i].name);
        *marker_picture(i) = picture;
        if (picture)
            *marker_mask(i) = g_app_windows_40 ? paint_make_mask_screen(picture, k_tbl_markers[i].key)
                                               : paint_make_mask(picture, k_tbl_markers[i].key);
    }
}

static void create_window_resources()
{
    for (int i = 0; i < TBL_PICTURES; i++)
        s_tbl_pictures[i] = load_bitmap(k_tbl_picture_names[i]);
    g_tbl_auction_rows = 0;
    tbl_create_table_fonts();
    static const COLORREF colours[11] = {
        RGB(191, 191, 255), RGB(255, 64, 64),  RGB(48, 48, 207),  RGB(64, 255, 64),
        RGB(153, 204, 102), RGB(51, 153, 204), RGB(128, 128, 255), RGB(191, 53, 191),
        RGB(224, 224, 224), RGB(102, 204, 204), RGB(64, 64, 128),
    };
    for (int i = 0; i < 11; i++) {
        gdi_delete(s_tbl_brushes[i]);
        s_tbl_brushes[i] = CreateSolidBrush(colours[i]);
    }
    g_tbl_red_brush = s_tbl_brushes[1];
    g_tbl_blue_brush = s_tbl_brushes[2];
    g_tbl_green_brush = s_tbl_brushes[3];
    g_tbl_light_green_brush = s_tbl_brushes[4];
    g_tbl_light_grey_brush = s_tbl_brushes[8];
    g_tbl_sky_blue_brush = s_tbl_brushes[5];
    cfg_create_border_pen();
    gdi_delete(s_tbl_pen_grey);
    s_tbl_pen_grey = CreatePen(PS_SOLID, 1, RGB(191, 191, 191));
    s_tbl_toolbar_bitmaps[0] = load_bitmap("NETTOOLBAR");
    s_tbl_toolbar_bitmaps[1] = load_bitmap("TOOLBAR");
}

static void delete_window_resources()
{
    for (HBITMAP &b : s_tbl_pictures)
        gdi_delete(b);
    for (HBITMAP &b : s_tbl_toolbar_bitmaps)
        gdi_delete(b);
    for (HBRUSH &b : s_tbl_brushes)
        gdi_delete(b);
    g_tbl_red_brush = g_tbl_blue_brush = g_tbl_green_brush = g_tbl_light_grey_brush = nullptr;
    g_tbl_light_green_brush = nullptr;
    g_tbl_sky_blue_brush = nullptr;
    gdi_delete(s_tbl_pen_grey);
    for (int i = 0; i < TBL_MARKERS; i++) {
        gdi_delete(*marker_picture(i));
        gdi_delete(*marker_mask(i));
    }
    tbl_delete_table_fonts();
    movie_delete_fonts();
    gdi_delete(g_tbl_offscreen_bitmap);
    cfg_delete_window_brushes();
}

// WS_MAXIMIZEBOX only when the screen is taller than the layout needs and no
// file was named on the command line.
static bool keeps_maximize_box()
{
    return app_system_metrics(SM_CYSCREEN) > 600 + 168 * g_cfg_wide_client && !g_app_command_file[0];
}

static int window_outer_height()
{
    return g_tbl_window_height + app_system_metrics(SM_CYCAPTION) + g_tbl_toolbar_height;
}

// The bidding box, the hand's end state, the pause and the end text are
// cleared when the window is set up again and when it goes.
static void clear_hand_display()
{
    g_tbl_bidbox_open = 0;
    g_tbl_hand_end_state = 0;
    g_app_pause_timer_on = 0;
    g_lin_end_text[0] = 0;
}

// What the movie asks of the table window: a claim stops the main window's
// timer, free play plays a forced card.
void tbl_fill_movie_host(LinHost &host)
{
    host.kill_timer = [](void *, int timer) {
        if (g_tbl_main_window)
            KillTimer(g_tbl_main_window, (UINT_PTR)timer);
    };
    host.autoplay_forced_card = [](void *) { tbl_autoplay_forced_card(); };
    // A record's claim or passed-out board ends the hand: the notice and pause.
    host.announce_trick_end = [](void *) { g_tbl_world.announce_trick_end(); };
    // The record's notices (the end of a set of deals) wait until the
    // server's message is handled.
    host.defer_message_box = [](void *, const char *text, const char *caption) {
        srv_defer_message_box(g_tbl_main_window, text, caption, 0);
    };
}

// The window menu (under the program's icon) carries the About box: the
// program has no menu bar, and nothing else opens it outside books. It
// also carries the viewer's match commands (offline only).
static void add_about_to_system_menu(HWND window)
{
    if (HMENU menu = GetSystemMenu(window, FALSE)) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        char text[100] = "New ma&tch";
        lang_text("AH201", text, sizeof text);
        AppendMenuA(menu, MF_STRING, TBL_SC_NEW_MATCH, text);
        util_copy_text(text, sizeof text, "&Open match...");
        lang_text("AH202", text, sizeof text);
        AppendMenuA(menu, MF_STRING, TBL_SC_OPEN_MATCH, text);
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, TBL_SC_ABOUT, "&About Halvend...");
    }
}

// The match commands act on the viewer: greyed while online.
static void update_system_menu(HWND window)
{
    if (HMENU menu = GetSystemMenu(window, FALSE)) {
        const UINT state = MF_BYCOMMAND | (g_net_online == 1 ? MF_GRAYED : MF_ENABLED);
        EnableMenuItem(menu, TBL_SC_NEW_MATCH, state);
        EnableMenuItem(menu, TBL_SC_OPEN_MATCH, state);
    }
}

int tbl_create_main_window()
{
    if (g_tbl_main_window) {
        clear_hand_display();
        tbl_request_repaint(0);
    } else {
        create_window_resources();
        tbl_compute_window_size();
        DWORD style = WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        if (keeps_maximize_box())
            style |= WS_MAXIMIZEBOX;
        // Negative positions are corrected in the settings themselves.
        if (g_cfg_window_left < 0)
            g_cfg_window_left = 0;
        if (g_cfg_window_top < 0)
            g_cfg_window_top = 0;
        g_tbl_main_window = CreateWindowExA(0, "New Deal Window", "", style, g_cfg_window_left,
                                            g_cfg_window_top, g_tbl_window_width,
                                            window_outer_height(), nullptr, nullptr,
                                            g_app_instance, nullptr);
        if (!g_tbl_main_window) {
            delete_window_resources(); // no destroy will come to free them
            return 0;
        }
        movie_install_window_host();
        lesson_install_window_host();
        g_tbl_world.install_lobby_hooks();
        tbl_card_anim_install();
        paint_load_card_decks();
        tbl_load_marker_bitmaps();
        g_tbl_toolbar_window = tbl_create_toolbar(g_tbl_main_window);
        add_about_to_system_menu(g_tbl_main_window);
        tbl_update_back_button();
        RECT bar = {};
        if (g_tbl_toolbar_window)
            GetWindowRect(g_tbl_toolbar_window, &bar);
        int measured = bar.bottom - bar.top;
        if (measured != g_tbl_toolbar_height) {
            // The window was sized before the toolbar existed: make room for it.
            g_tbl_toolbar_height = measured;
            tbl_compute_window_size();
            SetWindowPos(g_tbl_main_window, nullptr, 0, 0, g_tbl_window_width, window_outer_height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    tbl_document_changed_hook();
    tbl_compute_trick_rect();
    TblLayoutState s = tbl_layout_state();
    tbl_creation_layout(s);
    g_paint_line_height = s.line_height;
    g_tbl_right_pane_x = s.right_pane_x;
    g_tbl_board_bottom = s.board_bottom;
    app_update_chapter_buttons();
    return 1;
}

// The window has no menu: what is left of the menu state is the navigation
// controls of a closed or newly opened deal.
void tbl_menu_state_no_deal()
{
    // Control 5 (the whole movie's restart) keeps its state.
    static const int k_slots[] = {0, 1, 2, 3, 4, 6, 7};
    for (int slot : k_slots)
        tbl_enable_nav_button(slot, 0);
}

void tbl_menu_state_deal_open()
{
    TblNavSetting settings[8];
    const int n = tbl_deal_open_nav(g_trainer_document_mode, g_prob_trick_number,
                                    g_prob_trick_position, settings);
    for (int i = 0; i < n; i++)
        tbl_enable_nav_button(settings[i].slot, settings[i].enable);
}
void tbl_startup_hook() {}
void tbl_document_changed_hook() {}
void tbl_language_changed_hook() {}

void tbl_relay_command(HWND, int id, HWND control, int code)
{
    if (control)
        UpdateWindow(control);
    if (!(g_lobby_view == 0 && g_net_online == 1) && g_tbl_main_window)
        KillTimer(g_tbl_main_window, 2);
    tbl_on_command(g_app_frame_window ? g_app_frame_window : g_tbl_main_window, id, control, code);
}

// The lobby re-sort runs at most once a second in view 1, once in five
// elsewhere. A request inside that interval is kept, not dropped: it is
// served by the next receive or the connection timer once the interval has
// passed, so a table handed to a new host never stays in its old place.
void tbl_serve_resort_request(int changed)
{
    if (changed)
        g_tbl_resort_pending = 1;
    if (tbl_resort_due(g_tbl_resort_pending, app_clock_ms(), g_tbl_resort_time, g_lobby_view)) {
        lobby_sort_tables();
        g_tbl_resort_time = app_clock_ms();
        g_tbl_resort_pending = 0;
    }
}

int tbl_dispatch_received(bool more_waiting)
{
    lobby_hold_list_refresh();
    int changed = 0;
    while (net_queue_not_empty()) {
        if (srv_dispatch_message())
            changed = 1;
    }
    lobby_release_list_refresh(more_waiting);
    return changed;
}

// 1152: one receive step, then dispatch until the queue is empty. A server
// sends its bursts as many frames, each with a notification of its own; the
// scroll bars, which redraw at once when set, follow the burst's last one
// (or every LOBBY_REFRESH_MAX_WAIT_MS of a long burst), not every frame.
void tbl_on_receive(HWND)
{
    static int users_at_burst_start = -1;
    static DWORD burst_start;
    if (g_srv_dispatch_hold != 0) {
        g_srv_dispatch_deferred = 1;
        return;
    }
    if (users_at_burst_start < 0) {
        users_at_burst_start = g_lobby_shown_user_count;
        burst_start = GetTickCount();
    }
    net_receive();
    const bool more = net_receive_waiting();
    tbl_serve_resort_request(tbl_dispatch_received(more));
    if (more && GetTickCount() - burst_start < LOBBY_REFRESH_MAX_WAIT_MS)
        return;
    const int users_before = users_at_burst_start;
    users_at_burst_start = -1;
    if (g_tbl_list_scrollbar && !g_srv_initial_load && g_lobby_shown_user_count != users_before)
        lobby_update_user_scrollbar();
}

// 1163 from a bidding editor. The message can come from any process on the
// desktop, so it is taken only from the editor the client started for that
// slot: the announced window must belong to the recorded process, and later
// codes only act for a slot whose editor has announced itself that way.
static bool editor_verified(int slot)
{
    const CardEditorLink &link = g_conv_editor_links[slot];
    if (!link.process_id || !link.editor_window || !IsWindow(link.editor_window))
        return false;
    DWORD pid = 0;
    GetWindowThreadProcessId(link.editor_window, &pid);
    return pid == link.process_id;
}

static void editor_announced(int slot, HWND editor)
{
    CardEditorLink &link = g_conv_editor_links[slot];
    DWORD pid = 0;
    if (!editor || !IsWindow(editor) || !link.process_id)
        return;
    GetWindowThreadProcessId(editor, &pid);
    if (pid != link.process_id)
        return;
    link.editor_window = editor;
    if (!link.view)
        conv_create_editor_memory(slot);
    conv_post_editor_command(slot, 5, "N");
    if (slot == 2) {
        conv_post_editor_command(slot, 8, "Work Convention Card");
        conv_send_card_folders(2);
        conv_post_editor_command(slot, 2, "Y");
        SetForegroundWindow(editor);
        if (link.pending)
            conv_send_work_card_command();
        link.pending = 0;
        return;
    }
    conv_send_card_folders(slot);
    if (link.pending) {
        link.pending = 0;
        char text[sizeof link.pending_text];
        util_copy_text(text, sizeof text, link.pending_text);
        conv_post_editor_command(slot, 3, text);
    }
    if (g_lobby_view == -4)
        conv_request_auction_explanations();
    conv_post_editor_command(slot, 8, slot == 0 ? "NS Convention Card" : "EW Convention Card");
}

void tbl_on_editor_link(WPARAM code, LPARAM value)
{
    if (code == 3000) {
        if (editor_verified(2))
            conv_publish_saved_card(0);
    } else if (code >= 2000 && code <= 2999) {
        int answer = (int)code - 2000; // the slot, plus 100 for a file answer
        int slot = answer >= 100 ? answer - 100 : answer;
        bool known = (answer >= 0 && answer <= 2) || (answer >= 100 && answer <= 102);
        if (known && editor_verified(slot) && value >= 0 && value <= CONV_EDITOR_MEMORY_SIZE)
            conv_read_editor_output(answer, (int)value);
    } else if (code >= 1000 && code <= 1002) {
        editor_announced((int)code - 1000, (HWND)value);
    }
}

// Typed characters: the one an accelerator already took is dropped; the
// rest are calls, cards or the start of a chat line.
void tbl_on_char(HWND, WPARAM ch)
{
    if (g_app_accel_taken == 1) {
        g_app_accel_taken = 0; // the character of an accelerator key
        return;
    }
    tbl_keyboard_entry((int)ch);
}

static void tbl_on_paint(HWND window)
{
    // Cleared before painting: a request made while the paint runs asks again.
    if (window == g_tbl_main_window) {
        tbl_note_repaint_served();
        lobby_flush_list_refresh(); // the list's bar as the rows to be painted
    }
    g_tbl_world.paint_window(window);
}

// WM_SIZE: the toolbar follows the bottom edge; in the narrow layout the big
// deal is used only while the window is maximised.
static void on_size(HWND window, WPARAM type)
{
    RECT client;
    GetClientRect(window, &client);
    if (g_tbl_toolbar_window) {
        int view_mode = g_tbl_view_mode;
        MoveWindow(g_tbl_toolbar_window, 0, client.bottom - g_tbl_toolbar_height, g_tbl_window_width,
                   g_tbl_toolbar_height, TRUE);
        g_tbl_view_mode = view_mode;
    }
    if (type != SIZE_MINIMIZED)
        gdi_delete(g_tbl_offscreen_bitmap);
    g_tbl_full_repaint = 1;
    if (type == SIZE_MAXIMIZED) {
        g_tbl_maximized = 1;
        if (!g_cfg_wide_client && g_tbl_saved_big_deal != -2)
            g_cfg_big_deal = g_tbl_saved_big_deal;
    } else if (type == SIZE_RESTORED) {
        g_tbl_maximized = 0;
        if (!g_cfg_wide_client) {
            g_tbl_saved_big_deal = g_cfg_big_deal;
            g_cfg_big_deal = -1;
        } else if (g_tbl_saved_big_deal != -2) {
            g_cfg_big_deal = g_tbl_saved_big_deal;
        }
        if (g_cfg_big_deal == -1)
            g_cfg_big_cards_active = 0;
        else if (g_cfg_wide_client && g_cfg_big_cards)
            g_cfg_big_cards_active = 1;
        deal_set_card_size();
    }
    if (g_lobby_problem_active != 1)
        tbl_update_table_buttons();
    if (g_lobby_list_scrollbar)
        g_tbl_list_bar_painted = 0;
    lobby_layout_web_page();
    lobby_show_banner();
    if (type == SIZE_MAXIMIZED || type == SIZE_RESTORED) {
        g_lobby_text_top_line = 0;
        g_lobby_text_at_end = 1;
        g_tbl_edit_painted = 0;
        for (HWND *bar : {&g_lobby_list_scrollbar, &g_tbl_list_scrollbar}) {
            if (*bar)
                DestroyWindow(*bar);
            *bar = nullptr;
        }
        g_lobby_skip_text_relayout = 1;
        lobby_update_scrollbars();
        g_lobby_skip_text_relayout = 0;
        tbl_request_repaint(1);
        lobby_layout_text_scrollbar();
    } else {
        lobby_update_scrollbars();
    }
    tbl_place_explanation_edit();
}

// The screen height less the frame; never taller than the work area of the
// window's monitor, which some systems' maximised height (and their full
// screen height) exceed by a frame or a caption: the toolbar at the bottom
// would lie off the screen.
static int maximized_height(HWND window)
{
    int height = app_system_metrics(SM_CYMAXIMIZED) - 2 * app_system_metrics(SM_CYDLGFRAME) -
                 2 * app_system_metrics(SM_CYBORDER);
    const int full = app_system_metrics(SM_CYFULLSCREEN) + app_system_metrics(SM_CYCAPTION);
    if (full > 0 && full < height)
        height = full;
    const RECT work = app_work_area(window);
    const int work_height = work.bottom - work.top;
    return work_height > 0 && work_height < height ? work_height : height;
}

void tbl_on_get_min_max_info(HWND window, MINMAXINFO *info)
{
    if (!IsIconic(window)) {
        RECT r;
        GetWindowRect(window, &r);
        g_cfg_window_left = r.left;
    }
    info->ptMaxSize.x = g_tbl_window_width;
    info->ptMaxSize.y = maximized_height(window);
    info->ptMaxPosition.x = g_cfg_window_left;
    info->ptMaxPosition.y = 0;
}

int tbl_on_erase_background(HWND, HDC)
{
    return 1;
}

static void on_display_change(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    if (!IsIconic(window)) {
        g_cfg_window_left = r.left < 0 ? 0 : r.left;
        g_cfg_window_top = r.top < 0 ? 0 : r.top;
    }
    if (g_cfg_wide_client && app_system_metrics(SM_CXSCREEN) < 1024) {
        g_tbl_forced_layout_switch = 1;
        SendMessageA(window, WM_COMMAND, CMD_WIDE_LAYOUT, 0);
        g_tbl_forced_layout_switch = 0;
    }
    if (g_net_online != 1) {
        MoveWindow(window, g_cfg_window_left, g_cfg_window_top, g_tbl_window_width,
                   window_outer_height(), TRUE);
        return;
    }
    if (g_tbl_maximized) {
        if (app_system_metrics(SM_CYFULLSCREEN) <= 600) {
            g_tbl_maximized = 0;
            g_cfg_big_deal = -1;
            g_cfg_big_cards_active = 0;
            deal_set_card_size();
            tbl_update_table_buttons();
            if (g_lobby_text_scrollbar)
                DestroyWindow(g_lobby_text_scrollbar);
            g_lobby_text_scrollbar = nullptr;
            ShowWindow(window, SW_RESTORE);
        } else {
            MoveWindow(window, g_cfg_window_left, g_cfg_window_top, g_tbl_window_width,
                       maximized_height(window), TRUE);
        }
    }
    bool keep = app_system_metrics(SM_CYSCREEN) > 600 + 168 * g_cfg_wide_client;
    if (!keep) {
        GetWindowRect(window, &r);
        MoveWindow(window, r.left, r.top, g_tbl_window_width, window_outer_height(), TRUE);
    }
    DWORD style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    if (keep)
        style |= WS_MAXIMIZEBOX;
    SetWindowLongPtrA(window, GWL_STYLE, (LONG_PTR)style);
    if (g_lobby_text_scrollbar)
        lobby_layout_text_scrollbar();
}

// WM_CLOSE: online the user is asked first; "No" keeps the session.
static LRESULT on_close(HWND window)
{
    bool news_open = false;
    if (g_net_online == 1) {
        char question[500], name[500], text[500];
        lang_text("AE014", question, sizeof question);
        lang_text("A0000", name, sizeof name);
        lang_format1(question, text, sizeof text, name);
        if (app_message_box(window, text, "Message", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return 0;
        if (g_lobby_view == -4) {
            deal_write_vugraph_status();
            deal_flush_board_log(1);
        }
        news_open = g_lobby_news_window != nullptr;
    }
    tbl_set_idle_marker();
    lobby_close_banner();
    g_lobby_news_was_open = news_open ? 1 : 0;
    DestroyWindow(window);
    app_shutdown(nullptr);
    return 1;
}

// The window's place on the screen goes to the settings.
static void remember_window_place(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    g_cfg_window_left = r.left;
    g_cfg_window_top = r.top;
}

void tbl_teardown_window(HWND window)
{
    if (!IsIconic(window))
        remember_window_place(window);
    g_lobby_list_scrollbar = nullptr;
    g_lobby_text_scrollbar = nullptr;
    g_tbl_explanation_edit = nullptr;
    tbl_clear_hover_hint();
    clear_hand_display();
    g_tbl_main_window = nullptr;
    g_movie_continue_button = nullptr; // a child: it goes with the window
    g_lin_continue_shown = 0;
    delete_window_resources();
    if (g_tbl_user_id_edit) {
        char id[11] = "";
        GetWindowTextA(g_tbl_user_id_edit, id, sizeof id);
        // Kept only when it may name the result files (no box while the
        // window goes).
        id[3] = 0;
        if (!id[0] || trainer_user_id_ok(id))
            util_copy_text(g_tbl_trainer_user_id, sizeof g_tbl_trainer_user_id, id);
        DestroyWindow(g_tbl_user_id_edit);
        g_tbl_user_id_edit = nullptr;
    }
    g_tbl_toolbar_window = nullptr;
    static const UINT_PTR timers[] = {22, 4, 2, 36, 77, 5, 1, 3};
    for (UINT_PTR t : timers)
        KillTimer(window, t);
}

// 1027: a problem deal starts again from its first card.
static void on_restart_problem(HWND window)
{
    tbl_set_all_hands_visible(1); // South face up, the others hidden
    tbl_set_hand_visible(1, -1);
    tbl_update_claim_button();
    prob_reset_play();
    if (g_lobby_kestrum_mode && g_app_text_buffer_b) {
        char a[500], b[500], c[500], fb[500], fc[500];
        lang_text("AG354", a, sizeof a);
        lang_text("AG355", b, sizeof b);
        lang_text("AG356", c, sizeof c);
        lang_format1(b, fb, sizeof fb, " ^$0 ");
        lang_format1(c, fc, sizeof fc, " ^$121 ");
        _snprintf(g_app_text_buffer_b, APP_TEXT_BUFFER_SIZE, "%c\n^-%s%c\n`#6%s%c\n`#6%s", 13, a, 13, fb, 13, fc);
        g_app_text_buffer_b[APP_TEXT_BUFFER_SIZE - 1] = 0;
    }
    g_tbl_auction_empty = 1;
    for (int col = 1; col <= 4; col++)
        if (deal_auction_cell(1, col).level || deal_auction_cell(1, col).kind)
            g_tbl_auction_empty = 0;
    if (g_tbl_auction_empty)
        g_tbl_last_bid_level = g_deal_contract_tricks - 6;
    if (!(g_trainer_document_mode == 1 && g_lobby_problem_active == 1 && !lobby_item_is_problem()))
        tbl_menu_state_deal_open();
    SendMessageA(window, TBL_MSG_COMPUTER_PLAY, 0, 0);
}

LRESULT CALLBACK tbl_main_wndproc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp), keys = (int)wp;
    switch (message) {
    case TBL_MSG_EDITOR_LINK: tbl_on_editor_link(wp, lp); return 1;
    case WM_ACTIVATE:
        if (LOWORD(wp)) {
            g_tbl_text_bar_painted = g_tbl_list_bar_painted = g_tbl_edit_painted = 0;
            for (HWND bar : {g_lobby_text_scrollbar, g_lobby_list_scrollbar}) {
                if (bar) {
                    InvalidateRect(bar, nullptr, FALSE);
                    UpdateWindow(bar);
                }
            }
            if (g_tbl_explanation_edit && IsWindowVisible(g_tbl_explanation_edit)) {
                InvalidateRect(g_tbl_explanation_edit, nullptr, FALSE);
                UpdateWindow(g_tbl_explanation_edit);
            }
        }
        break;
    case WM_INITMENUPOPUP:
        if (HIWORD(lp))
            update_system_menu(window);
        break;
    case WM_SYSCOMMAND:
        if ((wp & 0xFFF0) == TBL_SC_ABOUT) {
            SendMessageA(window, WM_COMMAND, MAKEWPARAM(CMD_ABOUT, 0), 0);
            return 0;
        }
        if (((wp & 0xFFF0) == TBL_SC_NEW_MATCH || (wp & 0xFFF0) == TBL_SC_OPEN_MATCH) && g_net_online != 1) {
            if ((wp & 0xFFF0) == TBL_SC_NEW_MATCH)
                deal_reset_match();
            else
                deal_open_match_file();
            return 0;
        }
        if ((wp & 0xFFF0) == SC_MINIMIZE && g_tbl_maximized != 1)
            remember_window_place(window);
        break;
    case TBL_MSG_OPEN_WIDGET: lobby_show_widget((int)wp); return 1;
    case WM_KEYUP:
        if (g_tbl_inline_chat_state == -1)
            g_tbl_inline_chat_state = 0;
        break;
    case WM_SIZE:
        if (g_tbl_main_window)
            on_size(window, wp);
        break;
    case WM_CLOSE: return on_close(window);
    case WM_DESTROY:
        tbl_teardown_window(window);
        app_shutdown(window);
        return 0;
    case WM_PAINT: tbl_on_paint(window); return 0;
    case WM_PRINTCLIENT: g_tbl_world.paint_to_dc(window, (HDC)wp); return 0;
    case WM_ERASEBKGND: return tbl_on_erase_background(window, (HDC)wp);
    case WM_GETMINMAXINFO: tbl_on_get_min_max_info(window, (MINMAXINFO *)lp); return 0;
    case WM_DISPLAYCHANGE: on_display_change(window); return 1;
    case WM_KEYDOWN: {
        TblKeyScope key; // any key first ends a running end-of-trick pause
        tbl_end_trick_pause();
        const bool pausing = g_app_pause_timer_on > 0;
        tbl_on_keydown(window, (int)wp, 1, (short)LOWORD(lp), HIWORD(lp));
        // Enter that plays a trick's fourth card starts the pause; its own
        // character message must not end it again at once.
        s_key_started_pause = !pausing && g_app_pause_timer_on > 0;
        return 0;
    }
    case WM_CHAR: {
        TblKeyScope key;
        if (!s_key_started_pause)
            tbl_end_trick_pause();
        s_key_started_pause = false;
        tbl_on_char(window, wp);
        return 0;
    }
    case WM_COMMAND: tbl_relay_command(window, LOWORD(wp), (HWND)lp, HIWORD(wp)); return 0;
    case WM_NOTIFY: {
        LRESULT drawn = 0;
        if (tbl_paint_toolbar_face((NMHDR *)lp, &drawn))
            return drawn;
        if (tbl_answer_tooltip((NMHDR *)lp))
            return 0;
        break;
    }
    case WM_TIMER: tbl_on_timer(window, wp); return 0;
    case WM_HSCROLL: lobby_on_user_scroll(window, (HWND)lp, LOWORD(wp), (short)HIWORD(wp)); return 0;
    case WM_VSCROLL: lobby_on_list_scroll(window, (HWND)lp, LOWORD(wp), (short)HIWORD(wp)); return 0;
    case WM_MOUSEMOVE: tbl_on_mouse_move(window, x, y, keys); return 0;
    case WM_LBUTTONDOWN: tbl_on_button_down(window, 0, x, y, keys); return 0;
    case WM_LBUTTONDBLCLK: tbl_on_double_click(window, 1, x, y, keys); return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: // a quick second right click is a press too
        if (g_tbl_button_down)
            return 1; // a press on the table is still down
        g_tbl_right_button_down = 1;
        tbl_on_button_down(window, 0, x, y, keys);
        return 0;
    case WM_LBUTTONUP: tbl_on_left_button_up(window, x, y, keys); return 0;
    case WM_RBUTTONUP: tbl_on_right_button_up(window, x, y, keys); return 0;
    case WM_CANCELMODE:
        g_tbl_button_down = 0;
        ReleaseCapture();
        break;
    case TBL_MSG_RESTART_PROBLEM: on_restart_problem(window); return 1;
    case TBL_MSG_COMPUTER_PLAY: prob_computer_play(); return 1;
    case TBL_MSG_RECEIVE: tbl_on_receive(window); return 1;
    }
    return DefWindowProcA(window, message, wp, lp);
}

HWND g_tbl_director_dialog;
