// The offline OPTIONS dialog as a new user meets it: opened from the
// toolbar's Options button over the sample deal, the card style, the felt
// and the font changed and applied (the table changes at once), the deal's
// colour picked in the Windows colour chooser, an item of "Online colors"
// recoloured, OK, and everything found again after the program is closed
// and started anew.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/tbl_commands.h"
#include "tests/journeys/user_journey.h"

namespace {

enum {
    PICTURES = 1044, FELT = 1273, TIMES = 1050, APPLY = 1061, DEAL_COLOUR = 1053, ONLINE_COLORS = 1504,
    ITEM_LIST = 1521, EDIT_BACKGROUND = 6, EDIT_FOREGROUND = 7, CLOSE = 1,
    // The Windows colour chooser's basic colour grid (8 x 6).
    BASIC_COLOURS = 720,
};

const COLORREF kDealGreen = RGB(0, 162, 0); // the deal's colour without the felt
const int kStepForward = CMD_STEP_FORWARD;

bool checked(HWND dialog, int id)
{
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool enabled(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    return control && IsWindowEnabled(control);
}

// A click on a check box or radio button until it shows checked as wanted:
// a user who sees nothing happen clicks again.
testing::AssertionResult set_box(UserJourney &user, HWND dialog, int id, bool on)
{
    HWND control = dialog_control(dialog, id, nullptr, nullptr);
    if (!control)
        return testing::AssertionFailure() << "no control " << id;
    for (int attempt = 0; attempt < 3 && checked(dialog, id) != on; ++attempt) {
        testing::AssertionResult ok = user.click_control(control);
        if (!ok)
            return ok;
        UserJourney::wait_until([&] { return checked(dialog, id) == on; }, 2000);
    }
    if (checked(dialog, id) != on)
        return testing::AssertionFailure() << "box " << id << " does not change";
    return testing::AssertionSuccess();
}

testing::AssertionResult press(UserJourney &user, HWND dialog, int id)
{
    HWND control = dialog_control(dialog, id, nullptr, nullptr);
    if (!control)
        return testing::AssertionFailure() << "no button " << id;
    return user.click_control(control);
}

HWND open_options(UserJourney &user)
{
    if (!user.click_toolbar(CMD_OPTIONS))
        return nullptr;
    return user.wait_window("#32770", "Options", 20000);
}

// The part of the main window the program paints (above the toolbar).
RECT table_area(const UserJourney &user, const TestPixels &p)
{
    return RECT{0, 0, p.width(), user.toolbar_top()};
}

int colour_count(const UserJourney &user, COLORREF c)
{
    const TestPixels p = user.shot();
    return count_colour(p, table_area(user, p), c);
}

// The Windows colour chooser that owner opened: a basic colour clicked in
// its grid (column, row), then OK; chosen is the colour the screen showed
// in that cell.
testing::AssertionResult pick_basic_colour(UserJourney &user, HWND owner, int column, int row, COLORREF *chosen)
{
    HWND chooser = user.wait_window("#32770", "Color", 20000);
    if (!chooser)
        return testing::AssertionFailure() << "no colour chooser; windows: " << user.windows();
    if (GetWindow(chooser, GW_OWNER) != owner)
        return testing::AssertionFailure() << "the colour chooser is not owned by the dialog";
    HWND grid = GetDlgItem(chooser, BASIC_COLOURS);
    if (!grid)
        return testing::AssertionFailure() << "the chooser shows no basic colours";
    RECT r;
    GetClientRect(grid, &r);
    const POINT cell = {r.right * (2 * column + 1) / 16, r.bottom * (2 * row + 1) / 12};
    POINT on_screen = cell;
    ClientToScreen(grid, &on_screen);
    testing::AssertionResult ok = user.click(grid, cell);
    if (!ok)
        return ok;
    // What the user sees in the cell clicked, once it stays the same.
    auto seen = [&] {
        HDC screen = GetDC(nullptr);
        const COLORREF c = GetPixel(screen, on_screen.x, on_screen.y);
        ReleaseDC(nullptr, screen);
        return c;
    };
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    COLORREF last = CLR_INVALID;
    int same = 0;
    if (!UserJourney::wait_until([&] {
            const COLORREF now = seen();
            same = now == last && now != face ? same + 1 : 0;
            last = now;
            return same >= 3;
        }, 5000))
        return testing::AssertionFailure() << "the chooser's basic colours are not painted";
    *chosen = last;
    if (!(ok = press(user, chooser, IDOK)))
        return ok;
    if (!UserJourney::wait_until([&] { return !IsWindow(chooser) || !IsWindowVisible(chooser); }, 10000))
        return testing::AssertionFailure() << "the colour chooser stays";
    return testing::AssertionSuccess();
}

// Pixels that differ between two pictures of the same size inside r.
int differing(const TestPixels &a, const TestPixels &b, RECT r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom && y < a.height() && y < b.height(); y++)
        for (int x = r.left; x < r.right && x < a.width() && x < b.width(); x++)
            if (a.at(x, y) != b.at(x, y))
                n++;
    return n;
}

// The profile files of the program folder, read whole.
std::string profiles_text(const UserJourney &user)
{
    std::string all;
    WIN32_FIND_DATAA entry;
    const std::string folder = user.folder().path() + "\\profiles\\";
    HANDLE search = FindFirstFileA((folder + "*.ini").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return all;
    do {
        std::ifstream in(folder + entry.cFileName, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        all += s.str();
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return all;
}

bool saves_colour(const std::string &profiles, const char *item, COLORREF c)
{
    char keys[128];
    snprintf(keys, sizeof keys, "%s_RED=%d\r\n%s_GREEN=%d\r\n%s_BLUE=%d", item, GetRValue(c), item, GetGValue(c),
             item, GetBValue(c));
    return profiles.find(keys) != std::string::npos;
}

HWND open_sample_deal(UserJourney &user)
{
    HWND main = user.start("samples\\corvane_first_deal.lin");
    if (!main)
        return nullptr;
    if (!UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 10000))
        return nullptr;
    user.wait_settled(5000);
    return main;
}

void keep_picture(HWND window, const char *name)
{
    RECT r;
    GetWindowRect(window, &r);
    test_capture_png(r, std::string(CORVANE_SOURCE_DIR) + "/docs/" + name + ".png");
}

} // namespace

// Catches: an Options button that opens nothing offline or not the OPTIONS
// dialog; Apply not changing the table at once (the card style, the felt);
// a diagram colour button not opening the Windows colour chooser owned by
// the dialog, or the chosen colour not shown at once; "Online colors" not
// opening, its edit buttons free before a selection or not freed by a
// click on an item with both colours, its chooser not owned by it; and
// the choices (card style, felt, font, the deal's and the lobby's colours)
// not saved with the profile or not shown again after a restart.
TEST(OptionsDialogJourney, ChangeTheTableAndItsColoursAndFindThemAfterARestart)
{
    UserJourney user("options_dialog");
    ASSERT_TRUE(user.installed());
    ASSERT_NE(nullptr, open_sample_deal(user)) << "the sample deal does not open; windows: " << user.windows();
    const int green_at_start = colour_count(user, kDealGreen);

    HWND options = open_options(user);
    ASSERT_NE(nullptr, options) << "no OPTIONS dialog; windows: " << user.windows();
    RedrawWindow(options, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(user.save("opened"));
    if (user.screen_name() == "1280x1024")
        keep_picture(options, "options_dialog");
    const bool pictures = checked(options, PICTURES);
    ASSERT_TRUE(checked(options, FELT)) << "a new user's table has the felt";

    // The card style: applied, the table shows it at once.
    const TestPixels before_style = user.shot();
    ASSERT_TRUE(set_box(user, options, PICTURES, !pictures));
    ASSERT_TRUE(press(user, options, APPLY));
    EXPECT_TRUE(UserJourney::wait_until([&] {
        const TestPixels now = user.shot();
        return differing(before_style, now, table_area(user, now)) > 20000;
    }, 10000)) << "the card style did not change on the table";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("card_style"));

    // The felt off and Times New Roman: the deal's plain colour at once.
    ASSERT_TRUE(set_box(user, options, FELT, false));
    ASSERT_TRUE(set_box(user, options, TIMES, true));
    ASSERT_TRUE(press(user, options, APPLY));
    EXPECT_TRUE(UserJourney::wait_until([&] { return colour_count(user, kDealGreen) > green_at_start + 20000; },
                                        10000))
        << "the felt did not go (deal green " << green_at_start << " -> " << colour_count(user, kDealGreen) << ")";
    user.wait_settled(5000);

    // The deal's colour in the Windows colour chooser: on the table at once.
    ASSERT_TRUE(UserJourney::wait_until([&] { return enabled(options, DEAL_COLOUR); }, 5000))
        << "\"Deal\" stays grey without the felt";
    ASSERT_TRUE(press(user, options, DEAL_COLOUR));
    COLORREF deal = CLR_INVALID;
    ASSERT_TRUE(pick_basic_colour(user, options, 5, 0, &deal));
    EXPECT_TRUE(UserJourney::wait_until([&] { return colour_count(user, deal) > 20000; }, 10000))
        << "the chosen deal colour is not on the table";
    EXPECT_TRUE(UserJourney::wait_until([&] { return colour_count(user, kDealGreen) < 1000; }, 10000));

    // "Online colors": the first item (the lobby, a background and a text
    // colour) chosen with the mouse, its background recoloured.
    ASSERT_TRUE(press(user, options, ONLINE_COLORS));
    HWND colors = user.wait_window("#32770", "Online colors", 20000);
    ASSERT_NE(nullptr, colors) << "no Online colors dialog; windows: " << user.windows();
    EXPECT_EQ(options, GetWindow(colors, GW_OWNER));
    EXPECT_FALSE(enabled(colors, EDIT_BACKGROUND));
    EXPECT_FALSE(enabled(colors, EDIT_FOREGROUND));
    HWND list = dialog_control(colors, ITEM_LIST, nullptr, nullptr);
    ASSERT_NE(nullptr, list);
    const int row_height = (int)SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    ASSERT_GT(row_height, 0);
    ASSERT_TRUE(user.click(list, {20, row_height / 2}));
    EXPECT_TRUE(UserJourney::wait_until([&] { return enabled(colors, EDIT_BACKGROUND); }, 5000))
        << "the background button stays grey";
    EXPECT_TRUE(enabled(colors, EDIT_FOREGROUND));
    EXPECT_EQ(0, (int)SendMessageA(list, LB_GETCURSEL, 0, 0));
    ASSERT_TRUE(press(user, colors, EDIT_BACKGROUND));
    COLORREF lobby = CLR_INVALID;
    ASSERT_TRUE(pick_basic_colour(user, colors, 2, 1, &lobby));
    RedrawWindow(colors, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("online_colors"));
    if (user.screen_name() == "1280x1024")
        keep_picture(colors, "onlinecolors");
    ASSERT_TRUE(press(user, colors, CLOSE));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(colors) || !IsWindowVisible(colors); }, 10000));

    ASSERT_TRUE(press(user, options, IDOK));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(options) || !IsWindowVisible(options); }, 10000));
    EXPECT_TRUE(user.save("applied"));
    EXPECT_EQ(0u, user.close());

    const std::string profiles = profiles_text(user);
    EXPECT_TRUE(saves_colour(profiles, "DEAL", deal))
        << "the deal's colour " << std::hex << deal << " is not in the profile";
    EXPECT_TRUE(saves_colour(profiles, "LOBBY", lobby))
        << "the lobby's colour " << std::hex << lobby << " is not in the profile";

    // Started anew: the table and the dialog as they were left.
    ASSERT_NE(nullptr, open_sample_deal(user)) << "the sample deal does not open again";
    EXPECT_GT(colour_count(user, deal), 20000) << "the deal's colour is gone after the restart";
    options = open_options(user);
    ASSERT_NE(nullptr, options) << "no OPTIONS dialog after the restart";
    EXPECT_EQ(!pictures, checked(options, PICTURES));
    EXPECT_FALSE(checked(options, FELT));
    EXPECT_TRUE(checked(options, TIMES));
    EXPECT_TRUE(enabled(options, DEAL_COLOUR));
    ASSERT_TRUE(press(user, options, IDCANCEL));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(options) || !IsWindowVisible(options); }, 10000));
    EXPECT_EQ(0u, user.close());
}
