// The real Corvane.exe in a fresh program folder: it makes its work folders,
// shows "New Deal Window", and closing it runs the orderly exit once and ends
// the process with 0. The window is captured into a PNG for a person to see.
#include <gtest/gtest.h>

#include "tests/app/corvane_exe.h"

TEST_F(CorvaneExe, StartsShowsTheMainWindowAndEndsInOrder)
{
    remember_narrow_user();
    HWND window = start("");
    ASSERT_NE(nullptr, window) << "no visible New Deal Window";
    for (const char *f : {"temp", "convcards", "conventions", "convcards\\default convcards",
                          "constraints", "lists", "zt_results", "players"})
        EXPECT_TRUE(folder_exists(folder_ / f)) << f;
    char title[50];
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ("Movola", title);

    // Fault: the empty table not painted. Before any deal the client area
    // is the felt, from its origin, around the name blocks and the auction
    // (points clear of them in both the 800 and the 1024 layout).
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels felt = art.picture("FELT");
    ASSERT_LT(0, felt.width());
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  return felt_faults(shot, felt, {{5, 140}, {160, 300}, {200, 150}, {420, 300}, {613, 200}});
              }));
    std::string shots = screenshot_folder();
    EXPECT_TRUE(capture_png(window, shots + "\\main_window.png"));

    EXPECT_EQ(0u, close_and_wait(window));
    std::string log = read_file(folder_ / "debug.log");
    EXPECT_EQ(1, count_of(log, "Starting VRX Session"));
    EXPECT_EQ(1, count_of(log, "Orderly shutdown"));
    EXPECT_EQ(1, count_of(log, "Ending VRX Session"));
}

TEST_F(CorvaneExe, TempIsKeptWhileAnotherInstanceHoldsAConnection)
{
    ServerStubLock lock;
    CreateDirectoryA((folder_ / "temp").c_str(), nullptr);
    write_file(folder_ / "temp\\kept.txt", "x");
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "VRX_Server_Stub";
    RegisterClassA(&wc);
    HWND stub = CreateWindowA("VRX_Server_Stub", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              wc.hInstance, nullptr);
    ASSERT_NE(nullptr, stub);
    HWND window = start("");
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(0u, close_and_wait(window));
    EXPECT_TRUE(file_exists(folder_ / "temp\\kept.txt"));
    DestroyWindow(stub);

    window = start("");
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(0u, close_and_wait(window));
    EXPECT_FALSE(file_exists(folder_ / "temp\\kept.txt"));
}

TEST_F(CorvaneExe, CommandLineForms)
{
    struct Case {
        std::string arguments, logged;
    } cases[] = {
        {"\"" + (folder_ / "deal one.lin") + "|board3\"",
         "Command line file: " + (folder_ / "deal one.lin") + ", deal link: board3"},
        {"\"" + (folder_ / "deal.lin") + "\"|board3",
         "Command line file: " + (folder_ / "deal.lin") + ", deal link: \n"},
        {"deal.lin|b7", "Command line file: deal.lin, deal link: b7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments);
        DeleteFileA((folder_ / "debug.log").c_str());
        // Fault: a file that cannot be read shows nothing at all. None of
        // these files exists: the user is told so, naming the file.
        std::string box;
        HWND window = start_through_box(c.arguments, &box);
        ASSERT_NE(nullptr, window);
        EXPECT_NE(std::string::npos, box.find("could not be opened")) << box;
        EXPECT_NE(std::string::npos, box.find("deal")) << box;
        EXPECT_EQ(0u, close_and_wait(window));
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
        process_ = {};
        std::string log = read_file(folder_ / "debug.log");
        for (size_t at; (at = log.find('\r')) != std::string::npos;)
            log.erase(at, 1);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
    }
}

// A deal file named on the command line: the program opens it and paints the
// table frame (the felt, copied from the FELT picture of the program itself).
TEST_F(CorvaneExe, OpensTheCommandLineMovieAndPaintsTheTable)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_fixture("sample.lin"));
    ScreenLock screen_lock;
    HWND window = start("sample.lin");
    ASSERT_NE(nullptr, window) << "no visible New Deal Window";
    // Fault: the table not painted after the movie opens. The client area
    // shows the felt pattern from its origin.
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels felt = art.picture("FELT");
    ASSERT_LT(0, felt.width());
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  return felt_faults(shot, felt, {{5, 140}, {160, 300}, {200, 150}, {420, 300}, {613, 97}});
              }));

    std::string shots = screenshot_folder();
    EXPECT_TRUE(capture_png(window, shots + "\\opened_movie.png"));

    EXPECT_EQ(0u, close_and_wait(window));
    std::string log = read_file(folder_ / "debug.log");
    EXPECT_NE(std::string::npos, log.find("Movie sample.lin: 1 boards")) << log;
}

