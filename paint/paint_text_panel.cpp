// The text panel painter: works out the panel's rectangle, draws its frame,
// the movie's pictures and title box, then lets paint_text_flow lay the
// marked-up text out and carries its operations out with GDI. Every GDI
// object made here is deleted before the call ends; the fonts and brushes
// it only selects belong to their owners.
#include "paint/paint_text_panel.h"

#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/gdi_object.h"
#include "core/lobby_state.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "movie/lin_match.h"
#include "paint/kit/paint_card_cells.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "paint/kit/paint_link_table.h"
#include "paint/paint_question_panel.h"
#include "paint/kit/paint_suit_sign.h"
#include "paint/paint_text_flow.h"
#include "paint/paint_text_panel_rules.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "table/rules/paint_question_targets.h"
#include "table/rules/tbl_layout.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "tourney/match_other_room_rules.h"
#include "tourney/res_panel_win.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

int g_paint_chat_text_mode;
const FlowWordTrace *g_paint_word_trace;
int g_paint_page_text_top;
int g_tbl_deal_list_column_right[4];

namespace {

// An index outside the colour slots gives a default FlowColor rather than reading past the tables,
// so callers can pass a movie's number unchecked.
FlowColor movie_colour(int i)
{
    if (i < 0 || i >= LIN_COLOUR_SLOTS)
        return FlowColor{};
    return FlowColor{(uint8_t)g_lin_colour_red[i], (uint8_t)g_lin_colour_green[i], (uint8_t)g_lin_colour_blue[i]};
}
// A result of 0 means that no height is known: paint_fill_flow_env takes only a height above 0 and
// otherwise keeps the panel's own line height.
int movie_font_pixels(int slot) { return slot >= 0 && slot < LIN_FONT_SLOTS ? g_lin_font_pixels[slot] : 0; }
int movie_font_slot() { return g_lin_font_slot; }
int movie_text_colour() { return g_lin_text_colour; }

COLORREF rgb(const FlowColor &c) { return RGB(c.r, c.g, c.b); }
FlowColor flow_color(COLORREF c) { return FlowColor{GetRValue(c), GetGValue(c), GetBValue(c)}; }

// Turns the layout's font number into a borrowed GDI handle. The result can still be null when the
// painter's font is not made, which is why measuring and drawing go through resolved_font instead
// of calling this directly.
HFONT font_of(int font)
{
    switch (font) {
    case FLOW_FONT_SMALL: return g_paint_font_small;
    case FLOW_FONT_SMALL_BOLD: return g_paint_font_small_bold;
    case FLOW_FONT_SMALL_UNDERLINE: return g_paint_font_small_underline;
    case FLOW_FONT_SMALL_ITALIC: return g_paint_font_small_italic;
    case FLOW_FONT_SUITS: return g_paint_font_suits;
    case FLOW_FONT_CHAT_SMALL: return g_paint_font_chat_small;
    case FLOW_FONT_CHAT_SMALL_UNDERLINE: return g_paint_font_chat_small_underline;
    case FLOW_FONT_CHAT_SUITS: return g_tbl_font_suit_text;
    case FLOW_FONT_CALL: return g_tbl_font_call;
    case FLOW_FONT_SUIT_BIG: return g_tbl_font_suit_big;
    case FLOW_FONT_LIST: return g_tbl_font_list;
    case FLOW_FONT_CHAT: return g_tbl_font_chat;
    default: break;
    }
    // Movie fonts are numbered upwards from FLOW_FONT_MOVIE, so FLOW_FONT_MOVIE + 2 means slot 2.
    // A slot without a made font drops through to the small font.
    if (font >= FLOW_FONT_MOVIE && font < FLOW_FONT_COUNT)
        if (HFONT f = paint_movie_font(font - FLOW_FONT_MOVIE))
            return f;
    return g_paint_font_small;
}

// The font that measures and draws a FlowFont: the same one for both, the
// system's GUI font when the painter's font is not made.
HGDIOBJ resolved_font(int font)
{
    HFONT f = font_of(font);
    return f ? (HGDIOBJ)f : GetStockObject(DEFAULT_GUI_FONT);
}

// What the measuring callbacks get back through their void pointer. It lives on the stack of
// paint_flow_draw, so the callbacks may use it only while paint_text_flow runs.
struct Measure {
    HDC dc;
};

// Width of a run in the font that draw_op will later select for it. The previous font is put back,
// so measuring leaves the DC's selection as it was.
int measure_text(void *ctx, int font, const char *text, size_t length)
{
    HDC dc = static_cast<Measure *>(ctx)->dc;
    if (!length)
        return 0;
    HGDIOBJ old = SelectObject(dc, resolved_font(font));
    SIZE size = {0, 0};
    // The cap at 32767 keeps the conversion from size_t to int in range; a longer run is measured
    // by its first 32767 bytes.
    GetTextExtentPoint32A(dc, text, (int)(length > 0x7fff ? 0x7fff : length), &size);
    SelectObject(dc, old);
    return size.cx;
}

// Selects the font first because the sign is measured in the DC as it stands, and draw_op selects
// the same one before it draws the sign.
int measure_suit(void *ctx, int font, int suit)
{
    HDC dc = static_cast<Measure *>(ctx)->dc;
    HGDIOBJ old = SelectObject(dc, resolved_font(font));
    SIZE size = paint_suit_sign_size(dc, suit);
    SelectObject(dc, old);
    return size.cx;
}

// Reports 0 by 0 for a slot without a picture or when GetObject fails. FLOW_OP_PICTURE reads the
// same bitmap's size, so the room reserved and the area painted agree.
void picture_size(void *, int slot, int *width, int *height)
{
    *width = *height = 0;
    HBITMAP b = paint_movie_picture(slot);
    BITMAP info;
    if (b && GetObject(b, sizeof info, &info)) {
        *width = info.bmWidth;
        *height = info.bmHeight;
    }
}

int toolbar_x(void *, int command) { return tbl_toolbar_button_x(command, 0); }

// FillRect leaves out the right and bottom edges: l = 10 and r = 20 fill the ten columns 10 to 19.
// The brush is never selected into the DC, so it can be deleted straight away.
void fill(HDC dc, int l, int t, int r, int b, COLORREF c)
{
    GdiObject<HBRUSH> brush(CreateSolidBrush(c));
    RECT rc = {l, t, r, b};
    FillRect(dc, &rc, brush.get());
}

// Draws the depth of a box as two slanted strips, one along its top and one along its right side.
// For a box from (10,20) to (110,60) with depth 4, the top strip runs through (10,20), (14,16),
// (114,16) and (110,20), and the right one ends at (114,56) and (110,60).
void shadow(HDC dc, const FlowOp &op)
{
    // For a shadow the corner field holds the depth in pixels, not a rounding as it does for
    // FLOW_OP_BOX.
    const int d = op.corner;
    GdiObject<HBRUSH> brush(CreateSolidBrush(rgb(op.fill)));
    // A pen of the fill colour hides the polygons' outlines, so the two strips join without a
    // visible seam.
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, rgb(op.fill)));
    HGDIOBJ ob = SelectObject(dc, brush.get()), op_ = SelectObject(dc, pen.get());
    const POINT top[4] = {{op.x, op.y}, {op.x + d, op.y - d}, {op.x2 + d, op.y - d}, {op.x2, op.y}};
    const POINT right[4] = {{op.x2, op.y}, {op.x2 + d, op.y - d}, {op.x2 + d, op.y2 - d}, {op.x2, op.y2}};
    Polygon(dc, top, 4);
    Polygon(dc, right, 4);
    // The old objects go back before the brush and pen are destroyed at the end of the scope,
    // because GDI does not delete an object that is still selected.
    SelectObject(dc, ob);
    SelectObject(dc, op_);
}

