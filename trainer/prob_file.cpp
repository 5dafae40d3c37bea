// Problem files: the reader over a byte buffer. See prob_file.h.
#include "trainer/prob_file.h"

#include <string.h>

#include <memory>
#include <new>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/deal_in_play.h"
#include "movie/deal_open.h"
#include "movie/lin_deal_state.h"
#include "trainer/prob_rules.h"
#include "trainer/trainer_services.h"

// Turns a binary problem held in memory into the program's deal, play tree, defence rules,
// explanation text and auction, which it writes into shared globals. Bytes are taken strictly in
// order through one read position and one fault code, so each section must consume exactly its own
// bytes before the next can start. The first fault sticks, later sections are skipped, and the
// half-built problem is thrown away. The explanation is cut into steps, each holding a copy of the
// card layout and marks at that point. After loading, the range and display functions pick out the
// text that belongs to a step.
char g_prob_set_code[PROB_SET_CODE_SIZE];

namespace {

// The bytes being read.
const unsigned char *s_data;
// Reset by prob_set_source. The read position moves forward only, one byte at a time through
// next_raw.
size_t s_size, s_pos;
int s_fault;

// Keeps the first reason only, since one broken value usually causes more faults after it and
// those would hide the real cause.
void fault(int why)
{
    if (!s_fault)
        s_fault = why;
}

// The next raw byte; past the end 0 (a value below every code, so that
// every loop over the bytes ends) and the file counts as cut short.
int next_raw()
{
    if (s_pos >= s_size) {
        fault(PROB_FAULT_TRUNCATED);
        return 0;
    }
    return s_data[s_pos++];
}
// Past the end this gives 0 - PROB_VALUE_OFFSET, so a caller that must tell the end of the data
// from a low value has to look at s_fault.
int next_value() { return next_raw() - PROB_VALUE_OFFSET; }

// A card code is suit * 20 + rank, so 34 splits into suit 1 and rank 14. The sign is tested first
// because division and remainder of a negative number would give misleading parts.
bool card_code_ok(int code)
{
    return code >= 0 && prob_valid_card(code / 20, code % 20);
}

// --- the text steps ----------------------------------------------------

TextStep s_scratch_step;            // takes the codes of a step there is no room for
// Indexed [suit - 1][rank - 2] like card_owners, so the two can be copied whole with memcpy. It
// holds a meaningful layout only while s_partial_diagram is true.
signed char s_saved_layout[4][13];  // the layout a partial diagram replaced
bool s_partial_diagram;

// Null before the first step exists. When the step table is full this stays the last step that was
// kept, so later additions land there.
TextStep *newest_step()
{
    const int last = g_prob_last_text_step;
    return last >= 0 && last < PROB_MAX_TEXT_STEPS ? g_prob_text_steps[last] : nullptr;
}

// The suit of a suit symbol in the text: 3 hearts, 4 diamonds, 5 clubs, 6 spades.
int symbol_suit(int symbol)
{
    switch (symbol) {
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 1;
    default: return 0;
    }
}

// Applies one code to a step and takes the code's operands from the file. With fresh set, the step
// first inherits seats and card owners from the previous step, or from the deal when there is
// none, and starts with empty marks. The result is the last value read, 0 for a code without
// operands. A code must run even when its step is dropped, or its operands would be read as text.
int apply_code(TextStep &step, const TextStep *previous, int code, int fresh)
{
    int last = 0;
    if (fresh) {
        for (int seat = 1; seat <= 4; seat++)
            step.seat_kinds[seat] = previous ? previous->seat_kinds[seat] : 3;
        memset(step.suit_marks, 0, sizeof step.suit_marks);
        memset(step.card_marks, 0, sizeof step.card_marks);
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++) {
                signed char owner = previous ? previous->card_owners[suit - 1][rank - 2]
                                             : (signed char)g_prob_card_owners[suit][rank];
                // A negative owner is a hidden card. In mode 4 the step starts with such cards
                // shown, so the sign is removed before the copy.
                if (g_trainer_document_mode == 4 && owner < 0)
                    owner = (signed char)-owner;
                step.card_owners[suit - 1][rank - 2] = owner;
            }
        memset(step.flags, 0, sizeof step.flags);
        if (!previous && g_trainer_document_mode == 4)
            step.flags[0] = step.flags[2] = step.flags[4] = 1;
        step.hidden_count = step.reshown_count = 0;
        g_lesson_item_path[0] = 0;
    }
    // Codes above 100 are built by read_text as symbol * 100 + character and have no operands in
    // the file. A king after symbol 3 arrives as 375: symbol 3 gives suit 2, and 75 is 'K', at
    // index 11 of the rank string, so rank 13.
    if (code > 100) {
        // A card mention: the suit symbol and the character after it.
        const int suit = symbol_suit(code / 100);
        const int ch = code % 100;
        static const char ranks[] = "23456789TJQKA";
        // A ten may be written "10", and only the character right after the symbol gets here, so
        // '1' alone stands for rank 10.
        int rank = ch == '1' ? 10 : 0;
        for (int i = 0; !rank && ranks[i]; i++)
            if (ranks[i] == ch)
                rank = i + 2;
        if (suit && rank)
            step.card_marks[suit - 1][rank - 2] = 1;
        return 0;
    }
    switch (code) {
    case 1: {
        // The defenders re-dealt: West holds the listed cards, East the rest.
        step.flags[4] = 1;
        // A partial diagram has wiped most owners, so the full layout must come back before the
        // defenders' cards can be dealt again.
        if (s_partial_diagram)
            memcpy(step.card_owners, s_saved_layout, sizeof s_saved_layout);
        // First every card of seat 2 goes to seat 4, then the 13 listed ones come back. A listed
        // card that seat 4 does not hold at that point is left alone, so the other two hands
        // cannot lose a card. Hidden cards have negative owners and are not moved.
        for (auto &suit : step.card_owners)
            for (signed char &owner : suit)
                if (owner == 2)
                    owner = 4;
        for (int i = 0; i < 13; i++) {
            const int card = last = next_value();
            if (card_code_ok(card) && step.card_owners[card / 20 - 1][card % 20 - 2] == 4)
                step.card_owners[card / 20 - 1][card % 20 - 2] = 2;
        }
        // One closing value follows the 13 cards and must be consumed here, or it would turn up in
        // the text.
        last = next_value();
        s_partial_diagram = false;
        break;
    }
    case 13:
        // A partial diagram: only the listed cards are shown.
        step.flags[4] = 1;
        // Saved before the owners are cleared, so that a later code 1 can restore the full layout.
        memcpy(s_saved_layout, step.card_owners, sizeof s_saved_layout);
        s_partial_diagram = true;
        memset(step.card_owners, 0, sizeof step.card_owners);
        for (int seat = 1; seat <= 4; seat++)
            for (int i = 0; i < 8; i++) {
                // Each seat has eight places in the file, however few cards it shows. The values
                // 127 and 200 are skipped as unused places, but they are still read to keep the
                // position right.
                const int card = last = next_value();
                if (card != 127 && card != 200 && card_code_ok(card))
                    step.card_owners[card / 20 - 1][card % 20 - 2] = (signed char)seat;
            }
        // Skips whatever follows up to the closing 13. The fault test ends the loop when the data
        // runs out, because the values read past the end never equal 13.
        do
            last = next_value();
        while (last != 13 && !s_fault);
        break;
    case 20: {
        // A seat's suit marked: 5 stands for South and North, 6 for West and East.
        const int seat = next_raw() - 90;
        const int suit = last = next_raw() - 90;
        if (suit >= 1 && suit <= 4) {
            if (seat >= 1 && seat <= 4)
                step.suit_marks[seat - 1][suit - 1] = 1;
            else if (seat == 5 || seat == 6) {
                step.suit_marks[seat - 5][suit - 1] = 1;
                step.suit_marks[seat - 3][suit - 1] = 1;
            }
        }
        last = next_value();
        break;
    }
    case 18:
    case 19:
        // Cards hidden (18) or shown again (19), up to the code again.
        for (;;) {
            const int card = last = next_value();
            // The smallest card code is 22 (suit 1, rank 2), so any value up to 20 ends the list.
            // That includes the negative values read past the end, which keeps this loop finite.
            if (card == code || card <= 20)
                break;
            if (!card_code_ok(card))
                continue;
            // Hiding only turns the sign of the owner, so the seat is still known when the card is
            // shown again. The sign test keeps a card listed twice from being flipped or noted
            // twice. When the note list is full the owner still changes and only the note is left
            // out.
            signed char &owner = step.card_owners[card / 20 - 1][card % 20 - 2];
            if (code == 18 && owner > 0) {
                owner = (signed char)-owner;
                if (step.hidden_count < PROB_STEP_HIDDEN_MAX)
                    step.hidden[step.hidden_count++] = (unsigned char)card;
            } else if (code == 19 && owner < 0) {
                owner = (signed char)-owner;
                if (step.reshown_count < PROB_STEP_RESHOWN_MAX)
                    step.reshown[step.reshown_count++] = (unsigned char)card;
            }
        }
        break;
    default:
        break;
    }
    return last;
}

