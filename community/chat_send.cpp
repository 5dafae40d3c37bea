// Sending a typed chat line: the checks that refuse it (with a box), mail,
// the cut into pieces and one message per piece in the recipient's form,
// the attached movie and the away notice. The rules themselves are
// window-free (chat_lines.h); this file reads the session's state.
#include <cstring>
#include <string>

#include "community/chat_lines.h"
#include "community/chat_services.h"
#include "community/plr_predicates.h"
#include "community/plr_table_services.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/movie_lobby_actions.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

char g_chat_mail_names[11];
int g_chat_attach_movie;

namespace {

enum {
    LOBBY_VIEW_AT_TABLE = -4,
    LOBBY_VIEW_CHAT_ROOM = 8,
    CHAT_TO_DIALOG_CHOICE = -40112,
    CHAT_TO_RHO = -40113,
    CHAT_TO_LHO = -40114,
    CHAT_TO_OPPONENTS = -40115,
    TABLE_KIND_TEACHING = 4,
    TABLE_KIND_BIDDING = 100,
    STATUS_STAFF = 2,
};

bool is_player(int p)
{
    return p >= 1 && p < SRV_PLAYER_COUNT;
}

// A warning box with a catalogue text ({1} filled when name is given).
void warn(const char *key, const char *name = nullptr)
{
    char format[1001] = "", text[1001] = "", caption[101] = "Message";
    lang_text(key, format, sizeof format);
    if (name)
        lang_format1(format, text, sizeof text, name);
    else
        util_copy_text(text, sizeof text, format);
    lang_text("AE000", caption, sizeof caption);
    app_message_box(g_tbl_main_window, text, caption, MB_OK | MB_ICONWARNING);
}

const TableRecord *own_table()
{
    return is_player(g_net_own_player) ? g_srv_player_table[g_net_own_player] : nullptr;
}

// The catalogue key of the check that refuses the line to recipient, or
// null when it may go.
const char *refusal(int recipient)
{
    const TableRecord *table = own_table();
    if (g_lobby_view == LOBBY_VIEW_AT_TABLE && g_net_own_seat >= 1 && g_net_own_seat <= 4) {
        const int partner_seat = res_partner_seat(g_net_own_seat);
        const int partner = partner_seat >= 1 && partner_seat <= 4 ? g_srv_table_seats[partner_seat] : 0;
        const bool host_teaches = table && table->type == TABLE_KIND_TEACHING && table->host == partner;
        if (partner != 0 && recipient == partner && g_srv_deal_running == 1 &&
            g_net_table_kind != TABLE_KIND_BIDDING && !lobby_am_host_of_teaching_table() &&
            !trn_chat_partner_allowed() && !host_teaches)
            return "AE097";
    }
    if (is_player(recipient) && !g_chat_mail_names[0] && trn_user_tourney_table_role(recipient) == 2 &&
        !(is_player(g_net_own_player) && g_srv_player_status[g_net_own_player] == STATUS_STAFF) &&
        !trn_may_chat_with_player(recipient))
        return "AE098";
    if (is_player(recipient) && !lobby_money_player_visible(recipient))
        return "AP018";
    return nullptr;
}

ChatSendTarget send_target()
{
    ChatSendTarget to;
    to.own_player = g_net_own_player;
    if (g_srv_current_tourney)
        to.tourney_id = g_srv_current_tourney->id;
    const int room = g_lobby_current_room;
    if (room >= 0 && room < SRV_CLUB_LISTS * SRV_CLUBS_PER_LIST) {
        to.in_room = true;
        to.room_name = g_srv_room_names[room / SRV_CLUBS_PER_LIST][room % SRV_CLUBS_PER_LIST];
    }
    return to;
}

void send_bytes(const std::string &message)
{
    if (!message.empty())
        net_send(g_net_connection, message.data(), static_cast<int>(message.size()), 0);
}

// The player in an opponent's seat gets the line privately, unless the
// seat is empty or holds a robot.
void send_to_seat(int seat)
{
    const TableRecord *table = own_table();
    const int player = table ? table->seat[seat] : 0;
    if (is_player(player) && !plr_is_robot(player))
        chat_send_text(player);
}

} // namespace

void chat_send_text(int recipient)
{
    std::string line = g_deal_input_text;
    const bool mail = g_chat_mail_names[0] != '\0';
    if (!line.empty()) {
        if (!chat_clean_line(line, g_cfg_ui_language, g_cfg_language))
            return;
        if (mail) {
            g_chat_mail_pending = 1;
            send_bytes(chat_build_mail(g_chat_mail_names, line));
            return;
        }
        const ChatSendTarget to = send_target();
        for (const std::string &piece :
             chat_split_line(line, g_cfg_ui_language, g_lobby_view == LOBBY_VIEW_CHAT_ROOM))
            send_bytes(chat_build_message(recipient, piece, to));
    }
    if (mail)
        return;
    if (g_chat_attach_movie == 1) {
        std::string movie;
        if (movie_attached_chat_text(movie))
            send_bytes(chat_build_message(recipient, movie, send_target()));
        g_chat_attach_movie = 0;
    }
    if (is_player(recipient) && g_srv_player_brb[recipient])
        warn("AE099", srv_player_name(recipient));
}

void chat_send_chat_line()
{
    int recipient = g_chat_recipient;
    if (const char *key = refusal(recipient)) {
        g_chat_attach_movie = 0;
        // A mail to the partner was already being waited for: the dialog
        // and the main window come back before the refusal is shown.
        if (g_net_wait_kind == 90 && std::strcmp(key, "AE097") == 0) {
            net_release_wait(90);
            if (g_chat_dialog)
                EnableWindow(g_chat_dialog, TRUE);
            if (g_tbl_main_window)
                EnableWindow(g_tbl_main_window, TRUE);
        }
        warn(key);
        return;
    }
    if (g_chat_attach_movie != 1 && !g_deal_input_text[0])
        return;
    if (recipient == CHAT_TO_DIALOG_CHOICE)
        recipient = CHAT_TO_HERE;
    if (recipient >= CHAT_TO_STAFF) {
        chat_send_text(recipient);
        return;
    }
    const int own = g_net_own_seat >= 1 && g_net_own_seat <= 4 ? g_net_own_seat : 1;
    if (recipient == CHAT_TO_LHO || recipient == CHAT_TO_OPPONENTS)
        send_to_seat(own == 4 ? 1 : own + 1);
    if (recipient == CHAT_TO_RHO || recipient == CHAT_TO_OPPONENTS)
        send_to_seat(own == 1 ? 4 : own - 1);
}
