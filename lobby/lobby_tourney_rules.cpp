// The tournament list's rules. See lobby_tourney_rules.h.
#include "lobby/lobby_tourney_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/lang_table.h"
#include "tourney/records/trn_records.h"

namespace {

// A text field of a record is set: not empty and not starting with '0'.
bool set_text(const char *text)
{
    return text[0] != '\0' && text[0] != '0';
}

// Matches whole texts without regard to case: "ann" equals "Ann" but not "Anna". The field is read
// within its size, so it needs no terminator, and comparing the lengths first keeps the loop
// inside both texts.
bool same_text(const char *value, const char *field, size_t field_size)
{
    const size_t n = strnlen(field, field_size);
    if (std::strlen(value) != n)
        return false;
    for (size_t i = 0; i < n; i++)
        if (std::tolower((unsigned char)value[i]) != std::tolower((unsigned char)field[i]))
            return false;
    return true;
}

// The flag of one filter value for the clause letter.
int value_flag(const TourneyRecord *t, int letter, const char *value)
{
    // For S, F and M the first letter of the value decides, in either case, so "i" and
    // "Individual" ask the same. H and O compare the whole value.
    const int first = std::toupper((unsigned char)value[0]);
    const bool fee = set_text(t->entry_fee);
    const bool flags = set_text(t->flags);
    switch (letter) {
    case 'H': return same_text(value, t->host, sizeof t->host);
    case 'O': return same_text(value, t->type_text, sizeof t->type_text);
    case 'S':
        // Scoring values 5, 6 and above 7 match none of the three letters.
        if (first == 'M') return t->scoring < 2;
        if (first == 'I') return t->scoring >= 2 && t->scoring <= 4;
        if (first == 'T') return t->scoring == 7;
        return 0;
    case 'F':
        if (first == 'I') return t->kind == 0;
        if (first == 'P') return t->kind == 1;
        if (first == 'T') return t->kind == 2;
        return 0;
    case 'M':
        // Y, M and N split the records without overlap: a fee with no flags or with the value 4
        // set, a fee with other flags, and no fee.
        if (first == 'Y') return fee && (!flags || lobby_tourney_flag_bit4(t));
        if (first == 'M') return flags && !lobby_tourney_flag_bit4(t) && fee;
        if (first == 'N') return !fee;
        return 0;
    // An unknown letter matches, so a clause this code does not know cannot hide a record.
    default: return 1;
    }
}

// Has to name the same letters as the cases of value_flag: these are the ones whose result a '!'
// turns round.
bool known_letter(int letter)
{
    return letter == 'H' || letter == 'O' || letter == 'S' || letter == 'F' || letter == 'M';
}

bool team_mode(const LobbyTourneyListState &s)
{
    // At a table the grouped list is shown even when the list mode is 2.
    return s.list_mode == 2 && s.view != -4;
}

// True when the filter has a value with nothing in it (after its '!'s)
// before its parse ends: such a filter is malformed. Walks the clauses as
// the test below does, testing nothing.
bool filter_malformed(const char *text, size_t end)
{
    // Runs over the whole text before any clause is tested, so a fault late in the filter also
    // switches off the clauses before it: "H=Ann&S=" passes every record.
    size_t i = 0;
    for (;;) {
        if (i >= end)
            return false;
        i++; // the clause letter
        // A clause without '=' ends the parse but is not malformed: in "H=Ann&S" the H clause
        // still counts.
        if (i >= end || text[i] != '=')
            return false;
        i++;
        for (;;) {
            while (i < end && text[i] == '!')
                i++;
            size_t n = 0;
            // Counting goes one past the limit, to 20, to tell a value of exactly 19 characters
            // from one that is too long. This walk must advance just as the one in
            // lobby_tourney_filter_passes does, or the two would see different clauses.
            while (i < end && text[i] != '|' && text[i] != '&' && n < LOBBY_TOURNEY_VALUE_CHARS + 1) {
                n++;
                i++;
            }
            if (n == 0)
                return true;
            if (n > LOBBY_TOURNEY_VALUE_CHARS)
                break; // the next clause starts here
            if (i < end && text[i] == '|') {
                i++;
                continue;
            }
            if (i < end)
                i++; // past the '&'
            break;
        }
    }
}

} // namespace

int lobby_tourney_flag_bit4(const TourneyRecord *t)
{
    if (!t || !set_text(t->flags))
        return 0;
    long value = 0;
    const size_t n = strnlen(t->flags, sizeof t->flags);
    // Reading stops at the first character that is not a digit, so "4x" counts as 4.
    for (size_t i = 0; i < n && std::isdigit((unsigned char)t->flags[i]); i++) {
        value = value * 10 + (t->flags[i] - '0');
        if (value > 1000000000L) // the low bits of a longer number are not looked at
            break;
    }
    // "12" gives 1, being 8 + 4; "8" gives 0.
    return value > 0 && (value & 4) ? 1 : 0;
}

