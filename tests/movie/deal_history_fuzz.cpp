// Fuzz driver: arbitrary bytes as a saved deal-history page, split back into
// messages and replayed. Every message handed on starts with 15, ends
// within the reader's buffer and is a piece of the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "movie/deal_history_store.h"

namespace {

struct Checker : DealHistorySink {
    int count = 0;
    static void check(const char *message)
    {
        const size_t n = strlen(message);
        if (n == 0 || message[0] != 15 || n > DEAL_HISTORY_MESSAGE_MAX)
            abort();
    }
    void store(const char *message) override
    {
        check(message);
        if (deal_history_is_deal(message))
            count++;
    }
    int deal_count() override { return count; }
    void parse_deal(const char *message) override
    {
        check(message);
        if (count >= DEAL_HISTORY_MORE)
            abort();
    }
    void apply_result(const char *message) override { parse_deal(message); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const DealHistoryPage page = deal_history_split_page(data, size);
    size_t total = page.tail.size();
    for (const auto &m : page.messages)
        total += m.size();
    if (total > size)
        abort();
    Checker checker;
    deal_history_replay(page, checker);
    return 0;
}
