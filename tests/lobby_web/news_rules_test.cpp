// The lobby news window's buttons, their labels and actions, and the
// address of a web link in the news.
#include <gtest/gtest.h>

#include <string>

#include "lobby/lobby_news.h"

namespace {

bool same(const LobbyRect &r, int left, int top, int right, int bottom)
{
    return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}

// Catches: the four player buttons not a quarter of the width less the
// gaps at y 272, the close button not under buttons 1 and 2 (or not 5 to
// 30 pixels above the bottom under a browser child), a long close label
// not widening its button around the same centre, and the player buttons
// kept under a browser child.
TEST(NewsButtons, LayOutUnderTheMovieOrTheBrowser)
{
    LobbyRect b[LOBBY_NEWS_BUTTONS];
    lobby_news_buttons(375, 330, false, 40, b);
    EXPECT_TRUE(same(b[0], 5, 272, 92, 297));
    EXPECT_TRUE(same(b[1], 97, 272, 184, 297));
    EXPECT_TRUE(same(b[2], 189, 272, 276, 297));
    EXPECT_TRUE(same(b[3], 281, 272, 368, 297));
    EXPECT_TRUE(same(b[4], 97, 302, 276, 327));

    lobby_news_buttons(375, 330, false, 200, b);
    EXPECT_TRUE(same(b[4], 81, 302, 291, 327));

    lobby_news_buttons(375, 400, true, 40, b);
    EXPECT_TRUE(same(b[4], 97, 370, 276, 395));
    for (int i = 0; i < 4; i++)
        EXPECT_FALSE(b[i].right > b[i].left) << i;
}

// Catches: the to-start button pressable at the movie's start, the player
// buttons hit under a browser child, and points on a button's right or
// bottom edge counted in.
TEST(NewsButtons, HitTest)
{
    LobbyRect b[LOBBY_NEWS_BUTTONS];
    lobby_news_buttons(375, 330, false, 40, b);
    EXPECT_EQ(0, lobby_news_button_at(b, false, false, 10, 280));
    EXPECT_EQ(-1, lobby_news_button_at(b, false, true, 10, 280));
    EXPECT_EQ(2, lobby_news_button_at(b, false, true, 200, 280));
    EXPECT_EQ(-1, lobby_news_button_at(b, false, false, 92, 280));
    EXPECT_EQ(4, lobby_news_button_at(b, false, false, 150, 310));
    EXPECT_EQ(-1, lobby_news_button_at(b, false, false, 150, 327));
    EXPECT_EQ(-1, lobby_news_button_at(b, true, false, 200, 280));
    EXPECT_EQ(4, lobby_news_button_at(b, true, false, 150, 310));
}

// Catches: play/pause not turning the state over, a resume without its
// immediate step forward or a pause with one, the timer left running by a
// step, and the close doing anything to the movie.
TEST(NewsButtons, ReleasesStepTheMovie)
{
    int state = -1;
    EXPECT_STREQ("AA102", lobby_news_label(LOBBY_NEWS_PLAY, state));
    LobbyNewsAction a = lobby_news_release(LOBBY_NEWS_PLAY, &state);
    EXPECT_EQ(1, state);
    EXPECT_TRUE(a.stop_timer);
    EXPECT_FALSE(a.forward);
    EXPECT_STREQ("AA106", lobby_news_label(LOBBY_NEWS_PLAY, state));
    a = lobby_news_release(LOBBY_NEWS_PLAY, &state);
    EXPECT_EQ(-1, state);
    EXPECT_TRUE(a.forward);

    a = lobby_news_release(LOBBY_NEWS_START, &state);
    EXPECT_TRUE(a.stop_timer && a.to_start && !a.back && !a.forward);
    a = lobby_news_release(LOBBY_NEWS_BACK, &state);
    EXPECT_TRUE(a.stop_timer && a.back && !a.forward);
    a = lobby_news_release(LOBBY_NEWS_FORWARD, &state);
    EXPECT_TRUE(a.stop_timer && a.forward && !a.back);
    a = lobby_news_release(LOBBY_NEWS_CLOSE, &state);
    EXPECT_TRUE(a.close && !a.stop_timer);
    EXPECT_EQ(-1, state);
    EXPECT_STREQ("AA101", lobby_news_label(LOBBY_NEWS_START, state));
    EXPECT_STREQ("AA103", lobby_news_label(LOBBY_NEWS_BACK, state));
    EXPECT_STREQ("AA104", lobby_news_label(LOBBY_NEWS_FORWARD, state));
    EXPECT_STREQ("AA105", lobby_news_label(LOBBY_NEWS_CLOSE, state));
}

// Catches: a web link's address longer than 90 characters, read past the
// text's size or its NUL, the doubled tilde kept, and a trailing blank
// kept in the address.
TEST(NewsLinks, WebAddressIsBounded)
{
    const std::string text = "News: www." + std::string(96, 'x') + " more";
    const std::string address = lobby_news_web_address(text.c_str(), text.size(), 6, 6 + 99);
    EXPECT_EQ(90u, address.size());
    EXPECT_EQ("http://www.xxx", address.substr(0, 14));

    const char small[] = {'a', '.', 'b', '~', '~', 'c', ' '};
    EXPECT_EQ("http://a.b~c", lobby_news_web_address(small, sizeof small, 0, 50));
    const char cut[] = "ab\0cd";
    EXPECT_EQ("http://ab", lobby_news_web_address(cut, sizeof cut, 0, 4));
    EXPECT_EQ("http://", lobby_news_web_address(small, sizeof small, 9, 12));
    EXPECT_EQ("http://", lobby_news_web_address(nullptr, 0, 0, 3));
}

} // namespace
