// Fuzz driver: the match tag readers (vg, pn, rs, mp, bn, pw) on arbitrary
// arguments, in the order and with the match state (special event, pairs,
// board-a-match, a board range read before) chosen by the first bytes; then
// the match writer's text of what was read, read back through the header
// readers and written again, which must give the same text: whatever a
// reader accepted, the writer writes as the readers read it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/lobby_state.h"
#include "core/app_state.h"
#include "core/srv_state.h"
#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"

// No table: the writer writes the deal on the table for every board.
extern const MatchWriterWorld g_match_writer_world = {
    [] {},
    [](int, int) { return ""; },
    [] { return ""; },
};

namespace {

void (*const k_readers[])() = {lin_read_match_header, lin_read_player_names, lin_read_scores,
                               lin_read_board_scores, lin_read_board_numbers, lin_read_board_players};

void set_arg(const char *text, size_t length)
{
    const size_t n = length < sizeof g_lin_tag_arg - 1 ? length : sizeof g_lin_tag_arg - 1;
    memcpy(g_lin_tag_arg, text, n);
    g_lin_tag_arg[n] = 0;
}

// The header lines of a written match (up to its first page break) read
// back tag by tag through the readers.
void read_header(const std::string &text)
{
    static const char *const tags[] = {"vg|", "pn|", "rs|", "mp|", "bn|", "pw|"};
    size_t pos = 0;
    const size_t end = text.find("pg||");
    while (pos < end) {
        int tag = -1;
        for (int t = 0; t < 6; t++)
            if (text.compare(pos, 3, tags[t]) == 0)
                tag = t;
        if (tag < 0)
            abort(); // the writer wrote a header item the readers do not know
        const size_t arg = pos + 3, bar = text.find('|', arg);
        if (bar == std::string::npos || bar > end)
            abort(); // an item of the header not ended
        set_arg(text.data() + arg, bar - arg);
        k_readers[tag]();
        pos = bar + 1;
        while (pos < end && (text[pos] == '\r' || text[pos] == '\n'))
            pos++;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t mode = data[0];
    g_net_online = 0;
    g_lin_special_event = 0;
    g_deal_pairs_scoring = 0;
    g_deal_bam_scoring = 0;
    g_rules_board_remap_on = 0;
    g_deal_match_building[0] = 0;
    lin_reset_match_defaults();
    g_lin_special_event = (mode >> 6) & 3; // 3 counts as 1 in the readers' tests
    g_deal_pairs_scoring = mode & 1;
    g_deal_bam_scoring = g_deal_pairs_scoring ? 0 : (mode >> 1) & 1; // one scoring at a time
    g_deal_last_board = 1 + (mode >> 2) % 16;

    // The rest: arguments separated by a 0 byte, each led by the byte that
    // names its reader.
    const char *text = reinterpret_cast<const char *>(data + 1);
    size_t left = size - 1;
    while (left > 0) {
        const size_t length = strnlen(text, left);
        if (length > 0) {
            set_arg(text + 1, length - 1);
            k_readers[(unsigned char)text[0] % 6]();
        }
        const size_t step = length < left ? length + 1 : length;
        text += step;
        left -= step;
    }

    g_lin_special_event = 0;
    const std::string first = lin_match_file_text();
    lin_reset_match_defaults();
    g_deal_pairs_scoring = g_deal_bam_scoring = 0;
    read_header(first);
    g_lin_special_event = 0;
    const std::string second = lin_match_file_text();
    // The header is a fixed point; the boards are the table's deal each time.
    if (first.substr(0, first.find("pg||")) != second.substr(0, second.find("pg||"))) {
        fprintf(stderr, "first:\n%s\nsecond:\n%s\n", first.c_str(), second.c_str());
        abort();
    }
    g_rules_board_remap_on = 0;
    return 0;
}
