// Table state of the server-message dispatcher: the least the table window
// reads until the dispatcher writes it (not seated, no table, no pictures).
#include "core/srv_dispatch.h"

int g_net_own_seat;
int g_net_table_kind = -1;

int srv_picture_slot(int)
{
    return -1;
}
