// The widget dialog's contents worked out from the widget message: button
// sets, input fields, pick lists, the button row and the same-key
// replacement of pick lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/lobby_widget_dialog_rules.h"

namespace {

LobbyWidgetSpec spec(int type, int buttons, const std::string &text_a = "", const std::string &text_b = "")
{
    return lobby_widget_spec(type, 1, "T", "text", buttons, "P", text_a.c_str(), text_b.c_str(), "");
}

std::vector<std::string> shown(const std::vector<LobbyWidgetButton> &row)
{
    std::vector<std::string> out;
    for (const LobbyWidgetButton &b : row)
        out.push_back(std::to_string(b.id) + " " + b.caption + (b.is_key ? "" : " (text)"));
    return out;
}

// Catches: a set given the wrong ids or captions (Yes and No must answer 6
// and 7, Cancel 2), a set without buttons given some, a web widget given
// the set's buttons instead of its one close button, and input captions
// not taken from the definition (ids 5, 6, 7) or more buttons than the set.
TEST(WidgetButtons, EachSetGivesItsButtons)
{
    const std::string captions = std::string("1\t00000100\t") + "Send\x01Skip\x02Later\x03";
    const struct {
        const char *what;
        LobbyWidgetSpec widget;
        std::vector<std::string> row;
    } cases[] = {
        {"set 0", spec(1, 0), {"1 A0001"}},
        {"set 1", spec(1, 1), {"1 A0001", "2 A0002"}},
        {"set 2", spec(1, 2), {}},
        {"set 3", spec(5, 3), {"6 AF051", "7 AF052", "2 A0002"}},
        {"set 4", spec(3, 4), {"6 AF051", "7 AF052"}},
        {"set 9", spec(1, 9), {}},
        {"web 6", spec(6, 3), {"2 A0003"}},
        {"web 7", spec(7, 0), {"2 A0003"}},
        {"input set 5", spec(4, 5, captions), {"5 Send (text)"}},
        {"input set 6", spec(5, 6, captions), {"5 Send (text)", "6 Skip (text)"}},
        {"input set 7", spec(8, 7, captions, "bob"), {"5 Send (text)", "6 Skip (text)", "7 Later (text)"}},
        {"input set 7 short of captions", spec(4, 7, "1\t00000010\tOnly\x01"),
         {"5 Only (text)", "6  (text)", "7  (text)"}},
        {"set 6 of a message widget", spec(1, 6), {}},
        {"input without a field still has its buttons", spec(-4, 1), {"1 A0001", "2 A0002"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.row, shown(lobby_widget_buttons(c.widget)));
    }
}

// Catches: the row not spread with equal gaps over 530 pixels (630 for a
// pick list), or buttons overlapping.
TEST(WidgetButtons, RowSpreadsEvenly)
{
    EXPECT_EQ((std::vector<int>{195}), lobby_widget_button_lefts(1, false));
    EXPECT_EQ((std::vector<int>{83, 306}), lobby_widget_button_lefts(2, false));
    EXPECT_EQ((std::vector<int>{27, 194, 361}), lobby_widget_button_lefts(3, false));
    EXPECT_EQ((std::vector<int>{116, 372}), lobby_widget_button_lefts(2, true));
    EXPECT_TRUE(lobby_widget_button_lefts(0, false).empty());
}

// Catches: the field's style or length read from the wrong characters, a
// length 0 read as a field, captions longer than 45 characters kept, and a
// definition without a separator read past its end.
TEST(WidgetInput, DefinitionGivesTheField)
{
    LobbyWidgetInput in = lobby_widget_input(std::string("1\t00000100\tSend\x01") + std::string(60, 'c') + "\x01");
    EXPECT_EQ(1, in.one_line);
    EXPECT_EQ(100, in.max_length);
    ASSERT_EQ(2u, in.captions.size());
    EXPECT_EQ("Send", in.captions[0]);
    EXPECT_EQ(std::string(45, 'c'), in.captions[1]);

    in = lobby_widget_input("2\t00000250\tOK\x01");
    EXPECT_EQ(0, in.one_line);
    EXPECT_EQ(250, in.max_length);

    in = lobby_widget_input("1\t00000000\tOK\x01\tbob");
    EXPECT_EQ(0, in.max_length);

    in = lobby_widget_input("1\t123");
    EXPECT_EQ(123, in.max_length);
    EXPECT_TRUE(in.captions.empty());
    EXPECT_EQ(0, lobby_widget_input("").max_length);
}

// Catches: the two switches read case-sensitively or from the wrong
// characters, shown texts and answer values swapped, and a last shown
// text without its value turned into an entry.
TEST(WidgetPickList, DefinitionGivesTheEntries)
{
    LobbyPickList p = lobby_widget_pick_list(std::string("yY\tNorth\x01n\x02South\x03s\x01West"));
    EXPECT_TRUE(p.multiple);
    EXPECT_TRUE(p.need_selection);
    const std::vector<std::pair<std::string, std::string>> entries = {{"North", "n"}, {"South", "s"}};
    EXPECT_EQ(entries, p.entries);

    p = lobby_widget_pick_list("NN\tA\x01" "1");
    EXPECT_FALSE(p.multiple);
    EXPECT_FALSE(p.need_selection);
    EXPECT_EQ(1u, p.entries.size());
    EXPECT_TRUE(lobby_widget_pick_list("YY").entries.empty());
}

// Catches: the large modes not halved to modal or modeless, the fields not
// cut to the record's sizes, the player's name taken for a widget not about
// a player or not cut to 11 characters.
TEST(WidgetSpec, FieldsFitTheRecord)
{
    const std::string long_title(300, 't'), long_name = "averyveryverylongname";
    LobbyWidgetSpec s = lobby_widget_spec(1, 4, long_title.c_str(), "x", 0, "P", "a", long_name.c_str(), "");
    EXPECT_EQ(2, s.mode);
    EXPECT_EQ(1, s.large);
    EXPECT_EQ(99u, s.title.size());
    EXPECT_EQ("averyveryve", s.player_name);
    EXPECT_EQ("a\t" + long_name, s.definition);

    s = lobby_widget_spec(6, 3, "", "u", 0, "", "", "", "");
    EXPECT_EQ(1, s.mode);
    EXPECT_EQ(1, s.large);
    s = lobby_widget_spec(3, 2, "", "", 0, "", "YY", "x\x01y", "K");
    EXPECT_EQ(2, s.mode);
    EXPECT_EQ(0, s.large);
    EXPECT_TRUE(s.player_name.empty());
    EXPECT_EQ("K", s.key);
    EXPECT_EQ("bob", lobby_widget_spec(8, 1, "", "", 5, "", "1\t10", "bob", "").player_name);
}

// Catches: a pick list not replacing the open one with its key, replacing
// one with another key, a later one of the same key instead of the first,
// and widgets of other types replacing or being replaced.
TEST(WidgetReplacement, PickListReplacesTheFirstWithItsKey)
{
    const std::vector<std::pair<int, std::string>> open = {{1, "K"}, {3, "L"}, {3, "K"}, {3, "K"}};
    EXPECT_EQ(2, lobby_widget_replaced(open, 3, "K"));
    EXPECT_EQ(1, lobby_widget_replaced(open, 3, "L"));
    EXPECT_EQ(-1, lobby_widget_replaced(open, 3, "M"));
    EXPECT_EQ(-1, lobby_widget_replaced(open, 1, "K"));
    EXPECT_EQ(-1, lobby_widget_replaced({}, 3, "K"));
}

} // namespace
