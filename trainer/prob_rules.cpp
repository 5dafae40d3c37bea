// Scripted defender rules: a rule's conditions on the position, the re-deal
// of the defenders' unseen cards it asks for and the card it names. Tried in
// order by the defence once the script and the search are done.
#include "trainer/prob_rules.h"

#include <cstdlib>
#include <cstring>

#include "movie/lin_deal_state.h"
#include "trainer/prob_defence.h"
#include "trainer/prob_tree.h"

int g_prob_rules[PROB_MAX_RULES][PROB_RULE_VALUES];
int g_prob_last_rule = -1;

namespace {

// The last index a condition may use: the card to play follows them.
constexpr int LAST_CONDITION_INDEX = PROB_RULE_CARD - 1;

struct RulePosition {
    int player; // P, the seat to play
    int trick;
    int pos;    // 1 leading
    int follow; // suit to follow, 0 none
};

int arguments_of(int kind)
{
    switch (kind) {
    case 2:
    case 5:
    case 8:
        return 2;
    case 3:
        return 3;
    case 6:
    case 9:
        return 1;
    default:
        return 0;
    }
}

bool condition_holds(int seat_code, int kind, const int *arg, const RulePosition &at)
{
    int x = seat_code, y = seat_code;
    if (seat_code == 5) {
        x = 2;
        y = 4;
    } else if (seat_code == 6) {
        x = 1;
        y = 3;
    }
    const bool p_is_xy = at.player == x || at.player == y;
    const bool leading = at.pos == 1;
    switch (kind) {
    case 1:
        return p_is_xy && leading;
    case 2: {
        const int owner = prob_card_owner(arg[0], arg[1]);
        return prob_valid_card(arg[0], arg[1]) && (owner == x || owner == y);
    }
    case 3: {
        int count = arg[2];
        if (count > 10)
            count = prob_held_in_suit(count - 10, arg[0]);
        const int lx = prob_held_in_suit(x, arg[0]), ly = prob_held_in_suit(y, arg[0]);
        switch (arg[1]) {
        case 1:
            return lx < count || ly < count;
        case 2:
            return lx == count || ly == count;
        case 3:
            return lx > count || ly > count;
        default:
            return true;
        }
    }
    case 4:
        return p_is_xy && !leading;
    case 5: {
        const int owner = prob_card_owner(arg[0], arg[1]);
        return owner != x && owner != y;
    }
    case 6: {
        const int leader = deal_played_card(at.trick, 1).seat;
        return (leader == x || leader == y) && at.follow == arg[0] && at.pos != 1;
    }
    case 7:
        return p_is_xy && !leading && at.follow >= 1 && prob_held_in_suit(at.player, at.follow) == 0;
    case 8: {
        const int owner = prob_card_owner(arg[0], arg[1]);
        if (!prob_valid_card(arg[0], arg[1]) || owner == x || owner == y)
            return false;
        for (int q = 1; q < at.pos && q <= 4; q++) {
            const PlayedCard card = deal_played_card(at.trick, q);
            if (card.seat == x && card.suit == arg[0] && card.rank == arg[1])
                return true;
        }
        return false;
    }
    case 9:
        return rand() % 10 + 1 <= arg[0];
    case 10:
        if (at.pos < 2)
            return false;
        {
            const int winner = deal_played_card(at.trick, at.pos - 1).win_seat;
            return winner == x || winner == y;
        }
    default:
        return true;
    }
}

// West's list: the card codes from index 37 up to the first 200 (or a value
// that is no card of a suit).
int west_list(const int *row, int *codes)
{
    int n = 0;
    for (int i = PROB_RULE_WEST_LIST; i < PROB_RULE_VALUES && n < 13; i++) {
        const int code = row[i];
        const int suit = code / 20, rank = code % 20;
        if (code == 200 || suit < 1 || suit > 4 || (rank != 0 && (rank < 2 || rank > 14)))
            break;
        codes[n++] = code;
    }
    return n;
}

bool any_held_after_show_out()
{
    for (int seat = 1; seat <= 4; seat++)
        for (int suit = 1; suit <= 4; suit++)
            if (prob_held_in_suit(seat, suit) > 0 && prob_shown_out_at(seat, suit) != 0)
                return true;
    return false;
}

int west_total()
{
    int n = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            const int owner = prob_card_owner(suit, rank);
            if (owner == 2 || owner == -2)
                n++;
        }
    return n;
}

void restore_owners(const int (&saved)[5][15])
{
    memcpy(g_prob_card_owners, saved, sizeof saved);
    tbl_arrange_hand_cards(1, 4, 1, 4);
}

