// The code-signature test of a downloaded installer: the platform's trust
// verification of the open file, and its signer must be the service's
// publisher. Only a platform with code-signing roots can pass it.
#pragma once

#include <windows.h>

// The publisher's name as the signing certificate carries it.
extern const char k_upg_publisher[];

// 1 when the file (open as file, named path) carries a valid signature whose
// signer is k_upg_publisher, else 0. Reads the file through the handle, so
// it checks the very file the caller holds open.
int upg_verify_publisher_signature(HANDLE file, const char *path);
