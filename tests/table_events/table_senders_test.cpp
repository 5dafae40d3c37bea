// The bytes of the table-session messages, checked against the message
// tables of the wire protocol, and the readers of the table events.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#ifdef _WIN32
#include <windows.h>
#endif

#include <cstring>
#include <string>
#include <vector>

#include "core/net_table_senders.h"
#include "core/net_wire.h"
#include "core/util_safety.h"

namespace {

std::string b(std::vector<int> list)
{
    std::string s;
    for (int v : list)
        s.push_back((char)(unsigned char)v);
    return s;
}

struct ByteCase {
    const char *what;
    std::string got, want;
};

TEST(TableSenders, MessagesByteExact)
{
    const char names[5][11] = {"", "ann", "", "bob", "c"};
    const ByteCase cases[] = {
        // host 300 = 1 * 253 + 47: player field 2, 48.
        {"join", net_msg_join_table(300), b({9, 3, 2, 48})},
        {"take seat", net_msg_take_seat(3), b({5, 3})},
        {"team join", net_msg_team_table_join(), b({15, 41})},
        {"pass", net_msg_call(0, 1), b({7, 1, 1, 2})},
        {"3NT", net_msg_call(3, 0), b({7, 1, 4, 1})},
        {"quiz right", net_msg_quiz_answer(2, 1), b({15, 21, 2, 3})},
        {"quiz wrong", net_msg_quiz_answer(4, 0), b({15, 21, 4, 2})},
        {"ignore chat", net_msg_ignore_lobby_chat(true), b({15, 'q', 6, 'Y'})},
        {"hear chat", net_msg_ignore_lobby_chat(false), b({15, 'q', 6, 'N'})},
        // Seat 4's next seat is 1.
        {"request", net_msg_explanation_request(2, 4), b({15, 6, 2, 4, 1})},
        {"next board", net_msg_table_command(1), b({15, 1})},
        {"redeal done", net_msg_table_command(43), b({15, 43})},
        {"movie end", net_msg_movie_end(7), b({18, 4, 1, 8})},
        {"score", net_msg_table_score(253, "1,2"), b({15, 8, 2, 1}) + "1,2"},
        {"seat name", net_msg_broadcast_seat_name(1, 3, 0, "zed"), b({15, 'f', 2, 3, 1}) + "zed"},
        {"options", net_msg_table_options(0, 2, 11, names), b({16, 2, 1, 3, 12}) + "ann,,bob,c"},
    };
    for (const ByteCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Catches: a wrong code, a missing +1 on a field, a field dropped.
        EXPECT_EQ(c.got, c.want);
        // Catches: a 0 byte inside a message (it would end it at the server).
        EXPECT_EQ(c.got.find('\0'), std::string::npos);
    }
}

TEST(TableSenders, CallExplanationNumberAndTag)
{
    // Call number 12: (12 + 3) = 15 -> 1, 16 in the base-100 field; seat 4's
    // next seat is 1. Catches: a counter in place of the call's number, the
    // +3 or the next seat wrong, the tag not framed "an|...|".
    EXPECT_EQ(net_msg_call_explanation(12, 3, 4, "weak"), b({15, 5, 1, 16, 3, 4, 1}) + "an|weak|");
    // Call 100: 103 -> 2, 4.
    EXPECT_EQ(net_msg_call_explanation(100, 20, 1, ""), b({15, 5, 2, 4, 20, 1, 2}) + "an||");
    // Catches: an overlong stored text copied whole.
    const std::string longer(300, 'x');
    EXPECT_EQ(net_msg_call_explanation(1, 1, 1, longer.c_str()).size(), 7u + 3 + 199 + 1);
}

TEST(TableSenders, BroadcastProfileCutAtNulOrLimit)
{
    const std::string head = b({15, '.', 1, 2});
    // Catches: no file giving anything but the four header bytes.
    EXPECT_EQ(net_msg_broadcast_seat_profile(0, 2, nullptr, 0), head);
    // Catches: bytes after a NUL sent (the receiver would read past the text).
    const char with_nul[] = {'a', 'b', 0, 'c'};
    EXPECT_EQ(net_msg_broadcast_seat_profile(0, 2, with_nul, 4), head + "ab");
    // Catches: a long file not cut at 995 bytes (message over 999 bytes).
    const std::string big(2000, 'p');
    EXPECT_EQ(net_msg_broadcast_seat_profile(0, 2, big.data(), big.size()).size(), 4u + 995);
}

TEST(TableSenders, SeatNameCutToItsField)
{
    // Catches: a name longer than the 20-byte field copied whole.
    const std::string name(40, 'n');
    EXPECT_EQ(net_msg_broadcast_seat_name(0, 1, 2, name.c_str()).size(), 5u + 19);
}

TEST(TableSenders, MovieToPlayerFitsOneMessage)
{
    // Catches: a send buffer larger than a client message sent whole.
    const std::string text(70000, 'm');
    const std::string m = net_msg_movie_to_player(1, text.c_str());
    EXPECT_EQ(m.substr(0, 4), b({18, 3, 1, 2}));
    EXPECT_LE((int)m.size() + 1, NET_MAX_MESSAGE);
}

TEST(TableSenders, ScoreTextByTableKind)
{
    NetScoreValues v;
    v.ns_total = 620;
    v.ew_total = -100;
    v.team_imps[0] = 1;
    v.team_imps[1] = 2;
    v.team_imps[2] = 3;
    v.team_imps[3] = 4;
    v.above[0] = 50;
    v.above[1] = 300;
    v.below[0][0] = 60;
    v.below[0][1] = 0;
    v.below[1][0] = 120;
    v.below[1][1] = 40;
    v.boards_scored = 9;
    const struct {
        int kind;
        const char *want;
    } cases[] = {
        {5, "1,2,3,4"},
        // Catches: the rubber's eight numbers out of order or with decimals.
        {3, "620,-100,50,300,60,0,120,40"},
        {7, "620,-100,9"},
        {8, "620,-100,9"},
        {1, "620,-100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        v.table_kind = c.kind;
        EXPECT_EQ(net_table_score_text(v), c.want);
    }
}

TEST(TableSenders, QuizDeclarerChoice)
{
    // points[seat]: 1 South, 2 West, 3 North, 4 East.
    const struct {
        int points[5];
        int want;
        const char *why;
    } cases[] = {
        {{0, 15, 5, 10, 10}, 1, "NS more, South more than North: South"},
        {{0, 10, 5, 15, 10}, 3, "NS more, North more: North"},
        {{0, 10, 5, 10, 5}, 3, "NS more, tie in the pair: North"},
        {{0, 5, 15, 5, 15}, 4, "EW more, tie in the pair: East"},
        {{0, 5, 16, 5, 14}, 2, "EW more, West more: West"},
        {{0, 10, 12, 10, 8}, 2, "equal sides: East-West, West more"},
        {{0, 10, 10, 10, 10}, 4, "all equal: East"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(net_quiz_declarer(c.points), c.want);
    }
}

TEST(TableSenders, ContractAuctionPassesUpToUser)
{
    NetCall calls[7];
    // Catches: a leading pass when the user deals.
    ASSERT_EQ(net_contract_auction(2, 2, 4, 2, calls), 4);
    EXPECT_EQ(calls[0].level, 4);
    EXPECT_EQ(calls[0].strain, 2);
    // Dealer North (3), user West (2): North, East, South pass first (3, 4, 1).
    // Catches: the seats not going round 4 -> 1.
    ASSERT_EQ(net_contract_auction(3, 2, 1, 0, calls), 7);
    for (int i : {0, 1, 2, 4, 5, 6}) {
        EXPECT_EQ(calls[i].level, 0) << i;
        EXPECT_EQ(calls[i].strain, 1) << i;
    }
    EXPECT_EQ(calls[3].level, 1);
}

TEST(TableSenders, BroadcastProfileNameCheck)
{
    const struct {
        const char *name;
        bool ok;
    } cases[] = {
        {"Anna_B-2", true},   {"", false},        {"..", false},      {"a/b", false},
        {"a\\b", false},      {"c:x", false},     {"a.txt", false},   {"a b", false},
        {"12345678901234567890", false}, // 20 characters: past the 19 of the field
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Catches: a seat name leaving the "players" folder or naming
        // another file.
        EXPECT_EQ(net_broadcast_profile_name_ok(c.name, 19), c.ok);
    }
}

TEST(TableEventReaders, ExplanationReplacesOldTagAndReportsShift)
{
    const std::string movie = "mb|1C|an|old text|mb|p|mb|2H|";
    NetExplainEdit e;
    // Catches: a second tag added after the old one; the shift not the
    // difference of the two tags' lengths.
    ASSERT_TRUE(net_insert_explanation(movie.data(), movie.size(), 0, "new", 500000, e));
    EXPECT_EQ(e.text, "mb|1C|an|new|mb|p|mb|2H|");
    EXPECT_EQ(e.delta, (int)strlen("an|new|") - (int)strlen("an|old text|"));
    // A call without a tag gains one; an empty text adds nothing.
    ASSERT_TRUE(net_insert_explanation(movie.data(), movie.size(), 18, "x", 500000, e));
    EXPECT_EQ(e.text, "mb|1C|an|old text|mb|p|an|x|mb|2H|");
    EXPECT_EQ(e.delta, 5);
    ASSERT_TRUE(net_insert_explanation(movie.data(), movie.size(), 0, "", 500000, e));
    EXPECT_EQ(e.text, "mb|1C|mb|p|mb|2H|");
    // Catches: an edit at a place that is no call, or past the capacity.
    EXPECT_FALSE(net_insert_explanation(movie.data(), movie.size(), 3, "x", 500000, e));
    EXPECT_FALSE(net_insert_explanation(movie.data(), movie.size(), 0, "xxxxxxxx", movie.size(), e));
    // Catches: an unterminated call tag read past the text.
    EXPECT_FALSE(net_insert_explanation("mb|1C", 5, 0, "x", 500000, e));
}

TEST(TableEventReaders, ExplanationOfTagBounded)
{
    EXPECT_EQ(net_explanation_of_tag("an|weak two|rest", 16, 199), "weak two");
    // Catches: a tag without its closing '|' read past the message.
    EXPECT_EQ(net_explanation_of_tag("an|abc", 6, 199), "abc");
    const std::string big = "an|" + std::string(400, 'e') + "|";
    EXPECT_EQ(net_explanation_of_tag(big.data(), big.size(), 199).size(), 199u);
}

TEST(TableEventReaders, BroadcastBoardText)
{
    const std::string head = b({15, ',', 1, 3});
    const std::string m = head + "pn|a,b,c,d|mb|1S|pc|SA|";
    const auto *u = (const unsigned char *)m.data();
    EXPECT_EQ(net_broadcast_board_text(u, m.size(), false), "mb|1S|pc|SA|");
    // Catches: "mb|" without a '|' before it taken, or nothing but the pass-out.
    const std::string bare = head + "mb|1S|";
    EXPECT_EQ(net_broadcast_board_text((const unsigned char *)bare.data(), bare.size(), false), "");
    EXPECT_EQ(net_broadcast_board_text((const unsigned char *)bare.data(), bare.size(), true), "mb|p|");
    // Catches: the search reading past a message that ends in "|mb".
    const std::string tail = head + "xx|mb";
    EXPECT_EQ(net_broadcast_board_text((const unsigned char *)tail.data(), tail.size(), false), "");
}

TEST(TableEventReaders, ChannelHeaderFields)
{
    const std::string m = b({15, 'd', 5}) + "Final,Seg 1,Open,f4,f5,Third,f7,Fourth,f9";
    NetChannelHeader h = net_parse_channel_header((const unsigned char *)m.data(), m.size());
    EXPECT_EQ(h.channel, 4);
    EXPECT_EQ(h.title, "Final");
    EXPECT_EQ(h.segment, "Seg 1");
    EXPECT_EQ(h.state, 'O');
    EXPECT_EQ(h.third, "Third");
    EXPECT_EQ(h.fourth, "Fourth");
    // Catches: empty titles kept empty; overlong ones not cut to the fields.
    const std::string e = b({15, 'd', 2}) + "," + std::string(80, 's') + ",C";
    h = net_parse_channel_header((const unsigned char *)e.data(), e.size());
    EXPECT_EQ(h.title, "Untitled match");
    EXPECT_EQ(h.segment.size(), 19u);
    EXPECT_EQ(h.state, 'C');
    // Catches: a channel byte past the 32 channel slots accepted.
    const std::string bad = b({15, 'd', 40}) + "x";
    EXPECT_EQ(net_parse_channel_header((const unsigned char *)bad.data(), bad.size()).channel, -1);
}

} // namespace

namespace {

// Writes a file at folder joined with the parts (the program's own joins).
std::string write_file(const std::string &folder, const char *sub, const char *leaf,
                       const std::string &data)
{
    char dir[600] = "", path[700];
    if (sub[0]) {
        EXPECT_TRUE(util_join_file_name(dir, sizeof dir, folder.c_str(), sub));
    }
    EXPECT_TRUE(util_join_file_name(path, sizeof path, sub[0] ? dir : folder.c_str(), leaf));
    FILE *out = fopen(path, "wb");
    EXPECT_NE(out, nullptr);
    if (out) {
        fwrite(data.data(), 1, data.size(), out);
        fclose(out);
    }
    return path;
}

TEST(TableSenders, BroadcastProfileFileStaysInPlayers)
{
    char tmpl[] = "/tmp/senders_profileXXXXXX";
#ifdef _WIN32
    const char *base = getenv("TEMP");
    std::string folder = std::string(base ? base : ".") + "\\senders_profile";
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "\\players").c_str(), nullptr);
    (void)tmpl;
#else
    std::string folder = mkdtemp(tmpl);
#endif
    const std::string anna = write_file(folder, "players", "anna.txt", std::string(1200, 'a'));
    const std::string secret = write_file(folder, "", "secret.txt", "password");
    // Catches: a profile not read, or read past 995 bytes.
    EXPECT_EQ(net_broadcast_profile(folder.c_str(), "anna"), std::string(995, 'a'));
    // Catches: a seat name from the server reaching a file outside "players".
    for (const char *name : {"..\\secret", "../secret", "..", "c:\\secret", "/tmp/secret", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(net_broadcast_profile(folder.c_str(), name), "");
    }
    EXPECT_EQ(net_broadcast_profile(folder.c_str(), "nobody"), "");
    remove(anna.c_str());
    remove(secret.c_str());
}

} // namespace
