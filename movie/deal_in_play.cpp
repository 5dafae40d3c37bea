// The deal in play (deal_in_play.h).
#include "movie/deal_in_play.h"

#include <cstring>

// Holds the deal in play as plain globals shared by its users, with separate resets for the card
// owners and for the marks. Neither reset touches the trick, turn or void state.
int g_prob_deal_list_open;
int g_prob_card_owners[5][15];
int g_prob_card_marks[5][15];
int g_prob_suit_marks[5][5];
int g_prob_dummy_seat = -1;
int g_prob_seat_on_turn;
int g_prob_current_player;
int g_prob_trick_number = 1, g_prob_trick_position = 1;
int g_prob_ew_tricks;
// Indexed from 0, unlike the two arrays below: trick 1 is at [0] here but at [1] there.
int g_prob_trick_winners[13];
int g_prob_suit_led[15];
int g_prob_trick_leaders[15];
int g_prob_void_marks[5][5];
int g_prob_last_entry_suit[5];
int g_prob_contract_made;
int g_prob_line_failed;
int g_prob_pending_clip;
int g_lesson_call_level = -1;
int g_lesson_call_strain = -1;

void prob_clear_card_owners()
{
    memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
}

void prob_clear_marks()
{
    memset(g_prob_suit_marks, 0, sizeof g_prob_suit_marks);
    memset(g_prob_card_marks, 0, sizeof g_prob_card_marks);
}
