// The convention card record and its "^KEY=value" text form. See
// conv_card_rules.h.
#include "bidding/conv_card_rules.h"

#include <cstring>

// Describes the convention card record in tables and uses them to turn a card into text and back.
// The writer puts out the text fields, then the response cells in use, then the menu numbers. The
// reader splits a text into keys and values and lets store_value find the place of each, whatever
// their order. Both directions share g_conv_text_fields, g_conv_menu_keys and conv_response_key,
// so a key changed there no longer matches texts written earlier. The last functions prepare the
// use message, the file name and the bytes of a file.
#define CONV_FIELD(key, member) {key, offsetof(ConventionCard, member), (int)sizeof(ConventionCard::member) - 1}

// The length held is the array size less one, which leaves room for the NUL: approach has 21 bytes
// and holds 20 characters. The card window pairs its edit ids with this order, so a moved or added
// row needs the same change there.
const ConvTextField g_conv_text_fields[CONV_TEXT_FIELDS] = {
    CONV_FIELD("APPROACH", approach),
    CONV_FIELD("1NTMIN", nt1_min),
    CONV_FIELD("1NTMAX", nt1_max),
    CONV_FIELD("2NTMIN", nt2_min),
    CONV_FIELD("2NTMAX", nt2_max),
    CONV_FIELD("3NTMIN", nt3_min),
    CONV_FIELD("3NTMAX", nt3_max),
    CONV_FIELD("1NT", nt1),
    CONV_FIELD("2NT", nt2),
    CONV_FIELD("3NT", nt3),
    CONV_FIELD("2C", two_clubs),
    CONV_FIELD("2D", two_diamonds),
    CONV_FIELD("2H", two_hearts),
    CONV_FIELD("2S", two_spades),
    CONV_FIELD("TAKEOUT", takeout),
    CONV_FIELD("NEGATIVE", negative),
    CONV_FIELD("DOUBLES", doubles),
    CONV_FIELD("JUMPOVERCALL", jump_overcall),
    CONV_FIELD("CUEBID", cuebid),
    CONV_FIELD("VSSTRONG1NT", vs_strong_1nt),
    CONV_FIELD("VSWEAK1NT", vs_weak_1nt),
    CONV_FIELD("IMPORTANT", important),
    // The carding note holds 50 characters although its array has room for 51.
    {"CARDING", offsetof(ConventionCard, carding), 50},
};
#undef CONV_FIELD

// Entry m names menu[m] of the record. The item table below and the window's list ids follow the
// same index.
const char *const g_conv_menu_keys[CONV_MENU_COUNT] = {
    "1C_MENU",      "1D_MENU",      "1H_MENU",      "1S_MENU",       "1N_MENU",
    "2C_MENU",      "2D_MENU",      "2H_MENU",      "2S_MENU",       "JUMPOVERCALL_MENU",
    "CUEBID_MENU",  "SUITSPOT_MENU", "NTSPOT_MENU", "SUITHONOR_MENU", "NTHONOR_MENU",
    "SUITAK_MENU",  "NTAK_MENU",    "SIGNALS_MENU", "PRIORITY_MENU",
};

// An item's position in its row is the number kept in menu[], so moving an item changes what
// stored cards mean. The first row has seven items, and its null takes the eighth and last place.
const char *const g_conv_menu_items[CONV_MENU_COUNT][8] = {
    {"=3+", "=2+", "=4+", "AH013", "AH014", "AH015", "AH012", nullptr},
    {"=3+", "=2+", "=4+", "AH013", "AH016", "AH012", nullptr},
    {"=5+", "=4+", "=5(4)", "AH012", nullptr},
    {"=5+", "=4+", "=5(4)", "AH012", nullptr},
    {"AH008", "AH009", "AH010", "AH011", "AH012", nullptr},
    {"AH018", "AH019", "AH020", "AH021", nullptr},
    {"AH019", "AH020", "AH018", "AH021", nullptr},
    {"AH019", "AH020", "AH018", "AH021", nullptr},
    {"AH019", "AH020", "AH018", "AH021", nullptr},
    {"AH019", "AH020", "AH018", "AH012", nullptr},
    {"AH028", "AH029", "AH030", "AH031", "AH012", nullptr},
    {"AH038", "AH039", "AH040", "AH012", nullptr},
    {"AH038", "AH039", "AH040", "AH012", nullptr},
    {"AH042", "AH043", "AH044", "AH045", "AH012", nullptr},
    {"AH042", "AH043", "AH044", "AH045", "AH012", nullptr},
    {"AH047", "AH048", "AH049", nullptr},
    {"AH050", "AH051", "AH012", nullptr},
    {"AH053", "AH054", "AH055", "AH056", "AH057", "AH012", nullptr},
    {"AH059", "AH060", "AH061", "AH062", "AH063", "AH064", nullptr},
};

