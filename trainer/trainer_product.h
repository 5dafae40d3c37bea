// The training-product mode's state as the contents page, its painter and
// the table's commands read it: the deal list of the current level, its sort
// order and the deal last opened.
#pragma once

#include <windows.h>

#include "trainer/trainer_deal_list.h"

// 0 by name, 1 by hand type, 2 by result (the page's sort buttons set it).
extern int g_trainer_sort_mode;
// The list of the current level: entries 0..g_trainer_deal_last (count in
// g_lobby_deal_count, the list texts in g_book_chapter_titles).
extern int g_trainer_deal_last;
extern int g_trainer_deal_keys[TRAINER_DEALS];
// Per entry: the hand type's number (sort by hand type) and the user's
// status (0 incorrect, 1 correct, 2 incomplete, 3 unplayed).
extern int g_trainer_deal_groups[TRAINER_DEALS];
extern int g_trainer_deal_status[TRAINER_DEALS];
// The level and key of the deal last opened (0 none): the list finds it
// again after a rebuild.
extern int g_tbl_trainer_last_level, g_trainer_last_deal_key;
// The list as built, with each deal's file and archive position.
const TrainerDealList &trainer_deal_list();
// A note on the list for the contents page ("" none): a level with more
// deals than the list holds says how many are shown.
extern char g_trainer_deal_list_note[160];

// Finds the file of the selected deal (g_lobby_deal_index) and makes it the
// current file (g_tbl_current_file, with its archive position); a beep and
// nothing changed when there is none.
int trainer_locate_deal_file(HWND owner);
// The user id typed on the contents page: its first three characters become
// the user when they are letters or digits (or it is empty: no user); else
// the user is told and the id stays as it was. 1 taken, 0 refused.
int trainer_take_user_id(const char *typed);
