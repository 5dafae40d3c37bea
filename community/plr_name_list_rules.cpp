// Name list files, the window-free part. See plr_name_list_rules.h.
#include <string>
#include <cstddef>

#include "community/plr_name_list_rules.h"

namespace {

// Filters the lines of a name list and joins the accepted names with '|' into one string of
// limited length.
bool name_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '_';
}

bool acceptable(const char *line, size_t length)
{
    if (length == 0 || length > 10 || line[0] == ' ' || line[0] == '_')
        return false;
    for (size_t i = 0; i < length; i++)
        if (!name_char(line[i]))
            return false;
    return true;
}

} // namespace

// Works on a copy, so a failure leaves out untouched. The text already in out counts towards the
// limit. With out empty and prefix "P", the lines "Ann", "_x" and "Bob 2" give "P|Ann|Bob 2|".
int plr_parse_name_list(const char *data, size_t size, const char *prefix, std::string &out)
{
    std::string gathered = out;
    gathered += prefix ? prefix : "";
    gathered += '|';
    size_t start = 0;
    while (data && start < size) {
        size_t end = start;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            end++;
        if (acceptable(data + start, end - start)) {
            gathered.append(data + start, end - start);
            gathered += '|';
            if (gathered.size() > PLR_NAME_LIST_LIMIT)
                return 0;
        }
        // Between CR and LF lies an empty line, which acceptable refuses.
        start = end + 1;
    }
    if (gathered.size() > PLR_NAME_LIST_LIMIT)
        return 0;
    out.swap(gathered);
    return 1;
}
