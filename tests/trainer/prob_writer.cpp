// The problem-file writer. See prob_writer.h.
#include "tests/trainer/prob_writer.h"

#include <cstring>
#include <initializer_list>

namespace {

void put(std::string &out, int value) { out.push_back((char)(unsigned char)(value + 30)); }

} // namespace

ProbText &ProbText::chars(const char *text)
{
    for (const char *p = text; *p; p++)
        code((unsigned char)*p);
    return *this;
}
ProbText &ProbText::code(int value)
{
    put(bytes, value);
    return *this;
}
ProbText &ProbText::raw(int byte)
{
    bytes.push_back((char)(unsigned char)byte);
    return *this;
}
ProbText &ProbText::card(int symbol, char rank)
{
    return code(symbol).code((unsigned char)rank);
}

ProbNode &ProbNode::add(const PlayNode &child)
{
    children.push_back(std::make_unique<ProbNode>());
    children.back()->node = child;
    return *children.back();
}

void prob_write_play_node(std::string &out, const ProbNode &n)
{
    const PlayNode &node = n.node;
    for (int v : {node.rank, node.suit, node.last_child, node.player, node.slot, node.depth, node.kind})
        put(out, v);
    for (int card : node.west_cards)
        put(out, card);
    if (node.kind == 2 && node.depth != 1)
        for (const auto &list : node.plan_lists)
            for (int entry : list)
                put(out, entry);
    for (const auto &child : n.children)
        prob_write_play_node(out, *child);
}

std::string prob_write_file(const ProbDescription &d)
{
    std::string out;
    for (int i = 0; i < 4; i++)
        put(out, (unsigned char)d.set_code[i]);
    put(out, d.tricks);
    put(out, d.strain);
    for (int suit = 1; suit <= 4; suit++) {
        for (int rank = 2; rank <= 14; rank++)
            put(out, d.owners[suit][rank]);
        put(out, 0);
    }
    if (d.tree)
        prob_write_play_node(out, *d.tree);
    out.push_back((char)222);
    put(out, d.rules_byte);
    for (const auto &rule : d.rules)
        for (int v : rule)
            put(out, v);
    out += d.text.bytes;
    put(out, 0);
    for (const auto &round : d.auction)
        for (const auto &cell : round) {
            put(out, cell[0]);
            put(out, cell[1]);
        }
    return out;
}

ProbDescription prob_sample_description()
{
    ProbDescription d;
    d.tricks = 10;   // four spades
    d.strain = 1;
    // South: S A K Q 10 4, H A 3 2, D K 5 4, C 3 2.   North: S J 9 5, H K 5 4, D A 7 3 2, C A 5 4.
    // West:  S 8 7, H Q J 10 9, D Q J 10, C K Q J 10.  East:  S 6 3 2, H 8 7 6, D 9 8 6, C 9 8 7 6.
    static const char *hands[5] = {nullptr,
                                   // ranks 2..A of spades, hearts, diamonds, clubs: the seat of each
                                   "EESNEWWNSNSSS", "SSNNEEEWWWWNS", "NNSSENEEWWWSN", "SSNNEEEEWWWWN"};
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            const char seat = hands[suit][rank - 2];
            d.owners[suit][rank] = seat == 'S' ? 1 : seat == 'W' ? 2 : seat == 'N' ? 3 : 4;
        }
    const int west[13] = {prob_card(1, 8),  prob_card(1, 7),  prob_card(2, 12), prob_card(2, 11), prob_card(2, 10),
                          prob_card(2, 9),  prob_card(3, 12), prob_card(3, 11), prob_card(3, 10), prob_card(4, 13),
                          prob_card(4, 12), prob_card(4, 11), prob_card(4, 10)};

    // The opening lead, the club king: the script answers dummy's ace by
    // handing over to the program's search, and a duck with plan lists.
    d.tree = std::make_unique<ProbNode>();
    PlayNode &lead = d.tree->node;
    lead.rank = 13;
    lead.suit = 4;
    lead.last_child = 1;
    lead.player = 2;
    lead.depth = 1;
    for (int i = 0; i < 13; i++)
        lead.west_cards[i] = west[i];
    PlayNode ace = lead;
    ace.rank = 14;
    ace.player = 3;
    ace.last_child = -1;
    ace.depth = 2;
    ace.kind = 1;
    d.tree->add(ace);
    PlayNode duck = ace;
    duck.rank = 4;
    duck.slot = 1;
    duck.kind = 2;
    const int west_plan[] = {prob_card(4, 12), prob_card(3, 12), prob_card(2, 12), prob_card(1, 8)};
    const int east_plan[] = {prob_card(4, 9), 100 + prob_card(3, 9), prob_card(2, 8)};
    for (size_t i = 0; i < sizeof west_plan / sizeof *west_plan; i++)
        duck.plan_lists[0][i] = west_plan[i];
    for (size_t i = 0; i < sizeof east_plan / sizeof *east_plan; i++)
        duck.plan_lists[1][i] = east_plan[i];
    d.tree->add(duck);

    // West leads the club king; with clubs led by a defender the second
    // hand plays low.
    d.rules_byte = 1;
    std::array<int, 50> rule{};
    rule[0] = 0;
    rule[1] = 202;   // West
    rule[2] = 1;     // on lead
    rule[36] = prob_card(4, 13);
    rule[37] = 200;
    d.rules.push_back(rule);
    rule = {};
    rule[1] = 205;   // West or East
    rule[2] = 6;     // the trick was led in clubs
    rule[3] = 4;
    rule[36] = 1;    // a low card
    rule[37] = 200;
    d.rules.push_back(rule);

    d.text.chars("Four spades by South. West leads the ")
        .card(5, 'K')
        .chars(". Plan the play before you call for dummy's first card.")
        .code(16)
        .chars("Count your tricks: five spades, two hearts, two diamonds and the ")
        .card(5, 'A')
        .chars(" make nine.")
        .code(16)
        .chars("The tenth is dummy's fourth diamond when the suit breaks 3-3: play ")
        .card(4, 'A')
        .chars(", ")
        .card(4, 'K')
        .chars(" and a third diamond.")
        .code(16)
        .code(20)
        .raw(90 + 2)
        .raw(90 + 3)
        .raw(30)
        .chars("West's diamonds are the ones to watch.");

    // South deals: 1S pass 2D pass, 2S pass 4S pass, pass pass.
    const int calls[][4] = {{1, 4, 1, 1}, {2, 1, 0, 1}, {2, 2, 2, 3}, {2, 3, 0, 1}, {2, 4, 2, 1},
                            {3, 1, 0, 1}, {3, 2, 4, 1}, {3, 3, 0, 1}, {3, 4, 0, 1}, {4, 1, 0, 1}};
    for (const auto &c : calls) {
        d.auction[c[0] - 1][c[1] - 1][0] = c[2];
        d.auction[c[0] - 1][c[1] - 1][1] = c[3];
    }
    return d;
}

