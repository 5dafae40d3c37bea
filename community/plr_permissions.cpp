// The host's pending permission requests (plr_permissions.h).
#include "community/plr_permissions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/lang_table.h"
#include "core/net_wire.h"

// Holds the requests in a doubly linked list of heap nodes, oldest first, between these two ends,
// both null while it is empty. A message is read into player and seat, kept with its request as a
// copy, and later sent back from that copy with one byte changed. Nodes leave only through
// plr_perm_unlink, which repairs the ends and frees the memory.
PermissionRequest *g_plr_perm_first, *g_plr_perm_last;

bool plr_perm_read_asked(const unsigned char *message, int length, int *player, int *seat)
{
    if (!message || length < 5)
        return false;
    *seat = net_small_decode(message[2]);
    *player = net_player_bytes_decode(message[3], message[4]);
    return true;
}

PermissionRequest *plr_perm_find(int player)
{
    for (PermissionRequest *r = g_plr_perm_first; r; r = r->next)
        if (r->player == player)
            return r;
    return nullptr;
}

// Does not look for an earlier request of the same player: until the caller unlinks that one,
// plr_perm_find returns it, being nearer the front.
PermissionRequest *plr_perm_append(int player, int seat, const char *name,
                                   const unsigned char *message, int length)
{
    auto *request = static_cast<PermissionRequest *>(calloc(1, sizeof(PermissionRequest)));
    if (!request)
        return nullptr;
    snprintf(request->name, sizeof request->name, "%s", name ? name : "");
    request->seat = seat;
    request->player = player;
    int n = 0;
    // Takes at most 11 bytes, so that a zero left by calloc ends the answer.
    while (message && n < length && n < PLR_PERM_ANSWER_SIZE - 1 && message[n])
        n++;
    if (n)
        memcpy(request->answer, message, (size_t)n);
    request->previous = g_plr_perm_last;
    if (g_plr_perm_last)
        g_plr_perm_last->next = request;
    else
        g_plr_perm_first = request;
    g_plr_perm_last = request;
    return request;
}

void plr_perm_unlink(PermissionRequest *request)
{
    if (!request)
        return;
    if (request->previous)
        request->previous->next = request->next;
    else
        g_plr_perm_first = request->next;
    if (request->next)
        request->next->previous = request->previous;
    else
        g_plr_perm_last = request->previous;
    free(request);
}

void plr_perm_free_all()
{
    // Unlinking moves the first pointer on, so the loop does not read a freed node.
    while (g_plr_perm_first)
        plr_perm_unlink(g_plr_perm_first);
}

int plr_perm_answer(const PermissionRequest *request, int code, char *out, int size)
{
    if (!request || !out)
        return 0;
    const size_t length = strnlen(request->answer, sizeof request->answer);
    // A text below two bytes has no place for the code. A five-byte text needs a size of 6 and
    // returns 6.
    if (length < 2 || (int)length + 1 > size)
        return 0;
    memcpy(out, request->answer, length + 1);
    out[1] = (char)code;
    return (int)length + 1;
}

void plr_perm_line_text(const PermissionRequest *request, int lobby_view,
                        const char *seat_name, char *out, int size)
{
    if (!out || size <= 0)
        return;
    char text[LANG_FORMAT_SIZE] = "To kibitz";
    // The view is tested before the seat: in view 8 a request for seat 2 still gets the chat room
    // text.
    if (lobby_view == 8) {
        lang_text("AF046", text, sizeof text);
    } else if (request && request->seat > 0) {
        char format[LANG_FORMAT_SIZE] = "";
        if (lang_text("AF047", format, sizeof format) >= 0 && format[0])
            lang_format1(format, text, sizeof text, seat_name ? seat_name : "");
    } else {
        lang_text("AF045", text, sizeof text);
    }
    snprintf(out, (size_t)size, "%s: %s", text, request ? request->name : "");
}