// A deal whose auction is over with South on lead and free play on: a click
// on South's heart ace, where the table painted it, plays it.
TEST_F(CorvaneExe, AClickOnACardOfTheHandOnLeadPlaysIt)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_fixture("south_leads.lin"));
    ScreenLock screen_lock;
    HWND window = start("south_leads.lin");
    ASSERT_NE(nullptr, window);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2");
    ASSERT_EQ(956, deck.width());
    const POINT ace_cell = test_deck_cell(2, 14), five_cell = test_deck_cell(2, 5);
    POINT ace = {-1, -1};
    ASSERT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  ace = find_card(shot, deck, ace_cell, 14, k_card_rows_shown);
                  return ace.x < 0 ? std::string("South's heart ace not shown") : std::string();
              }));
    // Faults: the press or release never reaching the card (the movie, the
    // seat on turn or the card rectangles blocking it); the card played but
    // still drawn in the hand. The pointer rests on the card as a user's
    // would (a hover raises it; without one the first click raises it and
    // the second plays it). Once the ace is played West is on turn: a
    // further click on South's hand plays nothing.
    const LPARAM at = MAKELPARAM(ace.x + 7, ace.y + 37);
    std::string faults = "not tried";
    for (int attempt = 0; attempt < 3 && !faults.empty(); attempt++) {
        POINT screen = {ace.x + 7, ace.y + 37};
        ClientToScreen(window, &screen);
        SetCursorPos(screen.x, screen.y);
        PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(window, WM_LBUTTONUP, 0, at);
        faults = wait_until_shown(
            window,
            [&](const TestPixels &shot) {
                if (row_shows_card(shot, deck, ace_cell, ace.y) || row_shows_card(shot, deck, ace_cell, ace.y - 10))
                    return std::string("the heart ace is still in South's hand");
                if (!row_shows_card(shot, deck, five_cell, ace.y))
                    return std::string("South's heart five is not in the hand");
                return std::string();
            },
            1500);
    }
    EXPECT_EQ("", faults);
    std::string shots = screenshot_folder();
    EXPECT_TRUE(capture_png(window, shots + "\\card_played.png"));
    EXPECT_EQ(0u, close_and_wait(window));
}

// The bundled sample deal opens from the command line and the table shows
// its four hands as card pictures; the window is saved for a person to see.
TEST_F(CorvaneExe, OpensTheBundledSampleDealWithFourHands)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_sample());
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_first_deal.lin");
    ASSERT_NE(nullptr, window);
    // Faults: the hands not painted, every face painted as the same card,
    // South's cards out of order. South holds S AK74 H A5 D KQJ3 C 862: each
    // card's corner (rank and suit, from the deck's own cell) shows in one
    // row, 14 pixels apart, hearts, spades, diamonds, clubs (red and black
    // alternate), the last card whole. The felt shows around the hands.
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels felt = art.picture("FELT"), deck = art.picture("DECK2");
    ASSERT_LT(0, felt.width());
    ASSERT_EQ(956, deck.width());
    struct Card {
        int suit, rank;
    };
    const Card south[13] = {{2, 14}, {2, 5}, {1, 14}, {1, 13}, {1, 7}, {1, 4}, {3, 13},
                            {3, 12}, {3, 11}, {3, 3}, {4, 8}, {4, 6}, {4, 2}};
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  std::string faults = felt_faults(shot, felt, {{5, 140}, {160, 300}});
                  POINT first = find_card(shot, deck, test_deck_cell(2, 14), 14, k_card_rows_shown);
                  if (first.x < 0)
                      return faults + "South's heart ace not found";
                  for (int i = 0; i < 13; i++) {
                      int x = first.x + 14 * i, w = i < 12 ? 14 : 71;
                      int wrong = test_face_mismatches(shot, x, first.y, deck,
                                                       test_deck_cell(south[i].suit, south[i].rank), w, k_card_rows_shown);
                      if (wrong) {
                          char line[80];
                          snprintf(line, sizeof line, "South's card %d (%d/%d): %d pixels wrong; ", i,
                                   south[i].suit, south[i].rank, wrong);
                          faults += line;
                      }
                  }
                  // A card of each other hand shows its corner too: West's
                  // spade queen, North's spade jack, East's heart ten.
                  for (Card c : {Card{1, 12}, Card{1, 11}, Card{2, 10}})
                      if (find_card(shot, deck, test_deck_cell(c.suit, c.rank), 14, k_card_rows_shown).x < 0)
                          faults += "card " + std::to_string(c.suit) + "/" + std::to_string(c.rank) +
                                    " not shown; ";
                  return faults;
              }));
    std::string shots = screenshot_folder();
    EXPECT_TRUE(capture_png(window, shots + "\\sample_deal.png"));

    // Stepped into the play: the auction, six tricks, then three cards of
    // the seventh (West's heart king, North's eight, East's two) stand in
    // the trick square while South still holds the heart ace. Faults: the
    // trick not drawn, a played card still in its hand.
    for (int step = 0; step < 8; step++)
        SendMessageA(window, WM_COMMAND, 1064, 0);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  for (int rank : {13, 8, 2})
                      if (find_cards(shot, deck, 2, rank).size() != 1)
                          return "a card of trick 7 is not shown once";
                  if (find_cards(shot, deck, 2, 14).size() != 1)
                      return "South's heart ace is not in the hand";
                  return "";
              }));
    EXPECT_TRUE(capture_png(window, shots + "\\table_mid_play.png"));
    EXPECT_EQ(0u, close_and_wait(window));
    // Fault: a movie without board markers logged as "0 boards" with an
    // unknown result code. It shows one board, and opened well.
    std::string log = read_file(folder_ / "debug.log");
    size_t at = log.find("corvane_first_deal.lin: ");
    ASSERT_NE(std::string::npos, at) << log;
    size_t start = log.rfind('\n', at), end = log.find('\n', at);
    std::string line = log.substr(start == std::string::npos ? 0 : start + 1, end - start);
    EXPECT_NE(std::string::npos, line.find("corvane_first_deal.lin: 1 boards")) << line;
    EXPECT_NE(std::string::npos, line.find("SUCCESS")) << line;
    EXPECT_EQ(std::string::npos, line.find("UNKNOWN_ERR_CODE")) << line;
}

