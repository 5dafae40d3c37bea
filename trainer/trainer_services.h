// Offline trainer: the lesson window classes, the problem play tree and the
// book, as start-up and shutdown use them.
#pragma once

#include "movie/deal_open.h" // g_trainer_document_mode, g_lesson_item_path
#include "trainer/lesson_question.h"
#include "trainer/prob_play.h"
#include "trainer/prob_tree.h"


extern int g_trainer_status_shown[4];
extern int g_trainer_list_index; // position in the deal list of the current level
extern int g_trainer_list_last;  // its last position
extern int g_prob_play_count;
extern int g_prob_tricks_remaining;

// Registers "Contents window", "Question box", "Linear box"; non-zero on success.
int lesson_register_window_classes();
void prob_init_stub();
void book_close(int save);

extern int g_prob_has_text;          // 1 when the problem has its own text

// Enters the training-product mode; 1 when a deal file was chosen to open.
int trainer_enter_kestrum_mode();
// 1 when the trainer knows its user (the results and play lines are kept
// under that user).
int trainer_user_id_set();

// Problem play and lesson state the stepping reads.
extern int g_prob_line_present;        // a stored play line was read for the deal
extern int g_prob_line_stopped;        // the stored line may not be replayed further
extern char g_lesson_return_file[100]; // problem document last opened through a lesson link, "" none
// Closes the question box and shows the verdict of the decided problem deal
// ("Correct", "Incorrect" or "Incomplete") in the table's caption.
void prob_finish_deal_verdict();
// Focus to the question box's answer control, else to the table window.
void lesson_focus_answer_control();
// The hand hooks of a text problem's page change (document mode 4): they
// do nothing in this program.
void lesson_highlight_hand_stub(int page, int on);
void lesson_refresh_hand_stub(int page);
// Saves the four seats' hand visibility and turns face-down hands face up
// (restore 0), or puts the saved values back (restore 1).
void lesson_save_seat_controls(int restore);
// Destroys the question box when it is open.
void lesson_close_question_box();
void book_previous_chapter();
void book_next_chapter();
// A card annotation hook that does nothing.
void lesson_annotate_card_stub();
// Shows the open book's contents.
void book_show_contents();
// Before a book is read: lobby problem play on, every chapter emptied.
void book_clear_chapters();
// Reads the book from the bytes after its marker into the open book's
// tables (chapter -1, contents page from its start); 0 and the fault in
// words (why) for a cut or faulty book, which leaves the tables as they were.
int book_read_file(const unsigned char *bytes, size_t length, char *why, size_t why_size);
// Opens the current chapter (g_lobby_deal_index); reset_position 1 starts it
// where the book says.
void book_open_chapter(int reset_position);
// Reopens the current chapter where the last lesson link left it.
void book_return_to_chapter();
// At start-up, the book just opened resumed from its record: the contents
// (page below 0) or the chapter stepped on to page and position.
void book_resume(int chapter, int page, int question, int position);
// Writes the resume record "lastfile" in the program folder; 1 when written.
int book_write_resume_record();

// The after-trick hook of free play: empty.
void prob_after_trick_stub();
