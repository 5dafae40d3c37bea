// The client's own version, the version check against the server's and the
// download of a new installer in chunks over the normal connection. The
// window-free half lives in upg_version.cpp (version text, offer fields,
// request messages, progress text); the version ini, the temp file and the
// installer run live in app/upg_download.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum {
    UPG_PART_SIZE = 16,
    UPG_VERSION_SIZE = 128,   // a version text of this length or more is refused
    UPG_ROBOT_VERSION_SIZE = 500,
    UPG_INI_VALUE_SIZE = 1024,
    UPG_FOLDER_SIZE = 257,
    UPG_OFFER_LIMIT = 1000,   // bytes after the sub-code of a download offer
    UPG_MESSAGE_LIMIT = 33004, // bytes after the sub-code of any upgrade message
    UPG_OFFER_FIELDS = 6,
    UPG_KEY_SIZE = 64,        // the server's key of a download: 1..64 characters
};

// The most an installer download may come to, whatever the server offers or
// the version ini says: 256 MB. The temp file never grows past it.
const long long UPG_DOWNLOAD_CAP = 256LL * 1024 * 1024;

// Server sub-codes of the upgrade message {15, 'o', sub-code}.
enum {
    UPG_SUB_NONE = 0,
    UPG_SUB_VERSION = 129,
    UPG_SUB_OFFER = 130,
    UPG_SUB_CANCEL = 131,
    UPG_SUB_CHUNK = 133,
    UPG_SUB_COMPLETE = 134,
    UPG_SUB_REQUIRED = 138,
};

// The client's version: its three parts and "%s.%s.%s" of them.
extern char g_upg_major[UPG_PART_SIZE], g_upg_minor[UPG_PART_SIZE], g_upg_patch[UPG_PART_SIZE];
extern char g_upg_client_version[UPG_VERSION_SIZE];
// The download in memory: 1 while chunks are asked for; the installer's
// size (from the offer or the ini); the temp file's size at the last
// chunk request.
extern int g_upg_download_active;
extern int g_upg_download_size;
extern int g_upg_download_received;
// The last version text the server sent.
extern char g_upg_server_version[UPG_VERSION_SIZE];

// Sets the three parts and the version text, and clears the download state.
void upg_set_version_parts();

// The version text shown and sent: version cut after its second '.', then
// the robot engine's version ("5.2." + "41" = "5.2.41"). Empty when the
// version text is UPG_VERSION_SIZE characters or longer.
std::string upg_compose_version_text(const char *version, const char *robot_version);

// The fields of a download offer's text (Major, Minor, Patch, ServerKey,
// CRC, Size), split at commas: at most UPG_OFFER_FIELDS, fewer when the
// text has fewer. The last field runs to the end of the text.
int upg_split_offer(const char *text, size_t length, std::string fields[UPG_OFFER_FIELDS]);

// True when the offer's fields may be taken as they stand: all six present;
// Major, Minor, Patch and CRC 1..15 digits; Size 1..15 digits, not 0 and at
// most UPG_DOWNLOAD_CAP; ServerKey 1..UPG_KEY_SIZE printable ASCII characters
// (32..126: no control character). Anything else is no offer at all: its text
// must never reach the version ini.
bool upg_offer_is_valid(const std::string fields[UPG_OFFER_FIELDS], int count);

// The handler's answer for a sub-code: 2 for 0, 1 for 1..128 and 139..255,
// else 0.
int upg_sub_code_result(int sub_code);

// Client messages: the upgrade request (2) with the own and the server's
// version texts, and the chunk request (4) with the key and the offset.
std::string upg_upgrade_request(const char *own_version, const char *server_version);
std::string upg_chunk_request(const char *server_key, int offset);

// The installer's checksum as the CRC field carries it: zlib's crc32 of the
// whole file, in decimal. An integrity check only (transfer damage, a cut
// file); the publisher's signature is what vouches for the file.
std::string upg_checksum_text(uint32_t crc);

// "- " and the caption text of the download's progress: "AA012" when all is
// received, "AA013" with the percent while it runs, else empty.
std::string upg_progress_text();

// The version ini (vrxver.ini in the folder current at start-up): the value
// of a key, "0" when it is missing. With out (UPG_INI_VALUE_SIZE bytes) the
// value is copied there and out returned; else a shared buffer that the next
// call overwrites.
const char *upg_ini_read(const char *section, const char *key, char *out);
// Writes a key; a null key deletes the whole section. A section, key or
// value with a control character is refused (logged, the file unchanged):
// a line break would start a section or key of its own. True when the
// file took the write.
bool upg_ini_write(const char *section, const char *key, const char *value);

// Start-up: the version parts, the version ini's path, no download.
void upg_set_client_version();
// The client's version text (upg_compose_version_text with the robot
// engine's version from its ini in the program folder).
const char *upg_version_text();
// One upgrade message from the server: the bytes from the sub-code on and
// their count less one (the sub-code). Returns upg_sub_code_result.
int upg_handle_message(const char *message, int length);
// At the start of every login: runs a completely downloaded installer after
// checking it. 1 when the program is ending, else 0.
int upg_run_pending_installer();
