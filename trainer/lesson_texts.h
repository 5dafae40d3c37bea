// The lesson's verdicts, call names, card names and correct-answer sentences
// in each interface language. Greek texts are bytes of code page 1253,
// Japanese texts Shift-JIS (932), all others code page 1252; a language the
// tables do not list gets the English text. Window-free.
#pragma once

#include <cstddef>

#include "settings/cfg_language.h"

// What a verdict judges.
enum {
    LESSON_VERDICT_CHOICE,  // yes/no and multiple choice
    LESSON_VERDICT_CARD,
    LESSON_VERDICT_HAND,
    LESSON_VERDICT_POINTS,
    LESSON_VERDICT_CALL,
};

// The right (1) or wrong (0) verdict; never null.
const char *lesson_verdict_text(int verdict_kind, int right, int language);
const char *lesson_illegal_call_text(int language);
const char *lesson_no_hand_text();
// The sentence naming the accepted calls: one %s for the call list.
const char *lesson_correct_call_format(int language);

// How calls are named in the call list.
struct LessonCallWords {
    const char *pass, *dbl, *redbl;
    const char *bid_format;         // %i the level, %s the strain word
    const char *strains[5];         // notrump, spades, hearts, diamonds, clubs
    const char *joiner;             // between calls; null: only the last call is named
    bool short_at_one;              // a 1-level heart, diamond or club bid drops the strain word's last letter
    bool suit_codes;                // bids carry '@' suit codes
};
const LessonCallWords &lesson_call_words(int language);
// The name of a call (level 0 with strain 1 pass, 2 double, 3 redouble;
// level 1-7 with strain 0-4), cut to size; "" for anything else.
void lesson_call_name(char *out, size_t size, int level, int strain, int language);

// "Tell me": the sentences of the correct answer.
const char *lesson_yes_word(int language);
const char *lesson_no_word(int language);
const char *lesson_choice_answer_format(int language);  // one %s: the answer
// Hand questions: the format's %s takes the ordinal (first or second).
struct LessonHandSentence {
    const char *format;
    const char *first, *second;
};
const LessonHandSentence &lesson_hand_sentence(int language);

// Card answers.
enum {
    LESSON_CARD_CODES,          // '@', suit letter, rank ("10" for the ten): @SA
    LESSON_CARD_SUIT_RANK,      // "%s %s": suit word, rank word
    LESSON_CARD_SUIT_DASH_RANK, // "%s-%s"
    LESSON_CARD_RANK_OF_SUIT,   // the sentence takes rank word then suit word
};
struct LessonCardWords {
    int style;
    const char *format;         // one %s: the card names (two for rank of suit)
    const char *several_format; // with more than one accepted card; null: format
    const char *separator;      // between cards; null: only the first card is named
    const char *suits[4];       // spades .. clubs (word styles)
    const char *ranks[13];      // two .. ace (word styles)
};
const LessonCardWords &lesson_card_words(int language);

// The whole points sentence of a language (one %i: the count), or null when
// the English sentence is built ("%s has %i %s point%c.").
const char *lesson_points_format(int language, int point_kind, int method);

// Writes format into out (size bytes, always terminated), each %s, %i or %c
// taking the next of the count texts in args (a missing one reads ""), %%
// a '%'. Returns the length written. The tables' formats go through this,
// so no text ever reaches printf as a format.
size_t lesson_format_text(char *out, size_t size, const char *format, const char *const *args, int count);
