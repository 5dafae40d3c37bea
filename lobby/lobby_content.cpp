// The content pages' records, tables, list-file parser and item questions.
#include "lobby/lobby_content.h"

#include "lobby/lobby_transfer.h"

#include <cstdlib>
#include <cstring>

// Turns tab-separated list files into a tree of pages and answers what their items mean.
// lobby_parse_content_list_into fills one page, adding an unfilled child page for an item that
// opens one; that child gets its content when its own list is parsed. Pages own their items and
// children, while the links to page, child and parent are plain pointers that die with the tree.
// Tab numbers index the tables here and are shared by the item questions, the tree search and
// lobby_tab_action, so all must keep one order. The last functions name received files and sort
// them by extension.
const char *const g_lobby_tab_names[LOBBY_TAB_COUNT] = {
    "playbridgelist", "privateclub",      "publicclub",   "privclublist",    "pubclublist",
    "tournamentlist", "tournament",       "teammatchlist", "teammatch",      "moneybridgelist",
    "explorebridgelist", "kestrum",       "bridgelibrary", "vugraphmatchlist", "vugraphmatch",
    "lecturehall",    "chatroomlist",     "pblist",       "wndk",            "doubledummylist",
    "velmorastandard", "chatroom",        "options",      "jointable",       "tablelist",
    "shopbridgelist", "msgfindgame1",
};

// Runs parallel to g_lobby_tab_names. Several tabs share a view (5 and 7 both have 12), so a view
// number can't be turned back into a tab.
const int g_lobby_tab_views[LOBBY_TAB_COUNT] = {
    14, 1, 1, 10, 10, 12, 11, 12, 11, 17, 15, -5, 2, 3, -1, 4, 6, 7, 5, 9, 5, 8, -1, -1, 1, 16, -1,
};

// Positions matter: lobby_tab_action opens roots 0 and 3 by number, and the LOBBY_ROOT constants
// fix 10 and 11.
const char *const g_lobby_root_paths[LOBBY_ROOT_COUNT] = {
    "/articles/index.list", "/vugraphs.list",   "/ddummys.txt",     "/articles/store/index.list",
    "/zt/1/index.list",     "/zt/2/index.list", "/zt/3/index.list", "/zt/4/index.list",
    "/zt/5/index.list",     "/articles/tools/index.list", "/g/fdolist/", "",
};

// Resetting a slot destroys the whole tree under it, so any ContentItem or ContentPage pointer
// into that tree dangles afterwards.
std::unique_ptr<ContentPage> g_lobby_root_pages[LOBBY_ROOT_COUNT];

namespace {

// Written out rather than using tolower, so the locale has no influence and bytes outside A to Z
// pass unchanged.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

// Equal without regard to the case of ASCII letters.
bool same(const std::string &a, const char *b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; i++)
        if (lower(a[i]) != lower(b[i]))
            return false;
    // Both must end together: "lin" against "link" leaves the loop at 3 with 'k' still unread, and
    // so differs.
    return i == a.size() && !b[i];
}

bool begins_cc(const std::string &kind)
{
    return kind.size() >= 2 && lower(kind[0]) == 'c' && lower(kind[1]) == 'c';
}

// The kinds that make an item; any other skips its line.
bool known_kind(const std::string &kind)
{
    static const char *const kinds[] = {"list", "lin",  "wav", "bmp",  "zt",   "open", "url",  "inic",
                                        "inir", "fdo",  "fcon", "CCPB", "CCEB", "CCBL", "CCSB", "CC"};
    for (const char *k : kinds)
        if (same(kind, k))
            return true;
    return false;
}

// A kind listed here must also be in known_kind, because the parser skips unknown lines before it
// asks this.
bool opens_child(const std::string &kind)
{
    return same(kind, "list") || same(kind, "CCPB") || same(kind, "CCEB");
}

bool is_deal(const std::string &kind)
{
    return same(kind, "lin") || same(kind, "zt");
}

std::string cut(const std::string &s, size_t most)
{
    return s.size() > most ? s.substr(0, most) : s;
}

