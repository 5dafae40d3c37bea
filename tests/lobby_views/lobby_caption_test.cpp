// The main window's caption for every lobby view and room, built from its
// facts with a catalogue whose every text is its key in angle brackets, so
// an expected caption shows which key each piece comes from. The
// navigation captions, the room and club tables and the service-prefix
// test of room names are checked here too.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "core/lang_table.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "lobby/tbl_room_names.h"
#include "tourney/trn_table_label.h"

// The navigation captions: English before a language, the catalogue's texts
// after, entry k for view k + 1. First in the file: it needs the
// English captions of a fresh program.
// Catches: a key at the wrong entry, the keyless entries overwritten, a
// text too long for 49 characters taken, the later views' slots left in
// English, the titles' run of entries not following the table's order, a
// read past the table.
TEST(NavLabels, CatalogueReplacesTheKeyedEntries)
{
    lang_free_table(&g_lang_current_table);
    lang_free_table(&g_lang_english_table);
    lobby_load_nav_labels(); // no catalogue: nothing changes
    EXPECT_STREQ("Play Bridge!", g_lobby_nav_labels[0][0]);
    EXPECT_STREQ("Tournaments", g_lobby_nav_labels[0][11]);
    EXPECT_STREQ("View", g_lobby_nav_labels[1][2]);
    EXPECT_STREQ("Registration", g_lobby_nav_labels[11][1]);
    const std::string text = "AA004\tJouer\nAC108\tMort\nAA007\tVue\nAC292\tInscription\nAC206\t" +
                             std::string(60, 'x') + "\n";
    ASSERT_EQ(0, lang_load_table_text("0c", &g_lang_current_table, text.c_str()));
    lobby_load_nav_labels();
    EXPECT_STREQ("Jouer", g_lobby_nav_labels[0][0]);
    EXPECT_STREQ("Jouer", g_lobby_nav_labels[1][0]);
    EXPECT_STREQ("Mort", g_lobby_nav_labels[0][8]);
    EXPECT_STREQ("Vue", g_lobby_nav_labels[1][2]);
    EXPECT_STREQ("Training Rooms", g_lobby_nav_labels[0][4]);
    EXPECT_STREQ("", g_lobby_nav_labels[0][9]);
    EXPECT_STREQ("Club News", g_lobby_nav_labels[1][3]) << "a text too long keeps the English";
    EXPECT_STREQ("Inscription", g_lobby_nav_labels[11][1]) << "a later view's keyed slot";
    EXPECT_STREQ("Jouer", g_lobby_nav_labels[17][0]);
    EXPECT_STREQ("Money Bridge Rules", g_lobby_nav_labels[17][2]) << "keyless";
    EXPECT_STREQ("Wendrick", g_lobby_nav_labels[5][1]) << "keyless";
    EXPECT_STREQ("Vue", lobby_nav_title_label(15)) << "entry 15 in order is view 1's slot 2";
    EXPECT_STREQ("", lobby_nav_title_label(18 * 13)) << "past the table";
    EXPECT_STREQ("", lobby_nav_label(18, 0));
    lang_free_table(&g_lang_current_table);
}

namespace {

const char kCatalogue[] =
    "A0000\t<A0000>\nAA000\t<AA000 {1}>\nAA004\t<AA004>\nAA005\t<AA005>\nAA006\t<AA006>\n"
    "AA007\t<AA007>\nAC010\t<AC010>\nAC013\t<AC013>\nAC014\t<AC014>\nAC025\t<AC025>\n"
    "AC028\t<AC028>\nAC103\t<AC103>\nAC104\t<AC104>\nAC105\t<AC105>\nAC106\t<AC106>\n"
    "AC108\t<AC108>\nAC205\t<AC205>\nAC206\t<AC206>\nAC214\t<AC214>\nAC215\t<AC215>\n"
    "AE250\t<AE250>\nAE251\t<AE251>\nAE252\t<AE252>\nAE253\t<AE253>\nAE254\t<AE254>\n"
    "AE255\t<AE255>\nAE256\t<AE256>\nAE257\t<AE257 {1}>\nAG357\t<AG357 {1}>\n";

// Each list's line i names the list and the index, then more fields.
const char *list_line(LobbyEntryList list, int index)
{
    static const char *const names[] = {"Article", "Shop", "Archive", "Dd", "Match", "Lesson"};
    static char line[100];
    if (index > 50)
        return nullptr; // past the list's end
    snprintf(line, sizeof line, "%s %d|Smith|1999", names[list], index);
    return line;
}

class Caption : public ::testing::Test {
protected:
    void SetUp() override
    {
        lang_free_table(&g_lang_current_table);
        lang_free_table(&g_lang_english_table);
        ASSERT_EQ(0, lang_load_table_text("09", &g_lang_current_table, kCatalogue));
        lobby_load_nav_labels();
        memset(g_srv_room_names, 0, sizeof g_srv_room_names);
        memset(g_lobby_club_titles, 0, sizeof g_lobby_club_titles);
        strcpy(g_lobby_club_titles[0][5], "Oak");
        strcpy(g_lobby_club_titles[0][7], "Pine");
        strcpy(g_srv_room_names[1][3], "vRx~birch");
        strcpy(g_lobby_club_titles[1][3], "Birch");
        strcpy(g_srv_room_names[1][4], "VRXelm");
        strcpy(g_lobby_club_titles[1][4], "Elm");
        strcpy(g_lobby_club_titles[1][50], "Cedar");
    }
    void TearDown() override { lang_free_table(&g_lang_current_table); }
};

struct CaptionCase {
    const char *fault; // what a wrong caption here would show
    std::function<void(LobbyCaptionFacts &)> set;
    const char *expected;
};

void check(const CaptionCase &c)
{
    SCOPED_TRACE(c.fault);
    LobbyCaptionFacts f;
    f.list_line = list_line;
    c.set(f);
    EXPECT_EQ(c.expected, lobby_build_caption(f, nullptr));
}

} // namespace

