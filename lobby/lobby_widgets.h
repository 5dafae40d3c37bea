// The server's widgets as the dispatcher hands them to the lobby: a dialog,
// pick list, input box or web page the server wants shown. Filling and
// opening URL templates is in lobby_url_template.h.
#pragma once

// Creates a widget from the fields of the server's widget message (style is
// the value byte already mapped to a message-box style; prefix starts the
// answer, "" for none). Returns the widget's id, 0 when none was made.
int lobby_create_widget(int type, int mode, const char *title, const char *text, int style,
                        const char *prefix, const char *text_a, const char *text_b,
                        const char *key);
