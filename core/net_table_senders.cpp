// Table-session message bytes, score texts, the quiz declarer and the
// readers of the table events. See net_table_senders.h.
#include "core/net_table_senders.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/net_wire.h"
#include "core/util_safety.h"

namespace {

// Each value is narrowed to one byte. The closing NUL is not added here or by the builders below,
// so a 0 in the list would look like the end to a reader that stops at NUL; that is why many
// callers send a value plus one.
std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s.push_back((char)(unsigned char)b);
    return s;
}

void append_player(std::string &s, int player)
{
    uint8_t field[2];
    net_player_bytes_encode(player, field);
    s.push_back((char)field[0]);
    s.push_back((char)field[1]);
}

// Up to max characters of text, stopping at its NUL; "" for null.
std::string cut(const char *text, size_t max)
{
    if (!text)
        return std::string();
    // The limit is tested before the character, so a full buffer of max characters without a NUL
    // is not read past its end.
    size_t n = 0;
    while (n < max && text[n])
        n++;
    return std::string(text, n);
}

} // namespace

std::string net_msg_join_table(int host)
{
    std::string s = bytes({9, 3});
    append_player(s, host);
    return s;
}

std::string net_msg_take_seat(int seat) { return bytes({5, seat}); }

std::string net_msg_team_table_join() { return bytes({15, 41}); }

// Both numbers travel one higher, so level 0 leaves as 1 and not as a NUL: level 4, strain 1 gives
// 7, 1, 5, 2.
std::string net_msg_call(int level, int strain) { return bytes({7, 1, level + 1, strain + 1}); }

std::string net_msg_quiz_answer(int own_seat, int result)
{
    // The shift of two keeps the lowest result, -1, off zero: -1, 0 and 1 travel as 1, 2 and 3.
    return bytes({15, 21, own_seat, result + 2});
}

std::string net_msg_ignore_lobby_chat(bool ignore)
{
    return bytes({15, 'q', 6, ignore ? 'Y' : 'N'});
}

std::string net_msg_call_explanation(int n, int round, int seat, const char *text)
{
    uint8_t number[2];
    net_number100_encode(n + 3, number);
    std::string s = bytes({15, 5, number[0], number[1], round, seat, net_next_seat(seat)});
    // The bars are written even for a null or empty text, which then travels as "an||".
    s += "an|";
    s += cut(text, 199);
    s += "|";
    return s;
}

std::string net_msg_explanation_request(int round, int seat)
{
    return bytes({15, 6, round, seat, net_next_seat(seat)});
}

std::string net_msg_table_command(int code) { return bytes({15, code}); }

std::string net_msg_movie_to_player(int player, const char *text)
{
    std::string s = bytes({18, 3});
    append_player(s, player);
    // Four bytes are already in s, so the text gets NET_MAX_MESSAGE - 5 characters at most, which
    // leaves one byte for the NUL. Anything longer is cut without notice.
    s += cut(text, (size_t)NET_MAX_MESSAGE - 1 - s.size());
    return s;
}

std::string net_msg_movie_end(int player)
{
    std::string s = bytes({18, 4});
    append_player(s, player);
    return s;
}

std::string net_msg_table_movie(const char *record)
{
    std::string s = bytes({15, 4, '|', '|'});
    s += cut(record ? record : "", (size_t)NET_MAX_MESSAGE - 1 - s.size());
    return s;
}

std::string net_msg_broadcast_seat_name(int room, int seat, int segment, const char *name)
{
    std::string s = bytes({15, 'f', room + 1, seat, segment + 1});
    s += cut(name, 19);
    return s;
}

std::string net_msg_broadcast_seat_profile(int room, int seat, const char *data, size_t length)
{
    std::string s = bytes({15, '.', room + 1, seat});
    if (!data)
        return s;
    // data may lack a NUL: the copy ends at length, NET_PROFILE_MAX or the first NUL, whichever
    // comes first. Null data leaves the bare four-byte header.
    for (size_t i = 0; i < length && i < NET_PROFILE_MAX && data[i]; i++)
        s.push_back(data[i]);
    return s;
}

std::string net_msg_table_score(int player, const std::string &score)
{
    std::string s = bytes({15, 8});
    append_player(s, player);
    s += score;
    return s;
}

