// A problem page's results kept per user, level and set: the file's name,
// and the round trip of the 200-byte store.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lobby/lobby_problem_results.h"

namespace {

std::vector<unsigned char> file_bytes(const std::string &name)
{
    std::vector<unsigned char> bytes;
    if (FILE *f = fopen(name.c_str(), "rb")) {
        int c;
        while ((c = fgetc(f)) != EOF)
            bytes.push_back((unsigned char)c);
        fclose(f);
    }
    return bytes;
}

} // namespace

// Catches: a user's name leading out of the results folder or naming a
// device; a level outside 1 to 5 or a set letter that is no plain character
// taken into the name; the parts in the wrong order.
TEST(LobbyProblemResults, TheFileNameIsTheUsersLevelAndSet)
{
    EXPECT_EQ("C:\\Corvane\\zt_results\\alice\\3C", lobby_problem_results_file("C:\\Corvane", "alice", 3, 'C'));
    EXPECT_EQ("p\\zt_results\\Bob_2\\5S", lobby_problem_results_file("p", "Bob_2", 5, 'S'));
    const struct {
        const char *user;
        int level;
        char set;
    } refused[] = {{"..", 1, 'A'}, {"a/b", 1, 'A'}, {"a\\b", 1, 'A'}, {"CON", 1, 'A'}, {"", 1, 'A'},
                   {"alice", 0, 'A'}, {"alice", 6, 'A'}, {"alice", 1, '.'}, {"alice", 1, '\\'},
                   {"alice", 1, 0}};
    for (auto &r : refused) {
        SCOPED_TRACE(std::string(r.user) + " " + std::to_string(r.level) + " " + std::to_string(r.set));
        EXPECT_EQ("", lobby_problem_results_file("p", r.user, r.level, r.set));
    }
}

// A page of 250 deals: results past the 200th are not kept, a save writes
// one byte per deal up to 200, a load reads them back and clears the rest.
// Catches: a store past the 200 bytes; a save writing 250 bytes (or 200
// for a page of 7 deals); a load leaving old results where the file has
// none, or reading more than 200 bytes; a missing file not clearing.
TEST(LobbyProblemResults, RoundTripWithinTheStore)
{
    const std::string file = "problem_results_test.bin";
    unsigned char results[LOBBY_PROBLEM_RESULTS] = {};
    for (int i = 0; i < 250; i++)
        EXPECT_EQ(i < 200, lobby_store_problem_result(results, i, (unsigned char)(i % 3)));
    EXPECT_FALSE(lobby_store_problem_result(results, -1, 1));

    ASSERT_TRUE(lobby_save_problem_results(file, results, 250));
    EXPECT_EQ(200u, file_bytes(file).size());
    ASSERT_TRUE(lobby_save_problem_results(file, results, 7));
    const std::vector<unsigned char> seven = file_bytes(file);
    ASSERT_EQ(7u, seven.size());
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(i % 3, seven[i]);

    unsigned char loaded[LOBBY_PROBLEM_RESULTS];
    memset(loaded, 9, sizeof loaded);
    ASSERT_TRUE(lobby_load_problem_results(file, loaded));
    for (int i = 0; i < LOBBY_PROBLEM_RESULTS; i++)
        EXPECT_EQ(i < 7 ? i % 3 : 0, loaded[i]) << i;

    // A longer file than the store: only 200 bytes are read.
    if (FILE *f = fopen(file.c_str(), "wb")) {
        for (int i = 0; i < 300; i++)
            fputc(1, f);
        fclose(f);
    }
    ASSERT_TRUE(lobby_load_problem_results(file, loaded));
    EXPECT_EQ(1, loaded[199]);
    remove(file.c_str());

    memset(loaded, 9, sizeof loaded);
    EXPECT_FALSE(lobby_load_problem_results(file, loaded));
    for (unsigned char b : loaded)
        EXPECT_EQ(0, b);
    EXPECT_FALSE(lobby_save_problem_results("", results, 3));
}
