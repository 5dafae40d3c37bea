// The geometry of the seat message balloon, window-free: the eight-cornered
// box with its pointer (two shapes), the text and hit rectangles, the grey
// outline of a second balloon behind it, the answer buttons and the reply
// or close label, the shape choice and the cut of over-long words. The
// painter (paint_balloon.cpp) measures, draws and stores the rectangles.
#pragma once

#include <string>
#include <vector>

enum {
    BALLOON_SHAPE_A = 0,      // pointer on top, balloon below the anchor
    BALLOON_SHAPE_B = 1,      // pointer to the right, balloon left of the anchor
    BALLOON_CUT = 5,          // corner cut u
    BALLOON_POINTER = 10,     // pointer length
    BALLOON_WIDTH = 115,      // starting width W
    BALLOON_HEIGHT = 75,      // starting height H
    BALLOON_HEIGHT_ROOM = 89, // H when a label or buttons need the room
    BALLOON_ROOM_TEXT = 14,   // text rectangle loss at the bottom with that room
    BALLOON_WORD_MAX = 49,    // longest word drawn in one piece
    BALLOON_POINTS = 11,
    BALLOON_STACK_POINTS = 8,
    BALLOON_BUTTON_HEIGHT = 17,
};

struct BalloonPoint {
    int x, y;
};

struct BalloonBox {
    int left, top, right, bottom;
};

// The empty rectangle the mouse code never hits (top 0, bottom -1).
constexpr BalloonBox kBalloonNoBox = {0, 0, 0, -1};

struct BalloonGeometry {
    BalloonPoint points[BALLOON_POINTS]; // the polygon, in drawing order
    BalloonBox text;                     // where the line is word-wrapped
    BalloonBox hit;                      // the mouse's rectangle
};

// Polygon, text and hit rectangles of a balloon of width w and height h
// whose pointer tip is at (x0, y0). With h = BALLOON_HEIGHT_ROOM the text
// rectangle leaves the bottom strip to the label or the buttons.
BalloonGeometry balloon_geometry(int shape, int x0, int y0, int w, int h);

// The grey outline that suggests a second balloon behind (more than one
// line queued); the hit rectangle grows by the corner cut on that side
// (shape A to the right, shape B to the left).
void balloon_stack_outline(int shape, int x0, int y0, int w, int h,
                           BalloonPoint out[BALLOON_STACK_POINTS], BalloonBox *hit);

// Which shape a balloon takes. index: 1-4 a screen slot, 0 the table
// speaker, -2 the lobby speaker.
struct BalloonShapeFacts {
    int index = 1;
    int problem_layout = 0;   // the lobby's problem layout is on
    int lobby_view = -4;
    int speaker_anchor_x = -1; // the lobby speaker's anchor x, -1 none
};
int balloon_shape(const BalloonShapeFacts &f);

// The text as the balloon draws it, from at most max_length bytes of text:
// a word that reaches BALLOON_WORD_MAX characters is broken there by an
// inserted blank, and no character is lost. words receives the words (the
// pieces between blanks) for measuring, when given.
std::string balloon_cut_words(const char *text, size_t max_length,
                              std::vector<std::string> *words);

// The answer buttons along the bottom of the balloon: one (single, in
// out[1], out[0] empty) for the own waiting request, else accept in out[0]
// and reject in out[1]. big: the balloon of the large font (2 taller).
void balloon_answer_rects(const BalloonBox &text, const BalloonBox &hit, int single, int big,
                          BalloonBox out[2]);

// The reply or close label under another player's line; narrow_right for
// the balloons whose pointer is on the right (index 1, 3 and -2).
BalloonBox balloon_label_rect(const BalloonBox &text, const BalloonBox &hit, int narrow_right);
