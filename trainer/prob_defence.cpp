// The program's defence in a problem deal. While the play tree scripts the
// defenders (state 0) their cards come from the tree; once it ends the
// program searches (state 1) whether the defence can still beat the
// contract and with which card; when it cannot, the scripted rules, a
// beat-the-trick heuristic and the plan lists choose (state 2). The
// defenders' unseen cards may move between West and East as long as no
// defender would hold a card of a suit it has shown out of.
#include "trainer/prob_defence.h"

#include <cstring>
#include <new>

#include "movie/lin_deal_state.h"
#include "trainer/prob_rules.h"
#include "trainer/prob_tree.h"

int g_prob_defence_state;
int g_prob_branch_depth = 99;
int g_prob_saved_branch_depth = 99;
int g_prob_follow_suit;
int g_prob_node_depth;
int g_prob_search_full;
long g_prob_search_node_budget = 300000;
long g_prob_search_nodes;
int g_prob_search_cut;
int g_prob_suit_lists[5][5][16];
int g_prob_plan_lists[2][14];

namespace {

bool north_south(int seat)
{
    return seat == 1 || seat == 3;
}

int partner_of(int seat)
{
    return seat >= 1 && seat <= 4 ? (seat + 1) % 4 + 1 : 0;
}

int next_seat(int seat)
{
    return seat >= 1 && seat <= 4 ? seat % 4 + 1 : 0;
}

int trump_suit()
{
    return g_res_contract_strain >= 1 && g_res_contract_strain <= 4 ? g_res_contract_strain : 0;
}

bool valid_seat(int seat)
{
    return seat >= 1 && seat <= 4;
}

bool valid_suit(int suit)
{
    return suit >= 1 && suit <= 4;
}

int cards_held(int seat)
{
    int n = 0;
    for (int suit = 1; suit <= 4; suit++)
        n += prob_held_in_suit(seat, suit);
    return n;
}

// The current trick and position, valid only for 1..13 and 1..4.
bool current_slot(int &trick, int &pos)
{
    trick = g_prob_trick_number;
    pos = g_prob_trick_position;
    return trick >= 1 && trick <= 13 && pos >= 1 && pos <= 4;
}

int seat_on_turn()
{
    if (valid_seat(g_prob_seat_on_turn))
        return g_prob_seat_on_turn;
    return valid_seat(g_prob_current_player) ? g_prob_current_player : 0;
}

// Plan list of a defender: 0 West, 1 East, -1 otherwise.
int plan_index(int seat)
{
    return seat == 2 ? 0 : seat == 4 ? 1 : -1;
}

bool plan_entry_unused(int v)
{
    return v != 0 && v > -100 && v < 100;
}

int plan_entry_card(int v)
{
    return v < 0 ? -v : v;
}

void mark_plan_entry_used(int &v)
{
    v = v > 0 ? v + 100 : v - 100;
}

// Entry k fits the seat: unused, a card of a suit other than avoid_suit,
// held by the seat.
bool plan_entry_fits(int v, int seat, int avoid_suit)
{
    if (!plan_entry_unused(v))
        return false;
    const int card = plan_entry_card(v), suit = card / 20, rank = card % 20;
    return valid_suit(suit) && suit != avoid_suit && prob_card_owner(suit, rank) == seat;
}

} // namespace

// ---------------------------------------------------------------------------
// Shared helpers

int prob_suit_led_now()
{
    int trick, pos;
    if (!current_slot(trick, pos) || pos == 1)
        return 0;
    const int suit = deal_played_card(trick, 1).suit;
    return valid_suit(suit) ? suit : 0;
}

int prob_shown_out_at(int seat, int suit)
{
    const int now = (g_prob_trick_number - 1) * 4 + g_prob_trick_position;
    for (int n = 1; n < now && n <= 52; n++) {
        const int trick = prob_trick_of_card(n), pos = prob_position_of_card(n);
        if (pos == 1)
            continue;
        const PlayedCard card = deal_played_card(trick, pos);
        if (card.seat == seat && deal_played_card(trick, 1).suit == suit && card.suit != suit)
            return n;
    }
    return 0;
}

