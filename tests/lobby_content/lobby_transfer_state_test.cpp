// The content transfer followed at a time, fed the server's raw messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/lobby_transfer_state.h"

namespace {

std::string chunk(long long n, const std::string &bytes, long long total, bool last, char keep = 0,
                  char save = 0, const std::string &name = "f")
{
    std::string m = std::string("\x0f" "x\x02") + std::to_string(n) + "\t";
    if (keep)
        m += keep;
    m += "\t";
    if (save)
        m += save;
    m += "\t" + name + "\t" + (last ? "1" : "0") + "\t" + std::to_string(bytes.size()) + "\t" +
         std::to_string(total) + "\t" + bytes;
    return m;
}

LobbyTransferOutcome feed(LobbyTransfers &t, const std::string &m)
{
    return t.on_message((const unsigned char *)m.data(), m.size());
}

} // namespace

// A page asked for and its list file in three chunks. Catches: the request
// not under a new number from 100 on; the list parsed before its last chunk
// or more than once; the page's state letter not taken; a chunk of another
// number taken into the page.
TEST(LobbyTransferState, APageInThreeChunksIsParsedOnceAfterTheLast)
{
    LobbyTransfers t;
    auto page = lobby_new_content_page(nullptr);
    page->path = "/articles/index.list";
    const std::string asked = t.request_page(page.get());
    EXPECT_EQ(std::string("\x0f" "x\x01" "list\t100\t/articles/index.list") + '\0', asked);
    EXPECT_EQ(101, t.next_request());
    const std::string file = "lin\t0\t\ta.lin\nzt\t0\t\tb.zt\nlist\t0\t\tsub.list\n";
    const std::string parts[] = {file.substr(0, 9), file.substr(9, 15), file.substr(24)};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        const LobbyTransferOutcome out = feed(t, chunk(100, parts[i], (long long)file.size(), i == 2, 'N'));
        EXPECT_EQ(i == 2 ? LobbyTransferOutcome::PAGE_DONE : LobbyTransferOutcome::NOTHING, out.kind);
        EXPECT_EQ(i == 2 ? 3 : -1, page->item_count);
    }
    EXPECT_EQ('N', page->state);
    EXPECT_EQ(2, page->deal_count);
    EXPECT_EQ(-1, t.pending_request());
    // A late chunk of the finished transfer belongs to none.
    EXPECT_EQ(LobbyTransferOutcome::IGNORED, feed(t, chunk(100, "x", 1, true)).kind);
    EXPECT_EQ(3, page->item_count);
}

// Files the server pushes. Catches: a home page in two chunks started anew
// by its second chunk (its first part lost); the home page not state 'Y'
// or not in its root slot; a pushed file with save 'Y' not handed over to
// be stored, or handed over without its bytes (NUL and TAB included) or its
// name; the convention list not in root 10.
TEST(LobbyTransferState, PushedHomePageConventionsAndFiles)
{
    LobbyTransfers t;
    const std::string home = "CCPB\t0\t\t\t\t\tPlay\nCCEB\t0\t\t\t\t\tExplore\n";
    EXPECT_EQ(LobbyTransferOutcome::NOTHING, feed(t, chunk(96, home.substr(0, 20), (long long)home.size(), false, 'X')).kind);
    const LobbyTransferOutcome done = feed(t, chunk(96, home.substr(20), (long long)home.size(), true, 'X'));
    ASSERT_EQ(LobbyTransferOutcome::PAGE_DONE, done.kind);
    EXPECT_EQ(LOBBY_ROOT_HOME, done.root);
    ASSERT_EQ(g_lobby_root_pages[LOBBY_ROOT_HOME].get(), done.page);
    EXPECT_EQ('Y', done.page->state);
    EXPECT_EQ(2, done.page->item_count);
    EXPECT_EQ(2u, done.page->children.size());

    const LobbyTransferOutcome conventions = feed(t, chunk(97, "fdo\t0\t\tx.fdo\n", 13, true));
    ASSERT_EQ(LobbyTransferOutcome::PAGE_DONE, conventions.kind);
    EXPECT_EQ(LOBBY_ROOT_CONVENTIONS, conventions.root);
    EXPECT_EQ(g_lobby_root_pages[LOBBY_ROOT_CONVENTIONS].get(), conventions.page);

    const std::string bytes("BM\0\t\x01z", 6);
    const LobbyTransferOutcome file = feed(t, chunk(5, bytes, 6, true, 'N', 'Y', "pictures/deal.bmp"));
    ASSERT_EQ(LobbyTransferOutcome::FILE_DONE, file.kind);
    ASSERT_TRUE(file.pushed);
    EXPECT_EQ(file.pushed.get(), file.item);
    EXPECT_EQ(5, file.item->request);
    EXPECT_EQ("pictures/deal.bmp", file.item->file_name);
    ASSERT_EQ(7u, file.item->data.size());
    EXPECT_EQ(bytes, std::string(file.item->data.data(), 6));
    EXPECT_EQ('\0', file.item->data[6]);
    EXPECT_EQ("5_deal.bmp", lobby_temp_file_name(file.item->request, file.item->file_name));
    lobby_free_root_pages();
}

