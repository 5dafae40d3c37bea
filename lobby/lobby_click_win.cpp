// The lobby's left button up (lobby_on_click): each hit group that holds a
// pressed item clears its pressed and hovered indices and acts only when
// the pointer is still inside the pressed item's rectangle. The groups are
// visited in a fixed order; a press on a list row is handed on last, to
// lobby_on_row_click. Which action a navigation button takes and the bytes
// it sends come from lobby_nav_requests.h.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "bidding/setup_host.h"
#include "community/chat_services.h"
#include "community/plr_lobby_actions.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_answers.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/srv_pictures.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_popup_overlap.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_click.h"
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_nav_requests.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_records.h"
#include "lobby/tbl_room_names.h"
#include "movie/deal_files.h"
#include "movie/deal_open.h"
#include "movie/movie_lobby_actions.h"
#include "paint/kit/paint_marks.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

namespace {


// Hides the two windows but keeps them alive, so their handles stay usable. lobby_on_click runs
// this first, whatever was pressed.
void hide_popups()
{
    if (g_tbl_tooltip_window)
        ShowWindow(g_tbl_tooltip_window, SW_HIDE);
    if (g_tbl_profile_window)
        ShowWindow(g_tbl_profile_window, SW_HIDE);
}

// Takes a group's press: clears its pressed and hovered indices and returns
// the item that was pressed (-1 none).
int take(int *pressed, int *hovered)
{
    // The index is copied before it is cleared because the caller still needs it for its rectangle
    // test. The clearing happens even when the release turns out to be outside, so no press
    // outlives its button up.
    const int item = *pressed;
    *pressed = -1;
    if (hovered)
        *hovered = -1;
    return item;
}

bool inside(const LobbyRect &r, int x, int y)
{
    return lobby_rect_contains(r, x, y);
}

// Half-open test: left and top belong to the rectangle, right and bottom do not. With left 10 and
// right 20, x 10 to 19 is inside, so two adjoining rectangles never both claim a pixel, and an
// empty one claims none.
bool inside(const RECT &r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Callers pass a request builder's return value straight in as length; zero or less means nothing
// was built and nothing goes out.
void send(const char *bytes, int length)
{
    if (length > 0)
        net_send(g_net_connection, bytes, length, 0);
}

void warn(const char *key)
{
    char text[1001] = "";
    lang_text(key, text, sizeof text);
    app_message_box(g_tbl_main_window, text, "Message", MB_OK | MB_ICONWARNING);
}

// The prompt's top edge, 95 pixels above the toolbar: a client height of 700 and a toolbar of 40
// give 565. Without a main window the rectangle stays zero and the result comes out negative.
int prompt_top_above_toolbar()
{
    RECT client = {};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &client);
    return client.bottom - g_tbl_toolbar_height - 95;
}

// The chat prompt to player with the label made from key (its %s the name)
// or, with a label given, that label; the box at (x, top).
void open_chat_prompt(int player, const char *label, int x, int top)
{
    // The prompt takes its label, text, place and recipient from shared globals, so all of them
    // are set before chat_prompt_text runs.
    util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, label);
    // Empties what an earlier prompt left behind, such as the "B" that operate_broadcast presets.
    g_lobby_input_text[0] = '\0';
    g_lobby_input_box_x = x;
    g_match_prompt_top = top;
    // Tells a chat line from a plain question; operate_broadcast sets 0 here for its room question
    // and uses the same prompt.
    g_lobby_input_is_chat = 1;
    g_chat_recipient = player;
    chat_prompt_text();
}

void open_private_chat(int player, int x, int top)
{
    char format[1001] = "", label[1001] = "";
    lang_text("AE500", format, sizeof format);
    lang_format1(format, label, sizeof label, srv_player_name(player));
    open_chat_prompt(player, label, x, top);
}

// ---- the groups --------------------------------------------------------

void click_picture(int x, int y)
{
    const int item = g_lobby_picture_pressed;
    g_lobby_picture_pressed = g_lobby_picture_hover = -1;
    // An item other than 1 gets the header rectangle here, but the next test lets only 0 and 1
    // through.
    const LobbyRect &r = item == 1 ? g_lobby_page_picture_rect : g_lobby_header_picture_rect;
    if ((item == 0 || item == 1) && inside(r, x, y)) {
        // The slot comes from y alone; x has already been settled by the rectangle test. A y that
        // belongs to no slot is caught by the range check below.
        const int slot = srv_picture_slot(y);
        if (slot >= 0 && slot < SRV_PICTURE_SLOTS) {
            char link[SRV_PICTURE_FILE_SIZE];
            util_copy_text(link, sizeof link, g_srv_picture_files[slot]);
            // A slot with an empty link opens nothing, but the press is still used up.
            if (link[0])
                app_shell_open_url(g_tbl_main_window, link);
        }
    }
    tbl_request_repaint(0);
}

