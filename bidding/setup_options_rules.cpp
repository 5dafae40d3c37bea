// The table options' values and messages, without windows. See
// setup_options_rules.h.
#include "bidding/setup_options_rules.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/net_table_senders.h"

// Turns what was entered in the setup dialogs into bounded names and numbers, then turns the
// finished facts into an ordered list of messages. The small helpers keep no state, so each result
// depends on the arguments alone. setup_messages_after_ok draws on two of them for the kibitzing
// and permission values and appends through add. It also writes to its argument, because it may
// clear a robot seat.
std::string setup_trim_name(const char *text)
{
    if (!text)
        return std::string();
    // Read no further than a bounded field would hold.
    size_t length = strnlen(text, 1000);
    size_t first = 0;
    while (first < length && (text[first] == ' ' || text[first] == '\t'))
        first++;
    while (length > first && (text[length - 1] == ' ' || text[length - 1] == '\t'))
        length--;
    std::string name(text + first, length - first);
    if (name.size() > SETUP_NAME_CHARS)
        name.resize(SETUP_NAME_CHARS);
    // A name cut inside ends on the character kept, blanks included; trim
    // the tail again so that "ab        c" does not keep its blanks.
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

// Skips spaces but not tabs, takes one optional sign, then stops at the first character that is
// not a digit. Null, empty or non-numeric text therefore gives 0.
int setup_clamp_min_points(const char *text)
{
    if (!text)
        return 0;
    const size_t length = strnlen(text, SETUP_MIN_POINTS_CHARS);
    size_t i = 0;
    while (i < length && text[i] == ' ')
        i++;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long value = 0;
    while (i < length && isdigit((unsigned char)text[i])) {
        value = value * 10 + (text[i] - '0');
        if (value > SETUP_MIN_POINTS_MAX)
            value = SETUP_MIN_POINTS_MAX + 1; // no overflow however many digits
        i++;
    }
    if (negative)
        return 0;
    // The loop holds an oversized number at one above the maximum, which comes down to the maximum
    // here.
    return value > SETUP_MIN_POINTS_MAX ? SETUP_MIN_POINTS_MAX : (int)value;
}

// Chat counts only when kibitzers are allowed: (0, 1) gives 0, (1, 0) gives 1 and (1, 1) gives 2.
int setup_kibitzing_value(int allowed, int chat)
{
    return !allowed ? 0 : chat ? 2 : 1;
}

// Packs two flags into decimal digits, players in the tens and kibitzers in the units, so both set
// gives 11.
int setup_permission_value(int players, int kibitzers)
{
    return (players ? 10 : 0) + (kibitzers ? 1 : 0);
}

int setup_constraint_entries(int constraint_reads)
{
    if (constraint_reads < 0)
        return 0;
    return constraint_reads > SETUP_CONSTRAINT_CHOICES ? SETUP_CONSTRAINT_CHOICES : constraint_reads;
}

// The marker sits one past the last usable constraint entry. With no constraints read it is 1.
int setup_user_defined_marker(int constraint_reads)
{
    return setup_constraint_entries(constraint_reads) + 1;
}

// Radios 1 to 4 are their own type and keep the old source. Radios 5 and 6 share type 5 and differ
// in source, so later radios shift down by one: 7 gives 6 and 10 gives 9. A radio outside 1 to 10
// returns the old pair untouched, even with a negative source.
SetupTypeChoice setup_type_from_radio(int radio, int match_selection, int lesson_selection,
                                      int old_type, int old_source)
{
    SetupTypeChoice c{old_type, old_source};
    if (radio < 1 || radio > 10)
        return c;
    c.type = radio;
    if (radio == 5)
        c.source = match_selection < 0 ? 0 : match_selection;
    else if (radio == 6) {
        c.type = 5;
        // The offset sets lessons apart from matches. A negative selection counts as the first
        // entry.
        c.source = SETUP_LESSON_SOURCE + (lesson_selection < 0 ? 0 : lesson_selection);
    } else if (radio >= 7)
        c.type = radio - 1;
    if (c.source < 0)
        c.source = 0;
    return c;
}

namespace {

void add(std::vector<std::string> &out, const std::string &message)
{
    // Builders that return an empty string add nothing to the list.
    if (!message.empty())
        out.push_back(message);
}

const char *name_of(const SetupSendFacts &f, int seat)
{
    return f.names ? f.names[seat] : "";
}

} // namespace

// The order is table creation, options, robot seats, deal source and entry fee.
std::vector<std::string> setup_messages_after_ok(SetupSendFacts &f)
{
    std::vector<std::string> out;
    if (f.new_table) {
        if (f.dialog == SETUP_DIALOG_TABLE)
            add(out, net_msg_create_room_table(f.own_room));
        else if (f.dialog == SETUP_DIALOG_BIDDING)
            add(out, net_msg_create_special_table(100));
        else
            add(out, net_msg_create_special_table(98));
    }
    const int kibitzing = setup_kibitzing_value(f.allow_kibitzers, f.kibitzer_chat);
    const int permission = setup_permission_value(f.perm_players, f.perm_kibitzers);
    if (f.dialog == SETUP_DIALOG_CHAT) {
        add(out, net_msg_chat_room_options(f.invisible ? 1 : 0, f.perm_players ? 1 : 0, f.subject,
                                           f.invited));
    } else if (f.dialog == SETUP_DIALOG_BIDDING) {
        NetBiddingOptions o;
        o.kind = 100;
        o.invisible = f.invisible ? 1 : 0;
        o.kibitzing = kibitzing;
        o.permission = permission;
        o.deal_mode = f.deal_mode;
        o.switcheroo = f.switcheroo ? 1 : 0;
        o.north_choice = f.north_choice;
        o.south_choice = f.south_choice;
        o.min_points = f.min_points;
        o.dealer = f.dealer;
        o.south_name = name_of(f, 1);
        o.north_name = name_of(f, 3);
        // Free text goes out only when the choice equals the marker; otherwise leftover text is
        // replaced by an empty string.
        o.south_text = f.south_choice == f.marker ? f.south_text : "";
        o.north_text = f.north_choice == f.marker ? f.north_text : "";
        std::string message;
        if (net_msg_bidding_table_options(o, message))
            add(out, message);
    } else {
        // Index 0 stays empty so that seats keep their numbers 1 to 4. Each name is cut to 10
        // characters plus the terminator.
        char names[5][11] = {};
        for (int seat = 1; seat <= 4; seat++)
            snprintf(names[seat], sizeof names[seat], "%s", name_of(f, seat));
        add(out, net_msg_typed_table_options(f.type, f.invisible ? 1 : 0, kibitzing, permission,
                                             names));
        add(out, net_msg_table_description(f.own_player, f.description));
    }
    if (f.new_table && f.dialog != SETUP_DIALOG_CHAT && f.robots_allowed && f.type != 5 &&
        f.type != 6) {
        // For types 7 and 8, a non-staff user cannot fill all four seats with robots: with seats 1
        // to 3 taken, seat 4 is cleared. The change stays in the caller's facts.
        if (!f.staff && (f.type == 7 || f.type == 8) && f.robot_seats[1] && f.robot_seats[2] &&
            f.robot_seats[3])
            f.robot_seats[4] = 0;
        for (int seat = 1; seat <= 4; seat++)
            if (f.robot_seats[seat])
                add(out, net_msg_robot_seat(seat));
    }
    // remembered_source is only compared here, so a second call with the same facts requests the
    // source again.
    if (f.dialog == SETUP_DIALOG_TABLE && f.type == 5 && f.deal_source != f.remembered_source)
        add(out, net_msg_fetch_deal_source(f.deal_source));
    if (f.entry_fee > 0 && !f.at_table)
        add(out, net_msg_entry_fee(f.entry_fee, f.fee_first, f.fee_second));
    return out;
}
