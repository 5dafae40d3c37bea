// Reading a display-mode request: the same rules as scanning it with
// "%d,%d,%d,%d,%d", without the undefined behaviour of %d on overflow.
#include "dispamo_parse.h"

#include <climits>

static bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// One number with optional leading white space and sign; advances *p past it.
static bool read_int(const char **p, int *out)
{
    const char *s = *p;
    while (is_space(*s))
        s++;
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = (*s++ == '-');
    if (*s < '0' || *s > '9')
        return false;
    long long v = 0;
    while (*s >= '0' && *s <= '9') {
        v = v * 10 + (*s++ - '0');
        if (v > (long long)INT_MAX + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v > INT_MAX || v < INT_MIN)
        return false;
    *out = (int)v;
    *p = s;
    return true;
}

int dispamo_parse_mode(const char *text, int fields[5])
{
    const char *p = text;
    int n = 0;
    while (n < 5) {
        int v;
        if (!read_int(&p, &v))
            break;
        fields[n++] = v;
        if (n < 5) {
            if (*p != ',')
                break;
            p++;
        }
    }
    return n;
}
