// The session state the server's messages keep (srv_state.h).
#include "core/srv_state.h"

#include <cstring>
#include <initializer_list>

#include "core/util_safety.h"


// Defines the session state as plain globals, with start values where zero would not do. The
// player tables run in parallel: one player number picks the same player's entry in each. The
// level and country tables hold 0 until srv_clear_player_tables gives them -1, so that call has to
// come before they are relied on. The little logic here keeps the user's number within the tables,
// tells whether a request is open, and guards two title lists that are reached through functions
// only.
int g_srv_player_friend[SRV_PLAYER_COUNT];
int g_srv_player_enemy[SRV_PLAYER_COUNT];
int g_srv_player_status[SRV_PLAYER_COUNT];
int g_srv_player_invisible[SRV_PLAYER_COUNT];
int g_srv_player_brb[SRV_PLAYER_COUNT];
int g_srv_player_seeking[SRV_PLAYER_COUNT];
int g_srv_player_in_lecture[SRV_PLAYER_COUNT];
int g_srv_player_status_flag[SRV_PLAYER_COUNT];
int g_srv_player_status2[SRV_PLAYER_COUNT];
int g_srv_player_level[SRV_PLAYER_COUNT];
int g_srv_player_country[SRV_PLAYER_COUNT];
char g_srv_player_text30[SRV_PLAYER_COUNT][SRV_TEXT30_SIZE];
char g_srv_player_text40[SRV_PLAYER_COUNT][SRV_TEXT40_SIZE];
char g_srv_player_info[SRV_PLAYER_COUNT][SRV_INFO_SIZE];
int g_srv_profile_state[SRV_PLAYER_COUNT];
TableRecord *g_srv_player_table[SRV_PLAYER_COUNT];
char *g_plr_note_by_player[SRV_PLAYER_COUNT];
char g_srv_player_names[SRV_PLAYER_COUNT][SRV_NAME_SIZE];
int g_srv_sorted_players[SRV_PLAYER_COUNT];
// Starts at 1 because entry 0 of the sorted list is the user himself.
int g_srv_sorted_player_count = 1;
int g_srv_user_count = 1;
// The lowest number starts one past the last valid one, so the first player compared with it is
// lower.
int g_srv_lowest_player = SRV_PLAYER_COUNT, g_srv_max_player;
int g_srv_invisible_count, g_srv_invisible_shown_count;
int g_srv_profiles_awaited;
int g_srv_profiles_cached;
int g_srv_recent_partners[SRV_RECENT_PARTNERS];
int g_srv_table_seats[5];
int g_srv_seat_flags[6];
int g_srv_robot_assist;
int g_srv_seat_link_state[5];
int g_srv_version_received;
int g_srv_robots_enabled;
int g_srv_claim_accepted;
int g_srv_board_finished;
int g_srv_finishing_pauses;
int g_srv_match_text_loaded;
int g_srv_saved_trick_number = -1;
int g_srv_saved_trick_position = -1;
int g_srv_loading_record;
int g_srv_broadcast_restore;
int g_srv_rubber_score_received;
int g_net_claim_state = -1, g_net_claim_seat = -1, g_net_claim_bubble = -1;
int g_net_undo_state = -1, g_net_undo_seat = -1, g_net_undo_bubble = -1;
int g_net_redeal_state = -1, g_net_redeal_seat = -1, g_net_redeal_bubble = -1;

int net_request_open()
{
    // Only states 1 and 2 count as open; the start value -1 and other values do not. A claim at -1
    // with an undo at 2 gives 1.
    for (int state : {g_net_claim_state, g_net_undo_state, g_net_redeal_state})
        if (state == 1 || state == 2)
            return 1;
    return 0;
}
int g_net_quiz_state[5];
int g_net_quiz_points[5];
int g_net_quiz_answers;
int g_net_quiz_declarer;
int g_net_board_result_sent;
int g_srv_broadcast_segment = -1;
char g_srv_news_url[SRV_NEWS_URL_SIZE];
char g_srv_operator_extra_text[SRV_EXTRA_TEXT_SIZE];
TourneyRecord *g_srv_current_tourney;
char g_srv_lecture_host[SRV_NAME_SIZE];
char g_srv_lecture_name[SRV_LECTURE_TEXT_SIZE];
char g_srv_lecture_title[SRV_LECTURE_TEXT_SIZE];
char g_srv_lecture_text[SRV_LECTURE_TEXT_SIZE];
int g_srv_lecture_audience;
int g_robot_local_play;
// Five entries let a seat number 1..4 serve as the index without subtracting one.
char g_srv_broadcast_text30[SRV_BROADCAST_ROOMS][5][SRV_TEXT30_SIZE];
char g_srv_broadcast_text40[SRV_BROADCAST_ROOMS][5][SRV_TEXT40_SIZE];
int g_srv_broadcast_country[SRV_BROADCAST_ROOMS][5];
char g_srv_broadcast_info[SRV_BROADCAST_ROOMS][5][SRV_INFO_SIZE];
char g_srv_broadcast_seat_names[SRV_BROADCAST_CHANNELS][SRV_BROADCAST_ROOMS][5]
                               [SRV_BROADCAST_NAME_SIZE];
int g_srv_initial_load;

int g_net_own_player;

