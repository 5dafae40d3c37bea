// The practice robot's advice mode: the deal read from the advice file, and
// every card the hand on turn may play rated with North-South's tricks.
// Under Wine the real program rates a two-card ending with the solver
// library it ships with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robot_advice_mode.h"
#include "robot_session.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#endif

using namespace robo;

namespace {

// West leads and wins eleven tricks of top cards against notrump by South
// (everyone follows suit), which leaves this two-card ending:
//   West ♥2 ♣9, North ♠2 ♣T, East ♣4 ♣3, South ♦2 ♣5.
// West's ♥2 is a master (nobody else has a heart) and North, discarding
// on it, keeps ♣T over West's ♣9: North-South take one trick. West's ♣9
// lets North win with ♣T and cash ♠2: North-South take both.
// After ♥2, North's ♠2 discard keeps ♣T (one trick); a ♣T discard lets
// West's ♣9 win (none).
std::string ending_file()
{
    std::string text = "s 543.543.5432.652\r\nw AKQ.AKQ2.AKQ.AK9\r\nn JT92.JT9.JT9.QJT\r\n"
                       "e 876.876.876.8743\r\nw n\r\n";
    const char *tricks[11][4] = {{"sA", "sJ", "s8", "s5"}, {"sK", "sT", "s7", "s4"}, {"sQ", "s9", "s6", "s3"},
                                 {"hA", "hJ", "h8", "h5"}, {"hK", "hT", "h7", "h4"}, {"hQ", "h9", "h6", "h3"},
                                 {"dA", "dJ", "d8", "d5"}, {"dK", "dT", "d7", "d4"}, {"dQ", "d9", "d6", "d3"},
                                 {"cA", "cQ", "c8", "c6"}, {"cK", "cJ", "c7", "c2"}};
    for (const auto &trick : tricks)
        for (const char *card : trick)
            text += std::string(card) + "\r\n";
    return text;
}

// A solver that answers from a table: the tricks the side on turn takes
// after each card, looked up by the card's text; it records the position.
std::vector<std::pair<std::string, int>> g_answers;
Position g_asked;
bool table_solver(const Position &pos, const std::vector<Card> &cards, std::vector<int> &tricks)
{
    g_asked = pos;
    tricks.clear();
    for (const Card &c : cards) {
        const std::string name = std::string(1, " SHDC"[c.suit]) + "  23456789TJQKA"[c.rank];
        int t = -1;
        for (const auto &a : g_answers)
            if (a.first == name)
                t = a.second;
        tricks.push_back(t);
    }
    return true;
}

} // namespace

// Catches: the leader or the strain of the file misread, the play lines not
// played (the wrong hand on turn), ratings given for the side on turn
// instead of North-South (East-West's counts turned round), the tricks
// already won left out, cards listed that the hand may not play, the
// prompt missing after the ratings.
TEST(RobotAdviceMode, RatesTheLegalCardsWithNorthSouthsTricks)
{
    AdviceSession s(table_solver);
    ASSERT_TRUE(s.load(ending_file()));
    EXPECT_EQ(11, s.play().tricks_done);
    EXPECT_EQ(11, s.play().tricks_won[2]) << "West won the top-card tricks";
    EXPECT_EQ(2, s.play().to_play());
    g_answers = {{"H2", 1}, {"C9", 0}}; // East-West's tricks of the two left
    EXPECT_EQ("H2 1\r\nC9 2\r\n" + std::string(kPrompt), s.feed("p\r\n"));
    EXPECT_EQ(5, g_asked.trump) << "notrump";
    EXPECT_EQ(2, g_asked.leader);

    EXPECT_EQ(kPrompt, s.feed("mH2\r\n"));
    EXPECT_EQ(3, s.play().to_play());
    g_answers = {{"S2", 1}, {"CT", 0}}; // North-South's own now
    EXPECT_EQ("S2 1\r\nCT 0\r\n" + std::string(kPrompt), s.feed("p"));
    // A card the hand does not hold is not played.
    EXPECT_EQ(kPrompt, s.feed("mSA"));
    EXPECT_EQ(3, s.play().to_play());
}

