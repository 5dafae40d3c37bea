// The training-problem pages' results file.
#include "lobby/lobby_problem_results.h"

#include <cstdio>
#include <cstring>

#include "lobby/lobby_transfer.h"

// Builds the path of a user's results file and loads, changes and saves its bytes. A refused
// level, name or set letter gives an empty path, which load and save both answer with false.
// Storing a result changes only the caller's array, so a save has to follow to keep it.
std::string lobby_problem_results_file(const std::string &folder, const std::string &user, int level,
                                       char set_letter)
{
    // The user's name is a folder of its own: the same checks as a
    // received file's name, and no separator at all.
    if (level < 1 || level > 5 || user.find_first_of("/\\:") != std::string::npos ||
        lobby_temp_file_name(0, user).empty())
        return "";
    const unsigned char set = (unsigned char)set_letter;
    if (set < 33 || set > 126 || strchr("<>\"|?*/\\:.", set))
        return "";
    return folder + "\\zt_results\\" + user + "\\" + std::to_string(level) + set_letter;
}

bool lobby_load_problem_results(const std::string &file, unsigned char results[LOBBY_PROBLEM_RESULTS])
{
    memset(results, 0, LOBBY_PROBLEM_RESULTS);
    if (file.empty())
        return false;
    FILE *f = fopen(file.c_str(), "rb");
    if (!f)
        return false;
    // A shorter file is fine: the bytes it lacks stay 0, not tried.
    fread(results, 1, LOBBY_PROBLEM_RESULTS, f);
    fclose(f);
    return true;
}

bool lobby_save_problem_results(const std::string &file, const unsigned char results[LOBBY_PROBLEM_RESULTS],
                                int deal_count)
{
    if (file.empty() || deal_count < 0)
        return false;
    const size_t most = LOBBY_PROBLEM_RESULTS;
    // With 250 deals only the first 200 bytes are written.
    const size_t count = (size_t)deal_count > most ? most : (size_t)deal_count;
    FILE *f = fopen(file.c_str(), "wb");
    if (!f)
        return false;
    const bool written = fwrite(results, 1, count, f) == count;
    // The file is closed even after a short write, and a buffered write may fail only at the
    // close, so both results count.
    return fclose(f) == 0 && written;
}

bool lobby_store_problem_result(unsigned char results[LOBBY_PROBLEM_RESULTS], int index, unsigned char result)
{
    if (index < 0 || index >= LOBBY_PROBLEM_RESULTS)
        return false;
    results[index] = result;
    return true;
}
