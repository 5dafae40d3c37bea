// The records' side of a tournament's entry and progress events: which
// answers are taken, the running values and their phase rule, the round
// results reaching the board records, the text of a refusal, and the small
// table facts (the convention card's event, the own table's host). Every
// message is read from a buffer of exactly its length, so a read past it
// fails under the address checker.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "tourney/res_board_records.h"
#include "tourney/trn_entry_rules.h"
#include "tourney/records/trn_records.h"

namespace {

// A message 15 'u' with the sub-code, in a buffer of exactly its length.
struct Message {
    std::vector<char> bytes;
    Message(int sub_code, const std::string &rest)
    {
        std::string m = "\x0fu";
        m += (char)sub_code;
        m += rest;
        bytes.assign(m.begin(), m.end());
    }
    const char *data() const { return bytes.data(); }
    int length() const { return (int)bytes.size(); }
};

class EntryRules : public ::testing::Test {
protected:
    TourneyRecord tourney{};
    std::vector<BoardRecord *> made;

    void SetUp() override
    {
        g_trn_last_result_key = 0;
        g_res_board_records = nullptr;
    }
    void TearDown() override
    {
        for (BoardRecord *r : made)
            delete r;
        g_res_board_records = nullptr;
        g_srv_current_tourney = nullptr;
        g_trn_last_result_key = 0;
    }
    // Appends a board record with the key whose own row holds "old".
    BoardRecord *board(int key, int own_row = 0)
    {
        auto *r = new BoardRecord{};
        r->key = key;
        r->own_row = own_row;
        for (auto &row : r->rows)
            strcpy(row.names[0], "old");
        if (!made.empty()) {
            made.back()->next = r;
            r->previous = made.back();
        } else {
            g_res_board_records = r;
        }
        made.push_back(r);
        return r;
    }
};

// Catches an answer taken while nothing was asked (7 or 8 with no entry
// pending), a refusal taken for the player menu's visit, and an entry that
// the player menu's visit (-6) does not complete.
TEST_F(EntryRules, OnlyAwaitedAnswersAreTaken)
{
    struct Case {
        int sub_code, pending, taken;
    } cases[] = {{7, 6, 1}, {7, -6, 0}, {7, 0, 0}, {7, 111, 0}, {8, 6, 1},
                 {8, -6, 1}, {8, 0, 0}, {8, 111, 0}, {120, 6, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(c.taken, trn_entry_answer_pending(c.sub_code, c.pending))
            << "sub-code " << c.sub_code << " pending " << c.pending;
}

// Catches the id read past its TAB, a refusal text that keeps the id or
// runs past 511 characters, and a text shown without the TAB that starts it.
TEST_F(EntryRules, RefusalTextFollowsTheIdAndIsBounded)
{
    Message m(7, "42\tThe field is full.");
    EXPECT_EQ(42, trn_entry_message_id(m.data(), m.length()));
    char text[TRN_REFUSAL_TEXT_SIZE];
    trn_entry_refusal_text(m.data(), m.length(), text, sizeof text);
    EXPECT_STREQ("The field is full.", text);

    Message long_text(7, "42\t" + std::string(2000, 'x'));
    trn_entry_refusal_text(long_text.data(), long_text.length(), text, sizeof text);
    EXPECT_EQ(511u, strlen(text));

    Message no_tab(7, "42");
    strcpy(text, "stale");
    trn_entry_refusal_text(no_tab.data(), no_tab.length(), text, sizeof text);
    EXPECT_STREQ("", text);
    Message bare(7, "");
    EXPECT_EQ(0, trn_entry_message_id(bare.data(), bare.length()));
}

// Catches the seven fields taken in the wrong order, the two unused fields
// taken, and the phase rule: a repeated phase keeps play_done, a change
// from 0 keeps it, a change from any other value clears it.
TEST_F(EntryRules, RunningValuesAndThePhaseRule)
{
    Message m(121, "12\t3\t5\t7\t99\t98\tY");
    tourney.play_done = 1;
    trn_apply_running_values(&tourney, m.data(), m.length());
    EXPECT_EQ(12, tourney.table_number);
    EXPECT_EQ(3, tourney.round_boards);
    EXPECT_EQ(5, tourney.phase);
    EXPECT_EQ(7, tourney.round);
    EXPECT_EQ(1, tourney.running_flag);
    EXPECT_EQ(1, tourney.play_done) << "a change of phase from 0 keeps play_done";

    struct Case {
        int old_phase, new_phase, play_done;
    } cases[] = {{5, 5, 1}, {0, 2, 1}, {5, 6, 0}, {5, 0, 0}};
    for (const Case &c : cases) {
        TourneyRecord t{};
        t.phase = c.old_phase;
        t.play_done = 1;
        t.running_flag = 1;
        Message change(121, "1\t2\t" + std::to_string(c.new_phase) + "\t4\t\t\tN");
        trn_apply_running_values(&t, change.data(), change.length());
        EXPECT_EQ(c.play_done, t.play_done) << c.old_phase << " -> " << c.new_phase;
        EXPECT_EQ(c.new_phase, t.phase);
        EXPECT_EQ(0, t.running_flag) << "only 'Y' marks the event running";
    }
    // No current record: nothing is written anywhere.
    trn_apply_running_values(nullptr, m.data(), m.length());
}

// Catches results that miss their record, land in another row than the
// own one, run past the row's ten characters, or that an item without '=',
// a key no record has, or a key that is no number (which must not reach the
// event's prepared records, whose key is 0) still changes.
TEST_F(EntryRules, RoundResultsReachTheirBoardRecords)
{
    BoardRecord *prepared = board(0);
    BoardRecord *first = board(101);
    BoardRecord *second = board(102, 3);
    Message m(125, "2\t4\t101=4HS+1\tnoequals\t999=3NN=\tabc=1CN\t0=2DS\t-5=1H\t102=1NS-1 and more");
    EXPECT_EQ(2, trn_apply_round_results(&tourney, m.data(), m.length()));
    EXPECT_EQ(2, tourney.round);
    EXPECT_EQ(4, tourney.round_boards);
    EXPECT_STREQ("4HS+1", first->rows[0].names[0]);
    EXPECT_STREQ("1NS-1 and ", second->rows[3].names[0]) << "cut to ten characters";
    EXPECT_STREQ("old", second->rows[0].names[0]) << "the own row takes the result";
    for (const auto &row : prepared->rows)
        EXPECT_STREQ("old", row.names[0]);
    EXPECT_EQ(102, g_trn_last_result_key);

    // Only unknown keys: the round values change, no record and no key do.
    g_trn_last_result_key = 0;
    Message unknown(125, "3\t8\t555=1S\tnothing");
    EXPECT_EQ(0, trn_apply_round_results(&tourney, unknown.data(), unknown.length()));
    EXPECT_EQ(3, tourney.round);
    EXPECT_EQ(8, tourney.round_boards);
    EXPECT_EQ(0, g_trn_last_result_key);
    EXPECT_STREQ("4HS+1", first->rows[0].names[0]);

    // A message that ends after the round fields, and one without a
    // current record: the items still reach the board records.
    Message bare(125, "4\t2");
    EXPECT_EQ(0, trn_apply_round_results(&tourney, bare.data(), bare.length()));
    EXPECT_EQ(4, tourney.round);
    Message no_record(125, "5\t2\t101=PASS");
    EXPECT_EQ(1, trn_apply_round_results(nullptr, no_record.data(), no_record.length()));
    EXPECT_STREQ("PASS", first->rows[0].names[0]);
}

// Catches the convention card sent with the id of an individual event, of
// a running event the user only registered for, or of no event; and a host
// name handed out while the user is at no table.
TEST_F(EntryRules, ConventionCardEventAndOwnTableHost)
{
    const int own_seat = g_net_own_seat, own_player = g_net_own_player;
    struct Case {
        int kind, my_state, run_state, seat, id;
    } cases[] = {
        {1, 2, 0, -1, 77}, // registered in a waiting pairs event
        {2, 2, 0, -1, 77}, // registered in a waiting team match
        {0, 2, 0, -1, 0},  // individual
        {1, 2, 1, -1, 0},  // running, not seated
        {1, 1, 0, -1, 0},  // only on the desk
        {1, 0, 1, 2, 77},  // seated at a table of the event
        {0, 0, 1, 2, 0},   // seated in an individual event
    };
    TourneyRecord t{};
    t.id = 77;
    for (const Case &c : cases) {
        t.kind = c.kind;
        t.my_state = c.my_state;
        t.run_state = c.run_state;
        g_net_own_seat = c.seat;
        g_srv_current_tourney = &t;
        EXPECT_EQ(c.id, trn_convcard_tourney_id())
            << "kind " << c.kind << " state " << c.my_state << " run " << c.run_state;
    }
    g_srv_current_tourney = nullptr;
    EXPECT_EQ(0, trn_convcard_tourney_id());

    g_net_own_player = 9;
    g_srv_player_table[9] = nullptr;
    EXPECT_EQ(-1, trn_my_table_host());
    EXPECT_EQ(nullptr, trn_my_table_host_name());
    TableRecord table{};
    table.host = 21;
    strcpy(g_srv_player_names[21], "Hostess");
    g_srv_player_table[9] = &table;
    EXPECT_EQ(21, trn_my_table_host());
    ASSERT_NE(nullptr, trn_my_table_host_name());
    EXPECT_STREQ("Hostess", trn_my_table_host_name());
    g_srv_player_table[9] = nullptr;
    g_srv_player_names[21][0] = 0;
    g_net_own_seat = own_seat;
    g_net_own_player = own_player;
}

// Catches: a paid event's desk filter hiding the own name, the pay filter
// applied to a free event, options 'C' and 'D' passing the pay filter, the
// logged-in filter ignored or applied to the own name.
TEST(TrnDesk, WhoIsListed)
{
    TourneyRecord free_event{}, paid{};
    strcpy(free_event.entry_fee, "0");
    strcpy(paid.entry_fee, "250");
    TourneyDeskEntry a{}, c{}, d{};
    strcpy(a.payment, "A");
    strcpy(c.payment, "C");
    strcpy(d.payment, "D5");
    struct Case {
        const TourneyRecord *t;
        const TourneyDeskEntry *e;
        int own, pay_filter, logged_filter, logged_in, listed;
    } cases[] = {
        {&paid, &c, 1, 1, 1, 0, 1},        {&paid, &c, 0, 1, 0, 1, 0},
        {&paid, &d, 0, 1, 0, 1, 0},        {&paid, &a, 0, 1, 0, 1, 1},
        {&paid, &c, 0, 0, 0, 0, 1},        {&free_event, &c, 0, 1, 0, 0, 1},
        {&free_event, &c, 0, 0, 1, 0, 0},  {&free_event, &c, 0, 0, 1, 1, 1},
        {&paid, &a, 0, 1, 1, 0, 0},        {&paid, nullptr, 1, 0, 0, 1, 0},
    };
    for (const Case &k : cases)
        EXPECT_EQ(k.listed, trn_desk_entry_listed(k.t, k.e, k.own, k.pay_filter, k.logged_filter,
                                                  k.logged_in))
            << (k.e ? k.e->payment : "null") << " own " << k.own << " pay " << k.pay_filter
            << " logged " << k.logged_filter << "/" << k.logged_in;
    EXPECT_EQ(250, trn_entry_fee_cents(&paid));
    EXPECT_EQ(0, trn_entry_fee_cents(&free_event));
    EXPECT_EQ(0, trn_entry_fee_cents(nullptr));
}

// Catches: the wrong note for an option, the 'D' amount not scaled to cents
// or read past its digits, an unknown option given a note it never chose;
// option D with no amount sending more than "D", a non-digit amount sent.
TEST(TrnDesk, PaymentNotesAndTexts)
{
    long cents = -1;
    EXPECT_STREQ("AB401", trn_desk_fee_note_key("A", &cents));
    EXPECT_STREQ("AB402", trn_desk_fee_note_key("B", &cents));
    EXPECT_STREQ("AB403", trn_desk_fee_note_key("C", &cents));
    EXPECT_EQ(0, cents);
    EXPECT_STREQ("AB406", trn_desk_fee_note_key("D25", &cents));
    EXPECT_EQ(2500, cents);
    EXPECT_STREQ("AB406", trn_desk_fee_note_key("D", &cents));
    EXPECT_EQ(0, cents);
    EXPECT_STREQ("AB408", trn_desk_fee_note_key("", &cents));
    EXPECT_STREQ("AB408", trn_desk_fee_note_key("E1", &cents));
    EXPECT_STREQ("AB408", trn_desk_fee_note_key(nullptr, &cents));

    EXPECT_EQ("A", trn_desk_payment_text('A', "12"));
    EXPECT_EQ("D", trn_desk_payment_text('D', ""));
    EXPECT_EQ("D12", trn_desk_payment_text('D', "12"));
    EXPECT_EQ("D12", trn_desk_payment_text('D', "1x2"));
    EXPECT_EQ("D12345678", trn_desk_payment_text('D', "123456789"));
}

// Catches: a pairs registration sent without a partner or with the own
// name (in any case) as partner, an individual event asked for a partner.
TEST(TrnRegistration, PartnerChecks)
{
    EXPECT_STREQ("AE068", trn_registration_refusal(1, "alice", ""));
    EXPECT_STREQ("AE069", trn_registration_refusal(1, "alice", "ALICE"));
    EXPECT_STREQ("AE069", trn_registration_refusal(2, "alice", "alice"));
    EXPECT_EQ(nullptr, trn_registration_refusal(1, "alice", "bob"));
    EXPECT_EQ(nullptr, trn_registration_refusal(0, "alice", ""));
    EXPECT_EQ(nullptr, trn_registration_refusal(1, "alice", "alicea"));
}

// Catches: the list line and the selection match disagreeing (a selected
// pair whose cards never show), an individual entry not matched, a longer
// name matched by its prefix.
TEST(TrnRegistration, PairLines)
{
    TourneyPairEntry pair{}, single{};
    strcpy(pair.player, "Alice");
    strcpy(pair.partner, "Bob");
    strcpy(single.player, "Carol");
    char line[TRN_ENTRY_LINE_SIZE];
    trn_pair_line(&pair, line, sizeof line);
    EXPECT_STREQ("Alice-Bob", line);
    trn_pair_line(&single, line, sizeof line);
    EXPECT_STREQ("Carol", line);
    EXPECT_EQ(1, trn_pair_line_matches("alice-BOB", &pair, 0));
    EXPECT_EQ(0, trn_pair_line_matches("Alice-Bo", &pair, 0));
    EXPECT_EQ(0, trn_pair_line_matches("Alice", &pair, 0));
    EXPECT_EQ(1, trn_pair_line_matches("Carol", &single, 1));
    EXPECT_EQ(0, trn_pair_line_matches("Carol", &single, 0));
}

} // namespace
