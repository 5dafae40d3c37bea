// The profile card's window-free decisions (paint_profile_card_rules.h).
#include "paint/paint_profile_card_rules.h"

namespace {

// The list-row rule of the table lists (views 1, 7 and 11): a card asked
// for by one of the first rows goes below the rows so that it hides none of
// them; with the classic layout a seat of the right-hand columns puts it at
// the left.
void place_beside_rows(const ProfileCardFacts &f, int *top, int *bottom, int *right)
{
    // Works on the caller's top, bottom and right only. The left edge is derived from right
    // afterwards, so this has to run before that.
    const int view = f.lobby_view;
    const bool tables_view = view == 1 || (view == 11 && f.tourney_runs);
    // A pressed row wins over the hovered one. With neither, row is -1 and lies below any limit
    // here.
    const int row = f.pressed_row >= 0 ? f.pressed_row : f.hovered_row;
    const int k = (f.wide_client || f.maximized) ? 0 : 1;
    const int s = ((f.small_table_font && view == 1) || (view == 11 && f.tourney_runs)) ? 1 : 0;
    // limit is the number of leading rows that push the card down. With s set it is 9 in a narrow
    // window and 11 in a wide or maximised one; without s it is 8 in both.
    int limit = (3 - 2 * k) * s + 8;
    if (!f.classic_view && !f.small_lobby_font && !f.small_table_font && !f.wide_client &&
        !f.maximized)
        limit -= 1;
    // With the table box in table view this replaces the limit worked out above instead of
    // adjusting it. The result runs from 2 (normal font, not classic) to 4 (small font, classic).
    if (f.table_view && view != 7 && view != -4 && f.table_box && !f.money_room)
        limit = 3 - (f.small_table_font ? 0 : 1) + (f.classic_view ? 1 : 0);
    // Comes after the replacement above, so these extra rows are added to the small limit too: 2
    // becomes 3, and 4 when the window is wide or maximised with the normal font.
    if (!f.classic_view && f.table_view && tables_view) {
        limit += 1;
        if ((f.maximized || f.wide_client) && !f.small_table_font)
            limit += 1;
    }
    // Starting from 5 to 226, the card moves to 374 to 595; the narrow-window correction below
    // then brings it back up to 284 to 505.
    if (row < limit && (f.table_box || f.money_room)) {
        *top += 369;
        *bottom += 369;
        if (!f.wide_client && tables_view && !f.maximized) {
            *top -= 90;
            *bottom -= 90;
        }
        if (f.table_box && !f.classic_view)
            *right -= 20;
    }
    // Separate from the row test, so a card can be moved both down and left. The pressed seat wins
    // over the hovered one, and a right edge of 305 puts the left edge at 5.
    if (!f.table_view && f.classic_view) {
        const int seat = f.lobby_seat_pressed >= 0 ? f.lobby_seat_pressed : f.lobby_seat_hover;
        if (view == 1 || view == 11) {
            const int first_right = (view == 1 && !f.wide_client && f.small_table_font) ? 5 : 3;
            if (seat >= first_right)
                *right = 305;
        } else if (view == 7 && seat >= 2) {
            *right = 305;
        }
    }
}

// True when a dialog or widget has fixed the place; the lobby-only corrections at the end of the
// placement are then skipped.
bool any_dialog(const ProfileCardFacts &f)
{
    return f.dialog != PROFILE_DIALOG_NONE || f.widget_open;
}

} // namespace