// Carries out one layout operation. The text and suit cases leave their font and text colour in
// the DC, so each of them sets both before drawing and relies on nothing from the operation
// before. An unknown kind draws nothing.
void draw_op(HDC dc, const FlowOp &op, HBRUSH panel_brush)
{
    switch (op.kind) {
    case FLOW_OP_TEXT:
        SelectObject(dc, resolved_font(op.font));
        SetTextColor(dc, rgb(op.color));
        // The length is passed, so the text needs no terminator. The background shows between the
        // letters because paint_flow_draw has set the transparent mode.
        TextOutA(dc, op.x, op.y, op.text.data(), (int)op.text.size());
        break;
    case FLOW_OP_SUIT:
        SelectObject(dc, resolved_font(op.font));
        SetTextColor(dc, rgb(op.color));
        paint_text_out_suit_sign(dc, op.x, op.y, op.suit);
        break;
    case FLOW_OP_FILL_RECT: fill(dc, op.x, op.y, op.x2, op.y2, rgb(op.fill)); break;
    // Uses the caller's brush instead of a colour of its own, so the area matches the panel's
    // background, which may be the chat brush.
    case FLOW_OP_PANEL_RECT: {
        RECT rc = {op.x, op.y, op.x2, op.y2};
        FillRect(dc, &rc, panel_brush);
        break;
    }
    case FLOW_OP_BOX: {
        GdiObject<HBRUSH> brush(CreateSolidBrush(rgb(op.fill)));
        HGDIOBJ ob = SelectObject(dc, brush.get());
        HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
        // Here corner is the width and height of the rounding ellipse; 0 or less gives square
        // corners.
        if (op.corner > 0)
            RoundRect(dc, op.x, op.y, op.x2, op.y2, op.corner, op.corner);
        else
            Rectangle(dc, op.x, op.y, op.x2, op.y2);
        SelectObject(dc, ob);
        SelectObject(dc, old_pen);
        break;
    }
    case FLOW_OP_SHADOW: shadow(dc, op); break;
    case FLOW_OP_SCORE_PANEL: res_paint_score_panel(dc, op.x, op.y); break;
    // LineTo stops just before its end point, so the pixel at (x2, y2) itself is not drawn.
    case FLOW_OP_LINE: {
        GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, rgb(op.color)));
        HGDIOBJ old = SelectObject(dc, pen.get());
        MoveToEx(dc, op.x, op.y, nullptr);
        LineTo(dc, op.x2, op.y2);
        SelectObject(dc, old);
        break;
    }
    case FLOW_OP_PICTURE:
        if (HBITMAP b = paint_movie_picture(op.slot)) {
            BITMAP info;
            if (GetObject(b, sizeof info, &info)) {
                PaintMemoryDc src(dc, b);
                BitBlt(dc, op.x, op.y, info.bmWidth, info.bmHeight, src.get(), 0, 0, SRCCOPY);
            }
        }
        break;
    case FLOW_OP_TOOLBAR_BUTTON:
        // The suit field picks which of two strips to use, and slot is the pixel offset of the
        // button's picture within it. Without a strip the frames below are still drawn.
        if (HBITMAP strip = tbl_toolbar_picture_strip(op.suit == 1)) {
            PaintMemoryDc src(dc, strip);
            BitBlt(dc, op.x, op.y, op.x2 - op.x, op.y2 - op.y, src.get(), op.slot, 0, SRCCOPY);
        }
        {
            // The grey frame lies just inside the button and the black one a pixel outside it. For
            // a button from x = 100 to 124, grey takes columns 100 and 123 and black takes 99 and
            // 124.
            GdiObject<HBRUSH> grey(CreateSolidBrush(RGB(192, 192, 192)));
            RECT in = {op.x, op.y, op.x2, op.y2};
            FrameRect(dc, &in, grey.get());
            RECT out = {op.x - 1, op.y - 1, op.x2 + 1, op.y2 + 1};
            FrameRect(dc, &out, (HBRUSH)GetStockObject(BLACK_BRUSH));
        }
        break;
    // The slot field chooses between the two bitmaps and their masks. The suit field counts from
    // 0, while the position handed to paint_card starts at 1.
    case FLOW_OP_EMOTICON: {
        HBITMAP b = op.slot ? g_tbl_bmp_enemy : g_tbl_bmp_friend;
        HBITMAP mask = op.slot ? g_tbl_bmp_enemy_trans : g_tbl_bmp_friend_trans;
        if (b)
            paint_card(dc, b, mask, op.x, op.y, op.x2 - op.x, op.y2 - op.y, 2, 1 + op.suit, 0);
        break;
    }
    // A deck setting other than 1 counts as deck 0. The card is drawn at the same global width and
    // height that fill_deal hands to the layout, so the space laid out and the picture agree.
    case FLOW_OP_CARD: {
        const int deck = g_cfg_deck == 1 ? 1 : 0;
        HBITMAP mask = nullptr;
        HBITMAP pic = paint_deck_picture(op.slot ? PAINT_DECK_YELLOW : PAINT_DECK_PLAIN, deck, &mask);
        if (pic)
            paint_card(dc, pic, mask, op.x, op.y, g_deal_card_width, g_deal_card_height,
                       paint_card_x(op.suit, op.rank), paint_card_y(op.suit, op.rank), 1);
        break;
    }
    // Enlarges what is already in the DC to twice its size, keeping its top left corner: 40 by 20
    // pixels at (10,10) become 80 by 40 at (10,10). It therefore has to come after the operations
    // that painted those pixels.
    case FLOW_OP_STRETCH: {
        const int w = op.x2 - op.x, h = op.y2 - op.y;
        if (w > 0 && h > 0)
            StretchBlt(dc, op.x, op.y, 2 * w, 2 * h, dc, op.x, op.y, w, h, SRCCOPY);
        break;
    }
    default: break;
    }
}

