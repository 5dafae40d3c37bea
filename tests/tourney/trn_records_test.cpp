// The tournament records and the tournament messages (15 'u'): the record
// message's 38 fields, widths and cuts, the desk and pair lists and the
// user's own state in them, the four counters, the option items, unknown
// ids and the session end. The native build's leak check fails a case that
// leaves a record, entry or item behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/srv_state.h"
#include "lobby/records/lobby_records.h"
#include "tourney/records/trn_records.h"

namespace {

const int OWN = 7;

// Calls of the window side, by kind.
struct Calls {
    int repaint = 0, first = 0, list = 0, deleted = 0, modified = 0;
    int desk_closed = 0, registration_closed = 0, chat = 0, standings = 0, page = 0;
    std::vector<int> entry_events;
    std::vector<std::string> log;
    int deleted_id = 0;
};
Calls g_calls;

std::string join(const std::vector<std::string> &fields)
{
    std::string s;
    for (size_t i = 0; i < fields.size(); i++)
        s += (i ? "\t" : "") + fields[i];
    return s;
}

std::string message(int sub_code, const std::string &rest)
{
    std::string m = "\x0fu";
    m += (char)sub_code;
    return m + rest;
}

// Sends the message from a buffer of exactly its length (no NUL after it):
// a read past the end is caught by the address checker.
void send(const std::string &m)
{
    std::vector<char> exact(m.begin(), m.end());
    trn_handle_tourney_message(exact.data(), (int)exact.size());
}

void send(int sub_code, const std::string &rest)
{
    send(message(sub_code, rest));
}

std::vector<std::string> full_record()
{
    return {"Director", "Text one", "Text two", "Spring Pairs", "A long evening", "15", "1", "7",
            "0", "y", "Y", "Y", "Ann~Bob", "13", "14", "8", "16", "40", "0", "24", "20", "3",
            "22", "TeamA~n~s~e~w~TeamB~n~s~e~w", "1", "0", "Y", "C", "5\b1\b", "S", "25",
            "Club members", "Open", "150", "Y", "Y", "N", "4"};
}

void send_record(int id, const std::vector<std::string> &fields)
{
    send(1, std::to_string(id) + "\t" + join(fields));
}

int counters_total()
{
    return g_trn_tourneys_running + g_trn_tourneys_waiting + g_trn_team_matches_running +
           g_trn_team_matches_waiting;
}

class TrnRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls = Calls();
        g_net_own_player = OWN;
        std::snprintf(g_srv_player_names[OWN], SRV_NAME_SIZE, "Alice");
        g_srv_initial_load = 0;
        g_trn_host_rights = g_trn_match_result_flag = 0;
        TrnRecordEffects &e = g_trn_record_effects;
        e = TrnRecordEffects();
        e.repaint_current = [] { g_calls.repaint++; };
        e.log_line = [](const char *text) { g_calls.log.push_back(text); };
        e.first_record = [] { g_calls.first++; };
        e.record_modified = [](TourneyRecord *) { g_calls.modified++; };
        e.list_changed = [] { g_calls.list++; };
        e.record_deleted = [](TourneyRecord *t) {
            g_calls.deleted++;
            g_calls.deleted_id = t->id; // still valid while the hook runs
        };
        e.desk_closed = [](TourneyRecord *) { g_calls.desk_closed++; };
        e.registration_closed = [](TourneyRecord *) { g_calls.registration_closed++; };
        e.chat_opened = [](TourneyRecord *) { g_calls.chat++; };
        e.standings = [](TourneyRecord *) { g_calls.standings++; };
        e.page = [](const char *, int) { g_calls.page++; };
        e.entry_event = [](int sub, const char *, int) { g_calls.entry_events.push_back(sub); };
    }
    void TearDown() override
    {
        trn_free_tourney_records();
        trn_free_option_items();
        g_trn_record_effects = TrnRecordEffects();
        g_srv_player_names[OWN][0] = '\0';
        g_net_own_player = 0;
    }
};

