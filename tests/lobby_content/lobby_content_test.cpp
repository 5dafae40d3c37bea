// The content pages' list files as the service writes them: items, headers,
// folders and lobby-tab items, and the questions the lobby asks of them.
#include <gtest/gtest.h>

#include <cstring>

#include <memory>
#include <string>
#include <vector>

#include "lobby/lobby_content.h"

namespace {

void parse_into(ContentPage &page, const std::string &text, int request = 105)
{
    lobby_parse_content_list_into(page, text.data(), text.size(), request);
}

// A page on the heap: its items and children point back at it.
std::unique_ptr<ContentPage> parse(const std::string &text, int request = 105)
{
    auto page = lobby_new_content_page(nullptr);
    parse_into(*page, text, request);
    return page;
}

} // namespace

// A page of a header, a folder, two movies around a web page and a problem.
// Catches: items not in file order or without their request number, deal
// numbers counted over every kind, a folder without its child page (or the
// child without the folder's path and title), a relative path left without
// its '/', a web address given one, the header's colours or widths misread.
TEST(LobbyContent, APageOfItemsHeaderAndFolder)
{
    const auto owned = parse(
        "hdr\t\t000000 FFFFFF\tName+60\tLevel\n"
        "list\t0\t\tarticles/bidding/index.list\t\tBidding articles\tBidding\n"
        "lin\t0\t\t/deals/one.lin\t0000FF 00FF00\tFirst deal\tOne\n"
        "url\t0\tP\thttp://example.org/page?u=\t\tA web page\tWeb\n"
        "zt\t150\t\tzt/1/p1.zt\t\tA problem\tProblem 1\n"
        "lin\t0\t\tdeals/two.lin\t\t\tTwo\n");
    const ContentPage &page = *owned;
    ASSERT_EQ(5, page.item_count);
    ASSERT_EQ(5u, page.items.size());
    EXPECT_EQ(3, page.deal_count);
    const char *kinds[] = {"list", "lin", "url", "zt", "lin"};
    const int deals[] = {-1, 0, -1, 1, 2};
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kinds[i], page.items[i]->kind);
        EXPECT_EQ(deals[i], page.items[i]->deal_number);
        EXPECT_EQ(i, page.items[i]->position);
        EXPECT_EQ(105, page.items[i]->request);
        EXPECT_EQ(&page, page.items[i]->page);
    }
    // The header: black on white, Name 60 percent wide, Level to the edge.
    EXPECT_EQ(0u, page.text_color);
    EXPECT_EQ(0xFFFFFFu, page.back_color);
    ASSERT_EQ(2, page.header_count);
    EXPECT_EQ("Name", page.header_texts[0]);
    EXPECT_EQ(60, page.header_widths[0]);
    EXPECT_EQ("Level", page.header_texts[1]);
    EXPECT_EQ(0, page.header_widths[1]);
    // The folder and its child page.
    const ContentItem &folder = *page.items[0];
    ASSERT_EQ(1u, page.children.size());
    ASSERT_EQ(page.children[0].get(), folder.child);
    EXPECT_EQ(&page, folder.child->parent);
    EXPECT_EQ("/articles/bidding/index.list", folder.path);
    EXPECT_EQ(folder.path, folder.child->path);
    EXPECT_EQ("Bidding", folder.child->title);
    EXPECT_EQ("list", folder.child->kind);
    EXPECT_EQ(-1, folder.child->item_count);
    // Paths, colours (red | green << 8 | blue << 16), display, price, text.
    EXPECT_EQ("/deals/one.lin", page.items[1]->path);
    EXPECT_EQ(0xFF0000u, page.items[1]->text_color);
    EXPECT_EQ(0x00FF00u, page.items[1]->back_color);
    EXPECT_EQ("http://example.org/page?u=", page.items[2]->path);
    EXPECT_EQ('P', page.items[2]->display);
    EXPECT_EQ("/zt/1/p1.zt", page.items[3]->path);
    EXPECT_EQ("150", page.items[3]->price);
    EXPECT_EQ("A problem", page.items[3]->text);
    EXPECT_EQ("Problem 1", page.items[3]->columns[0]);
    EXPECT_EQ("/deals/two.lin", page.items[4]->path);
}

