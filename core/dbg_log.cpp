// The debug log. Off unless "DebugConfig.txt" names a log file; then every
// entry is one line: category and user, source position, UTC time, the
// result code's name and the message. Window-free: the time comes through
// the g_dbg_clock seam so that tests can fix it.
#include "core/dbg_log.h"
#include "core/util_safety.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <string>

// Turns a configuration file into log settings and writes the log entries that follow from them.
// dbg_init reads the file line by line through apply_line, which opens the log; from then on
// dbg_write formats each entry, with the code's name from a table and its arguments passed through
// dbg_printable. An open log_file is what switches writing on, so calls before dbg_init or after
// dbg_close do nothing. The settings, the clock and the opener are shared globals without a lock.
DebugSettings g_dbg_settings;
DbgClock g_dbg_clock = dbg_utc_time;
DbgOpener g_dbg_open = fopen;

namespace {

struct CodeName {
    int code;
    const char *name;
};

// Searched from the top, so the first entry with a given code wins.
const CodeName k_code_names[] = {
    {0, "SUCCESS"}, {-1, "ERROR"}, {-3, "TRACE"},
    {10000, "WSABASEERR"}, {10004, "WSAEINTR"}, {10009, "WSAEBADF"},
    {10013, "WSAEACCES"}, {10014, "WSAEFAULT"}, {10022, "WSAEINVAL"},
    {10024, "WSAEMFILE"}, {10035, "WSAEWOULDBLOCK"}, {10036, "WSAEINPROGRESS"},
    {10037, "WSAEALREADY"}, {10038, "WSAENOTSOCK"}, {10039, "WSAEDESTADDRREQ"},
    {10040, "WSAEMSGSIZE"}, {10041, "WSAEPROTOTYPE"}, {10042, "WSAENOPROTOOPT"},
    {10043, "WSAEPROTONOSUPPORT"}, {10044, "WSAESOCKTNOSUPPORT"}, {10045, "WSAEOPNOTSUPP"},
    {10046, "WSAEPFNOSUPPORT"}, {10047, "WSAEAFNOSUPPORT"}, {10048, "WSAEADDRINUSE"},
    {10049, "WSAEADDRNOTAVAIL"}, {10050, "WSAENETDOWN"}, {10051, "WSAENETUNREACH"},
    {10052, "WSAENETRESET"}, {10053, "WSAECONNABORTED"}, {10054, "WSAECONNRESET"},
    {10055, "WSAENOBUFS"}, {10056, "WSAEISCONN"}, {10057, "WSAENOTCONN"},
    {10058, "WSAESHUTDOWN"}, {10059, "WSAETOOMANYREFS"}, {10060, "WSAETIMEDOUT"},
    {10061, "WSAECONNREFUSED"}, {10062, "WSAELOOP"}, {10063, "WSAENAMETOOLONG"},
    {10064, "WSAEHOSTDOWN"}, {10065, "WSAEHOSTUNREACH"}, {10066, "WSAENOTEMPTY"},
    {10067, "WSAEPROCLIM"}, {10068, "WSAEUSERS"}, {10069, "WSAEDQUOT"},
    {10070, "WSAESTALE"}, {10071, "WSAEREMOTE"}, {10091, "WSASYSNOTREADY"},
    {10092, "WSAVERNOTSUPPORTED"}, {10093, "WSANOTINITIALISED"}, {10102, "WSAENOMORE"},
    {10103, "WSAECANCELLED"}, {10104, "WSAEINVALIDPROCTABLE"}, {10105, "WSAEINVALIDPROVIDER"},
    {10106, "WSAEPROVIDERFAILEDINIT"}, {10107, "WSASYSCALLFAILURE"},
    {10108, "WSASERVICE_NOT_FOUND"}, {10109, "WSATYPE_NOT_FOUND"}, {10110, "WSA_E_NO_MORE"},
    {10111, "WSA_E_CANCELLED"}, {10112, "WSAEREFUSED"}, {11001, "WSAHOST_NOT_FOUND"},
    {11002, "WSATRY_AGAIN"}, {11003, "WSANO_RECOVERY"}, {11004, "WSANO_DATA"},
    {997, "WSA_IO_PENDING"}, {996, "WSA_IO_INCOMPLETE"}, {6, "WSA_INVALID_HANDLE"},
    {87, "WSA_INVALID_PARAMETER"}, {8, "WSA_NOT_ENOUGH_MEMORY"},
    {995, "WSA_OPERATION_ABORTED"},
    {-2, "UNKNOWN_ERR_CODE"},   // last: the name of every code not listed
};

// Written with code 0, so the banner shows only when log_everything is set. The title goes in as
// an argument, never as the format.
void write_banner(DebugSettings *settings, const char *title)
{
    static const char rule[] = "======================";
    dbg_write(settings, __FILE__, __LINE__, 0, "NWK", "%s", rule);
    dbg_write(settings, __FILE__, __LINE__, 0, "NWK", "%s", title);
    dbg_write(settings, __FILE__, __LINE__, 0, "NWK", "%s", rule);
}

// Applies one KEY=VALUE line; false when a LOGFILE could not be opened.
bool apply_line(DebugSettings *settings, char *line)
{
    // Splits at the first '=', so a path may contain further ones. Nothing is trimmed: "DEBUG =
    // TRUE" yields the key "DEBUG " and is ignored.
    char *eq = strchr(line, '=');
    if (!eq)
        return true;
    *eq = '\0';
    const char *key = line;
    const char *value = eq + 1;
    if (strcmp(key, "DEBUG") == 0) {
        settings->debug = strcmp(value, "TRUE") == 0;
    } else if (strcmp(key, "LOG_EVERYTHING") == 0) {
        settings->log_everything = strcmp(value, "TRUE") == 0;
    } else if (strcmp(key, "LOGFILE") == 0) {
        util_copy_text(settings->log_file_path, 260, value);
        // One log file at a time: a later LOGFILE line replaces the earlier.
        if (settings->log_file)
            fclose(settings->log_file);
        // Append mode keeps the entries of earlier sessions. A failed open leaves log_file null,
        // which turns logging off.
        settings->log_file = g_dbg_open ? g_dbg_open(settings->log_file_path, "a") : nullptr;
        if (!settings->log_file)
            return false;
    } else if (strcmp(key, "USER") == 0) {
        util_copy_text(settings->user, sizeof settings->user, value);
    }
    return true;
}

}  // namespace

