// The handler chain of the server-message dispatcher, one entry a line, in
// the order the dispatcher runs it: every entry whose match holds runs its
// handler until one ends the dispatch. A message handled by a subsystem has
// its handler in that subsystem's folder; wiring it in is its entry's line
// here (srv_pass marks the messages whose handler is still to come).
#include "app/srv_chain.h"
#include "app/srv_line_lists.h"
#include "app/srv_notices.h"
#include "app/srv_permissions.h"
#include "app/srv_tables.h"
#include "app/srv_users.h"
#include "tourney/win/trn_messages_win.h"
#include "tourney/res_messages.h"

namespace {

// Sorts server messages to their handlers by pairing a test with a handler in each entry of an
// ordered table. The tests look at the frame's kind and, for kind 15, at the code byte and the
// numbers after it. Small functions cover the irregular cases and the macros make the regular ones
// in place. Tests may overlap, so one message can reach several handlers, and moving an entry
// changes which of them sees it first. This test accepts every frame, for the preparing steps that
// must run whatever the message is.
bool any(const SrvFrame &)
{
    return true;
}

// Catches the 'y' messages that have no entry of their own. The five numbers left out here are
// those listed one by one just before it in the chain, so a 'y' message matches exactly one of
// these entries. A number given its own entry must be excluded here too, or the handler could run
// twice for it.
bool is15y_other(const SrvFrame &f)
{
    int s = f.byte(2);
    // The number means something only when the code is 'y', so srv_is15 has to hold as well: 'y'
    // with 3 matches, 'y' with 8 does not, and 'v' with 3 does not either.
    return srv_is15(f, 'y') && s != 8 && s != 2 && s != 9 && s != 10 && s != 12;
}

// Four whole kinds count as chat, but of the 'q' messages of kind 15 only those numbered 1 and 2.
// A 'q' with another number meets only the entries that accept everything.
bool is_chat(const SrvFrame &f)
{
    return f.kind == 2 || f.kind == 12 || f.kind == 26 || f.kind == 29 || srv_is15(f, 'q', 1) ||
           srv_is15(f, 'q', 2);
}

// One entry serves the three movie kinds, so appending, replacing and recording all reach
// srv_deal_record at the same place in the chain.
bool is_movie(const SrvFrame &f)
{
    return f.kind == SRV_KIND_MOVIE_APPEND || f.kind == SRV_KIND_MOVIE_REPLACE ||
           f.kind == SRV_KIND_MOVIE_RECORD;
}

// Overlaps later entries on purpose of the table's order: '>' and '?' are also listed for
// srv_team_result, and '<' and '=' for srv_table_event. Those handlers get such a message only if
// srv_table_history_store has not ended the dispatch.
bool is15_lt_to_e(const SrvFrame &f)
{
    // Both ends are included. In ASCII the range runs from 60 to 69, so besides the letters A to E
    // it takes in '<', '=', '>', '?' and '@'.
    return f.kind == 15 && f.byte(1) >= '<' && f.byte(1) <= 'E';
}

// True when the message is of kind 15 and its code is one of the characters in the string. An
// empty string matches nothing, and code 0 can't be listed because a zero byte ends the string.
bool is15_any_of(const SrvFrame &f, const char *codes)
{
    // The cast keeps a character above 127 from turning negative where plain char is signed; it
    // would then no longer equal the byte's value.
    for (; *codes; codes++)
        if (srv_is15(f, (unsigned char)*codes))
            return true;
    return false;
}

// Each macro writes a lambda without captures, which can stand in the table like a plain function.
// Its arguments must therefore be constants, as a local variable could not be used inside.
#define KIND(k) [](const SrvFrame &f) { return f.kind == (k); }
// Either kind gives one match and so one run of the handler: kinds 3 and 30 share the entry for
// srv_user_joined.
#define KINDS(a, b) [](const SrvFrame &f) { return f.kind == (a) || f.kind == (b); }
// Looks at the code alone, whatever number follows it. The argument may be a character or a plain
// value, and these differ: K15(3) wants the byte 3, while the digit '3' is byte 51.
#define K15(c) [](const SrvFrame &f) { return srv_is15(f, (c)); }
// Also asks for the number after the code, so that messages sharing a code, such as 't' with 1 and
// 't' with 2, can have separate entries and separate places in the order.
#define K15S(c, s) [](const SrvFrame &f) { return srv_is15(f, (c), (s)); }
// For messages told apart by two numbers: 17 with 1 and 17 with 2 are different entries, and 17
// with 3 matches neither.
#define K15V(s, s2) [](const SrvFrame &f) { return srv_is15v(f, (s), (s2)); }
// Each character of the string is a code of its own, so "23" means the digits '2' or '3' and not
// the number 23. Escapes need care: "\x08<=" is three codes because '<' is no hex digit, but a
// letter from A to F straight after the 08 would be read as part of the number.
#define K15OF(codes) [](const SrvFrame &f) { return is15_any_of(f, (codes)); }

} // namespace