// Lines that end the list or are skipped. Catches: lines after an empty one
// read as items; an unknown kind (also alone on its line, or "CC" with two
// other letters) made an item or taking the next line with it; kinds
// compared with their case.
TEST(LobbyContent, EmptyLinesEndTheListUnknownKindsAreSkipped)
{
    const struct {
        const char *text;
        std::vector<std::string> kinds;
    } cases[] = {
        {"lin\t0\t\ta.lin\n\nlin\t0\t\tb.lin\n", {"lin"}},
        {"lin\t0\t\ta.lin\nmp3\nlin\t0\t\tb.lin", {"lin", "lin"}},
        {"CCXY\t0\t\tx\nccpb\t0\t\t\n", {"ccpb"}},
        {"LIN\t0\t\ta.lin\nmovie\t1\t2\t3\t4\nZT\t0\t\tp.zt\n", {"LIN", "ZT"}},
        {"", {}},
        {"\nlin\t0\t\ta.lin\n", {}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto owned = parse(c.text);
        const ContentPage &page = *owned;
        ASSERT_EQ(c.kinds.size(), page.items.size());
        EXPECT_EQ((int)c.kinds.size(), page.item_count);
        for (size_t i = 0; i < c.kinds.size(); i++)
            EXPECT_EQ(c.kinds[i], page.items[i]->kind);
    }
    // A lower-case "ccpb" opens its page as "CCPB" does.
    const auto owned = parse("ccpb\t0\t\t\t\t\tPlay\n");
    const ContentPage &page = *owned;
    ASSERT_EQ(1u, page.children.size());
    EXPECT_EQ("Play", page.children[0]->title);
    EXPECT_EQ(LOBBY_TAB_PLAY_BRIDGE, lobby_item_tab_index(page.items[0]->kind, ""));
}

// Lobby-tab items. Catches: the organisation's tournament list not naming
// tab 5 or losing its filter, its path given a '/', a tab name matched by
// its start only or with its case, the four fixed kinds named by a path,
// the item classes reading the wrong tab or filter.
TEST(LobbyContent, TabItemsTheirFiltersAndClasses)
{
    const auto owned = parse("CC\t0\t\tCC:tournamentlist:H=ACBL\n"
                                   "CC\t0\t\tCC:TOURNAMENTLIST:M=M:\n"
                                   "CC\t0\t\tCC:tournament\n"
                                   "CC\t0\t\tCC:tournamentlistx\n"
                                   "CC\t0\t\tCC:moneybridgelist\n"
                                   "CCBL\t0\t\tCC:tablelist\n"
                                   "CC\t0\t\tCC:wndk\n"
                                   "CC\t0\t\tCC:tablelist\n"
                                   "CC\t0\t\t\n");
    const ContentPage &page = *owned;
    ASSERT_EQ(9u, page.items.size());
    const ContentItem *acbl = page.items[0].get(), *money = page.items[1].get(),
                      *single = page.items[2].get(), *longer = page.items[3].get(),
                      *money_tab = page.items[4].get(), *library = page.items[5].get(),
                      *course = page.items[6].get(), *tables = page.items[7].get(),
                      *bare = page.items[8].get();
    EXPECT_EQ("CC:tournamentlist:H=ACBL", acbl->path);
    EXPECT_EQ(LOBBY_TAB_TOURNEY_LIST, lobby_item_tab_index(acbl->kind, acbl->path.c_str()));
    EXPECT_EQ("H=ACBL", lobby_item_filter(acbl));
    EXPECT_EQ("M=M", lobby_item_filter(money)); // one trailing ':' cut
    EXPECT_EQ("", lobby_item_filter(single));
    EXPECT_TRUE(lobby_page_item_is(money, LOBBY_TAB_TOURNEY_LIST));
    EXPECT_EQ(6, lobby_item_tab_index(single->kind, single->path.c_str()));
    EXPECT_EQ(-1, lobby_item_tab_index(longer->kind, longer->path.c_str()));
    EXPECT_FALSE(lobby_page_item_is(longer, LOBBY_TAB_TOURNEY_LIST));
    EXPECT_EQ(LOBBY_TAB_LIBRARY, lobby_item_tab_index(library->kind, library->path.c_str()));
    EXPECT_FALSE(lobby_page_item_is(library, LOBBY_TAB_TABLE_LIST)) << "CCBL names the library alone";
    EXPECT_EQ(1, lobby_item_tab_index(bare->kind, ""));
    EXPECT_FALSE(lobby_page_item_is(bare, 1)) << "an empty path names no tab";

    EXPECT_TRUE(lobby_item_is_points_list(acbl));
    EXPECT_FALSE(lobby_item_is_points_list(money));
    EXPECT_TRUE(lobby_item_is_money_list(money));
    EXPECT_TRUE(lobby_item_is_money_list(money_tab));
    EXPECT_FALSE(lobby_item_is_money_list(acbl));
    EXPECT_TRUE(lobby_item_is_folder_tab(acbl));
    EXPECT_TRUE(lobby_item_is_folder_tab(library));
    EXPECT_FALSE(lobby_item_is_folder_tab(single));
    EXPECT_TRUE(lobby_item_is_course_tab(course));
    EXPECT_TRUE(lobby_item_opens_page(tables));
    EXPECT_FALSE(lobby_item_opens_page(course));
    EXPECT_FALSE(lobby_item_is_kestrum_tab(nullptr));
}

// The home page's tree: the play tab's item sits in a folder's page.
// Catches: the search stopping at the page's own items, or searching a
// page's children before the items of its later siblings.
TEST(LobbyContent, FindTabItemSearchesItemsThenLaterSiblingsThenChildren)
{
    auto owned_home = parse("list\t0\t\ta/index.list\nlist\t0\t\tb/index.list\nurl\t0\t\thttp://x\n");
    ContentPage &home = *owned_home;
    ASSERT_EQ(2u, home.children.size());
    ContentPage &a = *home.children[0], &b = *home.children[1];
    parse_into(a, "list\t0\t\ta/deep.list\nCC\t0\t\tCC:tablelist\n", 106);
    parse_into(b, "CCPB\t0\t\t\t\t\tPlay\nCC\t0\t\tCC:tablelist:second\n", 107);
    parse_into(*a.children[0], "CCPB\t0\t\t\n", 108);

    EXPECT_EQ(b.items[0].get(), lobby_find_tab_item(&home, LOBBY_TAB_PLAY_BRIDGE));
    // From a: its own items first, then b (a later sibling), then a's child.
    EXPECT_EQ(a.items[1].get(), lobby_find_tab_item(&a, LOBBY_TAB_TABLE_LIST));
    EXPECT_EQ(b.items[0].get(), lobby_find_tab_item(&a, LOBBY_TAB_PLAY_BRIDGE));
    EXPECT_EQ(nullptr, lobby_find_tab_item(&b, LOBBY_TAB_KESTRUM));
    EXPECT_EQ(nullptr, lobby_find_tab_item(nullptr, LOBBY_TAB_PLAY_BRIDGE));

    lobby_clear_content_page(&home);
    EXPECT_EQ(-1, home.item_count);
    EXPECT_TRUE(home.children.empty());
    EXPECT_EQ(nullptr, lobby_find_tab_item(&home, LOBBY_TAB_PLAY_BRIDGE));
}

// Fields past their slots. Catches: a field read past 999 characters, a
// kind, text or column past 99, more header columns than a page has, digits
// outside 0-9 and A-F taken for numbers.
TEST(LobbyContent, LongFieldsAreCutAndExtraColumnsLeftOut)
{
    std::string header = "hdr\t\t123456 ABCDEF";
    for (int i = 0; i < 10; i++)
        header += "\tC" + std::to_string(i) + "+10";
    const std::string long_text(1500, 'x');
    const auto owned = parse(header + "\nlin\t0\t\t" + long_text + "\t\t" + long_text + "\t" + long_text + "\n");
    const ContentPage &page = *owned;
    EXPECT_EQ(LOBBY_CONTENT_HEADERS, page.header_count);
    EXPECT_EQ("C7", page.header_texts[7]);
    EXPECT_EQ(0x563412u, page.text_color);
    EXPECT_EQ(0xEFCDABu, page.back_color);
    ASSERT_EQ(1u, page.items.size());
    EXPECT_EQ((size_t)LOBBY_CONTENT_PATH_MAX, page.items[0]->path.size());
    EXPECT_EQ((size_t)LOBBY_CONTENT_TEXT_MAX, page.items[0]->text.size());
    EXPECT_EQ((size_t)LOBBY_CONTENT_TEXT_MAX, page.items[0]->columns[0].size());
    EXPECT_EQ(0x000000u, lobby_parse_color("gg!!zz", 6, 0));
    EXPECT_EQ(0x0000FFu, lobby_parse_color("FF", 2, 0)) << "digits past the text count as 0";
}

// Captions of pages and items. Catches: the titles bottom up, the home
// root's own title shown for its children, the shop root's title left
// out, an open item's page chain or its title missing.
TEST(LobbyContent, CaptionsFollowThePageChain)
{
    auto shop = parse("list\t0\t\tstore/books.list\t\t\tBooks\n");
    shop->title = "Shop";
    ContentPage &books = *shop->children[0];
    parse_into(books, "lin\t0\t\tstore/b1.lin\t\t\tFirst book\n");
    EXPECT_EQ("Velmora Online - Shop", lobby_content_caption(shop.get(), 3, nullptr));
    EXPECT_EQ("Velmora Online - Shop - Books", lobby_content_caption(&books, 3, nullptr));
    EXPECT_EQ("Velmora Online - Shop - Books - First book",
              lobby_content_caption(nullptr, 3, books.items[0].get()));

    auto home = parse("list\t0\t\tlearn.list\t\t\tLearn\n");
    home->title = "Home";
    EXPECT_EQ("Velmora Online - Learn", lobby_content_caption(home->children[0].get(), LOBBY_ROOT_HOME, nullptr));
    EXPECT_EQ("Velmora Online", lobby_content_caption(home.get(), LOBBY_ROOT_HOME, nullptr));
}

// Every tab's action, from the table of tab actions. Catches: a tab doing
// another's action, a view or remembered view off by one tab, the rooms and
// clubs or tournaments and team matches swapped, a course opening the
// other course's book, an action for the tabs that have none.
TEST(LobbyContent, EveryTabsAction)
{
    const int none = LOBBY_NO_VIEW;
    const struct {
        int tab;
        LobbyTabActionKind kind;
        int view, saved, mode, root;
        const char *file;
    } cases[] = {
        {0, LOBBY_TAB_ACTION_NONE, none, none, 0, -1, nullptr},
        {1, LOBBY_TAB_ACTION_ENTER_CLUB, none, 1, 0, -1, nullptr},
        {2, LOBBY_TAB_ACTION_ENTER_CLUB, none, 1, 0, -1, nullptr},
        {3, LOBBY_TAB_ACTION_SHOW_VIEW, 10, 10, 2, -1, nullptr},
        {4, LOBBY_TAB_ACTION_SHOW_VIEW, 10, 10, 3, -1, nullptr},
        {5, LOBBY_TAB_ACTION_SHOW_VIEW, 12, 12, 1, -1, nullptr},
        {6, LOBBY_TAB_ACTION_ENTER_TOURNEY, none, none, 0, -1, nullptr},
        {7, LOBBY_TAB_ACTION_SHOW_VIEW, 12, 12, 2, -1, nullptr},
        {8, LOBBY_TAB_ACTION_ENTER_TOURNEY, none, none, 0, -1, nullptr},
        {9, LOBBY_TAB_ACTION_MONEY_ROOMS, none, 17, 0, -1, nullptr},
        {10, LOBBY_TAB_ACTION_NONE, none, none, 0, -1, nullptr},
        {11, LOBBY_TAB_ACTION_KESTRUM, -5, -5, 0, -1, "demo.lin"},
        {12, LOBBY_TAB_ACTION_ROOT_PAGE, none, 2, 0, 0, nullptr},
        {13, LOBBY_TAB_ACTION_SHOW_VIEW, 3, 3, 0, -1, nullptr},
        {14, LOBBY_TAB_ACTION_JOIN_PLAYER, none, none, 0, -1, nullptr},
        {15, LOBBY_TAB_ACTION_LECTURE_HALL, none, 4, 0, -1, nullptr},
        {16, LOBBY_TAB_ACTION_SHOW_VIEW, 6, 6, 0, -1, nullptr},
        {17, LOBBY_TAB_ACTION_SHOW_VIEW, 7, 7, 0, -1, nullptr},
        {18, LOBBY_TAB_ACTION_COURSE, -10, -10, 0, -1, "hands\\wndk\\wndk.lin"},
        {19, LOBBY_TAB_ACTION_SHOW_VIEW, 9, 9, 0, -1, nullptr},
        {20, LOBBY_TAB_ACTION_COURSE, -11, -11, 0, -1, "hands\\vrxs\\vrxs.lin"},
        {21, LOBBY_TAB_ACTION_JOIN_PLAYER, none, none, 0, -1, nullptr},
        {22, LOBBY_TAB_ACTION_OPTIONS, none, none, 0, -1, nullptr},
        {23, LOBBY_TAB_ACTION_JOIN_PLAYER, none, none, 0, -1, nullptr},
        {24, LOBBY_TAB_ACTION_NONE, none, none, 0, -1, nullptr},
        {25, LOBBY_TAB_ACTION_ROOT_PAGE, none, 13, 0, 3, nullptr},
        {26, LOBBY_TAB_ACTION_FIND_GAME, none, none, 0, -1, nullptr},
        {-1, LOBBY_TAB_ACTION_NONE, none, none, 0, -1, nullptr},
        {27, LOBBY_TAB_ACTION_NONE, none, none, 0, -1, nullptr},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.tab);
        const LobbyTabAction a = lobby_tab_action(c.tab);
        EXPECT_EQ(c.kind, a.kind);
        EXPECT_EQ(c.view, a.view);
        EXPECT_EQ(c.saved, a.saved_view);
        EXPECT_EQ(c.mode, a.list_mode);
        EXPECT_EQ(c.root, a.root);
        EXPECT_EQ(c.file ? std::string(c.file) : "", a.file ? std::string(a.file) : "");
    }
}