// A new step starting at text_pos, filled from the one before with code.
// Without room (or memory) the step is dropped: its code still takes its
// bytes from the file so that the text goes on where it should.
void open_step(int text_pos, int code)
{
    // Must be fetched before the new step enters the table, or the step would be its own
    // predecessor.
    const TextStep *previous = newest_step();
    TextStep *step = nullptr;
    if (g_prob_last_text_step + 1 < PROB_MAX_TEXT_STEPS)
        step = new (std::nothrow) TextStep{};
    if (!step) {
        s_scratch_step = TextStep{};
        apply_code(s_scratch_step, previous, code, 1);
        return;
    }
    step->text_pos = text_pos;
    g_prob_text_steps[++g_prob_last_text_step] = step;
    apply_code(*step, previous, code, 1);
}

// The explanation text into the movie text buffer, cut into steps.
void read_text()
{
    // The buffer starts with a line break and a tab, the same pair that is stored for each later
    // break, so the first paragraph looks like the others.
    unsigned char *buf = (unsigned char *)g_lin_movie_text;
    const int limit = LIN_MOVIE_TEXT_SIZE - PROB_TEXT_MARGIN;
    buf[0] = 13;
    buf[1] = 9;
    TextStep *first = new (std::nothrow) TextStep{};
    if (!first) {
        fault(PROB_FAULT_NO_MEMORY);
        return;
    }
    g_prob_text_steps[0] = first;
    g_prob_last_text_step = 0;
    g_prob_current_text_step = 0;
    // Code 0 has no operands. This call only fills step 0 from the deal, which is why the card
    // owners must be read before the text.
    prob_add_text_step(0, 1);

    int pos = 2;
    int last_text = -1;   // where the last content character went
    int suit_state = 0;   // a suit symbol 3-6; negative on the character after it
    int pair = 0;         // 1 after a stored 1, 2 for an 18 that follows a 1
    auto put = [&](int c) { buf[pos++] = (unsigned char)c; };
    auto stored = [&](int back) { return pos - back >= 0 ? (int)buf[pos - back] : -1; };

    for (;;) {
        // Tested once per pass, although a pass can store more than one byte, such as a break with
        // its tab or an added 20. That is why the limit lies below the buffer size.
        if (pos >= limit) {
            fault(PROB_FAULT_TEXT_LONG);
            return;
        }
        int c = next_value();
        // Must come before negative values are turned into 0, since otherwise a file cut short
        // would look like a text that ended normally.
        if (s_fault)
            return;
        if (c < 0)
            c = 0;
        TextStep *step = newest_step();
        if (c != 20 && c != ' ' && c != ')') {
            if (step && step->text_pos == -1)
                step->text_pos = pos;
            last_text = pos;
            // After a full stop or comma the next step should not start at the punctuation. It
            // gets -1 and takes its position from the next character that counts.
            if (c == '.' || c == ',')
                last_text = -1;
        }
        if (c == 0) {
            put(13);
            buf[pos] = 0;
            // The length includes the closing 13 but not the 0 after it.
            g_app_text_length = pos;
            // A step no character fell into starts at the end.
            for (int i = 0; i <= g_prob_last_text_step; i++)
                if (g_prob_text_steps[i] && g_prob_text_steps[i]->text_pos < 0)
                    g_prob_text_steps[i]->text_pos = pos - 1;
            return;
        }
        // A symbol makes the state positive, the next character makes it negative, and the one
        // after that clears it. For symbol 3 and then 'K' it runs 3, -3, 0, and the middle value
        // triggers the card mention.
        if (c >= 3 && c <= 6)
            suit_state = c;
        else
            suit_state = suit_state > 0 ? -suit_state : 0;

        if (c == 1 || c == 18 || c == 19 || c == 13) {
            pair = 0;
            // The codes 19, 1, 18 in a row form one step and leave one mark in the text. The 19
            // opens the step and is stored, the 1 replaces it, and the 18 replaces the 1 but is
            // itself stored as 1 further down. Each code still takes its own operands.
            if (c == 1 && stored(1) == 19) {
                pair = 1;
                pos--;
            } else if (c == 18 && stored(1) == 1) {
                pair = 2;
                pos--;
            }
        }
        if (c == 1 || c == 20 || c == 18 || c == 19 || c == 13 || suit_state < 0) {
            const int code = suit_state < 0 ? 100 * -suit_state + c : c;
            bool fresh = false;
            if (pair == 0) {
                if (c == 1 || c == 18 || c == 19 || c == 13)
                    fresh = true;
                else
                    fresh = !(stored(1) == 20 || (stored(1) == ' ' && stored(2) == 20));
            }
            if (fresh)
                open_step(last_text, code);
            else
                prob_add_text_step(code, 0);
            if (s_fault)
                return;
            // The code just handled is stored below, so the earlier 20 is dropped and a run of
            // them leaves only one.
            if (c == 20 && stored(1) == 20)
                pos--;
        }
        if (pair == 2)
            c = 1;
        pair = c == 1 ? 1 : 0;
        // In the file 13 is the diagram code and 16 the line break, while in the buffer 13 is the
        // line break. The two branches must exclude each other, or a 16 would become 13 and then
        // 14.
        if (c == 13)
            c = 14;
        else if (c == 16)
            c = 13;

        // The clean-up rules, in order.
        if (c == ')' && stored(1) == 20 && stored(2) == ' ') {
            buf[pos - 2] = 20;
            pos--;
        }
        // A 20 directly before ordinary text is doubled. Before a break, a space, another 20 or
        // the listed punctuation it stays single. The value c cannot be 0 here, which strchr would
        // match with the string's own end.
        if (stored(1) == 20 && !strchr("\r \x14.,!?:;", c))
            put(20);
        if ((stored(1) == 18 || stored(1) == 19) && c != ' ' && c != '.' && c != ',' && c != ')' && c != 1)
            put(' ');
        int stored_at;
        if (c == 13) {
            if (stored(1) == ' ')
                pos--;
            stored_at = pos;
            put(13);
            put(9);
        } else if (c == ' ' && (stored(1) == ' ' || stored(1) == 9)) {
            continue;
        } else {
            // Removes the space in front of a 20 when a space or punctuation follows it: 'x',
            // space, 20, ',' becomes 'x', 20, ','.
            if (c >= 32 && stored(1) == 20 && stored(2) == ' ') {
                buf[pos - 2] = 20;
                pos--;
            }
            stored_at = pos;
            put(c);
        }
        // Fetched again because this pass may have opened a new step whose position is still -1.
        step = newest_step();
        if (step && step->text_pos == -1 && c != ' ' && c != 20)
            step->text_pos = stored_at;
    }
}

