// The service's own rooms and clubs: a room-name entry that begins with the
// service's abbreviation and '~'. Window-free.
#pragma once

// 1 when entry index (0-99) of room-name list list (0 or 1,
// g_srv_room_names) begins with "VRX" in any case followed by '~'; 0 for
// any other list or entry.
int tbl_is_robot_name(int list, int index);
