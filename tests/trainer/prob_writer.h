// The problem-file writer of the tests and the sample generator: a problem
// described in memory written in the file layout the reader takes (every
// byte value + 30 but the tree's end marker). It writes what it is given,
// damaged values too, so that the tests can build the files the reader must
// refuse.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "trainer/prob_tree.h"

// The explanation text as file bytes: characters, codes and card codes
// are stored as value + 30; raw() puts a byte as it stands.
struct ProbText {
    std::string bytes;
    ProbText &chars(const char *text);
    ProbText &code(int value);
    ProbText &raw(int byte);
    // A suit symbol (3 hearts, 4 diamonds, 5 clubs, 6 spades) and the
    // character after it: a card mention.
    ProbText &card(int symbol, char rank);
};

// A node of a described tree; children in slot order. The node's fields are
// written as they stand (slot, depth and last child included).
struct ProbNode {
    PlayNode node;
    std::vector<std::unique_ptr<ProbNode>> children;
    ProbNode &add(const PlayNode &child);
};

struct ProbDescription {
    char set_code[5] = "CORV";
    int tricks = 10, strain = 1;       // 4 spades
    int owners[5][15] = {};            // [suit 1..4][rank 2..14]: seat 1..4
    std::unique_ptr<ProbNode> tree;    // null: no node (only the end marker)
    int rules_byte = -1;               // the rules count byte's value; -1 none, else last rule index
    std::vector<std::array<int, 50>> rules;
    ProbText text;                     // the end code (a value 0) is added by the writer
    int auction[5][4][2] = {};         // [round][column]: level, strain
};

// Card code of a card: suit * 20 + rank.
inline int prob_card(int suit, int rank) { return suit * 20 + rank; }

// The node and its subtree in the file layout: 7 values, 13 card codes,
// the plan lists for a kind-2 node that is not the root, then each child.
void prob_write_play_node(std::string &out, const ProbNode &node);
// The whole file.
std::string prob_write_file(const ProbDescription &d);

// The sample problem shipped beside the program: 4 spades by South, West
// leads the club king; one branch hands over to the program, one carries
// the plan lists; two rules; an explanation of a few steps.
ProbDescription prob_sample_description();
// The problem of tests/fixtures/problem_steps.P01: seven notrump by South
// that the defence beats at the first trick (West's club ace), with an
// explanation of five steps: the opening, the ace mentioned, South's spades
// hidden, shown again, and a partial diagram of eight cards.
ProbDescription prob_steps_description();
