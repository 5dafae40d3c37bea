// What the host's client sends a user who joins its table: the table's
// movie record and its running score.
#include "core/net_table_messages.h"

// CORVANE_LEAST_FORM: the table's movie record is not prepared; nothing is sent
void net_send_movie_to_player(int) {}

// CORVANE_LEAST_FORM: the score texts by table kind are not built; nothing is sent
void net_send_table_score(int) {}

// CORVANE_LEAST_FORM: the teaching-table auction is not sent
void net_send_contract_auction() {}
// CORVANE_LEAST_FORM: quiz answers are not sent
void net_send_quiz_answer(int) {}
// CORVANE_LEAST_FORM: nothing is sent
void net_send_raw_text(const char *) {}
// CORVANE_LEAST_FORM: broadcast seats are not sent
void net_send_broadcast_players() {}
// CORVANE_LEAST_FORM: the movie is not uploaded
void net_send_movie_and_wait(int) {}
// CORVANE_LEAST_FORM: the kind change is not sent
void net_send_table_kind_change() {}
// CORVANE_LEAST_FORM: no broadcast notice
void srv_notify_broadcast_table(int) {}