ProbDescription prob_steps_description()
{
    ProbDescription d;
    memcpy(d.set_code, "STEP", 5);
    d.tricks = 13;   // seven notrump
    d.strain = 0;
    // South: S A K Q J 10, H A K Q, D A K Q, C 4 3.   North: S 9 8 7 6, H J 10 9 8, D J 10 9 8, C 2.
    // West:  S 5 4, H 7 6, D 7 6, C A K Q J 10 9 8.   East:  S 3 2, H 5 4 3 2, D 5 4 3 2, C 7 6 5.
    static const char *hands[5] = {nullptr,
                                   // ranks 2..A of spades, hearts, diamonds, clubs: the seat of each
                                   "EEWWNNNNSSSSS", "EEEEWWNNNNSSS", "EEEEWWNNNNSSS", "NSSEEEWWWWWWW"};
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            const char seat = hands[suit][rank - 2];
            d.owners[suit][rank] = seat == 'S' ? 1 : seat == 'W' ? 2 : seat == 'N' ? 3 : 4;
        }
    int west[13], n = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            if (d.owners[suit][rank] == 2)
                west[n++] = prob_card(suit, rank);

    // The club ace led; dummy's two, East's five scripted, then the search.
    d.tree = std::make_unique<ProbNode>();
    PlayNode &lead = d.tree->node;
    lead.rank = 14;
    lead.suit = 4;
    lead.last_child = 0;
    lead.player = 2;
    lead.depth = 1;
    for (int i = 0; i < 13; i++)
        lead.west_cards[i] = west[i];
    PlayNode dummy = lead;
    dummy.rank = 2;
    dummy.player = 3;
    dummy.depth = 2;
    PlayNode east = dummy;
    east.rank = 5;
    east.player = 4;
    east.depth = 3;
    east.last_child = -1;
    east.kind = 1;
    d.tree->add(dummy).add(east);

    ProbText &t = d.text;
    t.chars("Seven notrump by South. West leads the ")
        .card(5, 'A')
        .chars(" and the defence takes the first trick.")
        .code(16)
        .chars("Take away South's spades:")
        .code(18);
    for (int rank = 14; rank >= 10; rank--)
        t.code(prob_card(1, rank));
    t.code(18).chars(" South holds no spade now.").code(16).chars("Put them back:").code(19);
    for (int rank = 14; rank >= 10; rank--)
        t.code(prob_card(1, rank));
    t.code(19).chars(" the spades are there again.").code(16).chars("The end position:").code(13);
    // Eight places a seat: South, West, North, East; 127 and 200 fill.
    const int partial[4][8] = {{prob_card(1, 14), prob_card(1, 13), 127, 127, 127, 127, 127, 127},
                               {prob_card(4, 14), prob_card(4, 13), 200, 200, 200, 200, 200, 200},
                               {prob_card(2, 11), prob_card(3, 11), 127, 127, 127, 127, 127, 127},
                               {prob_card(2, 5), prob_card(3, 5), 200, 200, 200, 200, 200, 200}};
    for (const auto &seat : partial)
        for (int card : seat)
            t.code(card);
    t.code(13).chars(" only eight cards are left.");

    // South deals: 7NT, pass, pass, pass.
    d.auction[0][3][0] = 7;
    d.auction[0][3][1] = 5;
    d.auction[1][0][1] = 1;
    d.auction[1][1][1] = 1;
    d.auction[1][2][1] = 1;
    return d;
}
