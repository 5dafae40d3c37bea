// A link as the text layout places it, and the layout's bounds, shared by
// the text painters (paint/paint_text_flow.h) and the link table they fill
// (paint_link_table.h). Window-free.
#pragma once

// A link the layout recorded (index 0..149).
struct FlowLink {
    char kind = 0;                      // 'B', 'H', 'G', 'F', 'T', 'L' or 'W'
    int text_start = 0, text_end = 0;   // first and last text position of its visible text
    int left = 0, top = 0, right = 0, bottom = 0;
};

enum {
    FLOW_WORD_MAX = 500,      // the word buffer
    FLOW_LINKS_MAX = 150,     // links recorded per text
    FLOW_CHAT_LINES_MAX = 9901,
};
