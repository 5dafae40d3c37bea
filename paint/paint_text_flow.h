// The text panel's marked-up text, laid out without windows: words cut and
// wrapped between the margins, the one-character codes for suit signs,
// fonts, colours, links, positions, boxes, centred lines and pictures, and
// the embedded hand diagrams, seating tables and auction grids. The layout
// asks its caller to measure text (FlowMetrics) and returns what is to be
// drawn as a list of operations (FlowOp) with the link and chat-line tables
// it found. The painter (paint_text_panel.cpp) fills FlowEnv from the
// program's state, runs the layout and carries the operations out with GDI.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "paint/kit/paint_flow_links.h"

// Fonts the layout names; the painter maps them to its font handles.
enum FlowFont {
    FLOW_FONT_SMALL = 0,            // g_paint_font_small: the normal text font
    FLOW_FONT_SMALL_BOLD,           // g_paint_font_small_bold
    FLOW_FONT_SMALL_UNDERLINE,      // g_paint_font_small_underline
    FLOW_FONT_SMALL_ITALIC,         // g_paint_font_small_italic
    FLOW_FONT_SUITS,                // g_paint_font_suits
    FLOW_FONT_CHAT_SMALL,           // g_paint_font_chat_small
    FLOW_FONT_CHAT_SMALL_UNDERLINE, // g_paint_font_chat_small_underline
    FLOW_FONT_CHAT_SUITS,           // g_tbl_font_suit_text
    FLOW_FONT_CALL,                 // g_tbl_font_call
    FLOW_FONT_SUIT_BIG,             // g_tbl_font_suit_big
    FLOW_FONT_LIST,                 // g_tbl_font_list
    FLOW_FONT_CHAT,                 // g_tbl_font_chat
    FLOW_FONT_MOVIE,                // + slot 0..4: the movie's font slots
    FLOW_FONT_COUNT = FLOW_FONT_MOVIE + 5,
};

struct FlowColor {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const FlowColor &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const FlowColor &o) const { return !(*this == o); }
};

enum FlowOpKind {
    FLOW_OP_TEXT,           // text at (x, y) in font and color
    FLOW_OP_SUIT,           // suit sign (suit 1 spades .. 4 clubs) at (x, y) in font and color
    FLOW_OP_FILL_RECT,      // rectangle (x, y)-(x2, y2) filled with fill (no outline)
    FLOW_OP_PANEL_RECT,     // the same, filled with the panel's own brush
    FLOW_OP_BOX,            // rectangle with outline, fill; corner > 0 rounds it
    FLOW_OP_SHADOW,         // a box's 3-D shadow: depth = corner, beside (x, y)-(x2, y2)
    FLOW_OP_LINE,           // a one-pixel line (x, y)-(x2, y2) in color
    FLOW_OP_PICTURE,        // movie picture slot (0..9) at (x, y), its own size
    FLOW_OP_TOOLBAR_BUTTON, // toolbar image at source offset slot, (x, y), x2 - x wide; suit 1: the online bitmap
    FLOW_OP_EMOTICON,       // slot 0 friend, 1 enemy; (x, y)-(x2, y2), clipped top in suit
    FLOW_OP_CARD,           // card picture suit, rank at (x, y); slot 1 from the marked deck
    FLOW_OP_STRETCH,        // copy (x, y)-(x2, y2) onto itself at double width and height
    FLOW_OP_SCORE_PANEL,    // the board's score panel of a team match at (x, y) (result page -40)
};

struct FlowOp {
    int kind = FLOW_OP_TEXT;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    int font = FLOW_FONT_SMALL;
    FlowColor color;    // text, sign or line colour
    FlowColor fill;     // fill of rectangles and boxes
    int corner = 0;     // corner size of a rounded box; shadow depth
    int suit = 0, rank = 0;
    int slot = 0;
    std::string text;   // the bytes of a text operation
};

// A text operation: n bytes at (x, y) in font and color.
inline FlowOp flow_text_op(int font, int x, int y, FlowColor color, const char *bytes, size_t n)
{
    FlowOp op;
    op.kind = FLOW_OP_TEXT;
    op.x = x;
    op.y = y;
    op.font = font;
    op.color = color;
    op.text.assign(bytes, n);
    return op;
}

// A rectangle operation of kind (fill, box, panel rectangle) with a black
// outline colour.
inline FlowOp flow_rect_op(int kind, int x, int y, int x2, int y2, FlowColor fill, int corner = 0)
{
    FlowOp op;
    op.kind = kind;
    op.x = x;
    op.y = y;
    op.x2 = x2;
    op.y2 = y2;
    op.fill = fill;
    op.corner = corner;
    return op;
}