// Pixels of one colour in the picture.
static int count_colour(const TestPixels &shot, COLORREF colour)
{
    int n = 0;
    for (int y = 0; y < shot.height(); y++)
        for (int x = 0; x < shot.width(); x++)
            n += shot.at(x, y) == colour;
    return n;
}

// The sample deal played to its end in the program: East's closing remark
// ("sb" at the end of the file) shows in a balloon of the chat colour (224,
// 224, 224 by default). Faults caught: the end of the record not reached by
// the forward command, the seat balloon of a deal file not drawn.
TEST_F(CorvaneExe, TheSampleDealPlayedToItsEndShowsEastsRemark)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_sample());
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_first_deal.lin");
    ASSERT_NE(nullptr, window);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2");
    ASSERT_EQ(956, deck.width());
    const COLORREF balloon = RGB(224, 224, 224);
    // The auction and twelve tricks (trick 7 stops twice): South's spade
    // five is still in the hand, no balloon yet.
    int grey_before = -1;
    for (int step = 0; step < 14; step++)
        SendMessageA(window, WM_COMMAND, 1064, 0);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  if (find_cards(shot, deck, 1, 5).size() != 1)
                      return "South's spade five is not in the hand before the last trick";
                  grey_before = count_colour(shot, balloon);
                  return "";
              }));
    // The last trick, and East speaks.
    SendMessageA(window, WM_COMMAND, 1064, 0);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  if (count_colour(shot, balloon) < grey_before + 1500)
                      return "no balloon of the chat colour appeared";
                  return "";
              }));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\hand_end.png"));
    EXPECT_EQ(0u, close_and_wait(window));
}

// Our sample problem opened through the real opener: South's cards face up,
// the defenders' face down (the program plays them), the explanation's
// first step in the text panel, and the log names the problem read. The
// program leads at once for West: the club king lies on the table and
// dummy (North) is turned face up. Faults: the problem refused or shown as
// another kind, the program not leading, dummy left face down, a
// defender's unplayed card shown, the text panel left empty.
TEST_F(CorvaneExe, OpensTheSampleProblemReadyToPlay)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_sample("corvane_problem.P01"));
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_problem.P01");
    ASSERT_NE(nullptr, window);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2");
    ASSERT_EQ(956, deck.width());
    const COLORREF panel_text = RGB(0, 0, 0);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  std::string faults;
                  // South: S A K Q 10 4, H A 3 2, D K 5 4, C 3 2.
                  for (auto c : {std::pair<int, int>{1, 14}, {2, 14}, {3, 13}, {4, 3}})
                      if (find_cards(shot, deck, c.first, c.second).size() != 1)
                          faults += "South's card " + std::to_string(c.first) + "/" + std::to_string(c.second) +
                                    " not shown; ";
                  // West's lead, the club king, on the table; dummy's diamond
                  // ace and spade jack face up.
                  for (auto c : {std::pair<int, int>{4, 13}, {3, 14}, {1, 11}})
                      if (find_hand_cards(shot, deck, c.first, c.second).size() != 1)
                          faults += "card " + std::to_string(c.first) + "/" + std::to_string(c.second) +
                                    " not shown once; ";
                  // West's heart queen; East's spade six and club nine.
                  for (auto c : {std::pair<int, int>{2, 12}, {1, 6}, {4, 9}})
                      if (!find_cards(shot, deck, c.first, c.second).empty())
                          faults += "defender's card " + std::to_string(c.first) + "/" +
                                    std::to_string(c.second) + " shown; ";
                  if (count_colour(shot, panel_text) < 200)
                      faults += "no text in the panel; ";
                  return faults;
              }));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\problem_open.png"));
    EXPECT_EQ(0u, close_and_wait(window));
    const std::string log = read_file(folder_ / "debug.log");
    EXPECT_NE(std::string::npos, log.find("corvane_problem.P01: 6 text steps")) << log;
    EXPECT_NE(std::string::npos, log.find("Problem card 1: W CK")) << log;
    EXPECT_EQ(std::string::npos, log.find("Problem card 2:")) << "the program played for North";
}

// The cards of a problem's play as the program's log names them ("Problem
// card 5: N S5"), in play order: seat letter, then suit and rank letters.
static std::vector<std::string> problem_cards_logged(const std::string &log)
{
    std::vector<std::string> cards;
    const std::string head = "Problem card ";
    for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1)) {
        size_t colon = log.find(": ", at);
        if (colon == std::string::npos || colon + 6 > log.size())
            break;
        if (atoi(log.c_str() + at + head.size()) != (int)cards.size() + 1)
            break; // an entry out of order: the caller sees the count stop
        cards.push_back(log.substr(colon + 2, 4));
    }
    return cards;
}

