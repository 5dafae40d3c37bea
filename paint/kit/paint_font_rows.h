// The sizes of the table painters' fonts, window-free: each maker of
// paint_fonts.cpp turns its inputs (FONT setting, languages, window sizes)
// into rows shaped like a LOGFONT, one per font slot, and only then creates
// the fonts. The rows are what the tests check natively.
#pragma once

enum PaintFontSlot {
    PAINT_FONT_JAPANESE,
    PAINT_FONT_TEXT,
    PAINT_FONT_SMALL,
    PAINT_FONT_SMALL_UNDERLINE,
    PAINT_FONT_SMALL_ITALIC,
    PAINT_FONT_SMALL_BOLD,
    PAINT_FONT_HEADING,
    PAINT_FONT_HEADING_SMALL,
    PAINT_FONT_ITALIC_BOLD,
    PAINT_FONT_ITALIC_HEAVY,
    PAINT_FONT_BOLD,
    PAINT_FONT_LARGE,
    PAINT_FONT_SUITS,
    PAINT_FONT_TABLE,
    PAINT_FONT_TABLE_UNDERLINE,
    PAINT_FONT_TABLE_NARROW,
    PAINT_FONT_TABLE_SUITS,
    PAINT_FONT_SLOT_COUNT,
    PAINT_FONT_NO_SLOT = -1, // a row made for a font of another owner
};

enum { PAINT_FACE_SIZE = 32 }; // LF_FACESIZE

// One font as the makers describe it; the fields are a LOGFONT's.
struct PaintFontRow {
    int slot; // PaintFontSlot
    int height, width, escapement, orientation, weight;
    int italic, underline;
    int charset, out_precision, clip_precision, quality;
    char face[PAINT_FACE_SIZE];
};

// What the makers read.
struct PaintFontInputs {
    int font_setting;         // FONT: -1 default, 0, 1, 2
    int ui_language;          // 10 Greek, 12 Japanese, ...
    int client_width;         // main window's client area
    int client_height;
    int frame_height;         // outer height of the frame window, 0 none
    int toolbar_height;
    int charset;              // lang_charset of the catalogue
    const char *chosen_face;  // face of the FONT setting
    const char *language_face; // face the catalogue puts in (Japanese, Chinese), "" none
    const char *japanese_face; // the Japanese UI face
    int make_japanese;        // 1 while the Japanese UI font does not exist yet
};

enum { PAINT_MAIN_FONT_ROWS = 13, PAINT_TABLE_FONT_ROWS = 3 };
enum { PAINT_LINE_HEIGHT = 22 };

// paint_create_fonts: the main set (the Japanese UI font only when asked).
// Returns the number of rows written.
int paint_main_font_rows(const PaintFontInputs &in, PaintFontRow rows[PAINT_MAIN_FONT_ROWS]);
// paint_init_table_fonts: the table text font and its underlined companion;
// *table_text_height gets the table text height.
int paint_init_table_font_rows(const PaintFontInputs &in, PaintFontRow rows[PAINT_TABLE_FONT_ROWS],
                               int *table_text_height);
// paint_update_table_fonts: the table text font, its narrow twin and the
// suit font, sized from the toolbar height and the window's width.
int paint_update_table_font_rows(const PaintFontInputs &in, PaintFontRow rows[PAINT_TABLE_FONT_ROWS],
                                 int *table_text_height);