const char *dbg_code_name(int code)
{
    for (const CodeName &entry : k_code_names) {
        if (entry.code == code)
            return entry.name;
    }
    return "UNKNOWN_ERR_CODE";
}

void dbg_utc_time(char *out, size_t size)
{
    using namespace std::chrono;
    // Seconds and milliseconds come from this one reading, so they cannot disagree around a change
    // of second.
    auto now = system_clock::now();
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    time_t seconds = system_clock::to_time_t(now);
    struct tm parts {};
    const struct tm *utc = gmtime(&seconds);
    if (utc)
        parts = *utc;
    char stamp[32];
    // A result of 0 means the text did not fit and the buffer's content is undefined, so it is
    // emptied.
    if (strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S.", &parts) == 0)
        stamp[0] = '\0';
    snprintf(out, size, "%s%03d", stamp, static_cast<int>(ms));
}

// Clears the settings without closing a log they may hold, so an open log must go through
// dbg_close first. Without a configuration file everything stays zero and dbg_write returns early.
void dbg_init(const char *config_name, DebugSettings *settings)
{
    memset(settings, 0, sizeof *settings);
    // Binary mode delivers line ends as stored, which is why both "\r\n" and "\n" are looked for
    // below.
    FILE *config = config_name ? fopen(config_name, "rb") : nullptr;
    if (!config)
        return;
    util_copy_text(settings->user, sizeof settings->user, "UNKNOWN");
    char line[511];   // at most 510 characters at a time
    bool ok = true;
    // A longer line arrives in pieces, and each piece is treated as a line of its own. Reading
    // ends at the first LOGFILE that cannot be opened.
    while (ok && fgets(line, sizeof line, config)) {
        if (line[0] == '#')
            continue;
        char *end = strstr(line, "\r\n");
        if (!end)
            end = strchr(line, '\n');
        if (end)
            *end = '\0';
        ok = apply_line(settings, line);
    }
    fclose(config);
    // Comes after the whole file is read, so LOG_EVERYTHING may stand before or after LOGFILE.
    if (ok)
        write_banner(settings, "Starting VRX Session");
}

// The format may hold at most four conversions, all of them %s, because the arguments are always
// passed as strings; unused ones are ignored.
void dbg_write(DebugSettings *settings, const char *source_file, int line, int code,
               const char *category, const char *format, const char *arg1,
               const char *arg2, const char *arg3, const char *arg4)
{
    if (!settings)
        return;
    // Success entries are the bulk that log_everything turns on; any other code, -1 included, is
    // written regardless.
    if (code == 0 && !settings->log_everything)
        return;
    if (!format || !*format)
        format = "Empty Format String";
    if (!settings->log_file)
        return;

    std::string who = std::string(category ? category : "") + "[" + settings->user + "]";
    std::string where = std::string(source_file ? source_file : "") + "(" +
                        std::to_string(line) + ")";
    const char *prefix = "   ";
    // Drops the front of a long path, since the file name and line number at its end matter more.
    // Both prefixes are three characters wide, which keeps the columns aligned.
    if (where.size() > 28) {
        where.erase(0, where.size() - 28);
        prefix = "...";
    }
    char when[64] = "";
    if (g_dbg_clock)
        g_dbg_clock(when, sizeof when);
    std::string what = std::string(dbg_code_name(code)) + "(" + std::to_string(code) + ")";

    FILE *f = settings->log_file;
    // The first column is cut to 12 characters, which "NWK[UNKNOWN]" just fills. The 25 is only a
    // minimum: "WSAEPROVIDERFAILEDINIT(10106)" has 29 and shifts its message to the right.
    fprintf(f, "%-12.12s %s%*.*s  %s | %-*s  ", who.c_str(), prefix, 28, 28, where.c_str(),
            when, 25, what.c_str());
    // The temporary strings live until the end of this statement, so their c_str() pointers hold
    // throughout the call.
    fprintf(f, format, dbg_printable(arg1).c_str(), dbg_printable(arg2).c_str(),
            dbg_printable(arg3).c_str(), dbg_printable(arg4).c_str());
    fputc('\n', f);
    // Flushed per entry, so a crash of the program does not lose what was already logged.
    fflush(f);
}

// Keeps an entry on one line: a newline in an argument becomes the four characters \x0A. Null
// gives an empty string.
std::string dbg_printable(const char *text)
{
    std::string out;
    for (const char *p = text ? text : ""; *p; p++) {
        // Unsigned, or bytes above 127 could compare as negative and be escaped as control
        // characters.
        const unsigned char c = (unsigned char)*p;
        if (c < 32 || c == 127) {
            char escape[5];
            snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        } else {
            out += (char)c;
        }
    }
    return out;
}

void dbg_close(DebugSettings *settings)
{
    if (!settings || !settings->log_file)
        return;
    // Must come before fclose, as it still writes to the file. The null set afterwards makes a
    // second dbg_close harmless.
    write_banner(settings, "Ending VRX Session");
    fclose(settings->log_file);
    settings->log_file = nullptr;
}

// A null or empty name keeps the previous user; a new one appears from the next entry on.
void dbg_set_user(DebugSettings *settings, const char *name)
{
    if (settings && name && *name)
        util_copy_text(settings->user, sizeof settings->user, name);
}
