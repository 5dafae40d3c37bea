// The bridge club of the user's own room: the "BRIDGECLUB" dialog and
// whether a table lies in the bridge-club room.
#pragma once

struct TableRecord;

// Runs the "BRIDGECLUB" dialog: edit 0 creates the club, 1 edits it.
// After OK the create, texts and member messages go to the server.
void lobby_open_bridgeclub(int edit);
// 1 when the table lies in the bridge-club room: the room or club the user
// owns (g_lobby_own_club).
int lobby_table_in_club_room(const TableRecord *table);

#include <windows.h>

// The texts read from the dialog on OK, and whether Add or Remove changed
// the member list in the open dialog.
enum { LOBBY_CLUB_DESCRIPTION_SIZE = 500, LOBBY_CLUB_WEB_SIZE = 1024 };
extern char g_lobby_club_description[LOBBY_CLUB_DESCRIPTION_SIZE];
extern char g_lobby_club_web_site[LOBBY_CLUB_WEB_SIZE];
extern int g_lobby_club_members_edited;
INT_PTR CALLBACK lobby_bridgeclub_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
void lobby_bridgeclub_command(HWND dialog, int command);
