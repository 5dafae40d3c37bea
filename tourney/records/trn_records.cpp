// The tournament records and their messages (trn_records.h).
#include "tourney/records/trn_records.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/util_list.h"

// Keeps the list of tournament records in step with the server's messages.
// trn_handle_tourney_message reads the sub-code, then forwards the message, sets a global, or
// finds a record by id and hands it to a helper that reads the TAB-separated fields through a
// Reader. A helper changes the record, its desk or pair list and the counters, and then calls the
// matching hook in g_trn_record_effects; a delete calls its record_deleted hook first. The list
// g_trn_first to g_trn_last owns the records. The current record, the viewed record and the lobby
// rows are plain pointers into it, so they must be cleared whenever a record is freed.
TourneyRecord *g_trn_first, *g_trn_last;
TourneyRecord *g_trn_viewed_tourney;
TourneyOptionItem *g_trn_option_items;
int g_trn_tourneys_running, g_trn_tourneys_waiting, g_trn_team_matches_running,
    g_trn_team_matches_waiting;
int g_trn_host_rights;
int g_trn_match_result_flag;
int g_trn_last_result_key;
int g_trn_last_update_time;
TrnRecordEffects g_trn_record_effects;

TourneyRecord *trn_find_tourney(int id)
{
    if (id == 0)
        return nullptr;
    for (TourneyRecord *t = g_trn_first; t; t = t->next)
        if (t->id == id)
            return t;
    return nullptr;
}

void trn_free_desk_list(TourneyRecord *tourney)
{
    if (!tourney)
        return;
    for (TourneyDeskEntry *e = tourney->desk_first; e;) {
        // The link is saved first because e->next can't be read once the entry is deleted.
        TourneyDeskEntry *next = e->next;
        delete e;
        e = next;
    }
    // desk_count keeps its old value. The callers here delete the record soon afterwards; a caller
    // that keeps the record has to reset the count too.
    tourney->desk_first = tourney->desk_last = nullptr;
}

void trn_free_pair_list(TourneyRecord *tourney)
{
    if (!tourney)
        return;
    for (TourneyPairEntry *e = tourney->pairs_first; e;) {
        TourneyPairEntry *next = e->next;
        delete e;
        e = next;
    }
    tourney->pairs_first = tourney->pairs_last = nullptr;
}

void trn_free_option_items()
{
    for (TourneyOptionItem *o = g_trn_option_items; o;) {
        TourneyOptionItem *next = o->next;
        delete o;
        o = next;
    }
    g_trn_option_items = nullptr;
}

// Runs no effect hook, unlike delete_record, so windows that show a record are not told from here.
void trn_free_tourney_records()
{
    for (TourneyRecord *t = g_trn_first; t;) {
        TourneyRecord *next = t->next;
        trn_free_desk_list(t);
        trn_free_pair_list(t);
        delete t;
        t = next;
    }
    g_trn_first = g_trn_last = nullptr;
    // Each row is taken by reference, so the null is written into the array itself and not into a
    // copy.
    for (TourneyRecord *&row : g_lobby_row_tourneys)
        row = nullptr;
    g_srv_current_tourney = nullptr;
    g_trn_viewed_tourney = nullptr;
    // The counters are zeroed in one go, which is why the loop above doesn't count each record
    // out.
    g_trn_tourneys_running = g_trn_tourneys_waiting = 0;
    g_trn_team_matches_running = g_trn_team_matches_waiting = 0;
}

const char *trn_read_field(const char *text, const char *end, char *out, int out_size)
{
    int n = 0;
    while (text < end && *text != '\t' && *text != '\0') {
        // When out is full the loop still moves text on, so the cut-off tail isn't taken for the
        // next field. With out_size 4, "ABCDE", TAB, "F" stores "ABC" and returns the position of
        // 'F'.
        if (n < out_size - 1)
            out[n++] = *text;
        text++;
    }
    if (out_size > 0)
        out[n] = '\0';
    // Only a TAB is stepped over. A NUL stays where it is, so further reads give empty fields and
    // Reader::at_end stays true.
    if (text < end && *text == '\t')
        text++;
    return text;
}

namespace {

// The message's bytes from pos to its end (a NUL inside ends it too).
struct Reader {
    // Points into the caller's message, which is not copied, so the buffer must outlive the
    // Reader.
    const char *pos;
    const char *end;

