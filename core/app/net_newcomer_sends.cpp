// What the host's client sends a user who joins its table: the table's
// movie record and its running score.
#include "core/net_table_messages.h"

// CORVANE_LEAST_FORM: the table's movie record is not prepared; nothing is sent
void net_send_movie_to_player(int) {}

// CORVANE_LEAST_FORM: the score texts by table kind are not built; nothing is sent
void net_send_table_score(int) {}
