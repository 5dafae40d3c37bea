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

const ConvEditorWorld &world() { return g_conv_editor_world; }

std::string login() { return srv_player_name(g_net_own_player); }

unsigned long checksum(const char *path)
{
    return path && path[0] && world().file_checksum ? world().file_checksum(path) : 0;
}

void send_text(const std::string &message)
{
    net_send(g_net_connection, message.c_str(), (int)message.size() + 1, 0);
}

std::string client_request(int kind)
{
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
    const int seat = world().bidbox_seat ? world().bidbox_seat() : 0;
    const int seat_side = seat == 1 || seat == 3 ? 0 : 1;
    if (g_tbl_bidbox_open && seat >= 1 && seat_side == side)
        conv_free_extra_explanations();
}

bool seated_or_teaching()
{
    return g_net_own_seat >= 1 || (world().hosts_teaching_table && world().hosts_teaching_table());
}

} // namespace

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
    if (tourney > 0) {
        send_text(client_request(4) + std::to_string(tourney) + "\t" + descriptor);
        return;
    }
    if (g_lobby_view != -4 || !seated_or_teaching()) {
        send_text(client_request(5) + descriptor);
        return;
    }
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
    if (!request || !conv_card_path_publishable(work.saved_path, g_app_folder, login()))
        return;
    FILE *file = fopen(work.saved_path, "rb");
    if (!file)
        return;
    const std::string head = std::string(request) + "\t" + g_conv_published_card + "\t";
    std::string start = std::string{15, 'z', 13, 2, 2} + head +
                        (work.saved_description[0] ? work.saved_description : "No description available");
    send_text(start);
    static char piece[CONV_PIECE_BYTES + 1];
    for (;;) {
        const size_t got = fread(piece, 1, CONV_PIECE_BYTES, file);
        piece[got] = 0;
        const size_t length = strnlen(piece, got);
        if (got > 0)
            send_text(std::string{15, 'z', 13, 2, 3} + head + std::to_string(length) + "\t" +
                      std::string(piece, length));
        if (got < CONV_PIECE_BYTES)
            break;
    }
    fclose(file);
    send_text(std::string{15, 'z', 13, 2, 4} + std::string(request) + "\t" + g_conv_published_card);
}

void conv_fetch_side_card(int side, const char *descriptor)
{
    if ((side != 0 && side != 1) || !descriptor)
        return;
    ConvDescriptor d;
    if (!conv_split_descriptor(descriptor, &d))
        return;
    const std::string path = conv_local_card_path(d, g_app_folder, login());
    if (path.size() >= sizeof g_conv_editor_links[side].pending_text)
        return;
    if (checksum(path.c_str()) == d.checksum) {
        conv_load_side_card(side, path.c_str());
        return;
    }
    const int request = world().fetch_card ? world().fetch_card(descriptor) : -1;
    if (request < 0)
        return;
    CardEditorLink &link = g_conv_editor_links[side];
    link.pending_request = request;
    util_copy_text(link.pending_text, sizeof link.pending_text, path.c_str());
}

void conv_load_side_card(int side, const char *path)
{
    if ((side != 0 && side != 1) || !path)
        return;
    CardEditorLink &link = g_conv_editor_links[side];
    util_copy_text(link.pending_text, sizeof link.pending_text, path);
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
        if (link.process) {
            CloseHandle(link.process);
            link.process = nullptr;
        }
    } else if (starting) {
        link.start_state = -1;
    } else {
        return;
    }
    conv_free_call_explanations(-1, -1, -1, -1);
    conv_request_auction_explanations();
    free_meanings_of(side);
    tbl_request_repaint(0);
}
