// Received chat lines: dropped, hidden or shown; label, markup, voice kind
// and bubble slot. No window code, so it builds natively for the tests.
#include "core/srv_chat_rules.h"

#include <cstring>
#include <string>

namespace {

// Turns the facts of a received chat line into a ChatDecision and builds the marked-up line.
// srv_chat_decide works in a fixed order: dropped lines and deal offers leave early, then visible
// settles the visibility, label_and_voice fills in label, voice and privacy, and speech and
// bubble_slot build on those results. The decision depends on ChatFacts alone, with no state kept
// between lines. srv_chat_format, srv_chat_room_header and srv_chat_make_room work on buffers the
// caller owns, within the sizes it gives.
bool is_staff_line(const ChatFacts &f)
{
    return f.kind == 15 && f.q_sub == 2;
}

bool is_room_line(const ChatFacts &f)
{
    return f.kind == 15 && f.q_sub == 1;
}

bool at_table(int host)
{
    return host != -1;
}

bool same_table(const ChatFacts &f)
{
    return at_table(f.sender_table_host) && f.sender_table_host == f.user_table_host;
}

// ignore_all goes first and spares nothing, not even the user's own lines. The enemy tests look at
// both ends of a line, its sender and its partner (-1 for none); the user's own private line to an
// enemy survives the second test.
bool dropped(const ChatFacts &f)
{
    if (f.ignore_all)
        return true;
    if (f.ignore_enemy == 1 && f.sender_enemy)
        return true;
    const bool own_private = f.sender == f.user && f.kind == 12;
    return f.partner != -1 && f.ignore_enemy == 1 && !own_private && f.partner_enemy;
}

// The tests can only hide the line, so their order does not matter, except for the staff test,
// which shows again what the tests before it hid.
bool visible(const ChatFacts &f)
{
    // A sender of -1 is not counted as another user, so the tests built on this flag pass it by.
    const bool other = f.sender != -1 && f.sender != f.user;
    const bool user_at_table = at_table(f.user_table_host);
    const bool sender_same = same_table(f);
    bool shown = true;
    if (f.kind == 26 && !f.room_sender_matches)
        shown = false;
    // Kibitzers of the user's table cannot talk to its players.
    if (f.sender_seat == 0 && f.user_seated && !f.kibitzers_talk && f.sender != -1 &&
        !f.sender_staff && !f.sender_director && !(f.user_staff && f.kind == 12) &&
        at_table(f.sender_table_host) && user_at_table &&
        f.sender_table_host == f.user_table_host && f.sender != f.sender_table_host)
        shown = false;
    if (f.kind == 2 && other && f.user_seated && !sender_same)
        shown = false;
    if (f.kind == 2 && other && user_at_table && at_table(f.sender_table_host) &&
        f.sender_table_host != f.user_table_host && f.ignore_lobby == 1)
        shown = false;
    if (f.kind == 2 && other && user_at_table && (f.lobby_view == 8 || f.table_kind == 4) &&
        !sender_same)
        shown = false;
    if (f.kind == 2 && f.ignore_lobby == 1 && f.sender != f.user && !sender_same &&
        !(f.lobby_view == 4 && f.sender_is_lecturer && f.lecturer_present))
        shown = false;
    if (f.kind == 29 && f.user_seated && f.sender != f.user)
        shown = false;
    // The tests below cannot undo this: they take kinds 29 and 2, and a staff line is kind 15.
    if (is_staff_line(f))
        shown = true;
    // Ignoring kibitzers spares these senders: the user himself, anyone in a seat, staff and
    // directors.
    const bool trusted =
        f.sender == f.user || f.sender_seat > 0 || f.sender_staff || f.sender_director;
    if (f.kind == 29 && !f.broadcast_operator && f.ignore_kib && !trusted)
        shown = false;
    if (f.kind == 2 && !f.broadcast_operator && f.ignore_kib && sender_same &&
        f.sender_table_kibitzing == 1 && !trusted)
        shown = false;
    return shown;
}

// The first matching branch sets the label, so their order decides. The user's own private line
// with a partner and the lobby form return early and never reach the voice rules.
void label_and_voice(const ChatFacts &f, ChatDecision &d)
{
    const bool nowhere = !at_table(f.sender_table_host) && !f.sender_in_lecture;
    if (f.kind == 12 && f.sender == f.user && f.partner != -1) {
        d.own_private = 1;
        d.is_private = 1;
        if (f.partner == f.user)
            d.letter = 'B';
        return;
    }
    if (f.kind == 2 && f.first_byte == CHAT_BYTE_LOBBY) {
        d.lobby_form = 1;
        d.label_key = nowhere ? "AD215" : "AD216";
        d.label_blank = nowhere;
        return;
    }
    if (f.kind == 29 && !f.broadcast_operator) {
        d.label_key = "AD217";
        d.voice = 4;
    } else if (is_staff_line(f)) {
        d.label_key = "AD220";
        d.label_blank = 1;
        d.voice = 6;
        d.is_private = 1;
    } else if (is_room_line(f)) {
        d.label_key = f.in_tourney ? "AD218" : "AD219";
        d.voice = f.in_tourney ? 3 : 5;
    } else if (nowhere) {
        d.label_key = "AD215";
        d.label_blank = 1;
        d.is_private = 1;
    } else if (f.kind == 2 && f.sender_table_kibitzing == 1 && !f.sender_seated &&
               !f.sender_staff && !f.sender_director && !f.broadcast_operator) {
        d.label_key = "AD217";
    }
    // Comes after the label chain to override it: a private line that got this far has voice 0
    // whichever branch it took.
    if (f.kind == 12) {
        d.is_private = 1;
        d.voice = 0;
    }
    if (f.kind == 2 && f.broadcast_operator)
        d.voice = 7;
}

void speech(const ChatFacts &f, ChatDecision &d)
{
    auto on = [&](int v) { return v >= 0 && v < 8 && f.voice_effect[v]; };
    if (on(d.voice)) {
        d.speak = 1;
        d.spoken_voice = d.voice;
        return;
    }
    // The fallback when the line's own voice is off: effect 1 for the user's own lines, 2 for his
    // table, and -1, which the range check refuses, for the rest.
    int v = f.sender == f.user ? 1 : same_table(f) ? 2 : -1;
    if (on(v)) {
        d.speak = 1;
        d.spoken_voice = v;
    }
}

// Answers a slot or CHAT_NO_SLOT. A sender in a seat gets seat + 2, so seats 1 to 4 take slots 3
// to 6; other senders share slots 0 and 2.
int bubble_slot(const ChatFacts &f, const ChatDecision &d)
{
    if (f.text_scrollbar || f.reconnecting || f.initial_load)
        return CHAT_NO_SLOT;
    if (f.broadcast_operator && f.sender != -1 && f.sender == f.user_table_host)
        return CHAT_NO_SLOT;
    const bool option = d.is_private ? f.private_bubbles : f.public_bubbles;
    const bool at_view_table = f.lobby_view == -4;
    if (f.sender_seat > 0)
        return at_view_table && option ? f.sender_seat + 2 : CHAT_NO_SLOT;
    // Room chat of a room the user is not in is not his to see, as a
    // bubble no more than in the pane.
    if (f.kind == 26)
        return f.room_sender_matches && option ? 0 : CHAT_NO_SLOT;
    // This branch settles every line of the audience view that reaches it, and reads
    // public_bubbles even for private lines.
    if (f.lobby_view == 4 && f.in_audience) {
        if (f.sender_is_lecturer)
            return f.public_bubbles ? 2 : CHAT_NO_SLOT;
        if (f.sender == f.user || f.own_profile_shown || f.kind == 12)
            return f.public_bubbles ? 0 : CHAT_NO_SLOT;
        return CHAT_NO_SLOT;
    }
    if (!option)
        return CHAT_NO_SLOT;
    if (at_view_table && (f.kibitzers_talk || !f.user_seated) && same_table(f))
        return 2;
    // Private lines and lines from staff skip the three tests below and go to slot 0.
    const bool plain = f.kind != 12 && !f.sender_staff;
    if (plain && f.sender != f.user && f.ignore_lobby)
        return CHAT_NO_SLOT;
    if (plain && at_view_table && f.table_kind == 4)
        return CHAT_NO_SLOT;
    if (plain && at_view_table && (!at_table(f.user_table_host) || f.user_seated))
        return CHAT_NO_SLOT;
    return 0;
}

} // namespace

