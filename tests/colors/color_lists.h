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

} // namespace color_lists
