// The deal history: the pages of the user's own boards as the server sent
// them, saved so that "More" and "Back" show them again. A page file holds
// the page's messages back to back (movie/deal_history_store.h); the shown
// page itself is the board records the parser makes of them.
#include "movie/deal_files.h"

#include <stdio.h>

#include <memory>
#include <vector>

#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/srv_state.h"
#include "movie/deal_history_store.h"
#include "movie/movie_board_list.h"
#include "movie/movie_board_set.h"

int g_deal_history_count;
int g_deal_history_started;

namespace {

struct FileCloser {
    void operator()(FILE *file) const { fclose(file); }
};
// The page file being written; null when none is open.
std::unique_ptr<FILE, FileCloser> g_deal_history_file;
// Its path, to take back a page whose writing failed.
char g_deal_history_path[APP_FOLDER_SIZE + 80];

// The result messages' gate reads the same count under its own name.
void count_changed()
{
    g_movie_history_result_count = g_deal_history_count;
}

// The file of a page of the own user; false (and a log line) when the name
// may not become a file name.
bool page_path(int page, char *out, size_t size)
{
    const char *user = srv_player_name(g_net_own_player);
    if (deal_history_page_path(out, size, g_app_folder, user, page))
        return true;
    if (page == 0)
        DBG_WRITE(0, "HISTORY", "no history page file for user \"%s\"", dbg_printable(user).c_str());
    return false;
}

void open_page_file()
{
    g_deal_history_file.reset();
    if (!page_path(g_movie_history_page, g_deal_history_path, sizeof g_deal_history_path))
        return;
    g_deal_history_file.reset(fopen(g_deal_history_path, "wb"));
    if (!g_deal_history_file)
        DBG_WRITE(0, "HISTORY", "cannot write the history page \"%s\"", g_deal_history_path);
}

// A page that could not be written whole is not kept: a later "More" asks
// the server again instead of showing a page cut short.
void drop_page_file(const char *why)
{
    g_deal_history_file.reset();
    remove(g_deal_history_path);
    DBG_WRITE(0, "HISTORY", "%s \"%s\"; the page is not kept", why, g_deal_history_path);
}

void write_message(const char *message)
{
    const std::string bytes = deal_history_message_bytes(message);
    if (fwrite(bytes.data(), 1, bytes.size(), g_deal_history_file.get()) != bytes.size())
        drop_page_file("cannot write the history page");
}

struct PageReplay : DealHistorySink {
    void store(const char *message) override { deal_store_history_message(message, 1); }
    int deal_count() override { return g_deal_history_count; }
    void parse_deal(const char *message) override
    {
        if (g_deal_history_world.parse_deal)
            g_deal_history_world.parse_deal(message);
    }
    void apply_result(const char *message) override
    {
        if (g_deal_history_world.apply_result)
            g_deal_history_world.apply_result(message, 2);
    }
};

} // namespace

void deal_store_history_message(const char *message, int replaying)
{
    if (!message || !message[0] || !message[1])
        return;
    if ((unsigned char)message[1] == DEAL_HISTORY_END) {
        if (g_deal_history_file && !replaying) {
            write_message(message);
            if (g_deal_history_file && fclose(g_deal_history_file.release()) != 0)
                drop_page_file("cannot finish the history page");
        }
        g_deal_history_started = 0;
        if (g_deal_history_world.show_page)
            g_deal_history_world.show_page(replaying);
        return;
    }
    if (!g_deal_history_started) {
        g_deal_history_started = 1;
        g_deal_history_count = 0;
        if (!replaying)
            open_page_file();
    }
    if (g_deal_history_file && !replaying)
        write_message(message);
    if (deal_history_is_deal(message))
        g_deal_history_count++;
    count_changed();
}

int deal_load_history_page()
{
    char path[sizeof g_deal_history_path];
    g_deal_history_started = 0;
    g_deal_history_count = 0;
    count_changed();
    if (!page_path(g_movie_history_page, path, sizeof path))
        return 0;
    std::unique_ptr<FILE, FileCloser> file(fopen(path, "rb"));
    if (!file)
        return 0;
    std::vector<unsigned char> bytes;
    unsigned char block[4096];
    size_t n;
    while (bytes.size() < DEAL_HISTORY_FILE_LIMIT && (n = fread(block, 1, sizeof block, file.get())) > 0)
        bytes.insert(bytes.end(), block, block + n);
    file.reset();
    const DealHistoryPage page = deal_history_split_page(bytes.data(), bytes.size());
    if (page.dropped)
        DBG_WRITE(0, "HISTORY", "history page \"%s\": a message too long or out of place was left out", path);
    PageReplay replay;
    deal_history_replay(page, replay);
    return 1;
}

void deal_delete_hand_history()
{
    // A page still being written is given up with the others.
    g_deal_history_file.reset();
    g_deal_history_started = 0;
    // Every page, whatever gaps lie between them.
    for (int page = 0; page < DEAL_HISTORY_PAGES; page++) {
        char path[sizeof g_deal_history_path];
        if (page_path(page, path, sizeof path))
            remove(path);
    }
}

void deal_close_history_file()
{
    g_deal_history_file.reset();
    g_deal_history_started = 0;
}