// Catches: an item's file not in its data when it is done; a refusal not
// ending the transfer or losing its text; a refusal with nothing waiting
// shown; a chunk of an unknown number, a bad total or a chunk past the
// total taken instead of ending the transfer; another sub-code ending it.
TEST(LobbyTransferState, ItemsRefusalsAndBadChunks)
{
    LobbyTransfers t;
    ContentItem item;
    item.kind = "lin";
    item.path = "/deals/a.lin";
    EXPECT_EQ(std::string("\x0f" "x\x01" "lin\t100\t/deals/a.lin") + '\0', t.request_item(&item));
    EXPECT_EQ(100, item.request);
    const LobbyTransferOutcome done = feed(t, chunk(100, "pn|a,b,c,d|", 12, true, 'N'));
    ASSERT_EQ(LobbyTransferOutcome::ITEM_DONE, done.kind);
    EXPECT_EQ(&item, done.item);
    EXPECT_FALSE(done.pushed);
    EXPECT_EQ("pn|a,b,c,d|", std::string(item.data.data()));
    EXPECT_EQ('N', item.keep_flag);

    ContentPage page;
    t.request_page(&page);
    const std::string refusal = std::string("\x0f" "x\x01" "101\tE\tNo such file") + '\0';
    LobbyTransferOutcome out = feed(t, refusal);
    EXPECT_EQ(LobbyTransferOutcome::REFUSED, out.kind);
    EXPECT_EQ("No such file", out.text);
    EXPECT_EQ(-1, t.pending_request());
    EXPECT_EQ(LobbyTransferOutcome::NOTHING, feed(t, refusal).kind) << "nothing waits";

    const struct {
        const char *what;
        std::string message;
    } bad[] = {
        {"unknown number", chunk(150, "x", 1, true)},
        {"total -1", chunk(102, "x", -1, true)},
        {"total 2^31", chunk(102, "x", 2147483648LL, true)},
        {"past the total", chunk(102, "xyz", 2, true)},
        {"no fields", std::string("\x0f" "x\x02" "102")},
    };
    for (auto &b : bad) {
        SCOPED_TRACE(b.what);
        t.request_page(&page);
        ASSERT_EQ(102, t.pending_request());
        EXPECT_EQ(LobbyTransferOutcome::IGNORED, feed(t, b.message).kind);
        EXPECT_EQ(-1, t.pending_request());
        EXPECT_EQ(-1, page.item_count) << "nothing parsed";
        t = LobbyTransfers(); // the next request is 102 again
        for (int i = 0; i < 2; i++)
            t.request_page(&page);
    }
    t.request_page(&page);
    EXPECT_EQ(LobbyTransferOutcome::NOTHING, feed(t, std::string("\x0f" "x\x07" "103")).kind);
    EXPECT_NE(-1, t.pending_request()) << "another sub-code ends nothing";
}

