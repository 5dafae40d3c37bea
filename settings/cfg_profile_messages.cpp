// The PROFILE and GENERAL pages' messages and readings, window-free.
#include "settings/cfg_profile_messages.h"

#include <cstdio>
#include <cstring>

#include "core/net_wire.h"
#include "core/util_safety.h"

namespace {

// Builds the byte messages for account, player and language requests, and compares, trims and
// reads the text typed on the pages. No state is kept between calls: the caller supplies the
// buffers, and the builders return the message length with its final NUL, or 0 when there is
// nothing to send. The account message grows through put and its wrappers, which share one offset
// and stop at the first part that does not fit. The two short messages have a fixed size and are
// filled byte by byte.
const char *text_or_empty(const char *text)
{
    return text ? text : "";
}

bool blank(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

// Appends bytes to out at *at; false when they do not fit (with room kept
// for the final NUL).
bool put(char *out, size_t size, size_t *at, const char *bytes, size_t count)
{
    // With size 10 and *at 6, three bytes fit and four are refused. A refusal leaves both out and
    // *at unchanged.
    if (*at + count >= size)
        return false;
    memcpy(out + *at, bytes, count);
    *at += count;
    return true;
}

bool put_byte(char *out, size_t size, size_t *at, char byte)
{
    return put(out, size, at, &byte, 1);
}

// A text field: a byte 1 inside would end the field early, so it goes as a
// blank.
bool put_field(char *out, size_t size, size_t *at, const char *text)
{
    const size_t start = *at;
    const char *t = text_or_empty(text);
    if (!put(out, size, at, t, strlen(t)))
        return false;
    // Starts at this field's first byte, so the separators already in the message stay, and the
    // caller's text is not altered.
    for (size_t i = start; i < *at; ++i) {
        if (out[i] == 1)
            out[i] = ' ';
    }
    return true;
}

bool put_number(char *out, size_t size, size_t *at, int value)
{
    char digits[16];
    const int n = snprintf(digits, sizeof digits, "%i", value);
    return n > 0 && put(out, size, at, digits, static_cast<size_t>(n));
}

} // namespace

int cfg_account_values_differ(const CfgAccountValues &before, const CfgAccountValues &after)
{
    const char *const old_texts[] = {before.real_name, before.password, before.country_name, before.email,
                                     before.info};
    const char *const new_texts[] = {after.real_name, after.password, after.country_name, after.email,
                                     after.info};
    // Both arrays must list the fields in the same order, as they are compared by index. Case
    // counts, and a null text equals an empty one.
    for (size_t i = 0; i < sizeof old_texts / sizeof old_texts[0]; ++i) {
        if (strcmp(text_or_empty(old_texts[i]), text_or_empty(new_texts[i])) != 0)
            return 1;
    }
    return before.visibility != after.visibility || before.level != after.level;
}

void cfg_trim_profile_info(char *text)
{
    if (!text)
        return;
    size_t n = strlen(text);
    // The end is cut first: "  hi\r\n" shrinks from 6 to 4 characters, then lead becomes 2 and
    // "hi" is left. A text of blanks only ends here with n at 0. Tabs are kept.
    while (n > 0 && blank(text[n - 1]))
        text[--n] = 0;
    size_t lead = 0;
    while (lead < n && blank(text[lead]))
        ++lead;
    // The extra 1 moves the NUL along; memmove is needed because the two ranges can overlap.
    if (lead)
        memmove(text, text + lead, n - lead + 1);
}

size_t cfg_build_account_update(char *out, size_t out_size, const char *login, const char *password,
                                const MemberProfileEntry &entry)
{
    if (!out || out_size == 0)
        return 0;
    size_t at = 0;
    // The && chain writes the parts in message order and ends at the first failure. With all texts
    // empty and both numbers 0 it writes 10 bytes: the 19, seven separators and two digits; the
    // function then returns 11.
    const bool fits = put_byte(out, out_size, &at, 19) && put_field(out, out_size, &at, login) &&
                      put_byte(out, out_size, &at, 1) && put(out, out_size, &at, text_or_empty(password),
                                                             strlen(text_or_empty(password))) &&
                      put_byte(out, out_size, &at, 1) && put_field(out, out_size, &at, entry.real_name) &&
                      put_byte(out, out_size, &at, 1) && put_field(out, out_size, &at, entry.email) &&
                      put_byte(out, out_size, &at, 1) && put_field(out, out_size, &at, entry.country_name) &&
                      put_byte(out, out_size, &at, 1) && put_field(out, out_size, &at, entry.info) &&
                      put_byte(out, out_size, &at, 1) && put_number(out, out_size, &at, entry.visibility) &&
                      put_byte(out, out_size, &at, 1) && put_number(out, out_size, &at, entry.level);
    if (!fits) {
        // A message cut short may already hold the password, so the whole buffer is wiped.
        util_wipe(out, out_size);
        return 0;
    }
    out[at] = 0;
    return at + 1;
}

size_t cfg_build_brb_message(unsigned char out[CFG_BRB_MESSAGE_SIZE], int player, int on)
{
    // Checked before the first write, so a refused number leaves out untouched.
    if (player < 1 || player > 64008)
        return 0;
    out[0] = 15;
    out[1] = static_cast<unsigned char>(on ? 51 : 50);
    net_player_bytes_encode(player, out + 2);
    out[4] = 0;
    return CFG_BRB_MESSAGE_SIZE;
}

size_t cfg_build_language_request(char out[CFG_LANGUAGE_REQUEST_SIZE], const char *code)
{
    // Looks at three bytes at most: "en" passes, while "e" and "eng" are refused.
    if (!code || strnlen(code, 3) != 2)
        return 0;
    out[0] = 15;
    out[1] = 'z';
    out[2] = 6;
    out[3] = code[0];
    out[4] = code[1];
    out[5] = 0;
    return CFG_LANGUAGE_REQUEST_SIZE;
}

int cfg_delay_from_text(const char *text)
{
    char head[CFG_DELAY_TEXT_MAX + 1];
    util_copy_text(head, sizeof head, text_or_empty(text));
    // Only the leading digits count: no sign, no blanks.
    long tenths = 0;
    for (const char *p = head; *p >= '0' && *p <= '9'; ++p) {
        tenths = tenths * 10 + (*p - '0');
        // "25" gives 2500. "150" reaches 150, is held at 101, then clamped to 100 and returned as
        // 10000. From 101 a further digit gives 1019 at most before it is held again. Empty text,
        // or text starting with another character, gives 0.
        if (tenths > 100)
            tenths = 101; // stays above the clamp, cannot overflow
    }
    if (tenths > 100)
        tenths = 100;
    return static_cast<int>(tenths) * 100;
}