int lobby_tourney_filter_passes(const LobbyTourneyListState &s, const TourneyRecord *t,
                                const char *filter)
{
    if (!t)
        return 0;
    // An empty but non-null filter is not let through here, so the page's filter is applied to it
    // even at a table or among team matches.
    if ((!filter || filter[0]) && (s.view == -4 || s.list_mode == 2))
        return 1;
    const char *text = filter && filter[0] ? filter : s.page_filter;
    if (!text)
        return 1;
    // Characters past the limit are ignored, as if the text ended there.
    const size_t end = strnlen(text, LOBBY_TOURNEY_FILTER_CHARS);
    if (filter_malformed(text, end))
        return 1;
    // Clauses joined by '&' must all hold, while '|' separates the values of one clause. With
    // "F=I|P&M=N" a record of kind 1 without a fee passes: P satisfies the first clause and N the
    // second. One of kind 2 is rejected at the '&'.
    size_t i = 0;
    for (;;) { // one clause
        if (i >= end)
            return 1;
        const int letter = std::toupper((unsigned char)text[i++]);
        if (i >= end || text[i] != '=')
            return 1;
        i++;
        // Plain values are alternatives, of which one must match. Negated values are vetoes,
        // checked as they come, so a clause made of negated values alone needs no match.
        bool positive = false, satisfied = false, untested = false;
        for (;;) { // one value
            bool negated = false;
            // Several '!' in a row count as one; "!!A" means the same as "!A".
            while (i < end && text[i] == '!') {
                negated = true;
                i++;
            }
            char value[LOBBY_TOURNEY_VALUE_CHARS + 1];
            size_t n = 0;
            // May fill all 20 places and leave no room for the terminator, so the length test
            // below has to come before value[n] is written.
            while (i < end && text[i] != '|' && text[i] != '&' && n < LOBBY_TOURNEY_VALUE_CHARS + 1)
                value[n++] = text[i++];
            if (n > LOBBY_TOURNEY_VALUE_CHARS) {
                // Too long: the clause ends here untested and a new one
                // starts at the value's 21st character.
                untested = true;
                break;
            }
            value[n] = '\0';
            int flag = value_flag(t, letter, value);
            // An unknown letter keeps its 1 even when negated, so the veto below does not fire for
            // it.
            if (negated && known_letter(letter))
                flag = !flag;
            // One matching negated value rejects the record at once, whatever the rest of the
            // filter says.
            if (negated && !flag)
                return 0;
            if (!negated) {
                positive = true;
                if (flag)
                    satisfied = true;
            }
            if (i < end && text[i] == '|') {
                i++;
                continue;
            }
            break; // '&' or the end
        }
        // Matches gathered earlier in this clause are dropped with it, and i already stands at the
        // start of the next clause, so no separator is skipped.
        if (untested)
            continue;
        if (positive && !satisfied)
            return 0;
        if (i >= end)
            return 1;
        i++; // past the '&'
    }
}

int lobby_tourney_group(const TourneyRecord *t)
{
    // Callers that index by group must leave out team matches first, as the two walks below do.
    if (!t || t->kind == 2)
        return -1;
    if (t->run_state == 1)
        return 0;
    if (t->run_state > 1)
        return 1;
    // A run state of 0 or less lands here: 59 minutes give group 2, 60 give group 3.
    return t->start_minutes < 60 ? 2 : 3;
}

int lobby_tourney_count(const LobbyTourneyListState &s, const TourneyRecord *first,
                        int counts[LOBBY_TOURNEY_GROUPS], int *listed)
{
    for (int g = 0; g < LOBBY_TOURNEY_GROUPS; g++)
        counts[g] = 0;
    int n = 0, rows = 0;
    for (const TourneyRecord *t = first; t; t = t->next) {
        if (t->kind == 2) {
            // Team matches make rows only in their own list, and neither the group counts nor the
            // listed sum include them.
            if (team_mode(s))
                rows++;
            continue;
        }
        if (!lobby_tourney_filter_passes(s, t, nullptr))
            continue;
        const int g = lobby_tourney_group(t);
        // True for the group's first member, which brings the header row with it. Three members in
        // an expanded group and two in a collapsed one make 1 + 3 + 1 = 5 rows.
        const int first_member = counts[g]++ == 0;
        n++;
        // The team-match list shows no group: its rows are its matches only
        // (so its scroll range ends at its last match).
        if (team_mode(s))
            continue;
        if (first_member)
            rows++;
        if (s.showing[g])
            rows++;
    }
    if (listed)
        *listed = n;
    return rows;
}

