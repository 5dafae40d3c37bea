// The window-free half of the version check: the client's version parts and
// text, the offer's fields, the two request messages and the progress text.
#include "core/upg_version.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/lang_table.h"
#include "core/util_safety.h"

// Set again at start-up; the values are there from the first instruction on.
char g_upg_major[UPG_PART_SIZE] = "5", g_upg_minor[UPG_PART_SIZE] = "2",
     g_upg_patch[UPG_PART_SIZE] = "0";
char g_upg_client_version[UPG_VERSION_SIZE] = "5.2.0";
int g_upg_download_active;
int g_upg_download_size;
int g_upg_download_received;
char g_upg_server_version[UPG_VERSION_SIZE];

void upg_set_version_parts()
{
    util_copy_text(g_upg_major, sizeof g_upg_major, "5");
    util_copy_text(g_upg_minor, sizeof g_upg_minor, "2");
    util_copy_text(g_upg_patch, sizeof g_upg_patch, "0");
    snprintf(g_upg_client_version, sizeof g_upg_client_version, "%s.%s.%s", g_upg_major,
             g_upg_minor, g_upg_patch);
    g_upg_download_active = 0;
    g_upg_download_size = 0;
    g_upg_download_received = 0;
}

std::string upg_compose_version_text(const char *version, const char *robot_version)
{
    if (!version || strlen(version) >= UPG_VERSION_SIZE)
        return "";
    std::string text = version;
    size_t first = text.find('.');
    // A missing first dot is passed on as npos; adding 1 to it would wrap to 0 and search from the
    // start again. With fewer than two dots the version is left uncut.
    size_t second = first == std::string::npos ? first : text.find('.', first + 1);
    if (second != std::string::npos)
        text.resize(second + 1);
    // At most 499 characters are taken, and strnlen looks no further for the end.
    if (robot_version)
        text.append(robot_version, strnlen(robot_version, UPG_ROBOT_VERSION_SIZE - 1));
    return text;
}

// Fields past the returned count keep whatever they held, so the caller must go by the count.
int upg_split_offer(const char *text, size_t length, std::string fields[UPG_OFFER_FIELDS])
{
    if (!text)
        return 0;
    // length is only an upper bound: a NUL inside it ends the text earlier.
    length = strnlen(text, length);
    if (length == 0)
        return 0;
    int count = 0;
    size_t start = 0;
    while (count < UPG_OFFER_FIELDS) {
        // The sixth field is not searched for a comma, so surplus ones stay in it:
        // "5,3,0,KEY,123,456,7" gives Size "456,7", which upg_offer_is_valid then rejects as not
        // all digits.
        const void *comma = count < UPG_OFFER_FIELDS - 1
                                ? memchr(text + start, ',', length - start)
                                : nullptr;
        size_t end = comma ? (size_t)((const char *)comma - text) : length;
        fields[count++].assign(text + start, end - start);
        if (!comma)
            break;
        // After a trailing comma start equals length, and the next pass adds an empty field:
        // "5,3," counts 3.
        start = end + 1;
    }
    return count;
}

// 1..15 decimal digits: a number that fits a long long, without sign,
// space or anything else around it.
static bool is_digits(const std::string &text)
{
    if (text.empty() || text.size() > 15)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool upg_offer_is_valid(const std::string fields[UPG_OFFER_FIELDS], int count)
{
    if (fields == nullptr || count != UPG_OFFER_FIELDS)
        return false;
    // Index 3, the key, is left out because it may hold more than digits; it has its own test
    // below.
    for (int i : {0, 1, 2, 4, 5})
        if (!is_digits(fields[i]))
            return false;
    // The digit test has already ruled out overflow here, and the cap keeps an accepted size
    // within an int.
    const long long size = strtoll(fields[5].c_str(), nullptr, 10);
    if (size < 1 || size > UPG_DOWNLOAD_CAP)
        return false;
    const std::string &key = fields[3];
    if (key.empty() || key.size() > UPG_KEY_SIZE)
        return false;
    for (char c : key)
        if ((unsigned char)c < 32 || (unsigned char)c > 126)
            return false;
    return true;
}

int upg_sub_code_result(int sub_code)
{
    if (sub_code == 0)
        return 2;
    // The gap from 129 to 138 holds the server's named upgrade sub-codes, which answer 0 like
    // anything outside 0 to 255.
    if ((sub_code >= 1 && sub_code <= 128) || (sub_code >= 139 && sub_code <= 255))
        return 1;
    return 0;
}

std::string upg_upgrade_request(const char *own_version, const char *server_version)
{
    std::string m("\x0f" "o\x02", 3);
    // A null version becomes empty text, so the tab between the two is sent regardless.
    m += own_version ? own_version : "";
    m += '\t';
    m += server_version ? server_version : "";
    return m;
}

std::string upg_chunk_request(const char *server_key, int offset)
{
    std::string m("\x0f" "o\x04", 3);
    m += server_key ? server_key : "";
    // Room for the tab, a sign, ten digits and the terminator, 13 bytes at most.
    char number[16];
    snprintf(number, sizeof number, "\t%d", offset);
    return m + number;
}

std::string upg_checksum_text(uint32_t crc)
{
    char text[16];
    // The cast matches %lu whatever type uint32_t stands for; the largest value, 4294967295, takes
    // ten digits.
    snprintf(text, sizeof text, "%lu", (unsigned long)crc);
    return text;
}

std::string upg_progress_text()
{
    // The size test also keeps the division below from dividing by zero.
    if (!g_upg_download_active || g_upg_download_size <= 0 || g_upg_download_received < 0)
        return "";
    // Widened first, since 100 times a size of many megabytes overflows an int. The division
    // rounds down, so 999 of 1000 bytes is 99 and the finished caption waits for the last byte.
    const int percent = (int)((long long)g_upg_download_received * 100 / g_upg_download_size);
    char text[200] = "";
    if (percent == 100) {
        lang_text("AA012", text, sizeof text);
    } else if (percent > 0) {
        char format[200] = "";
        char number[16];
        snprintf(number, sizeof number, "%d", percent);
        lang_text("AA013", format, sizeof format);
        lang_format1(format, text, sizeof text, number);
    } else {
        // Below one percent there is no caption yet: 5000 of 1000000 bytes comes to 0.
        return "";
    }
    return std::string("- ") + text;
}