int prob_lowest_held(int seat, int suit)
{
    for (int rank = 2; rank <= 14; rank++)
        if (valid_seat(seat) && prob_card_owner(suit, rank) == seat)
            return rank;
    return 0;
}

int prob_highest_held(int seat, int suit)
{
    for (int rank = 14; rank >= 2; rank--)
        if (valid_seat(seat) && prob_card_owner(suit, rank) == seat)
            return rank;
    return 0;
}

int prob_card_playable(int seat, int suit, int rank)
{
    if (!valid_seat(seat) || !prob_valid_card(suit, rank) || prob_card_owner(suit, rank) != seat)
        return 0;
    const int led = prob_suit_led_now();
    return led == 0 || suit == led || prob_held_in_suit(seat, led) == 0;
}

void prob_write_current_card(int seat, int suit, int rank)
{
    int trick, pos;
    if (!current_slot(trick, pos))
        return;
    PlayedCard card = {};
    card.seat = seat;
    card.suit = suit;
    card.rank = rank;
    card.win_seat = seat;
    card.win_suit = suit;
    card.win_rank = rank;
    card.ns_tricks = g_res_ns_tricks;
    if (pos > 1) {
        const PlayedCard prev = deal_played_card(trick, pos - 1);
        const int trump = trump_suit();
        const bool wins = suit == prev.win_suit ? rank > prev.win_rank : trump != 0 && suit == trump;
        if (!wins) {
            card.win_seat = prev.win_seat;
            card.win_suit = prev.win_suit;
            card.win_rank = prev.win_rank;
        }
    }
    deal_set_played_card(trick, pos, card);
    g_tbl_card_suit = suit;
    g_tbl_card_rank = rank;
}

void prob_copy_west_cards(PlayNode *node)
{
    if (!node)
        return;
    int n = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            const int owner = prob_card_owner(suit, rank);
            if ((owner == 2 || owner == -2) && n < 13)
                node->west_cards[n++] = suit * 20 + rank;
        }
    while (n < 13)
        node->west_cards[n++] = 0;
}

