// What the options sheet's ATATABLE and CHAT pages read and change in the
// subsystems above the settings (the table, the deal viewer, the lobby, the
// tournaments, the robot engine): the pages call these, the wiring fills
// every entry in (app/cfg_table_pages_hooks.cpp).
#pragma once

#include <windows.h>

struct CfgTablePagesWorld {
    // What greys the table page's boxes: a movie forces the card style; a
    // problem file is played against the program.
    int (*pictures_forced)();
    int (*problem_played)();
    // The kibitzer's view: the seat whose hand is shown alone (0 all hands);
    // the user hosts a teaching table; the local robot engine gives advice;
    // the current tournament lets dummy see the declarer's hand.
    int (*kibitz_seat)();
    int (*hosts_teaching_table)();
    int (*robot_advice_mode)();
    int (*tourney_dummy_sees_declarer)();
    // The chat page's buttons and its log: the chat log deleted after the
    // user's Yes; the chat input line emptied; the log's started or
    // stopped line.
    void (*delete_chat_log)(HWND owner);
    void (*clear_chat_input)();
    void (*write_chat_log_header)();
};
extern const CfgTablePagesWorld g_cfg_table_pages_world;
