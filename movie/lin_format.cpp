// Deal-record (.lin) format: tag table and item scanner. See lin_format.h.
// The scanner follows the reader's rules exactly: tags are gathered between
// items (at most four characters), bytes below 32 or above 127 there are
// skipped, an unknown tag before '|' ends the page, arguments are cut at
// 11,999 characters and the rest is read as text between items.
#include "movie/lin_format.h"

#include <cstring>

#include "core/lang_table.h"

LinTagTable g_lin_tag_table;

static const char k_tags[] =
    "NTATPCSKSVPGMNAQSALFLBBTSTBMHFCPUPHCLCHSLSMBMDCRCBCGHTHBHQNE"
    "PAFDCDCSSDFHFFFBFIFUWBSEBGIHIASCDBHAKTFMFPUBAHRHMCYWANSBWTCM"
    "TC3DTUDOLMCQQXVAVGPNRSBKRFFAMPPWPVEMPFAGAROBSLBFACAICCBNSRIT"
    "BOBCTWEPASBSP1TBNL";
static_assert(sizeof(k_tags) == 2 * LIN_TAG_COUNT + 1, "99 tags of two letters");

void lin_fill_tag_table()
{
    for (int i = 0; i < LIN_TAG_COUNT; i++) {
        g_lin_tag_table[i][0] = k_tags[2 * i];
        g_lin_tag_table[i][1] = k_tags[2 * i + 1];
        g_lin_tag_table[i][2] = 0;
    }
}

char lin_upper(char c)
{
    return (c >= 'a' && c <= 'z') ? (char)(c - 32) : c;
}

int lin_tag_number(const char *tag, size_t len)
{
    if (len != 2)
        return -1;
    if (g_lin_tag_table[0][0] == 0)
        lin_fill_tag_table();
    char a = lin_upper(tag[0]), b = lin_upper(tag[1]);
    for (int i = 0; i < LIN_TAG_COUNT; i++)
        if (g_lin_tag_table[i][0] == a && g_lin_tag_table[i][1] == b)
            return i;
    return -1;
}

LinItem lin_scan_item(const char *text, size_t pos, size_t end, bool double_byte)
{
    LinItem item = {LIN_ITEM_END, -1, pos, pos, 0, end};
    char gathered[4];
    size_t count = 0, start = pos;
    while (pos < end && text[pos] != 0) {
        unsigned char c = (unsigned char)text[pos];
        if (c == '|')
            break;
        if (c < 32 || c > 127) {        // line ends and the like: discard
            count = 0;
            pos++;
            continue;
        }
        if (count == 4) {
            // A fifth character without '|': the gathered four go, and so
            // does the character after it; gathering starts after that.
            count = 0;
            pos++;
            if (pos < end && text[pos] != 0)
                pos++;
            continue;
        }
        if (count == 0)
            start = pos;
        gathered[count++] = (char)c;
        pos++;
    }
    if (pos >= end || text[pos] == 0) {
        item.next = pos;
        return item;
    }
    item.start = count ? start : pos;
    item.tag = lin_tag_number(gathered, count);
    if (item.tag < 0) {
        item.kind = LIN_ITEM_UNKNOWN;
        item.next = pos;
        return item;
    }
    item.kind = LIN_ITEM_TAG;
    pos++;                              // the tag's '|'
    item.arg = pos;
    const size_t limit = LIN_ARG_SIZE - 1;
    size_t len = 0;
    for (;;) {
        if (pos >= end || text[pos] == 0) {   // no closing '|': page end
            item.arg_len = len;
            item.next = pos;
            return item;
        }
        unsigned char c = (unsigned char)text[pos];
        if (c == '|') {
            item.arg_len = len;
            item.next = pos + 1;
            return item;
        }
        size_t width = 1;
        if (double_byte && lang_is_lead_byte(c) && pos + 1 < end && text[pos + 1] != 0)
            width = 2;
        if (len + width > limit) {      // cut: the rest is read between items
            item.arg_len = len;
            item.next = pos;
            return item;
        }
        len += width;
        pos += width;
    }
}

void lin_copy_arg(const char *text, const LinItem &item, char *out, size_t out_size)
{
    size_t n = item.arg_len < out_size - 1 ? item.arg_len : out_size - 1;
    memcpy(out, text + item.arg, n);
    out[n] = 0;
}

int lin_seat_of(char c)
{
    switch (lin_upper(c)) {
    case 'S': return 1;
    case 'W': return 2;
    case 'N': return 3;
    case 'E': return 4;
    default: return 0;
    }
}

int lin_suit_of(char c)
{
    switch (lin_upper(c)) {
    case 'S': return 1;
    case 'H': return 2;
    case 'D': return 3;
    case 'C': return 4;
    default: return 0;
    }
}

int lin_rank_of(char c)
{
    if (c >= '2' && c <= '9')
        return c - '0';
    switch (lin_upper(c)) {
    case 'T': return 10;
    case 'J': return 11;
    case 'Q': return 12;
    case 'K': return 13;
    case 'A': return 14;
    default: return 0;
    }
}

int lin_strain_of(char c)
{
    const char *p = strchr("NSHDC", lin_upper(c));
    return (p && c) ? (int)(p - "NSHDC") : -1;
}

int lin_number(const char *s)
{
    while (*s == ' ')
        s++;
    int sign = 1;
    if (*s == '-' || *s == '+') {
        if (*s == '-')
            sign = -1;
        s++;
    }
    long v = 0;
    while (*s >= '0' && *s <= '9') {
        if (v < 1000000)
            v = v * 10 + (*s - '0');
        s++;
    }
    if (v > 1000000)
        v = 1000000;
    return (int)(sign * v);
}
