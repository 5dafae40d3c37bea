// Fuzz driver of the tournament messages (15 'u'). The first input byte
// chooses the reader:
//   even: a run of messages (parted by fuzz_msg::SEP0 SEP1) through
//         trn_handle_tourney_message, with the user "Alice" (bit 1: the first
//         record becomes the current one after each message);
//   odd:  the entry and progress readers (byte 1 chooses: the id, the
//         refusal text, the running values, the round results against
//         three board records).
// Each message sits in a block of exactly its length. After every message
// the records must still add up: the four counters count the list, the desk
// and pair counts their lists, every text is terminated in its field, the
// option items are linked both ways.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/srv_state.h"
#include "tests/fuzz/fuzz_messages.h"
#include "tourney/res_board_records.h"
#include "tourney/trn_entry_rules.h"
#include "tourney/records/trn_records.h"

namespace {

const int OWN = 7;

void check(bool ok)
{
    if (!ok)
        abort();
}

#define TERMINATED(field) check(fuzz_msg::terminated(field, sizeof field))

void check_record(const TourneyRecord *t)
{
    TERMINATED(t->type_text);
    TERMINATED(t->entry_fee);
    TERMINATED(t->text31);
    TERMINATED(t->teams);
    TERMINATED(t->partner_name);
    TERMINATED(t->host);
    TERMINATED(t->text1);
    TERMINATED(t->text2);
    TERMINATED(t->name);
    TERMINATED(t->description);
    TERMINATED(t->standing_score);
    TERMINATED(t->standing_rank);
    TERMINATED(t->standing_pairs);
    TERMINATED(t->directors);
    TERMINATED(t->options);
    TERMINATED(t->flags);
    check(t->id != 0);
    int desks = 0;
    const TourneyDeskEntry *last_desk = nullptr;
    for (const TourneyDeskEntry *e = t->desk_first; e; e = e->next) {
        check(e->prev == last_desk);
        TERMINATED(e->name);
        check(strnlen(e->payment, sizeof e->payment) <= TRN_PAYMENT_CHARS);
        last_desk = e;
        desks++;
    }
    check(last_desk == t->desk_last && desks == t->desk_count);
    int pairs = 0;
    const TourneyPairEntry *last_pair = nullptr;
    for (const TourneyPairEntry *e = t->pairs_first; e; e = e->next) {
        check(e->prev == last_pair);
        TERMINATED(e->player);
        TERMINATED(e->partner);
        last_pair = e;
        pairs++;
    }
    check(last_pair == t->pairs_last && pairs == t->pair_count);
}

void check_all()
{
    int records = 0;
    const TourneyRecord *last = nullptr;
    for (const TourneyRecord *t = g_trn_first; t; t = t->next) {
        check(t->prev == last);
        check_record(t);
        last = t;
        records++;
    }
    check(last == g_trn_last);
    check(g_trn_tourneys_running >= 0 && g_trn_tourneys_waiting >= 0 &&
          g_trn_team_matches_running >= 0 && g_trn_team_matches_waiting >= 0);
    check(records == g_trn_tourneys_running + g_trn_tourneys_waiting + g_trn_team_matches_running +
                         g_trn_team_matches_waiting);
    const TourneyOptionItem *previous = nullptr;
    for (const TourneyOptionItem *o = g_trn_option_items; o; o = o->next) {
        check(o->prev == previous);
        TERMINATED(o->label);
        TERMINATED(o->second_text);
        TERMINATED(o->prompt);
        TERMINATED(o->value);
        previous = o;
    }
}

void run_messages(const uint8_t *data, size_t size, bool follow_first)
{
    g_net_own_player = OWN;
    snprintf(g_srv_player_names[OWN], SRV_NAME_SIZE, "Alice");
    g_srv_initial_load = 1;
    g_srv_current_tourney = nullptr;
    for (auto &piece : fuzz_msg::split(data, size)) {
        fuzz_msg::Exact m(piece.first, piece.second);
        trn_handle_tourney_message(m.text(), (int)m.size);
        if (follow_first)
            g_srv_current_tourney = g_trn_first;
        check_all();
    }
    trn_free_tourney_records();
    trn_free_option_items();
    g_srv_current_tourney = nullptr;
    g_trn_host_rights = g_trn_match_result_flag = 0;
}

void run_entry(uint8_t which, const uint8_t *data, size_t size)
{
    fuzz_msg::Exact m(data, size);
    switch (which % 4) {
    case 0:
        trn_entry_message_id(m.text(), (int)m.size);
        break;
    case 1: {
        char out[TRN_REFUSAL_TEXT_SIZE + 1];
        const int out_size = 1 + which / 4 % 2 * (TRN_REFUSAL_TEXT_SIZE - 1); // 1 or 512
        memset(out, 'x', sizeof out);
        trn_entry_refusal_text(m.text(), (int)m.size, out, out_size);
        check(strnlen(out, (size_t)out_size) < (size_t)out_size && out[out_size] == 'x');
        break;
    }
    case 2: {
        TourneyRecord t{};
        t.phase = which / 4;
        trn_apply_running_values(&t, m.text(), (int)m.size);
        check(t.running_flag == 0 || t.running_flag == 1);
        break;
    }
    default: {
        g_srv_current_tourney = nullptr;
        res_clear_board_record_list();
        for (int key = 1; key <= 3; key++)
            res_create_board_record(key, key == 2 ? RES_MAX_ROWS : key - 2, 0, 0, "md|1", key);
        TourneyRecord t{};
        const int taken = trn_apply_round_results(which & 4 ? &t : nullptr, m.text(), (int)m.size);
        check(taken >= 0);
        for (const BoardRecord *r = g_res_board_records; r; r = r->next)
            for (const ResultRow &row : r->rows)
                TERMINATED(row.names[0]);
        res_clear_board_record_list();
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] % 2 == 0) {
        run_messages(data + 1, size - 1, data[0] & 2);
        return 0;
    }
    if (size < 2)
        return 0;
    run_entry(data[1], data + 2, size - 2);
    return 0;
}
