// Moving through content pages: leaving a page, and the Back step, on a
// tree of root pages.
#include <gtest/gtest.h>

#include <string>

#include "lobby/lobby_content_nav.h"

namespace {

// A root page with one folder whose page holds a movie.
ContentPage *make_root(int root, char root_state, char child_state)
{
    g_lobby_root_pages[root] = lobby_new_content_page(nullptr);
    ContentPage *page = g_lobby_root_pages[root].get();
    const std::string list = "list\t0\t\tsub.list\t\t\tSub\n";
    lobby_parse_content_list_into(*page, list.data(), list.size(), 100);
    page->state = root_state;
    ContentPage *child = page->children[0].get();
    const std::string movies = "lin\t0\t\ta.lin\n";
    lobby_parse_content_list_into(*child, movies.data(), movies.size(), 101);
    child->state = child_state;
    return page;
}

} // namespace

// Catches: a page of the home root not remembered when left (the table
// visit then cannot come back to it); the top row not kept in the page;
// a state-'N' page keeping its items (it would never be asked for again);
// the selection kept; the root index kept without a pending home reopen.
TEST(LobbyContentNav, LeavingAHomePageRemembersItAndEmptiesNPages)
{
    ContentPage *home = make_root(LOBBY_ROOT_HOME, 'Y', 'N');
    ContentPage *sub = home->children[0].get();
    LobbyContentNav nav;
    nav.current = sub;
    nav.root_index = LOBBY_ROOT_HOME;
    nav.top_row = 7;
    sub->selected = 3;
    home->selected = 0;
    lobby_nav_close_page(nav);
    EXPECT_EQ(sub, nav.saved_page);
    EXPECT_EQ(7, sub->top_row);
    EXPECT_EQ(-1, sub->item_count) << "a state-'N' page is emptied";
    EXPECT_EQ(-1, sub->selected);
    EXPECT_EQ(-1, home->selected);
    EXPECT_EQ(1, home->item_count) << "the home page stays";
    EXPECT_EQ(nullptr, nav.current);
    EXPECT_EQ(-1, nav.root_index);
    EXPECT_EQ(0, nav.top_row);
    lobby_free_root_pages();
}

// The Back step from each place. Catches: Back leaving the home page;
// Back from a folder page not showing its parent at the parent's own top
// row; a state-'N' root not freed when its top page is left; an item of
// keep flag 'N' keeping its data after Back; Back from an item not showing
// its page.
TEST(LobbyContentNav, BackFromEachPlace)
{
    ContentPage *home = make_root(LOBBY_ROOT_HOME, 'Y', 'Y');
    LobbyContentNav nav;
    nav.current = home;
    nav.root_index = LOBBY_ROOT_HOME;
    EXPECT_EQ(LOBBY_BACK_NONE, lobby_nav_page_back(nav));
    EXPECT_EQ(home, nav.current);

    ContentPage *library = make_root(0, 'N', 'N');
    ContentPage *sub = library->children[0].get();
    library->top_row = 4;
    nav.current = sub;
    nav.root_index = 0;
    nav.top_row = 9;
    EXPECT_EQ(LOBBY_BACK_TO_PARENT, lobby_nav_page_back(nav));
    EXPECT_EQ(library, nav.current);
    EXPECT_EQ(4, nav.top_row);
    EXPECT_EQ(-1, sub->item_count) << "asked for again when opened anew";
    EXPECT_EQ(9, sub->top_row);

    EXPECT_EQ(LOBBY_BACK_LEFT_TOP, lobby_nav_page_back(nav));
    EXPECT_EQ(nullptr, nav.current);
    EXPECT_EQ(nullptr, g_lobby_root_pages[0]) << "a state-'N' root is freed";

    ContentPage *tools = make_root(9, 'Y', 'Y');
    ContentItem *movie = tools->children[0]->items[0].get();
    movie->keep_flag = 'N';
    movie->data.assign(5, 'x');
    tools->children[0]->top_row = 2;
    nav.open_item = movie;
    nav.root_index = 9;
    EXPECT_EQ(LOBBY_BACK_FROM_ITEM, lobby_nav_page_back(nav));
    EXPECT_EQ(tools->children[0].get(), nav.current);
    EXPECT_EQ(nullptr, nav.open_item);
    EXPECT_TRUE(movie->data.empty());
    EXPECT_EQ(2, nav.top_row);

    LobbyContentNav empty;
    EXPECT_EQ(LOBBY_BACK_NO_PAGE, lobby_nav_page_back(empty));
    lobby_free_root_pages();
}
