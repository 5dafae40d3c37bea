// The chat lines the server sends: which are dropped, hidden or shown, how
// a shown line is labelled and where its bubble goes.
#include "core/app/srv_chain.h"

// CORVANE_LEAST_FORM: chat lines are not shown yet
SrvStep srv_chat_message(SrvFrame &)
{
    return SRV_NEXT;
}