std::string net_msg_table_options(int invisible, int kibitzing, int permission,
                                  const char names[5][11])
{
    return net_msg_typed_table_options(1, invisible, kibitzing, permission, names);
}

namespace {

// A reserved name as it travels: 10 characters at most, without the ','
// that separates the names.
std::string name_field(const char *name)
{
    // The cut comes before the commas are dropped, so a comma counts towards the ten characters:
    // "Ann,Lee" travels as "AnnLee".
    std::string s;
    for (char c : cut(name, 10))
        if (c != ',')
            s.push_back(c);
    return s;
}

// Values are sent plus one, so this range keeps the byte between 1 and 254, never 0 and never 255.
bool small_ok(int value)
{
    return value >= 0 && value <= 253;
}

} // namespace

std::string net_msg_typed_table_options(int type, int invisible, int kibitzing, int permission,
                                        const char names[5][11])
{
    std::string s = bytes({16, type + 1, invisible + 1, kibitzing + 1, permission + 1});
    // Names sit at indexes 1 to 4 and entry 0 is not read. An empty name still keeps its place
    // between the commas, so four empty names give ",,,".
    for (int i = 1; i <= 4; i++) {
        if (i > 1)
            s += ",";
        s += name_field(names[i]);
    }
    return s;
}

std::string net_msg_chat_room_options(int invisible, int permission, const char *subject,
                                      const char *invited)
{
    // The permission takes the tens: 2 is sent as 21. It must not exceed 25, because 26 gives 261,
    // which wraps to 5 in one byte.
    std::string s = bytes({16, 99, invisible + 1, permission * 10 + 1});
    for (char c : cut(subject, 98))
        s.push_back(c == 31 ? ' ' : c); // 31 ends the subject
    s.push_back(31);
    s += cut(invited, 198);
    return s;
}

bool net_msg_bidding_table_options(const NetBiddingOptions &o, std::string &out)
{
    // out is cleared first and filled at the very end, so a value out of range returns false with
    // out empty, never with half a message.
    out.clear();
    // The order here is the byte order on the wire. Two settings share the fifth byte: deal_mode 3
    // with switcheroo 1 makes 13 and is sent as 14.
    const int values[] = {o.kind,         o.invisible,    o.kibitzing,
                          o.permission,   o.deal_mode + 10 * o.switcheroo,
                          o.north_choice, o.south_choice, o.min_points,
                          o.dealer};
    std::string s(1, (char)16);
    for (int v : values) {
        if (!small_ok(v))
            return false;
        s.push_back((char)(unsigned char)(v + 1));
    }
    s += name_field(o.south_name);
    s += ",";
    s += name_field(o.north_name);
    s += ",";
    // A '|' inside a text would move North's text into South's.
    for (char c : cut(o.south_text, 199))
        if (c != '|')
            s.push_back(c);
    // This bar is the sole separator of the two texts; North's runs to the end of the message with
    // no closing bar.
    s += "|";
    for (char c : cut(o.north_text, 199))
        if (c != '|')
            s.push_back(c);
    out = s;
    return true;
}

std::string net_msg_table_description(int own_player, const char *description)
{
    std::string s = bytes({15, 45});
    uint8_t field[2];
    net_player_bytes_encode_one(own_player, field);
    s.push_back((char)field[0]);
    s.push_back((char)field[1]);
    s += cut(description, 494);
    return s;
}

std::string net_msg_create_room_table(int own_room)
{
    // The accepted range maps -1 to 1 and 252 to 254. Outside it the result is empty, which
    // callers must take as nothing to send.
    if (own_room < -1 || own_room > 252)
        return std::string();
    return bytes({9, 1, 1, own_room + 2});
}

std::string net_msg_create_special_table(int kind)
{
    // Unlike the room number above, kind goes out unshifted and unchecked.
    return bytes({9, 1, kind});
}

std::string net_msg_robot_seat(int seat)
{
    if (seat < 1 || seat > 4)
        return std::string();
    return bytes({15, 122, 12, 1, seat});
}

std::string net_msg_fetch_deal_source(int source)
{
    if (source < 0 || source / 100 > 252)
        return std::string();
    // The source is split into hundreds and remainder, each plus one: 1234 gives 11, 13, 35, 1.
    // The largest accepted source, 25299, gives 253 and 100.
    return bytes({11, source / 100 + 1, source % 100 + 1, 1});
}