// How the layout measures: widths in pixels of bytes in one of the FlowFont
// fonts, and the size of the movie's pictures (0 x 0 for an empty slot).
struct FlowMetrics {
    void *ctx = nullptr;
    int (*text_width)(void *ctx, int font, const char *text, size_t length) = nullptr;
    int (*suit_width)(void *ctx, int font, int suit) = nullptr;
    void (*picture_size)(void *ctx, int slot, int *width, int *height) = nullptr;
    // Source x of a toolbar command's image, -1 when it has no button.
    int (*toolbar_button_x)(void *ctx, int command) = nullptr;
};

// The deal the embedded live auction grid and captions read.
struct FlowAuctionCell {
    int level = 0;   // 1..7 a bid; 0 the other calls
    int strain = 0;  // bid: 1 S, 2 H, 3 D, 4 C, 0 or 5 NT; level 0: 1 pass, 2 double, 3/4 redouble, 0 empty
    int alerted = 0; // the call has an explanation
};
enum { FLOW_AUCTION_ROUNDS = 40 };

// Everything the layout reads from the program's state; the painter fills
// it from the globals, tests fill it directly.
struct FlowEnv {
    const char *text = "";     // the marked-up text
    size_t length = 0;         // bytes of text (the layout also stops at a NUL)
    size_t first_char = 0;     // position where painting starts

    // Panel and margins (Part of the painter's rectangle rules).
    int panel_left = 0, panel_top = 0, panel_right = 0, panel_bottom = 0;
    int left_margin = 0, right_margin = 0;
    int start_y = 0;
    int line_height = 20;      // the text line height at the start (already lowered)
    int base_line_height = 22; // g_paint_line_height as it stands during the paint
    int board_height = 0;      // tbl_board_height()
    int client_right = 0;      // right edge of the main window's client area
    int table_text_size = 12;  // g_tbl_text_size_1

    // Where the text is shown.
    int chat_mode = 0;
    int news_window = 0;
    int online = 0;
    int lobby_view = 0;
    int view_mode = 0;               // g_tbl_view_mode
    char tourney_view_letter = 0;    // g_tbl_tourney_view_letter
    int ui_language = 3;             // 12 Japanese
    int chat_codes_plain = 0;        // language code "FE" or "04" while the chat is painted
    int small_chat_font = 0;         // g_cfg_small_chat_font
    int emoticons = 0;               // g_cfg_emoticons
    int cfg_font = 0;                // g_cfg_font
    int wide_client = 0;
    int home_page = 0;               // online on lobby view 0
    int problem_page_picture = 0;    // a problem is active with a page picture
    int first_page = 0;              // the movie is on its first page
    int deal_list_open = 0;          // g_prob_deal_list_open
    int box_shadow = 0;              // g_lin_frame_style: the boxes' shadow depth
    int shadow_grey = 224;
    int nl_style = 0;                // g_lin_nl_style
    int result_pages = 0;            // lobby view -40 or -41 (online or not, see below)
    int table_kind = 0;
    int deal_source = 0;

    // Colours and fonts.
    FlowColor default_color;         // the text colour at the start
    FlowColor colors[10];            // the movie's colour table
    int color_count = 0;             // entries set in colors
    FlowColor chat_colors[6];        // chat mode: 1..5 CHAT_PUBLIC .. CHAT_FRIEND
    FlowColor chat_hover, chat_pressed, chat_url;
    int start_font = FLOW_FONT_SMALL;
    int movie_font_present[5] = {};  // slot 1..4 made
    int movie_font_height[5] = {};   // their line heights
    int default_font_slot = -1;      // the movie's default font slot, -1 none
    size_t text_new_from = 0;        // words starting before it are dimmed
    const char *own_name = "";       // the user's name (tournament page)

    // Links.
    int link_hover = -1, link_pressed = -1, hover_state = -1;
    int link_pressed_start = -1;
    int table_link_count = -1;       // links of the table text (chat mode)
    int chat_list_right = 0;         // lobby_list_right_edge(1)
    int news_hover = -1, news_pressed = -1;

