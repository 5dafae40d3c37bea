// Shared globals of the client core that the window-free code reads: session
// and seat state kept by the server-message handling, the text buffers made
// at start-up, and the flags the movie interpreter sets for the window.
#pragma once

enum { APP_TEXT_BUFFER_SIZE = 100000, APP_MOVIE_TEXT_SIZE = 500000 };

// The movie text (500,000 bytes): a fixed buffer of this file, never null.
// The movie code knows it as g_lin_movie_text; the server link collects a
// long deal record into it.
extern char g_app_movie_text[APP_MOVIE_TEXT_SIZE];

// Movie commentary (100,000 bytes): a fixed buffer of this file, never null,
// so the movie code works before start-up and in tests.
extern char *g_app_text_buffer_b;
extern int g_app_text_length;       // length of the movie text (end of page 1)
extern int g_app_bubble_prompt;     // new commentary shown offline
extern int g_app_robot_stop;        // request to the robot engine thread
// Short seat labels by seat (1 "South" .. 4 "East"), never translated: the
// first letter names the declarer in result lines.
extern char g_app_seat_letters[5][6];

extern int g_net_online;            // 1 while connected and logged in
extern int g_net_own_seat;          // 1-4 at the current table, -1 not seated
extern int g_net_claimer_seat;      // seat of a pending claim at the table, 0 none
extern int g_net_table_kind;        // kind of the current table, -1 none
// Explanation sent with the user's next call (the edit holds 49 bytes).
extern char g_net_call_explanation[50];
extern int g_srv_table_not_own;     // 1 while the table shown is not the user's own
extern int g_srv_deal_running;      // a server deal is running at the table
// 4333 while an online deal is bid or played, the document mode while the
// practice quiz runs on a deal, 0 otherwise: positive while a call may be
// entered into the loaded deal.
extern int g_srv_deal_state;
extern int g_srv_set_ended;         // the table's deal set ran out
extern int g_srv_show_own_hand;     // next deal shows the own hand
extern int g_srv_own_item_pos;      // text position of the own seat's next mb/pc
