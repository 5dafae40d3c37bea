// The client version until the upgrade code is built.
#include "core/upg_version.h"

void upg_set_client_version() {}

int upg_handle_message(const char *, int)
{
    return 0;
}

const char *upg_version_text()
{
    return "5.0.1";
}
