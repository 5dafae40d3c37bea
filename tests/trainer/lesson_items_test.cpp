// The rules of items a lesson links to: which names may be opened in which
// play mode, where a name resolves, how an item opens by its extension, and
// the media commands of a video.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "trainer/lesson_items.h"

namespace {

struct NameCase {
    const char *name;
    int mode;
    int network;
    int verdict;
};

// Faults: a path, drive, UNC or ".." name let through to be joined to the
// folder; a program, script or shortcut handed to the shell or the player
// (a deny-list that misses a kind, or no check); an upper-case extension
// refused; server text opening anything but a picture.
TEST(LessonItems, NamesAllowedByModeAndSource)
{
    const NameCase cases[] = {
        {"notes.txt", LESSON_PLAY_SHELL, 0, LESSON_ITEM_OK},
        {"Notes.PDF", LESSON_PLAY_SHELL, 0, LESSON_ITEM_OK},
        {"page.htm", LESSON_PLAY_SHELL, 0, LESSON_ITEM_OK},
        {"clip.avi", LESSON_PLAY_VIDEO, 0, LESSON_ITEM_OK},
        {"CLIP.MPG", LESSON_PLAY_VIDEO, 0, LESSON_ITEM_OK},
        {"chapter2.lin", LESSON_PLAY_BY_EXTENSION, 0, LESSON_ITEM_OK},
        {"hand.BMP", LESSON_PLAY_BY_EXTENSION, 0, LESSON_ITEM_OK},
        {"q1.box", LESSON_PLAY_BY_EXTENSION, 0, LESSON_ITEM_OK},
        {"", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_EMPTY},
        {"..\\secret.txt", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_PATH},
        {"..", LESSON_PLAY_BY_EXTENSION, 0, LESSON_ITEM_REFUSED_PATH},
        {"a..b.lin", LESSON_PLAY_BY_EXTENSION, 0, LESSON_ITEM_REFUSED_PATH},
        {"C:\\x.txt", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_PATH},
        {"C:x.txt", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_PATH},
        {"\\\\server\\share\\x.pdf", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_PATH},
        {"/x.pdf", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_PATH},
        {"sub/x.lin", LESSON_PLAY_BY_EXTENSION, 0, LESSON_ITEM_REFUSED_PATH},
        {"con.txt", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_PATH},
        {"x.pdf::$DATA", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_PATH},
        {"a\"b.avi", LESSON_PLAY_VIDEO, 0, LESSON_ITEM_REFUSED_PATH},
        {"setup.exe", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"run.bat", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"RUN.CMD", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"x.ps1", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"x.vbs", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"x.js", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"x.lnk", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"x.scr", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"x.msi", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"x.hta", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"x.pdf.exe", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"README", LESSON_PLAY_SHELL, 0, LESSON_ITEM_REFUSED_TYPE},
        {"notes.txt", LESSON_PLAY_VIDEO, 0, LESSON_ITEM_REFUSED_TYPE},
        {"clip.exe", LESSON_PLAY_VIDEO, 0, LESSON_ITEM_REFUSED_TYPE},
        {"notes.txt", 7, 0, LESSON_ITEM_REFUSED_TYPE},
        {"notes.txt", LESSON_PLAY_SHELL, 1, LESSON_ITEM_REFUSED_NETWORK},
        {"clip.avi", LESSON_PLAY_VIDEO, 1, LESSON_ITEM_REFUSED_NETWORK},
        {"chapter2.lin", LESSON_PLAY_BY_EXTENSION, 1, LESSON_ITEM_REFUSED_NETWORK},
        {"q1.box", LESSON_PLAY_BY_EXTENSION, 1, LESSON_ITEM_REFUSED_NETWORK},
        {"hand.bmp", LESSON_PLAY_BY_EXTENSION, 1, LESSON_ITEM_OK},
        {"hand.bmp", LESSON_PLAY_SHELL, 1, LESSON_ITEM_REFUSED_NETWORK},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode) + " net " + std::to_string(c.network));
        EXPECT_EQ(c.verdict, lesson_item_name_allowed(c.name, c.mode, c.network));
    }
    EXPECT_EQ(LESSON_ITEM_REFUSED_EMPTY, lesson_item_name_allowed(nullptr, 0, 0));
    const std::string long_name = std::string(300, 'a') + ".txt";
    EXPECT_EQ(LESSON_ITEM_REFUSED_PATH, lesson_item_name_allowed(long_name.c_str(), LESSON_PLAY_SHELL, 0));
}

// Faults: the extension compared with its letter case, or taken from
// anywhere but the end of the name.
TEST(LessonItems, KindByTheLastFourCharacters)
{
    EXPECT_EQ(LESSON_ITEM_PICTURE, lesson_item_kind("hand.bmp"));
    EXPECT_EQ(LESSON_ITEM_PICTURE, lesson_item_kind("HAND.BMP"));
    EXPECT_EQ(LESSON_ITEM_SOUND, lesson_item_kind("applause.Wav"));
    EXPECT_EQ(LESSON_ITEM_QUESTION, lesson_item_kind("q.BOX"));
    EXPECT_EQ(LESSON_ITEM_DOCUMENT, lesson_item_kind("bmp.lin"));
    EXPECT_EQ(LESSON_ITEM_DOCUMENT, lesson_item_kind("x.bmpx"));
    EXPECT_EQ(LESSON_ITEM_DOCUMENT, lesson_item_kind("bmp"));
}

