// The dispatcher's own handlers in the chain (app/srv_chain.cpp): the
// shared preparation steps and the handlers not yet owned by a subsystem.
// A subsystem's handler is declared in its own folder's header instead.
#pragma once

#include "core/srv_dispatch.h"

// Player bytes of the chat and player messages into subject and partner.
SrvStep srv_prepare_players(SrvFrame &f);
// Header lengths of the lists, table files and lessons, the record cache,
// the file capture and the header strip with the collectors.
SrvStep srv_prepare_lists_and_strip(SrvFrame &f);
// The player of a tournament director's message.
SrvStep srv_prepare_tourney_director(SrvFrame &f);
// MSG_SEAT_CHANGE (type 5).
SrvStep srv_seat_change(SrvFrame &f);
// MSG_LOBBY_TABLE_OPTIONS (type 16): a table's options changed.
SrvStep srv_table_options(SrvFrame &f);
// MSG_NEW_DEAL (type 6).
SrvStep srv_new_deal(SrvFrame &f);
// The end of a board played to its 13th trick at the user's online table,
// scored once per deal (the play steps call it for a card played here).
void srv_score_board_end();
// The table's deal record: appended (999), replaced (1000) or completed
// after pieces (1001).
SrvStep srv_deal_record(SrvFrame &f);
// The short events of type 15 about the user's table: a new deal or a
// shuffle coming, explanations, notices, scores, history, quiz answers,
// table descriptions, "be right back".
SrvStep srv_table_event(SrvFrame &f);
// Deal-history messages of type 15 ('<' to 'E') into the history store,
// before the history parsing of srv_table_event.
SrvStep srv_table_history_store(SrvFrame &f);
// The broadcast channels' events of type 15: match header ('d'), room state
// ('e'), seat name ('f'), board text (',').
SrvStep srv_broadcast_event(SrvFrame &f);
// MSG_WIDGET (15 's'): a dialog or web page the server wants shown.
SrvStep srv_widget_message(SrvFrame &f);
// MSG_MAIL_RECEIVED (15 'Z'): a mail from another player.
SrvStep srv_mail_received(SrvFrame &f);
// The server's answers to a mail the user sent (15 '[', '\\', ']', '^').
SrvStep srv_mail_answer(SrvFrame &f);
// The claim, undo and redeal relays (types 8, 13 and 17): a player's new
// request, or the server's verdict 254 accepted or 253 refused.
SrvStep srv_claim_relay(SrvFrame &f);
SrvStep srv_undo_relay(SrvFrame &f);
SrvStep srv_redeal_relay(SrvFrame &f);
// The chat lines of every kind (2, 12, 26, 29, 15 'q' 1 and 2): dropped,
// hidden or shown in the chat text, with their sound, log, speech and
// bubble; a line beginning with byte 127 offers a deal.
SrvStep srv_chat_message(SrvFrame &f);
// An entry whose handler is still to come: does nothing, the chain goes on.
SrvStep srv_pass(SrvFrame &f);
