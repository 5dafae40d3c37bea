// The lesson question panel laid out without windows: where the question,
// the answer buttons, the cards or hands, the points table, the "Tell me"
// button and the comment go, which deck (or button brush) each answer takes,
// the texts that depend on the interface language, and the runs of plain
// text and suit signs of a text with "@S"-style codes. The painter
// (paint_question_panel.cpp) fills the input from the question state,
// measures with the panel's fonts and draws what comes out.
#pragma once

#include <cstddef>

#include "table/rules/tbl_layout.h"

enum {
    QUESTION_MAX_ANSWERS = 8,
    QUESTION_ANSWER_SIZE = 50,
    QUESTION_CARDS = 13,
    QUESTION_MAX_RUNS = 64,
    QUESTION_MAX_LINES = 12,
};

// Which picture an answer takes (and the brush of an answer button:
// AUCTION for marked, light grey for grey, NAMES for normal).
enum { QUESTION_DECK_NORMAL = 0, QUESTION_DECK_GREY = 1, QUESTION_DECK_MARKED = 2 };

// How a text band is written.
enum {
    QUESTION_TEXT_NONE = 0,
    QUESTION_TEXT_LINE = 1,     // one line, centred in the band
    QUESTION_TEXT_WRAPPED = 2,  // word-wrapped, each line centred
    QUESTION_TEXT_INLINE = 3,   // word-wrapped from 20 right of the band's left
};

// Widths in pixels: text in the panel's small font, suit signs in the suit font.
struct QuestionMeasure {
    void *ctx = nullptr;
    int (*text_width)(void *ctx, const char *text, size_t length) = nullptr;
    int (*suit_width)(void *ctx, int suit) = nullptr;
};

// A stretch of a text: bytes [start, start + length) or one suit sign.
struct QuestionRun {
    int suit = 0;               // 1 spades .. 4 clubs, 0 text
    size_t start = 0, length = 0;
};
struct QuestionRuns {
    int count = 0;
    QuestionRun runs[QUESTION_MAX_RUNS];
};

// Reads "@S", "@H", "@D", "@C" (either case) as suit signs; in Japanese a
// double-byte character is taken whole, so its second byte never starts a
// code. At most length bytes (stops at a NUL); runs beyond the table's size
// are dropped.
void paint_question_runs(const char *text, size_t length, int japanese, QuestionRuns &out);
// Width of bytes [start, start + length) of text, codes drawn as signs.
int paint_question_text_width(const char *text, size_t start, size_t length, int japanese,
                              const QuestionMeasure &m);

// Word-wrapping: each line is bytes [start, start + length) of the text,
// broken at blanks so that its width fits (a word wider than the band stands
// alone on its line). Leading blanks of a line are skipped.
struct QuestionLine {
    size_t start = 0, length = 0;
    int width = 0;
};
struct QuestionLines {
    int count = 0;
    QuestionLine lines[QUESTION_MAX_LINES];
};
void paint_question_wrap(const char *text, size_t length, int width, int japanese,
                         const QuestionMeasure &m, QuestionLines &out);

// An answer's label: the text without its first '&', the position of the
// letter after it (-1 none) and that letter upper-cased as the key (0 none).
struct QuestionLabel {
    char text[QUESTION_ANSWER_SIZE] = "";
    int underline = -1;
    int key = 0;
};
void paint_question_label(const char *answer, int japanese, QuestionLabel &out);

// The deck of answer i: marked when chosen, pressed while under the pointer,
// or the right answer once answered; grey once answered or while hovered or
// pressed; normal otherwise.
int paint_question_deck(int i, int hover, int pressed, int chosen, int answered, int right);
// The "Tell me" button's brush by the same three looks: marked when pressed
// and under the pointer, grey when either, normal otherwise.
int paint_question_tellme_look(int hover, int pressed);

// Texts by interface language (1 Dansk .. 13 Chinese).
const char *paint_question_tellme_text(int language);
const char *paint_question_hcp_label(int language);
// Method 1 long-suit points, methods 0 and 2 short-suit points.
const char *paint_question_distribution_label(int language, int method);

