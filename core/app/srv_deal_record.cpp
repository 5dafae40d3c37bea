// The table's deal record as the server streams it: text appended to the
// record (999), a record replacing it (1000) or a long record completed
// from its pieces (1001), each run through the movie interpreter to bring
// the table up to date.
#include "core/app/srv_chain.h"

// CORVANE_LEAST_FORM: the deal record is not run yet
SrvStep srv_deal_record(SrvFrame &)
{
    return SRV_NEXT;
}