// The name part of a "CC" path: after its first three characters, up to
// the next ':'.
std::string tab_name_of(const char *path)
{
    const size_t n = strlen(path);
    // Shorter paths have no name part, and path + 3 would point past their end.
    if (n <= 3)
        return "";
    // "xx:tournament:123" gives "tournament"; without a further ':' the rest of the path is the
    // name.
    const char *start = path + 3, *end = strchr(start, ':');
    return end ? std::string(start, (size_t)(end - start)) : std::string(start);
}

// Field 0 never arrives here: the parser has already set item.kind and item.child from it, and
// fields 3 and 6 depend on both.
void apply_item_field(ContentPage &page, ContentItem &item, int field, const std::string &value)
{
    switch (field) {
    case 1: item.price = cut(value, LOBBY_CONTENT_PRICE_MAX); break;
    case 2: item.display = value.empty() ? 0 : value[0]; break;
    case 3: {
        std::string path = value;
        // A "CC" path holds a tab name at a fixed offset, which a leading slash would shift, and a
        // "url" is an address of its own. For other kinds even an empty value becomes "/".
        if (!(path.size() && path[0] == '/') && !same(item.kind, "url") && !same(item.kind, "CC"))
            path = "/" + path;
        item.path = cut(path, LOBBY_CONTENT_PATH_MAX);
        // The child page gets the cut path, and below its title from column 0, so it can be
        // requested and captioned without going back to this item.
        if (item.child)
            item.child->path = item.path;
        break;
    }
    case 4:
        // The two colours are six digits each with one character between them, hence offsets 0 and
        // 7. A missing second colour reads as 0.
        item.text_color = lobby_parse_color(value.data(), value.size(), 0);
        item.back_color = lobby_parse_color(value.data(), value.size(), 7);
        break;
    case 5: item.text = cut(value, LOBBY_CONTENT_TEXT_MAX); break;
    default:
        // Field 6 fills column 0 and field 13 column 7; later fields are dropped.
        if (field >= 6 && field < 6 + LOBBY_CONTENT_COLUMNS) {
            item.columns[field - 6] = cut(value, LOBBY_CONTENT_TEXT_MAX);
            if (field == 6 && item.child)
                item.child->title = item.columns[0];
        }
        break;
    }
    (void)page;
}

void apply_header_field(ContentPage &page, int field, const std::string &value)
{
    if (field == 2) {
        page.text_color = lobby_parse_color(value.data(), value.size(), 0);
        page.back_color = lobby_parse_color(value.data(), value.size(), 7);
        return;
    }
    // Field 1 of a header line is ignored; column titles start at field 3.
    if (field < 3 || page.header_count >= LOBBY_CONTENT_HEADERS)
        return; // more columns than a page has are left out
    std::string title = value;
    int width = 0;
    const size_t plus = title.find('+');
    if (plus != std::string::npos) {
        // The width has to be read before resize cuts it off: "Name+120" gives title "Name" and
        // width 120. Without a '+' the width stays 0.
        width = atoi(title.c_str() + plus + 1);
        title.resize(plus);
    }
    page.header_texts[page.header_count] = cut(title, LOBBY_CONTENT_TEXT_MAX);
    page.header_widths[page.header_count] = width;
    page.header_count++;
}

// The order of the depth-first search: the items of the page and of its
// later siblings, in file order; then the trees under them, the last
// sibling's first, each searched the same way from its first child.
ContentItem *find_from(ContentPage *page, size_t index_in_parent, int tab)
{
    std::vector<ContentPage *> row = {page};
    if (page->parent) {
        auto &siblings = page->parent->children;
        // Earlier siblings are left out, so a search begun in the middle of a row looks only
        // forward. A root page has no parent and forms a row of its own.
        for (size_t i = index_in_parent + 1; i < siblings.size(); i++)
            row.push_back(siblings[i].get());
    }
    for (ContentPage *p : row)
        for (auto &item : p->items)
            if (lobby_page_item_is(item.get(), tab))
                return item.get();
    for (auto it = row.rbegin(); it != row.rend(); ++it)
        if (!(*it)->children.empty())
            if (ContentItem *found = find_from((*it)->children[0].get(), 0, tab))
                return found;
    return nullptr;
}

} // namespace

std::unique_ptr<ContentPage> lobby_new_content_page(ContentPage *parent)
{
    auto page = std::make_unique<ContentPage>();
    page->parent = parent;
    return page;
}

