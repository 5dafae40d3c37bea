// The trainer's play-line files and the hand-type list, as bytes.
#include "movie/deal_play_line_bytes.h"

#include <cstring>

// Converts a deal's played cards to and from the bytes of a play line, and parses the list of hand
// types, all on buffers the caller supplies. Building and parsing share one card test, so a code
// that is no card becomes an empty place either way. The parsers take whatever lies past the given
// length as absent, so short input needs no special case.
char g_deal_hand_type_titles[HAND_TYPES_MAX][HAND_TYPE_TITLE_SIZE];
char g_deal_play_line_name[64];

namespace {

bool is_card(int code)
{
    // Accepts codes from 22 (suit 1, rank 2) to 94 (suit 4, rank 14), so a card plus 30 fits a
    // byte and can index the 100 entries of seen.
    return code / 20 >= 1 && code / 20 <= 4 && code % 20 >= 2 && code % 20 <= 14;
}

} // namespace

bool deal_play_line_worth_writing(int trick, int position)
{
    return !(trick <= 1 && position <= 2);
}

void deal_build_play_line(int failed, int made, const int cards[53], int played,
                          unsigned char out[PLAY_LINE_FILE_SIZE])
{
    static const unsigned char fixed[5] = {30, 30, 20, 30, 30};
    out[0] = (unsigned char)(failed ? PLAY_LINE_INCORRECT : made ? PLAY_LINE_CORRECT : PLAY_LINE_INCOMPLETE);
    memcpy(out + 1, fixed, sizeof fixed);
    if (played < 0)
        played = 0;
    if (played > PLAY_LINE_CARDS)
        played = PLAY_LINE_CARDS;
    for (int i = 1; i <= PLAY_LINE_CARDS; i++) {
        const int code = i <= played ? cards[i] : 0;
        out[PLAY_LINE_HEADER_SIZE + i - 1] = (unsigned char)(is_card(code) ? code + 30 : PLAY_LINE_NO_CARD);
    }
}

int deal_parse_play_line(const unsigned char *bytes, size_t length, int cards[53])
{
    bool seen[100] = {};
    int count = 0;
    bool in_order = true;
    cards[0] = 0;
    for (int i = 1; i <= PLAY_LINE_CARDS; i++) {
        const size_t at = PLAY_LINE_HEADER_SIZE + (size_t)i - 1;
        // A byte below 30 gives a negative code, which is_card refuses like any other bad one.
        const int code = at < length ? (int)bytes[at] - 30 : 0;
        cards[i] = is_card(code) ? code : 0;
        // The first gap or repeat fixes count, yet later cards are still stored. If the sixth card
        // repeats the second, the result is 5 while cards[6] keeps its code.
        if (in_order && cards[i] && !seen[cards[i]]) {
            seen[cards[i]] = true;
            count = i;
        } else {
            in_order = false;
        }
    }
    return count;
}

int deal_play_line_status(const unsigned char *bytes, size_t length)
{
    if (!bytes || length == 0)
        return DEAL_STATUS_UNPLAYED;
    const int status = (int)bytes[0] - 30;
    return status >= 0 && status <= 2 ? status : DEAL_STATUS_UNPLAYED;
}

int deal_parse_hand_types(const unsigned char *bytes, size_t length, char codes[HAND_TYPES_MAX][HAND_TYPE_CODE_SIZE],
                          char titles[HAND_TYPES_MAX][HAND_TYPE_TITLE_SIZE])
{
    memset(codes, 0, sizeof(char) * HAND_TYPES_MAX * HAND_TYPE_CODE_SIZE);
    memset(titles, 0, sizeof(char) * HAND_TYPES_MAX * HAND_TYPE_TITLE_SIZE);
    size_t at = 0;
    int last = -1;
    for (int i = 0; i < HAND_TYPES_MAX; i++) {
        if (at >= length || bytes[at] == 26)
            break;
        // The code, up to the comma; the end of the bytes there ends the list.
        size_t n = 0;
        while (at < length && bytes[at] != ',') {
            if (n < HAND_TYPE_CODE_SIZE - 1 && bytes[at] != '\r' && bytes[at] != '\n')
                codes[i][n++] = (char)bytes[at];
            at++;
        }
        if (at >= length) {
            // A code without its comma is wiped, so no half entry stands past last.
            codes[i][0] = 0;
            break;
        }
        at++; // the comma
        n = 0;
        while (at < length && bytes[at] != '\r' && bytes[at] != 26) {
            if (n < HAND_TYPE_TITLE_SIZE - 1)
                titles[i][n++] = (char)bytes[at];
            at++;
        }
        last = i;
        if (at < length && bytes[at] == 26)
            break; // Ctrl-Z right after the title ends the text
        // This may step past length; the test at the top of the loop then ends the list.
        at += 2;   // CR and the byte after it
    }
    return last;
}
