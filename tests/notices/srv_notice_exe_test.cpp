// A request the server refuses, end to end: the real Corvane.exe logs in to
// the scripted server, which answers with a refusal and its reason; the
// user sees the "Message" box with the catalogue's text and the reason, and
// the waiting window over the main window is gone. A screenshot of the box
// goes to the bin folder's "screenshots".
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang_table.h"
#include "tests/app/app_test_util.h"
#include "tests/net/online_program.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/support/screenshot.h"

namespace {

std::string window_text(HWND w)
{
    char text[1000] = "";
    // The other process's control: WM_GETTEXT crosses the process for us.
    SendMessageTimeoutA(w, WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_NORMAL, 2000, nullptr);
    return text;
}

struct FoundText {
    std::string text;
};

BOOL CALLBACK collect_static_text(HWND child, LPARAM found)
{
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") == 0) {
        std::string t = window_text(child);
        if (!t.empty())
            reinterpret_cast<FoundText *>(found)->text += t;
    }
    return TRUE;
}

std::string catalogue_text(const char *key)
{
    lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    char text[1000] = "";
    lang_text(key, text, sizeof text);
    return text;
}

} // namespace

TEST(CorvaneNotices, RefusedRequestShowsTheReasonInABox)
{
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    const int port = exe.port();
    std::string here(MAX_PATH, 0);
    here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
    const std::string shot_file = here + "\\notice_exe.shot";
    DeleteFileA(shot_file.c_str());

    WireServer server("notice_exe");
    // After the login burst (its last message is the notes request) the
    // server refuses: 15 'v' 6 with the reason "The table is full".
    ASSERT_TRUE(server.start("listen " + std::to_string(port) +
                                 "\naccept 20000\nexpect 0f740431323334370909504e00 10000\n"
                                 "send 0f7606546865207461626c652069732066756c6c00\n"
                                 "wait_file notice_exe.shot 40000\nclose\n",
                             60));

    ASSERT_TRUE(exe.start());
    HWND dialog = exe.login_dialog(200);
    EXPECT_TRUE(dialog) << "no LOGIN dialog";
    HWND box = nullptr;
    if (dialog) {
        SendDlgItemMessageA(dialog, 1135, WM_SETTEXT, 0, (LPARAM) "alice");
        SendDlgItemMessageA(dialog, 1128, WM_SETTEXT, 0, (LPARAM) "secret");
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        box = exe.window("#32770", "Message", 300);
    }
    ASSERT_TRUE(box) << "no \"Message\" box for the refusal";
    FoundText found;
    EnumChildWindows(box, collect_static_text, reinterpret_cast<LPARAM>(&found));
    const std::string expected = catalogue_text("AE159") + " The table is full";
    EXPECT_NE(std::string::npos, found.text.find(expected)) << "box text: " << found.text;

    // The refusal released the login's wait: no waiting window is left
    // (the box is the only dialog of the process besides none).
    HWND main = exe.window("New Deal Window", nullptr, 50);
    EXPECT_TRUE(main);
    RECT r;
    GetWindowRect(box, &r);
    EXPECT_TRUE(test_capture_png(r, screenshot_folder() + "\\notice_refusal_box.png"));
    HWND waiting = FindWindowExA(nullptr, nullptr, "#32770", "");
    DWORD owner = 0;
    if (waiting)
        GetWindowThreadProcessId(waiting, &owner);
    EXPECT_FALSE(waiting && owner == exe.process().dwProcessId && IsWindowVisible(waiting))
        << "the waiting window is still up";

    PostMessageA(box, WM_COMMAND, IDOK, 0);
    write_file(shot_file, "1");
    EXPECT_EQ("ok", server.result(20000));
    EXPECT_NE(999u, exe.terminate()) << "Corvane.exe did not end";
    DeleteFileA(shot_file.c_str());
}
