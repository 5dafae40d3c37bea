// The lobby's content pages: the pages the service supplies as list files
// (the home page, article libraries, the shop, the tools page, the problem
// sets of the training levels, folders of movies) and their items; the
// fixed tables that give them meaning (the lobby tabs, the root pages); the
// tab-separated list-file parser; and the questions other parts of the
// lobby ask of an item. Window-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum {
    LOBBY_TAB_COUNT = 27,
    LOBBY_ROOT_COUNT = 12,
    LOBBY_ROOT_HOME = 11,      // the home page, pushed by the server
    LOBBY_ROOT_CONVENTIONS = 10,
    LOBBY_CONTENT_HEADERS = 8, // header columns of a page
    LOBBY_CONTENT_COLUMNS = 8, // column texts of an item
    LOBBY_CONTENT_FIELD_MAX = 999,
    LOBBY_CONTENT_TEXT_MAX = 99,  // kinds, titles, texts, columns
    LOBBY_CONTENT_PATH_MAX = 511,
    LOBBY_CONTENT_PRICE_MAX = 9,
};

// Tab indices the parser and the item questions name.
enum {
    LOBBY_TAB_PLAY_BRIDGE = 0,
    LOBBY_TAB_PRIVATE_CLUB_LIST = 3,
    LOBBY_TAB_PUBLIC_CLUB_LIST = 4,
    LOBBY_TAB_TOURNEY_LIST = 5,
    LOBBY_TAB_TOURNEY = 6,
    LOBBY_TAB_TEAM_MATCH_LIST = 7,
    LOBBY_TAB_TEAM_MATCH = 8,
    LOBBY_TAB_MONEY_LIST = 9,
    LOBBY_TAB_EXPLORE_BRIDGE = 10,
    LOBBY_TAB_KESTRUM = 11,
    LOBBY_TAB_LIBRARY = 12,
    LOBBY_TAB_BEGINNER_COURSE = 18,
    LOBBY_TAB_DOUBLE_DUMMY = 19,
    LOBBY_TAB_STANDARD_COURSE = 20,
    LOBBY_TAB_TABLE_LIST = 24,
    LOBBY_TAB_SHOP_BRIDGE = 25,
};

// Colours as the painters take them: red | green << 8 | blue << 16.
typedef uint32_t LobbyColor;

struct ContentPage;

// One line of a list file.
struct ContentItem {
    int request = 0;        // the number its file is asked for and received under
    char keep_flag = 0;     // 'N': the received data is freed when the item is left
    char save_flag = 0;     // 'Y': the received file is only stored under temp
    std::string kind;       // field 0
    std::string price;      // field 1, cents of the service currency; "0" free
    int deal_number = -1;   // 0, 1, 2 ... over the page's "lin" and "zt" items
    int position = 0;       // in its page, from 0
    int table_count = 0, player_count = 0; // tournament-list items
    char display = 0;       // field 2: how a "url" item opens
    std::string path;       // field 3, normalised
    std::string file_name;  // the server's name of the received file
    std::string text;       // field 5: the row's hover text
    std::string columns[LOBBY_CONTENT_COLUMNS]; // fields 6 to 13
    LobbyColor text_color = 0, back_color = 0;  // field 4
    std::vector<char> data; // the received file, empty when none
    ContentPage *page = nullptr;  // the page that holds the item
    ContentPage *child = nullptr; // the page a "list", "CCPB" or "CCEB" item opens

    ContentItem() = default;
    ContentItem(const ContentItem &) = delete;
    ContentItem &operator=(const ContentItem &) = delete;
};

// A page of the tree under the root pages; it owns its items and children.
struct ContentPage {
    char state = 0;         // 'N': emptied when left; 'Y' the home page's
    std::string kind;       // the kind of the item that leads here
    int item_count = -1;    // -1 until its list file came
    int deal_count = 0;     // "lin" and "zt" items
    int header_count = 0;
    int top_row = 0;        // saved when the page is left
    int selected = -1;
    std::string path;       // the server path of its list file
    std::string header_texts[LOBBY_CONTENT_HEADERS];
    int header_widths[LOBBY_CONTENT_HEADERS] = {};
    std::string title;
    LobbyColor text_color = 0, back_color = 0;
    std::vector<std::unique_ptr<ContentItem>> items;    // file order
    std::vector<std::unique_ptr<ContentPage>> children; // file order
    ContentPage *parent = nullptr;

    ContentPage() = default;
    ContentPage(const ContentPage &) = delete; // its items point back at it
    ContentPage &operator=(const ContentPage &) = delete;
};

// The lobby tabs: their names and the lobby view of each (-1 none).
extern const char *const g_lobby_tab_names[LOBBY_TAB_COUNT];
extern const int g_lobby_tab_views[LOBBY_TAB_COUNT];
// The server paths of the root pages.
extern const char *const g_lobby_root_paths[LOBBY_ROOT_COUNT];
// The root pages, created when first requested; each owns its tree.
extern std::unique_ptr<ContentPage> g_lobby_root_pages[LOBBY_ROOT_COUNT];

// A page under parent (null for a root page): no items yet (count -1).
std::unique_ptr<ContentPage> lobby_new_content_page(ContentPage *parent);
// Frees the page's items and children, keeping the page: count -1.
void lobby_clear_content_page(ContentPage *page);
// Frees every root page's tree.
void lobby_free_root_pages();