// The default convention files asked for together. Catches: asking for the
// second file cancelling the first (one number pending at a time); a file
// that starts after another not taken as its own; a refusal of one not
// told as a refusal of its number; an ordinary item asked for meanwhile not
// followed as before.
TEST(LobbyTransferState, DefaultConventionFilesAskedForTogether)
{
    LobbyTransfers t;
    const std::string list = "fdo\t0\t\t/conv/a.fdo\t\t\t\t\ta.fdo\t11\nfcon\t0\t\t/conv/b.txt\t\t\t\t\tb.txt\t22\n";
    ASSERT_EQ(LobbyTransferOutcome::PAGE_DONE, feed(t, chunk(97, list, (long long)list.size(), true)).kind);
    ContentPage *conventions = g_lobby_root_pages[LOBBY_ROOT_CONVENTIONS].get();
    ASSERT_EQ(2u, conventions->items.size());
    ContentItem *a = conventions->items[0].get(), *b = conventions->items[1].get();
    EXPECT_EQ("a.fdo", a->columns[2]);
    EXPECT_EQ("11", a->columns[3]);
    const long long first = t.next_request();
    t.request_item(a);
    t.request_item(b);
    EXPECT_EQ(first, a->request);
    EXPECT_EQ(first + 1, b->request);
    EXPECT_EQ(-1, t.pending_request()) << "a convention file is followed from its first chunk";

    // The second file's chunks first, then the first's.
    EXPECT_EQ(LobbyTransferOutcome::NOTHING, feed(t, chunk(b->request, "two ", 8, false)).kind);
    LobbyTransferOutcome done = feed(t, chunk(b->request, "done", 8, true));
    ASSERT_EQ(LobbyTransferOutcome::ITEM_DONE, done.kind);
    EXPECT_EQ(b, done.item);
    EXPECT_EQ("two done", std::string(b->data.data()));
    done = feed(t, chunk(a->request, "card", 4, true));
    ASSERT_EQ(LobbyTransferOutcome::ITEM_DONE, done.kind);
    EXPECT_EQ(a, done.item);

    // A refusal names its number though no transfer waits for it.
    const std::string refusal = std::string("\x0f" "x\x01") + std::to_string(a->request) + "\tfdo\tno such file";
    const LobbyTransferOutcome refused = feed(t, refusal);
    EXPECT_TRUE(refused.refusal);
    EXPECT_EQ(a->request, refused.request);

    // Another item is followed as one at a time.
    ContentItem movie;
    movie.kind = "lin";
    movie.path = "/m.lin";
    t.request_item(&movie);
    EXPECT_EQ(movie.request, t.pending_request());
}

// A bidding editor's card file. Catches: the fetch not in its form or not
// under a new number; a page in view cancelled by asking for a card; the
// card's chunks (with a NUL inside) not collected whole or cut at the NUL;
// a card that started with a later chunk given as whole; a refusal of a
// card ending the page that is loading; a card's number taken twice.
TEST(LobbyTransferState, CardFilesAreTakenWholeOrRefused)
{
    g_lobby_root_pages[LOBBY_ROOT_CONVENTIONS].reset(); // no convention file under the same numbers
    LobbyTransfers t;
    auto page = lobby_new_content_page(nullptr);
    page->path = "/p.list";
    t.request_page(page.get());
    int n = -1;
    EXPECT_EQ(std::string("\x0f" "x\x01" "fdo\t101\t/g/fdoget/N/dave/a.bss/7") + '\0',
              t.request_card("N/dave/a.bss/7", &n));
    EXPECT_EQ(101, n);
    EXPECT_EQ(100, t.pending_request()) << "the page waits on";

    const std::string card = std::string("BSS\0" "2\r\nNAME=Acol\r\n", 16);
    EXPECT_EQ(LobbyTransferOutcome::NOTHING, feed(t, chunk(101, card.substr(0, 5), 16, false, 'N', 'N', "..\\x.exe")).kind);
    LobbyTransferOutcome done = feed(t, chunk(101, card.substr(5), 16, true));
    ASSERT_EQ(LobbyTransferOutcome::CARD_DONE, done.kind);
    ASSERT_TRUE(done.pushed);
    EXPECT_EQ(101, done.request);
    EXPECT_EQ(card, std::string(done.pushed->data.data(), done.pushed->data.size() - 1));
    EXPECT_FALSE(t.is_card_request(101));
    EXPECT_EQ(LobbyTransferOutcome::IGNORED, feed(t, chunk(101, "x", 1, true)).kind) << "a card's number twice";

    // A card whose first chunk was lost: its rest is no card.
    t.request_card("N/dave/b.bss/8", &n);
    EXPECT_EQ(LobbyTransferOutcome::CARD_REFUSED, feed(t, chunk(n, card.substr(5), 16, true)).kind);
    EXPECT_FALSE(t.is_card_request(n));

    // Refused while a page loads: the page goes on.
    t.request_page(page.get());
    const long long loading = t.pending_request();
    t.request_card("N/dave/c.bss/9", &n);
    const LobbyTransferOutcome refused = feed(t, std::string("\x0f" "x\x01") + std::to_string(n) + "\tfdo\tno card");
    EXPECT_EQ(LobbyTransferOutcome::CARD_REFUSED, refused.kind);
    EXPECT_EQ(n, refused.request);
    EXPECT_EQ(loading, t.pending_request());
    EXPECT_EQ(page.get(), t.loading_page());
}
