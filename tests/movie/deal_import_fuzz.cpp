// Fuzz driver: arbitrary bytes through the DUP, DGE, Zone and OKBridge
// readers (the first byte chooses one, and for DGE the first board). A
// reader either refuses with a fault or gives whole deals (13 cards a
// hand, every card once) and a movie that fits the movie text; the DUP and
// DGE deals are then written as a match.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/tbl_state.h"
#include "movie/dup_import.h"
#include "movie/game_log_import.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"

extern const MatchWriterWorld g_match_writer_world = {
    [] {},
    [](int, int) { return ""; },
    [] { return ""; },
};

namespace {

void check_deal(const ImportedDeal &deal)
{
    int held[5] = {};
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            const int seat = deal.owner[suit][rank];
            if (seat < 1 || seat > 4)
                abort(); // a card nobody holds
            held[seat]++;
        }
    for (int seat = 1; seat <= 4; seat++)
        if (held[seat] != 13)
            abort();
}

void check(const DealFileRead &read, int first)
{
    if (read.fault.empty() == read.deals.empty())
        abort(); // deals with a fault, or neither
    if (read.deals.size() > DEAL_IMPORT_BOARDS)
        abort();
    for (const ImportedDeal &deal : read.deals)
        check_deal(deal);
    if (!read.deals.empty() && deal_import_match_text(read.deals, first).find("qx|o") == std::string::npos)
        abort();
}

void check(const GameLogRead &read)
{
    if (read.fault.empty() == read.text.empty())
        abort();
    if (read.text.size() >= LIN_MOVIE_TEXT_SIZE - 1)
        abort(); // a movie longer than the movie text
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    lin_reset_match_defaults();
    const unsigned char *bytes = data + 1;
    const size_t length = size - 1;
    switch (data[0] % 4) {
    case 0:
        check(dup_read_deals(bytes, length), 1);
        break;
    case 1:
        check(dge_read_deals(bytes, length, data[0] / 4 + 1), data[0] / 4 + 1);
        break;
    case 2:
        check(zone_log_read(bytes, length));
        break;
    default:
        check(rec_log_read(bytes, length));
        break;
    }
    return 0;
}