// Catches fields read into the wrong member, a lost or shifted field, the
// derived flags read from the wrong field or the wrong letter.
TEST_F(TrnRecords, A38FieldRecordFillsEveryField)
{
    send_record(41, full_record());
    TourneyRecord *t = trn_find_tourney(41);
    ASSERT_NE(nullptr, t);
    EXPECT_STREQ("Director", t->host);
    EXPECT_STREQ("Text one", t->text1);
    EXPECT_STREQ("Text two", t->text2);
    EXPECT_STREQ("Spring Pairs", t->name);
    EXPECT_STREQ("A long evening", t->description);
    EXPECT_EQ(15, t->start_minutes);
    EXPECT_EQ(1, t->kind);
    EXPECT_EQ(7, t->scoring);
    EXPECT_EQ(0, t->run_state);
    EXPECT_EQ(1, t->desk_open); // 'y' counts in either case
    EXPECT_EQ(1, t->registration_open);
    EXPECT_EQ(1, t->undo_allowed);
    EXPECT_STREQ("Ann~Bob", t->directors);
    EXPECT_EQ(13, t->setting13);
    EXPECT_EQ(14, t->setting14);
    EXPECT_EQ(8, t->setting15);
    EXPECT_EQ(16, t->setting16);
    EXPECT_EQ(40, t->setting17);
    EXPECT_EQ(1, t->clocked);
    EXPECT_EQ(24, t->boards);
    EXPECT_EQ(20, t->setting20);
    EXPECT_EQ(3, t->boards_per_round);
    EXPECT_EQ(22, t->setting22);
    EXPECT_STREQ("TeamA~n~s~e~w~TeamB~n~s~e~w", t->teams);
    EXPECT_EQ(1, t->kibitzers_allowed);
    EXPECT_EQ(0, t->kibitzers_talk);
    EXPECT_EQ(1, t->barometer);
    EXPECT_EQ(2, t->event_letter);
    EXPECT_STREQ("5\b1\b", t->options);
    EXPECT_EQ(1, t->swiss);
    EXPECT_EQ(0, t->survivor);
    EXPECT_EQ(25, t->survivor_cut);
    EXPECT_STREQ("Club members", t->text31);
    EXPECT_STREQ("Open", t->type_text);
    EXPECT_STREQ("150", t->entry_fee);
    EXPECT_EQ(1, t->chat_players);
    EXPECT_EQ(1, t->chat_kibitzers);
    EXPECT_EQ(0, t->dummy_sees_defenders);
    EXPECT_STREQ("4", t->flags);
    // What a new record starts with.
    EXPECT_EQ(0, t->my_state);
    EXPECT_EQ(-1, t->my_pair_id);
    EXPECT_STREQ("0", t->standing_score);
    EXPECT_STREQ("1", t->standing_rank);
    EXPECT_STREQ("0 pairs", t->standing_pairs);
    EXPECT_EQ(nullptr, t->desk_first);
    EXPECT_EQ(nullptr, t->pairs_first);
    EXPECT_EQ(1, g_trn_tourneys_waiting);
    EXPECT_EQ(1, counters_total());
}

// Catches the other letters of the derived fields being misread.
TEST_F(TrnRecords, DerivedFieldsFollowTheirLetters)
{
    struct Case {
        int field;
        const char *value;
        int TourneyRecord::*member;
        int expected;
    } cases[] = {
        {29, "A", &TourneyRecord::survivor, 1}, {29, "A", &TourneyRecord::swiss, 0},
        {27, "F", &TourneyRecord::event_letter, 1}, {27, "E", &TourneyRecord::event_letter, 3},
        {27, "X", &TourneyRecord::event_letter, 0}, {18, "2", &TourneyRecord::clocked, 0},
        {36, "Y", &TourneyRecord::dummy_sees_defenders, 1}, {11, "y", &TourneyRecord::undo_allowed, 0},
    };
    int id = 100;
    for (const Case &c : cases) {
        std::vector<std::string> f = full_record();
        f[(size_t)c.field] = c.value;
        send_record(++id, f);
        EXPECT_EQ(c.expected, trn_find_tourney(id)->*c.member) << "field " << c.field << " " << c.value;
    }
}

