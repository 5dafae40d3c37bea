// The lesson question's state, the questions a movie or the program raises,
// and the answer router. See lesson_question.h.
#include "trainer/lesson_question.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/rules/paint_question_targets.h"
#include "table/rules/tbl_bidbox.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

// Keeps the state of the lesson question in shared globals and turns answers into actions on it.
// Question text enters through lesson_start_question, which parses it into slot 0, unlocks the
// answer and asks the host for a bidding box and a repaint; bid and card questions can also be
// raised directly. Button numbers go to lesson_answer_command and typed characters to
// lesson_answer_key, and both act on the slot chosen by lesson_slot. Window work goes through the
// function table g_lesson_host, whose empty entries are skipped. Target lookups read the
// rectangles and hot keys in the g_paint arrays.
int g_lesson_question_kinds[LESSON_SLOTS];
// Index of the last question raised, -1 for none. The next-slot command moves on while the current
// index is below it.
int g_lesson_last_question = -1;
char g_lin_question_text[LESSON_SLOTS][LESSON_TEXT_SIZE];
char g_lesson_choice_texts[LESSON_SLOTS][LESSON_TEXT_SIZE];
char g_lesson_answer_key[LESSON_SLOTS][LESSON_KEY_SIZE];
// Two lists per slot. A card is stored as suit * 20 + rank, and unused entries are 0 after a
// reset.
int g_lesson_answer_cards[LESSON_SLOTS][2][LESSON_CARD_LIST];
// Set to 1 only when at least one card was parsed, which tells a missing list from a filled one.
int g_lesson_answer_cards_given[LESSON_SLOTS][2];
int g_lesson_point_kind[LESSON_SLOTS];
int g_lesson_point_method[LESSON_SLOTS] = {1, 1, 1, 1, 1};
int g_lesson_hcp[LESSON_SLOTS];
int g_lesson_distribution_points[LESSON_SLOTS];
int g_lesson_points_total;
// Position of the right total among the five numbers offered, counted from 0.
int g_lesson_points_offset;
int g_lesson_question_seat;
int g_lesson_steps_on;
char g_lesson_feedback_text[LESSON_FEEDBACK_SIZE];
int g_lesson_feedback_has_suits;
int g_lesson_comment_inline;
// Number of the answer button last used, -1 for none.
int g_lesson_given_answer = -1;
int g_lesson_given_hand = -2;
int g_lesson_card_answered;
int g_lesson_hover_choice = -1, g_lesson_pressed_choice = -1;
int g_lesson_hover_tell_me = -1, g_lesson_pressed_tell_me = -1;
int g_lesson_press_active;
// The half-entered card: suit 1 to 4 and rank 2 to 14, with 0 for a part not chosen yet.
int g_lesson_card_entry_suit, g_lesson_card_entry_rank;
// Set after a call was checked in document mode 4. The next level or strain then starts a new call
// instead of completing the old one.
int g_lesson_call_made;
// Indexed by trick 1 to 13 and position 1 to 4, so row 0 and column 0 stay unused. A 1 marks a
// card that had no owner until it was entered for that play.
int g_lesson_new_card_marks[14][5];

// All entries are null, so g_lesson_host can be followed without a null test and only the single
// entries need checking.
static LessonHost s_null_host = {};
LessonHost *g_lesson_host = &s_null_host;

// The table is used in place, not copied, so it must outlive its use. Passing null goes back to
// the empty table.
void lesson_set_host(LessonHost *host)
{
    g_lesson_host = host ? host : &s_null_host;
}

void lesson_host_repaint()
{
    if (g_lesson_host->repaint)
        g_lesson_host->repaint(g_lesson_host->ctx);
}

void lesson_host_focus_answer()
{
    if (g_lesson_host->focus_answer)
        g_lesson_host->focus_answer(g_lesson_host->ctx);
}

static int default_rand()
{
    return rand();
}
// A pointer, so that the random source can be replaced, for example by one with fixed results.
int (*g_lesson_rand)() = default_rand;

// One state serves all slots, since entry 0 is used whatever the current question is. 0 is open, 1
// is locked, and -1 is set after a card entry that could not be played.
int lesson_answer_state()
{
    return g_lesson_answer_locked[0];
}

