// The short type-15 events about the user's table and the broadcast
// channels.
#include "core/app/srv_chain.h"

// CORVANE_LEAST_FORM: the table events are not handled yet
SrvStep srv_table_event(SrvFrame &)
{
    return SRV_NEXT;
}

// CORVANE_LEAST_FORM: the deal history is not stored yet
SrvStep srv_table_history_store(SrvFrame &)
{
    return SRV_NEXT;
}

// CORVANE_LEAST_FORM: the broadcast channels' events are not handled yet
SrvStep srv_broadcast_event(SrvFrame &)
{
    return SRV_NEXT;
}
