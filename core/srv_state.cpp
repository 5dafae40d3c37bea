// The session state the server's messages keep (srv_state.h), and the
// server pictures by view.
#include "core/srv_state.h"

#include "core/srv_dispatch.h"

int g_srv_player_friend[SRV_PLAYER_COUNT];
int g_srv_player_enemy[SRV_PLAYER_COUNT];
int g_srv_player_status[SRV_PLAYER_COUNT];
int g_srv_player_invisible[SRV_PLAYER_COUNT];
int g_srv_player_brb[SRV_PLAYER_COUNT];
int g_srv_player_seeking[SRV_PLAYER_COUNT];
int g_srv_player_in_lecture[SRV_PLAYER_COUNT];
int g_srv_player_status_flag[SRV_PLAYER_COUNT];
char g_srv_player_names[SRV_PLAYER_COUNT][SRV_NAME_SIZE];
int g_srv_sorted_players[SRV_PLAYER_COUNT];
int g_srv_sorted_player_count = 1;
int g_srv_user_count = 1;
int g_srv_lowest_player = SRV_PLAYER_COUNT, g_srv_max_player;
int g_srv_invisible_count, g_srv_invisible_shown_count;
int g_srv_profiles_awaited;
int g_srv_recent_partners[SRV_RECENT_PARTNERS];
int g_srv_table_seats[5];
int g_srv_seat_flags[6];
int g_srv_robot_assist;
int g_srv_seat_link_state[5];
int g_srv_version_received;
int g_srv_robots_enabled;
int g_srv_claim_accepted;
int g_srv_broadcast_segment = -1;
char g_srv_news_url[SRV_NEWS_URL_SIZE];
char g_srv_operator_extra_text[SRV_EXTRA_TEXT_SIZE];
TourneyRecord *g_srv_current_tourney;

int g_net_own_player;
int g_net_broadcast_operator;
int g_net_claim_dialog_ended;
int g_net_join_host = -1;
int g_net_tagged_join_count;
int g_net_pending_seat;
int g_net_pending_view = -1;

// CORVANE_LEAST_FORM: the picture messages are not handled yet; no view has a picture
int srv_picture_slot(int)
{
    return -1;
}

// CORVANE_LEAST_FORM: the picture messages are not handled yet; no server picture is held
void srv_free_pictures() {}