// --- the tree --------------------------------------------------------------

// 1 when every node announces only children that came.
bool tree_complete(const PlayNode *node)
{
    for (int i = 0; i <= node->last_child; i++)
        if (!node->children[i] || !tree_complete(node->children[i]))
            return false;
    return true;
}

} // namespace

// The result is a string literal and never null, so it can be shown directly and must not be
// freed. Codes without a case get the general wording.
const char *prob_fault_text(int why)
{
    switch (why) {
    case PROB_OK: return "";
    case PROB_FAULT_TRUNCATED: return "the file ends too early";
    case PROB_FAULT_HEADER: return "its header belongs to another kind of file";
    case PROB_FAULT_CONTRACT: return "its contract is not a contract";
    case PROB_FAULT_OWNER: return "a card has no seat of the table as its owner";
    case PROB_FAULT_NODE_SLOT: return "a card of its play tree stands in a place no card can take";
    case PROB_FAULT_NODE_PARENT: return "a card of its play tree follows no card before it";
    case PROB_FAULT_NODE_VALUE: return "a card of its play tree is not a card";
    case PROB_FAULT_NODE_MISSING: return "its play tree misses a card it announces";
    case PROB_FAULT_RULES: return "it holds more defence rules than Corvane keeps";
    case PROB_FAULT_TEXT_LONG: return "its explanation is too long";
    case PROB_FAULT_AUCTION: return "its auction holds a call that is not a call";
    case PROB_FAULT_NO_MEMORY: return "there is not enough memory";
    default: return "it is damaged";
    }
}

