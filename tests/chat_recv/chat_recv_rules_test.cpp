// The decision about a received chat line and its formatted bytes. The
// expected values come from the chat rules of the service: who may talk to
// whom, which label a line wears and where its bubble appears.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/srv_chat_rules.h"

namespace {

// The three numbers differ, so a row changes who is talking or whose table is meant just by
// swapping them. Rows also use 5 for a third player, 9 for another table's host and -1 for no
// table.
const int kUser = 1, kOther = 2, kHost = 7;

// The user in the lobby, a known other player in the lobby, bubbles on.
ChatFacts lobby_facts(int kind)
{
    // No braces here, so a field not assigned below holds only what the type's own member
    // initialisers give it. The rows count on the ignore, enemy and staff flags being off at the
    // start.
    ChatFacts f;
    f.kind = kind;
    // An ordinary letter, so neither the CHAT_BYTE_LOBBY nor the CHAT_BYTE_DEAL rule applies until
    // a test overwrites this byte.
    f.first_byte = 'h';
    f.sender = kOther;
    f.user = kUser;
    f.lobby_view = 1;
    // Both bubble options start on, so a CHAT_NO_SLOT in the table comes from another rule unless
    // the row itself turns an option off.
    f.private_bubbles = f.public_bubbles = 1;
    f.sender_table_host = kHost; // the sender is at some table
    f.sender_seated = 1;
    return f;
}

// The user seated at kHost's table (view -4); the sender kibitzes there.
ChatFacts seated_facts(int kind)
{
    // Starts from the lobby facts, so a change to lobby_facts also reaches every seated test.
    ChatFacts f = lobby_facts(kind);
    f.lobby_view = -4;
    // Equal hosts are what put both players at one table; a row that sets sender_table_host to 9
    // or -1 moves the sender away from it.
    f.user_table_host = f.sender_table_host = kHost;
    f.user_seated = 1;
    // This makes the sender a kibitzer. A row that wants a player at the table sets sender_seated
    // back to 1 and gives a seat as well.
    f.sender_seated = 0;
    f.table_kind = 0;
    return f;
}

// The rows are aggregate initialised by position, so a field added or moved here must be added or
// moved in each row too. The facts are a callable, so every row builds its own fresh set and
// cannot affect the next one.
struct Case {
    const char *name;
    std::function<ChatFacts()> facts;
    ChatVisibility visibility;
    const char *label;   // expected label key, null none
    // 1 when a blank must stand between name and label, as in "bob (lobby)"; 0 joins them, as in
    // "bob[t]".
    int blank;
    int is_private;
    // The voice kind the decision gives the line, -1 for none. It is separate from spoken_voice,
    // which may still fall back to another voice when this is -1.
    int voice;
    int slot;
};

std::string key(const ChatDecision &d)
{
    // A std::string must not be built from a null pointer, so a missing label becomes "". The
    // table therefore cannot tell a null key from an empty one.
    return d.label_key ? d.label_key : "";
}

// Catches: a wrong rule order or a missing rule in the drop, visibility,
// label, private-flag, voice or bubble decisions (each row names the rule
// of the service it exercises).
TEST(ChatRecvRules, DecisionTable)
{
    // Each lambda takes a base set and changes just the facts its rule needs. In the CHAT_DROPPED
    // rows the five values after the visibility are fillers, because the loop stops before
    // comparing them.
    const Case cases[] = {
        {"ignore all drops even staff lines",
         [] { auto f = lobby_facts(15); f.q_sub = 2; f.ignore_all = 1; return f; },
         CHAT_DROPPED, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"ignore all drops private lines",
         [] { auto f = lobby_facts(12); f.partner = kUser; f.ignore_all = 1; return f; },
         CHAT_DROPPED, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"enemy sender dropped",
         [] { auto f = lobby_facts(2); f.ignore_enemy = 1; f.sender_enemy = 1; return f; },
         CHAT_DROPPED, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"line to an enemy recipient dropped",
         [] { auto f = lobby_facts(12); f.partner = 5; f.ignore_enemy = 1; f.partner_enemy = 1; return f; },
         CHAT_DROPPED, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"own private line to an enemy is kept",
         [] { auto f = lobby_facts(12); f.sender = kUser; f.partner = 5; f.ignore_enemy = 1;
              // Same enemy flags as the row above, but the sender is now the user, and that alone
              // turns dropped into shown. The voice is -1 here, not the 0 of a private line from
              // somebody else.
              f.partner_enemy = 1; return f; },
         CHAT_SHOWN, nullptr, 0, 1, -1, 0},
        {"plain lobby line shows without label, slot 0",
         [] { return lobby_facts(2); }, CHAT_SHOWN, nullptr, 0, 0, -1, 0},
        {"sender at no table: blank + AD215, private",
         [] { auto f = lobby_facts(2); f.sender_table_host = -1; return f; },
         CHAT_SHOWN, "AD215", 1, 1, -1, 0},
        {"sender in a lecture keeps no label",
         [] { auto f = lobby_facts(2); f.sender_table_host = -1; f.sender_in_lecture = 1; return f; },
         CHAT_SHOWN, nullptr, 0, 0, -1, 0},
        {"byte 31 from a player at a table: AD216",
         [] { auto f = lobby_facts(2); f.first_byte = CHAT_BYTE_LOBBY; return f; },
         CHAT_SHOWN, "AD216", 0, 0, -1, 0},
        {"byte 31 from a player at no table: blank + AD215",
         [] { auto f = lobby_facts(2); f.first_byte = CHAT_BYTE_LOBBY; f.sender_table_host = -1; return f; },
         CHAT_SHOWN, "AD215", 1, 0, -1, 0},
        {"private line from another: voice 0, private",
         [] { auto f = lobby_facts(12); f.partner = kUser; return f; },
         CHAT_SHOWN, nullptr, 0, 1, 0, 0},
        {"staff line shown even when seated elsewhere, blank + AD220, voice 6",
         [] { auto f = seated_facts(15); f.q_sub = 2; f.sender_table_host = -1; return f; },
         CHAT_SHOWN, "AD220", 1, 1, 6, CHAT_NO_SLOT},
        {"room line outside a tournament: AD219 voice 5",
         [] { auto f = lobby_facts(15); f.q_sub = 1; return f; }, CHAT_SHOWN, "AD219", 0, 0, 5, 0},
        {"room line inside a tournament: AD218 voice 3",
         [] { auto f = lobby_facts(15); f.q_sub = 1; f.in_tourney = 1; return f; },
         CHAT_SHOWN, "AD218", 0, 0, 3, 0},
        {"room chat of another room hidden, and no bubble either (it would leak that room's chat)",
         [] { return lobby_facts(26); }, CHAT_HIDDEN, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"room chat of the current room shown, slot 0",
         [] { auto f = lobby_facts(26); f.room_sender_matches = 1; return f; },
         CHAT_SHOWN, nullptr, 0, 0, -1, 0},
        {"kibitzer at own table while seated, no kibitzer talk: hidden, no bubble",
         [] { return seated_facts(2); }, CHAT_HIDDEN, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"staff kibitzer at own table while seated: shown; bubble by the last rule (slot 0)",
         [] { auto f = seated_facts(2); f.sender_staff = 1; return f; },
         CHAT_SHOWN, nullptr, 0, 0, -1, 0},
        {"host of own table (not seated) may talk to the players",
         [] { auto f = seated_facts(2); f.sender = kHost; return f; },
         CHAT_SHOWN, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"player in seat 3 of own table: slot 5",
         [] { auto f = seated_facts(2); f.sender_seat = 3; f.sender_seated = 1; return f; },
         CHAT_SHOWN, nullptr, 0, 0, -1, 5},
        {"seat player seen from another view: no bubble",
         [] { auto f = seated_facts(2); f.sender_seat = 3; f.lobby_view = 1; return f; },
         CHAT_SHOWN, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"lobby line from another table while seated: hidden",
         [] { auto f = seated_facts(2); f.sender_table_host = 9; return f; },
         CHAT_HIDDEN, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"kibitzing user, ignore lobby chat, line from another table: hidden",
         [] { auto f = seated_facts(2); f.user_seated = 0; f.sender_table_host = 9;
              // The user is not seated here, so the row needs ignore_lobby; in the seated row
              // above, the other table is enough to hide the line.
              f.ignore_lobby = 1; return f; },
         CHAT_HIDDEN, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"kibitzing user in a chat room (view 8), line from outside: hidden",
         [] { auto f = seated_facts(2); f.user_seated = 0; f.lobby_view = 8;
              // Hidden does not imply no bubble: label, private flag and slot 0 are still decided.
              // Compare the room chat of another room, which loses its bubble too.
              f.sender_table_host = -1; return f; },
         CHAT_HIDDEN, "AD215", 1, 1, -1, 0},
        {"ignore lobby chat in the lobby: hidden and no bubble",
         [] { auto f = lobby_facts(2); f.ignore_lobby = 1; return f; },
         CHAT_HIDDEN, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"ignore lobby chat spares the present lecturer in the lecture hall",
         [] { auto f = lobby_facts(2); f.ignore_lobby = 1; f.lobby_view = 4;
              // ignore_lobby hides this kind of line in view 1, but the lecturer's line stays
              // visible in view 4 and gets slot 2. The next row has the same view and audience
              // without the lecturer, and there the slot is gone.
              f.sender_is_lecturer = 1; f.lecturer_present = 1; f.in_audience = 1; return f; },
         CHAT_SHOWN, nullptr, 0, 0, -1, 2},
        {"audience: other line gets no bubble",
         [] { auto f = lobby_facts(2); f.lobby_view = 4; f.in_audience = 1; return f; },
         CHAT_SHOWN, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"kibitzer chat while seated hidden; kibitzers may talk: bubble slot 2",
         [] { auto f = seated_facts(29); f.partner = kOther; f.kibitzers_talk = 1; return f; },
         CHAT_HIDDEN, "AD217", 0, 0, 4, 2},
        {"kibitzer chat while kibitzing: AD217 voice 4 slot 2",
         [] { auto f = seated_facts(29); f.partner = kOther; f.user_seated = 0; return f; },
         CHAT_SHOWN, "AD217", 0, 0, 4, 2},
        {"kibitzer chat ignored when asked",
         [] { auto f = seated_facts(29); f.partner = kOther; f.user_seated = 0; f.ignore_kib = 1; return f; },
         CHAT_HIDDEN, "AD217", 0, 0, 4, 2},
        {"table without kibitzer chat: its kibitzer's lobby line AD217",
         [] { auto f = lobby_facts(2); f.sender_seated = 0; f.sender_table_kibitzing = 1; return f; },
         CHAT_SHOWN, "AD217", 0, 0, -1, 0},
        {"same, ignore kibitzer chat, at the user's table: hidden",
         [] { auto f = seated_facts(2); f.user_seated = 0; f.sender_table_kibitzing = 1;
              // The line has kind 2, yet ignore_kib hides it, because sender_table_kibitzing makes
              // it count as kibitzer chat, as its label AD217 shows.
              f.ignore_kib = 1; return f; },
         CHAT_HIDDEN, "AD217", 0, 0, -1, 2},
        {"broadcast operator: lobby line voice 7",
         [] { auto f = lobby_facts(2); f.broadcast_operator = 1; return f; },
         CHAT_SHOWN, nullptr, 0, 0, 7, 0},
        {"no bubble while the pane scrolls",
         [] { auto f = lobby_facts(2); f.text_scrollbar = 1; return f; },
         CHAT_SHOWN, nullptr, 0, 0, -1, CHAT_NO_SLOT},
        {"private bubble option off: no bubble for a private line",
         [] { auto f = lobby_facts(12); f.partner = kUser; f.private_bubbles = 0; return f; },
         CHAT_SHOWN, nullptr, 0, 1, 0, CHAT_NO_SLOT},
    };
    for (const Case &c : cases) {
        // Adds the row's name to each failure below, since all rows share the same source lines.
        SCOPED_TRACE(c.name);
        ChatDecision d = srv_chat_decide(c.facts());
        EXPECT_EQ(d.visibility, c.visibility);
        // This looks at the actual decision, not the expected one. A line dropped by mistake fails
        // once on the visibility, without a string of follow-up failures.
        if (d.visibility == CHAT_DROPPED)
            continue;
        EXPECT_EQ(key(d), c.label ? c.label : "");
        EXPECT_EQ(d.label_blank, c.blank);
        EXPECT_EQ(d.is_private, c.is_private);
        EXPECT_EQ(d.voice, c.voice);
        EXPECT_EQ(d.bubble_slot, c.slot);
    }
}

// Catches: a deal offer turned into a chat line, or asked about when the
// user sent it or sits at a team-match table.
TEST(ChatRecvRules, DealOffer)
{
    ChatFacts f = lobby_facts(2);
    f.first_byte = CHAT_BYTE_DEAL;
    ChatDecision d = srv_chat_decide(f);
    EXPECT_EQ(d.visibility, CHAT_DROPPED);
    // Dropped together with deal_offer 1 means that no chat line appears but the user is to be
    // asked; dropped with 0 means nothing happens at all.
    EXPECT_EQ(d.deal_offer, 1);
    // The facts are reused, so the deal byte is still set and the sender is the one thing that
    // changed.
    f.sender = kUser;
    EXPECT_EQ(srv_chat_decide(f).deal_offer, 0);
    // A fresh set brings back kOther as sender; otherwise the user's own line would already give 0
    // and the table kind would not be tested.
    f = seated_facts(12);
    f.first_byte = CHAT_BYTE_DEAL;
    f.table_kind = 8;
    d = srv_chat_decide(f);
    EXPECT_EQ(d.visibility, CHAT_DROPPED);
    EXPECT_EQ(d.deal_offer, 0);
    f.ignore_all = 1;
    // Back to an ordinary table, so ignore_all is the one reason left for refusing the offer.
    f.table_kind = 0;
    EXPECT_EQ(srv_chat_decide(f).deal_offer, 0);
}

// Catches: speech with a voice kind whose switch is off, or without the
// fallback to "own line" / "line from the user's table".
TEST(ChatRecvRules, SpeechFallsBackToOwnAndTableVoices)
{
    ChatFacts f = seated_facts(2);
    f.sender_seat = 2;
    // voice_effect holds one switch per voice kind, indexed by the same number that spoken_voice
    // returns.
    f.voice_effect[2] = 1;
    ChatDecision d = srv_chat_decide(f);
    EXPECT_EQ(d.speak, 1);
    EXPECT_EQ(d.spoken_voice, 2);
    // Voice 2 is still on and the tables still match, so the silence below shows that an own line
    // does not fall back to the table voice.
    f.sender = kUser;
    d = srv_chat_decide(f);
    EXPECT_EQ(d.speak, 0); // own line: voice 1 is off
    f.voice_effect[1] = 1;
    EXPECT_EQ(srv_chat_decide(f).spoken_voice, 1);
    ChatFacts p = lobby_facts(12);
    p.partner = kUser;
    p.voice_effect[0] = 1;
    EXPECT_EQ(srv_chat_decide(p).spoken_voice, 0);
    // With its own switch off, the private line stays silent, as no other voice was switched on in
    // these facts.
    p.voice_effect[0] = 0;
    EXPECT_EQ(srv_chat_decide(p).speak, 0);
}

std::string format(const ChatFacts &f, const char *name, const char *label, const char *text)
{
    char out[CHAT_LINE_SIZE];
    ChatDecision d = srv_chat_decide(f);
    size_t n = srv_chat_format(out, sizeof out, d, name, label, text);
    // The returned length leaves out the closing NUL and must match what was really written.
    EXPECT_EQ(n, strlen(out));
    return out;
}

// Catches: wrong markup codes, letters, backquotes or label blanks in the
// formatted line the painters interpret.
TEST(ChatRecvRules, FormattedBytes)
{
    ChatFacts f = lobby_facts(2);
    // In order: backquote, caret and byte 7, then ^*H, the name, a colon, ^*N with a blank,
    // backquote, caret and byte 15, the text, CR and a blank. The sample texts start with letters
    // that are not hex digits; one starting with a to f would be swallowed by the \x0f escape and
    // needs a split literal.
    EXPECT_EQ(format(f, "bob", "", "hi"), std::string("`^\x07^*Hbob:^*N `^\x0fhi\r "));
    f.sender_table_host = -1;
    EXPECT_EQ(format(f, "bob", "(lobby)", "hi"), std::string("`^\x07^*Hbob (lobby):^*N `^\x0fhi\r "));
    f = lobby_facts(2);
    f.first_byte = CHAT_BYTE_LOBBY;
    // For a CHAT_BYTE_LOBBY line the backquote before the second colour code is missing, and the
    // label follows the name without a blank.
    EXPECT_EQ(format(f, "bob", "[t]", "yo"), std::string("`^\x07^*Hbob[t]:^*N ^\x0fyo\r "));
    f = lobby_facts(12);
    f.sender = kUser;
    f.partner = kOther;
    EXPECT_EQ(format(f, "ann", "", "psst"), std::string("->`^\x09^*Hann:^*N `^\x0fpsst\r "));
    f.partner = kUser;
    // A memo to oneself keeps the arrow but has the letter B where a line to another player has H.
    EXPECT_EQ(format(f, "me", "", "memo"), std::string("->`^\x09^*Bme:^*N `^\x0fmemo\r "));
    f = lobby_facts(12);
    f.partner = kUser;
    EXPECT_EQ(format(f, "bob", "", "x"), std::string("`^\x09^*Hbob:^*N `^\x0fx\r "));
}

// Catches: an overlong text or label overrunning the 600-byte line or
// losing the closing markup.
TEST(ChatRecvRules, LongTextIsCutInsideTheLine)
{
    std::string text(5000, 'a');
    std::string label(300, 'L');
    ChatFacts f = lobby_facts(2);
    f.sender_table_host = -1;
    std::string line = format(f, "bob", label.c_str(), text.c_str());
    // An ASSERT, because the substr below subtracts 2 from the size and would throw on an empty
    // line. The length is 599, which leaves one byte for the NUL.
    ASSERT_EQ(line.size(), (size_t)CHAT_LINE_SIZE - 1);
    EXPECT_EQ(line.substr(line.size() - 2), "\r ");
    // No run of 41 means that at most 40 of the label's 300 characters got in, so a long label
    // cannot push out the text.
    EXPECT_EQ(line.find(std::string(41, 'L')), std::string::npos);
    char small[8];
    ChatDecision d = srv_chat_decide(f);
    // The result is the 7 characters that fit, not the length the full line would have had, as
    // snprintf would return.
    EXPECT_EQ(srv_chat_format(small, sizeof small, d, "bob", "", "hi"), 7u);
    EXPECT_EQ(strlen(small), 7u);
}

// Catches: a room line accepted for another room, a name compared without
// case, or a missing end byte read past the message.
TEST(ChatRecvRules, RoomHeader)
{
    // The name starts at index 5, after three header bytes and two player bytes. "Main" fills 5 to
    // 8, the end byte 1 is at 9, and the result 10 is the index of the first text byte.
    const unsigned char msg[] = {15, 'q', 1, 0, 5, 'M', 'a', 'i', 'n', 1, 'h', 'i'};
    EXPECT_EQ(srv_chat_room_header(msg, sizeof msg, "Main"), 10);
    EXPECT_EQ(srv_chat_room_header(msg, sizeof msg, "main"), -1);
    // A mere prefix must fail: after "Mai" comes 'n' where the end byte has to be.
    EXPECT_EQ(srv_chat_room_header(msg, sizeof msg, "Mai"), -1);
    EXPECT_EQ(srv_chat_room_header(msg, 9, "Main"), -1); // no end byte inside
    const unsigned char empty[] = {15, 'q', 1, 0, 5, 1, 'x'};
    EXPECT_EQ(srv_chat_room_header(empty, sizeof empty, ""), 6);
}

// Catches: the chat text growing past its buffer, the oldest line not cut
// over 10,000 characters, or a pending clear ignored.
TEST(ChatRecvRules, ChatTextGrowth)
{
    std::string buffer(100000, 0);
    char *text = &buffer[0];
    // One character over the limit of 10,000. The CR at index 10 ends the oldest line, so a cut of
    // 11 takes indexes 0 to 10 and leaves 9990.
    memset(text, 'x', 10001);
    text[10] = '\r';
    int pending = 0;
    srv_chat_make_room(text, buffer.size(), 11, &pending);
    EXPECT_EQ(strlen(text), 10001u - 11u);
    srv_chat_make_room(text, buffer.size(), 11, &pending); // 9990: not over
    EXPECT_EQ(strlen(text), 9990u);
    // The text is far below the limit now, so it is the flag that empties it. The call must also
    // reset the flag, or the next line would clear the text again.
    pending = 1;
    srv_chat_make_room(text, buffer.size(), 11, &pending);
    EXPECT_EQ(text[0], 0);
    EXPECT_EQ(pending, 0);
    // The buffer began as zeros and the earlier fill stopped at 10001, so the byte after these
    // 99500 still ends the text.
    memset(text, 'y', 99500);
    srv_chat_make_room(text, buffer.size(), 0, &pending); // cut unknown: emptied
    EXPECT_EQ(text[0], 0);
    // The string's own terminator lies just past the size passed in, so the search for the end has
    // to be bounded by that size.
    memset(text, 'z', buffer.size()); // no NUL at all
    srv_chat_make_room(text, buffer.size(), 0, &pending);
    EXPECT_EQ(text[0], 0);
}

} // namespace
