// What the tournament director and a player calling the director send:
// the board result a director types, checked and normalised, and the bytes
// of the director's messages. Window-free.
#pragma once

#include <string>

struct BoardRecord;

enum { TRN_RESULT_SIZE = 9 }; // a typed result: at most 8 characters

// Checks and normalises a typed result in place: "P..." becomes "PASS";
// "A" and two of '+', '-', '=' is an average; else a contract (level 1-7,
// strain S H D C N, declarer S W N E, up to two 'x') and "=" or a sign and
// one or two digits, the declarer's tricks 0 to 13. 1 when valid.
int trn_check_result_text(char *text);

// 15 'u' 17 1 id TAB replaced TAB substitute; 17 2 id TAB board TAB player
// TAB result; 17 3 id; 18 2 TAB id; 18 1 TAB id (a substitute offered).
std::string trn_substitute_message(int id, const std::string &replaced, const std::string &substitute);
std::string trn_adjust_score_message(int id, int board, const std::string &player, const std::string &result);
std::string trn_cancel_event_message(int id);
std::string trn_show_substitutes_message(int id);
std::string trn_offer_substitute_message(int id);

// 15 'u' 128: category, id, host, board, table host, item id, value, each
// after a TAB. board and table_host are empty when the user is at no table
// (table_host below 0).
std::string trn_director_function_message(char category, int id, const std::string &host, int board,
                                          int table_host, int item_id, const std::string &value);

// The board of a director function: one more than the key of the last board
// record before the first whose key is 0 (0 with none).
int trn_director_board_number(const BoardRecord *first);

// A value typed or read for a director function: '|', '~' and control
// characters become blanks.
void trn_clean_option_value(std::string &value);