// Only the pointer is kept, so the buffer must stay alive until reading ends. The call also clears
// the fault, so read prob_source_fault first if it still matters. Null data counts as size 0, and
// the first read then reports a file cut short.
void prob_set_source(const unsigned char *data, size_t size, size_t pos)
{
    s_data = data;
    s_size = data ? size : 0;
    s_pos = pos;
    s_fault = PROB_OK;
}

int prob_source_fault() { return s_fault; }

// Reads one node and hangs it into the tree: 0 when added, PROB_TREE_END at the end marker, -1 on
// a fault. Nothing is linked until every value has passed its check, so a bad node leaves the tree
// as it was and the unique_ptr frees it.
int prob_read_play_node()
{
    const int first = next_raw();
    if (s_fault)
        return -1;
    // The end marker is compared as a raw byte, before the offset is taken off.
    if (first == PROB_TREE_END)
        return PROB_TREE_END;
    int v[7];
    v[0] = first - PROB_VALUE_OFFSET;
    for (int i = 1; i < 7; i++)
        v[i] = next_value();
    if (s_fault)
        return -1;
    std::unique_ptr<PlayNode> node(new (std::nothrow) PlayNode{});
    if (!node) {
        fault(PROB_FAULT_NO_MEMORY);
        return -1;
    }
    node->rank = v[0];
    node->suit = v[1];
    node->last_child = v[2];
    node->player = v[3];
    node->slot = v[4];
    node->depth = v[5];
    node->kind = v[6];
    if (!(node->rank == 0 || (node->rank >= 2 && node->rank <= 14)) || node->suit < 0 || node->suit > 4 ||
        node->last_child < -1 || node->last_child >= PROB_MAX_CHILDREN || node->player < 1 || node->player > 4 ||
        node->depth < 1 || node->depth > 52 || node->kind < 0 || node->kind > 2) {
        fault(PROB_FAULT_NODE_VALUE);
        return -1;
    }
    PlayNode *parent = nullptr;
    if (node->depth == 1) {
        if (g_prob_play_tree) {
            fault(PROB_FAULT_NODE_PARENT);   // a second opening lead
            return -1;
        }
    } else {
        // Nodes come parent first, so the parent is the last node read or one of its ancestors.
        // With the cursor at depth 7 and a new node of depth 5, the climb passes 6 and 5 and stops
        // at 4.
        parent = g_prob_tree_cursor;
        while (parent && parent->depth != node->depth - 1)
            parent = parent->parent;
        if (!parent) {
            fault(PROB_FAULT_NODE_PARENT);
            return -1;
        }
        // The slot must be one that the parent announced and that is still free. Overwriting a
        // filled slot would lose the subtree already hanging there.
        if (node->slot < 0 || node->slot >= PROB_MAX_CHILDREN || node->slot > parent->last_child ||
            parent->children[node->slot]) {
            fault(PROB_FAULT_NODE_SLOT);
            return -1;
        }
    }
    for (int i = 0; i < 13; i++)
        node->west_cards[i] = next_value();
    // If the first card is repeated among the other twelve, it is replaced by the parent's first
    // card.
    if (parent)
        for (int i = 1; i < 13; i++)
            if (node->west_cards[i] == node->west_cards[0])
                node->west_cards[0] = parent->west_cards[0];
    // Only a node of kind 2 with a parent has plan lists in the file. Reading them for any other
    // node would swallow the start of the next one.
    if (parent && node->kind == 2)
        for (auto &list : node->plan_lists)
            for (int &entry : list)
                entry = next_value();
    if (s_fault)
        return -1;
    for (int card : node->west_cards)
        if (!card_code_ok(card)) {
            fault(PROB_FAULT_NODE_VALUE);
            return -1;
        }
    // An entry may be 0, a card code, or a card code plus 100 for a card already used: 134 passes
    // as 34. Negative entries are refused.
    for (auto &list : node->plan_lists)
        for (int entry : list)
            if (entry != 0 && !card_code_ok(entry) && !card_code_ok(entry - 100)) {
                fault(PROB_FAULT_NODE_VALUE);
                return -1;
            }
    PlayNode *added = node.release();
    added->parent = parent;
    if (parent)
        parent->children[added->slot] = added;
    else
        g_prob_play_tree = added;
    // The cursor moves to the new node because the search for the next node's parent starts there.
    g_prob_tree_cursor = added;
    return 0;
}

