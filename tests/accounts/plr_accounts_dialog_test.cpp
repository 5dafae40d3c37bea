// The accounts' dialogs under Wine, their real templates and procedures
// made as the platform makes a modal dialog, fields set and buttons
// pressed with real messages: a refused registration brings back what was
// typed, an entry too long or a bad card is refused with a box naming it
// and nothing is taken or sent, and an oversized payment offer opens
// nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "community/plr_account.h"
#include "community/plr_lobby_actions.h"
#include "community/plr_login.h"
#include "community/plr_member_services.h"
#include "community/plr_register.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/lang_table.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_login.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"

namespace {

std::string item_text(HWND dialog, int id)
{
    char text[1100] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void click(HWND dialog, int id)
{
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
    pump_messages(10);
}

std::string key_text(const char *key)
{
    char text[1000] = "";
    lang_text(key, text, sizeof text);
    return text;
}

class AccountDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        const char *names[] = {"Argentina", "Private", "Other", "USA"};
        memset(g_cfg_country_names, 0, sizeof g_cfg_country_names);
        for (int i = 0; i < 4; i++)
            strcpy(g_cfg_country_names[i], names[i]);
        strcpy(g_cfg_country_names[4], "USA"); // the list's final copy
        g_cfg_country_count = 5;
        g_fake.boxes.clear();
        g_fake.dialogs.clear();
    }
    HWND make(const char *name, DLGPROC proc)
    {
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, nullptr, proc, 0);
        if (dialog)
            ShowWindow(dialog, SW_SHOW);
        return dialog;
    }
};

// Catches: a registration the server refused as unregistered (code 4)
// coming back empty, or with the defaults, instead of what the user typed;
// the code not cleared (every later registration would refill); and
// without the refusal, defaults other than "Private", "Private", "Other"
// with "Remember password" ticked.
TEST_F(AccountDialogs, RefusalFourRefillsTheRegistration)
{
    g_plr_profile_modify = 0;
    g_net_login_refusal = 4;
    g_cfg_remember_login = 0;
    MemberProfileEntry &e = g_plr_profile_entry;
    strcpy(e.real_name, "Ann Lee");
    strcpy(e.email, "ann@example.org");
    strcpy(e.info, "Precision");
    e.country = 3;
    e.level = 4;
    e.visibility = 0;
    HWND dialog = make("NEWUSER", plr_member_profile_dlgproc);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(0, g_net_login_refusal);
    EXPECT_EQ("Ann Lee", item_text(dialog, 1201));
    EXPECT_EQ("ann@example.org", item_text(dialog, 1202));
    EXPECT_EQ("Precision", item_text(dialog, 1232));
    EXPECT_EQ("USA", item_text(dialog, 1230));
    EXPECT_EQ("Advanced", item_text(dialog, 1235));
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, 1231));
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, 1535));
    DestroyWindow(dialog);

    dialog = make("NEWUSER", plr_member_profile_dlgproc);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("Private", item_text(dialog, 1201));
    EXPECT_EQ("Private", item_text(dialog, 1202));
    EXPECT_EQ("", item_text(dialog, 1232));
    EXPECT_EQ("Other", item_text(dialog, 1230));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, 1535));
    DestroyWindow(dialog);
}

// Catches: a 500-character name (put there past the field's limit, as only
// a program can) cut to ten characters and registered under a name the
// user never saw, or taken into the login; the refusal not told.
TEST_F(AccountDialogs, OverlongNameIsRefusedAndNothingTaken)
{
    g_plr_profile_modify = 0;
    g_net_login_refusal = 0;
    strcpy(g_cfg_login_name, "before");
    HWND dialog = make("NEWUSER", plr_member_profile_dlgproc);
    ASSERT_NE(nullptr, dialog);
    SetDlgItemTextA(dialog, 1199, std::string(500, 'n').c_str());
    SetDlgItemTextA(dialog, 1198, "pw");
    SetDlgItemTextA(dialog, 1200, "pw");
    click(dialog, IDOK);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(key_text("PY004"), g_fake.boxes[0].text);
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog closed";
    EXPECT_STREQ("before", g_cfg_login_name);
    EXPECT_EQ(0, g_plr_register_login);
    DestroyWindow(dialog);
}

