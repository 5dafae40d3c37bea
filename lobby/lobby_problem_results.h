// The results of a training-problem page, one byte per deal in deal-number
// order (0 not tried, 1 solved, any other value failed), kept per user,
// level and problem set in "zt_results\<user>\<level><set>" under the
// program folder. The store holds 200 deals; later deals are not kept.
// Window-free.
#pragma once

#include <cstddef>
#include <string>

enum { LOBBY_PROBLEM_RESULTS = 200 };

// "<folder>\zt_results\<user>\<level><set>"; empty when the user's name is
// no plain folder name or the level is not 1 to 5.
std::string lobby_problem_results_file(const std::string &folder, const std::string &user, int level,
                                       char set_letter);
// Clears the results and reads up to 200 bytes from file; a missing file
// leaves them clear. False when the file could not be read.
bool lobby_load_problem_results(const std::string &file, unsigned char results[LOBBY_PROBLEM_RESULTS]);
// Writes the results of deal_count deals (at most 200); false when the
// file could not be written.
bool lobby_save_problem_results(const std::string &file, const unsigned char results[LOBBY_PROBLEM_RESULTS],
                                int deal_count);
// Stores the result of deal index; false (nothing stored) past the store.
bool lobby_store_problem_result(unsigned char results[LOBBY_PROBLEM_RESULTS], int index, unsigned char result);