void lesson_set_answer_state(int state)
{
    g_lesson_answer_locked[0] = state;
}

int lesson_at_teaching_table()
{
    return g_net_online == 1 && g_lobby_view == -4 && g_net_table_kind == 6;
}

// A current index outside the slots, such as the -1 left by a reset, falls back to slot 0, so
// callers can index the arrays with the result.
int lesson_slot()
{
    const int q = g_lesson_current_question;
    return q >= 0 && q < LESSON_SLOTS ? q : 0;
}

int lesson_current_kind()
{
    return g_lesson_question_kinds[lesson_slot()];
}

// The point method goes back to 1, not 0, to match its starting value. Both indexes become -1, so
// a caller that fills a slot must set them again.
void lesson_reset_question_slots()
{
    g_lesson_last_question = -1;
    g_lesson_current_question = -1;
    for (int q = 0; q < LESSON_SLOTS; q++) {
        g_lesson_question_kinds[q] = 0;
        g_lesson_point_kind[q] = 0;
        g_lesson_point_method[q] = 1;
        g_lin_question_text[q][0] = 0;
        g_lesson_choice_texts[q][0] = 0;
        g_lesson_answer_key[q][0] = 0;
        memset(g_lesson_answer_cards[q], 0, sizeof g_lesson_answer_cards[q]);
        g_lesson_answer_cards_given[q][0] = g_lesson_answer_cards_given[q][1] = 0;
    }
}

// A suit letter holds for the ranks after it, and spades apply until one is given. "SAKH2" gives
// 34, 33 and 42: 1 * 20 + 14, 1 * 20 + 13 and 2 * 20 + 2. Other characters are skipped, and cards
// beyond LESSON_CARD_LIST are dropped.
int lesson_parse_card_list(const char *text, size_t length, int out[LESSON_CARD_LIST])
{
    static const char ranks[] = "23456789TJQKA";
    int suit = 1, n = 0;
    for (size_t i = 0; i < length && text[i]; i++) {
        const int c = toupper((unsigned char)text[i]);
        // strchr also finds the terminator when asked for 0, so a zero character has to be kept
        // out.
        if (const char *s = c ? strchr("SHDC", c) : nullptr) {
            suit = (int)(s - "SHDC") + 1;
        } else if (const char *r = c ? strchr(ranks, c) : nullptr) {
            if (n < LESSON_CARD_LIST)
                out[n++] = suit * 20 + (int)(r - ranks) + 2;
        }
    }
    return n;
}

namespace {

// Ends the pending question: nothing waits on the table, the box goes.
void close_box()
{
    // The flag is cleared even when the host has no box to destroy, so the table stops waiting in
    // either case.
    g_tbl_question_shown = 0;
    if (g_lesson_host->destroy_question_box)
        g_lesson_host->destroy_question_box(g_lesson_host->ctx);
}

// Five letters share the points kind, and lesson_fill_question uses the letter again to set what
// is counted and how. An unknown letter gives 0, which makes the whole tag be ignored.
int kind_of_letter(int letter)
{
    switch (letter) {
    case 'B': return LESSON_KIND_BID;
    case 'C': return LESSON_KIND_CARD;
    case 'H': return LESSON_KIND_HAND;
    case 'Y': return LESSON_KIND_YES_NO;
    case 'M': return LESSON_KIND_CHOICE;
    case 'P': case 'L': case 'T': case 'S': case 'D': return LESSON_KIND_POINTS;
    default: return 0;
    }
}

// One '^'-ended field from pos. In the double-byte interface a '^' after a
// lead byte belongs to the text (text fields only); in the choices of a
// multiple-choice question a '^' before a digit 1-9 still ends the field.
size_t field_end(const char *arg, size_t pos, bool text_field, bool japanese, bool choice_field)
{
    size_t i = pos;
    while (arg[i]) {
        const unsigned char c = (unsigned char)arg[i];
        // A lead byte right before the end of the text is treated as a single byte. Stepping over
        // two would jump past the terminator.
        if (japanese && text_field && lang_is_lead_byte(c) && arg[i + 1]) {
            const bool ends = arg[i + 1] == '^' && choice_field && arg[i + 2] >= '1' && arg[i + 2] <= '9';
            if (!ends) {
                // Both bytes are passed over together, so a second byte that equals '^' is not
                // taken for the end of the field.
                i += 2;
                continue;
            }
            // Only the lead byte is passed over, so the next round sees the '^' and ends the field
            // there.
            i++;
            continue;
        }
        if (c == '^')
            break;
        i++;
    }
    return i;
}

// Copies a field bounded by its width; a field cut inside a double-byte
// character loses that character whole.
void copy_field(char *out, size_t size, const char *from, size_t length, bool japanese)
{
    size_t n = length < size - 1 ? length : size - 1;
    // The scan is needed only when the field is cut. With size 5, one single byte and two
    // double-byte characters, n is 4 and i runs 1, 3, 5. It passes n, so the cut falls inside the
    // last character and n drops to 3.
    if (japanese && n < length) {
        size_t i = 0;
        while (i < n)
            i += lang_is_lead_byte((unsigned char)from[i]) ? 2 : 1;
        if (i > n)
            n -= 1;
    }
    memcpy(out, from, n);
    out[n] = 0;
}

} // namespace

