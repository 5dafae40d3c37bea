// The handlers of the two server line-list messages (core/app/srv_line_lists.cpp).
#pragma once

#include "core/srv_dispatch.h"

// MSG_FIRST_LIST_LINES (type 10): one line of the article list.
SrvStep srv_first_list_lines(SrvFrame &f);
// MSG_SECOND_LIST_LINES (type 23): one line of the second list.
SrvStep srv_second_list_lines(SrvFrame &f);
