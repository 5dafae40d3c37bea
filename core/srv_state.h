// Per-session state that the server's messages keep: the player tables by
// player number, the counts of the user list, the seats of the user's table
// and the marks of pending requests. The login resets all of it.
#pragma once

struct TourneyRecord;

enum {
    SRV_PLAYER_COUNT = 65535, // player numbers 0..65534; 0 is never a real player
    SRV_NEWS_URL_SIZE = 500,
    SRV_EXTRA_TEXT_SIZE = 500,
    SRV_RECENT_PARTNERS = 10,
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
extern int g_srv_broadcast_segment; // current broadcast segment, -1 none
extern char g_srv_news_url[SRV_NEWS_URL_SIZE];
extern char g_srv_operator_extra_text[SRV_EXTRA_TEXT_SIZE];
extern TourneyRecord *g_srv_current_tourney; // the event whose page the user entered

// The user's own player and the pending join.
extern int g_net_own_player;
extern int g_net_broadcast_operator;  // 1 while the client operates a broadcast
extern int g_net_claim_dialog_ended;  // a relayed claim closed the user's claim dialog
extern int g_net_join_host;           // host of the table last asked to join, -1 none
extern int g_net_tagged_join_count;   // consecutive joins of tagged tables
extern int g_net_pending_seat;        // seat of a pending join, 0 none
extern int g_net_pending_view;        // lobby view to show when a reply comes, -1 none
// Deletes the server's pictures and clears their handles (session end).
void srv_free_pictures();
