// The text panel's marked-up text laid out without windows (see
// paint_text_flow.h). One pass of the reader walks the text byte by byte,
// collects words and carries the codes out; a centred line and a box are
// read twice: first measured (nothing drawn, nothing recorded), then the
// reader goes back to where they started and draws them.
#include "paint/paint_text_flow.h"

#include <cstring>

namespace {

// Turns marked-up text into a list of drawing operations, links and chat line positions. Flow::run
// reads bytes at c.pos and hands codes to at_code, caret_code and the box methods; other bytes
// collect in word until emit_word measures, wraps and places them. The live state sits in one
// FlowCursor, so a rewind is a plain copy back from a snapshot. Many methods return true after a
// rewind; the caller must then go straight back to the loop and leave c.pos alone. The result and
// the word buffer are not rewound, so measuring must add nothing to the one and rewinds must empty
// the other.
const FlowColor k_black{0, 0, 0};
const FlowColor k_white{255, 255, 255};
const FlowColor k_red{255, 0, 0};
const FlowColor k_grey{128, 128, 128};
const FlowColor k_light_grey{192, 192, 192};
const FlowColor k_blue{0, 0, 255};

// The bytes a suit sign is held as inside a word, by suit 1 spades .. 4 clubs.
const unsigned char k_suit_byte[5] = {0, 6, 3, 4, 5};

int suit_of_byte(unsigned char b)
{
    switch (b) {
    case 6: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
    }
}

// Takes either case and gives 0 for any other character, so callers also use it to test whether a
// letter names a suit.
int suit_of_letter(unsigned char c)
{
    switch (c) {
    case 'S': case 's': return 1;
    case 'H': case 'h': return 2;
    case 'D': case 'd': return 3;
    case 'C': case 'c': return 4;
    default: return 0;
    }
}

// Letters that open a link after "^*". Any other letter there closes an open link and only chooses
// a font.
bool is_link_letter(unsigned char c)
{
    return c == 'B' || c == 'H' || c == 'G' || c == 'F' || c == 'T' || c == 'L';
}

// In Shift-JIS the second byte of a character may have the value of "@", "^" or "{", so run takes
// both bytes together before it looks for codes.
bool is_sjis_lead(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

unsigned char upper(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? (unsigned char)(c - 'a' + 'A') : c;
}

// Where text that follows a closed box floats beside it.
struct FlowFloat {
    bool active = false;
    bool text_left = false; // the box stands right: lines end before its left
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Everything the reader goes back to when a measured line or box is read
// again.
struct FlowCursor {
    size_t pos = 0;
    FlowState st;
    bool centre_on = false;
    int centre_pass = 0;         // 0 none, 1 measuring, 2 drawing
    size_t centre_start = 0;     // text position where the centred line starts
    size_t centre_break = 0;     // drawing pass: the next line starts here
    int centre_words = 0;        // words laid out on the measured line
    int link_open = 0;           // a "^*" link code is in force
    int link_index = -1;         // its entry in the result, -1 not recorded
    bool link_placed = false;    // its left and top are set
    FlowFloat fl;
};

struct Flow {
    // Both references, and the text pointer below, point at the caller's data, which has to stay
    // alive and unchanged for as long as the Flow is used.
    const FlowEnv &env;
    const FlowMetrics &metrics;
    const FlowWordTrace *trace;
    const unsigned char *t;
    size_t n;
    FlowResult out;
    FlowCursor c;                // the live state
    FlowCursor centre_snap;      // the state at the start of the measured line
    FlowCursor box_snap;         // the state after the box's "{"
    unsigned char word[FLOW_WORD_MAX];
    size_t wlen = 0;
    // The text position of the word's first character or code. A line that breaks before the word
    // restarts reading here, so it must be a position in the text, not in the buffer.
    size_t word_start = 0;
    bool japanese;
    bool chat_small;
    bool at_codes;               // "@" codes are read
    bool plain_marks;            // braces and backquotes are plain characters
    // Kept out of the cursor on purpose of its use: a code inside a word that moves to the next
    // centred line is read again after a rewind, and this stops a second entry for it.
    long chat_recorded_to = -1;  // last code position that started a chat line
    // Written by draw_box even when it draws nothing, and read by close_box to place the text
    // beside the box.
    int box_rect_left = 0, box_rect_top = 0, box_rect_right = 0, box_rect_bottom = 0;

    Flow(const FlowEnv &e, const FlowMetrics &m, const FlowWordTrace *tr)
        : env(e), metrics(m), trace(tr)
    {
        t = reinterpret_cast<const unsigned char *>(e.text ? e.text : "");
        // The text ends at its first zero byte or at length, whichever comes first: length 10 with
        // a zero at index 4 gives n = 4. A null text counts as empty whatever its length says.
        const void *nul = memchr(t, 0, e.text ? e.length : 0);
        n = nul ? (size_t)((const unsigned char *)nul - t) : (e.text ? e.length : 0);
        japanese = e.ui_language == 12;
        chat_small = e.chat_mode && e.small_chat_font;
        at_codes = !(e.chat_mode && (e.online || e.chat_codes_plain)) &&
                   !(e.online && e.tourney_view_letter == 'f');
        plain_marks = e.chat_mode && e.chat_codes_plain;
    }

    FlowState &st() { return c.st; }
    // Two independent reasons: a box in its first pass or a centred line in its first pass. Inside
    // a box being measured, even the drawing pass of a centred line still counts as measuring.
    bool measuring() const { return c.st.box.state == 1 || c.centre_pass == 1; }
    // Copies the cursor's passes into FlowState, which is all that the grid, seating and diagram
    // functions receive of them. Call it after changing the box state, centre_on or centre_pass,
    // or those functions would act on old flags.
    void sync()
    {
        c.st.measuring = measuring();
        c.st.centring = c.centre_on;
    }

    int normal_font() const { return chat_small ? FLOW_FONT_CHAT_SMALL : FLOW_FONT_SMALL; }
    int underline_font() const { return chat_small ? FLOW_FONT_CHAT_SMALL_UNDERLINE : FLOW_FONT_SMALL_UNDERLINE; }
    int suit_font() const { return chat_small ? FLOW_FONT_CHAT_SUITS : FLOW_FONT_SUITS; }

    int text_width(int font, const unsigned char *s, size_t len) const
    {
        if (!metrics.text_width || len == 0)
            return 0;
        return metrics.text_width(metrics.ctx, font, reinterpret_cast<const char *>(s), len);
    }
    int suit_width(int suit) const
    {
        return metrics.suit_width ? metrics.suit_width(metrics.ctx, suit_font(), suit) : 0;
    }

    // Width of bytes that may hold suit signs: plain runs in font, signs in
    // the suit font.
    int width_of(const unsigned char *s, size_t len, int font) const
    {
        int w = 0;
        size_t run = 0;
        for (size_t i = 0; i < len; ++i) {
            int suit = suit_of_byte(s[i]);
            if (!suit)
                continue;
            w += text_width(font, s + run, i - run) + suit_width(suit);
            run = i + 1;
        }
        return w + text_width(font, s + run, len - run);
    }

    // Chat has its own colours for indexes 1 to 5 only; index 0 and those above 5 use the common
    // palette even in chat. An index outside the palette gives black.
    FlowColor table_color(int index) const
    {
        if (env.chat_mode && index >= 1 && index <= 5)
            return env.chat_colors[index];
        if (index >= 0 && index < env.color_count && index < 10)
            return env.colors[index];
        return k_black;
    }

    void add_op(const FlowOp &op) { out.ops.push_back(op); }

    // ---- lines and centring ------------------------------------------------

    int line_start_x() const
    {
        if (c.fl.active && !c.fl.text_left && c.st.y < c.fl.bottom + 5)
            return c.fl.right + 5;
        return c.st.left_margin;
    }

    void new_line()
    {
        FlowState &s = st();
        // A nonzero next_line_y replaces the normal step for one line and is then cleared, so zero
        // means that none is set.
        if (s.next_line_y) {
            s.y = s.next_line_y;
            s.next_line_y = 0;
        } else {
            s.y += s.line_height;
        }
        // The float has to be dropped before line_start_x is asked, or the first line below the
        // box would still be indented beside it.
        if (c.fl.active && s.y >= c.fl.bottom + 5)
            c.fl.active = false;
        s.x = line_start_x();
        if (s.box.state && s.box.bottom < s.y + s.line_height)
            s.box.bottom = s.y + s.line_height;
    }

    void begin_measure(size_t start)
    {
        c.centre_pass = 1;
        c.centre_start = start;
        c.centre_words = 0;
        // centre_width is the rightmost x reached, not a width, so it starts from the current x.
        c.st.centre_width = c.st.x;
        sync();
        // The snapshot is taken last so that it holds the new pass and flags. finish_measure then
        // overrides only x, the position and the pass.
        centre_snap = c;
    }

    // End of a measured centred line: back to its start, x centred.
    void finish_measure(size_t next)
    {
        // These two values must be saved before the snapshot overwrites c.
        int right_end = c.st.centre_width;
        size_t start = c.centre_start;
        c = centre_snap;
        // Half the space left over on the right goes to the left. With margins 10 and 210 and
        // words that reached x = 110, the line starts at 10 + 100 / 2 = 60 and ends at 160.
        c.st.x = c.st.left_margin + (c.st.right_margin - right_end) / 2;
        c.pos = start;
        c.centre_pass = 2;
        c.centre_break = next;
        wlen = 0;
        sync();
    }

    // A line ends; the next one starts at text position next. Returns true
    // when the reader went back to a measured line's start.
    bool line_end(size_t next)
    {
        // The end of a measured line does not move down yet: the reader goes back, and the same
        // line end is met again in the drawing pass, which then starts the new line.
        if (c.centre_pass == 1) {
            finish_measure(next);
            return true;
        }
        new_line();
        if (c.centre_on)
            begin_measure(next);
        return false;
    }

    // ---- links ----------------------------------------------------------------

    int links_allowed() const
    {
        int base = env.link_base < -1 ? -1 : env.link_base;
        int left = FLOW_LINKS_MAX - (base + 1);
        return left < 0 ? 0 : left;
    }

    int global_link(int index) const { return (env.link_base < -1 ? -1 : env.link_base) + 1 + index; }

    // Returns base when the link is not marked. The index must already be an entry of out.links,
    // since chat links beyond table_link_count are matched by their text start instead of their
    // number.
    FlowColor link_color(int index, FlowColor base) const
    {
        int g = global_link(index);
        if (env.news_window) {
            bool hov = g == env.news_hover, prs = g == env.news_pressed;
            if (hov && prs)
                return k_light_grey;
            return (hov || prs) ? k_blue : base;
        }
        if (env.chat_mode) {
            bool prs = g <= env.table_link_count
                           ? g == env.link_pressed
                           : out.links[index].text_start == env.link_pressed_start;
            if (prs)
                return env.chat_pressed;
            if (g == env.link_hover)
                return env.chat_hover;
            return base;
        }
        bool page_picture = env.problem_page_picture && env.first_page;
        FlowColor on = page_picture ? FlowColor{23, 76, 56} : k_blue;
        FlowColor both = page_picture ? FlowColor{248, 231, 189} : k_light_grey;
        bool hov = g == env.link_hover && env.hover_state >= 0;
        bool prs = g == env.link_pressed;
        if (hov && prs)
            return both;
        // While a link is pressed, hovering over another one does not mark it, and the pressed
        // link loses its colour until the pointer is back on it or on no link at all.
        if (hov && env.link_pressed < 0)
            return (env.view_mode == 1 && !page_picture) ? base : on;
        if (prs && env.link_hover < 0)
            return on;
        return base;
    }

    // last_char is inclusive, and the right edge is the current x, so the pending word has to be
    // emitted first. While measuring, the entry stays untouched; the rewind brings link_index back
    // and the drawing pass closes the link.
    void end_link(size_t last_char)
    {
        if (c.link_index >= 0 && !measuring()) {
            FlowLink &l = out.links[c.link_index];
            l.text_end = (int)last_char;
            l.right = c.st.x;
            l.bottom = c.st.y + c.st.line_height;
        }
        c.link_open = 0;
        c.link_index = -1;
        c.link_placed = false;
    }

    void start_link(char kind, size_t text_start)
    {
        c.link_open = 1;
        c.link_index = -1;
        c.link_placed = false;
        // While measuring, or when no entry is left, the link counts as open but is not recorded.
        // Its text is then laid out in the link's font without a link colour or a clickable area.
        if (measuring() || (int)out.links.size() >= links_allowed())
            return;
        FlowLink l;
        l.kind = kind;
        l.text_start = (int)text_start;
        l.text_end = (int)text_start;
        // The position is provisional: the first word may still wrap to the next line, so
        // emit_word sets left and top again once it knows where that word stands.
        l.left = c.st.x;
        l.top = c.st.y;
        l.right = c.st.x;
        l.bottom = c.st.y + c.st.line_height;
        out.links.push_back(l);
        c.link_index = (int)out.links.size() - 1;
    }

    // ---- words --------------------------------------------------------------

    bool contains_own_name() const
    {
        const char *name = env.own_name ? env.own_name : "";
        size_t len = strnlen(name, 64);
        if (len == 0 || len > wlen)
            return false;
        for (size_t i = 0; i + len <= wlen; ++i) {
            size_t k = 0;
            while (k < len && upper(word[i + k]) == upper((unsigned char)name[k]))
                ++k;
            if (k == len)
                return true;
        }
        return false;
    }

    // A chat word that is a web address: length of the address without up to
    // two trailing full stops, blanks or commas; 0 when it is none.
    size_t web_address_length() const
    {
        if (!env.chat_mode)
            return 0;
        bool www = wlen >= 4 && upper(word[0]) == 'W' && upper(word[1]) == 'W' &&
                   upper(word[2]) == 'W' && word[3] == '.';
        bool http = wlen >= 7 && upper(word[0]) == 'H' && upper(word[1]) == 'T' &&
                    upper(word[2]) == 'T' && upper(word[3]) == 'P' && word[4] == ':' &&
                    word[5] == '/' && word[6] == '/';
        if (!www && !http)
            return 0;
        size_t len = wlen;
        // A word normally carries its closing blank, so an address that ends a sentence loses the
        // blank and the full stop: 20 bytes ending in ". " give 18. A third such character would
        // stay part of the address.
        for (int k = 0; k < 2 && len > 1; ++k) {
            unsigned char b = word[len - 1];
            if (b != '.' && b != ' ' && b != ',')
                break;
            --len;
        }
        return len;
    }

    void draw_word_bytes(int x, int y, int font, FlowColor color)
    {
        // The suit font's signs are raised from the line's top by base_line_height / 2.5, so a
        // height of 20 lifts them by 8, less the small correction for chat or Japanese.
        int sign_y = c.st.y - (int)(env.base_line_height / 2.5) + (chat_small ? 4 : japanese ? 3 : 0);
        size_t run = 0;
        // The loop goes one step past the last byte so that the run after the last sign is also
        // drawn.
        for (size_t i = 0; i <= wlen; ++i) {
            int suit = i < wlen ? suit_of_byte(word[i]) : 0;
            if (i < wlen && !suit)
                continue;
            if (i > run) {
                add_op(flow_text_op(font, x, y, color, reinterpret_cast<const char *>(word + run), i - run));
                x += text_width(font, word + run, i - run);
            }
            if (suit) {
                FlowOp op;
                op.kind = FLOW_OP_SUIT;
                op.x = x;
                op.y = sign_y;
                op.font = suit_font();
                op.suit = suit;
                op.color = (suit == 2 || suit == 3) ? k_red : k_black;
                add_op(op);
                int w = suit_width(suit);
                // After a sign the drawing moves on by slightly less than its measured width,
                // which sets the next character closer. emit_word still advances by the full
                // measured width, so the following word is not affected.
                x += suit == 3 ? (int)(0.9 * w) : (int)(0.95 * w);
            }
            run = i + 1;
        }
    }

    // The word collected so far ends: measured, wrapped, drawn. Returns true
    // when the reader went back to a measured line's start.
    bool emit_word()
    {
        if (wlen == 0)
            return false;
        FlowState &s = st();
        size_t web = web_address_length();
        bool web_link = web > 0 && (int)out.links.size() < links_allowed();
        int font = s.font;
        int width;
        if (web_link)
            width = text_width(underline_font(), word, web) + text_width(font, word + web, wlen - web);
        else
            width = width_of(word, wlen, font);

        // A single blank that does not fit is dropped instead of opening the next line. A word
        // that begins with a full stop or comma stays on its line, even past the margin, so that
        // punctuation is not parted from the word before it.
        bool lone_blank = wlen == 1 && word[0] == ' ';
        bool keep_on_line = word[0] == '.' || word[0] == ',';
        if (c.centre_pass == 2) {
            // The drawing pass does not test widths again; it breaks exactly where the measuring
            // pass ended the line.
            if (word_start >= c.centre_break && !keep_on_line) {
                // In the drawing pass line_end cannot rewind, so its result is not needed. If
                // centring is still on it starts measuring the next line, and the current word
                // then counts as that line's first.
                line_end(word_start);
            }
        } else {
            // Beside a box that stands right, the line must end 5 pixels before the box's left
            // edge, unless the right margin comes sooner.
            int limit = s.right_margin;
            if (c.fl.active && c.fl.text_left && s.y < c.fl.bottom + 5 && c.fl.left - 5 < limit)
                limit = c.fl.left - 5;
            if (s.x + width > limit) {
                if (lone_blank) {
                    wlen = 0;
                    return false;
                }
                if (!keep_on_line) {
                    if (c.centre_pass == 1) {
                        // A line's first word is accepted however wide it is. Ending the line in
                        // front of it would place no word, and the reader would go back to the
                        // same spot for ever.
                        if (c.centre_words > 0) {
                            finish_measure(word_start);
                            return true;
                        }
                    } else {
                        line_end(word_start);
                    }
                }
            }
        }

        // Words below the panel are not drawn but are still laid out, so final_y covers the whole
        // text.
        bool draw = !measuring() && s.y < env.panel_bottom;
        if (!measuring() && c.link_index >= 0 && !c.link_placed) {
            out.links[c.link_index].left = s.x;
            out.links[c.link_index].top = s.y;
            c.link_placed = true;
        }
        if (draw) {
            int ty = s.y + (japanese ? 3 : env.cfg_font == 2 ? 2 : 0);
            FlowColor color = s.color;
            // Text before text_new_from turns grey. The later rules take precedence over it: the
            // user's own name in red, then a link's colour, which falls back to the colour found
            // so far.
            if (!env.chat_mode && s.box.state == 0 && word_start < env.text_new_from && !env.home_page)
                color = k_grey;
            if (env.lobby_view == -12 && env.tourney_view_letter == 'f' && contains_own_name())
                color = k_red;
            if (c.link_index >= 0)
                color = link_color(c.link_index, color);
            if (web_link) {
                FlowLink l;
                l.kind = 'W';
                l.text_start = (int)word_start;
                // The end is inclusive: an address of 18 bytes that starts at 40 ends at 57.
                l.text_end = (int)(word_start + web - 1);
                int link_w = text_width(underline_font(), word, web);
                l.left = s.x;
                l.top = s.y;
                l.right = s.x + link_w;
                if (l.right > env.chat_list_right)
                    l.right = env.chat_list_right;
                l.bottom = s.y + s.line_height;
                // The entry has to exist before link_color is asked for it below.
                out.links.push_back(l);
                FlowOp op;
                op.kind = FLOW_OP_TEXT;
                op.x = s.x;
                op.y = ty;
                op.font = underline_font();
                op.color = link_color((int)out.links.size() - 1, env.chat_url);
                op.text.assign(reinterpret_cast<const char *>(word), web);
                add_op(op);
                // The characters cut from the address are drawn after it in the word's own font
                // and colour, outside the link's rectangle.
                if (wlen > web) {
                    op.x = s.x + link_w;
                    op.font = font;
                    op.color = color;
                    op.text.assign(reinterpret_cast<const char *>(word + web), wlen - web);
                    add_op(op);
                }
            } else {
                draw_word_bytes(s.x, ty, font, color);
            }
        }
        // Reported in both passes, so a measured word appears more than once; draw tells whether
        // this time it was drawn.
        if (trace && trace->word)
            trace->word(trace->ctx, reinterpret_cast<const char *>(word), wlen, s.x, s.y, width, draw);

        if (s.box.state) {
            if (s.x < s.box.min_x)
                s.box.min_x = s.x;
            if (wlen >= 2)
                s.box.top_settled = true;
        }
        s.x += width;
        if (s.box.state) {
            if (s.x > s.box.max_x)
                s.box.max_x = s.x;
            if (s.box.bottom < s.y + s.line_height)
                s.box.bottom = s.y + s.line_height;
        }
        // Both values serve the measuring pass only: the rightmost x decides where the line is
        // centred, and the word count tells whether the line may end before the next word.
        if (c.centre_pass == 1) {
            if (s.x > s.centre_width)
                s.centre_width = s.x;
            ++c.centre_words;
        }
        wlen = 0;
        return false;
    }

    // x moved by something other than a word (picture, button, emoticon).
    void grew_to_x()
    {
        FlowState &s = st();
        if (s.box.state && s.x > s.box.max_x)
            s.box.max_x = s.x;
        if (c.centre_pass == 1 && s.x > s.centre_width)
            s.centre_width = s.x;
    }

    // Adds one character (one or two bytes) at pos to the word. Returns true
    // when the reader went back to a measured line's start.
    bool add_char(size_t pos, size_t len)
    {
        // Japanese text may run on without blanks, so a line can break before any character. The
        // new character is tried at the end of the buffer without changing wlen, and the line
        // breaks when the word with it would come within 5 pixels of the right margin.
        if (japanese && wlen > 0) {
            bool brk = false;
            if (c.centre_pass == 2) {
                brk = pos >= c.centre_break;
            } else if (wlen + len <= FLOW_WORD_MAX) {
                memcpy(word + wlen, t + pos, len);
                int w = width_of(word, wlen + len, st().font);
                brk = st().x + w > st().right_margin - 5;
            }
            if (brk) {
                if (emit_word())
                    return true;
                if (c.centre_pass == 1 && c.centre_words == 0) {
                    // nothing laid on the line yet: the character stays on it
                } else if (line_end(pos)) {
                    return true;
                }
            }
        }
        // A word that fills the buffer is placed in pieces, which keeps wlen within FLOW_WORD_MAX.
        if (wlen + len > FLOW_WORD_MAX) {
            if (emit_word())
                return true;
        }
        if (wlen == 0)
            word_start = pos;
        memcpy(word + wlen, t + pos, len);
        wlen += len;
        // Reached only without a rewind; after one, c.pos already points at the measured line's
        // start and must not be moved.
        c.pos = pos + len;
        return false;
    }

    // Adds a byte that stands for the code at text position at; the reader
    // goes on at next. Returns true when it went back to a measured line's
    // start instead.
    bool add_byte(unsigned char b, size_t at, size_t next)
    {
        if (wlen + 1 > FLOW_WORD_MAX && emit_word())
            return true;
        if (wlen == 0)
            word_start = at;
        word[wlen++] = b;
        c.pos = next;
        return false;
    }

    // ---- boxes ----------------------------------------------------------------

    void open_box()
    {
        FlowState &s = st();
        c.fl.active = false;
        // Starting from a fresh FlowBox clears the extents of the box before it; min_x, max_x, top
        // and bottom then begin at the cursor and are widened as words are measured.
        s.box = FlowBox();
        s.box.state = 1;
        s.box.start = c.pos;
        s.box.saved_x = s.x;
        s.box.saved_y = s.y;
        s.box.saved_line_height = s.line_height;
        s.box.saved_font = s.font;
        s.box.saved_color = s.color;
        s.box.saved_box_color = s.box_color;
        s.box.saved_color_index = s.color_index;
        s.box.min_x = s.x;
        s.box.max_x = s.x;
        s.box.top = s.y;
        if (env.online && env.lobby_view == 8 && s.color_index == 3)
            s.box.top -= 15;
        s.box.bottom = s.y + s.line_height;
        sync();
        // Taken after state 1 and its flags are set. The colours, font and cursor that the second
        // reading starts from are the ones held here.
        box_snap = c;
    }

    void draw_box(FlowBox &b)
    {
        FlowState &s = st();
        bool online_results = env.online && env.result_pages;
        // A box in a centred line keeps the smallest x its words were
        // measured at: moving its left edge to the right margin less its
        // width would draw it beside its words.
        int left = b.min_x - 3;
        int top = b.top;
        if (top == 0 || top == 1)
            top = -1;
        int right = b.max_x + 3;
        if (right > env.panel_right - 3)
            right = env.panel_right - 3;
        int bottom = b.bottom + 5;
        if (bottom > env.panel_bottom + 1)
            bottom = env.panel_bottom + 1;
        if (online_results) {
            top -= 1;
            if (s.box_color_index == 1) {
                left -= 1;
                top = b.top - 5;
                right = env.panel_right;
            }
        }
        // A grid brings its own edges, so the 3 pixels at each side are taken off again.
        if (b.holds_grid) {
            left += 3;
            right -= 3;
        }
        // Stored before the early return, because close_box needs the rectangle even for a box
        // that is not drawn.
        box_rect_left = left;
        box_rect_top = top;
        box_rect_right = right;
        box_rect_bottom = bottom;
        if (measuring() || !(b.top < env.panel_bottom) || bottom <= 0)
            return;
        // The shadow is added first, then the box, then the strip over a grid. The words follow
        // when the box is read again, so the fill does not come after them in the list.
        if (env.box_shadow > 0) {
            FlowOp op;
            op.kind = FLOW_OP_SHADOW;
            op.x = left;
            op.y = top;
            op.x2 = right;
            op.y2 = bottom;
            op.corner = env.box_shadow;
            uint8_t g = (uint8_t)env.shadow_grey;
            op.color = FlowColor{g, g, g};
            op.fill = op.color;
            add_op(op);
        }
        // A box that ends within 10 pixels of the client edge is stretched up to it, and the
        // stored rectangle follows so that floating text sees the real edge.
        if (right >= env.client_right - 10)
            right = env.client_right;
        box_rect_right = right;
        if (env.online && env.lobby_view == -40 && s.box_color_index == 2 &&
            (env.table_kind == 7 || env.table_kind == 8)) {
            FlowOp op;
            op.kind = FLOW_OP_SCORE_PANEL;
            op.x = b.max_x + 2;
            op.y = b.bottom + 5;
            add_op(op);
        }
        FlowOp op;
        op.kind = FLOW_OP_BOX;
        op.x = left;
        op.y = top;
        op.x2 = right;
        op.y2 = bottom;
        op.color = k_black;
        op.fill = s.box_color;
        op.corner = 5;
        if (env.problem_page_picture && ((!b.holds_diagram && !b.holds_grid) || env.nl_style)) {
            op.corner = 0;
            if (env.first_page)
                op.y += 2;
        }
        add_op(op);
        if (b.holds_grid) {
            // The strip's height follows the table text: a size of 20 gives 22, or 28 on a wide
            // client (20 * 1.1 * 1.28 = 28.16, cut).
            double h = 1.1 * env.table_text_size * (env.wide_client ? 1.28 : 1.0);
            FlowOp strip;
            strip.kind = FLOW_OP_BOX;
            strip.x = left;
            strip.y = top;
            strip.x2 = right;
            strip.y2 = top + (int)h;
            strip.corner = 5;
            strip.color = k_black;
            strip.fill = env.nl_style ? FlowColor{102, 0, 39} : k_white;
            add_op(strip);
        }
    }

    // "}" of the measuring pass (or the text's end inside it): draws the box
    // and reads its text again.
    void end_box_measure()
    {
        // The measured extents are saved across the rewind, since the snapshot holds the box as it
        // was when it opened. State 2 has to be set before draw_box, which draws nothing while
        // measuring.
        FlowBox b = st().box;
        c = box_snap;
        c.st.box = b;
        c.st.box.state = 2;
        wlen = 0;
        sync();
        draw_box(c.st.box);
        // Set after the box has been drawn, so this box keeps its own fill and the colour counts
        // from here on.
        if (env.online && env.lobby_view == -40 && (env.table_kind == 4 || env.deal_source >= 1000))
            c.st.box_color = FlowColor{255, 64, 64};
        sync();
    }

    void close_box()
    {
        FlowState &s = st();
        s.box.state = 0;
        sync();
        // Without an open deal list the text simply goes on from the cursor after the box; with
        // one it goes back up to the box's top and runs beside it.
        if (!env.deal_list_open)
            return;
        int width = env.panel_right - env.panel_left;
        FlowFloat f;
        f.left = box_rect_left;
        f.top = box_rect_top;
        f.right = box_rect_right;
        f.bottom = box_rect_bottom;
        s.y = box_rect_top;
        s.next_line_y = 0;
        // The box's middle decides the side. With a panel from 0 to 400, a box from 250 to 390
        // leaves text on the left up to 245, and one from 10 to 200 lets text start at 205. A box
        // from 10 to 330 leaves too little room (335 > 320), so the text goes on below it.
        if ((f.left + f.right) / 2 > env.panel_left + width / 2) {
            if (f.left < width / 4) {
                s.y = f.bottom;
                s.x = s.left_margin;
                return;
            }
            f.text_left = true;
            f.active = true;
            c.fl = f;
            s.x = s.left_margin;
        } else {
            if (f.right + 5 > 0.8 * width) {
                s.y = f.bottom;
                s.x = s.left_margin;
                return;
            }
            f.active = true;
            c.fl = f;
            s.x = f.right + 5;
        }
    }

    // ---- codes ------------------------------------------------------------------

    void set_font_slot(int slot)
    {
        FlowState &s = st();
        int h0 = s.line_height;
        if (slot >= 1 && slot <= 4 && env.movie_font_present[slot]) {
            s.font = FLOW_FONT_MOVIE + slot;
            s.line_height = env.movie_font_height[slot];
        } else if (env.default_font_slot >= 0 && env.default_font_slot <= 4) {
            s.font = FLOW_FONT_MOVIE + env.default_font_slot;
            s.line_height = env.movie_font_height[env.default_font_slot];
        } else if (chat_small) {
            s.font = FLOW_FONT_CHAT_SMALL;
            s.line_height = env.base_line_height - 5;
        } else {
            s.font = FLOW_FONT_SMALL;
            s.line_height = env.base_line_height;
        }
        // Moves y by 80 percent of the height difference, so that fonts of different size stand on
        // nearly the same base line. Going from height 20 to 30 moves y up by 8.
        s.y += (h0 - s.line_height) * 8 / 10;
    }

    void record_chat_line(size_t code_pos)
    {
        if (!env.chat_mode || env.first_char != 0 || measuring())
            return;
        if ((long)code_pos <= chat_recorded_to)
            return;
        chat_recorded_to = (long)code_pos;
        // code_pos is the byte after the "^", so the entry starts one byte before the "^", or
        // three before it when "->" stands in front of that byte. With "^" at 10 the start is 9,
        // or 7 if bytes 7 and 8 are "->".
        long start = (long)code_pos - 2;
        if (start >= 2 && t[start - 2] == '-' && t[start - 1] == '>')
            start -= 2;
        if (start < 0)
            start = 0;
        if (out.chat_line_start.size() < FLOW_CHAT_LINES_MAX) {
            out.chat_line_start.push_back((int)start);
            out.chat_line_y.push_back(st().y);
        }
        if (out.chat_line_start.size() >= FLOW_CHAT_LINES_MAX)
            out.chat_lines_full = 1;
    }

    void fill_rect_op(int kind, int x, int y, int x2, int y2, FlowColor color)
    {
        FlowOp op;
        op.kind = kind;
        op.x = x;
        op.y = y;
        op.x2 = x2;
        op.y2 = y2;
        op.color = color;
        op.fill = color;
        add_op(op);
    }

    void frame_op(int l, int tp, int r, int b, FlowColor color)
    {
        fill_rect_op(FLOW_OP_LINE, l, tp, r, tp, color);
        fill_rect_op(FLOW_OP_LINE, r, tp, r, b, color);
        fill_rect_op(FLOW_OP_LINE, l, b, r, b, color);
        fill_rect_op(FLOW_OP_LINE, l, tp, l, b, color);
    }

    // "@" + next at pos. Returns false when it is no code (the "@" is then
    // a plain character).
    bool at_code(size_t pos)
    {
        if (!at_codes || pos + 1 >= n)
            return false;
        unsigned char next = t[pos + 1];
        // A line end after the "@" is kept: the "@" is plain text.
        if (next == '\r' || next == '\n')
            return false;
        // "@" can itself be the second byte of a two-byte character, so the byte before it is
        // checked as well as the one after it.
        if (japanese && (next >= 0x80 || next == '\r' ||
                         (pos > 0 && (t[pos - 1] == 0x81 || t[pos - 1] == 0x96))))
            return false;
        FlowState &s = st();
        int suit = suit_of_letter(next);
        if (suit) {
            // The result is not needed: c.pos has been set either way, past the code or back at
            // the line's start.
            add_byte(k_suit_byte[suit], pos, pos + 2);
            return true;
        }
        if (next >= '0' && next <= '4') {
            // Characters still pending are dropped by these codes. A blank or a backquote in front
            // of the code ends the word first and keeps it.
            wlen = 0;
            c.pos = pos + 2;
            switch (next) {
            case '0': s.left_margin = env.panel_left + 5; break;
            case '1': s.right_margin = env.panel_right - 2; break;
            // Codes 2 and 3 set a margin at the cursor, but only where the left margin stays below
            // the right one.
            case '2': if (s.x < s.right_margin) s.left_margin = s.x; break;
            case '3': if (s.x > s.left_margin) s.right_margin = s.x; break;
            case '4':
                if (!measuring()) {
                    FlowOp op;
                    op.kind = FLOW_OP_PANEL_RECT;
                    op.x = s.left_margin - 4;
                    op.y = s.y;
                    op.x2 = s.right_margin;
                    op.y2 = env.panel_bottom;
                    add_op(op);
                    // Links that reach below this line get a top under their bottom, which leaves
                    // an empty rectangle that no point falls into.
                    for (FlowLink &l : out.links)
                        if (l.bottom > s.y)
                            l.top = l.bottom + 1;
                }
                break;
            }
            return true;
        }
        if (next == '-') {
            wlen = 0;
            c.pos = pos + 2;
            if (!measuring()) {
                // The dash is two pixels thick, just below the line's middle: with a line height
                // of 20 its rows are y + 11 and y + 12.
                int ly = s.y + s.line_height / 2;
                fill_rect_op(FLOW_OP_LINE, s.x, ly + 1, s.x + 17, ly + 1, s.color);
                fill_rect_op(FLOW_OP_LINE, s.x, ly + 2, s.x + 17, ly + 2, s.color);
            }
            s.x += 17;
            grew_to_x();
            return true;
        }
        // Any other character: the "@" is drawn, the character dropped.
        add_byte('@', pos, pos + 2);
        return true;
    }

    // "^" at pos. Returns 0 when it is no code (plain "^"), 1 when handled,
    // 2 when the reader went back to a measured line's start.
    int caret_code(size_t pos)
    {
        if (pos + 1 >= n)
            return 0;
        unsigned char k = t[pos + 1];
        // Neither a high byte nor a line end is taken as a tab's column. In
        // chat, whose lines end in a carriage return, byte 10 is the class
        // code of a line whose sender has left (a colour, as 6 to 14 are).
        if (k >= 0x80 || k == '\r' || (k == '\n' && !env.chat_mode))
            return 0;
        // "^" too can be the second byte of a two-byte character.
        if (japanese && (k == '\r' || (pos > 0 && (t[pos - 1] == 0x83 || t[pos - 1] == 0x98))))
            return 0;
        FlowState &s = st();
        if (k >= 1 && k <= 5) {
            // The pending word has to be placed in the old font before the font and the line
            // height change.
            if (emit_word())
                return 2;
            set_font_slot(k == 5 ? 0 : k);
            c.pos = pos + 2;
            return 1;
        }
        if (k >= 6 && k <= 14) {
            // The pending word is not ended here, so a word takes the colour in force when it
            // ends: a code in its middle colours the whole word.
            s.color = table_color(k - 6);
            s.color_index = k - 6;
            if (env.chat_mode)
                record_chat_line(pos + 1);
            c.pos = pos + 2;
            return 1;
        }
        if (k == 15) {
            s.color = env.default_color;
            s.color_index = -1;
            c.pos = pos + 2;
            return 1;
        }
        if (k >= 16 && k <= 25) {
            int i = k - 16;
            // A box is filled with the colour from its opening snapshot, so this code must stand
            // before the "{" to affect that box.
            s.box_color = (i < env.color_count) ? env.colors[i] : k_black;
            s.box_color_index = i;
            c.pos = pos + 2;
            return 1;
        }
        if (k == 26) {
            s.box_color = k_white;
            s.box_color_index = -1;
            c.pos = pos + 2;
            return 1;
        }
        if (k == '-') {
            wlen = 0;
            c.pos = pos + 2;
            // The code toggles centring. Switching off ends a measured line first; the rewind
            // restores centre_on, and the second reading of the code in the drawing pass comes
            // through here again and clears it.
            if (c.centre_on) {
                c.centre_on = false;
                if (c.centre_pass == 1 && c.centre_words > 0) {
                    // The measured line ends here; its drawing pass reads the
                    // code again and switches centring off.
                    finish_measure(pos);
                    return 2;
                }
                c.centre_pass = 0;
                sync();
            } else {
                c.centre_on = true;
                c.centre_pass = 0;
                sync();
                // Centring starts at once only at the start of a line. Further right, the rest of
                // this line stays as it is and line_end begins with the next one.
                if (s.x <= s.left_margin)
                    begin_measure(c.pos);
            }
            return 1;
        }
        if (k == '*') {
            if (pos + 2 >= n)
                return 0;
            unsigned char letter = t[pos + 2];
            if (emit_word())
                return 2;
            c.pos = pos + 3;
            if (is_link_letter(letter)) {
                size_t text_start = c.pos;
                if (letter == 'G' || letter == 'F' || letter == 'T' || letter == 'L') {
                    // These link kinds carry an argument that ends at a comma: in "^*G12,text" the
                    // bytes "12," are skipped and the link starts at "text". Without a comma the
                    // rest of the text is taken as the argument.
                    size_t q = c.pos;
                    while (q < n && t[q] != ',')
                        ++q;
                    text_start = q < n ? q + 1 : n;
                    c.pos = text_start;
                }
                // Links do not nest: a new one closes the one before it, whose last character is
                // the byte before the "^".
                if (c.link_open)
                    end_link(pos >= 1 ? pos - 1 : 0);
                bool underlined = s.font == underline_font();
                // Text that is already underlined keeps its font inside a link, except for letter
                // 'B', which always sets the link's font.
                if (letter == 'B' || !underlined) {
                    if (letter == 'G' && env.home_page)
                        s.font = normal_font();
                    else
                        s.font = chat_small ? FLOW_FONT_CHAT_SMALL : FLOW_FONT_SMALL_BOLD;
                }
                start_link((char)letter, text_start);
            } else {
                if (c.link_open)
                    end_link(pos >= 1 ? pos - 1 : 0);
                if (letter == 'U')
                    s.font = underline_font();
                else if (letter == 'I')
                    s.font = FLOW_FONT_SMALL_ITALIC;
                else
                    s.font = normal_font();
            }
            return 1;
        }
        if (k >= '0' && k <= '9') {
            int w = 0, h = 0;
            if (metrics.picture_size)
                metrics.picture_size(metrics.ctx, k - '0', &w, &h);
            c.pos = pos + 2;
            // A slot without a picture size takes no room, but its code is still consumed.
            if (w > 0 || h > 0) {
                if (!measuring()) {
                    FlowOp op;
                    op.kind = FLOW_OP_PICTURE;
                    op.x = s.x;
                    op.y = s.y;
                    op.x2 = s.x + w;
                    op.y2 = s.y + h;
                    op.slot = k - '0';
                    add_op(op);
                }
                s.x += w;
                grew_to_x();
            }
            return 1;
        }
        if (k == '$') {
            size_t q = pos + 2;
            long number = 0;
            // Nine digits at most, so the number stays below one billion and fits a long even
            // after 1024 is added; "^$5" asks for command 1029 outside the online news window.
            for (int d = 0; d < 9 && q < n && t[q] >= '0' && t[q] <= '9'; ++d, ++q)
                number = number * 10 + (t[q] - '0');
            c.pos = q;
            long command = (env.online && env.news_window) ? number : 1024 + number;
            int source_x = metrics.toolbar_button_x ? metrics.toolbar_button_x(metrics.ctx, (int)command) : -1;
            if (source_x >= 0) {
                const int bw = 40, bh = 16;
                if (!measuring()) {
                    // Centres the 16 pixel button in the line and lowers it by a tenth of the
                    // height: a height of 20 gives y + 2 + 2.
                    int top = s.y + (s.line_height - bh) / 2 + s.line_height / 10;
                    FlowOp op;
                    op.kind = FLOW_OP_TOOLBAR_BUTTON;
                    op.x = s.x;
                    op.y = top;
                    op.x2 = s.x + bw;
                    op.y2 = top + bh;
                    op.slot = source_x;
                    op.suit = (env.online && (env.home_page || env.training_mode)) ? 1 : 0;
                    add_op(op);
                    frame_op(s.x - 1, top - 1, s.x + bw, top + bh, k_light_grey);
                    frame_op(s.x - 2, top - 2, s.x + bw + 1, top + bh + 1, k_black);
                }
                s.x += bw;
                grew_to_x();
            }
            return 1;
        }
        if (k == '!' || k == '+' || k == '@') {
            if (k == '+')
                wlen = 0;
            else if (emit_word())
                return 2;
            size_t after = pos + 2;
            c.pos = after;
            // The functions called below see only FlowState, so its measuring flag must be up to
            // date for them to know whether to draw.
            sync();
            size_t r;
            if (k == '!')
                r = paint_flow_auction_grid(c.st, out, after);
            else if (k == '+')
                r = paint_flow_seating_table(c.st, out, after);
            else
                r = paint_flow_hand_diagram(c.st, out, after);
            // The returned position is held between the code's end and the text's end, so the
            // reader can neither go back over the code nor run past the text.
            if (r < after)
                r = after;
            if (r > n)
                r = n;
            c.pos = r;
            sync();
            return 1;
        }
        // Any other character: a tab to one of 26 columns.
        // Characters outside "A".."Z" would put the cursor off the panel.
        int column = (int)upper(k) - 'A';
        if (column < 0)
            column = 0;
        if (column > 25)
            column = 25;
        // Columns are 26ths of the panel's width, so with a panel from 0 to 520, "^C" moves x to
        // 40. The cursor may also move left.
        s.x = env.panel_left + column * (env.panel_right - env.panel_left) / 26;
        c.pos = pos + 2;
        return 1;
    }

    void run()
    {
        FlowState &s0 = st();
        // The functions that get only FlowState reach the settings and the measuring callbacks
        // through these two pointers.
        s0.env = &env;
        s0.metrics = &metrics;
        s0.left_margin = env.left_margin;
        s0.right_margin = env.right_margin;
        s0.x = env.left_margin;
        s0.y = env.start_y;
        s0.line_height = env.line_height;
        s0.font = env.start_font;
        s0.color = env.default_color;
        c.pos = env.first_char < n ? env.first_char : n;
        sync();

        // Every rewind goes back over a measured stretch that is then drawn,
        // so the reader always ends; the bound only guards against a fault.
        unsigned long long steps = 0, max_steps = 64ull * (n + 16) * (n + 16) + 1000000ull;
        // Each turn handles one character or code. A branch either moves c.pos on or a rewind has
        // set it back, and then it continues, so results of add_char and add_byte may be ignored
        // where nothing follows.
        while (++steps < max_steps) {
            size_t pos = c.pos;
            if (pos >= n) {
                // At the end the pending word, a measured line and an open box are finished in
                // this order. Each may send the reader back, so the loop ends only when none of
                // them is left.
                if (emit_word())
                    continue;
                if (c.centre_pass == 1) {
                    finish_measure(n);
                    continue;
                }
                if (st().box.state == 1) {
                    // A box left open: drawn as if it closed at the end.
                    end_box_measure();
                    continue;
                }
                break;
            }
            unsigned char ch = t[pos];
            FlowState &s = st();

            if (japanese && is_sjis_lead(ch) && pos + 1 < n) {
                add_char(pos, 2);
                continue;
            }
            if (ch == ' ') {
                // The blank belongs to the word it ends and counts in its width. After a rewind
                // the buffer is empty and the line is read anew, so emit_word must not follow.
                if (add_char(pos, 1))
                    continue;
                emit_word();
                continue;
            }
            if (ch == '`' && !plain_marks) {
                c.pos = pos + 1;
                emit_word();
                continue;
            }
            if (ch == '\r') {
                // In Japanese text, outside online chat, a carriage return without a line feed
                // ends only the word, not the line.
                bool ends_line = !japanese || (env.chat_mode && env.online) ||
                                 (pos + 1 < n && t[pos + 1] == '\n');
                size_t next = pos + 1;
                if (ends_line && next < n)
                    ++next;
                // Set before emit_word, since a rewind in there replaces the position.
                c.pos = next;
                if (emit_word())
                    continue;
                if (ends_line)
                    line_end(next);
                continue;
            }
            if (ch == '@') {
                if (at_code(pos))
                    continue;
                add_char(pos, 1);
                continue;
            }
            if (ch == '!' && env.chat_mode && pos + 1 < n && suit_of_letter(t[pos + 1])) {
                add_byte(k_suit_byte[suit_of_letter(t[pos + 1])], pos, pos + 2);
                continue;
            }
            if (ch == '~' && !(env.chat_mode && env.online) && pos + 1 < n &&
                t[pos + 1] >= 'A' && t[pos + 1] <= 'Z') {
                int letter = t[pos + 1] - 'A';
                if (env.problem_page_picture && env.first_page && letter <= 5) {
                    s.y = env.panel_top + letter * ((env.board_height + 1 - env.panel_top) / 26);
                    if (env.wide_client)
                        s.y += letter;
                } else {
                    // The letter picks a row in 26ths of the panel's height. The step is divided
                    // first, so a height of 520 gives 20 and "~C" sets y to the panel's top + 40,
                    // or 38 on a wide client, where one pixel per row is taken off below.
                    s.y = env.panel_top + letter * ((env.panel_bottom - env.panel_top) / 26);
                }
                if (env.wide_client)
                    s.y -= letter;
                s.x = s.left_margin;
                s.next_line_y = 0;
                c.pos = pos + 2;
                continue;
            }
            if (ch == '#' && !(env.chat_mode && env.online) && pos + 1 < n) {
                unsigned char d = t[pos + 1];
                if (d >= '0' && d <= '9') {
                    // A digit moves down by tenths of a 26th of the board's height: "#5" over 520
                    // pixels adds 5 * 520 / 260 = 10. "##" stands for a plain "#".
                    s.y += (d - '0') * (env.board_height + 1 - env.panel_top) / 260;
                    c.pos = pos + 2;
                    continue;
                }
                if (d == '#') {
                    add_byte('#', pos, pos + 2);
                    continue;
                }
            }
            // Boxes do not nest: a "{" inside a box is a plain character.
            if (ch == '{' && !plain_marks && s.box.state == 0) {
                wlen = 0;
                c.pos = pos + 1;
                open_box();
                continue;
            }
            if (ch == '}' && !plain_marks) {
                if (s.box.state == 0) {
                    c.pos = pos + 1;
                    continue;
                }
                // The same "}" may be read several times. First the last word counts towards the
                // box, then a centred line is finished, then the measured box is drawn and its
                // text read again; only in state 2 does the reader pass the brace. Swapping these
                // steps would size the box without its last word or line.
                if (emit_word())
                    continue;
                if (c.centre_pass == 1) {
                    finish_measure(pos);
                    continue;
                }
                if (st().box.state == 1) {
                    end_box_measure();
                    continue;
                }
                c.pos = pos + 1;
                close_box();
                // The rest of the line after the box is centred as a stretch of its own, starting
                // at the cursor that close_box has set.
                if (c.centre_on)
                    begin_measure(c.pos);
                continue;
            }
            if (ch == ':' && env.chat_mode && env.emoticons && pos + 1 < n &&
                (t[pos + 1] == ')' || t[pos + 1] == '(')) {
                if (wlen > 0) {
                    emit_word();
                    continue; // read again as a word of its own
                }
                if (!measuring()) {
                    int top = s.y - 3 * env.small_chat_font;
                    // Only the top is kept inside the panel; the bottom is still worked out from
                    // the line, so the picture's rectangle gets shorter there.
                    if (top < env.panel_top)
                        top = env.panel_top + 1;
                    FlowOp op;
                    op.kind = FLOW_OP_EMOTICON;
                    op.slot = t[pos + 1] == ')' ? 0 : 1;
                    op.x = s.x;
                    op.y = top;
                    op.x2 = s.x + 25;
                    op.y2 = s.y - 3 * env.small_chat_font + 22;
                    add_op(op);
                }
                // The cursor moves 22 pixels although the rectangle is 25 wide, so what follows
                // may overlap its last 3 pixels.
                s.x += 22;
                grew_to_x();
                c.pos = pos + 2;
                continue;
            }
            if (ch == '^') {
                if (caret_code(pos))
                    continue;
            }
            add_char(pos, 1);
        }
        // A link still open at the end of the text is closed there, with the last byte as its end.
        if (c.link_open)
            end_link(n > 0 ? n - 1 : 0);
        FlowState &s = st();
        // The bottom of the last line if something stands on it, otherwise its top, so a closing
        // line end does not add an empty line. A lower next_line_y takes over from both.
        out.final_y = s.x > s.left_margin ? s.y + s.line_height : s.y;
        if (s.next_line_y > out.final_y)
            out.final_y = s.next_line_y;
    }
};

} // namespace

FlowResult paint_text_flow(const FlowEnv &env, const FlowMetrics &metrics, const FlowWordTrace *trace)
{
    Flow flow(env, metrics, trace);
    flow.run();
    // out is a member and not a local variable, so without std::move the lists in it would be
    // copied.
    return std::move(flow.out);
}