// Our sample problem played to its end through the real program: the
// program leads and defends for West and East, the user plays South and
// North with mouse clicks on the painted cards, and the verdict follows.
// Four spades by South; West leads the club king against
//   South S AKQT4 H A32 D K54 C 32     North S J95 H K54 D A732 C A54
//   West  S 87 H QJT9 D QJT C KQJT     East  S 632 H 876 D 986 C 9876.
// The line takes the top tricks: the club ace, three rounds of trumps (the
// defenders' five trumps fall, West's two and East's three), the heart ace
// and king, the diamond ace and king, then South's two last trumps - ten
// tricks whatever the defenders play (each trick is taken by declarer's
// side's highest card of the suit still out, the low cards led towards
// the ace or king in the other hand; no defender can ruff: the first two
// rounds are trumps, and after the third the defenders have none), so the
// problem is solved: "Correct" after trick 10. Faults: a click not
// reaching the card, the program not answering, the program playing for
// North, a trick won by the wrong side, no verdict or the wrong one.
TEST_F(CorvaneExe, PlaysTheSampleProblemToTheVerdict)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_sample("corvane_problem.P01"));
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_problem.P01");
    ASSERT_NE(nullptr, window);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2");
    ASSERT_EQ(956, deck.width());
    // The user's cards by card number (1 is West's lead); the others are
    // the program's.
    struct UserCard {
        int number;
        const char *card; // seat, space, suit and rank letters
    };
    const UserCard line[] = {
        {2, "N CA"},  {4, "S C2"},                     // trick 1: dummy's ace
        {5, "N S5"},  {7, "S SA"},                     // trumps: three rounds
        {9, "S SK"},  {11, "N S9"},  {13, "S SQ"}, {15, "N SJ"},
        {17, "S HA"}, {19, "N H4"},  {21, "S H2"}, {23, "N HK"}, // hearts
        {25, "N DA"}, {27, "S D4"},  {29, "N D2"}, {31, "S DK"}, // diamonds
        {33, "S ST"}, {35, "N C4"},  {37, "S S4"}, {39, "N C5"}, // trumps
    };
    const std::string log_path = folder_ / "debug.log";
    auto wait_for_cards = [&](size_t count) {
        std::vector<std::string> cards;
        for (DWORD start = GetTickCount(); GetTickCount() - start < 60000; Sleep(50)) {
            cards = problem_cards_logged(read_file(log_path));
            if (cards.size() >= count)
                break;
        }
        return cards;
    };
    for (const UserCard &u : line) {
        SCOPED_TRACE(u.card);
        std::vector<std::string> cards = wait_for_cards(u.number - 1);
        ASSERT_EQ((size_t)u.number - 1, cards.size()) << "the program did not play up to the user's turn";
        for (const UserCard &earlier : line)
            if (earlier.number < u.number) {
                ASSERT_EQ(earlier.card, cards[earlier.number - 1]);
            }
        // Every other card is the program's, for West or East.
        for (size_t i = 0; i < cards.size(); i++) {
            bool users = false;
            for (const UserCard &earlier : line)
                users = users || earlier.number == (int)i + 1;
            if (!users) {
                ASSERT_TRUE(cards[i][0] == 'W' || cards[i][0] == 'E') << "card " << i + 1 << ": " << cards[i];
            }
        }
        const int suit = (int)(strchr("?SHDC", u.card[2]) - "?SHDC");
        const int rank = (int)(strchr("??23456789TJQKA", u.card[3]) - "??23456789TJQKA");
        // A click the busy program has not handled yet is still queued: the
        // card may be logged while the next attempt looks for it.
        auto card_logged = [&] { return problem_cards_logged(read_file(log_path)).size() >= (size_t)u.number; };
        bool played = false;
        for (int attempt = 0; attempt < 4 && !played; attempt++) {
            POINT at = {-1, -1};
            std::string shown_faults;
            shown_faults = wait_until_shown(window, [&](const TestPixels &shot) {
                if (card_logged()) {
                    played = true;
                    return std::string();
                }
                // The seat's own half of the table: the top of a red ace
                // in dummy's column looks like the other red ace's.
                std::vector<POINT> found;
                for (POINT f : find_hand_cards(shot, deck, suit, rank))
                    if (u.card[0] == 'N' ? f.y < 200 : f.y > 250)
                        found.push_back(f);
                if (found.size() != 1) {
                    std::string where;
                    for (POINT f : found)
                        where += " " + std::to_string(f.x) + "," + std::to_string(f.y);
                    return std::string("the card is not shown once in its hand:") + where;
                }
                at = found[0];
                return std::string();
            });
            if (played)
                break;
            if (at.x < 0)
                capture_png(window, screenshot_folder() + "\\problem_card_missing.png");
            ASSERT_GE(at.x, 0) << "the card to play is not painted: " << shown_faults;
            // The pointer rests on the card as a user's would, then clicks.
            POINT screen = {at.x + 7, at.y + 8};
            ClientToScreen(window, &screen);
            SetCursorPos(screen.x, screen.y);
            const LPARAM where = MAKELPARAM(at.x + 7, at.y + 8);
            PostMessageA(window, WM_MOUSEMOVE, 0, where);
            PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
            PostMessageA(window, WM_LBUTTONUP, 0, where);
            for (DWORD start = GetTickCount(); GetTickCount() - start < 10000 && !played; Sleep(50))
                played = card_logged();
        }
        ASSERT_TRUE(played) << "the click did not play the card";
        EXPECT_EQ(u.card, problem_cards_logged(read_file(log_path))[u.number - 1]);
    }
    // East's card ends trick 10: North-South have their ten tricks. The
    // trick stays on the table until the user goes on (a key).
    ASSERT_EQ(40u, wait_for_cards(40).size());
    PostMessageA(window, WM_KEYDOWN, VK_SHIFT, 1);
    std::string log;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 15000; Sleep(100)) {
        log = read_file(log_path);
        if (log.find("Problem verdict: ") != std::string::npos)
            break;
    }
    const size_t verdict = log.find("Problem verdict: ");
    ASSERT_NE(std::string::npos, verdict) << log;
    const std::string verdict_line = log.substr(verdict, log.find('\n', verdict) - verdict);
    EXPECT_NE(std::string::npos, verdict_line.find("Problem verdict: Correct (NS 10, EW 0)")) << verdict_line;
    EXPECT_EQ(40u, problem_cards_logged(log).size()) << "the play stops at the verdict";
    // Three cards left in each hand: South's H3, D5, C3 and dummy's H5, D7,
    // D3 face up.
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  std::string faults;
                  for (auto c : {std::pair<int, int>{2, 3}, {3, 5}, {4, 3}, {2, 5}, {3, 7}, {3, 3}})
                      if (find_hand_cards(shot, deck, c.first, c.second).size() != 1)
                          faults += "card " + std::to_string(c.first) + "/" + std::to_string(c.second) +
                                    " not shown once; ";
                  return faults;
              }));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\problem_end.png"));
    CopyFileA((screenshot_folder() + "\\problem_end.png").c_str(),
              (std::string(CORVANE_SOURCE_DIR) + "/docs/problem_end.png").c_str(), FALSE);
    EXPECT_EQ(0u, close_and_wait(window));
}