    // Embedded diagrams and grids.
    const char *seat_names[5] = {"", "South", "West", "North", "East"};
    const char *rank_letters = "  23456789TJQKA"; // index 2..14
    int pictures_of_cards = 0;
    int card_width = 71, card_height = 96, card_step = 20;
    int prob_suit_marks[5][5] = {};  // [seat][suit]
    int prob_card_marks[5][15] = {}; // [suit][rank]
    int suit_colors[5][5] = {};      // [seat][suit] colour table index
    int diagram_dealer = 0;          // 1..4
    int vul_ns = 0, vul_ew = 0;
    int dealer_hidden = 0, vul_hidden = 0;
    int movie_document = 0;          // a movie document is open
    int board = 0;
    // Live auction.
    FlowAuctionCell auction[FLOW_AUCTION_ROUNDS][5];
    int auction_round = 1, auction_seat = 1, auction_start_seat = 1;
    int deal_phase = 0;
    int auction_style_rows = 0;      // g_lin_auction_style
    int seat_on_turn = 0, followed_seat = 0;
    int heads_vul = 0;               // g_lin_auction_heads_vul

    // Added for the embedded diagram, the result pages and the seating table.
    int deal_dealer = 0;             // g_deal_dealer 1..4: the compass's dealer band
    int own_seat = 0;                // g_net_own_seat, 0 none
    const char *board_header = "";   // the movie's first header line (team-match boards)
    const char *room_names[5] = {"", "", "", "", ""};  // players of the room shown, per seat
    const char *table_names[5] = {"", "", "", "", ""}; // players at our table, per seat
    int dummy_seats[5] = {};         // result pages: 1 when the seat is dummy in the room shown
    FlowColor red_brush{255, 64, 64};      // g_tbl_red_brush
    FlowColor brush_dummy{255, 255, 255};  // g_cfg_brush_dummy
    FlowColor brush_players{255, 255, 255};// g_cfg_brush_players
    FlowColor brush_names{255, 255, 255};  // g_cfg_brush_names
    FlowColor brush_auction{255, 255, 255};// g_cfg_brush_auction
    // Index of the last link already in the published table before this
    // text's links (-1 none): the hover and press indices count from there.
    int link_base = -1;
    int training_mode = 0;           // g_lobby_kestrum_mode: toolbar buttons from "NETTOOLBAR"
};

// Open state of a box being laid out.
struct FlowBox {
    int state = 0;           // 0 none, 1 measuring, 2 drawing
    size_t start = 0;        // text position after the '{'
    int saved_x = 0, saved_y = 0, saved_line_height = 0, saved_font = 0;
    FlowColor saved_color, saved_box_color;
    int saved_color_index = -1;
    int min_x = 0, max_x = 0, top = 0, bottom = 0;
    bool top_settled = false;
    bool holds_grid = false, holds_diagram = false;
};

// The layout's state during one paint; the embedded diagram and grid read
// and move it.
struct FlowState {
    const FlowEnv *env = nullptr;
    const FlowMetrics *metrics = nullptr;
    int x = 0, y = 0;
    int left_margin = 0, right_margin = 0;
    int line_height = 20;
    int font = FLOW_FONT_SMALL;
    FlowColor color;
    int color_index = -1;
    FlowColor box_color{255, 255, 255};
    int box_color_index = -1;
    int next_line_y = 0;
    bool measuring = false;      // a centred line or a box is being measured
    bool centring = false;
    int centre_width = 0;        // right end of the centred line being measured
    FlowBox box;
};

// What one layout produced.
struct FlowResult {
    std::vector<FlowOp> ops;
    std::vector<FlowLink> links;          // at most FLOW_LINKS_MAX
    std::vector<int> chat_line_start;     // chat mode from the first character
    std::vector<int> chat_line_y;
    int chat_lines_full = 0;
    int final_y = 0;                      // y after the last line (below a diagram that ends the text)
};

// A word as laid out: called for every word that ends, measured or drawn.
struct FlowWordTrace {
    void *ctx = nullptr;
    void (*word)(void *ctx, const char *bytes, size_t length, int x, int y, int width, bool drawn) = nullptr;
};

// Lays env's text out from env.first_char; trace may be null.
FlowResult paint_text_flow(const FlowEnv &env, const FlowMetrics &metrics,
                           const FlowWordTrace *trace = nullptr);

// The embedded diagrams and grids, called by the flow with the position after their
// code ("^@", "^+", "^!"); each returns the position after what it read
// and moves the state (cursor, next-line y, box extents) as its rules say.
size_t paint_flow_hand_diagram(FlowState &state, FlowResult &out, size_t pos);
size_t paint_flow_seating_table(FlowState &state, FlowResult &out, size_t pos);
size_t paint_flow_auction_grid(FlowState &state, FlowResult &out, size_t pos);

// The NT abbreviation and pass word of a UI language (grid and panel).
const char *paint_flow_nt_word(int ui_language);
const char *paint_flow_pass_word(int ui_language);