// Catches: a broken file taken as a deal (a hand short, a card twice, a
// play line that is not the turn's card, no leader line) and then rated.
TEST(RobotAdviceMode, ABrokenFileIsNoDeal)
{
    const std::string good = ending_file();
    AdviceSession s(table_solver);
    const std::string broken[] = {
        "",
        "s 543.543.5432.652\r\nw AKQ.AKQ2.AKQ.AK9\r\n",                          // two hands
        "s 543.543.5432.65\r\n" + good.substr(good.find("w AKQ")),                 // a hand short
        "s 543.543.5432.652\r\nw AKQ.AKQ2.AKQ.AK9\r\nn JT92.JT9.JT9.QJT\r\ne 876.876.876.8743\r\nw x\r\n",
        good.substr(0, good.find("w n")) + "n n\r\nsA\r\n",                        // North leads West's ace
        "s 543.543.5432.652\r\nw AKQ.AKQ2.AKQ.AK9\r\nn JT92.JT9.JT9.QJT\r\ns 876.876.876.8743\r\nw n\r\n",
    };
    for (const std::string &text : broken) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(s.load(text));
        EXPECT_EQ(kPrompt, s.feed("p")) << "no ratings without a deal";
    }
}

#ifdef _WIN32
// The real program with its solver library: the ending above rated as
// bridge has it, before and after West's ♥2. Catches: the client's seats
// or suits handed to the solver in another order, the solver's counts
// read for the wrong cards, the file not read from the working folder.
TEST(RobotAdviceMode, TheProgramRatesAnEndingWithItsSolver)
{
    char exe[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
    ASSERT_TRUE(n > 0 && n < sizeof exe);
    std::string bin(exe, n);
    bin = bin.substr(0, bin.find_last_of('\\')); // the test sits beside Corvane.exe
    char temp[MAX_PATH];
    ASSERT_GT(GetTempPathA(sizeof temp, temp), 0u);
    const std::string folder = std::string(temp) + "corvane_advice_" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    {
        FILE *f = fopen((folder + "\\tovo.txt").c_str(), "wb");
        ASSERT_NE(nullptr, f);
        const std::string text = ending_file();
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
    }

    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE in_read, in_write, out_read, out_write;
    ASSERT_TRUE(CreatePipe(&in_read, &in_write, &sa, 0));
    ASSERT_TRUE(CreatePipe(&out_read, &out_write, &sa, 0));
    SetHandleInformation(in_write, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
    std::string command = "\"" + bin + "\\robots\\tovo\\bridge.exe\" -Cwd tovo.txt";
    std::vector<char> line(command.begin(), command.end());
    line.push_back(0);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = in_read;
    si.hStdOutput = out_write;
    si.hStdError = out_write;
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                               folder.c_str(), &si, &pi))
        << command;
    CloseHandle(in_read);
    CloseHandle(out_write);
    const std::string input = "p\r\nmH2\r\np\r\n";
    DWORD put = 0;
    WriteFile(in_write, input.data(), (DWORD)input.size(), &put, nullptr);
    CloseHandle(in_write); // the program ends at the end of its input
    std::string output;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(out_read, buffer, sizeof buffer, &got, nullptr) && got > 0)
        output.append(buffer, got);
    WaitForSingleObject(pi.hProcess, 30000);
    CloseHandle(out_read);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    DeleteFileA((folder + "\\tovo.txt").c_str());
    RemoveDirectoryA(folder.c_str());

    const std::string prompt = kPrompt;
    EXPECT_EQ(std::string(kBanner) + prompt + "H2 1\r\nC9 2\r\n" + prompt + prompt + "S2 1\r\nCT 0\r\n" + prompt,
              output);
}
#endif
