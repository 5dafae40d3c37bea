// Opening the items a lesson links to: videos through the media player,
// documents through the shell, pictures, sounds, a question reopened, and
// other documents through the file opener. The rules are in
// lesson_items.h; the media, shell and document calls go through a seam
// that tests replace.
#pragma once

#include <windows.h>

#include "trainer/lesson_items.h"

extern int g_lesson_item_play_mode;     // LESSON_PLAY_*: how the next item opens; reset by the open
extern int g_lesson_mci_alias;          // number of the last video's media alias, 0 none
extern int g_lesson_answer_text_allowed;
// The last item refused or not found, and why (for the log and the tests).
extern int g_lesson_item_verdict;

// The calls an item open makes of the system. Every slot may be null: the
// real call is made then.
struct LessonItemSeam {
    void *ctx;
    // A media command string; notifications go to notify.
    void (*mci_send)(void *ctx, const char *command, HWND notify);
    // The shell's "open" verb on path, shown normally.
    void (*shell_open)(void *ctx, HWND owner, const char *path);
    // Opens path through the file opener (member: the name looked up in the
    // folder's archive); 1 opened, 0 when it is neither in the archive nor
    // on disk.
    int (*open_document)(void *ctx, const char *path, const char *member);
    void (*beep)(void *ctx);
};
// Null restores the real calls.
void lesson_set_item_seam(const LessonItemSeam *seam);

// Opens the item named in g_lesson_item_path (command 3008): as a video
// (play mode 1), with the shell (2), or by its extension (0). Returns 0
// after a video or shell open (the path stays resolved), else 1 with the
// name put back.
int lesson_open_linked_item(int command);
// Turns the name in g_lesson_item_path into its path in place (command
// 3008; other commands change nothing). The path is "" when the name may
// not be resolved.
void lesson_resolve_item_path(int command);
// A wrong answer's clip: opened as a video.
void lesson_open_clip(const char *item);
// A document a movie tag names (another deal, movie or problem file)
// replaces the movie being run, so it opens once the run is over: it is
// queued and command 3008 posted to the table window, whose handler calls
// lesson_open_queued_item. Other items, and any item without a table
// window, open at once. The name was checked when the tag ran.
void lesson_queue_linked_item(const char *name);
void lesson_open_queued_item();
