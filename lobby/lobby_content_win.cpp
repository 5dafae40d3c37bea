// The lobby's content pages in the running program: the server's list
// files and files taken in through the one transfer followed at a time,
// the page shown in the list pane (the home page's buttons, or a header and
// rows), a click on a row, Back, and the caption.
#include "lobby/lobby_content_win.h"

#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "bidding/conv_editor_link.h"
#include "bidding/robot_services.h"
#include "community/plr_predicates.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/dbg_log.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_blink.h"
#include "lobby/lobby_blink_win.h"
#include "lobby/lobby_click.h"
#include "lobby/lobby_item_viewer_win.h"
#include "lobby/lobby_list_model.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_paint_util.h"
#include "lobby/lobby_problem_results.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_events.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_tourney_list.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "movie/deal_open.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_checksum.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_login.h"
#include "settings/cfg_options_sheet.h"
#include "settings/cfg_profile.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_requests.h"
#include "trainer/trainer_services.h"

LobbyTransfers g_lobby_transfers;
LobbyContentNav g_lobby_nav;
ContentItem *g_lobby_page_row_items[LOBBY_PAGE_ROWS];

namespace {

bool same_nocase(const char *a, const char *b)
{
    return _stricmp(a, b) == 0;
}

void send_text(const std::string &message)
{
    if (!message.empty())
        net_send(g_net_connection, message.data(), (int)message.size(), 0);
}

void clear_row_items()
{
    std::fill(std::begin(g_lobby_page_row_items), std::end(g_lobby_page_row_items), nullptr);
}

// No transfer, no page shown or remembered, no root page kept.
void forget_content()
{
    g_lobby_transfers.cancel();
    g_lobby_nav = LobbyContentNav();
    lobby_free_root_pages();
    clear_row_items();
}

void destroy_list_scrollbar()
{
    if (g_lobby_list_scrollbar) {
        DestroyWindow(g_lobby_list_scrollbar);
        g_lobby_list_scrollbar = nullptr;
    }
}

// The page's top row into the list pane, and the repaint that shows it.
void show_current_page()
{
    ContentPage *page = g_lobby_nav.current;
    g_lobby_list_top_row = page ? page->top_row : 0;
    g_lobby_nav.top_row = g_lobby_list_top_row;
    g_lobby_deal_count = page ? page->deal_count : 0;
    g_lobby_deal_index = -1;
    // The list's bar is kept and set for the page (making it anew costs
    // more than the page's own parse and paint).
    lobby_update_caption();
    lobby_update_scrollbars();
    tbl_request_repaint(0);
}

void take_training_page(const ContentPage *page);

// Makes page the one shown: the page left keeps its top row.
void make_current(ContentPage *page)
{
    if (g_lobby_nav.current && g_lobby_nav.current != page)
        g_lobby_nav.current->top_row = g_lobby_list_top_row;
    g_lobby_nav.current = page;
    g_lobby_nav.open_item = nullptr;
    lobby_set_view_from_page();
    lobby_recount_list_items();
    take_training_page(page);
    show_current_page();
}

void store_file(ContentItem &item)
{
    const std::string name = lobby_temp_file_name(item.request, item.file_name);
    if (name.empty() || item.data.empty())
        return; // a name that is no plain file name is not written
    const std::string path = std::string(g_app_folder) + "\\temp\\" + name;
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(item.data.data(), 1, item.data.size() - 1, f);
        std::fclose(f);
    }
    item.data.clear();
}

} // namespace

namespace {

int g_lobby_convention_downloads; // default convention files asked for and not in yet

// Where a default convention file lies: the default cards' folder for a
// card ("fdo"), the conventions' folder for the rest; "" for a name that is
// no plain file name.
std::string convention_file_path(const ContentItem &item)
{
    const std::string plain = lobby_plain_file_name(item.columns[2]);
    if (plain.empty())
        return "";
    const bool card = _stricmp(item.kind.c_str(), "fdo") == 0;
    return std::string(g_app_folder) + (card ? "\\convcards\\default convcards\\" : "\\conventions\\") + plain;
}

// One default convention file fewer is awaited; the waiting window goes
// with the last.
void convention_file_done()
{
    if (g_lobby_convention_downloads > 0 && --g_lobby_convention_downloads == 0)
        net_release_wait(100);
}

} // namespace

int lobby_convention_downloads()
{
    return g_lobby_convention_downloads;
}

void lobby_check_convention_files()
{
    ContentPage *page = g_lobby_root_pages[LOBBY_ROOT_CONVENTIONS].get();
    if (!g_conv_check_files || !page)
        return;
    for (auto &item : page->items) {
        const std::string path = convention_file_path(*item);
        if (path.empty())
            continue;
        const unsigned long listed = std::strtoul(item->columns[3].c_str(), nullptr, 10);
        if (cfg_file_checksum(path.c_str()) == (uint32_t)listed)
            continue;
        g_lobby_convention_downloads++;
        lobby_request_item(item.get());
    }
}

namespace {

void page_received(const LobbyTransferOutcome &out)
{
    ContentPage *page = out.page;
    if (out.root == LOBBY_ROOT_CONVENTIONS) {
        lobby_check_convention_files();
        return;
    }
    if (out.request == LOBBY_PUSHED_CONVENTIONS)
        return;
    if (out.request == LOBBY_PUSHED_HOME && g_cfg_classic_view)
        return; // kept as the home page; the page shown stays
    if (out.root == LOBBY_ROOT_HOME)
        g_lobby_nav.root_index = LOBBY_ROOT_HOME;
    else if (out.root >= 0)
        g_lobby_nav.root_index = out.root;
    make_current(page);
}

} // namespace

ContentPage *lobby_current_page()
{
    return g_lobby_nav.current;
}

int lobby_current_page_exists()
{
    return g_lobby_nav.current != nullptr;
}

int lobby_content_page_shown()
{
    return g_lobby_nav.current && !g_cfg_classic_view && g_lobby_view != 3 && g_lobby_view >= 0;
}

int lobby_item_or_page_open()
{
    return g_lobby_nav.current || g_lobby_nav.open_item;
}

int lobby_is_root_page_current()
{
    return g_lobby_nav.current && g_lobby_nav.current == g_lobby_root_pages[LOBBY_ROOT_HOME].get();
}

int lobby_root_has_vugraph_list()
{
    ContentPage *home = g_lobby_root_pages[LOBBY_ROOT_HOME].get();
    return !g_cfg_classic_view && home && lobby_find_tab_item(home, 13) != nullptr;
}

int lobby_item_is_problem()
{
    return g_lobby_nav.open_item && same_nocase(g_lobby_nav.open_item->kind.c_str(), "zt");
}

int lobby_page_is_root()
{
    return !g_lobby_nav.current || !g_lobby_nav.current->parent;
}

void lobby_init_content_lists()
{
    forget_content();
}

void lobby_free_content_lists()
{
    forget_content();
}

int lobby_request_page(ContentPage *page)
{
    if (!page)
        return 1;
    int root = -1;
    for (int r = 0; r < LOBBY_ROOT_COUNT; r++)
        if (g_lobby_root_pages[r].get() == page)
            root = r;
    send_text(g_lobby_transfers.request_page(page, root));
    tbl_request_repaint(0);
    net_wait_for_reply(100);
    return 0;
}