ChatDecision srv_chat_decide(const ChatFacts &f)
{
    ChatDecision d;
    if (dropped(f)) {
        d.visibility = CHAT_DROPPED;
        return d;
    }
    if (f.first_byte == CHAT_BYTE_DEAL) {
        // A deal offer never becomes a chat line; the user's own offer and
        // one seen at a broadcast or team-match table are not asked about.
        d.visibility = CHAT_DROPPED;
        const bool table_view =
            f.lobby_view == -4 || f.lobby_view == -40 || f.lobby_view == -41;
        const bool barred =
            table_view && (f.broadcast_operator || f.table_kind == 7 || f.table_kind == 8);
        // The line is dropped as chat, yet this flag may be set, so a caller has to read it apart
        // from the visibility.
        d.deal_offer = f.sender != f.user && !barred;
        return d;
    }
    d.visibility = visible(f) ? CHAT_SHOWN : CHAT_HIDDEN;
    d.code = f.kind == 12 ? CHAT_CODE_PRIVATE : CHAT_CODE_PUBLIC;
    // Has to run before the next two steps: speech reads the voice set here, and bubble_slot reads
    // is_private.
    label_and_voice(f, d);
    if (d.visibility == CHAT_SHOWN)
        speech(f, d);
    d.bubble_slot = bubble_slot(f, d);
    return d;
}

