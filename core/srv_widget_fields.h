// The field readers of the server's service messages of type 15: a widget
// ('s': a dialog or web page the server wants shown) and a mail ('Z'). They
// only read: every field is cut to its bound and no byte past the message's
// length is read, so the handlers can hand the fields on as they are.
// Window-free.
#pragma once

#include <string>

enum {
    SRV_WIDGET_KEY_MAX = 99,      // a pick list's key
    SRV_WIDGET_TITLE_MAX = 490,   // the caption
    SRV_WIDGET_TEXT_MAX = 2450,   // the text, or the URL template of a web widget
    SRV_WIDGET_PART_MAX = 2450,   // text A and text B each
    SRV_WIDGET_PREFIX_MAX = 499,  // the answer prefix
    SRV_MAIL_NAME_MAX = 10,       // the sender's name
    SRV_MAIL_LAST_BYTE = 998,     // the last byte of a mail message that is read
};

// The fields of a widget message, each within its bound.
struct SrvWidgetFields {
    int type = 0;         // byte 2 of the message
    int mode = 0;         // 1 modeless, 2 modal, 3 and 4 the same but large
    int style = 0;        // the value byte mapped to a message-box style
    std::string key;      // type 3 only
    std::string title;
    std::string text;     // type 2: the URL template (from byte 3)
    std::string text_a;
    std::string text_b;
    std::string prefix;   // the bytes an answer starts with; "" sends none
    bool prefix_too_long = false; // the prefix did not fit and was dropped
    bool text_cut = false;        // the text was longer than its bound and was cut
};

// The message-box style of a widget's value byte: 1 OK, 2 OK and Cancel,
// 3 Yes and No, 4 Yes, No and Cancel; other values as they are.
int srv_widget_style(int value);

// Reads the widget message (type byte 15, 's', the widget type, then the
// fields). True for the widget types 1 to 8 except 2 read in full, and for
// type 2 (only its URL template, in text); false for any other type.
bool srv_read_widget_fields(const unsigned char *message, int length, SrvWidgetFields *out);

// Reads a mail message (15, 'Z', the sender's name ended by the byte 1, one
// byte passed over, the text): the name stops at the byte 1, a NUL, the
// message's end or after SRV_MAIL_NAME_MAX characters; the text stops at a
// NUL, the message's end or after byte SRV_MAIL_LAST_BYTE.
void srv_read_mail(const unsigned char *message, int length, std::string *name,
                   std::string *text);
