// The bridge club of the user's own room: the "BRIDGECLUB" dialog and
// whether a table lies in the bridge-club room.
#pragma once

struct TableRecord;

// Runs the "BRIDGECLUB" dialog: edit 0 creates the club, 1 edits it.
void lobby_open_bridgeclub(int edit);
// 1 when the table lies in the bridge-club room.
int lobby_table_in_club_room(const TableRecord *table);
