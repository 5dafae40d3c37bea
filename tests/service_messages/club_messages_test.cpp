// The own room's and club's client messages and the member update, byte by
// byte as the server reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/lobby_club_messages.h"

namespace {

using Strings = std::vector<std::string>;

std::string bytes(std::initializer_list<int> head, const std::string &tail = "")
{
    std::string s;
    for (int b : head)
        s.push_back((char)b);
    return s + tail;
}

// Catches: a wrong lead byte or sub-code, the list mode sent as a byte in
// place of its decimal digit (create) or not lowered by one (close), the
// club code not raised by one, and separators ('|', TAB, byte 1) missing or
// swapped.
TEST(ClubMessages, EachMessageByteByByte)
{
    const struct {
        const char *what;
        std::string got, expected;
    } cases[] = {
        {"create room", lobby_msg_club_create(2, "My Room", "Me"), bytes({24}, "3 My Room|Me")},
        {"create club", lobby_msg_club_create(3, "C", "Me"), bytes({24}, "4 C|Me")},
        {"texts", lobby_msg_club_texts("Me", "About", "http://x.example/"),
         bytes({24, 'A'}, "Me\tAbout\thttp://x.example/")},
        {"add", lobby_msg_club_member(true, 5, "Ann"), bytes({24, '5', 1, 6}, "Ann")},
        {"remove", lobby_msg_club_member(false, 5, "Bob"), bytes({24, '6', 1, 6}, "Bob")},
        {"end", lobby_msg_club_update_end(), bytes({25, ' '})},
        {"close room", lobby_msg_club_close(2, 5), bytes({24, '8', 1, 6})},
        {"close club", lobby_msg_club_close(3, 105), bytes({24, '8', 2, 106})},
        {"news", lobby_msg_club_news("Room1", "pn|x|"), bytes({24, '9'}, "clubnews/Room1.lin\x01pn|x|")},
        {"mail", lobby_msg_club_request(3, "hi all"), bytes({15, 'q', 3}, "hi all")},
        {"chat", lobby_msg_club_request(5, "hi"), bytes({15, 'q', 5}, "hi")},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, c.got);
    }
}

// Catches: members compared with case or beyond 11 characters (a renamed
// case counts as a removal and an addition), a kept member removed, the
// end marker missing or not last, removals sent after additions, a name
// added twice, and the removed member's index not reported (so it would
// stay in the client's list).
TEST(ClubMessages, MemberUpdateSendsOnlyTheDifferences)
{
    const Strings members = {"Ann", "Bob", "Me"};
    std::vector<size_t> removed;
    const Strings got = lobby_club_member_update(members, {"ann", "Carl", "ME", "carl"}, 5, &removed);
    const Strings expected = {bytes({24, '6', 1, 6}, "Bob"), bytes({24, '5', 1, 6}, "Carl"),
                              bytes({25, ' '})};
    EXPECT_EQ(expected, got);
    EXPECT_EQ(std::vector<size_t>{1}, removed);

    removed.clear();
    EXPECT_EQ(Strings{bytes({25, ' '})}, lobby_club_member_update(members, members, 5, &removed));
    EXPECT_TRUE(removed.empty());
}

// Catches: the '|'-joined list read with empty names, a last name without
// its '|' lost, and a name longer than a member name passed on whole.
TEST(ClubMessages, EditedListSplitsAtBars)
{
    EXPECT_EQ((Strings{"Ann", "Bob", "Carl"}), lobby_split_member_text("Ann||Bob|Carl"));
    EXPECT_EQ((Strings{"abcdefghij"}), lobby_split_member_text("abcdefghijklmnop|"));
    EXPECT_TRUE(lobby_split_member_text(nullptr).empty());
}

// Catches: a member update of a large room taking quadratic time (a user's
// click freezing the lobby): 8,000 members against 50,000 edited names.
TEST(ClubMessages, LargeUpdateStaysQuick)
{
    Strings members, edited;
    for (int i = 0; i < 8000; i++)
        members.push_back("m" + std::to_string(i));
    for (int i = 0; i < 50000; i++)
        edited.push_back("m" + std::to_string(i + 4000));
    const Strings got = lobby_club_member_update(members, edited, 1, nullptr);
    // 4,000 removals, 46,000 additions and the end marker.
    EXPECT_EQ(4000u + 46000u + 1u, got.size());
}

} // namespace
