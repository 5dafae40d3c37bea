// What a server widget's dialog holds, worked out from the widget message's
// fields without windows: the record's bounded fields, the buttons of its
// button set, the input field and the pick list its definition describes,
// the row of buttons, and which open widget a new pick list replaces.
#pragma once

#include <string>
#include <utility>
#include <vector>

enum {
    LOBBY_WIDGET_TITLE_SIZE = 100,     // the record's fields with their NUL
    LOBBY_WIDGET_TEXT_SIZE = 5000,
    LOBBY_WIDGET_PREFIX_SIZE = 500,
    LOBBY_WIDGET_DEFINITION_SIZE = 5000,
    LOBBY_WIDGET_KEY_SIZE = 100,
    LOBBY_WIDGET_NAME_SIZE = 12,
    LOBBY_WIDGET_CAPTION_MAX = 45,     // a caption from the definition
    LOBBY_WIDGET_BUTTON_WIDTH = 140,
};

// The record's fields of a widget message, each cut to its field.
struct LobbyWidgetSpec {
    int type = 0;      // 1, 3, 4, 5, 6, 7, 8
    int mode = 1;      // 2 modal, otherwise modeless
    int buttons = 0;   // the button set
    int large = 0;     // the web widget opens at 600 by 500
    std::string title, text, prefix, definition, key, player_name;
};
// mode: 1 modeless, 2 modal, 3 and 4 the same and large. buttons: the set
// (the message's button byte already mapped). The definition is text A,
// TAB, text B; for types 1 and 8 text B is the player's name.
LobbyWidgetSpec lobby_widget_spec(int type, int mode, const char *title, const char *text, int buttons,
                                  const char *prefix, const char *text_a, const char *text_b, const char *key);

// An input widget's field: its style (1 one line, else several lines with
// Enter), its maximum length (0 no field) and the button captions.
struct LobbyWidgetInput {
    int one_line = 0;
    int max_length = 0;
    std::vector<std::string> captions;
};
LobbyWidgetInput lobby_widget_input(const std::string &definition);

// A pick list: several selections allowed, OK only once something is
// chosen, and its entries (shown text, answer value).
struct LobbyPickList {
    bool multiple = false, need_selection = false;
    std::vector<std::pair<std::string, std::string>> entries;
};
LobbyPickList lobby_widget_pick_list(const std::string &definition);

// One button: its command id and its caption, a catalogue key or (captions
// from the definition) the text itself.
struct LobbyWidgetButton {
    int id;
    std::string caption;
    bool is_key;
};
// The buttons of the widget's set; web widgets (6, 7) have the one button 2.
std::vector<LobbyWidgetButton> lobby_widget_buttons(const LobbyWidgetSpec &spec);

// The left edges of a row of n buttons 140 pixels wide across 530 pixels
// (630 for a pick list), with equal gaps before, between and after them.
std::vector<int> lobby_widget_button_lefts(int n, bool pick_list);

// The open widget a new one replaces: for a pick list, the first open pick
// list with the same key (index into open, given as type and key); -1 none.
int lobby_widget_replaced(const std::vector<std::pair<int, std::string>> &open, int type,
                          const std::string &key);
