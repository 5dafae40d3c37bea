// Field readers of the server-state, club and picture messages. Every read
// stops at the message's length (or its first NUL) and every copy at its
// field, so a short or lying message can only give short or cut fields.
#include "core/srv_notice_fields.h"

#include <cstring>

// Turns raw message bytes into fixed fields, list numbers or pointers for the callers. Most
// readers first get their limit from this function, then look for delimiters below that limit and
// copy the pieces with copy_range; the club removal reader checks two bytes against the length
// alone. No state is kept between calls, so the readers can run in any order. A start at or beyond
// the length comes back unchanged, which the callers see as an empty range.
int srv_text_end(const char *message, int length, int start)
{
    if (!message || start >= length)
        return start;
    const void *nul = memchr(message + start, 0, (size_t)(length - start));
    return nul ? (int)((const char *)nul - message) : length;
}

namespace {

// Copies message[from, to) into out, cut to size - 1 characters.
void copy_range(char *out, int size, const char *message, int from, int to)
{
    int n = to - from;
    if (n > size - 1)
        n = size - 1;
    // A reversed range counts as empty; without this, the cast to size_t would turn a negative
    // count into a huge one.
    if (n < 0)
        n = 0;
    memcpy(out, message + from, (size_t)n);
    out[n] = 0;
}

// Index of the first c in [from, to), or -1.
int find(const char *message, int from, int to, char c)
{
    // An empty or reversed range gives -1, so callers may start one past a delimiter that was the
    // last character.
    for (int i = from; i < to; i++)
        if (message[i] == c)
            return i;
    return -1;
}

// A decimal number of up to nine digits after an optional sign; false when
// no digit comes first. Later characters are ignored.
bool read_number(const char *text, int *value)
{
    int sign = 1, i = 0;
    if (text[0] == '-' || text[0] == '+') {
        sign = text[0] == '-' ? -1 : 1;
        i = 1;
    }
    if (text[i] < '0' || text[i] > '9')
        return false;
    int n = 0;
    // Nine digits give at most 999999999, which fits an int; a tenth digit could overflow it.
    for (int digits = 0; text[i] >= '0' && text[i] <= '9' && digits < 9; i++, digits++)
        n = n * 10 + (text[i] - '0');
    *value = sign * n;
    return true;
}

} // namespace

int srv_read_info_lines(const char *message, int length, int start,
                        char lines[SRV_INFO_LINES][SRV_INFO_LINE_SIZE])
{
    const int end = srv_text_end(message, length, start);
    int pos = start, written = 0;
    for (int line = 0; line < SRV_INFO_LINES; line++) {
        int n = 0;
        while (pos < end && message[pos] != 8 && n < SRV_INFO_LINE_SIZE - 1) {
            char c = message[pos++];
            lines[line][n++] = c == '\t' ? ' ' : c;
        }
        lines[line][n] = 0;
        written++;
        if (pos >= end)
            break;
        pos++; // the byte 8, or the character beyond the field
    }
    return written;
}

bool srv_read_web_card(const char *message, int length, int *slot,
                       char name[SRV_WEB_CARD_NAME_SIZE], char text[SRV_WEB_CARD_TEXT_SIZE])
{
    const int end = srv_text_end(message, length, 0);
    // At least one character must stand at index 6, which also makes the read of index 4 valid.
    if (end < 7)
        return false;
    int digit = message[4];
    if (digit != '1' && digit != '2')
        return false;
    int tab = find(message, 6, end, '\t');
    if (tab < 0)
        return false;
    *slot = digit - '1';
    copy_range(name, SRV_WEB_CARD_NAME_SIZE, message, 6, tab);
    copy_range(text, SRV_WEB_CARD_TEXT_SIZE, message, tab + 1, end);
    return true;
}

bool srv_read_club_entry(const char *message, int length, SrvClubEntry *entry)
{
    const int end = srv_text_end(message, length, 0);
    if (end < 3 || (message[1] != '3' && message[1] != '4'))
        return false;
    // The byte is one-based, so 1 becomes entry 0 and 100 becomes entry 99. The unsigned cast
    // keeps bytes above 127 from turning negative.
    int number = (unsigned char)message[2] - 1;
    if (number < 0 || number >= SRV_CLUBS_PER_LIST)
        return false;
    int bar = find(message, 3, end, '|');
    if (bar < 0)
        return false;
    int name_end = bar + 1;
    while (name_end < end && message[name_end] != '\n' && message[name_end] != '\r')
        name_end++;
    int name_length = name_end - (bar + 1);
    if (name_length < 1 || name_length > SRV_CLUB_NAME_SIZE - 1)
        return false;
    // The entry is written only after all checks have passed, so a refused message leaves the
    // caller's entry as it was.
    entry->list = message[1] - '3';
    entry->number = number;
    copy_range(entry->title, SRV_CLUB_TITLE_SIZE, message, 3, bar);
    copy_range(entry->name, SRV_CLUB_NAME_SIZE, message, bar + 1, name_end);
    return true;
}

