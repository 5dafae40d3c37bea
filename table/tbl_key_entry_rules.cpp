// Typed keys of card and call entry, without windows. See
// tbl_key_entry_rules.h.
#include "table/tbl_key_entry_rules.h"

#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_play.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

int g_tbl_deal_entry = 0;

namespace {

int upper(int ch)
{
    return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
}

bool valid_seat(int seat)
{
    return seat >= 1 && seat <= 4;
}

bool holds(int seat, int suit, int rank)
{
    return valid_seat(seat) && prob_card_owner(suit, rank) == seat;
}

int count_held(int seat, int suit)
{
    int n = 0;
    for (int rank = 2; rank <= 14; rank++)
        n += holds(seat, suit, rank) ? 1 : 0;
    return n;
}

// A suit letter may move the entry while the trick is led or when the
// player cannot follow the suit led.
bool may_change_suit(int seat)
{
    if (g_prob_trick_position == 1)
        return true;
    int led = tbl_suit_led();
    return led == 0 || count_held(seat, led) == 0;
}

} // namespace

const char *tbl_key_suit_letters(int language)
{
    switch (language) {
    case 1: case 2: case 8: case 9: return " SHRK";
    case 4: return " POCT";
    case 5: return " PCKT";
    case 6: return " PCQF";
    case 7: return " PCDT";
    default: return " SHDC";
    }
}

// Letters that are both a suit and a rank of the language stay the rank
// right after a suit letter when the player holds that rank of the entry
// suit. Dutch K (clubs) and Italian Q (diamonds) are no rank letters, so
// they always change the suit; the Italian F is clubs and the jack, and is
// guarded by the jack.
int tbl_key_guarded_rank(int language, int up)
{
    switch (language) {
    case 1: case 5: case 8: case 9: return up == 'K' ? 13 : 0;
    case 2: return up == 'H' ? 13 : 0;
    case 6: return up == 'F' ? 11 : 0;
    case 7: return up == 'T' ? 10 : 0;
    default: return 0;
    }
}

int tbl_key_rank_matches(int language, const char *letters, int ch, int rank)
{
    if (rank < 2 || rank > 14 || !letters)
        return 0;
    int up = upper(ch);
    if (up == ' ' || up == 0)
        return 0;
    if (rank == 11 && (language == 8 || language == 9) && up == 'J')
        return 1;
    // The language's string may be short: no letter past its end.
    if ((int)strnlen(letters, 16) <= rank)
        return 0;
    return up == (unsigned char)letters[rank];
}

int tbl_key_card_letters(const TblKeyLang &lang, int ch)
{
    const int player = g_prob_current_player;
    if (!valid_seat(player))
        return 0;
    const int old_suit = g_tbl_card_suit, old_rank = g_tbl_card_rank;
    const int language = lang.language;
    const int up = upper(ch);
    const int guarded = tbl_key_guarded_rank(language, up);
    const bool guard = guarded && g_tbl_entry_suit_typed != 0 &&
                       holds(player, g_tbl_card_suit, guarded);
    if (!guard) {
        const char *suits = tbl_key_suit_letters(language);
        for (int pos = 1; pos <= 4; pos++) {
            if (up != suits[pos])
                continue;
            // Moving to the suit led is always allowed: it is the suit the
            // player must follow.
            if ((count_held(player, pos) > 0 || g_tbl_deal_entry == 1) && pos != g_tbl_card_suit &&
                (may_change_suit(player) || (g_prob_trick_position > 1 && pos == tbl_suit_led()))) {
                g_tbl_card_suit = pos;
                g_tbl_card_rank = g_tbl_deal_entry == 1 ? 15 : prob_lowest_entry_card(player, pos);
                g_tbl_entry_suit_typed = pos;
                return 1;
            }
        }
    }
    for (int rank = 2; rank <= 14; rank++) {
        if (tbl_key_rank_matches(language, lang.rank_letters, ch, rank) &&
            holds(player, g_tbl_card_suit, rank)) {
            g_tbl_card_rank = rank;
            g_tbl_entry_suit_typed = 0;
            break;
        }
    }
    return g_tbl_card_suit != old_suit || g_tbl_card_rank != old_rank;
}

int tbl_key_online_card_rank(const TblKeyLang &lang, int ch)
{
    const int seat = g_prob_seat_on_turn, suit = g_tbl_card_suit;
    if (!valid_seat(seat) || suit < 1 || suit > 4)
        return 0;
    // A card that does not follow suit is never sent: the server would
    // refuse it and the table would show a card that was not played.
    int from, to;
    tbl_playable_suits(&from, &to);
    if (suit < from || suit > to)
        return 0;
    for (int rank = 2; rank <= 14; rank++)
        if (tbl_key_rank_matches(lang.language, lang.rank_letters, ch, rank) &&
            holds(seat, suit, rank))
            return rank;
    return 0;
}