void click_options(int x, int y)
{
    const int item = take(&g_lobby_options_pressed, &g_lobby_options_hover);
    if (item >= 0 && item < LOBBY_OPTION_ITEMS && inside(g_lobby_options_rects[item], x, y)) {
        lobby_on_view_option(item);
    } else {
        // A release anywhere but on the pressed option closes the popup. The list scroll bar is
        // then shown, though only on the tables tab of the table view and only if it exists.
        g_lobby_options_popup_open = 0;
        if (g_lobby_view == LOBBY_VIEW_TABLE && g_lobby_table_tab == LOBBY_TAB_TABLES &&
            g_lobby_list_scrollbar)
            ShowWindow(g_lobby_list_scrollbar, SW_SHOW);
    }
    tbl_request_repaint(0);
}

void click_user_page(int x, int y)
{
    const int item = take(&g_lobby_user_page_pressed, &g_lobby_user_page_hover);
    if (item == 0 && inside(g_lobby_user_prev_rect, x, y))
        lobby_user_page_back();
    else if (item == 1 && inside(g_lobby_user_next_rect, x, y))
        lobby_user_page_forward();
    tbl_request_repaint(0);
}

// Shifts the kibitzer grid by one column per click. The left arrow stops at column 0;
// click_kib_cell adds the first column to the cell number, so both must agree on what is scrolled.
void click_kib_arrow(int x, int y)
{
    const int item = take(&g_lobby_kib_arrow_pressed, &g_lobby_kib_arrow_hover);
    if (item == 0 && inside(g_lobby_kib_arrow_rects[0], x, y) && g_lobby_kib_first_column > 0)
        g_lobby_kib_first_column--;
    else if (item == 1 && inside(g_lobby_kib_arrow_rects[1], x, y))
        g_lobby_kib_first_column++;
    tbl_request_repaint(0);
}

void click_user(int x, int y)
{
    const int item = take(&g_lobby_user_pressed, &g_lobby_user_hover);
    // In the page layout timer 77 is stopped before the press is checked, so even a release
    // outside the name ends it.
    if (lobby_page_layout_active() && g_tbl_main_window)
        KillTimer(g_tbl_main_window, 77);
    // g_lobby_cell_index itself is still accepted; entries beyond it are refused even if their
    // rectangle holds the pointer.
    if (item < 0 || item >= LOBBY_USER_SLOTS || item > g_lobby_cell_index)
        return;
    const LobbyRect &r = g_lobby_user_rects[item];
    const int player = g_lobby_user_entries[item];
    // An entry without a positive player number or without a name has nobody to write to.
    if (!inside(r, x, y) || player <= 0 || srv_player_name(player)[0] == '\0')
        return;
    // Clicking oneself opens the own profile instead of a chat, here and in click_kib_cell.
    if (player == g_net_own_player) {
        plr_edit_member_profile(1);
        return;
    }
    // The prompt opens just right of the name: a cell with right 200 and top 90 puts it at (205,
    // 90).
    open_private_chat(player, r.right + 5, r.top);
}

void click_kib_cell(int x, int y)
{
    const int pressed = take(&g_lobby_kib_cell_pressed, &g_lobby_kib_cell_hover);
    // The player remembered at the press is taken and cleared at once, so a release that misses
    // cannot leave it for a later click.
    const int player = g_lobby_kib_cell_player;
    g_lobby_kib_cell_player = 0;
    const LobbyRect &g = g_lobby_kib_grid_rect;
    if (inside(g, x, y)) {
        // A cell is numbered row * 100 + column, counting scrolled-off columns. Row 2, third
        // visible column, first column 4 gives 200 + 2 + 4 = 206. The division comes before the
        // multiplication, so all pixels of a row give the same number.
        const int cell = (y - g.top) / LOBBY_KIB_ROW_HEIGHT * 100 +
                         (x - g.left) / LOBBY_KIB_COLUMN_WIDTH + g_lobby_kib_first_column;
        // The cell under the pointer must be the one pressed; sliding to another cell, or a change
        // of first column in between, cancels the click.
        if (cell == pressed && player > 0) {
            if (player == g_net_own_player)
                plr_edit_member_profile(1);
            else
                open_private_chat(player, g_lobby_kib_prompt_x, g_lobby_kib_prompt_y);
        }
    }
    tbl_request_repaint(0);
}

