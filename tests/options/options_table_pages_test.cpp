// The options sheet's ATATABLE and CHAT pages as real windows over a real
// main window: the table's toggles reach the main window as commands only
// when a box changed, the track bar's ends, the kibitzer's view after Apply,
// "Delete all log files" kept to the user's own hand logs, the chat font's
// faces, and Cancel applying nothing.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_chat_log.h"
#include "movie/deal_in_play.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "tests/options/options_driver.h"
#include "tests/table/table_fixture.h"

namespace {

// The main window's commands that the two pages send, and the GENERAL
// page's wide layout switch (40153) that holds "Big deal" back.
const int k_page_commands[] = {1081, 1032, 1111, 1107, 1074, 1141, 1112, 1113, 1147, 40153};

std::vector<int> g_commands;
WNDPROC g_main_proc;

// Records the pages' commands on their way to the main window's own
// procedure, which then carries them out.
LRESULT CALLBACK recording_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND) {
        for (int c : k_page_commands)
            if (LOWORD(wparam) == c)
                g_commands.push_back(c);
    }
    return CallWindowProcA(g_main_proc, window, message, wparam, lparam);
}

bool checked(HWND page, int id)
{
    return IsDlgButtonChecked(page, id) == BST_CHECKED;
}

const int k_own_player = 5;

class OptionsTablePages : public testing::Test {
protected:
    void SetUp() override
    {
        // The catalogue's own words (the question of "Delete all log files"
        // is not among the texts built into the program).
        lang_free_table(&g_lang_english_table);
        ASSERT_EQ(0, lang_load_table("09", &g_lang_english_table, CORVANE_SOURCE_DIR "/languages/", "c"));
        ASSERT_EQ(1, create_low_main_window(true));
        set_narrow_screen_defaults();
        g_main_proc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(g_tbl_main_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recording_proc)));
        g_commands.clear();
        g_fake.boxes.clear();
        g_fake.box_answer = IDOK;
        g_lobby_view = 0;
        g_net_own_seat = -1;
        g_net_own_player = k_own_player;
        util_copy_text(g_srv_player_names[k_own_player], SRV_NAME_SIZE, "ann");
        g_res_declarer = 0;
        g_prob_dummy_seat = -1;
        g_tbl_followed_seat = 0;
        g_tbl_maximized = 1; // "Big deal" can be chosen
        tbl_set_all_hands_visible(-1);
    }
    void TearDown() override
    {
        g_lobby_view = 0;
        g_net_own_seat = -1;
        g_res_declarer = 0;
        g_tbl_maximized = 0;
        g_tbl_followed_seat = 0;
        g_srv_player_names[k_own_player][0] = '\0';
        if (g_tbl_main_window && g_main_proc)
            SetWindowLongPtrA(g_tbl_main_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_main_proc));
        g_main_proc = nullptr;
        destroy_test_main_window();
    }
    // Opens the sheet, runs steps on the page at index and presses Apply;
    // the commands the main window got from the apply.
    std::vector<int> apply_after(int index, const std::function<void(HWND sheet, HWND page)> &steps)
    {
        std::vector<int> sent;
        run_options_sheet(0, 0, [&](HWND sheet) {
            HWND page = options_page(sheet, index);
            options_show_page(sheet, index);
            steps(sheet, page);
            g_commands.clear();
            options_apply(sheet);
            sent = g_commands;
            options_cancel(sheet);
        });
        return sent;
    }
};

struct Toggle {
    const char *name;
    int id;
    int *setting;
    int command;
};

