// The options sheet as a real window: the page it opens on, its tabs and
// buttons in the catalogue's words, every page made at once, Help naming
// the page, and the sheet's handle gone once it closed.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "core/lobby_state.h"
#include "settings/cfg_settings.h"
#include "tests/options/options_driver.h"
#include "tests/table/table_fixture.h"

namespace {

std::string text_of(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string tab_title(HWND sheet, int index)
{
    wchar_t text[128] = L"";
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 128;
    SendMessageW(PropSheet_GetTabControl(sheet), TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    char narrow[128] = "";
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

class OptionsSheet : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(true));
        g_fake.shell_files.clear();
    }
    void TearDown() override
    {
        g_lobby_view = 0;
        destroy_test_main_window();
    }
};

} // namespace

// Catches: the start rules not reaching the sheet (it opens on page 0
// whatever the view), a page made only when first shown (its window
// missing while another page shows), and the sheet's handle or the
// scroll bar's painted flag left set after the sheet closed.
TEST_F(OptionsSheet, OpensOnTheViewsPageWithEveryPageMade)
{
    struct Case {
        int view, lobby_flag, profile_flag, page;
    } cases[] = {
        {0, 0, 0, CFG_PAGE_LOBBY},    {-4, 0, 0, CFG_PAGE_ATATABLE}, {-4, 1, 1, CFG_PAGE_TABLES},
        {1, 0, 0, CFG_PAGE_TABLES},   {3, 0, 1, CFG_PAGE_PROFILE},   {3, 0, 0, CFG_PAGE_GENERAL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        g_lobby_view = c.view;
        g_tbl_lobby_scrollbar_painted = 1;
        int shown = -1, made = 0;
        run_options_sheet(c.lobby_flag, c.profile_flag, [&](HWND sheet) {
            shown = options_current_page(sheet);
            for (int i = 0; i < CFG_OPTIONS_PAGE_COUNT; ++i)
                made += options_page(sheet, i) && g_cfg_options_pages[i] == options_page(sheet, i);
            options_cancel(sheet);
        });
        EXPECT_EQ(c.page, shown);
        EXPECT_EQ(CFG_OPTIONS_PAGE_COUNT, made);
        EXPECT_EQ(nullptr, g_cfg_options_sheet);
        EXPECT_EQ(0, g_tbl_lobby_scrollbar_painted);
    }
}

// Catches: tab titles left as the templates' names, the sheet's caption or
// its own buttons in the wrong words, and Help opening a page other than
// the one shown (SOUND is the eighth: options7).
TEST_F(OptionsSheet, TabsButtonsAndHelpInTheCataloguesWords)
{
    const char *titles[] = {"Profile", "General", "At the table", "Chat", "People",
                            "Tables",  "Friends", "Sound",        "Colors"};
    run_options_sheet(0, 0, [&](HWND sheet) {
        EXPECT_EQ(CFG_OPTIONS_PAGE_COUNT, SendMessageA(PropSheet_GetTabControl(sheet), TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < CFG_OPTIONS_PAGE_COUNT; ++i)
            EXPECT_EQ(titles[i], tab_title(sheet, i)) << i;
        EXPECT_EQ("Options", text_of(sheet));
        EXPECT_EQ("Help", text_of(GetDlgItem(sheet, 9)));
        options_show_page(sheet, CFG_PAGE_SOUND);
        SendMessageA(sheet, WM_COMMAND, IDHELP, 0);
        options_cancel(sheet);
    });
    ASSERT_EQ(1u, g_fake.shell_files.size());
    const std::string &address = g_fake.shell_files[0];
    EXPECT_NE(std::string::npos, address.find("/newview/options7")) << address;
}