// Maps a bubble slot to the player who spoke: 0 is the lobby bubble, 1 and 2 share the table
// sender, and 3 to 6 are seats 1 to 4, so slot 5 reads seat 3. Other slots give 0, meaning no
// sender.
int bubble_sender(int slot)
{
    if (slot == 0)
        return g_chat_lobby_bubble;
    if (slot == 1 || slot == 2)
        return g_chat_table_bubble_sender;
    const int seat = slot - 2;
    return seat >= 1 && seat <= 4 ? g_srv_table_seats[seat] : 0;
}

void click_bubble(int x, int y)
{
    const int slot = take(&g_lobby_bubble_pressed, &g_lobby_bubble_hover);
    if (slot >= 0 && slot < LOBBY_BUBBLE_SLOTS && inside(g_lobby_bubble_rects[slot], x, y)) {
        // Read before the bubble is advanced, so the prompt goes to the player whose bubble was
        // pressed whatever the advance leaves in the sender variables.
        const int sender = bubble_sender(slot);
        chat_advance_bubble(slot);
        if (sender >= 1)
            open_private_chat(sender, 140, prompt_top_above_toolbar());
        else
            chat_advance_bubble(slot);
    }
    tbl_request_repaint(0);
}

// Items 0 and 1 are the list's up and down arrows, item 6 calls the director, and the others are
// tabs numbered from item 2, so item 4 selects tab 2.
void click_tab(int x, int y)
{
    const int item = take(&g_lobby_tab_pressed, &g_lobby_tab_hover);
    if (item < 0 || item >= LOBBY_TAB_ITEMS || !inside(g_lobby_tab_items[item], x, y)) {
        tbl_request_repaint(0);
        return;
    }
    if (item <= 1) {
        // The arrows scroll only in the table view, on the tables or tournaments tab, and when the
        // window is maximized or one of the two size settings allows it; otherwise the click just
        // repaints.
        const int large = IsZoomed(g_tbl_main_window) || g_cfg_wide_client || g_cfg_big_deal != 1;
        if (g_lobby_view == LOBBY_VIEW_TABLE && large &&
            (g_lobby_table_tab == LOBBY_TAB_TABLES || g_lobby_table_tab == LOBBY_TAB_TOURNEYS)) {
            // Scrolling up ends at row 0; scrolling down needs g_lobby_more_rows to report rows
            // below.
            if (item == 0 && g_lobby_list_top_row > 0) {
                g_lobby_list_top_row--;
                g_lobby_list_scrolled_by_arrow = 1;
            } else if (item == 1 && g_lobby_more_rows > 0) {
                g_lobby_list_top_row++;
            }
        }
        tbl_request_repaint(0);
        return;
    }
    if (item == 6) {
        trn_show_directorcall();
        return;
    }
    const int tab = item - 2;
    // A click on the tab already shown opens its menu, if it has one, and leaves the scroll
    // positions and selection alone.
    if (tab == g_lobby_table_tab) {
        if (tab == LOBBY_TAB_TABLES)
            lobby_table_filter_menu();
        else if (tab == LOBBY_TAB_PEOPLE)
            lobby_people_menu();
        return;
    }
    g_lobby_table_tab = tab;
    // Positions and selection belong to the old tab's list, so they are reset before the new tab
    // is laid out.
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
    g_lobby_selected_entry = -1;
    g_lobby_list_top_row = 0;
    if (g_lobby_list_scrollbar)
        DestroyWindow(g_lobby_list_scrollbar);
    // The handle is cleared with the window, because other code here tests it for null before
    // using it.
    g_lobby_list_scrollbar = nullptr;
    // The flag is raised just for the scroll bar update and lowered before
    // lobby_layout_text_scrollbar, so that call runs with it off.
    g_lobby_skip_text_relayout = 1;
    lobby_update_scrollbars();
    g_lobby_skip_text_relayout = 0;
    lobby_layout_text_scrollbar();
    tbl_request_repaint(0);
}

