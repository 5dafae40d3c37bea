// The widget dialog's contents (lobby_widget_dialog_rules.h).
#include "lobby/lobby_widget_dialog_rules.h"

#include <cstring>

namespace {

// Turns the raw fields of a server's widget message into what its dialog shows, working on strings
// and numbers alone and keeping nothing between calls. lobby_widget_spec bounds the fields first
// and joins the two texts into one definition. The input and pick list readers take that
// definition apart again, and the button list is built from the spec. Bytes 1 to 9 count as
// separators for both readers' lists, so the TAB added by the join is one of them.
std::string cut(const char *text, size_t size)
{
    if (!text)
        return "";
    return std::string(text, strnlen(text, size - 1));
}

bool separator(char c)
{
    return c >= 1 && c <= 9;
}

// The parts of text split at any byte from 1 to 9.
std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (separator(c)) {
            parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    // Empty parts between separators are kept so that positions hold, but an empty last part is
    // dropped: "a\t\tb\t" gives a, an empty part and b.
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

bool is_yes(char c)
{
    return c == 'Y' || c == 'y';
}

} // namespace

LobbyWidgetSpec lobby_widget_spec(int type, int mode, const char *title, const char *text, int buttons,
                                  const char *prefix, const char *text_a, const char *text_b, const char *key)
{
    LobbyWidgetSpec s;
    s.type = type;
    s.large = mode >= 3 ? 1 : 0;
    s.mode = mode >= 3 ? mode - 2 : mode;
    s.buttons = buttons;
    s.title = cut(title, LOBBY_WIDGET_TITLE_SIZE);
    s.text = cut(text, LOBBY_WIDGET_TEXT_SIZE);
    s.prefix = cut(prefix, LOBBY_WIDGET_PREFIX_SIZE);
    s.key = cut(key, LOBBY_WIDGET_KEY_SIZE);
    const std::string a = text_a ? text_a : "", b = text_b ? text_b : "";
    // The cut comes after the join, so a very long text A can push out text B and even the TAB.
    s.definition = (a + "\t" + b).substr(0, LOBBY_WIDGET_DEFINITION_SIZE - 1);
    if (type == 1 || type == 8)
        s.player_name = cut(text_b, LOBBY_WIDGET_NAME_SIZE);
    return s;
}

LobbyWidgetInput lobby_widget_input(const std::string &definition)
{
    LobbyWidgetInput in;
    if (definition.empty())
        return in;
    in.one_line = definition[0] == 1 || definition[0] == '1';
    size_t i = 2;
    long length = 0;
    // Byte 0 is the style and byte 1 is skipped. At most eight digits are read, which keeps the
    // length within an int: "1 250\tSend" gives one line, 250 and the caption Send.
    for (; i < definition.size() && i < 10 && definition[i] >= '0' && definition[i] <= '9'; i++)
        length = length * 10 + (definition[i] - '0');
    in.max_length = (int)length;
    while (i < definition.size() && !separator(definition[i]))
        i++;
    if (i < definition.size())
        for (std::string caption : split(definition.substr(i + 1)))
            in.captions.push_back(caption.substr(0, LOBBY_WIDGET_CAPTION_MAX));
    return in;
}

LobbyPickList lobby_widget_pick_list(const std::string &definition)
{
    LobbyPickList p;
    p.multiple = !definition.empty() && is_yes(definition[0]);
    p.need_selection = definition.size() > 1 && is_yes(definition[1]);
    const size_t tab = definition.find('\t');
    if (tab == std::string::npos)
        return p;
    const std::vector<std::string> parts = split(definition.substr(tab + 1));
    // Parts are taken in pairs; a last one without a partner is left out.
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        p.entries.emplace_back(parts[i], parts[i + 1]);
    return p;
}

std::vector<LobbyWidgetButton> lobby_widget_buttons(const LobbyWidgetSpec &spec)
{
    const int type = spec.type < 0 ? -spec.type : spec.type;
    if (type == 6 || type == 7)
        return {{2, "A0003", true}};
    switch (spec.buttons) {
    case 0: return {{1, "A0001", true}};
    case 1: return {{1, "A0001", true}, {2, "A0002", true}};
    case 3: return {{6, "AF051", true}, {7, "AF052", true}, {2, "A0002", true}};
    case 4: return {{6, "AF051", true}, {7, "AF052", true}};
    case 5:
    case 6:
    case 7: {
        if (type != 4 && type != 5 && type != 8)
            return {};
        const LobbyWidgetInput in = lobby_widget_input(spec.definition);
        std::vector<LobbyWidgetButton> row;
        // Set 5 gives command 5 alone, set 7 gives 5, 6 and 7. A button the definition has no
        // caption for is blank.
        for (int i = 0; i < spec.buttons - 4; i++)
            row.push_back({5 + i, i < (int)in.captions.size() ? in.captions[(size_t)i] : "", false});
        return row;
    }
    default: return {};
    }
}

std::vector<int> lobby_widget_button_lefts(int n, bool pick_list)
{
    std::vector<int> lefts;
    if (n <= 0)
        return lefts;
    // Two buttons give (530 - 280) / 3 = 83, so the edges are 83 and 306.
    const int gap = ((pick_list ? 100 : 0) - LOBBY_WIDGET_BUTTON_WIDTH * n + 530) / (n + 1);
    int x = gap;
    for (int i = 0; i < n; i++) {
        lefts.push_back(x);
        x += LOBBY_WIDGET_BUTTON_WIDTH + gap;
    }
    return lefts;
}

int lobby_widget_replaced(const std::vector<std::pair<int, std::string>> &open, int type, const std::string &key)
{
    if (type != 3)
        return -1;
    for (size_t i = 0; i < open.size(); i++)
        if (open[i].first == 3 && open[i].second == key)
            return (int)i;
    return -1;
}
