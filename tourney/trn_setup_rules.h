// The tournament and team-match set-up form: the checks made before an event
// is created or changed, in their order, and the message that creates or
// changes it. Window-free: the dialog reads its controls into the form.
#pragma once

#include <string>

// Control ids of the "TOURNAMENT" and "TEAMMATCH" templates that a check
// names (the focus goes there when it fails).
enum {
    TRN_SETUP_NAME = 1118, TRN_SETUP_DESCRIPTION = 1120, TRN_SETUP_DIRECTOR = 1122,
    TRN_SETUP_BOARDS = 1116, TRN_SETUP_ROUND_BOARDS = 1123, TRN_SETUP_BOARD_MINUTES = 1125,
    TRN_SETUP_DAYS = 1141, TRN_SETUP_HOURS = 1137, TRN_SETUP_MINUTES = 1127,
    TRN_SETUP_MAX_ENTRIES = 1129, TRN_SETUP_FEE = 1133, TRN_SETUP_TYPE = 1135,
    TRN_SETUP_UNCLOCKED = 1300, TRN_SETUP_CLOCKED = 1301, TRN_SETUP_SWISS = 1302,
    TRN_SETUP_SURVIVOR = 1303, TRN_SETUP_CUT = 1131, TRN_SETUP_INDIVIDUAL = 1299,
    TRN_SETUP_BAROMETER_T = 1305, TRN_SETUP_BAROMETER_M = 1298,
    TRN_SETUP_SCORING_1 = 1280, TRN_SETUP_SCORING_2 = 1281, TRN_SETUP_SCORING_3 = 1282,
    TRN_SETUP_KIBITZ_ALLOW = 1293, TRN_SETUP_KIBITZ_SILENT = 1296, TRN_SETUP_KIBITZ_NONE = 1297,
    TRN_SETUP_CHAT_PLAYERS = 1307, TRN_SETUP_CHAT_KIBITZERS = 1308, TRN_SETUP_UNDO = 1294,
    TRN_SETUP_DUMMY = 1309, TRN_SETUP_OPTIONS = 1340, TRN_SETUP_TEAM1 = 1110, TRN_SETUP_TEAM2 = 1112,
    TRN_SETUP_SEND = 6, TRN_SETUP_FRENEMIES = 1072, TRN_SETUP_HELP = 1071,
};

// Seat edits in the order they are checked and sent: South, West, North,
// East of team 1, then of team 2.
extern const int k_trn_setup_seat_edits[2][4];

struct TrnSetupForm {
    bool tournament = true;
    bool editing = false;        // TOURNEYMAN is open over a current event
    bool current_exists = false; // an event is current
    bool started = false;        // the current event has left its waiting state
    std::string name, description, director, boards, round_boards, board_minutes;
    std::string days, hours, minutes, max_entries, fee, type, cut;
    int movement = 0; // 0 unclocked, 1 clocked, 2 Swiss, 3 survivor
    bool individual = false, barometer = false, chat_players = false, chat_kibitzers = false;
    bool undo = false, dummy = true;
    char scoring = 'B';   // 'I' IMPs, 'B' matchpoints / board-a-match, 'T' total points
    char kibitzers = 'S'; // 'Y' allow, 'S' allow silent, 'N' do not allow
    std::string option_text; // "id~value~" for each chosen option
    std::string team_names[2];
    std::string seats[2][4]; // South, West, North, East
};

// The first failed check: its catalogue key, the control that gets the
// focus and the texts for its placeholders. key is null when all pass.
struct TrnSetupError {
    const char *key = nullptr;
    int control = 0;
    std::string args[6];
    int arg_count = 0;
};

// Seat names by seat (0 South, 1 West, 2 North, 3 East) for the messages.
using TrnSeatNameFn = const char *(*)(int seat);
// 1 when a user of that name is logged in (case-insensitive, 11 characters).
using TrnLoggedInFn = int (*)(const char *name);

// Runs the checks in their order; the form's texts are cut to their limits
// and their separators blanked on the way, as they will be sent.
TrnSetupError trn_check_setup(TrnSetupForm &form, TrnLoggedInFn logged_in, TrnSeatNameFn seat_name);

// The message: 15 'u' 15 (tournament) or 14 (team match), or with modify_id
// above 0, 15 'u' 119, the id and a TAB, then the fields; the NUL that ends
// it is part of the bytes.
std::string trn_setup_message(const TrnSetupForm &form, int modify_id);

// An option's "id~value~" with the value's '|', '~' and control characters
// blanked.
std::string trn_option_text(int id, const std::string &value);

// Every c in text becomes a blank.
void trn_blank_out_char(char *text, char c);
void trn_blank_out_char(std::string &text, char c);
// Every TAB, and with with_tilde every '~', becomes a blank.
void trn_blank_separators(char *text, int with_tilde);
void trn_blank_separators(std::string &text, int with_tilde);
