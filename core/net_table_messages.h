// Client messages about the calls of the auction at the user's table: the
// request for another player's explanation and the user's own explanation.
#pragma once

// MSG_CALL_EXPLANATION_REQUEST 15, 6, round, position, bidder (the seat
// after position), NUL. Nothing for an entry outside rounds 1-20 and
// positions 1-4.
void net_request_call_explanation(int round, int position);
// MSG_CALL_EXPLANATION 15, 5, message number (two bytes), round, position,
// bidder, "an|%s|" with the stored explanation of the entry, NUL; nothing
// when the entry holds no call.
void net_send_call_explanation(int round, int position);