// Catches: a toggle sent when its box agrees with the setting (the command
// flips the setting back and forth at every Apply), sent twice, sent for the
// wrong box, or not sent at all; and the deck's command sent with the deck
// already chosen.
TEST_F(OptionsTablePages, EachTableToggleSendsItsCommandOnlyWhenTheBoxChanged)
{
    const Toggle toggles[] = {
        {"pictures of cards", 1044, &g_cfg_pictures_of_cards, 1081},
        {"show played cards", 1045, &g_cfg_show_played_cards, 1032},
        {"big deal", 1048, &g_cfg_big_deal, 1111},
        {"annotate cards", 1047, &g_cfg_annotate_cards, 1107},
        {"confirm end of trick", 1064, &g_cfg_confirm_trick_end, 1074},
    };
    for (const Toggle &t : toggles) {
        for (int start : {1, -1}) {
            SCOPED_TRACE(std::string(t.name) + (start == 1 ? " on" : " off"));
            *t.setting = start;
            EXPECT_EQ(std::vector<int>{}, apply_after(CFG_PAGE_ATATABLE, [](HWND, HWND) {}));
            EXPECT_EQ(start, *t.setting);
            EXPECT_EQ(std::vector<int>{t.command},
                      apply_after(CFG_PAGE_ATATABLE, [&](HWND, HWND page) { options_click(page, t.id); }));
            EXPECT_EQ(-start, *t.setting);
        }
    }
    // The deck: "Windows" 0, "Fancy" 1.
    g_cfg_deck = 1;
    EXPECT_EQ(std::vector<int>{}, apply_after(CFG_PAGE_ATATABLE, [](HWND, HWND) {}));
    EXPECT_EQ(std::vector<int>{1141},
              apply_after(CFG_PAGE_ATATABLE, [](HWND, HWND page) { options_click(page, 1051); }));
    EXPECT_EQ(0, g_cfg_deck);
    EXPECT_EQ(std::vector<int>{1141},
              apply_after(CFG_PAGE_ATATABLE, [](HWND, HWND page) { options_click(page, 1052); }));
    EXPECT_EQ(1, g_cfg_deck);
}

// Catches: "Big deal" toggled again after the wide layout's switch in the
// same apply already set it, while the other toggles of that apply still go.
TEST_F(OptionsTablePages, BigDealIsLeftAloneWhileTheWideSwitchIsPending)
{
    g_cfg_big_deal = -1;
    g_cfg_pictures_of_cards = 1;
    // "Wide screen" switched on the GENERAL page in the same apply: its
    // command goes first and the pending switch holds "Big deal" back.
    const std::vector<int> sent = apply_after(CFG_PAGE_ATATABLE, [](HWND sheet, HWND page) {
        options_click(page, 1048);
        options_click(page, 1044);
        options_show_page(sheet, CFG_PAGE_GENERAL); // a box is clicked where it shows
        options_click(options_page(sheet, CFG_PAGE_GENERAL), 1072);
    });
    EXPECT_EQ((std::vector<int>{40153, 1081}), sent);
    EXPECT_EQ(-1, g_cfg_big_deal);
    EXPECT_EQ(-1, g_cfg_pictures_of_cards);
}

// Catches: the speed stored as the position itself (the track bar runs slow
// to fast, ANIMATE_SPEED 0 is the fastest), a stored speed out of range put
// on the bar unclamped, a move of the bar not marking the page changed, and
// the bar enabled with card animation off.
TEST_F(OptionsTablePages, TrackBarEndsAndClampedSpeeds)
{
    struct Case {
        int stored, shown, moved_to, speed;
    } cases[] = {
        {0, 25, 0, 25}, {25, 0, 25, 0}, {10, 15, 20, 5}, {40, 0, 25, 0}, {-3, 25, 0, 25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        g_cfg_animate_speed = c.stored;
        g_cfg_animate_cards = 1;
        int shown = -1;
        bool marked = false;
        apply_after(CFG_PAGE_ATATABLE, [&](HWND sheet, HWND page) {
            HWND bar = GetDlgItem(page, 1073);
            shown = static_cast<int>(SendMessageA(bar, TBM_GETPOS, 0, 0));
            EXPECT_TRUE(IsWindowEnabled(bar));
            SendMessageA(bar, TBM_SETPOS, TRUE, c.moved_to);
            SendMessageA(page, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, c.moved_to), reinterpret_cast<LPARAM>(bar));
            marked = options_apply_enabled(sheet);
        });
        EXPECT_EQ(c.shown, shown);
        EXPECT_TRUE(marked);
        EXPECT_EQ(c.speed, g_cfg_animate_speed);
    }
    g_cfg_animate_cards = -1;
    apply_after(CFG_PAGE_ATATABLE, [](HWND, HWND page) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, 1073)));
        options_click(page, 1065);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, 1073)));
    });
    EXPECT_EQ(1, g_cfg_animate_cards);
}

