// The lobby's hit groups: which painted item lies under the pointer and may
// be hovered, and which one a press takes. Every group is one row of a data
// table (its rectangles, hovered and pressed indices, guard, pop-up delay,
// sound on entering, repaint kind); the rules shared by hover and press are
// small predicates over a plain snapshot of the lobby (LobbyHitState), so
// the decisions are window-free. lobby_hit_win.cpp fills the snapshot from
// the globals, plays the sounds, repaints and runs the timers.
#pragma once

#include "lobby/records/lobby_records.h"

// The groups in the order the hover search visits them.
enum LobbyHitGroup {
    LOBBY_HIT_OPTIONS,      // view-options pop-up
    LOBBY_HIT_ANSWERS,      // accept / reject of another player's request
    LOBBY_HIT_BUBBLES,      // chat bubbles
    LOBBY_HIT_CLOSE_BOXES,  // the bubbles' close boxes
    LOBBY_HIT_RESULT_ROWS,  // end-of-board result rows
    LOBBY_HIT_SEATS,        // seat name tags at a table, screen slots 1..4
    LOBBY_HIT_TABS,         // table tab items
    LOBBY_HIT_PICTURES,     // the server's header and page pictures
    LOBBY_HIT_USER_PAGE,    // user grid page arrows
    LOBBY_HIT_USERS,        // user-name grid
    LOBBY_HIT_NAV,          // navigation buttons
    LOBBY_HIT_ROWS,         // rows of the list pane (and seats within them)
    LOBBY_HIT_KIBITZERS,    // the table's kibitzer grid
    LOBBY_HIT_GROUPS
};

// Which delay setting starts a group's hover pop-up (timer 77).
enum LobbyHitDelay {
    LOBBY_DELAY_NONE,
    LOBBY_DELAY_SEAT,         // g_cfg_seat_profile_delay
    LOBBY_DELAY_BUTTON,       // g_cfg_button_profile_delay
    LOBBY_DELAY_LOBBY,        // g_cfg_lobby_profile_delay
    LOBBY_DELAY_ROW,          // by the list: club, other list or tournament rows
    LOBBY_DELAY_KIBITZER,     // g_cfg_kibitzer_profile_delay
};

// What a change of a group's hovered item repaints.
enum LobbyHitRepaint {
    LOBBY_REPAINT_LOBBY,      // the whole lobby area
    LOBBY_REPAINT_ITEMS,      // the old and the new item's rectangles
};

// The player facts the seat, user-grid and row rules read. The window side
// fills them from the player tables; 0 is "no".
struct LobbyHitPlayer {
    int robot;             // a robot account
    int visible;           // lobby_money_player_visible
    int may_chat;          // trn_may_chat_with_player allows chat
    int at_own_table;      // seated at the user's table
    int partner;           // the user's partner at his table
    int at_tourney_table;  // seated at a tournament table
    int broadcast_name;    // his seat has a broadcast seat name
};

// A seat of a table row of the list pane or of the user's table.
struct LobbyHitSeat {
    int seat;              // seat number 1..4 (a table's seats by screen slot, a row's by position)
    int player;            // 0 empty
    int reserved;          // a reserved name is set for the seat
    int reserved_for_me;   // the reserved name is the user's
    LobbyHitPlayer facts;  // of player; zero when empty
};

// What one painted table row offers the row rules.
struct LobbyHitRow {
    int present;            // a table row (else a room, tournament or text row)
    int host;               // host's player number
    LobbyHitPlayer host_facts;
    int kibitzers_allowed;  // the table lets kibitzers watch
    int kibitzers_chat;     // ... and chat with the players
    int my_reserved_elsewhere; // the user holds a reservation at another seat
    int money;              // a money-room table
    int tourney_started;    // tournament rows: started
    int tourney_open;       // tournament rows: desk or registration open
    int own_table;          // the row is the table of a broadcast operator
    LobbyHitSeat seats[5];  // [1..4] by seat position of the row (lobby_column_seat)
};