// Reads 5 rounds of 4 calls as pairs of level and strain. Level 0 means no call, pass, double or
// redouble for strain 0 to 3. All 20 pairs are consumed even after the auction has ended.
void prob_read_auction_block()
{
    g_deal_dealer = 0;
    g_deal_vul_ns = g_deal_vul_ew = 0;
    g_lin_auction_style = 0;
    g_deal_auction_start_seat = -1;
    g_res_contract_doubling = 0;
    g_tbl_calls_total = 0;
    for (int round = 1; round <= 5; round++)
        for (int col = 1; col <= 4; col++)
            deal_set_auction_cell(round, col, AuctionCell{0, 0});
    int highest = 0;
    bool ended = false;
    for (int round = 1; round <= 5; round++)
        for (int col = 1; col <= 4; col++) {
            const int level = next_value();
            const int strain = next_value();
            if (ended || s_fault)
                continue;
            if (level < 0 || level > 7 || strain < 0 || strain > 5 || (level == 0 && strain > 3)) {
                fault(PROB_FAULT_AUCTION);
                continue;
            }
            AuctionCell cell{level, strain};
            if (level > 0) {
                // Turns the strain into its rank in the bidding: 0 and 5 become 5 (no trump), and
                // 1 to 4 become 4 to 1. One spade counts 14 and one club 11, so a club bid after
                // the spade is lower and ends the auction.
                const int order = strain == 0 || strain == 5 ? 5 : 5 - strain;
                if (level * 10 + order < highest) {
                    // A bid below the one before ends the auction as a pass.
                    deal_set_auction_cell(round, col, AuctionCell{0, 1});
                    g_lin_auction_style = round;
                    ended = true;
                    continue;
                }
                highest = level * 10 + order;
                g_tbl_last_bid_level = level;
                g_tbl_last_bid_strain = order;
            }
            deal_set_auction_cell(round, col, cell);
            if (level == 0 && strain == 0)
                continue;
            if (level == 0 && strain == 2)
                g_res_contract_doubling = 2;
            else if (level == 0 && strain == 3)
                g_res_contract_doubling = 4;
            else if (level > 0)
                g_res_contract_doubling = 0;
            g_lin_auction_style = round;
            // The first call fixes the dealer. Columns run one behind the seats, so column 1 means
            // seat 2 and column 4 means seat 1.
            if (g_deal_auction_start_seat == -1) {
                g_deal_auction_start_seat = col;
                g_deal_dealer = col == 4 ? 1 : col + 1;
            }
            // The record keeps the strain as it is in the file, not its bidding rank. Empty cells
            // and the pass that replaces a low bid do not get here.
            if (g_tbl_calls_total < DEAL_MAX_CALLS)
                g_tbl_auction_record[g_tbl_calls_total++] = level * 10 + strain;
        }
}

