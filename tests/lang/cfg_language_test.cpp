// Language choice: the list file, the choice by system language and by the
// stored code, the missing-English paths, labels, and the movie's choice of
// the built-in language by name. Boxes are recorded by the stand-ins.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/lang_table.h"
#include "settings/cfg_language.h"
#include "tests/lang/lang_test_support.h"

namespace {

const char k_sep[] =
#ifdef _WIN32
    "\\";
#else
    "/";
#endif

class LanguageChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_clear_platform_calls();
        // With -1 the load chooses by the system code. Tests set -2 to have it use the code stored
        // in g_cfg_language, or a list index to name an entry directly.
        g_cfg_language_choice = -1;
        g_cfg_language[0] = '\0';
        g_cfg_fatal_error = 0;
        g_cfg_ui_language = 3;
        // Both tables are emptied, or a key missing from this test's catalogues could be answered
        // by the test before.
        lang_free_table(&g_lang_current_table);
        lang_free_table(&g_lang_english_table);
    }
    void TearDown() override
    {
        lang_free_table(&g_lang_current_table);
        lang_free_table(&g_lang_english_table);
        g_cfg_language_choice = -1;
        g_cfg_ui_language = 3;
        g_cfg_fatal_error = 0;
    }
    // The path is relative and load() passes ".", so both depend on the current directory being
    // the test's own folder.
    void list(const std::string &text) { test_write_file("languages/languages.txt", text); }
    void catalogue(const char *code, const std::string &text)
    {
        // The code is followed by a fixed "c": "0c" is written to languages/0cc.
        test_write_file(std::string("languages/") + code + "c", text);
    }
    int load(const char *system_code) { return cfg_load_languages_from(".", system_code); }
    static std::string text(const char *key)
    {
        // The result of lang_text is dropped; the preset "(none)" makes a key that wrote nothing
        // visible in the failed comparison.
        char out[200] = "(none)";
        lang_text(key, out, sizeof out);
        return out;
    }
    TempFolder folder;
};

TEST_F(LanguageChoice, SystemCodeOfLanguageId)
{
    // Two characters and the NUL.
    char code[3];
    struct Case {
        unsigned id;
        const char *code;
    } cases[] = {{0x0409, "09"}, {0x0411, "11"}, {0x0804, "04"}, {0x040C, "0c"}, {0x7, "7"}};
    for (const Case &c : cases) {
        cfg_language_code_of(c.id, code);
        EXPECT_STREQ(c.code, code);
    }
}

TEST_F(LanguageChoice, SystemLanguageIsTakenWhenInstalled)
{
    list("English|09\nFran\xE7" "ais|0c\n");
    catalogue("09", "AA001\tHello\nAA002\tEnglish only\n");
    catalogue("0c", "AA001\tBonjour\n");
    // The system code is upper case and the list's is lower case: the match ignores case, and
    // g_cfg_language takes the list's spelling.
    ASSERT_EQ(1, load("0C"));
    EXPECT_TRUE(g_test_boxes.empty());
    EXPECT_EQ(2, g_cfg_language_count);
    EXPECT_EQ(0, g_cfg_english_index);
    EXPECT_EQ(1, g_cfg_language_choice);
    EXPECT_STREQ("0c", g_cfg_language);
    EXPECT_STREQ("Fran\xE7" "ais", g_cfg_language_names[1]);
    EXPECT_EQ("Bonjour", text("AA001"));
    // Key AA002 is only in the English catalogue, so this text shows the fallback from the chosen
    // table to the English one.
    EXPECT_EQ("English only", text("AA002"));
    EXPECT_EQ(0, g_cfg_fatal_error);
    EXPECT_EQ(1, g_test_font_calls);
}

