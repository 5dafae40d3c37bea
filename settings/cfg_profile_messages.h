// What the options sheet's PROFILE and GENERAL pages send and read, without
// a window: the member profile as last entered, the account update, the
// "Be right back" switch, the language request, the trim of the free text
// and the tooltip delays typed in tenths of a second. The profile dialog of
// the players' code builds the same account update from the same entry.
#pragma once

#include <cstddef>

enum {
    CFG_ACCOUNT_UPDATE_MAX = 400, // the longest account update, its NUL included, fits
    CFG_BRB_MESSAGE_SIZE = 5,     // 15, 50 + state, the player's two bytes, NUL
    CFG_LANGUAGE_REQUEST_SIZE = 6, // 15, 'z', 6, two code letters, NUL
    CFG_PROFILE_NAME_MAX = 30,
    CFG_PROFILE_EMAIL_MAX = 40,
    CFG_PROFILE_INFO_MAX = 100,
    CFG_PROFILE_PASSWORD_MAX = 10,
    CFG_DELAY_TEXT_MAX = 8,       // characters of a delay edit that are read
};

// The own member profile as last entered (the PROFILE page and the member
// profile dialog fill it; the registration reads it).
struct MemberProfileEntry {
    char real_name[CFG_PROFILE_NAME_MAX + 1];
    char email[CFG_PROFILE_EMAIL_MAX + 1];
    int country;          // index into the country list; -1 none chosen
    char country_name[30];
    char info[CFG_PROFILE_INFO_MAX + 1]; // "Other information", trimmed
    int visibility;       // 0 hidden, 1 shown to members, 2 staff
    int level;            // skill level 0..6; -1 none chosen
};

// The values an account update is sent for: it goes to the server only when
// one of them differs from what the server already knows.
struct CfgAccountValues {
    const char *real_name;
    const char *password;
    const char *country_name;
    const char *email;
    const char *info;
    int visibility;
    int level;
};
// 1 when any of the seven values differs (texts compared exactly; a null
// text reads as "").
int cfg_account_values_differ(const CfgAccountValues &before, const CfgAccountValues &after);

// Removes blanks, carriage returns and line feeds from the end of text, then
// from its beginning, in place.
void cfg_trim_profile_info(char *text);

// MSG_ACCOUNT_UPDATE: 19, the login name, 1, the password, then 1 before each
// of real name, e-mail, country name, other information, visibility and
// level (both in decimal), and the NUL. A byte 1 inside a text field would
// split the fields at the server: it travels as a blank. Returns the length
// with the NUL, 0 when out is too small (out is then wiped). The caller
// wipes out after sending: it holds the password.
size_t cfg_build_account_update(char *out, size_t out_size, const char *login, const char *password,
                                const MemberProfileEntry &entry);

// MSG_SET_BE_RIGHT_BACK for player (his number in the two player bytes):
// 15, 51 on or 50 off, n / 253 + 1, n % 253 + 1, NUL. Returns its length with
// the NUL (5), 0 for a number the two bytes cannot carry (below 1 or above
// 64,008).
size_t cfg_build_brb_message(unsigned char out[CFG_BRB_MESSAGE_SIZE], int player, int on);

// MSG_CLIENT_REQUEST sub-code 6, the interface language: 15, 'z', 6, the
// two-letter code, NUL. Returns the length with the NUL, 0 for a code that
// is not two characters.
size_t cfg_build_language_request(char out[CFG_LANGUAGE_REQUEST_SIZE], const char *code);

// A tooltip delay typed in tenths of a second as milliseconds: the first 8
// characters read as a number (no digits: 0), clamped to 0..100 tenths,
// times 100.
int cfg_delay_from_text(const char *text);
