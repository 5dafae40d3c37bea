// The chat log file of the user.
#pragma once

// Appends one line to the chat log.
void deal_append_chat_log(const char *text);
