// A table of the lobby's table list, as the server's messages describe it.
// The table messages fill and extend it; g_srv_player_table gives each
// player's table.
#pragma once

#include "core/srv_notice_fields.h"

struct TableRecord {
    int tag_number;                      // the server's tag; joins of tagged tables are counted
    char tags[2][SRV_TABLE_TAG_SIZE];    // two short tags the table list shows
};