// Applies the code to the newest step and returns the last value read, 0 when there is no step.
// The step before it matters only when fresh is set. For codes with operands the source must stand
// right behind the code.
int prob_add_text_step(int code, int fresh)
{
    TextStep *step = newest_step();
    if (!step)
        return 0;
    const int last = g_prob_last_text_step;
    const TextStep *previous = last >= 1 ? g_prob_text_steps[last - 1] : nullptr;
    return apply_code(*step, previous, code, fresh);
}

namespace {

// Where the text of a step ends: at the start of the next step that has
// text, or at the end of the text. A step may start inside a word (at a
// card's rank): the word stays whole with the step before.
int step_text_end(int step)
{
    const unsigned char *text = (const unsigned char *)g_lin_movie_text;
    int length = g_app_text_length;
    if (length < 0 || length > LIN_MOVIE_TEXT_SIZE - 1)
        length = 0;
    if (length > 0 && text[length - 1] == 13)
        length--;   // the line break that closes the text
    int end = length;
    // Steps without a position are passed over, and the first one that has text sets the end.
    for (int i = step + 1; i <= g_prob_last_text_step && i < PROB_MAX_TEXT_STEPS; i++)
        if (g_prob_text_steps[i] && g_prob_text_steps[i]->text_pos > 0) {
            if (g_prob_text_steps[i]->text_pos < end)
                end = g_prob_text_steps[i]->text_pos;
            break;
        }
    // With a suit symbol at 10, its rank at 11 and a space at 12, the next step starts at 11, but
    // this moves the end to 12, so symbol and rank stay together.
    while (end < length && text[end] != ' ' && text[end] != 13 && text[end] != 0)
        end++;
    return end;
}

bool step_readable(int step)
{
    return step >= 0 && step <= g_prob_last_text_step && step < PROB_MAX_TEXT_STEPS &&
           g_prob_text_steps[step];
}

} // namespace

