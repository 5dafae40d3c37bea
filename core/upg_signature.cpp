// The installer's code-signature test through WinVerifyTrust: the whole
// chain must verify (revocation included) and the first signer's name must
// be the publisher's.
#include "core/upg_signature.h"

#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/dbg_log.h"

// Decides whether an open installer file has a signature that Windows verifies and that names
// k_upg_publisher as signer. upg_verify_publisher_signature runs WinVerifyTrust, has
// signer_is_publisher read the certificate from the state that call leaves open, and then closes
// the state. The certificate must be read before the close, which frees that state.
const char k_upg_publisher[] = "Velmora";

namespace {

std::wstring wide_path(const char *path)
{
    // With length -1 the count includes the terminator: "a.exe" gives 6, and the resize below
    // trims the string back to 5.
    int n = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    if (n <= 0)
        return L"";
    std::wstring w((size_t)n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, path, -1, &w[0], n);
    w.resize((size_t)n - 1);
    return w;
}

// The simple name of the first signer's certificate, once the trust check
// has passed and left its state open.
bool signer_is_publisher(HANDLE state)
{
    CRYPT_PROVIDER_DATA *data = WTHelperProvDataFromStateData(state);
    CRYPT_PROVIDER_SGNR *signer = data ? WTHelperGetProvSignerFromChain(data, 0, FALSE, 0) : nullptr;
    if (!signer || signer->csCertChain == 0 || !signer->pasCertChain ||
        !signer->pasCertChain[0].pCert)
        return false;
    char name[256] = "";
    // Element 0 of the chain is the signer's own certificate; the issuers follow it.
    CertGetNameStringA(signer->pasCertChain[0].pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr,
                       name, sizeof name);
    return strcmp(name, k_upg_publisher) == 0;
}

} // namespace

int upg_verify_publisher_signature(HANDLE file, const char *path)
{
    if (file == INVALID_HANDLE_VALUE || !file || !path)
        return 0;
    // Must outlive both WinVerifyTrust calls, since info keeps only a pointer into it.
    std::wstring name = wide_path(path);
    WINTRUST_FILE_INFO info = {};
    info.cbStruct = sizeof info;
    info.pcwszFilePath = name.c_str();
    info.hFile = file;
    WINTRUST_DATA trust = {};
    trust.cbStruct = sizeof trust;
    trust.dwUIChoice = WTD_UI_NONE;
    trust.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    trust.dwUnionChoice = WTD_CHOICE_FILE;
    trust.pFile = &info;
    trust.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    // The caller may have left the file position anywhere; it is not put back afterwards.
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    LONG rc = WinVerifyTrust((HWND)INVALID_HANDLE_VALUE, &action, &trust);
    // The signer is looked at only once the chain has verified.
    const bool ok = rc == ERROR_SUCCESS && signer_is_publisher(trust.hWVTStateData);
    // Needed after a failure too, and with the same structure, because it carries the state handle
    // to release.
    trust.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust((HWND)INVALID_HANDLE_VALUE, &action, &trust);
    if (!ok) {
        char code[16];
        // A code of 0x00000000 here means the chain verified but the signer's name did not match.
        snprintf(code, sizeof code, "0x%08lx", (unsigned long)rc);
        DBG_WRITE(-1, "GEN", "Installer signature refused (%s)", code);
    }
    return ok ? 1 : 0;
}
