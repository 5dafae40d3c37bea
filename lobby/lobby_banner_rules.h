// The server's banner message (15, 'v', 20): which of the two banners it
// is about (1 the lobby's, 2 the strip beside the table) and whether it
// switches it on or off or gives its link. Window-free.
#pragma once

#include <string>

enum { LOBBY_BANNER_URL_SIZE = 1024, LOBBY_BANNER_PLACES = 2 };

struct LobbyBannerMessage {
    int operation = 0; // 1 switch, 3 link; 0 not a banner message
    int place = -1;    // 0 the lobby, 1 the table view; -1 another banner
    bool on = false;   // operation 1: 'Y' (either case) switches it on
    std::string url;   // operation 3: the link, checked; "" when refused
    bool refused = false; // operation 3: the link was not an absolute http(s) one or too long
};

// Reads the text after the three header bytes: the operation byte, the
// banner number in digits up to a TAB (at most 18), then the switch
// character or the link (at most 1,023 characters; a longer one is refused
// whole, never cut).
LobbyBannerMessage lobby_parse_banner_message(const char *text);
