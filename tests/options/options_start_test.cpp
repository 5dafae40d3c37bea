// Which page the options sheet opens on, and a page's help address.
#include <gtest/gtest.h>

#include "settings/cfg_options_start.h"

// Catches: a rule taken out of its order (the table's own list at a table
// opening PROFILE or LOBBY, the lobby flag beating the profile flag), a view
// of the table lists missed, and the fall-back page wrong.
TEST(OptionsStart, FirstMatchingRuleChoosesThePage)
{
    struct Case {
        int lobby_flag, profile_flag, view, page;
    } cases[] = {
        {1, 1, -4, CFG_PAGE_TABLES},   // at a table, the people list's menu
        {0, 1, -4, CFG_PAGE_PROFILE},  // the own profile at a table
        {1, 1, 0, CFG_PAGE_PROFILE},   // both flags away from a table
        {0, 1, 1, CFG_PAGE_PROFILE},
        {1, 0, -4, CFG_PAGE_LOBBY},    // the lobby lists' menu
        {1, 0, 5, CFG_PAGE_LOBBY},
        {0, 0, 0, CFG_PAGE_LOBBY},     // Options in the lobby home
        {0, 0, 1, CFG_PAGE_TABLES},
        {0, 0, 11, CFG_PAGE_TABLES},
        {0, 0, 7, CFG_PAGE_TABLES},
        {0, 0, -4, CFG_PAGE_ATATABLE}, // Options at a table
        {0, 0, -2, CFG_PAGE_GENERAL},
        {0, 0, 3, CFG_PAGE_GENERAL},
        {0, 0, -40, CFG_PAGE_GENERAL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lobby_flag << c.profile_flag << " view " << c.view);
        EXPECT_EQ(c.page, cfg_options_start_page(c.lobby_flag, c.profile_flag, c.view));
    }
}

// Catches: the page index or language in the wrong place, a doubled or
// missing separator after the site, and templates or titles out of the
// page order.
TEST(OptionsStart, HelpAddressAndPageTable)
{
    EXPECT_EQ("https://help.example/help/3/newview/options7",
              cfg_options_help_address("https://help.example", 3, 7));
    EXPECT_EQ("https://help.example/x/help/12/newview/options0",
              cfg_options_help_address("https://help.example/x/", 12, 0));
    EXPECT_STREQ("VRXOPTIONS_PROFILE", cfg_options_page_template(CFG_PAGE_PROFILE));
    EXPECT_STREQ("VRXOPTIONS_COLORS", cfg_options_page_template(CFG_PAGE_COLORS));
    EXPECT_STREQ("AD203", cfg_options_page_title_key(CFG_PAGE_CHAT));
    EXPECT_STREQ("AB201", cfg_options_page_title_key(CFG_PAGE_FRIENDS));
    EXPECT_EQ(nullptr, cfg_options_page_template(CFG_OPTIONS_PAGE_COUNT));
    EXPECT_EQ(nullptr, cfg_options_page_title_key(-1));
}
