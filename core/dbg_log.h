// The debug log: a plain text file of diagnostic entries, switched on by a
// small configuration file ("DebugConfig.txt") that names the log file.
// Each entry is one line with a fixed-width head (category and user, source
// position, UTC time, result-code name) and a formatted message. Window-free.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

struct DebugSettings {
    unsigned char debug;           // DEBUG=TRUE; kept, nothing tests it
    unsigned char log_everything;  // LOG_EVERYTHING=TRUE: result code 0 passes
    char log_file_path[262];       // the LOGFILE value, at most 259 characters
    FILE *log_file;                // open for appending; null: the log is off
    char user[128];                // the USER value, at most 127 characters
};

// The program's one log record (all zero until dbg_init).
extern DebugSettings g_dbg_settings;

// Clears the record, reads the configuration file and opens the log file;
// writes the start banner when a log file is open.
void dbg_init(const char *config_name, DebugSettings *settings);

// Appends one entry; each null text argument prints as an empty text, and
// each argument's control bytes as dbg_printable writes them. The format is
// the program's own (never text from outside) and takes up to four "%s"
// conversions.
void dbg_write(DebugSettings *settings, const char *source_file, int line, int code,
               const char *category, const char *format, const char *arg1 = nullptr,
               const char *arg2 = nullptr, const char *arg3 = nullptr,
               const char *arg4 = nullptr);

// Writes the end banner, closes the log file; nothing when it is not open.
void dbg_close(DebugSettings *settings);

// The text as one log line can hold it: every control byte (below 32, and
// 127) written as "\xHH", so that text from outside (a server message, a
// player's name) cannot end an entry and forge the next. Other bytes pass.
std::string dbg_printable(const char *text);

// Name of a result code; "UNKNOWN_ERR_CODE" for codes not in the table.
const char *dbg_code_name(int code);

// Replaces the user with a non-empty name (at most 127 characters kept).
void dbg_set_user(DebugSettings *settings, const char *name);

// The entry's time: writes "YYYY-MM-DD HH:MM:SS.mmm" (UTC) into out. The
// pointer is the clock seam: tests point it at a fixed clock.
typedef void (*DbgClock)(char *out, size_t size);
extern DbgClock g_dbg_clock;
void dbg_utc_time(char *out, size_t size);

// How the LOGFILE value is opened (for appending): fopen, unless a test or
// fuzzer points it elsewhere so that no file named by its input is made.
typedef FILE *(*DbgOpener)(const char *path, const char *mode);
extern DbgOpener g_dbg_open;

// One entry of the program's log, naming the call site.
#define DBG_WRITE(code, category, ...) \
    dbg_write(&g_dbg_settings, __FILE__, __LINE__, (code), (category), __VA_ARGS__)