    bool at_end() const { return pos >= end || *pos == '\0'; }
    // The next field, cut at the wire width and then at out_size - 1.
    void field(char *out, int out_size)
    {
        char wire[TRN_FIELD_SIZE];
        pos = trn_read_field(pos, end, wire, sizeof wire);
        copy(out, out_size, wire);
    }
    static void copy(char *out, int out_size, const char *text)
    {
        // snprintf cuts the text to fit and ends it with a NUL. The "%s" keeps a percent sign in
        // server text from being taken as a format. The two buffers must not overlap.
        std::snprintf(out, (size_t)out_size, "%s", text);
    }
};

// A decimal number of a field: optional sign and digits, held to the int
// range; 0 for anything else.
int number(const char *text)
{
    // strtoll stops at the first character that doesn't belong to the number: "12abc" gives 12, ""
    // and "abc" give 0. It holds overlong input at the long long limits, so even thirty digits end
    // up as INT_MAX below.
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return (int)v;
}

bool is_yes(const char *field)
{
    // An empty field starts with its NUL and so counts as no. The other 'Y' fields in fill_record
    // accept the capital letter only.
    return field[0] == 'Y' || field[0] == 'y';
}

bool names_equal(const char *a, const char *b)
{
    // Folds only the ASCII letters a to z, whatever the locale. Names of different length part
    // where one has its NUL and the other a character.
    for (;; a++, b++) {
        char x = *a >= 'a' && *a <= 'z' ? (char)(*a - 32) : *a;
        char y = *b >= 'a' && *b <= 'z' ? (char)(*b - 32) : *b;
        if (x != y)
            return false;
        if (x == '\0')
            return true;
    }
}

bool is_own_name(const char *name)
{
    const char *own = srv_player_name(g_net_own_player);
    // An empty name matches nothing. Otherwise the empty partner of an individual entry would pass
    // for the user while the own name is still empty.
    return name[0] && own[0] && names_equal(name, own);
}

int *counter_of(int kind, int running)
{
    // Kind 2 selects the team match counters and every other kind the tournament counters; any
    // nonzero running value selects the running one.
    if (kind == 2)
        return running ? &g_trn_team_matches_running : &g_trn_team_matches_waiting;
    return running ? &g_trn_tourneys_running : &g_trn_tourneys_waiting;
}

// The record is counted in exactly one counter; it remembers which, so that
// a later change of its kind or run state uncounts it from the right one.
void count_in(TourneyRecord *t, int delta)
{
    *counter_of(t->counted_kind, t->counted_running) += delta;
}

void move_counter(TourneyRecord *t, int running)
{
    // Compares whether it runs, not the exact state: going from state 1 to state 4 passes 1 both
    // times and changes nothing.
    if (t->counted_running == running)
        return;
    // The record has to leave its old counter before counted_running changes, since count_in picks
    // the counter from that field. A waiting tournament that starts takes one from
    // g_trn_tourneys_waiting and adds one to g_trn_tourneys_running.
    count_in(t, -1);
    t->counted_running = running;
    count_in(t, +1);
}

// The decimal id that starts at pos, up to the first TAB.
int read_id(Reader &r)
{
    char text[TRN_FIELD_SIZE];
    // Takes the id and its TAB, which leaves r at the first field that the handlers read.
    r.field(text, sizeof text);
    return number(text);
}

void fill_record(TourneyRecord *t, Reader &r)
{
    // All fields are collected before they are interpreted, so a short message leaves the missing
    // ones empty. Empty text fields then clear the record's text and empty numbers become 0.
    char f[TRN_RECORD_FIELDS][TRN_FIELD_SIZE];
    for (int i = 0; i < TRN_RECORD_FIELDS; i++) {
        if (r.at_end())
            f[i][0] = '\0';
        else
            r.field(f[i], TRN_FIELD_SIZE);
    }
    Reader::copy(t->host, sizeof t->host, f[0]);
    Reader::copy(t->text1, sizeof t->text1, f[1]);
    Reader::copy(t->text2, sizeof t->text2, f[2]);
    Reader::copy(t->name, sizeof t->name, f[3]);
    Reader::copy(t->description, sizeof t->description, f[4]);
    t->start_minutes = number(f[5]);
    t->kind = number(f[6]);
    t->scoring = number(f[7]);
    t->run_state = number(f[8]);
    t->desk_open = is_yes(f[9]);
    t->registration_open = is_yes(f[10]);
    t->undo_allowed = f[11][0] == 'Y';
    Reader::copy(t->directors, sizeof t->directors, f[12]);
    t->setting13 = number(f[13]);
    t->setting14 = number(f[14]);
    t->setting15 = number(f[15]);
    t->setting16 = number(f[16]);
    t->setting17 = number(f[17]);
    // An empty field also reads as 0, so a record is clocked unless field 18 holds a nonzero
    // number.
    t->clocked = number(f[18]) == 0;
    t->boards = number(f[19]);
    t->setting20 = number(f[20]);
    t->boards_per_round = number(f[21]);
    t->setting22 = number(f[22]);
    Reader::copy(t->teams, sizeof t->teams, f[23]);
    t->kibitzers_allowed = number(f[24]);
    t->kibitzers_talk = number(f[25]);
    t->barometer = f[26][0] == 'Y';
    t->event_letter = f[27][0] == 'F' ? 1 : f[27][0] == 'C' ? 2 : f[27][0] == 'E' ? 3 : 0;
    Reader::copy(t->options, sizeof t->options, f[28]);
    // Both flags come from the same letter, so at most one of swiss and survivor is set.
    t->swiss = f[29][0] == 'S';
    t->survivor = f[29][0] == 'A';
    t->survivor_cut = number(f[30]);
    Reader::copy(t->text31, sizeof t->text31, f[31]);
    Reader::copy(t->type_text, sizeof t->type_text, f[32]);
    Reader::copy(t->entry_fee, sizeof t->entry_fee, f[33]);
    t->chat_players = f[34][0] == 'Y';
    t->chat_kibitzers = f[35][0] == 'Y';
    // The default is the other way round from the 'Y' flags: a missing field gives 1.
    t->dummy_sees_defenders = f[36][0] != 'N';
    Reader::copy(t->flags, sizeof t->flags, f[37]);
    t->updated = g_trn_last_update_time;
}

void create_or_modify(int id, Reader &r)
{
    TourneyRecord *t = trn_find_tourney(id);
    // Remembered now because t is about to be replaced by the new record and no longer tells the
    // two cases apart.
    const bool created = t == nullptr;
    if (created) {
        if (id == 0)
            return; // 0 marks "no tournament" for the tables
        // The parentheses zero the whole record, so its lists, counts and flags start empty and
        // only the nonzero defaults need setting below.
        t = new (std::nothrow) TourneyRecord();
        if (!t)
            return;
        t->id = id;
        t->my_pair_id = -1;
        Reader::copy(t->standing_score, sizeof t->standing_score, "0");
        Reader::copy(t->standing_rank, sizeof t->standing_rank, "1");
        Reader::copy(t->standing_pairs, sizeof t->standing_pairs, "0 pairs");
    }
    // Overwrites only what the message carries. On a modification the desk and pair lists,
    // my_state and the standings stay as they were.
    fill_record(t, r);
    if (created) {
        list_append(g_trn_first, g_trn_last, t);
        // Must follow fill_record, which supplies the kind and run state that choose the counter.
        t->counted_kind = t->kind;
        t->counted_running = t->run_state != 0;
        count_in(t, +1);
    }
    const TrnRecordEffects &fx = g_trn_record_effects;
    if (fx.log_line) {
        char line[64];
        std::snprintf(line, sizeof line, created ? "Tourney creation id=%i" : "Tourney modification id=%i",
                      id);
        fx.log_line(line);
    }
    // Moving the value from 1 to 2 lets first_record run for one record message only, until
    // something sets it back to 1. It is changed before the hook is called.
    if (g_srv_initial_load == 1) {
        g_srv_initial_load = 2;
        if (fx.first_record)
            fx.first_record();
    }
    if (!created && t == g_srv_current_tourney && fx.record_modified)
        fx.record_modified(t);
    if (fx.list_changed)
        fx.list_changed();
}

void delete_record(TourneyRecord *t)
{
    const TrnRecordEffects &fx = g_trn_record_effects;
    if (fx.record_deleted)
        fx.record_deleted(t);
    count_in(t, -1);
    list_unlink(g_trn_first, g_trn_last, t);
    // Nothing may keep pointing at the freed record.
    if (g_srv_current_tourney == t)
        g_srv_current_tourney = nullptr;
    if (g_trn_viewed_tourney == t)
        g_trn_viewed_tourney = nullptr;
    for (TourneyRecord *&row : g_lobby_row_tourneys)
        if (row == t)
            row = nullptr;
    trn_free_desk_list(t);
    trn_free_pair_list(t);
    delete t;
    // Comes last, so a layout that walks the list no longer meets the deleted record.
    if (fx.list_changed)
        fx.list_changed();
}

void run_state(TourneyRecord *t, Reader &r)
{
    char state[TRN_FIELD_SIZE], text[TRN_FIELD_SIZE];
    r.field(state, sizeof state);
    r.field(text, sizeof text);
    // Kept for the hook, which gets both states after the record and the counters have changed.
    const int old_state = t->run_state;
    t->run_state = number(state);
    // The counters follow whether the record runs, whatever the states.
    move_counter(t, t->run_state != 0);
    // The second field counts as minutes only while the event waits: "0", TAB, "15" sets
    // start_minutes to 15, whereas a nonzero state leaves it alone.
    if (t->run_state == 0)
        t->start_minutes = number(text);
    t->updated = g_trn_last_update_time;
    if (g_trn_record_effects.run_state_changed)
        g_trn_record_effects.run_state_changed(t, old_state, t->run_state);
}

// The first character after the id's TAB, upper-cased, is 'Y'.
int yes_flag(const Reader &r)
{
    // The end is tested first because pos may stand just past the message. The flag is only looked
    // at, not consumed, and the result is exactly 0 or 1, which cases 9 and 10 compare against.
    return !r.at_end() && (*r.pos == 'Y' || *r.pos == 'y');
}

void desk_added(TourneyRecord *t, Reader &r)
{
    auto *e = new (std::nothrow) TourneyDeskEntry();
    if (!e)
        return;
    char wire[TRN_FIELD_SIZE];
    r.field(wire, sizeof wire);
    Reader::copy(e->name, sizeof e->name, wire);
    r.field(wire, sizeof wire);
    // Cut at 8 characters although the buffer has room for more: "A123456789" is kept as
    // "A1234567".
    Reader::copy(e->payment, TRN_PAYMENT_CHARS + 1, wire);
    // From here the list owns the entry; the hook below gets a pointer that lasts until the entry
    // is removed. Names already on the desk are not looked for, so a repeated name gets a second
    // entry.
    list_append(t->desk_first, t->desk_last, e);
    t->desk_count++;
    const int own = is_own_name(e->name);
    if (own)
        t->my_state = 1;
    if (g_trn_record_effects.desk_added)
        g_trn_record_effects.desk_added(t, e, own);
}

void desk_removed(TourneyRecord *t, Reader &r)
{
    char name[TRN_FIELD_SIZE];
    r.field(name, sizeof name);
    TourneyDeskEntry *e = t->desk_first;
    // Takes the first entry with that name, ignoring case; a later one of the same name stays.
    // With no match the message changes nothing, not even the count.
    while (e && !names_equal(e->name, name))
        e = e->next;
    if (!e)
        return;
    list_unlink(t->desk_first, t->desk_last, e);
    t->desk_count--;
    // The entry is already off the list but still allocated, because the hook reads its name.
    if (g_trn_record_effects.desk_removed)
        g_trn_record_effects.desk_removed(t, e->name);
    delete e;
}

void pair_added(TourneyRecord *t, Reader &r)
{
    auto *e = new (std::nothrow) TourneyPairEntry();
    if (!e)
        return;
    char wire[TRN_FIELD_SIZE];
    r.field(wire, sizeof wire);
    e->pair_id = number(wire);
    r.field(wire, sizeof wire);
    Reader::copy(e->player, sizeof e->player, wire);
    r.field(wire, sizeof wire);
    Reader::copy(e->partner, sizeof e->partner, wire);
    list_append(t->pairs_first, t->pairs_last, e);
    t->pair_count++;
    // Being in a pair overrides the desk state 1. Pairs of other users only join the list.
    if (is_own_name(e->player) || is_own_name(e->partner)) {
        t->my_state = 2;
        t->my_pair_id = e->pair_id;
        // Stores whichever name isn't the user's own. For an individual entry under the own name
        // this is the empty partner.
        Reader::copy(t->partner_name, sizeof t->partner_name,
                     is_own_name(e->player) ? e->partner : e->player);
    }
    if (g_trn_record_effects.pair_added)
        g_trn_record_effects.pair_added(t, e);
}

void pair_removed(TourneyRecord *t, Reader &r)
{
    char wire[TRN_FIELD_SIZE];
    r.field(wire, sizeof wire);
    const int pair_id = number(wire);
    TourneyPairEntry *e = t->pairs_first;
    while (e && e->pair_id != pair_id)
        e = e->next;
    if (!e)
        return;
    list_unlink(t->pairs_first, t->pairs_last, e);
    // The names are checked while the entry still exists. Only the removal of the own pair resets
    // the user's state.
    if (is_own_name(e->player) || is_own_name(e->partner)) {
        t->my_state = 0;
        t->my_pair_id = -1;
        t->partner_name[0] = '\0';
    }
    t->pair_count--;
    if (g_trn_record_effects.pair_removed)
        g_trn_record_effects.pair_removed(t, e);
    delete e;
}

void standings(TourneyRecord *t, Reader &r)
{
    char rank[TRN_FIELD_SIZE], pairs[TRN_FIELD_SIZE], score[TRN_FIELD_SIZE], extra[TRN_FIELD_SIZE];
    r.field(rank, sizeof rank);
    r.field(pairs, sizeof pairs);
    r.field(score, sizeof score);
    r.field(extra, sizeof extra);
    Reader::copy(t->standing_rank, sizeof t->standing_rank, rank);
    Reader::copy(t->standing_pairs, sizeof t->standing_pairs, pairs);
    // Joins the two fields into one text: "52.30" and "%" become "52.30%". Each part is limited to
    // 19 characters, and the buffer holds the joined text to 19 as well.
    std::snprintf(t->standing_score, sizeof t->standing_score, "%.19s%.19s", score, extra);
    if (g_trn_record_effects.standings)
        g_trn_record_effects.standings(t);
}

void option_items(Reader &r)
{
    // A bare message has no category byte: nothing to replace or add.
    if (r.at_end()) {
        if (g_trn_record_effects.log_line)
            g_trn_record_effects.log_line("Tourney option items without a category ignored");
        return;
    }
    // The category is read without moving pos; the first field() call further down steps over it.
    const int category = (unsigned char)*r.pos;
    TourneyOptionItem *last = g_trn_option_items;
    while (last && last->next)
        last = last->next;
    // Removes the old items of this category from the tail to the head, so the message replaces
    // the category and leaves the others alone. prev is saved before the item may be deleted.
    for (TourneyOptionItem *o = last; o;) {
        TourneyOptionItem *prev = o->prev;
        if (o->category == category) {
            if (o->prev)
                o->prev->next = o->next;
            else
                g_trn_option_items = o->next;
            if (o->next)
                o->next->prev = o->prev;
            delete o;
        }
        o = prev;
    }
    // The tail is looked up again because the item that last pointed to may just have been
    // deleted.
    last = g_trn_option_items;
    while (last && last->next)
        last = last->next;
    // Fields end at byte 8 or TAB; true when a separator ended the field
    // (so another one follows, maybe empty).
    auto field = [&r](char *out, int out_size) {
        char wire[TRN_FIELD_SIZE];
        int n = 0;
        while (!r.at_end() && *r.pos != '\t' && *r.pos != 8) {
            // An overlong field is cut at 300 characters, but the reader still runs on to its
            // separator.
            if (n < (int)sizeof wire - 1)
                wire[n++] = *r.pos;
            r.pos++;
        }
        wire[n] = '\0';
        Reader::copy(out, out_size, wire);
        if (r.at_end())
            return false;
        r.pos++;
        return true;
    };
    char skip[2];
    field(skip, sizeof skip); // the category
    while (!r.at_end()) {
        char id[TRN_FIELD_SIZE], kind[2];
        // A group is five fields: id, kind, label, second text and prompt. The parentheses zero
        // the item, so selected and value start empty.
        auto *o = new (std::nothrow) TourneyOptionItem();
        if (!o)
            return;
        bool complete = field(id, sizeof id);
        // field() stands left of && so that it runs, and moves the reader, even when an earlier
        // field was incomplete.
        complete = field(kind, sizeof kind) && complete;
        complete = field(o->label, sizeof o->label) && complete;
        complete = field(o->second_text, sizeof o->second_text) && complete;
        // The prompt may end with the message itself, so its result isn't checked. The four fields
        // before it each need a separator, though they may be empty.
        field(o->prompt, sizeof o->prompt);
        if (!complete) {
            delete o; // an incomplete group adds nothing
            return;
        }
        o->id = number(id);
        o->input_kind = kind[0];
        o->category = category;
        list_append(g_trn_option_items, last, o);
    }
}

bool is_entry_event(int sub_code)
{
    // Sub-codes 7 and 8 go to the same hook but are left out here: the handler reads their id
    // first so that it can repaint the current record afterwards.
    return sub_code == 120 || sub_code == 119 || sub_code == 121 || sub_code == 125;
}

} // namespace

