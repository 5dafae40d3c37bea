// The words beside the cards of a trick: the kind of each card, the rank
// text, and the lines in English (in full) and in the German and Dutch rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "paint/paint_narration.h"

namespace {

// Catches: a card of the suit led taken for a ruff when it is also trumps,
// a trump card in notrump taken for a ruff, a lead counted as a follow.
TEST(PaintNarration, KindOfEachCard)
{
    struct Case {
        int position, suit, led, trump, kind;
    } cases[] = {
        {1, 2, 2, 1, PAINT_PLAY_LEAD},    {2, 2, 2, 2, PAINT_PLAY_FOLLOW},
        {3, 1, 2, 1, PAINT_PLAY_RUFF},    {4, 1, 2, 0, PAINT_PLAY_DISCARD},
        {2, 3, 2, 1, PAINT_PLAY_DISCARD}, {4, 4, 4, 0, PAINT_PLAY_FOLLOW},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.kind, paint_play_kind(c.position, c.suit, c.led, c.trump))
            << c.position << " " << c.suit << " " << c.led << " " << c.trump;
}

// Catches: the ten read as "T", the jack as "kn" outside Norwegian and
// Swedish, a rank outside 2..14 reading past the letters.
TEST(PaintNarration, RankText)
{
    struct Case {
        int language, rank;
        const char *text;
    } cases[] = {
        {3, 10, "10"}, {3, 11, "J"}, {8, 11, "kn"}, {9, 11, "kn"}, {5, 11, "B"},
        {8, 10, "10"}, {3, 14, "A"}, {3, 2, "2"},   {3, 15, ""},   {3, 1, ""},
    };
    for (const Case &c : cases) {
        char out[20];
        const char *letters = c.language == 5 ? " 123456789TBDKA" : " 123456789TJQKA";
        paint_rank_text(c.language, c.rank, letters, out, sizeof out);
        EXPECT_STREQ(c.text, out) << c.language << " " << c.rank;
    }
}

struct Told {
    int language, past, kind, position, trick, rank, wins;
    const char *seat;
    const char *line0, *line1, *rank_text, *line2; // line2 null: two lines
};

std::string tell(const Told &t, PaintNarration &n)
{
    PaintNarrationCard card;
    card.language = t.language;
    card.past = t.past;
    card.kind = t.kind;
    card.position = t.position;
    card.trick = t.trick;
    card.rank = t.rank;
    card.wins = t.wins;
    card.seat_name = t.seat;
    paint_narrate(card, n);
    return std::string(n.lines[0]) + "|" + n.lines[1] + "|" + n.rank_text;
}

// Catches: a wrong verb or tense for a kind, a missing prefix, the winner
// line shown for a card that does not win, the wrong punctuation after the
// rank, the position and the trick number swapped, a language with no row
// for a kind told in a half-filled mixture instead of English.
TEST(PaintNarration, LinesOfEachKindAndLanguage)
{
    const Told cases[] = {
        // English, every kind in both tenses.
        {3, 1, PAINT_PLAY_LEAD, 1, 1, 13, 1, "South", "1. South led ", " the ", "K,", "winning trick 1."},
        {3, 0, PAINT_PLAY_LEAD, 1, 4, 13, 0, "South", "1. South leads ", " the ", "K.", nullptr},
        {3, 1, PAINT_PLAY_FOLLOW, 2, 5, 10, 0, "West", "2. West followed", "with the ", "10.", nullptr},
        {3, 0, PAINT_PLAY_FOLLOW, 3, 7, 14, 1, "North", "3. North follows", "with the ", "A,", "winning trick 7."},
        {3, 1, PAINT_PLAY_RUFF, 4, 9, 2, 1, "East", "4. East trumped", "with the ", "2,", "winning trick 9."},
        {3, 0, PAINT_PLAY_RUFF, 2, 2, 3, 0, "West", "2. West trumps", "with the ", "3.", nullptr},
        {3, 1, PAINT_PLAY_DISCARD, 2, 3, 5, 0, "West", "2. West discarded", "the ", "5.", nullptr},
        {3, 0, PAINT_PLAY_DISCARD, 4, 3, 12, 0, "East", "4. East discards", "the ", "Q.", nullptr},
        // A number without texts of its own, and languages without rows.
        {0, 1, PAINT_PLAY_LEAD, 1, 1, 13, 0, "South", "1. South led ", " the ", "K.", nullptr},
        {12, 0, PAINT_PLAY_FOLLOW, 2, 1, 13, 0, "West", "2. West follows", "with the ", "K.", nullptr},
        // German keeps the particle after the card, and joins the winner line.
        {5, 1, PAINT_PLAY_LEAD, 1, 2, 13, 0, "Sued", "1. Sued spielte ", "", "K aus.", nullptr},
        {5, 0, PAINT_PLAY_LEAD, 1, 2, 13, 1, "Sued", "1. Sued spielt ", "", "K aus und", "gewinnt Stich 2."},
        {5, 1, PAINT_PLAY_FOLLOW, 2, 2, 4, 0, "West", "2. West gab ", "", "4 zu.", nullptr},
        {5, 1, PAINT_PLAY_RUFF, 3, 6, 2, 1, "Nord", "3. Nord ", "trumpfte ", "2 und", "gewinnt Stich 6."},
        {5, 0, PAINT_PLAY_RUFF, 3, 6, 2, 0, "Nord", "3. Nord ", "trumpft ", "2.", nullptr},
        {5, 0, PAINT_PLAY_DISCARD, 4, 6, 9, 0, "Ost", "4. Ost wirft ", "", "9 ab.", nullptr},
        {5, 1, PAINT_PLAY_DISCARD, 4, 6, 9, 0, "Ost", "4. Ost warf ", "", "9 ab.", nullptr},
        // German has no present row for a follow: that card is told in English.
        {5, 0, PAINT_PLAY_FOLLOW, 2, 2, 4, 0, "West", "2. West follows", "with the ", "4.", nullptr},
        // Dutch: the opening lead comes out, later leads are played.
        {2, 1, PAINT_PLAY_LEAD, 1, 1, 12, 0, "Zuid", "1. Zuid kwam uit ", "met ", "Q.", nullptr},
        {2, 0, PAINT_PLAY_LEAD, 1, 1, 12, 1, "Zuid", "1. Zuid komt uit ", "met ", "Q", " en wint slag 1."},
        {2, 1, PAINT_PLAY_LEAD, 1, 8, 12, 0, "Zuid", "1. Zuid speelde ", "", "Q voor.", nullptr},
        {2, 1, PAINT_PLAY_LEAD, 1, 8, 12, 1, "Zuid", "1. Zuid speelde ", "", "Q voor", " en won slag 8."},
        {2, 0, PAINT_PLAY_LEAD, 1, 8, 12, 0, "Zuid", "1. Zuid speelt ", "", "Q voor.", nullptr},
        {2, 1, PAINT_PLAY_DISCARD, 3, 8, 6, 0, "Noord", "3. Noord discarded", "the ", "6.", nullptr},
        // Norwegian is told in English, with its own jack.
        {8, 1, PAINT_PLAY_FOLLOW, 2, 3, 11, 0, "Vest", "2. Vest followed", "with the ", "kn.", nullptr},
    };
    for (const Told &t : cases) {
        PaintNarration n;
        std::string got = tell(t, n);
        std::string want = std::string(t.line0) + "|" + t.line1 + "|" + t.rank_text;
        EXPECT_EQ(want, got) << "language " << t.language << " kind " << t.kind << " past " << t.past;
        EXPECT_EQ(1, n.card_line);
        EXPECT_EQ(t.line2 ? 3 : 2, n.line_count) << want;
        EXPECT_STREQ(t.line2 ? t.line2 : "", n.lines[2]) << want;
    }
}

// Catches: a long seat name overrunning the 49-character line.
TEST(PaintNarration, LongSeatNameIsCut)
{
    std::string name(200, 'x');
    PaintNarrationCard card;
    card.seat_name = name.c_str();
    card.past = 1;
    card.kind = PAINT_PLAY_DISCARD;
    PaintNarration n;
    paint_narrate(card, n);
    EXPECT_EQ(49u, strlen(n.lines[0]));
    EXPECT_EQ(0, strncmp(n.lines[0], "1. xxx", 6));
}

} // namespace
