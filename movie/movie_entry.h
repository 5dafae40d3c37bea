// The movie window's deal entry and replay, window-free: the auction's
// analysis, the card-by-card replay and taking cards back. The window's
// keys, mouse and timers (movie/win) call these.
//
// Seats 1 South, 2 West, 3 North, 4 East; suits 1-4 S H D C; ranks 2-14.
#pragma once

// Analyses g_movie_auction: contract, declarer, dummy; a complete auction
// with a contract moves to the play stage with the opening leader to play.
void movie_analyse_auction();
// Every played card back to its owner; replay at its start.
void movie_rewind_play();
// Plays the next recorded card; 0 when there is none. After the fourth
// card of a trick the trick is won and counted.
int movie_play_recorded_card();
// Takes the last played card back; 0 when none was played.
int movie_take_back_card();
// 1 when a recorded card follows the replay position.
int movie_has_next_card();
// 1 when the replay has gone past the first card of trick 1.
int movie_has_previous_card();
