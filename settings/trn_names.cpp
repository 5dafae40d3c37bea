// The tournament kind and scoring names. See trn_names.h.
#include "settings/trn_names.h"

#include <cstdio>

#include "core/lang_table.h"

// Holds the names in fixed tables that a language load overwrites through take, where consecutive
// catalogue numbers follow the table order, so reordering entries breaks the match with their
// keys.
char g_trn_kind_names[TRN_KIND_NAMES][TRN_KIND_NAME_SIZE] = {"Individual", "Pairs", "Teams"};
char g_trn_scoring_names[TRN_SCORING_NAMES][TRN_SCORING_NAME_SIZE] = {
    "Board-A-Match",       "Matchpoints",         "IMPs", "IMP Pairs (Butler)", "IMP Pairs (Cross IMPs)",
    "Swiss (20 VP Scale)", "Swiss (30 VP Scale)", "Total Points", "Par"};

namespace {

void take(int number, char *name, int size)
{
    // The text goes to a scratch buffer first, so a failed or empty lookup leaves the old name
    // whole. The buffer must be at least as large as the biggest size passed in.
    char key[8], text[TRN_SCORING_NAME_SIZE] = "";
    std::snprintf(key, sizeof key, "AC%03d", number);
    if (lang_text(key, text, size) >= 0 && text[0])
        std::snprintf(name, (size_t)size, "%s", text);
}

} // namespace

void trn_load_names()
{
    for (int k = 0; k < TRN_KIND_NAMES; k++)
        take(280 + k, g_trn_kind_names[k], TRN_KIND_NAME_SIZE);
    for (int s = 0; s < TRN_SCORING_NAMES; s++)
        take(283 + s, g_trn_scoring_names[s], TRN_SCORING_NAME_SIZE);
}

const char *trn_kind_name(int kind)
{
    return kind >= 0 && kind < TRN_KIND_NAMES ? g_trn_kind_names[kind] : "";
}

const char *trn_scoring_name(int scoring)
{
    return scoring >= 0 && scoring < TRN_SCORING_NAMES ? g_trn_scoring_names[scoring] : "";
}
