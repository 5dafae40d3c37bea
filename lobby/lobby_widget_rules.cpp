// The widgets' answers (lobby_widget_rules.h).
#include "lobby/lobby_widget_rules.h"

namespace {

// Builds the bytes a widget sends back for a pressed button. The command is checked first, then
// the widget's type decides what follows the prefix and command byte; no state is kept.
bool answers(int type, int command)
{
    return command == 1 || command == 2 || command == 6 || command == 7 ||
           (command == 5 && lobby_widget_is_input(type));
}

} // namespace

bool lobby_widget_is_input(int type)
{
    const int t = type < 0 ? -type : type;
    return t == 4 || t == 5 || t == 8;
}

std::string lobby_widget_answer(int type, const std::string &prefix, int command,
                                const std::string &field, const std::string &key,
                                const std::vector<std::string> &chosen)
{
    if (prefix.empty() || !answers(type, command))
        return "";
    std::string out = prefix;
    out.push_back((char)command);
    if (lobby_widget_is_input(type)) {
        out.push_back('\t');
        if (command != 2)
            out += field.substr(0, LOBBY_WIDGET_FIELD_MAX);
    } else if (type == 3) {
        out += "\t" + key + "\t";
        if (command == 1)
            for (const std::string &value : chosen)
                out += value + "\t";
    }
    return out;
}

std::string lobby_widget_box_answer_tail(int type, const std::string &key)
{
    // The one-letter prefix keeps the answer from being empty, and substr(2) drops it and the
    // command byte again. Type 3 with key "k" leaves "\tk\t", an input type "\t", others nothing.
    const std::string whole = lobby_widget_answer(type, "x", 2, "", key, {});
    return whole.substr(2);
}
