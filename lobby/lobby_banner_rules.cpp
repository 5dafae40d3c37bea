// The banner message's reader (lobby_banner_rules.h).
#include "lobby/lobby_banner_rules.h"

#include <cstring>

#include "core/util_safety.h"

// Each early return before the TAB leaves operation at 0, which lobby_handle_banner_message drops,
// so a half-read message changes nothing.
LobbyBannerMessage lobby_parse_banner_message(const char *text)
{
    LobbyBannerMessage m;
    if (!text || (text[0] != 1 && text[0] != 3))
        return m;
    const char *p = text + 1;
    long number = 0;
    int digits = 0;
    while (*p && *p != '\t') {
        if (*p < '0' || *p > '9' || ++digits > 18)
            return m;
        // Stops growing at 1000, so no overflow: "1234567" ends as 1234 and gives place -1.
        if (number < 1000)
            number = number * 10 + (*p - '0');
        p++;
    }
    if (*p != '\t')
        return m;
    p++;
    m.operation = text[0];
    m.place = number == 1 ? 0 : number == 2 ? 1 : -1;
    if (m.operation == 1) {
        m.on = *p == 'Y' || *p == 'y';
        return m;
    }
    char url[LOBBY_BANNER_URL_SIZE];
    if (strlen(p) >= sizeof url || !util_check_url(p, url, sizeof url)) {
        // An empty link is not refused; it clears the stored one.
        m.refused = *p != 0;
        return m;
    }
    m.url = url;
    return m;
}