void click_seat(int x, int y)
{
    const int slot = take(&g_lobby_seat_pressed, &g_lobby_seat_hover);
    tbl_request_repaint(0);
    if (slot < 1 || slot > 4 || !inside(g_paint_name_rects[slot], x, y))
        return;
    // The rectangles are numbered by screen position; the table's seats may be turned relative to
    // them, so the slot is converted before g_srv_table_seats is read.
    const int seat = g_lobby_world.slot_to_seat(slot);
    if (seat < 1 || seat > 4)
        return;
    const int player = g_srv_table_seats[seat];
    // An empty seat is asked for directly, without a question.
    if (player <= 0) {
        g_lobby_world.request_seat(seat);
        return;
    }
    if (player == g_net_own_player) {
        // The broadcast operator's own seat opens the profile dialog for that seat. Anyone else is
        // asked first, and Yes sends the same seat request as for an empty seat.
        if (g_net_broadcast_operator == 1) {
            plr_show_vgprofile_dialog(seat);
            return;
        }
        char text[1001] = "";
        lang_text("AE092", text, sizeof text);
        if (app_message_box(g_tbl_main_window, text, "Message", MB_YESNO | MB_ICONQUESTION) == IDYES)
            g_lobby_world.request_seat(seat);
        return;
    }
    if (!lobby_money_player_visible(player))
        return;
    // A seated user may write to any visible player. One without a seat needs either the kibitzer
    // chat setting or leave from trn_may_chat_with_player.
    const int seated = g_net_own_seat >= 1 && g_net_own_seat <= 4;
    if (!seated && !g_setup_kibitzer_chat && !trn_may_chat_with_player(player))
        return;
    char word[1001] = "", label[200];
    lang_text("AD200", word, sizeof word);
    // The leading word is cut to 20 characters so that the name keeps its room in the 200-byte
    // label.
    snprintf(label, sizeof label, "%.20s %s", word, srv_player_name(player));
    open_chat_prompt(player, label, 140, prompt_top_above_toolbar());
}

// Advances the bubble as click_bubble does, but opens no prompt to its sender.
void click_close_box(int x, int y)
{
    const int slot = take(&g_lobby_bubble_close_pressed, &g_lobby_bubble_close_hover);
    if (slot >= 0 && slot < LOBBY_BUBBLE_SLOTS && inside(g_lobby_bubble_close_rects[slot], x, y)) {
        chat_advance_bubble(slot);
        chat_play_sound(SOUND_KILLCHAT);
    }
    tbl_request_repaint(0);
}

void click_answer(int x, int y)
{
    const int item = take(&g_lobby_answer_pressed, &g_lobby_answer_hover);
    if ((item == 0 || item == 1) && inside(g_lobby_answer_rects[item], x, y)) {
        // Item 0 accepts and item 1 rejects, since the answer calls take 1 for a rejection.
        const int reject = item == 0 ? 0 : 1;
        // State 1 is a request waiting for this user's answer. One click settles one request, in
        // the order claim, undo, redeal: with a claim and an undo both open, the first click
        // answers the claim and the next the undo.
        if (g_net_claim_state == 1) {
            net_answer_claim(reject);
            g_net_claim_state = 0;
        } else if (g_net_undo_state == 1) {
            net_answer_undo(reject);
            g_net_undo_state = 0;
        } else if (g_net_redeal_state == 1) {
            net_answer_redeal(reject);
            g_net_redeal_state = 0;
        } else {
            // The single button of the own waiting request withdraws it:
            // it is answered with a rejection.
            const int own = g_net_own_seat;
            // State 2 alone is not enough: the request must come from the own seat, or another
            // player's request would be withdrawn.
            if (g_net_claim_state == 2 && g_net_claim_seat == own) {
                net_answer_claim(1);
                g_net_claim_state = 0;
            } else if (g_net_undo_state == 2 && g_net_undo_seat == own) {
                net_answer_undo(1);
                g_net_undo_state = 0;
            } else if (g_net_redeal_state == 2 && g_net_redeal_seat == own) {
                net_answer_redeal(1);
                g_net_redeal_state = 0;
            }
        }
    }
    tbl_request_repaint(0);
}

// ---- navigation --------------------------------------------------------

LobbyNavFacts nav_facts()
{
    // Gathers the state that lobby_nav_action and lobby_up_level_view decide from, so those work
    // on plain values. A field added to LobbyNavFacts has to be filled here as well.
    LobbyNavFacts f;
    f.view = g_lobby_view;
    f.classic = g_cfg_classic_view != 0;
    f.page_layout = lobby_page_layout_active();
    f.money_room = lobby_current_room_is_money();
    f.room = g_lobby_current_room;
    f.content_open = lobby_item_or_page_open();
    f.tourney_run_state = trn_tourney_run_state(g_srv_current_tourney);
    f.tourney_registered = trn_tourney_user_state(g_srv_current_tourney) == 2;
    f.team_match_mode = g_lobby_tourney_list_mode == LOBBY_TOURNEY_LIST_TEAM_MATCHES;
    f.special_account = lobby_is_special_account();
    f.broadcast_tables = g_lobby_broadcast_table_count;
    f.btt_offered = trn_btt_display_offered();
    f.btt_on = trn_btt_display_is_on();
    f.find_game_on = g_lobby_find_game_on;
    return f;
}