// Gives the half-open range of the step's own text and returns its length. An unreadable step
// gives an empty range at 0. Both output pointers may be null.
int prob_step_text_range(int step, int *from, int *to)
{
    int begin = 0, end = 0;
    if (step_readable(step)) {
        end = step_text_end(step);
        if (step > 0) {
            begin = g_prob_text_steps[step]->text_pos;
            // What the step before showed (its last word) is not shown again.
            const int before = step_text_end(step - 1);
            if (begin < before)
                begin = before;
            if (begin < 0)
                begin = 0;
            // The start may have been pushed past the end when two steps share a word. The step is
            // then empty, and the length cannot turn negative.
            if (begin > end)
                begin = end;
        }
    }
    if (from)
        *from = begin;
    if (to)
        *to = end;
    return end - begin;
}

// Writes the paragraph up to the end of the step, with earlier text of that paragraph as lead-in,
// and sets new_from to the place in out where the step's own text begins. Suit symbols become two
// characters, so this place differs from the buffer position. The return value is the length
// written.
int prob_step_display_text(int step, char *out, int size, int *new_from)
{
    if (new_from)
        *new_from = 0;
    if (!out || size <= 0)
        return 0;
    out[0] = 0;
    if (!step_readable(step))
        return 0;
    int begin = 0, end = 0;
    prob_step_text_range(step, &begin, &end);
    const unsigned char *text = (const unsigned char *)g_lin_movie_text;
    // The paragraph the step's text starts in: from the line break before it.
    int from = begin;
    if (!(text[from] == 13 || text[from] == 9))
        while (from > 0 && text[from - 1] != 13)
            from--;
    int n = 0;
    auto add = [&](const char *piece) {
        const int len = (int)strlen(piece);
        // Leaves room for the closing 0. A piece goes in whole or not at all, so a suit mark or a
        // line break is never split when the output is full.
        if (n + len >= size)
            return false;
        memcpy(out + n, piece, (size_t)len);
        n += len;
        out[n] = 0;
        return true;
    };
    bool started = false;   // a leading line break is left out
    bool marked = false;
    for (int i = from; i < end; i++) {
        if (i >= begin && !marked) {
            marked = true;
            if (new_from)
                *new_from = n;
        }
        const int c = text[i];
        char piece[3] = {(char)c, 0, 0};
        if (c == 13) {
            if (!started)
                continue;
            memcpy(piece, "\r\n", 3);
        } else if (c >= 3 && c <= 6) {
            piece[0] = '@';
            // Symbol 3 gives index 0 and so "@H", and symbol 6 gives "@S".
            piece[1] = "HDCS"[c - 3];
        } else if (c < 32) {
            continue;
        }
        started = true;
        if (!add(piece))
            break;
    }
    return n;
}

void prob_free_text_steps()
{
    // Walks the whole table, not just the steps in use, so no pointer to a freed step is left.
    for (TextStep *&step : g_prob_text_steps) {
        delete step;
        step = nullptr;
    }
    g_prob_last_text_step = -1;
    // Without this a code 1 in the next problem would restore the layout saved from this one.
    s_partial_diagram = false;
}

// Sets mode 4 unless the program is online in one of the three lobby views and the set code
// matches a known hand type. Only then does it use mode 1 with phase 3 and seat 2 on turn.
void prob_choose_problem_mode()
{
    g_trainer_document_mode = 4;
    if (g_net_online != 1 || !(g_lobby_view == -5 || g_lobby_view == -10 || g_lobby_view == 2))
        return;
    if (g_lobby_view == -5)
        memcpy(g_prob_set_code, "DUCK", 5);
    for (int i = 0; i <= g_deal_hand_type_last && i < DEAL_HAND_TYPES; i++)
        if (strncmp(g_deal_hand_type_names[i], g_prob_set_code, DEAL_HAND_TYPE_SIZE) == 0) {
            g_trainer_document_mode = 1;
            g_deal_phase = 3;
            g_prob_seat_on_turn = 2;
            break;
        }
}

// The play tree must close with PROB_TREE_END, so data without that byte cannot be a binary
// problem.
int prob_file_is_binary(const unsigned char *data, size_t size)
{
    return data && size > 0 && memchr(data, PROB_TREE_END, size) != nullptr;
}

