// The claim, undo and redeal requests at the table: the relays of the
// server (types 8, 13 and 17) with the record each request keeps, and the
// announcement of a claim.
#include "core/app/srv_chain.h"

// CORVANE_LEAST_FORM: a relayed claim is not taken yet
SrvStep srv_claim_relay(SrvFrame &)
{
    return SRV_NEXT;
}
// CORVANE_LEAST_FORM: a relayed undo is not taken yet
SrvStep srv_undo_relay(SrvFrame &)
{
    return SRV_NEXT;
}
// CORVANE_LEAST_FORM: a relayed redeal is not taken yet
SrvStep srv_redeal_relay(SrvFrame &)
{
    return SRV_NEXT;
}
