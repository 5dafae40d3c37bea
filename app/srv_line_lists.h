// The handlers of the server's line-list messages and the lecture's (app/srv_line_lists.cpp),
// and of the files the server sends to a table (app/srv_file_messages.cpp).
#pragma once

#include "core/srv_dispatch.h"

// A list line that came when its list held 999 lines already: kept here,
// never shown.
enum { SRV_SPARE_LINE_SIZE = 100 };
extern char g_srv_spare_list_line[SRV_SPARE_LINE_SIZE];

// MSG_FIRST_LIST_LINES (type 10): one line of the article list, or '|'
// and the commentary text is emptied.
SrvStep srv_first_list_lines(SrvFrame &f);
// MSG_SECOND_LIST_LINES (type 23): one line of the second list.
SrvStep srv_second_list_lines(SrvFrame &f);
// MSG_TABLE_INFO (type 11): a line of the broadcast match list, or
// byte 11 and a table's prepared-deal source.
SrvStep srv_table_info(SrvFrame &f);
// MSG_TABLE_EVENTS code 9 (15, 9): one line of the lesson set list.
SrvStep srv_lesson_set_message(SrvFrame &f);
// MSG_TEXT_BLOCK (type 20): the lecture's texts and audience.
SrvStep srv_text_block(SrvFrame &f);
// MSG_FILE_TO_TABLE (type 18): the teaching table's demo movie, deal
// constraints and introduction text.
SrvStep srv_file_to_table(SrvFrame &f);
// MSG_LESSON_DEAL (type 14): a lesson or demonstration deal file.
SrvStep srv_lesson_deal(SrvFrame &f);
// MSG_USER_LISTS (15, 't'): the answers of the server's per-user store.
SrvStep srv_user_lists(SrvFrame &f);
