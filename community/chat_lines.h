// Chat lines on the way out: cleaning a typed line, cutting it into pieces
// the server accepts, and the message bytes of each recipient form.
// Window-free, so the rules run natively under the sanitizers.
#pragma once

#include <string>
#include <vector>

enum {
    CHAT_TO_HERE = -1,      // the own table (or chat room), else the lobby
    CHAT_TO_LOBBY = -2,     // the lobby while at a table
    CHAT_TO_KIBITZERS = -3, // the kibitzers of the own table
    CHAT_TO_EVENT = -4,     // the current tournament, else the current room
    CHAT_TO_STAFF = -5,     // the service staff
    CHAT_PIECE_LIMIT = 180, // a longer line is cut into pieces
    CHAT_PIECE_MIN_CUT = 160,
};

// Cleans a typed line in place. Languages that keep their text (UI language
// 12, code "04" or "FF") keep it unchanged; other languages turn the bytes
// 1..31 and ^ ` | { } into blanks. Returns false when the line must not be
// sent (a kept-text line that begins with a control byte).
bool chat_clean_line(std::string &text, int ui_language, const char *language_code);

// Cuts a cleaned line into the pieces to send in order; every piece but the
// last ends in "...". In a chat room the whole line is one piece. A smiley
// (':' and '(' or ')') and a Shift-JIS character (UI language 12) are never
// split. An empty line gives no piece.
std::vector<std::string> chat_split_line(const std::string &text, int ui_language,
                                         bool in_chat_room);

// What the recipient forms need of the session.
struct ChatSendTarget {
    int own_player = 0;
    int tourney_id = -1;             // the current tournament, -1 none
    std::string room_name;           // the current room's name
    bool in_room = false;            // a room is current
};

// The message bytes of one piece (or a movie text) for a recipient code
// (-5..-1) or a player number, ending with the NUL that is sent too. Empty
// when the recipient has nowhere to send to (-4 with no tournament and no
// room, other negative codes).
std::string chat_build_message(int recipient, const std::string &text, const ChatSendTarget &to);

// A mail to the names given (cut to 10 characters): 15, 'Z', the names,
// byte 1, the text and the NUL.
std::string chat_build_mail(const char *names, const std::string &text);