void trn_handle_tourney_message(const char *message, int length)
{
    // The sub-code is the third byte, so a message needs at least 3; exactly 3 gives an empty
    // body.
    if (!message || length < 3)
        return;
    const TrnRecordEffects &fx = g_trn_record_effects;
    const int sub_code = (unsigned char)message[2];
    Reader r{message + 3, message + length};
    if (sub_code == 20) {
        option_items(r);
        return;
    }
    // These pages, like the entry events below, go out whole and before read_id, so no record is
    // looked up for them.
    if (sub_code == 100 || sub_code == 101 || sub_code == 102 || sub_code == 109) {
        if (fx.page)
            fx.page(message, length);
        return;
    }
    if (is_entry_event(sub_code)) {
        if (fx.entry_event)
            fx.entry_event(sub_code, message, length);
        return;
    }
    if (sub_code == 123) {
        // Applies to the current record; an id in the message is not looked at.
        if (g_srv_current_tourney)
            g_srv_current_tourney->play_done = 1;
        return;
    }
    if (sub_code == 15) {
        g_trn_host_rights = 1;
        return;
    }
    if (sub_code == 19) {
        // The byte is stored less one: 1 gives 0, and 0 gives -1, the same as a message without
        // the byte.
        g_trn_match_result_flag = length > 3 ? (unsigned char)message[3] - 1 : -1;
        return;
    }
    // In this form byte 3 is 1, byte 4 the flag, and the id starts at byte 5. Any other sub-code
    // 18 goes on to the switch and ends in its default.
    if (sub_code == 18 && length > 3 && message[3] == 1) {
        const int flag = length > 4 ? (unsigned char)message[4] : 0;
        // The start is held at the message's end. With 5 bytes or fewer the reader is empty, the
        // id reads as 0 and trn_find_tourney returns null.
        Reader id_reader{message + (length > 5 ? 5 : length), message + length};
        if (TourneyRecord *t = trn_find_tourney(read_id(id_reader)))
            t->substitute_flag = flag == 1;
        return;
    }
    const int id = read_id(r);
    if (sub_code == 7 || sub_code == 8) {
        if (fx.entry_event)
            fx.entry_event(sub_code, message, length);
    } else if (sub_code == 1) {
        create_or_modify(id, r);
    } else {
        TourneyRecord *t = trn_find_tourney(id);
        if (!t)
            return;
        switch (sub_code) {
        case 2:
            // t must not be used after this. The check at the end compares id and not t, and
            // delete_record has cleared g_srv_current_tourney if it was this record.
            delete_record(t);
            break;
        case 3:
            run_state(t, r);
            break;
        case 4:
            t->start_minutes = 0;
            // Counts the record as running at once, while run_state keeps its value. A later
            // sub-code 3 with a nonzero state then finds it already moved and doesn't count it
            // twice.
            move_counter(t, 1);
            if (fx.started)
                fx.started(t);
            break;
        case 9: {
            const int old = t->desk_open;
            t->desk_open = yes_flag(r);
            // Only the step from open to closed reaches the hook; a repeated 'N' finds old at 0.
            // Registration below works the same way.
            if (old == 1 && t->desk_open == 0 && fx.desk_closed)
                fx.desk_closed(t);
            break;
        }
        case 10: {
            const int old = t->registration_open;
            t->registration_open = yes_flag(r);
            if (old == 1 && t->registration_open == 0 && fx.registration_closed)
                fx.registration_closed(t);
            break;
        }
        case 12:
            t->chat_open = 1;
            if (fx.chat_opened)
                fx.chat_opened(t);
            break;
        case 104:
            desk_added(t, r);
            break;
        case 105:
            desk_removed(t, r);
            break;
        case 111:
            pair_added(t, r);
            break;
        case 112:
            pair_removed(t, r);
            break;
        case 124:
            t->my_state = 2;
            break;
        case 126:
            standings(t, r);
            break;
        default:
            return; // not a sub-code of the records
        }
    }
    // The table window shows the current record.
    if (g_srv_current_tourney && g_srv_current_tourney->id == id && fx.repaint_current)
        fx.repaint_current();
}

const char *trn_tourney_money_kind(const TourneyRecord *tourney)
{
    // Points into the record, so the text changes with the next record message and is gone once
    // the record is deleted.
    return tourney ? tourney->flags : "";
}

int g_trn_btt_display_on;

int trn_in_team_match()
{
    return g_srv_current_tourney && g_srv_current_tourney->kind == 2;
}

int match_is_board_a_match()
{
    // Scoring 0 doesn't count here, only 1.
    return trn_in_team_match() && g_srv_current_tourney->scoring == 1;
}