struct PlaceCase {
    int online_home, book;
    const char *code, *current, *name, *path;
};

// Faults: a bare document name resolving the item to the drive root; the
// folder cut at the wrong separator; the book's folder or the online temp
// folder not used; a non-plain book code (from a book file) joined in; a
// path that does not fit written cut.
TEST(LessonItems, PathResolvedAgainstItsFolder)
{
    const PlaceCase cases[] = {
        {0, 0, "", "C:\\lessons\\one.lin", "notes.txt", "C:\\lessons\\notes.txt"},
        {0, 0, "", "lessons\\sub\\one.lin", "clip.avi", "lessons\\sub\\clip.avi"},
        {0, 0, "", "one.lin", "notes.txt", "notes.txt"},
        {0, 0, "", "\\one.lin", "notes.txt", "\\notes.txt"},
        {0, 0, "", "", "notes.txt", "notes.txt"},
        {0, 1, "BASICS", "C:\\x\\one.lin", "notes.txt", "hands\\BASICS\\notes.txt"},
        {1, 1, "BASICS", "C:\\x\\one.lin", "notes.txt", "temp\\notes.txt"},
        {0, 1, "..", "C:\\x\\one.lin", "notes.txt", ""},
        {0, 1, "a\\b", "C:\\x\\one.lin", "notes.txt", ""},
        {0, 0, "", "C:\\lessons\\one.lin", "..\\x.txt", ""},
        {0, 0, "", "C:\\lessons\\one.lin", "C:\\x.txt", ""},
    };
    for (const PlaceCase &c : cases) {
        SCOPED_TRACE(std::string(c.current) + " + " + c.name);
        LessonItemPlace place{c.online_home, c.book, c.code, c.current};
        char out[LESSON_ITEM_PATH_SIZE];
        const bool ok = lesson_item_path_for(place, c.name, out, sizeof out);
        EXPECT_EQ(c.path[0] != 0, ok);
        EXPECT_STREQ(c.path, out);
    }
    // A path that would not fit is refused whole, not cut.
    const std::string deep = "C:\\" + std::string(250, 'd') + "\\one.lin";
    LessonItemPlace place{0, 0, "", deep.c_str()};
    char out[LESSON_ITEM_PATH_SIZE];
    EXPECT_FALSE(lesson_item_path_for(place, "notes.txt", out, sizeof out));
    EXPECT_STREQ("", out);
}

// Faults: a path outside its folder (a sibling folder sharing the prefix, a
// deeper folder, a ".." step) taken as inside.
TEST(LessonItems, PathStaysInsideItsFolder)
{
    EXPECT_TRUE(lesson_item_path_inside("C:\\lessons", "C:\\lessons\\notes.txt"));
    EXPECT_TRUE(lesson_item_path_inside("\\", "\\notes.txt"));
    EXPECT_TRUE(lesson_item_path_inside("", "notes.txt"));
    EXPECT_FALSE(lesson_item_path_inside("C:\\lessons", "C:\\lessons2\\notes.txt"));
    EXPECT_FALSE(lesson_item_path_inside("C:\\lessons", "C:\\lessons\\sub\\notes.txt"));
    EXPECT_FALSE(lesson_item_path_inside("C:\\lessons", "C:\\lessons\\..\\notes.txt"));
    EXPECT_FALSE(lesson_item_path_inside("", "..\\notes.txt"));
    EXPECT_FALSE(lesson_item_path_inside("C:\\lessons", "C:\\other\\notes.txt"));
}

// Faults: the previous alias only stopped (the device leaks) or not at all;
// the next video opened under the same alias; a '"' in the path ending the
// quoted file name so the rest becomes media commands.
TEST(LessonItems, MediaCommandsOfOneVideoAfterAnother)
{
    LessonMciCommands first;
    ASSERT_TRUE(lesson_mci_commands(0, "C:\\lessons\\clip.avi", &first));
    EXPECT_EQ(1, first.alias);
    EXPECT_STREQ("", first.stop);
    EXPECT_STREQ("", first.close);
    EXPECT_STREQ("open \"C:\\lessons\\clip.avi\" type mpegvideo alias mpeg1", first.open);
    EXPECT_STREQ("play mpeg1 from 0 notify", first.play);

    LessonMciCommands second;
    ASSERT_TRUE(lesson_mci_commands(first.alias, "two.mpg", &second));
    EXPECT_EQ(2, second.alias);
    EXPECT_STREQ("stop mpeg1", second.stop);
    EXPECT_STREQ("close mpeg1", second.close);
    EXPECT_STREQ("open \"two.mpg\" type mpegvideo alias mpeg2", second.open);
    EXPECT_STREQ("play mpeg2 from 0 notify", second.play);

    LessonMciCommands refused;
    for (const char *bad : {"a\" wait", "x\".avi", "", "a\nb.avi"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(lesson_mci_commands(2, bad, &refused));
        EXPECT_STREQ("", refused.open);
        EXPECT_STREQ("", refused.stop);
    }
    EXPECT_FALSE(lesson_mci_commands(2, std::string(400, 'a').c_str(), &refused));
    EXPECT_EQ(1, lesson_next_mci_alias(LESSON_MCI_ALIAS_MAX));
}

} // namespace
