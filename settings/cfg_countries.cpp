// The country list read from its text, and the lobby news text last seen.
// Window-free: the flag pictures are loaded by the caller's sink
// (cfg_countries_win.cpp), so the reading is tested and fuzzed natively.
//
// Each line is read once. The list still ends with a copy of its last
// country, made explicitly after the last line: every list of countries
// (the lobby filters and their per-country keys, the profile dialogs) runs
// over the first g_cfg_country_count - 1 entries, so the count is the
// number of countries plus one. "OTHER" is the first entry of that name, so
// the copy never takes its place.
#include "settings/cfg_countries.h"

#include <cstring>

#include "core/util_safety.h"

char g_cfg_country_names[CFG_COUNTRY_MAX][CFG_COUNTRY_NAME_SIZE];
int g_cfg_country_count;

int cfg_offered_country_count()
{
    return g_cfg_country_count > 1 ? g_cfg_country_count - 1 : 0;
}

const char *cfg_offered_country_name(int country)
{
    return country >= 0 && country < cfg_offered_country_count() ? g_cfg_country_names[country] : "";
}
int g_cfg_country_other;
char g_cfg_lobby_news[CFG_LOBBY_NEWS_SIZE];

namespace {

bool line_end(char c)
{
    return c == 0 || c == '\r' || c == '\n';
}

bool is_other(const char *name)
{
    static const char other[] = "OTHER";
    for (int i = 0;; i++) {
        char c = name[i];
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
        if (c != other[i])
            return false;
        if (!c)
            return true;
    }
}

// One line of at most CFG_COUNTRY_LINE_MAX characters: the name before the
// '|' (cut to 29) into name, the flag file name after it (cut to 20) into
// flag, "" when there is none.
void split_line(const char *line, size_t length, char *name, char *flag)
{
    size_t n = 0, i = 0;
    for (; i < length && line[i] != '|' && !line_end(line[i]); i++)
        if (n < CFG_COUNTRY_NAME_SIZE - 1)
            name[n++] = line[i];
    name[n] = 0;
    size_t f = 0;
    if (i < length && line[i] == '|')
        for (i++; i < length && !line_end(line[i]) && f < CFG_COUNTRY_FLAG_MAX; i++)
            flag[f++] = line[i];
    flag[f] = 0;
}

} // namespace

void cfg_read_country_text(const char *text, size_t size, CfgCountryFlagSink sink, void *context)
{
    memset(g_cfg_country_names, 0, sizeof g_cfg_country_names);
    g_cfg_country_count = 0;
    g_cfg_country_other = 0;
    if (!text)
        size = 0;
    int count = 0;
    bool other_found = false;
    char last_flag[CFG_COUNTRY_FLAG_MAX + 1] = "";
    size_t pos = 0;
    while (pos < size && count < CFG_COUNTRY_MAX - 1) {
        size_t end = pos;
        while (end < size && text[end] != '\n')
            end++;
        size_t length = end - pos;
        if (length > CFG_COUNTRY_LINE_MAX)
            length = CFG_COUNTRY_LINE_MAX; // the rest of a long line is dropped
        char *name = g_cfg_country_names[count];
        char flag[CFG_COUNTRY_FLAG_MAX + 1];
        split_line(text + pos, length, name, flag);
        pos = end + 1;
        if (!name[0])
            continue;
        if (!other_found && is_other(name)) {
            g_cfg_country_other = count;
            other_found = true;
        }
        if (!util_is_plain_file_name(flag, CFG_COUNTRY_FLAG_MAX))
            flag[0] = 0;
        if (flag[0] && sink)
            sink(context, count, flag);
        memcpy(last_flag, flag, sizeof last_flag);
        count++;
    }
    if (count > 0) {
        memcpy(g_cfg_country_names[count], g_cfg_country_names[count - 1], CFG_COUNTRY_NAME_SIZE);
        if (last_flag[0] && sink)
            sink(context, count, last_flag);
        count++;
    }
    g_cfg_country_count = count;
}
