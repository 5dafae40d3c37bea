// The saved deal history pages as bytes: their names, the split of a saved
// page back into the server's messages and its replay, and the average.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movie/deal_history_store.h"

namespace {

// A deal message of a history page as the server sends it, without its NUL:
// 15, '<', two player bytes, '*', key, own row, board - 1, a flag, the deal.
std::string deal(int key, const std::string &text = "st||md|3SAKH2,,,|")
{
    return std::string("\x0f<\x01\x01*") + std::to_string(key) + ",0," + std::to_string(key % 16) + ",0," + text;
}
std::string result(int key) { return "\x0f?" + std::to_string(key) + ",x4SN=,me,b,c,d,"; }
const std::string kEnd = "\x0f@";

// The bytes of a page file: the messages back to back.
std::string page_of(const std::vector<std::string> &messages)
{
    std::string bytes;
    for (const std::string &m : messages)
        bytes += deal_history_message_bytes(m.c_str());
    return bytes;
}

// What a replay does, counted as the store and the parser would.
struct Recorder : DealHistorySink {
    std::vector<std::string> stored, parsed, applied;
    int count = 0;
    void store(const char *message) override
    {
        stored.push_back(message);
        if (deal_history_is_deal(message))
            count++;
    }
    int deal_count() override { return count; }
    void parse_deal(const char *message) override { parsed.push_back(message); }
    void apply_result(const char *message) override { applied.push_back(message); }
};

Recorder replay(const std::string &bytes)
{
    Recorder r;
    deal_history_replay(deal_history_split_page((const unsigned char *)bytes.data(), bytes.size()), r);
    return r;
}

// Catches: a user name that could leave the hands folder or name a device
// (separators, "..", a drive colon, CON) accepted into a path, a plain
// name refused, the page number outside 0-99 taken, or the path not in the
// "<folder>\hands\<user>_<page>" form the pages are deleted by.
TEST(DealHistoryStore, PagePathsOnlyForPlainNamesAndPages)
{
    char path[300];
    ASSERT_TRUE(deal_history_page_path(path, sizeof path, "C:\\game", "Ann Lee", 7));
    EXPECT_STREQ(path, "C:\\game\\hands\\Ann Lee_7");
    for (const char *ok : {"me", "a.b_c-d", "X1", "abcdefghijklmnopqrstuvwxyz012345"})
        EXPECT_TRUE(deal_history_page_path(path, sizeof path, "C:\\game", ok, 0)) << ok;
    for (const char *bad : {"", "..", "a/b", "a\\b", "..\\x", "a:b", "CON", "nul.txt", ".x", "x.", " x",
                            "a*b", "abcdefghijklmnopqrstuvwxyz0123456", "\xe9t\xe9"}) {
        EXPECT_FALSE(deal_history_page_path(path, sizeof path, "C:\\game", bad, 0)) << bad;
        EXPECT_STREQ(path, "");
    }
    EXPECT_FALSE(deal_history_page_path(path, sizeof path, "C:\\game", "me", 100));
    EXPECT_FALSE(deal_history_page_path(path, sizeof path, "C:\\game", "me", -1));
    EXPECT_TRUE(deal_history_page_path(path, sizeof path, "C:\\game", "me", 99));
    EXPECT_FALSE(deal_history_page_path(path, 12, "C:\\game", "me", 0)) << "a path that does not fit";
    EXPECT_FALSE(deal_history_page_path(path, sizeof path, "", "me", 0)) << "no program folder";
}

// Catches: the 33rd deal message parsed into a 33rd record, its results
// applied, or the count not reaching 33 (so "More" would stay off); a page
// of 32 counted as more than 32; the end message parsed instead of only
// stored; the messages given back with a byte more or less than written.
TEST(DealHistoryStore, ThirtyThreeDealsShowThirtyTwoAndTellOfMore)
{
    struct Case {
        int deals, parsed, applied;
        bool more;
    };
    for (const Case c : {Case{33, 32, 32, true}, Case{32, 32, 32, false}, Case{1, 1, 1, false}}) {
        std::vector<std::string> messages;
        for (int key = 1; key <= c.deals; key++) {
            messages.push_back(deal(key));
            messages.push_back(result(key));
        }
        messages.push_back(kEnd);
        const Recorder r = replay(page_of(messages));
        EXPECT_EQ(r.stored, messages) << c.deals << " deals: every message given back whole, in order";
        EXPECT_EQ((int)r.parsed.size(), c.parsed) << c.deals;
        EXPECT_EQ((int)r.applied.size(), c.applied) << c.deals;
        EXPECT_EQ(r.count == DEAL_HISTORY_MORE, c.more) << c.deals;
        ASSERT_FALSE(r.parsed.empty());
        EXPECT_EQ(r.parsed.back(), deal(c.parsed));
    }
}

// Catches: a message longer than the reader's 3,000-byte buffer copied past
// it or kept, the messages after it lost with it, a message of exactly
// 2,997 bytes dropped; a file cut before its end message showing its last
// deal as parsed (it is only stored again).
TEST(DealHistoryStore, LongMessageDroppedAndCutPageEndsWithoutItsEnd)
{
    const std::string longest = deal(1, std::string(2997 - deal(1, "").size(), 'a'));
    ASSERT_EQ(longest.size(), 2997u);
    const std::string too_long = deal(2, std::string(2998 - deal(2, "").size(), 'a'));
    Recorder r = replay(page_of({longest, too_long, deal(3, std::string(5000, 'b')), deal(4), kEnd}));
    EXPECT_EQ(r.parsed, (std::vector<std::string>{longest, deal(4)}));
    EXPECT_EQ(r.stored.back(), kEnd);

    const DealHistoryPage cut = deal_history_split_page((const unsigned char *)page_of({deal(1), deal(2)}).data(),
                                                        page_of({deal(1), deal(2)}).size());
    EXPECT_EQ(cut.messages, std::vector<std::string>{deal(1)});
    ASSERT_TRUE(cut.has_tail);
    EXPECT_EQ(cut.tail, deal(2));
    r = replay(page_of({deal(1), deal(2)}));
    EXPECT_EQ(r.parsed.size(), 1u);
    EXPECT_EQ(r.count, 2) << "the last deal is stored and counted";
    EXPECT_NE(r.stored.back(), kEnd);
}

// Catches: a split at a 15 that no history code follows (codes 65-69 and
// other bytes stay inside the message), or leading bytes that are no
// message passed on as one.
TEST(DealHistoryStore, SplitsOnlyBeforeFifteenAndAHistoryCode)
{
    const std::string odd = std::string("\x0f<\x01\x01*5,0,0,0,x\x0f") + "Ey\x0f" + "A";
    const std::string bytes = "junk" + odd + "\x0f>7,x" + kEnd;
    const DealHistoryPage page = deal_history_split_page((const unsigned char *)bytes.data(), bytes.size());
    EXPECT_EQ(page.messages, (std::vector<std::string>{odd, "\x0f>7,x"}));
    EXPECT_EQ(page.tail, kEnd);
    EXPECT_EQ(page.dropped, 1) << "the leading junk";
    const DealHistoryPage empty = deal_history_split_page(nullptr, 0);
    EXPECT_TRUE(empty.messages.empty());
    EXPECT_FALSE(empty.has_tail);
}

// Catches: the user's East-West results not taken when the user sat West
// or East under another spelling of the name; with no results an IMP
// list's average other than 0 or a matchpoint list's other than 50%.
TEST(DealHistoryStore, OwnSideAndAverage)
{
    EXPECT_TRUE(deal_history_user_sat_ew("Me", "me", "x"));
    EXPECT_TRUE(deal_history_user_sat_ew("me", "x", "ME"));
    EXPECT_FALSE(deal_history_user_sat_ew("me", "mee", "m"));
    EXPECT_FALSE(deal_history_user_sat_ew("", "", ""));
    EXPECT_FLOAT_EQ(deal_history_average(0, 0, 61), 0);
    EXPECT_FLOAT_EQ(deal_history_average(0, 0, 60), 50);
    EXPECT_FLOAT_EQ(deal_history_average(3, 2, 61), 1.5f);
    EXPECT_FLOAT_EQ(deal_history_average(130, 2, 60), 65);
}

} // namespace
