// The deal history pages as bytes: the saved page file of the user's own
// boards (the server's messages back to back, each without its NUL), its
// name, the split of a saved page back into messages and the replay of
// those messages, and the average of the user's results. Window-free.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum {
    DEAL_HISTORY_PAGES = 100,           // pages 0-99 are saved and deleted
    DEAL_HISTORY_BUFFER = 3000,         // the reader's buffer of one message
    DEAL_HISTORY_MESSAGE_MAX = 2997,    // the longest message a saved page gives back
    DEAL_HISTORY_MORE = 33,             // deals of a page that tell a further page exists
    DEAL_HISTORY_MESSAGE_LIMIT = 65536, // the longest message written to a page
    DEAL_HISTORY_FILE_LIMIT = 8 << 20,  // the most of a page file that is read
    DEAL_HISTORY_USER_MAX = 32,         // the longest user name that names a page
    DEAL_HISTORY_END = 64,              // code of the end message of a page
};

// True when the user name may become part of a file name: 1 to
// DEAL_HISTORY_USER_MAX letters, digits, blanks, '_', '-' or '.', with no
// ".." and no leading or trailing dot or blank.
bool deal_history_user_name_ok(const char *name);
// "<folder>\hands\<user>_<page>" into out. False, with out empty, when the
// folder is empty, the user name fails the check above, the page is outside
// 0-99 or the path does not fit.
bool deal_history_page_path(char *out, size_t size, const char *folder, const char *user, int page);

// The bytes a page file keeps of one message: from its first byte up to,
// not including, its NUL (at most DEAL_HISTORY_MESSAGE_LIMIT bytes).
std::string deal_history_message_bytes(const char *message);
// The code of a history message (its second byte), 0 when it has none.
int deal_history_code(const std::string &message);
// True when the message is a deal of the page ('*' at byte 4).
bool deal_history_is_deal(const char *message);

// A saved page split back into its messages, in file order. Every message
// starts with byte 15. The last piece of the file (normally the end
// message) is the tail: it is only stored again, never parsed.
struct DealHistoryPage {
    std::vector<std::string> messages;
    std::string tail;
    bool has_tail = false;
    int dropped = 0; // messages longer than DEAL_HISTORY_MESSAGE_MAX, or not starting with 15
};
// Splits before every byte 15 that a byte from 60 to 64 follows. A message
// longer than DEAL_HISTORY_MESSAGE_MAX is dropped and the reading goes on
// at the next message; bytes before the first 15 are dropped too.
DealHistoryPage deal_history_split_page(const unsigned char *data, size_t size);

// What a replayed page calls, in the order the server's messages were
// handled when they arrived.
struct DealHistorySink {
    virtual ~DealHistorySink() = default;
    virtual void store(const char *message) = 0;        // every message, replaying
    virtual int deal_count() = 0;                       // deals of the page so far
    virtual void parse_deal(const char *message) = 0;   // '<' and '=' below 33 deals
    virtual void apply_result(const char *message) = 0; // '>' and '?' below 33 deals
};
// Replays a split page into the sink: each message is stored, then while
// fewer than 33 deals are counted a deal or score message is parsed and a
// result message applied; the tail is only stored.
void deal_history_replay(const DealHistoryPage &page, DealHistorySink &sink);

// True when the user sat East-West on a board: the name equals (ignoring
// case) the West or the East player's.
bool deal_history_user_sat_ew(const char *user, const char *west, const char *east);
// The average over summed results; with none, 0 for an IMP list (kind 61)
// and 50 (percent) for any other kind.
float deal_history_average(float sum, int summed, int kind);

// What the history store asks of the folders above it: the parse of a deal
// or score message and of a board's results, and the showing of a finished
// page in the movie window. The wiring fills it in (app/deal_history_hooks.cpp).
struct DealHistoryWorld {
    void (*parse_deal)(const char *message);
    void (*apply_result)(const char *message, int position);
    // The end of a page: the first record shown; replaying 0 for a page the
    // server sent (the wait ends, the list opens, the average is made).
    void (*show_page)(int replaying);
};
extern const DealHistoryWorld g_deal_history_world;
