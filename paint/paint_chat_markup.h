// The chat text's mark-up read into runs, window-free: plain text, bold on
// and off, the chat-class colour that starts each line, the default colour
// and the line ends; the dispatcher cuts the chat at the line starts found
// here. A code cut off by the end of the text is plain text.
#pragma once

#include <cstddef>
#include <vector>

enum ChatRunKind {
    CHAT_RUN_TEXT,     // text[start, start + length): characters to draw
    CHAT_RUN_BOLD,     // "^*" and B, H, G, F, T or L: bold from here
    CHAT_RUN_NORMAL,   // "^*" and any other letter: normal font
    CHAT_RUN_COLOR,    // "^" and a byte 6..14 (colour 0..8) or 15 (colour -1, the default)
    CHAT_RUN_LINE_END, // a carriage return or a line feed
};

enum {
    CHAT_COLOR_DEFAULT = -1,
    CHAT_CODE_FIRST_COLOR = 6,
    CHAT_CODE_LAST_COLOR = 14,
    CHAT_CODE_DEFAULT_COLOR = 15,
};

struct ChatRun {
    int kind;
    size_t start, length; // text runs
    int color;            // colour runs: the table entry 0..8, or CHAT_COLOR_DEFAULT
    long line_start;      // colour runs of bytes 6..14: where the chat line starts; else -1
};

// Runs of at most length bytes of text (stops at a NUL). A colour code of
// bytes 6..14 starts a chat line: its line_start is the position of the
// backquote before the code, or of the "->" before that backquote.
std::vector<ChatRun> paint_chat_runs(const char *text, size_t length);

// The start of every chat line (entry 0 the text's start), at most max
// entries; returns the number of lines found, which may exceed max.
size_t paint_chat_line_starts(const std::vector<ChatRun> &runs, int *out, size_t max);
