// The chat dialog's window-free rules: mail names, the "Chat to:" items and
// their first selection, the recipient an OK resolves to, the refusals in
// their order and the caption.
#include <gtest/gtest.h>

#include "community/chat_prompt_rules.h"

namespace {

std::vector<std::string> texts(const std::vector<ChatItem> &items)
{
    std::vector<std::string> out;
    for (const ChatItem &item : items)
        out.push_back(item.text);
    return out;
}

} // namespace

// Catches: a separator or control byte let through into the mail message,
// blanks or high bytes refused, a null names pointer dereferenced.
TEST(ChatPromptRules, MailNamesRefuseSeparatorsAndControlBytes)
{
    for (const char *bad : {"bob|amy", "a/b", "a\\b", "bob.", "bob,amy", "a&b", "a$", "#1", "50%",
                            "*", "a\tb", "\x01", "bob\x1f"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(chat_mail_names_allowed(bad));
    }
    for (const char *good : {"", "bob amy", "Bob", "\xe9l\xe8ve", "~x-y_z"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(chat_mail_names_allowed(good));
    }
    EXPECT_TRUE(chat_mail_names_allowed(nullptr));
}

// Catches: an item missing, shown without its condition or out of order;
// the room item shown for a money room; the tournament not taking the
// room's place; seated players offered to a kibitzer whose table keeps
// kibitzers apart; more than ten correspondents; the list not ending at the
// first empty one.
TEST(ChatPromptRules, RecipientItemsInTheirOrder)
{
    ChatListFacts kib;
    kib.at_table = true;
    kib.room_current = true;
    kib.staff = true;
    kib.recent = {{"amy", true}, {"bob", false}};
    EXPECT_EQ((std::vector<std::string>{"AD205", "AD208", "AD204", "AD206", "AD207", "bob"}),
              texts(chat_recipient_items(kib)));
    kib.kibitz_chat = true;
    EXPECT_EQ((std::vector<std::string>{"AD205", "AD208", "AD204", "AD206", "AD207", "amy", "bob"}),
              texts(chat_recipient_items(kib)));
    kib.kibitz_chat = false;
    kib.seated = true;
    EXPECT_EQ(7u, chat_recipient_items(kib).size());

    ChatListFacts lobby;
    lobby.room_current = true;
    lobby.money_room = true;
    EXPECT_EQ((std::vector<std::string>{"AD204"}), texts(chat_recipient_items(lobby)));
    lobby.tourney_current = true;
    EXPECT_EQ((std::vector<std::string>{"AD209", "AD204"}), texts(chat_recipient_items(lobby)));

    ChatListFacts hall;
    hall.lecture_shown = true;
    EXPECT_EQ((std::vector<std::string>{"AD234"}), texts(chat_recipient_items(hall)));
    hall.own_lecture = true;
    EXPECT_EQ((std::vector<std::string>{"AD233"}), texts(chat_recipient_items(hall)));

    ChatListFacts room8;
    room8.in_chat_room = true;
    for (int i = 0; i < 12; i++)
        room8.recent.push_back({"p" + std::to_string(i), false});
    room8.recent[11].name.clear();
    EXPECT_EQ(2u + 10u, chat_recipient_items(room8).size());
    room8.recent[3].name.clear();
    EXPECT_EQ(2u + 3u, chat_recipient_items(room8).size());

    struct {
        int recipient;
        const char *only;
    } singles[] = {{-40114, "LHO"}, {-40113, "RHO"}, {-40115, "Opponents"}, {7, "zed"}};
    for (const auto &c : singles) {
        ChatListFacts f = kib;
        f.recipient = c.recipient;
        f.recipient_name = "zed";
        EXPECT_EQ((std::vector<std::string>{c.only}), texts(chat_recipient_items(f))) << c.recipient;
    }
    ChatListFacts other;
    other.recipient = -2;
    EXPECT_TRUE(chat_recipient_items(other).empty());
}

// Catches: a preset selecting the wrong item (the kibitzers preset must pick
// item 2, or 3 with a room; the tournament preset item 1 at a table else 0;
// the lobby preset item 1, or 2 with a room at a table).
TEST(ChatPromptRules, PresetsSelectTheirItem)
{
    struct {
        int recipient;
        bool at_table, room, tourney;
        int item;
    } cases[] = {
        {-40145, true, false, false, 2}, {-40145, true, true, false, 3}, {-1154, true, false, true, 1},
        {-1154, false, true, true, 0},   {-40144, false, true, false, 1}, {-40144, true, true, false, 2},
        {-40144, true, false, false, 1}, {-40112, true, true, false, 0},
    };
    for (const auto &c : cases) {
        ChatListFacts f;
        f.at_table = c.at_table;
        f.room_current = c.room;
        f.tourney_current = c.tourney;
        const auto items = chat_recipient_items(f);
        EXPECT_EQ(c.item, chat_initial_item(c.recipient, items))
            << c.recipient << " table " << c.at_table << " room " << c.room;
    }
}

// Catches: a list choice sent to the wrong audience: any row of the
// resolution table (room or no room, at a table or in view 8 or elsewhere,
// staff or not) giving another code than the table says; the first item
// not standing for "here"; a name item resolved to a fixed code.
TEST(ChatPromptRules, OkResolvesTheChoiceByTheTable)
{
    struct {
        bool room, money, at_table, view8, staff;
        int sel, expected;
    } cases[] = {
        // no room entry in the list
        {false, false, true, false, false, 1, -2},
        {false, false, false, true, false, 1, -2},
        {true, true, true, false, false, 1, -2},
        {false, false, false, true, true, 2, -5},
        {false, false, true, false, false, 2, -3},
        {false, false, true, false, true, 3, -5},
        {false, false, false, false, true, 1, -5},
        // in a room
        {true, false, false, false, false, 0, -40112}, // first item: here
        {true, false, true, false, false, 1, -4},
        {true, false, true, false, false, 2, -2},
        {true, false, false, false, false, 1, -2},
        {true, false, true, false, false, 3, -3},
        {true, false, true, false, true, 4, -5},
        {true, false, false, false, true, 2, -5},
        // typed text and a correspondent's name are looked up by the caller
        {true, false, true, false, false, -1, -40112},
        {false, false, false, false, false, 1, -40112},
    };
    for (const auto &c : cases) {
        ChatListFacts f;
        f.room_current = c.room;
        f.money_room = c.money;
        f.at_table = c.at_table;
        f.in_chat_room = c.view8;
        f.staff = c.staff;
        f.recent = {{"amy", false}};
        EXPECT_EQ(c.expected, chat_resolve_item(c.sel, chat_recipient_items(f)))
            << "room " << c.room << " money " << c.money << " table " << c.at_table << " view8 "
            << c.view8 << " staff " << c.staff << " sel " << c.sel;
    }
}

// Catches: with a tournament current and no room the second item (the
// tournament) sent to the lobby as a bare index rule would.
TEST(ChatPromptRules, TournamentItemGoesToTheTournament)
{
    ChatListFacts f;
    f.at_table = true;
    f.tourney_current = true;
    EXPECT_EQ(-4, chat_resolve_item(1, chat_recipient_items(f)));
    EXPECT_EQ(-2, chat_resolve_item(2, chat_recipient_items(f)));
}

// Catches: the refusals checked in another order (the first that applies
// gives the text), one missing, or one given where its condition fails.
TEST(ChatPromptRules, RefusalsInTheirOrder)
{
    struct {
        ChatOkFacts f;
        const char *key;
    } cases[] = {
        {{-3, 2, 0, true, false, true, false, true}, "AE148"},
        {{-3, 2, 1, true, false, false, false, false}, nullptr},
        {{-40112, 3, 1, true, false, true, false, true}, "AE095"},
        {{-40112, -1, 0, false, false, false, false, false}, "AE095"},
        {{-40112, 0, 0, true, false, false, false, false}, nullptr},
        {{12, 5, 0, true, false, true, true, true}, "AE097"},
        {{12, 5, 0, false, false, true, false, false}, nullptr},
        {{12, 5, 0, true, false, false, true, true}, "AE132"},
        {{12, 5, 0, true, false, false, true, false}, nullptr},
        {{-2, 1, 0, true, false, false, false, true}, "AE149"},
        {{-40112, 0, 0, false, false, false, false, true}, "AE149"},
        {{-40112, 0, 0, false, true, false, false, true}, nullptr},
        {{-40112, 0, 0, true, false, false, false, true}, nullptr},
        {{-4, 1, 0, true, false, false, false, true}, nullptr},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const char *got = chat_ok_refusal(cases[i].f);
        EXPECT_STREQ(cases[i].key, got) << "case " << i;
    }
}

// Catches: the "everyone" caption not used for the lobby and staff items,
// the label and the name not joined by one blank, no-selection text wrong.
TEST(ChatPromptRules, Caption)
{
    auto cap = [](bool has, const std::string &sel) {
        return chat_caption(has, sel, "Lobby", "Staff", "Chat", "Chat to", "Chat to everyone");
    };
    EXPECT_EQ("Chat", cap(false, ""));
    EXPECT_EQ("Chat to everyone", cap(true, "Lobby"));
    EXPECT_EQ("Chat to everyone", cap(true, "Staff"));
    EXPECT_EQ("Chat to bob", cap(true, "bob"));
}
