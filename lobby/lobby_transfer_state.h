// The one content transfer followed at a time, window-free: the requests
// for pages and items, and the server's chunks and refusals taken in turn
// until a page's list file is parsed, an item's file has come, or the
// transfer ends. What follows a finished transfer (showing the page,
// opening or storing the item) is the caller's.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "lobby/lobby_content.h"
#include "lobby/lobby_transfer.h"

enum {
    LOBBY_PUSHED_HOME = 96,        // a new home page
    LOBBY_PUSHED_CONVENTIONS = 97, // a new list of the default convention files
    LOBBY_FIRST_REQUEST = 100,     // the client's own requests count from here
};

struct LobbyTransferOutcome {
    enum Kind {
        NOTHING,    // a chunk taken, more to come
        IGNORED,    // no transfer of this number, or a broken one: cancelled
        REFUSED,    // the server refused the transfer: show text
        PAGE_DONE,  // page's list file parsed
        ITEM_DONE,  // item's file in its data: open it
        FILE_DONE,  // item's file in its data, to be stored only (save 'Y')
        CARD_DONE,  // a bidding editor's card file whole in pushed's data
        CARD_REFUSED, // a card file refused, or it came broken: nothing to store
    };
    Kind kind = NOTHING;
    long long request = 0;
    ContentPage *page = nullptr;
    int root = -1;           // the root page whose list this was, -1 none
    ContentItem *item = nullptr;
    std::unique_ptr<ContentItem> pushed; // a file the server pushed: the caller's now
    std::string text;        // REFUSED: the server's text; IGNORED: why
    bool refusal = false;    // the message was a refusal (of request), followed or not
};

// The item of the default convention files' page asked for under request
// (null none), and whether an item is one of that page's.
ContentItem *lobby_convention_item(long long request);
bool lobby_is_convention_item(const ContentItem *item);

class LobbyTransfers {
public:
    // {15, 'x', 1, "list", request, path} for page, which becomes the
    // loading page under a new request number.
    std::string request_page(ContentPage *page, int root = -1);
    // The same for an item, by its kind and path. An item of the default
    // convention files' page only takes the number: several of those come
    // one after another, each starting with its first chunk.
    std::string request_item(ContentItem *item);
    // A card file of the bidding editors, {15, 'x', 1, "fdo", request,
    // "/g/fdoget/" and the descriptor}: the number is only noted (a few at
    // most), and the file's first chunk starts it, whatever else is under way.
    std::string request_card(const std::string &descriptor, int *request);
    bool is_card_request(long long n) const;
    // Forgets the transfer.
    void cancel();
    // A server message of type 15 'x'.
    LobbyTransferOutcome on_message(const unsigned char *message, size_t length);

    int next_request() const { return next_request_; }
    long long pending_request() const { return pending_request_; }
    ContentPage *loading_page() const { return loading_page_; }
    ContentItem *pending_item() const { return pending_item_; }

private:
    LobbyTransferOutcome on_chunk(const LobbyChunk &chunk);
    LobbyTransferOutcome ignore(const char *why);
    LobbyTransferOutcome card_failed(long long n, const char *why);
    void forget_card(long long n);
    void start_root(int root);

    int next_request_ = LOBBY_FIRST_REQUEST;
    long long pending_request_ = -1;
    int loading_root_ = -1;
    ContentPage *loading_page_ = nullptr;
    ContentItem *pending_item_ = nullptr;
    std::unique_ptr<ContentItem> pushed_; // the pending item when the server pushed it
    LobbyTransferBuffer buffer_;
    enum { CARD_REQUESTS_KEPT = 8 };
    std::vector<long long> card_requests_; // card files asked for and not come yet
    bool card_ = false;                    // the pending item is a card file
};
