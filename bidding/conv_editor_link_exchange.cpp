// Editor cards through the server (conv_editor_link.h): the user's saved
// card published and uploaded, the cards other players put in use fetched
// and loaded into the side's editor, cards withdrawn, and the feature
// switched on and off.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bidding/conv_card.h"
#include "bidding/conv_editor_link.h"
#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"

namespace {

// Moves bidding cards between the server, the disk and the two sides' editors. A server message
// enters through conv_handle_card_message, which fetches, uploads or drops a card or switches the
// feature. A fetch first looks for a local copy with the right checksum; failing that, it notes
// the request number and target path in the side's link, and conv_take_fetched_card later finds
// the side by that number, stores the file and loads it. Publishing leaves its descriptor in
// g_conv_published_card, which the upload sends along with the card, so publishing has to come
// first.
const ConvEditorWorld &world() { return g_conv_editor_world; }

std::string login() { return srv_player_name(g_net_own_player); }

unsigned long checksum(const char *path)
{
    // An empty path, a missing file and an absent hook all give 0, so callers must read 0 as "no
    // file" and not compare it.
    return path && path[0] && world().file_checksum ? world().file_checksum(path) : 0;
}

void send_text(const std::string &message)
{
    // The length comes from the string and not from a search for NUL, so card bytes that contain
    // NUL go out whole; the + 1 sends the closing NUL too.
    net_send(g_net_connection, message.c_str(), (int)message.size() + 1, 0);
}

std::string client_request(int kind)
{
    // The braces build the string byte by byte: the head is four bytes, and kind is a raw byte,
    // not a digit.
    return std::string{15, 'z', 13, (char)kind};
}

std::string text_of(const char *key)
{
    char t[600] = "";
    lang_text(key, t, sizeof t);
    return t;
}

// One chat line in the chat text's inline codes: the heading in bold, then
// the notice.
void chat_notice(const char *key, int side)
{
    char notice[700] = "";
    lang_format1(text_of(key).c_str(), notice, sizeof notice, text_of(side == 0 ? "A0033" : "A0032").c_str());
    std::string line = "`^\x07^*B" + text_of("AD237") + ":^*N`^\x0f " + notice + " \r ";
    if (world().add_chat_line)
        world().add_chat_line(line.c_str());
    g_tbl_full_repaint = 1;
    tbl_request_repaint(0);
}

// The possible calls' meanings belong to the seat whose bidding box is open.
void free_meanings_of(int side)
{
    // Seat 0 (no box open) would fall to side 1 in the next line, which is why the test below also
    // asks for seat >= 1.
    const int seat = world().bidbox_seat ? world().bidbox_seat() : 0;
    const int seat_side = seat == 1 || seat == 3 ? 0 : 1;
    if (g_tbl_bidbox_open && seat >= 1 && seat_side == side)
        conv_free_extra_explanations();
}

bool seated_or_teaching()
{
    return g_net_own_seat >= 1 || (world().hosts_teaching_table && world().hosts_teaching_table());
}

// A card file's bytes, whole; false when it cannot be read or is larger
// than any card.
bool read_card_file(const char *path, std::string *bytes)
{
    FILE *file = fopen(path, "rb");
    if (!file)
        return false;
    bytes->clear();
    char piece[4096];
    size_t got;
    bool ok = true;
    while ((got = fread(piece, 1, sizeof piece, file)) > 0) {
        // Tested before the append, so the buffer cannot grow past CONV_CARD_MOST however large
        // the file is.
        if (bytes->size() + got > CONV_CARD_MOST) {
            ok = false;
            break;
        }
        bytes->append(piece, got);
    }
    // fread returns 0 at the end of the file and on an error alike; only ferror tells a whole card
    // from a cut one.
    ok = ok && !ferror(file);
    fclose(file);
    return ok;
}

// The system's full form of a path ("..", short names, separators
// resolved); empty when it has none.
std::string full_path(const std::string &path)
{
    char full[MAX_PATH];
    const DWORD n = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    // When the buffer is too small the call returns the size it needs, which is not below sizeof
    // full, so a path that does not fit comes out empty and not cut.
    return n > 0 && n < sizeof full ? std::string(full, n) : std::string();
}

// Writes a fetched card to path, which must lie directly in the user's card
// cache once both are in their full form; the file is made beside it and
// then put in place, so a broken write leaves the old copy.
bool store_fetched_card(const std::string &path, const char *bytes, size_t count)
{
    const std::string folder = conv_card_cache_folder(g_app_folder, login());
    if (folder.empty())
        return false;
    CreateDirectoryA((std::string(g_app_folder) + "\\temp").c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    // The cache folder must be a real directory: a reparse point such as a junction would lead the
    // write to some other place.
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    // The test is made on the system's full form and on the path as given; the first catches short
    // names that the purely textual check cannot resolve.
    const std::string full_folder = full_path(folder), full = full_path(path);
    if (full_folder.empty() || full.empty() || !conv_path_inside(full, full_folder) ||
        !conv_path_inside(path, folder))
        return false;
    const std::string part = full + ".part";
    FILE *f = fopen(part.c_str(), "wb");
    if (!f)
        return false;
    bool ok = count == 0 || fwrite(bytes, 1, count, f) == count;
    // fclose stands first so that the file is closed even after a short write; its result counts
    // because buffered bytes may fail to reach the disk only then.
    ok = fclose(f) == 0 && ok;
    if (!ok || !MoveFileExA(part.c_str(), full.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(part.c_str());
        return false;
    }
    return true;
}

} // namespace

// Number and name must both fit: the number has to be the current host of the user's table and the
// name has to belong to it, so a message about another table changes no card here.
int conv_is_my_table_host(int player, const char *name)
{
    if (!g_net_online || g_lobby_view != -4 || !name || !world().table_host)
        return 0;
    const int host = world().table_host();
    if (host <= 0 || host != player)
        return 0;
    return _stricmp(srv_player_name(host), name) == 0 ? 1 : 0;
}

void conv_handle_card_message(const char *text)
{
    if (!text)
        return;
    // The text is read for at most 4096 bytes. A message the parser refuses comes back as type 0
    // and ends in the default case.
    const ConvCardMessage m = conv_parse_card_message(text, strnlen(text, 4096));
    switch (m.type) {
    case 1:
        if (conv_is_my_table_host(m.host, m.host_name.c_str()))
            conv_fetch_side_card(m.side, m.descriptor.c_str());
        break;
    case 2: conv_upload_card_file(m.request.c_str()); break;
    case 4:
        if (conv_is_my_table_host(m.host, m.host_name.c_str()))
            conv_drop_side_card(m.side, 0);
        break;
    case 5: g_conv_card_feature_on = 1; break;
    case 6:
        g_conv_card_feature_on = 0;
        for (int slot = 0; slot < CONV_EDITOR_SLOTS; slot++)
            if (g_conv_editor_links[slot].process)
                conv_post_editor_command(slot, 1, "");
        break;
    default: break;
    }
}

void conv_publish_saved_card(int choice)
{
    const CardEditorLink &work = g_conv_editor_links[2];
    if (!work.process)
        return;
    // Only a card of the card folders leaves this machine.
    if (!conv_card_path_publishable(work.saved_path, g_app_folder, login()))
        return;
    // Taken afresh from the file, since the checksum in the descriptor is what other clients
    // compare their copies with.
    const unsigned long crc = checksum(work.saved_path);
    if (crc == 0)
        return;
    if (choice == 0 && world().hosts_teaching_table && world().hosts_teaching_table()) {
        SetForegroundWindow(g_tbl_main_window);
        choice = app_message_box(g_tbl_main_window, "Click Yes for NS or No for EW.", "Message",
                                 MB_YESNO | MB_ICONQUESTION) == IDYES
                     ? 1
                     : 2;
    }
    const std::string descriptor = conv_card_descriptor(work.saved_path, g_app_folder, login(), crc);
    if (descriptor.empty())
        return;
    util_copy_text(g_conv_published_card, sizeof g_conv_published_card, descriptor.c_str());
    const int tourney = world().tourney_id ? world().tourney_id() : 0;
    // An event takes the card before any table does. Without an event, a user who is not at a
    // table or neither sits nor teaches there sends it without a side; only the last case names
    // one.
    if (tourney > 0) {
        send_text(client_request(4) + std::to_string(tourney) + "\t" + descriptor);
        return;
    }
    if (g_lobby_view != -4 || !seated_or_teaching()) {
        send_text(client_request(5) + descriptor);
        return;
    }
    // An explicit choice beats the seat. With choice 0 a user in seat 3 publishes for side 0, sent
    // as "N"; if neither settles the side it stays -1 and nothing is sent.
    int side = -1;
    if (choice == 1)
        side = 0;
    else if (choice == 2)
        side = 1;
    else if (g_net_own_seat == 1 || g_net_own_seat == 3)
        side = 0;
    else if (g_net_own_seat == 2 || g_net_own_seat == 4)
        side = 1;
    const int host = world().table_host ? world().table_host() : 0;
    if (host > 0 && side >= 0) {
        const char *name = world().table_host_name ? world().table_host_name() : "";
        send_text(client_request(1) + name + "\t" + (side == 0 ? "N" : "E") + "\t" + descriptor);
    }
}

void conv_upload_card_file(const char *request)
{
    const CardEditorLink &work = g_conv_editor_links[2];
    // Checked again here because the upload is asked for by a later message, and saved_path is
    // read anew at that time.
    if (!request || !conv_card_path_publishable(work.saved_path, g_app_folder, login()))
        return;
    std::string bytes;
    if (!read_card_file(work.saved_path, &bytes))
        return;
    for (const std::string &m : conv_upload_messages(request, g_conv_published_card, work.saved_description, bytes))
        send_text(m);
}

void conv_fetch_side_card(int side, const char *descriptor)
{
    if ((side != 0 && side != 1) || !descriptor)
        return;
    ConvDescriptor d;
    if (!conv_split_descriptor(descriptor, &d))
        return;
    // The checksum only says whether a copy here is current: the card's
    // own place first, then the cache of fetched cards.
    const std::string cached = conv_cached_card_path(d, g_app_folder, login());
    // For a card of another player both entries are the same path, as conv_local_card_path then
    // falls back to the cache.
    for (const std::string &path : {conv_local_card_path(d, g_app_folder, login()), cached}) {
        // A path that does not fit pending_text with its closing NUL would be cut and name a
        // different file.
        if (path.empty() || path.size() >= sizeof g_conv_editor_links[side].pending_text)
            continue;
        const unsigned long crc = checksum(path.c_str());
        // The test for 0 matters: a descriptor with checksum 0 would otherwise match a file that
        // does not exist.
        if (crc != 0 && crc == d.checksum) {
            conv_load_side_card(side, path.c_str());
            return;
        }
    }
    // Fetched cards go into the cache only, whichever folder they name.
    if (cached.empty() || cached.size() >= sizeof g_conv_editor_links[side].pending_text)
        return;
    const int request = world().fetch_card ? world().fetch_card(descriptor) : -1;
    if (request < 0)
        return;
    CardEditorLink &link = g_conv_editor_links[side];
    // A newer fetch replaces the number of an older one, so a late answer to the older request no
    // longer finds this side.
    link.pending_request = request;
    util_copy_text(link.pending_text, sizeof link.pending_text, cached.c_str());
}

int conv_take_fetched_card(long long request, const char *bytes, size_t count)
{
    if (request < 0 || (!bytes && count))
        return 0;
    for (int side = 0; side < 2; side++) {
        CardEditorLink &link = g_conv_editor_links[side];
        if (link.pending_request != request)
            continue;
        // Cleared before the file is stored, so each request is used once, even when storing
        // fails.
        link.pending_request = -1;
        // A copy is needed: conv_load_side_card writes pending_text, and would otherwise be
        // copying the buffer onto itself.
        const std::string path = link.pending_text;
        if (count <= CONV_CARD_MOST && store_fetched_card(path, bytes, count))
            conv_load_side_card(side, path.c_str());
        // 1 means that a side was waiting for this number, not that the card was stored or loaded.
        return 1;
    }
    return 0;
}

void conv_forget_card_fetch(long long request)
{
    for (int side = 0; side < 2; side++)
        if (request >= 0 && g_conv_editor_links[side].pending_request == request)
            g_conv_editor_links[side].pending_request = -1;
}

void conv_load_side_card(int side, const char *path)
{
    if ((side != 0 && side != 1) || !path)
        return;
    CardEditorLink &link = g_conv_editor_links[side];
    util_copy_text(link.pending_text, sizeof link.pending_text, path);
    // A running editor gets the file at once, and the explanations are asked for again since they
    // came from the former card. Without one the path waits in pending_text, marked by pending,
    // while the editor starts.
    if (link.process) {
        conv_post_editor_command(side, 3, link.pending_text);
        conv_request_auction_explanations();
        free_meanings_of(side);
    } else {
        link.pending = 1;
        conv_start_editor(side);
    }
    chat_notice("AN004", side);
}

void conv_drop_side_card(int side, int by_editor)
{
    if (side != 0 && side != 1)
        return;
    CardEditorLink &link = g_conv_editor_links[side];
    const bool runs = link.process != nullptr, starting = link.start_state == 1;
    if (runs || starting || g_conv_side_web_card_name[side][0])
        chat_notice(by_editor ? "AN014" : "AN005", side);
    if (runs) {
        conv_post_editor_command(side, 1, "");
        // The handle is read again after the command and cleared once closed, so it is not closed
        // twice and the side counts as having no editor.
        if (link.process) {
            CloseHandle(link.process);
            link.process = nullptr;
        }
    } else if (starting) {
        // A start under way has no process to close yet; -1 marks it as cancelled.
        link.start_state = -1;
    } else {
        return;
    }
    // The texts of all rounds and seats go first, then the auction is asked for anew, so no
    // meaning from the dropped card stays on show.
    conv_free_call_explanations(-1, -1, -1, -1);
    conv_request_auction_explanations();
    free_meanings_of(side);
    tbl_request_repaint(0);
}
