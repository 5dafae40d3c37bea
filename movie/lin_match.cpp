// Match tags of a deal record. The player names are read; the other readers
// take their item and change nothing, so records with match headers still
// play their boards.
#include "movie/lin_match.h"

#include <cstring>

#include "core/rules_board.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"

int g_lin_names_on;
char g_lin_event_name[LIN_MATCH_NAME_SIZE];
char g_lin_segment_name[LIN_MATCH_NAME_SIZE];

namespace {
char g_lin_player_names[2][5][50]; // by room and seat; seat 0 unused
}

const char *lin_player_name(int room, int seat)
{
    return room >= 0 && room <= 1 && seat >= 1 && seat <= 4 ? g_lin_player_names[room][seat] : "";
}

void lin_set_player_name(int room, int seat, const char *name)
{
    if (room >= 0 && room <= 1 && seat >= 1 && seat <= 4)
        util_copy_text(g_lin_player_names[room][seat], sizeof g_lin_player_names[room][seat], name);
}

void lin_read_player_names()
{
    const char *arg = g_lin_tag_arg;
    if (!arg[0]) {
        g_lin_names_on = 0;
        return;
    }
    g_lin_names_on = 1;
    if (g_deal_match_building[0] != 1 && g_rules_board_remap_on != 1 && g_lin_special_event == 0)
        for (int room = 0; room <= 1; room++)
            for (int seat = 1; seat <= 4; seat++)
                lin_set_player_name(room, seat, "");
    // Bounded by the argument buffer: the tag reader always ends it with NUL.
    const char *p = arg;
    for (int i = 0; i < 8; i++) {
        const char *end = strchr(p, ',');
        size_t length = end ? (size_t)(end - p) : strlen(p);
        char name[50];
        size_t kept = length < sizeof name - 1 ? length : sizeof name - 1;
        memcpy(name, p, kept);
        name[kept] = 0;
        int room = i / 4, seat = i % 4 + 1;
        if (!(g_lin_special_event == 2 && room == 0))
            lin_set_player_name(room, seat, name);
        if (!end)
            break;
        p = end + 1;
    }
}

// CORVANE_LEAST_FORM: the match-file reading is not built; the match header is skipped
void lin_read_match_header() {}
// CORVANE_LEAST_FORM: the match-file reading is not built; the scores are skipped
void lin_read_scores() {}
// CORVANE_LEAST_FORM: the match-file reading is not built; the board scores are skipped
void lin_read_board_scores() {}
// CORVANE_LEAST_FORM: the match-file reading is not built; the board numbers are skipped
void lin_read_board_numbers() {}
// CORVANE_LEAST_FORM: the match-file reading is not built; the board players are skipped
void lin_read_board_players() {}
