// Per-session state that the server's messages keep: the player tables by
// player number, the counts of the user list, the seats of the user's table
// and the marks of pending requests. The login resets all of it.
#pragma once

struct TourneyRecord;
struct TableRecord;

enum {
    SRV_PLAYER_COUNT = 65535, // player numbers 0..65534; 0 is never a real player
    SRV_NEWS_URL_SIZE = 500,
    SRV_EXTRA_TEXT_SIZE = 500,
    SRV_RECENT_PARTNERS = 10,
    SRV_TEXT30_SIZE = 31,  // first profile text (personal name), 30 characters and NUL
    SRV_TEXT40_SIZE = 41,  // second profile text (e-mail address), 40 characters and NUL
    SRV_INFO_SIZE = 105,   // free profile text, 104 characters and NUL
    SRV_LEVEL_MAX = 8,     // highest skill level
    SRV_BROADCAST_ROOMS = 2, // broadcast seat profiles: 0 open room, 1 closed room
    SRV_PASSWORD_SIZE = 11,  // the account password, 10 characters and NUL
    SRV_BROADCAST_CHANNELS = 32, // broadcast channels 1..31; 0 unused
    SRV_BROADCAST_NAME_SIZE = 20, // a broadcast seat's name, 19 characters and NUL
};

// Flags per player number.
extern int g_srv_player_friend[SRV_PLAYER_COUNT];     // on the user's friends list
extern int g_srv_player_enemy[SRV_PLAYER_COUNT];      // on the enemies list
extern int g_srv_player_status[SRV_PLAYER_COUNT];     // first status digit, 2 staff
extern int g_srv_player_invisible[SRV_PLAYER_COUNT];  // logged in invisibly
extern int g_srv_player_brb[SRV_PLAYER_COUNT];        // "Be right back"
extern int g_srv_player_seeking[SRV_PLAYER_COUNT];    // looking for a game
extern int g_srv_player_in_lecture[SRV_PLAYER_COUNT]; // in a lecture's audience
extern int g_srv_player_status_flag[SRV_PLAYER_COUNT]; // the player list shows his status text
// Profile of each player number, filled from the profile messages.
extern int g_srv_player_status2[SRV_PLAYER_COUNT]; // second status digit
extern int g_srv_player_level[SRV_PLAYER_COUNT];   // skill level 0..8, -1 unknown
extern int g_srv_player_country[SRV_PLAYER_COUNT]; // index into the country names, -1 unknown
extern char g_srv_player_text30[SRV_PLAYER_COUNT][SRV_TEXT30_SIZE];
extern char g_srv_player_text40[SRV_PLAYER_COUNT][SRV_TEXT40_SIZE];
extern char g_srv_player_info[SRV_PLAYER_COUNT][SRV_INFO_SIZE];
// Profile bookkeeping per player: -1 profile awaited, 0 nothing awaited,
// -2 hidden user without profile, any other value the stamp expected from
// the record cache (or 1).
extern int g_srv_profile_state[SRV_PLAYER_COUNT];
// The lobby table each player hosts, sits at or watches; null when none.
extern TableRecord *g_srv_player_table[SRV_PLAYER_COUNT];
// The user's private note on each player, null when none.
extern char *g_plr_note_by_player[SRV_PLAYER_COUNT];
// Name of each player number (10 characters and NUL), "" when unknown.
enum { SRV_NAME_SIZE = 11 };
extern char g_srv_player_names[SRV_PLAYER_COUNT][SRV_NAME_SIZE];
// The name of a player number, "" for a number outside the table.
inline const char *srv_player_name(int player)
{
    return player >= 0 && player < SRV_PLAYER_COUNT ? g_srv_player_names[player] : "";
}
// The user list in the lobby's order, its first g_srv_sorted_player_count entries.
extern int g_srv_sorted_players[SRV_PLAYER_COUNT];
extern int g_srv_sorted_player_count;
extern int g_srv_user_count; // users known whose name does not begin with '~'
extern int g_srv_lowest_player, g_srv_max_player;
extern int g_srv_invisible_count, g_srv_invisible_shown_count;
extern int g_srv_profiles_awaited;
extern int g_srv_profiles_cached; // profiles stored into the record cache this session
extern int g_srv_recent_partners[SRV_RECENT_PARTNERS]; // last private-chat partners, 0 empty
// The user's table: the player in each seat 1..4 and the seats' link states.
extern int g_srv_table_seats[5];
extern int g_srv_seat_link_state[5];
// Per-seat flags 1..4 of the table; element 5 is set while a deal-history
// record is shown (the team-match movie-window button needs it).
extern int g_srv_seat_flags[6];
extern int g_srv_robot_assist; // the server switched the robot menu on
extern int g_srv_version_received; // the server's data version arrived this session
extern int g_srv_robots_enabled;
extern int g_srv_claim_accepted;
// The table's deal record as the server streams it.
extern int g_srv_board_finished;       // a board ended at the table: appended text is dropped
extern int g_srv_finishing_pauses;     // 1 while the record handler ends running pauses
// 1 while a team match's deal text is loaded at a practice table for
// comparison (its boards are played there instead of new deals, and the
// caption names its event): set when a long record with a match header
// arrives at a table of kind 4 or 5; 0 when the user joins another table.
extern int g_srv_match_text_loaded;
extern int g_srv_saved_trick_number;   // trick and position before the record ran, -1 none
extern int g_srv_saved_trick_position;
extern int g_srv_loading_record;       // a long record is being loaded
extern int g_srv_broadcast_restore;    // the operator restores his broadcast from its status file
// 1 once the server has sent a rubber table's score (the rubber score card
// shows only then); 0 on joining a table.
extern int g_srv_rubber_score_received;
// Requests at the table, each its state, requester's seat and the seat whose
// bubble shows it (all -1 when there is none).
extern int g_net_claim_state, g_net_claim_seat, g_net_claim_bubble;
extern int g_net_undo_state, g_net_undo_seat, g_net_undo_bubble;
extern int g_net_redeal_state, g_net_redeal_seat, g_net_redeal_bubble;
// 1 while any of the three requests is asked (1) or answered (2).
int net_request_open();
// The quiz of a teaching table: per seat 1..4 its state (1 the answer is
// pending), the high-card points counted when the deal started, the answers
// given and the declarer chosen from the points.
extern int g_net_quiz_state[5];
extern int g_net_quiz_points[5];
extern int g_net_quiz_answers;
extern int g_net_quiz_declarer;
// 1 once the board result of the current deal was sent, and while the
// table's record is replayed (a replay sends none); 0 at each deal's start.
extern int g_net_board_result_sent;
extern int g_srv_broadcast_segment; // current broadcast segment, -1 none
extern char g_srv_news_url[SRV_NEWS_URL_SIZE];
extern char g_srv_operator_extra_text[SRV_EXTRA_TEXT_SIZE];
extern TourneyRecord *g_srv_current_tourney; // the event whose page the user entered
// The lecturer of the running lecture (lobby view 4), "" none.
extern char g_srv_lecture_host[SRV_NAME_SIZE];
// The lecture's other texts: the lecturer's displayed name, the title and
// the text; and the number of other players in its audience.
enum { SRV_LECTURE_TEXT_SIZE = 200 };
extern char g_srv_lecture_name[SRV_LECTURE_TEXT_SIZE];
extern char g_srv_lecture_title[SRV_LECTURE_TEXT_SIZE];
extern char g_srv_lecture_text[SRV_LECTURE_TEXT_SIZE];
extern int g_srv_lecture_audience;
// 1 while the server lets the host's client play the robot seats of its
// table (15,'v',14,2 sets it, 15,'v',14,3 clears it).
extern int g_robot_local_play;
// Profiles of the seats of a broadcast, [room 0 open, 1 closed][seat 1..4].
extern char g_srv_broadcast_text30[SRV_BROADCAST_ROOMS][5][SRV_TEXT30_SIZE];
extern char g_srv_broadcast_text40[SRV_BROADCAST_ROOMS][5][SRV_TEXT40_SIZE];
extern int g_srv_broadcast_country[SRV_BROADCAST_ROOMS][5];
extern char g_srv_broadcast_info[SRV_BROADCAST_ROOMS][5][SRV_INFO_SIZE];
// The seat names of each broadcast channel's match, [channel][room][seat 1..4].
extern char g_srv_broadcast_seat_names[SRV_BROADCAST_CHANNELS][SRV_BROADCAST_ROOMS][5]
                                      [SRV_BROADCAST_NAME_SIZE];
