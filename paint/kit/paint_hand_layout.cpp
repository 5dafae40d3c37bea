// Window-free arithmetic of the hands painter: suit order, row step, dummy
// columns, backs of hidden hands and the labels drawn on cards.
#include "paint/kit/paint_hand_layout.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

// The percentage is truncated: a 71-wide card gives 1278 / 100 = 12, so the step is 14 without
// extras and 17 at width 1024 with the wide client.
int paint_row_step(int card_width, int big_cards, int window_width, int wide_client)
{
    return card_width * 18 / 100 + (big_cards ? 1 : 0) + (window_width == 1024 ? 2 : 0) +
           (wide_client && !big_cards ? 1 : 0) + 2;
}

static int is_red(int suit)
{
    return suit == 2 || suit == 3;
}

void paint_plain_suit_order(PaintSuitOrder &kept)
{
    for (int slot = 1; slot <= 4; slot++)
        kept.order[slot] = slot;
}

static bool has_order(const PaintSuitOrder &kept)
{
    for (int slot = 1; slot <= 4; slot++)
        if (kept.order[slot])
            return true;
    return false;
}

// A slot whose suit has run out does no harm; only a held suit without a slot makes the order
// unusable.
static bool covers(const PaintSuitOrder &kept, const int count[5])
{
    for (int suit = 1; suit <= 4; suit++) {
        if (count[suit] <= 0)
            continue;
        bool found = false;
        for (int slot = 1; slot <= 4; slot++)
            found = found || kept.order[slot] == suit;
        if (!found)
            return false;
    }
    return true;
}

void paint_make_suit_order(const PaintSuitOrderInput &in, PaintSuitOrder &kept)
{
    bool used[5] = {};
    int black = 0, red = 0, suits = 0;
    for (int suit = 1; suit <= 4; suit++) {
        // A suit dealt to the seat keeps a slot while its kept slot is empty.
        used[suit] = in.count[suit] > 0 || (in.dealt[suit] > 0 && kept.order[suit] == 0);
        if (!used[suit])
            continue;
        suits++;
        (is_red(suit) ? red : black)++;
    }
    // The colour with fewer suits counts as the previous one, so the other starts and the two can
    // alternate: holding suits 2, 3 and 4 gives last 0 and the order 2, 4, 3.
    int last; // colour of the previous slot: 0 black, 1 red
    if (black < red)
        last = 0;
    else if (red < black)
        last = 1;
    else {
        // With equal colours the start is carried over from the last call, and turned when the
        // suit in the first slot has run out.
        last = kept.colour_start;
        int first = kept.order[1];
        if (suits < kept.suit_count && kept.suit_count > 0 && first >= 1 && first <= 4 &&
            in.count[first] == 0)
            last = !last;
    }
    // Stored before the early return below, so both follow each call even when the kept order
    // stays.
    kept.colour_start = last;
    kept.suit_count = suits;

    int order[5] = {};
    int slot = 1;
    if (in.trump >= 1 && in.trump <= 4 && in.count[in.trump] > 0 && used[in.trump]) {
        order[slot++] = in.trump;
        used[in.trump] = false;
        last = is_red(in.trump);
    }
    // The lowest unused suit of the other colour is taken, else the lowest one left; slots that
    // remain stay 0.
    while (slot <= 4) {
        int pick = 0;
        for (int suit = 1; suit <= 4 && !pick; suit++)
            if (used[suit] && is_red(suit) != last)
                pick = suit;
        for (int suit = 1; suit <= 4 && !pick; suit++)
            if (used[suit])
                pick = suit;
        if (!pick)
            break;
        order[slot++] = pick;
        used[pick] = false;
        last = is_red(pick);
    }
    // The order stays fixed during the play, but only while it still has a
    // slot for every suit the seat holds: an order kept from another deal
    // would leave a suit undrawn.
    if (in.cards_held < 13 && has_order(kept) && covers(kept, in.count))
        return;
    for (int i = 1; i <= 4; i++)
        kept.order[i] = order[i];
}

// An empty column reads as length 0, so len is indexed only by suits 1 to 4.
static int length_of(const int cols[5], const int len[5], int col)
{
    int suit = cols[col];
    return suit >= 1 && suit <= 4 ? len[suit] : 0;
}

static void swap_cols(int cols[5], int a, int b)
{
    // Only columns that hold a suit move: a swap with an empty slot would
    // leave a hole between the columns.
    if (cols[a] && cols[b])
        std::swap(cols[a], cols[b]);
}

