// The PBN importer's glue: the open file in, the written movie shown.
#include "movie/win/deal_opener.h"

// CORVANE_LEAST_FORM: PBN files are not imported yet; the user is told the kind is not available
int deal_import_pbn() { return deal_open_not_available("PBN"); }
