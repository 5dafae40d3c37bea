// The language choice as start-up runs it: the real start-up and language
// code with the platform stand-ins (boxes recorded, system language set by
// the test), a program folder on disk with its "languages" folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "app/app_main.h"
#include "core/lang_table.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"

namespace {

// Runs app_init_instance on a language list and catalogues that a test writes or copies, then
// checks the outcome through the recorded boxes and the program's globals. The files and
// g_fake.language have to be in place before start(), which makes the choice from them. Start-up
// either returns 1 and goes on, or returns 0 with shutdown done, no main window and a quit message
// posted. The window and the quit message outlive the fixture object, so they are removed before
// the next test.
class LanguageStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateDirectoryA((folder_ / "languages").c_str(), nullptr);
        // The folder is set twice, as the current directory and in g_app_folder, so a lookup by
        // either route lands in the temporary folder.
        ASSERT_TRUE(SetCurrentDirectoryA(folder_.path().c_str()));
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.path().c_str());
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
    }
    void TearDown() override
    {
        // A start-up that ended the program has already cleared the handle, so only a window still
        // open is destroyed here.
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
    }
    void file(const char *name, const std::string &text)
    {
        write_file(folder_ / (std::string("languages\\") + name), text);
    }
    int start() { return app_init_instance(GetModuleHandleA(nullptr), SW_SHOWNORMAL); }
    void expect_ended()
    {
        EXPECT_EQ(1, g_app_shutdown_done);
        EXPECT_EQ(nullptr, g_tbl_main_window);
        MSG quit;
        // PM_REMOVE takes WM_QUIT off the thread's queue; left there, it would end a message loop
        // run by a later test in the same process.
        EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    }
    TempFolder folder_;
};

TEST_F(LanguageStartup, ListWithoutEnglishEndsTheProgram)
{
    // The literal is split after \xE7 because a hex escape takes every hex digit that follows and
    // would swallow the "a" of "ais".
    file("languages.txt", "Fran\xE7" "ais|0c\n");
    // A catalogue's file name is its list code plus "c", so code 0c gives 0cc. French is present
    // here, yet start-up ends, because English must be listed.
    file("0cc", "AE001\tErreur\n");
    EXPECT_EQ(0, start());
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Missing or corrupt language file. Program aborting.", g_fake.boxes[0].text);
    EXPECT_EQ("Error", g_fake.boxes[0].caption);
    EXPECT_EQ((UINT)MB_OK, g_fake.boxes[0].type);
    expect_ended();
}

TEST_F(LanguageStartup, MissingEnglishCatalogueEndsTheProgram)
{
    // The list is good but 09c does not exist, so this failure comes after the list is read and
    // also sets g_cfg_fatal_error.
    file("languages.txt", "English|09\n");
    EXPECT_EQ(0, start());
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Error accessing English language file. Program aborting.", g_fake.boxes[0].text);
    EXPECT_EQ("Error", g_fake.boxes[0].caption);
    EXPECT_EQ(1, g_cfg_fatal_error);
    expect_ended();
}

TEST_F(LanguageStartup, WindowsLanguageIsChosenWhenInstalled)
{
    file("languages.txt", "English|09\nFran\xE7" "ais|0c\n");
    file("09c", "AE001\tError\nAA004\tPlay Bridge!\n");
    file("0cc", "AE001\tErreur\nAA004\tJouez au bridge !\n");
    // 0x040C is French (France): its primary language part, 0x0C, becomes the code 0c, which the
    // list holds.
    g_fake.language = 0x040C;
    ASSERT_EQ(1, start());
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_STREQ("0c", g_cfg_language);
    EXPECT_STREQ("Erreur", g_cfg_caption_error);
    EXPECT_STREQ("Jouez au bridge !", g_cfg_lobby_captions[0]);
    EXPECT_EQ(3, g_cfg_ui_language);
}

TEST_F(LanguageStartup, OtherWindowsLanguageGetsEnglishWithANotice)
{
    file("languages.txt", "English|09\nFran\xE7" "ais|0c\n");
    file("09c", "AE001\tError\n");
    file("0cc", "AE001\tErreur\n");
    // 0x0407 is German; its code 07 is not in the list and is the one the notice quotes.
    g_fake.language = 0x0407;
    ASSERT_EQ(1, start()) << "the notice does not stop start-up";
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("This program is not available in your PC's default language (07). "
              "English will be used instead.",
              g_fake.boxes[0].text);
    EXPECT_STREQ("09", g_cfg_language);
}

TEST_F(LanguageStartup, ShippedCatalogueServesStartUp)
{
    copy_folder(source_languages_folder(), folder_ / "languages");
    ASSERT_EQ(1, start());
    EXPECT_TRUE(g_fake.boxes.empty());
    char text[500] = "";
    EXPECT_EQ(0, lang_text("AE011", text, sizeof text));
    EXPECT_NE(nullptr, strstr(text, "800"));
    EXPECT_STREQ("South", g_app_seat_names[1]);
}

TEST_F(LanguageStartup, ReloadWithoutEnglishClosesTheMainWindow)
{
    copy_folder(source_languages_folder(), folder_ / "languages");
    ASSERT_EQ(1, start());
    ASSERT_NE(nullptr, g_tbl_main_window);
    // Replaces the copied list after a good start, so the reload meets a list without English
    // while the main window is open.
    file("languages.txt", "Deutsch|07\n");
    cfg_load_languages();
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Missing or corrupt language file. Program aborting.", g_fake.boxes[0].text);
    expect_ended();
}

TEST_F(LanguageStartup, MovieLanguageChangesRankLettersOnly)
{
    copy_folder(source_languages_folder(), folder_ / "languages");
    ASSERT_EQ(1, start());
    char name[20] = "deutsch";
    EXPECT_EQ(5, cfg_select_language_by_name(name));
    // A letter's position in the string is its rank: 10 is Z, 11 B, 12 D, 13 K and 14 A.
    EXPECT_STREQ(" 123456789ZBDKA", g_app_rank_letters);
    EXPECT_STREQ("South", g_app_seat_names[1]) << "the catalogue's seat names win";
    EXPECT_EQ(3, g_cfg_ui_language);
    EXPECT_NE(nullptr, g_tbl_main_window);
    EXPECT_TRUE(g_fake.boxes.empty());
}

TEST_F(LanguageStartup, FontsFollowTheCatalogue)
{
    file("languages.txt", "English|09\nJapanese|11\n");
    file("09c", "AE001\tError\n");
    file("11c", "AE001\tError\n");
    g_fake.language = 0x0411;
    ASSERT_EQ(1, start());
    EXPECT_EQ(12, g_cfg_ui_language);
    struct Case {
        HFONT font;
        LONG height, weight;
    } cases[] = {{g_cfg_banner_font, 40, 800}, {g_cfg_title_font, 28, 800},
                 {g_cfg_dialog_font, 12, 400}};
    for (const Case &c : cases) {
        LOGFONTA lf = {};
        // GetObjectA returns 0 for a null handle, so a font that was not created fails here rather
        // than as a wrong height.
        ASSERT_TRUE(GetObjectA(c.font, sizeof lf, &lf));
        EXPECT_EQ(c.height, lf.lfHeight);
        EXPECT_EQ(c.weight, lf.lfWeight);
        EXPECT_EQ(SHIFTJIS_CHARSET, lf.lfCharSet);
        EXPECT_STREQ(g_lang_japanese_face, lf.lfFaceName);
    }
}

}  // namespace