// Clears the half-made call, the pointer marks and the last answer, but not the lock or the
// question itself.
void lesson_clear_answer_input()
{
    g_lesson_call_level = g_lesson_call_strain = -1;
    g_lesson_hover_choice = g_lesson_pressed_choice = -1;
    g_lesson_hover_tell_me = g_lesson_pressed_tell_me = -1;
    g_lesson_given_answer = -1;
}

// Picks where the right total stands among five consecutive numbers. With a total of 12 and an
// offset of 2 the choices are 10 to 14. The offset may not exceed the total, so a total of 1 with
// a draw of 4 offers 0 to 4 and no negative number.
void lesson_count_points_to_offer()
{
    lesson_count_points_all_hands();
    g_lesson_points_total = lesson_points_for_question();
    int offset = g_lesson_rand() % 5;
    // A replaced random source may return a negative number, whose remainder is negative too.
    if (offset < 0)
        offset = -offset;
    g_lesson_points_offset = offset > g_lesson_points_total ? g_lesson_points_total : offset;
}

// Reads a tag made of a marker, a kind letter and up to five fields separated by '^'. Returns the
// kind, or 0 when the text is no question; the pending question then stays as it was, though the
// steps flag has already been set from the first character.
int lesson_fill_question(const char *arg, int japanese)
{
    if (!arg)
        return 0;
    g_lesson_steps_on = arg[0] == '>' ? 1 : 0;
    if (arg[0] != '*' && arg[0] != '>')
        return 0;
    const int letter = toupper((unsigned char)arg[1]);
    const int kind = arg[1] ? kind_of_letter(letter) : 0;
    if (!kind)
        return 0;
    // The old box is closed and the slots are emptied only once the kind is known. Fields missing
    // at the end of the tag then keep their empty values.
    close_box();
    lesson_reset_question_slots();

    // The fields: question, choices ('~' for '|'), key, two card lists.
    size_t pos = 2;
    const bool jp = japanese != 0;
    for (int field = 0; field < 5; field++) {
        const bool text_field = field < 2;
        // The rule for '^' before a digit applies only to the choices of a multiple-choice
        // question.
        const size_t end = field_end(arg, pos, text_field, jp, field == 1 && kind == LESSON_KIND_CHOICE);
        const char *from = arg + pos;
        const size_t length = end - pos;
        switch (field) {
        case 0: copy_field(g_lin_question_text[0], LESSON_TEXT_SIZE, from, length, jp); break;
        case 1:
            copy_field(g_lesson_choice_texts[0], LESSON_TEXT_SIZE, from, length, jp);
            for (char *c = g_lesson_choice_texts[0]; *c; c++) {
                // The second byte of a double-byte character can equal '~', so both bytes are
                // skipped to leave the character intact.
                if (jp && lang_is_lead_byte((unsigned char)*c) && c[1]) {
                    c++;
                    continue;
                }
                if (*c == '~')
                    *c = '|';
            }
            break;
        case 2: copy_field(g_lesson_answer_key[0], LESSON_KEY_SIZE, from, length, false); break;
        default:
            // Fields 3 and 4 fill card lists 0 and 1. A field without a readable card leaves its
            // flag at 0.
            if (length > 0 && lesson_parse_card_list(from, length, g_lesson_answer_cards[0][field - 3]) > 0)
                g_lesson_answer_cards_given[0][field - 3] = 1;
            break;
        }
        // The text ended without another '^', so the remaining fields are absent, and reading on
        // would go past the terminator.
        if (!arg[end])
            break;
        pos = end + 1;
    }

    g_lesson_question_kinds[0] = kind;
    g_lesson_last_question = 0;
    g_lesson_current_question = 0;
    lesson_clear_answer_input();
    g_tbl_question_shown = 1;
    lesson_set_answer_state(0);
    g_lesson_card_answered = 0;
    g_lesson_answer_by_pointing[1] = 1;
    g_lesson_feedback_text[0] = 0;
    g_lesson_feedback_has_suits = 0;

    if (kind == LESSON_KIND_POINTS) {
        // The letter sets two independent values. P counts kind 1, L and S kind 2, T and D kind 0;
        // S and D use method 2 and the others method 1.
        g_lesson_point_kind[0] = letter == 'P' ? 1 : (letter == 'L' || letter == 'S') ? 2 : 0;
        g_lesson_point_method[0] = (letter == 'S' || letter == 'D') ? 2 : 1;
        // A key in the tag is dropped, because the right answer comes from counting the hands.
        g_lesson_answer_key[0][0] = 0;
        // The kind and method must be set before this count, which works out the total for the
        // question.
        lesson_count_points_to_offer();
    }
    return kind;
}

