// The parse of one deal-history or table-score message into the hand-record
// set (deal_history_parse.cpp).
#pragma once

void deal_parse_history_deal(const char *message);
