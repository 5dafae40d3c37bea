// The lobby's navigation captions (lobby_nav_labels.h).
#include "settings/lobby_nav_labels.h"

#include "core/lang_table.h"

// Keeps the caption table that the lookups read and that a language load overwrites in place. A
// parallel table holds the catalogue key of each slot, so a caption moved here must have its key
// moved to the same view and slot. Slots left out of a row are empty strings here and null keys
// there. The lookups return pointers into this table, so a pointer taken earlier shows the new
// text after a load.
char g_lobby_nav_labels[LOBBY_NAV_LABEL_VIEWS][LOBBY_NAV_LABEL_SLOTS][LOBBY_NAV_LABEL_SIZE] = {
    /*  0 */ {"Play Bridge!", "Explore Bridge!", "Vugraph Theatre", "Lecture Hall", "Training Rooms", "Chat Rooms", "Partnership Bidding", "Chat Rooms", "Double Dummy", "", "", "Tournaments", "Shop Bridge!"},
    /*  1 */ {"Play Bridge!", "Start New Table", "View", "Club News", "Public Clubs", "Re-sort List"},
    /*  2 */ {"Explore Bridge!", "Go Up One Level"},
    /*  3 */ {"Explore Bridge!", "Broadcast"},
    /*  4 */ {"Explore Bridge!"},
    /*  5 */ {"Velmora", "Wendrick", "Velmora Standard", "Kestrum", "Partnership Bidding", "Double Dummy"},
    /*  6 */ {"Explore Bridge!", "New Chat Room", "Find Person"},
    /*  7 */ {"Explore Bridge!", "Start New Table", "Find Person"},
    /*  8 */ {"Chat Rooms", "You hold...", "The bidding goes..."},
    /*  9 */ {"Explore Bridge!", "Sort by Title", "Sort by Composer", "Sort by Year", "Sort by Difficulty", "Compose Problem"},
    /* 10 */ {"Play Bridge!"},
    /* 11 */ {"Tournaments", "Registration", "Partnership Desk", "Tournament Rules", "Conditions of Contest", "Tournament Results"},
    /* 12 */ {"Play Bridge!", "Tournament Rules", "Upcoming Events", "Create Tournament", "Create Tournament", "Find Person"},
    /* 13 */ {"Velmora", "Go Up One Level"},
    /* 14 */ {"Velmora", "Help me find a game!"},
    /* 15 */ {"Velmora"},
    /* 16 */ {"Explore Bridge!", "Go Up One Level"},
    /* 17 */ {"Play Bridge!", "Manage Account", "Money Bridge Rules"},
};

namespace {

// The catalogue key of each navigation caption; null: the English text stays.
const char *const k_nav_keys[LOBBY_NAV_LABEL_VIEWS][LOBBY_NAV_LABEL_SLOTS] = {
    /*  0 */ {"AA004", "AA005", "AC103", "AC104", nullptr, "AC105", "AC106", "AC105", "AC108", nullptr, nullptr, "AC013", "AA006"},
    /*  1 */ {"AA004", "AC205", "AA007", "AC206", nullptr, nullptr},
    /*  2 */ {"AA005", "AC402"},
    /*  3 */ {"AA005", nullptr},
    /*  4 */ {"AA005"},
    /*  5 */ {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    /*  6 */ {"AA005", "AG100", "AG101"},
    /*  7 */ {"AA005", "AC205", "AG101"},
    /*  8 */ {"AC105", "AG115", "AG117"},
    /*  9 */ {"AA005", "AG405", "AG406", "AG407", "AG408", "AG409"},
    /* 10 */ {"AA004"},
    /* 11 */ {"AC013", "AC292", "AC294", "AC256", "AC260", "AC267"},
    /* 12 */ {"AA004", "AC256", "AC259", "AC257", nullptr, "AG101"},
    /* 13 */ {"AC004", "AC402"},
    /* 14 */ {"AC004", "AC026"},
    /* 15 */ {"AC004"},
    /* 16 */ {"AA005", "AC402"},
    /* 17 */ {"AA004", "AP021", nullptr},
};

} // namespace

// The result points at the live table entry; a caller that needs the old wording after a language
// load must copy it first.
const char *lobby_nav_label(int view, int slot)
{
    if (view < 0 || view >= LOBBY_NAV_LABEL_VIEWS || slot < 0 || slot >= LOBBY_NAV_LABEL_SLOTS)
        return "";
    return g_lobby_nav_labels[view][slot];
}

// Splits k into view and slot: 16 gives view 1, slot 3, "Club News". A k past the end, such as
// 234, gives view 18 and is turned away by lobby_nav_label.
const char *lobby_nav_title_label(int k)
{
    if (k < 0)
        return "";
    return lobby_nav_label(k / LOBBY_NAV_LABEL_SLOTS, k % LOBBY_NAV_LABEL_SLOTS);
}

void lobby_load_nav_labels()
{
    // A slot with a null key is never written here, so "Training Rooms" (view 0, slot 4) keeps its
    // English text through every load.
    for (int v = 0; v < LOBBY_NAV_LABEL_VIEWS; v++)
        for (int s = 0; s < LOBBY_NAV_LABEL_SLOTS; s++)
            if (k_nav_keys[v][s])
                lang_text(k_nav_keys[v][s], g_lobby_nav_labels[v][s], LOBBY_NAV_LABEL_SIZE);
}
