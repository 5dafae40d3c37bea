// Catalogue loader, lookup, placeholder formatter and character sets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/lang_table.h"
#include "settings/cfg_settings.h"
#include "tests/lang/lang_test_support.h"

namespace {

// Tests the text catalogues from file to screen text: loading lines of key, TAB and text into a
// table, looking a key up with English as the fallback, filling numbered placeholders, choosing a
// character set and splitting a file into lines. The fixture empties the two global tables and
// sets the interface language before and after each of its tests, since lang_text and the
// formatter read that shared state. Catalogue files are written into a temporary folder and loaded
// by prefix, code and suffix. The tests outside the fixture set the globals they need themselves.
class LangTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        lang_free_table(&g_lang_current_table);
        lang_free_table(&g_lang_english_table);
        g_cfg_ui_language = 3;
    }
    void TearDown() override
    {
        lang_free_table(&table);
        lang_free_table(&g_lang_current_table);
        lang_free_table(&g_lang_english_table);
        g_cfg_ui_language = 3;
    }
    // The file name is prefix, code and suffix joined, so the default code reads "cat09c". Loading
    // goes into the fixture's own table, not into the global ones.
    int load(const std::string &bytes, const char *code = "09")
    {
        test_write_file(std::string("cat") + code + "c", bytes);
        return lang_load_table(code, &table, "cat", "c");
    }
    TempFolder folder;
    LanguageTable table{};
};

TEST_F(LangTable, KeepsOnlyKeyTabTextLines)
{
    // The lines mix all three endings, CR LF, LF and CR alone. The "#" and "%" lines have a TAB in
    // the right place, so only their first character can exclude them.
    const std::string bytes =
        "AA004\tPlay Bridge!\r\n"   // kept; the CR LF pair gives an empty line
        "AA005 no tab\n"            // blank instead of TAB
        "AA06\tfifth is tab\n"      // TAB is the fifth character
        "#A007\tcomment\r"
        "%A008\tcomment\n"
        "AA009\t\n"                 // exactly six characters
        "AA010\tX\n"                // seven: kept
        "AA004\tsecond copy\n"      // kept, but the first one wins
        "AA011\tlast line without end";
    ASSERT_EQ(0, load(bytes));
    EXPECT_STREQ("09", table.code);
    // Kept are AA004, AA010, the second AA004 and AA011. Loading does not remove duplicates;
    // lookup returns the first match.
    ASSERT_EQ(4, table.count);
    EXPECT_STREQ("AA004\tPlay Bridge!", table.lines[0]);
    EXPECT_STREQ("AA010\tX", table.lines[1]);
    EXPECT_STREQ("AA011\tlast line without end", table.lines[3]);
    // The slot after the last line is null.
    EXPECT_EQ(nullptr, table.lines[4]);

    char out[50] = "untouched";
    EXPECT_EQ(0, lang_lookup(&table, nullptr, "AA004", out, sizeof out));
    EXPECT_STREQ("Play Bridge!", out);
    // AA009 had a key and a TAB but no text, so it was never stored and counts as unknown.
    EXPECT_EQ(-2, lang_lookup(&table, nullptr, "AA009", out, sizeof out));
    EXPECT_EQ(-2, lang_lookup(&table, nullptr, "aa004", out, sizeof out)) << "keys are case-sensitive";
}

TEST_F(LangTable, LoadResultCodes)
{
    EXPECT_EQ(LANG_NULL_CODE, lang_load_table(nullptr, &table, "", ""));
    EXPECT_EQ(LANG_LONG_CODE, lang_load_table("123", &table, "", ""));
    EXPECT_EQ(LANG_NULL_TABLE, lang_load_table("09", nullptr, "", ""));

    // Fills the table first, so that the failed loads below have something they could wrongly
    // erase.
    ASSERT_EQ(0, load("AA001\tkept\n"));
    // A missing or empty file leaves the table as it was.
    EXPECT_EQ(LANG_NO_FILE, lang_load_table("0c", &table, "cat", "c"));
    test_write_file("cat0cc", "");
    EXPECT_EQ(LANG_NO_FILE, lang_load_table("0c", &table, "cat", "c"));
    EXPECT_EQ(1, table.count);
    EXPECT_STREQ("09", table.code);

    // Null prefix and suffix count as empty.
    test_write_file("11", "AB001\tx\n");
    EXPECT_EQ(0, lang_load_table("11", &table, nullptr, nullptr));
    // A successful load replaces the old contents: the line loaded under code 09 is gone and the
    // count is 1 again, not 2.
    EXPECT_STREQ("11", table.code);
    EXPECT_EQ(1, table.count);
}

