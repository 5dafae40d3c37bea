// The rubber score card without windows: its rectangle beside the board box,
// which side each column shows, and the five rows of each column (labels,
// points above the line, the two games below it, the running total) with
// the cells that stay empty and the ones underlined.
#pragma once

enum { PAINT_RUBBER_ROWS = 5, PAINT_RUBBER_CELL_SIZE = 20 };

// What decides whether the card shows and what it holds.
struct RubberCardInput {
    int online = 0;             // g_net_online
    int at_table = 0;           // the lobby view is the table (-4)
    int table_kind = -1;        // g_net_table_kind: 3 rubber
    int deal_running = 0;       // g_srv_deal_running
    int score_received = 0;     // g_srv_rubber_score_received
    int own_seat = -1;          // g_net_own_seat: 2 and 4 sit East-West
    int above[2] = {};          // g_rules_rubber_above [0 North-South, 1 East-West]
    int below[2][2] = {};       // g_rules_rubber_below [game][side]
    int ns_total = 0, ew_total = 0; // g_rules_ns_total, g_rules_ew_total
    const char *we = "We", *they = "They"; // the column labels
};

struct RubberCell {
    char text[PAINT_RUBBER_CELL_SIZE] = ""; // "" leaves the cell empty
    int underlined = 0;
};
struct RubberCard {
    int shown = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    int row_top[PAINT_RUBBER_ROWS] = {}; // each row's text is 18 pixels high
    RubberCell cell[PAINT_RUBBER_ROWS][2]; // [row][column 0 the user's side, 1 the other]
};

// The card beside the board box whose right edge is box_right.
RubberCard paint_rubber_card(const RubberCardInput &in, int box_right);
