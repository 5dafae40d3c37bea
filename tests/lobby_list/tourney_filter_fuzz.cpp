// Fuzz driver of the tournament list's filter language: any bytes as the
// filter a content page attaches (given as the argument and as the page's
// own), over a fixed list of records of every kind and group. No read past
// the text or a record's fields; a filter's answer is 0 or 1; the rows and
// the group counts agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "lobby/lobby_tourney_rules.h"
#include "tourney/records/trn_records.h"

namespace {

std::deque<TourneyRecord> &records()
{
    static std::deque<TourneyRecord> list;
    if (list.empty()) {
        for (int i = 0; i < 12; i++) {
            list.emplace_back();
            TourneyRecord &t = list.back();
            std::memset(&t, 0, sizeof t);
            t.id = i + 1;
            t.kind = i % 3;
            t.scoring = i % 9;
            t.run_state = i % 4 == 0 ? 1 : i % 4 == 1 ? 4 : 0;
            t.start_minutes = i * 20 - 30;
            // Text fields filled to their end, without a NUL.
            std::memset(t.host, 'A' + i, sizeof t.host);
            std::memset(t.type_text, 'a' + i, sizeof t.type_text);
            std::memset(t.entry_fee, '0' + i % 3, sizeof t.entry_fee);
            std::memset(t.flags, '0' + i % 6, sizeof t.flags);
            if (list.size() > 1) {
                list[list.size() - 2].next = &t;
                t.prev = &list[list.size() - 2];
            }
        }
    }
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string filter((const char *)data, size); // NUL-ended copy
    std::deque<TourneyRecord> &list = records();
    LobbyTourneyListState s;
    s.page_filter = filter.c_str();
    for (int view : {12, -4})
        for (int mode : {1, 2}) {
            s.view = view;
            s.list_mode = mode;
            for (const TourneyRecord &t : list) {
                const int a = lobby_tourney_filter_passes(s, &t, filter.c_str());
                const int b = lobby_tourney_filter_passes(s, &t, nullptr);
                if ((a != 0 && a != 1) || (b != 0 && b != 1))
                    abort();
            }
            int counts[LOBBY_TOURNEY_GROUPS], listed = 0;
            const int rows = lobby_tourney_count(s, &list.front(), counts, &listed);
            LobbyTourneyRow out[64];
            int skipped = 0;
            const int written = lobby_tourney_rows(s, &list.front(), 0, out, 64, &skipped);
            if (rows != written || listed > (int)list.size())
                abort();
        }
    return 0;
}
