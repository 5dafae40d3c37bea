// The accounts' window-free rules: the member dialog's checks in their
// order, the registration's defaults and account block, the scrambled
// payment text, the card checks, the account data and the money messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "community/plr_currency_rules.h"
#include "community/plr_payment_rules.h"
#include "community/plr_register_rules.h"

namespace {

std::vector<std::string> split_tabs(const std::string &s)
{
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// The inverse the server applies: 255,1 back to 0, 255,2 back to 255, then
// the same key stream (number in decimal, then the key, repeated).
std::string unscramble(const std::string &key, int number, const std::string &in)
{
    std::string bytes;
    for (size_t i = 0; i < in.size(); ++i) {
        if ((unsigned char)in[i] == 255 && i + 1 < in.size()) {
            bytes += in[i + 1] == 1 ? '\0' : (char)255;
            ++i;
        } else {
            bytes += in[i];
        }
    }
    const std::string piece = std::to_string(number) + key;
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = (char)((unsigned char)bytes[i] ^ (unsigned char)piece[i % piece.size()]);
    return bytes;
}

std::string scramble(const std::string &key, int number, const std::string &in, int *result)
{
    std::vector<char> out(in.size() * 2 + 1, 'x');
    *result = lobby_scramble_text(key.c_str(), number, in.c_str(), out.data());
    return out.data();
}

} // namespace

// Catches: the member dialog's checks in another order than the user is
// told (a registration's name problems first, then password, confirmation,
// real name, e-mail, name, country; a field too long before all), a name
// check that lets other
// characters through, a name starting with a blank or '_' accepted, a
// too-long field taken, or the default profile ("Private" twice, country
// "Other") refused once name and password are given.
TEST(MemberChecks, FirstFailingCheckInOrder)
{
    struct Case {
        int registering;
        const char *name, *password, *confirm, *real_name, *email;
        int country, fits;
        const char *key;
    } cases[] = {
        {1, "", "", "", "", "", -1, 1, "AE039"},
        {1, "bad!name", "", "", "", "", -1, 1, "AE037"},
        {1, "_alice", "", "", "", "", -1, 1, "AE041"},
        {1, " alice", "pw", "pw", "Private", "Private", 3, 1, "AE041"},
        {1, "", "pw", "pw", "Private", "Private", 3, 0, "PY004"}, // too long: read as empty
        {1, "alice", "", "", "", "", -1, 1, "AE042"},
        {1, "alice", "pw", "pX", "", "", -1, 1, "AE043"},
        {1, "alice", "pw", "pw", "", "", -1, 1, "AE044"},
        {1, "alice", "pw", "pw", "Private", "", -1, 1, "AE045"},
        {1, "alice", "pw", "pw", "Private", "Private", -1, 1, "AE046"},
        {1, "alice", "pw", "pw", "Private", "Private", 5, 1, "AE046"}, // 5 countries: 0..4
        {1, "alice bob", "pw", "pw", "Private", "Private", 4, 1, nullptr},
        {0, "", "pw", "pw", "Ann", "a@b", 1, 1, "AE039"}, // the own profile: the name last
        {0, "bad!name", "pw", "pw", "Ann", "a@b", 1, 1, nullptr},
    };
    for (const Case &c : cases) {
        char name[64];
        strcpy(name, c.name);
        PlrMemberFields f;
        f.registering = c.registering;
        if (c.registering)
            f.name_state = plr_check_new_name(name);
        f.fields_fit = c.fits;
        f.name = name;
        f.password = c.password;
        f.confirm = c.confirm;
        f.real_name = c.real_name;
        f.email = c.email;
        f.country = c.country;
        f.country_count = 5;
        const char *key = plr_member_check(f);
        EXPECT_STREQ(c.key ? c.key : "(none)", key ? key : "(none)") << "name '" << c.name << "'";
    }
}

// Catches: trailing blanks kept in a new member's name (the server would
// see another name), a name of digits and '_' refused, a character outside
// ASCII letters taken as a letter.
TEST(MemberChecks, NewNameCharactersAndTrailingBlanks)
{
    struct Case {
        const char *typed, *kept;
        int state;
    } cases[] = {
        {"alice  ", "alice", PLR_NAME_OK},   {"a_1 b", "a_1 b", PLR_NAME_OK},
        {"al\xe9", "al\xe9", PLR_NAME_BAD_CHARACTER}, {"a|b", "a|b", PLR_NAME_BAD_CHARACTER},
        {"_x", "_x", PLR_NAME_BAD_START},    {"   ", "", PLR_NAME_OK},
    };
    for (const Case &c : cases) {
        char name[32];
        strcpy(name, c.typed);
        EXPECT_EQ(c.state, plr_check_new_name(name)) << c.typed;
        EXPECT_STREQ(c.kept, name);
    }
}

// Catches: a registration's defaults other than "Private" for real name and
// e-mail with the country at "Other"; an account block whose fields are out
// of order or lack their byte 1, or a byte 1 inside a text splitting it.
TEST(MemberChecks, DefaultsAndAccountBlock)
{
    MemberProfileEntry e = {};
    strcpy(e.info, "old text");
    plr_default_profile_entry(&e, 7, -1);
    EXPECT_STREQ("Private", e.real_name);
    EXPECT_STREQ("Private", e.email);
    EXPECT_STREQ("", e.info);
    EXPECT_EQ(7, e.country);
    strcpy(e.country_name, "Other");
    strcpy(e.info, "2/1\x01GF");
    e.visibility = 1;
    e.level = 3;
    EXPECT_EQ(std::string("\x01Private\x01Private\x01Other\x01" "2/1 GF\x01" "1\x01" "3"), plr_account_block(e));
}

// Catches: a key stream other than the number then the key repeated, a
// result byte 0 or 255 written as it is (a 0 would end the message early),
// a text that does not come back by the documented inverse, and the 10,000
// limit or the refusals of empty input or key not holding.
TEST(ScrambleText, EscapesRoundTripAndLimit)
{
    int result = 0;
    // Stream for key "K", number 7: "7K7K...". '7' ^ '7' = 0; ('K' ^ 255) ^ 'K' = 255.
    const std::string in = std::string("7") + (char)('K' ^ 255) + "ab";
    const std::string out = scramble("K", 7, in, &result);
    ASSERT_EQ(0, result);
    EXPECT_EQ(std::string("\xff\x01\xff\x02") + (char)('a' ^ '7') + (char)('b' ^ 'K'), out);
    EXPECT_EQ(in, unscramble("K", 7, out));

    const std::string payment = "T-1\tY\t?\t4111111111111111\t123\t12\t30\tAnn";
    const std::string sent = scramble("C12345^6:1:7601:2^1:2^0", 4242, payment, &result);
    ASSERT_EQ(0, result);
    EXPECT_EQ(std::string::npos, sent.find("4111111111111111"));
    EXPECT_EQ(payment, unscramble("C12345^6:1:7601:2^1:2^0", 4242, sent));

    const std::string long_in(9999, 'q');
    EXPECT_EQ(long_in, unscramble("id", 3, scramble("id", 3, long_in, &result)));
    EXPECT_EQ(0, result);
    EXPECT_EQ("", scramble("id", 3, std::string(10000, 'q'), &result));
    EXPECT_EQ(-1, result);
    EXPECT_EQ("", scramble("", 3, "abc", &result));
    EXPECT_EQ(-1, result);
    EXPECT_EQ("", scramble("id", 3, "", &result));
    EXPECT_EQ(-1, result);
    EXPECT_EQ(-1, lobby_scramble_text("id", 3, "abc", nullptr));
}

// Catches: the payment text's 17 fields out of their order, the fixed 'Y'
// and '?' missing, the verification number or e-mail sent although not
// asked, and a TAB typed into a field shifting the fields.
TEST(PaymentText, SeventeenFieldsInOrder)
{
    PlrCardFields f;
    f.number = "4111111111111111";
    f.cvv = "123";
    f.month = "07";
    f.year = "29";
    f.first_name = "Ann";
    f.surname = "Lee";
    f.address1 = "1 High St";
    f.address2 = "";
    f.address3 = "Flat\t2";
    f.state = "Kent";
    f.country = "Other";
    f.postal = "CT1";
    f.phone = "555";
    f.email = "ann@example.org";
    const std::vector<std::string> all = split_tabs(plr_payment_text("TX9", f));
    const std::vector<std::string> want = {"TX9", "Y",  "?",     "4111111111111111", "123", "07", "29",
                                           "Ann", "Lee", "1 High St", "", "Flat 2", "Kent", "Other",
                                           "CT1", "555", "ann@example.org"};
    EXPECT_EQ(want, all);
    f.ask_cvv = f.ask_email = false;
    const std::vector<std::string> hidden = split_tabs(plr_payment_text("TX9", f));
    ASSERT_EQ(17u, hidden.size());
    EXPECT_EQ("", hidden[4]);
    EXPECT_EQ("", hidden[16]);
    EXPECT_EQ(std::string("\x0fy\x05TX9\tN\0", 9), plr_payment_cancel_message("TX9"));
    EXPECT_EQ(std::string("\x0fy\x04" "abc\0", 7), plr_payment_submit_message("abc"));
}

// Catches: a card number that fails the Luhn check, holds letters or has
// the wrong length sent to the server; an expiry month in the past, a
// month 0 or 13, a year 00 accepted; the fields checked in another order
// than the dialog names them; a field not asked for still required. Test
// card numbers only.
TEST(CardChecks, NumbersDatesAndOrder)
{
    struct Case {
        const char *number, *month, *year;
        bool cvv_given;
        const char *key;
    } cases[] = {
        {"4111111111111111", "12", "26", true, nullptr},      // this month: still valid
        {"4012888888881881", "01", "27", true, nullptr},
        {"5555555555554444", "06", "30", true, nullptr},
        {"378282246310005", "06", "30", true, nullptr},        // 15 digits
        {"", "06", "30", true, "AE135"},
        {"4111111111111112", "06", "30", true, "PY001"},       // Luhn fails
        {"4111a11111111111", "06", "30", true, "PY001"},       // a letter
        {"41111111111111111", "06", "30", true, "PY001"},      // 17 digits
        {"41111111110", "06", "30", true, "PY001"},            // 11 digits
        {"4111111111111111", "06", "30", false, "AE136"},
        {"4111111111111111", "00", "30", true, "AE137"},
        {"4111111111111111", "13", "30", true, "AE137"},
        {"4111111111111111", "1a", "30", true, "AE137"},
        {"4111111111111111", "06", "00", true, "AE138"},
        {"4111111111111111", "11", "26", true, "PY002"},       // last month
        {"4111111111111111", "12", "25", true, "PY002"},
    };
    for (const Case &c : cases) {
        PlrCardFields f;
        f.number = c.number;
        f.cvv = c.cvv_given ? "123" : "";
        f.month = c.month;
        f.year = c.year;
        f.first_name = "Ann";
        f.surname = "Lee";
        f.address1 = "1 High St";
        f.state = "Kent";
        f.postal = "CT1";
        f.country = "Other";
        f.phone = "555";
        f.email = "ann@example.org";
        const char *key = plr_card_check(f, 2026, 12);
        EXPECT_STREQ(c.key ? c.key : "(none)", key ? key : "(none)") << c.number << " " << c.month << "/" << c.year;
    }
    // The address fields, in the dialog's order; lines 2 and 3 may be empty.
    PlrCardFields f;
    f.number = "4111111111111111";
    f.cvv = "123";
    f.month = "06";
    f.year = "30";
    struct Step {
        std::string *field;
        const char *key;
    } steps[] = {{&f.first_name, "AE139"}, {&f.surname, "AE140"}, {&f.address1, "AE141"}, {&f.phone, "AE142"},
                 {&f.email, "AE143"},      {&f.state, "AE144"},   {&f.postal, "AE145"},   {&f.country, "AE146"}};
    for (const Step &s : steps) {
        const char *key = plr_card_check(f, 2026, 12);
        EXPECT_STREQ(s.key, key ? key : "(none)");
        *s.field = "x";
    }
    EXPECT_EQ(nullptr, plr_card_check(f, 2026, 12));
    f.cvv.clear();
    f.email.clear();
    f.ask_cvv = f.ask_email = false;
    EXPECT_EQ(nullptr, plr_card_check(f, 2026, 12)) << "fields not asked are not required";
}

// Catches: the account data's balance or lines taken from the wrong field,
// empty lines listed, a balance or line longer than its place kept whole, a
// message without field 2 clearing the balance, and a 20 KB answer read
// past its bounds.
TEST(AccountData, BalanceAndLines)
{
    const std::string m = std::string("\x0fy\x02" "a\x01" "b\x01" "125.00\x01") + "Date Amount\nday 1 +10\n\nday 2 -5\n" +
                          "\x01ignored";
    const PlrAccountData d = plr_parse_account_data(m.c_str());
    EXPECT_EQ(1, d.has_balance);
    EXPECT_EQ("125.00", d.balance);
    EXPECT_EQ((std::vector<std::string>{"Date Amount", "day 1 +10", "day 2 -5"}), d.lines);

    const PlrAccountData none = plr_parse_account_data("\x0fy\x02" "a\x01" "b");
    EXPECT_EQ(0, none.has_balance);
    EXPECT_TRUE(none.lines.empty());

    const std::string big = std::string("\x0fy\x02\x01\x01") + std::string(30, '9') + "\x01" +
                            std::string(20000, 'L');
    const PlrAccountData b = plr_parse_account_data(big.c_str());
    EXPECT_EQ(std::string(19, '9'), b.balance);
    ASSERT_EQ(1u, b.lines.size());
    EXPECT_EQ(1003u, b.lines[0].size());
}

// Catches: a payment message's fields split on anything but TAB, a field
// missing at the end not read as empty, or a 20 KB field kept whole.
TEST(PaymentFields, SplitBoundedAndPadded)
{
    const std::string m = std::string("\x0fy\x04") + "T1\tx\tNN\t" + std::string(20000, 'w');
    const std::vector<std::string> f = plr_payment_fields(m.c_str(), 4, 1008);
    EXPECT_EQ("T1", f[0]);
    EXPECT_EQ("NN", f[2]);
    EXPECT_EQ(1007u, f[3].size());
    const std::vector<std::string> short_f = plr_payment_fields("\x0fy\x07T2\ty", 4, 1004);
    EXPECT_EQ((std::vector<std::string>{"T2", "y", "", ""}), short_f);
}

// Catches: the purchase amounts other than 10 to 100 in tens, and the
// purchase and entry-fee messages' bytes.
TEST(MoneyMessages, PurchaseAndEntryFee)
{
    EXPECT_EQ(10, plr_purchase_amount(0));
    EXPECT_EQ(20, plr_purchase_amount(1));
    EXPECT_EQ(100, plr_purchase_amount(9));
    EXPECT_EQ(-1, plr_purchase_amount(-1));
    EXPECT_EQ(-1, plr_purchase_amount(10));
    EXPECT_EQ(std::string("\x0fy\x03" "10\0", 6), plr_purchase_message(10));
    EXPECT_EQ(std::string("\x0fy\x07" "250\tEV1\tACBL\0", 16), plr_entry_fee_message(250, "EV1", "ACBL"));
    EXPECT_EQ(0, plr_entry_fee_value(""));
    EXPECT_EQ(12345, plr_entry_fee_value("12345"));
    EXPECT_EQ(99999999, plr_entry_fee_value("999999999999"));
}