// Catches: a card number holding letters, one failing the card number
// check or an expiry already past reaching the server: each is named in a
// box, the dialog stays and the payment's wait (which follows the send)
// never starts.
TEST_F(AccountDialogs, BadCardIsNamedAndNothingSent)
{
    strcpy(g_plr_payment_offer.transaction, "T-1");
    strcpy(g_plr_payment_offer.flags, "YY");
    strcpy(g_plr_payment_offer.text, "Pay $10.00.");
    const int online = g_net_online;
    g_net_online = 1;
    HWND dialog = make("CREDITCARD", plr_payment_dlgproc);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("Pay $10.00.", item_text(dialog, 1334));
    const struct {
        int id;
        const char *text;
    } fields[] = {{1325, "123"}, {1326, "Ann"}, {1335, "Lee"}, {1327, "1 High St"}, {1341, "Kent"},
                  {1343, "CT1"}, {1328, "555"}, {1329, "ann@example.org"}};
    for (const auto &f : fields)
        SetDlgItemTextA(dialog, f.id, f.text);
    SendDlgItemMessageA(dialog, 1383, CB_SETCURSEL, 0, 0);
    struct Try {
        const char *number, *month, *year, *key;
    } tries[] = {
        {"4111a11111111111", "12", "30", "PY001"},
        {"4111111111111112", "12", "30", "PY001"},
        {"4111111111111111", "01", "20", "PY002"},
        {"4111111111111111", "13", "30", "AE137"},
    };
    for (const Try &t : tries) {
        g_fake.boxes.clear();
        SetDlgItemTextA(dialog, 1320, t.number);
        SetDlgItemTextA(dialog, 1317, t.month);
        SetDlgItemTextA(dialog, 1318, t.year);
        click(dialog, IDOK);
        ASSERT_EQ(1u, g_fake.boxes.size()) << t.number;
        EXPECT_EQ(key_text(t.key), g_fake.boxes[0].text) << t.number << " " << t.month << "/" << t.year;
        EXPECT_EQ(0, g_net_wait_kind) << "a payment was sent";
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(t.number, item_text(dialog, 1320)) << "a refused card is left to correct";
    }
    DestroyWindow(dialog);
    g_net_online = online;
}

// Catches: a payment offer of 20 KB opening the dialog on a transaction
// cut short (a payment the server could not match), while an offer whose
// long text is cut to its place opens it; and the offer's fields read past
// their places.
TEST_F(AccountDialogs, OversizedOfferOpensNothing)
{
    const std::string big = std::string("\x0fy\x04") + std::string(20000, 'T') + "\tx\tYY\ttext";
    plr_handle_payment_message(big.c_str());
    EXPECT_TRUE(g_fake.dialogs.empty()) << g_fake.dialogs[0];
    const std::string fits = std::string("\x0fy\x04") + "T-9\tx\tNN\t" + std::string(5000, 'w');
    plr_handle_payment_message(fits.c_str());
    ASSERT_EQ(1u, g_fake.dialogs.size());
    EXPECT_EQ("CREDITCARD", g_fake.dialogs[0]);
    EXPECT_STREQ("T-9", g_plr_payment_offer.transaction);
    EXPECT_EQ(1007u, strlen(g_plr_payment_offer.text));
}

// A join to a table with an entry fee: the join code counts it (the first
// join of such a table leaves the count at 1) and waits. Catches: the join
// not set aside when the payment's wait ends (the payment read a counter
// that nothing counted, so the join waited on and was lost), the join not
// back in place after the server's "go ahead" (11, 1), and a refused one
// (11, 0) not lowering the count.
TEST_F(AccountDialogs, PaidJoinIsSetAsideDuringThePaymentAndComesBack)
{
    const int tagged = g_net_tagged_join_count;
    g_net_tagged_join_count = 1;
    g_net_permission_host = 300, g_net_permission_seat = 3, g_net_join_host = 300;
    g_net_pending_view = -4, g_net_pending_seat = 3, g_net_wait_kind = 5;
    g_net_wait_window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, g_net_wait_window);

    plr_handle_payment_message("\x0fy\x06");
    EXPECT_EQ(nullptr, g_net_wait_window) << "the wait did not end";
    EXPECT_EQ(0, g_net_pending_seat) << "the join was not set aside";
    EXPECT_EQ(-1, g_net_join_host);
    EXPECT_EQ(-1, g_net_pending_view);

    plr_handle_payment_message("\x0fy\x0b\x01");
    EXPECT_EQ(300, g_net_permission_host);
    EXPECT_EQ(3, g_net_permission_seat);
    EXPECT_EQ(300, g_net_join_host);
    EXPECT_EQ(-4, g_net_pending_view);
    EXPECT_EQ(3, g_net_pending_seat) << "the paid join did not come back";

    plr_handle_payment_message("\x0fy\x0b\x02");
    EXPECT_EQ(0, g_net_tagged_join_count) << "a refused paid join still counted";
    g_net_tagged_join_count = tagged;
    g_net_wait_kind = 0;
    g_net_pending_seat = 0;
    g_net_permission_host = g_net_permission_seat = g_net_join_host = g_net_pending_view = -1;
}