// The view part of each lobby page (step by step of the view table).
TEST_F(Caption, EachViewNamesItsPage)
{
    const CaptionCase cases[] = {
        {"hubs and money rooms take their own keys", [](auto &f) { f.view = 14; },
         "<A0000> - <AA004>"},
        {"money rooms", [](auto &f) { f.view = 17; }, "<A0000> - <AC028>"},
        {"explore hub", [](auto &f) { f.view = 15; }, "<A0000> - <AA005>"},
        {"a filtered tournament list shows its title, even in team-match mode",
         [](auto &f) { f.view = 12; f.tourney_list_mode = 2; f.tourney_list_title = "Spring"; },
         "<A0000> - Spring"},
        {"team-match list", [](auto &f) { f.view = 12; f.tourney_list_mode = 2; },
         "<A0000> - <AC014>"},
        {"tournament list without title: navigation caption 11",
         [](auto &f) { f.view = 12; f.tourney_list_mode = 1; }, "<A0000> - <AC013>"},
        {"tournament sub-page e names the tournament",
         [](auto &f) { f.view = -12; f.tourney_view_letter = 'e'; f.tourney_name = "Cup"; },
         "<A0000> - <AE250> - Cup"},
        {"sub-page d", [](auto &f) { f.view = -12; f.tourney_view_letter = 'd'; f.tourney_name = "Cup"; },
         "<A0000> - <AE251>"},
        {"sub-page f names the tournament",
         [](auto &f) { f.view = -12; f.tourney_view_letter = 'f'; f.tourney_name = "Cup"; },
         "<A0000> - <AE252> - Cup"},
        {"sub-page m", [](auto &f) { f.view = -12; f.tourney_view_letter = 'm'; },
         "<A0000> - <AE253>"},
        {"another letter adds nothing", [](auto &f) { f.view = -12; f.tourney_view_letter = 'x'; },
         "<A0000>"},
        {"my tournament's page", [](auto &f) { f.view = 11; f.tourney_name = "Cup"; },
         "<A0000> - Cup"},
        {"room list", [](auto &f) { f.view = 10; f.club_list_mode = 2; }, "<A0000> - <AC214>"},
        {"club list", [](auto &f) { f.view = 10; f.club_list_mode = 3; }, "<A0000> - <AC215>"},
        {"view 10 in no mode: navigation caption 9, which is empty",
         [](auto &f) { f.view = 10; }, "<A0000> - "},
        {"view 16: navigation caption 15", [](auto &f) { f.view = 16; }, "<A0000> - <AA007>"},
        {"vugraph list: caption 2", [](auto &f) { f.view = 3; }, "<A0000> - <AC103>"},
        {"training rooms: the caption without a key", [](auto &f) { f.view = 5; },
         "<A0000> - Training Rooms"},
        {"chat rooms", [](auto &f) { f.view = 6; }, "<A0000> - <AC105>"},
        {"shop", [](auto &f) { f.view = 13; }, "<A0000> - <AA006>"},
        {"archive entry without an entry: caption |-3| - 1", [](auto &f) { f.view = -3; },
         "<A0000> - <AC103>"},
        {"nothing shown (-1) adds nothing", [](auto &f) { f.view = -1; }, "<A0000>"},
        {"Kestrum mode with its level", [](auto &f) { f.view = -5; f.chapter = 3; },
         "<A0000> - Kestrum <AG357 3>"},
        {"Kestrum mode with a problem on screen has no level",
         [](auto &f) { f.view = -5; f.table_view_mode = 2; f.chapter = 3; },
         "<A0000> - Kestrum"},
        {"inside a chat room: caption 7, then the host's room",
         [](auto &f) { f.view = 8; f.own_table_known = 1; f.own_host_name = "zed"; },
         "<A0000> - <AC105> - <AE257 zed>"},
    };
    for (const CaptionCase &c : cases)
        check(c);
}

