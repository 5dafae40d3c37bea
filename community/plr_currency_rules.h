// The service-currency account's rules, without a window: the account data
// the server sends (balance and transaction lines) and the purchase and
// entry-fee messages.
#pragma once

#include <string>
#include <vector>

enum {
    PLR_BALANCE_SIZE = 20,           // 19 characters and NUL
    PLR_TRANSACTION_LINE_MAX = 1003,
    PLR_TRANSACTION_LINES_MAX = 2000, // lines kept of one message
    PLR_ACCOUNT_SCAN_MAX = 65536,     // bytes of one message that are read
    PLR_PURCHASE_AMOUNTS = 10,
};

// The account data of MSG_ACCOUNT_DATA (15, 'y', 2, fields separated by
// byte 1 from the fourth byte on): field 2 the balance (cut to 19
// characters; has_balance 0 when the message has no field 2), field 3 the
// transaction lines separated by LF (empty lines skipped, each cut to 1003
// characters, at most 2,000 kept).
struct PlrAccountData {
    int has_balance = 0;
    std::string balance;
    std::vector<std::string> lines;
};
PlrAccountData plr_parse_account_data(const char *message);

// The amount of purchase list entry i (0..9): 10 * i + 10; -1 outside.
int plr_purchase_amount(int entry);
// MSG_ACCOUNT_PURCHASE: 15, 'y', 3, the amount in decimal, NUL.
std::string plr_purchase_message(int amount);
// MSG_ENTRY_FEE: 15, 'y', 7, the fee in decimal, TAB, event, TAB,
// organization, NUL (a TAB in a code travels as a blank).
std::string plr_entry_fee_message(int fee, const char *event, const char *organization);
// The fee typed (digits only, at most 8 read): its value, 0 when empty;
// digits past 999,999,999 are not taken.
int plr_entry_fee_value(const char *typed);
