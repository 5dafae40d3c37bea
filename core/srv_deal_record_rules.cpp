// Window-free rules of the table's deal record from the server. Every read
// stays inside the given length; every write inside the given size.
#include "core/srv_deal_record_rules.h"

#include <cstdio>
#include <cstring>

bool srv_record_append(char *buffer, size_t size, const char *text, size_t length)
{
    if (!buffer || size == 0)
        return false;
    size_t used = strnlen(buffer, size);
    if (used >= size)
        return false;   // not ended inside the buffer: leave it alone
    size_t n = text ? strnlen(text, length) : 0;
    if (n >= size - used)
        return false;
    memcpy(buffer + used, text, n);
    buffer[used + n] = 0;
    return true;
}

void srv_text_append_cut(char *buffer, size_t size, const char *text)
{
    if (!buffer || size == 0 || !text)
        return;
    size_t used = strnlen(buffer, size);
    if (used >= size)
        return;
    size_t n = strnlen(text, size - used - 1);
    memcpy(buffer + used, text, n);
    buffer[used + n] = 0;
}

void srv_format_first_call(int level, int strain, char *out, size_t size)
{
    if (!out || size == 0)
        return;
    out[0] = 0;
    if (level == 0)
        snprintf(out, size, "mb|P|");
    else if (level >= 1 && level <= 7 && strain >= 0 && strain <= 5)
        snprintf(out, size, "mb|%i%c|", level, "NSHDCN"[strain]);
}

namespace {

// A field up to the delimiter: false when the data ends first.
bool read_field(const char *data, size_t length, size_t &pos, char delimiter, std::string &out)
{
    const void *end = pos < length ? memchr(data + pos, delimiter, length - pos) : nullptr;
    if (!end)
        return false;
    size_t stop = (size_t)((const char *)end - data);
    out.assign(data + pos, stop - pos);
    pos = stop + 1;
    return true;
}

} // namespace

SrvBroadcastStatus srv_read_broadcast_status(const char *data, size_t length, int first_board)
{
    SrvBroadcastStatus status;
    // The room letter goes into a message as it stands: a NUL or a control
    // byte there would cut or corrupt it.
    if (!data || length < 3 || data[2] < 'A' || data[2] > 'Z')
        return status;
    status.room = data[2];
    size_t pos = 3;
    std::string field;
    status.result = SRV_STATUS_BAD_BOARD;
    if (!read_field(data, length, pos, '|', field) || field.empty() || field.size() > 9)
        return status;
    long number = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return status;
        number = number * 10 + (c - '0');
    }
    long index = number - (long)first_board + 1;
    if (index < 1 || index > SRV_STATUS_BOARDS)
        return status;
    status.board_index = (int)index;
    status.result = SRV_STATUS_NO_RECORD_END;
    for (int i = 0; i < 8; i++) {
        if (!read_field(data, length, pos, '|', field))
            return status;
        char *name = status.names[i / 4][i % 4 + 1];
        size_t n = field.size() < SRV_STATUS_NAME_SIZE - 1 ? field.size() : SRV_STATUS_NAME_SIZE - 1;
        n = strnlen(field.c_str(), n);
        memcpy(name, field.data(), n);
        name[n] = 0;
    }
    std::string record;
    if (!read_field(data, length, pos, '\x01', record) || record.size() > SRV_STATUS_RECORD_MAX)
        return status;
    status.record.assign(record.c_str(), strnlen(record.c_str(), record.size()));
    status.extra.assign(data + pos, length - pos);
    status.result = SRV_STATUS_OK;
    return status;
}
