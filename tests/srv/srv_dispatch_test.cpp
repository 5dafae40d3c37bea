// The dispatcher fed crafted messages: the prelude (upgrade, keep-alive),
// the block and long-record collectors with their bounds, the chain order
// seen through probe handlers, the deferred box and nested dispatches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "trainer/prob_play.h"

namespace {

using Bytes = std::vector<unsigned char>;

// One handler call as a probe recorded it. The bytes and numbers are copied at that moment, so
// changes a later handler makes to the frame do not alter what was noted.
struct Seen {
    std::string name;
    Bytes text; // the message as the handler saw it, up to its length
    int subject, partner;
};
std::vector<Seen> g_seen;
// The real chain entries, kept while a test runs with probes in their place.
std::vector<SrvChainEntry> g_saved_chain;

// Stands in for chain entry N. A handler receives only the frame, so the entry's index is baked in
// as a template argument, giving each entry its own function.
template <int N>
SrvStep probe(SrvFrame &f)
{
    const char *name = g_srv_chain[N].name;
    g_seen.push_back({name, Bytes(f.message.begin(), f.message.begin() + f.length), f.subject,
                      f.partner});
    // Passing on lets later blocks for the same message run too, so the recorded names show the
    // whole path in chain order.
    return SRV_NEXT;
}

// Expands to one guarded assignment per index. The length test comes first and short-circuits, so
// indexes past the end of the chain touch nothing. The "prepare" entries and "login_welcome_gate"
// keep their real handlers, so the probes behind them see frames as those leave them.
template <int... I>
void install_probes(std::integer_sequence<int, I...>)
{
    ((void)(I < g_srv_chain_length && strncmp(g_srv_chain[I].name, "prepare", 7) != 0 &&
            strcmp(g_srv_chain[I].name, "login_welcome_gate") != 0 &&
            (g_srv_chain[I].handler = probe<I>)),
     ...);
}

// Runs the real dispatcher over a chain of probes. SetUp saves the chain before changing it and
// TearDown puts it back, so a test may replace handlers freely; globals that SetUp does not reset
// must be put back by the test that changes them.
class Dispatch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        // Must come before the probes go in; otherwise TearDown would restore probes instead of
        // the real handlers.
        g_saved_chain.assign(g_srv_chain, g_srv_chain + g_srv_chain_length);
        // 120 is the number of probes made below. A longer chain would keep real handlers from
        // entry 120 on, so it fails here; raise both numbers together.
        ASSERT_LE(g_srv_chain_length, 120);
        install_probes(std::make_integer_sequence<int, 120>{});
        g_seen.clear();
        g_fake.boxes.clear();
        // Offline, a dispatch throws the queue away instead of handling it.
        g_net_online = 1;
        // View 0 is none of the views these tests use for special rules: -1 for login, -4 for a
        // table, 1 for repainting.
        g_lobby_view = 0;
        g_net_wait_kind = 0;
        g_srv_message_source = 0;
        srv_reset_collectors();
        g_lin_movie_text[0] = 0;
        net_queue_clear();
    }
    void TearDown() override
    {
        std::copy(g_saved_chain.begin(), g_saved_chain.end(), g_srv_chain);
        net_queue_clear();
        g_net_online = 0;
        g_net_wait_kind = 0;
        srv_reset_collectors();
    }

    // Queues one message and dispatches once, so each call shows the effect of exactly one
    // message. Returns the dispatcher's result.
    static int feed(const Bytes &m)
    {
        net_queue_message((int)m.size(), m.data());
        return srv_dispatch_message();
    }
    // The terminating zero is part of the message and counts in its length.
    static Bytes text(const char *s) { return Bytes(s, s + strlen(s) + 1); }
    // Header bytes followed by a zero-terminated text. An empty tail still adds its zero:
    // with({11, 0}, "") is the three bytes 11, 0, 0, while Bytes{11, 0} is two.
    static Bytes with(std::initializer_list<unsigned char> head, const char *tail)
    {
        Bytes m(head);
        m.insert(m.end(), tail, tail + strlen(tail) + 1);
        return m;
    }
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (auto &s : g_seen)
            out.push_back(s.name);
        return out;
    }
};

using Names = std::vector<std::string>;

