// The user's friends, enemies and private notes, kept in working copies and
// mirrored at once to the server's per-user store (category "FE": one entry
// per friend or enemy, value "F" or "E"; category "PN": one entry per note).
// Window-free: what needs the windows above goes through g_plr_lists_hooks.
#pragma once

#include <cstddef>

#include "core/srv_state.h"

enum {
    PLR_RELATION_FRIEND = 1247, // also the RELATIONSHIP dialog's radio buttons
    PLR_RELATION_NEUTRAL = 1248,
    PLR_RELATION_ENEMY = 1249,
    PLR_LIST_NAMES = 2998,     // most names on the friends (enemies) list
    PLR_LIST_NAME_SIZE = 11,   // a listed name, 10 characters and NUL
    PLR_NOTES = 3000,          // most private notes
    PLR_NOTE_NAME_SIZE = 12,   // a note's name, 11 characters and NUL
    PLR_NOTE_TEXT_MAX = 199,   // most characters of a note typed by the user
    PLR_NOTE_LONG = 200,       // a note from the server this long or longer...
    PLR_NOTE_CUT = 197,        // ...is cut to this many characters
};

// The lists in insertion order; the counts (chat_services.h) go to 0 at
// each login.
extern char g_plr_friends[PLR_LIST_NAMES][PLR_LIST_NAME_SIZE];
extern char g_plr_enemies[PLR_LIST_NAMES][PLR_LIST_NAME_SIZE];
extern int g_plr_friend_count, g_plr_enemy_count;

// One private note: the name (at most 11 characters) and its own heap copy
// of the text. The table is not sorted; g_plr_note_last is the index of the
// last used entry (-1 none).
struct PlayerNote {
    char name[PLR_NOTE_NAME_SIZE];
    char *note;
};
extern PlayerNote g_plr_notes[PLR_NOTES];
extern int g_plr_note_last;

// What the lists need of the program around them; a null entry is skipped.
struct PlrListsHooks {
    void (*send)(const char *message, int length); // one client message, NUL included
    void (*warn)(const char *key);                 // a warning box of a catalogue key
    void (*refresh_lobby)();                       // the lobby's lists and a repaint
    const char *(*hover_name)();                   // the chat name under the pointer
};
extern PlrListsHooks g_plr_lists_hooks;

// The store requests (fields apart by TAB, key lower-cased; owner and flag
// may be null: empty owner, flag "0"). -1 without sending when the category
// or key is null, empty or holds a TAB, or the value is null; else 0.
int plr_store_set(const char *owner, const char *category, const char *key, const char *value,
                  const char *flag);
int plr_store_delete(const char *owner, const char *category, const char *key, const char *flag);

// Applies a relationship (1247 friend, 1248 neutral, 1249 enemy) to a
// player number, or to the hover name (g_tbl_hover_name) for -1; any other
// relation changes nothing. Refused with "AE033"/"AE034" when a list is full.
void plr_set_relationship(int player, int relation);
// Sets, replaces or (empty text) deletes the own note on a player number,
// or on the hover name for -1.
void plr_set_player_note(int player, const char *text);
// The list kind of a name: 1247 friend, 1249 enemy (friends searched
// first), 1248 neither, -1 for a null or empty name.
int plr_name_relationship(const char *name);
// Removes a name from the friends (enemies) list, compared without case on
// 11 characters; 1 when it was there.
int plr_remove_friend_name(const char *name);
int plr_remove_enemy_name(const char *name);
// Appends a name to a list; 0 when the list is full.
int plr_add_friend_name(const char *name);
int plr_add_enemy_name(const char *name);
// The player number of a logged-in user of that name in the lobby's user
// list (without case), 0 when none.
int plr_logged_in_player(const char *name);
// The note of the first entry of that name (without case), null when none.
const char *plr_note_of_name(const char *name);

// A heap copy of at most most characters of text, TABs made blanks (a TAB
// would split the store's entry); null when out of memory.
char *plr_copy_note_text(const char *text, size_t most);
// Frees every note and empties the table; no player keeps a note pointer.
void plr_free_player_notes();

// Also here (declared where their callers look): plr_name_is_friend,
// plr_name_is_enemy, plr_find_player_note (plr_lists.h),
// plr_parse_friend_enemy_list, plr_parse_player_notes (plr_store_answers.h),
// plr_free_player_notes (chat_services.h).
