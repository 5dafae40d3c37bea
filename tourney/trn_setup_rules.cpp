// The set-up form's checks and message. See trn_setup_rules.h.
#include "tourney/trn_setup_rules.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

// Checks a filled-in set-up form and turns it into the message that creates or changes an event.
// trn_check_setup stops at the first failure and also cuts and blanks the form's texts in place.
// trn_setup_message only reads the form and trusts its separators, so the check has to run first:
// a TAB left in a name would shift the fields behind it. Both parse the typed numbers with the
// same helper and so agree on their values. The table below is indexed like the form's seats, by
// team and then seat.
const int k_trn_setup_seat_edits[2][4] = {{1287, 1286, 1285, 1288}, {1103, 1100, 1101, 1102}};

namespace {

// A typed number: leading blanks and a sign allowed, the digits up to the
// first other character; no digits reads 0; far too large values stay far
// too large instead of wrapping.
long number(const std::string &text)
{
    const char *p = text.c_str();
    while (*p == ' ')
        p++;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    long value = 0;
    // Digits stop counting once the value reaches 100000000, so the largest result is 999999999,
    // which fits a 32-bit long.
    for (; *p >= '0' && *p <= '9'; p++)
        value = value < 100000000L ? value * 10 + (*p - '0') : value;
    return negative ? -value : value;
}

void cut(std::string &text, size_t limit)
{
    if (text.size() > limit)
        text.resize(limit);
}

// Names count as the same when their first 11 characters agree in any letter case; a difference
// further on is ignored.
bool same_name(const std::string &a, const std::string &b)
{
    const size_t n = 11;
    const size_t la = a.size() < n ? a.size() : n, lb = b.size() < n ? b.size() : n;
    if (la != lb)
        return false;
    for (size_t i = 0; i < la; i++)
        if (tolower((unsigned char)a[i]) != tolower((unsigned char)b[i]))
            return false;
    return true;
}

TrnSetupError fail(const char *key, int control, std::initializer_list<std::string> args = {})
{
    TrnSetupError e;
    e.key = key;
    e.control = control;
    for (const std::string &a : args)
        if (e.arg_count < 6)
            e.args[e.arg_count++] = a;
    return e;
}

const char *flag(bool on)
{
    return on ? "Y" : "N";
}

} // namespace

void trn_blank_out_char(char *text, char c)
{
    for (; text && *text; text++)
        if (*text == c)
            *text = ' ';
}

void trn_blank_out_char(std::string &text, char c)
{
    for (char &ch : text)
        if (ch == c)
            ch = ' ';
}

void trn_blank_separators(char *text, int with_tilde)
{
    for (; text && *text; text++)
        if (*text == '\t' || (with_tilde && *text == '~'))
            *text = ' ';
}

void trn_blank_separators(std::string &text, int with_tilde)
{
    for (char &ch : text)
        if (ch == '\t' || (with_tilde && ch == '~'))
            ch = ' ';
}

std::string trn_option_text(int id, const std::string &value)
{
    std::string v = value;
    // The cast keeps characters above 127 from turning negative and being blanked as control
    // characters. For id 5, "a|b" becomes "5~a b~".
    for (char &ch : v)
        if (ch == '|' || ch == '~' || (unsigned char)ch < ' ')
            ch = ' ';
    return std::to_string(id) + "~" + v + "~";
}

