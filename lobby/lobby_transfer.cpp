// The content pages' transfer messages and the collecting of a file.
#include "lobby/lobby_transfer.h"

#include <cstring>

namespace {

// A decimal number of at most 37 digits with an optional sign; false when
// the text holds anything else. Numbers past the range of long long are
// false too.
bool read_number(const std::string &text, long long *out)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    // Text that is empty or only a sign stops here, so the loop below has at least one digit to
    // read.
    if (i == text.size() || text.size() - i > 37)
        return false;
    long long value = 0;
    for (; i < text.size(); i++) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        // Tested before the multiplication, for the worst next digit 9, so the signed arithmetic
        // cannot overflow. The largest magnitude that gets through is 9223372036854775799.
        if (value > (0x7fffffffffffffffLL - 9) / 10)
            return false;
        value = value * 10 + (text[i] - '0');
    }
    *out = negative ? -value : value;
    return true;
}

// The text from at up to the next TAB (or the end), cut to the field's
// most; at moves past the TAB. False when no TAB ends it and one must.
bool next_field(const unsigned char *m, size_t length, size_t *at, std::string *field, bool tab_needed)
{
    const size_t start = *at;
    size_t i = start;
    while (i < length && m[i] != '\t')
        i++;
    if (tab_needed && i >= length)
        return false;
    // n is the field's full length. Only the copy is cut to the limit, while at still moves by the
    // whole field, so an overlong field does not shift the ones after it.
    const size_t n = i - start;
    const size_t most = LOBBY_TRANSFER_FIELD_MAX;
    field->assign((const char *)m + start, n > most ? most : n);
    *at = i < length ? i + 1 : i;
    return true;
}

// want must be an upper-case letter: for 'Y' the second test compares with 'Y' - 'A' + 'a', which
// is 'y'.
bool upper_is(char c, char want)
{
    return c == want || c == want - 'A' + 'a';
}

bool reserved_device(const std::string &name)
{
    // The part before the first dot names the device: "CON", "con.txt".
    std::string stem = name.substr(0, name.find('.'));
    // Blanks before the dot do not hide a device: "con .txt" has the stem "con ", which becomes
    // "CON" below and matches.
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    for (char &c : stem)
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
    static const char *const devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char *d : devices)
        if (stem == d)
            return true;
    return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
           stem[3] >= '0' && stem[3] <= '9';
}

} // namespace

std::string lobby_fetch_file_message(const std::string &kind, int request, const std::string &path)
{
    std::string m = {'\x0f', 'x', '\x01'};
    m += kind + "\t" + std::to_string(request) + "\t" + path;
    // Pushed as a character, so the NUL counts in size() and goes along when the message is sent
    // by its size.
    m.push_back('\0');
    return m;
}

bool lobby_read_refusal(const unsigned char *message, size_t length, int *request, std::string *text)
{
    if (!message || length < 3 || message[0] != 15 || message[1] != 'x' || message[2] != 1)
        return false;
    // The message may end with its NUL.
    if (length > 3 && message[length - 1] == 0)
        length--;
    size_t at = 3;
    std::string number, ignored;
    // No TAB is demanded here, so a message holding nothing but a number still yields its request.
    // Such a message then fails the next call, which needs a TAB, and text stays empty.
    next_field(message, length, &at, &number, false);
    // A request that is no number, or does not fit an int, is reported as 0 and the message still
    // counts as a refusal.
    long long n = 0;
    *request = read_number(number, &n) && n >= -0x7fffffffLL && n <= 0x7fffffffLL ? (int)n : 0;
    text->clear();
    if (next_field(message, length, &at, &ignored, true) && at <= length)
        next_field(message, length, &at, text, false);
    return true;
}

bool lobby_read_chunk(const unsigned char *message, size_t length, LobbyChunk *out)
{
    if (!message || length < 3 || message[0] != 15 || message[1] != 'x' || message[2] != 2)
        return false;
    size_t at = 3;
    // In order: request, keep, save, file name, last, length, total. The chunk's bytes start right
    // after the seventh TAB and may themselves hold TABs.
    std::string f[7];
    for (std::string &field : f)
        if (!next_field(message, length, &at, &field, true))
            return false;
    // Filled apart and copied at the end, so a message that fails leaves out untouched.
    LobbyChunk c;
    if (!read_number(f[0], &c.request) || !read_number(f[5], &c.length) || !read_number(f[6], &c.total))
        return false;
    c.keep = f[1].empty() ? 0 : f[1][0];
    c.save = f[2].empty() ? 0 : f[2][0];
    c.file_name = f[3].size() > LOBBY_FILE_NAME_MAX ? f[3].substr(0, LOBBY_FILE_NAME_MAX) : f[3];
    c.last = !f[4].empty() && (f[4][0] == '1' || upper_is(f[4][0], 'Y'));
    // This points into the caller's message and copies nothing, so the chunk is usable only while
    // that message stays in place.
    c.bytes = message + at;
    const size_t held = length - at;
    // The smaller of announced and held: 500 announced with 300 held gives 300, 200 announced with
    // 300 held gives 200. A negative length gives 0.
    c.byte_count = c.length < 0 ? 0 : (unsigned long long)c.length < held ? (size_t)c.length : held;
    *out = c;
    return true;
}

bool LobbyTransferBuffer::start(long long total)
{
    // Cleared before the check, so a refused total also drops the previous file and leaves
    // started() false.
    clear();
    if (total < 0 || total > LOBBY_TRANSFER_MOST)
        return false;
    data_.reserve((size_t)total + 1);
    total_ = total;
    return true;
}

bool LobbyTransferBuffer::add(const unsigned char *bytes, size_t count)
{
    // Compares with the room left: with a total of 100 and 80 bytes held, 20 more are taken and 21
    // are refused.
    if (total_ < 0 || (long long)count > total_ - (long long)size())
        return false;
    // Inserted in front of the final NUL, which therefore stays last after each chunk.
    data_.insert(data_.end() - 1, (const char *)bytes, (const char *)bytes + count);
    return true;
}

void LobbyTransferBuffer::clear()
{
    // The vector must keep at least this one NUL, since size() subtracts 1 and add() inserts at
    // end() - 1.
    data_.assign(1, '\0');
    total_ = -1;
}

std::string lobby_plain_file_name(const std::string &server_name)
{
    const size_t cut = server_name.find_last_of("/\\:");
    const std::string name = cut == std::string::npos ? server_name : server_name.substr(cut + 1);
    if (name.empty() || name == "." || name == ".." || name.size() > LOBBY_FILE_NAME_MAX)
        return "";
    // The unsigned type keeps bytes from 128 up out of the control-character test. A zero byte is
    // caught by c < 32 before strchr, which would match its own terminator.
    for (unsigned char c : name)
        if (c < 32 || c == 127 || strchr("<>\"|?*", c))
            return "";
    if (name.back() == '.' || name.back() == ' ' || reserved_device(name))
        return "";
    return name;
}

std::string lobby_temp_file_name(long long request, const std::string &server_name)
{
    // The name is reduced before the number goes in front: request 105 with "C:\x\deal.txt" gives
    // "105_deal.txt". The number keeps equal names from different requests apart.
    const std::string name = lobby_plain_file_name(server_name);
    return name.empty() ? "" : std::to_string(request) + "_" + name;
}
