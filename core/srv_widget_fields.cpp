// The widget and mail field readers (srv_widget_fields.h). A message ends at
// its length or at its first NUL, whichever comes first: no field of these
// messages holds a 0 byte, so nothing after a NUL belongs to the message.
#include "core/srv_widget_fields.h"

namespace {

struct Reader {
    const unsigned char *message;
    int end;
    int pos;
    bool cut = false; // a field read so far was longer than its bound

    int byte(int i) const { return i >= 0 && i < end ? message[i] : 0; }

    // Up to the next TAB (passed over) or the end, cut to max characters;
    // the rest of an overlong field is passed over too.
    std::string field(size_t max)
    {
        std::string out;
        while (pos < end && message[pos] != '\t') {
            if (out.size() < max)
                out.push_back((char)message[pos]);
            else
                cut = true;
            pos++;
        }
        if (pos < end)
            pos++;
        return out;
    }

    // Up to the end or up to and including the fifth TAB, the TABs kept.
    std::string five_parts(size_t max)
    {
        std::string out;
        int tabs = 0;
        while (pos < end && tabs < 5) {
            if (message[pos] == '\t')
                tabs++;
            if (out.size() < max)
                out.push_back((char)message[pos]);
            pos++;
        }
        return out;
    }

    std::string rest() const
    {
        return pos < end ? std::string((const char *)message + pos, (size_t)(end - pos))
                         : std::string();
    }
};

Reader reader_of(const unsigned char *message, int length, int pos)
{
    Reader r{message, 0, pos};
    if (message)
        while (r.end < length && message[r.end] != 0)
            r.end++;
    return r;
}

} // namespace

int srv_widget_style(int value)
{
    switch (value) {
    case 1: return 0; // OK
    case 2: return 1; // OK and Cancel
    case 3: return 4; // Yes and No
    case 4: return 3; // Yes, No and Cancel
    default: return value;
    }
}

bool srv_read_widget_fields(const unsigned char *message, int length, SrvWidgetFields *out)
{
    *out = SrvWidgetFields();
    Reader r = reader_of(message, length, 3);
    const int type = r.byte(2);
    out->type = type;
    if (type == 2) {
        std::string url = r.rest();
        if (url.size() > SRV_WIDGET_TEXT_MAX) {
            url.resize(SRV_WIDGET_TEXT_MAX);
            out->text_cut = true;
        }
        out->text = url;
        return true;
    }
    if (type < 1 || type > 8)
        return false;
    if (type == 3)
        out->key = r.field(SRV_WIDGET_KEY_MAX);
    out->mode = r.byte(r.pos);
    r.pos += 2; // the mode byte and its separator
    out->title = r.field(SRV_WIDGET_TITLE_MAX);
    r.cut = false;
    out->text = r.field(SRV_WIDGET_TEXT_MAX);
    out->text_cut = r.cut;
    if (type == 3) {
        out->text_a = r.field(SRV_WIDGET_PART_MAX);
        out->text_b = r.field(SRV_WIDGET_PART_MAX);
    }
    out->style = srv_widget_style(r.byte(r.pos));
    r.pos += 2; // the value byte and its separator
    if (type == 4 || type == 5 || type == 8) {
        out->text_a = r.five_parts(SRV_WIDGET_PART_MAX);
        if (type == 8)
            out->text_b = r.field(SRV_WIDGET_PART_MAX);
    } else if (type == 1) {
        out->text_b = r.field(SRV_WIDGET_PART_MAX);
    }
    // A cut prefix would answer another question than the one asked: an
    // overlong one is dropped and the widget sends no answer.
    out->prefix = r.rest();
    if (out->prefix.size() > SRV_WIDGET_PREFIX_MAX) {
        out->prefix.clear();
        out->prefix_too_long = true;
    }
    return true;
}

void srv_read_mail(const unsigned char *message, int length, std::string *name,
                   std::string *text)
{
    Reader r = reader_of(message, length, 2);
    name->clear();
    text->clear();
    while (r.pos < r.end && r.message[r.pos] != 1 && name->size() < SRV_MAIL_NAME_MAX)
        name->push_back((char)r.message[r.pos++]);
    r.pos++; // the byte 1, or the byte after a ten-character name
    const int last = r.end < SRV_MAIL_LAST_BYTE + 1 ? r.end : SRV_MAIL_LAST_BYTE + 1;
    for (; r.pos < last; r.pos++)
        text->push_back((char)r.message[r.pos]);
}