// The snapshot of the lobby the hover and press searches read. Rectangles
// stay in the records of lobby_records.h (and the table's seat tags, given
// here); everything else the rules ask is a plain number.
struct LobbyHitState {
    int view;                  // g_lobby_view
    int page_layout;           // the page layout (not classic) is shown
    int large_layout;          // maximised, wide client or big deal not 1
    int pending_view;          // g_net_pending_view
    int bidding_box_hovered;
    int news_button_pressed;
    int table_item_active;     // a painted button of the table window is pressed or hovered
    int chat_line_typing;      // the inline chat line at the table is being typed
    int lecture_showing;       // g_lobby_lecture_showing
    int problem_shown;         // table view mode 2 with a chapter
    int web_page_shown;        // an embedded web page fills the left area
    int options_popup_open;
    int options_opener_nav;    // navigation slot that opened the pop-up, -1 none
    int money_room;            // the current room is a money room
    int money_access;          // the user has money-bridge access
    int staff;                 // first status digit 2
    int staff_invisible;       // staff logged in invisibly

    // At a table (view -4 and the lobby parts of a table).
    int at_table;
    int table_kind;            // game kind of the user's table
    int partnership_bidding;   // the table is a partnership-bidding table
    int seated;                // the user sits (own seat 1..4, else 0)
    int own_seat;
    int deal_running;
    int partners_may_talk;     // trn_chat_partner_allowed
    int hosts_teaching_table;
    int kibitz_chat;           // g_setup_kibitzer_chat
    int broadcast_operator;    // the user operates a broadcast
    int hosts_table;
    int request_waits;         // a claim, undo or redeal of another player waits
    int top_request_waits;     // a claim or undo of the player shown at the top waits
    int open_tab;              // g_lobby_table_tab
    int pictures_of_cards;     // g_cfg_pictures_of_cards
    int big_deal;              // g_cfg_big_deal
    const LobbyRect *seat_rects; // [1..4] the seat name tags by screen slot
    LobbyHitSeat table_seats[5]; // [1..4] by screen slot
    int bubble_hidden[LOBBY_BUBBLE_SLOTS]; // slot not shown, sender gone or a request bubble
    int kib_first_column;

    // Tournaments.
    int tourney_current;       // a tournament is current
    int tourney_role;          // trn_user_tourney_table_role
    int tourney_flag_field;    // integer of wire field 15
    int tourney_director;      // the user directs it
    int tourney_flagged;       // lobby_current_tourney_flagged
    int tourney_started;
    int tourney_run_state;     // 0 not started, 1 running, 2-3 finishing
    int tourney_flag_digit;    // its flag digit is set
    int tourney_registered;    // the user is registered
    int registration_closed;
    int desk_closed;
    int tourney_mode;          // view 12 lists tournaments (not team matches)
    int host_rights;           // trn_has_host_rights
    int find_game_on;          // g_lobby_find_game_on
    int btt_offered;           // the big-team display is offered and off (view 3's green slot)
    int sort_column;           // view 9: current sort column
    int broadcast_tables;      // view 3 has broadcast tables
    int nav_count;             // g_lobby_nav_count_classic / _page of the view

    // Pictures: 1 when the slot has a link, resp. a tip text.
    int picture_link[2];
    int picture_tip[2];

    // The user grid: facts of each painted entry's player (null: none).
    const LobbyHitPlayer *user_facts; // [0..g_lobby_cell_index]
    // The list pane's table rows (null: none), by row.
    const LobbyHitRow *rows;
    // The seat-position hit test of a painted row (lobby_hit_seat); null: none.
    int (*hit_seat)(int row, int position, int x, int y);
};

// A group's guard: may item be hovered (press 0) or pressed (press 1).
typedef int (*LobbyHitGuard)(const LobbyHitState &s, int item, int press);

// One row of the group table.
struct LobbyHitGroupInfo {
    LobbyHitGroup id;
    const LobbyRect *rects;  // the painter's rectangles by item
    const LobbyRect *pair[2]; // groups of two separate rectangles (pictures, page arrows)
    // Neither: the seat tags of the snapshot (seats) or the grid (kibitzers).
    int capacity;            // items the array holds
    const int *count;        // items painted (null: capacity)
    int count_plus;          // added to *count (the user grid records its last index)
    int first;               // first item index (seats: 1)
    LobbyHitGuard guard;
    int *hover;              // hovered index, -1 none
    int *pressed;            // pressed index, -1 none (null: the group is never pressed)
    LobbyHitDelay delay;
    int sound_on_enter;      // SOUND_MOUSEOVER plays on entering an item
    LobbyHitRepaint repaint;
};

