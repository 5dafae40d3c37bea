// Problem files: one bridge play problem in bytes stored as value + 30. The
// set code, the contract, the card owners, the play tree (nodes in
// pre-order, then a raw 222), the scripted defender rules, the explanation
// text cut into steps for the text pane, and the auction. Reading works on
// a byte buffer with its length and checks everything it indexes by, so a
// damaged or hostile file is refused whole and never corrupts memory.
// Window-free.
#pragma once

#include <stddef.h>

#include "trainer/lesson_state.h"
#include "trainer/prob_tree.h"

enum {
    PROB_VALUE_OFFSET = 30,
    PROB_TREE_END = 222,         // raw byte after the last node
    PROB_HEADER_BYTES = 4,       // the set code, first byte included
    PROB_ITEM_HEADER_BYTES = 9,  // the header of a server content item
    PROB_SET_CODE_SIZE = 6,
    PROB_TEXT_MARGIN = 16,       // the text stops this far below the buffer's end
};

// The set code of the open problem: up to five characters of the file name,
// upper case, up to the first digit ("DUCK" in the training view).
extern char g_prob_set_code[PROB_SET_CODE_SIZE];

// What a read refused the file for.
enum ProbFault {
    PROB_OK = 0,
    PROB_FAULT_TRUNCATED,      // the file ends inside a section
    PROB_FAULT_HEADER,         // the header holds a letter that marks another kind of file
    PROB_FAULT_CONTRACT,       // tricks needed not 7-13 or strain not 0-4
    PROB_FAULT_OWNER,          // a card owner outside 0-4
    PROB_FAULT_NODE_SLOT,      // a node's slot outside 0-5, above its parent's last child, or taken
    PROB_FAULT_NODE_PARENT,    // no node of the depth before it on the path up, or no root first
    PROB_FAULT_NODE_VALUE,     // a node's card, seat, depth, kind, last child or card code out of range
    PROB_FAULT_NODE_MISSING,   // a node announces a child that never comes
    PROB_FAULT_RULES,          // more rules than the program keeps
    PROB_FAULT_TEXT_LONG,      // the explanation does not end before the text buffer is full
    PROB_FAULT_AUCTION,        // an auction cell that is no call
    PROB_FAULT_NO_MEMORY,
};
// The fault in plain words, for the user's message.
const char *prob_fault_text(int fault);

// Reads a whole problem file (bytes from its first byte on) in the order a
// problem for play is read: declarer South, dummy North, the header skipped
// (header_bytes: 4, or 9 for a server content item; outside an item a
// header byte 'B', 'D' or '[' refuses the file), contract, owners with the
// suit lengths, the tree, the rules, the text steps and the auction. Fills
// the deal state and the trainer's globals and returns PROB_OK; on a fault
// everything it filled is cleared again (nothing half-loaded).
int prob_read_problem(const unsigned char *data, size_t size, int header_bytes);
// Clears what a problem read fills: the tree, the rules, the text steps and
// text, the contract, the owners and suit lengths, the auction.
void prob_discard_problem();
// 1 when the bytes are a problem for play, not a text problem: a text
// problem is plain text and never holds the tree's end marker.
int prob_file_is_binary(const unsigned char *data, size_t size);

// The reading operations work on the bytes prob_read_problem is reading;
// they are kept apart so that tests can drive them on a buffer of their own.
void prob_set_source(const unsigned char *data, size_t size, size_t pos);
// The first fault met since the source was set (PROB_OK none).
int prob_source_fault();
// Reads one node: returns 222 at the end marker, 0 after a node, -1 on a
// fault (the node is not added).
int prob_read_play_node();
// Reads the auction section into the grid, the recorded calls, the dealer,
// the doubling and the auction style.
void prob_read_auction_block();
// Applies a text code to the newest step; fresh 1 first makes that step
// from the one before. Returns the last byte read.
int prob_add_text_step(int code, int fresh);
// The text of step `step` in g_lin_movie_text, [*from, *to): from where the
// step starts (after the last word the step before showed) to where the
// next step starts, the word there kept whole. Step 0 starts at 0. Returns
// the length; 0 (and an empty range) for a step that does not exist.
int prob_step_text_range(int step, int *from, int *to);
// The step as the text panel draws it: the paragraph the step's text starts
// in, from its start to the end of the step, a line break as CR LF, suit
// symbols as '@' and the suit letter, the step codes left out. *new_from
// (when given) is where the step's own text starts in out; the words before
// it were shown by earlier steps. Always NUL-terminated within size;
// returns the length.
int prob_step_display_text(int step, char *out, int size, int *new_from = nullptr);
// Frees every text step.
void prob_free_text_steps();
// The document mode of a problem file: 4 (read as text), or 1 (played
// against the program) in the training views when the set code is a known
// hand type.
void prob_choose_problem_mode();
