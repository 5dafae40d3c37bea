// The chat dialog's decisions without windows: which mail names may be
// given, the items of the "Chat to:" list and the one first selected, the
// recipient an OK resolves to, the refusals of that OK and the caption.
// The dialog code (chat_prompt.cpp) reads the session into these facts.
#pragma once

#include <string>
#include <vector>

enum {
    CHAT_TO_DIALOG_CHOICE = -40112, // the list's choice, resolved on OK
    CHAT_TO_RHO_CHOICE = -40113,
    CHAT_TO_LHO_CHOICE = -40114,
    CHAT_TO_OPPONENTS_CHOICE = -40115,
    CHAT_PRESET_LOBBY = -40144,     // list presets, used only while opening
    CHAT_PRESET_KIBITZERS = -40145,
    CHAT_PRESET_EVENT = -1154,
    CHAT_MAIL_NAMES_MAX = 10,
    CHAT_LIST_TEXT_MAX = 19,
};

// False when the "Leave mail for:" text holds a byte the server uses as a
// separator or a wildcard ('|', '/', '\', '.', ',', '&', '$', '#', '%', '*')
// or a control byte 1..31. Blanks are allowed.
bool chat_mail_names_allowed(const char *names);

// One item of the "Chat to:" list.
enum ChatItemKind {
    CHAT_ITEM_TABLE,     // "AD205"
    CHAT_ITEM_EVENT,     // "AD209" (tournament) or "AD208" (room)
    CHAT_ITEM_LOBBY,     // "AD204", or "AD233"/"AD234" while a lecture is shown
    CHAT_ITEM_KIBITZERS, // "AD206"
    CHAT_ITEM_STAFF,     // "AD207"
    CHAT_ITEM_NAME,      // a player's name, or "LHO" / "RHO" / "Opponents"
};
struct ChatItem {
    ChatItemKind kind;
    std::string text; // catalogue key for the fixed items, else the text shown
};

// A recent correspondent and whether he sits at the user's table.
struct ChatCorrespondent {
    std::string name;
    bool seated_at_own_table = false;
};

struct ChatListFacts {
    int recipient = CHAT_TO_DIALOG_CHOICE;
    bool at_table = false;         // lobby view -4
    bool in_chat_room = false;     // lobby view 8
    bool seated = false;
    bool tourney_current = false;
    bool room_current = false;     // a current room (not -1)
    bool money_room = false;       // the current room is a money room
    bool lecture_shown = false;    // lecture hall (view 4) showing a lecture
    bool own_lecture = false;      // ... given by the user
    bool staff = false;
    bool kibitz_chat = false;      // the table lets kibitzers talk to players
    std::string recipient_name;    // the player's name for a player recipient
    std::vector<ChatCorrespondent> recent; // up to 10, in order
};

// The items of the list in their order (empty for recipients with none).
std::vector<ChatItem> chat_recipient_items(const ChatListFacts &facts);

// The item first selected for a preset recipient: the kibitzers, the
// tournament or the lobby item for their presets (item 0 when the list has
// none); 0 otherwise.
int chat_initial_item(int recipient, const std::vector<ChatItem> &items);

// The recipient an OK resolves the list choice to: item 0 stays the dialog
// choice ("here"); the event, lobby, kibitzers and staff items their codes;
// a name item and typed text (sel -1) stay the dialog choice, for the caller
// to look the name up.
int chat_resolve_item(int sel, const std::vector<ChatItem> &items);

// What an OK with a list recipient is refused for, in the order checked.
struct ChatOkFacts {
    int recipient = CHAT_TO_DIALOG_CHOICE; // after resolving
    int sel = 0;
    int kibitzer_count = 0;
    bool at_table = false;
    bool in_chat_room = false;
    bool partner_blocked = false;  // chatting to the partner is not allowed now
    bool recipient_at_duplicate = false;
    bool movie_attached = false;
};
// The catalogue key of the first refusal that applies ("AE148", "AE095",
// "AE097", "AE132", "AE149"), or null.
const char *chat_ok_refusal(const ChatOkFacts &facts);

// The dialog's caption: "AD203" text with no selection, "AD210" text for the
// lobby or staff item, else "AD200" text, a blank and the selected text.
std::string chat_caption(bool has_selection, const std::string &selected, const std::string &lobby_text,
                         const std::string &staff_text, const std::string &no_choice_text,
                         const std::string &chat_to_text, const std::string &everyone_text);
