// The table overlays' window-free decisions: which auction cell's
// explanation is shown by itself, which hint a seat's name block shows and
// where its box goes. paint_table_overlays.cpp fills the snapshots from the
// program's globals and draws.
#pragma once

#include "lobby/records/lobby_records.h"

// The automatic explanation of a call. The four cells, in order: the call
// the user asks about, the call the bidding editor was asked about, the
// auction cell under the mouse and the cell last clicked (the last two in
// screen columns). A cell is row x 20 + column; below 0 none.
struct OverlayExplainFacts {
    int cells[4] = {-1, -1, -1, -1};
    int top_seat = 3;            // the seat shown at screen slot 2
    int start_seat = 1;          // the auction's first column's seat
    int own_seat = 0;            // below 1: a kibitzer
    int partner_seat = 0;
    int auto_kibitz = 0, auto_you = 0, auto_partner = 0, auto_opps = 0;
    // 1 when the auction grid holds a call at (row, column); must bound both.
    int (*has_call)(const void *context, int row, int column) = nullptr;
    const void *context = nullptr;
};
struct OverlayExplainCell {
    int chosen = 0;
    int row = 0, column = 0;
};
OverlayExplainCell paint_overlay_explain_cell(const OverlayExplainFacts &f);

// The hint of a seat's name block: which rule of the hint table holds.
enum SeatHintRule {
    SEAT_HINT_NONE = 0,
    SEAT_HINT_PROFILE,        // "AG034"
    SEAT_HINT_OPERATOR_NONE,  // a broadcast operator sees none
    SEAT_HINT_TOURNEY_CHAT,   // "AG012" "AG034": a tournament player he may not chat with
    SEAT_HINT_CHAT,           // "AG001" "AG034"
    SEAT_HINT_NO_CHAT,        // "AG012" "AG034"
    SEAT_HINT_SEAT_NAME,      // the seat's name (empty seat of a money room)
    SEAT_HINT_SIT,            // "AG013" with the seat's name [+ "AG018"] + "."
    SEAT_HINT_OPERATOR_SELF,  // "AG027" "AG028" with the seat's name
    SEAT_HINT_SELF_INVITE,    // "AG014" with the seat's name, "AG034"
    SEAT_HINT_SELF,           // "AG034"
};
struct SeatHintFacts {
    int player = 0;              // p, the player in the seat, 0 or less empty
    int me = 1;                  // the own player
    int seat = 1;
    int in_tourney = 0;          // the user is in a tournament
    int tourney_flag = 0;        // the tournament's flag of sub-code 12
    int director_is_me = 0;      // its director's name is the own name
    int me_staff = 0;
    int broadcast_operator = 0;
    int teaching_host = 0;       // the user hosts a teaching table
    int may_chat = 0;            // m, with the money-room visibility applied
    int role_player = 0;         // tournament table role of p
    int tourney_may_chat = 0;    // the tournament lets the user chat with p
    int role_me = 0;             // tournament table role of the user
    int money_room = 0;
    int seat_free_for_me = 0;
    int table_kind = 0;
    int reserved_for_other = 0;  // the seat is reserved for another player
};
int paint_seat_hint_rule(const SeatHintFacts &f);

// Where the hint box goes. The card's own place and the width of the text
// decide it.
struct SeatHintPlaceFacts {
    int slot = 1;
    LobbyRect name_block{0, 0, 0, 0};
    int pictures = 0;       // card pictures on
    int dummy_at_slot = 0;  // the seat is the dummy's
    int text_width = 0;
    int paint_width = 800;
    int card_shown = 0;     // the player's profile card is drawn beside
    int player = 0;
};
LobbyRect paint_seat_hint_box(const SeatHintPlaceFacts &f);