// A damaged problem file (cut short) is refused with a message that names
// the fault; the program goes on with nothing of it loaded. Fault: a cut
// file read past its end or shown half.
TEST_F(CorvaneExe, ACutProblemFileIsRefusedWithItsFault)
{
    ASSERT_TRUE(copy_sample("corvane_problem.P01"));
    const std::string whole = read_file(folder_ / "samples\\corvane_problem.P01");
    ASSERT_GT(whole.size(), 300u);
    write_file(folder_ / "samples\\cut.P01", whole.substr(0, 200));
    std::string box;
    HWND window = start_through_box("samples\\cut.P01", &box);
    ASSERT_NE(nullptr, window);
    EXPECT_NE(std::string::npos, box.find("cannot be played: the file ends too early")) << box;
    EXPECT_EQ(0u, close_and_wait(window));
}

// Our lesson sample in the program: its first page shows the commentary
// under the table with the hand diagram (its heart and diamond signs red);
// the next page shows a two-column auction grid with a web link beside it,
// whose hint box comes up in the tooltip colour under the pointer.
// Faults: the text panel not painted by the real paint, the embedded
// diagram or grid left out, the painted link not live.
TEST_F(CorvaneExe, TheLessonShowsItsCommentaryDiagramGridAndLink)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_sample("corvane_lesson.lin"));
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_lesson.lin");
    ASSERT_NE(nullptr, window);
    RECT client;
    GetClientRect(window, &client);
    // The narrow table ends at y 406; the toolbar takes the last rows.
    const RECT panel = {0, 408, client.right, client.bottom - 32};
    auto count_in = [&](const TestPixels &shot, COLORREF colour, RECT r) {
        int n = 0;
        for (int y = r.top; y < r.bottom && y < shot.height(); y++)
            for (int x = r.left; x < r.right && x < shot.width(); x++)
                n += shot.at(x, y) == colour;
        return n;
    };
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) -> std::string {
                  if (count_in(shot, RGB(0, 0, 0), panel) < 800)
                      return "no commentary under the table";
                  if (count_in(shot, RGB(255, 0, 0), panel) < 60)
                      return "the diagram's red suit signs are missing";
                  return "";
              }));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\lesson.png"));

    SendMessageA(window, WM_COMMAND, 1064, 0);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) -> std::string {
                  return count_in(shot, RGB(255, 0, 0), panel) < 20 ? "the grid's red signs are missing" : "";
              }));
    // The link follows the two-column grid on the panel's first line.
    const COLORREF tooltip = RGB(255, 255, 64);
    bool hint = false;
    for (int x = 300; x < 780 && !hint; x += 20) {
        SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, panel.top + 6));
        hint = wait_until_shown(
                   window,
                   [&](const TestPixels &shot) -> std::string {
                       return count_in(shot, tooltip, RECT{0, 300, client.right, client.bottom - 32}) > 300
                                  ? ""
                                  : "no hint";
                   },
                   300)
                   .empty();
    }
    EXPECT_TRUE(hint) << "no hint box over the painted link";
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\lesson_link_hint.png"));
    EXPECT_EQ(0u, close_and_wait(window));
}

// EnumChildWindows: sets *found when a visible child has yet to paint.
static BOOL CALLBACK note_unpainted_child(HWND child, LPARAM found)
{
    if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE))
        *reinterpret_cast<bool *>(found) = true;
    return TRUE;
}

// Ctrl+W (40153) in the real program: the narrow table becomes the wide
// layout, 1024 pixels wide with the maximize box of a screen of 1024 rows,
// and the table is painted again across the new width. Faults: the window
// not resized or left with the narrow width, the felt not painted past the
// old 800-pixel edge, the window hidden by the switch.
TEST_F(CorvaneExe, WideLayoutSwitchResizesAndRepaintsTheTable)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_sample());
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_first_deal.lin");
    ASSERT_NE(nullptr, window);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2"), felt = art.picture("FELT");
    ASSERT_LT(0, felt.width());
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) -> std::string {
                  return find_card(shot, deck, test_deck_cell(2, 14), 14, k_card_rows_shown).x < 0
                             ? "South's heart ace not found"
                             : "";
              }));
    RECT before;
    GetWindowRect(window, &before);
    EXPECT_EQ(800, before.right - before.left);

    SendMessageA(window, WM_COMMAND, 40153, 0);
    RECT after;
    GetWindowRect(window, &after);
    EXPECT_EQ(1024, after.right - after.left);
    EXPECT_LE(after.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_GT(after.bottom - after.top, before.bottom - before.top);
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_VISIBLE);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN) > 768, (style & WS_MAXIMIZEBOX) != 0);
    // Felt beside North's hand and above East's, both past x = 800.
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  return felt_faults(shot, felt, {{900, 150}, {990, 230}, {820, 460}});
              }));
    // The toolbar moved with the window's bottom edge: the picture is taken
    // once it and every other child have painted (no update region left).
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    auto some_child_unpainted = [window] {
        bool unpainted = false;
        EnumChildWindows(window, note_unpainted_child, reinterpret_cast<LPARAM>(&unpainted));
        return unpainted;
    };
    for (DWORD start = GetTickCount(); some_child_unpainted() && GetTickCount() - start < 30000;)
        Sleep(20);
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\wide_layout.png"));
    EXPECT_EQ(0u, close_and_wait(window));
}