int lesson_start_question(const char *arg)
{
    // Interface language 12 turns on the double-byte reading of the text fields.
    const int kind = lesson_fill_question(arg, g_cfg_ui_language == 12);
    if (!kind)
        return 0;
    if (kind == LESSON_KIND_BID && g_lesson_host->open_bidding_box)
        g_lesson_host->open_bidding_box(g_lesson_host->ctx);
    lesson_host_repaint();
    return kind;
}

// Fills out with the choices of the current question and returns their number. Yes/no and points
// questions ignore the stored choice text.
int lesson_answer_texts(char out[LESSON_MAX_CHOICES][LESSON_TEXT_SIZE])
{
    const int q = lesson_slot();
    const int kind = g_lesson_question_kinds[q];
    if (kind == LESSON_KIND_YES_NO) {
        const int lang = g_cfg_ui_language;
        const char *no = lang == 9 || lang == 1 ? "Nej" : lang == 2 ? "Nee" : "No";
        util_copy_text(out[0], LESSON_TEXT_SIZE, lang == 9 || lang == 1 || lang == 2 ? "Ja" : "Yes");
        util_copy_text(out[1], LESSON_TEXT_SIZE, no);
        return 2;
    }
    if (kind == LESSON_KIND_POINTS) {
        // The numbers start at total minus offset, so the right one stands at index
        // g_lesson_points_offset.
        for (int i = 0; i < 5; i++)
            snprintf(out[i], LESSON_TEXT_SIZE, "%i", g_lesson_points_total - g_lesson_points_offset + i);
        return 5;
    }
    const char *text = g_lesson_choice_texts[q];
    int n = 0;
    size_t start = 0;
    const size_t length = strnlen(text, LESSON_TEXT_SIZE);
    for (size_t i = 0; i <= length && n < LESSON_MAX_CHOICES; i++) {
        // The end of the text closes the last choice just as '|' does. "A|B" gives two choices,
        // and an empty text gives a single empty one.
        if (i == length || text[i] == '|') {
            const size_t len = i - start;
            memcpy(out[n], text + start, len);
            out[n][len] = 0;
            n++;
            start = i + 1;
        }
    }
    return n;
}

// --- Raising questions from the program -------------------------------------

namespace {

const char *seat_name(int seat)
{
    // Seats run from 1 to 4. Another number gives "" instead of reading outside the names.
    return seat >= 1 && seat <= 4 ? g_app_seat_names[seat] : "";
}

} // namespace

