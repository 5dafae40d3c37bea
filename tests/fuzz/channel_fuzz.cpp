// Fuzz driver of the table and broadcast channel texts, the claim and undo
// tags of the deal record and the speech text. The first input byte chooses
// the reader (its upper bits a setting), the rest is the message, in a block
// of exactly its length (with one NUL as the block's last byte for the
// readers of NUL-terminated text):
//   0 a channel header (15 'd'); 1 a broadcast board text (bit 3: passed
//   out); 2 an explanation tag (the next byte the widest text); 3 the last
//   call or card tag; 4 an explanation put into a movie text (the next byte
//   where the call starts, the one after it the explanation's length taken
//   from the rest); 5 the claim tag appended to a record (the next byte the
//   spare room); 6 the spoken form of a text (bit 3 the '@' marker, bit 4 a
//   rank table from the text's first 15 bytes); 7 the spoken form of a tag.
// What comes back must lie within its widths and the message.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "community/chat_speech_text.h"
#include "core/net_table_senders.h"
#include "core/srv_request_rules.h"
#include "tests/fuzz/fuzz_messages.h"

namespace {

void check(bool ok)
{
    if (!ok)
        abort();
}

std::string word(const char *key)
{
    return std::string("<") + key + ">";
}

void channel_header(const uint8_t *data, size_t size)
{
    fuzz_msg::Exact m(data, size);
    const NetChannelHeader h = net_parse_channel_header(m.bytes(), m.size);
    check(h.channel >= -1 && h.channel <= 31);
    check(h.title.size() <= 49 && h.segment.size() <= 19);
    check(h.third.size() <= 19 && h.fourth.size() <= 19);
    check(h.channel >= 0 || (h.title.empty() && h.state == 0));
}

void board_text(uint8_t mode, const uint8_t *data, size_t size)
{
    fuzz_msg::Exact m(data, size);
    const bool pass_out = mode & 8;
    const std::string text = net_broadcast_board_text(m.bytes(), m.size, pass_out);
    const size_t added = pass_out ? 5 : 0;
    check(text.size() <= size + added);
    check(text.size() == added || text.compare(0, 3, "mb|") == 0);
}

void explanation(const uint8_t *data, size_t size)
{
    if (size < 1)
        return;
    const size_t max_len = data[0];
    fuzz_msg::Exact m(data + 1, size - 1);
    const std::string text = net_explanation_of_tag(m.text(), m.size, max_len);
    check(text.size() <= max_len && (text.empty() || text.size() + 3 <= m.size));
    check(text.find('|') == std::string::npos);
}

void last_action(const uint8_t *data, size_t size)
{
    fuzz_msg::Exact m(data, size);
    const long at = net_last_action_tag(m.text(), m.size);
    check(at == -1 || (at >= 0 && (size_t)at + 3 <= m.size && m.text()[at + 2] == '|'));
}

void insert_explanation(const uint8_t *data, size_t size)
{
    if (size < 2)
        return;
    const size_t call_start = data[0];
    const size_t explanation_length = data[1] < size - 2 ? data[1] : size - 2;
    fuzz_msg::Terminated expl(data + 2, explanation_length);
    fuzz_msg::Exact movie(data + 2 + explanation_length, size - 2 - explanation_length);
    const size_t capacity = movie.size + 64;
    NetExplainEdit out;
    if (net_insert_explanation(movie.text(), movie.size, call_start, expl.text(), capacity, out)) {
        check(out.text.size() < capacity);
        check((long)out.text.size() == (long)movie.size + out.delta);
    }
}

void claim_tag(const uint8_t *data, size_t size)
{
    if (size < 1)
        return;
    const size_t spare = data[0] % 16;
    std::vector<char> record(size - 1 + 1 + spare, 'z');
    memcpy(record.data(), data + 1, size - 1);
    record[size - 1] = '\0';
    record.shrink_to_fit();
    const size_t before = strlen(record.data());
    const int tricks = net_claim_count(data[0] % 16, net_claim_tricks_left(data[0] / 16, 1));
    if (net_append_claim_tag(record.data(), record.size(), tricks))
        check(strnlen(record.data(), record.size()) > before);
    check(fuzz_msg::terminated(record.data(), record.size()));
    check(tricks >= -1 && tricks <= 13);
}

void speech(uint8_t mode, const uint8_t *data, size_t size)
{
    std::string ranks;
    if (mode & 16 && size >= 15) {
        ranks.assign((const char *)data, 15);
        data += 15;
        size -= 15;
    }
    fuzz_msg::Terminated m(data, size);
    const std::string text =
        chat_speech_text(m.text(), mode & 8 ? 1 : 0, ranks.empty() ? nullptr : ranks.c_str(), word);
    check(text.size() <= CHAT_SPEECH_TEXT_MAX);
}

void speech_tag(const uint8_t *data, size_t size)
{
    fuzz_msg::Terminated m(data, size);
    int which = 0;
    const std::string text = chat_speech_tag_text(m.text(), word, &which);
    check(which == -1 || which == CHAT_SPEECH_CALLS || which == CHAT_SPEECH_CARDS);
    check((which == -1) == text.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    data++;
    size--;
    switch (mode % 8) {
    case 0: channel_header(data, size); break;
    case 1: board_text(mode, data, size); break;
    case 2: explanation(data, size); break;
    case 3: last_action(data, size); break;
    case 4: insert_explanation(data, size); break;
    case 5: claim_tag(data, size); break;
    case 6: speech(mode, data, size); break;
    default: speech_tag(data, size); break;
    }
    return 0;
}
