// The training product as a new user starts it: the program's "Kestrum"
// start ("/kestrum" on its command line, as the product's shortcut gives
// it) opens the training deals of the middle level from the deals that
// ship beside the program, with the hand types read, and closes cleanly.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/journeys/contents_journey_steps.h"
#include "tests/journeys/user_journey.h"

namespace {

bool log_has(const UserJourney &user, const std::string &what)
{
    return user.debug_log().find(what) != std::string::npos;
}

std::string caption_of(HWND window)
{
    char text[200] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

// The contents page's title in English, as the user reads it in the caption.
const char k_contents_title[] = "Kestrum 2000 - Table of Contents";

} // namespace

// Catches: the training-product start not reachable from the command line
// (the LOGIN dialog or an open-file attempt on "/kestrum" in its place);
// the shipped deals not installed where the mode looks (an empty list and a
// beep); the hand types not read from the installed "HTYPES."; the main
// window not shown for the contents page, or its caption naming the
// demonstration movie's file in place of the page's title; the pane under
// the contents page of a wide window left black (never painted); the
// program not ending cleanly.
TEST(KestrumJourney, StartTheTrainingDealsFromTheProductsShortcut)
{
    UserJourney user("kestrum");
    ASSERT_TRUE(user.installed());
    HWND main = user.start("/kestrum");
    ASSERT_NE(nullptr, main) << "no main window " << user.windows();
    ASSERT_TRUE(UserJourney::wait_until([&] { return log_has(user, "Deal list of level 3: 4 deals"); }, 10000))
        << user.debug_log();
    EXPECT_TRUE(log_has(user, "Hand types: 3"));
    EXPECT_TRUE(log_has(user, "Training deals: level 3, 4 deals"));
    EXPECT_FALSE(log_has(user, "/kestrum")) << "the switch was taken for a file";
    EXPECT_EQ(nullptr, user.wait_window("#32770", "Log in", 500)) << "the LOGIN dialog came in place of the deals";
    EXPECT_TRUE(IsWindowVisible(main));
    user.wait_settled(5000);
    // The demonstration movie under the page names no file in the caption.
    EXPECT_EQ(k_contents_title, caption_of(main));
    EXPECT_TRUE(user.save("contents"));
    EXPECT_TRUE(contents_steps::pane_under_page_painted(main, user.shot()));
    EXPECT_EQ(0u, user.close());
}

namespace {

// A place the contents page published on the main window after its paint
// (a MAKELONG of two numbers; 0 when not drawn).
LPARAM contents_place(HWND main, const char *name)
{
    return (LPARAM)(INT_PTR)GetPropA(main, name);
}

size_t count_of(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

HWND child_of_class(HWND parent, const char *cls)
{
    struct Find {
        const char *cls;
        HWND found;
    } find = {cls, nullptr};
    EnumChildWindows(parent, [](HWND w, LPARAM p) CALLBACK -> BOOL {
        Find *f = (Find *)p;
        char name[32] = "";
        GetClassNameA(w, name, sizeof name);
        if (_stricmp(name, f->cls) == 0 && IsWindowVisible(w)) {
            f->found = w;
            return FALSE;
        }
        return TRUE;
    }, (LPARAM)&find);
    return find.found;
}

// Rows of the text pane under the contents page that hold dark (text)
// pixels, between the level buttons' end and the toolbar: a row of the
// pane's frame (dark across) is not counted, nor its edges and divider (a
// pixel or two a row).
int pane_text_rows(HWND main)
{
    const LPARAM four = contents_place(main, "contents.level4"), five = contents_place(main, "contents.level5");
    if (!four || !five)
        return -1;
    const int pitch = (int)HIWORD(five) - (int)HIWORD(four);
    const TestPixels shot = test_client_pixels(main);
    if (shot.width() < 40 || pitch <= 0)
        return -1;
    int rows = 0;
    for (int y = (int)HIWORD(five) + pitch * 3 / 4; y < shot.height() - 45; y++) {
        int dark = 0;
        for (int x = 10; x < shot.width() - 10; x++) {
            const COLORREF c = shot.at(x, y);
            if (c != CLR_INVALID && GetRValue(c) < 80 && GetGValue(c) < 80 && GetBValue(c) < 80)
                dark++;
        }
        if (dark >= 4 && dark < (shot.width() - 20) / 2)
            rows++;
    }
    return rows;
}

// The client point of entry `item` of the list, from the page's places:
// the column whose first entry is the last one not after it.
bool entry_point(HWND main, int item, POINT *at)
{
    const LPARAM rows = contents_place(main, "contents.rows");
    if (!rows)
        return false;
    int best = -1, first = 0;
    for (int c = 0; c <= 12; c++) {
        char name[32];
        snprintf(name, sizeof name, "contents.column%d", c);
        const LPARAM col = contents_place(main, name);
        if (col && (int)HIWORD(col) <= item && (int)HIWORD(col) >= first) {
            best = (int)LOWORD(col);
            first = (int)HIWORD(col);
        }
    }
    if (best < 0)
        return false;
    *at = POINT{best, (int)LOWORD(rows) + (item - first) * (int)HIWORD(rows)};
    return true;
}

} // namespace

// Catches: the user's id typed on the page not taken (no result kept for
// the deal); level 3's button or the list's row not opening the deal the
// user clicked (another deal, or the page staying); the play's verdict not
// written as the user's play line of 58 bytes; the Contents button not
// leading back to the page; the page's list not showing the deal's new
// result (the list not rebuilt, or its status not read from the line); the
// caption naming the demonstration movie in place of the page's title; the
// played deal's explanation left in the pane under the page.
TEST(KestrumJourney, PlayADealFromTheContentsAndSeeItsResultInTheList)
{
    UserJourney user("kestrum_play");
    ASSERT_TRUE(user.installed());
    HWND main = user.start("/kestrum");
    ASSERT_NE(nullptr, main) << "no main window " << user.windows();
    ASSERT_TRUE(UserJourney::wait_until([&] { return log_has(user, "Training deals: level 3, 4 deals"); }, 10000))
        << user.debug_log();
    user.wait_settled(5000);
    ASSERT_TRUE(UserJourney::wait_until([&] { return contents_place(main, "contents.level3") != 0; }, 5000))
        << "the page published no level buttons";

    // The user's id in the page's edit, then level 3's button.
    HWND edit = child_of_class(main, "Edit");
    ASSERT_NE(nullptr, edit) << "no user-id edit on the page";
    ASSERT_TRUE(user.fill_field(edit, "AB7"));
    const size_t lists = count_of(user.debug_log(), "Deal list of level 3: 4 deals");
    const LPARAM level3 = contents_place(main, "contents.level3");
    ASSERT_TRUE(user.click(main, POINT{(short)LOWORD(level3), (short)HIWORD(level3)}));
    ASSERT_TRUE(UserJourney::wait_until(
        [&] { return count_of(user.debug_log(), "Deal list of level 3: 4 deals") > lists; }, 5000))
        << user.debug_log();
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("level3"));

