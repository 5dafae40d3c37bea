// The version ini and the upgrade download: the server's version check, the
// offer, the chunks appended to a temp file (resumed from the file's size
// after a lost link or a restart), the forced upgrade, and at the next login
// the check and run of the complete installer. The installer is held open
// without write or delete sharing from the first check until the shell has
// started it, so the file that passed the checks is the file that runs.
#include <windows.h>

#include "core/upg_version.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/net_link.h"
#include "core/util_safety.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"

namespace {

char s_message[UPG_MESSAGE_LIMIT + 1];        // the bytes after the sub-code, NUL-ended
char s_version_text[UPG_VERSION_SIZE + UPG_ROBOT_VERSION_SIZE];

bool is_unset(const char *value)
{
    return strcmp(value, "0") == 0;
}

void send_message(const std::string &m)
{
    net_send(g_net_connection, m.c_str(), (int)m.size() + 1, 0);
}

// Texts joined by CR LF; the first gets the service's name for {1}.
std::string box_text(const char *first, const char *const *rest, int count, const char *arg)
{
    char format[1001] = "", text[1001] = "";
    lang_text(first, format, sizeof format);
    lang_format1(format, text, sizeof text, arg);
    std::string joined = text;
    for (int i = 0; i < count; i++) {
        char line[1001] = "", filled[1001] = "";
        lang_text(rest[i], line, sizeof line);
        lang_format1(line, filled, sizeof filled, arg);
        joined += "\r\n";
        joined += filled;
    }
    return joined;
}

std::string service_name()
{
    char name[200] = "";
    lang_text("A0000", name, sizeof name);
    return name;
}

// The size of the file, 0 when it does not exist.
int file_size(const char *path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return 0;
    if (data.nFileSizeHigh || data.nFileSizeLow > 0x7fffffffu)
        return -1;
    return (int)data.nFileSizeLow;
}

void upg_discard_download()
{
    char name[UPG_INI_VALUE_SIZE];
    upg_ini_read("DOWNLOAD", "CurrentFileTempFileName", name);
    if (!is_unset(name))
        DeleteFileA(name);
    upg_ini_write("UPGRADE", "WIP", "N");
    upg_ini_write("DOWNLOAD", nullptr, nullptr);
    g_upg_download_active = 0;
}

// A fresh name in the system's temp folder ending in ".exe".
std::string temp_installer_name()
{
    char folder[UPG_FOLDER_SIZE];
    DWORD n = GetTempPathA(UPG_FOLDER_SIZE - 1, folder);
    char name[MAX_PATH + 1] = "";
    if (n == 0 || n >= UPG_FOLDER_SIZE - 1 || !GetTempFileNameA(folder, "vrx", 0, name))
        return "vrxtemp.exe";
    size_t length = strlen(name);
    if (length > 4) {
        DeleteFileA(name);
        memcpy(name + length - 3, "exe", 3);
        DeleteFileA(name);
    }
    return name;
}

// True when the disk of the temp file's folder has room for the bytes
// still to come and a margin besides: a download must not fill the disk
// the user works on. A disk that cannot tell does not stop the download.
bool room_for_download(const char *name, long long still_to_come)
{
    const unsigned long long margin = 16ull * 1024 * 1024;
    std::string folder = name;
    const size_t cut = folder.find_last_of("\\/");
    folder = cut == std::string::npos ? "." : folder.substr(0, cut + 1);
    unsigned long long free_bytes = 0;
    if (!app_disk_free_bytes(folder.c_str(), &free_bytes))
        return true;
    return free_bytes >= (unsigned long long)(still_to_come > 0 ? still_to_come : 0) + margin;
}

// The size the download may reach: the offered one (from the offer, else
// from the ini), never more than the cap.
long long download_limit()
{
    return g_upg_download_size > 0 && g_upg_download_size < UPG_DOWNLOAD_CAP
               ? g_upg_download_size
               : UPG_DOWNLOAD_CAP;
}

void upg_request_chunk()
{
    char name[UPG_INI_VALUE_SIZE], key[UPG_INI_VALUE_SIZE];
    upg_ini_read("DOWNLOAD", "CurrentFileTempFileName", name);
    upg_ini_read("DOWNLOAD", "ServerKey", key);
    if (g_upg_download_size == 0) {
        // The ini may come from an older version or have been edited: a
        // size past the cap is no size at all.
        const long long size = strtoll(upg_ini_read("DOWNLOAD", "Size", nullptr), nullptr, 10);
        g_upg_download_size = size > 0 && size <= UPG_DOWNLOAD_CAP ? (int)size : -1;
    }
    g_upg_download_active = 1;
    const int offset = is_unset(name) ? -1 : file_size(name);
    if (is_unset(name) || is_unset(key) || offset < 0 || g_upg_download_size < 0) {
        if (g_upg_download_size < 0)
            DBG_WRITE(-1, "GEN", "%s", "Upgrade download refused: its size is past the cap");
        upg_discard_download();
        return;
    }
    if (!room_for_download(name, download_limit() - offset)) {
        DBG_WRITE(-1, "GEN", "%s", "Upgrade download refused: not enough free disk space");
        upg_discard_download();
        return;
    }
    g_upg_download_received = offset;
    send_message(upg_chunk_request(key, offset));
}

void on_version(const char *text, int length)
{
    util_copy_text(g_upg_server_version, sizeof g_upg_server_version,
                   std::string(text, strnlen(text, (size_t)length)).c_str());
    const char *own = upg_version_text();
    if (strcmp(g_upg_server_version, own) == 0) {
        upg_ini_write("UPGRADE", "WIP", "N");
        return;
    }
    char wip[UPG_INI_VALUE_SIZE], run[UPG_INI_VALUE_SIZE];
    upg_ini_read("UPGRADE", "WIP", wip);
    upg_ini_read("UPGRADE", "Run", run);
    if (strcmp(wip, "Y") != 0)
        send_message(upg_upgrade_request(own, g_upg_server_version));
    else if (strcmp(run, "Y") != 0)
        upg_request_chunk();
}

void on_offer(const char *text, int length)
{
    if (length < 1 || length > UPG_OFFER_LIMIT)
        return;
    std::string fields[UPG_OFFER_FIELDS];
    const int count = upg_split_offer(text, (size_t)length, fields);
    // Checked before anything is written: a field with a line break would
    // plant sections of its own in the version ini (a [NETWORK] that sends
    // the next start to another server).
    if (!upg_offer_is_valid(fields, count)) {
        DBG_WRITE(-1, "GEN", "%s", "Upgrade offer with bad fields refused");
        return;
    }
    upg_discard_download();
    const std::string name = temp_installer_name();
    static const char *const keys[UPG_OFFER_FIELDS] = {"Major", "Minor", "Patch",
                                                       "ServerKey", "CRC", "Size"};
    for (int i = 0; i < count; i++)
        upg_ini_write("DOWNLOAD", keys[i], fields[i].c_str());
    g_upg_download_size = atoi(fields[5].c_str());
    g_upg_download_received = 0;
    // The temp file's name is the system's; one that would not stand in
    // the ini ends the download before it starts.
    if (!upg_ini_write("DOWNLOAD", "CurrentFileTempFileName", name.c_str())) {
        upg_discard_download();
        return;
    }
    upg_ini_write("UPGRADE", "WIP", "Y");
    upg_request_chunk();
}

// The chunk's data are the bytes after the sub-code less the last one. A
// chunk that would carry the file past the offered size, or past the cap
// whatever was offered, ends the download too: the server cannot fill the
// disk beyond what it announced, nor announce more than the cap.
void on_chunk(const char *data, int length)
{
    char name[UPG_INI_VALUE_SIZE];
    upg_ini_read("DOWNLOAD", "CurrentFileTempFileName", name);
    const int count = length - 1;
    const int have = is_unset(name) ? 0 : file_size(name);
    const bool too_big = have >= 0 && (long long)have + count > download_limit();
    FILE *file = is_unset(name) || count < 1 || too_big || have < 0 ? nullptr
                                                                    : fopen(name, "ab");
    size_t written = file ? fwrite(data, 1, (size_t)count, file) : 0;
    if (file && fclose(file) != 0)
        written = 0;
    if (count < 1 || written != (size_t)count) {
        if (too_big)
            DBG_WRITE(-1, "GEN", "%s", "Upgrade chunk past the offered size refused");
        upg_discard_download();
        return;
    }
    upg_request_chunk();
}

// The server demands the new version now: the user is told, the page
// opens (only an http or https address from the server; anything else
// gives the service's own upgrade page) and the program ends.
void on_upgrade_required(const char *text, int length)
{
    static const char *const rest[] = {"A0107", "A0108", "A0109"};
    const std::string name = service_name();
    app_message_box(g_tbl_main_window, box_text("A0106", rest, 3, name.c_str()).c_str(), "Message",
                    MB_ICONWARNING);
    char given[UPG_OFFER_LIMIT + 1];
    util_copy_text(given, sizeof given, std::string(text, strnlen(text, (size_t)length)).c_str());
    char checked[2048];
    if (!given[0] || !util_check_url(given, checked, sizeof checked)) {
        if (given[0])
            DBG_WRITE(-1, "GEN", "%s", "Upgrade page from the server refused");
        snprintf(checked, sizeof checked, "%s/online/up.html", g_cfg_help_site);
    }
    app_shell_open_url(g_tbl_main_window, checked);
    HWND main = g_tbl_main_window;
    if (main)
        DestroyWindow(main);
    app_shutdown(main);
}

// Size, checksum and signature of the installer held open as file.
bool installer_passes(HANDLE file, const char *path)
{
    LARGE_INTEGER size;
    char expected_size[UPG_INI_VALUE_SIZE], expected_crc[UPG_INI_VALUE_SIZE];
    upg_ini_read("DOWNLOAD", "Size", expected_size);
    upg_ini_read("DOWNLOAD", "CRC", expected_crc);
    if (!GetFileSizeEx(file, &size) || size.QuadPart <= 0 ||
        size.QuadPart != _atoi64(expected_size)) {
        DBG_WRITE(-1, "GEN", "%s", "Installer size differs from the offer");
        return false;
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    static unsigned char block[65536];
    DWORD got = 0;
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    while (ReadFile(file, block, sizeof block, &got, nullptr) && got > 0)
        crc = crc32(crc, block, got);
    if (upg_checksum_text((uint32_t)crc) != expected_crc) {
        DBG_WRITE(-1, "GEN", "%s", "Installer checksum differs from the offer");
        return false;
    }
    return app_verify_installer_signature(file, path) != FALSE;
}

} // namespace

const char *upg_version_text()
{
    char robot_ini[APP_FOLDER_SIZE + 32];
    snprintf(robot_ini, sizeof robot_ini, "%s\\robots\\tovo\\tovo.ini", g_app_folder);
    char robot[UPG_ROBOT_VERSION_SIZE] = "";
    GetPrivateProfileStringA("SYSTEM", "VERSION", "", robot, sizeof robot, robot_ini);
    util_copy_text(s_version_text, sizeof s_version_text,
                   upg_compose_version_text(g_upg_client_version, robot).c_str());
    return s_version_text;
}

int upg_handle_message(const char *message, int length)
{
    if (!message || length < 0)
        return 0;
    const int sub = (unsigned char)message[0];
    const int result = upg_sub_code_result(sub);
    if (length > UPG_MESSAGE_LIMIT) {
        char numbers[40];
        snprintf(numbers, sizeof numbers, "%d of %d bytes", sub, length);
        DBG_WRITE(-1, "GEN", "Upgrade message %s refused", numbers);
        return result;
    }
    memcpy(s_message, message + 1, (size_t)length);
    s_message[length] = 0;
    switch (sub) {
    case UPG_SUB_VERSION: on_version(s_message, length); break;
    case UPG_SUB_OFFER: on_offer(s_message, length); break;
    case UPG_SUB_CANCEL: upg_discard_download(); break;
    case UPG_SUB_CHUNK: on_chunk(s_message, length); break;
    case UPG_SUB_COMPLETE: upg_ini_write("UPGRADE", "Run", "Y"); break;
    case UPG_SUB_REQUIRED: on_upgrade_required(s_message, length); break;
    default: break;
    }
    return result;
}

int upg_run_pending_installer()
{
    char run[UPG_INI_VALUE_SIZE], name[UPG_INI_VALUE_SIZE];
    upg_ini_read("UPGRADE", "Run", run);
    upg_ini_read("DOWNLOAD", "CurrentFileTempFileName", name);
    if (strcmp(run, "Y") != 0 || strlen(name) <= 5)
        return 0;
    static const char *const rest[] = {"A0104", "A0105"};
    const std::string service = service_name();
    app_message_box(g_tbl_main_window, box_text("A0103", rest, 2, service.c_str()).c_str(),
                    "Message", MB_ICONWARNING);
    // Read sharing only: nobody may change, replace or delete the file
    // between its checks and its start.
    HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE || !installer_passes(file, name)) {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        upg_discard_download();
        upg_ini_write("UPGRADE", "Run", "N");
        return 0;
    }
    HINSTANCE rc = app_shell_execute(g_tbl_main_window, "open", name, nullptr, nullptr,
                                     SW_SHOWNORMAL);
    CloseHandle(file);
    upg_ini_write("UPGRADE", "Run", "N");
    upg_ini_write("UPGRADE", "WIP", "N");
    const INT_PTR code = (INT_PTR)rc;
    if (code < 0 || code > 32) {
        HWND main = g_tbl_main_window;
        if (main)
            DestroyWindow(main);
        app_shutdown(main);
        return 1;
    }
    static const char *const failed[] = {"A0111", "A0112", "A0113"};
    char number[16];
    snprintf(number, sizeof number, "%d", (int)code);
    app_message_box(g_tbl_main_window, box_text("A0110", failed, 3, number).c_str(), "Message",
                    MB_ICONWARNING);
    return 0;
}