// Title, path, headers and parent survive, so the page can be filled again. Count -1 means no list
// yet, unlike 0 for a list that was empty. Pointers to the old items and child pages are invalid
// after this.
void lobby_clear_content_page(ContentPage *page)
{
    if (!page)
        return;
    page->items.clear();
    page->children.clear();
    page->item_count = -1;
    page->deal_count = 0;
}

void lobby_free_root_pages()
{
    for (auto &root : g_lobby_root_pages)
        root.reset();
}

// "FF8000" gives the bytes 255, 128 and 0, and so 255 + 128 * 256 = 33023. Positions past length
// read as 0, so short text never causes a read beyond its end.
LobbyColor lobby_parse_color(const char *text, size_t length, size_t start)
{
    LobbyColor bytes[3] = {};
    for (int b = 0; b < 3; b++)
        for (int d = 0; d < 2; d++) {
            const size_t at = start + (size_t)(b * 2 + d);
            const char c = text && at < length ? text[at] : 0;
            const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
            bytes[b] = bytes[b] * 16 + (LobbyColor)v;
        }
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16;
}

// Walks the text once, with field as the column within the line and header, skipping and item as
// the state of that line. The text needs no final NUL because length bounds each read. Empty text
// leaves item_count at 0, which marks the page as loaded.
void lobby_parse_content_list_into(ContentPage &page, const char *text, size_t length, int request)
{
    page.items.clear();
    page.children.clear();
    page.header_count = 0;
    page.item_count = 0;
    page.deal_count = 0;
    int field = 0;
    bool header = false, skipping = false;
    ContentItem *item = nullptr;
    size_t i = 0;
    // The bound includes length so that a last field without a line feed is still handled. After a
    // final line feed the extra round finds an empty field 0 and returns.
    while (i <= length) {
        // One field: up to TAB, LF or the end, cut to 999 characters.
        const size_t start = i;
        while (i < length && text[i] != '\t' && text[i] != '\n')
            i++;
        const std::string value = cut(std::string(text + start, i - start), LOBBY_CONTENT_FIELD_MAX);
        const bool line_end = i >= length || text[i] == '\n';
        if (field == 0) {
            // A line that starts with a TAB has an empty field 0 too, so it also ends the list and
            // anything after it is ignored.
            if (value.empty())
                return; // an empty line ends the list
            const std::string kind = cut(value, LOBBY_CONTENT_TEXT_MAX);
            header = same(kind, "hdr");
            item = nullptr;
            skipping = !header && !known_kind(kind);
            if (!header && !skipping) {
                // Items live on the heap, so the item pointer stays valid when the vector grows or
                // the unique_ptr is moved.
                auto made = std::make_unique<ContentItem>();
                made->kind = kind;
                made->request = request;
                made->page = &page;
                made->position = page.item_count;
                // Lines of kind "lin", "wav", "zt" get deal numbers 0, -1 and 1, while their
                // positions are 0, 1 and 2.
                if (is_deal(kind))
                    made->deal_number = page.deal_count++;
                if (opens_child(kind)) {
                    auto child = lobby_new_content_page(&page);
                    child->kind = kind;
                    // Take the plain pointer before the move below empties child; the page itself
                    // doesn't move.
                    made->child = child.get();
                    page.children.push_back(std::move(child));
                }
                item = made.get();
                page.items.push_back(std::move(made));
                page.item_count++;
            }
        } else if (header) {
            apply_header_field(page, field, value);
        } else if (item && !skipping) {
            apply_item_field(page, *item, field, value);
        }
        field++;
        if (line_end) {
            field = 0;
            header = skipping = false;
            item = nullptr;
        }
        // At the end of the text this makes i length + 1, which stops the loop.
        i++; // past the TAB or LF (or the end)
    }
}

