// The own room's or club's client messages (lobby_club_messages.h).
#include "lobby/lobby_club_messages.h"

#include <cstring>
#include <set>

#include "core/srv_players.h"
#include "core/srv_state.h"

namespace {

// Builds club messages as strings that may hold control bytes and even zero bytes, so a sender has
// to take their length from size(). A member edit starts with lobby_split_member_text, which turns
// the typed list into names; lobby_club_member_update then compares these with the known members
// and returns removals, additions and the end marker, in that order. The member and close messages
// pass the club code through one helper that shifts it by one.
std::string head(char a, char b)
{
    return std::string(1, a) + std::string(1, b);
}

// An own_club of -1 becomes byte 0 and 0 becomes byte 1; the cast keeps eight bits, so codes from
// -1 to 254 stay distinct.
std::string code_byte(int own_club)
{
    return std::string(1, (char)(unsigned char)(own_club + 1));
}

} // namespace

std::string lobby_msg_club_create(int list_mode, const std::string &name, const std::string &own)
{
    return std::string(1, (char)24) + std::to_string(list_mode + 1) + " " + name + "|" + own;
}

std::string lobby_msg_club_texts(const std::string &name, const std::string &description,
                                 const std::string &web)
{
    return head(24, 'A') + name + "\t" + description + "\t" + web;
}

std::string lobby_msg_club_member(bool add, int own_club, const std::string &name)
{
    return head(24, add ? '5' : '6') + std::string(1, (char)1) + code_byte(own_club) + name;
}

std::string lobby_msg_club_update_end()
{
    return head(25, ' ');
}

std::string lobby_msg_club_close(int list_mode, int own_club)
{
    // List mode 1 gives a zero byte here, which std::string keeps but a C string would end at.
    return head(24, '8') + std::string(1, (char)(unsigned char)(list_mode - 1)) +
           code_byte(own_club);
}

std::string lobby_msg_club_news(const std::string &room, const std::string &text)
{
    return head(24, '9') + "clubnews/" + room + ".lin" + std::string(1, (char)1) + text;
}

std::string lobby_msg_club_request(int sub_code, const std::string &text)
{
    return head(15, 'q') + std::string(1, (char)sub_code) + text;
}

std::vector<std::string> lobby_split_member_text(const char *text)
{
    std::vector<std::string> names;
    if (!text)
        return names;
    std::string name;
    for (const char *p = text; *p; p++) {
        if (*p == '|') {
            if (!name.empty())
                names.push_back(name);
            name.clear();
        } else if (name.size() < LOBBY_CLUB_MEMBER_MAX) {
            name.push_back(*p);
        }
    }
    // The last name counts even without a closing '|'.
    if (!name.empty())
        names.push_back(name);
    return names;
}

bool lobby_same_member(const std::string &a, const std::string &b)
{
    return srv_compare_names(a.c_str(), b.c_str()) == 0;
}

// With members Ann and Bob and edited names bob, Cy and CY, the result is remove Ann, add Cy, end
// marker, and removed gains index 0. The indexes refer to the unchanged members list and rise, so
// erase from the back.
std::vector<std::string> lobby_club_member_update(const std::vector<std::string> &members,
                                                  const std::vector<std::string> &edited,
                                                  int own_club, std::vector<size_t> *removed)
{
    // Names compare as their first 11 characters upper-cased: sets of those
    // keys keep a long list's update quick.
    auto key = [](const std::string &name) {
        std::string k = name.substr(0, SRV_NAME_SIZE);
        for (char &c : k)
            if (c >= 'a' && c <= 'z')
                c = (char)(c - 'a' + 'A');
        return k;
    };
    std::set<std::string> member_keys, edited_keys;
    for (const std::string &m : members)
        member_keys.insert(key(m));
    for (const std::string &e : edited)
        edited_keys.insert(key(e));
    std::vector<std::string> out;
    for (size_t i = 0; i < members.size(); i++)
        if (!edited_keys.count(key(members[i]))) {
            out.push_back(lobby_msg_club_member(false, own_club, members[i]));
            if (removed)
                removed->push_back(i);
        }
    std::set<std::string> added;
    // insert().second is false for a key already added, so a name typed twice sends one message.
    for (const std::string &name : edited)
        if (!member_keys.count(key(name)) && added.insert(key(name)).second)
            out.push_back(lobby_msg_club_member(true, own_club, name));
    out.push_back(lobby_msg_club_update_end());
    return out;
}
