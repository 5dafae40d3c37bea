// The operator prefixes of account names (settings OPERATOR_PREFIX and
// OPERATOR_SHORT_PREFIX) and the money-bridge access flag: what the filters
// and the predicates read alike. Window-free.
#include "lobby/records/lobby_table_predicates.h"

#include <cstddef>

#include "settings/cfg_settings.h"

int g_lobby_money_access;

namespace {

// The upper-cased name begins with prefix; an empty prefix marks nobody.
int has_prefix(const char *name, const char *prefix)
{
    if (name == nullptr || prefix == nullptr || prefix[0] == '\0')
        return 0;
    for (size_t i = 0; prefix[i] != '\0'; i++) {
        unsigned char c = (unsigned char)name[i];
        if (c >= 'a' && c <= 'z')
            c = (unsigned char)(c - 'a' + 'A');
        if (c != (unsigned char)prefix[i])
            return 0; // also at the name's NUL
    }
    return 1;
}

} // namespace

int lobby_name_has_operator_prefix(const char *name)
{
    return has_prefix(name, g_cfg_operator_prefix);
}

int lobby_name_has_short_operator_prefix(const char *name)
{
    return has_prefix(name, g_cfg_operator_short_prefix);
}
