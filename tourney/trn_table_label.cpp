// Tournament table labels and tournament names (trn_table_label.h).
#include "tourney/trn_table_label.h"

#include <cstdio>

#include "core/lang_table.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "tourney/records/trn_records.h"
#include "lobby/records/lobby_tables.h"

// Builds the texts that name a tournament and its tables in the lobby; a table's number is cut out
// of its host's name, so a host "a~b~007" gives the number 7.
void trn_tourney_table_label(const TableRecord *table, char *out, int size)
{
    if (!out || size <= 0)
        return;
    out[0] = 0;
    if (!table)
        return;
    const char *name = srv_player_name(lobby_table_host(table));
    const char *number = name;
    // The step after the second '~' still runs, which leaves number on the character behind it.
    for (int tildes = 0; tildes < 2; number++) {
        if (!*number)
            return;
        if (*number == '~')
            tildes++;
    }
    while (number[0] == '0' && number[1])
        number++;
    char word[LANG_SCRATCH_SIZE] = "";
    lang_text("AC025", word, sizeof word);
    snprintf(out, (size_t)size, "%s %s", word, number);
}

const char *trn_tourney_name(const TourneyRecord *tourney)
{
    return tourney ? tourney->name : "";
}