// View 1 and a room's news: which room, club or money room is shown.
TEST_F(Caption, RoomsAndClubs)
{
    const CaptionCase cases[] = {
        {"main room", [](auto &f) { f.view = 1; f.room = -1; }, "<A0000> - <AC010>"},
        {"a room: its title then the word for room", [](auto &f) { f.view = 1; f.room = 5; },
         "<A0000> - Oak <AE255>"},
        {"a service club in the classic layout: its title alone",
         [](auto &f) { f.view = 1; f.room = 103; f.page_title = "Page"; },
         "<A0000> - Birch"},
        {"a service club in the page layout: the page title",
         [](auto &f) { f.view = 1; f.room = 103; f.page_layout = 1; f.page_title = "Page"; },
         "<A0000> - Page"},
        {"a service club in the page layout without page title: its title",
         [](auto &f) { f.view = 1; f.room = 103; f.page_layout = 1; },
         "<A0000> - Birch"},
        {"a club without the prefix ('~' missing): title and the word for club",
         [](auto &f) { f.view = 1; f.room = 104; f.page_layout = 1; f.page_title = "Page"; },
         "<A0000> - Elm <AE254>"},
        {"the same club in the classic layout",
         [](auto &f) { f.view = 1; f.room = 104; }, "<A0000> - Elm <AE254>"},
        {"a money room with its record", [](auto &f) { f.view = 1; f.room = 90; f.money_room_name = "Gold"; },
         "<A0000> - Gold"},
        {"the broadcast room has no title", [](auto &f) { f.view = 1; f.room = 210; },
         "<A0000>"},
        {"a room's news page: room, then the news caption",
         [](auto &f) { f.view = -2; f.room = 5; f.club_news_open = 1; },
         "<A0000> - Oak <AE255> - <AC206>"},
    };
    for (const CaptionCase &c : cases)
        check(c);
}

// At a table: where the user's own table is and who hosts it.
TEST_F(Caption, OwnTable)
{
    auto at = [](LobbyCaptionFacts &f, int room) {
        f.view = -4;
        f.table_kind = 1;
        f.own_table_known = 1;
        f.own_table_room = room;
        f.own_host_name = "zed";
    };
    const CaptionCase cases[] = {
        {"main room table", [&](auto &f) { at(f, -1); }, "<A0000> - <AC010> - <AC025> zed"},
        {"room table: the table's room, not the current one",
         [&](auto &f) { at(f, 7); f.room = 5; }, "<A0000> - Pine - <AC025> zed"},
        {"club table", [&](auto &f) { at(f, 150); }, "<A0000> - Cedar - <AC025> zed"},
        {"tournament table: label and tournament instead of the host",
         [&](auto &f) { at(f, 211); f.tourney_name = "Cup"; f.own_tourney_label = "<AC025> 12"; },
         "<A0000> - <AC013> - <AC025> 12 - Cup"},
        {"money-room table", [&](auto &f) { at(f, 90); f.money_room_name = "Gold"; },
         "<A0000> - Gold"},
        {"partnership bidding: caption 6 and the host",
         [&](auto &f) { at(f, -1); f.table_kind = 100; },
         "<A0000> - <AC106> - <AC025> zed"},
        {"own table unknown: nothing about it",
         [&](auto &f) { at(f, -1); f.own_table_known = 0; }, "<A0000>"},
    };
    for (const CaptionCase &c : cases)
        check(c);
}

