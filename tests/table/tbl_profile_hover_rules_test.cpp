// The chat name's player look-up for the profile card that waits on the
// hover delay (window-free).
#include <gtest/gtest.h>

#include <cstring>

#include "table/tbl_profile_hover_rules.h"

namespace {

// Catches: a name matched without regard to case or as a prefix ("ann"
// finding "Anne"), a later player found before an earlier one, the range
// read past the table's end or from player 0 (never a real player), a
// name field without NUL read past its 11 bytes.
TEST(TblProfileHover, FindsTheExactName)
{
    static char names[8][TBL_HOVER_NAME_SIZE] = {};
    strcpy(names[0], "zero");
    strcpy(names[2], "Anne");
    strcpy(names[3], "ann");
    strcpy(names[5], "ann");
    memcpy(names[6], "abcdefghijk", TBL_HOVER_NAME_SIZE); // no NUL in the field
    strcpy(names[7], "last");
    const struct {
        const char *name;
        int lowest, highest, want;
    } cases[] = {
        {"ann", 1, 7, 3},   {"Anne", 1, 7, 2},  {"ANN", 1, 7, 0},  {"an", 1, 7, 0},
        {"ann", 4, 7, 5},   {"zero", 0, 7, 0},  {"last", 1, 99, 7}, {"", 1, 7, 0},
        {"abcdefghij", 1, 7, 0}, {"last", 1, 6, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.want, tbl_find_player_named(names, 8, c.lowest, c.highest, c.name));
    }
    EXPECT_EQ(0, tbl_find_player_named(names, 8, 1, 7, nullptr));
}

} // namespace
