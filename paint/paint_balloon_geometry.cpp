// The seat message balloon's geometry (see paint_balloon_geometry.h).
#include "paint/paint_balloon_geometry.h"

#include <cstring>

namespace {

// Turns an anchor point and a box size into pixel coordinates, with no window calls and nothing
// kept between calls. The shape from balloon_shape, the anchor and the size must be the same for
// balloon_geometry and balloon_stack_outline, or the rear outline will not meet the front box. The
// text and hit rectangles from balloon_geometry then feed the button and label functions, which
// take their sides from text and their bottom from hit.
constexpr int u = BALLOON_CUT;
constexpr int p = BALLOON_POINTER;

} // namespace

BalloonGeometry balloon_geometry(int shape, int x0, int y0, int w, int h)
{
    BalloonGeometry g{};
    if (shape == BALLOON_SHAPE_A) {
        // With w 115 and h 75 the box spans x0 - 15 to x0 + 100 and y0 + 10 to y0 + 85. The
        // pointer's base is the gap from x0 - 5 to x0 + 5 in the top edge.
        const int t = y0 + p; // top of the box under the pointer
        const BalloonPoint pts[BALLOON_POINTS] = {
            {x0, y0},
            {x0 - u, t},
            {x0 - 2 * u, t},
            {x0 - 3 * u, t + u},
            {x0 - 3 * u, t + h - u},
            {x0 - 2 * u, t + h},
            {x0 + w - 4 * u, t + h},
            {x0 + w - 3 * u, t + h - u},
            {x0 + w - 3 * u, t + u},
            {x0 + w - 4 * u, t},
            {x0 + u, t},
        };
        std::memcpy(g.points, pts, sizeof pts);
        g.text = {x0 - 2 * u, t + u, x0 + w - 4 * u, t + h - u};
        g.hit = {x0 - 3 * u - 1, y0 - 1, x0 + w - 3 * u + 1, t + h + 1};
    } else {
        const int r = x0 - p;      // right edge of the box
        // The bottom stays 20 below the tip whatever the height, so a taller balloon grows
        // upwards: h 75 puts the top at y0 - 55, h 89 at y0 - 69.
        const int b = y0 + 20;     // bottom of the box
        const int top = b - h;
        const BalloonPoint pts[BALLOON_POINTS] = {
            {x0, y0},
            {r, y0 - u},
            {r, top + u},
            {r - u, top},
            {r - w + u, top},
            {r - w, top + u},
            {r - w, b - u},
            {r - w + u, b},
            {r - u, b},
            {r, b - u},
            {r, y0 + u},
        };
        std::memcpy(g.points, pts, sizeof pts);
        g.text = {r - w + u, top + u, r - u, b - u};
        g.hit = {r - w - 1, top - 1, x0 + 1, b + 1};
    }
    // The test is for this exact height; a balloon of another height keeps its full text rectangle
    // and has no strip set aside.
    if (h == BALLOON_HEIGHT_ROOM)
        g.text.bottom -= BALLOON_ROOM_TEXT;
    return g;
}

void balloon_stack_outline(int shape, int x0, int y0, int w, int h,
                           BalloonPoint out[BALLOON_STACK_POINTS], BalloonBox *hit)
{
    if (shape == BALLOON_SHAPE_A) {
        const int Y = y0 + p + h;
        // A strip along the bottom and right edges, shifted by u. The last two points are the ends
        // of the front box's cut corner, so both outlines share that line.
        const BalloonPoint pts[BALLOON_STACK_POINTS] = {
            {x0 - 2 * u, Y},
            {x0 - u, Y + u},
            {x0 + w - 3 * u, Y + u},
            {x0 + w - 2 * u, Y},
            {x0 + w - 2 * u, Y + 2 * u - h},
            {x0 + w - 3 * u, Y + u - h},
            {x0 + w - 3 * u, Y - u},
            {x0 + w - 4 * u, Y},
        };
        std::memcpy(out, pts, sizeof pts);
        // Grows the caller's rectangle in place, so call this once for each fresh hit rectangle.
        if (hit)
            hit->right += u;
    } else {
        const int X = x0 - p - w;
        const int T = y0 + 20 + u - h;
        const BalloonPoint pts[BALLOON_STACK_POINTS] = {
            {X, T},
            {X - u, T + u},
            {X - u, T + h - u},
            {X, T + h},
            {X + w - 2 * u, T + h},
            {X + w - u, T + h - u},
            {X + u, T + h - u},
            {X, T + h - 2 * u},
        };
        std::memcpy(out, pts, sizeof pts);
        if (hit)
            hit->left -= u;
    }
}

int balloon_shape(const BalloonShapeFacts &f)
{
    if (f.index == 1 || f.index == 3)
        return BALLOON_SHAPE_B;
    if (f.problem_layout && f.lobby_view < 0)
        return BALLOON_SHAPE_B;
    if (f.index == -2 && (f.speaker_anchor_x == -1 || f.speaker_anchor_x > 400))
        return BALLOON_SHAPE_B;
    if (f.index == 0 && f.lobby_view == 4)
        return BALLOON_SHAPE_B;
    return BALLOON_SHAPE_A;
}

std::string balloon_cut_words(const char *text, size_t max_length,
                              std::vector<std::string> *words)
{
    std::string out;
    if (words)
        words->clear();
    if (!text)
        return out;
    // The count is in bytes and stops at max_length, so text need not be terminated within that
    // limit. A 120-byte word becomes pieces of 49, 49 and 22 with two added blanks.
    const size_t length = strnlen(text, max_length);
    out.reserve(length + length / BALLOON_WORD_MAX + 1);
    std::string word;
    auto end_word = [&] {
        if (words && !word.empty())
            words->push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < length; i++) {
        const char c = text[i];
        if (c == ' ') {
            end_word();
            out += c;
            continue;
        }
        // A word that has reached the limit ends here: a blank goes in
        // before the next character, which starts the next piece.
        if (word.size() >= (size_t)BALLOON_WORD_MAX) {
            end_word();
            out += ' ';
        }
        word += c;
        out += c;
    }
    end_word();
    return out;
}

void balloon_answer_rects(const BalloonBox &text, const BalloonBox &hit, int single, int big,
                          BalloonBox out[2])
{
    const int bottom = hit.bottom - 4;
    const int top = bottom - BALLOON_BUTTON_HEIGHT - (big ? 2 : 0);
    if (single) {
        out[0] = kBalloonNoBox;
        out[1] = {text.left + 2 * u, top, text.right - 2 * u, bottom};
        return;
    }
    // A text rectangle from 0 to 105 gives accept 5 to 50 and reject 55 to 100: equal widths with
    // a gap of 5.
    out[0] = {text.left + u, top, text.left + (text.right - text.left - 5) / 2, bottom};
    out[1] = {out[0].right + 5, top, text.right - u, bottom};
}

BalloonBox balloon_label_rect(const BalloonBox &text, const BalloonBox &hit, int narrow_right)
{
    const int right = text.right - (narrow_right ? u : 0);
    const int bottom = hit.bottom - 4;
    return {text.left + 2 * u, bottom - BALLOON_BUTTON_HEIGHT, right - 2 * u, bottom};
}