// The four kinds tested first decide the tab by themselves, whatever the path says. Other kinds
// starting with "CC" need a path whose name part is in g_lobby_tab_names; an unknown or empty name
// gives -1.
int lobby_item_tab_index(const std::string &kind, const char *path)
{
    if (!begins_cc(kind))
        return -1;
    if (same(kind, "CCPB"))
        return LOBBY_TAB_PLAY_BRIDGE;
    if (same(kind, "CCEB"))
        return LOBBY_TAB_EXPLORE_BRIDGE;
    if (same(kind, "CCSB"))
        return LOBBY_TAB_SHOP_BRIDGE;
    if (same(kind, "CCBL"))
        return LOBBY_TAB_LIBRARY;
    if (path && path[0]) {
        const std::string name = tab_name_of(path);
        for (int tab = 0; tab < LOBBY_TAB_COUNT && !name.empty(); tab++)
            if (same(name, g_lobby_tab_names[tab]))
                return tab;
        return -1;
    }
    // Without a path, a bare "CC" item means tab 1; longer kinds mean none.
    return same(kind, "CC") ? 1 : -1;
}

int lobby_page_item_is(const ContentItem *item, int tab)
{
    if (!item || !begins_cc(item->kind) || tab < 0 || tab >= LOBBY_TAB_COUNT)
        return 0;
    // These four tabs are matched by kind alone, so a "CC" item whose path names one of them gives
    // 0 here, although lobby_item_tab_index returns that tab.
    switch (tab) {
    case LOBBY_TAB_PLAY_BRIDGE: return same(item->kind, "CCPB");
    case LOBBY_TAB_EXPLORE_BRIDGE: return same(item->kind, "CCEB");
    case LOBBY_TAB_LIBRARY: return same(item->kind, "CCBL");
    case LOBBY_TAB_SHOP_BRIDGE: return same(item->kind, "CCSB");
    default: break;
    }
    if (item->path.empty())
        return 0;
    const std::string name = tab_name_of(item->path.c_str());
    return !name.empty() && same(name, g_lobby_tab_names[tab]);
}

// "xx:tournamentlist:M=M:" gives "M=M".
std::string lobby_item_filter(const ContentItem *item)
{
    if (!item)
        return "";
    const std::string &p = item->path;
    const size_t first = p.find(':');
    // When there is no first ':' this stays npos, so a single test below covers both cases.
    const size_t second = first == std::string::npos ? first : p.find(':', first + 1);
    if (second == std::string::npos)
        return "";
    std::string filter = p.substr(second + 1);
    if (!filter.empty() && filter.back() == ':')
        filter.pop_back();
    return filter;
}

int lobby_item_opens_page(const ContentItem *item)
{
    return item && (same(item->kind, "CCPB") || same(item->kind, "CCEB") ||
                    lobby_page_item_is(item, LOBBY_TAB_TABLE_LIST));
}

int lobby_item_is_folder_tab(const ContentItem *item)
{
    for (int tab : {LOBBY_TAB_LIBRARY, LOBBY_TAB_SHOP_BRIDGE, LOBBY_TAB_PRIVATE_CLUB_LIST,
                    LOBBY_TAB_PUBLIC_CLUB_LIST, LOBBY_TAB_DOUBLE_DUMMY, LOBBY_TAB_TEAM_MATCH_LIST,
                    LOBBY_TAB_TOURNEY_LIST})
        if (lobby_page_item_is(item, tab))
            return 1;
    return 0;
}

// The filter comparison is exact, including letter case, so a filter with anything beyond "M=M"
// doesn't count.
int lobby_item_is_money_list(const ContentItem *item)
{
    return lobby_page_item_is(item, LOBBY_TAB_MONEY_LIST) ||
           (lobby_page_item_is(item, LOBBY_TAB_TOURNEY_LIST) && lobby_item_filter(item) == "M=M");
}

int lobby_item_is_points_list(const ContentItem *item)
{
    if (!lobby_page_item_is(item, LOBBY_TAB_TOURNEY_LIST))
        return 0;
    const std::string filter = lobby_item_filter(item);
    return filter == "M=Y" || filter == "H=ACBL";
}

int lobby_item_is_kestrum_tab(const ContentItem *item)
{
    return lobby_page_item_is(item, LOBBY_TAB_KESTRUM);
}

int lobby_item_is_course_tab(const ContentItem *item)
{
    return lobby_page_item_is(item, LOBBY_TAB_BEGINNER_COURSE) ||
           lobby_page_item_is(item, LOBBY_TAB_STANDARD_COURSE);
}

