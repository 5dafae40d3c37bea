// The chat text's mark-up read into runs (see paint_chat_markup.h).
#include "paint/paint_chat_markup.h"

#include <cstring>

namespace {

bool bold_letter(char c)
{
    return c == 'B' || c == 'H' || c == 'G' || c == 'F' || c == 'T' || c == 'L';
}

bool with_parameter(char c)
{
    return c == 'G' || c == 'F' || c == 'T' || c == 'L';
}

struct Reader {
    const char *text;
    size_t length;
    std::vector<ChatRun> runs;
    size_t text_start = 0;
    bool in_text = false;

    void add_char(size_t i)
    {
        if (!in_text) {
            text_start = i;
            in_text = true;
        }
    }
    void end_text(size_t i)
    {
        if (in_text && i > text_start)
            runs.push_back({CHAT_RUN_TEXT, text_start, i - text_start, 0, -1});
        in_text = false;
    }
    void add(int kind, int color = 0, long line_start = -1)
    {
        runs.push_back({kind, 0, 0, color, line_start});
    }

    // The start of the chat line whose colour code byte is at i: the
    // backquote two before it, or the "->" before that backquote.
    long line_start_of(size_t i) const
    {
        if (i < 2)
            return 0;
        const size_t quote = i - 2;
        if (quote >= 2 && text[quote - 2] == '-' && text[quote - 1] == '>')
            return (long)(quote - 2);
        return (long)quote;
    }

    // A "^" code at i; returns the position after it, or i when the code
    // is cut off by the end (the "^" is then plain text).
    size_t code(size_t i)
    {
        if (i + 1 >= length)
            return i;
        const unsigned char c = (unsigned char)text[i + 1];
        if (c == '*') {
            if (i + 2 >= length)
                return i;
            const char letter = text[i + 2];
            end_text(i);
            size_t next = i + 3;
            if (bold_letter(letter)) {
                add(CHAT_RUN_BOLD);
                if (with_parameter(letter)) {
                    // The link's parameter runs to the next comma and is
                    // not drawn.
                    while (next < length && text[next] != ',')
                        next++;
                    if (next < length)
                        next++;
                }
            } else {
                add(CHAT_RUN_NORMAL);
            }
            return next;
        }
        end_text(i);
        if (c >= CHAT_CODE_FIRST_COLOR && c <= CHAT_CODE_LAST_COLOR)
            add(CHAT_RUN_COLOR, c - CHAT_CODE_FIRST_COLOR, line_start_of(i + 1));
        else if (c == CHAT_CODE_DEFAULT_COLOR)
            add(CHAT_RUN_COLOR, CHAT_COLOR_DEFAULT);
        // Any other code (fonts, pictures, tabs, box colours) is not drawn
        // in the chat pane.
        return i + 2;
    }
};

} // namespace

std::vector<ChatRun> paint_chat_runs(const char *text, size_t length)
{
    Reader r;
    r.text = text;
    r.length = text ? strnlen(text, length) : 0;
    size_t i = 0;
    while (i < r.length) {
        const char c = text[i];
        if (c == '`') {
            r.end_text(i);
            i++;
        } else if (c == '\r') {
            // The line ends; the character after it (a line feed, or the
            // backquote or blank that follows every chat line) is skipped.
            r.end_text(i);
            r.add(CHAT_RUN_LINE_END);
            i += (i + 1 < r.length) ? 2 : 1;
        } else if (c == '\n') {
            r.end_text(i);
            r.add(CHAT_RUN_LINE_END);
            i++;
        } else if (c == '^') {
            const size_t next = r.code(i);
            if (next == i) {
                r.add_char(i);
                i++;
            } else {
                i = next;
            }
        } else {
            r.add_char(i);
            i++;
        }
    }
    r.end_text(i);
    return r.runs;
}

size_t paint_chat_line_starts(const std::vector<ChatRun> &runs, int *out, size_t max)
{
    size_t count = 0;
    auto add = [&](long start) {
        if (out && count < max)
            out[count] = (int)start;
        count++;
    };
    add(0);
    for (const ChatRun &r : runs)
        if (r.kind == CHAT_RUN_COLOR && r.line_start > 0)
            add(r.line_start);
    return count;
}
