// What the lobby shows of a tournament table and of the user's tournament:
// the table's label and the tournament's name. Window-free.
#pragma once

struct TableRecord;
struct TourneyRecord;

enum { TRN_TABLE_LABEL_SIZE = 64 };
// Writes the catalogue's "AC025" text, a blank and the table's number: the
// host name's text after its second '~', leading zeros dropped (one digit
// kept). A null table, or a host name without two '~', writes "".
void trn_tourney_table_label(const TableRecord *table, char *out, int size);
// The tournament's name, "" for a null record.
const char *trn_tourney_name(const TourneyRecord *tourney);