void back_command()
{
    SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_LEAVE_TABLE, 0);
}

// The room's or club's name: rooms 0-99 in the first title list, clubs
// 100-199 in the second; "" for the main room.
const char *room_name(int room)
{
    // Room 30 reads entry 30 of the first list and club 130 entry 30 of the second. Negative
    // numbers and those past a list's end fall through to "".
    if (room >= 0 && room < SRV_CLUBS_PER_LIST)
        return g_lobby_club_titles[0][room];
    if (room >= 100 && room - 100 < SRV_CLUBS_PER_LIST)
        return g_lobby_club_titles[1][room - 100];
    return "";
}

// Callers set g_lobby_view first, so the buttons, caption and repaint are brought up to date for
// the new view.
void refresh_after_view_change()
{
    if (g_lobby_list_scrollbar)
        DestroyWindow(g_lobby_list_scrollbar);
    g_lobby_list_scrollbar = nullptr;
    g_tbl_window_hooks.update_table_buttons();
    lobby_update_caption();
    tbl_request_repaint(0);
}

void up_one_level()
{
    // The facts are taken before the pages are closed, so content_open still tells what was open
    // when the button was pressed.
    const LobbyNavFacts f = nav_facts();
    if (g_lobby_view != LOBBY_VIEW_LECTURE_HALL)
        lobby_close_all_pages();
    // Returning to a saved page is the whole step up; the view, room and scroll position are left
    // as they are.
    if (lobby_restore_saved_page())
        return;
    // A local copy, because g_lobby_current_room may be set to -1 below while the later test on
    // room still needs the old value. Without it, leaving a named room would also store the table
    // type.
    const int room = g_lobby_current_room;
    const int service_club =
        room >= 100 && room <= 199 && tbl_is_robot_name(1, room - 100);
    int club_request = 0;
    const int next = lobby_up_level_view(f, service_club, &club_request);
    if (club_request) {
        char message[80];
        // The builder fills message while the arguments are evaluated, so the buffer is ready when
        // send starts.
        send(message, lobby_build_club_request(room_name(room), message, sizeof message));
    }
    // A negative view means there is no level above to show here, and the main window's leave
    // command takes over.
    if (next < 0) {
        back_command();
        return;
    }
    if (g_lobby_view == LOBBY_VIEW_ROOM_TABLES && room >= 0)
        g_lobby_current_room = -1;
    if (g_lobby_view == LOBBY_VIEW_CLUB_LIST || next == LOBBY_VIEW_PLAY_HUB)
        g_lobby_club_list_mode = 0;
    if (g_lobby_view == LOBBY_VIEW_ROOM_TABLES && room < 0)
        g_lobby_saved_table_type = g_net_table_kind;
    // Changed only after the tests above, which depend on the view being left.
    g_lobby_view = next;
    g_lobby_list_top_row = 0;
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
    g_net_pending_seat = 0;
    refresh_after_view_change();
}

void show_home_view(int view)
{
    if (view == LOBBY_VIEW_PLAY_HUB || view == LOBBY_VIEW_EXPLORE_HUB || view == LOBBY_VIEW_SHOP) {
        if (g_lobby_news_window)
            SendMessageA(g_lobby_news_window, WM_COMMAND, 2, 0);
    }
    g_lobby_view = view;
    // When the shop opens as a page, the view goes back to home beneath it and the usual refresh
    // is skipped. When it does not, the shop stays the view and the steps below run.
    if (view == LOBBY_VIEW_SHOP && lobby_open_root_page(3)) {
        g_lobby_view = LOBBY_VIEW_HOME;
        tbl_request_repaint(0);
        return;
    }
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, 2);
    g_lobby_list_top_row = 0;
    if (view == LOBBY_VIEW_HOME || view == LOBBY_VIEW_PLAY_HUB || view == LOBBY_VIEW_EXPLORE_HUB)
        lobby_show_start_page();
    refresh_after_view_change();
}