// With a table window the bidding box takes the call and the question slot is left as it is.
// Without one, slot 0 becomes a bid question with its own text.
void lesson_ask_bid_question(int seat)
{
    g_lesson_call_level = g_lesson_call_strain = -1;
    if (g_lesson_host->table_window && g_lesson_host->table_window(g_lesson_host->ctx)) {
        // With a table window: the bidding box takes the call.
        if (g_lesson_host->open_bidding_box)
            g_lesson_host->open_bidding_box(g_lesson_host->ctx);
        lesson_host_repaint();
        return;
    }
    g_lesson_last_question = g_lesson_current_question = 0;
    snprintf(g_lin_question_text[0], LESSON_TEXT_SIZE, "Enter bid for %s:", seat_name(seat));
    g_lesson_question_kinds[0] = LESSON_KIND_BID;
}

void lesson_ask_card_question()
{
    close_box();
    g_lesson_last_question = g_lesson_current_question = 0;
    const int seat = g_prob_seat_on_turn;
    snprintf(g_lin_question_text[0], LESSON_TEXT_SIZE, "Enter card for %s:", seat_name(seat));
    g_lesson_question_kinds[0] = LESSON_KIND_CARD_ENTRY;
    g_lesson_card_entry_suit = g_lesson_card_entry_rank = 0;
    // The mark for this play is cleared, so that one left from an earlier entry at the same trick
    // and position does not remain.
    const int trick = g_prob_trick_number, pos = g_prob_trick_position;
    if (trick >= 1 && trick <= 13 && pos >= 1 && pos <= 4)
        g_lesson_new_card_marks[trick][pos] = 0;
    // The box is created when the seat has no cards recorded or its hand is visible; otherwise no
    // box is opened.
    if (seat >= 1 && seat <= 4 && (tbl_count_cards_held(seat) == 0 || tbl_hand_visible(seat) == 1)) {
        if (g_lesson_host->create_question_box)
            g_lesson_host->create_question_box(g_lesson_host->ctx);
    } else {
        close_box();
    }
}

void lesson_start_practice_quiz()
{
    // A running book problem has its own deal, which the quiz must leave alone.
    if (g_lobby_problem_active == 1)
        return;
    g_tbl_auction_entry_on = 1;
    g_lin_resume_pos = 0;
    g_lin_display_flag = 0;
    close_box();
    g_srv_deal_state = g_trainer_document_mode;
    g_prob_current_player = g_prob_seat_on_turn;
    prob_choose_entry_suit();
    // Rank 15 lies above the highest card rank, 14, so no real card is selected.
    g_tbl_card_rank = 15;
    // The call is asked for only in the phases below 3; later phases just get the state set above.
    if (g_deal_phase < 3) {
        g_tbl_card_suit = 0;
        lesson_ask_bid_question(g_prob_seat_on_turn);
    }
}

// --- The hands shown while cards are recorded ----------------------------------

namespace {
int s_seat_controls_saved;
int s_saved_hand_visible[5];
} // namespace

// Passing 0 saves the four visibility values and hides the hands that were visible; another value
// restores them. A save overwrites the stored values, so it has to be followed by a restore before
// the next save.
void lesson_save_seat_controls(int restore)
{
    if (restore == 0) {
        s_seat_controls_saved = 1;
        for (int seat = 1; seat <= 4; seat++) {
            s_saved_hand_visible[seat] = tbl_hand_visible(seat);
            if (s_saved_hand_visible[seat] == 1) {
                // Hidden before the cards are arranged, so the arranging works with the new state.
                tbl_set_hand_visible(seat, -1);
                tbl_arrange_hand_cards(seat, seat, 1, 4);
            }
        }
    } else if (s_seat_controls_saved) {
        // Cleared on the first restore, so a second one, or one without a save, does not write old
        // values over the hands.
        s_seat_controls_saved = 0;
        for (int seat = 1; seat <= 4; seat++)
            tbl_set_hand_visible(seat, s_saved_hand_visible[seat]);
    }
}

// --- The answer router ---------------------------------------------------------

void lesson_disable_answers(int enable)
{
    // Only 0 has an effect, and it locks the answers. A question begun with '>' stays open, since
    // its answer is shown in steps.
    if (enable == 0 && !g_lesson_steps_on)
        lesson_set_answer_state(1);
}

