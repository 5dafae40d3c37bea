// The answers of the server's widgets, byte by byte.
#include <gtest/gtest.h>

#include <string>

#include "lobby/lobby_widget_rules.h"

namespace {

// Catches: the command byte missing or not after the prefix, an input
// widget's field sent without its TAB, or sent for Cancel (2), a field
// longer than 500 characters sent whole, a pick list's key or its chosen
// values (each with its TAB) missing, values sent for another command than
// OK, command 5 answered for a widget that is no input widget, and an
// answer sent with an empty prefix.
TEST(WidgetAnswer, EachTypeAnswersInItsForm)
{
    const std::string long_field(600, 'f');
    const struct {
        const char *what;
        int type, command;
        std::string prefix, field, key;
        std::vector<std::string> chosen;
        std::string expected;
    } cases[] = {
        {"message OK", 1, 1, "P", "", "", {}, "P\x01"},
        {"yes", 1, 6, "P", "", "", {}, "P\x06"},
        {"no", 1, 7, "P", "", "", {}, "P\x07"},
        {"input OK", 4, 1, "P", "text", "", {}, "P\x01\ttext"},
        {"input button 5", 5, 5, "P", "t", "", {}, "P\x05\tt"},
        {"input cancel", 8, 2, "P", "text", "", {}, "P\x02\t"},
        {"input without field", -4, 1, "P", "", "", {}, "P\x01\t"},
        {"input long", 4, 1, "P", long_field, "", {}, "P\x01\t" + std::string(500, 'f')},
        {"pick OK", 3, 1, "P", "", "K", {"a", "c"}, "P\x01\tK\ta\tc\t"},
        {"pick cancel", 3, 2, "P", "", "K", {"a"}, "P\x02\tK\t"},
        {"5 on a message", 1, 5, "P", "", "", {}, ""},
        {"other command", 4, 3, "P", "x", "", {}, ""},
        {"no prefix", 4, 1, "", "x", "", {}, ""},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, lobby_widget_answer(c.type, c.prefix, c.command, c.field, c.key, c.chosen));
    }
    EXPECT_EQ("\t", lobby_widget_box_answer_tail(5, ""));
    EXPECT_EQ("\tK\t", lobby_widget_box_answer_tail(3, "K"));
    EXPECT_EQ("", lobby_widget_box_answer_tail(1, ""));
}

} // namespace