std::vector<int> visible_hands()
{
    std::vector<int> seats;
    for (int seat = 1; seat <= 4; ++seat)
        if (tbl_hand_visible(seat) == -1)
            seats.push_back(seat);
    return seats;
}

// Catches: a kibitzer's chosen seat not shown alone after Apply (or shown
// only at the next deal), "Show all hands" leaving the single hand, and the
// seats mixed up (West is 2, not the radio's place on the page).
TEST_F(OptionsTablePages, KibitzerSeesTheChosenSeatAloneAndAllHandsAgain)
{
    g_lobby_view = -4;
    g_cfg_kibitz_player = 0;
    apply_after(CFG_PAGE_ATATABLE, [](HWND, HWND page) { options_click(page, 1268); });
    EXPECT_EQ(2, g_cfg_kibitz_player);
    EXPECT_EQ(std::vector<int>{2}, visible_hands());
    apply_after(CFG_PAGE_ATATABLE, [](HWND, HWND page) {
        EXPECT_TRUE(checked(page, 1268));
        options_click(page, 1269);
    });
    EXPECT_EQ(0, g_cfg_kibitz_player);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), visible_hands());
}

// Catches: dummy's "Kibitz partner when dummy" taking effect only at the
// next deal, and dummy's own hand hidden when the declarer's is shown.
TEST_F(OptionsTablePages, DummyKibitzingPartnerSeesTheDeclarersHand)
{
    g_lobby_view = -4;
    g_net_own_seat = 3; // North, dummy of South's contract
    g_res_declarer = 1;
    g_prob_dummy_seat = 3;
    g_cfg_kibitz_partner = 0;
    tbl_set_all_hands_visible(1);
    tbl_set_hand_visible(3, -1);
    apply_after(CFG_PAGE_ATATABLE, [](HWND, HWND page) { options_click(page, 1270); });
    EXPECT_EQ(1, g_cfg_kibitz_partner);
    EXPECT_EQ((std::vector<int>{1, 3}), visible_hands());
}

// Catches: a kibitzer who follows dummy's seat not given the declarer's
// hand when "Kibitz partner when dummy" is switched on, or keeping it once
// the box is off again.
TEST_F(OptionsTablePages, KibitzerFollowingDummySeesTheDeclarerByTheSameBox)
{
    g_lobby_view = -4;
    g_res_declarer = 1;
    g_prob_dummy_seat = 3;
    g_cfg_kibitz_player = 3;
    g_tbl_followed_seat = 3;
    g_cfg_kibitz_partner = 0;
    tbl_set_all_hands_visible(1);
    tbl_set_hand_visible(3, -1);
    apply_after(CFG_PAGE_ATATABLE, [](HWND, HWND page) { options_click(page, 1270); });
    EXPECT_EQ((std::vector<int>{1, 3}), visible_hands());
    apply_after(CFG_PAGE_ATATABLE, [](HWND, HWND page) { options_click(page, 1270); });
    EXPECT_EQ(std::vector<int>{3}, visible_hands());
}

