// The parse of one deal-history or table-score message into the hand-record
// set, and the showing of a finished history page in the movie window
// (deal_history_parse.cpp).
#pragma once

void deal_parse_history_deal(const char *message);
// The end of a history page: its first record shown in the movie window;
// for a page the server sent (replaying 0, while the reply is awaited) the
// wait ended, the list panel opened, the average made and "More" enabled
// when a further page exists.
void deal_show_history_page(int replaying);
// The user's results summed over the pages shown since "My IMPs" or "My
// MPs", and their number.
extern float g_deal_history_sum;
extern int g_deal_history_summed;
