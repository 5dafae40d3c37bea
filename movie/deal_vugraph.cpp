// The broadcast operator's match set-up and start.
#include "movie/deal_files.h"

// CORVANE_LEAST_FORM: the broadcast operator's match set-up is not built
void deal_setup_vugraph_match(int) {}
// CORVANE_LEAST_FORM: the broadcast operator's match start is not built
void deal_start_vugraph_match() {}
// CORVANE_LEAST_FORM: the vugraph status file is not written yet
void deal_write_vugraph_status() {}
