// The rules of the user list and of the player records that the user
// messages keep: the lobby's sorted order, the profile text, the broadcast
// seat profile, the recent private partners, the restyling of a leaver's
// chat lines and the lobby list's scroll limit. Window-free: the callers
// pass the tables they work on.
#pragma once

#include <cstddef>

#include "core/srv_state.h"

// Compares two user names as the user list orders them: upper-cased copies
// over at most 11 characters. <0, 0 or >0.
int srv_compare_names(const char *a, const char *b);

// The user list and the tables its order reads. sorted holds count entries;
// entry 0 is always the user.
struct SrvUserList {
    const char (*names)[SRV_NAME_SIZE]; // by player number
    const int *status;                  // first status digit, 2 staff
    const int *friend_flag;             // 1 on the friends list
    int *sorted;
    int count;
    int capacity; // entries sorted has room for
};

// Places a newcomer whose entry the count already includes (it is the last
// slot, count - 1). Scanning entries 1 .. count - 2: a listed player of the
// same name (or number) ends the scan and the newcomer is not placed (0 is
// returned; the caller puts its counts back); staff entries are passed over;
// the newcomer goes before the first other entry with its friend flag and a
// greater name, or, a friend, before the first entry that is no friend.
// Without a place it stays last. 1 when placed. A count outside
// 2..capacity places nothing and returns 0.
int srv_insert_sorted_player(SrvUserList &list, int player);

// Moves a player who became staff into the staff group at the head of the
// list (after entry 0), before the first non-staff entry or the first staff
// entry whose name is not below his; the count is unchanged. A player not
// in entries 1 .. count - 1 is left alone.
void srv_move_staff_player(SrvUserList &list, int player);

// Takes a player out of the list (later entries move down by one; the
// count is the caller's); the position it held, or -1 when not listed.
int srv_remove_sorted_player(int *sorted, int count, int player);

// A profile as MSG_PLAYER_PROFILE carries it: text field 1, byte 1, text
// field 2, byte 1, country name, byte 1, free text, byte 1, then three digit
// characters (status, second status, level).
enum { SRV_COUNTRY_NAME_SIZE = 30 };
struct SrvProfileFields {
    char text30[SRV_TEXT30_SIZE];
    char text40[SRV_TEXT40_SIZE];
    char country[SRV_COUNTRY_NAME_SIZE];
    char info[SRV_INFO_SIZE];
    int status;  // 0..9; a missing or non-digit character reads 0
    int status2; // 0..9, the same
    int level;   // 0..8: below '0' reads 0, above 8 reads 8
};
// Parses the profile from its first field; reads at most length bytes and
// stops at a NUL. Fields longer than their width are cut to it; a profile
// without its separators ends at the NUL (the later fields stay empty).
void srv_parse_profile(const char *text, size_t length, SrvProfileFields &out);
// The country name a profile means: three old names are given their
// current form ("The Netherlands", "Venezuala", "Yugoslavia"); any other
// name is returned as it is.
const char *srv_profile_country_name(const char *name);

// A broadcast seat's profile (15, '.', room + 1, seat, fields). Each field
// is copied up to and including its separator ('|'; the final NUL for the
// free text), at most 30, 40, 30 and 100 characters, and the last character
// copied becomes the NUL: a field that fills its limit without a separator
// keeps one character less and the next field starts right after it.
struct SrvSeatProfile {
    int room;    // 0 open, 1 closed
    int seat;    // 1..4
    int cleared; // 1 when the message clears the seat's profile
    char text30[SRV_TEXT30_SIZE];
    char text40[SRV_TEXT40_SIZE];
    char country[SRV_COUNTRY_NAME_SIZE]; // "The Netherlands" already renamed
    char info[SRV_INFO_SIZE];
};
// Reads the whole message (length bytes); 0 when its room or seat is out of
// range (nothing to store), else 1.
int srv_parse_seat_profile(const unsigned char *message, size_t length, SrvSeatProfile &out);

// The recent private partners, SRV_RECENT_PARTNERS slots, 0 empty. Noting a
// partner: never the user; the first empty slot takes him; already listed,
// nothing changes; all slots taken by others, the list moves up by one (the
// tenth is dropped) and he goes first.
void srv_note_partner(int *slots, int own_player, int player);
// Forgetting: his slot is emptied and the later slots close the gap.
void srv_forget_partner(int *slots, int player);

// Restyles the chat lines of a user who left: in text (length characters at
// most, up to its NUL), each line class code 9, 7 or 11 whose sender (from
// the fourth character after the code, at most 14 characters, ending before
// ':', "->" or " (") equals name exactly becomes class 10 with style 'B' (the
// style letter is the third character after the code). Returns the lines
// changed.
int srv_restyle_leaver_lines(char *text, size_t length, const char *name);

// The highest first row of the lobby's user list: shown_users /
// (visible_rows - 1) - 3 - 4 * k - 2 * wide. A list of one row or less
// counts as two rows (no division by zero).
int srv_lobby_scroll_limit(int shown_users, int visible_rows, int k, int wide);
