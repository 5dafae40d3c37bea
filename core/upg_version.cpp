// The client version and the server's upgrade messages.
#include "core/upg_version.h"

// CORVANE_LEAST_FORM: the version parts are not taken from the program yet; the version text stays fixed
void upg_set_client_version() {}

// CORVANE_LEAST_FORM: the upgrade messages are not handled yet; every one is passed over
int upg_handle_message(const char *, int)
{
    return 0;
}

// CORVANE_LEAST_FORM: a fixed version text; the robot engine's version is not read yet
const char *upg_version_text()
{
    return "5.0.1";
}
