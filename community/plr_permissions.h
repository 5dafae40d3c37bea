// The host's pending permission requests: who asks to sit or watch at the
// user's own table, in arrival order, each with the message it came in (sent
// back as the answer). Window-free: the list, the reading of the request
// message, the list line's text and the answer bytes. The dialog that shows
// them is community/plr_permissions_win.cpp.
#pragma once

enum {
    PLR_PERM_NAME_SIZE = 12,
    PLR_PERM_ANSWER_SIZE = 12,
    PLR_PERM_ACCEPTED = 2,   // second byte of an accepting answer
    PLR_PERM_REJECTED = 3,   // second byte of a refusing answer
    PLR_PERM_LINE_SIZE = 300,
};

// One pending request.
struct PermissionRequest {
    char name[PLR_PERM_NAME_SIZE];      // the requester's name
    int seat;                           // 1..4, or 0 to watch
    int player;                         // the requester's player number
    char answer[PLR_PERM_ANSWER_SIZE];  // the request message, NUL-ended
    PermissionRequest *next, *previous;
};

extern PermissionRequest *g_plr_perm_first, *g_plr_perm_last;

// Reads MSG_PERMISSION_ASKED (21, sub-code, seat + 1, two player bytes):
// false when the message is shorter than its five bytes.
bool plr_perm_read_asked(const unsigned char *message, int length, int *player, int *seat);
// The pending request of the player, null when none.
PermissionRequest *plr_perm_find(int player);
// A new request at the end of the list: name and message copied with their
// bounds (the message up to its first NUL). Null when no memory is left.
PermissionRequest *plr_perm_append(int player, int seat, const char *name,
                                   const unsigned char *message, int length);
// Unlinks and frees one request of the list.
void plr_perm_unlink(PermissionRequest *request);
// Frees every request (without answering them).
void plr_perm_free_all();
// The answer to send for the request: its message with the second byte set
// to code (PLR_PERM_ACCEPTED or PLR_PERM_REJECTED). Returns the length to
// send (the text and its NUL), 0 when it does not fit.
int plr_perm_answer(const PermissionRequest *request, int code, char *out, int size);
// The list line of the request: the request text, ": " and the name. The
// text is "AF046" in a chat room (lobby view 8), "AF047" with the seat's
// name for a seat, else "AF045"; "To kibitz" when the catalogue lacks it.
void plr_perm_line_text(const PermissionRequest *request, int lobby_view,
                        const char *seat_name, char *out, int size);
