// The web card events at the table (server message 15, 'v', 23, 1, its text
// from byte 4): see conv_web_card_rules.h for the text.
#pragma once

// "wc_convcard_deleted" naming the user's partner drops the side's card and
// tells the server (15, 'z', 13, 3, 'N' or 'E'); "wc_convcard_used" and
// "wc_convcard_saved" are reported back (15, 'z', 22, 3). Others are ignored.
void conv_handle_web_card_event(const char *text);