TEST_F(LanguageChoice, UninstalledSystemLanguageFallsBackWithMessage)
{
    list("English|09\nFran\xE7" "ais|0c\n");
    catalogue("09", "AA001\tHello\n");
    catalogue("0c", "AA001\tBonjour\n");
    ASSERT_EQ(1, load("07"));
    ASSERT_EQ(1u, g_test_boxes.size());
    EXPECT_EQ("This program is not available in your PC's default language (07). "
              "English will be used instead.",
              g_test_boxes[0]);
    EXPECT_EQ(0, g_cfg_language_choice);
    EXPECT_STREQ("09", g_cfg_language);
    EXPECT_EQ("Hello", text("AA001"));
}

TEST_F(LanguageChoice, StoredCodeChoosesSilently)
{
    list("english|09\nDeutsch|07\n");   // "english" in lower case counts
    catalogue("09", "AA001\tHello\n");
    catalogue("07", "AA001\tHallo\n");
    g_cfg_language_choice = -2;
    strcpy(g_cfg_language, "0c");       // not installed: English, no box
    // German is installed and is the system language, yet English is chosen: a stored code
    // replaces the system code even when it matches nothing.
    ASSERT_EQ(1, load("07"));
    EXPECT_TRUE(g_test_boxes.empty());
    EXPECT_STREQ("09", g_cfg_language);
    EXPECT_EQ(0, g_cfg_language_choice);

    // The load has overwritten the choice with an index, so -2 must be set again before the second
    // round.
    g_cfg_language_choice = -2;
    strcpy(g_cfg_language, "07");
    ASSERT_EQ(1, load("09"));
    EXPECT_TRUE(g_test_boxes.empty());
    EXPECT_EQ(1, g_cfg_language_choice);
    EXPECT_EQ("Hallo", text("AA001"));
}

TEST_F(LanguageChoice, MissingOrCorruptListEndsTheProgram)
{
    // The case without a file has to come first, since each later round leaves its list on disk.
    // "Englisch|09" has the right code but still fails: English is found by its name, not by its
    // code.
    const char *lists[] = {nullptr, "", "Deutsch|07\n", "Englisch|09\n"};
    for (const char *l : lists) {
        SCOPED_TRACE(l ? l : "(no file)");
        test_clear_platform_calls();
        if (l)
            list(l);
        EXPECT_EQ(0, load("09"));
        ASSERT_EQ(1u, g_test_boxes.size());
        EXPECT_EQ("Missing or corrupt language file. Program aborting.", g_test_boxes[0]);
        EXPECT_EQ(0, g_test_font_calls);
    }
}

TEST_F(LanguageChoice, UnusableEnglishCatalogueIsFatal)
{
    list("English|09\n");
    for (const char *content : {"(none)", ""}) {
        SCOPED_TRACE(content);
        test_clear_platform_calls();
        // Cleared in each round, or the flag from the first would let the second pass without
        // setting it.
        g_cfg_fatal_error = 0;
        if (strcmp(content, "(none)") != 0)
            catalogue("09", content);
        load("09");
        ASSERT_FALSE(g_test_boxes.empty());
        // Only the first box is pinned, so others may follow it.
        EXPECT_EQ("Error accessing English language file. Program aborting.", g_test_boxes[0]);
        EXPECT_EQ(1, g_cfg_fatal_error);
    }
}

TEST_F(LanguageChoice, MissingChosenCatalogueUsesEnglish)
{
    list("English|09\nFran\xE7" "ais|0c\n");
    catalogue("09", "AA001\tHello\n");
    ASSERT_EQ(1, load("0c"));
    ASSERT_EQ(1u, g_test_boxes.size());
    EXPECT_EQ("Error accessing Fran\xE7" "ais language file. English will be used.", g_test_boxes[0]);
    EXPECT_STREQ("09", g_cfg_language);
    EXPECT_EQ(0, g_cfg_language_choice);
    // The chosen table stays empty after the fallback; the English table alone answers the text
    // below.
    EXPECT_EQ(0, g_lang_current_table.count);
    EXPECT_EQ("Hello", text("AA001"));
}