TEST_F(LangTable, FullTableKeepsFirstLinesAndSaysSo)
{
    std::string bytes;
    // Adding 10000 and dropping the first digit pads the number to four places: 42 gives 10042,
    // then "K0042". Keys must have exactly five characters to be kept.
    for (int i = 0; i < 6000; i++)
        bytes += "K" + std::to_string(10000 + i).substr(1) + "\tline " + std::to_string(i) + "\n";
    EXPECT_EQ(LANG_TABLE_FULL, load(bytes));
    EXPECT_EQ(LANG_MAX_LINES, table.count);
    EXPECT_STREQ("K4998\tline 4998", table.lines[4998]);
    // The last line kept is number 4998 and the next slot stays null, so 4,999 lines fit and the
    // array still has its null end.
    EXPECT_EQ(nullptr, table.lines[4999]);
}

TEST_F(LangTable, OverlongLineIsCutNotOverflowed)
{
    std::string text(7000, 'x');
    ASSERT_EQ(0, load("AA001\t" + text + "\nAA002\tnext\n"));
    ASSERT_EQ(2, table.count);
    EXPECT_EQ(size_t(LANG_LINE_SIZE - 1), strlen(table.lines[0]));
    // The rest of the overlong line is thrown away, not stored as a line of its own, so AA002
    // follows directly.
    EXPECT_STREQ("AA002\tnext", table.lines[1]);
}

TEST_F(LangTable, LookupFallsBackToEnglish)
{
    test_write_file("l0cc", "AA001\tfrancais\nAA003\tbien trop long pour le tampon\n");
    test_write_file("l09c", "AA001\tenglish\nAA002\tonly english\nAA003\tshort\nAA004\ttoo long as well\n");
    ASSERT_EQ(0, lang_load_table("0c", &g_lang_current_table, "l", "c"));
    ASSERT_EQ(0, lang_load_table("09", &g_lang_english_table, "l", "c"));

    // Result 0 means found in the first table, 1 found in the English one, -1 found but too long,
    // -2 unknown key, -5 a key that is not five characters, -6 no usable output. On a negative
    // result the output keeps its old text.
    struct Case {
        const char *key;
        int limit;
        int result;
        const char *out;
    } cases[] = {
        {"AA001", 50, 0, "francais"},
        {"AA002", 50, 1, "only english"},
        {"AA003", 10, 1, "short"},          // current text too long: English one fits
        {"AA004", 10, -1, "untouched"},     // held, but too long everywhere
        {"AA009", 50, -2, "untouched"},
        {"AA01", 50, -5, "untouched"},
        {"AA0011", 50, -5, "untouched"},
        {"", 50, -5, "untouched"},
        {nullptr, 50, -5, "untouched"},
        {"AA001", 0, -6, "untouched"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key ? c.key : "(null)");
        char out[50] = "untouched";
        // Passes the case's limit, not the real buffer size, so short limits can be tried while an
        // overrun would still land inside the 50 bytes.
        EXPECT_EQ(c.result, lang_lookup(&g_lang_current_table, &g_lang_english_table, c.key, out, c.limit));
        EXPECT_STREQ(c.out, out);
    }
    char out[10] = "untouched";
    // With no table at all the result is -4; one table, either of them, is enough.
    EXPECT_EQ(-4, lang_lookup(nullptr, nullptr, "AA001", out, 10));
    EXPECT_EQ(-6, lang_lookup(&g_lang_current_table, nullptr, "AA001", nullptr, 10));
    EXPECT_EQ(1, lang_lookup(nullptr, &g_lang_english_table, "AA001", out, 10));
    EXPECT_STREQ("english", out);
}

TEST_F(LangTable, TextCopiesAtMostSizeLessTwo)
{
    test_write_file("t09c", "AB008\t12345678\nAB009\t123456789\n");
    ASSERT_EQ(0, lang_load_table("09", &g_lang_english_table, "t", "c"));
    char out[10] = "built-in";
    // The current table is empty here, so the text comes from the English one and the result is 1.
    EXPECT_EQ(1, lang_text("AB008", out, 10));
    EXPECT_STREQ("12345678", out);
    strcpy(out, "built-in");
    // Nine characters and the terminator would fit in 10 bytes, but the limit is size less two, so
    // 8 is the longest text accepted. The caller's built-in text survives the refusal and can be
    // shown instead.
    EXPECT_EQ(-1, lang_text("AB009", out, 10));
    EXPECT_STREQ("built-in", out);
    char big[1000];
    EXPECT_EQ(1, lang_text("AB009", big, 0)) << "size 0 means 1,000";
    EXPECT_STREQ("123456789", big);
}

