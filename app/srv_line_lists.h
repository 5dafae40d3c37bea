// The handlers of the server's line-list messages and the lecture's (app/srv_line_lists.cpp).
#pragma once

#include "core/srv_dispatch.h"

// MSG_FIRST_LIST_LINES (type 10): one line of the article list.
SrvStep srv_first_list_lines(SrvFrame &f);
// MSG_SECOND_LIST_LINES (type 23): one line of the second list.
SrvStep srv_second_list_lines(SrvFrame &f);
// MSG_TABLE_INFO (type 11): a line of the broadcast archive.
SrvStep srv_table_info(SrvFrame &f);
// MSG_TEXT_BLOCK (type 20): the lecture's texts and audience.
SrvStep srv_text_block(SrvFrame &f);