std::string file_text(const std::string &path)
{
    std::string text;
    if (FILE *in = fopen(path.c_str(), "rb")) {
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, in)) > 0)
            text.append(buffer, n);
        fclose(in);
    }
    return text;
}

// Catches: the seat profile stored in the other room's seat or under
// another segment's name, the profile line not "real|e-mail|country|info",
// a name on screen that could leave the "players" folder ("..\\x")
// written anywhere instead of being refused with the dialog left open and
// the box naming the name's rule; a missing "players" folder not told as
// the file that could not be written.
TEST_F(AccountDialogs, SeatProfileIsWrittenUnderItsPlainName)
{
    TempFolder folder;
    char old_folder[APP_FOLDER_SIZE];
    strcpy(old_folder, g_app_folder);
    strcpy(g_app_folder, folder.path().c_str());
    g_srv_broadcast_segment = 2;
    g_tbl_closed_room = 1;
    strcpy(g_srv_broadcast_seat_names[2][0][3], "OpenNorth");
    strcpy(g_srv_broadcast_text30[0][3], "Open Real");
    static int seat_dialogs;
    seat_dialogs = 0;
    static std::string typed_name;
    g_fake.dialog_answer = [](const char *name) -> INT_PTR {
        if (strcmp(name, "VGPROFILE") != 0)
            return IDCANCEL;
        seat_dialogs++;
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, nullptr, g_fake.dialog_proc, 0);
        ShowWindow(dialog, SW_SHOW);
        SetDlgItemTextA(dialog, 1199, typed_name.c_str());
        SetDlgItemTextA(dialog, 1201, "Ann Lee");
        SetDlgItemTextA(dialog, 1202, "ann@example.org");
        SetDlgItemTextA(dialog, 1232, "Precision");
        SendDlgItemMessageA(dialog, 1230, CB_SETCURSEL, 3, 0);
        SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        pump_messages(10);
        const bool open = IsWindowVisible(dialog) != 0;
        DestroyWindow(dialog);
        return open ? IDCANCEL : IDOK;
    };
    g_fake.box_answer = IDNO;

    typed_name = "..\\x";
    EXPECT_EQ(IDCANCEL, plr_show_vgprofile_dialog(3));
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Error", g_fake.boxes[0].caption);
    EXPECT_EQ(key_text("PY005"), g_fake.boxes[0].text);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((folder / "x.txt").c_str()));

    g_fake.boxes.clear();
    typed_name = "CloseNorth";
    EXPECT_EQ(IDCANCEL, plr_show_vgprofile_dialog(3)) << "written with no players folder";
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("The profile could not be written to players\\CloseNorth.txt.", g_fake.boxes[0].text);
    CreateDirectoryA((folder / "players").c_str(), nullptr);

    g_fake.boxes.clear();
    typed_name = "CloseNorth";
    EXPECT_EQ(IDOK, plr_show_vgprofile_dialog(3));
    EXPECT_EQ("Ann Lee|ann@example.org|USA|Precision", file_text(folder / "players\\CloseNorth.txt"));
    EXPECT_STREQ("CloseNorth", g_srv_broadcast_seat_names[2][1][3]);
    EXPECT_STREQ("OpenNorth", g_srv_broadcast_seat_names[2][0][3]) << "the open room's seat changed";
    EXPECT_STREQ("Open Real", g_srv_broadcast_text30[0][3]);
    EXPECT_STREQ("Ann Lee", g_srv_broadcast_text30[1][3]);
    ASSERT_EQ(1u, g_fake.boxes.size()) << "the question to send the seats";
    EXPECT_EQ(key_text("AE038"), g_fake.boxes[0].text);
    EXPECT_EQ(3, seat_dialogs);

    g_fake.dialog_answer = nullptr;
    g_fake.box_answer = IDOK;
    g_tbl_closed_room = 0;
    strcpy(g_app_folder, old_folder);
}

} // namespace