bool srv_read_club_details(char *message, int length, SrvClubDetails *details)
{
    const int end = srv_text_end(message, length, 0);
    int tab1 = find(message, 2, end, '\t');
    if (tab1 < 0)
        return false;
    int tab2 = find(message, tab1 + 1, end, '\t');
    // Both TABs and the end of text 2 are located before any NUL is written, so the searches run
    // on the unchanged message.
    int text2_end = tab2 < 0 ? end : find(message, tab2 + 1, end, '\t');
    if (tab2 >= 0 && text2_end < 0)
        text2_end = end;
    message[tab1] = 0;
    details->name = message + 2;
    details->text1 = message + tab1 + 1;
    if (tab2 < 0) {
        // The end can equal the length, so this may write one byte past the message proper. Text 2
        // then points at that NUL and reads as an empty string.
        message[end] = 0;
        details->text2 = message + end;
        return true;
    }
    message[tab2] = 0;
    message[text2_end] = 0;
    details->text2 = message + tab2 + 1;
    return true;
}

bool srv_read_club_removal(const char *message, int length, int *list, int *number, int *code)
{
    if (length < 4)
        return false;
    int l = (unsigned char)message[2] - 1;
    int n = (unsigned char)message[3] - 1;
    // The code is taken before the number is folded into list 1: bytes 1 and 101 give code 100,
    // then list 1 and number 0, the same as bytes 2 and 1.
    int c = l * 100 + n;
    if (n >= SRV_CLUBS_PER_LIST) {
        l = 1;
        n -= SRV_CLUBS_PER_LIST;
    }
    if (l < 0 || l >= SRV_CLUB_LISTS || n < 0 || n >= SRV_CLUBS_PER_LIST)
        return false;
    *list = l;
    *number = n;
    *code = c;
    return true;
}

void srv_read_club_member(const char *message, int length, char name[SRV_CLUB_MEMBER_SIZE])
{
    // For a message shorter than four bytes the start moves back to its length, so the copied
    // range is empty and the name becomes "".
    const int start = length < 4 ? length : 4;
    copy_range(name, SRV_CLUB_MEMBER_SIZE, message, start, srv_text_end(message, length, start));
}

void srv_read_picture_fields(const char *message, int length, SrvPictureFields *fields)
{
    *fields = SrvPictureFields{};
    fields->slot = -1;
    const int end = srv_text_end(message, length, 3);
    char number[16];
    // Id and slot share one scratch buffer, so each must be parsed before the next field is
    // copied.
    char *const outs[5] = {number, number, fields->name, fields->file, fields->text};
    const int sizes[5] = {(int)sizeof number, (int)sizeof number, SRV_PICTURE_NAME_SIZE,
                          SRV_PICTURE_FILE_SIZE, SRV_PICTURE_TEXT_SIZE};
    int pos = 3;
    for (int field = 0; field < 5; field++) {
        int stop = find(message, pos, end, '\t');
        if (stop < 0)
            stop = end;
        if (stop == pos)
            return; // an empty field: it and all later fields stay empty
        copy_range(outs[field], sizes[field], message, pos, stop);
        if (field == 0 && !read_number(number, &fields->id))
            fields->id = 0;
        if (field == 1 && !read_number(number, &fields->slot))
            fields->slot = -1;
        // Compares the uncut length: 19 characters fit, 20 set the flag.
        if (field == 2)
            fields->name_cut = stop - pos > SRV_PICTURE_NAME_SIZE - 1;
        if (stop >= end)
            return;
        pos = stop + 1;
    }
}

int srv_read_table_tags(const char *message, int length, int *tag_number,
                        char tag1[SRV_TABLE_TAG_SIZE], char tag2[SRV_TABLE_TAG_SIZE])
{
    const int end = srv_text_end(message, length, 5);
    char number[10];
    char *const outs[3] = {number, tag1, tag2};
    // These are character counts without the NUL, so each buffer is one byte larger than its
    // limit.
    const int limits[3] = {9, SRV_TABLE_TAG_SIZE - 1, SRV_TABLE_TAG_SIZE - 1};
    int pos = end < 5 ? end : 5;
    for (int field = 0; field < 3; field++) {
        int n = 0;
        while (pos < end && message[pos] != '\t' && n < limits[field])
            outs[field][n++] = message[pos++];
        outs[field][n] = 0;
        // The number is set even from an empty field, as 0, so a message with nothing from index 5
        // on still returns 1.
        if (field == 0) {
            int value = 0;
            *tag_number = read_number(number, &value) ? value : 0;
        }
        if (pos >= end)
            return field + 1;
        // After a full field the dropped character acts as the separator: "12", TAB, "abcdef"
        // gives 12, "abcd" and "f", with the "e" lost.
        pos++; // the TAB, or the first character beyond the field
    }
    return 3;
}