bool japanese() { return g_cfg_ui_language == 12; }

// Collects the window and program state that the panel rules need into one value.
// paint_deal_diagram takes it once and reuses it for each pass, so the passes work from the same
// window size and view.
PanelInput panel_input(HWND window, bool chat, bool news)
{
    PanelInput in;
    // This size stands when there is no window to ask.
    RECT client = {0, 0, 800, 600};
    if (window)
        GetClientRect(window, &client);
    in.client_right = client.right;
    in.client_bottom = client.bottom;
    // The toolbar belongs to the table window, so the news window's panel takes no height for it.
    in.toolbar_height = news ? 0 : g_tbl_toolbar_height;
    in.problem_layout = g_lobby_problem_layout == 1;
    in.board_bottom = g_tbl_board_bottom;
    in.chat_mode = chat;
    in.chat_pane_top = chat ? lobby_lower_pane_top() : 0;
    in.online = g_net_online == 1;
    in.maximized = g_tbl_maximized != 0;
    in.wide = g_cfg_wide_client != 0;
    in.lobby_view = g_lobby_view;
    in.view_mode = g_tbl_view_mode;
    in.board_height = tbl_board_height();
    in.deal_list_column_right = g_tbl_deal_list_column_right[0];
    in.page_text_top = g_paint_page_text_top;
    in.news_window = news;
    in.right_panel_kind = lobby_right_panel_kind();
    return in;
}

