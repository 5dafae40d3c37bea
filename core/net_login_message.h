// The login message as the server expects it, built from plain facts so
// the layout is checked without windows. The text it holds is secret (the
// password): callers send it and wipe it, never log it.
#pragma once

#include <cstdint>
#include <string>

struct LoginFacts {
    int type = 3;             // 3 login, 28 new account
    std::string name;         // at most 10 characters
    std::string machine_id;
    int wine_mode = 0;
    std::string language;     // two hexadecimal digits
    uint32_t window = 0;      // the main window's handle (low 32 bits)
    std::string cache_version = "000";
    int invisible = 0;
    std::string password;     // at most 10 characters
    std::string account_block;
};

// The message bytes with their closing NUL.
std::string net_build_login_message(const LoginFacts &facts);
// One MSG_CLIENT_INFO {15, 42, n} with its text, closing NUL included.
std::string net_client_info_message(int n, const std::string &text);
// The machine identifier's installation number from a fresh GUID's parts.
std::string net_installation_number(uint32_t data1, uint16_t data2, uint16_t data3,
                                    const uint8_t data4[8]);
