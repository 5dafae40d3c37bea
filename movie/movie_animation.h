// The lobby's blink timer (timer 33 of the main window, 62 ms): it runs
// while broadcast tables are listed or the server asks for the blink.
#pragma once

// What decides whether the blink runs.
struct MovieBlinkFacts {
    int broadcast_tables = 0; // g_lobby_broadcast_table_count
    int broadcast_blink = 0;  // g_lobby_broadcast_blink
    int lobby_view = 0;
    int classic_view = 0;     // g_cfg_classic_view
};

// 1 when timer 33 should run.
int movie_blink_wanted(const MovieBlinkFacts &facts);
// Kills timer 33 of the main window and starts it again at 62 ms when
// movie_blink_wanted says so. Called by the lobby after its lists change.
void movie_restart_animation_timer();
