// The game logs of two other bridge services made into movies: the Zone
// games site's ".LOG" (a movie of the session's boards) and the OKBridge
// service's ".REC" (a pairs match: the match writer's header, then the
// boards). Both logs are read at fixed line and column places. Window-free:
// bytes in, the movie text out; the glue (movie/win/deal_import_logs_win.cpp)
// writes "temp.lin" and opens it.
#pragma once

#include <cstddef>
#include <string>

// What a log gave: the whole movie, the boards in it and, when the log
// cannot be read, where and why ("line 12: North holds 14 cards"); the
// text is then empty. left_over counts the boards past those a file holds
// (63 for OKBridge), which are not read.
struct GameLogRead {
    std::string text;
    int boards = 0;
    int left_over = 0;
    std::string fault;
};

// A Zone log. The names of each board become the open room's player names.
GameLogRead zone_log_read(const unsigned char *bytes, size_t size);

// An OKBridge log. Fills the match (board numbers, results, players and
// scores of each board, pairs scoring, "OKBridge session") as the match
// writer reads it, and returns its header followed by the boards.
GameLogRead rec_log_read(const unsigned char *bytes, size_t size);

// The most boards an OKBridge log gives.
enum { REC_LOG_BOARDS = 63 };