// Catches missing fields left with stale or garbage values, or a short
// message read past its end.
TEST_F(TrnRecords, A10FieldRecordLeavesTheRestEmpty)
{
    send_record(5, {"Host", "t1", "t2", "Teams", "Desc", "5", "2", "0", "1", "Y"});
    TourneyRecord *t = trn_find_tourney(5);
    ASSERT_NE(nullptr, t);
    EXPECT_STREQ("Teams", t->name);
    EXPECT_EQ(2, t->kind);
    EXPECT_EQ(1, t->run_state);
    EXPECT_EQ(1, t->desk_open);
    EXPECT_EQ(0, t->registration_open);
    EXPECT_EQ(0, t->undo_allowed);
    EXPECT_STREQ("", t->directors);
    EXPECT_EQ(0, t->setting17);
    EXPECT_EQ(0, t->boards);
    EXPECT_STREQ("", t->teams);
    EXPECT_STREQ("", t->options);
    EXPECT_STREQ("", t->text31);
    EXPECT_STREQ("", t->type_text);
    EXPECT_STREQ("", t->entry_fee);
    EXPECT_STREQ("", t->flags);
    EXPECT_EQ(0, t->swiss + t->survivor + t->barometer + t->chat_players + t->chat_kibitzers);
    EXPECT_EQ(0, t->event_letter);
    EXPECT_EQ(1, t->dummy_sees_defenders); // not 'N'
    EXPECT_EQ(1, g_trn_team_matches_running);
}

// Catches an over-long field overflowing its member, or its rest being
// read as the next field (every later field would shift).
TEST_F(TrnRecords, OverlongFieldsAreCutAndTheNextFieldStillLands)
{
    std::vector<std::string> f = full_record();
    f[0] = std::string(25, 'h');
    f[3] = std::string(350, 'n');
    f[4] = std::string(1000, 'd');
    f[23] = std::string(250, 't');
    f[33] = "123456789012";
    f[37] = std::string(40, '7');
    send_record(9, f);
    TourneyRecord *t = trn_find_tourney(9);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(std::string(11, 'h'), t->host);
    EXPECT_EQ(std::string(100, 'n'), t->name);
    EXPECT_EQ(std::string(300, 'd'), t->description);
    EXPECT_EQ(15, t->start_minutes); // field 5 after the 1000 characters
    EXPECT_EQ(std::string(199, 't'), t->teams);
    EXPECT_EQ(1, t->kibitzers_allowed); // field 24 after the cut teams
    EXPECT_STREQ("123456789", t->entry_fee);
    EXPECT_EQ(1, t->chat_players);
    EXPECT_EQ(std::string(19, '7'), t->flags);

    char out[TRN_FIELD_SIZE];
    const std::string text = std::string(400, 'x') + "\tnext";
    const char *rest = trn_read_field(text.data(), text.data() + text.size(), out, sizeof out);
    EXPECT_EQ(300u, std::strlen(out));
    EXPECT_STREQ("next", std::string(rest, text.data() + text.size() - rest).c_str());
}

// Catches a record message resetting the user's own state, partner, pair,
// lists or running values, or moving the record between counters.
TEST_F(TrnRecords, AnUpdateKeepsTheUsersOwnStateAndLists)
{
    send_record(3, full_record());
    send(104, "3\tCarol\tA100");
    send(111, "3\t17\tBob\tALICE\t");
    TourneyRecord *t = trn_find_tourney(3);
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(2, t->my_state);
    t->round = 4; // running values kept by the progress events
    t->table_number = 6;

    std::vector<std::string> f = full_record();
    f[3] = "Renamed";
    f[6] = "2";
    f[8] = "1";
    send_record(3, f);
    ASSERT_EQ(t, trn_find_tourney(3));
    EXPECT_STREQ("Renamed", t->name);
    EXPECT_EQ(2, t->kind);
    EXPECT_EQ(1, t->run_state);
    EXPECT_EQ(2, t->my_state);
    EXPECT_EQ(17, t->my_pair_id);
    EXPECT_STREQ("Bob", t->partner_name);
    EXPECT_EQ(4, t->round);
    EXPECT_EQ(6, t->table_number);
    ASSERT_NE(nullptr, t->desk_first);
    EXPECT_STREQ("Carol", t->desk_first->name);
    EXPECT_EQ(1, t->desk_count);
    EXPECT_EQ(1, t->pair_count);
    EXPECT_EQ(1, g_trn_tourneys_waiting); // counted as made
    EXPECT_EQ(1, counters_total());
    EXPECT_EQ(0, g_calls.modified); // not the current record
    EXPECT_EQ((std::vector<std::string>{"Tourney creation id=3", "Tourney modification id=3"}),
              g_calls.log);
}

