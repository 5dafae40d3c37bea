// The seat message balloon's geometry: both shapes' polygons and rectangles
// for a given anchor and size, the stacked outline with its wider hit
// rectangle, the shape choice, the cut of long words and the button and
// label rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "paint/paint_balloon_geometry.h"

namespace {

void expect_points(const BalloonPoint *got, const std::vector<BalloonPoint> &want)
{
    for (size_t i = 0; i < want.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(want[i].x, got[i].x);
        EXPECT_EQ(want[i].y, got[i].y);
    }
}

void expect_box(const BalloonBox &want, const BalloonBox &got)
{
    EXPECT_EQ(want.left, got.left);
    EXPECT_EQ(want.top, got.top);
    EXPECT_EQ(want.right, got.right);
    EXPECT_EQ(want.bottom, got.bottom);
}

// Catches: a corner or the pointer of shape A misplaced (u = 5, pointer 10),
// the text or hit rectangle off by the corner cut, the room strip for the
// label not taken off the text rectangle when H is 89.
TEST(PaintBalloonGeometry, ShapeAPointsAndRectangles)
{
    const BalloonGeometry g = balloon_geometry(BALLOON_SHAPE_A, 100, 50, 115, 75);
    expect_points(g.points, {{100, 50}, {95, 60}, {90, 60}, {85, 65}, {85, 130}, {90, 135},
                             {195, 135}, {200, 130}, {200, 65}, {195, 60}, {105, 60}});
    expect_box({90, 65, 195, 130}, g.text);
    expect_box({84, 49, 201, 136}, g.hit);

    const BalloonGeometry room = balloon_geometry(BALLOON_SHAPE_A, 100, 50, 115, 89);
    expect_box({90, 65, 195, 130}, room.text); // 60 + 89 - 5 - 14
    expect_box({84, 49, 201, 150}, room.hit);
}

// Catches: shape B's box not left of the anchor, its bottom not 20 below
// the pointer tip, its text or hit rectangle misplaced.
TEST(PaintBalloonGeometry, ShapeBPointsAndRectangles)
{
    const BalloonGeometry g = balloon_geometry(BALLOON_SHAPE_B, 300, 200, 115, 75);
    expect_points(g.points, {{300, 200}, {290, 195}, {290, 150}, {285, 145}, {180, 145},
                             {175, 150}, {175, 215}, {180, 220}, {285, 220}, {290, 215},
                             {290, 205}});
    expect_box({180, 150, 285, 215}, g.text);
    expect_box({174, 144, 301, 221}, g.hit);

    const BalloonGeometry wide = balloon_geometry(BALLOON_SHAPE_B, 300, 200, 135, 89);
    expect_box({160, 136, 285, 201}, wide.text);
    expect_box({154, 130, 301, 221}, wide.hit);
}

// Catches: the outline of the second balloon drawn on the wrong side, or
// the hit rectangle not 5 pixels wider on that side (a click on the outline
// missing the balloon), or widened on both sides.
TEST(PaintBalloonGeometry, StackedOutlineWidensTheHitRectangle)
{
    BalloonPoint out[BALLOON_STACK_POINTS];
    BalloonGeometry a = balloon_geometry(BALLOON_SHAPE_A, 100, 50, 115, 75);
    balloon_stack_outline(BALLOON_SHAPE_A, 100, 50, 115, 75, out, &a.hit);
    expect_points(out, {{90, 135}, {95, 140}, {200, 140}, {205, 135}, {205, 70}, {200, 65},
                        {200, 130}, {195, 135}});
    expect_box({84, 49, 206, 136}, a.hit);

    BalloonGeometry b = balloon_geometry(BALLOON_SHAPE_B, 300, 200, 115, 75);
    balloon_stack_outline(BALLOON_SHAPE_B, 300, 200, 115, 75, out, &b.hit);
    expect_points(out, {{175, 150}, {170, 155}, {170, 220}, {175, 225}, {280, 225},
                        {285, 220}, {180, 220}, {175, 215}});
    expect_box({169, 144, 301, 221}, b.hit);
}

// Catches: seats 1 and 3 pointing down instead of right, the lobby
// speaker's anchor limit (400) off by one, the table speaker of the
// lecture view (4) given shape A, the problem layout ignored.
TEST(PaintBalloonGeometry, ShapeChoice)
{
    struct Case {
        int index, problem, view, anchor_x, shape;
    } cases[] = {
        {1, 0, -4, -1, BALLOON_SHAPE_B},  {3, 0, -4, -1, BALLOON_SHAPE_B},
        {2, 0, -4, -1, BALLOON_SHAPE_A},  {4, 0, -4, -1, BALLOON_SHAPE_A},
        {2, 1, -4, -1, BALLOON_SHAPE_B},  {2, 1, 3, -1, BALLOON_SHAPE_A},
        {-2, 0, 0, -1, BALLOON_SHAPE_B},  {-2, 0, 0, 400, BALLOON_SHAPE_A},
        {-2, 0, 0, 401, BALLOON_SHAPE_B}, {-2, 0, 0, 0, BALLOON_SHAPE_A},
        {0, 0, 4, -1, BALLOON_SHAPE_B},   {0, 0, -4, -1, BALLOON_SHAPE_A},
    };
    for (const Case &c : cases) {
        BalloonShapeFacts f;
        f.index = c.index;
        f.problem_layout = c.problem;
        f.lobby_view = c.view;
        f.speaker_anchor_x = c.anchor_x;
        EXPECT_EQ(c.shape, balloon_shape(f))
            << c.index << " " << c.problem << " " << c.view << " " << c.anchor_x;
    }
}

std::string letters(size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; i++)
        s += (char)('A' + i % 26);
    return s;
}