std::string net_msg_entry_fee(int fee, const char *first, const char *second)
{
    std::string s = bytes({15, 'y', 7});
    s += std::to_string(fee);
    // Each text follows its own tab, so a null one still leaves an empty field: fee 25 with "abcd"
    // and null ends in "25", tab, "abcd", tab.
    for (const char *text : {first, second}) {
        s += "\t";
        for (char c : cut(text, 4))
            if (c != '\t')
                s.push_back(c);
    }
    return s;
}

std::string net_msg_host_player_action(int player)
{
    std::string s(1, (char)27);
    append_player(s, player);
    return s;
}

std::string net_msg_board_result_cleared(int room, int board)
{
    // board counts from 0 here and is sent plus one, while net_msg_board_result takes an index
    // that already counts from 1 and sends it as it is.
    if (room < 0 || room > 1 || board < 0 || board > 63)
        return std::string();
    return bytes({15, 40, room + 1, board + 1});
}

std::string net_msg_broadcast_lin_cleared(int room, int board)
{
    if (room < 0 || room > 1 || board < 0 || board > 63)
        return std::string();
    return bytes({15, 44, room + 1, board + 1});
}

// The table kind decides how many fields the text has: four for 5, eight for 3, three for 7 and 8,
// two otherwise. Totals are rounded to whole numbers, so kind 7 with 120, 90 and 4 boards gives
// "120,90,4".
std::string net_table_score_text(const NetScoreValues &v)
{
    char text[160];
    switch (v.table_kind) {
    case 5:
        snprintf(text, sizeof text, "%i,%i,%i,%i", v.team_imps[0], v.team_imps[1], v.team_imps[2],
                 v.team_imps[3]);
        break;
    case 3:
        snprintf(text, sizeof text, "%.0f,%.0f,%i,%i,%i,%i,%i,%i", (double)v.ns_total,
                 (double)v.ew_total, v.above[0], v.above[1], v.below[0][0], v.below[0][1],
                 v.below[1][0], v.below[1][1]);
        break;
    case 7:
    case 8:
        snprintf(text, sizeof text, "%.0f,%.0f,%i", (double)v.ns_total, (double)v.ew_total,
                 v.boards_scored);
        break;
    default:
        snprintf(text, sizeof text, "%.0f,%.0f", (double)v.ns_total, (double)v.ew_total);
        break;
    }
    return text;
}

// Ties go to the later test: equal sides give the declarer to East-West, and equal partners give
// it to North or East. With South 10, West 12, North 10, East 8 both sides have 20, so West (2)
// declares. points[0] is not used.
int net_quiz_declarer(const int points[5])
{
    // Seats: 1 South, 2 West, 3 North, 4 East.
    if (points[1] + points[3] > points[2] + points[4])
        return points[1] > points[3] ? 1 : 3;
    return points[2] > points[4] ? 2 : 4;
}

