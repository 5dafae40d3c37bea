// Hand records kept in a deal archive, as a new user meets them: the program
// starts without a file and shows the LOGIN dialog, whose Open button brings
// the file dialog. A board of a hand-record set whose result lies in the
// set's RESULTS archive (INDEX and DATA) opens with its recorded auction and
// play to step through; choosing a damaged archive's DATA file unpacks what
// is sound and says what is not.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/user_journey.h"
#include "tests/support/screenshot.h"

namespace {

const int kStepForward = 1064;

std::string offset_bytes(size_t offset)
{
    return std::string(1, (char)(offset / 10000)) + (char)(offset / 100 % 100) + (char)(offset % 100);
}

// INDEX and DATA as an archiver writes them.
struct Archive {
    std::string index, data;
    Archive &add(const std::string &name, const std::string &bytes)
    {
        index += name + '\0' + offset_bytes(data.size());
        data += bytes;
        return *this;
    }
    void write(const std::string &folder) const
    {
        write_file(folder + "\\INDEX", index);
        write_file(folder + "\\DATA", data);
    }
};

// A deal file: 201, the marker 128 and two bytes, then the owner of each
// card suit by suit from the ace down.
std::string deal_file(const char *const hands[4])
{
    int owner[5][15] = {};
    for (int seat = 1; seat <= 4; seat++) {
        int suit = 0;
        for (const char *p = hands[seat - 1]; *p; p++) {
            if (strchr("SHDC", *p)) {
                suit = (int)(strchr(" SHDC", *p) - " SHDC");
                continue;
            }
            owner[suit][strchr("  23456789TJQKA", *p) - "  23456789TJQKA"] = seat;
        }
    }
    std::string record = {'\xc9', '\0', '\0', '\x80', '\0', '\0'};
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 14; rank >= 2; rank--)
            record += (char)owner[suit][rank];
    return record;
}

std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int v : list)
        s += (char)v;
    return s;
}

// Pixels that differ between two pictures inside r.
int changed_in(const TestPixels &a, const TestPixels &b, RECT r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            n += a.at(x, y) != b.at(x, y);
    return n;
}

std::string text_of(HWND window)
{
    char text[1000] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

} // namespace

// Board 5 of the set SPRING: the deal is a loose file, its open-room result
// the member "5.O" of RESULTS\INDEX and DATA, between two other members.
// Catches: the result not looked up in the archive (the board opens for
// bidding with the forward button greyed); the member read from the wrong
// offset or into the next member (not the file's 8 calls and 4 cards); the
// recorded calls not stepping onto the table.
TEST(HandRecordsJourney, OpenABoardWhoseResultIsInTheArchiveAndStepIt)
{
    UserJourney user("hand_record_archive");
    ASSERT_TRUE(user.installed());
    const std::string set = user.folder() / "HANDS\\SPRING";
    CreateDirectoryA((user.folder() / "HANDS").c_str(), nullptr);
    CreateDirectoryA(set.c_str(), nullptr);
    CreateDirectoryA((set + "\\RESULTS").c_str(), nullptr);
    const char *const hands[4] = {"SAK74HA5DKQJ3C862", "SQT8HKJ973D95CQT4", "SJ652HQ84DAT7CAK5",
                                  "S93HT62D8642CJ973"};
    write_file(set + "\\O5", deal_file(hands));
    // North deals board 5: North 1C, South 2NT, North 3NT; West leads the
    // heart king, North plays the 4, East the 2, South wins with the ace;
    // 9 tricks claimed.
    std::string result = "\xe3";
    for (const char *s : {"Open", "Sam", "Wendy", "Nora", "Eddie", "Closed", "Sue", "Walt", "Ned", "Eve"})
        result += std::string(s) + '\0';
    result += bytes({0, 14, 1, 20, 1, 30, 1, 1, 1, 222, 53, 44, 42, 54, 222, 9, 0});
    Archive()
        .add("4.O", bytes({1, 1, 1, 1, 222}))
        .add("5.O", result)
        .add("6.O", bytes({10, 10, 10, 10, 10, 10, 222}))
        .write(set + "\\RESULTS");

    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(journey_open_from_login(user, set + "\\O5"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 15000))
        << "the board's recorded auction is not offered: the forward button is greyed";
    user.wait_settled(5000);
    const TestPixels opened = user.shot();
    EXPECT_TRUE(user.save("opened"));
    // The program read the member whole and no further: its 8 calls and 4 cards.
    EXPECT_NE(std::string::npos, user.debug_log().find("result of O5: 8 calls, 4 cards")) << user.debug_log();
    // One click a call: the auction comes up in the grid in the middle of the table.
    for (int call = 1; call <= 8; call++) {
        ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 5000))
            << "forward greyed before call " << call;
        ASSERT_TRUE(user.click_toolbar(kStepForward)) << "call " << call;
        user.wait_settled(5000);
    }
    const TestPixels bid = user.shot();
    const RECT middle = {bid.width() / 4, bid.height() / 5, 3 * bid.width() / 4, user.table_bottom()};
    EXPECT_GT(changed_in(opened, bid, middle), 500) << "the recorded auction did not show";
    EXPECT_TRUE(user.save("auction"));
    // The README's picture, from the smallest screen.
    if (user.screen_name() == "1024x768") {
        RECT r;
        GetWindowRect(user.main(), &r);
        EXPECT_TRUE(test_capture_png(r, std::string(CORVANE_SOURCE_DIR) + "/docs/hand_record_archive.png"));
    }
    EXPECT_EQ(0u, user.close());
}

// A RESULTS archive with a member named ..\..\x: choosing its DATA file in
// the open dialog unpacks the sound members beside it and tells the user
// which member was refused. Catches: a member written outside the archive's
// folder; the damage not told (or told as a success); the sound members
// lost with the bad one.
TEST(HandRecordsJourney, UnpackingADamagedArchiveIsTold)
{
    UserJourney user("hand_record_unpack");
    ASSERT_TRUE(user.installed());
    const std::string results = user.folder() / "HANDS\\SPRING\\RESULTS";
    CreateDirectoryA((user.folder() / "HANDS").c_str(), nullptr);
    CreateDirectoryA((user.folder() / "HANDS\\SPRING").c_str(), nullptr);
    CreateDirectoryA(results.c_str(), nullptr);
    Archive().add("..\\..\\x", "escaped").add("5.O", bytes({1, 1, 1, 1, 222})).write(results);

    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(journey_open_from_login(user, results + "\\DATA"));
    HWND box = user.wait_window("#32770", "Corvane", 15000);
    ASSERT_NE(nullptr, box) << "no message; windows: " << user.windows();
    HWND words = dialog_control(box, 0xFFFF, nullptr, nullptr);
    ASSERT_NE(nullptr, words);
    const std::string told = text_of(words);
    EXPECT_NE(std::string::npos, told.find("is damaged")) << told;
    EXPECT_NE(std::string::npos, told.find("..\\..\\x")) << told;
    EXPECT_NE(std::string::npos, told.find("Files written: 1;")) << told;
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("told"));
    HWND ok = dialog_control(box, IDOK, nullptr, nullptr);
    ASSERT_NE(nullptr, ok);
    ASSERT_TRUE(user.click_control(ok));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(box); }, 5000)) << "the message stays";
    EXPECT_EQ(bytes({1, 1, 1, 1, 222}), read_file(results + "\\5.O"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((user.folder() / "HANDS\\x").c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((user.folder() / "x").c_str()));
    EXPECT_EQ(0u, user.close());
}