namespace {

// Card entry: a suit, then a rank; the card is played for the seat on turn
// when it is that seat's or nobody's.
void enter_card(int n)
{
    // Buttons 0 to 3 choose suits 4 to 1, and buttons 4 to 16 choose ranks 2 to 14. Button 3 and
    // then button 16 give suit 1, rank 14. Each part is kept between calls until the other
    // arrives.
    if (n < 4) {
        g_lesson_card_entry_suit = 4 - n;
    } else if (n <= 16) {
        g_lesson_card_entry_rank = n - 2;
        const int trick = g_prob_trick_number;
        // A rank alone is enough when following to a trick: the suit led is assumed. The first
        // card of a trick has nothing to follow, so its suit must be chosen.
        if (!g_lesson_card_entry_suit && g_prob_trick_position > 1 && trick >= 1 && trick <= 13)
            g_lesson_card_entry_suit = g_prob_suit_led[trick];
    }
    const int suit = g_lesson_card_entry_suit, rank = g_lesson_card_entry_rank;
    const int seat = g_prob_seat_on_turn;
    if (suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14 && seat >= 1 && seat <= 4) {
        // Owner 0 means that no seat holds the card yet, so it can be given to the seat on turn. A
        // card of another seat is not played.
        const int owner = g_prob_card_owners[suit][rank];
        if (owner == 0 || owner == seat) {
            g_tbl_card_rank = rank;
            g_tbl_card_suit = suit;
            g_prob_current_player = seat;
            const int trick = g_prob_trick_number, pos = g_prob_trick_position;
            // Uses the owner read above, because the next assignment gives the card to the seat
            // and the difference would be lost.
            if (owner == 0 && trick >= 1 && trick <= 13 && pos >= 1 && pos <= 4)
                g_lesson_new_card_marks[trick][pos] = 1;
            g_prob_card_owners[suit][rank] = seat;
            tbl_arrange_hand_cards(seat, seat, suit, suit);
            g_tbl_user_entry_pending = 1;
            g_lesson_answer_by_pointing[0] = 0;
            // The box is closed before the card is played, so that a question raised by the play
            // is not closed here.
            close_box();
            prob_play_card();
            return;
        }
    }
    // Reached while a part is missing and when the card belongs to another seat. State -1 leaves
    // the entry open for another try, but a locked state is kept.
    g_lesson_feedback_text[0] = 0;
    if (lesson_answer_state() != 1)
        lesson_set_answer_state(-1);
    lesson_answer_remark();
    lesson_host_repaint();
    if (g_lesson_host->post_box_command)
        g_lesson_host->post_box_command(g_lesson_host->ctx, LESSON_CMD_FOCUS);
}

} // namespace

