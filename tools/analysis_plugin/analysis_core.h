// Our stand-in analysis plug-in, window-free: it keeps the deal it is given
// and answers each command of the client (see plugin_main.cpp for the
// commands and the rules of its card classes).
#pragma once

#include <string>
#include <vector>

class AnalysisDeal {
public:
    // One command, its answer.
    std::string answer(const std::string &command);
    // The settings file's text ("df_main.ini", see plugin_main.cpp): each
    // "error=<command>" line makes every command beginning so answer
    // "error: ...". Lines of any other form are ignored.
    void read_settings(const std::string &text);

private:
    std::string input_deal(const std::string &rest);
    std::string new_card(const std::string &rest);
    std::string card_classes();

    bool dealt_ = false;
    int holder_[5][15] = {};  // seat 1-4 of each card, 0 none
    bool played_[5][15] = {};
    bool settled_ = false;    // the classes of this position were asked once
    std::vector<std::string> failing_; // command beginnings answered "error"
};
