// The chat dialog's decisions without windows (see chat_prompt_rules.h).
#include "community/chat_prompt_rules.h"

#include <cstring>

bool chat_mail_names_allowed(const char *names)
{
    if (!names)
        return true;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(names); *p; p++) {
        if (*p < 32 || strchr("|/\\.,&$#%*", *p))
            return false;
    }
    return true;
}

std::vector<ChatItem> chat_recipient_items(const ChatListFacts &f)
{
    std::vector<ChatItem> items;
    switch (f.recipient) {
    case CHAT_TO_LHO_CHOICE:
        return {{CHAT_ITEM_NAME, "LHO"}};
    case CHAT_TO_RHO_CHOICE:
        return {{CHAT_ITEM_NAME, "RHO"}};
    case CHAT_TO_OPPONENTS_CHOICE:
        return {{CHAT_ITEM_NAME, "Opponents"}};
    case CHAT_TO_DIALOG_CHOICE:
    case CHAT_PRESET_KIBITZERS:
    case CHAT_PRESET_LOBBY:
    case CHAT_PRESET_EVENT:
        break;
    default:
        if (f.recipient >= 0)
            items.push_back({CHAT_ITEM_NAME, f.recipient_name});
        return items;
    }
    if (f.at_table || f.in_chat_room)
        items.push_back({CHAT_ITEM_TABLE, "AD205"});
    if (f.tourney_current)
        items.push_back({CHAT_ITEM_EVENT, "AD209"});
    else if (f.room_current && !f.money_room)
        items.push_back({CHAT_ITEM_EVENT, "AD208"});
    if (f.lecture_shown)
        items.push_back({CHAT_ITEM_LOBBY, f.own_lecture ? "AD233" : "AD234"});
    else
        items.push_back({CHAT_ITEM_LOBBY, "AD204"});
    if (f.at_table)
        items.push_back({CHAT_ITEM_KIBITZERS, "AD206"});
    if (f.staff)
        items.push_back({CHAT_ITEM_STAFF, "AD207"});
    // An unseated user whose table keeps kibitzers apart is not offered the
    // seated players.
    const bool hide_seated = f.at_table && !f.seated && !f.kibitz_chat;
    for (size_t i = 0; i < f.recent.size() && i < 10; i++) {
        if (f.recent[i].name.empty())
            break;
        if (hide_seated && f.recent[i].seated_at_own_table)
            continue;
        items.push_back({CHAT_ITEM_NAME, f.recent[i].name});
    }
    return items;
}

int chat_initial_item(int recipient, const std::vector<ChatItem> &items)
{
    ChatItemKind wanted;
    if (recipient == CHAT_PRESET_KIBITZERS)
        wanted = CHAT_ITEM_KIBITZERS;
    else if (recipient == CHAT_PRESET_EVENT)
        wanted = CHAT_ITEM_EVENT;
    else if (recipient == CHAT_PRESET_LOBBY)
        wanted = CHAT_ITEM_LOBBY;
    else
        return 0;
    for (size_t i = 0; i < items.size(); i++) {
        if (items[i].kind == wanted)
            return static_cast<int>(i);
    }
    return 0;
}

int chat_resolve_item(int sel, const std::vector<ChatItem> &items)
{
    if (sel <= 0 || sel >= static_cast<int>(items.size()))
        return CHAT_TO_DIALOG_CHOICE;
    switch (items[sel].kind) {
    case CHAT_ITEM_EVENT:
        return -4;
    case CHAT_ITEM_LOBBY:
        return -2;
    case CHAT_ITEM_KIBITZERS:
        return -3;
    case CHAT_ITEM_STAFF:
        return -5;
    default:
        return CHAT_TO_DIALOG_CHOICE;
    }
}

const char *chat_ok_refusal(const ChatOkFacts &f)
{
    if (f.recipient == -3 && f.kibitzer_count == 0)
        return "AE148";
    if (f.sel != 0 && f.recipient == CHAT_TO_DIALOG_CHOICE)
        return "AE095";
    if (f.at_table && f.partner_blocked)
        return "AE097";
    if (f.recipient >= 0 && f.recipient_at_duplicate && f.movie_attached)
        return "AE132";
    if (f.movie_attached &&
        (f.recipient == -2 || (f.recipient == CHAT_TO_DIALOG_CHOICE && !f.at_table && !f.in_chat_room)))
        return "AE149";
    return nullptr;
}

std::string chat_caption(bool has_selection, const std::string &selected, const std::string &lobby_text,
                         const std::string &staff_text, const std::string &no_choice_text,
                         const std::string &chat_to_text, const std::string &everyone_text)
{
    if (!has_selection)
        return no_choice_text;
    if (selected == lobby_text || selected == staff_text)
        return everyone_text;
    return chat_to_text + " " + selected;
}