size_t srv_chat_format(char *out, size_t size, const ChatDecision &d, const char *name,
                       const char *label, const char *text)
{
    if (!out || size == 0)
        return 0;
    std::string line;
    line.reserve(CHAT_LINE_SIZE);
    if (d.own_private)
        line += "->";
    line += "`^";
    line += d.code;
    line += "^*";
    line += d.letter;
    line += name ? name : "";
    if (!d.own_private) {
        if (label && d.label_key) {
            if (d.label_blank)
                line += ' ';
            line.append(label, strnlen(label, CHAT_LABEL_SIZE - 2));
        }
    }
    line += ":^*N ";
    if (!d.lobby_form)
        line += '`';
    line += '^';
    line += (char)CHAT_TEXT_START;
    // The text is cut so that the closing markup always fits.
    const size_t limit = (size < CHAT_LINE_SIZE ? size : (size_t)CHAT_LINE_SIZE) - 1;
    // Two bytes are kept for the end mark and the space after it: with a limit of 200 and 40 bytes
    // before the text, the text gets 158.
    const size_t tail = 2;
    const size_t room = limit > line.size() + tail ? limit - line.size() - tail : 0;
    if (text)
        line.append(text, strnlen(text, room));
    line += (char)CHAT_TEXT_END;
    line += ' ';
    // A very long name can fill the line by itself; the cut keeps the copy and its terminator
    // within the buffer.
    if (line.size() > limit)
        line.resize(limit);
    memcpy(out, line.data(), line.size());
    out[line.size()] = 0;
    return line.size();
}

// Compares the name, which runs from byte 5 up to a byte of value 1, with the expected one and
// answers the index after that byte, or -1. A name of three bytes ends at index 8 and gives 9; the
// result equals length when nothing follows.
int srv_chat_room_header(const unsigned char *message, int length, const char *expected)
{
    if (!message || !expected || length < 6)
        return -1;
    int end = 5;
    while (end < length && message[end] != 1)
        end++;
    if (end >= length)
        return -1;
    const size_t name_length = (size_t)(end - 5);
    if (strlen(expected) != name_length || memcmp(message + 5, expected, name_length) != 0)
        return -1;
    return end + 1;
}

void srv_chat_make_room(char *text, size_t size, int cut_from, int *clear_pending)
{
    if (!text || size == 0)
        return;
    // The search stops one short of the size, so a buffer without a terminator gets one in its
    // last byte.
    size_t used = strnlen(text, size - 1);
    text[used] = 0;
    if (used > 10000 && cut_from > 0 && (size_t)cut_from < used) {
        // The + 1 carries the terminator along: 12000 characters cut from 3000 leave 9000.
        memmove(text, text + cut_from, used - (size_t)cut_from + 1);
        used -= (size_t)cut_from;
    }
    // Tests the length left after the cut. A pending clear empties the text whatever its length
    // and is used up by it.
    if ((clear_pending && *clear_pending) || used > 99000) {
        text[0] = 0;
        if (clear_pending)
            *clear_pending = 0;
    }
}
