// The content transfer in progress and its chunks.
#include "lobby/lobby_transfer_state.h"

std::string LobbyTransfers::request_page(ContentPage *page, int root)
{
    cancel();
    if (!page)
        return "";
    const int n = next_request_++;
    pending_request_ = n;
    loading_page_ = page;
    loading_root_ = root;
    return lobby_fetch_file_message("list", n, page->path);
}

ContentItem *lobby_convention_item(long long request)
{
    ContentPage *page = g_lobby_root_pages[LOBBY_ROOT_CONVENTIONS].get();
    if (!page)
        return nullptr;
    for (auto &item : page->items)
        if (item->request == request)
            return item.get();
    return nullptr;
}

bool lobby_is_convention_item(const ContentItem *item)
{
    const ContentPage *page = g_lobby_root_pages[LOBBY_ROOT_CONVENTIONS].get();
    return item && page && item->page == page;
}

std::string LobbyTransfers::request_item(ContentItem *item)
{
    if (!item)
        return "";
    const bool convention = lobby_is_convention_item(item);
    if (!convention)
        cancel();
    const int n = next_request_++;
    item->request = n;
    if (!convention) {
        pending_request_ = n;
        pending_item_ = item;
    }
    return lobby_fetch_file_message(item->kind, n, item->path);
}

std::string LobbyTransfers::request_card(const std::string &descriptor, int *request)
{
    const int n = next_request_++;
    if (card_requests_.size() >= CARD_REQUESTS_KEPT)
        card_requests_.erase(card_requests_.begin());
    card_requests_.push_back(n);
    if (request)
        *request = n;
    return lobby_fetch_file_message("fdo", n, "/g/fdoget/" + descriptor);
}

bool LobbyTransfers::is_card_request(long long n) const
{
    for (long long c : card_requests_)
        if (c == n)
            return true;
    return false;
}

void LobbyTransfers::forget_card(long long n)
{
    for (auto i = card_requests_.begin(); i != card_requests_.end(); ++i)
        if (*i == n) {
            card_requests_.erase(i);
            return;
        }
}

// A card file that cannot be taken whole: its number is forgotten, so the
// link stops waiting for it.
LobbyTransferOutcome LobbyTransfers::card_failed(long long n, const char *why)
{
    forget_card(n);
    cancel();
    LobbyTransferOutcome out;
    out.kind = LobbyTransferOutcome::CARD_REFUSED;
    out.request = n;
    out.text = why;
    return out;
}

void LobbyTransfers::cancel()
{
    card_ = false;
    pending_request_ = -1;
    loading_root_ = -1;
    loading_page_ = nullptr;
    pending_item_ = nullptr;
    pushed_.reset();
    buffer_.clear();
}

LobbyTransferOutcome LobbyTransfers::ignore(const char *why)
{
    cancel();
    LobbyTransferOutcome out;
    out.kind = LobbyTransferOutcome::IGNORED;
    out.text = why;
    return out;
}

// A root page the server pushes: a new page in the root's slot (the old
// tree freed) collects it.
void LobbyTransfers::start_root(int root)
{
    cancel();
    g_lobby_root_pages[root] = lobby_new_content_page(nullptr);
    ContentPage *page = g_lobby_root_pages[root].get();
    page->path = g_lobby_root_paths[root];
    loading_page_ = page;
    loading_root_ = root;
}

LobbyTransferOutcome LobbyTransfers::on_message(const unsigned char *message, size_t length)
{
    int request = 0;
    std::string text;
    if (lobby_read_refusal(message, length, &request, &text)) {
        LobbyTransferOutcome out;
        out.request = request;
        out.refusal = true;
        // A refused card file ends only itself (unless it was arriving).
        if (request >= LOBBY_FIRST_REQUEST && is_card_request(request)) {
            if (pending_request_ == request)
                return card_failed(request, text.c_str());
            forget_card(request);
            out.kind = LobbyTransferOutcome::CARD_REFUSED;
            out.text = text;
            return out;
        }
        if (pending_request_ < 0)
            return out; // nothing was waiting for it
        cancel();
        out.kind = LobbyTransferOutcome::REFUSED;
        out.text = text;
        return out;
    }
    if (length < 3 || message[2] != 2)
        return LobbyTransferOutcome(); // another sub-code: not a transfer's
    LobbyChunk chunk;
    if (!lobby_read_chunk(message, length, &chunk))
        return ignore("a chunk that cannot be read");
    return on_chunk(chunk);
}

