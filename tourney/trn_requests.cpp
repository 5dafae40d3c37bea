// The bytes of the tournament requests. See trn_requests.h.
#include "tourney/trn_requests.h"

#include <cstdio>

int trn_request_bytes(int sub_code, int id, char *out, size_t size)
{
    if (!out || size == 0 || sub_code < 1 || sub_code > 255)
        return 0;
    const int n = id >= 0 ? std::snprintf(out, size, "%c%c%c%d", 15, 'u', sub_code, id)
                          : std::snprintf(out, size, "%c%c%c", 15, 'u', sub_code);
    if (n < 0 || (size_t)n >= size) {
        out[0] = '\0';
        return 0;
    }
    return n + 1;
}
