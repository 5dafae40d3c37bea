// Client messages about the calls of the auction at the user's table: the
// request for another player's explanation and the user's own explanation.
#pragma once

// The two-byte table command {15, code} with its NUL: 1 MSG_NEXT_BOARD,
// 2 MSG_HAND_DONE, 43 MSG_REDEAL_DONE; other codes send nothing.
void net_send_table_command(int code);
// MSG_BOARD_RESULT of the current board, once per deal
// (g_net_board_result_sent), only while the user operates a broadcast: a
// passed-out board always, a played one by the table's host or, at a
// tournament table, by South. The host then sends MSG_BROADCAST_LIN with the
// players' names and the table's deal record. Nothing for a board outside
// positions 1-255 of the set.
void net_send_board_result();
// MSG_CALL_EXPLANATION_REQUEST 15, 6, round, seat, next seat (seat + 1,
// 1 after 4), NUL; seat is the auction grid's column. Nothing outside
// rounds 1-20 and seats 1-4.
void net_request_call_explanation(int round, int seat);
// MSG_CALL_EXPLANATION 15, 5, the call's number n (g_tbl_call_index) as
// (n + 3) in the base-100 field, round, seat, next seat, "an|%s|" with the
// stored explanation, NUL; nothing when no call stands at that place.
void net_send_call_explanation(int round, int seat);
// MSG_IGNORE_LOBBY_CHAT 15, 'q', 6, "Y" when the user ignores the lobby's
// chat, else "N", NUL.
void net_send_ignore_lobby_chat();
// MSG_JOIN_TABLE {9, 3, host}: joins the host's table; with seat 1..4 also
// MSG_TAKE_SEAT {5, seat} (held back on the first join of a tagged table)
// and the wait for kind 5, else the wait for kind 3; pending view -4 (8 in
// lobby view 6, where only the join is sent); {15, 41} for a team match.
void net_join_table(int host, int seat);
// A newcomer to the user's table gets the table's movie record (prepared in
// g_tbl_send_buffer) and the table's running score.
void net_send_movie_to_player(int player);
void net_send_table_score(int player);

// The teaching-table auction in which only the user bids: passes from the
// dealer up to the user, the user's entered call, three passes.
void net_send_contract_auction();
// A teaching table's quiz answer {15, 21, own seat, result + 2} (result 0
// wrong, 1 right); -1 chooses the declarer once every seat has answered.
void net_send_quiz_answer(int result);
// An already built message, sent as given with its NUL.
void net_send_raw_text(const char *text);
// The broadcast operator's seat names and seat profiles of both rooms.
void net_send_broadcast_players();
// Sends the movie (flag 1 g_tbl_send_buffer, 0 the movie window's board),
// waits for kind 11 and sends the end marker {18}.
void net_send_movie_and_wait(int flag);
// A kind-5 table the user hosts becomes an ordinary one: MSG_TABLE_OPTIONS.
void net_send_table_kind_change();
// The chat notice about a newly headed broadcast match on a channel.
void srv_notify_broadcast_table(int channel);