int lobby_tourney_rows(const LobbyTourneyListState &s, const TourneyRecord *first, int skip,
                       LobbyTourneyRow *out, int max, int *skipped)
{
    int written = 0, passed = 0;
    // Takes the rows in display order, headers included: the first skip rows are only counted, the
    // next max are written and later ones dropped. A list shorter than skip leaves passed at its
    // own length.
    auto put = [&](const TourneyRecord *t, int group) {
        if (passed < skip) {
            passed++;
            return;
        }
        if (written < max) {
            out[written].tourney = t;
            out[written].group = group;
            written++;
        }
    };
    if (team_mode(s)) {
        for (const TourneyRecord *t = first; t && written < max; t = t->next)
            if (t->kind == 2)
                put(t, -1);
    } else {
        // One bucket per group, filled in list order. Team matches are kept out because their
        // group is -1, which is no index here.
        std::vector<const TourneyRecord *> members[LOBBY_TOURNEY_GROUPS];
        for (const TourneyRecord *t = first; t; t = t->next)
            if (t->kind != 2 && lobby_tourney_filter_passes(s, t, nullptr))
                members[lobby_tourney_group(t)].push_back(t);
        auto sooner = [](const TourneyRecord *a, const TourneyRecord *b) {
            return a->start_minutes < b->start_minutes;
        };
        // The stable sort keeps list order between equal start times. The running and finished
        // groups stay unsorted.
        std::stable_sort(members[2].begin(), members[2].end(), sooner);
        std::stable_sort(members[3].begin(), members[3].end(), sooner);
        for (int g = 0; g < LOBBY_TOURNEY_GROUPS && written < max; g++) {
            if (members[g].empty())
                continue;
            // The header counts as a row like the others, so with skip at 1 the output begins with
            // the first group's members and has no header above them.
            put(nullptr, g);
            if (!s.showing[g])
                continue;
            for (const TourneyRecord *t : members[g])
                put(t, g);
        }
    }
    if (skipped)
        *skipped = passed;
    return written;
}

LobbyColour lobby_tourney_row_colour(const TourneyRecord *t, int hovered, int pressed)
{
    if (hovered && pressed)
        return LOBBY_COLOUR_MOUSE_DOWN;
    if (hovered || pressed)
        return LOBBY_COLOUR_MOUSE_OVER;
    if (!t)
        return LOBBY_COLOUR_TOURNEY_LIST_HEADING;
    // The state is looked at before the start time, so the minutes matter only to a tournament
    // that is not yet running.
    if (t->run_state == 1)
        return LOBBY_COLOUR_TOURNEY_LIST_PLAYING;
    if (t->run_state >= 2)
        return LOBBY_COLOUR_TOURNEY_LIST_COMPLETE;
    if (t->start_minutes >= 60)
        return LOBBY_COLOUR_TOURNEY_LIST_LATER;
    return LOBBY_COLOUR_TOURNEY_LIST_SOON;
}

LobbyTourneyStateText lobby_tourney_state_text(const TourneyRecord *t)
{
    LobbyTourneyStateText r;
    if (!t)
        return r;
    // Has to come before the test below 1, which would otherwise give this state a start time.
    if (t->run_state == -1) {
        r.plain = "Unknown";
        return r;
    }
    if (t->run_state < 1) {
        const int m = t->start_minutes;
        r.has_number = 1;
        // The limits themselves fall to the smaller unit, and the division drops the rest: 2000
        // minutes show as 1 day, 1440 as 24 hours, 150 as 2 hours and 120 as 120 minutes.
        if (m > 1440) {
            r.key = "AC327";
            r.number = m / 1440;
        } else if (m > 120) {
            r.key = "AC328";
            r.number = m / 60;
        } else if (m > 0) {
            r.key = "AC329";
            r.number = m;
        } else {
            r.key = "C2006";
            r.has_number = 0;
        }
        return r;
    }
    if (t->run_state == 4) {
        r.key = "AC278";
        return r;
    }
    // A single table has its own text without a number; other counts are put into the second text.
    if (t->table_count == 1) {
        r.key = "AC268";
        return r;
    }
    r.key = "AC269";
    r.has_number = 1;
    r.number = t->table_count;
    return r;
}

