// The table's information panel without windows: when it shows during the
// end-of-trick pause, how many lines it holds (the trick caption, the claim
// texts, the end-of-board result, a refused undo or redeal, the rubber line
// and whether the board counts for the rating), where it stands at the lower
// left of the board, the white squares that travel along its grey band, and
// which text each line shows.
#pragma once

enum {
    PAINT_PANEL_TEXT_SIZE = 50,   // a panel line: 49 characters and the end
    PAINT_PANEL_MAX_LINES = 12,   // more lines than any state counts
    PAINT_PANEL_MAX_SQUARES = 400 // bound of the walk along the band
};

// The state the panel reads (the globals named beside each field).
struct InfoPanelState {
    int pause_on = 0;             // g_app_pause_timer_on: above 0 while the pause runs
    int trick_number = 1;         // g_prob_trick_number: 14 after the last trick
    int trick_position = 1;       // g_prob_trick_position: 5 after the fourth card
    int hand_end_state = 0;       // g_tbl_hand_end_state: -1 notice up, -2 problem against the program over
    int claim_state = -1;         // g_net_claim_state
    int undo_state = -1;          // g_net_undo_state
    int redeal_state = -1;        // g_net_redeal_state
    int claimer_seat = 0;         // g_net_claimer_seat
    int claim_tricks = 0;         // g_tbl_claim_tricks: the tricks of the claim
    int accepted_tricks = 0;      // g_paint_claim_tricks: the tricks of the accepted claim
    int declarer = 0;             // g_res_declarer, 1 South .. 4 East
    int ns_tricks = 0;            // g_res_ns_tricks
    int ew_tricks = 0;            // g_prob_ew_tricks
    int deal_phase = 0;           // g_deal_phase: 3 in play
    int contract_tricks = 0;      // g_deal_contract_tricks: below 7 no contract
    int document_mode = 0;        // g_trainer_document_mode: 1 a problem played against the program
    int auction_empty = 0;        // g_tbl_auction_empty: the deal has no call yet
    int table_kind = -1;          // g_net_table_kind
    int broadcast_operator = 0;   // g_net_broadcast_operator
    int online = 0;               // g_net_online
    int lobby_view = -1;          // g_lobby_view: -4 at a table
    int money_room = 0;           // the current room is a money room
    int in_tourney = 0;           // g_srv_current_tourney set
    int deal_source = 0;          // g_setup_deal_source
    int table_scoring_on = 0;     // g_srv_table_scoring_on
    int ui_language = 3;          // g_cfg_ui_language
};

// The texts the lines choose from; null counts as empty.
struct InfoPanelTexts {
    const char *caption = "";     // g_tbl_caption_text
    const char *notice = "";      // g_tbl_notice_text
    const char *claim = "";       // g_tbl_claim_text
    const char *end = "";         // g_lin_end_text
    const char *rubber = "";      // the rubber line, g_rules_rubber_text
    const char *rating_field2 = ""; // the rating description's second field
    const char *rating_field3 = ""; // and its third
};

// Step 1: the pause runs and a trick is complete, a hand has ended, or a
// claim, undo or redeal question is open.
bool paint_info_panel_shown(const InfoPanelState &s);

// The rated line ("this board counts for your rating") is counted and armed.
bool paint_info_panel_rated(const InfoPanelState &s);

// Step 3: the number of lines.
int paint_info_panel_lines(const InfoPanelState &s, const InfoPanelTexts &t);

// Step 4: the panel's rectangle. bottom is the board's bottom reference,
// hand_left the left of a full 13-card hand at the bottom slot.
struct InfoPanelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};
InfoPanelBox paint_info_panel_box(int n, int width, int bottom, int hand_left, int pitch);

// Step 6: the white squares along the grey band, clockwise, for the phase
// (1 or -1). Each rectangle is the square already widened by its pixel.
struct InfoPanelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
int paint_info_panel_squares(const InfoPanelBox &box, int phase, InfoPanelRect *out, int max);

// Steps 8 and 9: what line i (1..n) shows.
enum InfoPanelSource {
    PANEL_TEXT_NONE = 0,          // an empty line
    PANEL_TEXT_CAPTION,
    PANEL_TEXT_NOTICE,
    PANEL_TEXT_CLAIM,
    PANEL_TEXT_END,
    PANEL_TEXT_RUBBER,
    PANEL_TEXT_RATING_TITLE,      // "Your Rating:" in the UI language
    PANEL_TEXT_RATING_FIELD2,
    PANEL_TEXT_RATING_FIELD3,
    PANEL_TEXT_KEY,               // the catalogue text of key, {1} = key_arg when key_arg >= 0
};
struct InfoPanelLine {
    int source = PANEL_TEXT_NONE;
    const char *text = "";        // the text for every source but PANEL_TEXT_KEY
    const char *key = "";         // the catalogue key of PANEL_TEXT_KEY
    int key_arg = -1;
    int score = 0;                // 1: the duplicate score follows when it fits
    int score_tricks = 0;         // the declaring side's tricks to score with
};
InfoPanelLine paint_info_panel_line(const InfoPanelState &s, const InfoPanelTexts &t, int n, int i);

// "Your Rating:" by UI language 1..13 in its own code page; "" for others.
const char *paint_info_panel_rating_title(int ui_language);

// The declaring side's tricks of the accepted claim: its tricks so far plus
// the claimed tricks when the declaring side claimed, else plus the tricks
// the defenders left unclaimed; never above 13.
int paint_info_panel_claim_score_tricks(const InfoPanelState &s);

// Appends the score as "  +%i" (above 0) or "  %i" to line (size bytes) when
// fits says the widths allow it and the whole number fits the buffer.
void paint_info_panel_append_score(char *line, int size, int score, bool fits);
// The score text alone ("  +%i" or "  %i") for measuring.
void paint_info_panel_score_text(int score, char *out, int size);