// Fills both the movie's palette and the chat classes from the settings. For chat text
// paint_fill_flow_env then overwrites the palette, so this has to run before that step.
void fill_colours(FlowEnv &env)
{
    for (int i = 0; i < 10; i++)
        env.colors[i] = movie_colour(i);
    // Keep this equal to the loop's limit and to the bound that paint_fill_flow_env checks before
    // it picks the default colour.
    env.color_count = 10;
    env.chat_colors[0] = flow_color(g_cfg_fg_chat);
    env.chat_colors[1] = flow_color(g_cfg_fg_chat_public);
    env.chat_colors[2] = flow_color(g_cfg_fg_chat_mouse_over);
    env.chat_colors[3] = flow_color(g_cfg_fg_chat_private);
    env.chat_colors[4] = flow_color(g_cfg_fg_chat_logoff);
    env.chat_colors[5] = flow_color(g_cfg_fg_chat_friend);
    env.chat_hover = flow_color(g_cfg_fg_chat_mouse_over);
    env.chat_pressed = flow_color(g_cfg_fg_chat_mouse_down);
    env.chat_url = flow_color(g_cfg_fg_chat_url);
}

// The result pages' hands: each seat's player and the dummy of the room
// shown (the open room on page -40, the closed room on page -41); at pairs
// and IMP tables page -40 names the selected result's players.
void fill_result_page_seats(FlowEnv &env)
{
    // Static, so the names stay in place after the function returns; the next call overwrites
    // them. Entry 0 is unused because seats run from 1 to 4.
    static char names[5][64];
    const int room = g_lobby_view == -41 ? 1 : 0;
    const bool field = g_lobby_view == -40 && (g_net_table_kind == 7 || g_net_table_kind == 8);
    // Position of the board in the match tables: with first board 13, board 17 has index 4. A
    // board outside the match gives an index that the test below rejects.
    const int index = g_deal_board - g_deal_first_board;
    int room_declarer = 0;
    // The room's declarer counts only when a result of 0 or more tricks and a positive number of
    // needed tricks are recorded. Otherwise room_declarer stays 0, which stands for no declarer.
    if (index >= 0 && index < DEAL_MATCH_BOARDS && g_deal_result_tricks[room][index] >= 0 &&
        g_deal_result_tricks_needed[room][index] > 0)
        room_declarer = g_deal_result_declarer[room][index];
    for (int s = 1; s <= 4; s++) {
        if (field)
            res_seat_player_name(s, names[s], sizeof names[s]);
        else
            util_copy_text(names[s], sizeof names[s], lin_player_name(room, s));
        env.room_names[s] = names[s];
        // Dummy is the seat whose partner declares. The test for 1 or more keeps an unknown
        // declarer from matching a seat.
        env.dummy_seats[s] = res_is_dummy_seat(s) || (room_declarer >= 1 && res_partner_seat(s) == room_declarer);
    }
}

// Copies the state of the deal on show into the environment, so the layout can draw hands, auction
// and names from env. The seat arrays are filled from 1 to 4 and entry 0 is left alone.
void fill_deal(FlowEnv &env)
{
    for (int s = 1; s <= 4; s++)
        env.seat_names[s] = g_app_seat_names[s];
    env.rank_letters = g_app_rank_letters;
    env.pictures_of_cards = g_cfg_pictures_of_cards;
    env.card_width = g_deal_card_width;
    env.card_height = g_deal_card_height;
    env.card_step = g_deal_card_step;
    // The sizes come from the destinations, so the global mark tables must be at least as large
    // and have the same layout.
    memcpy(env.prob_suit_marks, g_prob_suit_marks, sizeof env.prob_suit_marks);
    memcpy(env.prob_card_marks, g_prob_card_marks, sizeof env.prob_card_marks);
    // A dealer of 1 to 4 set by the movie replaces the deal's own in the diagram; any other value
    // falls back to it. env.deal_dealer below keeps the deal's dealer in both cases.
    env.diagram_dealer = g_lin_shown_dealer >= 1 && g_lin_shown_dealer <= 4 ? g_lin_shown_dealer : g_deal_dealer;
    env.vul_ns = g_deal_vul_ns;
    env.vul_ew = g_deal_vul_ew;
    env.dealer_hidden = g_tbl_movie_sd_flag == 1;
    env.vul_hidden = g_lin_vul_hidden == 1;
    env.movie_document = g_trainer_document_mode == 2;
    env.board = g_deal_board;
    // Both limits are tested because the layout and the deal each have their own number of rounds;
    // the smaller one decides.
    for (int r = 0; r < FLOW_AUCTION_ROUNDS && r < DEAL_AUCTION_ROUNDS; r++)
        for (int c = 1; c <= 4; c++) {
            env.auction[r][c].level = g_deal_auction_grid[r][c].level;
            env.auction[r][c].strain = g_deal_auction_grid[r][c].kind;
            // The round is tested first, so the explanations are not read for round 21 or later;
            // calls there count as not alerted.
            env.auction[r][c].alerted = r < 21 && g_tbl_call_explanations[r][c][0] != 0;
        }
    env.auction_round = g_deal_auction_round;
    env.auction_seat = g_deal_auction_seat;
    env.auction_start_seat = g_deal_auction_start_seat;
    env.deal_phase = g_deal_phase;
    env.auction_style_rows = g_lin_auction_style;
    env.seat_on_turn = g_prob_seat_on_turn;
    env.followed_seat = g_tbl_followed_seat;
    env.deal_dealer = g_deal_dealer;
    env.own_seat = g_net_own_seat;
    // Without header lines the environment keeps the value it already had.
    if (g_lin_header_count > 0)
        env.board_header = g_lin_header_lines[0];
    for (int s = 1; s <= 4; s++)
        env.table_names[s] = srv_player_name(g_srv_table_seats[s]);
    fill_result_page_seats(env);
    env.red_brush = FlowColor{255, 64, 64};
    env.brush_dummy = flow_color(g_cfg_bg_dummy);
    env.brush_players = flow_color(g_cfg_bg_players);
    env.brush_names = flow_color(g_cfg_bg_names);
    env.brush_auction = flow_color(g_cfg_bg_auction);
}