// Parses a whole list file into page (its old items and children are
// dropped first); request is the number its items are received under.
void lobby_parse_content_list_into(ContentPage &page, const char *text, size_t length, int request);

// The colour of six upper-case hexadecimal digits RRGGBB at start (0 the
// first of a pair, 7 the second); other digits count as 0.
LobbyColor lobby_parse_color(const char *text, size_t length, size_t start);

// The tab an item of this kind and path names, -1 none.
int lobby_item_tab_index(const std::string &kind, const char *path);
// 1 when the item names the tab.
int lobby_page_item_is(const ContentItem *item, int tab);
// The item's filter: its path after the second ':', one trailing ':' cut;
// empty when the path has fewer than two ':'.
std::string lobby_item_filter(const ContentItem *item);

int lobby_item_opens_page(const ContentItem *item);
int lobby_item_is_folder_tab(const ContentItem *item);
int lobby_item_is_money_list(const ContentItem *item);
int lobby_item_is_points_list(const ContentItem *item);
int lobby_item_is_kestrum_tab(const ContentItem *item);
int lobby_item_is_course_tab(const ContentItem *item);

// The first item naming the tab, depth first: the page's items, its later
// siblings with their trees, then its children; null when none.
ContentItem *lobby_find_tab_item(ContentPage *page, int tab);

// The main window's caption while a page or an item is open: the service's
// name, then " - " and the title of each page from the top down to page
// (the home root left out when root_index is the home root's), then, for
// an open item, " - " and its display title. page is the current page, or
// the open item's page when item is given.
std::string lobby_content_caption(const ContentPage *page, int root_index, const ContentItem *item);

// What picking an item that names a lobby tab does.
enum LobbyTabActionKind {
    LOBBY_TAB_ACTION_NONE,
    LOBBY_TAB_ACTION_ENTER_TOURNEY,    // the filter is a tournament id (team match for tab 8)
    LOBBY_TAB_ACTION_JOIN_PLAYER,      // the filter is a player name: watch at his table
    LOBBY_TAB_ACTION_FIND_GAME,        // the money-bridge widget, or ask the server for it
    LOBBY_TAB_ACTION_ENTER_CLUB,       // the filter names a room or club
    LOBBY_TAB_ACTION_SHOW_VIEW,        // leave the page and show a view
    LOBBY_TAB_ACTION_MONEY_ROOMS,
    LOBBY_TAB_ACTION_KESTRUM,          // leave the page, the trainer's contents of "demo.lin"
    LOBBY_TAB_ACTION_LECTURE_HALL,     // ask for the lecture hall
    LOBBY_TAB_ACTION_ROOT_PAGE,        // open a root page
    LOBBY_TAB_ACTION_OPTIONS,          // the options sheet on its profile page
    LOBBY_TAB_ACTION_COURSE,           // leave the page, open a course as a book
};
enum { LOBBY_NO_VIEW = -99 };
struct LobbyTabAction {
    LobbyTabActionKind kind = LOBBY_TAB_ACTION_NONE;
    int view = LOBBY_NO_VIEW;       // the view shown
    int saved_view = LOBBY_NO_VIEW; // the view the page is remembered for
    int list_mode = 0;              // tournaments 1 / team matches 2; rooms 2 / clubs 3
    int root = -1;                  // the root page opened
    const char *file = nullptr;     // the course or trainer file opened
};
LobbyTabAction lobby_tab_action(int tab);

// The local name of a problem item's file under temp, from its path read
// backwards: a '.' met first gives "temp\<request>_<after the dot>.lin";
// a '/' met first gives "temp\<request>_<set><problem>.lin", the set being
// the character before the '/' in upper case and the problem the text after
// it ("A7" 107, "B3" 113, else its decimal value). set and problem are
// written only in the second form. False for a path with neither.
bool lobby_problem_temp_name(const ContentItem &item, std::string *name, char *set, int *problem);

// What the program does with a received file of kind "open", by the
// extension of its plain name (letter case ignored). Deal movies, pictures,
// sounds and texts open inside the program; a document kind from a short
// list goes to the shell once the user agrees; programs, scripts, shortcuts
// and the like are never opened; any other kind is only kept under temp.
enum LobbyOpenKind {
    LOBBY_OPEN_EXECUTABLE,
    LOBBY_OPEN_MOVIE,       // .lin
    LOBBY_OPEN_PICTURE,     // .bmp
    LOBBY_OPEN_SOUND,       // .wav
    LOBBY_OPEN_TEXT,        // .txt
    LOBBY_OPEN_DOCUMENT,    // .pdf .rtf .doc .docx .xls .xlsx .jpg .jpeg .png .gif
    LOBBY_OPEN_KEEP,        // anything else, a name without extension included
};
int lobby_open_kind(const std::string &name);
// The extension as the question names the kind: "PDF"; "" without one.
std::string lobby_open_kind_label(const std::string &name);

// Replaces the first placeholder ("{tables}", "{players}") in text by the
// count, or removes it when the count is not known (negative).
void lobby_fill_count(std::string &text, const char *placeholder, int count);