// A problem item's file name under temp. Catches: the set letter not the
// character before the last '/' or left in lower case; "A7" and "B3" read
// as decimal numbers; a name ending in a dot not taken as the dot form; a
// server's path leading the name out of temp.
TEST(LobbyContent, ProblemFileNames)
{
    const struct {
        const char *path;
        const char *name;
        char set;
        int problem;
    } cases[] = {
        {"/zt/C/A7", "temp\\42_C107.lin", 'C', 107},
        {"/zt/c/b3", "temp\\42_C113.lin", 'C', 113},
        {"/zt/S/12", "temp\\42_S12.lin", 'S', 12},
        {"/zt/1/p1.zt", "temp\\42_zt.lin", 0, 0},
        {"/zt/D/A", "temp\\42_D0.lin", 'D', 0},
        // The server's part after the dot keeps only its plain name.
        {"/a.\\..\\..\\evil", "temp\\42_evil.lin", 0, 0},
        {"/a.b:c", "temp\\42_c.lin", 0, 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.path);
        ContentItem item;
        item.request = 42;
        item.path = c.path;
        std::string name;
        char set = 0;
        int problem = 0;
        ASSERT_TRUE(lobby_problem_temp_name(item, &name, &set, &problem));
        EXPECT_EQ(c.name, name);
        EXPECT_EQ(c.set, set);
        EXPECT_EQ(c.problem, problem);
    }
    // Paths that would lead out of temp, or name no set.
    for (const char *path : {"nothing", "/a.CON", "/zt/./A7", "/A7"}) {
        SCOPED_TRACE(path);
        ContentItem item;
        item.path = path;
        std::string name;
        char set = 0;
        int problem = 0;
        EXPECT_FALSE(lobby_problem_temp_name(item, &name, &set, &problem)) << name;
    }
}

