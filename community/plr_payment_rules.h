// The card payment's rules, without a window: the payment text the server
// receives (17 TAB-separated fields, scrambled with the machine's key), the
// checks of the card fields before anything is sent, the two client
// messages and the fields of the server's payment messages.
//
// The wire protocol carries the card data scrambled, not encrypted: a real
// deployment needs a protected transport under it. The texts built here are
// secret: the caller sends them, wipes them, and never logs them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum {
    PLR_SCRAMBLE_MAX = 10000,        // an input of this length or more is refused
    PLR_PAYMENT_TRANSACTION_SIZE = 200,
    PLR_PAYMENT_FLAGS_SIZE = 104,
    PLR_PAYMENT_TEXT_SIZE = 1008,
    PLR_PAYMENT_WAIT_FIELD_MAX = 115, // each field of sub-code 5
    PLR_PAYMENT_RESULT_SIZE = 1004,
    PLR_PAYMENT_SCAN_MAX = 16384,    // bytes of a server message that are read
};

// Scrambles in with the key stream made of number in decimal followed by
// key, repeated: each byte XOR its stream byte, with a result 0 written as
// the two bytes 255, 1 and 255 as 255, 2. out must hold 2 * strlen(in) + 1
// bytes. -1 (out empty when given) for a missing or empty in or key, a
// missing out, or in of 10,000 characters or more; else 0.
int lobby_scramble_text(const char *key, int number, const char *in, char *out);

// The card and address fields in the dialog's order.
struct PlrCardFields {
    std::string number, cvv, month, year, first_name, surname, address1, address2, address3, state,
        country, postal, phone, email;
    bool ask_cvv = true, ask_email = true;
    PlrCardFields() = default;
    PlrCardFields(const PlrCardFields &) = delete;
    PlrCardFields &operator=(const PlrCardFields &) = delete;
    ~PlrCardFields();
    // Every field overwritten with zeros and emptied.
    void wipe();
};

// True when the digits pass the Luhn check (every second digit from the
// right doubled); false for anything but 12 to 19 digits.
bool plr_card_number_ok(const std::string &number);

// The catalogue key of the first failing field, null when all pass (the
// keys of plr_submit_payment's boxes; "PY001" a card number that is not 12
// to 16 digits passing the Luhn check, "PY002" an expiry month before
// now_year/now_month, the year read as 2000 + YY).
const char *plr_card_check(const PlrCardFields &f, int now_year, int now_month);

// The payment text: transaction, 'Y', '?', then the 14 fields (the
// verification number and e-mail empty when not asked). A TAB inside a
// field would shift the fields at the server: it travels as a blank.
std::string plr_payment_text(const std::string &transaction, const PlrCardFields &f);

// MSG_PAYMENT_SUBMIT (15, 'y', 4, the scrambled text) and MSG_PAYMENT_CANCEL
// (15, 'y', 5, transaction, TAB, 'N'), each with its NUL.
std::string plr_payment_submit_message(const std::string &scrambled);
std::string plr_payment_cancel_message(const std::string &transaction);

// The TAB-separated fields of a server payment message from its fourth
// byte on, up to its NUL (at most PLR_PAYMENT_SCAN_MAX bytes are read); each
// field cut to max - 1 characters; a field missing at the end is empty, so
// the vector holds count fields.
std::vector<std::string> plr_payment_fields(const char *message, size_t count, size_t max);
