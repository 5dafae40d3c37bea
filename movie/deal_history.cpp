// The deal history: the pages of the user's own boards as the server sent
// them, saved so that "More" and "Back" show them again.
#include "movie/deal_files.h"

// CORVANE_LEAST_FORM: the deal history is not kept yet; nothing to delete
void deal_delete_hand_history() {}
// CORVANE_LEAST_FORM: the deal history is not saved to files yet; no page is saved
int deal_load_history_page()
{
    return 0;
}
// CORVANE_LEAST_FORM: the deal history is not written yet; no file is open
void deal_close_history_file() {}

int g_deal_history_count;
// CORVANE_LEAST_FORM: the deal history is not written to files yet
void deal_store_history_message(const char *, int) {}
