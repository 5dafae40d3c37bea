// The colour scheme's lists as its description gives them, written out by
// hand: the items in the order of the saved background and foreground keys,
// and the colour-item list. Shared by the table and the profile tests.
#pragma once

#include <string>
#include <vector>

namespace color_lists {

// The background keys in writing order: the item table's rows.
inline const std::vector<std::string> k_background_order = {
    "BORDER", "DEAL", "AUCTION", "NAMES", "CURRENT_TRICK", "PLAYED_CARDS", "PLAYERS", "DUMMY",
    "WHOSE_TURN", "TEAM2", "LOBBY", "BRIDGE_CLUB", "BRIDGE_LIBRARY", "VUGRAPH_THEATRE",
    "LECTURE_HALL", "TRAINING_ROOMS", "CHAT_ROOM_LIST", "PARTNERSHIP_BIDDING", "CHAT_ROOM",
    "DOUBLE_DUMMY", "BRIDGE_CLUB_LIST", "TOURNAMENT", "TOURNEY_LIST", "SHOP_BRIDGE", "PLAY_BRIDGE",
    "EXPLORE_BRIDGE", "VRX_TOOLS", "MONEY_BRIDGE", "FRIEND", "ENEMY", "NEUTRAL", "HOST", "SEEKER",
    "INVISIBLE", "ME", "RESERVED_NO", "RESERVED_YES", "MOUSE_OVER", "MOUSE_DOWN", "TOOLTIP",
    "BUTTON", "BUTTON_OUTER", "CHAT", "SPACE", "PROFILE", "WAITING", "VUL", "NOT_VUL",
    "KIBITZER_LIST", "LIST_HEADING", "LIST_ITEM", "TOURNEY_LIST_HEADING", "TOURNEY_LIST_PLAYING",
    "TOURNEY_LIST_COMPLETE", "TOURNEY_LIST_SOON", "TOURNEY_LIST_LATER", "DIALOG_BOX"};

// The foreground keys in writing order, as the save's third step lists them.
inline const std::vector<std::string> k_foreground_order = {
    "DEAL", "AUCTION", "NAMES", "CURRENT_TRICK", "PLAYED_CARDS", "PLAYERS", "DUMMY", "WHOSE_TURN",
    "TEAM2", "LOBBY", "BRIDGE_CLUB", "BRIDGE_LIBRARY", "VUGRAPH_THEATRE", "LECTURE_HALL",
    "TRAINING_ROOMS", "CHAT_ROOM_LIST", "PARTNERSHIP_BIDDING", "CHAT_ROOM", "DOUBLE_DUMMY",
    "BRIDGE_CLUB_LIST", "TOURNAMENT", "TOURNEY_LIST", "SHOP_BRIDGE", "PLAY_BRIDGE",
    "EXPLORE_BRIDGE", "VRX_TOOLS", "MONEY_BRIDGE", "FRIEND", "ENEMY", "NEUTRAL", "HOST", "SEEKER",
    "INVISIBLE", "ME", "RESERVED_NO", "RESERVED_YES", "MOUSE_OVER", "MOUSE_DOWN", "TOOLTIP",
    "BUTTON", "CHAT", "SPACE", "PROFILE", "CHAT_MOUSE_OVER", "CHAT_MOUSE_DOWN", "CHAT_FRIEND",
    "CHAT_PRIVATE", "CHAT_PUBLIC", "CHAT_LOGOFF", "CHAT_URL", "BRB", "WAITING", "VUL", "NOT_VUL",
    "KIBITZER_LIST", "LIST_HEADING", "LIST_ITEM", "TOURNEY_LIST_HEADING", "TOURNEY_LIST_PLAYING",
    "TOURNEY_LIST_COMPLETE", "TOURNEY_LIST_SOON", "TOURNEY_LIST_LATER", "DIALOG_BOX"};

// The colour-item list, in the order the list is built.
inline const std::vector<std::string> k_list_order = {
    "LOBBY", "PLAY_BRIDGE", "BRIDGE_CLUB_LIST", "BRIDGE_CLUB", "TOURNEY_LIST", "TOURNAMENT",
    "EXPLORE_BRIDGE", "BRIDGE_LIBRARY", "VUGRAPH_THEATRE", "LECTURE_HALL", "TRAINING_ROOMS",
    "CHAT_ROOM_LIST", "CHAT_ROOM", "PARTNERSHIP_BIDDING", "DOUBLE_DUMMY", "VRX_TOOLS",
    "MONEY_BRIDGE", "SHOP_BRIDGE", "FRIEND", "ENEMY", "NEUTRAL", "HOST", "SEEKER", "INVISIBLE",
    "ME", "RESERVED_NO", "RESERVED_YES", "MOUSE_OVER", "MOUSE_DOWN", "TOOLTIP", "BUTTON",
    "BUTTON_OUTER", "SPACE", "PROFILE", "WAITING", "LIST_HEADING", "LIST_ITEM",
    "TOURNEY_LIST_HEADING", "TOURNEY_LIST_PLAYING", "TOURNEY_LIST_COMPLETE", "TOURNEY_LIST_SOON",
    "TOURNEY_LIST_LATER", "KIBITZER_LIST", "VUL", "NOT_VUL", "DIALOG_BOX", "BRB", "CHAT",
    "CHAT_PRIVATE", "CHAT_PUBLIC", "CHAT_FRIEND", "CHAT_MOUSE_OVER", "CHAT_MOUSE_DOWN",
    "CHAT_LOGOFF", "CHAT_URL"};

// The names less every one equal to name.
inline std::vector<std::string> without(std::vector<std::string> names, const std::string &name)
{
    for (size_t i = 0; i < names.size(); i++)
        if (names[i] == name)
            names.erase(names.begin() + (long)i--);
    return names;
}

// The keys of one section of an ini file's text, in file order.
inline std::vector<std::string> keys_of_section(const std::string &text, const std::string &section)
{
    std::vector<std::string> keys;
    size_t at = text.find("[" + section + "]");
    if (at == std::string::npos)
        return keys;
    at = text.find('\n', at);
    while (at != std::string::npos && at + 1 < text.size()) {
        size_t end = text.find('\n', at + 1);
        std::string line = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[')
            break;
        size_t eq = line.find('=');
        if (eq != std::string::npos)
            keys.push_back(line.substr(0, eq));
        at = end;
    }
    return keys;
}

// The three keys of each item, in order.
inline std::vector<std::string> keys_of_items(const std::vector<std::string> &items)
{
    std::vector<std::string> keys;
    for (const std::string &item : items)
        for (const char *c : {"_RED", "_GREEN", "_BLUE"})
            keys.push_back(item + c);
    return keys;
}

} // namespace color_lists