// The blocks run in sequence and may rewrite command, so one button can pass through several: a
// completed call becomes a submit, and an accepted submit becomes a next-slot. Moving a block
// changes which follow-ups are reached.
void lesson_answer_command(int command)
{
    const int q = lesson_slot();
    const int kind = g_lesson_question_kinds[q];
    if (command == LESSON_CMD_CANCEL) {
        close_box();
        if (g_lesson_host->focus_frame)
            g_lesson_host->focus_frame(g_lesson_host->ctx);
        // A positive resume position means that a movie stopped for this question, so cancelling
        // lets it go on.
        if (g_lin_resume_pos > 0 && g_lesson_host->movie_continue)
            g_lesson_host->movie_continue(g_lesson_host->ctx);
        return;
    }
    const int n = command - LESSON_CMD_ANSWER;
    if (command >= LESSON_CMD_ANSWER)
        g_lesson_given_answer = n;
    // A locked question still records the button number above, but the answer is not checked
    // again.
    if ((kind == LESSON_KIND_CHOICE || kind == LESSON_KIND_YES_NO) && command >= LESSON_CMD_ANSWER
        && lesson_answer_state() != 1)
        lesson_check_choice(n);
    if (kind == LESSON_KIND_CARD_ENTRY && command >= LESSON_CMD_ANSWER) {
        enter_card(n);
        return;
    }
    // Buttons 0 to 4 choose strains 4 to 0, 5 and 6 a double and a redouble, 7 to 13 levels 1 to
    // 7, and 14 a pass. Calls without a level of their own use level 0 with strain 1, 2 or 3.
    if (kind == LESSON_KIND_BID && n >= 0 && n <= 14 && lesson_answer_state() != 1) {
        const int old_level = g_lesson_call_level;
        if (n <= 4) {
            g_lesson_call_strain = 4 - n;
            // A strain chosen after a pass, double or redouble, or after a call already made, must
            // not join the old level. The level goes back to -1 and has to be chosen again.
            if (old_level == 0 || g_lesson_call_made)
                g_lesson_call_level = -1;
        } else if (n == 5 || n == 6 || n == 14) {
            g_lesson_call_level = 0;
            g_lesson_call_strain = n == 5 ? 2 : n == 6 ? 3 : 1;
        } else {
            g_lesson_call_level = n - 6;
            // The same rule the other way round: after a double, button 9 gives level 3 with no
            // strain, instead of reading the double's 2 as a suit.
            if (old_level == 0 || g_lesson_call_made)
                g_lesson_call_strain = -1;
        }
        g_lesson_call_made = 0;
        const int mode = g_trainer_document_mode;
        // In these modes a complete call is submitted at once. In the others it waits for the
        // submit command, so it can still be changed.
        if (g_lesson_call_level >= 0 && g_lesson_call_strain >= 0
            && (mode == 4 || (mode == 2 && g_tbl_auction_entry_on == 1)))
            command = LESSON_CMD_SUBMIT_CALL;
    }
    if (command == LESSON_CMD_SUBMIT_CALL && kind == LESSON_KIND_BID) {
        const int r = lesson_check_call();
        if (g_trainer_document_mode == 4)
            g_lesson_call_made = 1;
        // -1 ends the bidding question, and with a contract above 6 tricks the entry goes on with
        // cards. 1 asks for the next seat's call in the same slot.
        if (r == -1) {
            close_box();
            if (g_trainer_document_mode == 2 && g_tbl_auction_entry_on == 1 && g_deal_contract_tricks > 6)
                lesson_ask_card_question();
            lesson_host_focus_answer();
        } else if (r == 1) {
            // The next-slot block below adds 1 again, so from slot 0 the index goes to -1 and back
            // to 0. Without this step it would find no further question and close the box.
            g_lesson_current_question--;
            snprintf(g_lin_question_text[0], LESSON_TEXT_SIZE, "Enter bid for %s:", seat_name(g_prob_seat_on_turn));
            command = LESSON_CMD_NEXT_SLOT;
        }
    }
    if (command == LESSON_CMD_TELL_ME) {
        g_lesson_given_answer = -1;
        // At the teaching table the request goes out through the host as answer 0, and nothing is
        // shown or locked here.
        if (lesson_at_teaching_table()) {
            if (g_lesson_host->send_quiz_answer)
                g_lesson_host->send_quiz_answer(g_lesson_host->ctx, 0);
            return;
        }
        if (g_lesson_steps_on) {
            if (g_lesson_host->step_forward)
                g_lesson_host->step_forward(g_lesson_host->ctx);
        } else {
            lesson_show_correct_answer();
        }
        // This locks the answers only when the question is not shown in steps.
        lesson_disable_answers(0);
    }
    if (command == LESSON_CMD_NEXT_SLOT) {
        g_lesson_given_answer = -1;
        if (g_lesson_current_question < g_lesson_last_question)
            g_lesson_current_question++;
        else
            close_box();
    }
    if (command == LESSON_CMD_FOCUS)
        lesson_host_focus_answer();
    // The focus command is left out because it would post itself again without end.
    if (command != LESSON_CMD_CANCEL && command != LESSON_CMD_FOCUS && g_lesson_host->post_box_command)
        g_lesson_host->post_box_command(g_lesson_host->ctx, LESSON_CMD_FOCUS);
}

