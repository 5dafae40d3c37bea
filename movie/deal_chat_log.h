// The chat log file of the user.
#pragma once

#include <cstddef>

enum { DEAL_CHAT_LINE_MAX = 20000 }; // characters of a chat text read

// Appends one line to the user's chat log "<program>\<user>_chat.txt", as
// deal_chat_log_line keeps it; nothing when the file cannot be opened or
// the user's name cannot name a file.
void deal_append_chat_log(const char *text);
// The line that marks where chat logging was switched on (logging 1: "AD230")
// or off ("AD231"), with the user's name and the local time; lang_format's
// answer (0 all filled).
int deal_chat_log_header_text(int logging, char *out, size_t size);
// Appends to the chat log an empty line and the line of
// deal_chat_log_header_text for LOG_CHAT, and one more empty line when
// logging is on.
void deal_write_chat_log_header();
