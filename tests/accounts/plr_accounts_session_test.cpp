// The own profile ("Modify user profile") in a session under Wine: the real
// dialog run as the platform runs a modal dialog, over a real link to the
// scripted server that records what the client sends.
#include "tests/srv/srv_online_session.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "community/plr_register.h"
#include "community/plr_table_services.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_settings.h"

namespace {

const int kOwn = 7;
std::function<void(HWND)> g_edit;

INT_PTR run_profile(const char *name)
{
    if (strcmp(name, "MODUSER") != 0)
        return IDCANCEL;
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, nullptr, g_fake.dialog_proc, 0);
    ShowWindow(dialog, SW_SHOW);
    if (g_edit)
        g_edit(dialog);
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    pump_messages(10);
    const bool open = IsWindowVisible(dialog) != 0;
    DestroyWindow(dialog);
    return open ? IDCANCEL : IDOK;
}

class OwnProfile : public OnlineSessionTest {
protected:
    WireServer server{"own_profile"};
    int port = 0, markers = 0;
    void SetUp() override
    {
        open_idle_link("own_profile", "own_profile.go", server, port);
        g_net_online = 1;
        g_net_own_player = kOwn;
        strcpy(g_srv_player_names[kOwn], "alice");
        strcpy(g_srv_player_text30[kOwn], "Ann");
        strcpy(g_srv_player_text40[kOwn], "a@b");
        g_srv_player_info[kOwn][0] = 0;
        g_srv_player_country[kOwn] = 2;
        g_srv_player_level[kOwn] = 3;
        g_srv_player_status[kOwn] = 1;
        g_srv_player_brb[kOwn] = 0;
        g_srv_player_seeking[kOwn] = 0;
        const char *names[] = {"Argentina", "Private", "Other", "USA", "USA"};
        memset(g_cfg_country_names, 0, sizeof g_cfg_country_names);
        for (int i = 0; i < 5; i++)
            strcpy(g_cfg_country_names[i], names[i]);
        g_cfg_country_count = 5;
        g_cfg_classic_view = 1;
        strcpy(g_net_account_password, "pw");
        g_fake.dialog_answer = run_profile;
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        g_edit = nullptr;
        release(server);
        close_stage();
    }
    std::vector<std::string> sent() { return sent_since_marker(server, markers); }
};

std::string update(const std::string &real_name, int visibility)
{
    return std::string("\x13" "alice\x01pw\x01") + real_name + "\x01" "a@b\x01Other\x01\x01" +
           std::to_string(visibility) + "\x01" "3" + '\0';
}

// Catches: an account update, "Be right back" or looking-for-a-game
// message sent for a profile the user left as it was; a changed real name
// not sent as the account update (name, password, the six fields in order);
// a staff member's visibility taken from the box instead of staying 2; the
// "Be right back" switch not sent with the player's two bytes.
TEST_F(OwnProfile, AccountUpdateOnlyOnChange)
{
    sent();
    plr_edit_member_profile(1);
    EXPECT_TRUE(sent().empty()) << "a message for an unchanged profile";

    g_edit = [](HWND dialog) { SetDlgItemTextA(dialog, 1201, "Bea"); };
    plr_edit_member_profile(1);
    EXPECT_EQ(std::vector<std::string>{update("Bea", 1)}, sent());

    strcpy(g_srv_player_text30[kOwn], "Bea");
    g_srv_player_status[kOwn] = 2;
    g_edit = [](HWND dialog) {
        CheckDlgButton(dialog, 1231, BST_UNCHECKED);
        SetDlgItemTextA(dialog, 1201, "Cy");
    };
    plr_edit_member_profile(1);
    EXPECT_EQ(std::vector<std::string>{update("Cy", 2)}, sent());

    strcpy(g_srv_player_text30[kOwn], "Cy");
    g_edit = [](HWND dialog) { CheckDlgButton(dialog, 1240, BST_CHECKED); };
    plr_edit_member_profile(1);
    EXPECT_EQ(std::vector<std::string>{std::string("\x0f\x33\x01\x08\0", 5)}, sent());
}

// Catches: a password typed differently from the one the login confirmed
// shown in the dialog (and sent) instead of being reported and set back.
TEST_F(OwnProfile, ChangedPasswordIsReportedAndSetBack)
{
    sent();
    strcpy(g_cfg_login_password, "other");
    std::string shown;
    static std::string *seen;
    seen = &shown;
    g_edit = [](HWND dialog) {
        char text[16] = "";
        GetDlgItemTextA(dialog, 1198, text, sizeof text);
        *seen = text;
    };
    plr_edit_member_profile(1);
    EXPECT_EQ("pw", shown);
    EXPECT_STREQ("pw", g_cfg_login_password);
    const std::vector<std::string> messages = sent();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(std::string("\x0fz\x0e\x01Password change detected") + '\0', messages[0]);
}

} // namespace