void paint_swap_dummy_columns(int cols[5], const int len[5], int trump, int compact, int big_cards)
{
    if (compact) {
        if (length_of(cols, len, 2) >= 5)
            swap_cols(cols, 2, 4);
        bool first_trumps = trump >= 1 && cols[1] == trump;
        // These lengths are read after the swap above. Without trumps in front, lengths 3, 5, 5, 2
        // become 3, 2, 5, 5 and then 5, 2, 3, 5; trumps in column 1 stay there.
        if (length_of(cols, len, 3) >= 5 && (!first_trumps || length_of(cols, len, 4) < 5)) {
            if (length_of(cols, len, 4) >= 5 && !first_trumps)
                swap_cols(cols, 3, 1);
            else
                swap_cols(cols, 3, 4);
        }
        return;
    }
    if (!big_cards)
        return;
    for (int col = 1; col <= 4; col++)
        if (!cols[col] || length_of(cols, len, col) == 0)
            return; // four non-empty suits only
    // Column 1 moves only at notrump, and equal lengths stay where they are.
    if (trump == 0 && length_of(cols, len, 3) > length_of(cols, len, 1))
        swap_cols(cols, 1, 3);
    if (length_of(cols, len, 2) > length_of(cols, len, 4))
        swap_cols(cols, 2, 4);
}

int paint_dummy_gap(int card_width, int wide_client, int big_cards)
{
    return card_width / 20 + (wide_client ? 5 : 0) - (big_cards ? 6 : 0);
}

// The space left over is halved: 800 wide with four 71-wide columns and gaps of 3 leaves 507, so
// the left edge is 253.
int paint_dummy_first_left(int client_width, int columns, int card_width, int gap, int big_cards)
{
    if (columns < 1)
        columns = 1;
    return (client_width - columns * card_width - (columns - 1) * gap) / 2 + (big_cards ? 1 : 0);
}

// d is a divisor and must not be 0. A height of 96 with d 6 gives 16 - 1 = 15, or 17 with the
// first flag set.
int paint_dummy_drop(int card_height, int d, int big_deal_or_big_cards, int big_cards,
                     int board_height)
{
    return card_height / d + (big_deal_or_big_cards ? 2 : 0) - (d == 6 ? 1 : 0) -
           (d == 5 && big_cards && board_height != 518 ? 3 : 0);
}

// A card already played to the current trick is gone from the hand: trick 5 gives 9 backs before
// the play and 8 after it. The clamp keeps odd trick numbers within 0 to 13.
int paint_hidden_back_count(int trick_number, int played_to_trick)
{
    int n = 14 - trick_number - (played_to_trick ? 1 : 0);
    return n < 0 ? 0 : n > 13 ? 13 : n;
}

// With step 14 and card width 71 the full block is 239 and five backs take 127, so the row starts
// 56 right of block_left.
int paint_hidden_backs_left(int block_left, int row_step, int card_width, int n)
{
    int full = row_step * 12 + card_width;
    int row = n > 0 ? row_step * (n - 1) + card_width : 0;
    return (full - row) / 2 + block_left;
}

PaintDdLabel paint_dd_label(int value, int declarer, int contract_tricks)
{
    PaintDdLabel label = {};
    // For declarers 2 and 4 the value is turned: 4 becomes 9, which shows "=" in a nine-trick
    // contract and a red "1" in a ten-trick one.
    int v = declarer == 2 || declarer == 4 ? 13 - value : value;
    label.green = v >= contract_tricks;
    int diff = std::abs(v - contract_tricks);
    if (diff == 0)
        std::snprintf(label.text, sizeof label.text, "=");
    else
        std::snprintf(label.text, sizeof label.text, "%i", diff);
    label.small_font = diff > 9;
    return label;
}

// letters is indexed by the rank itself, so it must reach index 14. Other ranks, or null letters
// where a letter is needed, leave an empty string.
void paint_rank_text(int rank, int ui_language, const char *letters, char out[3])
{
    out[0] = out[1] = out[2] = 0;
    if (rank == 10) {
        out[0] = '1';
        out[1] = '0';
    } else if (rank == 11 && (ui_language == 8 || ui_language == 9)) {
        out[0] = 'k';
        out[1] = 'n';
    } else if (rank >= 2 && rank <= 14 && letters) {
        out[0] = letters[rank];
    }
}
