// The client version until the upgrade code is built.
#include "core/upg_version.h"

void upg_set_client_version() {}
