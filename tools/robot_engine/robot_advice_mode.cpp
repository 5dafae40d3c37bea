// The practice robot's advice mode (robot_advice_mode.h).
#include "robot_advice_mode.h"

#include <cctype>

#include "robot_session.h"

namespace robo {

namespace {

// Seats are numbered clockwise from south = 1, so odd seats are North-South; 0 means no such seat.
int seat_letter(char c)
{
    switch (tolower((unsigned char)c)) {
    case 's': return 1;
    case 'w': return 2;
    case 'n': return 3;
    case 'e': return 4;
    default: return 0;
    }
}

// The strain letters of the file: n notrump, s h d c the suits.
int strain_letter(char c)
{
    switch (tolower((unsigned char)c)) {
    case 'n': return 5;
    case 's': return 1;
    case 'h': return 2;
    case 'd': return 3;
    case 'c': return 4;
    default: return 0;
    }
}

// Strips the line end and trailing blanks, but leaves leading ones.
std::string trimmed(std::string line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.pop_back();
    return line;
}

} // namespace

// Steps through the file by the count of non-blank lines: 0 to 3 are hands, 4 is the leader and
// strain, later ones are cards. The session stays unloaded on any failure, though play_ may be
// partly filled by then.
bool AdviceSession::load(const std::string &text)
{
    loaded_ = false;
    play_ = Play{};
    Hand hands[5];
    bool seen[5] = {};
    int read = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = trimmed(text.substr(at, end - at));
        at = end + 1;
        if (line.empty())
            continue;
        if (read < 4) {
            // "s AK3.QJT98.72.765"
            const int seat = seat_letter(line[0]);
            // The hands may come in any seat order, but each seat just once and with 13 cards.
            if (!seat || seen[seat] || line.size() < 2 || line[1] != ' ' || !parse_hand(line.substr(2), hands[seat]) ||
                hands[seat].count() != 13)
                return false;
            seen[seat] = true;
        } else if (read == 4) {
            // "w h": the opening leader and the strain.
            const int leader = seat_letter(line[0]);
            if (!leader || line.size() != 3 || line[1] != ' ' || !strain_letter(line[2]))
                return false;
            play_.trump = strain_letter(line[2]);
            play_.leader = leader;
            // The declarer sits just before the leader: west (2) leading gives 4 % 4 + 1 = 1,
            // south.
            play_.declarer = (leader + 2) % 4 + 1;
            for (int s = 1; s <= 4; s++) {
                play_.remaining[s] = hands[s];
                play_.known[s] = true;
            }
            for (int su = 1; su <= 4; su++) {
                int owners = 0;
                for (int s = 1; s <= 4; s++)
                    owners += __builtin_popcount(hands[s].suit[su]);
                if (owners != 13)
                    return false; // a card dealt twice or not at all
            }
        } else {
            Card card;
            // Replaying through play_ works out whose turn it is, so the file need not name the
            // player; a refused card rejects the file.
            if (!parse_card(line, card) || !play_.play(play_.to_play(), card))
                return false;
        }
        read++;
    }
    // Four hands and the contract line are enough; no card need have been played.
    loaded_ = read >= 5;
    return loaded_;
}

// Gives an empty string when there is nothing to rate or the solver fails, so feed then answers
// with the prompt alone.
std::string AdviceSession::ratings() const
{
    if (!loaded_ || play_.over() || !solver_)
        return "";
    const int seat = play_.to_play();
    const std::vector<Card> legal = legal_cards(play_, play_.remaining[seat]);
    Position pos;
    for (int s = 1; s <= 4; s++)
        pos.hands[s] = play_.remaining[s];
    pos.trump = play_.trump;
    // In mid-trick the solver needs the seat that led this trick.
    pos.leader = play_.trick_count > 0 ? play_.trick_seat[0] : play_.leader;
    pos.trick_count = play_.trick_count;
    for (int i = 0; i < play_.trick_count && i < 3; i++)
        pos.trick[i] = play_.trick[i];
    std::vector<int> tricks;
    // Results are matched to cards by index, so both lists must be equally long.
    if (legal.empty() || !solver_(pos, legal, tricks) || tricks.size() != legal.size())
        return "";
    // Includes the trick in progress.
    const int left = 13 - play_.tricks_done;
    const int north_south = play_.tricks_won[1] + play_.tricks_won[3];
    const bool ours = seat == 1 || seat == 3;
    static const char suits[] = " SHDC", ranks[] = "  23456789TJQKA";
    std::string out;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 14; rank >= 2; rank--)
            for (size_t i = 0; i < legal.size(); i++) {
                if (legal[i].suit != suit || legal[i].rank != rank)
                    continue;
                const int t = tricks[i] < 0 ? 0 : tricks[i] > left ? left : tricks[i];
                // The solver's count is for the side on turn, so it is turned round for East-West.
                // With 4 tricks left, North-South holding 6 and East's card worth 1, the rating is
                // 6 + (4 - 1) = 9.
                const int rating = north_south + (ours ? t : left - t);
                out += std::string(1, suits[suit]) + ranks[rank] + " " + std::to_string(rating) + "\r\n";
            }
    return out;
}

// A "p" leaves the deal unchanged, while "m" advances it, so later ratings are for the next seat
// on turn. Unknown lines also get the prompt, and a refused card is not reported.
std::string AdviceSession::feed(const std::string &raw)
{
    const std::string line = trimmed(raw);
    if (line == "p")
        return ratings() + kPrompt;
    if (line.size() == 3 && line[0] == 'm' && loaded_) {
        Card card;
        if (parse_card(line.substr(1), card))
            play_.play(play_.to_play(), card);
    }
    return kPrompt;
}

} // namespace robo
