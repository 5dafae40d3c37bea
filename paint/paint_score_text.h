// Texts of the trick-count box and the score panel, composed without a
// window so that every rule can be checked on its own. The painter fills the
// inputs from the deal, the table and the results, then draws the texts.
#pragma once

// Seat numbering: 1 South, 2 West, 3 North, 4 East; 0 or less none.

// The tricks each side has won, in the box's right end.
struct TrickCountInput {
    int language = 3;          // interface language number (3 English)
    const char *seat_names[5] = {};  // entries 1..4: South, West, North, East
    int ns_tricks = 0, ew_tricks = 0;
    int online_table = 0;      // at an online table
    int broadcast_operator = 0;
    int own_seat = 0;          // the user's seat, 0 or less when not seated
    int declarer = 0;          // 0 none
    int south_slot = 1;        // where South is shown: 1 bottom, 2 left, 3 top, 4 right
    const char *we = "We", *they = "They";       // own-side labels
    const char *ns_label = "", *ew_label = "";   // the operator's side labels
};

struct TrickCountText {
    char whole[64];   // the whole text, drawn right-aligned
    char own[32];     // own side first online: " We 3 "
    char other[32];   // "They 5"
    int own_side_ns;  // 1 when North-South is the own side (online only)
};

void paint_trick_count_text(const TrickCountInput &in, TrickCountText &out);

// The contract line's texts: level (with the notrump word), doubling and
// the declarer's name; the suit sign is drawn apart in its own font.
struct ContractInput {
    int language = 3;
    int level = 0;             // 1..7
    int strain = 0;            // 0 notrump, 1..4 spades, hearts, diamonds, clubs
    int doubling = 0;          // 0, 2 doubled, 4 redoubled
    const char *notrump_text = nullptr; // the catalogue's notrump word, if any
    const char *declarer_name = "";
};

struct ContractText {
    char level[16];    // "3NT" or "4"
    char doubling[4];  // "", "x", "xx"
    char name[32];     // the declarer's name as given
    char initial[2];   // its first letter, shown when the name does not fit
};

void paint_contract_text(const ContractInput &in, ContractText &out);

// The notrump word of a language when the catalogue gives none.
const char *paint_notrump_word(int language);

// The box's left part when the deal asks for another line than the
// contract: the tricks-won label (second mode 1), the trump word that comes
// before the suit sign and the notrump word (second mode 2). Japanese texts
// are in Shift-JIS and want the text font.
const char *paint_tricks_won_label(int language);
const char *paint_trump_word(int language);
const char *paint_notrump_line_word(int language);

// The score panel's three lines.
enum ScorePanelRule {
    SCORE_RULE_NONE = 0,
    SCORE_RULE_MONEY = 1,    // a money table's stake lines
    SCORE_RULE_SERVER = 2,   // the server's score texts
    SCORE_RULE_PROGRESS = 3, // a tournament's round and table
    SCORE_RULE_TEAMS = 4,    // a teams table: IMP totals by team
    SCORE_RULE_PAIRS = 5,    // percentages
    SCORE_RULE_IMPS = 6,     // IMP totals
    SCORE_RULE_MATCH = 7,    // team-match totals, right-aligned, team colours
    SCORE_RULE_RUBBER = 8,   // plain points
};

struct ScorePanelInput {
    // When the panel is shown.
    int remap_on = 0;          // boards are renumbered
    int lobby_view = -1;       // -4 at a table
    int online = 0;
    int pairs_scoring = 0;     // the match is scored as pairs
    int deal_running = 0;
    int tourney_role = 0;      // the user has a tournament table role
    int money_room = 0;
    int table_kind = 0;
    int deal_source = 0;
    int table_score_flag = 0;  // the table's flag 5
    int broadcast_operator = 0;
    int current_tourney = 0;   // a current tournament exists
    int team_tourney = 0;      // it is a team match
    int flagged_tourney = 0;
    // A money table: the room's kind letter, its two stake texts and the
    // table's second money text.
    int money_kind = 0;
    const char *money_stakes[2] = {"", ""};
    const char *money_note = "";
    // The current tournament: its six progress numbers (round, boards a
    // round, phase, play done, table number, running flag) and the flag of
    // its field 26.
    int progress[6] = {};
    int tourney_field26 = 0;
    // The score.
    int own_seat = 0;
    int bottom_seat = 1;       // the seat shown at the bottom
    long ns_total = 0, ew_total = 0; // running totals
    long remap_ns = 0, remap_ew = 0; // totals of the renumbered match
    int boards_scored = 0;
    int team_imp_totals[2][2] = {};  // [row][side]
    int bam = 0;               // board-a-match
    int closed_room = 0;       // the closed room is shown
    const char *team1 = "", *team2 = "";
    const char *server_text1 = "", *server_text2 = "";
    int show_nsew = 0;
    const char *ns_text = "", *ew_text = ""; // catalogue labels of the sides
    const char *we = "We", *they = "They";
    // Catalogue texts of the money and tournament lines.
    const char *account_label = "Account", *note_label = "Stake";
    const char *progress_playing = "Round {2}, phase {1}";
    const char *progress_done = "Round {2}, phase {1}: play done";
    const char *table_line = "Table {1}";
};

struct ScorePanelLines {
    int shown;             // 0: no panel
    int rule;              // ScorePanelRule
    int colour_mode;       // 0 plain, 1 first team's colours first, 2 second's
    int right_aligned;
    int own_side_ew;       // percentages and IMP totals: 1 when line 1 is East-West's
    int blinks;            // a tournament waiting on the table: the box blinks
    char line[3][100];     // at most 98 characters each
};

// The side labels: the catalogue's side names when SHOW_NSEW is on (each
// kept only when at most 17 characters, else empty), else We and They.
void paint_score_labels(const ScorePanelInput &in, const char **label1, const char **label2);
void paint_score_panel_lines(const ScorePanelInput &in, ScorePanelLines &out);