// Later rules overwrite earlier ones: lobby views first, then a dialog, then a widget. Keep this
// order when adding a case, because the last assignment decides.
LobbyRect paint_profile_card_place(const ProfileCardFacts &f)
{
    const int view = f.lobby_view;
    // With a client right of 800 the card ends at 794 in view -4 and at 779 in the other views.
    int right = f.client_right - (view == -4 ? 6 : 21);
    int top = PROFILE_CARD_TOP, bottom = PROFILE_CARD_BOTTOM;
    const int home_limit = (f.wide_client || f.small_lobby_font) ? 4 : 3;
    if (f.classic_view && view == 0 && f.home_rows > home_limit)
        right = 315;
    // The card goes to the side away from the mouse, but with a table box it stays at the right
    // wherever the mouse is.
    if ((!f.classic_view && view == 0) || f.page_layout) {
        if (f.mouse_right_half && !f.table_box)
            right = 315;
        else
            right += 15;
    }
    // Only while no text link is under the mouse; over a link the rows do not move the card.
    if ((view == 1 || view == 7 || view == 11) && f.link_current == -1)
        place_beside_rows(f, &top, &bottom, &right);
    if (view == -4 && f.seat_slot_right)
        right = 305;
    if (view == 8) {
        top += 80;
        bottom += 80;
    }
    // Starts again from the constants, so no shift made for a lobby view leaks into a dialog.
    if (f.dialog != PROFILE_DIALOG_NONE) {
        top = PROFILE_CARD_TOP;
        bottom = PROFILE_CARD_BOTTOM;
        right = f.dialog_client_right - 8;
        // The card of the selected entry goes 230 lower, to 235 to 456.
        if (f.dialog == PROFILE_DIALOG_TOURNEYREG && f.selected_in_reg) {
            top += 230;
            bottom += 230;
        }
    }
    // Taken once right is final for the lobby and dialog cases. Code below that changes right has
    // to set left as well.
    int left = right - PROFILE_CARD_WIDTH;
    // Wins over an open dialog. The card is centred: a client width of 500 gives left 100 and
    // right 400.
    if (f.widget_open) {
        top = 7;
        left = (f.widget_client_width - PROFILE_CARD_WIDTH) / 2;
        right = left + PROFILE_CARD_WIDTH;
        bottom = top + 220;
    }
    if (!any_dialog(f) && (f.kibitzer_far_column || (view == -4 && f.hovered_slot_right))) {
        left = 5;
        right = 305;
    }
    // Under the web banner the card would hide the banner: it goes down to
    // the user grid's top.
    if (!any_dialog(f) && f.page_layout && f.banner_shown && top < f.user_grid_top + 5 &&
        right > 400) {
        // The height is taken before top changes, so the card moves without being resized: a grid
        // top of 200 turns 5 to 226 into 205 to 426. Cards at the left, ending at 305 or 315, fail
        // the test on right and stay.
        const int height = bottom - top;
        top = f.user_grid_top + 5;
        bottom = top + height;
    }
    return LobbyRect{left, top, right, bottom};
}

int paint_profile_table_box(const ProfileCardFacts &f)
{
    const bool table_list = f.lobby_view == 1 || (f.lobby_view == -4 && f.table_kind != 100);
    // Seat 0 counts as no seat here, just like -1.
    const bool no_seat = f.lobby_seat_hover < 1 && f.lobby_seat_pressed < 1;
    const bool row = f.hovered_row >= 0 || f.pressed_row >= 0;
    return table_list && no_seat && row && !f.menu_open && !f.money_room ? 1 : 0;
}

const char *paint_profile_level_name(const char (*names)[PROFILE_LEVEL_NAME_SIZE], int level)
{
    // A missing table or a level outside 0 to 6 gives an empty text, never null, so the result can
    // be printed directly. Otherwise it points into the caller's table.
    if (!names || level < 0 || level >= PROFILE_LEVEL_NAMES)
        return "";
    return names[level];
}

// The first match wins: an unseated seeker who is also staff or a friend gets the seeker colour.
int paint_profile_title_colour(const ProfilePlayerFacts &p)
{
    if (p.player == 0)
        return PROFILE_TITLE_NEUTRAL;
    if (p.seeking && p.not_seated)
        return PROFILE_TITLE_SEEKER;
    if (p.staff)
        return PROFILE_TITLE_HOST;
    if (p.friend_)
        return PROFILE_TITLE_FRIEND;
    if (p.enemy)
        return PROFILE_TITLE_ENEMY;
    if (p.listed)
        return PROFILE_TITLE_INVISIBLE;
    return PROFILE_TITLE_NEUTRAL;
}

