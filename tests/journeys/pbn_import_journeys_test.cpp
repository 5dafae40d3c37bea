// PBN journeys: a user opens a PBN file as Corvane's command-line file and
// from the LOGIN dialog's Open button, and sees its first deal on the table
// (the movie written beside the file; a second import kept apart from the
// first and told); a PBN file of 500 boards opens and steps to its last.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/user_journey.h"

namespace {

// North AKT QJ9 8765 432, East QJ9 AKT 432 8765, South 8765 432 AKT QJ9,
// West 432 8765 QJ9 AKT; North deals, North-South vulnerable.
const char k_deal[] = "N:AK10.QJ9.8765.432 QJ9.AKT.432.8765 8765.432.AK10.QJ9 432.8765.QJ9.AKT";
const char k_md[] = "md|3S8765H432DAKTCQJ9,S432H8765DQJ9CAKT,SAKTHQJ9D8765C432|sv|n|";

std::string board(int n, bool play)
{
    std::string t = "[Event \"Club Night\"]\r\n[Board \"" + std::to_string(n) + "\"]\r\n";
    t += "[West \"Wendy\"]\r\n[North \"Nora\"]\r\n[East \"Ed\"]\r\n[South \"Sam\"]\r\n";
    t += "[Dealer \"N\"]\r\n[Vulnerable \"NS\"]\r\n[Deal \"" + std::string(k_deal) + "\"]\r\n";
    if (!play)
        return t + "[Contract \"Pass\"]\r\n[Auction \"N\"]\r\nPass Pass Pass Pass\r\n\r\n";
    t += "[Declarer \"E\"]\r\n[Contract \"3NT\"]\r\n[Result \"9\"]\r\n";
    t += "[Auction \"N\"]\r\nPass 1NT Pass 3NT {The ten is written 10 in North's spades.}\r\nPass Pass Pass\r\n";
    t += "[Play \"S\"]\r\nDA D9 D5 D2\r\n\r\n";
    return t;
}

std::string text_of(HWND window)
{
    char text[1000] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

// The table shows a deal: felt, and card faces (near-white pixels) on it,
// counted on every other pixel of every other row above the table's edge.
bool cards_on_felt(UserJourney &user, int *felt_out = nullptr, int *white_out = nullptr)
{
    const TestPixels shot = user.shot();
    const int bottom = user.table_bottom();
    int felt = 0, white = 0;
    for (int y = 0; y < bottom && y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const COLORREF c = shot.at(x, y);
            felt += GetGValue(c) > 70 && GetRValue(c) < 40 && GetBValue(c) < 40;
            white += GetRValue(c) > 235 && GetGValue(c) > 235 && GetBValue(c) > 235;
        }
    if (felt_out)
        *felt_out = felt;
    if (white_out)
        *white_out = white;
    return felt > 10000 && white > 2000;
}

} // namespace

// Catches: a PBN file on the command line or chosen in the open dialog
// answered "not available"; the movie not written beside it or not shown
// (no cards on the table, the caption not naming the movie and board 1);
// the first movie written over by the second import, or the user not told
// where the second one went.
TEST(PbnJourney, OpenAPbnFileFromTheCommandLineAndFromTheLoginDialog)
{
    UserJourney user("pbn_open");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(CreateDirectoryA((user.folder() / "deals").c_str(), nullptr));
    const std::string pbn = user.folder() / "deals\\club.pbn";
    write_file(pbn, board(1, true));

    ASSERT_NE(nullptr, user.start("deals\\club.pbn"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("club.lin - Board 1") != std::string::npos; },
                                        15000))
        << "the PBN file did not open as a movie: " << user.caption() << "; windows: " << user.windows();
    user.wait_settled(5000);
    EXPECT_TRUE(cards_on_felt(user)) << "no deal on the table";
    EXPECT_TRUE(user.save("command_line"));
    const std::string movie = read_file(user.folder() / "deals\\club.lin");
    EXPECT_NE(std::string::npos, movie.find(k_md)) << movie;
    EXPECT_NE(std::string::npos, movie.find("pn|Sam,Wendy,Nora,Ed|")) << movie;
    EXPECT_EQ(0u, user.close());

    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(journey_open_from_login(user, pbn));
    HWND box = user.wait_window("#32770", "Corvane", 15000);
    ASSERT_NE(nullptr, box) << "the second import was not told; windows: " << user.windows();
    HWND words = dialog_control(box, 0xFFFF, nullptr, nullptr);
    ASSERT_NE(nullptr, words);
    const std::string told = text_of(words);
    EXPECT_NE(std::string::npos, told.find("club_2.lin")) << told;
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("told"));
    HWND ok = dialog_control(box, IDOK, nullptr, nullptr);
    ASSERT_NE(nullptr, ok);
    ASSERT_TRUE(user.click_control(ok));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("club_2.lin - Board 1") != std::string::npos; },
                                        15000))
        << "the second import is not shown: " << user.caption();
    user.wait_settled(5000);
    EXPECT_TRUE(cards_on_felt(user)) << "no deal on the table";
    EXPECT_TRUE(user.save("open_dialog"));
    EXPECT_EQ(movie, read_file(user.folder() / "deals\\club.lin")) << "the first movie was written over";
    EXPECT_NE(std::string::npos, read_file(user.folder() / "deals\\club_2.lin").find(k_md));
    EXPECT_EQ(0u, user.close());
}

// Catches: a file past a match's 64 boards losing its later boards (or
// numbering them all 64), so that the user never reaches board 500.
TEST(PbnJourney, AFiveHundredBoardFileStepsToItsLastBoard)
{
    UserJourney user("pbn_500");
    ASSERT_TRUE(user.installed());
    std::string text;
    for (int n = 1; n <= 500; n++)
        text += board(n, false);
    write_file(user.folder() / "big.pbn", text);
    ASSERT_NE(nullptr, user.start("big.pbn"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("big.lin - Board 1") != std::string::npos; },
                                        20000))
        << "the file did not open: " << user.caption() << "; windows: " << user.windows();
    user.wait_settled(5000);
    // End goes to the movie's last step.
    ASSERT_TRUE(user.key(VK_END));
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Board 500") != std::string::npos; }, 30000))
        << user.caption();
    user.wait_settled(5000);
    EXPECT_TRUE(cards_on_felt(user)) << "no deal on the table";
    EXPECT_TRUE(user.save("last_board"));
    EXPECT_EQ(0u, user.close());
}