void lobby_request_item(ContentItem *item)
{
    if (!item)
        return;
    send_text(g_lobby_transfers.request_item(item));
    tbl_request_repaint(0);
    if (g_net_wait_kind != 100 && g_net_wait_kind != 31 && g_net_wait_kind != 32)
        net_wait_for_reply(100);
}

int lobby_request_card_file(const char *descriptor)
{
    if (!descriptor || !g_net_online)
        return -1;
    int request = -1;
    send_text(g_lobby_transfers.request_card(descriptor, &request));
    return request;
}

namespace {

void offer_pushed_file(ContentItem &item);

// The initial load's chunks, but the home page's, go into the record cache
// as they came ("A1", "A2" ...): a later login that replays the cache takes
// the same pages and files in through here again.
void keep_for_replay(const char *message, int length)
{
    if (!g_srv_initial_load || !g_cache_db || g_srv_message_source != 0 || message[2] != 2)
        return;
    LobbyChunk chunk;
    if (!lobby_read_chunk(reinterpret_cast<const unsigned char *>(message), (size_t)length, &chunk) ||
        chunk.request == LOBBY_PUSHED_HOME)
        return;
    char key[16];
    std::snprintf(key, sizeof key, "A%d", ++g_cache_count_a);
    cache_store(g_cache_db, key, message, length);
}

} // namespace

int lobby_handle_list_message(const char *message, int length)
{
    if (!message || length < 3)
        return 0;
    keep_for_replay(message, length);
    LobbyTransferOutcome out =
        g_lobby_transfers.on_message(reinterpret_cast<const unsigned char *>(message), (size_t)length);
    if (out.refusal && out.request != 0 && lobby_convention_item(out.request)) {
        convention_file_done();
        return 1;
    }
    switch (out.kind) {
    case LobbyTransferOutcome::NOTHING:
        return 0;
    case LobbyTransferOutcome::IGNORED:
        return 2;
    case LobbyTransferOutcome::REFUSED:
        net_release_wait(100);
        tbl_request_repaint(0);
        srv_defer_message_box(g_tbl_main_window, out.text.c_str(), "Error", MB_ICONWARNING);
        return 1;
    case LobbyTransferOutcome::PAGE_DONE:
        net_release_wait(100);
        page_received(out);
        return 0;
    case LobbyTransferOutcome::FILE_DONE:
        net_release_wait(100);
        if (out.item && out.item->request < 0)
            offer_pushed_file(*out.item);
        else if (out.item)
            store_file(*out.item);
        return 0;
    case LobbyTransferOutcome::CARD_DONE:
        if (out.pushed && !out.pushed->data.empty())
            conv_take_fetched_card(out.request, out.pushed->data.data(), out.pushed->data.size() - 1);
        return 0;
    case LobbyTransferOutcome::CARD_REFUSED:
        conv_forget_card_fetch(out.request);
        return 1;
    case LobbyTransferOutcome::ITEM_DONE:
        if (!lobby_is_convention_item(out.item))
            net_release_wait(100); // a convention file's wait ends with the last
        if (out.pushed)
            store_file(*out.pushed); // a file the server sent by itself goes no further than temp
        else
            lobby_open_received_item(out.item);
        return 0;
    }
    return 0;
}

namespace {

// The problem file of the open "zt" item, deleted when the user goes back.
std::string g_lobby_problem_file;

// The last part of a server path, after its last '/'.
std::string last_part(const std::string &path)
{
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Writes the item's data (its length less the closing NUL), after prefix
// bytes; false when the file cannot be made.
bool write_item_file(const std::string &path, const ContentItem &item, const unsigned char *prefix = nullptr,
                     size_t prefix_size = 0)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = prefix_size == 0 || std::fwrite(prefix, 1, prefix_size, f) == prefix_size;
    const size_t size = item.data.size() - 1;
    ok = ok && (size == 0 || std::fwrite(item.data.data(), 1, size, f) == size);
    ok = std::fclose(f) == 0 && ok;
    if (!ok)
        std::remove(path.c_str());
    return ok;
}

std::string temp_path(const std::string &plain)
{
    return std::string(g_app_folder) + "\\temp\\" + plain;
}

// The item is the one shown: the page it came from keeps its top row.
void make_open_item(ContentItem *item)
{
    if (g_lobby_nav.current)
        g_lobby_nav.current->top_row = g_lobby_list_top_row;
    g_lobby_nav.open_item = item;
    g_lobby_nav.current = nullptr;
    if (item->page)
        item->page->selected = item->deal_number;
    g_lobby_deal_index = item->deal_number;
}

// The deal movie of the item (its own text, or an "open" file's) plays in
// the table window from the text buffer, with the trust of text from the
// network.
int play_movie(ContentItem *item, const char *text, size_t length)
{
    if (!g_lin_movie_text)
        return 1;
    g_trainer_document_mode = 2;
    if (length > LIN_MOVIE_TEXT_SIZE - 1)
        length = LIN_MOVIE_TEXT_SIZE - 1;
    std::memcpy(g_lin_movie_text, text, length);
    g_lin_movie_text[length] = 0;
    make_open_item(item);
    g_lobby_view = -11;
    g_lin_text_source = LIN_SOURCE_NETWORK;
    g_lin_language_allowed = 0;
    g_lin_text_in_memory = 1;
    g_lobby_world.open_file_from(LIN_SOURCE_NETWORK);
    g_lin_text_in_memory = 0;
    g_lobby_view = -2;
    g_tbl_window_hooks.recreate_toolbar();
    g_tbl_window_hooks.enable_viewer_buttons();
    lobby_update_caption();
    lobby_update_scrollbars(); // the lobby's bars go with the list
    tbl_request_repaint(1);
    return 0;
}

// A training problem: written under temp behind five bytes of its header
// that the problem reader reads over, and played against the program in the
// table window, with its introduction in the text buffer.
int play_problem(ContentItem *item)
{
    const std::string plain = lobby_temp_file_name(item->request, last_part(item->path));
    if (plain.empty())
        return 1;
    const std::string path = temp_path(plain);
    unsigned char header[5];
    for (unsigned char &b : header)
        b = (unsigned char)(std::rand() % 255);
    if (!write_item_file(path, *item, header, sizeof header))
        return 1;
    if (!g_lobby_problem_file.empty() && g_lobby_problem_file != path)
        std::remove(g_lobby_problem_file.c_str());
    g_lobby_problem_file = path;
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path.c_str());
    make_open_item(item);
    // In the training-product mode the problem shows in its own view with
    // the mode's introduction; otherwise it is played at the table as an
    // offline problem is, with its own text.
    const bool training = g_lobby_kestrum_mode != 0;
    g_lobby_view = training ? -5 : -11;
    if (g_app_text_buffer_b)
        g_app_text_buffer_b[0] = 0;
    g_lobby_saved_level = g_tbl_chapter;
    g_lobby_world.open_file();
    // The item's path names the problem's set and number.
    std::string companion;
    char set = 0;
    int number = 0;
    if (lobby_problem_temp_name(*item, &companion, &set, &number) && set) {
        if (set != 'S')
            g_lobby_problem_set_letter = set;
        g_prob_number = number;
    }
    if (training && g_app_text_buffer_b) {
        char play[500] = "", again[500] = "", next[500] = "", format[500] = "";
        lang_text("AG354", play, sizeof play);
        lang_text("AG355", format, sizeof format);
        lang_format1(format, again, sizeof again, " ^$0 ");
        lang_text("AG356", format, sizeof format);
        lang_format1(format, next, sizeof next, " ^$121 ");
        std::snprintf(g_app_text_buffer_b, APP_TEXT_BUFFER_SIZE, "\r\n^-%s\r\n`#6%s\r\n`#6%s", play, again, next);
    }
    if (!training) {
        // At the table, not in the training product's problem layout: the
        // flag a movie left (the closing movie of a table sets it) would
        // keep the table from being drawn.
        g_lobby_view = -2;
        g_lobby_problem_layout = 0;
    }
    if (g_tbl_chapter == 0)
        g_tbl_chapter = g_lobby_saved_level;
    g_tbl_window_hooks.recreate_toolbar();
    g_tbl_window_hooks.enable_viewer_buttons();
    lobby_update_caption();
    lobby_update_scrollbars();
    app_update_chapter_buttons();
    tbl_request_repaint(1);
    return 0;
}