// The index of the right answer among the answers, cards or hands (-1 none):
// kind 9 'Y' 0 and 'N' 1; kind 5 the offset; kind 6 the digit of the hand
// (counted among the hands shown); other button kinds the digit '1'..'8'.
int paint_question_right_answer(int kind, const char *key, int points_offset, int first_list_given);
// Card question: 1 when the card (suit 1..4, rank 2..14) is among the right
// cards of the key ("SA,HK"): the first may use the language's rank letters
// (rank_letters index 2..14), every card the English ones.
int paint_question_card_right(const char *key, int suit, int rank, const char *rank_letters);

struct QuestionInput {
    int left = 0, top = 0, right = 0, bottom = 0;  // the text panel's rectangle
    int problem_layout = 0;
    int board_bottom = 0;
    int question_row = 0;       // problem layout: the panel's top row of 26
    int client_bottom = 0;
    int kind = 13;
    int language = 3;
    int answer_state = 0;       // 0 unanswered, 1 answered, -1 wrong (the comment shows)
    int by_pointing = 1;        // the answers are given by clicking
    int hover = -1, pressed = -1, chosen = -1;
    int tellme_hover = -1, tellme_pressed = -1;
    int teaching_table = 0;     // online at a teaching table (lobby view -4, table kind 6)
    int comment_inline = 0;
    int card_width = 71, card_height = 96;
    int line_height = 16;       // of the small font: the honours' values stand in it
    const char *question = "";
    const char *comment = "";
    const char *key = "";
    int answer_count = 0;
    const char *answers[QUESTION_MAX_ANSWERS] = {};
    int cards[2][QUESTION_CARDS] = {};
    int cards_given[2] = {};
    const char *rank_letters = "  23456789TJQKA";
    // Points question.
    int point_kind = 0;         // 0 both, 1 high-card only, 2 distribution only
    int point_method = 1;
    int hcp[5] = {}, distribution[5] = {}; // [0] total, [1..4] spades..clubs
    int points_offset = 0;
    // Bid question: the bidding box's cell size (seven cells wide, three high).
    int bidbox_cell_width = 0, bidbox_cell_height = 0;
};

struct QuestionText {
    int mode = QUESTION_TEXT_NONE;
    TblRect band{};               // left, top, right, bottom
};

struct QuestionCard {
    int suit = 0, rank = 0;
    int x = 0, y = 0;           // the picture's top left, card size
    int deck = QUESTION_DECK_NORMAL;
    int value = 0;              // points question: the honour's value shown above it, 0 none
    TblRect value_rect{};         // where that value is centred
};

struct QuestionHand {
    TblRect box{};                // rounded box
    int grey_box = 0;           // light grey (points question), else the DEAL brush
    int first_card = 0, card_count = 0;
    TblRect row{};                // the row of cards
};

struct QuestionButton {
    TblRect rect{};
    QuestionLabel label;
    int deck = QUESTION_DECK_NORMAL;
};

struct QuestionTable {
    int shown = 0;
    int left = 0, top = 0, row_height = 0;
    int columns = 0;            // value columns: 1 or 2
    int column_x[4] = {};       // left edge of the sign column and each value column; [3] the right edge
    const char *heading[2] = {};
    int values[2][5] = {};      // [column][0 heading unused, 1..4 suits]; total in [column][0]
    int line_y = 0;             // the line above the total row
};

struct QuestionLayout {
    int left = 0, top = 0, right = 0, bottom = 0;
    int height = 0;             // H
    QuestionText question, comment;
    int hand_count = 0;
    QuestionHand hands[2];
    int card_count = 0;
    QuestionCard cards[2 * QUESTION_CARDS];
    int card_box_shown = 0;     // card question: the row's rounded box
    TblRect card_box{};
    int button_count = 0;
    QuestionButton buttons[QUESTION_MAX_ANSWERS];
    QuestionTable table;
    int bidbox_shown = 0;       // bid question: the bidding box is laid out in bidbox
    TblRect bidbox{};
    int tellme_shown = 0;
    TblRect tellme{};
    QuestionLabel tellme_label;
    int tellme_look = QUESTION_DECK_NORMAL;
    // What the mouse code reads (see paint_question_targets.h).
    TblRect answer_rects[14] = {};
    int answer_last = -1;
};

// Lays the panel out. Text widths come from m.
void paint_question_layout(const QuestionInput &in, const QuestionMeasure &m, QuestionLayout &out);
