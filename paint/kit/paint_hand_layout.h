// Arithmetic of the hands on the table, without windows: the suit order of a
// hand, the horizontal step of a card row, the dummy's columns and their
// swaps, the row of backs of a hidden hand, the double-dummy labels and the
// rank texts of the text style. The hands painter calls these.
#pragma once

// Horizontal distance from one card of a row to the next (14 in the 800-wide
// layout, 17 at 1024 wide, 20 with big cards). Not the vertical card step
// g_deal_card_step (74 or 91), the height of a card's visible part.
int paint_row_step(int card_width, int big_cards, int window_width, int wide_client);

// What the suit order of one seat is made from.
struct PaintSuitOrderInput {
    int count[5];   // [suit] cards held (or dealt while played cards are shown)
    int dealt[5];   // [suit] cards dealt to the seat
    int trump;      // 0 notrump / none, 1-4 the trump suit
    int cards_held; // all cards the seat still holds
};
// The kept order of one seat: order[slot 1-4] suits, 0 an empty slot.
struct PaintSuitOrder {
    int order[5];
    int colour_start; // 0 black, 1 red: the colour taken as "previous"
    int suit_count;   // non-empty suits when the order was last made
};
// Makes the order with alternating colours (trumps first) and keeps it in
// kept, unless the seat holds fewer than 13 cards and an order is kept.
void paint_make_suit_order(const PaintSuitOrderInput &in, PaintSuitOrder &kept);
// Spades, hearts, diamonds, clubs (hands outside the colour rule).
void paint_plain_suit_order(PaintSuitOrder &kept);

// The dummy's columns: cols[1..4] suits left to right (0 empty), len[suit]
// the column lengths. Swaps long columns apart in the compact layout, and
// with big cards puts the longer suits outside.
void paint_swap_dummy_columns(int cols[5], const int len[5], int trump, int compact, int big_cards);
// Gap between dummy columns and the first column's left edge.
int paint_dummy_gap(int card_width, int wide_client, int big_cards);
int paint_dummy_first_left(int client_width, int columns, int card_width, int gap, int big_cards);
// Vertical distance between two cards of a dummy column; d is 6 or 5.
int paint_dummy_drop(int card_height, int d, int big_deal_or_big_cards, int big_cards,
                     int board_height);

// Backs still held by a hidden hand at an online table.
int paint_hidden_back_count(int trick_number, int played_to_trick);
// Left of a row of n backs centred on the 13-card block at block_left.
int paint_hidden_backs_left(int block_left, int row_step, int card_width, int n);

// The double-dummy label of a card worth v tricks (v for the declarer's side,
// turned for West or East as declarer): green when the contract makes.
struct PaintDdLabel {
    int green;      // 1 green, 0 red
    char text[8];   // "=" or the difference
    int small_font; // the difference exceeds 9
};
PaintDdLabel paint_dd_label(int value, int declarer, int contract_tricks);

// Text of a rank in the text style: "10" for the ten, "kn" for the jack in
// Norwegian and Swedish (UI languages 8, 9), else the letter of letters[16].
void paint_rank_text(int rank, int ui_language, const char *letters, char out[3]);
