// The client messages of a user's own room or club: creating it, its texts,
// its members, closing it, its news and a message to its members; and the
// member update that sends only the differences between the members the
// server told and the edited list. Each message is returned without its
// final NUL (the sender adds it and counts it). Window-free.
#pragma once

#include <string>
#include <vector>

enum {
    LOBBY_CLUB_NAME_MAX = 50,          // the entered name of a new room or club
    LOBBY_CLUB_DESCRIPTION_MAX = 499,
    LOBBY_CLUB_WEB_MAX = 99,
    LOBBY_CLUB_MEMBER_MAX = 10,        // a member name as typed
    LOBBY_CLUB_MESSAGE_MAX = 499,      // a message to the members
    LOBBY_CLUB_NEWS_MAX = 28999,       // the bytes of a club news file sent
};

// 24, list mode + 1 in decimal, ' ', name, '|', own name.
std::string lobby_msg_club_create(int list_mode, const std::string &name, const std::string &own);
// 24, 'A', name, TAB, description, TAB, web address.
std::string lobby_msg_club_texts(const std::string &name, const std::string &description,
                                 const std::string &web);
// 24, '5' (add) or '6' (remove), 1, own club code + 1, name.
std::string lobby_msg_club_member(bool add, int own_club, const std::string &name);
// 25, ' ': the end of a member update.
std::string lobby_msg_club_update_end();
// 24, '8', list mode - 1, own club code + 1.
std::string lobby_msg_club_close(int list_mode, int own_club);
// 24, '9', "clubnews/<room>.lin", byte 1, the file's text.
std::string lobby_msg_club_news(const std::string &room, const std::string &text);
// 15, 'q', 3 (mail), 4 (chat and mail) or 5 (chat), the text.
std::string lobby_msg_club_request(int sub_code, const std::string &text);

// The names of an edited list: each followed by '|'; empty names are
// skipped, each is cut to LOBBY_CLUB_MEMBER_MAX characters.
std::vector<std::string> lobby_split_member_text(const char *text);
// Two member names are the same when their first 11 characters are,
// ignoring case.
bool lobby_same_member(const std::string &a, const std::string &b);

// The member update: for each known member missing from the edited names a
// remove message (and its index in removed), then for each edited name not
// among the members an add message, then the end marker.
std::vector<std::string> lobby_club_member_update(const std::vector<std::string> &members,
                                                  const std::vector<std::string> &edited,
                                                  int own_club, std::vector<size_t> *removed);