// The program's resources: the icons, every start-up bitmap at its layout
// size, and the two accelerator tables with their entries.
TEST(CorvaneResources, IconsBitmapsAndAccelerators)
{
    HMODULE exe = LoadLibraryExA((bin_folder() + "\\Corvane.exe").c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, exe);
    for (const char *icon : {"ICON_MAIN", "ICON_SCORE"})
        EXPECT_NE(nullptr, FindResourceA(exe, icon, (LPCSTR)RT_GROUP_ICON)) << icon;

    struct Picture {
        std::string name;
        int w, h;
    };
    std::vector<Picture> pictures = {
        {"MOVOLA", 419, 170}, {"VELMORA", 393, 200}, {"SPLASH", 794, 519}, {"LOGINLOGO", 428, 164},
        {"DOLLAR", 25, 26},   {"REALDOLLAR", 25, 26}, {"HOST", 25, 22},
        {"FRIEND", 25, 22},   {"ENEMY", 25, 22},     {"FELT", 0, 0},
        {"TOVO", 180, 120},   {"DIZORADIZEZ", 180, 120}, {"ITALLOGO", 0, 0},
        {"CONN_GOOD", 0, 0},  {"CONN_BAD", 0, 0},    {"CONN_MID", 0, 0},
        {"SMALLTOVO", 0, 0},  {"SMALLTOVO1", 0, 0},  {"RESTRICT", 0, 0},
        {"SMALLNEWS", 0, 0},  {"WDECK", 956, 489},   {"DECK2", 956, 393}};
    for (char c : std::string("123456789TJQKA"))
        pictures.push_back({std::string("STAR") + c, 25, 22});
    for (const Picture &p : pictures) {
        SCOPED_TRACE(p.name);
        HBITMAP bmp = (HBITMAP)LoadImageA(exe, p.name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        ASSERT_NE(nullptr, bmp);
        BITMAP info;
        GetObjectA(bmp, sizeof info, &info);
        if (p.w) {
            EXPECT_EQ(p.w, info.bmWidth);
            EXPECT_EQ(p.h, info.bmHeight);
        }
        DeleteObject(bmp);
    }

    // Accelerator tables are read through the loader of a running module.
    HACCEL online = LoadAcceleratorsA(exe, "ONLINEACCELERATOR");
    HACCEL offline = LoadAcceleratorsA(exe, "OFFLINEACCELERATOR");
    ASSERT_NE(nullptr, online);
    ASSERT_NE(nullptr, offline);
    ACCEL entries[32];
    EXPECT_EQ(19, CopyAcceleratorTableA(online, entries, 32));
    ASSERT_EQ(1, CopyAcceleratorTableA(offline, entries, 32));
    EXPECT_EQ('W', entries[0].key);
    EXPECT_EQ(40153, entries[0].cmd);
    EXPECT_EQ(FVIRTKEY | FCONTROL | FNOINVERT, entries[0].fVirt & ~0x80);
    FreeLibrary(exe);
}


// The visible continue button of the movie (a "Button" child of the main
// window with the caption "&" + the aq argument); null when none shows.
static HWND continue_button(HWND main, const char *caption)
{
    HWND b = FindWindowExA(main, nullptr, "Button", caption);
    return b && IsWindowVisible(b) ? b : nullptr;
}

// Waits (bounded: 10 s, polled every 50 ms) for the continue button.
static HWND wait_for_button(HWND main, const char *caption)
{
    for (DWORD start = GetTickCount(); GetTickCount() - start < 10000; Sleep(50))
        if (HWND b = continue_button(main, caption))
            return b;
    return nullptr;
}

// A movie with pg, aq and pa stops steps to its end in the program, and its
// last lf opens the next file of the same folder. Faults caught: the
// continue button never made (aq stops for good), its click, Enter or its
// hot key not continuing, the pa pause never ending (timer 2 not set or
// not handled), the forward command not stepping over pg, the table not
// showing the steps (a played card still in its hand), the linked file not
// opened from the document's folder.
TEST_F(CorvaneExe, MovieStepsThroughPausesByButtonKeysAndTimer)
{
    remember_narrow_user();
    CreateDirectoryA((folder_ / "movies").c_str(), nullptr);
    for (const char *name : {"host_steps.lin", "host_link.lin"})
        copy_fixture(name, std::string("movies\\") + name);
    ScreenLock screen_lock;
    HWND window = start("movies\\host_steps.lin");
    ASSERT_NE(nullptr, window);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2");
    ASSERT_EQ(956, deck.width());

    // Stop 1, pg in the auction: no continue button. East's club jack and
    // South's spade king are in their hands.
    std::vector<POINT> jack, king;
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  jack = find_cards(shot, deck, 4, 11);
                  king = find_cards(shot, deck, 1, 13);
                  return jack.size() == 1 && king.size() == 1 ? "" : "club jack or spade king not in a hand";
              }));
    EXPECT_EQ(nullptr, FindWindowExA(window, nullptr, "Button", nullptr)) << "no button at a pg stop";

    // The toolbar's forward command steps over pg to the aq stop.
    SendMessageA(window, WM_COMMAND, 1064, 0);
    HWND next = wait_for_button(window, "&Next");
    ASSERT_NE(nullptr, next) << "aq|Next| shows no continue button";
    EXPECT_EQ(1087, GetDlgCtrlID(next));
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\movie_continue_button.png"));

    // A click runs to the pa pause (the lead): the button goes; the pause
    // ends by itself and the movie stops at the next aq.
    SendMessageA(next, BM_CLICK, 0, 0);
    EXPECT_EQ(nullptr, continue_button(window, "&Next"));
    ASSERT_NE(nullptr, wait_for_button(window, "&Go on")) << "the pa pause never ended";
    // The club jack left East's hand (played to the first trick).
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  std::vector<POINT> now = find_cards(shot, deck, 4, 11);
                  for (POINT p : now)
                      if (p.x == jack[0].x && p.y == jack[0].y)
                        return "the club jack is still in East's hand";
                  return "";
              }));

    // Enter continues while the button shows; the next stop's hot key (L,
    // either case) continues too.
    SendMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_NE(nullptr, wait_for_button(window, "&Last")) << "Enter did not continue";
    EXPECT_EQ(nullptr, continue_button(window, "&Go on"));
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  std::vector<POINT> now = find_cards(shot, deck, 1, 13);
                  for (POINT p : now)
                      if (p.x == king[0].x && p.y == king[0].y)
                        return "the spade king is still in South's hand";
                  return "";
              }));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\movie_second_trick.png"));
    SendMessageA(window, WM_CHAR, 'l', 0);

    // The lf at the end opens the linked file from the same folder, which
    // stops at its own aq; Enter runs it to its end, where no button stays.
    ASSERT_NE(nullptr, wait_for_button(window, "&Done")) << "the linked file was not opened";
    SendMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(nullptr, continue_button(window, "&Done"));
    SendMessageA(window, WM_KEYDOWN, VK_RETURN, 0);   // nothing to continue: no effect
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(0u, close_and_wait(window));
    std::string log = read_file(folder_ / "debug.log");
    EXPECT_NE(std::string::npos, log.find("Movie movies\\host_link.lin: ")) << log;
}

