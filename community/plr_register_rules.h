// The member profile dialog's rules, without a window: the order of the
// checks on OK, the new member's name, the defaults of a registration and
// the account block that follows the password in a registration login.
#pragma once

#include <string>

#include "settings/cfg_profile_messages.h"

enum { PLR_LEVEL_COUNT = 7, PLR_LOGIN_FIELD_MAX = 10 };

// The skill levels in their order (index = level).
extern const char *const g_plr_level_names[PLR_LEVEL_COUNT];

// What OK read from the dialog. The name is the one after
// plr_check_new_name (trailing blanks gone) for a registration.
struct PlrMemberFields {
    int registering = 0;        // 1 NEWUSER, 0 MODUSER
    int name_state = 0;         // plr_check_new_name's result (NEWUSER)
    int fields_fit = 1;         // 0: a field held more than its limit
    const char *name = "";
    const char *password = "";
    const char *confirm = "";
    const char *real_name = "";
    const char *email = "";
    int country = -1;           // list position
    int country_count = 0;      // g_cfg_country_count
};

enum { PLR_NAME_OK = 0, PLR_NAME_BAD_CHARACTER = 1, PLR_NAME_BAD_START = 2 };

// A new member's name, checked from its first character: letters, digits,
// '_' and blanks only (PLR_NAME_BAD_CHARACTER at the first other one);
// when all are allowed, trailing blanks are removed in place and a name
// beginning with a blank or '_' gives PLR_NAME_BAD_START.
int plr_check_new_name(char *name);

// The catalogue key of the first failing check, null when all pass: a
// field longer than its limit "PY004" (only a program can put one there;
// nothing else is checked then); NEWUSER empty name "AE039", a character
// not allowed "AE037", a blank or '_' first "AE041"; empty password
// "AE042"; confirmation different "AE043"; empty real name "AE044"; empty
// e-mail "AE045"; empty name "AE039"; country outside the list "AE046".
const char *plr_member_check(const PlrMemberFields &f);

// A registration's defaults: real name and e-mail "Private", no other
// information, the country at position other (-1 none), level as given.
void plr_default_profile_entry(MemberProfileEntry *entry, int other, int level);

// The account block of a registration login: byte 1 before each of real
// name, e-mail, country name, other information, visibility and level (in
// decimal). A byte 1 inside a text travels as a blank.
std::string plr_account_block(const MemberProfileEntry &entry);