bool net_broadcast_profile_name_ok(const char *name, size_t max_len)
{
    if (!name || !name[0])
        return false;
    size_t n = 0;
    for (; name[n]; n++) {
        const unsigned char c = (unsigned char)name[n];
        // Tested inside the loop, so a name of exactly max_len characters passes and an overlong
        // one is refused without being read to its end.
        if (n >= max_len)
            return false;
        // Dots, slashes and colons are refused, so the name cannot point to another folder when
        // net_broadcast_profile builds a path from it.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

std::string net_broadcast_profile(const char *folder, const char *name)
{
    if (!folder || !net_broadcast_profile_name_ok(name, 19))
        return std::string();
    char players[600], file[700];
    const std::string leaf = std::string(name) + ".txt";
    if (!util_join_file_name(players, sizeof players, folder, "players") ||
        !util_join_file_name(file, sizeof file, players, leaf.c_str()))
        return std::string();
    FILE *in = fopen(file, "rb");
    if (!in)
        return std::string();
    char data[NET_PROFILE_MAX];
    // At most NET_PROFILE_MAX bytes are kept, and a longer file is cut. The buffer gets no NUL, so
    // the string is built from the count. An empty file and a missing one both come back as "".
    const size_t got = fread(data, 1, sizeof data, in);
    fclose(in);
    return std::string(data, got);
}

int net_contract_auction(int dealer, int own_seat, int level, int strain, NetCall out[7])
{
    int n = 0;
    // Checked before the loop, which walks the seats until it meets own_seat and would never end
    // for a seat it cannot reach.
    if (dealer < 1 || dealer > 4 || own_seat < 1 || own_seat > 4)
        return 0;
    // Three passes at most come before the user's call, so the total never exceeds the seven
    // places in out: dealer 3 and own seat 2 give passes from 3, 4 and 1, the call, then three
    // more passes.
    for (int seat = dealer; seat != own_seat; seat = net_next_seat(seat))
        out[n++] = NetCall{0, 1};
    out[n++] = NetCall{level, strain};
    for (int i = 0; i < 3; i++)
        out[n++] = NetCall{0, 1};
    return n;
}

// Length of an "an|...|" tag at text[pos] within length, 0 when none.
static size_t explanation_tag_length(const char *text, size_t length, size_t pos)
{
    // The length counts both bars, so "an|ok|" is 6. A tag without its closing bar counts as 0 and
    // is left in the text.
    if (pos + 3 > length || memcmp(text + pos, "an|", 3) != 0)
        return 0;
    for (size_t i = pos + 3; i < length; i++)
        if (text[i] == '|')
            return i + 1 - pos;
    return 0;
}

// Puts the explanation straight after the call, in place of one already there; an empty
// explanation just removes the old tag. For "mb|1S|an|old|mb|p|" with call_start 0 and "new5",
// keep is 6, dropped 7 and added 8, so the text grows from 18 to 19 and delta is 1. When it
// returns false, out is untouched.
bool net_insert_explanation(const char *movie, size_t length, size_t call_start,
                            const char *explanation, size_t capacity, NetExplainEdit &out)
{
    if (!movie || call_start + 3 > length || memcmp(movie + call_start, "mb|", 3) != 0)
        return false;
    size_t end = call_start + 3;
    while (end < length && movie[end] != '|')
        end++;
    if (end >= length)
        return false;
    const size_t keep = end + 1;    // up to and including the call's closing '|'
    const size_t dropped = explanation_tag_length(movie, length, keep);
    const std::string text = cut(explanation, 199);
    // The 4 is "an|" plus the closing bar.
    const size_t added = text.empty() ? 0 : text.size() + 4;
    const size_t new_length = length - dropped + added;
    // One byte of capacity is kept for a NUL. Zero is tested first because capacity - 1 would wrap
    // to a huge number.
    if (capacity == 0 || new_length > capacity - 1)
        return false;
    out.text.assign(movie, keep);
    if (added)
        out.text += "an|" + text + "|";
    out.text.append(movie + keep + dropped, length - keep - dropped);
    // Converted before subtracting, because a shorter explanation makes the difference negative
    // and size_t would wrap.
    out.delta = (int)added - (int)dropped;
    return true;
}

std::string net_explanation_of_tag(const char *tag, size_t length, size_t max_len)
{
    if (!tag || length < 3 || memcmp(tag, "an|", 3) != 0)
        return std::string();
    size_t i = 3;
    // A missing closing bar is accepted: the text also ends at a NUL, at length or after max_len
    // characters.
    while (i < length && tag[i] && tag[i] != '|' && i - 3 < max_len)
        i++;
    return std::string(tag + 3, i - 3);
}

std::string net_broadcast_board_text(const unsigned char *message, size_t length, bool pass_out)
{
    std::string text;
    // The text starts after the four header bytes; "|mb|" needs four bytes
    // and the search stops two characters before the end.
    for (size_t i = 4; i + 4 <= length && i + 2 < length; i++) {
        if (message[i] == '|' && memcmp(message + i + 1, "mb|", 3) == 0) {
            size_t end = i + 1;
            while (end < length && message[end])
                end++;
            // The copy skips the bar in front, so the text begins with "mb|", and it runs to the
            // first NUL or the end of the message.
            text.assign((const char *)message + i + 1, end - (i + 1));
            break;
        }
    }
    // The pass is added even when no call was found, so the text is then just "mb|p|".
    if (pass_out)
        text += "mb|p|";
    return text;
}

// The field at pos up to ',' or the end, cut to max characters; pos moves
// past the ','.
static std::string next_field(const unsigned char *message, size_t length, size_t &pos, size_t max)
{
    size_t start = pos;
    // pos walks the whole field even when the result is cut, so a max of 0 skips a field. It does
    // not move past a NUL, so the fields after one come out empty.
    while (pos < length && message[pos] && message[pos] != ',')
        pos++;
    std::string field((const char *)message + start, pos - start < max ? pos - start : max);
    if (pos < length && message[pos] == ',')
        pos++;
    return field;
}

NetChannelHeader net_parse_channel_header(const unsigned char *message, size_t length)
{
    NetChannelHeader h;
    if (length < 3)
        return h;
    // Channels travel as 1 to 32 and become 0 to 31. Any other byte, or a message under three
    // bytes, returns the header with its default values.
    const int c = message[2] - 1;
    if (c < 0 || c > 31)
        return h;
    h.channel = c;
    size_t pos = 3;
    h.title = next_field(message, length, pos, 49);
    h.segment = next_field(message, length, pos, 19);
    if (h.title.empty())
        h.title = "Untitled match";
    if (h.segment.empty())
        h.segment = "Untitled segment";
    // The state is read without moving pos, so the loop below skips the state field itself and the
    // two after it. "Final,Set 1,o,,,Red,,Blue" gives state 'o', third "Red" and fourth "Blue".
    h.state = pos < length && message[pos] != ',' ? (char)message[pos] : 0;
    for (int i = 3; i <= 5; i++)
        next_field(message, length, pos, 0);
    h.third = next_field(message, length, pos, 19);
    next_field(message, length, pos, 0);
    h.fourth = next_field(message, length, pos, 19);
    return h;
}

std::string net_board_result_text(int tricks_needed, int strain, int declarer, int doubling,
                                  int tricks_taken)
{
    // Tested before the other arguments, so a passed-out board needs no valid strain or declarer.
    if (tricks_needed < 7)
        return "PASS";
    if (tricks_needed > 13 || strain < 0 || strain > 4 || declarer < 1 || declarer > 4)
        return std::string();
    // Clamped to the 13 tricks of a deal, so the difference written below stays sensible. 10
    // needed, strain 1, doubling 2 and 9 taken give "4S", the seat letter, then "x-1".
    const int taken = tricks_taken < 0 ? 0 : tricks_taken > 13 ? 13 : tricks_taken;
    std::string s = std::to_string(tricks_needed - 6);
    s += "NSHDC"[strain];
    s += g_app_seat_letters[declarer][0];
    s += doubling == 2 ? "x" : doubling == 4 ? "xx" : "";
    if (taken == tricks_needed)
        s += "=";
    else
        s += (taken > tricks_needed ? "+" : "-") + std::to_string(std::abs(taken - tricks_needed));
    return s;
}

static bool board_place_ok(int room, int board_index)
{
    return (room == 0 || room == 1) && board_index >= 1 && board_index <= 255;
}

std::string net_msg_board_result(int room, int board_index, const std::string &result)
{
    // An empty result is refused because the bare header would be the same bytes
    // net_msg_board_result_cleared builds for that board.
    if (!board_place_ok(room, board_index) || result.empty())
        return std::string();
    return bytes({15, 40, room + 1, board_index}) + cut(result.c_str(), 64);
}

std::string net_msg_broadcast_lin(int room, int board_index, const char *const names[8],
                                  const char *record)
{
    if (!board_place_ok(room, board_index))
        return std::string();
    std::string s = bytes({15, 44, room + 1, board_index}) + "pn|";
    for (int i = 0; i < 8; i++) {
        if (i)
            s += ',';
        // Commas and bars are dropped from the names because they separate the fields. A null
        // name, or a null names array, leaves empty fields but keeps all seven commas, so each
        // name stays at its position.
        for (char c : cut(names ? names[i] : nullptr, 49))
            if (c != ',' && c != '|')
                s += c;
    }
    s += '|';
    // The names come first and the record gets what room is left below NET_MAX_MESSAGE, less one
    // byte for the NUL, so long names shorten the record.
    s += cut(record, (size_t)NET_MAX_MESSAGE - 1 - s.size());
    return s;
}