namespace {

// A catalogue text (the key itself when the catalogue has none), with up to
// two numbers or texts put in.
std::string page_text(const char *key, const char *a1 = nullptr, const char *a2 = nullptr)
{
    char format[LOBBY_TOURNEY_LINE_SIZE] = "";
    if (lang_text(key, format, (int)sizeof format) != 0 || !format[0])
        std::snprintf(format, sizeof format, "%s", key);
    char out[LOBBY_TOURNEY_LINE_SIZE] = "";
    // Absent arguments go in as empty texts. The result is cut to LOBBY_TOURNEY_LINE_SIZE - 1
    // characters and returned as a copy, so the local buffers may go.
    lang_format2(format, out, (int)sizeof out, a1 ? a1 : "", a2 ? a2 : "");
    return out;
}

std::string page_number(const char *key, int n)
{
    return page_text(key, std::to_string(n).c_str());
}

// In these three, 1 has a text of its own without a number, and the other values go into the
// plural text.
std::string page_days(int n) { return n == 1 ? page_text("AE306") : page_number("AE307", n); }
std::string page_hours(int n) { return n == 1 ? page_text("AE308") : page_number("AE309", n); }
std::string page_minutes(int n) { return n == 1 ? page_text("AE331") : page_number("AE310", n); }

// The start time after the state line's first words.
std::string start_time(int m)
{
    std::string s;
    // For 1530 minutes: 1 day leaves 90, which is 1 hour and 30 minutes, so the text has the day,
    // a comma, the hour, a comma, the joining word AE311 and the minutes. At 1500 no minutes
    // remain, and the second comma and the joining word are left out.
    if (m > 1440) {
        const int rest = m % 1440, minutes = rest % 60;
        s = " " + page_days(m / 1440);
        if (rest > 59)
            s += ", " + page_hours(rest / 60) + (minutes ? "," : "");
        if (minutes)
            s += " " + page_text("AE311") + " " + page_minutes(minutes);
        return s + ".";
    }
    // Exactly 60 stays "60 minutes" and exactly 1440 becomes 24 hours, as both tests are strict.
    if (m > 60) {
        s = " " + page_hours(m / 60);
        if (m % 60)
            s += " " + page_text("AE311") + " " + page_minutes(m % 60);
        return s + ".";
    }
    if (m >= 1)
        return " " + page_minutes(m) + ".";
    return s;
}

} // namespace

int lobby_tourney_page_lines(const LobbyTourneyPageFacts &f,
                             char lines[][LOBBY_TOURNEY_LINE_SIZE], int max)
{
    const TourneyRecord *t = f.tourney;
    if (!t || !lines || max <= 0)
        return 0;
    std::vector<std::string> out;
    const int team = t->kind == 2;
    const std::string event = page_text(team ? "A0030" : "A0031");
    // Exactly 0 here: a run state of -1 gets the AE313 line, although the list groups it with the
    // waiting ones.
    const int waiting = t->run_state == 0;
    if (!waiting)
        out.push_back(t->run_state == 4 ? page_text("AE312") : page_text("AE313", event.c_str()));
    else if (t->start_minutes > 0)
        out.push_back(page_text("AE305") + start_time(t->start_minutes));
    else
        out.push_back(page_text("C2005", event.c_str()));
    const int may_direct_money = f.money_access || !f.flagged;
    if (t->run_state > 1) {
        // For a waiting tournament the next branch adds two lines to the state line, three in all;
        // the other cases add at most one.
        out.push_back(page_text("AE320"));
    } else if (waiting && !team) {
        const int entries = t->pair_count, target = t->setting17;
        const int individual = t->kind == 0;
        // A single entry has its own text, which takes just the target; the other texts take the
        // entries first and the target second.
        if (entries == 1)
            out.push_back(page_number(individual ? "AE316" : "AE318", target));
        else
            out.push_back(page_text(individual ? "AE317" : "AE319", std::to_string(entries).c_str(),
                                    std::to_string(target).c_str()));
        // In a waiting tournament money access alone is enough when it is flagged; otherwise the
        // user must direct it or be staff.
        const int may_direct = (!f.flagged && (f.directs || f.staff)) || (f.flagged && f.money_access);
        const std::string partner(t->partner_name, strnlen(t->partner_name, sizeof t->partner_name));
        // The order sets the priority: directing comes before the user's own entry, and that
        // before the room left, so a registered user still sees his entry when the target is
        // reached.
        if (may_direct)
            out.push_back(page_text("AE321", page_text("A0031").c_str()));
        else if (f.registered)
            out.push_back(individual ? page_text("AE322") : page_text("AE323", partner.c_str()));
        else if (entries < target)
            out.push_back(page_text(individual ? "AE325" : "AE326"));
        else
            out.push_back(page_text("AE324"));
    } else if (may_direct_money && (f.directs || f.staff)) {
        out.push_back(page_text("AE321", event.c_str()));
    }
    int n = 0;
    for (const std::string &line : out) {
        // Lines beyond max are dropped from the end, so the state line is the last to go.
        if (n >= max)
            break;
        std::snprintf(lines[n++], LOBBY_TOURNEY_LINE_SIZE, "%s", line.c_str());
    }
    return n;
}
