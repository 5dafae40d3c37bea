// The chat log file (deal_chat_log.h).
#include "movie/deal_chat_log.h"

// CORVANE_LEAST_FORM: the chat log file is not built; the line is dropped
void deal_append_chat_log(const char *) {}
