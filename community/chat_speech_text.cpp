// Turns chat lines, commentary, calls and cards into the words the speech
// voice reads. Suit codes would otherwise be read as punctuation and
// letters, so they become words of the current language.
#include "community/chat_speech_text.h"

#include <cctype>
#include <cstring>

namespace {

// Rewrites text in one pass from left to right, replacing suit, notrump and rank codes with words
// fetched through the caller's lookup, and reads a single call or card tag by its fixed character
// positions. Both paths share the tables here: suit_index gives the row for the suit words, and a
// rank's position in the rank table picks its honour word. The running text is built through add,
// which holds the length limit.
const char *const kSingular[4] = {"A0026", "A0024", "A0022", "A0020"}; // C D H S
const char *const kPlural[4] = {"A0027", "A0025", "A0023", "A0021"};
const char *const kHonours[4] = {"A0034", "A0035", "A0036", "A0037"}; // J Q K A
// The index is the rank's value: '2' is at 2, 'T' at 10, 'J' at 11 and 'A' at 14. The blank and
// the '1' only fill places 0 and 1, so searches start at 2.
const char kDealRecordRanks[] = " 123456789TJQKA";

int suit_index(char c)
{
    // The cast matters: toupper is undefined for negative values, which a plain char above 127 can
    // be.
    switch (toupper((unsigned char)c)) {
    case 'C': return 0;
    case 'D': return 1;
    case 'H': return 2;
    case 'S': return 3;
    default: return -1;
    }
}

// Appends without passing the spoken text's size.
void add(std::string &out, const std::string &text)
{
    if (out.size() < CHAT_SPEECH_TEXT_MAX)
        out.append(text, 0, CHAT_SPEECH_TEXT_MAX - out.size());
}

void add_word(std::string &out, const std::string &word)
{
    add(out, " ");
    add(out, word);
    add(out, " ");
}

// The rank at text[j] against the 15-letter table: its spoken form and how
// many characters it takes (0: not a rank).
size_t take_rank(const char *text, size_t j, const char *ranks, ChatSpeechWord word,
                 std::string *spoken)
{
    const char c = text[j];
    if (c == 0)
        return 0;
    if (c == 'x' || c == 'X') {
        *spoken = "x";
        return 1;
    }
    // Ten may be written with two characters, so it is tested before the table, where a lone '1'
    // is not accepted as a rank.
    if (c == '1' && text[j + 1] == '0') {
        *spoken = "10";
        return 2;
    }
    const size_t n = strnlen(ranks, 15);
    for (size_t pos = 2; pos < n; pos++) {
        if (ranks[pos] != c)
            continue;
        *spoken = pos >= 11 ? word(kHonours[pos - 11]) : std::string(1, c);
        return 1;
    }
    return 0;
}

} // namespace

std::string chat_speech_text(const char *text, int marker_kind, const char *rank_letters,
                             ChatSpeechWord word)
{
    std::string out;
    if (!text)
        return out;
    const char *ranks = rank_letters ? rank_letters : kDealRecordRanks;
    const char marker = marker_kind == 1 ? '@' : '!';
    size_t i = 0;
    while (text[i] && out.size() < CHAT_SPEECH_TEXT_MAX) {
        const char c = text[i];
        const char before = i > 0 ? text[i - 1] : 0;
        if (c == '^' && text[i + 1] == '*') {
            // Skips the style letter too, but only if there is one; a text ending in "^*" advances
            // by 2 so that the index stops on the NUL.
            i += text[i + 2] ? 3 : 2;
            continue;
        }
        // The level digit is required so that "nt" inside an ordinary word stays as typed. In
        // "3NT" the '3' has already been copied, and only the two letters are replaced.
        if ((c == 'N' || c == 'n') && (text[i + 1] == 'T' || text[i + 1] == 't') &&
            before >= '1' && before <= '7') {
            add_word(out, word("A0029"));
            i += 2;
            continue;
        }
        const int suit = c == marker ? suit_index(text[i + 1]) : -1;
        if (suit >= 0) {
            // The character before the marker decides the number: "4!S" takes the plural word,
            // "1!S" and a bare "!S" the singular.
            const bool plural = before >= '2' && before <= '7';
            add_word(out, word(plural ? kPlural[suit] : kSingular[suit]));
            size_t j = i + 2;
            std::string rank;
            // Reads as many ranks as follow directly: "!SAK5" gives the spade word, the ace word,
            // the king word and "5". The first character that is no rank ends the run and goes
            // through the main loop.
            while (size_t taken = take_rank(text, j, ranks, word, &rank)) {
                add_word(out, rank);
                j += taken;
            }
            // The ranks were spoken as words: they are not read again.
            i = j;
            continue;
        }
        add(out, std::string(1, c));
        i++;
    }
    return out;
}

std::string chat_speech_tag_text(const char *tag, ChatSpeechWord word, int *speech_switch)
{
    int dummy;
    int &which = speech_switch ? *speech_switch : dummy;
    which = -1;
    // Four characters must exist before tag[3] is read; tag[4] is then at worst the NUL.
    if (!tag || strnlen(tag, 4) < 4)
        return "";
    if (tag[0] == 'm') {
        const char level = tag[3];
        const char strain = (char)toupper((unsigned char)tag[4]);
        std::string text;
        if (level >= '1' && level <= '7') {
            const int suit = suit_index(strain);
            if (suit < 0 && strain != 'N')
                return "";
            // "mb|1C|" gives "1" and the singular club word, "mb|3C|" the plural one. Notrump has
            // a single word for all levels.
            text = std::string(1, level) + " " +
                   word(strain == 'N' ? "A0029" : level == '1' ? kSingular[suit] : kPlural[suit]);
        } else {
            switch (toupper((unsigned char)level)) {
            case 'P': text = word("AG222"); break;
            case 'D': text = word("AG223"); break;
            case 'R': text = word("AG224"); break;
            default: return "";
            }
        }
        which = CHAT_SPEECH_CALLS;
        return text;
    }
    if (tag[0] == 'p') {
        const int suit = suit_index(tag[3]);
        // strchr would also find the table's closing NUL, so an absent rank is ruled out first.
        // For "pc|HT|" the 'T' is found at 10 and spoken as "10".
        const char *at = tag[4] ? strchr(kDealRecordRanks + 2, tag[4]) : nullptr;
        if (suit < 0 || !at)
            return "";
        const int pos = (int)(at - kDealRecordRanks);
        const std::string rank = pos >= 11 ? word(kHonours[pos - 11]) : std::to_string(pos);
        which = CHAT_SPEECH_CARDS;
        return word(kSingular[suit]) + " " + rank;
    }
    return "";
}
