// The client's own version, reported to the server by the version check.
#pragma once

void upg_set_client_version();