// The viewer steps through a board in the real program: the toolbar's
// forward command shows the auction, then trick by trick; back returns one
// trick; the caption names the file and the board; the toolbar's buttons
// follow. Faults caught: the toolbar not built for the viewer, forward not
// stepping in the program, a played card still drawn in its hand, back not
// returning a trick's cards, the caption not naming the board.
TEST_F(CorvaneExe, ViewerStepsThroughABoardWithTheToolbar)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_fixture("stepping.lin"));
    ScreenLock screen_lock;
    HWND window = start("stepping.lin");
    ASSERT_NE(nullptr, window);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2");
    ASSERT_EQ(956, deck.width());
    HWND bar = FindWindowExA(window, nullptr, TOOLBARCLASSNAMEA, nullptr);
    ASSERT_NE(nullptr, bar) << "the viewer has no toolbar";
    char caption[200] = "";
    GetWindowTextA(window, caption, sizeof caption);
    EXPECT_STREQ("Movola - stepping.lin - Board 1", caption);
    EXPECT_EQ(TBSTATE_ENABLED, SendMessageA(bar, TB_GETSTATE, 1064, 0));
    EXPECT_NE(TBSTATE_ENABLED, SendMessageA(bar, TB_GETSTATE, 1030, 0));
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  return find_cards(shot, deck, 4, 11).size() == 1 ? "" : "East's club jack not shown";
              }));

    // The auction, then seven tricks: East's club jack (trick 1) and
    // North's spade jack (trick 5) are gone; South's spade ace (trick 9)
    // is still in the hand.
    for (int step = 0; step < 8; step++)
        SendMessageA(window, WM_COMMAND, 1064, 0);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  if (!find_cards(shot, deck, 4, 11).empty())
                      return "the club jack of trick 1 is still drawn";
                  if (!find_cards(shot, deck, 1, 11).empty())
                      return "the spade jack of trick 5 is still drawn";
                  if (find_cards(shot, deck, 1, 14).size() != 1)
                      return "South's spade ace is not in the hand";
                  return "";
              }));
    EXPECT_EQ(TBSTATE_ENABLED, SendMessageA(bar, TB_GETSTATE, 1030, 0));
    EXPECT_EQ(TBSTATE_ENABLED, SendMessageA(bar, TB_GETSTATE, 1031, 0));
    // The toolbar shows the face colour beside its last button (fault: an
    // unerased, black strip under the buttons' transparent backgrounds).
    // The program paints in its own process: read again after each repaint
    // until the face shows, five seconds at most.
    RECT face;
    GetClientRect(bar, &face);
    POINT spot = {face.right - 4, (face.top + face.bottom) / 2};
    ClientToScreen(bar, &spot);
    COLORREF seen = CLR_INVALID;
    test_raise_window(window);
    for (int attempt = 0; attempt < 50 && seen != GetSysColor(COLOR_BTNFACE); attempt++) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        pump_messages(100);
        HDC screen = GetDC(nullptr);
        seen = GetPixel(screen, spot.x, spot.y);
        ReleaseDC(nullptr, screen);
    }
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), seen);
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\viewer_mid_play.png"));

    // Back over trick 7 and 6 and 5: the spade jack is in North's hand again.
    for (int step = 0; step < 3; step++)
        SendMessageA(window, WM_COMMAND, 1030, 0);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) {
                  return find_cards(shot, deck, 1, 11).size() == 1 ? "" : "the spade jack did not come back";
              }));
    EXPECT_EQ(0u, close_and_wait(window));
}