// A colour scheme: its text is read as the colours, from a file of its own
// under temp that the settings read in place of the profile meanwhile.
int load_color_scheme(const ContentItem &item)
{
    const std::string path = temp_path("VRX_Colors.ini");
    if (!write_item_file(path, item))
        return 1;
    util_copy_text(g_cfg_read_override, sizeof g_cfg_read_override, path.c_str());
    cfg_load_colors();
    g_cfg_read_override[0] = 0;
    tbl_request_repaint(1);
    return 1;
}

void tell(const char *key, const std::string &name)
{
    char format[SRV_BOX_TEXT_SIZE] = "", text[SRV_BOX_TEXT_SIZE] = "";
    lang_text(key, format, sizeof format);
    lang_format1(format, text, sizeof text, name.c_str());
    srv_defer_message_box(g_tbl_main_window, text, "Message", MB_ICONINFORMATION);
}

// A received file the program shows, plays or hands on by its kind.
int open_file_of_kind(ContentItem *item, int kind, const std::string &path, const std::string &name)
{
    switch (kind) {
    case LOBBY_OPEN_MOVIE:
        return play_movie(item, item->data.data(), item->data.size() - 1);
    case LOBBY_OPEN_PICTURE:
        if (!lobby_show_item_picture(g_tbl_main_window, path.c_str(), name.c_str()))
            tell("AV003", name);
        return 0;
    case LOBBY_OPEN_SOUND:
        app_play_sound(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
        return 0;
    case LOBBY_OPEN_TEXT:
        lobby_show_item_text(g_tbl_main_window, std::string(item->data.data(), item->data.size() - 1), name.c_str());
        return 0;
    case LOBBY_OPEN_DOCUMENT:
        app_shell_execute(g_tbl_main_window, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return 0;
    default:
        tell("AV009", path);
        return 0;
    }
}

// The question an offered file is opened after, naming it and its kind.
bool user_agrees_to_open(const std::string &name)
{
    char format[SRV_BOX_TEXT_SIZE] = "", text[SRV_BOX_TEXT_SIZE] = "", caption[200] = "";
    lang_text("AE133", format, sizeof format);
    const std::string label = lobby_open_kind_label(name);
    lang_format2(format, text, sizeof text, name.c_str(), label.empty() ? "?" : label.c_str());
    lang_text("AE134", caption, sizeof caption);
    return app_message_box(g_tbl_main_window, text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// A file the server pushed under a negative number, to be offered: a
// program or script is refused unwritten; anything else is written under
// temp and, once the user agrees, opened as an offered file is (a deal
// movie, which would need a page to come back to, is only kept).
void offer_pushed_file(ContentItem &item)
{
    const std::string name = lobby_plain_file_name(item.file_name);
    int kind = lobby_open_kind(name);
    if (name.empty() || kind == LOBBY_OPEN_EXECUTABLE) {
        DBG_WRITE(-1, "LIST", "pushed file refused: no plain name, or a program or script");
        if (!name.empty())
            tell("AV008", name);
        item.data.clear();
        return;
    }
    const std::string path = temp_path(lobby_temp_file_name(item.request, name));
    if (!write_item_file(path, item)) {
        item.data.clear();
        return;
    }
    if (kind == LOBBY_OPEN_MOVIE)
        kind = LOBBY_OPEN_KEEP;
    if (user_agrees_to_open(name))
        open_file_of_kind(&item, kind, path, name);
    item.data.clear();
}

} // namespace

int g_lobby_saved_level;

int lobby_prefix_item_temp_path()
{
    const ContentItem *item = g_lobby_nav.open_item;
    if (!item)
        return 0;
    // A file the open item's movie names lies under temp beside the item.
    char path[sizeof g_lesson_item_path];
    std::snprintf(path, sizeof path, "temp\\%d_%s", item->request, g_lesson_item_path);
    util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, path);
    return 1;
}
unsigned char g_lobby_problem_results[LOBBY_PROBLEM_RESULTS];

namespace {

std::string problem_results_file()
{
    return lobby_problem_results_file(g_app_folder, g_cfg_login_name, g_tbl_chapter, g_lobby_problem_set_letter);
}

// In the training-product mode a page below its root is a problem set: its
// letter stands before "/index.list" at the end of its path; the results
// of the set follow it.
void take_training_page(const ContentPage *page)
{
    if (!g_lobby_kestrum_mode || !page)
        return;
    if (page->parent && page->path.size() >= 12) {
        char letter = page->path[page->path.size() - 12];
        if (letter >= 'a' && letter <= 'z')
            letter = (char)(letter - 'a' + 'A');
        g_lobby_problem_set_letter = letter;
    } else if (!page->parent) {
        g_lobby_problem_set_letter = 'S';
    }
    lobby_load_problem_result();
}

} // namespace

void lobby_load_problem_result()
{
    const std::string file = problem_results_file();
    if (file.empty())
        std::memset(g_lobby_problem_results, 0, sizeof g_lobby_problem_results);
    else
        lobby_load_problem_results(file, g_lobby_problem_results);
}

void lobby_save_problem_result()
{
    const std::string file = problem_results_file();
    if (!file.empty())
        lobby_save_problem_results(file, g_lobby_problem_results, g_lobby_deal_count);
}

int lobby_record_problem_result(int result)
{
    if (!g_lobby_kestrum_mode)
        return 0;
    if (!lobby_store_problem_result(g_lobby_problem_results, g_lobby_deal_index, (unsigned char)result))
        return 0; // past the store's 200 deals: not kept
    lobby_save_problem_result();
    return 1;
}

int lobby_open_received_item(ContentItem *item)
{
    if (!item || item->data.empty())
        return 1;
    if (lobby_is_convention_item(item)) {
        // A default convention file: written where the cards look for it.
        convention_file_done();
        const std::string path = convention_file_path(*item);
        if (path.empty())
            return 1;
        const std::string folder = path.substr(0, path.find_last_of('\\'));
        CreateDirectoryA(folder.substr(0, folder.find_last_of('\\')).c_str(), nullptr);
        CreateDirectoryA(folder.c_str(), nullptr);
        write_item_file(path, *item);
        return 0;
    }
    g_lobby_row_hover = -1;
    const char *kind = item->kind.c_str();
    if (same_nocase(kind, "inic"))
        return load_color_scheme(*item);
    if (same_nocase(kind, "lin"))
        return play_movie(item, item->data.data(), item->data.size() - 1);
    tbl_request_repaint(0);
    if (same_nocase(kind, "zt"))
        return play_problem(item);
    if (same_nocase(kind, "fdo") || same_nocase(kind, "fcon")) {
        // A convention file outside the default files' page is only kept.
        const std::string plain = lobby_temp_file_name(item->request, item->columns[2]);
        if (!plain.empty())
            write_item_file(temp_path(plain), *item);
        return 0;
    }
    const std::string server_name = last_part(item->path);
    const std::string plain = lobby_temp_file_name(item->request, server_name);
    if (plain.empty()) {
        DBG_WRITE(-1, "LIST", "item refused: its name is no plain file name");
        return 1;
    }
    int open_kind = same_nocase(kind, "bmp") ? LOBBY_OPEN_PICTURE
                    : same_nocase(kind, "wav") ? LOBBY_OPEN_SOUND
                                               : lobby_open_kind(server_name);
    if (same_nocase(kind, "open")) {
        // A program, script or shortcut is never written nor opened.
        if (open_kind == LOBBY_OPEN_EXECUTABLE) {
            DBG_WRITE(-1, "LIST", "item refused: a program or script");
            tell("AV008", server_name);
            return 1;
        }
        if (!user_agrees_to_open(server_name))
            return 2;
    } else if (open_kind != LOBBY_OPEN_PICTURE && open_kind != LOBBY_OPEN_SOUND) {
        return 0;
    }
    const std::string path = temp_path(plain);
    if (open_kind != LOBBY_OPEN_MOVIE && open_kind != LOBBY_OPEN_TEXT && !write_item_file(path, *item))
        return 0;
    return open_file_of_kind(item, open_kind, path, server_name);
}

void lobby_set_view_from_page()
{
    ContentPage *page = g_lobby_nav.current;
    if (!page || g_lobby_nav.root_index != LOBBY_ROOT_HOME)
        return;
    // The ticker of the page's notices.
    if (g_tbl_main_window)
        SetTimer(g_tbl_main_window, LOBBY_BLINK_TIMER, 62, nullptr);
    int view = 0;
    const int tab = lobby_item_tab_index(page->kind, nullptr);
    if (same_nocase(page->kind.c_str(), "list"))
        view = 16;
    else if (tab == LOBBY_TAB_PLAY_BRIDGE)
        view = 14;
    else if (tab == LOBBY_TAB_EXPLORE_BRIDGE)
        view = 15;
    if (view == g_lobby_view)
        return;
    g_lobby_view = view;
    g_tbl_window_hooks.recreate_toolbar();
    g_tbl_window_hooks.update_table_buttons();
    g_tbl_window_hooks.update_card_style_button();
    if (view == 14)
        g_lobby_tourney_list_mode = 1;
}

int lobby_update_page_title()
{
    if (g_lobby_view == 14 || (g_lobby_view == 0 && lobby_is_root_page_current())) {
        lobby_update_caption(); // the lobby's own caption
        return 0;
    }
    if (!lobby_item_or_page_open())
        return 1;
    const ContentPage *page = g_lobby_nav.open_item ? g_lobby_nav.open_item->page : g_lobby_nav.current;
    const std::string caption = lobby_content_caption(page, g_lobby_nav.root_index, g_lobby_nav.open_item);
    if (g_tbl_main_window)
        SetWindowTextA(g_tbl_main_window, caption.c_str());
    return 0;
}

void lobby_close_page()
{
    g_lobby_nav.top_row = g_lobby_list_top_row;
    lobby_nav_close_page(g_lobby_nav);
    g_lobby_list_top_row = 0;
    clear_row_items();
}

int lobby_open_root_page(int root)
{
    if (root < 0 || root >= LOBBY_ROOT_COUNT)
        return 0;
    if (root == LOBBY_ROOT_CONVENTIONS)
        g_lobby_root_pages[root].reset();
    ContentPage *page = g_lobby_root_pages[root].get();
    if (page && page->item_count >= 0) {
        if (g_lobby_nav.root_index != root)
            lobby_close_page();
        g_lobby_nav.root_index = root;
        if (root == 0)
            g_lobby_view = 2;
        else if (root == 3)
            g_lobby_view = 13;
        g_lobby_nav.current = page;
        g_lobby_nav.open_item = nullptr;
        lobby_set_view_from_page();
        show_current_page();
        return 0;
    }
    if (root == LOBBY_ROOT_HOME)
        return 0; // the server pushes the home page; none has come
    if (!page) {
        g_lobby_root_pages[root] = lobby_new_content_page(nullptr);
        page = g_lobby_root_pages[root].get();
        page->path = g_lobby_root_paths[root];
    }
    g_lobby_nav.reopen_home = g_lobby_nav.root_index == LOBBY_ROOT_HOME;
    if (g_lobby_nav.reopen_home)
        lobby_close_page();
    g_lobby_nav.root_index = root;
    lobby_request_page(page);
    return 1;
}

void lobby_show_start_page()
{
    ContentPage *home = g_lobby_root_pages[LOBBY_ROOT_HOME].get();
    if (g_cfg_classic_view || !home || home->item_count < 0) {
        if (g_lobby_nav.current)
            lobby_close_page(); // the lobby's own rows
        return;
    }
    const int v = g_lobby_view;
    if (v == 14 || v == 15) {
        ContentItem *item = lobby_find_tab_item(home, v == 14 ? LOBBY_TAB_PLAY_BRIDGE : LOBBY_TAB_EXPLORE_BRIDGE);
        if (!item || !item->child) {
            if (g_lobby_nav.current)
                lobby_close_page(); // the service has no such page: the lobby's own rows
            return;
        }
        g_lobby_nav.root_index = LOBBY_ROOT_HOME;
        if (item->child->item_count >= 0) {
            make_current(item->child);
        } else {
            g_lobby_nav.current = item->page; // shown until the page comes
            g_lobby_nav.open_item = nullptr;
            lobby_request_page(item->child);
        }
        return;
    }
    if (v == 0)
        lobby_open_root_page(LOBBY_ROOT_HOME);
}

void lobby_refresh_home_page()
{
    if (g_lobby_view == 0 && !g_cfg_classic_view && g_lobby_root_pages[LOBBY_ROOT_HOME])
        lobby_open_root_page(LOBBY_ROOT_HOME);
}

int lobby_open_start_page_if_missing()
{
    if (g_cfg_classic_view || g_lobby_nav.current || !g_lobby_root_pages[LOBBY_ROOT_HOME])
        return 0;
    if (g_lobby_view != 0)
        return 0;
    lobby_open_root_page(LOBBY_ROOT_HOME);
    return g_lobby_nav.current != nullptr;
}

void lobby_close_all_pages()
{
    g_lobby_nav.saved_page = nullptr;
    g_lobby_nav.saved_view = -1;
}

int lobby_restore_saved_page_quiet()
{
    ContentPage *page = g_lobby_nav.saved_page;
    if (g_cfg_classic_view || !page || !g_lobby_root_pages[LOBBY_ROOT_HOME])
        return 0;
    g_lobby_nav.current = page;
    g_lobby_nav.root_index = LOBBY_ROOT_HOME;
    g_lobby_nav.saved_page = nullptr;
    lobby_set_view_from_page();
    g_lobby_list_top_row = page->top_row;
    g_lobby_nav.top_row = g_lobby_list_top_row;
    destroy_list_scrollbar();
    return 1;
}

int lobby_restore_saved_page()
{
    const int v = g_lobby_view;
    if (v == 4 || v == 8 || v == -4 || v == 11 || v == -5)
        return 0;
    if (g_lobby_nav.saved_view != -1 && g_lobby_nav.saved_view != v)
        return 0;
    if (!lobby_restore_saved_page_quiet())
        return 0;
    g_lobby_tourney_list_mode = 1;
    show_current_page();
    return 1;
}

int lobby_page_back()
{
    g_lobby_nav.top_row = g_lobby_list_top_row;
    switch (lobby_nav_page_back(g_lobby_nav)) {
    case LOBBY_BACK_NONE:
        return 0;
    case LOBBY_BACK_TO_PARENT:
        lobby_set_view_from_page();
        if (g_lobby_kestrum_mode) {
            g_lobby_problem_set_letter = 'S';
            lobby_load_problem_result();
        }
        show_current_page();
        return 1;
    case LOBBY_BACK_FROM_ITEM: {
        // Out of the movie or problem, back to the item's list; a problem's
        // file goes.
        if (!g_lobby_problem_file.empty()) {
            std::remove(g_lobby_problem_file.c_str());
            g_lobby_problem_file.clear();
        }
        const int root = g_lobby_nav.root_index;
        g_lobby_view = root == 3 ? 13 : (root == 9 || root == LOBBY_ROOT_HOME) ? 16 : 2;
        g_lobby_world.clear_seat_balloons();
        g_tbl_question_shown = 0;
        g_trainer_document_mode = 0;
        lobby_set_view_from_page();
        g_tbl_window_hooks.recreate_toolbar();
        g_tbl_window_hooks.grey_viewer_buttons();
        g_tbl_window_hooks.update_card_style_button();
        show_current_page();
        return 1;
    }
    case LOBBY_BACK_LEFT_TOP:
        g_lobby_list_top_row = 0;
        if (lobby_restore_saved_page())
            return 1;
        return 0;
    case LOBBY_BACK_NO_PAGE:
        return lobby_restore_saved_page();
    }
    return 0;
}

int lobby_find_club(int list, const char *name)
{
    if ((list != 0 && list != 1) || !name)
        return -1;
    for (int i = 0; i < SRV_CLUBS_PER_LIST; i++)
        if (g_srv_room_names[list][i][0] && same_nocase(g_srv_room_names[list][i], name))
            return list * 100 + i;
    return -1;
}

namespace {

// A tab item's room or club: a room asks the server to enter it, a club
// (or a room of a staff member's) is entered at once.
int enter_club_item(ContentItem *item)
{
    const std::string name = lobby_item_filter(item);
    int code = lobby_find_club(0, name.c_str());
    if (code < 0)
        code = lobby_find_club(1, name.c_str());
    if (code < 0)
        return 0;
    const int list = code / 100, position = code % 100;
    const std::string title = item->columns[0];
    util_copy_text(g_tbl_lobby_page_title, sizeof g_tbl_lobby_page_title, title.c_str());
    g_lobby_club_list_mode = list == 0 ? 2 : 3;
    const int me = g_net_own_player;
    const bool staff = me > 0 && me < SRV_PLAYER_COUNT && g_srv_player_status[me] == 2;
    if (list == 0 && !staff) {
        g_lobby_current_room = code;
        g_lobby_enter_room = 0;
        const char message[] = {24, '7', 1, (char)(position + 1), 0};
        net_send(g_net_connection, message, (int)sizeof message, 0);
        net_wait_for_reply(24);
        return 1;
    }
    lobby_close_page();
    g_lobby_current_room = code;
    g_lobby_enter_room = 1;
    g_lobby_world.leave_table();
    return 1;
}

void after_view_change()
{
    lobby_update_caption();
    g_tbl_window_hooks.recreate_toolbar();
    g_tbl_window_hooks.update_card_style_button();
    g_tbl_window_hooks.update_table_buttons();
    tbl_request_repaint(0);
}

} // namespace

namespace {

void warn(const char *key)
{
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text(key, text, sizeof text);
    app_message_box(g_tbl_main_window, text, "Message", MB_ICONWARNING);
}

// A tournament or team match the item names by id: its page is asked for.
int enter_tourney_item(const ContentItem *item, int tab)
{
    const std::string filter = lobby_item_filter(item);
    const int id = std::atoi(filter.c_str());
    const TourneyRecord *t = id != 0 ? trn_find_tourney(id) : nullptr;
    const bool team_match = t && t->kind == 2;
    if (!t || team_match != (tab == LOBBY_TAB_TEAM_MATCH)) {
        warn("AE080");
        return 1;
    }
    trn_request_enter_tourney(t->id);
    g_lobby_join_source = 3; // through a tournament item
    return 1;
}

// A player the item names: the user watches at the table the player hosts.
int join_player_item(const ContentItem *item)
{
    const std::string name = lobby_item_filter(item);
    // The players the lobby lists lie between the lowest and highest numbers.
    const int first = g_srv_lowest_player < 1 ? 1 : g_srv_lowest_player;
    const int last = g_srv_max_player >= SRV_PLAYER_COUNT ? SRV_PLAYER_COUNT - 1 : g_srv_max_player;
    for (int player = first; player <= last && !name.empty(); player++) {
        if (!g_srv_player_names[player][0] || !same_nocase(g_srv_player_names[player], name.c_str()))
            continue;
        const TableRecord *table = g_srv_player_table[player];
        if (table && table->host == player && plr_can_join_table(player)) {
            net_join_table(player, 0);
            g_lobby_join_source = 1;
            return 1;
        }
        break;
    }
    warn("AE117");
    return 1;
}

} // namespace

int g_lobby_join_source;

namespace {

// The current page's tournament-list items with a filter.
template <typename Fn> void for_each_tourney_list_item(Fn fn)
{
    ContentPage *page = g_lobby_nav.current;
    if (!page)
        return;
    for (auto &item : page->items)
        if (lobby_item_tab_index(item->kind, item->path.c_str()) == LOBBY_TAB_TOURNEY_LIST) {
            const std::string filter = lobby_item_filter(item.get());
            if (!filter.empty())
                fn(*item, filter);
        }
}

} // namespace

void lobby_recount_list_items()
{
    for_each_tourney_list_item([](ContentItem &item, const std::string &filter) {
        item.table_count = item.player_count = 0;
        for (TourneyRecord *t = g_trn_first; t; t = t->next)
            if (t->kind != 2 && lobby_tourney_matches_filter(t, filter.c_str())) {
                item.table_count += t->table_count;
                item.player_count += t->server_count;
            }
    });
}

void lobby_update_page_item_counts(TourneyRecord *tourney, const char *change)
{
    if (!tourney || !change || std::strlen(change) < 2 || tourney->kind == 2)
        return;
    const int step = change[1] == '+' ? 1 : change[1] == '-' ? -1 : 0;
    for_each_tourney_list_item([&](ContentItem &item, const std::string &filter) {
        if (!lobby_tourney_matches_filter(tourney, filter.c_str()))
            return;
        if (change[0] == 't')
            item.table_count += step;
        else if (change[0] == 'p')
            item.player_count += step;
    });
}

void lobby_leave_page_on_join(int host)
{
    const int source = g_lobby_join_source;
    g_lobby_join_source = 0;
    if (source)
        g_lobby_tourney_list_filter[0] = 0;
    if (!lobby_item_or_page_open())
        return;
    // Reached through a player or table item, the user comes back to the
    // page from the table's view; through a tournament item, from the
    // tournament's.
    const TableRecord *table = host > 0 && host < SRV_PLAYER_COUNT ? g_srv_player_table[host] : nullptr;
    if (source == 1 && table) {
        int view = 1;
        if (table->type == LOBBY_TYPE_CHAT_ROOM)
            view = 6;
        else if (table->type == LOBBY_TYPE_BIDDING)
            view = 7;
        else if (table->room == LOBBY_ROOM_BROADCAST)
            view = 3;
        else if (table->tourney_id != 0)
            view = 11;
        g_lobby_restore_view = view;
        g_lobby_restore_page = 1;
        g_lobby_nav.saved_view = view;
    } else {
        g_lobby_restore_page = 0;
        if (source == 3)
            g_lobby_nav.saved_view = 11;
    }
    ContentPage *left = g_lobby_nav.current;
    lobby_close_page();
    if (source == 1 || source == 3)
        g_lobby_nav.saved_page = left;
    else if (source != 0)
        g_lobby_nav.saved_page = nullptr;
    g_tbl_lobby_page_title[0] = 0;
}

int lobby_select_page_item(int row)
{
    ContentItem *item = row >= 0 && row < LOBBY_PAGE_ROWS ? g_lobby_page_row_items[row] : nullptr;
    if (!item)
        return 0;
    const int tab = lobby_item_tab_index(item->kind, item->path.c_str());
    const LobbyTabAction a = lobby_tab_action(tab);
    switch (a.kind) {
    case LOBBY_TAB_ACTION_ENTER_CLUB:
        g_lobby_nav.saved_view = 1;
        return enter_club_item(item);
    case LOBBY_TAB_ACTION_SHOW_VIEW:
        if (tab == LOBBY_TAB_TOURNEY_LIST) {
            const std::string filter = lobby_item_filter(item);
            util_copy_text(g_lobby_tourney_list_filter, sizeof g_lobby_tourney_list_filter, filter.c_str());
            g_lobby_tourney_list_title[0] = 0;
            if (!filter.empty())
                util_copy_text(g_lobby_tourney_list_title, sizeof g_lobby_tourney_list_title,
                               item->columns[0].c_str());
        }
        lobby_close_page();
        g_lobby_view = a.view;
        g_lobby_nav.saved_view = a.saved_view;
        if (a.view == 12)
            g_lobby_tourney_list_mode = a.list_mode;
        if (a.view == 10)
            g_lobby_club_list_mode = a.list_mode;
        after_view_change();
        return 1;
    case LOBBY_TAB_ACTION_ROOT_PAGE:
        g_lobby_nav.saved_view = a.saved_view;
        lobby_open_root_page(a.root);
        return 1;
    case LOBBY_TAB_ACTION_MONEY_ROOMS:
        g_lobby_nav.saved_view = 17;
        lobby_open_money_rooms();
        return 1;
    case LOBBY_TAB_ACTION_ENTER_TOURNEY:
        return enter_tourney_item(item, tab);
    case LOBBY_TAB_ACTION_JOIN_PLAYER:
        return join_player_item(item);
    case LOBBY_TAB_ACTION_FIND_GAME: {
        // The service opens its find-a-game page for the user.
        const char message[] = {15, 'z', 10, 0};
        net_send(g_net_connection, message, (int)sizeof message, 0);
        tbl_request_repaint(0);
        return 1;
    }
    case LOBBY_TAB_ACTION_KESTRUM:
        // The training rooms and the courses, as their navigation buttons
        // open them.
        lobby_close_page();
        lobby_open_training_rooms();
        g_lobby_nav.saved_view = a.saved_view;
        return 1;
    case LOBBY_TAB_ACTION_COURSE:
        lobby_close_page();
        lobby_open_course(a.file, a.view);
        g_lobby_nav.saved_view = a.saved_view;
        return 1;
    case LOBBY_TAB_ACTION_LECTURE_HALL: {
        const char message[] = {20, 2, 0};
        net_send(g_net_connection, message, (int)sizeof message, 0);
        EnableWindow(g_tbl_main_window, FALSE);
        net_wait_for_reply(20);
        g_lobby_nav.saved_view = 4;
        return 1;
    }
    case LOBBY_TAB_ACTION_OPTIONS:
        cfg_show_options(0, 1);
        return 1;
    default:
        return 0;
    }
}

int lobby_on_page_click(int row)
{
    ContentPage *page = g_lobby_nav.current;
    ContentItem *item = row >= 0 && row < LOBBY_PAGE_ROWS ? g_lobby_page_row_items[row] : nullptr;
    if (!page || !item)
        return 0;
    page->selected = row + g_lobby_list_top_row;
    g_lobby_row_hover = g_lobby_row_pressed = -1;
    tbl_request_repaint(0);
    const int tab = lobby_item_tab_index(item->kind, item->path.c_str());
    if (tab == LOBBY_TAB_TABLE_LIST) {
        // The service's tables: the main room's list.
        lobby_close_page();
        g_lobby_nav.saved_view = 1;
        lobby_show_room_tables();
        after_view_change();
        return 1;
    }
    if (item->child) {
        if (item->child->item_count < 0)
            lobby_request_page(item->child);
        else
            make_current(item->child);
        return 1;
    }
    if (tab >= 0) {
        lobby_select_page_item(row);
        return 1;
    }
    if (!item->data.empty())
        lobby_open_received_item(item);
    else if (!same_nocase(item->kind.c_str(), "url"))
        lobby_request_item(item);
    return 1;
}

// ---- counts --------------------------------------------------------------

namespace {

int count_for(const ContentItem *item, bool tables)
{
    const int tab = lobby_item_tab_index(item->kind, item->path.c_str());
    const std::string filter = lobby_item_filter(item);
    switch (tab) {
    case 1:
    case 2: {
        if (filter.empty())
            return -1;
        const int code = lobby_find_club(tab == 1 ? 0 : 1, filter.c_str());
        if (code < 0)
            return -1;
        return tables ? g_lobby_room_tables[code] : g_lobby_room_people[code];
    }
    case 3:
        return tables ? g_lobby_rooms_tables_total : g_lobby_rooms_people_total;
    case 4:
        return tables ? g_lobby_other_club_tables : g_lobby_other_club_people;
    case 5:
        if (!filter.empty())
            return tables ? item->table_count : item->player_count;
        return tables ? g_lobby_tourney_tables : g_lobby_pairs_people;
    case 7:
        return tables ? g_lobby_team_match_tables : g_lobby_team_match_people;
    case 9:
        return tables ? g_lobby_money_tables : g_lobby_money_people;
    case 13:
        return tables ? g_lobby_broadcast_table_count : -1;
    default:
        return -1;
    }
}

} // namespace

void lobby_substitute_counts(const ContentItem *item, char *text, int size)
{
    if (!text || size <= 0)
        return;
    std::string s = text;
    lobby_fill_count(s, "{tables}", item ? count_for(item, true) : -1);
    lobby_fill_count(s, "{players}", item ? count_for(item, false) : -1);
    util_copy_text(text, size, s.c_str());
}

namespace {

bool shown_kind(const ContentItem &item)
{
    static const char *const kinds[] = {"list", "lin", "wav", "bmp", "zt", "open", "url",
                                        "inic", "inir", "fdo", "fcon"};
    for (const char *k : kinds)
        if (same_nocase(item.kind.c_str(), k))
            return true;
    const int tab = lobby_item_tab_index(item.kind, item.path.c_str());
    if (tab < 0)
        return false;
    return tab != LOBBY_TAB_MONEY_LIST || g_lobby_money_access;
}

} // namespace

int lobby_count_page_rows()
{
    const ContentPage *page = g_lobby_nav.current;
    if (!page)
        return -1;
    int n = 0;
    for (const auto &item : page->items)
        n += shown_kind(*item);
    return n;
}

// ---- painting ------------------------------------------------------------

namespace {

// The colours of a row that is neither hovered nor pressed nor selected:
// the area its tab leads to, else the buttons' on the home page, else the
// list items'.
void row_colours(const ContentItem &item, bool home_current, HBRUSH *brush, COLORREF *text,
                 HBRUSH *made)
{
    const int v = g_lobby_view;
    if (g_cfg_classic_view || (v != 0 && v != 14 && v != 15)) {
        *brush = *made = CreateSolidBrush(item.back_color);
        *text = item.text_color;
        return;
    }
    const int tab = lobby_item_tab_index(item.kind, item.path.c_str());
    int area = tab >= 0 ? g_lobby_tab_views[tab] : (v == 14 ? 1 : -1);
    if (area == -5)
        area = 5;
    if (area >= 0 && area < CFG_AREA_COUNT) {
        *brush = *made = CreateSolidBrush(g_cfg_area_bg[area]);
        *text = g_cfg_area_fg[area];
        return;
    }
    const LobbyColour c = home_current ? LOBBY_COLOUR_BUTTON : LOBBY_COLOUR_LIST_ITEM;
    *brush = lobby_colour_brush(c);
    *text = lobby_colour_text(c);
}

} // namespace

namespace {

// The picture before an item's text: what the item is, by its kind or the
// tab it names; null for a tab item of no such class.
const char *item_mark(const ContentItem &item)
{
    const char *kind = item.kind.c_str();
    if (lobby_item_is_money_list(&item))
        return "TRANSDOLLARR";
    if (lobby_item_is_points_list(&item))
        return "TRANSDOLLARB";
    if (same_nocase(kind, "list") || lobby_item_is_folder_tab(&item))
        return "TRANSCFOLD";
    if (same_nocase(kind, "lin") || lobby_item_is_course_tab(&item))
        return "TRANSLIN1";
    if (same_nocase(kind, "zt") || lobby_item_is_kestrum_tab(&item))
        return "TRANSZT";
    if (same_nocase(kind, "inic") || same_nocase(kind, "inir"))
        return "TRANSTHEME";
    if (lobby_item_tab_index(item.kind, item.path.c_str()) < 0)
        return "TRANSOPEN";
    return nullptr;
}

// A deal's result at the right end of its row: a tick when solved (white at
// levels 3 and 5 unless the row is selected), an "X" when failed.
void paint_result_mark(HDC dc, unsigned char result, int right, int top, int height, bool selected)
{
    if (result == 0)
        return;
    if (result != 1) {
        RECT r{right - 5 - 12, top, right - 5, top + height};
        DrawTextA(dc, "X", 1, &r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
        return;
    }
    const bool white = (g_tbl_chapter == 3 || g_tbl_chapter == 5) && !selected;
    HPEN pen = CreatePen(PS_SOLID, 1, white ? RGB(255, 255, 255) : GetTextColor(dc));
    HGDIOBJ old = SelectObject(dc, pen);
    const int x = right - 18, y = top + height / 2;
    for (int d = 0; d < 2; d++) { // two strokes, drawn twice a pixel apart
        MoveToEx(dc, x + d, y, nullptr);
        LineTo(dc, x + 4 + d, y + 4);
        LineTo(dc, x + 12 + d, y - 5);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

// The hint of the hovered (or pressed) row's item: its text and, for a
// priced item, its price; in a rounded box just above the row (below it for
// the home page's first button when the banner would cover the box).
void paint_item_hint(HDC dc, int right)
{
    const int row = g_lobby_row_hover >= 0 ? g_lobby_row_hover : g_lobby_row_pressed;
    if (row < 0 || row >= g_lobby_row_count || row >= LOBBY_PAGE_ROWS || !g_lobby_page_row_items[row])
        return;
    if (lobby_hint_delayed())
        return;
    const ContentItem &item = *g_lobby_page_row_items[row];
    const int cents = std::atoi(item.price.c_str());
    if (item.text.empty() && cents <= 0)
        return;
    char hint[LOBBY_CONTENT_TEXT_MAX + 200] = "";
    if (cents > 0) {
        char price_word[100] = "", money[40] = "";
        lang_text("AG353", price_word, sizeof price_word);
        lobby_format_cents(cents, money, sizeof money);
        if (item.text.empty())
            std::snprintf(hint, sizeof hint, "%s %s", price_word, money);
        else
            std::snprintf(hint, sizeof hint, "%s - %s %s", item.text.c_str(), price_word, money);
    } else {
        util_copy_text(hint, sizeof hint, item.text.c_str());
    }
    // Just above the row; below it for the home page's first button when
    // the banner would cover the box.
    const LobbyRect &r = g_lobby_row_rects[row];
    int top = r.top - 21, bottom = r.top - 1;
    if (row == 0 && g_lobby_view == 0 && g_lobby_banner_window &&
        r.left + 5 + lobby_hint_text_width(dc, hint) + 10 > right - 470) {
        top = r.bottom + 2;
        bottom = r.bottom + 22;
    }
    lobby_draw_hint_box(dc, hint, r.left + 5, 0, top, bottom, 10);
}

} // namespace

int lobby_paint_content_page(HDC dc, int left, int top, int right, int bottom)
{
    ContentPage *page = g_lobby_nav.current;
    clear_row_items();
    if (!dc || !page || g_lobby_view == 3)
        return 0;
    const bool small = g_cfg_small_list_font && lobby_page_layout_active();
    const int row_height = small ? 20 : 25;
    const bool home_layout = g_lobby_view == 0 && !page->parent;
    const bool home_current = lobby_is_root_page_current();
    HFONT font = small ? g_tbl_font_text : g_tbl_font_list;
    const int saved = SaveDC(dc);
    SelectObject(dc, font);
    SelectObject(dc, g_cfg_pen_border);
    SetBkMode(dc, TRANSPARENT);
    GdiObject<HBRUSH> page_brush(CreateSolidBrush(page->back_color));

    // Column edges: each header column its percentage, the last to the edge.
    const int columns = home_layout ? 0 : (page->header_count > 0 ? page->header_count : 1);
    int lefts[LOBBY_CONTENT_HEADERS] = {}, rights[LOBBY_CONTENT_HEADERS] = {};
    int x = left;
    for (int c = 0; c < columns; c++) {
        lefts[c] = x;
        rights[c] = c == columns - 1 ? right : x + (right - left) * page->header_widths[c] / 100;
        x = rights[c] - 1;
    }

    int y = top;
    if (!home_layout && page->header_count > 0) {
        SelectObject(dc, page_brush.get());
        SetTextColor(dc, page->text_color);
        for (int c = 0; c < columns; c++) {
            Rectangle(dc, lefts[c], y, rights[c], y + row_height);
            char text[LOBBY_CONTENT_TEXT_MAX + 1];
            util_copy_text(text, sizeof text, page->header_texts[c].c_str());
            const int indent = c == 0 && page->header_widths[0] > 24 ? (g_cfg_classic_view ? 25 : 22) : 0;
            RECT r{lefts[c] + 3 + indent, y, rights[c] - 2, y + row_height};
            DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        y += row_height - 1;
    }

    int max_rows = lobby_list_visible_rows();
    if (max_rows > LOBBY_PAGE_ROWS)
        max_rows = LOBBY_PAGE_ROWS;
    if (max_rows < 1)
        max_rows = 1;
    int row = 0, shown = 0;
    g_lobby_row_count = 0;
    const bool notices = !g_cfg_classic_view && g_lobby_nav.root_index == LOBBY_ROOT_HOME;
    const LobbyPageTabs tabs = notices ? lobby_current_page_tabs() : LobbyPageTabs();
    for (const auto &owned : page->items) {
        ContentItem &item = *owned;
        if (!shown_kind(item))
            continue;
        if (shown++ < g_lobby_list_top_row)
            continue;
        if (row >= max_rows || y >= bottom)
            break;
        const bool hover = g_lobby_row_hover == row, pressed = g_lobby_row_pressed == row;
        HBRUSH brush = nullptr;
        COLORREF text_colour = 0;
        HBRUSH made_brush = nullptr;
        int shift = 0;
        if (hover && pressed) {
            brush = lobby_colour_brush(LOBBY_COLOUR_MOUSE_DOWN);
            text_colour = lobby_colour_text(LOBBY_COLOUR_MOUSE_DOWN);
            shift = 1;
        } else if (hover || pressed) {
            brush = lobby_colour_brush(LOBBY_COLOUR_MOUSE_OVER);
            text_colour = lobby_colour_text(LOBBY_COLOUR_MOUSE_OVER);
        } else if (!home_layout && !home_current && page->selected == row + g_lobby_list_top_row) {
            brush = lobby_colour_brush(LOBBY_COLOUR_MOUSE_DOWN);
            text_colour = lobby_colour_text(LOBBY_COLOUR_MOUSE_DOWN);
        } else {
            row_colours(item, home_current, &brush, &text_colour, &made_brush);
        }
        GdiObject<HBRUSH> made(made_brush); // the row's own brush, deleted after the row
        SelectObject(dc, brush);
        SetTextColor(dc, text_colour);
        LobbyRect rect{};
        if (home_layout) {
            const int height = (!g_cfg_small_lobby_font && !g_cfg_wide_client) ? 29 : 30;
            const int b_top = y + 5, b_bottom = b_top + height;
            RoundRect(dc, left + 5, b_top, right - 5, b_bottom, 8, 8);
            char text[LOBBY_CONTENT_TEXT_MAX + 1];
            util_copy_text(text, sizeof text, item.columns[0].c_str());
            lobby_substitute_counts(&item, text, (int)sizeof text);
            RECT r{left + 10 + shift, b_top + shift, right - 10, b_bottom + shift};
            DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            rect = {left + 5, b_top, right - 5, b_bottom};
            y = b_bottom;
        } else {
            for (int c = 0; c < columns; c++) {
                Rectangle(dc, lefts[c], y, rights[c], y + row_height);
                char text[LOBBY_CONTENT_TEXT_MAX + 1];
                util_copy_text(text, sizeof text, item.columns[c].c_str());
                lobby_substitute_counts(&item, text, (int)sizeof text);
                int icon = 0;
                if (c == 0) {
                    // The item's kind, then its price tag, before the text.
                    const int mark_height = row_height - 2 < 25 ? row_height - 2 : 25;
                    if (const char *mark = item_mark(item))
                        lobby_draw_marker(dc, mark, lefts[0] + 1 + shift, y + 1 + shift, 24, mark_height);
                    icon = g_cfg_classic_view ? 24 : 21;
                    if (!item.price.empty() && item.price != "0") {
                        lobby_draw_marker(dc, "TRANSPRICE", lefts[0] + 1 + icon + shift, y + 1 + shift, 24, mark_height);
                        icon += g_cfg_classic_view ? 25 : 22;
                    }
                    icon += 4;
                }
                RECT r{lefts[c] + 3 + icon + shift, y + shift, rights[c] - 2, y + row_height + shift};
                DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            }
            // In the training-product mode the last cell shows how the deal went.
            if (g_lobby_kestrum_mode && item.deal_number >= 0 && item.deal_number < LOBBY_PROBLEM_RESULTS)
                paint_result_mark(dc, g_lobby_problem_results[item.deal_number], rights[columns - 1], y, row_height,
                                  page->selected == row + g_lobby_list_top_row);
            rect = {left, y, right - (g_cfg_classic_view ? 0 : 1), y + row_height};
            y += row_height - 1;
        }
        g_lobby_row_rects[row] = rect;
        // The home root's rows that lead to the broadcasts or the lecture
        // carry their scrolling notice.
        if (notices) {
            const int tab = lobby_item_tab_index(item.kind, item.path.c_str());
            lobby_paint_page_notice(dc, tabs, tab >= 0 ? g_lobby_tab_views[tab] : -1, home_layout, rect);
        }
        if (row < LOBBY_ROW_SLOTS) {
            g_lobby_row_tables[row] = nullptr;
            g_lobby_row_rooms[row] = -1;
        }
        g_lobby_page_row_items[row] = &item;
        SelectObject(dc, GetStockObject(WHITE_BRUSH)); // the row's own brush is deleted next
        row++;
        g_lobby_row_count = row;
    }
    RestoreDC(dc, saved);
    paint_item_hint(dc, right);
    return 1;
}