// The start-a-table button of the room's table list, the partnership-
// bidding list and the chat-room list. A table of the room whose reserved
// names hold the user's own takes that seat at once.
void start_table()
{
    // Kept from before setup_host_table, so the test below refers to the view in which the button
    // was pressed.
    const int view = g_lobby_view;
    const int sent = setup_host_table();
    if (view == LOBBY_VIEW_ROOM_TABLES) {
        g_net_table_kind = -1;
        const char *own = srv_player_name(g_net_own_player);
        // Looks for the own name among the four reserved names, ignoring case. An empty own name
        // is excluded, since it would match an unreserved seat.
        for (int seat = 1; sent && own[0] && g_net_pending_view == LOBBY_VIEW_TABLE && seat <= 4;
             seat++)
            if (_stricmp(g_setup_reserved_names[seat], own) == 0) {
                // Three bytes: 5, the seat number and a closing zero. Seat 3 sends 5, 3, 0, and
                // the wait for that reply takes the place of the one below.
                const char take[3] = {5, (char)seat, 0};
                send(take, 3);
                net_wait_for_reply(5);
                return;
            }
    }
    if (sent)
        net_wait_for_reply(16);
}

void room_news()
{
    const int room = g_lobby_current_room;
    char message[160];
    // A negative room is the main room and is passed as a null name rather than as "".
    const int n = lobby_build_room_news_request(room < 0 ? nullptr : room_name(room), message,
                                                sizeof message);
    // Leaves before any state changes, so the lobby does not wait for an answer to a request that
    // was never sent.
    if (n <= 0)
        return;
    send(message, n);
    g_net_pending_view = LOBBY_VIEW_ENTRY;
    g_lobby_club_news_open = 1;
    net_wait_for_reply(11);
}

// Reads "vugraph.lin" of the program folder into the send buffer after the
// bytes 18 and 2; 0 with the warning shown when it cannot be sent.
int read_vugraph_file(int *length)
{
    char path[MAX_PATH + 20];
    snprintf(path, sizeof path, "%s\\vugraph.lin", g_app_folder);
    FILE *file = fopen(path, "rb");
    if (!file) {
        warn("AE021");
        return 0;
    }
    // The 3 covers the two leading bytes and the closing zero.
    static_assert(LOBBY_VUGRAPH_MAX + 3 <= TBL_SEND_BUFFER_SIZE, "the file fits the send buffer");
    char *text = g_tbl_send_buffer + 2;
    // Reads at most LOBBY_VUGRAPH_MAX bytes, which leaves room for the zero written at text[n].
    const size_t n = fread(text, 1, LOBBY_VUGRAPH_MAX, file);
    fclose(file);
    text[n] = '\0';
    if (!lobby_vugraph_text_ok(text, n)) {
        warn("AE093");
        return 0;
    }
    // The leading bytes go in once the text has passed its check. The length counts them but not
    // the closing zero: a 500-byte file gives 502.
    g_tbl_send_buffer[0] = 18;
    g_tbl_send_buffer[1] = 2;
    *length = (int)n + 2;
    return 1;
}

// The file must load and pass its check before anything is asked or sent. Without a saved status
// the operator is asked for the room, and cancelling there also ends the start with nothing sent.
void operate_broadcast()
{
    int length = 0;
    if (!read_vugraph_file(&length))
        return;
    if (!deal_read_vugraph_status()) {
        g_vugraph_saved_segment = 0;
        util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label,
                       "Room: Open, Closed, Both (O/C/B)?");
        // Presets "B", so confirming the prompt unchanged answers Both; the limit below allows a
        // single character.
        util_copy_text(g_lobby_input_text, sizeof g_lobby_input_text, "B");
        g_lobby_input_box_x = 310;
        g_match_prompt_top = 400;
        g_lobby_input_is_chat = 0;
        g_deal_input_max = 1;
        // Cleared before the prompt because it is read right after; a cancel left from an earlier
        // prompt would otherwise end the start.
        g_match_prompt_cancelled = 0;
        chat_prompt_text();
        if (g_match_prompt_cancelled)
            return;
        g_lobby_vugraph_room = lobby_vugraph_room_answer(g_deal_input_text);
    }
    g_lobby_vugraph_starting = 1;
    char message[64];
    // The request to open the table goes out first and the options follow; message is refilled for
    // the second.
    send(message, lobby_build_broadcast_table_request(g_vugraph_saved_segment, message,
                                                      sizeof message));
    g_net_pending_view = LOBBY_VIEW_TABLE;
    send(message, lobby_build_broadcast_options_request(srv_player_name(g_net_own_player),
                                                        message, sizeof message));
    g_lobby_partner_channel = -1;
    net_wait_for_reply(16);
}


