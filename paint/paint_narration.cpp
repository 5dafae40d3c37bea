// Narration of the cards of a trick. Each language that tells a kind of card
// in its own words has a row for it (verb line for the past and the present,
// card-line prefix, particle after the card); a card whose kind and tense
// have no row of the interface language is told wholly in English.
#include "paint/paint_narration.h"

#include <cstdio>
#include <cstring>

namespace {

enum { LANG_DUTCH = 2, LANG_ENGLISH = 3, LANG_GERMAN = 5, LANG_NORWEGIAN = 8, LANG_SWEDISH = 9 };

struct Row {
    const char *verb;     // filled with (position, seat name); null: no row
    const char *prefix;   // before the card in the card line
    const char *particle; // after the rank
};

struct Words {
    const char *winner[2]; // winner line, present and past, with the trick number
    const char *joining;   // after a winning card's rank (and particle)
};

const Row k_english[4][2] = {
    {{"%i. %s leads ", " the ", ""}, {"%i. %s led ", " the ", ""}},
    {{"%i. %s follows", "with the ", ""}, {"%i. %s followed", "with the ", ""}},
    {{"%i. %s trumps", "with the ", ""}, {"%i. %s trumped", "with the ", ""}},
    {{"%i. %s discards", "the ", ""}, {"%i. %s discarded", "the ", ""}},
};
const Words k_english_words = {{"winning trick %i.", "winning trick %i."}, ","};

// German keeps the verb's particle after the card.
const Row k_german[4][2] = {
    {{"%i. %s spielt ", "", " aus"}, {"%i. %s spielte ", "", " aus"}},
    {{nullptr, nullptr, nullptr}, {"%i. %s gab ", "", " zu"}},
    {{"%i. %s ", "trumpft ", ""}, {"%i. %s ", "trumpfte ", ""}},
    {{"%i. %s wirft ", "", " ab"}, {"%i. %s warf ", "", " ab"}},
};
const Words k_german_words = {{"gewinnt Stich %i.", "gewinnt Stich %i."}, " und"};

// Dutch: the opening lead of the hand "comes out", later leads are played.
const Row k_dutch_opening[2] = {{"%i. %s komt uit ", "met ", ""}, {"%i. %s kwam uit ", "met ", ""}};
const Row k_dutch_lead[2] = {{"%i. %s speelt ", "", " voor"}, {"%i. %s speelde ", "", " voor"}};
const Words k_dutch_words = {{" en wint slag %i.", " en won slag %i."}, ""};

void copy(char *out, int size, const char *text)
{
    if (size > 0)
        snprintf(out, (size_t)size, "%s", text);
}

} // namespace

int paint_play_kind(int position, int suit, int suit_led, int trump)
{
    if (position <= 1)
        return PAINT_PLAY_LEAD;
    if (suit == suit_led)
        return PAINT_PLAY_FOLLOW;
    if (trump >= 1 && trump <= 4 && suit == trump)
        return PAINT_PLAY_RUFF;
    return PAINT_PLAY_DISCARD;
}

void paint_rank_text(int language, int rank, const char *rank_letters, char *out, int size)
{
    if (size <= 0)
        return;
    out[0] = 0;
    if (rank < 2 || rank > 14)
        return;
    if (rank == 10)
        copy(out, size, "10");
    else if (rank == 11 && (language == LANG_NORWEGIAN || language == LANG_SWEDISH))
        copy(out, size, "kn");
    else if (rank_letters && strlen(rank_letters) > (size_t)rank)
        snprintf(out, (size_t)size, "%c", rank_letters[rank]);
}

void paint_narrate(const PaintNarrationCard &card, PaintNarration &out)
{
    memset(&out, 0, sizeof out);
    const int tense = card.past ? 1 : 0;
    const int kind = card.kind >= 0 && card.kind <= 3 ? card.kind : PAINT_PLAY_DISCARD;
    const Row *row = nullptr;
    const Words *words = nullptr;
    if (card.language == LANG_GERMAN && k_german[kind][tense].verb) {
        row = &k_german[kind][tense];
        words = &k_german_words;
    } else if (card.language == LANG_DUTCH && kind == PAINT_PLAY_LEAD) {
        row = card.trick == 1 ? &k_dutch_opening[tense] : &k_dutch_lead[tense];
        words = &k_dutch_words;
    } else {
        row = &k_english[kind][tense];
        words = &k_english_words;
    }
    const char *seat = card.seat_name ? card.seat_name : "";
    snprintf(out.lines[0], sizeof out.lines[0], row->verb, card.position, seat);
    copy(out.lines[1], sizeof out.lines[1], row->prefix);
    out.card_line = 1;

    char rank[PaintNarration::RANK];
    paint_rank_text(card.language, card.rank, card.rank_letters, rank, sizeof rank);
    if (card.wins) {
        snprintf(out.lines[2], sizeof out.lines[2], words->winner[tense], card.trick);
        snprintf(out.rank_text, sizeof out.rank_text, "%s%s%s", rank, row->particle, words->joining);
        out.line_count = 3;
    } else {
        snprintf(out.rank_text, sizeof out.rank_text, "%s%s.", rank, row->particle);
        out.line_count = 2;
    }
}