    // By name the level lists M-1, C-1, C-2, C-12: C-1 is the second row.
    POINT row;
    ASSERT_TRUE(UserJourney::wait_until([&] { return entry_point(main, 1, &row); }, 5000));
    ASSERT_TRUE(user.click(main, row));
    ASSERT_TRUE(UserJourney::wait_until([&] { return log_has(user, "Deal C-1 of level 3"); }, 10000))
        << user.debug_log();
    ASSERT_TRUE(UserJourney::wait_until([&] { return problem_cards(user.debug_log()).size() >= 1; }, 15000))
        << "the program did not lead";

    // Dummy's club, East's answer, South's club: the defence takes its
    // trick, and a click on the felt gives the verdict.
    ASSERT_TRUE(user.type("C2"));
    ASSERT_TRUE(user.key(VK_RETURN));
    ASSERT_TRUE(UserJourney::wait_until([&] { return problem_cards(user.debug_log()).size() >= 3; }, 15000));
    bool played = false;
    for (int attempt = 0; attempt < 6 && !played; attempt++) {
        user.wait_settled(3000);
        ASSERT_TRUE(user.type("C3"));
        ASSERT_TRUE(user.key(VK_RETURN));
        played = UserJourney::wait_until([&] { return problem_cards(user.debug_log()).size() >= 4; }, 3000);
    }
    ASSERT_TRUE(played) << "South's club was not played";
    bool decided = false;
    for (int attempt = 0; attempt < 6 && !decided; attempt++) {
        user.wait_settled(3000);
        ASSERT_TRUE(user.click(main, {3, 150}));
        decided = UserJourney::wait_until([&] { return log_has(user, "Problem verdict: "); }, 3000);
    }
    ASSERT_TRUE(decided) << "no verdict";
    EXPECT_TRUE(log_has(user, "Problem verdict: Incorrect"));
    // The verdict's text waits for a click; the user reads it and clicks on.
    user.wait_settled(3000);
    ASSERT_TRUE(user.click(main, {3, 150}));
    user.wait_settled(3000);

    // Back to the contents with the toolbar's Contents button.
    const size_t before = count_of(user.debug_log(), "Training deals: level 3");
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(1076); }, 5000)) << "no Contents button";
    ASSERT_TRUE(user.click_toolbar(1076));
    ASSERT_TRUE(UserJourney::wait_until(
        [&] { return count_of(user.debug_log(), "Training deals: level 3") > before; }, 10000))
        << user.debug_log();
    const std::string line = user.folder() / "LINES\\3\\SQZ3.AB7";
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(GetFileAttributesExA(line.c_str(), GetFileExInfoStandard, &data)) << line << "\n" << user.debug_log();
    EXPECT_EQ(58u, data.nFileSizeLow);
    EXPECT_TRUE(log_has(user, "Deal list row 1: C-1  Incorrect")) << user.debug_log();
    user.wait_settled(5000);
    // Back on the page: its title, not the demonstration movie's file and
    // board, and no text of the deal just played left in the pane under it.
    EXPECT_EQ(k_contents_title, caption_of(main));
    EXPECT_EQ(0, pane_text_rows(main)) << "the played deal's explanation stays under the page";
    EXPECT_TRUE(user.save("after_play"));
}
