// The chat name's player look-up (tbl_profile_hover_rules.h).
#include "table/tbl_profile_hover_rules.h"

#include <cstring>

// Clamps the range to the table, then compares bounded lengths before bytes, so an entry without a
// NUL is not read past its end.
int tbl_find_player_named(const char (*names)[TBL_HOVER_NAME_SIZE], int count, int lowest,
                          int highest, const char *name)
{
    if (!names || !name)
        return 0;
    const size_t length = strnlen(name, TBL_HOVER_NAME_SIZE);
    // Length 11 means no NUL within the field.
    if (length == 0 || length >= TBL_HOVER_NAME_SIZE)
        return 0;
    // Skipping entry 0 keeps result 0 unambiguous.
    if (lowest < 1)
        lowest = 1;
    if (highest > count - 1)
        highest = count - 1;
    for (int p = lowest; p <= highest; p++)
        if (strnlen(names[p], TBL_HOVER_NAME_SIZE) == length &&
            memcmp(names[p], name, length) == 0)
            return p;
    return 0;
}
