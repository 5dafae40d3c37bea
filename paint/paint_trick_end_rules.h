// The end-of-hand notice without windows: which catalogue text says how the
// hand ended (no contract, the last trick played, or the play cut short by a
// claim or the record's end), the trick count it carries, and the money
// room's deal score written after it from the user's side.
#pragma once

enum { PAINT_NOTICE_SIZE = 50 }; // the notice line: 49 characters and the end

// The board's result tricks when the play ended early: the result table's
// entry for the board (room 1 the closed room) while a problem deal list is
// open without auction entry, or while a match is built from boards; else the
// claimed tricks. A board or room outside the result table reads the claim.
struct TrickEndResultInput {
    int deal_list_open = 0;     // g_prob_deal_list_open
    int auction_entry_on = 0;   // g_tbl_auction_entry_on
    int match_building = 0;     // g_deal_match_building[0]
    int board_index = 0;        // g_deal_board - g_deal_first_board
    int closed_room = 0;        // g_tbl_closed_room
    int claim_tricks = 0;       // g_deal_claim_tricks
};
int paint_trick_end_result_tricks(const TrickEndResultInput &in);

struct TrickEndInput {
    int contract_tricks = 0;    // g_deal_contract_tricks: level + 6, below 7 no contract
    int trick_number = 1;       // g_prob_trick_number: 14 when all are played
    int trick_position = 1;     // g_prob_trick_position: 5 after the fourth card
    int declarer = 0;           // g_res_declarer, 1 South .. 4 East
    int ns_tricks = 0;          // g_res_ns_tricks
    int ew_tricks = 0;          // g_prob_ew_tricks
    int result_tricks = 0;      // paint_trick_end_result_tricks
    int money_room = 0;         // online in a money-bridge room
    int deal_score_set = 0;     // g_tbl_deal_score_set
    int deal_score = 0;         // g_tbl_deal_score, the declaring side's view
    int own_seat = -1;          // g_net_own_seat, 1..4 seated
};

struct TrickEndNotice {
    const char *key = "";       // "AF029", "AF021", "AF022", "AF082" or "AF083"
    int count = 0;              // the trick count for {1} (AF022 and AF083)
    int score_shown = 0;        // 1 when the deal's score follows the text
    int score = 0;              // that score from the user's side
};
// Chooses the notice's text and score; reads nothing but in.
TrickEndNotice paint_trick_end_notice(const TrickEndInput &in);

// The notice line into out (size bytes, at most PAINT_NOTICE_SIZE are used):
// text is the catalogue text of notice.key, whose {1} becomes the count; the
// score follows as " +%i" above 0, else " %i", only when it fits whole (a
// cut number would show a wrong score).
void paint_trick_end_line(const char *text, const TrickEndNotice &notice, char *out, int size);
