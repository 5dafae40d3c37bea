// Fuzz driver of the lesson question: the first line is an "lb" argument
// (any bytes, any length), the first byte picks the interface language, and
// the rest is what the user does, one byte each: a typed character, an
// answer number through the router, "Tell me", or a click judged as a card,
// hand or points answer. Every text the question writes must stay ended
// within its buffer; the sanitizers catch reads and writes out of bounds.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/cfg_settings.h"
#include "trainer/lesson_question.h"
#include "trainer/prob_play.h"

namespace {

void check_ended(const char *text, size_t size)
{
    if (strnlen(text, size) >= size)
        abort();
}

void check_state()
{
    for (int q = 0; q < LESSON_SLOTS; q++) {
        check_ended(g_lin_question_text[q], LESSON_TEXT_SIZE);
        check_ended(g_lesson_choice_texts[q], LESSON_TEXT_SIZE);
        check_ended(g_lesson_answer_key[q], LESSON_KEY_SIZE);
    }
    check_ended(g_lesson_feedback_text, LESSON_FEEDBACK_SIZE);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const int languages[] = {1, 2, 3, 5, 6, 8, 9, 10, 12, 13};
    g_cfg_ui_language = languages[data[0] % 10];
    g_lesson_rand = [] { return 3; };
    const uint8_t *end = static_cast<const uint8_t *>(memchr(data + 1, '\n', size - 1));
    const size_t arg_len = end ? (size_t)(end - data - 1) : size - 1;
    const std::string arg(reinterpret_cast<const char *>(data + 1), arg_len);
    lesson_start_question(arg.c_str());
    check_state();
    for (size_t i = arg_len + 2; i < size; i++) {
        const int b = data[i];
        switch (b % 5) {
        case 0: lesson_answer_key(b / 5 + 32); break;
        case 1: lesson_answer_command(LESSON_CMD_ANSWER + b / 5 % 20); break;
        case 2: lesson_answer_command(b & 8 ? LESSON_CMD_TELL_ME : LESSON_CMD_NEXT_SLOT); break;
        case 3:
            g_lesson_given_answer = g_lesson_given_hand = b / 5 % 16 - 1;
            lesson_check_card();
            lesson_check_hand();
            break;
        default: lesson_check_points(b / 5 - 10); break;
        }
        check_state();
    }
    return 0;
}
