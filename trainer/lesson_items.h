// Items a lesson links to by name: where a name resolves to, whether it may
// be opened and how (a video through the media player, a document through
// the shell, or by its extension: a picture, a sound, a question to reopen,
// another document through the file opener), and the media commands of a
// video. Window-free; lesson_items_win.h opens what these rules allow.
#pragma once

#include <cstddef>

enum {
    LESSON_ITEM_COMMAND = 3008,     // the linked-item command every caller passes
    LESSON_PLAY_BY_EXTENSION = 0,   // play modes (g_lesson_item_play_mode)
    LESSON_PLAY_VIDEO = 1,
    LESSON_PLAY_SHELL = 2,
    LESSON_ITEM_PATH_SIZE = 260,
    LESSON_MCI_TEXT_SIZE = 320,
    LESSON_MCI_ALIAS_MAX = 99999,   // the alias number wraps to 1 after this
};

// Why a name is refused (0: allowed).
enum LessonItemVerdict {
    LESSON_ITEM_OK = 0,
    LESSON_ITEM_REFUSED_EMPTY,
    LESSON_ITEM_REFUSED_NETWORK,    // named by text the server sent
    LESSON_ITEM_REFUSED_PATH,       // a folder, drive, UNC or ".." part, a device name, too long
    LESSON_ITEM_REFUSED_QUOTE,      // a '"' would end the media command's file name
    LESSON_ITEM_REFUSED_TYPE,       // not a document or media kind the shell or player may open
};

// What an item opened by its extension is.
enum LessonItemKind {
    LESSON_ITEM_DOCUMENT = 0,       // another deal, movie or problem document
    LESSON_ITEM_PICTURE,            // .BMP
    LESSON_ITEM_SOUND,              // .WAV
    LESSON_ITEM_QUESTION,           // .BOX: the current question is reopened
};

// Whether the item name may be opened in the play mode. Every mode takes a
// plain file name only (no folder, drive, UNC or ".." part: the item stays
// in the folder it is resolved against). The player and the shell take only
// media and document kinds by an allow-list of extensions, never programs,
// scripts or shortcuts. Text the server sent opens nothing but a picture
// (which only the bounded picture loader reads).
int lesson_item_name_allowed(const char *name, int play_mode, int from_network);
// A short English reason for the log ("" for LESSON_ITEM_OK).
const char *lesson_item_refusal_text(int verdict);
// The kind by the last four characters of the name, letter case ignored.
int lesson_item_kind(const char *name);

// Where an item's name is resolved.
struct LessonItemPlace {
    int online_home;            // online, with the lobby on its home or account page
    int book_problem;           // a book's problem or lesson deal is played
    const char *book_code;      // the open book's code (its folder under "hands")
    const char *current_file;   // the current document's path
};
// The folder of a document path: up to its last '\' (or '/'); "" (the
// working folder) when it has none.
void lesson_document_folder(const char *current_file, char *out, size_t out_size);
// Writes the item's path: "temp\<name>" online on the home or account page, "hands\<code>\<name>"
// in a book's deal, else the name in the current document's folder. False,
// with out "", when the name or the book code is not a plain name or the
// path does not fit.
bool lesson_item_path_for(const LessonItemPlace &place, const char *name, char *out, size_t out_size);
// True when path is folder + '\' + a plain name (folder "" : path is a plain
// name), i.e. the resolved path stays directly inside the folder.
bool lesson_item_path_inside(const char *folder, const char *path);

// The media commands of one video: the previous alias stopped and closed
// (only when there is one, alias > 0), the next alias opened on the path and
// played from the start with a notification.
struct LessonMciCommands {
    int alias;                          // the new alias number
    char stop[32];                      // "" when there was no previous alias
    char close[32];
    char open[LESSON_MCI_TEXT_SIZE];
    char play[48];
};
// False (out cleared) when the path is empty, holds a '"' or a control
// character, or the command would not fit.
bool lesson_mci_commands(int alias, const char *path, LessonMciCommands *out);
// The alias after alias (wrapping to 1 after LESSON_MCI_ALIAS_MAX).
int lesson_next_mci_alias(int alias);
