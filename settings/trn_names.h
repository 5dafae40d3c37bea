// The names of the tournament kinds and scorings the lobby shows, English
// by default and replaced from the catalogue at every language load.
#pragma once

enum { TRN_KIND_NAMES = 3, TRN_KIND_NAME_SIZE = 20, TRN_SCORING_NAMES = 9, TRN_SCORING_NAME_SIZE = 40 };

extern char g_trn_kind_names[TRN_KIND_NAMES][TRN_KIND_NAME_SIZE];       // "AC280".."AC282"
extern char g_trn_scoring_names[TRN_SCORING_NAMES][TRN_SCORING_NAME_SIZE]; // "AC283".."AC291"

// Takes the names from the current catalogue; a key without text keeps
// the name in place.
void trn_load_names();
// The name of a kind or scoring; "" outside the tables.
const char *trn_kind_name(int kind);
const char *trn_scoring_name(int scoring);