// The movie's main picture at its place in the panel, at its own size (or,
// with a deal list open, the book picture's size scaled to the window).
void draw_main_picture(HDC dc, const PanelRect &r, const PanelInput &in, bool home)
{
    if (!g_deal_picture || g_trainer_document_mode == 1)
        return;
    // These two lobby views show no main picture when online in view mode 1.
    if (in.online && g_tbl_view_mode == 1 && (g_lobby_view == -10 || g_lobby_view == -11))
        return;
    PanelPictureInput pi;
    pi.left = r.left, pi.top = r.top, pi.right = r.right, pi.bottom = r.bottom;
    pi.width = g_book_picture_width;
    pi.height = g_book_picture_height;
    pi.deal_list_open = g_prob_deal_list_open != 0;
    pi.book_width = g_book_picture_width;
    pi.book_height = g_book_picture_height;
    pi.window_height = in.client_bottom;
    pi.problem_layout = in.problem_layout;
    pi.home_page = home;
    pi.column = g_lin_layout_wb;
    pi.row = g_lin_layout_hb;
    const PanelPicture p = paint_panel_picture(pi);
    // An empty size is the rules' way of saying that there is no place for the picture.
    if (p.width <= 0 || p.height <= 0)
        return;
    PaintMemoryDc src(dc, g_deal_picture);
    // An unscaled picture is copied pixel for pixel; any other size stretches the whole source
    // into the computed rectangle.
    if (p.width == g_book_picture_width && p.height == g_book_picture_height)
        BitBlt(dc, p.x, p.y, p.width, p.height, src.get(), 0, 0, SRCCOPY);
    else
        StretchBlt(dc, p.x, p.y, p.width, p.height, src.get(), 0, 0, g_book_picture_width,
                   g_book_picture_height, SRCCOPY);
}

