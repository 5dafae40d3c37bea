// Text links without windows: the address check, the hit test and the
// bounded copies out of the panel and chat texts.
#include "table/tbl_link_rules.h"

#include <cstdio>
#include <cstring>

#include "core/util_safety.h"

namespace {

// Folds ASCII letters only, whatever the locale; bytes above 127 pass unchanged.
char upper(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

// A text shorter than the prefix ends the loop at its own NUL, which differs from the prefix
// character there, so nothing after the NUL is read.
bool starts_with_nocase(const char *text, const char *prefix)
{
    for (; *prefix; prefix++, text++)
        if (upper(*text) != upper(*prefix))
            return false;
    return true;
}

// The end (exclusive) of the range start..end inside a text of text_size
// bytes, stopping at the first NUL; start is already checked.
size_t range_end(const char *text, size_t text_size, int start, int end)
{
    // end names the last character, hence the + 1; a negative end gives an empty range.
    size_t stop = end < 0 ? (size_t)start : (size_t)end + 1;
    if (stop > text_size)
        stop = text_size;
    const void *nul = memchr(text + start, 0, stop - (size_t)start);
    return nul ? (size_t)((const char *)nul - text) : stop;
}

} // namespace

bool tbl_link_url_check(const char *text, char *out, size_t out_size)
{
    if (out == nullptr || out_size == 0)
        return false;
    // out is emptied before text is read, so each refusal leaves it "" and text must not be the
    // same buffer as out.
    out[0] = '\0';
    if (text == nullptr)
        return false;
    // Looking one character past the limit is enough to tell a text that is too long from one that
    // just fits.
    const size_t length = strnlen(text, TBL_LINK_ADDRESS_MAX + 1);
    if (length == 0 || length > TBL_LINK_ADDRESS_MAX)
        return false;
    for (size_t i = 0; i < length; i++) {
        const unsigned char c = (unsigned char)text[i];
        if (c <= ' ' || c == 127 || c == '"' || c == '\'' || c == '<' || c == '>' || c == '`')
            return false;
    }
    char address[TBL_LINK_ADDRESS_MAX + 8];
    const char *rest = text + 7;
    if (starts_with_nocase(text, "http:\\\\") &&
        (starts_with_nocase(rest, "http://") || starts_with_nocase(rest, "https://")))
        memcpy(address, rest, strlen(rest) + 1);   // the link text names its own scheme
    else if (starts_with_nocase(text, "http:\\\\"))
        snprintf(address, sizeof address, "http://%s", rest);
    else
        memcpy(address, text, length + 1);
    // A port after the host is digits only ("http://javascript:alert(1)"
    // names no port).
    const char *host = strstr(address, "//");
    // Without "//" the search starts at the address itself, so "javascript:alert(1)" also ends
    // here: no digit follows its colon.
    host = host ? host + 2 : address;
    // Stopping at '/', '?' or '#' leaves colons in the path or query alone.
    const char *colon = host + strcspn(host, "/?#:");
    if (*colon == ':') {
        const size_t digits = strspn(colon + 1, "0123456789");
        const char after = colon[1 + digits];
        // One to five digits must be followed by the end or by '/', '?' or '#'. "user:123@host"
        // fails because '@' follows the digits.
        if (digits == 0 || digits > 5 || (after && after != '/' && after != '?' && after != '#'))
            return false;
    }
    // Scheme, host and every other refusal (backslashes, user names, ...).
    return util_check_url(address, out, out_size);
}

bool tbl_link_hit(const TblLinkRect &r, int client_width, int x, int y)
{
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
        return true;
    if (r.right >= r.left || r.bottom <= r.top)
        return false;
    // With left 300, right 80, top 100 and bottom 132, middle is 116: rows 100 to 115 hit from x =
    // 300 on, rows 116 to 131 hit from x = 5 to 79.
    const int middle = r.top + (r.bottom - r.top) / 2;
    if (y >= r.top && y < middle && x >= r.left && x < client_width - 5)
        return true;
    return y >= middle && y < r.bottom && x >= 5 && x < r.right;
}

size_t tbl_append_link_text(const char *text, size_t text_size, int start, int end, int chat,
                            int tilde_pairs, char *out, size_t out_size)
{
    if (out == nullptr || out_size == 0)
        return 0;
    // out must hold a terminated string or "" on entry, as the new text goes behind it.
    size_t n = strnlen(out, out_size - 1);
    out[n] = '\0';
    if (text == nullptr || start < 0 || (size_t)start >= text_size)
        return n;
    // The limit counts what out already holds: after "http:\\" at most 483 characters of link text
    // fit.
    size_t limit = out_size - 1;
    if (limit > TBL_LINK_ADDRESS_MAX)
        limit = TBL_LINK_ADDRESS_MAX;
    const size_t stop = range_end(text, text_size, start, end);
    for (size_t i = (size_t)start; i < stop && n < limit; i++) {
        const char c = text[i];
        if (chat && (c == '\r' || c == '\n'))
            break;
        // Skips the first '~' of a pair, so "a~~b" gives "a~b". A pair cut by the end of the range
        // keeps its single '~'.
        if (tilde_pairs && c == '~' && i + 1 < stop && text[i + 1] == '~')
            i++;
        out[n++] = c;
    }
    out[n] = '\0';
    return n;
}

void tbl_chat_name_at(const char *text, size_t text_size, int start, char *out, size_t out_size)
{
    if (out == nullptr || out_size == 0)
        return;
    out[0] = '\0';
    if (text == nullptr || start < 0 || (size_t)start >= text_size)
        return;
    size_t limit = out_size - 1 < 10 ? out_size - 1 : 10;
    size_t n = 0;
    for (size_t i = (size_t)start; i < text_size && n < limit; i++) {
        const char c = text[i];
        // One character of look-ahead lets a lone '-' or blank stay in the name: "Al Bo (x)" gives
        // "Al Bo".
        const char next = i + 1 < text_size ? text[i + 1] : '\0';
        if (c == '\0' || c == ':' || c == '\r' || c == '\n' || (c == '-' && next == '>') ||
            (c == ' ' && next == '('))
            break;
        out[n++] = c;
    }
    out[n] = '\0';
}

void tbl_trim_followed_chat_name(char *name)
{
    if (name == nullptr)
        return;
    // The last character goes whatever it is, so call this once per copied name; "Anna->Bob:"
    // becomes "Anna".
    size_t n = strlen(name);
    if (n > 0)
        name[n - 1] = '\0';
    for (char *p = name; *p; p++)
        if ((p[0] == '-' && p[1] == '>') || (p[0] == ' ' && p[1] == '(')) {
            *p = '\0';
            break;
        }
}

bool tbl_link_target_name(const char *text, size_t text_size, int start, char *out,
                          size_t out_size)
{
    if (out == nullptr || out_size == 0)
        return false;
    out[0] = '\0';
    if (text == nullptr || start < 1 || (size_t)start >= text_size)
        return false;
    // Start at the character before the visible text and walk back to the '^'.
    size_t i = (size_t)start - 1;
    while (i > 0 && text[i] != '^')
        i--;
    // The '^' is itself one of the three, so in "^xydeal7,Show" copying starts at 'd' and gives
    // "DEAL7". The loop checks i again, since the skip may pass the end of the text.
    i += 3;
    size_t n = 0;
    for (; i < text_size && text[i] != '\0' && text[i] != ','; i++) {
        if (n + 1 >= out_size) {
            out[0] = '\0';
            return false;   // a cut name would name another record
        }
        out[n++] = upper(text[i]);
    }
    out[n] = '\0';
    return n > 0;
}

int tbl_find_term(const char *text, size_t text_size, int start, int end,
                  const char (*terms)[TBL_LINK_TERM_MAX + 1], int last)
{
    if (text == nullptr || terms == nullptr || start < 0 || (size_t)start >= text_size)
        return -1;
    char term[TBL_LINK_TERM_MAX + 1];
    size_t n = 0;
    const size_t stop = range_end(text, text_size, start, end);
    for (size_t i = (size_t)start; i < stop && n < TBL_LINK_TERM_MAX; i++)
        term[n++] = upper(text[i]);
    term[n] = '\0';
    // Only the link text was upper-cased, so the terms must be stored in upper case to match. The
    // comparison covers a term's full 50 bytes at most, and a last of -1 finds nothing.
    for (int k = 0; k <= last; k++)
        if (strncmp(terms[k], term, TBL_LINK_TERM_MAX + 1) == 0)
            return k;
    return -1;
}