extern int g_srv_initial_load; // 1..3 while the initial load after login runs
// Empties every per-player table (names, flags, profiles, bookkeeping,
// table pointers, notes) and the sorted user list's entries.
void srv_clear_player_tables();

// The user's own player and the pending join.
extern int g_net_own_player;
// The user's own slot in the player tables: g_net_own_player, or 0 (never a
// real player) while it is out of range.
int srv_own_player_slot();
extern int g_net_broadcast_operator;  // 1 while the client operates a broadcast
extern int g_net_claim_dialog_ended;  // a relayed claim closed the user's claim dialog
extern int g_net_join_host;           // host of the table last asked to join, -1 none
extern int g_net_tagged_join_count;   // consecutive joins of tagged tables
extern int g_net_pending_seat;        // seat of a pending join, 0 none
extern int g_net_pending_view;        // lobby view to show when a reply comes, -1 none
extern int g_net_login_result;        // the last refusal code of a login, 0 none
extern int g_net_saved_brb;           // the user's "Be right back" when the link was lost
// The password of the login in use: the one copy that a reconnect sends
// again and the LOGIN dialog shows. Wiped at exit and when the server
// refuses the login.
extern char g_net_account_password[SRV_PASSWORD_SIZE];
// 1 after a claimed deal was scored; the next run of the deal record clears it.
extern int g_srv_claim_scored;
// The pending claim: the tricks it claims (cut to the tricks left), its
// remark as the message gave it (bounded), the board slot sent with an
// acceptance at a team-match table (-1 none), and after acceptance the
// declaring side's tricks for the whole deal and the claimed deal's score.
enum { NET_CLAIM_REMARK_SIZE = 200 };
extern int g_net_claim_pending_tricks;
extern char g_net_claim_remark[NET_CLAIM_REMARK_SIZE];
extern int g_net_claim_board_slot;
extern int g_srv_claim_final_tricks;
extern int g_srv_claim_score;
// 1 once the table's running team totals were reset at the table: a table of
// kind 4 tells its players that a board counts only then.
extern int g_srv_table_scoring_on;
// 1 when the user sat as the declarer's partner when an undo was asked.
extern int g_net_undo_was_dummy;
// The two lists of table titles the server sends line by line: the broadcast
// match list (the table-info lines) and the lesson set list. Line index of
// each, NUL-ended within SRV_TITLE_LINE_SIZE; "" for an index outside the
// list or a line not received.
enum { SRV_TITLE_LINE_SIZE = 100, SRV_TITLE_LINES = 999 };
const char *srv_match_list_line(int index);
const char *srv_lesson_set_line(int index);
// The lines received so far (0..999), and the store of line index
// (0..998, cut to 99 characters; the count becomes index + 1 when that is
// more; other indexes are dropped). The connect empties both lists.
int srv_match_list_count();
int srv_lesson_set_count();
void srv_set_match_list_line(int index, const char *text);
void srv_set_lesson_set_line(int index, const char *text);
void srv_clear_title_lists();
