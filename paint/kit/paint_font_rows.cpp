// The table painters' font sizes as rows, window-free. Heights follow the
// fonts' own rules: a negative height asks for that character height, a
// positive one for that cell height; every scaling truncates toward zero.
#include "paint/kit/paint_font_rows.h"

#include <string.h>

#include "core/util_safety.h"

namespace {

enum {
    OUT_TRUETYPE_ONLY = 7,
    CLIP_STROKE = 2,
    CLIP_ANGLES_TRUETYPE = 0x30,
    QUALITY_PROOF = 2,
    CHARSET_JAPANESE = 128,
};

const int k_greek = 10, k_japanese = 12;

// The face a font of the chosen face gets: the catalogue's own face (Japanese
// or Chinese) replaces the face of the FONT setting.
const char *chosen_face(const PaintFontInputs &in)
{
    if (in.language_face && in.language_face[0])
        return in.language_face;
    return in.chosen_face ? in.chosen_face : "Arial";
}

PaintFontRow row(const PaintFontInputs &in, int slot, int height, int weight, const char *face,
                 int clip)
{
    PaintFontRow r;
    memset(&r, 0, sizeof r);
    r.slot = slot;
    r.height = height;
    r.weight = weight;
    r.charset = in.charset;
    r.out_precision = OUT_TRUETYPE_ONLY;
    r.clip_precision = clip;
    r.quality = QUALITY_PROOF;
    util_copy_text(r.face, sizeof r.face, face);
    return r;
}

int scaled(int height, bool by_0_8)
{
    return by_0_8 ? (int)(height * 0.8) : height;
}

// The "less one more with the default FONT" of the table text sizes.
int default_font_step(const PaintFontInputs &in)
{
    return in.font_setting == -1 ? 1 : 0;
}

} // namespace

int paint_main_font_rows(const PaintFontInputs &in, PaintFontRow rows[PAINT_MAIN_FONT_ROWS])
{
    const double line = PAINT_LINE_HEIGHT;
    const int f = in.font_setting;
    const bool greek = in.ui_language == k_greek, japanese = in.ui_language == k_japanese;
    const int plus_f2 = f == 2 ? 6 : 0;
    const int base_weight = 400 + (f == -1 && !japanese ? 100 : 0) + (f == 2 ? 100 : 0);
    const char *face = chosen_face(in);
    const int clip = CLIP_ANGLES_TRUETYPE;
    int n = 0;

    if (japanese && in.make_japanese) {
        PaintFontRow jp = row(in, PAINT_FONT_JAPANESE, 16, 500, in.japanese_face, clip);
        jp.charset = CHARSET_JAPANESE;
        jp.quality = 0;
        rows[n++] = jp;
    }
    const int text_full = (int)(-0.95 * line - f + plus_f2);
    rows[n++] = row(in, PAINT_FONT_TEXT, scaled(text_full, greek), base_weight, face, clip);

    int small = scaled((int)(-0.9 * line - f + plus_f2), greek);
    int small_weight = base_weight;
    if (japanese) {
        small = -17;
        small_weight = 600;
    }
    rows[n++] = row(in, PAINT_FONT_SMALL, small, small_weight, face, clip);
    PaintFontRow r = row(in, PAINT_FONT_SMALL_UNDERLINE, small, small_weight, face, clip);
    r.underline = 1;
    rows[n++] = r;
    r = row(in, PAINT_FONT_SMALL_ITALIC, small, small_weight, face, clip);
    r.italic = 1;
    rows[n++] = r;
    rows[n++] = row(in, PAINT_FONT_SMALL_BOLD, small, small_weight + 300, face, clip);
    rows[n++] = row(in, PAINT_FONT_HEADING, 27, small_weight, face, clip);
    rows[n++] = row(in, PAINT_FONT_HEADING_SMALL, (int)(27 * 0.8), small_weight, face, clip);

    // The bold and italic fonts keep their height in Greek.
    r = row(in, PAINT_FONT_ITALIC_BOLD, text_full, 600, face, clip);
    r.italic = 1;
    rows[n++] = r;
    r = row(in, PAINT_FONT_ITALIC_HEAVY, text_full, 800, face, clip);
    r.italic = 1;
    rows[n++] = r;
    rows[n++] = row(in, PAINT_FONT_BOLD, text_full, f == 2 ? 700 : 600, face, clip);

    if (japanese)
        rows[n++] = row(in, PAINT_FONT_LARGE, -38, 800, in.japanese_face, clip);
    else
        rows[n++] = row(in, PAINT_FONT_LARGE, (int)(2.2 * line - (f == 2 ? 6 : 0)), 800, face, clip);

    const int suits = (int)(1 - 1.25 * line + (f == 2 ? 5 : 0));
    rows[n++] = row(in, PAINT_FONT_SUITS, scaled(suits, japanese), 400, "Symbol", clip);
    return n;
}

int paint_init_table_font_rows(const PaintFontInputs &in, PaintFontRow rows[PAINT_TABLE_FONT_ROWS],
                               int *table_text_height)
{
    const int step = default_font_step(in);
    const int height = (int)(27.0 * in.client_height / 400 - 1 - step);
    *table_text_height = height;
    const char *face = chosen_face(in);
    rows[0] = row(in, PAINT_FONT_TABLE, height, 400, face, CLIP_STROKE);
    const int outer = in.frame_height > 0 ? in.frame_height : in.client_height;
    rows[1] = row(in, PAINT_FONT_TABLE_UNDERLINE, outer * 30 / 480 - 1 - step, 600, face, CLIP_STROKE);
    rows[1].underline = 1;
    return 2;
}

int paint_update_table_font_rows(const PaintFontInputs &in, PaintFontRow rows[PAINT_TABLE_FONT_ROWS],
                                 int *table_text_height)
{
    // Only the toolbar's height counts: the table's text keeps its size
    // whatever the window's height.
    int height = (int)(27.0 * (in.toolbar_height + 519) / 400 - 1 - default_font_step(in));
    if (in.font_setting == 2)
        height -= 2;
    *table_text_height = height;
    const bool greek = in.ui_language == k_greek;
    const char *face = chosen_face(in);
    const int clip = CLIP_ANGLES_TRUETYPE;
    rows[0] = row(in, PAINT_FONT_TABLE, scaled(height, greek), 400, face, clip);
    rows[1] = row(in, PAINT_FONT_TABLE_NARROW, scaled(height, greek), 400, face, clip);
    rows[1].width = in.client_width * 7 / 600;
    rows[2] = row(in, PAINT_FONT_TABLE_SUITS, (int)(1.4 * height), 400, "Symbol", clip);
    return 3;
}