// Takes one typed character. A locked question ignores it, and the key for showing the answer is
// tried before the keys of the question itself.
void lesson_answer_key(int character)
{
    if (lesson_answer_state() == 1)
        return;
    const int c = toupper((unsigned char)character);
    const int lang = g_cfg_ui_language;
    // Three interface languages have such a key. 0 means none, and the test below skips it so that
    // a zero character does not match.
    const int tell = lang == 3 ? 'T' : lang == 2 ? 'V' : lang == 1 ? 'G' : 0;
    if (tell && c == tell) {
        lesson_answer_command(LESSON_CMD_TELL_ME);
        return;
    }
    const int kind = lesson_current_kind();
    if (kind == LESSON_KIND_BID) {
        const int old_level = g_lesson_call_level, old_strain = g_lesson_call_strain;
        if (c == 'P') {
            g_lesson_call_level = 0;
            g_lesson_call_strain = 1;
        } else if (c == 'D' && g_lesson_call_level == -1 && tbl_can_double()) {
            g_lesson_call_level = 0;
            g_lesson_call_strain = 2;
        } else if (c == 'R' && g_lesson_call_level == -1 && tbl_can_redouble()) {
            g_lesson_call_level = 0;
            g_lesson_call_strain = 3;
        }
        const bool bid_stands = g_tbl_last_bid_level >= 1;
        int lowest = g_tbl_last_bid_level < 1 ? 1 : g_tbl_last_bid_level;
        // Strain 0 is notrump, the highest, so nothing outranks it on the same level. After 1
        // notrump the lowest level accepted is 2, and after 7 notrump no digit is accepted.
        if (bid_stands && g_tbl_last_bid_strain == 0)
            lowest++;
        if (c >= '0' + lowest && c <= '7') {
            g_lesson_call_level = c - '0';
            // A new level drops the strain, which may not be allowed at that level.
            g_lesson_call_strain = -1;
        }
        if (g_lesson_call_level > 0) {
            int highest = 4;
            // Strains are numbered downwards from 0 for notrump to 4 for clubs, so a higher one
            // has a smaller number. After 2 hearts (strain 2) a bid on level 2 may use only 1 or
            // 0, spades or notrump.
            if (bid_stands && g_lesson_call_level == g_tbl_last_bid_level && g_tbl_last_bid_strain != 0)
                highest = g_tbl_last_bid_strain - 1;
            static const char strains[] = "NSHDC";
            for (int i = highest; i >= 0; i--)
                if (c == strains[i]) {
                    g_lesson_call_strain = i;
                    break;
                }
        }
        // The call is checked once both parts are set. Before that a repaint is asked for only if
        // something changed.
        if (g_lesson_call_level >= 0 && g_lesson_call_strain >= 0)
            lesson_check_call();
        else if (g_lesson_call_level != old_level || g_lesson_call_strain != old_strain)
            lesson_host_repaint();
        return;
    }
    // These kinds are not answered by letter, so the hot keys are not searched.
    if (kind == LESSON_KIND_CARD || kind == LESSON_KIND_POINTS || kind == LESSON_KIND_HAND)
        return;
    const int last = lesson_target_last();
    for (int i = 0; i <= last && i < PAINT_ANSWER_MAX; i++)
        if (c && lesson_choice_hot_key(i) == c) {
            lesson_answer_command(LESSON_CMD_ANSWER + i);
            return;
        }
}

int lesson_target_last()
{
    return g_paint_answer_last;
}

// Card and hand questions keep their rectangles from index 1, so target 0 is entry 1 there, while
// buttons start at 0. The range test uses i + 1 for both, and an index outside it gives an empty
// rectangle.
TblRect lesson_target_rect(int i)
{
    if (i < 0 || i + 1 >= PAINT_ANSWER_MAX)
        return TblRect{};
    const int kind = lesson_current_kind();
    if (kind == LESSON_KIND_CARD || kind == LESSON_KIND_HAND)
        return g_paint_answer_rects[i + 1];
    return g_paint_answer_button_rects[i];
}

bool lesson_target_hit(int i, int x, int y)
{
    return tbl_rect_contains(lesson_target_rect(i), x, y);
}

// Returns the first target that contains the point, or -1, so the lower index wins where two
// overlap.
int lesson_target_at(int x, int y)
{
    const int last = lesson_target_last();
    for (int i = 0; i <= last && i + 1 < PAINT_ANSWER_MAX; i++)
        if (lesson_target_hit(i, x, y))
            return i;
    return -1;
}

bool lesson_tell_me_hit(int x, int y)
{
    return tbl_rect_contains(g_paint_tellme_rect, x, y);
}

// Returns 0 for an index out of range, the same value as for a target without a key.
int lesson_choice_hot_key(int i)
{
    return i >= 0 && i < PAINT_ANSWER_MAX ? g_paint_answer_keys[i] : 0;
}