// Leaves an empty problem behind, with tree, rules, text, contract, owners, suit counts and
// auction cleared. The loader runs it before reading, because the suit counts are built up from
// zero, and again after a fault.
void prob_discard_problem()
{
    prob_free_play_tree(g_prob_play_tree);
    g_prob_play_tree = g_prob_tree_cursor = nullptr;
    g_prob_last_rule = -1;
    prob_free_text_steps();
    g_prob_current_text_step = -1;
    g_lin_movie_text[0] = 0;
    g_app_text_length = 0;
    g_deal_contract_tricks = 0;
    g_res_contract_strain = 0;
    g_res_contract_doubling = 0;
    prob_clear_card_owners();
    for (int seat = 1; seat <= 4; seat++)
        for (int suit = 1; suit <= 4; suit++) {
            tbl_set_suit_length(seat, suit, 0);
            lobby_set_suit_count(seat, suit, 0);
        }
    for (int round = 1; round <= 5; round++)
        for (int col = 1; col <= 4; col++)
            deal_set_auction_cell(round, col, AuctionCell{0, 0});
    g_tbl_calls_total = 0;
}

// Loads the sections in file order and returns PROB_OK or the first fault. The old problem is gone
// even when loading fails. On a fault the dummy is set to -1 and the declarer to 0.
int prob_read_problem(const unsigned char *data, size_t size, int header_bytes)
{
    const int keep_mode = g_prob_tree_keep_mode;
    g_prob_tree_keep_mode = 0;
    prob_discard_problem();
    prob_set_source(data, size, 0);
    // The deal: South declares, North is dummy.
    g_prob_dummy_seat = 3;
    g_res_declarer = 1;
    next_raw();   // the first byte, which told the kind
    for (int i = 1; i < header_bytes; i++) {
        const int b = next_raw();
        if (header_bytes == PROB_HEADER_BYTES && (b == 'B' || b == 'D' || b == '['))
            fault(PROB_FAULT_HEADER);
    }
    const int tricks = next_value();
    const int strain = next_value();
    if (!s_fault && (tricks < 7 || tricks > 13 || strain < 0 || strain > 4))
        fault(PROB_FAULT_CONTRACT);
    g_deal_contract_tricks = tricks;
    g_res_contract_strain = strain;

    for (int suit = 1; suit <= 4 && !s_fault; suit++) {
        for (int rank = 2; rank <= 14; rank++) {
            // Owner 0 is accepted and means that nobody holds the card, so it adds to no suit
            // count.
            const int owner = next_value();
            if (owner < 0 || owner > 4) {
                fault(PROB_FAULT_OWNER);
                break;
            }
            prob_set_card_owner(suit, rank, owner);
            if (owner > 0) {
                tbl_set_suit_length(owner, suit, tbl_suit_length(owner, suit) + 1);
                lobby_set_suit_count(owner, suit, lobby_suit_count(owner, suit) + 1);
            }
        }
        // Each suit is followed by one extra byte that must be skipped, or every later value would
        // shift by one.
        next_raw();   // filler
    }

    // With no cursor, a first node deeper than 1 finds no parent and is refused.
    g_prob_tree_cursor = nullptr;
    while (!s_fault && prob_read_play_node() == 0) {
    }
    if (!s_fault && (!g_prob_play_tree || !tree_complete(g_prob_play_tree)))
        fault(g_prob_play_tree ? PROB_FAULT_NODE_MISSING : PROB_FAULT_NODE_PARENT);
    g_prob_tree_cursor = nullptr;

    if (!s_fault) {
        // The file holds the index of the last rule, not a count: 0 means one rule, and any
        // negative value means none.
        int last_rule = next_value();
        if (last_rule < 0)
            last_rule = -1;
        if (last_rule >= PROB_MAX_RULES)
            fault(PROB_FAULT_RULES);
        for (int rule = 0; rule <= last_rule && !s_fault; rule++)
            for (int i = 0; i < PROB_RULE_VALUES; i++)
                g_prob_rules[rule][i] = next_value();
        g_prob_last_rule = s_fault ? -1 : last_rule;
    }

    if (!s_fault)
        read_text();
    if (!s_fault) {
        // Ten tricks give level 4. This is set before the auction is read, so that a bid found
        // there overrides it and an empty auction keeps it.
        g_tbl_last_bid_level = tricks - 6;
        prob_read_auction_block();
    }
    // Saved first, because releasing the source also clears the fault.
    const int why = s_fault;
    prob_set_source(nullptr, 0, 0);
    g_prob_tree_keep_mode = keep_mode;
    if (why) {
        prob_discard_problem();
        g_prob_dummy_seat = -1;
        g_res_declarer = 0;
        return why;
    }
    // The program plays the seats whose flag is 1: West and East.
    tbl_set_hand_visible(1, -1);
    tbl_set_hand_visible(2, 1);
    tbl_set_hand_visible(3, -1);
    tbl_set_hand_visible(4, 1);
    return PROB_OK;
}