TEST_F(LanguageChoice, CodesFromTheListStayInTheLanguagesFolder)
{
    // A code is two characters after the '|'; one that would not make a
    // plain file name never reaches the file system.
    list("English|09\nSneaky|..\nSlash|/x\n");
    catalogue("09", "AA001\tHello\n");
    // Code ".." plus "c" names this very file, so if the code were used, AA001 would read
    // "escaped".
    test_write_file("languages/..c", "AA001\tescaped\n");
    // Index 1 picks the ".." entry directly, without a match by system code.
    g_cfg_language_choice = 1;
    ASSERT_EQ(1, load("09"));
    EXPECT_STREQ("..", g_cfg_language_codes[1]);
    EXPECT_STREQ("/x", g_cfg_language_codes[2]);
    EXPECT_STREQ("09", g_cfg_language);
    EXPECT_EQ("Hello", text("AA001"));
}

TEST_F(LanguageChoice, ListLimits)
{
    std::string l = "English|09\n" + std::string(40, 'N') + "|0c\n\n";
    // With the three lines above, the list has 123 entries, more than the table takes. Codes run
    // from 10 to 89, so each has two characters.
    for (int i = 0; i < 120; i++)
        l += "L" + std::to_string(i) + "|" + std::to_string(10 + i % 80) + "\n";
    list(l);
    EXPECT_EQ(0, cfg_read_language_list(("languages" + std::string(k_sep) + "languages.txt").c_str(), "09"));
    EXPECT_EQ(CFG_MAX_LANGUAGES, g_cfg_language_count);
    // The name of 40 letters is cut to 29, and its code is still read from after the '|'.
    EXPECT_EQ(std::string(29, 'N'), g_cfg_language_names[1]);
    EXPECT_STREQ("0c", g_cfg_language_codes[1]);
    EXPECT_STREQ("", g_cfg_language_names[2]) << "an empty line is an entry";
    EXPECT_STREQ("", g_cfg_language_codes[2]);
    EXPECT_EQ(0, g_cfg_language_choice);
}

TEST_F(LanguageChoice, LabelsTakeCatalogueTextsThatFit)
{
    list("English|09\n");
    // A text of 48 characters is taken and one of 49 is not. The longer one is left out whole, so
    // the built-in "Play Bridge!" stays instead of a cut text.
    catalogue("09", "AA004\t" + std::string(49, 'x') + "\n" +   // too long for 50 bytes
                    "AA005\t" + std::string(48, 'y') + "\n" +   // fits
                    "A0205\tSecret\nAE001\tFehler\nAL002\tTable chat\n");
    // The built-in texts are there before any load.
    EXPECT_STREQ("Velmora", g_cfg_lobby_captions[50]);
    ASSERT_EQ(1, load("09"));
    // One key can fill several captions: AA004 serves 0 to 4 and AA005 serves 5 to 12.
    for (int i = 0; i < 5; i++)
        EXPECT_STREQ("Play Bridge!", g_cfg_lobby_captions[i]);
    for (int i = 5; i < 13; i++)
        EXPECT_EQ(std::string(48, 'y'), g_cfg_lobby_captions[i]);
    EXPECT_STREQ("Vugraph Theatre", g_cfg_lobby_captions[13]);
    EXPECT_STREQ("Velmora", g_cfg_lobby_captions[52]);      // no AC004: built-in stays
    EXPECT_STREQ("Help me find a game!", g_cfg_lobby_captions[53]);
    EXPECT_STREQ("Secret", g_cfg_level_names[0]);
    EXPECT_STREQ("Fehler", g_cfg_caption_error);
    EXPECT_STREQ("Message", g_cfg_caption_message);
    EXPECT_STREQ("Table chat", g_cfg_voice_event_names[0]);
    EXPECT_STREQ("Lobby", g_cfg_table_type_names[0]);
    EXPECT_STREQ("Total points", g_cfg_table_type_names[1]);
    EXPECT_STREQ("Team Match", g_cfg_table_type_names[9]);
    EXPECT_STREQ("Message", g_cfg_sound_event_names[19]);
    EXPECT_EQ(3, g_cfg_ui_language);
}