int prob_take_plan_card(int seat, int avoid_suit, int partner_too)
{
    const int own = plan_index(seat);
    if (own < 0)
        return 0;
    for (int k = 1; k <= 13; k++) {
        int &mine = g_prob_plan_lists[own][k];
        if (plan_entry_fits(mine, seat, avoid_suit)) {
            const int card = plan_entry_card(mine);
            mark_plan_entry_used(mine);
            return card;
        }
        if (!partner_too)
            continue;
        // The partner's entry stands in only where the seat's own entry is
        // empty, used or of the suit to avoid.
        const int own_card = plan_entry_card(mine);
        if (plan_entry_unused(mine) && own_card / 20 != avoid_suit)
            continue;
        int &theirs = g_prob_plan_lists[1 - own][k];
        if (plan_entry_fits(theirs, seat, avoid_suit)) {
            const int card = plan_entry_card(theirs);
            mark_plan_entry_used(theirs);
            return card;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The tree

void prob_note_node(PlayNode *node)
{
    if (node)
        g_prob_node_depth = node->depth;
    int trick = g_prob_trick_number, pos = g_prob_trick_position;
    if (node && node->depth >= 1 && node->depth <= 52) {
        trick = prob_trick_of_card(node->depth);
        pos = prob_position_of_card(node->depth);
    }
    if (trick > 13 || trick < 1) {
        g_prob_follow_suit = 0;
    } else if (pos == 1) {
        // A lead has no suit to follow yet; a node that already knows its
        // card names the suit it leads.
        g_prob_follow_suit = node && valid_suit(node->suit) ? node->suit : 0;
    } else {
        const int suit = deal_played_card(trick, 1).suit;
        g_prob_follow_suit = valid_suit(suit) ? suit : 0;
    }
}

int prob_find_matching_child(PlayNode *node, int player, int rank, int suit, int skip)
{
    if (!node || !prob_valid_card(suit, rank))
        return -1;
    for (int i = 0; i <= node->last_child && i < PROB_MAX_CHILDREN; i++) {
        const PlayNode *child = node->children[i];
        if (!child || (skip == 1 && i == g_prob_tree_step) || child->suit != suit)
            continue;
        if (child->rank == rank)
            return i;
        if (child->rank < 2 || child->rank > 14)
            continue;
        const int lo = child->rank < rank ? child->rank : rank;
        const int hi = child->rank < rank ? rank : child->rank;
        bool equal = true;
        for (int r = lo + 1; r < hi && equal; r++) {
            const int owner = prob_card_owner(suit, r);
            equal = owner < 1 || owner == player;
        }
        if (equal)
            return i;
    }
    return -1;
}

int prob_add_play_node(PlayNode *node)
{
    if (!node)
        return 1;
    int seat;
    if (node->depth % 4 == 0) {
        // The node closes a trick: its winner leads.
        seat = deal_played_card(prob_trick_of_card(node->depth), 4).win_seat;
    } else {
        seat = next_seat(node->player);
    }
    if (!valid_seat(seat))
        return 1;
    int suit = 0, rank = 0;
    bool known = false;
    const int follow = node->depth % 4 == 0 ? 0 : deal_played_card(prob_trick_of_card(node->depth + 1), 1).suit;
    if (north_south(seat) && valid_suit(follow) && prob_held_in_suit(seat, follow) > 0) {
        // Group the seat's cards of the suit into runs of equal cards; runs
        // the node already has a child for do not count.
        int groups = 0, first = 0;
        bool open = false;
        for (int r = 2; r <= 14; r++) {
            const int owner = prob_card_owner(follow, r);
            if (owner == seat) {
                if (!open && prob_find_matching_child(node, seat, r, follow, 0) < 0) {
                    open = true;
                    if (++groups == 1)
                        first = r;
                }
            } else if (owner >= 1) {
                open = false;
            }
        }
        if (groups == 0)
            return 0;
        if (groups == 1) {
            suit = follow;
            rank = first;
            known = true;
        }
    }
    const int children = node->last_child + 1;
    const bool room = north_south(seat) ? children < PROB_MAX_CHILDREN : children <= 0;
    if (room && children >= 0) {
        PlayNode *child = new (std::nothrow) PlayNode;
        if (child) {
            child->suit = suit;
            child->rank = rank;
            child->player = seat;
            child->slot = children;
            child->parent = node;
            child->depth = node->depth + 1;
            child->kind = g_prob_defence_state;
            prob_copy_west_cards(child);
            node->children[children] = child;
            node->last_child = children;
            g_prob_tree_step = children;
        }
    }
    return known ? 0 : 1;
}

// ---------------------------------------------------------------------------
// The search

void prob_build_suit_lists()
{
    memset(g_prob_suit_lists, 0, sizeof g_prob_suit_lists);
    for (int seat = 1; seat <= 4; seat++)
        for (int suit = 1; suit <= 4; suit++) {
            int *list = g_prob_suit_lists[seat][suit];
            int n = 0;
            for (int rank = 14; rank >= 2; rank--)
                if (prob_card_owner(suit, rank) == seat)
                    list[++n] = rank;
            list[0] = n;
            list[n + 1] = 255;
        }
}

namespace {

int g_search_target; // the tricks needed for the whole deal

int search_from(int trick, int pos)
{
    // Past the bound every line counts as made: each move returns at once.
    if (g_prob_search_cut)
        return g_search_target;
    if (++g_prob_search_nodes > g_prob_search_node_budget && g_prob_search_node_budget > 0) {
        g_prob_search_cut = 1;
        return g_search_target;
    }
    PlayedCard &card = g_deal_play_record[trick][pos];
    const int trump = trump_suit();
    if (pos > 1 && ((card.suit == card.win_suit && card.rank > card.win_rank)
                    || (trump != 0 && card.suit == trump && card.win_suit != trump))) {
        card.win_seat = card.seat;
        card.win_rank = card.rank;
        card.win_suit = card.suit;
    }
    int next_trick = trick, next_pos = pos + 1;
    int mover, led = 0;
    if (pos == 4) {
        next_trick = trick + 1;
        next_pos = 1;
        if (north_south(card.win_seat)) {
            card.ns_tricks++;
            if (!g_prob_search_full || card.ns_tricks >= g_search_target)
                return g_search_target;
        }
        if (trick >= 13)
            return card.ns_tricks >= g_search_target ? g_search_target : 0;
        if (13 - trick + card.ns_tricks < g_search_target)
            return -1;
        mover = card.win_seat;
    } else {
        mover = next_seat(card.seat);
        led = g_deal_play_record[trick][1].suit;
    }
    if (!valid_seat(mover))
        return 0;

    // Which suits the mover may try.
    int only_suit = 0;
    bool one_per_suit = false;
    if (valid_suit(led)) {
        if (tbl_suit_length(mover, led) > 0) {
            only_suit = led;
        } else if (!g_prob_search_full && north_south(mover)) {
            if (trump == 0 || tbl_suit_length(mover, trump) == 0 || next_pos < 3)
                one_per_suit = true;
            else
                only_suit = trump;
        }
    }

    const PlayedCard from = card;
    int last = -2; // no move tried yet
    for (int suit = 1; suit <= 4; suit++) {
        if (only_suit && suit != only_suit)
            continue;
        int *list = g_prob_suit_lists[mover][suit];
        int previous = -1;
        for (int k = 1; k <= 13 && list[k] != 255; k++) {
            const int rank = list[k];
            if (rank > 14)
                continue; // in play in this line
            if (rank == previous - 1) {
                previous = rank; // equal to the card just tried
                continue;
            }
            previous = rank;
            list[k] += 14;
            tbl_set_suit_length(mover, suit, tbl_suit_length(mover, suit) - 1);
            PlayedCard &next = g_deal_play_record[next_trick][next_pos];
            next.seat = mover;
            next.rank = rank;
            next.suit = suit;
            next.ns_tricks = from.ns_tricks;
            if (next_pos == 1) {
                next.win_seat = mover;
                next.win_rank = rank;
                next.win_suit = suit;
            } else {
                next.win_seat = from.win_seat;
                next.win_rank = from.win_rank;
                next.win_suit = from.win_suit;
            }
            const int result = search_from(next_trick, next_pos);
            list[k] -= 14;
            tbl_set_suit_length(mover, suit, tbl_suit_length(mover, suit) + 1);
            // Each side stops at its first success: the defence at a line
            // that beats the contract, declarer's side at one that makes it.
            if (!north_south(mover) && result <= 0)
                return result;
            if (north_south(mover) && result == g_search_target)
                return result;
            last = result;
            if (one_per_suit && result != -1)
                break;
        }
    }
    if (last == -2 || last == -1)
        return 0;
    return last;
}

} // namespace

int prob_search_tricks(int trick, int position)
{
    if (trick < 1 || trick > 13 || position < 1 || position > 4)
        return 0;
    g_search_target = g_deal_contract_tricks;
    // North-South's tricks before the start trick, from the winners recorded.
    int before = 0;
    for (int t = 1; t < trick; t++)
        if (north_south(deal_played_card(t, 4).win_seat))
            before++;
    // Everything from the start card on is restored afterwards, except the
    // card the search settled on for the next position.
    PlayedCard saved[14][5];
    memcpy(saved, g_deal_play_record, sizeof saved);
    int lengths[5][5];
    memcpy(lengths, g_tbl_suit_length, sizeof lengths);
    g_deal_play_record[trick][position].ns_tricks = before;
    g_prob_search_nodes = 0;
    g_prob_search_cut = 0;
    int result = search_from(trick, position);
    if (g_prob_search_cut)
        result = g_search_target;
    int next_trick = trick, next_pos = position + 1;
    if (next_pos > 4) {
        next_trick++;
        next_pos = 1;
    }
    const PlayedCard chosen = next_trick <= 13 ? g_deal_play_record[next_trick][next_pos] : PlayedCard{};
    memcpy(g_deal_play_record, saved, sizeof saved);
    memcpy(g_tbl_suit_length, lengths, sizeof lengths);
    if (next_trick <= 13)
        g_deal_play_record[next_trick][next_pos] = chosen;
    return result;
}

// ---------------------------------------------------------------------------
// The beat-the-trick heuristic

namespace {

struct Projected {
    int seat, rank, suit;
};

// Would seat X take the trick from the projected winner? compare 0 takes
// X's highest trump whatever the winner (the last seat's look-ahead).
void project_seat(Projected &win, int x, int follow, int trump, bool compare)
{
    const bool has_follow = prob_held_in_suit(x, follow) > 0;
    if (!has_follow || (follow != trump && trump != 0 && win.suit == trump)) {
        if (trump != 0 && !has_follow && prob_held_in_suit(x, trump) > 0) {
            const int high = prob_highest_held(x, trump);
            if (!compare || win.suit != trump || high > win.rank)
                win = Projected{x, high, trump};
        }
    } else if (win.suit == follow) {
        const int high = prob_highest_held(x, follow);
        if (high > win.rank)
            win = Projected{x, high, follow};
    }
}

} // namespace

int prob_beat_trick_card(PlayNode *node)
{
    int trick, pos;
    if (!current_slot(trick, pos) || pos < 2)
        return 0;
    const int p = node && valid_seat(node->player) ? node->player : seat_on_turn();
    if (!valid_seat(p))
        return 0;
    const int follow = deal_played_card(trick, 1).suit;
    if (!valid_suit(follow))
        return 0;
    const int trump = trump_suit();
    const PlayedCard prev = deal_played_card(trick, pos - 1);
    Projected win{prev.win_seat, prev.win_rank, prev.win_suit};
    if (pos == 2 || pos == 3) {
        const int q = next_seat(p);
        project_seat(win, q, follow, trump, true);
        if (pos == 2)
            project_seat(win, next_seat(q), follow, trump, false);
    }
    if (win.seat == partner_of(p))
        return 0; // partner is taking the trick: no overtaking
    const bool holds_follow = prob_held_in_suit(p, follow) > 0;
    if ((holds_follow || prob_shown_out_at(p, follow) == 0) && win.suit == follow) {
        for (int r = win.rank + 1; r <= 14; r++)
            if (prob_card_owner(follow, r) == p)
                return follow * 30 + r;
        // A card of the plan lists that the defenders may still swap.
        for (int list = 0; list < 2 && pos != 2 && plan_index(p) >= 0; list++)
            for (int k = 1; k <= 13; k++) {
                const int v = g_prob_plan_lists[list][k];
                if (v >= 0 || v <= -100)
                    continue;
                const int suit = -v / 20, rank = -v % 20;
                if (suit != follow || rank <= win.rank || rank > 14)
                    continue;
                const int owner = prob_card_owner(suit, rank);
                if (owner == p)
                    return suit * 30 + rank;
                // Only the other defender's card may move, and only in
                // exchange for a card of P's that it could hold.
                const int x = partner_of(p);
                if (owner != x)
                    continue;
                for (int j = 1; j <= 13; j++) {
                    const int w = g_prob_plan_lists[1 - list][j];
                    if (w >= 0 || w <= -100)
                        continue;
                    const int other_suit = -w / 20, other_rank = -w % 20;
                    if (!prob_valid_card(other_suit, other_rank))
                        continue;
                    if (prob_card_owner(other_suit, other_rank) != p || prob_shown_out_at(x, other_suit) != 0)
                        continue;
                    prob_set_card_owner(suit, rank, p);
                    prob_set_card_owner(other_suit, other_rank, x);
                    tbl_arrange_hand_cards(1, 4, 1, 4);
                    prob_copy_west_cards(node);
                    return suit * 30 + rank;
                }
            }
        // A defender that holds the suit cannot ruff; one that is out of it
        // but has not shown out yet still may.
        if (holds_follow)
            return 0;
    }
    if ((prob_shown_out_at(p, follow) != 0 || !holds_follow) && follow != trump && trump != 0
        && prob_shown_out_at(p, trump) == 0) {
        const int above = win.suit == trump ? win.rank : 1;
        for (int r = above + 1; r <= 14; r++)
            if (prob_card_owner(trump, r) == p)
                return trump * 30 + r;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Choosing the card

void prob_reset_defence()
{
    g_prob_defence_state = 0;
    g_prob_branch_depth = 99;
    g_prob_saved_branch_depth = 99;
    memset(g_prob_plan_lists, 0, sizeof g_prob_plan_lists);
    memset(g_prob_suit_lists, 0, sizeof g_prob_suit_lists);
    g_prob_tree_cursor = g_prob_play_tree;
    g_prob_tree_step = -1;
    g_prob_node_depth = 1;
    g_prob_follow_suit = 0;
    g_prob_search_full = 0;
}

namespace {

// The card when nothing else chose one: the lowest of the suit led when the
// seat can follow, else (or when leading) the plan lists when not leading,
// else its first card from spades to clubs, rank 2 up.
int fallback_card(int seat, int led, bool leading, bool use_plan)
{
    if (!leading && valid_suit(led)) {
        const int low = prob_lowest_held(seat, led);
        if (low)
            return led * 20 + low;
    }
    if (!leading && use_plan) {
        const int card = prob_take_plan_card(seat, led, 1);
        if (card)
            return card;
    }
    for (int suit = 1; suit <= 4; suit++) {
        const int low = prob_lowest_held(seat, suit);
        if (low)
            return suit * 20 + low;
    }
    return 0;
}

void move_cursor_after_card(PlayNode *played)
{
    PlayNode *cursor = g_prob_tree_cursor;
    if (cursor && played == cursor && cursor == g_prob_play_tree) {
        // The program's opening lead is the root itself: the cursor stays
        // on it and the user's card is looked for among its children.
        g_prob_tree_step = -1;
        return;
    }
    if (g_prob_tree_step == -1 && cursor && cursor->last_child >= 0)
        g_prob_tree_step = 0;
    if (cursor && g_prob_tree_step >= 0 && g_prob_tree_step <= cursor->last_child
        && g_prob_tree_step < PROB_MAX_CHILDREN && cursor->children[g_prob_tree_step]) {
        g_prob_tree_cursor = cursor->children[g_prob_tree_step];
        g_prob_tree_step = -1;
    }
}

} // namespace

void prob_choose_defence_card(PlayNode *node)
{
    int trick, pos;
    if (!current_slot(trick, pos))
        return;
    const int p = seat_on_turn();
    if (!valid_seat(p))
        return;
    const int entry_state = g_prob_defence_state;
    const bool growing = entry_state == 1 || entry_state == 2;
    if (growing && g_prob_tree_cursor)
        prob_add_play_node(g_prob_tree_cursor);
    // The node for this turn is the cursor's child: the one the tree gave in
    // state 0, the first (the one just added or found) otherwise.
    g_prob_tree_step = entry_state == 0 && node && node->parent == g_prob_tree_cursor ? node->slot : 0;
    g_prob_search_full = 0;
    PlayNode *turn_node = growing && g_prob_tree_cursor && g_prob_tree_cursor->last_child >= 0
        ? g_prob_tree_cursor->children[0] : nullptr;

    const int led = pos == 1 ? 0 : deal_played_card(trick, 1).suit;
    const bool leading = pos == 1;
    int card = 0; // suit * 20 + rank

    if (entry_state == 0 && node) {
        prob_apply_node_west_hand(node);
        if (prob_card_playable(p, node->suit, node->rank))
            card = node->suit * 20 + node->rank;
    }

    const int held = cards_held(p);
    const int need = g_deal_contract_tricks;
    bool search_beats = false;
    if ((g_prob_defence_state == 1 || held < 5) && !(trick == 1 && pos == 1)) {
        g_prob_search_full = held < 5 || (g_prob_defence_state == 1 && pos == 4 && held == 5);
        prob_build_suit_lists();
        const int result = pos == 1 ? prob_search_tricks(trick - 1, 4) : prob_search_tricks(trick, pos - 1);
        if (result == need) {
            g_prob_defence_state = 2;
            g_prob_search_full = 1;
        } else {
            const PlayedCard left = deal_played_card(trick, pos);
            if (left.seat == p && prob_card_playable(p, left.suit, left.rank)) {
                card = left.suit * 20 + left.rank;
                search_beats = g_prob_search_full == 1;
                if (turn_node) {
                    turn_node->rank = left.rank;
                    turn_node->suit = left.suit;
                    turn_node->player = p;
                }
            }
        }
    }

    if (g_prob_defence_state == 2 && !search_beats) {
        bool rule_card = false;
        for (int i = 0; i <= g_prob_last_rule && i < PROB_MAX_RULES; i++) {
            if (!prob_apply_rule(i, turn_node))
                continue;
            const PlayedCard written = deal_played_card(trick, pos);
            if (prob_rule_card_code(i) != 0 && written.seat == p && prob_card_playable(p, written.suit, written.rank)) {
                rule_card = true;
                card = written.suit * 20 + written.rank;
                if (turn_node) {
                    turn_node->rank = written.rank;
                    turn_node->suit = written.suit;
                    turn_node->player = p;
                    prob_copy_west_cards(turn_node);
                }
            }
            break;
        }
        bool beat = false;
        if (!rule_card || g_prob_ew_tricks == 13 - need) {
            prob_note_node(turn_node);
            const int found = prob_beat_trick_card(turn_node);
            if (found && prob_card_playable(p, found / 30, found % 30)) {
                g_prob_defence_state = 1;
                card = (found / 30) * 20 + found % 30;
                beat = true;
            }
        }
        if (!beat && !rule_card)
            card = fallback_card(p, led, leading, true);
    }

    // Whatever chose it, the card must be the seat's and follow suit.
    if (!card || !prob_card_playable(p, card / 20, card % 20))
        card = fallback_card(p, led, leading, false);
    if (!card)
        return;
    prob_write_current_card(p, card / 20, card % 20);
    if (growing && turn_node) {
        turn_node->rank = card % 20;
        turn_node->suit = card / 20;
        turn_node->player = p;
    }

    move_cursor_after_card(entry_state == 0 ? node : turn_node);

    PlayNode *cursor = g_prob_tree_cursor;
    if (cursor && g_prob_defence_state == 0 && cursor->kind == 1 && cursor->last_child < 0) {
        // The script ends on the program's own card: the search takes over.
        g_prob_defence_state = 1;
        if (g_prob_branch_depth == 99)
            g_prob_branch_depth = cursor->depth;
    }
    if (cursor && cursor->kind == 2 && g_prob_defence_state != 1) {
        g_prob_defence_state = 2;
        if (g_prob_saved_branch_depth == 99) {
            g_prob_saved_branch_depth = cursor->depth;
            if (g_prob_branch_depth == 99)
                g_prob_branch_depth = cursor->depth;
            for (int list = 0; list < 2; list++)
                for (int k = 0; k < 14; k++) {
                    const int v = cursor->plan_lists[list][k];
                    g_prob_plan_lists[list][k] = v > 100 ? -(v - 100) : v;
                }
        }
    }
}
