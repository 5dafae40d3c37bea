// Fuzz driver of the big team tournament display's records (the server's
// kinds 1 to 9): the input is a run of records parted by fuzz_msg::SEP0
// SEP1, each read from a block of exactly its length, with the request
// serials starting from nothing for each input. After every record the
// lists must still hold together: each list walks to its end in both
// directions, every text field is terminated, and the display positions
// point only at matches still held.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_messages.h"
#include "tourney/trn_btt_rules.h"

namespace {

void check(bool ok)
{
    if (!ok)
        abort();
}

#define TERMINATED(field) check(fuzz_msg::terminated(field, sizeof field))

bool held(const BttMatch *m)
{
    if (!m)
        return true;
    for (const BttEvent *e = g_trn_btt_events; e; e = e->next)
        for (const BttMatch *x = e->matches_first; x; x = x->next)
            if (x == m)
                return true;
    return false;
}

void check_lists()
{
    const BttEvent *last_event = nullptr;
    for (const BttEvent *e = g_trn_btt_events; e; e = e->next) {
        check(e->previous == last_event);
        TERMINATED(e->name);
        TERMINATED(e->title);
        TERMINATED(e->subtitle);
        TERMINATED(e->kind);
        TERMINATED(e->group);
        const BttStandingsRow *last_row = nullptr;
        for (const BttStandingsRow *r = e->rows_first; r; r = r->next) {
            check(r->previous == last_row);
            TERMINATED(r->name);
            TERMINATED(r->country);
            TERMINATED(r->team_code);
            TERMINATED(r->rank);
            TERMINATED(r->score);
            last_row = r;
        }
        check(e->rows_last == last_row);
        const BttMatch *last_match = nullptr;
        for (const BttMatch *m = e->matches_first; m; m = m->next) {
            check(m->previous == last_match);
            last_match = m;
        }
        check(e->matches_last == last_match);
        last_event = e;
    }
    check(g_trn_btt_events_last == last_event);
    check(held(g_trn_btt_match_first) && held(g_trn_btt_match_last) && held(g_trn_btt_scoreboard) &&
          held(g_trn_btt_board_first) && held(g_trn_btt_board_last));
}

void no_send(const std::string &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    trn_btt_free_lists();
    g_trn_btt_request_serial = 0;
    g_trn_btt_hooks = BttHooks();
    g_trn_btt_hooks.send = no_send;
    for (const auto &piece : fuzz_msg::split(data, size)) {
        if (piece.second == 0)
            continue;
        std::vector<char> exact(piece.first, piece.first + piece.second);
        trn_btt_read_record(exact.data(), exact.size());
        check_lists();
    }
    trn_btt_free_lists();
    return 0;
}
