// The LOGIN dialog: user name, password and the two switches, filled into
// the session globals before the connect; and the per-user store request.
#pragma once

#include <windows.h>

enum {
    PLR_LOGIN_NAME = 1135, PLR_LOGIN_PASSWORD = 1128, PLR_LOGIN_INVISIBLE = 1129,
    PLR_LOGIN_REMEMBER = 1132, PLR_LOGIN_REGISTER = 1133, PLR_LOGIN_OPEN = 1382,
    PLR_LOGIN_HELP = 1071, PLR_CMD_SESSION_LOG = 40156, PLR_CMD_HELP = 1071,
};

extern HWND g_plr_login_dialog;       // the dialog while it is open
extern int g_net_login_refusal;       // refusal code of the last login, 4 registers

INT_PTR CALLBACK plr_login_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The user name as typed with its leading and trailing blanks removed.
void plr_trim_login_name(const char *typed, char *name, int size);
// Asks the server's per-user store for a category; -1 without sending when
// the category is empty or holds a TAB.
int plr_store_request_category(const char *owner, const char *category, const char *flag);
