// The texts attached to the steps of a movie organised as a variation list:
// each node's value names the movie part whose commentary belongs to it.
// No annotation window is made in this program, so a step's text is never
// edited in place: storing does nothing and showing runs the movie part.
#pragma once

enum { TBL_STEP_TEXTS = 3000 };

// The start of each step's text in the movie text; step n runs from entry
// n to entry n + 1.
extern int g_tbl_step_text_offsets[TBL_STEP_TEXTS];
extern int g_tbl_annotation_edited;   // 1 after an edited text was stored

// Every offset and the edited flag back to 0.
void tbl_clear_annotation_index();
// Stores the edited text of a step: without an annotation window, nothing.
void tbl_store_annotation_edit(int step);
// Shows the text of a step (movie mode: the current variation value,
// negated for a negative argument) by running its movie part, unless the
// variation cursor walks back or a deal is under way (online or a quiz).
void tbl_show_step_annotation(int step);
// Command 1070 (declared with the command handlers): the current node's
// text again, after showing all hands when a seat was followed in a deal.
void tbl_open_annotation_window();
