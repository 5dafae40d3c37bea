// Fuzz driver of the lobby's content files: any bytes are read as a chunk
// and a refusal of a transfer (the chunk's bytes must lie inside the
// message, a file collected from it within its total, a temp name from its
// file name plain), as a run of messages to a transfer, and parsed as a
// page's list file, then again into the same page. Afterwards the page must
// hold together: its counts those of its items, items in file order with
// their page and position, deal numbers counted over the movies and
// problems alone, one child page per folder item and each child's parent
// the page, every text within its slot, at most eight header columns.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lobby/lobby_content.h"
#include "lobby/lobby_transfer.h"
#include "lobby/lobby_transfer_state.h"
#include "tests/fuzz/fuzz_messages.h"

namespace {

void check(bool ok)
{
    if (!ok)
        abort();
}

void check_page(const ContentPage &page)
{
    check(page.item_count == (int)page.items.size());
    check(page.header_count >= 0 && page.header_count <= LOBBY_CONTENT_HEADERS);
    int deals = 0;
    size_t children = 0;
    for (size_t i = 0; i < page.items.size(); i++) {
        const ContentItem &item = *page.items[i];
        check(item.page == &page && item.position == (int)i);
        check(!item.kind.empty() && item.kind.size() <= LOBBY_CONTENT_TEXT_MAX);
        check(item.path.size() <= LOBBY_CONTENT_PATH_MAX && item.price.size() <= LOBBY_CONTENT_PRICE_MAX);
        check(item.text.size() <= LOBBY_CONTENT_TEXT_MAX);
        for (const std::string &column : item.columns)
            check(column.size() <= LOBBY_CONTENT_TEXT_MAX);
        if (item.deal_number >= 0)
            check(item.deal_number == deals++);
        if (item.child) {
            check(children < page.children.size() && page.children[children].get() == item.child);
            check(item.child->parent == &page && item.child->path == item.path);
            children++;
        }
        lobby_item_tab_index(item.kind, item.path.c_str());
        lobby_item_filter(&item);
        lobby_item_is_points_list(&item);
    }
    check(deals == page.deal_count && children == page.children.size());
    lobby_find_tab_item(const_cast<ContentPage *>(&page), LOBBY_TAB_TABLE_LIST);
}

void check_transfer(const uint8_t *data, size_t size)
{
    LobbyChunk chunk;
    if (lobby_read_chunk(data, size, &chunk)) {
        check(chunk.bytes >= data && chunk.bytes + chunk.byte_count <= data + size);
        LobbyTransferBuffer buffer;
        if (buffer.start(chunk.total)) {
            const bool fits = (long long)chunk.byte_count <= chunk.total;
            check(buffer.add(chunk.bytes, chunk.byte_count) == fits);
            check(buffer.size() <= (size_t)chunk.total && buffer.data()[buffer.size()] == 0);
        }
        const std::string name = lobby_temp_file_name(chunk.request, chunk.file_name);
        check(name.find_first_of("/\\:") == std::string::npos);
    }
    int request = 0;
    std::string text;
    if (lobby_read_refusal(data, size, &request, &text))
        check(text.size() <= LOBBY_TRANSFER_FIELD_MAX);
}

// The input as a run of server messages (parted by fuzz_msg::SEP0 SEP1) to
// a transfer that asked for a page: every finished page holds together,
// every finished file ends with its NUL.
void check_transfers(const uint8_t *data, size_t size)
{
    LobbyTransfers transfers;
    auto page = lobby_new_content_page(nullptr);
    transfers.request_page(page.get());
    for (auto &piece : fuzz_msg::split(data, size)) {
        LobbyTransferOutcome out = transfers.on_message(piece.first, piece.second);
        if (out.kind == LobbyTransferOutcome::PAGE_DONE)
            check_page(*out.page);
        if (out.kind == LobbyTransferOutcome::ITEM_DONE || out.kind == LobbyTransferOutcome::FILE_DONE)
            check(out.item && !out.item->data.empty() && out.item->data.back() == 0);
        if (transfers.pending_request() < 0)
            transfers.request_page(page.get());
    }
    lobby_free_root_pages();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check_transfer(data, size);
    check_transfers(data, size);
    auto page = lobby_new_content_page(nullptr);
    lobby_parse_content_list_into(*page, (const char *)data, size, 100);
    check_page(*page);
    lobby_parse_content_list_into(*page, (const char *)data, size / 2, 101);
    check_page(*page);
    return 0;
}
