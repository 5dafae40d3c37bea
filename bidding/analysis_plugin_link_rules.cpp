// The analysis plug-in's commands and class answers. See
// analysis_plugin_link_rules.h.
#include "bidding/analysis_plugin_link_rules.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {
// Translates between the program's numbers for seats, suits, ranks and strains and the plug-in's
// letters. The three strings serve as tables: a number picks its letter by offset, and for suits
// and ranks a search gives the number back, with 0 for no match. The command builders use the
// letters and leave the output empty on failure. The class reader uses the searches to fill the
// caller's array.
const char k_seats[] = "SWNE";
const char k_suits[] = "SHDC";
const char k_ranks[] = "23456789TJQKA";
} // namespace

char plugin_seat_letter(int seat)
{
    return seat >= 1 && seat <= 4 ? k_seats[seat - 1] : 0;
}

char plugin_suit_letter(int suit)
{
    return suit >= 1 && suit <= 4 ? k_suits[suit - 1] : 0;
}

char plugin_rank_letter(int rank)
{
    return rank >= 2 && rank <= 14 ? k_ranks[rank - 2] : 0;
}

char plugin_strain_letter(int strain)
{
    if (strain == 0 || strain == 5)
        return 'N';
    return plugin_suit_letter(strain);
}

int plugin_suit_of(char letter)
{
    for (int i = 0; i < 4; i++)
        if (k_suits[i] == letter)
            return i + 1;
    return 0;
}

int plugin_rank_of(char letter)
{
    for (int i = 0; i < 13; i++)
        if (k_ranks[i] == letter)
            return i + 2;
    return 0;
}

bool plugin_answer_is_error(const char *answer)
{
    static const char word[] = "error";
    if (!answer)
        return false;
    for (int i = 0; i < 5; i++)
        if (std::tolower((unsigned char)answer[i]) != word[i])
            return false; // a shorter answer stops at its NUL, which differs
    return true;
}

bool plugin_deal_command(int tricks, int strain, int declarer, const int owners[5][15], char *out,
                         size_t size)
{
    if (!out || size == 0)
        return false;
    out[0] = 0;
    const char strain_letter = plugin_strain_letter(strain), seat_letter = plugin_seat_letter(declarer);
    if (!strain_letter || !seat_letter)
        return false;
    // For 9 tricks in notrump by South this writes "inputDeal9NS " with its closing space.
    int n = snprintf(out, size, "inputDeal%i%c%c ", tricks, strain_letter, seat_letter);
    if (n < 0 || (size_t)n >= size) {
        out[0] = 0;
        return false;
    }
    size_t at = (size_t)n;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 14; rank >= 2; rank--) {
            const int owner = owners[suit][rank];
            // A played card keeps its holder in the command: owner -3 is sent as North, just like
            // 3.
            const int holder = owner < 0 ? -owner : owner;
            if (holder < 1 || holder > 4)
                continue;
            // Room is needed for the four characters of a group and the final NUL. With a
            // one-digit trick count a full deal takes 13 + 52 * 4 = 221 characters.
            if (at + 4 >= size) {
                out[0] = 0;
                return false;
            }
            out[at++] = plugin_seat_letter(holder);
            out[at++] = plugin_suit_letter(suit);
            out[at++] = plugin_rank_letter(rank);
            out[at++] = ' ';
        }
    out[at] = 0;
    return true;
}

bool plugin_card_command(int played, int suit, int rank, int trick, char *out, size_t size)
{
    if (!out || size == 0)
        return false;
    out[0] = 0;
    const char s = plugin_suit_letter(suit), r = plugin_rank_letter(rank);
    if (!s || !r)
        return false;
    // The ten of hearts played to trick 3 gives "newcardxxHTn3".
    const int n = snprintf(out, size, "newcardxx%c%c%c%i", s, r, played ? 'n' : 'y', trick);
    if (n < 0 || (size_t)n >= size) {
        out[0] = 0;
        return false;
    }
    return true;
}

bool plugin_read_card_classes(const char *answer, int classes[5][15])
{
    // A null answer counts as complete and leaves the array as it was.
    if (!answer)
        return true;
    bool complete = true;
    size_t length = 0;
    while (length < PLUGIN_ANSWER_LIMIT && answer[length])
        length++;
    // "SAg HTb" has length 7: groups start at 0 and 4, and the second is read because 4 + 3 <= 7.
    // It stores 1 for the ace of spades and -1 for the ten of hearts.
    for (size_t at = 0; at + 3 <= length; at += 4) {
        const int suit = plugin_suit_of(answer[at]), rank = plugin_rank_of(answer[at + 1]);
        if (!suit || !rank)
            continue;
        switch (answer[at + 2]) {
        case 'g': classes[suit][rank] = 1; break;
        case 'b': classes[suit][rank] = -1; break;
        default: complete = false; break;
        }
    }
    return complete;
}