// Gives West the listed cards, the list read from its last entry to its
// first; false when the list would take a card from South or North.
bool deal_west_list(const int *codes, int n)
{
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            if (prob_card_owner(suit, rank) == 2)
                prob_set_card_owner(suit, rank, 4);
    bool taken[5][15] = {};
    for (int i = n - 1; i >= 0; i--) {
        const int suit = codes[i] / 20, rank = codes[i] % 20;
        if (rank == 0) {
            // A card of the suit: one West has played, else East's highest.
            int pick = 0;
            for (int r = 14; r >= 2 && !pick; r--)
                if (prob_card_owner(suit, r) == -2 && !taken[suit][r])
                    pick = r;
            for (int r = 14; r >= 2 && !pick; r--)
                if (prob_card_owner(suit, r) == 4 && !taken[suit][r])
                    pick = r;
            if (!pick)
                continue;
            taken[suit][pick] = true;
            if (prob_card_owner(suit, pick) == 4)
                prob_set_card_owner(suit, pick, 2);
            continue;
        }
        taken[suit][rank] = true;
        const int owner = prob_card_owner(suit, rank);
        if (owner == 4 || owner == 0)
            prob_set_card_owner(suit, rank, 2);
        else if (owner != 2 && owner != -2)
            return false; // declarer's side's card: the rule is damaged
    }
    return true;
}

} // namespace

int prob_rule_card_code(int rule)
{
    if (rule < 0 || rule >= PROB_MAX_RULES)
        return 0;
    const int code = g_prob_rules[rule][PROB_RULE_CARD];
    return code >= 100 ? code - 100 : code;
}

int prob_apply_rule(int rule, PlayNode *node)
{
    if (rule < 0 || rule >= PROB_MAX_RULES || rule > g_prob_last_rule)
        return 0;
    const int *row = g_prob_rules[rule];
    RulePosition at{};
    if (node) {
        prob_note_node(node);
        at.player = node->player >= 1 && node->player <= 4 ? node->player : g_prob_seat_on_turn;
        const bool depth_ok = node->depth >= 1 && node->depth <= 52;
        at.trick = depth_ok ? prob_trick_of_card(node->depth) : g_prob_trick_number;
        at.pos = depth_ok ? prob_position_of_card(node->depth) : g_prob_trick_position;
        at.follow = g_prob_follow_suit;
    } else {
        at.player = g_prob_seat_on_turn;
        at.trick = g_prob_trick_number;
        at.pos = g_prob_trick_position;
        at.follow = prob_suit_led_now();
        g_prob_follow_suit = at.follow;
    }

    // The conditions, each: seat code + 200, kind, the kind's arguments.
    int index = 1;
    for (int c = 0; c <= row[0]; c++) {
        if (index + 1 > LAST_CONDITION_INDEX)
            return 0;
        const int seat_code = row[index] - 200, kind = row[index + 1];
        const int args = arguments_of(kind);
        if (index + 1 + args > LAST_CONDITION_INDEX)
            return 0;
        if (!condition_holds(seat_code, kind, row + index + 2, at))
            return 0;
        index += 2 + args;
    }

    int codes[13];
    const int listed = west_list(row, codes);
    for (int i = 0; i < listed; i++)
        if (codes[i] % 20 != 0 && prob_card_owner(codes[i] / 20, codes[i] % 20) == -4)
            return 0; // East has played a card the list gives West

    int saved[5][15];
    memcpy(saved, g_prob_card_owners, sizeof saved);
    if (listed > 0) {
        if (!deal_west_list(codes, listed)) {
            restore_owners(saved);
            return 0;
        }
        if (any_held_after_show_out()) {
            restore_owners(saved);
            return 0;
        }
    }
    if (west_total() != 13) {
        restore_owners(saved);
        return 0;
    }
    tbl_arrange_hand_cards(1, 4, 1, 4);

    const int code = prob_rule_card_code(rule);
    if (code == 0) {
        prob_copy_west_cards(node);
        return 1; // a re-deal only
    }
    const int p = at.player;
    int suit = 0, rank = 0;
    if (code == 1) {
        rank = prob_lowest_held(p, at.follow);
        if (rank) {
            suit = at.follow;
        } else {
            const int card = prob_take_plan_card(p, at.follow, 0);
            suit = card / 20;
            rank = card % 20;
        }
    } else {
        suit = code / 20;
        const int r = code % 20;
        if (suit >= 1 && suit <= 4)
            rank = r == 0 ? prob_lowest_held(p, suit) : r == 15 ? prob_highest_held(p, suit) : r;
    }
    if (!prob_valid_card(suit, rank))
        return 0; // no card could be chosen: the new layout stays
    if (!prob_card_playable(p, suit, rank)) {
        // Not the seat's card, or one it may not play now.
        if (listed > 0)
            restore_owners(saved);
        return 0;
    }
    prob_write_current_card(p, suit, rank);
    prob_copy_west_cards(node);
    return 1;
}
