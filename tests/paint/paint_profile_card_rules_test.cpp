// The profile card without windows: its place at the table, in the lobby
// lists and in the dialogs that show it, the level names, the title and the
// profile lines, and the messages the dialogs draw in its place.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "paint/paint_profile_card_rules.h"

namespace {

void expect_rect(const LobbyRect &want, const LobbyRect &got)
{
    EXPECT_EQ(want.left, got.left);
    EXPECT_EQ(want.top, got.top);
    EXPECT_EQ(want.right, got.right);
    EXPECT_EQ(want.bottom, got.bottom);
}

// Catches: a level name read past the seven-entry table for levels 7 and 8
// (or an unknown level), which sanitizers see as an overflow and the card
// shows as the next global's bytes.
TEST(PaintProfileCard, LevelNamesStayInsideTheTable)
{
    static const char names[PROFILE_LEVEL_NAMES][PROFILE_LEVEL_NAME_SIZE] = {
        "Private", "Novice", "Beginner", "Intermediate", "Advanced", "Expert", "World Class"};
    const struct {
        int level;
        const char *want;
    } cases[] = {{0, "Private"}, {3, "Intermediate"}, {6, "World Class"}, {7, ""},
                 {8, ""},        {-1, ""},            {9, ""},            {-40000, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_STREQ(c.want, paint_profile_level_name(names, c.level));
    }
    EXPECT_STREQ("", paint_profile_level_name(nullptr, 2));
}

// Catches: the card not 300 wide at the right edge of the table (6 pixels
// in, 21 in the lobby), not moved to the left edge for the right-hand seat
// or a far kibitzer column, the chat room's 80-pixel drop missing, the
// dialogs not taking the card to their own client area (and TOURNEYREG's
// selected entry 230 lower), the widget dialog's card not centred.
TEST(PaintProfileCard, PlaceAtTheTableAndInDialogs)
{
    ProfileCardFacts table; // at a table, 800 wide
    expect_rect({494, 5, 794, 226}, paint_profile_card_place(table));

    ProfileCardFacts right_seat = table;
    right_seat.seat_slot_right = 1;
    right_seat.hovered_slot_right = 1;
    expect_rect({5, 5, 305, 226}, paint_profile_card_place(right_seat));

    ProfileCardFacts kibitzer = table;
    kibitzer.kibitzer_far_column = 1;
    expect_rect({5, 5, 305, 226}, paint_profile_card_place(kibitzer));

    ProfileCardFacts chat_room = table;
    chat_room.lobby_view = 8;
    expect_rect({479, 85, 779, 306}, paint_profile_card_place(chat_room));

    ProfileCardFacts desk = kibitzer; // a dialog's place wins over the left edge
    desk.dialog = PROFILE_DIALOG_PARTDESK;
    desk.dialog_client_right = 600;
    expect_rect({292, 5, 592, 226}, paint_profile_card_place(desk));

    ProfileCardFacts reg = table;
    reg.dialog = PROFILE_DIALOG_TOURNEYREG;
    reg.dialog_client_right = 500;
    reg.selected_in_reg = 1;
    expect_rect({192, 235, 492, 456}, paint_profile_card_place(reg));

    ProfileCardFacts widget = table;
    widget.widget_open = 1;
    widget.widget_client_width = 520;
    expect_rect({110, 7, 410, 227}, paint_profile_card_place(widget));
}

// Catches: the home and list rules of the lobby: the card at the left when
// the mouse is in the right half, 15 further right otherwise; a list card
// moved below the first rows (369 down, 90 back up in a small window, 20
// left beside the table box) only for rows above the limit; the banner
// rule not taking the card down to the user grid, or changing its height.
TEST(PaintProfileCard, PlaceInTheLobby)
{
    ProfileCardFacts home;
    home.lobby_view = 0;
    home.client_right = 900;
    expect_rect({594, 5, 894, 226}, paint_profile_card_place(home));
    home.mouse_right_half = 1;
    expect_rect({15, 5, 315, 226}, paint_profile_card_place(home));

    // View 1, small window, no small fonts: limit (3 - 2) x 0 + 8 - 1 = 7.
    ProfileCardFacts list;
    list.lobby_view = 1;
    list.client_right = 900;
    list.table_box = 1;
    list.hovered_row = 6;
    expect_rect({559, 284, 859, 505}, paint_profile_card_place(list));
    list.hovered_row = 7;
    expect_rect({579, 5, 879, 226}, paint_profile_card_place(list));
    list.hovered_row = 2;
    list.link_current = 4; // a text link under the mouse: no list rule
    expect_rect({579, 5, 879, 226}, paint_profile_card_place(list));

    ProfileCardFacts banner;
    banner.lobby_view = 3;
    banner.client_right = 900;
    banner.page_layout = 1;
    banner.banner_shown = 1;
    banner.user_grid_top = 200;
    expect_rect({594, 205, 894, 426}, paint_profile_card_place(banner));
    banner.mouse_right_half = 1; // at the left, beside the banner: stays up
    expect_rect({15, 5, 315, 226}, paint_profile_card_place(banner));
}

// Catches: the title colour's order (a seeking unseated staff member is a
// seeker first; a friend who is also listed is a friend), a match player
// not neutral, the away title not winning over the seeking one.
TEST(PaintProfileCard, TitleColourAndText)
{
    ProfilePlayerFacts p;
    EXPECT_EQ(PROFILE_TITLE_NEUTRAL, paint_profile_title_colour(p));
    EXPECT_STREQ("AB050", paint_profile_title_key(p));
    p.listed = 1;
    EXPECT_EQ(PROFILE_TITLE_INVISIBLE, paint_profile_title_colour(p));
    p.enemy = 1;
    EXPECT_EQ(PROFILE_TITLE_ENEMY, paint_profile_title_colour(p));
    p.friend_ = 1;
    EXPECT_EQ(PROFILE_TITLE_FRIEND, paint_profile_title_colour(p));
    p.staff = 1;
    EXPECT_EQ(PROFILE_TITLE_HOST, paint_profile_title_colour(p));
    p.seeking = 1;
    EXPECT_EQ(PROFILE_TITLE_HOST, paint_profile_title_colour(p)); // seated: not a seeker
    p.not_seated = 1;
    EXPECT_EQ(PROFILE_TITLE_SEEKER, paint_profile_title_colour(p));
    EXPECT_STREQ("C0508", paint_profile_title_key(p));
    p.brb = 1;
    EXPECT_STREQ("AB051", paint_profile_title_key(p));
    ProfilePlayerFacts match;
    match.player = 0;
    match.staff = 1;
    EXPECT_EQ(PROFILE_TITLE_NEUTRAL, paint_profile_title_colour(match));
    EXPECT_STREQ("AB057", paint_profile_title_key(match));
}

// Catches: a player without a level shown with detail lines, an ordinary
// member's private name shown to a user who is not staff (or hidden from
// staff), the level line missing for a known level.
TEST(PaintProfileCard, ProfileLines)
{
    const struct {
        int level, status, viewer_staff, first, details;
    } cases[] = {
        {-1, 1, 0, PROFILE_LINE_NO_LEVEL, 0}, {-1, 0, 1, PROFILE_LINE_NO_LEVEL, 1},
        {3, 0, 0, PROFILE_LINE_MEMBER, 0},    {3, 0, 1, PROFILE_LINE_PRIVATE, 1},
        {8, 1, 0, PROFILE_LINE_NAME, 1},      {0, 2, 0, PROFILE_LINE_NAME, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.status << " " << c.viewer_staff);
        ProfilePlayerFacts p;
        p.level = c.level;
        p.status = c.status;
        p.viewer_staff = c.viewer_staff;
        const ProfileLines l = paint_profile_lines(p);
        EXPECT_EQ(c.first, l.first);
        EXPECT_EQ(c.details, l.details);
        EXPECT_EQ(c.details, l.level);
    }
    ProfilePlayerFacts match;
    match.player = 0;
    EXPECT_EQ(PROFILE_LINE_NAME, paint_profile_lines(match).first);
    EXPECT_EQ(0, paint_profile_lines(match).level);
}

// Catches: the dialog messages in the wrong order (the widget first), the
// desk's own-entry text not winning over a typed name, the typed name
// without its fee note, TOURNEYREG's names swapped or its tournament texts
// chosen by the wrong field, a message for a real player.
TEST(PaintProfileCard, DialogMessages)
{
    ProfileMessageFacts widget;
    widget.widget_open = 1;
    widget.partdesk_open = 1;
    widget.widget_client_width = 400;
    widget.widget_client_height = 300;
    ProfileMessage m = paint_profile_message(widget);
    EXPECT_STREQ("AC322", m.keys[0]);
    EXPECT_EQ(PROFILE_NAME_WIDGET, m.name);
    expect_rect({0, 100, 400, 150}, m.box);

    const struct {
        int is_me, flag, on_desk, typed, selected;
        const char *first, *second;
        int fee;
    } desk[] = {
        {1, 0, 0, 1, -1, "AC318", "AC319", 0}, {0, 1, 1, 0, 2, "AC318", "AC319", 0},
        {0, 1, 0, 1, -1, "AC322", nullptr, 1}, {0, 0, 0, 1, 3, "AC320", "AC321", 0},
        {0, 1, 0, 0, -1, "AC301", "AC302", 0},
    };
    for (const auto &c : desk) {
        SCOPED_TRACE(c.first);
        ProfileMessageFacts f;
        f.partdesk_open = 1;
        f.dialog_client_right = 700;
        f.desk_selected_is_me = c.is_me;
        f.desk_flag = c.flag;
        f.own_on_desk = c.on_desk;
        f.desk_name_typed = c.typed;
        f.desk_selected = c.selected;
        m = paint_profile_message(f);
        EXPECT_EQ(1, m.shown);
        expect_rect({392, 75, 692, 156}, m.box);
        EXPECT_STREQ(c.first, m.keys[0]);
        if (c.second)
            EXPECT_STREQ(c.second, m.keys[1]);
        else
            EXPECT_EQ(nullptr, m.keys[1]);
        EXPECT_EQ(c.fee, m.fee_note);
    }

    const struct {
        int player, name1, name2, tourney, a, b;
        const char *key;
        int name;
    } reg[] = {
        {-1, 1, 1, 1, 0, 0, "AC322", PROFILE_NAME_REG1}, {-2, 1, 1, 1, 0, 0, "AC322", PROFILE_NAME_REG2},
        {-1, 0, 1, 1, 0, 0, "AC323", PROFILE_NAME_NONE}, {-2, 1, 0, 1, 0, 4, "AC324", PROFILE_NAME_NONE},
        {-1, 0, 0, 1, 1, 0, "AC309", PROFILE_NAME_NONE}, {-1, 0, 0, 1, 1, 4, "AC308", PROFILE_NAME_NONE},
    };
    for (const auto &c : reg) {
        SCOPED_TRACE(c.key);
        ProfileMessageFacts f;
        f.tourneyreg_open = 1;
        f.dialog_client_right = 700;
        f.player = c.player;
        f.reg_name1 = c.name1;
        f.reg_name2 = c.name2;
        f.tourney = c.tourney;
        f.tourney_field = c.a;
        f.tourney_pairs = c.b;
        m = paint_profile_message(f);
        EXPECT_STREQ(c.key, m.keys[0]);
        EXPECT_EQ(c.name, m.name);
        if (c.name == PROFILE_NAME_NONE)
            expect_rect({395, 195, 695, 276}, m.box);
    }

    ProfileMessageFacts no_tourney;
    no_tourney.tourneyreg_open = 1;
    EXPECT_EQ(0, paint_profile_message(no_tourney).shown);
    ProfileMessageFacts player = widget;
    player.player = 12;
    EXPECT_EQ(0, paint_profile_message(player).shown);
}

// Catches: the table box given to a card asked for from a seat of the table
// list, from the table of a partnership-bidding practice, in a money room,
// under an open pop-up menu or with no list row under the mouse, or refused
// when the row itself (seat 0) is pressed.
TEST(PaintProfileCard, TableBoxOnlyForATableListRow)
{
    const struct {
        const char *name;
        int view, kind, hovered_row, pressed_row, seat_hover, seat_pressed, menu, money;
        int want;
    } cases[] = {
        {"lobby row hovered", 1, 0, 2, -1, -1, -1, 0, 0, 1},
        {"lobby row pressed, no seat", 1, 0, -1, 0, -1, 0, 0, 0, 1},
        {"at a table, its list row", -4, 1, 3, -1, -1, -1, 0, 0, 1},
        {"at a bidding practice", -4, 100, 3, -1, -1, -1, 0, 0, 0},
        {"no row under the mouse", 1, 0, -1, -1, -1, -1, 0, 0, 0},
        {"a seat hovered", 1, 0, 2, -1, 2, -1, 0, 0, 0},
        {"a seat pressed", 1, 0, 2, 2, 0, 3, 0, 0, 0},
        {"pop-up menu open", 1, 0, 2, -1, -1, -1, 1, 0, 0},
        {"money room", 1, 0, 2, -1, -1, -1, 0, 1, 0},
        {"partnership bidding list", 7, 0, 2, -1, -1, -1, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProfileCardFacts f;
        f.lobby_view = c.view;
        f.table_kind = c.kind;
        f.hovered_row = c.hovered_row;
        f.pressed_row = c.pressed_row;
        f.lobby_seat_hover = c.seat_hover;
        f.lobby_seat_pressed = c.seat_pressed;
        f.menu_open = c.menu;
        f.money_room = c.money;
        EXPECT_EQ(c.want, paint_profile_table_box(f));
    }
}

} // namespace