ContentItem *lobby_find_tab_item(ContentPage *page, int tab)
{
    if (!page)
        return nullptr;
    // find_from needs the page's place among its siblings to know which ones come later; for a
    // root page the index isn't used.
    size_t index = 0;
    if (page->parent)
        for (size_t i = 0; i < page->parent->children.size(); i++)
            if (page->parent->children[i].get() == page)
                index = i;
    return find_from(page, index, tab);
}

std::string lobby_content_caption(const ContentPage *page, int root_index, const ContentItem *item)
{
    // The item's own page wins over the page argument.
    if (item && item->page)
        page = item->page;
    std::vector<const ContentPage *> chain;
    for (const ContentPage *p = page; p; p = p->parent)
        chain.push_back(p);
    std::string caption = "Velmora Online";
    // The chain was collected from the page upwards, so it is read in reverse to put the top page
    // first. Only a page without a parent can be left out as the home root.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const bool home_root = !(*it)->parent && root_index == LOBBY_ROOT_HOME;
        if (!home_root)
            caption += " - " + (*it)->title;
    }
    if (item)
        caption += " - " + item->columns[0];
    return caption;
}

// Fields a case doesn't set keep their defaults, so a caller should go by kind first. Any number
// outside the cases, -1 included, gives LOBBY_TAB_ACTION_NONE.
LobbyTabAction lobby_tab_action(int tab)
{
    LobbyTabAction a;
    // Sets both view and saved_view; cases that set only saved_view leave view at LOBBY_NO_VIEW.
    const auto show = [&](int view, int mode = 0) {
        a.kind = LOBBY_TAB_ACTION_SHOW_VIEW;
        a.view = a.saved_view = view;
        a.list_mode = mode;
    };
    switch (tab) {
    case 6:
    case 8: a.kind = LOBBY_TAB_ACTION_ENTER_TOURNEY; break;
    case 14:
    case 21:
    case 23: a.kind = LOBBY_TAB_ACTION_JOIN_PLAYER; break;
    case 26: a.kind = LOBBY_TAB_ACTION_FIND_GAME; break;
    case 1:
    case 2:
        a.kind = LOBBY_TAB_ACTION_ENTER_CLUB;
        a.saved_view = 1;
        break;
    case 5: show(12, 1); break;
    case 7: show(12, 2); break;
    case 3: show(10, 2); break;
    case 4: show(10, 3); break;
    case 9:
        a.kind = LOBBY_TAB_ACTION_MONEY_ROOMS;
        a.saved_view = 17;
        break;
    case 11:
        a.kind = LOBBY_TAB_ACTION_KESTRUM;
        a.view = a.saved_view = -5;
        a.file = "demo.lin";
        break;
    case 15:
        a.kind = LOBBY_TAB_ACTION_LECTURE_HALL;
        a.saved_view = 4;
        break;
    case 17: show(7); break;
    case 12:
        a.kind = LOBBY_TAB_ACTION_ROOT_PAGE;
        // An index into the root tables, not a view or tab number.
        a.root = 0;
        a.saved_view = 2;
        break;
    case 13: show(3); break;
    case 16: show(6); break;
    case 25:
        a.kind = LOBBY_TAB_ACTION_ROOT_PAGE;
        a.root = 3;
        a.saved_view = 13;
        break;
    case 22: a.kind = LOBBY_TAB_ACTION_OPTIONS; break;
    case 20:
        a.kind = LOBBY_TAB_ACTION_COURSE;
        a.view = a.saved_view = -11;
        a.file = "hands\\vrxs\\vrxs.lin";
        break;
    case 18:
        a.kind = LOBBY_TAB_ACTION_COURSE;
        a.view = a.saved_view = -10;
        a.file = "hands\\wndk\\wndk.lin";
        break;
    case 19: show(9); break;
    default: break; // tabs 0, 10 and 24, and no tab: nothing
    }
    return a;
}

