// The lobby-table message (type 9): tables created, closed, joined, left.
#pragma once

#include "core/srv_dispatch.h"

// Reads the message and keeps the lobby's tables with it; asks the
// dispatcher's caller for a re-sort of the table order when it changed.
SrvStep srv_lobby_table(SrvFrame &f);
