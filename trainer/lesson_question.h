// The lesson question: what a movie's "lb" tag or the program itself asks
// the user (a call, a card, a hand, a number of points, yes or no, one of
// several texts), the answer the user gives, and the verdict. Window-free:
// what a question does to the windows (repaints, the bidding box, the
// question box, sounds, linked clips) goes through the LessonHost, which the
// table window installs and tests replace.
#pragma once

#include <cstddef>

#include "table/rules/tbl_layout.h"

enum {
    LESSON_SLOTS = 5,
    LESSON_TEXT_SIZE = 50,      // question and choice texts: 49 characters
    LESSON_KEY_SIZE = 20,       // answer key: 19 characters
    LESSON_CARD_LIST = 13,
    LESSON_FEEDBACK_SIZE = 400,
    LESSON_MAX_CHOICES = 8,
};

// Question kinds.
enum {
    LESSON_KIND_NONE = 0,
    LESSON_KIND_BID = 1,
    LESSON_KIND_CARD = 3,
    LESSON_KIND_POINTS = 5,
    LESSON_KIND_HAND = 6,
    LESSON_KIND_YES_NO = 9,
    LESSON_KIND_CHOICE = 13,
    LESSON_KIND_CARD_ENTRY = 99,
};

// Answer router commands (the question box's WM_COMMAND ids).
enum {
    LESSON_CMD_SUBMIT_CALL = 1,
    LESSON_CMD_CANCEL = 2,
    LESSON_CMD_TELL_ME = 100,
    LESSON_CMD_NEXT_SLOT = 101,
    LESSON_CMD_FOCUS = 104,
    LESSON_CMD_ANSWER = 500,    // + answer number
};

// The question slots, indexed 0..4 by g_lesson_current_question.
extern int g_lesson_question_kinds[LESSON_SLOTS];
extern int g_lesson_last_question;      // -1 after a reset
extern int g_lesson_current_question;   // -1 after a reset
extern char g_lin_question_text[LESSON_SLOTS][LESSON_TEXT_SIZE];
// Kind 13: the choices separated by '|'; other kinds: the explanation that
// "Tell me" shows.
extern char g_lesson_choice_texts[LESSON_SLOTS][LESSON_TEXT_SIZE];
extern char g_lesson_answer_key[LESSON_SLOTS][LESSON_KEY_SIZE];
// Two card lists per slot, each card suit * 20 + rank (suit 1 spades ..
// 4 clubs, rank 2..14), 0 none; given[q][l] is 1 when list l was present.
extern int g_lesson_answer_cards[LESSON_SLOTS][2][LESSON_CARD_LIST];
extern int g_lesson_answer_cards_given[LESSON_SLOTS][2];
extern int g_lesson_point_kind[LESSON_SLOTS];    // 0 total, 1 high-card, 2 distribution
extern int g_lesson_point_method[LESSON_SLOTS];  // 1 long-suit, 2 short-suit points
// Counts of the question's hand: [0] total, [1..4] spades..clubs.
extern int g_lesson_hcp[LESSON_SLOTS];
extern int g_lesson_distribution_points[LESSON_SLOTS];
extern int g_lesson_points_total;       // the number a points question expects
extern int g_lesson_points_offset;      // its position 0..4 among the five offered
extern int g_lesson_question_seat;      // 0 not set (counted as South)
// The answer state lives in element 0 of g_lesson_answer_locked (declared
// with the table's lesson state): 0 unanswered, 1 answered right or shown,
// -1 the last answer was wrong. Read and write it through these two.
int lesson_answer_state();
void lesson_set_answer_state(int state);
extern int g_lesson_steps_on;           // '>' question: a right answer steps on
extern char g_lesson_feedback_text[LESSON_FEEDBACK_SIZE];
extern int g_lesson_feedback_has_suits; // the feedback holds "@S"-style suit codes
// 1: the comment of a bid or card question is written inline from the left
// of its band rather than centred; 0 (nothing sets it yet) centres it.
extern int g_lesson_comment_inline;
extern int g_lesson_given_answer;       // choice, card, hand or number position, -1 none
extern int g_lesson_given_hand;         // 0 first, 1 second; -2 after the box closed
extern int g_lesson_card_answered;
extern int g_lesson_hover_choice, g_lesson_pressed_choice;     // -1 none
extern int g_lesson_hover_tell_me, g_lesson_pressed_tell_me;   // 1 or -1
extern int g_lesson_press_active;
// g_lesson_call_level / g_lesson_call_strain: the call being entered
// (declared with the trainer's services).
extern int g_lesson_card_entry_suit, g_lesson_card_entry_rank;
extern int g_lesson_call_made;          // a call was just judged (step-by-step problem)
// [trick 1..13][position 1..4]: the card played there was entered for a seat
// that did not hold it.
extern int g_lesson_new_card_marks[14][5];