int srv_own_player_slot()
{
    // Player number 0 counts as no player here, and a number outside the tables falls back to slot
    // 0, so the result can index any player table without a further check.
    return g_net_own_player > 0 && g_net_own_player < SRV_PLAYER_COUNT ? g_net_own_player : 0;
}
int g_net_broadcast_operator;
// 1 when a teaching table scores its boards. Nothing sets it yet: the
// dispatcher's reset of a table's running team totals is to set it to 1.
int g_srv_table_scoring_on;
int g_net_claim_dialog_ended;
int g_net_join_host = -1;
int g_net_tagged_join_count;
int g_net_pending_seat;
int g_net_pending_view = -1;
int g_net_login_result;
int g_net_saved_brb;
char g_net_account_password[SRV_PASSWORD_SIZE];

// Zeroes a table a page at a time, writing only the pages that hold
// something: the tables are several megabytes and mostly empty, and a page
// never written costs no memory (the reset at start-up would otherwise make
// every page of them resident).
static void clear_table(void *table, size_t size)
{
    // Chunks are counted from the table's start, not from a page boundary, so one may touch two
    // real pages; the table still ends up all zero.
    const size_t page = 4096;
    unsigned char *bytes = static_cast<unsigned char *>(table);
    for (size_t at = 0; at < size; at += page) {
        // The last chunk may be short: 10000 bytes are handled as 4096, 4096 and 1808.
        const size_t n = size - at < page ? size - at : page;
        // Whole words or'ed together (no early exit, so the compiler can
        // vectorise), then the bytes past the last whole word.
        unsigned long long any = 0;
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            unsigned long long word;
            // Copying the word avoids the alignment and aliasing rules that a cast pointer would
            // have to meet.
            memcpy(&word, bytes + at + i, 8);
            any |= word;
        }
        for (; i < n; i++)
            any |= bytes[at + i];
        if (any != 0)
            memset(bytes + at, 0, n);
    }
}

// Resets the per-player tables only. The counters beside them, such as g_srv_sorted_player_count
// and g_srv_lowest_player, keep their values, so a caller that starts afresh has to reset those
// itself.
void srv_clear_player_tables()
{
    int *const ints[] = {
        g_srv_sorted_players,   g_srv_player_friend, g_srv_player_enemy,
        g_srv_player_status,    g_srv_player_invisible, g_srv_player_brb,
        g_srv_player_seeking,   g_srv_player_in_lecture, g_srv_player_status_flag,
        g_srv_player_status2,   g_srv_profile_state,
    };
    // Through the pointer the array's size is lost, so it is spelled out here; a table added to
    // the list must hold SRV_PLAYER_COUNT ints.
    for (int *table : ints)
        clear_table(table, SRV_PLAYER_COUNT * sizeof(int));
    clear_table(g_srv_player_table, sizeof g_srv_player_table);
    // Only the pointers are zeroed; what they point to is not freed here.
    clear_table(g_plr_note_by_player, sizeof g_plr_note_by_player);
    for (int player = 0; player < SRV_PLAYER_COUNT; player++) {
        // Level 0 is a real level, so -1 has to mark a player without one, and clear_table can
        // only write zeros.
        g_srv_player_level[player] = -1;
        g_srv_player_country[player] = -1;
    }
    clear_table(g_srv_player_names, sizeof g_srv_player_names);
    clear_table(g_srv_player_text30, sizeof g_srv_player_text30);
    clear_table(g_srv_player_text40, sizeof g_srv_player_text40);
    clear_table(g_srv_player_info, sizeof g_srv_player_info);
}
int g_srv_claim_scored;
int g_net_claim_pending_tricks;
char g_net_claim_remark[NET_CLAIM_REMARK_SIZE];
int g_net_claim_board_slot = -1;
int g_srv_claim_final_tricks;
int g_srv_claim_score;
int g_net_undo_was_dummy;

namespace {

// The two title lists: the lines by index, each at most 99 characters.
struct TitleList {
    char lines[SRV_TITLE_LINES][SRV_TITLE_LINE_SIZE];
    int count;
};
TitleList s_match_list, s_lesson_sets;

const char *title_line(const TitleList &list, int index)
{
    // Never null. The pointer leads into the list itself, so a later set or clear changes the text
    // that a caller still holds.
    return index >= 0 && index < list.count ? list.lines[index] : "";
}

void set_title_line(TitleList &list, int index, const char *text)
{
    if (index < 0 || index >= SRV_TITLE_LINES)
        return;
    // A null text is stored as an empty line and still raises the count, which goes down again
    // only in srv_clear_title_lists.
    util_copy_text(list.lines[index], SRV_TITLE_LINE_SIZE, text ? text : "");
    if (index >= list.count)
        list.count = index + 1;
}

} // namespace

const char *srv_match_list_line(int index)
{
    return title_line(s_match_list, index);
}

const char *srv_lesson_set_line(int index)
{
    return title_line(s_lesson_sets, index);
}

int srv_match_list_count()
{
    return s_match_list.count;
}

int srv_lesson_set_count()
{
    return s_lesson_sets.count;
}

void srv_set_match_list_line(int index, const char *text)
{
    set_title_line(s_match_list, index, text);
}

void srv_set_lesson_set_line(int index, const char *text)
{
    set_title_line(s_lesson_sets, index, text);
}

void srv_clear_title_lists()
{
    memset(&s_match_list, 0, sizeof s_match_list);
    memset(&s_lesson_sets, 0, sizeof s_lesson_sets);
}
