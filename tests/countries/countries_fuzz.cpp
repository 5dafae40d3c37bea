// Fuzz driver of the country list reader: any bytes; no read outside them,
// every entry ended within its 30 bytes, every flag name handed on plain and
// at most 20 characters, indexes inside the table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/util_safety.h"
#include "settings/cfg_countries.h"

static void check_flag(void *, int index, const char *flag)
{
    if (index < 0 || index >= CFG_COUNTRY_MAX || !util_is_plain_file_name(flag, CFG_COUNTRY_FLAG_MAX))
        abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    cfg_read_country_text((const char *)data, size, check_flag, nullptr);
    if (g_cfg_country_count < 0 || g_cfg_country_count > CFG_COUNTRY_MAX)
        abort();
    for (int i = 0; i < g_cfg_country_count; i++)
        if (!memchr(g_cfg_country_names[i], 0, CFG_COUNTRY_NAME_SIZE) || !g_cfg_country_names[i][0])
            abort();
    if (g_cfg_country_other < 0 || (g_cfg_country_count && g_cfg_country_other >= g_cfg_country_count))
        abort();
    return 0;
}
