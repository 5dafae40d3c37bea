// The table painters' fonts under Wine, read back with GetObject: every slot
// of the three makers for the FONT settings, Greek and Japanese; the Japanese
// UI font made once; a maker replaces its fonts; shutdown deletes them all.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include "core/lang_table.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"

namespace {

// Each test sets the globals the makers read, runs the makers, and compares the GDI fonts found in
// the slots with rows computed from the same values. The row functions are the yardstick here, so
// their own numbers are tested separately with plain inputs.
class PaintFonts : public ::testing::Test {
protected:
    HWND window = nullptr;
    void SetUp() override
    {
        // The makers read the main window's client rectangle.
        window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, window);
        // The wanted size is that of the client area, so it is turned into an outer size before
        // the window is resized. The start-up heights come from these 551 pixels.
        RECT want = {0, 0, 800, 551};
        AdjustWindowRectEx(&want, WS_POPUP, FALSE, 0);
        SetWindowPos(window, nullptr, 0, 0, want.right - want.left, want.bottom - want.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        g_tbl_main_window = window;
        g_tbl_toolbar_height = 26;
        strcpy(g_cfg_font_face, "Verdana");
        strcpy(g_cfg_language, "09");
        g_cfg_ui_language = 3;
        g_cfg_font = 0;
    }
    void TearDown() override
    {
        // The fonts live in global slots and would carry over into the next test. The window is
        // destroyed through the fixture's own handle, so a test may set g_tbl_main_window to null.
        paint_delete_fonts();
        g_tbl_main_window = nullptr;
        DestroyWindow(window);
    }
    // The rows the makers should have used, from the same inputs.
    PaintFontInputs inputs(char *language_face)
    {
        PaintFontInputs in = {};
        in.font_setting = g_cfg_font;
        in.ui_language = g_cfg_ui_language;
        RECT r;
        GetClientRect(window, &r);
        in.client_width = r.right;
        in.client_height = r.bottom;
        in.toolbar_height = g_tbl_toolbar_height;
        char *saved = g_lang_face_name;
        // lang_charset runs with the global face pointer aimed at the caller's buffer, and the
        // pointer is put back straight after, so working out the expected rows does not disturb
        // the program's own face name. The charset must be read before the buffer is used as the
        // language face.
        g_lang_face_name = language_face;
        in.charset = lang_charset();
        g_lang_face_name = saved;
        in.language_face = language_face;
        in.chosen_face = g_cfg_font_face;
        in.japanese_face = g_lang_japanese_face;
        in.make_japanese = 1;
        return in;
    }
    // Each row's slot holds a font whose description is the row's.
    void expect_fonts(const PaintFontRow *rows, int n)
    {
        for (int i = 0; i < n; i++) {
            const PaintFontRow &r = rows[i];
            SCOPED_TRACE(r.slot);
            HFONT font = *paint_font_slot(r.slot);
            ASSERT_NE(nullptr, font);
            LOGFONTA lf;
            // GetObject gives back the description the font was created with, not the font Windows
            // matched to it, so the face check does not depend on Verdana being installed. It
            // returns 0 for a deleted handle.
            ASSERT_EQ((int)sizeof lf, GetObjectA(font, sizeof lf, &lf));
            EXPECT_EQ(r.height, lf.lfHeight);
            EXPECT_EQ(r.width, lf.lfWidth);
            EXPECT_EQ(r.weight, lf.lfWeight);
            EXPECT_EQ(r.italic, lf.lfItalic);
            EXPECT_EQ(r.underline, lf.lfUnderline);
            EXPECT_EQ(r.charset, lf.lfCharSet);
            EXPECT_EQ(r.out_precision, lf.lfOutPrecision);
            EXPECT_EQ(r.clip_precision, lf.lfClipPrecision);
            EXPECT_EQ(r.quality, lf.lfQuality);
            // The rows have no escapement or strikeout, so these must be zero for every slot.
            EXPECT_EQ(0, lf.lfEscapement);
            EXPECT_EQ(0, lf.lfStrikeOut);
            EXPECT_STREQ(r.face, lf.lfFaceName);
        }
    }
};

TEST_F(PaintFonts, MainSetAndTableFontsForSizesAndLanguages)
{
    // The last three columns are written out by hand, as a check that does not rest on the row
    // functions. Greek text is -20 x 0.8 = -16; Japanese text keeps -20 but changes its face.
    struct Case {
        int font, ui_language;
        const char *catalogue;
        int text_height, charset;
        const char *text_face;
    } cases[] = {
        {-1, 3, "09", -19, 0, "Verdana"},  {0, 3, "09", -20, 0, "Verdana"},
        {1, 3, "09", -21, 0, "Verdana"},   {2, 3, "09", -16, 0, "Verdana"},
        {0, 10, "08", -16, 161, "Verdana"}, {0, 12, "11", -20, 128, "MS PGothic"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.font) + " " + c.catalogue);
        g_cfg_font = c.font;
        g_cfg_ui_language = c.ui_language;
        strcpy(g_cfg_language, c.catalogue);
        // paint_create_fonts keeps an existing Japanese UI font, so the slots are emptied to let
        // each case start with none.
        paint_delete_fonts();
        // Cleared so that the 22 below must come from this pass and not from the case before.
        g_paint_line_height = 0;
        paint_create_fonts();
        paint_init_table_fonts();
        EXPECT_EQ(22, g_paint_line_height);

        char face[LANG_FACE_SIZE] = "";
        PaintFontInputs in = inputs(face);
        PaintFontRow rows[PAINT_MAIN_FONT_ROWS];
        int n = paint_main_font_rows(in, rows);
        EXPECT_EQ(c.ui_language == 12 ? 13 : 12, n);
        expect_fonts(rows, n);
        LOGFONTA lf;
        // expect_fonts would pass if the rows and the fonts were wrong in the same way; these
        // fixed values would not.
        GetObjectA(g_paint_font_text, sizeof lf, &lf);
        EXPECT_EQ(c.text_height, lf.lfHeight);
        EXPECT_EQ(c.charset, lf.lfCharSet);
        EXPECT_STREQ(c.text_face, lf.lfFaceName);
        EXPECT_EQ(c.ui_language == 12, g_paint_font_japanese != nullptr);

        PaintFontRow table[PAINT_TABLE_FONT_ROWS];
        int text = 0;
        // The start-up fonts must be checked before the update runs, because the update overwrites
        // g_paint_table_text_height: for setting 0 in language 3 it goes from 36 to 35.
        n = paint_init_table_font_rows(in, table, &text);
        expect_fonts(table, n);
        EXPECT_EQ(text, g_paint_table_text_height);

        paint_update_table_fonts();
        n = paint_update_table_font_rows(in, table, &text);
        expect_fonts(table, n);
        EXPECT_EQ(text, g_paint_table_text_height);
    }
}