char *conv_text_field(ConventionCard &card, int field)
{
    // The field number is not checked: it must be 0 to 22.
    return reinterpret_cast<char *>(&card) + g_conv_text_fields[field].offset;
}

const char *conv_text_field(const ConventionCard &card, int field)
{
    return reinterpret_cast<const char *>(&card) + g_conv_text_fields[field].offset;
}

void conv_clear_card_record(ConventionCard &card)
{
    memset(&card, 0, sizeof card);
}

// Level 1-7 and strain 0 C .. 4 NT of the opening; -1 out of range.
static void opening_bid(int opening, int *level, int *strain)
{
    // Read the two tables as pairs: entry 3 gives level 1 and strain 3, the 1S opening, and the
    // last entry gives 3NT. The caller checks the range first.
    static const int levels[CONV_OPENINGS] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
    static const int strains[CONV_OPENINGS] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 4};
    *level = levels[opening];
    *strain = strains[opening];
}

static void write_bid(std::string &out, int level, int strain)
{
    out += (char)('0' + level);
    out += "CDHSN"[strain];
    if (strain == 4)
        out += 'T';
}

void conv_response_key(int opening, int response, char *key, size_t size)
{
    if (!key || size == 0)
        return;
    key[0] = 0;
    if (opening < 0 || opening >= CONV_OPENINGS || response < 0 || response >= CONV_RESPONSES)
        return;
    int level, strain;
    opening_bid(opening, &level, &strain);
    std::string text;
    write_bid(text, level, strain);
    text += '-';
    // Bids are numbered level * 5 + strain, so adding one gives the next higher bid. Opening 1S
    // with response 0 gives 5 + 3 + 0 + 1 = 9, which is level 1 and strain 4: the key is "1S-1NT".
    const int step = level * 5 + strain + response + 1;
    write_bid(text, step / 5, step % 5);
    // A buffer that is too short gets the empty key, not a cut one that could match something
    // else.
    if (text.size() < size)
        memcpy(key, text.c_str(), text.size() + 1);
}

// A value as the text carries it: a '^' would start a new key, so it is
// written as a blank.
static void append_value(std::string &out, const char *value, size_t holds)
{
    for (size_t i = 0; i < holds && value[i]; i++)
        out += value[i] == '^' ? ' ' : value[i];
}

static void append_line(std::string &out, const char *key, const char *value, size_t holds)
{
    out += '^';
    out += key;
    out += '=';
    append_value(out, value, holds);
    out += "\r\n";
}

std::string conv_write_card_text(const ConventionCard &card)
{
    std::string out;
    out.reserve(2048);
    for (int f = 0; f < CONV_TEXT_FIELDS; f++)
        append_line(out, g_conv_text_fields[f].key, conv_text_field(card, f),
                    (size_t)g_conv_text_fields[f].holds);
    char key[16];
    for (int o = 0; o < CONV_OPENINGS; o++)
        for (int r = 0; r < CONV_RESPONSES; r++) {
            // An empty cell gets no line, so reading the text over another card leaves that card's
            // cell as it was.
            if (!card.response[o][r][0])
                continue;
            conv_response_key(o, r, key, sizeof key);
            append_line(out, key, card.response[o][r], CONV_CELL_HOLDS);
        }
    for (int m = 0; m < CONV_MENU_COUNT; m++) {
        out += '^';
        out += g_conv_menu_keys[m];
        out += '=';
        out += std::to_string(card.menu[m]);
        out += "\r\n";
    }
    return out;
}

static void store_text(char *field, size_t holds, const std::string &value)
{
    // The field must have holds + 1 bytes, since the NUL goes after the last character kept.
    const size_t n = value.size() < holds ? value.size() : holds;
    memcpy(field, value.data(), n);
    field[n] = 0;
}