// For request 5 and path "/zt/3/A7" the last mark is the '/', the set is '3' and the problem 107,
// which gives "temp\5_3107.lin". On false none of the outputs has been written.
bool lobby_problem_temp_name(const ContentItem &item, std::string *name, char *set, int *problem)
{
    const std::string &path = item.path;
    const size_t mark = path.find_last_of("./");
    if (mark == std::string::npos)
        return false;
    const std::string after = path.substr(mark + 1);
    const std::string request = std::to_string(item.request);
    if (path[mark] == '.') {
        // The part after the dot is the server's: only a plain name.
        const std::string plain = lobby_temp_file_name(item.request, after + ".lin");
        if (plain.empty())
            return false;
        *name = "temp\\" + plain;
        return true;
    }
    // A mark at position 0 has no character before it; '?' then fails the letter-or-digit test
    // below.
    char letter = mark > 0 ? path[mark - 1] : '?';
    if (letter >= 'a' && letter <= 'z')
        letter = (char)(letter - 'a' + 'A');
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9')))
        return false;
    // At most nine digits are read, so number can't overflow an int. Reading stops at the first
    // other character: "12x" gives 12, and text without a leading digit gives 0.
    int number = 0;
    const char first = after.empty() ? 0 : after[0];
    const bool digit_next = after.size() > 1 && after[1] >= '0' && after[1] <= '9';
    if ((first == 'A' || first == 'a') && digit_next)
        number = 100 + (after[1] - '0');
    else if ((first == 'B' || first == 'b') && digit_next)
        number = 110 + (after[1] - '0');
    else
        for (size_t i = 0; i < after.size() && i < 9 && after[i] >= '0' && after[i] <= '9'; i++)
            number = number * 10 + (after[i] - '0');
    *set = letter;
    *problem = number;
    *name = "temp\\" + request + "_" + letter + std::to_string(number) + ".lin";
    return true;
}

namespace {

std::string lower_extension(const std::string &name)
{
    const size_t dot = name.find_last_of('.');
    // A separator after the last dot means the dot belongs to a folder: "a.b/c" has no extension.
    if (dot == std::string::npos || name.find_first_of("/\\:", dot) != std::string::npos)
        return "";
    std::string ext = name.substr(dot + 1);
    for (char &c : ext)
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
    return ext;
}

} // namespace

int lobby_open_kind(const std::string &name)
{
    // Windows runs, interprets or follows every one of these by itself.
    static const char *const k_executable[] = {
        "exe", "com", "bat", "cmd", "scr", "pif", "msi", "msp", "mst", "cpl", "dll", "ocx", "sys",
        "drv", "js", "jse", "vbs", "vbe", "wsf", "wsh", "ws", "ps1", "psm1", "hta", "lnk", "url",
        "scf", "reg", "inf", "jar", "application", "appref-ms", "gadget", "chm", "msc", "library-ms",
        "settingcontent-ms", "website", "xbap", "xll", "appx", "msix", "diagcab", "iso", "img", "vhd",
    };
    static const char *const k_document[] = {"pdf", "rtf", "doc", "docx", "xls", "xlsx",
                                             "jpg", "jpeg", "png", "gif"};
    // "tool.exe." has an empty extension and would fall through to LOBBY_OPEN_KEEP, so the name's
    // last character is tested before the tables.
    const std::string ext = lower_extension(name);
    // A name ending in a dot or blank is read by Windows without them.
    if (!name.empty() && (name.back() == '.' || name.back() == ' '))
        return LOBBY_OPEN_EXECUTABLE;
    for (const char *e : k_executable)
        if (ext == e)
            return LOBBY_OPEN_EXECUTABLE;
    if (ext == "lin")
        return LOBBY_OPEN_MOVIE;
    if (ext == "bmp")
        return LOBBY_OPEN_PICTURE;
    if (ext == "wav")
        return LOBBY_OPEN_SOUND;
    if (ext == "txt")
        return LOBBY_OPEN_TEXT;
    for (const char *e : k_document)
        if (ext == e)
            return LOBBY_OPEN_DOCUMENT;
    // The default for unlisted extensions; a new kind has to be added to a test above before it
    // opens.
    return LOBBY_OPEN_KEEP;
}

std::string lobby_open_kind_label(const std::string &name)
{
    std::string ext = lower_extension(name);
    for (char &c : ext)
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
    return ext;
}

// Only the first occurrence changes, so a text with the placeholder twice needs two calls. A count
// of 0 is written as "0".
void lobby_fill_count(std::string &text, const char *placeholder, int count)
{
    const size_t at = text.find(placeholder);
    if (at == std::string::npos)
        return;
    text.replace(at, std::strlen(placeholder), count >= 0 ? std::to_string(count) : std::string());
}
