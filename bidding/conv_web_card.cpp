// The web card events at the table: a card the partner deleted on the web
// pages is dropped for the user's side; a card used or saved there is
// reported back to the server.
#include <windows.h>

#include <string>

#include "bidding/conv_card.h"
#include "bidding/conv_card_world.h"
#include "bidding/conv_web_card_rules.h"
#include "bidding/robot_services.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/res_state.h"
#include "core/srv_state.h"

namespace {

// The name of the user's partner at the table, "" when not seated.
const char *partner_name()
{
    const int own = g_net_own_seat;
    if (own < 1 || own > 4)
        return "";
    const int partner = res_partner_seat(own);
    if (partner < 1 || partner > 4)
        return "";
    return srv_player_name(g_srv_table_seats[partner]);
}

void drop_partner_card(const ConvWebCardEvent &event)
{
    const int side = conv_web_card_drop_side(event, g_lobby_view, g_net_own_seat, partner_name());
    if (side < 0)
        return;
    if (g_conv_card_world.drop_side_card)
        g_conv_card_world.drop_side_card(side, 0);
    // The withdrawn card is no longer the side's: the window shows it gone.
    conv_clear_card(side);
    if (g_conv_card_window && g_conv_shown_card == side)
        conv_show_card(side);
    const char message[6] = {15, 'z', 13, 3, side == 0 ? 'N' : 'E', 0};
    net_send(g_net_connection, message, 6, 0);
}

} // namespace

void conv_handle_web_card_event(const char *text)
{
    const ConvWebCardEvent event = conv_parse_web_card_event(text);
    switch (event.kind) {
    case CONV_WEB_CARD_DELETED: drop_partner_card(event); break;
    case CONV_WEB_CARD_USED:
    case CONV_WEB_CARD_SAVED: {
        const std::string message = conv_web_card_report(event);
        net_send(g_net_connection, message.data(), (int)message.size(), 0);
        break;
    }
    default: break;
    }
}
