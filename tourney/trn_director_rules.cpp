// The director's results and messages. See trn_director_rules.h.
#include "tourney/trn_director_rules.h"

#include <cctype>
#include <cstring>

#include "tourney/res_board_records.h"

namespace {

// Checks the result a director types and builds the byte strings of the director's messages. Each
// message builder starts from head, which puts a sub-code and an action byte after 15 and 'u',
// appends decimal numbers and texts separated by TABs, and closes with ended. The other functions
// derive a board number from the record list and blank unwanted characters in an option value.
// Nothing is sent here and no state is kept.
std::string head(int sub_code, int action)
{
    std::string m = "\x0fu";
    m += (char)sub_code;
    m += (char)action;
    return m;
}

std::string ended(std::string m)
{
    // Adding a char appends a real NUL that size() counts, so a sender that passes size() sends it
    // too.
    m += '\0';
    return m;
}

} // namespace

int trn_check_result_text(char *text)
{
    if (!text || !text[0])
        return 0;
    // The text is rewritten step by step, so a refused text may come back changed as well.
    text[0] = (char)toupper((unsigned char)text[0]);
    if (text[0] == 'P') {
        // The buffer must hold five bytes here even when only "p" was typed.
        strcpy(text, "PASS");
        return 1;
    }
    auto sign = [](char c) { return c == '+' || c == '-' || c == '='; };
    if (text[0] == 'A')
        return text[1] && sign(text[1]) && text[2] && sign(text[2]) && !text[3] ? 1 : 0;
    const int level = text[0] - '0';
    if (level < 1 || level > 7)
        return 0;
    text[1] = (char)toupper((unsigned char)text[1]);
    if (!text[1] || !strchr("SHDCN", text[1]))
        return 0;
    text[2] = (char)toupper((unsigned char)text[2]);
    if (!text[2] || !strchr("SWNE", text[2]))
        return 0;
    int at = 3;
    for (int doubles = 0; doubles < 2 && (text[at] == 'x' || text[at] == 'X'); doubles++)
        text[at++] = 'x';
    if (text[at] == '=')
        return text[at + 1] == '\0' ? 1 : 0;
    if (text[at] != '+' && text[at] != '-')
        return 0;
    const int sign_at = at;
    if (!isdigit((unsigned char)text[at + 1]))
        return 0;
    // With both 'x' the longest text is 3 + 2 + 1 + 2 = 8 characters, so its NUL lands on index 8,
    // the last byte of TRN_RESULT_SIZE.
    int number = text[at + 1] - '0';
    if (isdigit((unsigned char)text[at + 2]))
        number = number * 10 + (text[at + 2] - '0');
    // The text ends after the sign and its two characters, or after one
    // digit when the second is not a digit.
    text[isdigit((unsigned char)text[at + 2]) ? at + 3 : at + 2] = '\0';
    if (text[sign_at] == '-')
        number = -number;
    // 4SN+1 gives 4 + 6 + 1 = 11 tricks and 4SN-2 gives 8, while 7NN+1 gives 14 and is refused. A
    // zero after the sign is refused too; a contract just made is written with '='.
    const int tricks = level + 6 + number;
    return number != 0 && tricks >= 0 && tricks <= 13 ? 1 : 0;
}

std::string trn_substitute_message(int id, const std::string &replaced, const std::string &substitute)
{
    return ended(head(17, 1) + std::to_string(id) + "\t" + replaced + "\t" + substitute);
}

std::string trn_adjust_score_message(int id, int board, const std::string &player, const std::string &result)
{
    return ended(head(17, 2) + std::to_string(id) + "\t" + std::to_string(board) + "\t" + player + "\t" +
                 result);
}

std::string trn_cancel_event_message(int id)
{
    return ended(head(17, 3) + std::to_string(id));
}

std::string trn_show_substitutes_message(int id)
{
    return ended(head(18, 2) + "\t" + std::to_string(id));
}

std::string trn_offer_substitute_message(int id)
{
    return ended(head(18, 1) + "\t" + std::to_string(id));
}

std::string trn_director_function_message(char category, int id, const std::string &host, int board,
                                          int table_host, int item_id, const std::string &value)
{
    std::string m = head(128, category);
    m += "\t" + std::to_string(id) + "\t" + host + "\t";
    // Without a table the board goes as 0 and the table host stays empty, so item_id and value
    // keep their field positions.
    if (table_host >= 0)
        m += std::to_string(board) + "\t" + std::to_string(table_host);
    else
        m += "0\t";
    m += "\t" + std::to_string(item_id) + "\t" + value;
    return ended(m);
}

int trn_director_board_number(const BoardRecord *first)
{
    // Keys 1, 2, 3, 0 give 4; with no record before the first zero key, -1 remains and the result
    // is 0.
    int last_key = -1;
    for (const BoardRecord *r = first; r && r->key != 0; r = r->next)
        last_key = r->key;
    return last_key >= 0 ? last_key + 1 : 0;
}

void trn_clean_option_value(std::string &value)
{
    // The cast keeps bytes from 128 up from counting as negative and being blanked. TAB is below '
    // ', so a cleaned value cannot add a field to a message.
    for (char &c : value)
        if (c == '|' || c == '~' || (unsigned char)c < ' ')
            c = ' ';
}
