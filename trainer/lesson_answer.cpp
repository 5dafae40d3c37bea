// Judging a lesson answer (choice, card, hand, points, call), the verdicts,
// the page's remarks, the reaction (sound, clip of a wrong answer, the
// movie's next step), "Tell me" and the point counts of a points question.
// See lesson_question.h; the texts are in lesson_texts.cpp.
#include "trainer/lesson_question.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "trainer/lesson_state.h"
#include "trainer/lesson_texts.h"
#include "trainer/trainer_services.h"

namespace {

// The answer key reads at most this far: six cards of three characters, or
// the calls in the same room.
const int KEY_WALK_END = 17;
// The leading blank makes position 0 mean "not found" and lets the positions serve as card
// numbers: S to C are 1 to 4, and in KEY_RANKS '2' is 2, T is 10 and A is 14. A card is suit * 20
// + rank, so the ace of spades is 34.
const char KEY_SUITS[] = " SHDC";
const char KEY_RANKS[] = " 123456789TJQKA";
const char SUIT_LETTERS[] = " SHDC";
// There is no leading blank here, as strain 0 is a real one: N is 0, S 1, H 2, D 3 and C 4. A
// failed search therefore has to be told apart by its null pointer.
const char STRAIN_LETTERS[] = "NSHDC";

// A bounded text being built; appends past the end are cut.
struct TextOut {
    char *buf;
    size_t size;
    size_t len = 0;
    // Writes the NUL at once, so the size must be at least 1.
    TextOut(char *b, size_t s) : buf(b), size(s) { buf[0] = 0; }
    void add(const char *text)
    {
        // Stopping at len + 1 keeps the last byte for the NUL. A null text adds nothing.
        for (; text && *text && len + 1 < size; text++)
            buf[len++] = *text;
        buf[len] = 0;
    }
};

void set_feedback(const char *text)
{
    snprintf(g_lesson_feedback_text, sizeof g_lesson_feedback_text, "%s", text ? text : "");
}

// One-argument sentence into the feedback text.
void set_feedback_sentence(const char *format, const char *arg)
{
    const char *args[] = {arg};
    lesson_format_text(g_lesson_feedback_text, sizeof g_lesson_feedback_text, format, args, 1);
}

int language()
{
    return g_cfg_ui_language;
}

const char *current_key()
{
    return g_lesson_answer_key[lesson_slot()];
}

// The key's character at i, 0 at and past its end (the key never reads past
// its terminator or its width).
int key_at(const char *key, int i)
{
    if (i < 0 || i >= LESSON_KEY_SIZE)
        return 0;
    // The length is measured within the key's width, so a key that fills its field without a NUL
    // is still read correctly. Reading 0 past the end lets the key walks stop without checks of
    // their own.
    const size_t len = strnlen(key, LESSON_KEY_SIZE);
    return (size_t)i < len ? (unsigned char)key[i] : 0;
}

// Index of the upper-cased character c in table, 0 when absent (c 0 too).
int index_in(const char *table, int c)
{
    c = toupper(c);
    // The zero test must come before strchr, which would otherwise find the table's own terminator
    // and give a position past the last letter. The blank is only the placeholder at position 0.
    if (c <= 0 || c == ' ')
        return 0;
    const char *p = strchr(table, c);
    return p ? (int)(p - table) : 0;
}

bool equal_nocase(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (toupper((unsigned char)*a) != toupper((unsigned char)*b))
            return false;
    // The loop stops at the first NUL in either text, so this is true only when both end together.
    return *a == *b;
}

// The card the user clicked in a card question: entry g_lesson_given_answer
// of the first card list; 0 when the index is outside the list.
int clicked_card()
{
    const int i = g_lesson_given_answer;
    if (i < 0 || i >= LESSON_CARD_LIST)
        return 0;
    return g_lesson_answer_cards[lesson_slot()][0][i];
}

int random_below(int n)
{
    // Negative numbers are folded to 0 and up by -(r + 1). Plain negation would overflow for the
    // smallest int, while this form turns it into the largest; -1 becomes 0.
    int r = g_lesson_rand();
    if (r < 0)
        r = -(r + 1);
    return n > 0 ? r % n : 0;
}

// The last index of the right (0) or wrong (1) remarks, -1 none.
int remark_last(int which)
{
    // The counts hold the last index, not the number of remarks: 0 means one remark and a negative
    // value none. It is cut to the table's last row.
    const int last = g_lin_remark_counts[which];
    if (last < 0)
        return -1;
    return last < LIN_REMARKS ? last : LIN_REMARKS - 1;
}

// A seat 1-4 whose hand a points question counts (South when not set).
int question_seat()
{
    const int seat = g_lesson_question_seat;
    return seat >= 1 && seat <= 4 ? seat : 1;
}

// --- Calls ------------------------------------------------------------------

// 1 when the entered call may be made now.
bool call_legal(int level, int strain)
{
    // Level 0 holds the calls that are not bids: strain 1 is pass, 2 double and 3 redouble.
    // Whether the last two are open depends on the auction on the table.
    if (level == 0) {
        switch (strain) {
        case 1: return true;
        case 2: return tbl_can_double() != 0;
        case 3: return tbl_can_redouble() != 0;
        default: return false;
        }
    }
    return tbl_bid_offered(level, strain) != 0;
}

// Reads the accepted call at pos: 1 and its level and strain, and the
// characters it takes; 0 when no call stands there.
bool read_key_call(const char *key, int pos, int *level, int *strain, int *used)
{
    // The characters used are reported even when no call is found, so the caller can always move
    // on and the walk cannot stand still. "1S" gives level 1, strain 1 and two characters; "P"
    // gives level 0, strain 1 and one.
    const int c = toupper(key_at(key, pos));
    *used = 1;
    switch (c) {
    case 'P': *level = 0; *strain = 1; return true;
    case 'X': *level = 0; *strain = 2; return true;
    case 'R': *level = 0; *strain = 3; return true;
    default: break;
    }
    if (c >= '1' && c <= '7') {
        // A level always takes its strain's place, even a garbled one.
        *used = key_at(key, pos + 1) ? 2 : 1;
        const int s = toupper(key_at(key, pos + 1));
        // The test for 0 is needed because strchr would find the terminator for a level at the
        // key's end and give a strain of 5.
        const char *p = s ? strchr(STRAIN_LETTERS, s) : nullptr;
        if (p) {
            *level = c - '0';
            *strain = (int)(p - STRAIN_LETTERS);
            return true;
        }
    }
    return false;
}

// The clip key of the entered call: P, D, R, or level digit and strain
// letter.
void entered_call_clip_key(char key[3])
{
    // A double is 'D' here, although the answer key writes it as 'X'. A level or strain out of
    // range leaves the key empty, and open_answer_clip then finds nothing.
    const int level = g_lesson_call_level, strain = g_lesson_call_strain;
    key[0] = key[1] = key[2] = 0;
    if (level == 0)
        key[0] = strain == 1 ? 'P' : strain == 2 ? 'D' : strain == 3 ? 'R' : 0;
    else if (level >= 1 && level <= 7 && strain >= 0 && strain <= 4) {
        key[0] = (char)('0' + level);
        key[1] = STRAIN_LETTERS[strain];
    }
}

// The key of a wrong answer, as the answer clips write it; "" when the
// question kind has no clips.
void given_answer_clip_key(char key[3])
{
    key[0] = key[1] = key[2] = 0;
    switch (lesson_current_kind()) {
    case LESSON_KIND_CHOICE:
        // Answers count from 0 and clip keys from '1', so the third choice has the key "3". One
        // digit allows nine choices.
        if (g_lesson_given_answer >= 0 && g_lesson_given_answer < 9)
            key[0] = (char)('1' + g_lesson_given_answer);
        break;
    case LESSON_KIND_CARD: {
        const int card = clicked_card();
        const int suit = card / 20, rank = card % 20;
        if (suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14) {
            key[0] = SUIT_LETTERS[suit];
            key[1] = g_app_rank_letters_english[rank];
        }
        break;
    }
    case LESSON_KIND_BID: entered_call_clip_key(key); break;
    default: break;
    }
}

// Opens the clip of the first answer-clip entry whose key is the answer
// given; true when an entry matched (whether or not sound is on).
bool open_answer_clip()
{
    char key[3];
    given_answer_clip_key(key);
    const size_t key_len = strlen(key);
    if (key_len == 0)
        return false;
    const char *clips = g_lin_expected_answer;
    const size_t total = strnlen(clips, sizeof g_lin_expected_answer);
    size_t start = 0;
    // Entries are separated by ',' and each is a key followed at once by its clip. With
    // "1abc,2def" and the second choice given, the key is "2", the second entry matches and "def"
    // is opened. An empty entry is shorter than the key and is passed over.
    while (start < total) {
        size_t end = start;
        while (end < total && clips[end] != ',')
            end++;
        const size_t len = end - start;
        if (len >= key_len && strncmp(clips + start, key, key_len) == 0) {
            if (g_cfg_sound == 1) {
                size_t n = len - key_len;
                if (n >= sizeof g_lesson_item_path)
                    n = sizeof g_lesson_item_path - 1;
                // The clip's name is what follows the key, cut to the path buffer. The copy has a
                // length because the entry ends at a comma, not at a NUL.
                memcpy(g_lesson_item_path, clips + start + key_len, n);
                g_lesson_item_path[n] = 0;
                if (g_lesson_host->open_clip)
                    g_lesson_host->open_clip(g_lesson_host->ctx, g_lesson_item_path);
            }
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Replaces the verdict by one of the page's remarks for a right or a wrong
// answer, chosen at random; a single remark is shown too.
void show_remark(bool right)
{
    const int which = right ? 0 : 1;
    const int last = remark_last(which);
    if (last < 0)
        return;
    // The highest index is itself a valid remark, so with last 2 the choice is from three, 0 to 2.
    const int i = random_below(last + 1);
    const char *remark = right ? g_lin_right_remarks[i] : g_lin_wrong_remarks[i];
    // An empty remark (an empty tag) leaves the verdict in place.
    if (remark[0] == 0)
        return;
    char text[LIN_REMARK_SIZE];
    // The whole row is copied and then closed by force, so a remark that fills its row without a
    // NUL is still ended.
    memcpy(text, remark, LIN_REMARK_SIZE);
    text[LIN_REMARK_SIZE - 1] = 0;
    set_feedback(text);
    // The flag described the verdict just replaced; the remark must not be drawn with that
    // verdict's suit codes.
    g_lesson_feedback_has_suits = 0;
}

} // namespace

// --- Judging ------------------------------------------------------------------

void lesson_check_choice(int n)
{
    // Once the question is answered correctly, further clicks are ignored, so a later wrong click
    // cannot undo it.
    if (lesson_answer_state() == 1)
        return;
    const int kind = lesson_current_kind();
    const char *key = current_key();
    bool right;
    if (kind == LESSON_KIND_CHOICE) {
        // Choices count from 0 and the key from '1': key '3' accepts n 2. The test for 0 keeps an
        // empty key from accepting anything.
        right = key_at(key, 0) != 0 && key_at(key, 0) - '1' == n;
    } else if (kind == LESSON_KIND_YES_NO) {
        const int c = toupper(key_at(key, 0));
        // The yes button is 0 and the no button 1. A key other than Y or N makes both wrong.
        right = (c == 'Y' && n == 0) || (c == 'N' && n == 1);
    } else {
        return;
    }
    const char *verdict = lesson_verdict_text(LESSON_VERDICT_CHOICE, right, language());
    if (right) {
        lesson_set_answer_state(1);
        if (kind == LESSON_KIND_CHOICE) {
            lesson_answer_feedback(1);
            lesson_disable_answers(0);
        } else {
            lesson_disable_answers(0);
            lesson_answer_feedback(1);
        }
    } else {
        lesson_answer_feedback(0);
    }
    set_feedback(verdict);
    if (lesson_answer_state() != 1)
        lesson_set_answer_state(-1);
    // The remark comes after the verdict because it overwrites the same text; when the page has no
    // remark the verdict stays.
    show_remark(right);
    lesson_host_repaint();
}

// Compares the clicked card with each accepted card of the key, which is written in groups of
// three: suit, rank and a comma. For "SA,HK" the walk reads positions 0 and 3 and ends where no
// comma follows.
int lesson_check_card()
{
    lesson_set_answer_state(-1);
    const int card = clicked_card();
    const int suit = card / 20, rank = card % 20;
    const char *key = current_key();
    const char *verdict = nullptr;
    bool card_right = false;
    for (int pos = 0; pos < KEY_WALK_END; pos += 3) {
        const int key_suit = index_in(KEY_SUITS, key_at(key, pos));
        const int key_rank = index_in(KEY_RANKS, key_at(key, pos + 1));
        // A click outside the list gives card 0, so suit and rank are both 0, and so does an
        // unreadable key entry. The test for suit 0 keeps those two from matching each other.
        if (key_suit != 0 && key_suit == suit && key_rank == rank) {
            verdict = lesson_verdict_text(LESSON_VERDICT_CARD, 1, language());
            g_lesson_card_answered = 1;
            card_right = true;
            // The answers are closed before the reaction, which may step the movie on to another
            // page.
            lesson_disable_answers(0);
            lesson_host_focus_answer();
            lesson_answer_feedback(1);
            break;
        }
        if (key_at(key, pos + 2) != ',')
            break;
    }
    // No accepted card matched, including a key that goes on with ',' after
    // its sixth card: the answer is wrong.
    if (!verdict) {
        verdict = lesson_verdict_text(LESSON_VERDICT_CARD, 0, language());
        lesson_host_focus_answer();
        lesson_answer_feedback(0);
    }
    set_feedback(verdict);
    if (g_lesson_card_answered == 1)
        lesson_set_answer_state(1);
    show_remark(card_right);
    lesson_host_repaint();
    return 0;
}

// Hands count from 0 and the key from '1'. The answer state is already -1 when no hand has been
// chosen, but neither sound nor remark follows.
int lesson_check_hand()
{
    lesson_set_answer_state(-1);
    if (g_lesson_given_hand < 0) {
        // Nothing was judged: the prompt stays, no remark replaces it.
        set_feedback(lesson_no_hand_text());
        lesson_host_repaint();
        return 0;
    }
    const int c = key_at(current_key(), 0);
    const bool right = c != 0 && c - '1' == g_lesson_given_hand;
    if (right)
        lesson_set_answer_state(1);
    const char *verdict = lesson_verdict_text(LESSON_VERDICT_HAND, right, language());
    lesson_answer_feedback(right ? 1 : 0);
    set_feedback(verdict);
    show_remark(right);
    lesson_host_repaint();
    return 0;
}

void lesson_check_points(int number)
{
    // The right number is counted from the cards each time and not read from the answer key.
    const bool right = number == lesson_points_for_question();
    const char *verdict = lesson_verdict_text(LESSON_VERDICT_POINTS, right, language());
    lesson_set_answer_state(right ? 1 : -1);
    lesson_answer_feedback(right ? 1 : 0);
    if (right)
        lesson_disable_answers(0);
    // At a teaching table only right or wrong is sent on. The sound or movie step has been given
    // by then, but the local verdict text is left alone.
    if (lesson_at_teaching_table()) {
        if (g_lesson_host->send_quiz_answer)
            g_lesson_host->send_quiz_answer(g_lesson_host->ctx, right ? 1 : 0);
        return;
    }
    set_feedback(verdict);
    show_remark(right);
    lesson_host_repaint();
}

// Judges the entered call, names the accepted ones when the level is 8 ("Tell me"), or makes the
// call on the table in bidding practice. Judging, naming and sending to a teaching table return 0;
// practice returns -1 when the host reports phase 3 and 1 otherwise, without touching the feedback
// text.
int lesson_check_call()
{
    const int level = g_lesson_call_level, strain = g_lesson_call_strain;
    // At a teaching table the call goes to the host unjudged. Naming (level 8) is excepted because
    // it sends nothing.
    if (lesson_at_teaching_table() && level != 8) {
        if (g_lesson_host->send_contract_auction)
            g_lesson_host->send_contract_auction(g_lesson_host->ctx, level, strain);
        return 0;
    }
    const int lang = language();
    const bool naming = level == 8;
    g_lesson_feedback_has_suits = 0;
    // Naming leaves the answer state alone, since lesson_show_correct_answer has already set it.
    if (!naming)
        lesson_set_answer_state(-1);
    const int mode = g_trainer_document_mode;
    const bool lesson_mode = mode == 4 || (mode == 2 && g_srv_deal_state != 2);
    // Negative numbers mean that no call was entered and are refused before the table's rules are
    // asked. Naming enters no call and so passes.
    const bool legal = naming || (level >= 0 && strain >= 0 && call_legal(level, strain));

    const LessonCallWords &words = lesson_call_words(lang);
    char list[LESSON_FEEDBACK_SIZE];
    TextOut calls(list, sizeof list);
    bool decided = false, named = false, call_right = false;
    const char *verdict = "";
    // Once the call has passed as legal its level and strain are 0 or more, so -2 cannot match by
    // accident before the first key call is read.
    int acc_level = -2, acc_strain = -2;   // no accepted call read yet
    const char *key = current_key();

    if (!legal) {
        verdict = lesson_illegal_call_text(lang);
    } else {
        int pos = 0;
        // Each turn reads one accepted call and then looks at what follows it. For a key "1S,2H"
        // and an entered 2H, the first turn reads level 1, strain 1 and passes the comma at 2; the
        // second reads level 2, strain 2 at 3 and decides for right.
        while (!decided && pos < KEY_WALK_END) {
            int used = 1;
            int l, s;
            const bool read = read_key_call(key, pos, &l, &s, &used);
            if (read) {
                acc_level = l;
                acc_strain = s;
                char name[40];
                lesson_call_name(name, sizeof name, l, s, lang);
                // Calls are only ever read one after another across ','.
                if (!words.joiner)
                    calls = TextOut(list, sizeof list);
                else if (calls.len > 0)
                    calls.add(words.joiner);
                // Without a joiner the list was just restarted, so it holds the last call read
                // only; with one it grows to all accepted calls.
                calls.add(name);
                if (naming) {
                    // The first accepted call becomes the entered one, replacing the 8 that asked
                    // for naming. Later calls only add to the text.
                    if (!named) {
                        g_lesson_call_level = l;
                        g_lesson_call_strain = s;
                        named = true;
                    }
                    if (lesson_mode) {
                        // The sentence is rebuilt after every call, so whichever call turns out to
                        // be the last leaves the full list in the text.
                        set_feedback_sentence(lesson_correct_call_format(lang), list);
                        const bool codes = l >= 1 && words.suit_codes;
                        if (codes || !words.joiner)
                            g_lesson_feedback_has_suits = codes ? 1 : 0;
                    }
                }
            }
            pos += used;
            // This is tested before the comma, so the walk ends at the first accepted call that
            // matches. The wrong verdict below is reached only when no comma promises another one.
            if (lesson_mode && !naming && acc_level == level && acc_strain == strain) {
                lesson_set_answer_state(1);
                verdict = lesson_verdict_text(LESSON_VERDICT_CALL, 1, lang);
                call_right = true;
                lesson_answer_feedback(1);
                lesson_disable_answers(0);
                decided = true;
            } else if (key_at(key, pos) == ',') {
                pos++;
            } else if (naming) {
                decided = true;
            } else if (lesson_mode) {
                verdict = lesson_verdict_text(LESSON_VERDICT_CALL, 0, lang);
                lesson_answer_feedback(0);
                decided = true;
            } else if (g_tbl_auction_entry_on == 1 && g_srv_deal_state == 2) {
                // Bidding practice: the call is made on the table, unjudged.
                int phase = 0;
                if (g_lesson_host->make_practice_call)
                    phase = g_lesson_host->make_practice_call(g_lesson_host->ctx, level, strain);
                // Leaves before the verdict and remark below, so practice shows neither.
                return phase == 3 ? -1 : 1;
            }
        }
    }

    if (naming) {
        // "Tell me" outside lesson mode keeps its explanation; a key with no
        // call leaves no call being entered.
        if (!named)
            g_lesson_call_level = g_lesson_call_strain = -1;
        lesson_host_repaint();
        return 0;
    }
    set_feedback(verdict);
    // An illegal call was not judged: its message stays.
    if (legal)
        show_remark(call_right);
    lesson_host_repaint();
    return 0;
}

// Any state other than 1, an unanswered question included, picks from the remarks for a wrong
// answer.
void lesson_answer_remark()
{
    show_remark(lesson_answer_state() == 1);
}


// Gives one reaction at most. A right answer with stepping on moves the movie and is silent; a
// wrong one plays its own clip if it has one; the rest get a win or lose sound. In mode 1 neither
// step nor clip is used.
void lesson_answer_feedback(int correct)
{
    const bool played_problem = g_trainer_document_mode == 1;
    if (correct && g_lesson_steps_on == 1 && !played_problem) {
        if (g_lesson_host->step_forward)
            g_lesson_host->step_forward(g_lesson_host->ctx);
        // The state goes back to 0 because the step may have left the answered question. A caller
        // that wants another state must set it after this call.
        lesson_set_answer_state(0);
        return;
    }
    // A matching clip entry ends the reaction even with sound off, so the general sound is never
    // played on top of it.
    if (!correct && !played_problem && open_answer_clip())
        return;
    if (g_cfg_sound != 1)
        return;
    char name[32];
    // The number runs from 0 to 8, giving names from "sounds\win0" to "sounds\win8" and the same
    // for lose.
    snprintf(name, sizeof name, "sounds\\%s%i", correct ? "win" : "lose", random_below(9));
    if (g_lesson_host->play_sound)
        g_lesson_host->play_sound(g_lesson_host->ctx, name);
}

// --- Point counts -----------------------------------------------------------

int lesson_question_hand(int out[LESSON_CARD_LIST])
{
    // Collects the cards to be counted and returns their number; out must have room for
    // LESSON_CARD_LIST of them. Cards given with the question come first, otherwise the hand is
    // taken from the deal.
    const int q = lesson_slot();
    int n = 0;
    if (g_lesson_answer_cards_given[q][0]) {
        for (int i = 0; i < LESSON_CARD_LIST; i++) {
            const int card = g_lesson_answer_cards[q][0][i];
            const int s = card / 20, r = card % 20;
            // Entries that are no card, such as empty places, are left out. The callers can then
            // use suit and rank as array indices without checking them.
            if (s >= 1 && s <= 4 && r >= 2 && r <= 14)
                out[n++] = card;
        }
        return n;
    }
    // The owner table may hold a seat with a minus sign, so the sign is ignored. Cards come out by
    // suit from 1 to 4 and from the ace down.
    const int seat = question_seat();
    for (int s = 1; s <= 4; s++)
        for (int r = 14; r >= 2 && n < LESSON_CARD_LIST; r--)
            if (abs(g_prob_card_owners[s][r]) == seat)
                out[n++] = s * 20 + r;
    return n;
}

// Suit 1 to 4 counts that suit alone and any other value the whole hand; mode 1 gives high cards,
// 2 distribution and anything else their sum. Suits of 5, 1, 4 and 3 cards holding A K, nothing, K
// and Q have 12 high card points, plus 1 by length or 3 by shortness.
int lesson_count_points(int suit, int mode)
{
    const int q = lesson_slot();
    bool held[5][15] = {};
    int cards[LESSON_CARD_LIST];
    const int n = lesson_question_hand(cards);
    // Marking cards in a table makes one listed twice count once.
    for (int i = 0; i < n; i++)
        held[cards[i] / 20][cards[i] % 20] = true;
    const int method = g_lesson_point_method[q] == 2 ? 2 : 1;
    int hcp = 0, distribution = 0;
    for (int s = 1; s <= 4; s++) {
        if (suit >= 1 && suit <= 4 && s != suit)
            continue;
        int length = 0;
        for (int r = 2; r <= 14; r++) {
            if (!held[s][r])
                continue;
            length++;
            // Jack to ace are 11 to 14, so they give 1 to 4 points.
            if (r >= 11)
                hcp += r - 10;
        }
        // Method 1 gives a point for each card past the fourth, so six cards give 2. Method 2
        // counts short suits: (3 - length) * 2 - 1 is 5 for none, 3 for one and 1 for two cards.
        if (method == 1)
            distribution += length > 4 ? length - 4 : 0;
        else
            distribution += length < 3 ? (3 - length) * 2 - 1 : 0;
    }
    if (mode == 1)
        return hcp;
    if (mode == 2)
        return distribution;
    return hcp + distribution;
}

// Places 1 to 4 hold the suits and place 0 the whole hand. Only place 0 follows the question's
// kind: the part not asked for is set to 0 there, while the suits keep both numbers.
void lesson_count_points_all_hands()
{
    for (int s = 1; s <= 4; s++) {
        g_lesson_hcp[s] = lesson_count_points(s, 1);
        g_lesson_distribution_points[s] = lesson_count_points(s, 2);
    }
    g_lesson_hcp[0] = lesson_count_points(0, 1);
    g_lesson_distribution_points[0] = lesson_count_points(0, 2);
    const int kind = g_lesson_point_kind[lesson_slot()];
    if (kind == 2)
        g_lesson_hcp[0] = 0;
    else if (kind == 1)
        g_lesson_distribution_points[0] = 0;
}

int lesson_points_for_question()
{
    switch (g_lesson_point_kind[lesson_slot()]) {
    case 1: return lesson_count_points(0, 1);
    case 2: return lesson_count_points(0, 2);
    default: return lesson_count_points(0, 0);
    }
}

void lesson_set_given_hand(int hand)
{
    // Choosing the same hand again changes nothing, so g_lesson_given_answer keeps whatever was
    // written there since.
    if (hand != g_lesson_given_hand) {
        g_lesson_given_hand = hand;
        g_lesson_given_answer = hand;
    }
}

// --- "Tell me" ----------------------------------------------------------------

namespace {

void show_points_answer()
{
    const int q = lesson_slot();
    const int lang = language();
    const int kind = g_lesson_point_kind[q];
    const int method = g_lesson_point_method[q] == 2 ? 2 : 1;
    const int n = lesson_points_for_question();
    char count[16];
    snprintf(count, sizeof count, "%i", n);
    // A language without its own sentence gets one put together in English below. There the hand
    // is "This hand" when the cards came with the question, as no seat belongs to them, and the
    // seat's name otherwise.
    if (const char *format = lesson_points_format(lang, kind, method)) {
        set_feedback_sentence(format, count);
    } else {
        const char *what = kind == 1 ? "high card" : kind == 2 ? (method == 2 ? "short suit" : "long suit") : "total";
        TextOut out(g_lesson_feedback_text, sizeof g_lesson_feedback_text);
        out.add(g_lesson_answer_cards_given[q][0] ? "This hand" : g_app_seat_names[question_seat()]);
        out.add(" has ");
        out.add(count);
        out.add(" ");
        out.add(what);
        out.add(n == 1 ? " point." : " points.");
    }
    g_lesson_given_answer = g_lesson_points_offset;
}

void show_hand_answer()
{
    int k = key_at(current_key(), 0) - '1';
    // Only key '2' means the second hand. Everything else, an empty key included, falls to the
    // first, so a sentence is always shown.
    if (k != 1)
        k = 0;
    const LessonHandSentence &h = lesson_hand_sentence(language());
    set_feedback_sentence(h.format, k == 1 ? h.second : h.first);
    lesson_set_given_hand(k);
}

void show_choice_answer(int kind)
{
    const int lang = language();
    const char *key = current_key();
    // A key that names no answer (not Y or N, or past the last choice)
    // shows the sentence with an empty answer.
    char answer[LESSON_TEXT_SIZE + 2] = "";
    if (kind == LESSON_KIND_YES_NO) {
        const int c = toupper(key_at(key, 0));
        snprintf(answer, sizeof answer, "%s", c == 'Y' ? lesson_yes_word(lang) : c == 'N' ? lesson_no_word(lang) : "");
    } else {
        char choices[LESSON_MAX_CHOICES][LESSON_TEXT_SIZE];
        const int count = lesson_answer_texts(choices);
        const int k = key_at(key, 0) - '1';
        // The key counts from '1' and the choices from 0. An empty key gives a negative k and
        // fails the lower bound.
        if (k >= 0 && k < count) {
            const char *text = choices[k];
            if (equal_nocase(text, "Unknown"))
                snprintf(answer, sizeof answer, "\"%s\"", text);
            else
                snprintf(answer, sizeof answer, "%s", text);
        }
    }
    // '&' marks a hot key in a choice text.
    char clean[sizeof answer];
    size_t n = 0;
    // At most 70 characters of the answer are looked at, the '&' included. The target is as large
    // as the source, so removing characters cannot overrun it.
    for (size_t i = 0; answer[i] && i < 70; i++)
        if (answer[i] != '&')
            clean[n++] = answer[i];
    clean[n] = 0;
    set_feedback_sentence(lesson_choice_answer_format(lang), clean);
}

// One accepted card's name in the language's style.
void card_name(TextOut &out, const LessonCardWords &w, int suit, int rank)
{
    if (w.style == LESSON_CARD_CODES) {
        // Four characters are the most a code takes, as "@S10" for the ten, and the fifth place is
        // its NUL. For other ranks the zeros already there end the text.
        char code[5] = {'@', SUIT_LETTERS[suit], 0, 0, 0};
        if (rank == 10) {
            code[2] = '1';
            code[3] = '0';
        } else {
            code[2] = g_app_rank_letters_english[rank];
        }
        out.add(code);
        return;
    }
    out.add(w.suits[suit - 1]);
    out.add(w.style == LESSON_CARD_SUIT_DASH_RANK ? "-" : " ");
    // The name tables start at the lowest card, so the two is entry 0 and the ace entry 12; suits
    // likewise start at 0.
    out.add(w.ranks[rank - 2]);
}

void show_card_answer()
{
    const int lang = language();
    const LessonCardWords &w = lesson_card_words(lang);
    const char *key = current_key();
    g_lesson_feedback_has_suits = 0;
    char names[LESSON_FEEDBACK_SIZE];
    TextOut out(names, sizeof names);
    int count = 0, first_suit = 0, first_rank = 0;
    for (int pos = 0; pos < KEY_WALK_END; pos += 3) {
        const int suit = index_in(KEY_SUITS, key_at(key, pos));
        const int rank = index_in(KEY_RANKS, key_at(key, pos + 1));
        // Rank 1 can be read from a key but is no card, and entry rank - 2 would lie before the
        // table.
        if (suit >= 1 && rank >= 2) {
            if (count == 0) {
                first_suit = suit;
                first_rank = rank;
            }
            // A language without a separator names just the first accepted card. The others are
            // still counted, as the count chooses between the two sentences below.
            if (count == 0 || w.separator) {
                if (count > 0)
                    out.add(w.separator);
                card_name(out, w, suit, rank);
            }
            count++;
        }
        if (key_at(key, pos + 2) != ',')
            break;
    }
    // This style puts rank and suit into the sentence as two arguments, so it uses the first card
    // only and not the list built above. A key without cards gives two empty words.
    if (w.style == LESSON_CARD_RANK_OF_SUIT) {
        const char *args[] = {count ? w.ranks[first_rank - 2] : "", count ? w.suits[first_suit - 1] : ""};
        lesson_format_text(g_lesson_feedback_text, sizeof g_lesson_feedback_text, w.format, args, 2);
    } else {
        const char *format = count > 1 && w.several_format ? w.several_format : w.format;
        set_feedback_sentence(format, names);
    }
    // The flag is set after the text is in place, and only when the names were written as '@'
    // codes.
    if (w.style == LESSON_CARD_CODES)
        g_lesson_feedback_has_suits = 1;
}

} // namespace

// Marks the question as answered and replaces the feedback with the right answer in the form that
// suits its kind. It plays no sound and picks no remark.
void lesson_show_correct_answer()
{
    lesson_set_answer_state(1);
    const int q = lesson_slot();
    const int kind = g_lesson_question_kinds[q];
    switch (kind) {
    case LESSON_KIND_POINTS: show_points_answer(); break;
    case LESSON_KIND_HAND: show_hand_answer(); break;
    case LESSON_KIND_YES_NO:
    case LESSON_KIND_CHOICE: show_choice_answer(kind); break;
    case LESSON_KIND_CARD: show_card_answer(); break;
    default:
        // For a bidding question this is the explanation shown outside lesson mode. In lesson mode
        // lesson_check_call writes the accepted calls over it.
        set_feedback(g_lesson_choice_texts[q]);
        if (kind == LESSON_KIND_BID) {
            // Level 8 asks lesson_check_call to name the key's calls. It puts the first accepted
            // call in its place, or -1 when the key has none, so 8 does not stay behind.
            g_lesson_call_level = 8;
            lesson_check_call();
            lesson_set_answer_state(1);
        }
        break;
    }
    lesson_host_repaint();
}