// The second byte picks the path within a type: 15,'<' passes two blocks, while 15,8 reaches only
// the second of them.
TEST_F(Dispatch, ChainOrderForKindsWithSeveralBlocks)
{
    const struct {
        Bytes message;
        Names expected;
    } cases[] = {
        {with({6}, "deal"), {"6a", "6b"}},
        {with({15, '<'}, "x"), {"15<E", "15_8<="}},
        {with({15, 8}, "x"), {"15_8<="}},
        {with({15, 'v', 22, 3}, "x"), {"15v22_3"}},
        {with({15, 'v', 23, 1}, "x"), {"15v23_1"}},
        {with({15, 'y', 77}, "x"), {"15y_other"}},
        {with({15, 'q', 1, 1, 3}, "hi"), {"chat"}},
        {with({7, 2, 3}, ""), {}}, // a type without a block passes through
        {with({1}, "me"), {}},     // welcome outside the login phase
        {with({29, 1, 2}, "kib"), {}}, // kibitzer chat away from a table
    };
    for (auto &c : cases) {
        g_seen.clear();
        EXPECT_EQ(0, feed(c.message));
        EXPECT_EQ(c.expected, names()) << (int)c.message[0] << " " << (int)c.message[1];
    }
    g_seen.clear();
    // In the login phase the gate lets the welcome through, which the table above shows being held
    // back in view 0.
    g_lobby_view = -1;
    feed(with({1}, "me"));
    EXPECT_EQ(Names{"1"}, names());
}

