// The trainer's play-line files: a played deal's line and status for the
// user, kept per level and user.
#include "movie/deal_files.h"

// CORVANE_LEAST_FORM: the trainer's play-line files are not built; nothing is written
void deal_write_play_line() {}
// CORVANE_LEAST_FORM: the trainer's play-line files are not built; no line is read
void deal_read_play_line() {}