namespace {

struct FoundTip {
    DWORD pid;
    HWND tip;
};

BOOL CALLBACK find_shown_tip(HWND window, LPARAM data)
{
    FoundTip *found = reinterpret_cast<FoundTip *>(data);
    char name[64] = "";
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    GetClassNameA(window, name, sizeof name);
    if (pid == found->pid && lstrcmpiA(name, TOOLTIPS_CLASSA) == 0 && IsWindowVisible(window)) {
        found->tip = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

// The mouse resting on the viewer's first toolbar button: the program's
// toolbar asks its main window for the text, and the tip names the button.
TEST_F(CorvaneExe, AToolbarButtonUnderTheMouseShowsItsToolTip)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_fixture("stepping.lin"));
    ScreenLock screen_lock;
    HWND window = start("stepping.lin");
    ASSERT_NE(nullptr, window);
    HWND bar = FindWindowExA(window, nullptr, TOOLBARCLASSNAMEA, nullptr);
    ASSERT_NE(nullptr, bar);
    // A movie from the command line: no back, leave, contents or chapter
    // buttons; the go-to-movie-start button leads the set.
    for (int hidden : {1146, 40122, 1076, 1077, 1078})
        ASSERT_TRUE(SendMessageA(bar, TB_ISBUTTONHIDDEN, hidden, 0)) << hidden;
    SetForegroundWindow(window);
    const LRESULT size = SendMessageA(bar, TB_GETBUTTONSIZE, 0, 0);
    RECT face;
    GetClientRect(bar, &face);
    POINT spot = {LOWORD(size) / 2, (face.top + face.bottom) / 2};
    ClientToScreen(bar, &spot);
    FoundTip found = {process_.dwProcessId, nullptr};
    // A real move onto the button, then the mouse rests there.
    const POINT in_bar = {LOWORD(size) / 2, (face.top + face.bottom) / 2};
    SetCursorPos(spot.x, spot.y);
    for (int dx = -2; dx <= 0; dx++) {
        PostMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(in_bar.x + dx, in_bar.y));
        pump_messages(50);
    }
    // On a busy display (tests of other programs share the pointer) the
    // tip's hover can miss the first rest: the pointer is put back on the
    // spot every two seconds.
    for (int attempt = 0; attempt < 150 && !found.tip; attempt++) {
        if (attempt % 20 == 19) {
            SetCursorPos(spot.x, spot.y);
            PostMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(in_bar.x, in_bar.y));
        }
        pump_messages(100);
        EnumWindows(find_shown_tip, reinterpret_cast<LPARAM>(&found));
    }
    ASSERT_NE(nullptr, found.tip) << "no tool-tip shown";
    char text[100] = "";
    SendMessageA(found.tip, WM_GETTEXT, sizeof text, (LPARAM)text);
    EXPECT_STREQ("Start of movie", text);
    RECT shown, tip;
    GetWindowRect(window, &shown);
    GetWindowRect(found.tip, &tip);
    UnionRect(&shown, &shown, &tip);
    EXPECT_TRUE(test_capture_png(shown, screenshot_folder() + "\\toolbar_tooltip.png"));
    SetCursorPos(0, 0);
    EXPECT_EQ(0u, close_and_wait(window));
}

// The About box of the real program (command 1073): its size, its cyan
// ground beside the logo, its OK button; captured for a person to see, and
// closed by the button.
TEST_F(CorvaneExe, AboutBoxShowsAndClosesByItsButton)
{
    remember_narrow_user();
    ScreenLock screen_lock;
    HWND window = start("");
    ASSERT_NE(nullptr, window) << "no visible New Deal Window";
    PostMessageA(window, WM_COMMAND, 1073, 0);
    HWND about = wait_for_process_window(process_.hProcess, process_.dwProcessId, "#32770",
                                         "About Halvend", 300);
    ASSERT_NE(nullptr, about) << "no About box";
    RECT r;
    GetWindowRect(about, &r);
    EXPECT_EQ(419 + 2 * GetSystemMetrics(SM_CXFRAME) + 310, r.right - r.left);
    EXPECT_EQ(420, r.bottom - r.top);
    HWND ok = GetDlgItem(about, IDOK);
    ASSERT_NE(nullptr, ok);
    EXPECT_EQ("", wait_until_shown(about, [&](const TestPixels &shot) {
                  if (shot.at(shot.width() - 30, 100) != RGB(0, 255, 255))
                      return std::string("no cyan ground right of the logo");
                  if (shot.at(30, 100) == RGB(0, 255, 255))
                      return std::string("no logo at the left");
                  return std::string();
              }));
    EXPECT_TRUE(capture_png(about, screenshot_folder() + "\\about_box.png"));
    PostMessageA(about, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 100 && IsWindow(about); i++)
        Sleep(50);
    EXPECT_FALSE(IsWindow(about));
    EXPECT_EQ(0u, close_and_wait(window));
}
