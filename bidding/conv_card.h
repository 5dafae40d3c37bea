// The table's convention cards: the North-South and East-West cards, the
// work card the user edits, what the server said of each side's card, and
// the "CONVCARD" window with its menu, its card files and its responses
// editor (conv_card_win.cpp). The text form is conv_card_rules.h.
#pragma once

#include <windows.h>

#include "bidding/conv_card_rules.h"

// Card 0 North-South, 1 East-West, 2 the work card.
extern ConventionCard g_conv_card_ns, g_conv_card_ew, g_conv_card_work;
ConventionCard *conv_card(int card); // null out of range
// 1 when the side (0 NS, 1 EW) holds a text card from the server.
extern int g_conv_side_has_card[2];
// The web card the server names for a side; an empty name means none.
enum { CONV_WEB_CARD_ID_SIZE = 20, CONV_WEB_CARD_NAME_SIZE = 255 };
extern char g_conv_side_web_card_id[2][CONV_WEB_CARD_ID_SIZE];
extern char g_conv_side_web_card_name[2][CONV_WEB_CARD_NAME_SIZE];
extern int g_conv_web_cards_offered; // 15,'v',22,3: the menu offers the web cards
extern int g_conv_card_feature_on;   // 1 while the server's card editor feature is on
extern int g_conv_shown_card;        // the card the window shows (0, 1 or 2)

// Empties a card; for 0 and 1 also the side's web card name and text-card flag.
void conv_clear_card(int card);
// conv_read_card_text (conv_card_rules.h) reads a text over a card.

// The window: null while it does not exist.
extern HWND g_conv_card_window;
extern HWND g_conv_responses_window;
extern int g_conv_responses_level, g_conv_responses_strain;

// The convention-card toolbar button: its pop-up menu (or, with the card
// feature off, the window at once) and the chosen action.
void conv_run_card_menu();
// Opens the window, or raises it, showing the card (-1: the default card).
void conv_open_card_window(int card);
// Shows a card in the window: caption, "Use" state and every field.
void conv_show_card(int card);
// Reads the window's fields into a card.
void conv_read_card_dialog(int card);
// Fills the 19 lists, sets the edit limits and the "Theirs" state.
void conv_fill_card_combos();
void conv_open_card_file();
void conv_save_card_file();
// The responses editor of the opening whose "..." button was pressed.
void conv_open_responses(int button_id);
// Asks the server for the web cards: 15,'z',22,2.
void conv_request_web_card_list();