// Catches counters that drift: moved by a record message, moved twice by a
// second start, or decreased from another counter than the one that holds
// the record at its deletion.
TEST_F(TrnRecords, CountersMoveOnlyOnTheRunStateAndStartMessages)
{
    std::vector<std::string> f = full_record(); // pairs, waiting
    send_record(1, f);
    f[6] = "2";
    send_record(2, f); // team match, waiting
    send_record(3, f);
    EXPECT_EQ(1, g_trn_tourneys_waiting);
    EXPECT_EQ(2, g_trn_team_matches_waiting);

    f[8] = "1";
    send_record(1, f); // now says team match, running: no counter moves
    EXPECT_EQ(1, g_trn_tourneys_waiting);
    EXPECT_EQ(0, g_trn_tourneys_running + g_trn_team_matches_running);

    send(3, "1\t1\t");
    EXPECT_EQ(0, g_trn_tourneys_waiting);
    EXPECT_EQ(1, g_trn_tourneys_running);

    send(4, "2");
    send(4, "2"); // a second start counts nothing more
    EXPECT_EQ(1, g_trn_team_matches_running);
    EXPECT_EQ(1, g_trn_team_matches_waiting);
    EXPECT_EQ(0, trn_find_tourney(2)->start_minutes);

    send(3, "3\t4\tdone"); // waiting straight to finished
    EXPECT_EQ(2, g_trn_team_matches_running);
    EXPECT_EQ(0, g_trn_team_matches_waiting);
    send(3, "3\t0\t12"); // back to waiting, with the minutes to start
    EXPECT_EQ(12, trn_find_tourney(3)->start_minutes);
    EXPECT_EQ(1, g_trn_team_matches_waiting);

    send(2, "1");
    send(2, "2");
    send(2, "3");
    EXPECT_EQ(nullptr, g_trn_first);
    EXPECT_EQ(nullptr, g_trn_last);
    EXPECT_EQ(0, g_trn_tourneys_running);
    EXPECT_EQ(0, g_trn_tourneys_waiting);
    EXPECT_EQ(0, g_trn_team_matches_running);
    EXPECT_EQ(0, g_trn_team_matches_waiting);
}

// Catches a message for an unknown id touching another record, a counter or
// a window, or creating a record; and id 0 making a record nobody finds.
TEST_F(TrnRecords, UnknownIdsChangeNothing)
{
    send_record(1, full_record());
    send(104, "1\tCarol\tA1");
    send(111, "1\t5\tDan\tEve\t");
    g_srv_current_tourney = trn_find_tourney(1);
    unsigned char before[sizeof(TourneyRecord)];
    std::memcpy(before, trn_find_tourney(1), sizeof before);
    g_calls = Calls();
    const char *rests[] = {"99",        "99\t1\t0", "99",       "99\tN", "99\tN",
                           "99",        "99\tCarol", "99\t6\tAlice\tBob\t", "99\t5",
                           "99",        "99\t1\t2\t3\t4"};
    const int subs[] = {2, 3, 4, 9, 10, 12, 105, 111, 112, 124, 126};
    for (size_t i = 0; i < sizeof subs / sizeof subs[0]; i++)
        send(subs[i], rests[i]);
    send(104, "99\tAlice\tA1");
    send_record(0, full_record());
    EXPECT_EQ(0, std::memcmp(before, trn_find_tourney(1), sizeof before));
    EXPECT_EQ(g_trn_first, g_trn_last);
    EXPECT_EQ(1, counters_total());
    EXPECT_EQ(0, g_calls.repaint + g_calls.list + g_calls.deleted + g_calls.desk_closed +
                     g_calls.registration_closed + g_calls.chat + g_calls.standings);
    g_srv_current_tourney = nullptr;
}

