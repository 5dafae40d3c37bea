// The scoring rules of contract bridge. See rules_score.h.
#include "core/rules_score.h"

#include <cstdlib>

// Scores a bridge deal in two ways from shared helpers. rules_contract_score returns one signed
// number for the declaring side, while rules_rubber_enter spreads trick points, bonuses and
// penalties over a sheet the caller keeps between deals, taking honours as rules_honours works
// them out. Both reject an impossible contract through contract_ok and bound the tricks taken
// before scoring. rules_imp_scale stands apart and counts the thresholds a difference reaches: 100
// passes 20, 50 and 90 and gives 3.
int rules_imp_scale(int difference)
{
    static const int thresholds[24] = {20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                                       750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
    int imps = 0;
    while (imps < 24 && difference >= thresholds[imps])
        imps++;
    return imps;
}

static int trick_value(int strain)
{
    return strain == 3 || strain == 4 ? 20 : 30;
}

static int multiplier(int doubling)
{
    return doubling == 2 ? 2 : doubling == 4 ? 4 : 1;
}

// The penalty for u undertricks (u >= 1), as a positive number.
static int undertrick_penalty(int u, int doubling, int vulnerable)
{
    if (doubling != 2 && doubling != 4)
        return u * (vulnerable ? 100 : 50);
    int doubled;
    if (vulnerable)
        doubled = 200 + 300 * (u - 1);
    else if (u <= 3)
        doubled = 100 + 200 * (u - 1);
    else
        doubled = 500 + 300 * (u - 3);
    // A redoubled penalty is twice the doubled one: four down not vulnerable is 500 + 300 = 800
    // doubled and 1600 redoubled.
    return doubling == 4 ? 2 * doubled : doubled;
}

// Points of the made contract's tricks (level x value, +10 in notrump),
// doubled or redoubled: what goes below the line.
static int contract_points(int level, int strain, int doubling)
{
    // The notrump 10 is added before the multiplier: 3NT is 3 x 30 + 10 = 100, and 200 when
    // doubled.
    return (level * trick_value(strain) + (strain == 0 ? 10 : 0)) * multiplier(doubling);
}

static int overtrick_points(int overtricks, int strain, int doubling, int vulnerable)
{
    if (overtricks <= 0)
        return 0;
    if (doubling != 2 && doubling != 4)
        return overtricks * trick_value(strain);
    return overtricks * (vulnerable ? 200 : 100) * (doubling == 4 ? 2 : 1);
}

static int slam_bonus(int tricks_needed, int vulnerable)
{
    const int one = vulnerable ? 750 : 500;
    return tricks_needed == 13 ? 2 * one : tricks_needed == 12 ? one : 0;
}

static int insult(int doubling)
{
    return doubling == 2 ? 50 : doubling == 4 ? 100 : 0;
}

static bool contract_ok(int tricks_needed, int strain)
{
    return tricks_needed >= 7 && tricks_needed <= 13 && strain >= 0 && strain <= 4;
}

static int bound_tricks(int tricks)
{
    return tricks < 0 ? 0 : tricks > 13 ? 13 : tricks;
}

int rules_contract_score(int tricks_needed, int strain, int doubling, int vulnerable, int tricks_taken,
                         bool minibridge)
{
    if (!contract_ok(tricks_needed, strain))
        return 0;
    vulnerable = vulnerable ? 1 : 0;
    const int t = bound_tricks(tricks_taken);
    if (t < tricks_needed)
        return -undertrick_penalty(tricks_needed - t, doubling, vulnerable);
    int score;
    if (minibridge) {
        // The trick score follows the tricks taken, but the game bonus follows the contract: nine
        // tricks in notrump score 100, with 300 more only if at least nine were needed.
        score = strain == 0 ? 10 * t + 10 : strain <= 2 ? 10 * t + 5 : 10 * t - 10;
        const int game_from = strain == 0 ? 9 : strain <= 2 ? 10 : 11;
        if (tricks_needed >= game_from)
            score += 300;
    } else {
        score = contract_points(tricks_needed - 6, strain, doubling);
        // Doubling counts towards game: 2S doubled is 120 and takes the game bonus, while
        // undoubled it is 60 and takes 50.
        score += score >= 100 ? (vulnerable ? 500 : 300) : 50;
    }
    // The slam bonus reads vulnerable in minibridge too, so the result relies on the caller
    // passing 0 there.
    score += insult(doubling) + slam_bonus(tricks_needed, vulnerable);
    if (!minibridge)
        score += overtrick_points(t - tricks_needed, strain, doubling, vulnerable);
    return score;
}

void rules_honours(const int owners[5][15], int strain, int honours[2])
{
    // Cleared first, so a strain out of range leaves zeros for both sides.
    honours[0] = honours[1] = 0;
    if (strain < 0 || strain > 4)
        return;
    int held[5] = {0, 0, 0, 0, 0};   // per seat 1..4
    if (strain == 0) {
        for (int suit = 1; suit <= 4; suit++) {
            const int owner = std::abs(owners[suit][14]);
            if (owner >= 1 && owner <= 4)
                held[owner]++;
        }
    } else {
        for (int rank = 10; rank <= 14; rank++) {
            const int owner = std::abs(owners[strain][rank]);
            if (owner >= 1 && owner <= 4)
                held[owner]++;
        }
    }
    for (int seat = 1; seat <= 4; seat++) {
        int points = 0;
        if (strain == 0)
            points = held[seat] == 4 ? 150 : 0;
        else
            points = held[seat] == 5 ? 150 : held[seat] == 4 ? 100 : 0;
        honours[rules_side_of_seat(seat)] += points;
    }
}

static int side_points(const int above[2], const int below[2][2], int side)
{
    return above[side] + below[0][side] + below[1][side];
}

RubberEntry rules_rubber_enter(int above[2], int below[2][2], const RubberDeal &deal)
{
    RubberEntry entry{{0, 0}, -1, -1, 0};
    const int declaring = rules_side_of_seat(deal.declarer);
    if (declaring < 0 || !contract_ok(deal.tricks_needed, deal.strain))
        return entry;
    const int defending = 1 - declaring;
    const int before[2] = {side_points(above, below, 0), side_points(above, below, 1)};
    const int v = deal.vulnerable[declaring] ? 1 : 0;
    const int t = bound_tricks(deal.tricks_taken);

    if (t < deal.tricks_needed) {
        above[defending] += undertrick_penalty(deal.tricks_needed - t, deal.doubling, v);
    } else {
        // Vulnerability picks the slot. With 60 already there, 2C adds 40, reaches 100 and wins
        // the game; the old value is tested so that a slot already at 100 does not report a second
        // game.
        const int slot_before = below[v][declaring];
        below[v][declaring] += contract_points(deal.tricks_needed - 6, deal.strain, deal.doubling);
        if (slot_before < 100 && below[v][declaring] >= 100)
            entry.game_side = declaring;
        above[declaring] += insult(deal.doubling) + slam_bonus(deal.tricks_needed, v) +
                            overtrick_points(t - deal.tricks_needed, deal.strain, deal.doubling, v);
    }
    for (int side = 0; side < 2; side++)
        above[side] += deal.honours[side] > 0 ? deal.honours[side] : 0;
    for (int side = 0; side < 2; side++)
        entry.change[side] = side_points(above, below, side) - before[side];

    // Read from the sheet rather than from this deal, so a further deal entered after the rubber's
    // end reports it again unless the sheet was cleared.
    for (int side = 0; side < 2; side++)
        if (below[0][side] >= 100 && below[1][side] >= 100) {
            entry.rubber_side = side;
            entry.rubber_bonus = below[0][1 - side] >= 100 ? 500 : 700;
        }

    if (entry.game_side >= 0) {
        // The defenders' slot follows their own vulnerability. A slot of 100 or more is a won game
        // and stays below the line, where the rubber test looks for it; moving a part score leaves
        // the side's total unchanged.
        const int slot = deal.vulnerable[defending] ? 1 : 0;
        if (below[slot][defending] < 100) {
            above[defending] += below[slot][defending];
            below[slot][defending] = 0;
        }
    }
    return entry;
}
