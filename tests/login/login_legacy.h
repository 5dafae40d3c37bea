// A saved login in the older reversible layout, built here from that
// layout's rule so the tests never need a file of the older program: the
// text name, byte 1, password, byte 1, each byte c (signed) at its 1-based
// position i stored as the pair c / i + 2, c % i + 2 (division truncating).
#pragma once

#include <string>

inline std::string legacy_login_bytes(const std::string &name, const std::string &password,
                                      bool end_fields = true)
{
    std::string text = name + (end_fields ? "\x01" : "") + password + (end_fields ? "\x01" : "");
    std::string out;
    for (size_t n = 0; n < text.size(); n++) {
        int c = (signed char)text[n];
        int i = (int)n + 1;
        out += (char)(unsigned char)(c / i + 2);
        out += (char)(unsigned char)(c % i + 2);
    }
    return out;
}
