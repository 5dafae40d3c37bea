// Fuzz driver of the problem-file reader: the bytes read as a problem with
// both header lengths; a file that is read must keep the reader's promises
// (a whole tree with its children where it says, text steps inside the
// text, the text ended within its buffer), then the tree is walked by the
// restart's keep mode and the West-hand re-deal; a refused file leaves
// nothing behind. The sanitizers catch every read or write out of bounds.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/app_state.h"
#include "movie/lin_deal_state.h"
#include "trainer/prob_defence.h"
#include "trainer/prob_file.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

void check_node(const PlayNode *node, const PlayNode *parent)
{
    if (!node || node->parent != parent || node->last_child < -1 || node->last_child >= PROB_MAX_CHILDREN)
        abort();
    if (parent && node->depth != parent->depth + 1)
        abort();
    for (int card : node->west_cards)
        if (!prob_valid_card(card / 20, card % 20))
            abort();
    for (int i = 0; i <= node->last_child; i++)
        check_node(node->children[i], node);
    prob_apply_node_west_hand(const_cast<PlayNode *>(node));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    g_trainer_document_mode = 1;
    for (int header : {PROB_HEADER_BYTES, PROB_ITEM_HEADER_BYTES}) {
        if (prob_read_problem(data, size, header) != PROB_OK) {
            if (g_prob_play_tree || g_prob_last_text_step != -1 || g_lin_movie_text[0])
                abort();
            continue;
        }
        check_node(g_prob_play_tree, nullptr);
        if (g_app_text_length < 3 || g_app_text_length >= LIN_MOVIE_TEXT_SIZE ||
            g_lin_movie_text[g_app_text_length] != 0 || g_prob_last_text_step < 0)
            abort();
        for (int i = 0; i <= g_prob_last_text_step; i++)
            if (!g_prob_text_steps[i] || g_prob_text_steps[i]->text_pos < 0 ||
                g_prob_text_steps[i]->text_pos > g_app_text_length)
                abort();
        // Every step's text lies inside the text, after the step before.
        static char shown[4000];
        int before_end = 0;
        for (int i = 0; i <= g_prob_last_text_step; i++) {
            int from = -1, to = -1, new_from = -1;
            prob_step_text_range(i, &from, &to);
            if (from < 0 || from > to || to > g_app_text_length || (i > 0 && from < before_end))
                abort();
            before_end = to;
            const int n = prob_step_display_text(i, shown, sizeof shown, &new_from);
            if (n < 0 || n >= (int)sizeof shown || strlen(shown) != (size_t)n || new_from < 0 || new_from > n)
                abort();
        }
        // A restart at a branch the bytes choose, then everything freed.
        g_prob_branch_depth = size ? data[size - 1] % 8 : 2;
        g_prob_tree_keep_mode = 1;
        prob_free_play_tree(g_prob_play_tree);
        g_prob_tree_keep_mode = 0;
        prob_discard_problem();
    }
    return 0;
}
