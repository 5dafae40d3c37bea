// Hand-record sets, their result files and the boards of a loaded match.
#include "movie/deal_files.h"

// CORVANE_LEAST_FORM: the match set's boards are not kept per room yet; nothing is loaded
void deal_load_match_board() {}
