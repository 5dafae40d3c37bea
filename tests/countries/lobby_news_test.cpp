// The lobby news text shown when the lobby returns to its home page, at the
// real main window: run as the movie, recorded as seen for LOBBY_NEWS, and
// stepped on to the page the lobby left its home view on.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "movie/lin_interp.h"
#include "settings/cfg_countries.h"
#include "table/tbl_lobby_news.h"
#include "tests/table/table_fixture.h"

namespace {

class LobbyNews : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        g_srv_news_url[0] = 0;
        g_cfg_lobby_news[0] = 0;
        g_lobby_news_text[0] = 0;
        ASSERT_EQ(1, create_low_main_window(false));
    }
    void TearDown() override
    {
        destroy_test_main_window();
        g_srv_news_url[0] = 0;
        g_lobby_news_text[0] = 0;
        g_lobby_saved_page = 1;
    }
    static void set_news(const std::string &text)
    {
        snprintf(g_lobby_news_text, sizeof g_lobby_news_text, "%s", text.c_str());
    }
};

// Faults: the text cut to the 500-byte setting (or the setting not cut,
// overflowing it); the setting not recorded; a news address ignored, so a
// web-page news overwrites the movie and the seen mark.
TEST_F(LobbyNews, ShownWholeAndRecordedAsSeenUnlessItIsAWebPage)
{
    const std::string news = "nt|" + std::string(696, 'n') + "|";
    ASSERT_EQ(700u, news.size());
    set_news(news);
    cfg_show_lobby_news_text();
    EXPECT_EQ(700, g_app_text_length);
    EXPECT_EQ(news, std::string(g_lin_movie_text, 700));
    EXPECT_EQ(news.substr(0, 499), g_cfg_lobby_news);

    snprintf(g_srv_news_url, sizeof g_srv_news_url, "https://news.corvane.example/today");
    set_news("nt|other news|");
    snprintf(g_cfg_lobby_news, sizeof g_cfg_lobby_news, "seen before");
    cfg_show_lobby_news_text();
    EXPECT_EQ(700, g_app_text_length);
    EXPECT_EQ(news, std::string(g_lin_movie_text, 700));
    EXPECT_STREQ("seen before", g_cfg_lobby_news);
}

// Faults: the news left on its first page when the lobby had left its home
// view on a later one; a saved page of 0 kept (no page is 0); a saved page
// beyond the news's last stepping on for ever.
TEST_F(LobbyNews, StepsOnToTheSavedPage)
{
    set_news("nt|one|pg||nt|two|pg||nt|three|pg||nt|four|pg||");
    struct Case {
        int saved, page, saved_after;
    } cases[] = {{3, 3, 3}, {1, 1, 1}, {0, 1, 1}, {9, 5, 9}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.saved);
        g_lobby_saved_page = c.saved;
        cfg_show_lobby_news_text();
        EXPECT_EQ(c.page, g_lin_step_count);
        EXPECT_EQ(c.saved_after, g_lobby_saved_page);
    }
}

} // namespace