std::string without_blanks(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Catches: a long word not broken at 49 characters (the balloon widening
// past the table), and the old fault of breaking it by overwriting the
// 50th character with a blank, which loses that character.
TEST(PaintBalloonGeometry, LongWordsAreBrokenWithoutLosingACharacter)
{
    struct Case {
        std::string text;
        std::vector<size_t> words;
    } cases[] = {
        {letters(60), {49, 11}},
        {letters(49), {49}},
        {letters(50), {49, 1}},
        {letters(120), {49, 49, 22}},
        {"hi " + letters(55) + " there", {2, 49, 6, 5}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> words;
        const std::string out = balloon_cut_words(c.text.c_str(), 600, &words);
        EXPECT_EQ(without_blanks(c.text), without_blanks(out));
        ASSERT_EQ(c.words.size(), words.size());
        for (size_t i = 0; i < words.size(); i++)
            EXPECT_EQ(c.words[i], words[i].size());
    }
    // The 50th character of a 60-character word begins the second piece.
    const std::string sixty = letters(60);
    EXPECT_EQ(sixty.substr(0, 49) + " " + sixty.substr(49),
              balloon_cut_words(sixty.c_str(), 600, nullptr));
}

// Catches: reading past the given length of a text without its NUL.
TEST(PaintBalloonGeometry, WordCutStopsAtTheLength)
{
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ("abc", balloon_cut_words(unterminated, 3, nullptr));
}

// Catches: the single button not centred (narrowed by 2u on both sides) or
// stored as accept, the two buttons overlapping or leaving no 5-pixel gap,
// the big balloon's taller buttons, the label not narrowed on the pointer
// side.
TEST(PaintBalloonGeometry, ButtonAndLabelRectangles)
{
    const BalloonBox text = {100, 50, 200, 120}, hit = {90, 40, 210, 140};
    BalloonBox out[2];
    balloon_answer_rects(text, hit, 1, 0, out);
    expect_box(kBalloonNoBox, out[0]);
    expect_box({110, 119, 190, 136}, out[1]);

    balloon_answer_rects(text, hit, 0, 0, out);
    expect_box({105, 119, 147, 136}, out[0]);
    expect_box({152, 119, 195, 136}, out[1]);

    balloon_answer_rects(text, hit, 0, 1, out);
    EXPECT_EQ(117, out[0].top);
    EXPECT_EQ(117, out[1].top);

    expect_box({110, 119, 190, 136}, balloon_label_rect(text, hit, 0));
    expect_box({110, 119, 185, 136}, balloon_label_rect(text, hit, 1));
}

} // namespace