// What a question asks of the windows. Every slot may be null; the default
// host does nothing.
struct LessonHost {
    void *ctx;
    int (*table_window)(void *ctx);                     // 1 while the table window exists
    void (*repaint)(void *ctx);                         // the table window
    void (*step_forward)(void *ctx);                    // the movie's next step
    void (*play_sound)(void *ctx, const char *name);    // "sounds\\win3", asynchronously
    // A wrong answer's clip: the item is opened as a video (play mode 1).
    void (*open_clip)(void *ctx, const char *item);
    void (*focus_answer)(void *ctx);
    void (*focus_frame)(void *ctx);
    void (*send_quiz_answer)(void *ctx, int right);     // online teaching table
    void (*send_contract_auction)(void *ctx, int level, int strain);
    // Bidding practice: makes the call as the deal's next event; returns the
    // deal phase afterwards (3 once the play began).
    int (*make_practice_call)(void *ctx, int level, int strain);
    void (*open_bidding_box)(void *ctx);
    // The question box: created hidden as a child of the table window (a
    // no-op without one), destroyed, and sent a command.
    void (*create_question_box)(void *ctx);
    void (*destroy_question_box)(void *ctx);
    void (*post_box_command)(void *ctx, int command);
    void (*movie_continue)(void *ctx);
};
extern LessonHost *g_lesson_host;       // never null
void lesson_set_host(LessonHost *host); // null restores the do-nothing host
// The host's repaint of the table and focus to the answer (nothing when the
// host has none).
void lesson_host_repaint();
void lesson_host_focus_answer();

// The generator behind remarks and the points offset: rand() by default;
// tests seed it.
extern int (*g_lesson_rand)();

// --- The question state ---------------------------------------------------

void lesson_reset_question_slots();
// Fills slot 0 from an "lb" argument ('*' or '>', a kind letter, then the
// '^'-separated fields). Returns the kind raised, 0 when the argument asks
// nothing (not a question, or an unknown letter). japanese: a '^' after a
// lead byte belongs to the text.
int lesson_fill_question(const char *arg, int japanese);
// Forgets the call being entered, the pointer's hover and press and the
// answer given (a question raised or reopened).
void lesson_clear_answer_input();
// Counts a points question's hand and draws the place of the right number
// among the five offered (never above the total).
void lesson_count_points_to_offer();
// Raises the lb question: fills the state, opens the bidding box for a
// call, counts a points question, repaints.
int lesson_start_question(const char *arg);
// Questions the program raises: the next call (the bidding box with a table
// window, else slot 0 asks "Enter bid for %s:"), the next card (a question
// box only when the seat holds no cards or its hand is face down), and
// bidding practice on the loaded deal.
void lesson_ask_bid_question(int seat);
void lesson_ask_card_question();
void lesson_start_practice_quiz();

// 1 at an online teaching table (its quiz answers go to the server).
int lesson_at_teaching_table();

// The slot being asked (0 when none is current).
int lesson_slot();
int lesson_current_kind();
// Reads a card list ("SAKHQ"): ranks before a suit letter count as spades,
// other characters are skipped, at most 13 cards; returns the count.
int lesson_parse_card_list(const char *text, size_t length, int out[LESSON_CARD_LIST]);
// The answer texts of the current slot as the panel shows them: yes/no in the
// UI language, five numbers for points, else the choices split at '|'.
// Returns the count (at most 8); each text is bounded to 49 characters.
int lesson_answer_texts(char out[LESSON_MAX_CHOICES][LESSON_TEXT_SIZE]);

// --- Judging (answer checking and feedback) ------------------------------

int lesson_check_card();
int lesson_check_hand();
void lesson_check_points(int number);
int lesson_check_call();
// The choice check of yes/no and multiple-choice questions (answer n).
void lesson_check_choice(int n);
void lesson_answer_remark();
void lesson_answer_feedback(int correct);

// --- The correct answer and point counts ----------------------------------

void lesson_show_correct_answer();
// The hand a points question counts: the first card list when the question
// gives one, else the question seat's cards in the deal (played ones too),
// spades to clubs, high to low. Returns the count.
int lesson_question_hand(int out[LESSON_CARD_LIST]);
int lesson_count_points(int suit, int mode);
void lesson_count_points_all_hands();
int lesson_points_for_question();
void lesson_set_given_hand(int hand);

// --- Answer input and the router -------------------------------------------

// The published answer targets, as the question panel last laid them out;
// index 0..last (the panel's own tables keep card i at entry 1 + i: these
// accessors hide that).
int lesson_target_last();
TblRect lesson_target_rect(int i);               // card / hand targets or choice buttons by kind
bool lesson_target_hit(int i, int x, int y);
int lesson_target_at(int x, int y);              // the first target holding the point, -1 none
bool lesson_tell_me_hit(int x, int y);
int lesson_choice_hot_key(int i);
// A typed character while a question is shown.
void lesson_answer_key(int character);
// The answer router (the question box's commands; the input handlers call
// it without a box).
void lesson_answer_command(int command);
void lesson_disable_answers(int enable);