// Both handles are kept from the first call, so the second call can be judged by what became of
// each: one must be unchanged and the other dead.
TEST_F(PaintFonts, JapaneseUiFontMadeOnceOthersReplaced)
{
    g_cfg_ui_language = 12;
    strcpy(g_cfg_language, "11");
    paint_create_fonts();
    HFONT japanese = g_paint_font_japanese, text = g_paint_font_text;
    ASSERT_NE(nullptr, japanese);
    paint_create_fonts();
    EXPECT_EQ(japanese, g_paint_font_japanese);
    LOGFONTA lf;
    EXPECT_EQ((int)sizeof lf, GetObjectA(japanese, sizeof lf, &lf)); // still alive
    EXPECT_EQ(0, GetObjectA(text, sizeof lf, &lf)); // the old text font was deleted
    EXPECT_NE(nullptr, g_paint_font_text);

    // Before the main window exists the table font is sized for the window
    // it is about to get, not for an empty rectangle.
    g_tbl_main_window = nullptr;
    paint_init_table_fonts();
    // An empty rectangle would give 27 x 0 / 400 = 0, so any real window height passes this bound
    // with room to spare.
    EXPECT_GT(g_paint_table_text_height, 20);

    // All three makers have now run, so the delete has the table fonts to clear as well as the
    // main set.
    paint_init_table_fonts();
    paint_update_table_fonts();
    paint_delete_fonts();
    for (int i = 0; i < PAINT_FONT_SLOT_COUNT; i++)
        EXPECT_EQ(nullptr, *paint_font_slot(i));
    // The font that paint_create_fonts spares must still go at shutdown: its slot is null and its
    // handle is dead.
    EXPECT_EQ(0, GetObjectA(japanese, sizeof lf, &lf));
}

} // namespace