TEST_F(LanguageChoice, JapaneseCatalogueSwitchesDoubleByteText)
{
    list("English|09\nJapanese|11\n");
    catalogue("09", "AA001\tHello\n");
    // In Shift-JIS 0x83 is a lead byte and takes the "{" after it as its second half, so no "{1}"
    // is left to replace. Read byte by byte, the text would come out as 0x83 and "x".
    catalogue("11", "AA001\t\x83{1}\n");
    ASSERT_EQ(1, load("11"));
    EXPECT_STREQ("11", g_cfg_language);
    EXPECT_EQ(12, g_cfg_ui_language);
    char text[20], out[20];
    ASSERT_EQ(0, lang_text("AA001", text, sizeof text));
    EXPECT_EQ(0, lang_format1(text, out, sizeof out, "x"));
    EXPECT_STREQ("\x83{1}", out);
}

TEST_F(LanguageChoice, MovieChoosesBuiltInLanguageByName)
{
    list("English|09\n");
    catalogue("09", "AA001\tHello\n");
    ASSERT_EQ(1, load("09"));
    // The load makes platform calls of its own; clearing them lets the counts below belong to the
    // choice by name alone.
    test_clear_platform_calls();

    char name[20] = "deutsch";
    EXPECT_EQ(5, cfg_select_language_by_name(name));
    EXPECT_STREQ("DEUTSCH", name) << "upper-cased in place";
    EXPECT_STREQ(" 123456789ZBDKA", g_app_rank_letters);
    // This catalogue has no seat names, so the built-in German ones show. Seats count from 1,
    // South, to 4, East.
    EXPECT_STREQ("S\xFC" "d", g_app_seat_names[1]);
    EXPECT_STREQ("Ost", g_app_seat_names[4]);
    EXPECT_EQ(3, g_cfg_ui_language) << "the labels bring the number back";
    EXPECT_EQ(1, g_test_selected_hook_calls);
    EXPECT_EQ(1, g_test_redraw_calls);

    char french[20] = "fran\xE7" "ais";
    EXPECT_EQ(4, cfg_select_language_by_name(french));
    EXPECT_STREQ(" 123456789TVDRA", g_app_rank_letters);

    // An unknown name returns 0 and leaves the French letters from the step above. "Francais"
    // without the cedilla is unknown too.
    for (const char *other : {"Francais", "Klingon", ""}) {
        SCOPED_TRACE(other);
        char buffer[20];
        // The name is copied because the function upper-cases its argument in place, which a
        // string literal does not allow.
        strcpy(buffer, other);
        test_clear_platform_calls();
        EXPECT_EQ(0, cfg_select_language_by_name(buffer));
        EXPECT_STREQ(" 123456789TVDRA", g_app_rank_letters);
        EXPECT_EQ(0, g_test_selected_hook_calls);
    }
}

TEST_F(LanguageChoice, CatalogueSeatNamesWinOverBuiltIn)
{
    list("English|09\n");
    // Keys A0010 to A0013 fill seats 1 to 4 and replace the Greek names that the choice by name
    // would bring.
    catalogue("09", "A0010\tSouth\nA0011\tWest\nA0012\tNorth\nA0013\tEast\n");
    ASSERT_EQ(1, load("09"));
    char name[20] = "Greek";
    EXPECT_EQ(10, cfg_select_language_by_name(name));
    EXPECT_STREQ("South", g_app_seat_names[1]);
    EXPECT_STREQ("East", g_app_seat_names[4]);
    EXPECT_STREQ(" 123456789TJQKA", g_app_rank_letters);
    // The fixture does not restore the built-in language, so the test goes back to English itself.
    char back[20] = "English";
    cfg_select_language_by_name(back);
}

}  // namespace
