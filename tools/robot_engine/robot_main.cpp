// The practice robot program: reads lines on its standard input, answers
// on its standard output (robot_session.h), plays its cards with the
// double-dummy solver library.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "robot_advice_mode.h"
#include "robot_session.h"
#include "robot_solver.h"

namespace {

void pause_ms(int ms)
{
    if (ms > 0)
        Sleep((DWORD)ms);
}

void write_out(const std::string &text)
{
    fwrite(text.data(), 1, text.size(), stdout);
    fflush(stdout);
}

// The ini beside the program may ask for one of the ways a broken robot
// program behaves, so that its callers can be tried against them:
// [TOVO] MODE= "exit at once", "no banner", "garbage", "long line" (a
// line of 100,000 characters before the banner's prompt), "exit on
// claim" (the program ends when asked to judge a claim) or "wrong card
// once" (the first card it plays is named the heart ace, whoever holds
// it; once per program folder, marked by the file "tovo.wrong" beside it).
// Anything else, or no ini, is the normal robot.
enum class Mode { NORMAL, EXIT_AT_ONCE, NO_BANNER, GARBAGE, LONG_LINE, EXIT_ON_CLAIM, WRONG_CARD_ONCE };

Mode ini_mode()
{
    char mode[64] = "";
    GetPrivateProfileStringA("TOVO", "MODE", "", mode, sizeof mode, ".\\tovo.ini");
    const struct {
        const char *name;
        Mode mode;
    } modes[] = {{"exit at once", Mode::EXIT_AT_ONCE}, {"no banner", Mode::NO_BANNER},
                 {"garbage", Mode::GARBAGE},           {"long line", Mode::LONG_LINE},
                 {"exit on claim", Mode::EXIT_ON_CLAIM}, {"wrong card once", Mode::WRONG_CARD_ONCE}};
    for (const auto &m : modes)
        if (_stricmp(mode, m.name) == 0)
            return m.mode;
    return Mode::NORMAL;
}

// The answers as the program writes them; in the "wrong card once" mode
// the first card played is named the heart ace.
void write_answers(const std::string &text)
{
    static bool wrong_done = GetFileAttributesA(".\\tovo.wrong") != INVALID_FILE_ATTRIBUTES;
    const size_t at = text.find("I play ");
    if (wrong_done || at == std::string::npos || at + 9 > text.size()) {
        write_out(text);
        return;
    }
    wrong_done = true;
    if (FILE *f = fopen(".\\tovo.wrong", "wb"))
        fclose(f);
    std::string changed = text;
    changed.replace(at + 7, 2, "HA");
    write_out(changed);
}

bool is_claim_line(const char *line)
{
    return (line[0] == 'X' || line[0] == 'x') && line[1] >= '0' && line[1] <= '9';
}

} // namespace

int main(int argc, char **argv)
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    if (robo::is_meaning_lookup(argc, argv)) {
        robo::MeaningSession lookup;
        write_out(std::string(robo::kBanner) + robo::kPrompt);
        char line[1001];
        while (fgets(line, sizeof line, stdin))
            write_out(lookup.feed(line));
        return 0;
    }
    const Mode mode = ini_mode();
    if (mode == Mode::EXIT_AT_ONCE)
        return 0;
    if (mode == Mode::NO_BANNER) {
        write_out("Ready.\r\nEnter the next line:\r\n");
    } else if (mode == Mode::GARBAGE) {
        std::string junk;
        for (int i = 0; i < 600; i++)
            junk += (char)((i * 37 + 11) & 0xff);
        write_out(junk);
    }
    if (mode == Mode::NO_BANNER || mode == Mode::GARBAGE) {
        char line[1001];
        while (fgets(line, sizeof line, stdin))
            write_out("?\r\n");
        return 0;
    }
    robo::EngineOptions options;
    if (!robo::parse_options(argc, argv, options)) {
        write_out("Usage: bridge [-H] [-S] [-W] [-N] [-E] [-C] [-I|-J] [-T n] [-Cwd file]\r\n");
        return 2;
    }
    if (options.advice) {
        // The deal comes from the advice file; at most 4,000 characters are
        // read (the hands, the leader and 52 cards need about 500).
        std::string text;
        if (FILE *f = fopen(options.advice_file.c_str(), "rb")) {
            char chunk[4000];
            const size_t n = fread(chunk, 1, sizeof chunk, f);
            text.assign(chunk, n);
            fclose(f);
        }
        robo::AdviceSession advice(robo::solve_position);
        if (!advice.load(text)) {
            write_out(std::string(robo::kBanner) + "No deal in the advice file " + options.advice_file + "\r\n");
            return 1;
        }
        write_out(std::string(robo::kBanner) + robo::kPrompt);
        char line[1001];
        while (fgets(line, sizeof line, stdin))
            write_out(advice.feed(line));
        return 0;
    }
    robo::Session session(options, robo::solve_position, pause_ms);
    // Each answer is written as it is made: a robot seat's call or card
    // reaches the table while the robot works out the next one.
    void (*const answer_out)(const std::string &) = mode == Mode::WRONG_CARD_ONCE ? write_answers : write_out;
    session.set_writer(answer_out);
    if (mode == Mode::LONG_LINE)
        write_out(std::string(robo::kBanner) + std::string(100000, 'x') + "\r\n" + robo::kPrompt);
    else
        write_out(session.start());
    // One line at a time, at most 1,000 characters; a longer line is read
    // in pieces and each piece refused as it stands.
    char buffer[1001];
    while (fgets(buffer, sizeof buffer, stdin)) {
        if (mode == Mode::EXIT_ON_CLAIM && is_claim_line(buffer))
            return 3;
        answer_out(session.feed(buffer));
    }
    return 0;
}
