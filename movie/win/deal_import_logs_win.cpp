// The DUP, DGE and game-log importers' glue: the open file in, the written
// movie shown.
#include "movie/win/deal_opener.h"

// CORVANE_LEAST_FORM: game logs are not imported yet; the user is told the kind is not available
int deal_import_log_session() { return deal_open_not_available("game log"); }
// CORVANE_LEAST_FORM: game logs are not imported yet; the user is told the kind is not available
int deal_import_rec_session() { return deal_open_not_available("game log"); }
// CORVANE_LEAST_FORM: DUP files are not imported yet; the user is told the kind is not available
int deal_import_dup() { return deal_open_not_available("DUP"); }
// CORVANE_LEAST_FORM: DGE files are not imported yet; the user is told the kind is not available
int deal_import_dge() { return deal_open_not_available("DGE"); }