// The problem title in its raised box; its shadow (of the movie's frame
// depth) in the panel's shadow grey.
void draw_title_box(HDC dc, const PanelRect &r, int line_height, int shadow_grey)
{
    const char *title = g_lin_movie_title;
    if (!title[0])
        return;
    HDC measure_dc = dc;
    // The first font that exists is taken and then used both to measure and to draw, so the box
    // fits the text that goes into it.
    HFONT font = g_tbl_font_title ? g_tbl_font_title : g_paint_font_small_bold;
    if (!font)
        font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    PanelTitleMeasure m;
    struct Ctx {
        HDC dc;
        HFONT font;
    } ctx{measure_dc, font};
    m.ctx = &ctx;
    // The lambda captures nothing and reaches the DC and font through ctx, which must stay alive
    // until paint_panel_title_box has returned.
    m.width = [](void *c, const char *text, int length) {
        Ctx *x = static_cast<Ctx *>(c);
        HGDIOBJ old = SelectObject(x->dc, x->font);
        SIZE s = {0, 0};
        GetTextExtentPoint32A(x->dc, text, length, &s);
        SelectObject(x->dc, old);
        return (int)s.cx;
    };
    const PanelTitleBox box = paint_panel_title_box(title, r.left, r.top, r.right, line_height, m);
    if (!box.drawn)
        return;
    // The shadow is painted before the box, so the box's outline lies on top where they meet. The
    // movie's frame style serves as the depth, and 0 or less means no shadow.
    if (g_lin_frame_style > 0) {
        FlowOp s;
        s.kind = FLOW_OP_SHADOW;
        s.x = box.left, s.y = box.top, s.x2 = box.right, s.y2 = box.bottom;
        s.corner = g_lin_frame_style;
        const uint8_t grey = (uint8_t)shadow_grey;
        s.fill = FlowColor{grey, grey, grey};
        shadow(dc, s);
    }
    HGDIOBJ ob = SelectObject(dc, g_cfg_brush_auction ? (HGDIOBJ)g_cfg_brush_auction : GetStockObject(WHITE_BRUSH));
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
    SelectObject(dc, ob);
    HGDIOBJ of = SelectObject(dc, font);
    // Offset of the raised lettering: a line height of 30 gives 30 / 10 + 1 = 4 pixels.
    const int d = line_height / 10 + 1;
    const int length = (int)strnlen(title, sizeof g_lin_movie_title);
    // The title is drawn twice, first in black and then in white moved up and to the left. The
    // order matters, as the white letters must cover the black ones for the black to look like
    // their shadow.
    for (int pass = 0; pass < 2; pass++) {
        SetTextColor(dc, pass ? RGB(255, 255, 255) : RGB(0, 0, 0));
        if (!box.two_lines) {
            RECT t = {box.left, box.top - line_height / 20, box.right, box.bottom - line_height / 20};
            UINT format = DT_CENTER | DT_WORDBREAK;
            if (japanese()) {
                t = RECT{box.left, box.top + 4, box.right, box.bottom + 4};
                // DT_VCENTER takes effect only together with DT_SINGLELINE, so this form cannot
                // wrap.
                format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
            }
            if (pass) {
                t.top -= d;
                t.bottom -= d;
                // Only the left edge moves, and it moves by twice the offset: centred text shifts
                // by half of that, so with d = 4 the edge moves 8 pixels and the letters 4, the
                // same as upwards.
                t.left -= 2 * d;
            }
            DrawTextA(dc, title, length, &t, format);
        } else {
            RECT t = {box.left, box.top + line_height / 20 + (japanese() ? 4 : 0), box.right, box.bottom};
            if (pass)
                OffsetRect(&t, -d, -d);
            // Both lines share one rectangle, the first held to its top and the second to its
            // bottom. The first takes box.split bytes and the second starts at box.second, so
            // bytes between the two are not drawn.
            DrawTextA(dc, title, box.split, &t, DT_CENTER | DT_TOP | DT_SINGLELINE);
            DrawTextA(dc, title + box.second, length - box.second, &t, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
        }
    }
    SelectObject(dc, of);
}

} // namespace

// The handle is borrowed: callers may select it but must not delete it. The null for a slot out of
// range lets font_of and the start font choice fall back to the small font.
HFONT paint_movie_font(int slot) { return slot >= 0 && slot < 5 ? g_lin_fonts[slot] : nullptr; }
HBITMAP paint_movie_picture(int slot)
{
    return slot >= 0 && slot < DEAL_SLOT_PICTURE_COUNT ? g_lin_slot_pictures[slot].bitmap : nullptr;
}

// Fills what does not depend on the panel's place; the caller still has to set the text, its
// length, the rectangle and the margins. Later steps build on earlier ones: the palette comes
// before the default colour, and the plain line height before a movie font's height replaces it.
void paint_fill_flow_env(FlowEnv &env, int chat, int news)
{
    const bool small_chat = chat && g_cfg_small_chat_font;
    // With g_paint_line_height at 20, small chat text gets lines of 15 while base_line_height
    // stays at 20.
    env.line_height = g_paint_line_height - (small_chat ? 5 : 0);
    env.base_line_height = g_paint_line_height;
    env.table_text_size = TBL_TEXT_SIZE_1;
    env.chat_mode = chat;
    env.news_window = news;
    env.online = g_net_online == 1;
    env.lobby_view = g_lobby_view;
    env.view_mode = g_tbl_view_mode;
    env.tourney_view_letter = g_tbl_tourney_view_letter;
    env.ui_language = g_cfg_ui_language;
    env.chat_codes_plain = chat && (strcmp(g_cfg_language, "FE") == 0 || strcmp(g_cfg_language, "04") == 0);
    env.small_chat_font = g_cfg_small_chat_font;
    env.emoticons = g_cfg_emoticons;
    env.cfg_font = g_cfg_font;
    env.wide_client = g_cfg_wide_client;
    env.deal_list_open = g_prob_deal_list_open;
    env.box_shadow = g_lin_frame_style;
    env.nl_style = g_lin_nl_switch;
    env.result_pages = g_lobby_view < -39;
    env.table_kind = g_net_table_kind;
    fill_colours(env);
    // Has to follow fill_colours, which would otherwise put the movie's palette back.
    if (chat)
        for (FlowColor &c : env.colors)
            c = flow_color(g_cfg_fg_chat); // chat codes outside the chat classes
    env.start_font = small_chat ? FLOW_FONT_CHAT_SMALL : FLOW_FONT_SMALL;
    // Only slots 1 to 4 replace the start font; slot 0, or a font that is not made, leaves the
    // small font. The movie font's pixel height becomes the line height only when it is known.
    if (!chat && movie_font_slot() >= 1 && movie_font_slot() <= 4 && paint_movie_font(movie_font_slot())) {
        env.start_font = FLOW_FONT_MOVIE + movie_font_slot();
        if (movie_font_pixels(movie_font_slot()) > 0)
            env.line_height = movie_font_pixels(movie_font_slot());
    }
    for (int s = 1; s <= 4; s++) {
        env.movie_font_present[s] = paint_movie_font(s) != nullptr;
        env.movie_font_height[s] = movie_font_pixels(s);
    }
    env.default_font_slot = movie_font_slot();
    if (chat)
        env.default_color = flow_color(g_cfg_fg_chat);
    else if (movie_text_colour() >= 0 && movie_text_colour() < 10)
        env.default_color = env.colors[movie_text_colour()];
    // The test for a positive offset comes before the cast, since a negative one would turn into a
    // huge size_t.
    env.text_new_from = !chat && g_lin_new_text_start > 0 ? (size_t)g_lin_new_text_start : 0;
    env.own_name = g_cfg_login_name;
    env.link_hover = news ? g_paint_news_link_hover : g_paint_link_hover;
    env.link_pressed = news ? g_paint_news_link_pressed : g_paint_link_pressed;
    // Outside the news window these are -1, so the table's hover state is not taken for a news
    // link.
    env.news_hover = news ? g_paint_news_link_hover : -1;
    env.news_pressed = news ? g_paint_news_link_pressed : -1;
    env.hover_state = g_tbl_hover_state;
    env.link_pressed_start = g_paint_link_pressed_start;
    env.table_link_count = g_paint_table_link_count;
    // The count as it stands now. After the reset in paint_deal_diagram it is -1; while a bubble
    // prompt is up it is whatever the earlier painting left.
    env.link_base = news ? g_paint_news_link_count : g_paint_link_count;
    env.training_mode = g_lobby_kestrum_mode;
    fill_deal(env);
}

