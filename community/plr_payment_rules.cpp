// The card payment's rules (plr_payment_rules.h).
#include "community/plr_payment_rules.h"

#include <cstdio>
#include <cstring>

#include "core/util_safety.h"

namespace {

// Holds the window-free half of the card payment. The card fields are checked first, then joined
// into one TAB-separated text, which is scrambled and wrapped into the submit message. Messages
// from the server go the other way and are split into a fixed number of fields. Strings with card
// data or the key are overwritten before they are emptied, since clearing alone leaves the
// characters in memory.
void wipe_string(std::string &s)
{
    if (!s.empty())
        util_wipe(&s[0], s.size());
    s.clear();
}

bool all_digits(const std::string &s)
{
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return !s.empty();
}

void add_field(std::string &out, const std::string &field)
{
    out += '\t';
    for (char c : field)
        out += c == '\t' ? ' ' : c;
}

// Gives -1 for an empty text, a character that is not a digit, or a number too long. The test
// before the multiplication keeps the value at 99999 or less, so it cannot overflow.
int number_of(const std::string &digits)
{
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9' || value > 9999)
            return -1;
        value = value * 10 + (c - '0');
    }
    return digits.empty() ? -1 : value;
}

} // namespace

// The output is emptied first, so in and out must be different buffers. With number 7 and key "AB"
// the stream is "7AB7AB...": the input "7C" gives 0, written as 255, 1, and then 'C' XOR 'A' = 2.
// No NUL occurs inside the result, so it can be handled as a C string.
int lobby_scramble_text(const char *key, int number, const char *in, char *out)
{
    if (out)
        out[0] = 0;
    if (!in || !in[0] || !out || !key || !key[0])
        return -1;
    const size_t length = strnlen(in, PLR_SCRAMBLE_MAX);
    if (length >= PLR_SCRAMBLE_MAX)
        return -1;
    char head[16];
    snprintf(head, sizeof head, "%d", number);
    std::string piece = head;
    piece += key;
    size_t at = 0;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(in[i]) ^
                                static_cast<unsigned char>(piece[i % piece.size()]);
        if (c == 0 || c == 255) {
            out[at++] = static_cast<char>(255);
            out[at++] = c == 0 ? 1 : 2;
        } else {
            out[at++] = static_cast<char>(c);
        }
    }
    out[at] = 0;
    util_wipe(&piece[0], piece.size());
    return 0;
}

PlrCardFields::~PlrCardFields()
{
    wipe();
}

// A string added to the struct must be added to this list too, or it is not overwritten. The ask
// flags keep their values.
void PlrCardFields::wipe()
{
    for (std::string *s : {&number, &cvv, &month, &year, &first_name, &surname, &address1, &address2,
                           &address3, &state, &country, &postal, &phone, &email})
        wipe_string(*s);
}

bool plr_card_number_ok(const std::string &number)
{
    if (number.size() < 12 || number.size() > 19 || !all_digits(number))
        return false;
    int sum = 0;
    bool twice = false;
    for (size_t i = number.size(); i-- > 0;) {
        int d = number[i] - '0';
        if (twice) {
            // A doubled digit above 9 counts as the sum of its digits: 7 becomes 14, then 5.
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    return sum % 10 == 0;
}

// The order of the tests decides which message the user sees first. The second and third address
// lines are optional and not tested. Numbers of 17 to 19 digits pass plr_card_number_ok but are
// refused here.
const char *plr_card_check(const PlrCardFields &f, int now_year, int now_month)
{
    if (f.number.empty())
        return "AE135";
    if (f.number.size() > 16 || !plr_card_number_ok(f.number))
        return "PY001";
    if (f.ask_cvv && (f.cvv.empty() || !all_digits(f.cvv)))
        return "AE136";
    const int month = number_of(f.month);
    if (month < 1 || month > 12)
        return "AE137";
    const int year = number_of(f.year);
    if (year < 1 || f.year.size() > 2)
        return "AE138";
    // A card is good through its expiry month: in June 2025 "06"/"25" passes and "05"/"25" gives
    // "PY002".
    if (2000 + year < now_year || (2000 + year == now_year && month < now_month))
        return "PY002";
    if (f.first_name.empty())
        return "AE139";
    if (f.surname.empty())
        return "AE140";
    if (f.address1.empty())
        return "AE141";
    if (f.phone.empty())
        return "AE142";
    if (f.ask_email && f.email.empty())
        return "AE143";
    if (f.state.empty())
        return "AE144";
    if (f.postal.empty())
        return "AE145";
    if (f.country.empty())
        return "AE146";
    return nullptr;
}

std::string plr_payment_text(const std::string &transaction, const PlrCardFields &f)
{
    std::string out;
    // Up to this size the text grows without moving to a new buffer, which would leave a partial
    // copy behind in freed memory.
    out.reserve(1024);
    for (char c : transaction)
        out += c == '\t' ? ' ' : c;
    out += "\tY\t?";
    add_field(out, f.number);
    // A field that is not asked is still added, empty, so that the later ones keep their
    // positions.
    add_field(out, f.ask_cvv ? f.cvv : std::string());
    add_field(out, f.month);
    add_field(out, f.year);
    add_field(out, f.first_name);
    add_field(out, f.surname);
    add_field(out, f.address1);
    add_field(out, f.address2);
    add_field(out, f.address3);
    add_field(out, f.state);
    add_field(out, f.country);
    add_field(out, f.postal);
    add_field(out, f.phone);
    add_field(out, f.ask_email ? f.email : std::string());
    return out;
}

std::string plr_payment_submit_message(const std::string &scrambled)
{
    std::string m = "\x0fy\x04";
    m += scrambled;
    // The NUL becomes part of the string, so size() is already the number of bytes to send.
    m += '\0';
    return m;
}

std::string plr_payment_cancel_message(const std::string &transaction)
{
    std::string m = "\x0fy\x05";
    m += transaction;
    m += "\tN";
    m += '\0';
    return m;
}

// Starts after the three header bytes. A header followed by "T1", "5" and "N" with TABs between
// gives "T1", "5", "N" and "" for a count of 4. Text after the last wanted field is ignored, and a
// shorter message or a null one leaves the remaining fields empty.
std::vector<std::string> plr_payment_fields(const char *message, size_t count, size_t max)
{
    std::vector<std::string> fields(count);
    if (!message || count == 0)
        return fields;
    const size_t length = strnlen(message, PLR_PAYMENT_SCAN_MAX);
    size_t field = 0;
    for (size_t i = 3; i < length && field < count; ++i) {
        if (message[i] == '\t') {
            ++field;
            continue;
        }
        if (fields[field].size() + 1 < max)
            fields[field] += message[i];
    }
    return fields;
}
