// The text panel's rectangle, margins and start line, whether its text is
// painted at all, and where the movie's main picture and the problem title
// box go. Window-free: the painter (paint_text_panel.cpp) fills the inputs
// from the program's state.
#pragma once

struct PanelInput {
    int client_right = 800, client_bottom = 600; // client rectangle (left and top 0)
    int toolbar_height = 0;
    int problem_layout = 0;     // g_lobby_problem_layout == 1
    int board_bottom = 0;       // g_tbl_board_bottom
    int chat_mode = 0;
    int chat_pane_top = 0;      // lobby_lower_pane_top()
    int chat_scrollbar_width = 0; // chat mode with the lower pane's scroll bar: its width
    int online = 0;
    int maximized = 0, wide = 0; // g_tbl_maximized, g_cfg_wide_client
    int lobby_view = -1;
    int view_mode = 0;          // g_tbl_view_mode
    int board_height = 0;       // tbl_board_height()
    int deal_list_column_right = 0;
    int page_text_top = 0;      // g_paint_page_text_top
    int news_window = 0;
    int right_panel_kind = 0;   // lobby_right_panel_kind()
};

struct PanelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int left_margin = 0, right_margin = 0;
    int start_y = 0;            // where the text's first line starts
};

// The start y of step one (view 8: 85; online home page: 150; online book
// contents page -11: the page's text top; else 0 = the client top).
int paint_panel_start_y(const PanelInput &in);
// The panel rectangle and margins of the first pass (pass 1) or of the
// second and later passes (pass 2), with the start y as the rules leave it.
PanelRect paint_panel_rect(const PanelInput &in, int pass);

// Whether the text is painted (the rest of the call) or only the frame.
struct PanelTextInput {
    int chat_mode = 0;
    int maximized = 0, wide = 0;
    int chat_scrollbar = 0;     // the lower pane's scroll bar exists
    int lobby_view = -1;
    int kestrum_mode = 0;
    int news_window = 0;
    int bubble_prompt = 0;      // g_app_bubble_prompt
    int question_shown = 0;     // g_tbl_question_shown == 1
    int problem_layout = 0;
};
bool paint_panel_text_painted(const PanelTextInput &in);

// The main picture's place: a deal list open scales the book picture's size
// by window height / 480 (halved outside the problem layout).
struct PanelPictureInput {
    int left = 0, top = 0, right = 0, bottom = 0; // the panel
    int width = 0, height = 0;  // the picture's own size
    int deal_list_open = 0;
    int book_width = 0, book_height = 0; // g_book_picture_width / height
    int window_height = 480;
    int problem_layout = 0;
    int home_page = 0;          // online on the home page
    int column = 0, row = 0;    // g_lin_picture_column, g_lin_picture_row (26ths)
};
struct PanelPicture {
    int x = 0, y = 0, width = 0, height = 0;
};
PanelPicture paint_panel_picture(const PanelPictureInput &in);

// The problem title box: one line, or two when the title is too wide for
// the panel; drawn = false when the title cannot be split or still does
// not fit. Text widths come from the caller's measure.
struct PanelTitleMeasure {
    void *ctx = nullptr;
    int (*width)(void *ctx, const char *text, int length) = nullptr;
};
struct PanelTitleBox {
    bool drawn = false;
    bool two_lines = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    int split = 0;              // bytes of the first line (two lines)
    int second = 0;             // where the second line starts
};
PanelTitleBox paint_panel_title_box(const char *title, int panel_left, int panel_top, int panel_right,
                                    int line_height, const PanelTitleMeasure &measure);