// Count placeholders: the first of each kind is filled, a later one stays;
// an unknown count (negative) removes the placeholder and keeps the words
// around it; 0 is a count like any other. Catches every placeholder
// replaced, an unknown count shown as -1, a zero count dropped.
TEST(LobbyContent, CountPlaceholders)
{
    struct Case {
        const char *text;
        int count;
        const char *want;
    } cases[] = {
        {"{players} playing", 12, "12 playing"},
        {"{players} playing", -1, " playing"},
        {"{players} and {players}", 3, "3 and {players}"},
        {"no placeholder", 7, "no placeholder"},
        {"tables: {tables}", 0, "tables: 0"},
    };
    for (const Case &c : cases) {
        std::string text = c.text;
        const char *placeholder = std::strstr(c.text, "{tables}") ? "{tables}" : "{players}";
        lobby_fill_count(text, placeholder, c.count);
        EXPECT_EQ(c.want, text) << c.text << " with " << c.count;
    }
}

// What an "open" file is taken for, by its name. Catches: a program or
// script handed on (an extension missed, letter case, a second extension
// hiding the real one, a trailing dot that Windows drops), a text or deal
// shown as something else, an unknown kind opened instead of kept.
TEST(LobbyContent, OpenFilesByTheirKind)
{
    const struct {
        const char *name;
        int kind;
    } cases[] = {
        {"setup.exe", LOBBY_OPEN_EXECUTABLE},     {"SETUP.EXE", LOBBY_OPEN_EXECUTABLE},
        {"hands.pdf.exe", LOBBY_OPEN_EXECUTABLE}, {"run.bat", LOBBY_OPEN_EXECUTABLE},
        {"run.cmd", LOBBY_OPEN_EXECUTABLE},       {"x.com", LOBBY_OPEN_EXECUTABLE},
        {"x.scr", LOBBY_OPEN_EXECUTABLE},         {"x.pif", LOBBY_OPEN_EXECUTABLE},
        {"x.msi", LOBBY_OPEN_EXECUTABLE},         {"x.js", LOBBY_OPEN_EXECUTABLE},
        {"x.vbs", LOBBY_OPEN_EXECUTABLE},         {"x.ps1", LOBBY_OPEN_EXECUTABLE},
        {"x.hta", LOBBY_OPEN_EXECUTABLE},         {"x.lnk", LOBBY_OPEN_EXECUTABLE},
        {"x.url", LOBBY_OPEN_EXECUTABLE},         {"x.dll", LOBBY_OPEN_EXECUTABLE},
        {"x.cpl", LOBBY_OPEN_EXECUTABLE},         {"x.reg", LOBBY_OPEN_EXECUTABLE},
        {"x.chm", LOBBY_OPEN_EXECUTABLE},         {"x.exe.", LOBBY_OPEN_EXECUTABLE},
        {"notes.txt", LOBBY_OPEN_TEXT},           {"NOTES.TXT", LOBBY_OPEN_TEXT},
        {"grand.lin", LOBBY_OPEN_MOVIE},          {"card.bmp", LOBBY_OPEN_PICTURE},
        {"clap.wav", LOBBY_OPEN_SOUND},           {"rules.pdf", LOBBY_OPEN_DOCUMENT},
        {"photo.JPG", LOBBY_OPEN_DOCUMENT},       {"sheet.xlsx", LOBBY_OPEN_DOCUMENT},
        {"notes.txt.zip", LOBBY_OPEN_KEEP},       {"archive.zip", LOBBY_OPEN_KEEP},
        {"page.html", LOBBY_OPEN_KEEP},           {"README", LOBBY_OPEN_KEEP},
        {"exe", LOBBY_OPEN_KEEP},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.kind, lobby_open_kind(c.name)) << c.name;
    EXPECT_EQ("PDF", lobby_open_kind_label("rules.pdf"));
    EXPECT_EQ("", lobby_open_kind_label("README"));
}