LobbyTransferOutcome LobbyTransfers::on_chunk(const LobbyChunk &c)
{
    const long long n = c.request;
    // A pushed file starts with its first chunk; later chunks of the same
    // number go on with it.
    if (n != pending_request_ && n < LOBBY_FIRST_REQUEST) {
        if (n == LOBBY_PUSHED_HOME)
            start_root(LOBBY_ROOT_HOME);
        else if (n == LOBBY_PUSHED_CONVENTIONS)
            start_root(LOBBY_ROOT_CONVENTIONS);
        else {
            cancel();
            pushed_ = std::make_unique<ContentItem>();
            pushed_->request = (int)n;
            pending_item_ = pushed_.get();
        }
        pending_request_ = n;
    }
    // A default convention file asked for starts with its first chunk.
    if (n != pending_request_ && n >= LOBBY_FIRST_REQUEST)
        if (ContentItem *item = lobby_convention_item(n)) {
            cancel();
            pending_item_ = item;
            pending_request_ = n;
        }
    // So does a card file of the bidding editors; the server's file name
    // is not used for it.
    if (n != pending_request_ && n >= LOBBY_FIRST_REQUEST && is_card_request(n)) {
        cancel();
        pushed_ = std::make_unique<ContentItem>();
        pushed_->request = (int)n;
        pending_item_ = pushed_.get();
        pending_request_ = n;
        card_ = true;
    }
    if (n != pending_request_ || (!loading_page_ && !pending_item_))
        return ignore("a chunk of no transfer");

    if (loading_page_) {
        // The home root, and every page that comes while it loads, stays.
        loading_page_->state = loading_root_ == LOBBY_ROOT_HOME ? 'Y' : c.keep;
    } else {
        pending_item_->keep_flag = c.keep;
        pending_item_->save_flag = c.save;
        pending_item_->file_name = c.file_name;
    }
    if (!buffer_.started() && !buffer_.start(c.total))
        return card_ ? card_failed(n, "a total length out of range") : ignore("a total length out of range");
    if (c.total != buffer_.total() || !buffer_.add(c.bytes, c.byte_count))
        return card_ ? card_failed(n, "a chunk past the announced total")
                     : ignore("a chunk past the announced total");
    LobbyTransferOutcome out;
    out.request = n;
    if (!c.last)
        return out;
    if (card_) {
        // Only a whole card is kept: one that started with a later chunk,
        // or ended short of its total, is not.
        if ((long long)buffer_.size() != buffer_.total())
            return card_failed(n, "a card file shorter than announced");
        pushed_->data.assign(buffer_.data(), buffer_.data() + buffer_.size() + 1);
        out.kind = LobbyTransferOutcome::CARD_DONE;
        out.item = pushed_.get();
        out.pushed = std::move(pushed_);
        forget_card(n);
        cancel();
        return out;
    }

    if (loading_page_) {
        lobby_parse_content_list_into(*loading_page_, buffer_.data(), buffer_.size(), (int)n);
        out.kind = LobbyTransferOutcome::PAGE_DONE;
        out.page = loading_page_;
        out.root = loading_root_;
    } else {
        ContentItem *item = pending_item_;
        item->data.assign(buffer_.data(), buffer_.data() + buffer_.size() + 1); // with its NUL
        const bool store = item->save_flag == 'Y' || item->save_flag == 'y';
        out.kind = store ? LobbyTransferOutcome::FILE_DONE : LobbyTransferOutcome::ITEM_DONE;
        out.item = item;
        out.pushed = std::move(pushed_);
    }
    cancel();
    return out;
}
