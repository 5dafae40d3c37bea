// The server lists' rows without a window: what each column of the
// double-dummy list, the broadcast list, the rooms or clubs list and the
// money rooms shows, which channels and rooms are listed, the row colours
// and the lecture page's lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lobby/lobby_line_lists.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_server_rows.h"
#include "lobby/records/lobby_tables.h"

namespace {

std::string col(const LobbyServerRow &r, int c)
{
    return r.column[c].text.text;
}

std::string hint(const LobbyServerRow &r)
{
    std::string out;
    for (int i = 0; i < r.hint_count; i++)
        out += std::string(r.hint[i].is_key ? "<" : "") + r.hint[i].text +
               (r.hint[i].is_key ? ">" : "");
    return out;
}

// Catches: a level character mapped to the wrong word (the five words are
// '1' Intermediate .. '5' Impossible, in that order), a character outside
// '1'..'5' shown as some word, a level read from the wrong place (it is the
// character right after the third '|'), and fields shifted or run into each
// other.
TEST(LobbyServerRows, DoubleDummyColumnsAndLevels)
{
    struct Case {
        const char *line;
        const char *c0, *c1, *c2, *level;
    } cases[] = {
        {"Deal 1|Smith|12 tricks|1", "Deal 1", "Smith", "12 tricks", "Intermediate"},
        {"a|b|c|2", "a", "b", "c", "Unrated"},
        {"a|b|c|3", "a", "b", "c", "Advanced"},
        {"a|b|c|4", "a", "b", "c", "Expert"},
        {"a|b|c|5x", "a", "b", "c", "Impossible"},
        {"a|b|c|0", "a", "b", "c", ""},
        {"a|b|c|6", "a", "b", "c", ""},
        {"a|b|c|", "a", "b", "c", ""},       // the line ends after the third bar
        {"a|b|c", "a", "b", "c", ""},        // no third bar: no level
        {"a|b", "a", "b", "", ""},           // missing fields stay empty
        {"", "", "", "", ""},
    };
    for (const Case &c : cases) {
        LobbyServerRow r;
        lobby_double_dummy_row(c.line, LOBBY_LINE_SIZE, &r);
        EXPECT_EQ(c.c0, col(r, 0)) << c.line;
        EXPECT_EQ(c.c1, col(r, 1)) << c.line;
        EXPECT_EQ(c.c2, col(r, 2)) << c.line;
        EXPECT_EQ(c.level, col(r, 3)) << c.line;
        EXPECT_EQ("<AG410>", hint(r));
        EXPECT_EQ(1, r.column[2].centred) << "view 9 centres its third column";
        EXPECT_EQ(0, r.column[0].centred);
    }
}

// Catches: a line slot without its NUL read past its size (the sanitizer
// build reports it), and an archive line whose third column stops at the
// next bar instead of taking the rest of the line.
TEST(LobbyServerRows, LinesAreReadWithinTheirSlot)
{
    char slot[LOBBY_LINE_SIZE];
    std::memset(slot, 'x', sizeof slot);
    slot[3] = '|';
    LobbyServerRow r;
    lobby_double_dummy_row(slot, sizeof slot, &r);
    EXPECT_EQ(std::string(3, 'x'), col(r, 0));
    EXPECT_EQ(std::string(sizeof slot - 4, 'x'), col(r, 1));

    lobby_broadcast_line_row("Final|Seg 3|Teams A|B|C", LOBBY_LINE_SIZE, &r);
    EXPECT_EQ("Final", col(r, 0));
    EXPECT_EQ("Seg 3", col(r, 1));
    EXPECT_EQ("Teams A|B|C", col(r, 2));
    EXPECT_EQ("IMPs", col(r, 3));
    EXPECT_EQ(0, r.channel);
    EXPECT_EQ("Click to watch this match.", hint(r));
}

// Catches: the broadcast archive's '|' text emptying the list (it adds
// nothing and keeps what is there), a line not cut at 99 characters, and a
// full list taking more lines.
TEST(LobbyServerRows, BroadcastArchiveTakesLines)
{
    g_srv_broadcast_line_count = 0;
    EXPECT_EQ(1, lobby_broadcast_list_take("a|b|c", 5));
    EXPECT_EQ(0, lobby_broadcast_list_take("|", 1));
    EXPECT_EQ(1, g_srv_broadcast_line_count);
    const std::string long_line(150, 'y');
    EXPECT_EQ(1, lobby_broadcast_list_take(long_line.c_str(), (int)long_line.size()));
    EXPECT_EQ(std::string(99, 'y'), g_srv_broadcast_lines[1]);
    g_srv_broadcast_line_count = LOBBY_LINE_LIST_MAX;
    EXPECT_EQ(0, lobby_broadcast_list_take("z", 1));
    EXPECT_EQ(LOBBY_LINE_LIST_MAX, g_srv_broadcast_line_count);
    g_srv_broadcast_line_count = 0;
}

class LobbyChannels : public ::testing::Test {
protected:
    TableRecord tables[LOBBY_CHANNELS + 1]{};
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    void clear()
    {
        for (int c = 0; c <= LOBBY_CHANNELS; c++) {
            g_lobby_channel_tables[c] = nullptr;
            g_lobby_channel_shown[c] = 0;
            g_lobby_channel_titles[c][0] = g_lobby_channel_subtitles[c][0] = 0;
            g_lobby_channel_team1[c][0] = g_lobby_channel_team2[c][0] = 0;
            g_lobby_channel_form[c] = g_lobby_channel_state[c] = 0;
        }
    }
    void channel(int c, int shown, int people = 0)
    {
        tables[c] = TableRecord{};
        tables[c].host = 100 + c;
        tables[c].people = people;
        g_lobby_channel_tables[c] = &tables[c];
        g_lobby_channel_shown[c] = shown;
    }
};

// Catches: a channel without a table listed, a staff-only channel shown to
// others (and hidden from staff), and the click's count from channel 31
// down not landing on the channel the painter put in that row: list
// position p of the live rows is the (count - p)-th channel from the top.
TEST_F(LobbyChannels, ListedChannelsAndTheClickAgree)
{
    channel(2, 1);
    channel(5, 0); // staff only
    channel(9, 1);
    channel(30, 1);
    g_lobby_channel_shown[12] = 1; // no table
    int listed[LOBBY_CHANNELS];
    ASSERT_EQ(3, lobby_listed_channels(0, listed));
    EXPECT_EQ(2, listed[0]);
    EXPECT_EQ(9, listed[1]);
    EXPECT_EQ(30, listed[2]);
    int staff[LOBBY_CHANNELS];
    ASSERT_EQ(4, lobby_listed_channels(1, staff));
    EXPECT_EQ(5, staff[1]);
    for (int position = 0; position < 3; position++)
        EXPECT_EQ(listed[position], lobby_live_channel_from_top(3 - position)) << position;
    EXPECT_EQ(0, lobby_live_channel_from_top(4));
    EXPECT_EQ(0, lobby_live_channel_from_top(0));
}

// Catches: the room-state word missing or swapped (open room "AD022",
// closed room "AD021", only for team matches 'I' or 'B' in either case),
// pairs events ('P') showing team names, an untitled channel not shown as
// "AG332" on white, a listed-only host's channel not on white, and the
// people count not taken from the channel's table.
TEST_F(LobbyChannels, ChannelRowTexts)
{
    channel(4, 1, 37);
    std::strcpy(g_lobby_channel_titles[4], "Cup Final");
    std::strcpy(g_lobby_channel_subtitles[4], "Seg 2");
    std::strcpy(g_lobby_channel_team1[4], "North");
    std::strcpy(g_lobby_channel_team2[4], "South");
    struct Case {
        char form, state;
        const char *suffix;
        bool teams;
    } cases[] = {
        {'I', 'O', "AD022", true}, {'b', 'C', "AD021", true}, {'B', 'B', "", true},
        {'P', 'O', "", false},     {'x', 'C', "", true},
    };
    for (const Case &c : cases) {
        g_lobby_channel_form[4] = c.form;
        g_lobby_channel_state[4] = c.state;
        LobbyServerRow r;
        lobby_channel_row(4, 0, &r);
        EXPECT_EQ("Cup Final - Seg 2", col(r, 0)) << c.form << c.state;
        EXPECT_EQ(std::string(c.suffix), r.column[0].suffix_key) << c.form << c.state;
        EXPECT_EQ(c.teams ? "North" : "", col(r, 1)) << c.form;
        EXPECT_EQ(c.teams ? "South" : "", col(r, 2)) << c.form;
        EXPECT_EQ("37", col(r, 3));
        EXPECT_EQ(4, r.channel);
        EXPECT_EQ(0, r.white_first);
        EXPECT_EQ("<AG333>", hint(r));
    }
    LobbyServerRow r;
    lobby_channel_row(4, 1, &r);
    EXPECT_EQ(1, r.white_first) << "a listed-only host";
    g_lobby_channel_titles[4][0] = 0;
    lobby_channel_row(4, 0, &r);
    EXPECT_EQ("AG332", col(r, 0));
    EXPECT_EQ(1, r.column[0].text.is_key);
    EXPECT_EQ("", col(r, 1)) << "the other columns stay empty";
    EXPECT_EQ("", col(r, 3));
    EXPECT_EQ(1, r.white_first);
}

int service_club(int club)
{
    return club == 1 || club == 4;
}

// Catches: untitled entries listed, the service's own clubs listed in club
// mode (view 14 lists them) or left out in room mode, the listing not
// starting at the list's top index, and a row showing another index's
// name, title or counts; the hint's room-mode part.
TEST(LobbyServerRows, RoomsAndClubs)
{
    char names[SRV_CLUBS_PER_LIST][SRV_CLUB_NAME_SIZE] = {};
    char titles[SRV_CLUBS_PER_LIST][SRV_CLUB_TITLE_SIZE] = {};
    int tables[SRV_CLUBS_PER_LIST] = {}, people[SRV_CLUBS_PER_LIST] = {};
    for (int k : {0, 1, 3, 4, 6}) {
        std::snprintf(names[k], sizeof names[k], "n%d", k);
        std::snprintf(titles[k], sizeof titles[k], "Title %d", k);
        tables[k] = k * 2;
        people[k] = k * 10;
    }
    LobbyRoomFacts f;
    f.names = names;
    f.titles = titles;
    f.tables = tables;
    f.people = people;
    f.is_service_club = service_club;
    int listed[10];
    f.mode = 2;
    ASSERT_EQ(5, lobby_listed_rooms(f, 0, 10, listed));
    EXPECT_EQ(4, listed[3]);
    ASSERT_EQ(2, lobby_listed_rooms(f, 4, 10, listed));
    EXPECT_EQ(4, listed[0]);
    EXPECT_EQ(6, listed[1]);
    ASSERT_EQ(2, lobby_listed_rooms(f, 0, 2, listed)) << "at most max";
    f.mode = 3;
    ASSERT_EQ(3, lobby_listed_rooms(f, 0, 10, listed));
    EXPECT_EQ(0, listed[0]);
    EXPECT_EQ(3, listed[1]);
    EXPECT_EQ(6, listed[2]);

    LobbyServerRow r;
    lobby_room_row(f, 6, &r);
    EXPECT_EQ("n6", col(r, 0));
    EXPECT_EQ("Title 6", col(r, 1));
    EXPECT_EQ("12", col(r, 2));
    EXPECT_EQ("60", col(r, 3));
    EXPECT_EQ(6, r.room);
    EXPECT_EQ("<AG029>.", hint(r));
    EXPECT_TRUE(r.column[0].centred && !r.column[1].centred && r.column[2].centred &&
                r.column[3].centred);
    f.mode = 2;
    lobby_room_row(f, 6, &r);
    EXPECT_EQ("<AG029> <AG030>.", hint(r));
}

// Catches: a money room's columns swapped (name, value, tables, joinable
// tables) or its text not used as the hint, and a name without NUL read
// past its field.
TEST(LobbyServerRows, MoneyRoomRow)
{
    MoneyRoom room{};
    std::memset(room.name, 'N', sizeof room.name);
    std::strcpy(room.value, "$1.00");
    std::strcpy(room.text, "Stakes of one dollar");
    room.table_count = 7;
    room.joinable_count = 2;
    LobbyServerRow r;
    lobby_money_room_row(&room, &r);
    EXPECT_EQ(std::string(sizeof room.name, 'N'), col(r, 0));
    EXPECT_EQ("$1.00", col(r, 1));
    EXPECT_EQ("7", col(r, 2));
    EXPECT_EQ("2", col(r, 3));
    EXPECT_EQ("Stakes of one dollar", hint(r));
    EXPECT_EQ(0, r.column[0].centred);
    EXPECT_EQ(1, r.column[1].centred);
}

// Catches: a pressed row under the mouse not MOUSE_DOWN, a row that is only
// hovered or only pressed not MOUSE_OVER, the mouse losing to the channel's
// green, and a plain row not LIST_ITEM.
TEST(LobbyServerRows, RowColours)
{
    LobbyListMouse m;
    m.hover_row = 2;
    m.pressed_row = 2;
    EXPECT_EQ(LOBBY_COLOUR_MOUSE_DOWN, lobby_server_row_colour(m, 2, 1));
    m.pressed_row = 3;
    EXPECT_EQ(LOBBY_COLOUR_MOUSE_OVER, lobby_server_row_colour(m, 2, 1));
    EXPECT_EQ(LOBBY_COLOUR_MOUSE_OVER, lobby_server_row_colour(m, 3, 0));
    EXPECT_EQ(LOBBY_COLOUR_NONE, lobby_server_row_colour(m, 0, 1));
    EXPECT_EQ(LOBBY_COLOUR_LIST_ITEM, lobby_server_row_colour(m, 0, 0));
}

// Catches: one listener shown with the plural text or any other count with
// the singular one (0 included), the count not filled in, "AG305" shown
// while the lecturer is away or missing while he is there, and the
// lecturer's user name not in parentheses after his displayed name.
TEST(LobbyServerRows, LectureLines)
{
    char host[11] = "lecturer";
    LobbyLectureFacts f;
    f.title = "Squeezes";
    f.name = "Ann Example";
    f.host = host;
    f.host_size = sizeof host;
    f.text = "Today: the simple squeeze";
    LobbyLectureLine lines[LOBBY_LECTURE_LINES];
    struct Case {
        int audience, live;
        const char *key, *arg;
        int count;
    } cases[] = {{1, 0, "AG303", "", 4}, {0, 0, "AG304", "0", 4}, {2, 1, "AG304", "2", 5},
                 {1, 1, "AG303", "", 5}};
    for (const Case &c : cases) {
        f.audience = c.audience;
        f.live = c.live;
        ASSERT_EQ(c.count, lobby_lecture_lines(f, lines)) << c.audience << c.live;
        EXPECT_STREQ(c.key, lines[3].key) << c.audience;
        EXPECT_STREQ(c.arg, lines[3].arg) << c.audience;
        EXPECT_EQ(0, lines[3].has_tail);
        if (c.live) {
            EXPECT_STREQ("AG305", lines[4].key);
        }
    }
    EXPECT_STREQ("AG300", lines[0].key);
    EXPECT_STREQ("Squeezes", lines[0].tail);
    EXPECT_STREQ("AG301", lines[1].key);
    EXPECT_STREQ("Ann Example (lecturer)", lines[1].tail);
    EXPECT_STREQ("AG302", lines[2].key);
    EXPECT_STREQ("Today: the simple squeeze", lines[2].tail);
    EXPECT_EQ(1, lines[0].has_tail && lines[1].has_tail && lines[2].has_tail);
}

} // namespace
