// Server pictures by view: the least the table window reads until the
// picture messages are handled (no pictures).
#include "core/srv_dispatch.h"

int srv_picture_slot(int)
{
    return -1;
}
