// The login message and the client facts sent after it: fixed layout, the
// digit runs and the letter 'y' sent as they stand.
#include "core/net_login_message.h"

#include <cstdio>

// Tabs close the name and the machine identifier, but the language, cache version and password are
// only cut, not padded, so a short language or version shifts what follows.
std::string net_build_login_message(const LoginFacts &f)
{
    char window[16];
    // Padded with blanks to eight characters: 0x1a2b becomes four blanks and "1a2b".
    snprintf(window, sizeof window, "%8x", (unsigned)f.window);
    std::string m;
    m += (char)f.type;
    m += f.name.substr(0, 10);
    m += '\t';
    m += f.machine_id;
    m += '\t';
    m += '1';
    m += f.wine_mode ? 'L' : '0';
    m += "1y111111";
    m += f.language.substr(0, 2);
    m += "111";
    m += window;
    m += '1';
    m += f.cache_version.substr(0, 3);
    m += "1121111";
    m += (char)(1 + (f.invisible ? 1 : 0));
    m += f.password.substr(0, 10);
    m += f.account_block;
    m += '\0';
    return m;
}

std::string net_client_info_message(int n, const std::string &text)
{
    std::string m;
    m += (char)15;
    m += (char)42;
    m += (char)n;
    m += text;
    m += '\0';
    return m;
}

std::string net_installation_number(uint32_t data1, uint16_t data2, uint16_t data3,
                                    const uint8_t d[8])
{
    char text[128];
    // data1 prints signed, so 0x80000000 and up start with a minus; bytes are unpadded, 0x0a
    // giving "a".
    snprintf(text, sizeof text, "%d%u%u%x%x%x%x%x%x%x%x", (int)data1, (unsigned)data2,
             (unsigned)data3, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
    return text;
}