// A folder of hand logs under a temporary current folder.
class HandLogFolder {
public:
    HandLogFolder()
    {
        char base[MAX_PATH] = "";
        GetTempPathA(sizeof base, base);
        char name[MAX_PATH] = "";
        snprintf(name, sizeof name, "%scorvane_hand_logs_%lu", base, GetCurrentProcessId());
        root_ = name;
        GetCurrentDirectoryA(sizeof previous_, previous_);
        CreateDirectoryA(root_.c_str(), nullptr);
        SetCurrentDirectoryA(root_.c_str());
        for (const char *folder : {"hands", "hands\\ann", "hands\\ann\\sub", "hands\\bob"})
            CreateDirectoryA(folder, nullptr);
        for (const char *file : k_files)
            write(file);
    }
    ~HandLogFolder()
    {
        for (const char *file : k_files)
            DeleteFileA(file);
        for (const char *folder : {"hands\\bob", "hands\\ann\\sub", "hands\\ann", "hands"})
            RemoveDirectoryA(folder);
        SetCurrentDirectoryA(previous_);
        RemoveDirectoryA(root_.c_str());
    }
    static bool exists(const char *path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
    static constexpr const char *k_files[] = {
        "hands\\ann\\12-19-26-1.lin", "hands\\ann\\Tournament 7 12-19-26.LIN", "hands\\ann\\notes.txt",
        "hands\\ann\\sub\\old.lin",   "hands\\bob\\12-19-26-1.lin",           "hands\\top.lin",
        "ann.lin",
    };

private:
    static void write(const char *path)
    {
        if (FILE *f = fopen(path, "wb")) {
            fputs("pn|a,b,c,d|\n", f);
            fclose(f);
        }
    }
    std::string root_;
    char previous_[MAX_PATH] = "";
};

// Catches: a login name that leads out of the user's own folder ("..", a
// separator, a drive) deleting other people's logs or other files; the
// question not asked, or its No ignored; a file that is not a hand log, a
// sub-folder's file or another user's log deleted.
TEST_F(OptionsTablePages, DeleteAllLogFilesKeepsToTheOwnHandLogsAfterYes)
{
    HandLogFolder logs;
    auto press_delete = [&](const char *name, int answer) {
        util_copy_text(g_srv_player_names[k_own_player], SRV_NAME_SIZE, name);
        g_fake.box_answer = answer;
        g_fake.boxes.clear();
        run_options_sheet(0, 0, [](HWND sheet) {
            options_show_page(sheet, CFG_PAGE_ATATABLE);
            options_click(options_page(sheet, CFG_PAGE_ATATABLE), 1142);
            options_cancel(sheet);
        });
    };
    auto all_there = [] {
        for (const char *file : HandLogFolder::k_files)
            if (!HandLogFolder::exists(file))
                return false;
        return true;
    };
    for (const char *hostile : {"", "..", "..\\bob", "ann\\..", "../bob", "c:bob", "ann/sub", ".", "CON"}) {
        SCOPED_TRACE(hostile);
        press_delete(hostile, IDYES);
        EXPECT_TRUE(all_there());
        EXPECT_TRUE(g_fake.boxes.empty());
    }
    press_delete("ann", IDNO);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(UINT(MB_YESNO), g_fake.boxes[0].type & 0xF);
    EXPECT_EQ("Delete all your hand log files? This cannot be undone.", g_fake.boxes[0].text);
    EXPECT_TRUE(all_there());

    press_delete("ann", IDYES);
    EXPECT_FALSE(HandLogFolder::exists("hands\\ann\\12-19-26-1.lin"));
    EXPECT_FALSE(HandLogFolder::exists("hands\\ann\\Tournament 7 12-19-26.LIN"));
    for (const char *kept : {"hands\\ann\\notes.txt", "hands\\ann\\sub\\old.lin", "hands\\bob\\12-19-26-1.lin",
                             "hands\\top.lin", "ann.lin", "hands\\ann\\sub"})
        EXPECT_TRUE(HandLogFolder::exists(kept)) << kept;
}

// Catches: the wrong face's command for a radio button, a face outside the
// three shown as one of them, 0 kept instead of becoming Arial, and a font
// command sent when the face is unchanged.
TEST_F(OptionsTablePages, ChatFontFaces)
{
    struct Case {
        int font, click, shown, font_after;
        std::vector<int> sent;
    } cases[] = {
        {-1, 1077, 1049, 2, {1147}}, {2, 1050, 1077, 1, {1113}}, {1, 1049, 1050, -1, {1112}},
        {1, 0, 1050, 1, {}},         {2, 0, 1077, 2, {}},        {0, 0, 0, -1, {1112}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.font);
        g_cfg_font = c.font;
        std::vector<int> shown;
        const std::vector<int> sent = apply_after(CFG_PAGE_CHAT, [&](HWND, HWND page) {
            for (int id : {1049, 1077, 1050})
                if (checked(page, id))
                    shown.push_back(id);
            if (c.click)
                options_click(page, c.click);
        });
        EXPECT_EQ(c.shown ? std::vector<int>{c.shown} : std::vector<int>{}, shown);
        EXPECT_EQ(c.sent, sent);
        EXPECT_EQ(c.font_after, g_cfg_font);
    }
}

// Catches: "Small chat font" not shown alike on the GENERAL page at once
// (its apply would store the other page's stale state), or mirrored the
// wrong way round.
TEST_F(OptionsTablePages, SmallChatFontMirrorsToTheGeneralPage)
{
    g_cfg_small_chat_font = 0;
    bool has_general_box = false;
    apply_after(CFG_PAGE_CHAT, [&](HWND sheet, HWND page) {
        HWND general = options_page(sheet, CFG_PAGE_GENERAL);
        has_general_box = GetDlgItem(general, 1542) != nullptr;
        options_click(page, 1081);
        if (has_general_box) {
            EXPECT_TRUE(checked(general, 1542));
        }
        options_click(page, 1081);
        if (has_general_box) {
            EXPECT_FALSE(checked(general, 1542));
        }
        options_click(page, 1081);
    });
    EXPECT_EQ(1, g_cfg_small_chat_font);
    if (!has_general_box)
        GTEST_SKIP() << "the GENERAL page has no small chat font box yet";
}

// Catches: a chat log's switch written without its line, and the lines'
// keys swapped (the on line names the user who started logging).
TEST_F(OptionsTablePages, ChatLogHeaderLineNamesTheSwitch)
{
    char line[500];
    deal_chat_log_header_text(1, line, sizeof line);
    EXPECT_EQ("Chat logging started by ann", std::string(line));
    deal_chat_log_header_text(0, line, sizeof line);
    EXPECT_EQ("Chat logging stopped by ann", std::string(line));
}

struct Snapshot {
    std::vector<int> values;
    explicit Snapshot(const std::vector<int *> &settings)
    {
        for (int *s : settings)
            values.push_back(*s);
    }
};

// Catches: a page assigning a setting or sending a command before Apply
// (Cancel would then keep what the user gave up).
TEST_F(OptionsTablePages, CancelLeavesEverySettingAsItWas)
{
    g_lobby_view = -4;
    g_cfg_animate_cards = 1;
    const std::vector<int *> settings = {
        &g_cfg_pictures_of_cards, &g_cfg_confirm_trick_end, &g_cfg_show_played_cards, &g_cfg_annotate_cards,
        &g_cfg_animate_messages,  &g_cfg_big_deal,          &g_cfg_animate_cards,     &g_cfg_animate_speed,
        &g_cfg_deck,              &g_cfg_big_cards,         &g_cfg_player_at_bottom,  &g_cfg_show_nsew,
        &g_cfg_flash_nsew,        &g_cfg_log_playing,       &g_cfg_log_kibitzing,     &g_cfg_log_vugraph,
        &g_cfg_autoplay_singletons, &g_cfg_keyboard_entry,  &g_cfg_kibitz_partner,    &g_cfg_kibitz_player,
        &g_cfg_ignore_lobby_chat, &g_cfg_ignore_enemy_chat, &g_cfg_ignore_kib_chat,   &g_cfg_ignore_all_chat,
        &g_cfg_log_chat,          &g_cfg_font,              &g_cfg_small_chat_font,   &g_cfg_private_bubbles,
        &g_cfg_public_bubbles,    &g_cfg_vugraph_notify,    &g_cfg_emoticons,
    };
    const Snapshot before(settings);
    g_commands.clear();
    run_options_sheet(0, 0, [](HWND sheet) {
        options_show_page(sheet, CFG_PAGE_ATATABLE);
        HWND table = options_page(sheet, CFG_PAGE_ATATABLE);
        for (int id : {1044, 1064, 1045, 1047, 1066, 1048, 1065, 1051, 1069, 1038, 1205, 1039, 1040, 1257, 1258,
                       1259, 1074, 1080, 1270, 1267})
            options_click(table, id);
        SendDlgItemMessageA(table, 1073, TBM_SETPOS, TRUE, 3);
        options_show_page(sheet, CFG_PAGE_CHAT);
        HWND chat = options_page(sheet, CFG_PAGE_CHAT);
        for (int id : {1255, 1256, 1265, 1264, 1261, 1077, 1081, 1531, 1532, 1533, 1551})
            options_click(chat, id);
        options_cancel(sheet);
    });
    EXPECT_EQ(before.values, Snapshot(settings).values);
    EXPECT_EQ(std::vector<int>{}, g_commands);
}

// What a control's text needs beside it: the check or radio mark, a push
// button's edges, a group box's caption inset.
int text_room(HWND control, LONG style)
{
    char cls[32] = "";
    GetClassNameA(control, cls, sizeof cls);
    if (lstrcmpiA(cls, "Button") != 0)
        return 0;
    switch (style & BS_TYPEMASK) {
    case BS_GROUPBOX: return 12;
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return 6;
    default: return 16;
    }
}

// A control's text does not fit it: wider than one line leaves, or taller
// than the control when it may wrap.
bool text_clipped(HWND control)
{
    char text[256] = "";
    GetWindowTextA(control, text, sizeof text);
    if (!text[0])
        return false;
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    RECT box;
    GetClientRect(control, &box);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT need = {0, 0, box.right - text_room(control, style), 0};
    const bool wraps = (style & BS_MULTILINE) != 0;
    DrawTextA(dc, text, -1, &need, DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return need.right > box.right - text_room(control, style) || (wraps && need.bottom > box.bottom);
}

RECT rect_in(HWND page, HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

bool is_group_box(HWND control)
{
    return (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// Catches a template whose controls overlap, reach past the page, sit
// across a group box's edge, or cut their own words short, at the default
// dialog font and at the catalogue "11"'s smaller one (pictures of both
// pages at both fonts are left in the test's folder to look at).
TEST_F(OptionsTablePages, PagesLaidOutWithoutOverlapOrClippedWords)
{
    for (const char *language : {"09", "11"}) {
        SCOPED_TRACE(language);
        char saved[3];
        util_copy_text(saved, sizeof saved, g_cfg_language);
        util_copy_text(g_cfg_language, sizeof g_cfg_language, language);
        cfg_make_language_fonts();
        run_options_sheet(0, 0, [&](HWND sheet) {
            for (int index : {CFG_PAGE_ATATABLE, CFG_PAGE_CHAT}) {
                SCOPED_TRACE(index);
                options_show_page(sheet, index);
                HWND page = options_page(sheet, index);
                RECT area;
                GetClientRect(page, &area);
                std::vector<HWND> controls;
                for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                    controls.push_back(c);
                for (HWND c : controls) {
                    const int id = GetDlgCtrlID(c);
                    const RECT r = rect_in(page, c);
                    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= area.right && r.bottom <= area.bottom) << id;
                    EXPECT_FALSE(text_clipped(c)) << id;
                    for (HWND d : controls) {
                        if (d == c || is_group_box(c))
                            continue;
                        const RECT q = rect_in(page, d);
                        RECT both;
                        if (!IntersectRect(&both, &r, &q))
                            continue;
                        // Only a group box may hold another control, and then wholly.
                        const bool inside = r.left >= q.left && r.right <= q.right && r.top >= q.top &&
                                            r.bottom <= q.bottom;
                        EXPECT_TRUE(is_group_box(d) && inside) << id << " and " << GetDlgCtrlID(d);
                    }
                }
                RedrawWindow(sheet, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                MSG msg;
                for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
                    TranslateMessage(&msg);
                    DispatchMessageA(&msg);
                }
                RECT shown;
                GetWindowRect(sheet, &shown);
                OffsetRect(&shown, -shown.left, -shown.top);
                HDC dc = GetWindowDC(sheet);
                test_save_dc_png(dc, shown, std::string("options_") + (index == CFG_PAGE_CHAT ? "chat_" : "atatable_") +
                                                language + ".png");
                ReleaseDC(sheet, dc);
            }
            options_cancel(sheet);
        });
        util_copy_text(g_cfg_language, sizeof g_cfg_language, saved);
        cfg_make_language_fonts();
    }
}

} // namespace
