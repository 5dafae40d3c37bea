// The server's pictures: up to 30 slots that the lobby shows in its views,
// each a bitmap loaded from "temp" with its name, a further field and a
// text; the slot a view shows; and the tags the server puts on tables.
#pragma once

#include <windows.h>

#include "core/srv_notice_fields.h"

extern HBITMAP g_srv_pictures[SRV_PICTURE_SLOTS]; // null when the slot has none
extern char g_srv_picture_names[SRV_PICTURE_SLOTS][SRV_PICTURE_NAME_SIZE];
extern char g_srv_picture_files[SRV_PICTURE_SLOTS][SRV_PICTURE_FILE_SIZE];
extern char g_srv_picture_texts[SRV_PICTURE_SLOTS][SRV_PICTURE_TEXT_SIZE];
// The picture loader's selector for server slot n (deal_load_bitmap).
enum { SRV_PICTURE_SELECTOR_FIRST = 1000 };

// Slot of the server picture to show for the current lobby view and a
// caller's kind (25, 26 special places, above 80 a view's second picture,
// else the view's own picture); -1 when no picture is available.
int srv_picture_slot(int kind);
// A picture message (15 'y' 8): the slot's fields and its bitmap.
void srv_load_server_picture(const char *message, int length);
// A table-tags message (15 'y' 9).
void srv_set_table_tags(const char *message, int length);
// Deletes every picture and empties the slots (session start).
void srv_clear_pictures();
