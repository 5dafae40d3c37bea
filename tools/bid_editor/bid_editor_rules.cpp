// The stand-in bidding editor's window-free part (bid_editor_rules.h).
#include "bid_editor_rules.h"

#include <cctype>
#include <cstring>

std::vector<EditorCommand> editor_read_block(const char *block, size_t size)
{
    std::vector<EditorCommand> out;
    if (!block)
        return out;
    size_t at = 0;
    while (at < size && block[at] != 0) {
        EditorCommand c{(unsigned char)block[at++], ""};
        while (at < size && block[at] != 0 && block[at] != 1)
            c.text += block[at++];
        out.push_back(c);
        if (at < size && block[at] == 1)
            at++;
        else
            break;
    }
    return out;
}

std::vector<EditorCommand> editor_new_commands(const char *block, size_t size, int number, size_t *handled)
{
    std::vector<EditorCommand> out;
    if (!block || !handled)
        return out;
    size_t at = number == 1 ? 0 : *handled;
    if (number == 1) {
        // Only the first command: the rest of the block is what was there before.
        if (size > 0 && block[0] != 0) {
            EditorCommand c{(unsigned char)block[0], ""};
            at = 1;
            while (at < size && block[at] != 0 && block[at] != 1)
                c.text += block[at++];
            out.push_back(c);
        }
        *handled = at;
        return out;
    }
    // Appended commands each start with byte 1 where the previous one ended.
    while (at < size && block[at] == 1) {
        at++;
        if (at >= size || block[at] == 0)
            break;
        EditorCommand c{(unsigned char)block[at++], ""};
        while (at < size && block[at] != 0 && block[at] != 1)
            c.text += block[at++];
        out.push_back(c);
    }
    *handled = at;
    return out;
}

EditorCard editor_parse_card(const std::string &text)
{
    EditorCard card;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "NAME")
            card.name = value;
        else if (key == "DESCRIPTION")
            card.description = value;
        else
            card.meanings[key] = value;
    }
    return card;
}

std::string editor_write_card(const EditorCard &card)
{
    std::string out = "NAME=" + card.name + "\r\nDESCRIPTION=" + card.description + "\r\n";
    for (const auto &m : card.meanings)
        out += m.first + "=" + m.second + "\r\n";
    return out;
}

std::string editor_auction_key(const std::string &request)
{
    size_t at = 0;
    std::string key;
    if (at < request.size() && request[at] == '*') {
        key = "*";
        at++;
    }
    at += 2 + 2; // the call's two bytes, the first bid's position and the vulnerability
    if (at >= request.size())
        return "";
    return key + request.substr(at);
}

std::string editor_answer(const EditorCard &card, const std::string &request)
{
    const size_t at = !request.empty() && request[0] == '*' ? 1 : 0;
    if (request.size() < at + 2)
        return "";
    std::string out = request.substr(at, 2);
    const auto found = card.meanings.find(editor_auction_key(request));
    if (found != card.meanings.end())
        out += found->second;
    return out;
}

std::string editor_file_answer(const std::string &path, const std::string &description)
{
    return path + "\t" + description;
}

std::string editor_record_text(const std::string &record)
{
    std::string text = record.empty() ? "" : record[0] == 1 ? record.substr(1) : record.size() > 12 ? record.substr(12) : "";
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == 1)
            out += " - ";
        else if (text[i] == '!' && i + 1 < text.size() && strchr("SHDCshdc", text[i + 1]))
            out += (char)toupper((unsigned char)text[++i]);
        else if ((unsigned char)text[i] >= 32)
            out += text[i];
    }
    return out;
}

EditorCard editor_sample_card()
{
    EditorCard c;
    c.name = "Five-card majors";
    c.description = "Five-card majors, strong notrump";
    // Colour, bars, status, lowest and highest length, artificial, outcomes
    // C D H S NT Def, then the text.
    c.meanings["1C"] = "102380YYYYYNThree or more clubs, 11-21 points";
    c.meanings["1D"] = "102380YYYYYNThree or more diamonds, 11-21 points";
    c.meanings["1H"] = "102580NNYNNNFive or more !H, 11-21 points";
    c.meanings["1S"] = "102580NNNYNNFive or more !S, 11-21 points";
    c.meanings["1N"] = "\x01" "15-17 balanced\x01" "strong";
    c.meanings["*1H1S"] = "233580NNNYNYOvercall: five or more !S, 8-16 points";
    c.meanings["*1HP"] = "\x01" "No suitable call";
    return c;
}
