// The information box of a table without windows: when a table has one,
// its option lines, its title from the two title lists or the type names,
// and the bounds kept on the server's texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lobby/lobby_table_box.h"

namespace {

TableRecord plain_table()
{
    TableRecord t{};
    t.type = 1;
    t.channel = -1;
    t.kibitzing = 2;
    t.permission = 0;
    return t;
}

// Lines the fake title lists hold: line i of the match list is
// "Match i|Segment", of the lesson list (set names) "Lesson i".
std::string s_line;
const char *match_line(int index)
{
    s_line = "Match " + std::to_string(index) + "|Segment";
    return s_line.c_str();
}
const char *lesson_line(int index)
{
    s_line = "Lesson " + std::to_string(index);
    return s_line.c_str();
}

char s_type_names[10][30] = {"Zero", "Main Bridge", "", "", "", "Broadcast"};

LobbyTableBoxSources fake_sources()
{
    LobbyTableBoxSources s;
    s.match_line = match_line;
    s.lesson_line = lesson_line;
    s.type_names = s_type_names;
    s.type_name_count = 10;
    return s;
}

// Catches: a plain table given a box, or one of the things worth telling
// (a description, a broadcast, kibitzers refused or silent, a permission, a
// stake) not enough on its own to show it; a null table read.
TEST(LobbyTableBox, ShownWhenTheTableHasSomethingToTell)
{
    EXPECT_FALSE(lobby_table_box_shown(nullptr));
    TableRecord plain = plain_table();
    EXPECT_FALSE(lobby_table_box_shown(&plain));
    LobbyTableBox box;
    EXPECT_FALSE(lobby_table_box(&plain, fake_sources(), box));
    EXPECT_FALSE(lobby_table_box(nullptr, fake_sources(), box));

    const struct {
        const char *name;
        void (*set)(TableRecord &);
    } cases[] = {
        {"description", [](TableRecord &t) { strcpy(t.description, "Slow play"); }},
        {"broadcast", [](TableRecord &t) { t.type = 5; }},
        {"no kibitzers", [](TableRecord &t) { t.kibitzing = 0; }},
        {"kibitzers without chat", [](TableRecord &t) { t.kibitzing = 1; }},
        {"kibitzers need permission", [](TableRecord &t) { t.permission = 1; }},
        {"players need permission", [](TableRecord &t) { t.permission = 10; }},
        {"stake", [](TableRecord &t) { t.stake = 25; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TableRecord t = plain_table();
        c.set(t);
        EXPECT_TRUE(lobby_table_box_shown(&t));
        EXPECT_TRUE(lobby_table_box(&t, fake_sources(), box));
    }
}

// Catches: the wrong permission text (players, kibitzers or both), a
// kibitzer permission told while no kibitzers may come, the full stop or an
// icon on the wrong line, a kibitzer line for a table whose kibitzers chat.
TEST(LobbyTableBox, PermissionAndKibitzerLines)
{
    const int lock = LOBBY_TABLE_BOX_ICON_LOCK, no = LOBBY_TABLE_BOX_ICON_NO_KIBITZERS,
              none = LOBBY_TABLE_BOX_ICON_NONE;
    const struct {
        int permission, kibitzing;
        int count;
        LobbyTableBoxLine lines[2];
    } cases[] = {
        {10, 2, 1, {{"AC210", 1, lock}}},
        {10, 1, 2, {{"AC210", 1, lock}, {"AC198", 0, none}}},
        {11, 1, 2, {{"AC212", 1, lock}, {"AC198", 0, none}}},
        {11, 2, 1, {{"AC212", 1, lock}}},
        {11, 0, 2, {{"AC210", 1, lock}, {"AC199", 0, no}}},
        {1, 2, 1, {{"AC211", 1, lock}}},
        {1, 0, 1, {{"AC199", 0, no}}},
        {0, 1, 1, {{"AC198", 0, none}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.permission) + "/" + std::to_string(c.kibitzing));
        TableRecord t = plain_table();
        t.permission = c.permission;
        t.kibitzing = c.kibitzing;
        LobbyTableBox box;
        ASSERT_TRUE(lobby_table_box(&t, fake_sources(), box));
        ASSERT_EQ(c.count, box.line_count);
        for (int i = 0; i < c.count; i++) {
            EXPECT_STREQ(c.lines[i].key, box.lines[i].key);
            EXPECT_EQ(c.lines[i].full_stop, box.lines[i].full_stop);
            EXPECT_EQ(c.lines[i].icon, box.lines[i].icon);
        }
    }
    TableRecord stake_only = plain_table();
    stake_only.stake = 1205;
    LobbyTableBox box;
    ASSERT_TRUE(lobby_table_box(&stake_only, fake_sources(), box));
    EXPECT_EQ(0, box.line_count);
    EXPECT_EQ(1205, box.stake);
}

// Catches: a broadcast's title not taken from the match list by its
// channel (or not cut at the first bar), a teaching channel from 1000 on not
// taken from the lesson list at channel - 1000, another table not titled by
// its type name, a full 30-character type name read past its entry, a
// channel outside the lists read.
TEST(LobbyTableBox, TitleFromTheListsOrTheTypeName)
{
    const struct {
        int type, channel;
        const char *title;
    } cases[] = {
        {5, 3, "Match 3"},
        {5, 0, "Match 0"},
        {5, 1003, "Lesson 3"},
        {5, -1, ""},
        {1, 3, "Main Bridge"},
        {2, 3, ""},
        {42, 3, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.channel));
        TableRecord t = plain_table();
        t.type = c.type;
        t.channel = c.channel;
        strcpy(t.description, "x");
        LobbyTableBox box;
        ASSERT_TRUE(lobby_table_box(&t, fake_sources(), box));
        EXPECT_STREQ(c.title, box.title);
    }

    LobbyTableBoxSources full = fake_sources();
    static char names[2][30];
    memset(names, 'T', sizeof names);
    full.type_names = names;
    full.type_name_count = 2;
    TableRecord t = plain_table();
    t.type = 0;
    t.stake = 1;
    LobbyTableBox box;
    ASSERT_TRUE(lobby_table_box(&t, full, box));
    EXPECT_EQ(std::string(30, 'T'), box.title);
}

// Catches: a title line longer than the box's field overrunning it, and a
// description that fills its whole field without a NUL read past the record.
TEST(LobbyTableBox, ServerTextsStayInTheirBounds)
{
    LobbyTableBoxSources s = fake_sources();
    s.match_line = [](int) {
        static char line[LOBBY_TABLE_BOX_TITLE_SIZE + 50];
        memset(line, 'M', sizeof line - 1);
        line[sizeof line - 1] = 0;
        return (const char *)line;
    };
    TableRecord t = plain_table();
    t.type = 5;
    t.channel = 4;
    memset(t.description, 'D', sizeof t.description); // no NUL in the field
    t.reserved[0][0] = 'X';                          // the bytes after it are not text
    LobbyTableBox box;
    ASSERT_TRUE(lobby_table_box(&t, s, box));
    EXPECT_EQ(std::string(LOBBY_TABLE_BOX_TITLE_SIZE - 1, 'M'), box.title);
    EXPECT_EQ(sizeof t.description, box.description_length);
    EXPECT_EQ(t.description, box.description);
}

} // namespace