void leave_tourney()
{
    // The call takes no tournament, so it is made while g_srv_current_tourney is still set.
    trn_send_leave_tourney();
    g_srv_current_tourney = nullptr;
    res_clear_board_records();
    lobby_close_all_pages();
    g_lobby_view = LOBBY_VIEW_TOURNEY_LIST;
    // Puts the list back at the row saved in g_tbl_saved_list_top and uses that value up, so it is
    // not applied twice.
    g_lobby_list_top_row = g_tbl_saved_list_top;
    g_tbl_saved_list_top = 0;
    refresh_after_view_change();
}

void run_nav_action(const LobbyNavChoice &c)
{
    char message[64];
    // Each case returns by itself and there is no default, so an action not listed here does
    // nothing.
    switch (c.action) {
    case LOBBY_NAV_NOTHING: return;
    // Unlike LOBBY_NAV_NOTHING, which is silent, this one tells the user.
    case LOBBY_NAV_NO_ACTION: warn("AE019"); return;
    case LOBBY_NAV_BACK: back_command(); return;
    case LOBBY_NAV_HOME: g_lobby_world.go_lobby_home(); return;
    case LOBBY_NAV_CLOSE_PAGES_BACK:
        lobby_close_all_pages();
        back_command();
        return;
    case LOBBY_NAV_MONEY_ROOM_LIST:
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MONEY_BRIDGE_REQUEST, 0);
        return;
    case LOBBY_NAV_MONEY_ROOM_REQUEST: lobby_send_money_room_code(); return;
    case LOBBY_NAV_MONEY_START_TABLE: lobby_start_money_table(); return;
    case LOBBY_NAV_TABLE_FILTER_MENU: lobby_table_filter_menu(); return;
    case LOBBY_NAV_PEOPLE_MENU: lobby_people_menu(); return;
    case LOBBY_NAV_LEAVE_TOURNEY: leave_tourney(); return;
    case LOBBY_NAV_TOURNEY_SUBSTITUTE: trn_offer_substitute(); return;
    case LOBBY_NAV_TOURNEY_FINAL_PAGE: trn_request_tourney_final_page(); return;
    case LOBBY_NAV_TOURNEY_REGISTER: trn_show_tourneyreg(); return;
    case LOBBY_NAV_TOURNEY_PAGE: trn_request_tourney_page(); return;
    case LOBBY_NAV_PARTNERSHIP_DESK: trn_show_partdesk(); return;
    case LOBBY_NAV_TOURNEY_LIST_PAGE: trn_request_list_page(); return;
    case LOBBY_NAV_TEAM_MATCH_DIALOG: trn_show_teammatch_dialog(); return;
    case LOBBY_NAV_TOURNEY_DIALOG: trn_show_tournament_dialog(); return;
    case LOBBY_NAV_BROADCAST_OPERATE: operate_broadcast(); return;
    case LOBBY_NAV_BROADCAST_WEB_PAGE: {
        char address[300];
        snprintf(address, sizeof address, "%s/online/vg.html", g_cfg_help_site);
        app_shell_open_url(g_tbl_main_window, address);
        return;
    }
    case LOBBY_NAV_BTT_DISPLAY: trn_btt_toggle_display(); return;
    case LOBBY_NAV_START_TABLE: start_table(); return;
    case LOBBY_NAV_ROOM_NEWS: room_news(); return;
    case LOBBY_NAV_FIND_PLAYER: lobby_find_player(); return;
    case LOBBY_NAV_SEND_MOVIE:
        g_lobby_input_box_x = 260;
        g_match_prompt_top = IsZoomed(g_tbl_main_window) ? 557 : 407;
        // The window composes a hand (mode 1, the deal stage) or an
        // auction (mode 2, the calls stage) for the chat.
        g_lobby_movie_send_mode = c.arg == 1;
        g_lobby_movie_send_mode2 = c.arg == 2;
        g_movie_edit_stage = c.arg == 2 ? 1 : 0;
        movie_open_window();
        return;
    case LOBBY_NAV_BEGINNER_COURSE:
        lobby_open_course("hands\\wndk\\wndk.lin", LOBBY_VIEW_BEGINNER_COURSE);
        return;
    case LOBBY_NAV_STANDARD_COURSE:
        lobby_open_course("hands\\vrxs\\vrxs.lin", LOBBY_VIEW_ENTRY_MOVIE);
        return;
    case LOBBY_NAV_KESTRUM_DEMO:
        lobby_open_training_rooms();
        return;
    case LOBBY_NAV_SHOW_VIEW:
        g_lobby_view = c.arg;
        g_lobby_list_top_row = 0;
        refresh_after_view_change();
        return;
    case LOBBY_NAV_FIND_GAME:
        send(message, lobby_build_find_game_request(message, sizeof message));
        return;
    case LOBBY_NAV_SORT_DD_LIST:
        // The argument is the sort order, not a view. The view stays, so the list returns to its
        // top and only the scroll bars are updated.
        lobby_sort_view9_list(c.arg);
        g_lobby_list_top_row = 0;
        lobby_update_scrollbars();
        return;
    case LOBBY_NAV_UP_LEVEL: up_one_level(); return;
    case LOBBY_NAV_HOME_BUTTON: show_home_view(c.arg); return;
    case LOBBY_NAV_NEWS_WINDOW:
        // With the news window already open the button sends it a command instead of opening a
        // second one.
        if (g_lobby_news_window)
            SendMessageA(g_lobby_news_window, WM_COMMAND, 2, 0);
        else
            lobby_open_news_window();
        return;
    }
}

