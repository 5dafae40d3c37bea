// The client's own version, reported to the server by the version check.
#pragma once

void upg_set_client_version();

// One upgrade message from the server: its sub-code and text, the length
// less its header. The version check and download hang off it.
int upg_handle_message(const char *message, int length);
// The client's version text, as the login reports it.
const char *upg_version_text();
