// Fuzz driver of the debug-log configuration: the input is the
// configuration file (one temporary file, removed at exit); the log file it
// names is never made, the opener gives the null device. Then one entry with
// the configured user and the end banner are written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/dbg_log.h"
#include "tests/fuzz/fuzz_temp_file.h"

namespace {

int s_open_logs;

FILE *open_null(const char *path, const char *)
{
    if (!path[0])
        return nullptr; // an empty LOGFILE cannot be opened
    s_open_logs++;
    return fopen("/dev/null", "a");
}

void fixed_clock(char *out, size_t size)
{
    snprintf(out, size, "%s", "2024-01-02 03:04:05.678");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *path = fuzz_temp::write("dbg_config_fuzz", data, size);
    if (!path)
        return 0;
    g_dbg_open = open_null;
    g_dbg_clock = fixed_clock;
    static DebugSettings settings;
    s_open_logs = 0;
    dbg_init(path, &settings);
    if (strnlen(settings.log_file_path, sizeof settings.log_file_path) >= 260 ||
        strnlen(settings.user, sizeof settings.user) >= sizeof settings.user)
        abort(); // the values are cut to their fields
    if (settings.log_file && s_open_logs == 0)
        abort();
    dbg_write(&settings, "fuzz/dbg_config_fuzz.cpp", 1, -1, "GEN", "%s|%s", settings.user,
              settings.log_file_path);
    dbg_set_user(&settings, settings.log_file_path);
    dbg_write(&settings, nullptr, -5, 10054, nullptr, "%s", settings.user);
    dbg_close(&settings);
    if (settings.log_file)
        abort();
    return 0;
}