// Catches the own name missed in another case or as the partner, the
// payment text overflowing, a removal by exact case only, and the own pair's
// removal leaving the user registered.
TEST_F(TrnRecords, DeskAndPairListsFollowTheOwnName)
{
    send_record(2, full_record());
    TourneyRecord *t = trn_find_tourney(2);
    send(104, "2\tBob\tC12345678901");
    EXPECT_EQ(0, t->my_state);
    send(104, "2\taLiCe");
    EXPECT_EQ(1, t->my_state);
    ASSERT_NE(nullptr, t->desk_last);
    EXPECT_STREQ("C1234567", t->desk_first->payment);
    EXPECT_STREQ("", t->desk_last->payment);
    EXPECT_EQ(2, t->desk_count);
    send(105, "2\tBOB");
    EXPECT_EQ(1, t->desk_count);
    EXPECT_STREQ("aLiCe", t->desk_first->name);
    EXPECT_EQ(t->desk_first, t->desk_last);

    send(111, "2\t8\tCarol\tDan\t");
    EXPECT_EQ(-1, t->my_pair_id);
    send(111, "2\t9\tBob\talice\tx");
    EXPECT_EQ(2, t->my_state);
    EXPECT_EQ(9, t->my_pair_id);
    EXPECT_STREQ("Bob", t->partner_name);
    EXPECT_EQ(2, t->pair_count);
    send(112, "2\t8");
    EXPECT_EQ(2, t->my_state); // another pair left
    send(112, "2\t9");
    EXPECT_EQ(0, t->my_state);
    EXPECT_EQ(-1, t->my_pair_id);
    EXPECT_STREQ("", t->partner_name);
    EXPECT_EQ(0, t->pair_count);
    EXPECT_EQ(nullptr, t->pairs_first);
    EXPECT_EQ(nullptr, t->pairs_last);
}

// Catches the current and viewed record or a painted row of the lobby's
// list left pointing at freed memory, and
// the dialogs' hook running after the record is gone.
TEST_F(TrnRecords, DeletingTheCurrentRecordClearsEveryPointerToIt)
{
    send_record(1, full_record());
    send_record(2, full_record());
    send(104, "2\tAlice\tA1");
    g_srv_current_tourney = g_trn_viewed_tourney = trn_find_tourney(2);
    g_lobby_row_tourneys[3] = trn_find_tourney(2); // a painted row of the list
    g_lobby_row_tourneys[4] = trn_find_tourney(1);
    send(2, "2");
    EXPECT_EQ(nullptr, g_lobby_row_tourneys[3]);
    EXPECT_EQ(g_trn_first, g_lobby_row_tourneys[4]);
    g_lobby_row_tourneys[4] = nullptr;
    EXPECT_EQ(1, g_calls.deleted);
    EXPECT_EQ(2, g_calls.deleted_id);
    EXPECT_EQ(nullptr, g_srv_current_tourney);
    EXPECT_EQ(nullptr, g_trn_viewed_tourney);
    EXPECT_EQ(g_trn_first, g_trn_last);
    EXPECT_EQ(nullptr, g_trn_first->next);
    EXPECT_EQ(nullptr, g_trn_first->prev);
}

// Catches the closing hooks firing without a change, and the flag read
// from the wrong byte.
TEST_F(TrnRecords, DeskAndRegistrationCloseOnlyFromOpen)
{
    send_record(1, full_record()); // both open
    send(9, "1\tn");
    send(9, "1\tN");
    EXPECT_EQ(1, g_calls.desk_closed);
    send(9, "1\ty");
    EXPECT_EQ(1, trn_find_tourney(1)->desk_open);
    send(10, "1\tNo");
    send(10, "1");
    EXPECT_EQ(1, g_calls.registration_closed);
    EXPECT_EQ(0, trn_find_tourney(1)->registration_open);
}

// Catches items of a replaced category kept or the others reordered, an
// incomplete group added, and byte 8 not taken as a separator.
TEST_F(TrnRecords, OptionItemsReplaceTheirCategory)
{
    send(20, "1\t10\t2\tLabel A\tsecond\tprompt A\t11\t0\tLabel B\tsec\tpr B");
    send(20, "2\b20\b3\bL C\bx\bp C\t21\t9\tL E\tx\tp E");
    send(20, "1\t12\t9\t" + std::string(150, 'l') + "\ts\tp D\t13\t2");
    std::vector<int> ids;
    for (TourneyOptionItem *o = g_trn_option_items; o; o = o->next)
        ids.push_back(o->id);
    EXPECT_EQ((std::vector<int>{20, 21, 12}), ids);
    TourneyOptionItem *c = g_trn_option_items;
    EXPECT_EQ('2', c->category);
    EXPECT_EQ('3', c->input_kind);
    EXPECT_STREQ("L C", c->label);
    EXPECT_STREQ("p C", c->prompt);
    TourneyOptionItem *d = c->next->next;
    EXPECT_EQ(c->next, d->prev);
    EXPECT_EQ('1', d->category);
    EXPECT_EQ(std::string(99, 'l'), d->label);
    EXPECT_EQ(0, d->selected);
    EXPECT_STREQ("", d->value);
}