// Leading digits, with a minus sign in front; 0 without digits. Nine digits
// at most, so the number stays within an int.
static int menu_number(const std::string &value)
{
    size_t i = 0;
    const bool negative = !value.empty() && value[0] == '-';
    if (negative)
        i = 1;
    int number = 0;
    for (int digits = 0; i < value.size() && value[i] >= '0' && value[i] <= '9' && digits < 9;
         i++, digits++)
        number = number * 10 + (value[i] - '0');
    return negative ? -number : number;
}

static void store_value(ConventionCard &card, const std::string &key, const std::string &value)
{
    // Text fields are tried first, then menus, then response cells. A key found in none of them is
    // dropped without a sign.
    for (int f = 0; f < CONV_TEXT_FIELDS; f++)
        if (key == g_conv_text_fields[f].key) {
            store_text(conv_text_field(card, f), (size_t)g_conv_text_fields[f].holds, value);
            return;
        }
    for (int m = 0; m < CONV_MENU_COUNT; m++)
        if (key == g_conv_menu_keys[m]) {
            card.menu[m] = menu_number(value);
            return;
        }
    char cell[16];
    // The key of each cell is built again and compared, up to 11 * 19 times, so reading and
    // writing cannot differ in how a cell is spelled.
    for (int o = 0; o < CONV_OPENINGS; o++)
        for (int r = 0; r < CONV_RESPONSES; r++) {
            conv_response_key(o, r, cell, sizeof cell);
            if (key == cell) {
                store_text(card.response[o][r], CONV_CELL_HOLDS, value);
                return;
            }
        }
}

void conv_read_card_text(const char *text, ConventionCard &card)
{
    if (!text)
        return;
    // Whatever stands before the first '^' is skipped.
    const char *p = strchr(text, '^');
    while (p) {
        // The key: up to '=', upper-cased, its first characters kept. A '^'
        // before the '=' begins a new key, so a line without '=' costs only
        // itself.
        std::string key;
        p++;
        while (*p && *p != '=') {
            if (*p == '^') {
                key.clear();
            } else if (key.size() < CONV_KEY_HOLDS) {
                const char c = *p;
                key += (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
            }
            p++;
        }
        if (!*p)
            return; // the text ended inside a key
        p++;
        std::string value;
        while (*p && *p != '^') {
            // Characters past the limit are still consumed, so the loop reaches the next '^'. The
            // longest text field holds 100 characters, so the cut takes nothing that could be
            // stored.
            if (value.size() < CONV_VALUE_HOLDS)
                value += *p;
            p++;
        }
        // Only the line end goes: LF, then CR (CR LF, LF alone or CR alone).
        if (!value.empty() && value.back() == '\n')
            value.pop_back();
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        store_value(card, key, value);
        // Here p stands on the '^' of the next key or on the final NUL, which ends the loop.
        p = *p ? p : nullptr;
    }
}

std::string conv_build_use_message(int side, const std::string &text)
{
    std::string message;
    message += (char)22;
    message += (char)(side == 1 ? 2 : 1);
    message.append(text.c_str()); // up to a NUL the text might hold
    // Added as a single character, because a NUL inside a string literal would end the literal and
    // add nothing.
    message += '\0';
    message += (char)22;
    message += '\0';
    return message;
}

std::string conv_card_file_name(const char *answer, size_t room)
{
    std::string name = answer ? answer : "";
    if (name.empty())
        return "";
    bool has_txt = name.size() >= 4;
    if (has_txt) {
        const char *tail = name.c_str() + name.size() - 4;
        // Setting bit 0x20 turns T into t and X into x, so ".TXT" is accepted as well.
        has_txt = tail[0] == '.' && (tail[1] | 0x20) == 't' && (tail[2] | 0x20) == 'x' &&
                  (tail[3] | 0x20) == 't';
    }
    if (!has_txt)
        name += ".txt";
    // The room includes the NUL: with 260 bytes the longest name is 259 characters.
    return name.size() < room ? name : "";
}

std::string conv_card_file_text(const char *data, size_t size)
{
    if (!data)
        return "";
    if (size > CONV_CARD_TEXT_MAX)
        size = CONV_CARD_TEXT_MAX;
    return std::string(data, strnlen(data, size));
}
