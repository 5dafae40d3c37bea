// Fuzz target: the text panel's layout over any bytes. The text is copied
// into a buffer of exactly its size (no NUL after it), so reading past the
// given length is caught. The first bytes choose chat mode, the Japanese
// double-byte rules, the chat's plain codes, emoticons, a deal list (text
// floating beside boxes) and a narrow panel; the layout must end, keep its
// tables within their limits and place links on their own text.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "paint/paint_text_flow.h"

static int width(void *, int font, const char *, size_t length) { return (int)length * (5 + font % 3); }
static int suit_width(void *, int, int suit) { return 8 + suit; }
static void picture(void *, int slot, int *w, int *h)
{
    *w = slot % 3 ? 20 * slot : 0;
    *h = slot % 3 ? 10 : 0;
}
static int button(void *, int command) { return command % 2 ? 40 * (command % 7) : -1; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    uint8_t mode = data[0], more = data[1];
    std::vector<char> text(data + 2, data + size);

    FlowEnv env;
    env.text = text.data();
    env.length = text.size();
    env.chat_mode = mode & 1;
    env.ui_language = (mode & 2) ? 12 : 3;
    env.chat_codes_plain = env.chat_mode && (mode & 4);
    env.online = (mode >> 3) & 1;
    env.emoticons = (mode >> 4) & 1;
    env.deal_list_open = (mode >> 5) & 1;
    env.small_chat_font = (mode >> 6) & 1;
    env.panel_right = (mode & 0x80) ? 60 : 400;
    env.panel_bottom = 300;
    env.left_margin = 5;
    env.right_margin = env.panel_right - 2;
    env.client_right = 420;
    env.board_height = 300;
    env.box_shadow = more & 3;
    env.text_new_from = more;
    env.first_char = (more & 0x80) ? more % (text.size() + 1) : 0;
    env.color_count = more % 11;
    env.movie_font_present[1] = 1;
    env.movie_font_height[1] = 30;
    env.default_font_slot = (more & 4) ? 1 : -1;
    env.link_base = (more & 8) ? 140 : -1;

    FlowMetrics metrics;
    metrics.text_width = width;
    metrics.suit_width = suit_width;
    metrics.picture_size = picture;
    metrics.toolbar_button_x = button;

    FlowResult r = paint_text_flow(env, metrics);
    if ((int)r.links.size() > FLOW_LINKS_MAX - (env.link_base + 1))
        abort();
    if (r.chat_line_start.size() > FLOW_CHAT_LINES_MAX || r.chat_line_start.size() != r.chat_line_y.size())
        abort();
    for (const FlowLink &l : r.links)
        if (l.text_start < 0 || (size_t)l.text_start > text.size() || l.text_end < -1 ||
            (size_t)(l.text_end + 1) > text.size() + 1)
            abort();
    for (int start : r.chat_line_start)
        if (start < 0 || (size_t)start >= text.size())
            abort();
    return 0;
}
