// The words beside a card of the current or the reviewed trick: who led,
// followed, ruffed or discarded which card, and whether it won the trick, in
// the interface language. Window-free: the painter measures and draws the
// lines, the card (suit sign and rank text) goes into the card line.
#pragma once

enum PaintPlayKind {
    PAINT_PLAY_LEAD = 0,
    PAINT_PLAY_FOLLOW = 1,
    PAINT_PLAY_RUFF = 2,
    PAINT_PLAY_DISCARD = 3,
};

// Kind of the card at position 1..4 of a trick: position 1 leads; a card of
// the suit led follows; else a card of the trump suit (1..4, 0 notrump)
// ruffs; else it is a discard.
int paint_play_kind(int position, int suit, int suit_led, int trump);

// The rank as the narration writes it: "10" for the ten, "kn" for the jack
// in Norwegian (8) and Swedish (9), else the rank's letter of rank_letters
// (index 2..14); empty for a rank outside 2..14.
void paint_rank_text(int language, int rank, const char *rank_letters, char *out, int size);

struct PaintNarrationCard {
    int language = 3;          // g_cfg_ui_language numbering; 3 English
    int past = 0;              // 1 the reviewed trick, 0 the current one
    int kind = PAINT_PLAY_LEAD;
    int position = 1;          // 1..4 in the trick
    int trick = 1;             // 1..13
    int rank = 2;              // 2..14
    int wins = 0;              // the card takes the trick
    const char *seat_name = ""; // the player's seat in the interface language
    const char *rank_letters = " 123456789TJQKA";
};

struct PaintNarration {
    enum { LINE = 50, RANK = 20 };
    char lines[3][LINE];   // at most 49 characters each
    int line_count;        // 2, or 3 with the winner line
    int card_line;         // the line the card is drawn after (1)
    char rank_text[RANK];  // rank, suffix particle and closing punctuation
};

// Fills out for one card. Languages whose texts cover the card's kind and
// tense (English, and German and Dutch for some kinds) use their own texts;
// every other card is told in English.
void paint_narrate(const PaintNarrationCard &card, PaintNarration &out);
