// What the bidding-editor link and the explanation box read and do above
// the bidding aids: the auction, the deal's phase and play, the table's
// host, tournaments, checksums, the chat text, colours, suit signs and the
// explanation settings.
#include <cstring>

#include "bidding/conv_editor_link.h"
#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/srv_chat_rules.h"
#include "core/util_safety.h"
#include "lobby/lobby_content_win.h"
#include "lobby/records/lobby_table_predicates.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_checksum.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_help.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_entry_rules.h"

namespace {

// Rounds and seats count from 1, so row 0 and column 0 of the caller's arrays are left untouched
// and the arrays need CONV_ROUNDS + 1 rows and 5 columns.
void read_auction(ConvAuction *a)
{
    for (int round = 1; round <= CONV_ROUNDS; round++)
        for (int seat = 1; seat <= 4; seat++) {
            const AuctionCell c = deal_auction_cell(round, seat);
            a->level[round][seat] = c.level;
            a->kind[round][seat] = c.kind;
        }
    a->start_seat = g_deal_auction_start_seat;
    a->vul_ns = g_deal_vul_ns;
    a->vul_ew = g_deal_vul_ew;
}

// The cell of the next call; after the auction's end, the one after its last call.
void auction_position(int *round, int *seat)
{
    *round = g_deal_auction_round;
    *seat = g_deal_auction_seat;
    // A round of 1 or more is a live auction whose stored position can be used as it is; below 1
    // the position has to be found from the cells.
    if (*round >= 1)
        return;
    *round = 1;
    *seat = g_deal_auction_start_seat;
    // There is no early exit: each filled cell overwrites the result, so the last one decides. A
    // last call at round 3, seat 2 gives round 3, seat 3; at round 3, seat 4 it wraps to round 4,
    // seat 1. An empty auction keeps round 1 and the start seat.
    for (int r = 1; r < DEAL_AUCTION_ROUNDS; r++)
        for (int c = 1; c <= 4; c++) {
            const AuctionCell cell = deal_auction_cell(r, c);
            // Either field marks the cell as used, so a call with level 0 still counts through its
            // kind.
            if (cell.level || cell.kind) {
                *round = c == 4 ? r + 1 : r;
                *seat = c == 4 ? 1 : c + 1;
            }
        }
}

int deal_phase() { return g_deal_phase; }
// Trick and position may be 0 or 1 here; trick 1 with position 2 already gives 0.
int first_card_to_come() { return g_prob_trick_number <= 1 && g_prob_trick_position <= 1; }
// Seat 0 tells the caller that no bidding box is open.
int bidbox_seat() { return g_tbl_bidbox_open ? g_prob_seat_on_turn : 0; }
unsigned long file_checksum(const char *path) { return cfg_file_checksum(path); }

void add_chat_line(const char *line)
{
    if (!g_app_chat_text || !line)
        return;
    // Room is made before the length is measured, since this call may change the text that the new
    // line is appended to.
    srv_chat_make_room(g_app_chat_text, APP_TEXT_BUFFER_SIZE, g_paint_text_line_starts[1], &g_chat_clear_pending);
    // Stopping at size - 1 leaves at least one byte for the copy below, even if the buffer has no
    // terminator.
    const size_t used = strnlen(g_app_chat_text, APP_TEXT_BUFFER_SIZE - 1);
    util_copy_text(g_app_chat_text + used, APP_TEXT_BUFFER_SIZE - used, line);
}

HFONT dialog_font() { return g_cfg_dialog_font; }

// Returns the setting's address, so the caller can both read and change it in place. An index
// outside the list gives null, which has to be checked before use.
int *option(int index)
{
    switch (index) {
    case CONV_OPTION_FUTURE: return &g_cfg_auto_explain_future;
    case CONV_OPTION_YOU: return &g_cfg_auto_explain_you;
    case CONV_OPTION_PARTNER: return &g_cfg_auto_explain_partner;
    case CONV_OPTION_OPPS: return &g_cfg_auto_explain_opps;
    case CONV_OPTION_KIBITZ: return &g_cfg_auto_explain_kibitz;
    case CONV_OPTION_DISPOSITION: return &g_cfg_auto_show_disposition;
    case CONV_OPTION_LENGTH: return &g_cfg_auto_show_length;
    case CONV_OPTION_OUTCOMES: return &g_cfg_auto_show_outcomes;
    default: return nullptr;
    }
}

void header_colours(COLORREF *fill, COLORREF *text)
{
    *fill = g_cfg_bg_mouse_down;
    *text = g_cfg_fg_mouse_down;
}

// Hands out the shared brush handles themselves, so the caller must not delete them.
void vulnerability_brushes(HBRUSH *not_vul, HBRUSH *vul)
{
    *not_vul = g_cfg_brush_not_vul;
    *vul = g_cfg_brush_vul;
}

int pictures_of_cards() { return g_cfg_pictures_of_cards; }

} // namespace

// The order must match ConvEditorWorld: deal_phase, first_card_to_come, bidbox_seat and
// pictures_of_cards have the same signature, and the compiler would accept them in each other's
// place.
extern const ConvEditorWorld g_conv_editor_world = {
    read_auction,
    auction_position,
    deal_phase,
    first_card_to_come,
    bidbox_seat,
    lobby_am_host_of_teaching_table,
    trn_convcard_tourney_id,
    trn_my_table_host,
    trn_my_table_host_name,
    file_checksum,
    lobby_request_card_file,
    add_chat_line,
    cfg_open_help_page,
    dialog_font,
    option,
    header_colours,
    vulnerability_brushes,
    pictures_of_cards,
    paint_suit_sign_size,
    paint_text_out_suit_sign,
};