TEST_F(LangTable, FreeEmptiesTheTable)
{
    ASSERT_EQ(0, load("AA001\tx\n"));
    lang_free_table(&table);
    EXPECT_EQ(0, table.count);
    EXPECT_EQ('\0', table.code[0]);
    EXPECT_EQ(nullptr, table.lines[0]);
    // Freeing a null table must do nothing.
    lang_free_table(nullptr);
}

TEST(LangFormat, Placeholders)
{
    g_cfg_ui_language = 3;
    const char *args[12] = {"one", "two", "three", "4", "5", "6", "7", "8", "9", "10", "11", "twelve"};
    // Result 1 reports a placeholder that got no argument; it is left out of the output. Braces
    // that do not start a placeholder, such as {}, {x} and {0}, stay as text with result 0, while
    // {r} and {N} are removed and give 1. Reading the number stops at the first other character,
    // so {1abc} is argument 1.
    struct Case {
        const char *text;
        int count;
        int result;
        const char *out;
    } cases[] = {
        {"{1} and {2}", 2, 0, "one and two"},
        {"{1} and {2}", 1, 1, "one and "},
        {"{2}{1}{2}", 2, 0, "twoonetwo"},
        {"a {} b", 0, 0, "a {} b"},
        {"a {x} b", 0, 0, "a {x} b"},
        {"a {0} b", 0, 0, "a {0} b"},
        {"{12}!", 12, 0, "twelve!"},
        {"{12}!", 10, 1, "!"},
        {"{1abc}", 1, 0, "one"},
        {"x{r}y{N}z", 12, 1, "xyz"},
        {"open {1", 1, 0, "open "},
        {"no braces", 0, 0, "no braces"},
        {"}{1}}", 1, 0, "}one}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        char out[100] = "";
        // The array always holds 12 arguments; the count passed decides which may be used, so {12}
        // with a count of 10 is missing.
        EXPECT_EQ(c.result, lang_format(c.text, out, sizeof out, args, c.count));
        EXPECT_STREQ(c.out, out);
    }
    const char *with_null[2] = {"a", nullptr};
    char out[20];
    // A null argument counts as missing even when it lies within the count.
    EXPECT_EQ(1, lang_format("{1}{2}", out, sizeof out, with_null, 2));
    EXPECT_STREQ("a", out);
}

TEST(LangFormat, FamilyPassesItsArguments)
{
    char out[100];
    EXPECT_EQ(0, lang_format1("<{1}>", out, sizeof out, "a"));
    EXPECT_STREQ("<a>", out);
    EXPECT_EQ(0, lang_format2("{2}{1}", out, sizeof out, "a", "b"));
    EXPECT_STREQ("ba", out);
    EXPECT_EQ(0, lang_format5("{5}{4}{3}{2}{1}", out, sizeof out, "a", "b", "c", "d", "e"));
    EXPECT_STREQ("edcba", out);
    // {10} must be read as ten; reading one digit would print the first argument instead.
    EXPECT_EQ(0, lang_format10("{9}{10}", out, sizeof out, "1", "2", "3", "4", "5", "6", "7",
                               "8", "9", "ten"));
    EXPECT_STREQ("9ten", out);
}

TEST(LangFormat, LimitsAndBadArguments)
{
    char out[8] = "keep";
    // Bad arguments give -1 before anything is written, so the buffer still says "keep".
    EXPECT_EQ(-1, lang_format(nullptr, out, sizeof out, nullptr, 0));
    EXPECT_EQ(-1, lang_format("x", nullptr, 8, nullptr, 0));
    EXPECT_EQ(-1, lang_format("x", out, 0, nullptr, 0));
    EXPECT_STREQ("keep", out);

    // The output is cut to size - 1.
    EXPECT_EQ(0, lang_format1("{1} world", out, sizeof out, "hello"));
    EXPECT_STREQ("hello w", out);

    // The work area holds 9,999 characters.
    static char big[20000];
    std::string text(10000, 'a');
    EXPECT_EQ(1, lang_format(text.c_str(), big, sizeof big, nullptr, 0));
    EXPECT_EQ(size_t(9999), strlen(big));
    std::string arg(9990, 'b');
    // 10 characters and 9,990 more make 10,000, one above the work area. The argument is then left
    // out whole, not cut, and the result is 1.
    EXPECT_EQ(1, lang_format1("0123456789{1}", big, sizeof big, arg.c_str()));
    EXPECT_STREQ("0123456789", big);
}

TEST(LangFormat, ShiftJisTrailBytesStayTextOnlyInJapanese)
{
    // 0x83 0x7B and 0x83 0x7D are Shift-JIS characters whose second byte is
    // '{' or '}'.
    const char *text = "\x83{1}|{1\x83}x}";
    char out[50];
    // In Japanese a lead byte takes the next byte with it. The first "{" is therefore text, and
    // the "}" after the second 0x83 does not close the placeholder, which runs on to the last "}".
    g_cfg_ui_language = 12;
    EXPECT_EQ(0, lang_format1(text, out, sizeof out, "A"));
    EXPECT_STREQ("\x83{1}|A", out);
    g_cfg_ui_language = 3;
    EXPECT_EQ(0, lang_format1(text, out, sizeof out, "A"));
    // In a single-byte language each brace counts, so both placeholders close early and "x}" is
    // left over. The literal is split because A is a hex digit and would be read as part of the
    // \x83 escape.
    EXPECT_STREQ("\x83" "A|Ax}", out);
    EXPECT_TRUE(lang_is_lead_byte(0x81));
    EXPECT_TRUE(lang_is_lead_byte(0xFC));
    EXPECT_FALSE(lang_is_lead_byte(0xA0));
    EXPECT_FALSE(lang_is_lead_byte('{'));
}

TEST(LangCharset, ByCatalogueCode)
{
    struct Case {
        const char *code;
        int charset;
        const char *face;
    } cases[] = {
        {"11", 128, "MS PGothic"}, {"0D", 177, "Arial"}, {"0d", 177, "Arial"},
        {"01", 178, "Arial"}, {"1f", 162, "Arial"}, {"08", 161, "Arial"},
        {"04", 134, "Simkai"}, {"FE", 136, "Arial"}, {"19", 204, "Arial"},
        {"02", 204, "Arial"}, {"18", 238, "Arial"}, {"0E", 238, "Arial"},
        {"15", 238, "Arial"}, {"05", 238, "Arial"}, {"1a", 238, "Arial"},
        {"09", 0, "Arial"}, {"0c", 0, "Arial"}, {"", 0, "Arial"}, {"E", 0, "Arial"},
    };
    char face[LANG_FACE_SIZE];
    g_lang_face_name = face;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Reset for each case because lang_charset writes the face name only for some codes; a
        // name left by "11" or "04" would show up in the cases after it.
        strcpy(face, "Arial");
        strcpy(g_cfg_language, c.code);
        EXPECT_EQ(c.charset, lang_charset());
        EXPECT_STREQ(c.face, face);
    }
    // The character set must be returned without a face buffer too. Clearing the pointer also
    // keeps the global from pointing at the local array after the test.
    g_lang_face_name = nullptr;
    strcpy(g_cfg_language, "04");
    EXPECT_EQ(134, lang_charset());
    g_cfg_language[0] = '\0';
}

TEST(LangFile, ReadAndSplit)
{
    TempFolder folder;
    TextFileBuffer file{};
    EXPECT_EQ(0, lang_read_file(&file)) << "no path";
    strcpy(file.path, "none.txt");
    EXPECT_EQ(0, lang_read_file(&file));
    EXPECT_EQ(nullptr, file.text);
    test_write_file("f.txt", "a\r\nb\rc");
    strcpy(file.path, "f.txt");
    // Six bytes means that CR LF was not converted: the file is read as it is.
    ASSERT_EQ(6, lang_read_file(&file));
    std::vector<std::string> lines;
    // The first call takes the text and later calls pass null to go on from there. CR and LF each
    // end a line, so CR LF gives an empty line, which strtok would skip. The lines are copied
    // before lang_free_file releases the text.
    for (char *line = lang_next_line(file.text); line; line = lang_next_line(nullptr))
        lines.push_back(line);
    EXPECT_EQ((std::vector<std::string>{"a", "", "b", "c"}), lines);
    EXPECT_EQ(nullptr, lang_next_line(nullptr));
    lang_free_file(&file);
    EXPECT_EQ(nullptr, file.text);
}

}  // namespace
