// The network adapter address for the machine identifier: the first adapter
// that answers a NetBIOS status query gives its six address bytes.
#include "core/app_globals.h"
#include "core/app_services.h"

#include <nb30.h>

#include <cstdio>
#include <cstring>

// Lists the adapters, then resets and queries each in turn until one returns its status, whose
// first six bytes become twelve hex digits in the shared address text. If the listing or every
// query fails, that text keeps its earlier value.
void app_read_netbios_address()
{
    LANA_ENUM adapters = {};
    NCB ncb = {};
    ncb.ncb_command = NCBENUM;
    ncb.ncb_buffer = (UCHAR *)&adapters;
    ncb.ncb_length = sizeof adapters;
    if (Netbios(&ncb) != NRC_GOODRET)
        return;
    int count = adapters.length < MAX_LANA ? adapters.length : MAX_LANA;
    for (int i = 0; i < count; i++) {
        // NetBIOS wants an adapter reset before its first other command; a failed reset shows up
        // in the query below.
        memset(&ncb, 0, sizeof ncb);
        ncb.ncb_command = NCBRESET;
        ncb.ncb_lana_num = adapters.lana[i];
        Netbios(&ncb);

        unsigned char status[600] = {};
        memset(&ncb, 0, sizeof ncb);
        ncb.ncb_command = NCBASTAT;
        ncb.ncb_lana_num = adapters.lana[i];
        // The name field is exactly 16 bytes, padded with blanks and without a NUL; the asterisk
        // asks for the local adapter.
        memcpy(ncb.ncb_callname, "*               ", NCBNAMSZ);
        ncb.ncb_buffer = status;
        ncb.ncb_length = sizeof status;
        if (Netbios(&ncb) == 0) {
            // Bytes 0, 26, 43, 60, 77, 94 give "001a2b3c4d5e".
            snprintf(g_app_netbios_address, sizeof g_app_netbios_address,
                     "%02x%02x%02x%02x%02x%02x", status[0], status[1], status[2], status[3],
                     status[4], status[5]);
            return;
        }
    }
}
