// The built-in language's seat names, rank letters and suit signs: plain
// data that the window-free readers and painters share, kept apart from the
// catalogue loader so a reader that only names seats links without it.
#include "settings/cfg_language.h"

char g_app_seat_names[5][10] = {"", "South", "West", "North", "East"};
char g_app_rank_letters[16] = " 123456789TJQKA";
const char g_app_rank_letters_english[16] = " 123456789TJQKA";
const char g_app_suit_signs[6] = {' ', '\xAA', '\xA9', '\xA8', '\xA7', 0};