// A failed check returns at once, so the form may be left with just its earlier texts cut and
// blanked.
TrnSetupError trn_check_setup(TrnSetupForm &f, TrnLoggedInFn logged_in, TrnSeatNameFn seat_name)
{
    auto seat = [&](int s) { return std::string(seat_name ? seat_name(s) : ""); };
    if (!f.tournament) {
        for (int team = 0; team < 2; team++)
            for (int s = 0; s < 4; s++) {
                std::string &name = f.seats[team][s];
                cut(name, 10);
                trn_blank_separators(name, 1);
                const int edit = k_trn_setup_seat_edits[team][s];
                const std::string side = std::to_string(team + 1);
                if (name.empty())
                    return fail("AE054", edit, {seat(s), side});
                // The login test is skipped while an event is current. Without a logged_in
                // function each name fails it.
                if (!f.current_exists && (!logged_in || !logged_in(name.c_str())))
                    return fail("AE055", edit, {name, seat(s), side});
                // Seats are counted through both teams: for team 1, seat 2 (from 0) the earlier
                // ones are 0 to 5, and 5 is team 1, seat 1.
                for (int earlier = 0; earlier < team * 4 + s; earlier++) {
                    const int et = earlier / 4, es = earlier % 4;
                    if (same_name(f.seats[et][es], name))
                        return fail("AE056", edit,
                                    {name, seat(s), side, seat(es), std::to_string(et + 1)});
                }
            }
    }
    const long boards = number(f.boards);
    if (boards < 3 || boards > 64)
        return fail("AE057", TRN_SETUP_BOARDS);
    cut(f.name, 50);
    cut(f.description, 299);
    cut(f.director, 100);
    trn_blank_separators(f.name, 1);
    trn_blank_separators(f.description, 1);
    trn_blank_separators(f.director, 0);
    if (f.tournament) {
        if (f.movement == 3) {
            const long c = number(f.cut);
            if (c < 0 || c > 50)
                return fail("AE058", TRN_SETUP_CUT);
        }
        // The upper limit is the board count, which has already been checked above.
        const long round = number(f.round_boards);
        if (round < 1 || round > boards)
            return fail("AE059", TRN_SETUP_ROUND_BOARDS);
        const long minutes_each = number(f.board_minutes);
        if (minutes_each < 4 || minutes_each > 15)
            return fail("AE060", TRN_SETUP_BOARD_MINUTES);
        const long d = number(f.days), h = number(f.hours), m = number(f.minutes);
        // This runs before the range tests, so -5 minutes with no days or hours is reported as too
        // soon, not as out of range.
        if (m < 10 && h == 0 && d == 0 && !f.editing)
            return fail("AE061", TRN_SETUP_MINUTES);
        if (!(f.current_exists && f.started)) {
            if (d < 0 || d > 6)
                return fail("AE062", TRN_SETUP_DAYS);
            if (h < 0 || h > 23)
                return fail("AE063", TRN_SETUP_HOURS);
            if (m < 0 || m > 59)
                return fail("AE064", TRN_SETUP_MINUTES);
        }
        cut(f.max_entries, 4);
        // An empty field or 0 passes; 1 to 3 are refused.
        const long most = number(f.max_entries);
        if (most >= 1 && most <= 3)
            return fail("AE065", TRN_SETUP_MAX_ENTRIES);
        cut(f.fee, 10);
        cut(f.type, 10);
        trn_blank_separators(f.fee, 0);
        trn_blank_separators(f.type, 0);
    } else {
        for (std::string &team : f.team_names) {
            cut(team, 20);
            trn_blank_separators(team, 1);
        }
    }
    return TrnSetupError();
}

std::string trn_setup_message(const TrnSetupForm &f, int modify_id)
{
    // The hex escape ends before 'u', which is no hex digit, so this is two bytes.
    std::string m = "\x0fu";
    if (modify_id > 0) {
        m += (char)119;
        m += std::to_string(modify_id) + "\t";
    } else {
        m += (char)(f.tournament ? 15 : 14);
    }
    // A tournament fills all 23 slots and a team match 19. add does not check the limit, so a new
    // field needs a larger array.
    std::string fields[23];
    int n = 0;
    auto add = [&](const std::string &v) { fields[n++] = v; };
    add(f.name);
    add(f.description);
    add(f.director);
    add(std::to_string(number(f.boards)));
    add(flag(f.undo));
    add(std::string(1, f.scoring));
    add(std::string(1, f.kibitzers));
    if (f.tournament) {
        const long d = number(f.days), h = number(f.hours), mi = number(f.minutes);
        add(flag(f.movement != 0));
        add(std::to_string(number(f.round_boards)));
        add(std::to_string(number(f.board_minutes)));
        // The start is sent in minutes: 1 day, 2 hours and 5 minutes give 1440 + 120 + 5 = 1565.
        add(std::to_string(d * 1440 + h * 60 + mi));
        add(std::to_string(number(f.max_entries)));
        add(flag(f.individual));
        add("A");
        add(f.option_text);
        add(f.movement == 2 ? "S" : f.movement == 3 ? "A" : "N");
        // Other movements send an empty field here so that the later ones keep their positions.
        add(f.movement == 3 ? std::to_string(number(f.cut)) : std::string());
        add(f.type);
        add(f.fee);
        add(flag(f.barometer));
        add(flag(f.chat_players));
        add(flag(f.chat_kibitzers));
        add(flag(f.dummy));
    } else {
        for (int team = 0; team < 2; team++) {
            add(f.team_names[team]);
            for (int s = 0; s < 4; s++)
                add(f.seats[team][s]);
        }
        add(flag(f.barometer));
        add(flag(f.dummy));
    }
    for (int i = 0; i < n; i++) {
        if (i)
            m += '\t';
        m += fields[i];
    }
    // The NUL counts in the string's size, so a sender must take the length from size().
    m += '\0';
    return m;
}
