// The answer a server widget sends back: the answer prefix the widget
// message gave, the command byte, and by the widget's type the field's
// text or the pick list's key and chosen values. Window-free.
#pragma once

#include <string>
#include <vector>

enum { LOBBY_WIDGET_FIELD_MAX = 500 }; // the input field's text sent

// 1 for the input widgets (types 4, 5, 8, also made negative without a
// field).
bool lobby_widget_is_input(int type);

// The whole answer of the widget to command, without the final NUL; ""
// when nothing is sent: an empty prefix, or a command that does not answer
// (1, 2, 6 and 7 do; 5 too for input widgets). Input widgets: prefix,
// command, TAB, the field's text (cut to LOBBY_WIDGET_FIELD_MAX; empty for
// command 2); pick lists (type 3): prefix, command, TAB, key, TAB, and for
// command 1 each chosen value followed by a TAB; others: prefix, command.
std::string lobby_widget_answer(int type, const std::string &prefix, int command,
                                const std::string &field, const std::string &key,
                                const std::vector<std::string> &chosen);

// What follows the command byte when a widget is answered from a message
// box (no field, nothing chosen): the answer's tail for that type.
std::string lobby_widget_box_answer_tail(int type, const std::string &key);