// Opened entries: the title is the entry's line of the right list up to
// its first '|'; the operator's caption ignores the view.
TEST_F(Caption, EntriesBroadcastsAndTheOperator)
{
    const CaptionCase cases[] = {
        {"article entry: caption 1 and the line cut at '|'",
         [](auto &f) { f.view = -2; f.selected_entry = 5; },
         "<A0000> - <AA005> - Article 5"},
        {"shop entry (from 1000): shop caption, shop line entry - 1000",
         [](auto &f) { f.view = -2; f.selected_entry = 1003; }, "<A0000> - <AA006> - Shop 3"},
        {"archive entry", [](auto &f) { f.view = -3; f.selected_entry = 4; },
         "<A0000> - <AC103> - Archive 4"},
        {"double-dummy entry", [](auto &f) { f.view = -9; f.selected_entry = 2; },
         "<A0000> - <AC108> - Dd 2"},
        {"an entry past the list's end adds no title",
         [](auto &f) { f.view = -9; f.selected_entry = 60; }, "<A0000> - <AC108>"},
        {"prepared deals of a broadcast match at a kind-5 table",
         [](auto &f) { f.view = -4; f.table_kind = 5; f.deal_source = 3; },
         "<A0000> - Match 3"},
        {"lesson deals (from 1000) at a kind-5 table",
         [](auto &f) { f.view = -4; f.table_kind = 5; f.deal_source = 1002; },
         "<A0000> - Lesson 2"},
        {"a match header at a kind-5 table: event and segment",
         [](auto &f) {
             f.view = -4; f.table_kind = 5; f.match_header_on = 1;
             f.event_name = "Final"; f.segment_name = "Seg 2";
         },
         "<A0000> - Final - Seg 2"},
        {"a match header at another kind: the event alone",
         [](auto &f) {
             f.view = -4; f.table_kind = 1; f.match_header_on = 1;
             f.event_name = "Final"; f.segment_name = "Seg 2";
         },
         "<A0000> - Final"},
        {"no match header: no event",
         [](auto &f) { f.view = -4; f.table_kind = 5; f.event_name = "Final"; }, "<A0000>"},
        {"the operator's caption replaces the view's",
         [](auto &f) {
             f.view = 1; f.room = 5; f.broadcast_operator = 1;
             f.event_name = "Final"; f.segment_name = "Seg 2";
         },
         "<A0000> - <AE256> - Final - Seg 2"},
        {"the operator without an event",
         [](auto &f) { f.view = -2; f.selected_entry = 5; f.broadcast_operator = 1; },
         "<A0000> - <AE256> "},
    };
    for (const CaptionCase &c : cases)
        check(c);
}

// Home: the service, the version and the download's progress; the same text
// is handed back for the home view's list pane, and only in the home view.
// Catches: the home caption's format, the copy not made or made elsewhere.
TEST_F(Caption, HomeNamesTheVersionAndKeepsACopy)
{
    LobbyCaptionFacts f;
    f.view = 0;
    f.version_text = "5.2.7";
    f.progress_text = "- <AA013 40>";
    std::string home = "old";
    const std::string expected = "<A0000> - <AA000 5.2.7> - <AA013 40>";
    EXPECT_EQ(expected, lobby_build_caption(f, &home));
    EXPECT_EQ(expected, home);
    f.view = 14;
    home = "old";
    lobby_build_caption(f, &home);
    EXPECT_EQ("old", home);
}

// The service's own rooms: "VRX" in any case, then '~'.
// Catches: a case-sensitive prefix, the '~' not required, entries outside
// the two lists read.
TEST(RoomNames, ServicePrefix)
{
    memset(g_srv_room_names, 0, sizeof g_srv_room_names);
    strcpy(g_srv_room_names[1][0], "vrx~club");
    strcpy(g_srv_room_names[1][1], "VRX club");
    strcpy(g_srv_room_names[0][99], "VrX~");
    strcpy(g_srv_room_names[0][2], "VR");
    struct {
        int list, index, expected;
    } cases[] = {{1, 0, 1}, {1, 1, 0}, {0, 99, 1}, {0, 2, 0}, {0, 100, 0}, {2, 0, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (auto &c : cases)
        EXPECT_EQ(c.expected, tbl_is_robot_name(c.list, c.index)) << c.list << "/" << c.index;
}

// A tournament table's label: the word for table and the number after the
// host name's second '~', leading zeros dropped.
// Catches: the number taken after the first '~', zeros kept or all dropped,
// a name without two '~' read past its end, the catalogue word missing.
TEST(TourneyTableLabel, NumberAfterTheSecondTilde)
{
    lang_free_table(&g_lang_current_table);
    ASSERT_EQ(0, lang_load_table_text("09", &g_lang_current_table, "AC025\tTable\n"));
    struct {
        const char *host, *expected;
    } cases[] = {
        {"T~cup~007", "Table 7"}, {"~~0120", "Table 120"}, {"a~b~000", "Table 0"},
        {"a~b~", "Table "},       {"a~b", ""},             {"plain", ""},
    };
    TableRecord table{};
    table.host = 300;
    for (auto &c : cases) {
        strcpy(g_srv_player_names[300], c.host);
        char label[TRN_TABLE_LABEL_SIZE] = "old";
        trn_tourney_table_label(&table, label, sizeof label);
        EXPECT_STREQ(c.expected, label) << c.host;
    }
    char label[TRN_TABLE_LABEL_SIZE] = "old";
    trn_tourney_table_label(nullptr, label, sizeof label);
    EXPECT_STREQ("", label);
    lang_free_table(&g_lang_current_table);
}