// The group table in hover order (LOBBY_HIT_GROUPS rows).
const LobbyHitGroupInfo *lobby_hit_groups();

// 1 when some group other than skip has a pressed item.
int lobby_hit_any_pressed(int skip);

// The rules shared by hover and press.
int lobby_hit_nav_skipped(const LobbyHitState &s, int slot);
int lobby_hit_tab_allowed(const LobbyHitState &s, int item, int press);
int lobby_hit_table_seat_hoverable(const LobbyHitState &s, int slot);
int lobby_hit_table_seat_pressable(const LobbyHitState &s, int slot);
int lobby_hit_user_hoverable(const LobbyHitState &s, int entry);
int lobby_hit_user_pressable(const LobbyHitState &s, int entry);
int lobby_hit_kib_cell(const LobbyHitState &s, int x, int y);

// The row and seat rules of a table row: the seat position taken (0 the
// table itself, -1 the press or hover is dropped), the seat dropped to 0
// where the rules keep the row without it.
struct LobbyRowChoice {
    int keep;      // the row stays hovered / pressed
    int seat;      // seat position 1..4 (or more in money rooms), 0 none
    int player;    // the hovered player (seat's, or host)
};
LobbyRowChoice lobby_hit_row_choice(const LobbyHitState &s, int row, int x, int y,
                                    int press, int only_seat);

// The item of a group under (x, y) that passes its guards, -1 none; while
// the group has a pressed item only that one is found.
int lobby_hit_find(const LobbyHitState &s, LobbyHitGroup group, int x, int y);

// What a mouse move changed.
struct LobbyHoverResult {
    int changed_group;       // the group whose hovered item changed, -1 none
    int old_item, new_item;
    int entered;             // a new item was entered (not -1)
    int sound;               // play SOUND_MOUSEOVER
    LobbyHitDelay delay;     // the delay setting of the entered item's group
    int repaint_lobby;       // repaint the whole lobby area
};
// The hover search over all groups: updates the hovered indices.
LobbyHoverResult lobby_hit_hover(const LobbyHitState &s, int x, int y);

// What a press took.
struct LobbyPressResult {
    int group;               // the group pressed, -1 none
    int item;
    int sound;               // play SOUND_BUTTON
    int start_repeat;        // start timer 22 (tab scroll arrows)
    int popup_now;           // show the item's pop-up at once
    int close_options;       // the press closes the view-options pop-up
    int cancel_chat_line;    // the press only cancels the inline chat line
};
LobbyPressResult lobby_hit_press(const LobbyHitState &s, int x, int y);

// The timer-77 rule: what to do on entering an item with a delay setting of
// delay_ms. Returns the milliseconds to start timer 77 with, 0 to show the
// pop-up at once; *tip_item receives the recorded item (negated when shown
// at once); resting on an item already shown (tip equal to -item) gives -1:
// nothing to start.
int lobby_hit_popup_delay(int delay_ms, int item, int current_tip, int *tip_item);

// Window side (lobby_hit_win.cpp): the main window's mouse handlers.
enum {
    LOBBY_HOVER_TIMER = 77,   // hover pop-up delay
    LOBBY_REPEAT_TIMER = 22,  // held scroll arrow of the table tabs
};
extern int g_lobby_hover_tip_group;   // group of g_lobby_hover_tip_item, -1 none
// The hover pop-up of a group's item is shown (lobby_hover_popup_win.cpp).
extern int g_lobby_popup_group, g_lobby_popup_item;
void lobby_show_hover_popup(int group, int item);
int lobby_on_mouse_move(int x, int y);
int lobby_on_button_down(int x, int y);
void lobby_reset_hover();
// Timer 77 and timer 22 of the main window.
void lobby_on_hover_timer();
void lobby_on_repeat_timer();
