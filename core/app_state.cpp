// Shared globals of the client core read by window-free code. See app_state.h.
#include "core/app_state.h"

static char s_text_buffer_b[APP_TEXT_BUFFER_SIZE];

char *g_app_text_buffer_b = s_text_buffer_b;
char g_app_movie_text[APP_MOVIE_TEXT_SIZE];
int g_app_text_length;
int g_app_bubble_prompt;
int g_app_robot_stop;
char g_app_seat_letters[5][6] = {"", "South", "West", "North", "East"};

int g_net_online;
int g_net_own_seat = -1;
int g_net_claimer_seat;
int g_net_table_kind = -1;
// No table message sets it yet: every table shown counts as the user's own.
int g_srv_table_not_own;
int g_srv_deal_running;
int g_srv_deal_state;
int g_srv_set_ended;
int g_srv_show_own_hand;
int g_srv_own_item_pos;
char g_net_call_explanation[50];
