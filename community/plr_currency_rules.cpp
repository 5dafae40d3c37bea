// The service-currency account's rules (plr_currency_rules.h).
#include "community/plr_currency_rules.h"

#include <cstdio>
#include <cstring>

// Translates between the account dialog's values and the byte messages exchanged with the server.
// Parsing walks the message once, collecting a segment and filing it by field number at each
// separator; the builders return strings whose final NUL counts in their size, so senders must use
// that size.
PlrAccountData plr_parse_account_data(const char *message)
{
    PlrAccountData data;
    if (!message)
        return data;
    const size_t length = strnlen(message, PLR_ACCOUNT_SCAN_MAX);
    int field = 0;
    std::string segment;
    // The loop runs one step past the last byte to supply a 0 that closes the final segment. A
    // message shorter than three bytes never enters it.
    for (size_t i = 3; i <= length; ++i) {
        const char c = i < length ? message[i] : 0;
        if (c != 0 && c != '\n' && c != 1) {
            if (segment.size() < PLR_TRANSACTION_LINE_MAX)
                segment += c;
            continue;
        }
        if (field == 2) {
            data.has_balance = 1;
            data.balance = segment.substr(0, PLR_BALANCE_SIZE - 1);
        } else if (field == 3 && !segment.empty() && data.lines.size() < PLR_TRANSACTION_LINES_MAX) {
            data.lines.push_back(segment);
        }
        segment.clear();
        // The field number rises only after the segment is filed, so a segment belongs to the
        // field before its separator.
        if (c == 1)
            ++field;
        if (c == 0)
            break;
    }
    return data;
}

int plr_purchase_amount(int entry)
{
    return entry >= 0 && entry < PLR_PURCHASE_AMOUNTS ? 10 * entry + 10 : -1;
}

std::string plr_purchase_message(int amount)
{
    char digits[16];
    snprintf(digits, sizeof digits, "%i", amount);
    std::string m = "\x0fy\x03";
    m += digits;
    m += '\0';
    return m;
}

std::string plr_entry_fee_message(int fee, const char *event, const char *organization)
{
    char digits[16];
    snprintf(digits, sizeof digits, "%i", fee);
    std::string m = "\x0fy\x07";
    m += digits;
    for (const char *code : {event, organization}) {
        m += '\t';
        // A TAB inside a code would look like a field boundary; a null code is sent as an empty
        // field.
        for (const char *p = code ? code : ""; *p; ++p)
            m += *p == '\t' ? ' ' : *p;
    }
    m += '\0';
    return m;
}

int plr_entry_fee_value(const char *typed)
{
    int value = 0;
    // Reading stops at the first other character, so "12a" gives 12. Eight digits reach at most
    // 99,999,999, which fits an int.
    for (int i = 0; typed && i < 8 && typed[i] >= '0' && typed[i] <= '9'; ++i)
        value = value * 10 + (typed[i] - '0');
    return value;
}