const char *paint_profile_title_key(const ProfilePlayerFacts &p)
{
    // Away comes before seeking here, while the colour ignores it: an away, unseated seeker has
    // the away text on the seeker colour.
    if (p.player > 0 && p.brb)
        return "AB051";
    if (p.player > 0 && p.seeking && p.not_seated)
        return "C0508";
    if (p.player == 0)
        return "AB057";
    return "AB050";
}

ProfileLines paint_profile_lines(const ProfilePlayerFacts &p)
{
    ProfileLines lines;
    if (p.player == 0) {
        // A match or broadcast player: the seat profile's texts, no level.
        lines.first = PROFILE_LINE_NAME;
        lines.details = 1;
        return lines;
    }
    if (p.level < 0)
        lines.first = PROFILE_LINE_NO_LEVEL;
    else if (p.status == 0)
        lines.first = p.viewer_staff ? PROFILE_LINE_PRIVATE : PROFILE_LINE_MEMBER;
    else
        lines.first = PROFILE_LINE_NAME;
    // A staff viewer gets the details even for an ordinary member or an unknown level. The level
    // line can then be asked for with level -1, for which the level name is empty.
    lines.details = (p.level >= 0 && p.status != 0) || p.viewer_staff;
    lines.level = lines.details;
    return lines;
}

ProfileMessage paint_profile_message(const ProfileMessageFacts &f)
{
    ProfileMessage m;
    // A real player has a card, so the message stays at its defaults, not shown.
    if (f.player >= 1)
        return m;
    if (f.widget_open) {
        m.shown = 1;
        m.box = LobbyRect{0, f.widget_client_height / 3, f.widget_client_width,
                          f.widget_client_height / 2};
        m.keys[0] = "AC322";
        m.name = PROFILE_NAME_WIDGET;
        return m;
    }
    const int r = f.dialog_client_right;
    // The cases are tried from the most specific to the general, ending in a text for every other
    // desk state, so an open PARTDESK shows some message whatever its fields hold.
    if (f.partdesk_open) {
        m.shown = 1;
        m.box = LobbyRect{r - 308, 75, r - 8, 156};
        if (f.desk_selected_is_me || (f.desk_flag == 1 && f.own_on_desk)) {
            m.keys[0] = "AC318";
            m.keys[1] = "AC319";
        } else if (f.desk_name_typed && f.desk_selected == -1) {
            m.keys[0] = "AC322";
            m.name = PROFILE_NAME_DESK;
            m.fee_note = 1;
            // The fee box spans the card's full height, 5 to 226, and so encloses the message box
            // of 75 to 156.
            m.fee_box = LobbyRect{r - 308, 5, r - 8, 226};
        } else if (f.desk_flag == 0) {
            m.keys[0] = "AC320";
            m.keys[1] = "AC321";
        } else {
            m.keys[0] = "AC301";
            m.keys[1] = "AC302";
        }
        return m;
    }
    if (f.tourneyreg_open) {
        const int lower = f.selected_in_reg ? 230 : 0;
        // Set before it is known whether anything is shown; callers have to test shown, not the
        // box.
        m.box = LobbyRect{r - 308, 75 + lower, r - 8, 156 + lower};
        if (f.player == -1 && f.reg_name1) {
            m.shown = 1;
            m.keys[0] = "AC322";
            m.name = PROFILE_NAME_REG1;
        } else if (f.player == -2 && f.reg_name2) {
            m.shown = 1;
            m.keys[0] = "AC322";
            m.name = PROFILE_NAME_REG2;
        } else if (f.tourney) {
            // Also reached for player -1 or -2 when the matching name is empty. The box is
            // replaced by a fixed one that ignores the shift for a selected entry.
            m.shown = 1;
            m.box = LobbyRect{r - 305, 195, r - 5, 276};
            const int a = f.tourney_field, b = f.tourney_pairs;
            m.keys[0] = (a == 0 && b == 0) ? "AC323" : a == 0 ? "AC324" : b == 0 ? "AC309" : "AC308";
        }
        return m;
    }
    return m;
}
