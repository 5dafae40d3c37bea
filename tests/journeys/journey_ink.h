// A text's ink as a journey compares it with the screen: the dark pixels of
// the text drawn once in a known font, cut to its inked rows and columns.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct JourneyInk {
    int w = 0, h = 0;
    std::vector<char> on;
    bool at(int x, int y) const { return on[(size_t)y * w + x] != 0; }
};

// Dark enough to be ink (the three channels sum below 300).
bool journey_dark(COLORREF c);

// text in Arial of height pixels and weight, black on background, as the
// program draws it; empty when nothing is inked.
JourneyInk journey_rendered_ink(const std::string &text, int height, int weight, COLORREF background);

// Whether the ink drawn is the ink wanted: the same size to a pixel (to
// width_slack pixels across) and at most a tenth of the wanted ink's
// pixels different, for the glyphs' edges.
bool journey_ink_matches(const JourneyInk &want, const JourneyInk &drawn, int width_slack = 1);