int tbl_complete_fourth_hand()
{
    int held[5] = {};
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            int owner = std::abs(prob_card_owner(suit, rank));
            if (valid_seat(owner))
                held[owner]++;
        }
    int full = 0, last = 0;
    for (int seat = 1; seat <= 4; seat++) {
        if (held[seat] == 13)
            full++;
        else
            last = seat;
    }
    if (full != 3 || last == 0)
        return 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            if (prob_card_owner(suit, rank) == 0)
                prob_set_card_owner(suit, rank, last);
    tbl_arrange_hand_cards(last, last, 1, 4);
    return last;
}

int tbl_key_deal_card(const TblKeyLang &lang, int ch, int *old_owner)
{
    const int player = g_prob_current_player, suit = g_tbl_card_suit;
    if (old_owner)
        *old_owner = 0;
    if (!valid_seat(player) || suit < 1 || suit > 4)
        return 0;
    for (int rank = 2; rank <= 14; rank++) {
        if (!tbl_key_rank_matches(lang.language, lang.rank_letters, ch, rank))
            continue;
        const int owner = prob_card_owner(suit, rank);
        // A held or played card stays; during auction entry only undealt
        // cards are taken.
        if (owner == player || owner < 0 || (g_tbl_auction_entry_on == 1 && owner != 0))
            continue;
        prob_set_card_owner(suit, rank, player);
        g_lesson_answer_by_pointing[0] = 0;
        // The typed card replaces the selected one of the player's hand.
        const int selected = g_tbl_card_rank;
        if (selected >= 2 && selected <= 14 && selected != rank && holds(player, suit, selected))
            prob_set_card_owner(suit, selected, 0);
        g_tbl_card_rank = 15;
        if (valid_seat(owner))
            tbl_arrange_hand_cards(owner, owner, suit, suit);
        tbl_arrange_hand_cards(player, player, suit, suit);
        tbl_complete_fourth_hand();
        if (old_owner)
            *old_owner = owner;
        return rank;
    }
    return 0;
}

int tbl_hand_has_unknown_card(int suit)
{
    if (g_tbl_auction_entry_on != 1 || g_tbl_deal_entry != 1 || suit < 1 || suit > 4)
        return 0;
    for (int rank = 2; rank <= 14; rank++)
        if (prob_card_owner(suit, rank) == 0)
            return 1;
    return 0;
}

TblKeyCall tbl_key_call_letter(int ch)
{
    const int up = upper(ch);
    const int pending = g_lesson_call_level >= 1 && g_lesson_call_level <= 7 &&
                                g_lesson_call_strain < 0
                            ? g_lesson_call_level
                            : 0;
    if (up == 'P')
        return {TBL_KEY_CALL, 0, 1};
    if (up == 'A')
        return {TBL_KEY_ALERT, 0, 0};
    if (up == 'D' && pending == 0)
        return tbl_can_double() ? TblKeyCall{TBL_KEY_CALL, 0, 2} : TblKeyCall{};
    if (up == 'R' && pending == 0)
        return tbl_can_redouble() ? TblKeyCall{TBL_KEY_CALL, 0, 3} : TblKeyCall{};
    if (up >= '1' && up <= '7') {
        int level = up - '0';
        return level >= tbl_lowest_offered_level() ? TblKeyCall{TBL_KEY_LEVEL, level, -1}
                                                   : TblKeyCall{};
    }
    static const char strains[] = "NSHDC";   // strain 0 notrump .. 4 clubs
    const char *at = up ? strchr(strains, up) : nullptr;
    if (at && pending > 0) {
        int strain = (int)(at - strains);
        if (tbl_bid_offered(pending, strain))
            return {TBL_KEY_CALL, pending, strain};
    }
    return {};
}

int tbl_key_question_command(int ch)
{
    static const char keys[] = "CDHSNXR1234567P";
    const int up = upper(ch);
    const char *at = up ? strchr(keys, up) : nullptr;
    return at ? 500 + (int)(at - keys) : 0;
}

void tbl_key_set_pending_level(int level)
{
    g_lesson_call_level = level;
    g_lesson_call_strain = -1;
    deal_set_auction_cell(g_deal_auction_round, g_deal_auction_seat, AuctionCell{level, -1});
}

void tbl_key_entry_to_leader()
{
    const int leader = g_deal_opening_leader;
    if (g_deal_contract_tricks <= 6 || !valid_seat(leader))
        return;
    g_prob_current_player = leader;
    g_tbl_card_suit = 1;
    g_tbl_card_rank = 15;
    for (int suit = 1; suit <= 4; suit++) {
        if (count_held(leader, suit) > 0) {
            g_tbl_card_suit = suit;
            g_tbl_card_rank = prob_lowest_entry_card(leader, suit);
            break;
        }
    }
    g_tbl_entry_suit_typed = 0;
}
