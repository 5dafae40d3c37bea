// The broadcast operator's state: the folder of the prepared board files,
// the broadcast room's password (held only in memory, never logged or
// saved). The
// operations are declared in movie/deal_files.h and
// movie/movie_lobby_actions.h; the window-free texts in
// movie/vugraph_files.h.
#pragma once

#include <string>

extern char g_vugraph_files_folder[100];
extern char g_vugraph_password[16];

// Fetches the hand server's reply to a request address: at most
// VUGRAPH_REPLY_MAX bytes, one more when the reply was longer. 0 with the
// failure's message key ("Could not connect to the Internet", "Could not
// connect to hand server") in *failure. The one place that knows the
// transport (WinINet over HTTP).
int deal_vugraph_transport(const std::string &request, std::string &reply, const char **failure);