// clang-format off
SrvChainEntry g_srv_chain[] = {
    {"login_welcome_gate",       any,                srv_login_welcome_begin},
    {"prepare_players",          any,                srv_prepare_players},
    {"15x",                      K15('x'),           srv_file_download},
    {"15v1",                     K15S('v', 1),       srv_server_state},
    {"15y8",                     K15S('y', 8),       srv_server_picture},
    {"15y2",                     K15S('y', 2),       srv_server_picture},
    {"15y9",                     K15S('y', 9),       srv_server_picture},
    {"15y10",                    K15S('y', 10),      srv_server_picture},
    {"15y12",                    K15S('y', 12),      srv_server_picture},
    {"15y_other",                is15y_other,        srv_server_picture},
    {"5",                        KIND(5),            srv_seat_change},
    {"6a",                       KIND(6),            srv_new_deal},
    {"6b",                       KIND(6),            srv_pass},
    {"prepare_lists_and_strip",  any,                srv_prepare_lists_and_strip},
    {"25",                       KIND(25),           srv_link_status},
    {"24",                       KIND(24),           srv_club_data},
    {"27",                       KIND(27),           srv_notice},
    {"15v2",                     K15S('v', 2),       srv_server_state},
    {"15u",                      K15('u'),           trn_tourney_message_step},
    {"prepare_tourney_director", any,                srv_prepare_tourney_director},
    {"15v3",                     K15S('v', 3),       srv_server_state},
    {"15v4",                     K15S('v', 4),       srv_server_state},
    {"15v5",                     K15S('v', 5),       srv_server_state},
    {"15v6",                     K15S('v', 6),       srv_server_state},
    {"15v8",                     K15S('v', 8),       srv_server_state},
    {"15v9",                     K15S('v', 9),       srv_server_state},
    {"15v10",                    K15S('v', 10),      srv_server_state},
    {"15v11",                    K15S('v', 11),      srv_server_state},
    {"15v12",                    K15S('v', 12),      srv_server_state},
    {"15v13",                    K15S('v', 13),      srv_server_state},
    {"15v14",                    K15S('v', 14),      srv_server_state},
    {"15v15",                    K15S('v', 15),      srv_server_state},
    {"15v16",                    K15S('v', 16),      srv_server_state},
    {"15v17_1",                  K15V(17, 1),        srv_server_state},
    {"15v17_2",                  K15V(17, 2),        srv_server_state},
    {"15v18_1",                  K15V(18, 1),        srv_server_state},
    {"15v18_2",                  K15V(18, 2),        srv_server_state},
    {"15v18_3",                  K15V(18, 3),        srv_server_state},
    {"15v19",                    K15S('v', 19),      srv_server_state},
    {"15v20",                    K15S('v', 20),      srv_server_state},
    {"15v22_3",                  K15V(22, 3),        srv_server_state},
    {"15v22_1",                  K15V(22, 1),        srv_server_state},
    {"chat",                     is_chat,            srv_chat_message},
    {"movie",                    is_movie,           srv_deal_record},
    {"31",                       KIND(31),           srv_login_result},
    {"28",                       KIND(28),           srv_player_profile},
    {"3_30",                     KINDS(3, 30),       srv_user_joined},
    {"4",                        KIND(4),            srv_user_left},
    {"1",                        KIND(1),            srv_login_welcome_end},
    {"8",                        KIND(8),            srv_claim_relay},
    {"13",                       KIND(13),           srv_undo_relay},
    {"17",                       KIND(17),           srv_redeal_relay},
    {"9",                        KIND(9),            srv_lobby_table},
    {"10",                       KIND(10),           srv_first_list_lines},
    {"23",                       KIND(23),           srv_second_list_lines},
    {"15t1",                     K15S('t', 1),       srv_user_lists},
    {"15t2",                     K15S('t', 2),       srv_user_lists},
    {"15s",                      K15('s'),           srv_widget_message},
    {"15v23_1",                  K15V(23, 1),        srv_server_state},
    {"15d",                      K15('d'),           srv_broadcast_event},
    {"15e",                      K15('e'),           srv_broadcast_event},
    {"15p1",                     K15S('p', 1),       srv_seat_link_states},
    {"15F",                      K15('F'),           srv_table_event},
    {"15<E",                     is15_lt_to_e,       srv_table_history_store},
    {"15*>?",                    K15OF("*>?"),       srv_team_result},
    {"15Z",                      K15('Z'),           srv_mail_received},
    {"15[\\]^",                  K15OF("[\\]^"),     srv_mail_answer},
    {"15_2_3",                   K15OF("23"),        srv_table_event},
    {"15,",                      K15(','),           srv_broadcast_event},
    {"15.",                      K15('.'),           srv_broadcast_seat_profile},
    {"15f",                      K15('f'),           srv_broadcast_event},
    {"15(",                      K15('('),           srv_board_results},
    {"15_20",                    K15(20),            srv_table_event},
    {"15_21",                    K15(21),            srv_table_event},
    {"15_9",                     K15(9),             srv_lesson_set_message},
    {"11",                       KIND(11),           srv_table_info},
    {"18",                       KIND(18),           srv_file_to_table},
    {"20",                       KIND(20),           srv_text_block},
    {"21",                       KIND(21),           srv_permission_message},
    {"14",                       KIND(14),           srv_lesson_deal},
    {"15_1",                     K15(1),             srv_table_event},
    {"15_3",                     K15(3),             srv_table_event},
    {"15_5",                     K15(5),             srv_table_event},
    {"15_6",                     K15(6),             srv_table_event},
    {"15_7",                     K15(7),             srv_table_event},
    {"15_8<=",                   K15OF("\x08<="),    srv_table_event},
    {"15-",                      K15('-'),           srv_table_event},
    {"16",                       KIND(16),           srv_table_options},
};
// clang-format on
const int g_srv_chain_length = (int)(sizeof g_srv_chain / sizeof g_srv_chain[0]);