// Layout and drawing are separate steps: paint_text_flow first returns the full list of
// operations, then draw_op carries them out. With draw false the DC is used only for measuring and
// the caller gets the same kind of result without a pixel changed.
FlowResult paint_flow_draw(HDC dc, const FlowEnv &env, HBRUSH panel_brush, bool draw)
{
    Measure measure{dc};
    FlowMetrics metrics;
    metrics.ctx = &measure;
    metrics.text_width = measure_text;
    metrics.suit_width = measure_suit;
    metrics.picture_size = picture_size;
    metrics.toolbar_button_x = toolbar_x;
    // The trace is passed on only when drawing, so a call that merely measures reports no words to
    // the listener.
    FlowResult out = paint_text_flow(env, metrics, draw ? g_paint_word_trace : nullptr);
    if (draw) {
        PaintDcSelection keep(dc);
        const int mode = SetBkMode(dc, TRANSPARENT);
        // The list's order is the painting order, so later operations cover earlier ones, as text
        // does on its box.
        for (const FlowOp &op : out.ops)
            draw_op(dc, op, panel_brush);
        SetBkMode(dc, mode);
    }
    return out;
}

// Runs frame, question panel, pictures, title and text in that order, each drawn over the one
// before. Chat is chosen by g_paint_chat_text_mode and news by the mode argument. With a null DC
// it returns before it changes any state.
void paint_deal_diagram(int mode, HDC dc, HDC, int first_char)
{
    if (!dc)
        return;
    const bool news = mode == PAINT_PANEL_NEWS;
    // From here on the news flag alone tells the two apart, and the mode is treated as the
    // table's.
    if (news)
        mode = PAINT_PANEL_TABLE;
    const bool chat = g_paint_chat_text_mode != 0;
    HWND window = news ? g_lobby_news_window : g_tbl_main_window;
    const bool online = g_net_online == 1;
    const bool result_pages = g_lobby_view < -39;

    // 1. Set-up.
    g_paint_last_view = g_lobby_view;
    PaintDcSelection keep(dc);
    if (online && result_pages && g_cfg_pen_border_wide)
        SelectObject(dc, g_cfg_pen_border_wide);
    // Cleared before the early returns, so no line positions from an earlier painting remain when
    // the text is not painted this time.
    if (chat && first_char == 0)
        g_paint_chat_line_count = 0;
    // Links are collected anew on each painting, so the count goes back to -1 first. While a
    // bubble prompt is up the existing links are kept.
    if (!g_app_bubble_prompt) {
        if (news)
            g_paint_news_link_count = -1;
        else
            g_paint_link_count = -1;
    }

    // 2. The panel, first pass.
    const PanelInput in = panel_input(window, chat, news);
    // This pass gives the outer frame; the text and pictures take their rectangle from a second
    // pass.
    PanelRect r = paint_panel_rect(in, 1);

    // 3. Frame.
    HBRUSH panel_brush = chat ? g_cfg_brush_chat : g_res_panel_brush;
    if (!panel_brush)
        panel_brush = (HBRUSH)GetStockObject(WHITE_BRUSH);
    SelectObject(dc, panel_brush);
    // The frame ends short of the scroll bar. This change and the one for the result pages affect
    // only the frame, because the rectangle is worked out afresh before the text is laid out.
    if (chat && g_lobby_text_scrollbar)
        r.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (online && result_pages) {
        r.top++;
        r.left++;
    }
    const bool home = online && g_lobby_view == 0 && !chat;
    if (home)
        RoundRect(dc, r.left, r.top, r.right, r.bottom, 6, 6);
    else
        Rectangle(dc, r.left, r.top, r.right, r.bottom);

    // 4. The lesson question panel over the frame.
    // Without a question its targets go: nothing stale can be clicked.
    if (mode == PAINT_PANEL_TABLE && !news && !chat) {
        // The panel gets the frame's rectangle as adjusted above, not the text's.
        if (g_tbl_question_shown == 1)
            paint_question_panel(dc, r.left, r.top, r.right, r.bottom);
        else
            paint_clear_answer_targets();
    }

    // 5. Whether the text is painted.
    PanelTextInput ti;
    ti.chat_mode = chat;
    ti.maximized = g_tbl_maximized != 0;
    ti.wide = g_cfg_wide_client != 0;
    ti.chat_scrollbar = g_lobby_text_scrollbar != 0;
    ti.lobby_view = g_lobby_view;
    ti.kestrum_mode = g_lobby_kestrum_mode != 0;
    ti.news_window = news;
    ti.bubble_prompt = g_app_bubble_prompt != 0;
    ti.question_shown = g_tbl_question_shown == 1;
    ti.problem_layout = g_lobby_problem_layout == 1;
    // Leaving here is harmless to the line height, which is lowered only further down.
    if (!paint_panel_text_painted(ti))
        return;

    // 6. The panel, second pass.
    r = paint_panel_rect(in, 2);

    // 7, 8. Font, colour and line height.
    const bool small_chat = chat && g_cfg_small_chat_font;
    // Lowered for the text and raised again at the end, so no return may be placed in between or
    // the global would shrink by 2 with each painting. It comes before paint_fill_flow_env, which
    // reads it: 22 becomes 20 here, and 15 for small chat text.
    g_paint_line_height -= 2;
    int line_height = g_paint_line_height - (small_chat ? 5 : 0);

    // 9. Pictures and the title box, over the third pass of the panel.
    const int shadow_grey = home ? 192 : 224;
    if (!chat) {
        r = paint_panel_rect(in, 2);
        draw_main_picture(dc, r, in, home);
        // In the problem layout a switch of 1 asks for the title box, -1 suppresses it, and any
        // other value shows it only when the movie gave a title.
        if (g_lobby_problem_layout == 1 &&
            (g_lin_tu_switch == 1 || (g_lin_tu_switch != -1 && g_lin_title_given)))
            draw_title_box(dc, r, line_height, shadow_grey);
    }

    // 10, 11. The text.
    const char *text = chat ? g_app_chat_text : g_app_text_buffer_b;
    if (text) {
        FlowEnv env;
        // Comes first because the assignments below complete it and replace some of its values,
        // such as result_pages, which here also requires being online.
        paint_fill_flow_env(env, chat, news);
        env.text = text;
        // The search for the terminator stops at the buffer size, so a full buffer is not read
        // past its end.
        env.length = strnlen(text, APP_TEXT_BUFFER_SIZE);
        // A negative start would become a huge size_t, so it counts as 0.
        env.first_char = first_char > 0 ? (size_t)first_char : 0;
        env.panel_left = r.left;
        env.panel_top = r.top;
        env.panel_right = r.right;
        env.panel_bottom = r.bottom;
        env.left_margin = r.left_margin;
        env.right_margin = r.right_margin;
        env.start_y = r.start_y;
        env.board_height = in.board_height;
        env.client_right = in.client_right;
        env.chat_list_right = in.client_right;
        env.home_page = home;
        env.shadow_grey = shadow_grey;
        env.result_pages = result_pages;
        const FlowResult out = paint_flow_draw(dc, env, panel_brush);
        paint_publish_links(out.links, news);
        // Only a painting from the first character sees every line start, so one that begins
        // further down leaves the line table and the text height as they were.
        if (chat && first_char == 0) {
            // Copies at most as many lines as the global table holds; a line without a recorded
            // height gets y = 0.
            const size_t n = out.chat_line_start.size() < PAINT_CHAT_LINES ? out.chat_line_start.size()
                                                                          : (size_t)PAINT_CHAT_LINES;
            for (size_t i = 0; i < n; i++) {
                g_paint_chat_line_start[i] = out.chat_line_start[i];
                g_paint_chat_line_y[i] = i < out.chat_line_y.size() ? out.chat_line_y[i] : 0;
            }
            g_paint_chat_line_count = (int)n;
            g_paint_chat_lines_full = out.chat_lines_full;
        }
        // Leaves five pixels below the last line: a final y of 300 gives a text height of 305.
        if (first_char == 0)
            g_paint_text_height = out.final_y + 5;
    }

    // 12. End.
    g_paint_line_height += 2;
    SetTextColor(dc, chat ? g_cfg_fg_chat : RGB(0, 0, 0));
}