void click_nav(int x, int y)
{
    const int slot = take(&g_lobby_nav_pressed, &g_lobby_nav_hover);
    if (slot >= 0 && slot < LOBBY_NAV_SLOTS && inside(g_lobby_nav_rects[slot], x, y))
        run_nav_action(lobby_nav_action(nav_facts(), slot));
    // Set after the action, and even when the release missed the button, so the row count is
    // marked unknown before the repaint.
    g_lobby_row_count = -1;
    tbl_request_repaint(0);
}

} // namespace

int g_lobby_list_scrolled_by_arrow;

// At most one group acts per release, and the order of the tests decides which. A group's handler
// clears only its own indices, so a press still held by a later group stays set until another
// release.
void lobby_on_click(int x, int y)
{
    hide_popups();
    if (g_lobby_picture_pressed >= 0) {
        click_picture(x, y);
        return;
    }
    // A pressed option counts only while the popup is open; otherwise the later groups get their
    // turn.
    if (g_lobby_options_popup_open && g_lobby_options_pressed >= 0) {
        click_options(x, y);
        return;
    }
    if (g_lobby_user_page_pressed >= 0) {
        click_user_page(x, y);
        return;
    }
    if (g_lobby_kib_arrow_pressed >= 0) {
        click_kib_arrow(x, y);
        return;
    }
    if (g_lobby_user_pressed >= 0)
        click_user(x, y);
    else if (g_lobby_kib_cell_pressed > 0)
        click_kib_cell(x, y);
    else if (g_lobby_bubble_pressed >= 0)
        click_bubble(x, y);
    else if (g_lobby_tab_pressed >= 0)
        click_tab(x, y);
    else if (g_lobby_seat_pressed > 0)
        click_seat(x, y);
    else if (g_lobby_bubble_close_pressed >= 0)
        click_close_box(x, y);
    else if (g_lobby_answer_pressed >= 0)
        click_answer(x, y);
    else if (g_lobby_nav_pressed >= 0)
        click_nav(x, y);
    else if (g_lobby_row_pressed >= 0)
        lobby_on_row_click(x, y);
}

void lobby_open_course(const char *file, int view)
{
    // open_file takes no argument, so the file name has to be in place before it is called.
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, file);
    // Empties the old movie text but keeps its buffer, which may not exist yet.
    if (g_lin_movie_text)
        g_lin_movie_text[0] = '\0';
    g_lobby_world.open_file();
    // Set after the file is opened, so the view given holds whatever opening it did to the current
    // one.
    g_lobby_view = view;
    g_lobby_problem_layout = 1;
    g_lobby_deal_index = -1;
    g_tbl_window_hooks.recreate_toolbar();
    book_show_contents();
    lobby_show_banner();
}

void lobby_open_training_rooms()
{
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, "demo.lin");
    g_lobby_world.open_file();
    // As in lobby_open_course, the view follows the opening of the file. Here the ordinary view
    // refresh finishes the change, with no book contents or banner.
    g_lobby_view = LOBBY_VIEW_KESTRUM;
    g_lobby_kestrum_mode = 1;
    g_lobby_problem_layout = 1;
    refresh_after_view_change();
}
