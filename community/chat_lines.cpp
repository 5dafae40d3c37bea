// Chat lines on the way out (chat_lines.h): every buffer is a std::string
// built from the real length, so a long line or a movie text of any size
// is never cut into or copied past a fixed buffer.
#include "community/chat_lines.h"

#include <cstring>

#include "core/lang_table.h"

namespace {

bool same_code(const char *code, const char *want, bool any_case)
{
    if (!code)
        return false;
    for (int i = 0; i < 3; ++i) {
        char a = code[i], b = want[i];
        if (any_case && a >= 'a' && a <= 'z')
            a = static_cast<char>(a - 'a' + 'A');
        if (a != b)
            return false;
        if (!a)
            return true;
    }
    return true;
}

unsigned char at(const std::string &s, size_t i)
{
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

bool is_suit_letter(unsigned char c)
{
    return c == 'S' || c == 'H' || c == 'D' || c == 'C' || c == 's' || c == 'h' || c == 'd' ||
           c == 'c';
}

// The last position of the first piece of a Shift-JIS line: the first
// position from 160 that is neither a lead byte nor soft (a blank, control
// byte or the '!' of a suit sign). Without one the cut is 180, or 179 when
// 180 would part a lead byte from its trail byte.
size_t sjis_cut(const std::string &w)
{
    int state = 0;
    for (size_t i = 0; i < CHAT_PIECE_LIMIT; ++i) {
        const unsigned char c = at(w, i);
        bool cut_here = true;
        if (state == 1) {
            state = 0; // a trail byte stays with its lead byte
        } else if (lang_is_lead_byte(c)) {
            state = 1;
            cut_here = false;
        } else if ((c >= 1 && c <= 32) || (c == '!' && is_suit_letter(at(w, i + 1)))) {
            cut_here = false;
        }
        if (cut_here && i >= CHAT_PIECE_MIN_CUT)
            return i;
    }
    return state == 0 && lang_is_lead_byte(at(w, CHAT_PIECE_LIMIT)) ? CHAT_PIECE_LIMIT - 1
                                                               : CHAT_PIECE_LIMIT;
}

bool is_smiley_end(const std::string &w, size_t k)
{
    return at(w, k - 1) == ':' && (at(w, k) == '(' || at(w, k) == ')');
}

// The last position of the first piece of a line: the highest position
// from 180 down to 161 that is a blank or ends a smiley, else 160 (161
// when 160 begins a smiley, so that it is not split either).
size_t plain_cut(const std::string &w)
{
    size_t k = CHAT_PIECE_LIMIT;
    while (k > CHAT_PIECE_MIN_CUT && at(w, k) != ' ' && !is_smiley_end(w, k))
        --k;
    if (k == CHAT_PIECE_MIN_CUT && at(w, k) != ' ' && !is_smiley_end(w, k) &&
        is_smiley_end(w, k + 1))
        ++k;
    return k;
}

void put_player(std::string &out, int player)
{
    out += static_cast<char>(player / 253 + 1);
    out += static_cast<char>(player % 253 + 1);
}

} // namespace

bool chat_clean_line(std::string &text, int ui_language, const char *language_code)
{
    if (ui_language == 12 || same_code(language_code, "04", false) ||
        same_code(language_code, "FF", true)) {
        const unsigned char first = at(text, 0);
        return !(first >= 1 && first <= 31);
    }
    for (char &ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 1 && c <= 31) || c == '^' || c == '`' || c == '|' || c == '{' || c == '}')
            ch = ' ';
    }
    return true;
}

std::vector<std::string> chat_split_line(const std::string &text, int ui_language,
                                         bool in_chat_room)
{
    std::vector<std::string> pieces;
    std::string w = text.substr(0, std::strlen(text.c_str()));
    while (!w.empty()) {
        if (in_chat_room || w.size() <= CHAT_PIECE_LIMIT) {
            pieces.push_back(w);
            break;
        }
        const size_t cut = ui_language == 12 ? sjis_cut(w) : plain_cut(w);
        pieces.push_back(w.substr(0, cut + 1) + "...");
        w.erase(0, cut + 1);
    }
    return pieces;
}

std::string chat_build_message(int recipient, const std::string &text, const ChatSendTarget &to)
{
    std::string out;
    switch (recipient) {
    case CHAT_TO_HERE:
        break;
    case CHAT_TO_LOBBY:
        out += '\x1f';
        put_player(out, to.own_player);
        out += '\x1f';
        break;
    case CHAT_TO_KIBITZERS:
        out += '\x02';
        put_player(out, to.own_player);
        break;
    case CHAT_TO_EVENT:
        if (to.tourney_id >= 0) {
            out += "\x0fu\x0c";
            out += std::to_string(to.tourney_id);
            out += '\t';
        } else if (to.in_room) {
            out += "\x0fq\x01";
            put_player(out, to.own_player);
            out += to.room_name.substr(0, 10);
            out += '\x01';
        } else {
            return std::string();
        }
        break;
    case CHAT_TO_STAFF:
        out += "\x0fq\x02";
        put_player(out, to.own_player);
        break;
    default:
        if (recipient < 0)
            return std::string();
        out += '\x0c';
        put_player(out, recipient);
        break;
    }
    out += text.c_str(); // up to the first NUL: the NUL below ends the text
    out += '\0';
    return out;
}

std::string chat_build_mail(const char *names, const std::string &text)
{
    std::string out = "\x0fZ";
    out += std::string(names ? names : "").substr(0, 10);
    out += '\x01';
    out += text.c_str();
    out += '\0';
    return out;
}
