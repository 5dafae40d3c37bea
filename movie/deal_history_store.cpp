// The deal history pages as bytes.
#include "movie/deal_history_store.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/util_safety.h"
#include "movie/deal_archive.h"

// Turns a page of history messages into a file path and bytes, and the saved bytes back into
// messages. The bytes carry no separator or length, so the split finds each message by its opening
// byte pattern, and the replay hands the pieces to a sink that does the storing, counting and
// parsing. No state is kept between calls.
bool deal_history_user_name_ok(const char *name)
{
    return deal_path_name_ok(name, DEAL_HISTORY_USER_MAX);
}

bool deal_history_page_path(char *out, size_t size, const char *folder, const char *user, int page)
{
    if (!out || size == 0)
        return false;
    out[0] = 0;
    if (!folder || !folder[0] || page < 0 || page >= DEAL_HISTORY_PAGES || !deal_history_user_name_ok(user))
        return false;
    // snprintf returns the length the whole path needs, so n >= size means it was cut. A cut path
    // is emptied because it could name another page: "_12" losing its last character becomes "_1".
    const int n = snprintf(out, size, "%s\\hands\\%s_%i", folder, user, page);
    if (n < 0 || (size_t)n >= size) {
        out[0] = 0;
        return false;
    }
    return true;
}

std::string deal_history_message_bytes(const char *message)
{
    if (!message)
        return std::string();
    return std::string(message, strnlen(message, DEAL_HISTORY_MESSAGE_LIMIT));
}

int deal_history_code(const std::string &message)
{
    return message.size() >= 2 ? (unsigned char)message[1] : 0;
}

bool deal_history_is_deal(const char *message)
{
    // Counting five bytes before the NUL first keeps message[4] from being read past the end of a
    // shorter message.
    return message && strnlen(message, 5) == 5 && message[4] == '*';
}

namespace {

// A piece of the file is a message when it starts with 15 and is not too
// long for the reader's buffer.
bool keep(const unsigned char *data, size_t start, size_t end)
{
    return end > start && data[start] == 15 && end - start <= DEAL_HISTORY_MESSAGE_MAX;
}

} // namespace

DealHistoryPage deal_history_split_page(const unsigned char *data, size_t size)
{
    DealHistoryPage page;
    if (!data)
        return page;
    size_t start = 0;
    // A 15 and a code byte from 60 to 64 start the next message, once the
    // current one holds at least one byte.
    for (size_t i = 1; i + 1 < size; i++) {
        if (data[i] != 15 || data[i + 1] < 60 || data[i + 1] > 64 || i < start + 1)
            continue;
        // For the bytes 15 60 65 15 62 66 the cut falls at i = 3: bytes 0-2 become a message and
        // bytes 3-5 are left for the tail.
        if (keep(data, start, i))
            page.messages.emplace_back((const char *)data + start, i - start);
        else
            page.dropped++;
        start = i;
    }
    if (start < size) {
        if (keep(data, start, size)) {
            page.tail.assign((const char *)data + start, size - start);
            page.has_tail = true;
        } else {
            page.dropped++;
        }
    }
    return page;
}

void deal_history_replay(const DealHistoryPage &page, DealHistorySink &sink)
{
    for (const std::string &message : page.messages) {
        sink.store(message.c_str());
        // Storing comes first because it may raise the count: the 32nd deal is still parsed, the
        // 33rd is not. Later messages are still stored.
        if (sink.deal_count() >= DEAL_HISTORY_MORE)
            continue;
        const int code = deal_history_code(message);
        if (code == '<' || code == '=')
            sink.parse_deal(message.c_str());
        else if (code == '>' || code == '?')
            sink.apply_result(message.c_str());
    }
    // An end message makes the store show the page, so it has to follow the parsing above.
    if (page.has_tail)
        sink.store(page.tail.c_str());
}

namespace {

bool same_name(const char *a, const char *b)
{
    // An empty user name matches nobody, not even an empty seat.
    if (!a || !b || !a[0])
        return false;
    for (size_t i = 0;; i++) {
        const int x = tolower((unsigned char)a[i]), y = tolower((unsigned char)b[i]);
        if (x != y)
            return false;
        if (x == 0)
            return true;
    }
}

} // namespace

bool deal_history_user_sat_ew(const char *user, const char *west, const char *east)
{
    return same_name(user, west) || same_name(user, east);
}

float deal_history_average(float sum, int summed, int kind)
{
    if (summed <= 0)
        return kind == 61 ? 0.0f : 50.0f;
    return sum / (float)summed;
}
