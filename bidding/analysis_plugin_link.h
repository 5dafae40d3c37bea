// The link to the analysis plug-in ("df_main.dll" in the program folder,
// entry "mbedEntryPoint"): the deal handed over by the analysis command,
// every card played or taken back told, and the good and bad classes of the
// cards fetched for the table to mark. The plug-in's answers are read at
// once and never freed here. The table, the timers and the boxes are the
// host's (installed by the wiring); without a host nothing is shown.
// Window-free.
#pragma once

#ifdef _WIN32
#define ROBOT_PLUGIN_CALL __cdecl
#else
#define ROBOT_PLUGIN_CALL
#endif

// The plug-in's entry: one NUL-ended command in, a NUL-ended answer out.
typedef const char *(ROBOT_PLUGIN_CALL *RobotPluginEntry)(const char *command);
extern RobotPluginEntry g_robot_plugin_entry; // null when absent

// -1 plug-in absent, 0 off, 1 on (classes to fetch), 2 classes shown,
// 3 waiting for classes.
extern int g_robot_plugin_state;
// Class of each card [suit 1-4][rank 2-14]: 1 good, -1 bad, 0 none.
extern int g_robot_plugin_card_class[5][15];

// The deal as the analysis command hands it over.
struct RobotPluginDeal {
    int contract_tricks = 0; // level + 6
    int strain = 0;          // 0 notrump, 1-4 spades to clubs
    int declarer = 0;        // 1 South .. 4 East
    int owners[5][15] = {};  // holder 1-4 of each card, negative once played, 0 none
    int trick = 1, position = 1; // the card to be played next
    int played_count = 0;        // the cards played so far, in order
    struct Card {
        int suit, rank, trick, position;
    } played[52] = {};
};

struct RobotPluginHost {
    void (*read_deal)(RobotPluginDeal *deal);
    // A box with no owner window: the text and its caption.
    void (*show_box)(const char *text, const char *caption);
    // Timer 3 of the main window: started (500 ms) or stopped.
    void (*retry_timer)(int start);
    void (*end_trick_pause)();
    void (*repaint_table)();
};
// Null installs none.
void robot_set_plugin_host(const RobotPluginHost *host);

// The analysis command: nothing without the plug-in or while classes are
// awaited; else the deal is set up when analysis was off (the cards played
// so far told), the classes cleared and fetched anew.
void robot_analysis_command();
// A card played (1) or taken back (0): told to the plug-in while analysis
// is on; a card out of range or an error answer turns analysis off.
void robot_tell_plugin_card(int played, int suit, int rank, int trick, int position);
// Asks for the classes at the current trick (state 3 meanwhile); an
// incomplete answer keeps waiting and starts the retry timer, a complete
// one shows the classes (state 2).
void robot_fetch_plugin_card_classes();
// A new deal or file: analysis goes off (the plug-in stays present).
void robot_reset_plugin_analysis();