// Catches a bare option-items message (no category byte) read one byte past
// its end, or taken as a category that wipes or adds items; it is refused
// with a log line. The message sits in a buffer of exactly its three bytes.
TEST_F(TrnRecords, ABareOptionItemsMessageIsRefused)
{
    send(20, "1\t10\t2\tLabel A\tsecond\tprompt A");
    send(message(20, ""));
    ASSERT_NE(nullptr, g_trn_option_items);
    EXPECT_EQ(10, g_trn_option_items->id);
    EXPECT_EQ(nullptr, g_trn_option_items->next);
    EXPECT_EQ((std::vector<std::string>{"Tourney option items without a category ignored"}), g_calls.log);
}

// Catches sub-codes routed to the wrong place: the entry and progress
// events go to their hook (7 and 8 even for an unknown id), the small flags
// change only what they name, the current record is repainted.
TEST_F(TrnRecords, SmallSubCodesAndTheEntryHook)
{
    send_record(1, full_record());
    TourneyRecord *t = trn_find_tourney(1);
    for (int sub : {7, 8})
        send(sub, "99\tNo room");
    for (int sub : {119, 120, 121, 125})
        send(sub, "1\t2\t3");
    send(100, "1");
    EXPECT_EQ((std::vector<int>{7, 8, 119, 120, 121, 125}), g_calls.entry_events);
    EXPECT_EQ(1, g_calls.page);
    EXPECT_EQ(0, t->play_done);

    g_srv_current_tourney = t;
    send(123, "");
    EXPECT_EQ(1, t->play_done);
    send(15, "");
    EXPECT_EQ(1, g_trn_host_rights);
    send(19, "\x03");
    EXPECT_EQ(2, g_trn_match_result_flag);
    send(18, std::string("\x01\x01") + "1");
    EXPECT_EQ(1, t->substitute_flag);
    send(18, std::string("\x01\x02") + "1");
    EXPECT_EQ(0, t->substitute_flag);
    send(12, "1");
    EXPECT_EQ(1, t->chat_open);
    send(126, "1\t3\t12 pairs\t55.2\t%");
    EXPECT_STREQ("3", t->standing_rank);
    EXPECT_STREQ("12 pairs", t->standing_pairs);
    EXPECT_STREQ("55.2%", t->standing_score);
    send(124, "1");
    EXPECT_EQ(2, t->my_state);
    EXPECT_EQ(3, g_calls.repaint); // 12, 126, 124 by the current id
    send_record(2, full_record());
    send(124, "2");
    EXPECT_EQ(3, g_calls.repaint);
    g_srv_current_tourney = nullptr;
}

// Catches the first-load step repeated or skipped.
TEST_F(TrnRecords, TheFirstRecordAfterLoginEndsTheInitialLoad)
{
    g_srv_initial_load = 1;
    send_record(1, full_record());
    send_record(2, full_record());
    EXPECT_EQ(2, g_srv_initial_load);
    EXPECT_EQ(1, g_calls.first);
    g_srv_initial_load = 0;
}

// Catches the session end leaving records, entries or items (the leak
// check of the native build) or stale list heads, counters and pointers.
TEST_F(TrnRecords, TheSessionEndFreesEverything)
{
    for (int id = 1; id <= 3; id++) {
        send_record(id, full_record());
        send(104, std::to_string(id) + "\tAlice\tA1");
        send(104, std::to_string(id) + "\tBob");
        send(111, std::to_string(id) + "\t4\tBob\tCarol\t");
    }
    send(20, "1\t10\t2\tLabel A\tsecond\tprompt A");
    g_srv_current_tourney = g_trn_viewed_tourney = g_trn_last;
    trn_free_tourney_records();
    trn_free_option_items();
    EXPECT_EQ(nullptr, g_trn_first);
    EXPECT_EQ(nullptr, g_trn_last);
    EXPECT_EQ(nullptr, g_trn_option_items);
    EXPECT_EQ(nullptr, g_srv_current_tourney);
    EXPECT_EQ(nullptr, g_trn_viewed_tourney);
    EXPECT_EQ(0, counters_total());
    EXPECT_EQ(nullptr, trn_find_tourney(1));
}

} // namespace