// Numbers in chat headers are two bytes, each one higher than its digit in base 253, so a header
// holds no zero byte. The handler sees the text without the header.
TEST_F(Dispatch, ChatHeadersAreReadAndStripped)
{
    feed(with({2, 1, 4}, "hello"));
    ASSERT_EQ(1u, g_seen.size());
    EXPECT_EQ(text("hello"), g_seen[0].text);
    EXPECT_EQ(3, g_seen[0].subject); // bytes (1,4): 0 * 253 + 3
    g_seen.clear();
    // Two numbers follow the type here: (1,2) gives subject 1 and (1,5) gives partner 4.
    feed(with({12, 1, 2, 1, 5}, "psst"));
    ASSERT_EQ(1u, g_seen.size());
    EXPECT_EQ(text("psst"), g_seen[0].text);
    EXPECT_EQ(1, g_seen[0].subject);
    EXPECT_EQ(4, g_seen[0].partner);
    g_seen.clear();
    // The table view, in which kibitzer chat is accepted; (1,3) gives partner 2.
    g_lobby_view = -4;
    feed(with({29, 1, 3}, "kib"));
    ASSERT_EQ(1u, g_seen.size());
    EXPECT_EQ(2, g_seen[0].partner);
    // Shorter than the header its kind needs: ignored, nothing read past it.
    g_seen.clear();
    // Type 12 needs five header bytes and type 29 needs three; both messages stop after two.
    feed(Bytes{12, 1});
    feed(Bytes{29, 1});
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(Dispatch, EarlyReturnSkipsLaterBlocksAndTheBox)
{
    // Entry 11 is replaced by index; the name check below fails if the chain is reordered and this
    // index no longer means "6a".
    g_srv_chain[10 + 1].handler = [](SrvFrame &) { // "6a"
        g_seen.push_back({"stop", {}, 0, 0});
        srv_defer_message_box(nullptr, "lost", "c", 0);
        return SRV_RETURN_0;
    };
    ASSERT_STREQ("6a", g_srv_chain[11].name);
    EXPECT_EQ(0, feed(with({6}, "x")));
    EXPECT_EQ(Names{"stop"}, names());
    // The box was deferred before the return, yet leaving the chain early drops it.
    EXPECT_TRUE(g_fake.boxes.empty());
    // The next dispatch starts with no box.
    g_srv_chain[11] = g_saved_chain[11];
    feed(with({7}, "x"));
    EXPECT_TRUE(g_fake.boxes.empty());
}

// The upgrade message is used up before the chain, so no probe sees it, and the connection stays
// marked online.
TEST_F(Dispatch, UpgradeAndKeepAliveEndThePrelude)
{
    feed(with({15, 'o', 1}, "5.2"));
    EXPECT_TRUE(g_seen.empty());
    EXPECT_EQ(1, g_net_online);
}

TEST_F(Dispatch, BlockCollectsItsPiecesUntilClosed)
{
    // Set as if the block had been asked for, so that the close can be seen to release it.
    g_net_wait_kind = 22;
    // The slot is the second byte less one: 3 gives slot 2. Only the text after the two header
    // bytes is collected.
    feed(with({22, 3}, "first|"));
    EXPECT_EQ(1, g_srv_block_count);
    EXPECT_EQ(2, g_srv_block_slot);
    feed(with({5}, "ab"));        // appended whole, header byte included
    feed(with({22, 4}, "again")); // a second opening is only text
    feed(with({11, 0}, ""));      // ends the record state; nothing to end here
    // The literals are split because a hex escape takes in every hex digit after it: "\x05ab"
    // would not be the byte 5 followed by "ab".
    EXPECT_STREQ("first|\x05" "ab\x16\x04" "again", g_srv_block_text);
    EXPECT_EQ(3, g_srv_block_count);
    EXPECT_EQ(Names{"movie"}, names()) << "11,0 is handled as the end of a long record";
    EXPECT_EQ(22, g_net_wait_kind);
    feed(Bytes{22, 0});
    EXPECT_EQ(0, g_srv_block_count);
    EXPECT_EQ(-1, g_srv_block_slot);
    EXPECT_EQ(0, g_net_wait_kind);
    // 22,0 without an open block is an ordinary message without a block.
    g_seen.clear();
    feed(Bytes{22, 0});
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(Dispatch, LongRecordCollectsUntilElevenZero)
{
    // The "|~" mark opens the record and is not stored. Later pieces are appended whole, whatever
    // their type byte.
    feed(text("|~pn|a,b|"));
    EXPECT_EQ(1, g_srv_record_pieces);
    EXPECT_EQ(11, g_net_wait_kind) << "the record opens the wait";
    feed(text("md|3S|"));
    feed(with({5}, "x")); // swallowed as text
    EXPECT_EQ(3, g_srv_record_pieces);
    EXPECT_STREQ("pn|a,b|md|3S|\x05x", g_lin_movie_text);
    feed(Bytes{11, 0});
    EXPECT_EQ(0, g_srv_record_pieces);
    EXPECT_EQ(0, g_net_wait_kind);
    // Of the four messages only two reach the movie handler; the first carries the opening piece
    // without its mark.
    EXPECT_EQ((Names{"movie", "movie"}), names());
    EXPECT_EQ(text("pn|a,b|"), g_seen[0].text);
    // 11,0 with nothing open is plain table information.
    g_seen.clear();
    feed(Bytes{11, 0});
    EXPECT_EQ(Names{"11"}, names());
}

// Each seat's view as a player sees it: 'F' face up, 'H' hidden, South first.
std::string hands_shown()
{
    // A visibility other than -1 or 1 becomes '?', which no expected string contains, so it fails
    // the comparison.
    std::string s;
    for (int seat = 1; seat <= 4; seat++)
        s += tbl_hand_visible(seat) == -1 ? 'F' : tbl_hand_visible(seat) == 1 ? 'H' : '?';
    return s;
}

// Faults: a replaced deal record ("||") that leaves the hand view as it was
// (after a claim the user's own hand is shown alone again; a kibitzer who
// follows a seat sees that hand alone), one that flips the user's view back
// when it is already shown alone, a view changed by other movie lines ("|"),
// and the pending mark kept after "||".
TEST_F(Dispatch, ReplacedDealRecordPutsTheHandViewBack)
{
    // Every row starts with all hands face up, so "FFFF" means the dispatch left the view alone.
    // Seats count from South as 1: own seat 2 gives "HFHH", and kibitz seat 3 gives "HHFH". For a
    // seated user the kibitz setting is ignored, as the third row shows with seat 3 set.
    const struct {
        const char *name;
        const char *message;
        int pending, own_seat, kibitz_player, followed_before;
        const char *shown;
        int followed, pending_after;
    } cases[] = {
        {"seated West after a claim", "||pn|a|", 1, 2, 0, 0, "HFHH", 2, 0},
        {"own hand already shown alone", "||pn|a|", 1, 2, 0, 2, "FFFF", 2, 0},
        {"seated, nothing pending", "||pn|a|", 0, 2, 3, 0, "FFFF", 0, 0},
        {"kibitzer following North", "||pn|a|", 0, -1, 3, 0, "HHFH", 3, 0},
        {"kibitzer watching all hands", "||pn|a|", 1, -1, 0, 0, "FFFF", 0, 0},
        {"a kibitz seat that is no seat", "||pn|a|", 0, -1, 9, 0, "FFFF", 0, 0},
        {"a movie line that adds to the record", "|pn|a|", 1, 2, 3, 0, "FFFF", 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        tbl_set_all_hands_visible(-1);
        g_prob_dummy_seat = -1;
        g_tbl_followed_seat = c.followed_before;
        // Starts at 1 so that a reset is visible: it drops to 0 exactly in the rows where the view
        // is put back.
        g_tbl_hand_view_changed = 1;
        g_srv_teaching_view_pending = c.pending;
        g_net_own_seat = c.own_seat;
        g_cfg_kibitz_player = c.kibitz_player;
        feed(text(c.message));
        EXPECT_EQ(c.shown, hands_shown());
        EXPECT_EQ(c.followed, g_tbl_kibitz_seat);
        EXPECT_EQ(c.pending_after, g_srv_teaching_view_pending);
        bool changed = strcmp(c.shown, "FFFF") != 0;
        EXPECT_EQ(changed ? 0 : 1, g_tbl_hand_view_changed);
    }
    // SetUp does not reset these, so later tests would otherwise start with a seat or a pending
    // view.
    g_net_own_seat = -1;
    g_cfg_kibitz_player = 0;
    g_srv_teaching_view_pending = 0;
    g_tbl_followed_seat = 0;
    tbl_set_all_hands_visible(-1);
}

// A bare "|~" carries no record text, so no collection starts and the wait for it must end here,
// or the user would go on waiting.
TEST_F(Dispatch, EmptyRecordReleasesTheWaitWithABox)
{
    g_net_wait_kind = 11;
    feed(text("|~"));
    EXPECT_EQ(0, g_net_wait_kind);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("This item is not available on the server.", g_fake.boxes[0].text);
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
    EXPECT_EQ((UINT)MB_ICONWARNING, g_fake.boxes[0].type);
    EXPECT_EQ(0, g_srv_record_pieces);
}

TEST_F(Dispatch, OverflowingPiecesEndTheCollectionInsideTheBuffer)
{
    feed(with({22, 1}, "start"));
    // As many characters as the block buffer has bytes, so it cannot fit even alone. The piece is
    // dropped whole and the text collected so far stays.
    std::string big(SRV_BLOCK_TEXT_SIZE, 'b');
    feed(text(big.c_str()));
    EXPECT_EQ(0, g_srv_block_count) << "the block ends";
    EXPECT_STREQ("start", g_srv_block_text);

    feed(text("|~begin"));
    // Five characters of "begin" and eight pieces make 480005, which still fits; the ninth would
    // make 540005 and ends the collection instead of being cut to size.
    std::string piece(60000, 'p');
    for (int i = 0; i < 9 && g_srv_record_pieces; i++)
        feed(text(piece.c_str()));
    EXPECT_EQ(0, g_srv_record_pieces);
    EXPECT_EQ(5u + 8u * 60000u, strlen(g_lin_movie_text));
    // After the end the pieces are ordinary messages again.
    g_seen.clear();
    feed(with({6}, "x"));
    EXPECT_EQ((Names{"6a", "6b"}), names());
}

// While capturing, a message goes to the file with its header bytes and skips the chain. The 18,3
// message ends the capture, is not written itself and is handled as usual.
TEST_F(Dispatch, CaptureWritesRawMessagesToTheDealFile)
{
    FILE *f = tmpfile();
    ASSERT_TRUE(f);
    g_deal_file = f;
    g_srv_capture_on = 1;
    feed(with({20, 1}, "line one"));
    feed(with({18, 3}, "end"));
    EXPECT_EQ(0, g_srv_capture_on);
    EXPECT_EQ(Names{"18"}, names());
    // C requires a reposition between writing a stream and reading it back.
    rewind(f);
    char buf[64] = {};
    fread(buf, 1, sizeof buf - 1, f);
    EXPECT_STREQ("\x14\x01line one", buf);
    // Cleared along with the close so that no later capture writes to a closed file.
    g_deal_file = nullptr;
    fclose(f);
}

// Entries 11 and 12 both run for type 6, and the second box replaces the first. The box deferred
// before the dispatch is dropped when it starts.
TEST_F(Dispatch, OnlyTheLastDeferredBoxIsShownAndStrayBoxesAreDropped)
{
    srv_defer_message_box(nullptr, "stray", "x", 0);
    g_srv_chain[11].handler = [](SrvFrame &) {
        srv_defer_message_box(nullptr, "first", "c", 0);
        return SRV_NEXT;
    };
    g_srv_chain[12].handler = [](SrvFrame &) {
        srv_defer_message_box(nullptr, "second", "Cap", 4);
        return SRV_NEXT;
    };
    feed(with({6}, "x"));
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("second", g_fake.boxes[0].text);
    // Type 4 is MB_YESNO; the question icon is added on the way to the box.
    EXPECT_EQ((UINT)(4 | MB_ICONQUESTION), g_fake.boxes[0].type);
    g_fake.boxes.clear();
    feed(with({7}, "x"));
    EXPECT_TRUE(g_fake.boxes.empty());
}

TEST_F(Dispatch, NestedDispatchLeavesTheOuterFrameIntact)
{
    // The nested dispatch must not disturb the outer message, its numbers or its pending box.
    // Subject 77 is set after the nested call, so the next handler proves it still shares the
    // outer frame.
    g_srv_chain[11].handler = [](SrvFrame &f) {
        srv_defer_message_box(nullptr, "outer", "c", 0);
        // A replay of a composed chat line in the middle of this dispatch.
        const char composed[] = "\x02\x01\x02nested";
        memcpy(g_srv_compose_buffer, composed, sizeof composed);
        // Source 2 makes the dispatcher read the compose buffer instead of the queue. It must go
        // back to 0, or the next feed would not read its queued message.
        g_srv_message_source = 2;
        srv_dispatch_message();
        g_srv_message_source = 0;
        f.subject = 77;
        return SRV_NEXT;
    };
    g_srv_chain[12].handler = [](SrvFrame &f) {
        g_seen.push_back({"6b", Bytes(f.message.begin(), f.message.begin() + f.length),
                          f.subject, f.partner});
        return SRV_NEXT;
    };
    // Found by name, so this does not depend on the entry's index.
    SrvChainEntry *chat = srv_chain_entry("chat");
    chat->handler = [](SrvFrame &f) {
        g_seen.push_back({"chat", Bytes(f.message.begin(), f.message.begin() + f.length),
                          f.subject, f.partner});
        srv_defer_message_box(nullptr, "inner", "c", 0);
        return SRV_NEXT;
    };
    feed(with({6, 9}, "outer text"));
    ASSERT_EQ((Names{"chat", "6b"}), names());
    EXPECT_EQ(text("nested"), g_seen[0].text);
    EXPECT_EQ(1, g_seen[0].subject);
    EXPECT_EQ(with({6, 9}, "outer text"), g_seen[1].text);
    EXPECT_EQ(77, g_seen[1].subject);
    // Each dispatch shows its own box when it ends, so the inner one comes first and the outer one
    // survives it.
    ASSERT_EQ(2u, g_fake.boxes.size());
    EXPECT_EQ("inner", g_fake.boxes[0].text);
    EXPECT_EQ("outer", g_fake.boxes[1].text);
}

TEST_F(Dispatch, InitialLoadStoresListsAndTableFilesInTheCache)
{
    // Records left by an earlier run would otherwise be found under the same keys.
    DeleteFileA("srv_cache.db");
    g_cache_db = gdbm_open("srv_cache.db", 512, GDBM_WRCREAT, 0664, nullptr);
    ASSERT_TRUE(g_cache_db);
    g_srv_initial_load = 1;
    // Keys are a letter and the raised counter, so starting from zero makes the first ones D1 and
    // F1.
    g_cache_count_d = g_cache_count_f = g_cache_count_c = 0;
    g_cache_current = 0;
    feed(with({11, 'a'}, "list"));
    feed(with({23}, "second"));
    feed(with({10}, "first list")); // never stored
    feed(with({11, '|'}, "x"));     // not a list record
    feed(with({18, 2}, "file"));
    // With a cache that is not current, storing a message does not stop it from being handled: all
    // five reach the chain.
    EXPECT_EQ((Names{"11", "23", "10", "11", "18"}), names());
    EXPECT_EQ(2, g_cache_count_d);
    EXPECT_EQ(1, g_cache_count_f);
    auto fetch = [](const char *key) {
        // The key's terminating zero is part of the stored key. gdbm hands back allocated memory
        // that the caller frees; a missing key gives a null pointer, which free accepts.
        datum k = {(char *)key, (int)strlen(key) + 1};
        datum v = gdbm_fetch(g_cache_db, k);
        std::string out = v.dptr ? std::string(v.dptr, (size_t)v.dsize) : "<none>";
        free(v.dptr);
        return out;
    };
    // The whole message is stored, header and terminating zero included.
    EXPECT_EQ(std::string("\x0b" "alist") + '\0', fetch("D1"));
    EXPECT_EQ(std::string("\x17" "second") + '\0', fetch("D2"));
    EXPECT_EQ(std::string("\x12\x02" "file") + '\0', fetch("F1"));
    // A current cache: stored again, not acted on.
    g_seen.clear();
    g_cache_current = 1;
    feed(with({11, 'b'}, "list"));
    feed(with({6}, "x"));
    EXPECT_EQ((Names{"6a", "6b"}), names());
    EXPECT_EQ(3, g_cache_count_d);
    // Composed messages (source 2) are never stored.
    strcpy(g_srv_compose_buffer, "\x17" "composed");
    g_srv_message_source = 2;
    srv_dispatch_message();
    g_srv_message_source = 0;
    EXPECT_EQ(3, g_cache_count_d);
    g_srv_initial_load = 0;
    g_cache_current = 0;
    gdbm_close(g_cache_db);
    g_cache_db = nullptr;
}

TEST_F(Dispatch, OfflineEmptiesTheQueue)
{
    Bytes m = with({6}, "x");
    net_queue_message((int)m.size(), m.data());
    net_queue_message((int)m.size(), m.data());
    g_net_online = 0;
    // One call drops both messages, not just the first.
    EXPECT_EQ(0, srv_dispatch_message());
    EXPECT_FALSE(net_queue_not_empty());
    EXPECT_TRUE(g_seen.empty());
}

int g_paints;
// Counts paints and lets the default procedure validate the window; without that it would stay
// invalid and the check for a leftover update region would mean nothing.
LRESULT CALLBACK counting_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_PAINT)
        g_paints++;
    return DefWindowProcA(w, m, wp, lp);
}

// During the initial load the main window is painted at once only when the
// user count is a multiple of 200, and not invalidated otherwise; after it,
// every dispatch invalidates (lobby view 1). Catches the repaint rule
// counting the shown users, which the user list does not raise.
TEST_F(Dispatch, InitialLoadPaintsAtEveryTwoHundredthUser)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = counting_proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "DispatchPaintMain";
    RegisterClassA(&wc);
    // The window has to be visible, since a hidden one gets no WM_PAINT from an update.
    g_tbl_main_window = CreateWindowA(wc.lpszClassName, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      0, 0, 600, 400, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(g_tbl_main_window);
    // In the first two rows the shown count would give the opposite answer: 7 is no multiple of
    // 200 where a paint is due, and 0 is one where none is.
    const struct {
        int load, users, shown, paints;
        bool invalid;
    } cases[] = {
        {1, 400, 7, 1, false},
        {1, 401, 0, 0, false},
        {0, 401, 0, 0, true},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.users);
        // Pending paints are flushed before the counter is cleared, so only those caused by the
        // dispatch are counted.
        UpdateWindow(g_tbl_main_window);
        ValidateRect(g_tbl_main_window, nullptr);
        g_paints = 0;
        g_srv_initial_load = c.load;
        g_srv_user_count = c.users;
        g_lobby_shown_user_count = c.shown;
        g_lobby_view = 1;
        // Type 7 has no block, so what is measured is the dispatcher's own repaint rule. No
        // messages are pumped, so a mere invalidation leaves the paint count at 0.
        feed(with({7, 2, 3}, ""));
        EXPECT_EQ(c.paints, g_paints);
        EXPECT_EQ(c.invalid, GetUpdateRect(g_tbl_main_window, nullptr, FALSE) != FALSE);
    }
    g_srv_initial_load = 0;
    g_srv_user_count = 1;
    g_lobby_shown_user_count = 0;
    DestroyWindow(g_tbl_main_window);
    // Later dispatches must not find the handle of a destroyed window.
    g_tbl_main_window = nullptr;
}

} // namespace
