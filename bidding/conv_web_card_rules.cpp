// Web card events. See conv_web_card_rules.h.
#include "bidding/conv_web_card_rules.h"

#include <cctype>
#include <cstring>

namespace {

// Copies the field that starts at text[at] (up to '|' or end) into out;
// false when it does not fit. Leaves at after its separator.
bool take_field(const char *text, size_t end, size_t &at, char *out, size_t size)
{
    size_t n = 0;
    while (at < end && text[at] != '|') {
        if (n + 1 >= size)
            return false;
        out[n++] = text[at++];
    }
    out[n] = 0;
    if (at < end)
        at++; // the '|'
    return true;
}

} // namespace

ConvWebCardEvent conv_parse_web_card_event(const char *text)
{
    ConvWebCardEvent event;
    if (!text)
        return event;
    size_t end = 0;
    while (end < CONV_WEB_EVENT_LIMIT && text[end])
        end++;
    const void *tab_at = memchr(text, '\t', end);
    if (!tab_at)
        return event;
    const size_t tab = (size_t)((const char *)tab_at - text);
    const std::string name(text, tab);
    int kind = CONV_WEB_CARD_IGNORED;
    if (name == "wc_convcard_deleted")
        kind = CONV_WEB_CARD_DELETED;
    else if (name == "wc_convcard_used")
        kind = CONV_WEB_CARD_USED;
    else if (name == "wc_convcard_saved")
        kind = CONV_WEB_CARD_SAVED;
    if (kind == CONV_WEB_CARD_IGNORED)
        return event;
    // The name is a known one: fields that fit their rooms end well
    // before the limit, so none is read cut.
    size_t at = tab + 1;
    if (!take_field(text, end, at, event.a, sizeof event.a) ||
        !take_field(text, end, at, event.b, sizeof event.b) ||
        !take_field(text, end, at, event.c, sizeof event.c)) {
        event = ConvWebCardEvent();
        return event;
    }
    event.kind = kind;
    return event;
}

int conv_web_card_drop_side(const ConvWebCardEvent &event, int lobby_view, int own_seat,
                            const char *partner_name)
{
    if (event.kind != CONV_WEB_CARD_DELETED || lobby_view != -4 || own_seat < 1 || own_seat > 4)
        return -1;
    if (!partner_name || !partner_name[0])
        return -1;
    const char *a = partner_name, *b = event.b;
    for (; *a && *b; a++, b++)
        if (std::tolower((unsigned char)*a) != std::tolower((unsigned char)*b))
            return -1;
    if (*a || *b)
        return -1;
    return own_seat == 2 || own_seat == 4 ? 1 : 0;
}

std::string conv_web_card_report(const ConvWebCardEvent &event)
{
    std::string message = {15, 'z', 22, 3};
    message += event.c;
    message += '\t';
    message += event.a;
    message += '\t';
    message += event.b;
    message += '\0';
    return message;
}
