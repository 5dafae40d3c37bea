// The web card events the server passes on when a convention card is used,
// saved or deleted on the service's web pages: an event name, a TAB and the
// fields A|B|C (further fields ignored). Window-free.
#pragma once

#include <string>

enum { CONV_WEB_FIELD_A_SIZE = 1000, CONV_WEB_FIELD_B_SIZE = 20, CONV_WEB_FIELD_C_SIZE = 20 };
// Characters of an event text read at most: the name and the three fields
// at their full room, with the separators, fit well within.
enum { CONV_WEB_EVENT_LIMIT = 2048 };

enum ConvWebCardKind {
    CONV_WEB_CARD_IGNORED = 0,
    CONV_WEB_CARD_DELETED, // "wc_convcard_deleted"
    CONV_WEB_CARD_USED,    // "wc_convcard_used"
    CONV_WEB_CARD_SAVED,   // "wc_convcard_saved"
};

struct ConvWebCardEvent {
    int kind = CONV_WEB_CARD_IGNORED;
    char a[CONV_WEB_FIELD_A_SIZE] = "";
    char b[CONV_WEB_FIELD_B_SIZE] = "";
    char c[CONV_WEB_FIELD_C_SIZE] = "";
};

// The event of a text. Ignored: no text, no TAB, another event name, or a
// field longer than its room (a cut card name or id would name another
// card); a missing field is empty.
ConvWebCardEvent conv_parse_web_card_event(const char *text);

// The side whose card a "wc_convcard_deleted" event drops: 1 East-West when
// the user sits West or East, 0 North-South when South or North; -1 when
// the user is not seated at a table (lobby_view -4, own_seat 1-4), or field
// B is not the partner's name (compared ignoring case; an unknown partner,
// "", matches nothing).
int conv_web_card_drop_side(const ConvWebCardEvent &event, int lobby_view, int own_seat,
                            const char *partner_name);

// The report of a used or saved card: 15, 'z', 22, 3, then field C, TAB,
// field A, TAB, field B and the ending NUL (part of the returned bytes).
std::string conv_web_card_report(const ConvWebCardEvent &event);
