// Handlers of the chain (app/srv_chain.cpp) for the server's state,
// link status, notices and downloads (srv_server_state.cpp), the club data
// (srv_clubs.cpp) and the pictures, account and table tags (srv_pictures.cpp).
#pragma once

#include "core/srv_dispatch.h"

// MSG_FILE_DOWNLOAD (15 'x').
SrvStep srv_file_download(SrvFrame &f);
// MSG_SERVER_STATE (15 'v'), every sub-code; its entries sit at their
// places of the chain (sub-code 1 early, 23 1 late).
SrvStep srv_server_state(SrvFrame &f);
// MSG_LINK_STATUS (25).
SrvStep srv_link_status(SrvFrame &f);
// MSG_NOTICE (27).
SrvStep srv_notice(SrvFrame &f);
// MSG_KEEPALIVE_PING with byte 2 = 1: the seats' link indicators.
SrvStep srv_seat_link_states(SrvFrame &f);
// MSG_CLUB_DATA (24).
SrvStep srv_club_data(SrvFrame &f);
// MSG_SERVER_PICTURE (15 'y'): pictures, account, tags, switches, payment.
SrvStep srv_server_picture(SrvFrame &f);

