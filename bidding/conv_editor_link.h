// The bidding-editor link: up to three copies of the editor program
// "tabrisk.exe" from the program folder, one per card slot (0 the
// North-South card, 1 the East-West card, 2 the work card the user edits).
// Commands go through the slot's shared block "VRX-FD-SPACE-<slot>" and
// message 1163 to the editor's window; answers come back on the editor's
// standard output, announced by 1163 to the main window (tbl_on_editor_link).
// The card exchange with the server is conv_editor_link_exchange.cpp; what
// the link needs of the folders above is the world record below.
#pragma once

#include <windows.h>

#include "bidding/conv_editor_link_rules.h"

enum { CONV_EDITOR_SLOTS = 3, CONV_EDITOR_MEMORY_SIZE = 10000 };
struct CardEditorLink {
    HANDLE process;          // the editor process the client started, null none
    DWORD process_id;        // its id, recorded at the start: 1163 senders are checked against it
    int start_state;         // 0 idle, 1 start under way, -1 cancelled
    int quit_by_client;
    int commands_queued;
    HANDLE stdin_write, stdout_read;
    HANDLE memory;           // "VRX-FD-SPACE-%i"
    char *view;              // its CONV_EDITOR_MEMORY_SIZE bytes
    HWND editor_window;      // announced by the editor (1163, 1000 + slot)
    char output[CONV_EDITOR_MEMORY_SIZE];
    char saved_path[500], saved_description[100];
    char pending_text[500];  // card file to load, or (slot 2) the waiting work-card command
    int pending;
    int pending_request;     // slots 0 and 1: download request number, -1 none
};
extern CardEditorLink g_conv_editor_links[CONV_EDITOR_SLOTS];

// What the link reads and does above the bidding aids (app/conv_editor_hooks.cpp).
struct ConvEditorWorld {
    void (*read_auction)(ConvAuction *auction); // grid rounds 1..20, start column, vulnerability
    void (*auction_position)(int *round, int *seat); // the cell of the next call
    int (*deal_phase)();
    int (*first_card_to_come)();                // the play has not started
    int (*bidbox_seat)();                       // the seat whose bidding box is open, 0 none
    int (*hosts_teaching_table)();
    int (*tourney_id)();                        // the event the card goes with, 0 none
    int (*table_host)();                        // the host of the user's table, 0 none
    const char *(*table_host_name)();
    unsigned long (*file_checksum)(const char *path); // CRC-32, 0 for no file
    // Asks the server for a card file: the request number, -1 when not sent.
    int (*fetch_card)(const char *descriptor);
    void (*add_chat_line)(const char *line);
    void (*open_help)(HWND owner, const char *page);
    HFONT (*dialog_font)();
    int *(*option)(int index);                  // CONV_OPTION_* below
    void (*header_colours)(COLORREF *fill, COLORREF *text);  // MOUSE_DOWN
    void (*vulnerability_brushes)(HBRUSH *not_vul, HBRUSH *vul);
    int (*pictures_of_cards)();
    SIZE (*suit_sign_size)(HDC dc, int suit);        // suit 1 S .. 4 C in the selected font
    void (*draw_suit_sign)(HDC dc, int x, int y, int suit);
};
enum {
    CONV_OPTION_FUTURE, CONV_OPTION_YOU, CONV_OPTION_PARTNER, CONV_OPTION_OPPS, CONV_OPTION_KIBITZ,
    CONV_OPTION_DISPOSITION, CONV_OPTION_LENGTH, CONV_OPTION_OUTCOMES, CONV_OPTION_COUNT
};
extern const ConvEditorWorld g_conv_editor_world;

// The explanations: by round 1..20 and seat column 1..4 (heap texts, null
// none); the possible calls' meanings are conv_extra_explanation (robot_services.h).
extern char *g_conv_call_explanations[CONV_ROUNDS + 1][5];
// The card descriptor last published.
extern char g_conv_published_card[1100];

// Starts the slot's editor (nothing while the card feature is off).
void conv_start_editor(int slot);
DWORD WINAPI conv_editor_thread(LPVOID slot);
void conv_post_editor_command(int slot, int command, const char *text);
// An answer the editor announced: slot (plus 100 for a file answer), byte count.
void conv_read_editor_output(int code, int count);
void conv_create_editor_memory(int slot);
void conv_close_editor_memory();
// Command 10: the default and the user's card folders.
void conv_send_card_folders(int slot);
void conv_send_work_card_command();
// Tells the open North-South and East-West editors to hide.
void conv_hide_editor_windows();
// The auction up to (round, seat) to the call's side's editor (slot -1) or
// to the work card's (2); kind 1 shows the meaning in the editor, 0 asks
// for the explanation, 2 for the possible call (level, strain).
void conv_send_auction_to_editor(int slot, int round, int seat, int kind, int level, int strain);
void conv_show_editor_meaning(int slot);
// The last call's explanation (force 1: also for the user's own call).
void conv_request_last_call_explanation(int force);
void conv_request_auction_explanations();
// Frees the explanations of rounds a..b and seats c..d (-1: 1, 20, 1, 4).
void conv_free_call_explanations(int a, int b, int c, int d);

// The card exchange (conv_editor_link_exchange.cpp).
void conv_handle_card_message(const char *text);
void conv_publish_saved_card(int choice); // 0 ask (teaching host), 1 NS, 2 EW
void conv_upload_card_file(const char *request);
void conv_fetch_side_card(int side, const char *descriptor);
void conv_load_side_card(int side, const char *path);
void conv_drop_side_card(int side, int by_editor);
int conv_is_my_table_host(int player, const char *name);
// A card file fetched for a side has come whole (request is the fetch's
// number): written into the user's card cache only, and loaded into the
// side's editor; 0 when no side waits for that number.
int conv_take_fetched_card(long long request, const char *bytes, size_t count);
// The fetch of request was refused or came broken: the side stops waiting.
void conv_forget_card_fetch(long long request);
