// Fuzz target: the server's account data and payment messages, and the
// scrambling of a payment text. Besides the sanitizers, it checks the
// bounds the readers promise and that the scrambled text comes back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "community/plr_currency_rules.h"
#include "community/plr_payment_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const PlrAccountData account = plr_parse_account_data(text.c_str());
    if (account.balance.size() >= PLR_BALANCE_SIZE || account.lines.size() > PLR_TRANSACTION_LINES_MAX)
        abort();
    for (const std::string &line : account.lines)
        if (line.empty() || line.size() > PLR_TRANSACTION_LINE_MAX)
            abort();
    const std::vector<std::string> fields = plr_payment_fields(text.c_str(), 4, PLR_PAYMENT_TEXT_SIZE);
    if (fields.size() != 4)
        abort();
    for (const std::string &f : fields)
        if (f.size() >= PLR_PAYMENT_TEXT_SIZE)
            abort();

    // The scrambled text: no NUL inside, at most twice the input, and the
    // inverse gives the input back.
    const std::string in = text.substr(0, text.find('\0'));
    std::vector<char> out(in.size() * 2 + 1, 'x');
    if (lobby_scramble_text("key^1:2", 4242, in.c_str(), out.data()) != 0)
        return in.empty() ? 0 : (abort(), 0);
    const std::string scrambled = out.data();
    if (scrambled.size() < in.size() || scrambled.size() > 2 * in.size())
        abort();
    std::string back;
    for (size_t i = 0; i < scrambled.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(scrambled[i]);
        if (c == 255) {
            if (++i >= scrambled.size())
                abort();
            c = scrambled[i] == 1 ? 0 : 255;
        }
        back += static_cast<char>(c);
    }
    const std::string piece = "4242key^1:2";
    for (size_t i = 0; i < back.size(); ++i)
        back[i] = static_cast<char>(static_cast<unsigned char>(back[i]) ^ static_cast<unsigned char>(piece[i % piece.size()]));
    if (back != in)
        abort();
    return 0;
}
