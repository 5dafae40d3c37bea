// The dispatcher's own handlers in the chain (core/app/srv_chain.cpp): the
// shared preparation steps and the handlers not yet owned by a subsystem.
// A subsystem's handler is declared in its own folder's header instead.
#pragma once

#include "core/srv_dispatch.h"

// Player bytes of the chat and player messages into subject and partner.
SrvStep srv_prepare_players(SrvFrame &f);
// Header lengths of the lists, table files and lessons, the record cache,
// the file capture and the header strip with the collectors.
SrvStep srv_prepare_lists_and_strip(SrvFrame &f);
// The player of a tournament director's message.
SrvStep srv_prepare_tourney_director(SrvFrame &f);
// MSG_SEAT_CHANGE (type 5).
SrvStep srv_seat_change(SrvFrame &f);
// MSG_NEW_DEAL (type 6).
SrvStep srv_new_deal(SrvFrame &f);
// An entry whose handler is still to come: does nothing, the chain goes on.
SrvStep srv_pass(SrvFrame &f);
