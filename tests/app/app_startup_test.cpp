// Start-up steps, class registration, the screen test, the message-loop
// routing, the main window's receive deferral and the orderly exit, run on
// the real functions with the platform stand-ins (no box can block).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "app/app_main.h"
#include "core/app_utils.h"
#include "core/net_session.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_language.h"
#include "settings/cfg_login.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tourney/trn_services.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"
#include "tests/app/app_test_util.h"

// Drives the real start-up, message-routing and exit functions and checks what they leave behind.
// A test sets inputs through globals, g_fake, the registry or files in a temporary folder, calls
// the function, then reads back globals, window state, queued messages and the calls recorded in
// g_fake. Because this state belongs to the whole process or thread, the tests count on starting
// with an empty g_fake and without the program's window classes. The fixtures prepare the rest:
// AppInstance a program folder, AppRouting two windows and an accelerator, AppShutdown files to
// delete.
static std::string current_folder()
{
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    return cwd;
}

TEST(AppCommandLine, QuotedAndUnquotedForms)
{
    // The first bar splits file from link, so "a|b|c" gives "a" and "b|c". With quotes, a link
    // counts when it stands inside them: after the closing quote "|board7" is dropped along with
    // other trailing words. An unclosed quote runs to the end of the line. Overlong parts are cut,
    // the file at 511 characters and the link at 19.
    struct Case {
        std::string line, file, link;
    } cases[] = {
        {"", "", ""},
        {"plain.lin", "plain.lin", ""},
        {"\"C:\\deals\\a b.lin|board7\"", "C:\\deals\\a b.lin", "board7"},
        {"\"C:\\deals\\a.lin\"|board7", "C:\\deals\\a.lin", ""},
        {"\"C:\\deals\\a.lin\" extra words", "C:\\deals\\a.lin", ""},
        {"C:\\deals\\a.lin|board7", "C:\\deals\\a.lin", "board7"},
        {"a|b|c", "a", "b|c"},
        {"\"unclosed|x", "unclosed", "x"},
        {"\"\"", "", ""},
        {"f|" + std::string(30, 'k'), "f", std::string(19, 'k')},
        {std::string(600, 'p'), std::string(511, 'p'), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // The globals are not reset between cases, so each call has to overwrite both. The empty
        // quoted line follows one that left "unclosed" and "x", and passes only if these are
        // cleared.
        app_take_command_line(c.line.c_str());
        EXPECT_EQ(c.file, g_app_command_file);
        EXPECT_EQ(c.link, g_app_command_link);
    }
}

TEST(AppStartup, HelpLanguageFromSystemLanguage)
{
    // The last two rows show the fallback: 0x0419 (Russian) and 0 have no number of their own and
    // get 3, the number of English (0x0809).
    struct Case {
        LANGID id;
        int number;
    } cases[] = {{0x0406, 1}, {0x0413, 2}, {0x0809, 3}, {0x040C, 4}, {0x0407, 5},
                 {0x0410, 6}, {0x0C0A, 7}, {0x0414, 8}, {0x041D, 9}, {0x0408, 10},
                 {0x0418, 11}, {0x0411, 12}, {0x0419, 3}, {0x0000, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.number, app_help_language_of(c.id));
    }
}

TEST(AppStartup, SystemSectionOfTheVersionIni)
{
    TempFolder folder;
    snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
    // An empty or unknown browser letter means the default kind: 1 normally, 0 on Windows 98 or
    // under Wine. The letters a and c give 2 and 1 but drop to 0 on Windows 98, while b stays 2
    // there. "Yes" with d gives kind 1 although Wine mode is on. Letters count in either case, as
    // "C" shows.
    struct Case {
        const char *wine, *browser;
        int win98, kind, wine_mode;
    } cases[] = {
        {"", "", 0, 1, 0},     {"y", "", 0, 0, 1},   {"Yes", "d", 0, 1, 1},
        {"N", "", 0, 1, 0},    {"", "a", 0, 2, 0},   {"", "a", 1, 0, 0},
        {"", "b", 1, 2, 0},    {"", "C", 0, 1, 0},   {"", "c", 1, 0, 0},
        {"", "e", 0, 0, 0},    {"", "x", 0, 1, 0},   {"", "x", 1, 0, 0},
        {"", "", 1, 0, 0},     {"y", "x", 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.wine) + "/" + c.browser + (c.win98 ? " win98" : ""));
        write_file(folder / "vrxver.ini", std::string("[SYSTEM]\r\nLINUX_WINE=") + c.wine +
                                              "\r\nBROWSER_TYPE=" + c.browser + "\r\n");
        // Both results go back to their starting values, so a case cannot pass on what the
        // previous one left.
        g_app_browser_kind = 1;
        g_app_wine_mode = 0;
        g_app_os_win98 = c.win98;
        app_read_system_section();
        EXPECT_EQ(c.kind, g_app_browser_kind);
        EXPECT_EQ(c.wine_mode, g_app_wine_mode);
    }
    g_app_os_win98 = 0;
    // With the file gone, the kind set just below has to survive the call.
    DeleteFileA((folder / "vrxver.ini").c_str());
    g_app_browser_kind = 1;
    app_read_system_section();
    EXPECT_EQ(1, g_app_browser_kind) << "a missing version ini changes nothing";
}

// The registry's Location: present, absent, and naming a folder that cannot
// be the program folder. A key of the test's own keeps parallel runs apart.
TEST(AppStartup, ProgramFolderFromTheRegistry)
{
    char key[100];
    snprintf(key, sizeof key, "SOFTWARE\\CorvaneTest\\%lu", GetCurrentProcessId());
    TempFolder start, installed;
    std::string deep = installed.path();
    // Four levels of 51 characters add 204 to the temporary path, enough to reach APP_FOLDER_SIZE.
    // They are made one by one because CreateDirectoryA creates just the last folder of a path.
    for (int i = 0; i < 4; i++) {
        deep += "\\" + std::string(50, 'd');
        CreateDirectoryA(deep.c_str(), nullptr);
    }
    // Both conditions matter: the folder must exist and be too long, so that its refusal below can
    // come from the length and not from a missing folder.
    ASSERT_TRUE(folder_exists(deep));
    ASSERT_GE(deep.size(), (size_t)APP_FOLDER_SIZE);

    // Writes Location as start-up will read it. The length includes the terminating null, as
    // REG_SZ data should. The ASSERT leaves just the lambda when the key cannot be created, for
    // example without the right to write under HKEY_LOCAL_MACHINE, but it still marks the test as
    // failed.
    auto set_location = [&](const char *value) {
        HKEY k;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0,
                                                 KEY_WRITE, nullptr, &k, nullptr));
        RegSetValueExA(k, "Location", 0, REG_SZ, (const BYTE *)value, (DWORD)strlen(value) + 1);
        RegCloseKey(k);
    };
    struct Case {
        const char *what;
        std::string location; // empty: no key
        std::string folder;
    } cases[] = {
        {"absent", "", start.path()},
        {"usable", installed.path(), installed.path()},
        {"missing folder", installed / "nowhere", start.path()},
        {"too long for the folder field", deep, start.path()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the key left by the case before, so that "absent" and the other cases start
        // alike. If there is no key the call merely returns an error, which is ignored.
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, key);
        if (!c.location.empty())
            set_location(c.location.c_str());
        // The starting folder is the fallback: when Location is absent or unusable, the current
        // folder is expected to become the program folder. It is set again for each case because a
        // usable Location moves the current folder to the installed one.
        ASSERT_TRUE(SetCurrentDirectoryA(start.path().c_str()));
        app_find_program_folder(key);
        EXPECT_STREQ(c.folder.c_str(), g_app_folder);
        EXPECT_STREQ(c.folder.c_str(), current_folder().c_str());
    }
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, key);
    SetCurrentDirectoryA(start.path().c_str());
}

// The sequence matters, not just the names: StopAtTheFirstFailure takes the names ahead of "Count
// Window" as registered and those behind it as not. A class moved across that point in
// app_register_classes has to move here too.
static const char *const k_class_order[] = {
    "VRXTooltip", "VRXProfile", "Halvend", "Contents window", "Question box", "Linear box",
    "New Deal Window", "New Score Window", "Sub Window", "Auct Dialog", "ACBL Window",
    "Count Window", "Movi Name", "Annotation", "Rate Window", "Auct Call", "Quest Innr"};

// Looks the class up under this module's handle, the same instance the tests pass to
// app_register_classes, since a window class belongs to the module that registered it.
static bool class_registered(const char *name)
{
    WNDCLASSA wc;
    return GetClassInfoA(GetModuleHandleA(nullptr), name, &wc) != 0;
}

TEST(AppClasses, RegisteredInOrder)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    ASSERT_EQ(1, app_register_classes(instance));
    for (const char *name : k_class_order)
        EXPECT_TRUE(class_registered(name)) << name;
    // Samples the details a window depends on: without CS_DBLCLKS it gets no double-click
    // messages, with a null background brush the system does not erase it, and CS_HREDRAW with
    // CS_VREDRAW repaints it whole when its size changes.
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(instance, "New Deal Window", &wc));
    EXPECT_EQ((UINT)CS_DBLCLKS, wc.style);
    EXPECT_EQ(nullptr, wc.hbrBackground);
    ASSERT_TRUE(GetClassInfoA(instance, "Sub Window", &wc));
    EXPECT_EQ((UINT)(CS_HREDRAW | CS_VREDRAW), wc.style);
    ASSERT_TRUE(GetClassInfoA(instance, "Quest Innr", &wc));
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), (HGDIOBJ)wc.hbrBackground);
}

// A class that cannot be registered stops the registration there: those
// before it exist, those after it do not.
TEST(AppClasses, StopAtTheFirstFailure)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // Takes the name "Count Window" first. A module cannot register the same class name twice, so
    // the program's own attempt fails at that point.
    WNDCLASSA taken = {};
    taken.lpfnWndProc = DefWindowProcA;
    taken.hInstance = instance;
    taken.lpszClassName = "Count Window";
    ASSERT_TRUE(RegisterClassA(&taken));
    EXPECT_EQ(0, app_register_classes(instance));
    // Flips at the taken name: the 11 names before it must be registered and the 5 after it must
    // not. The name itself is skipped, as it exists through the test's own registration.
    bool before = true;
    for (const char *name : k_class_order) {
        if (!strcmp(name, "Count Window")) {
            before = false;
            continue;
        }
        EXPECT_EQ(before, class_registered(name)) << name;
    }
}

// A program folder with the catalogues, made current, as start-up sees it.
class AppInstance : public ::testing::Test {
protected:
    // The catalogues are copied before start-up looks for its texts, and the classes are
    // registered because app_init_instance creates the main window from them. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override
    {
        copy_folder(source_languages_folder(), folder_ / "languages");
        ASSERT_TRUE(SetCurrentDirectoryA(folder_.path().c_str()));
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.path().c_str());
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
    }
    TempFolder folder_;
};

TEST_F(AppInstance, ScreenBelow800By600EndsWithTheWarning)
{
    // Width 799 is one below the limit while the height just meets it, so the width alone causes
    // the refusal. HeightBelow600EndsToo does the same for the height.
    struct Case {
        int w, h;
    } cases[] = {{799, 600}};
    for (const Case &c : cases) {
        g_fake.screen_width = c.w;
        g_fake.screen_height = c.h;
        EXPECT_EQ(0, app_init_instance(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_EQ((UINT)MB_ICONWARNING, g_fake.boxes[0].type & MB_ICONMASK);
        EXPECT_EQ(g_cfg_caption_error, g_fake.boxes[0].caption);
        EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("800 by 600")) << "the catalogue text";
        EXPECT_EQ(1, g_app_shutdown_done);
        EXPECT_EQ(nullptr, g_tbl_main_window);
        // A refused start still passes through the orderly exit, which leaves WM_QUIT for the
        // thread. PM_REMOVE takes it out, so it cannot end a later message loop on the same
        // thread.
        MSG quit;
        EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    }
}

TEST_F(AppInstance, HeightBelow600EndsToo)
{
    // The width is ample here, so only the 599 can end the start.
    g_fake.screen_width = 1024;
    g_fake.screen_height = 599;
    EXPECT_EQ(0, app_init_instance(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
    EXPECT_EQ(1u, g_fake.boxes.size());
}

TEST_F(AppInstance, Screen800By600StartsAndPostsTheStartupCommand)
{
    // Exactly 800 by 600 is accepted: both limits are inclusive.
    g_fake.screen_width = 800;
    g_fake.screen_height = 600;
    ASSERT_EQ(1, app_init_instance(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
    EXPECT_TRUE(g_fake.boxes.empty());
    ASSERT_NE(nullptr, g_tbl_main_window);
    char title[50];
    GetWindowTextA(g_tbl_main_window, title, sizeof title);
    EXPECT_STREQ("Movola", title);
    EXPECT_FALSE(IsWindowVisible(g_tbl_main_window)) << "shown by the start-up command";
    // The start-up command is posted, not sent, so app_init_instance returns with the window still
    // hidden and the rest happens when the message is dispatched. The filter on window and message
    // passes over whatever else is queued.
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, g_tbl_main_window, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ((WPARAM)CMD_STARTUP, msg.wParam);
    // The LOGIN dialog answered with "Open": the program goes on offline.
    g_fake.dialog_answer = [](const char *) -> INT_PTR {
        g_tbl_start_choice = 107;
        return IDCANCEL;
    };
    // The LOGIN dialog opens inside this dispatch, so its answer has to be in place beforehand.
    // The lambda captures nothing, as it must to convert to the plain function pointer in g_fake,
    // and so reports the choice through a global.
    DispatchMessageA(&msg);
    g_fake.dialog_answer = nullptr;
    EXPECT_TRUE(IsWindowVisible(g_tbl_main_window));

    // Destroying the main window is the orderly exit, once.
    HWND main = g_tbl_main_window;
    // DestroyWindow sends WM_DESTROY directly, so the exit has finished when it returns and its
    // results can be checked at once.
    DestroyWindow(main);
    EXPECT_EQ(1, g_app_shutdown_done);
    EXPECT_EQ(nullptr, g_app_text_buffer_c);
    EXPECT_EQ(nullptr, g_app_chat_text);
    EXPECT_EQ(0, g_lin_movie_text[0]) << "the movie record is emptied";
    EXPECT_EQ(0, g_app_text_length);
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// Fault: a brush or pen of the colour scheme or a font outliving the orderly
// exit (the language fonts once did), or its global left naming a dead handle.
TEST_F(AppInstance, ExitDeletesTheColourBrushesAndEveryFont)
{
    g_fake.screen_width = 800;
    g_fake.screen_height = 600;
    ASSERT_EQ(1, app_init_instance(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
    // Holds a getter rather than a handle because the global is read twice: before the exit to
    // remember the handle, and after it to see that the global is null.
    struct Object {
        const char *name;
        HGDIOBJ (*get)();
    };
// Turns a global into its name for failure messages and a lambda without captures, which converts
// to the function pointer in Object.
#define OBJECT(x) Object{#x, [] { return (HGDIOBJ)(x); }}
    std::vector<Object> objects = {
        OBJECT(g_cfg_brush_space), OBJECT(g_cfg_brush_auction), OBJECT(g_cfg_brush_names),
        OBJECT(g_cfg_brush_current_trick), OBJECT(g_cfg_brush_deal), OBJECT(g_cfg_brush_frame),
        OBJECT(g_cfg_brush_players), OBJECT(g_cfg_brush_dummy), OBJECT(g_cfg_brush_whose_turn),
        OBJECT(g_cfg_brush_team2), OBJECT(g_res_panel_brush), OBJECT(g_cfg_pen_border_wide),
        OBJECT(g_cfg_pen_border), OBJECT(g_cfg_brush_button_outer), OBJECT(g_cfg_brush_vul),
        OBJECT(g_cfg_brush_tourney_list_later),
        OBJECT(g_cfg_banner_font), OBJECT(g_cfg_title_font), OBJECT(g_cfg_dialog_font),
        OBJECT(g_paint_font_text), OBJECT(g_paint_font_table), OBJECT(g_tbl_font_call),
        OBJECT(g_paint_font_chat_small),
    };
    // The handles must be copied before the exit, since the globals are null afterwards.
    // GetObjectType gives 0 for a handle that names no object, so a non-zero answer shows that
    // start-up really made it and the check after the exit means something.
    std::vector<HGDIOBJ> made;
    for (const Object &o : objects) {
        made.push_back(o.get());
        EXPECT_NE(0u, GetObjectType(made.back())) << o.name << " made by start-up";
    }
    // Every font of the painters' set that start-up made.
    std::vector<HGDIOBJ> painter_fonts;
    // Slots still empty after start-up are skipped here, as there is no handle to follow. After
    // the exit the slots are checked again in full, and then each must be null.
    for (int slot = 0; slot < PAINT_FONT_SLOT_COUNT; slot++)
        if (*paint_font_slot(slot))
            painter_fonts.push_back(*paint_font_slot(slot));

    DestroyWindow(g_tbl_main_window);
    ASSERT_EQ(1, g_app_shutdown_done);
    // Two separate failures are caught: an object that is still alive, and a global that still
    // holds the handle of a deleted one.
    for (size_t i = 0; i < objects.size(); i++) {
        EXPECT_EQ(0u, GetObjectType(made[i])) << objects[i].name << " still alive";
        EXPECT_EQ(nullptr, objects[i].get()) << objects[i].name;
    }
#undef OBJECT
    for (size_t i = 0; i < painter_fonts.size(); i++)
        EXPECT_EQ(0u, GetObjectType(painter_fonts[i])) << "painter font " << i;
    for (int slot = 0; slot < PAINT_FONT_SLOT_COUNT; slot++)
        EXPECT_EQ(nullptr, *paint_font_slot(slot)) << "slot " << slot;
}

// Fault: the LOGIN dialog's "Open" leaving an empty table with no file
// dialog. "Open" leads to the open-file dialog; cancelled there, the LOGIN
// dialog comes again; a chosen file opens.
TEST_F(AppInstance, LoginOpenLeadsToTheFileDialog)
{
    write_file(folder_ / "deal.lin", "md|1SA,HA,DA,CA|pg||");
    ASSERT_EQ(1, app_init_instance(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
    g_fake.dialog_answer = [](const char *) -> INT_PTR {
        g_tbl_start_choice = 107;
        return IDCANCEL;
    };
    // Runs one start-up step: takes one CMD_STARTUP from the queue and dispatches it. A step that
    // leads on posts the command again, so the calls below walk through LOGIN, file dialog, LOGIN
    // and file dialog one at a time. False means that nothing was waiting.
    auto run_startup = [] {
        MSG msg;
        if (!PeekMessageA(&msg, g_tbl_main_window, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            return false;
        EXPECT_EQ((WPARAM)CMD_STARTUP, msg.wParam);
        DispatchMessageA(&msg);
        return true;
    };
    ASSERT_TRUE(run_startup());   // LOGIN, answered "Open"
    EXPECT_EQ(1u, g_fake.dialogs.size());
    EXPECT_TRUE(g_fake.file_dialogs.empty());
    ASSERT_TRUE(run_startup());   // the file dialog, cancelled
    ASSERT_EQ(1u, g_fake.file_dialogs.size());
    EXPECT_EQ("Open Bridge Movie", g_fake.file_dialogs[0].title);
    EXPECT_EQ(0, GetWindowLongPtrA(g_tbl_main_window, GWL_STYLE) & WS_MAXIMIZEBOX) << "offline";
    ASSERT_TRUE(run_startup());   // LOGIN again, "Open" again
    EXPECT_EQ(2u, g_fake.dialogs.size());
    g_fake.file_answer = folder_ / "deal.lin";
    ASSERT_TRUE(run_startup());   // the file dialog: the deal opens
    g_fake.dialog_answer = nullptr;
    EXPECT_EQ(2u, g_fake.file_dialogs.size());
    EXPECT_EQ(2, g_trainer_document_mode);
    // The deal holds just four aces, one in each hand, so the owners 1 and 4 read back here show
    // that the file was read and its cards went to different hands.
    EXPECT_EQ(1, g_prob_card_owners[1][14]);
    EXPECT_EQ(4, g_prob_card_owners[4][14]);
    EXPECT_TRUE(IsWindowVisible(g_tbl_main_window));
    EXPECT_FALSE(run_startup()) << "nothing more to start";
    EXPECT_EQ(2u, g_fake.dialogs.size());
    DestroyWindow(g_tbl_main_window);
}

TEST_F(AppInstance, CommandLineFileShowsTheWindowAtOnce)
{
    // The command line has to be taken before app_init_instance, which acts on the stored file
    // name. With a name present the window is visible on return and no start-up command is posted,
    // even though no deal.lin was put into the folder.
    app_take_command_line("\"deal.lin|b1\"");
    ASSERT_EQ(1, app_init_instance(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
    EXPECT_TRUE(IsWindowVisible(g_tbl_main_window));
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, g_tbl_main_window, WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
    DestroyWindow(g_tbl_main_window);
}

// --- message-loop routing ---------------------------------------------------

static std::vector<WPARAM> s_commands;
// Kept outside the fixture because a window procedure is a plain function without access to it.
// Tests clear these lists before the step they measure.
static std::vector<WPARAM> s_keys;

// Both routing windows share this procedure, so a record tells that a command or key arrived, not
// at which window. LOWORD is needed because an accelerator's WM_COMMAND carries 1 in its high
// word, which would spoil a comparison with the command id.
static LRESULT CALLBACK recording_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_COMMAND)
        s_commands.push_back(LOWORD(wp));
    if (m == WM_KEYDOWN)
        s_keys.push_back(wp);
    return DefWindowProcA(w, m, wp, lp);
}

// Gives app_route_message two visible top-level windows: main_, which takes the place of the
// program's main window, and other_, an unrelated one. Tests can then vary the active window
// separately from the window a message is addressed to.
class AppRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = recording_wndproc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "RoutingTestWindow";
        // The result is not checked: if the class already exists from an earlier test, the call
        // fails and the windows are created from the existing class.
        RegisterClassA(&wc);
        main_ = CreateWindowA("RoutingTestWindow", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                              300, 200, nullptr, nullptr, wc.hInstance, nullptr);
        other_ = CreateWindowA("RoutingTestWindow", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               320, 0, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
        // FVIRTKEY makes 'W' a virtual key code, to be matched against WM_KEYDOWN, and FCONTROL
        // asks for Ctrl to be down, which hold_control arranges.
        ACCEL accel[] = {{FVIRTKEY | FCONTROL | FNOINVERT, 'W', CMD_WIDE_LAYOUT}};
        g_app_accel_online = CreateAcceleratorTableA(accel, 1);
        g_tbl_main_window = main_;
        g_app_browser_kind = 0;
        s_commands.clear();
        pump_messages(50);
    }
    void TearDown() override
    {
        // Cleared before main_ is destroyed, so the global does not go on naming a dead window.
        g_tbl_main_window = nullptr;
        DestroyAcceleratorTable(g_app_accel_online);
        DestroyWindow(other_);
        DestroyWindow(main_);
    }
    // Ctrl is held for the accelerator: the key state is the thread's.
    static void hold_control(bool down)
    {
        BYTE keys[256];
        GetKeyboardState(keys);
        // The high bit, 0x80, marks a key as down. The other 255 entries are written back as they
        // were read.
        keys[VK_CONTROL] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    // Builds the message in memory without posting it, so app_route_message gets exactly this
    // input. The fields not set here stay zero.
    MSG key(HWND to, UINT message, WPARAM vk)
    {
        MSG m = {};
        m.hwnd = to;
        m.message = message;
        m.wParam = vk;
        return m;
    }
    HWND main_ = nullptr, other_ = nullptr;
};

TEST_F(AppRouting, AcceleratorsOfflineOnlineAndWithAButtonHeld)
{
    // Offline the accelerator works whichever window is active, and the message is consumed.
    // Online it works only with the main window active; the message is then not consumed but
    // g_app_accel_taken becomes 1, so that tbl_on_char can drop the character that follows. A held
    // button blocks it in both modes.
    struct Case {
        const char *what;
        int online, held;
        bool main_active;
        bool consumed, command, taken;
    } cases[] = {
        {"offline, other window active", 0, 0, false, true, true, false},
        {"offline, button held", 0, 1, true, false, false, false},
        {"online, main active", 1, 0, true, false, true, true},
        {"online, other window active", 1, 0, false, false, false, false},
        {"online, button held", 1, 1, true, false, false, false},
    };
    hold_control(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_net_online = c.online;
        g_tbl_button_down = c.held;
        g_app_accel_taken = 0;
        s_commands.clear();
        HWND active = c.main_active ? main_ : other_;
        SetActiveWindow(active);
        // Makes sure the activation took effect, since the online cases depend on which window is
        // active.
        ASSERT_EQ(active, GetActiveWindow());
        // The message goes to other_ in all five cases, so the differing results cannot come from
        // its target.
        MSG m = key(other_, WM_KEYDOWN, 'W');
        EXPECT_EQ(c.consumed, app_route_message(&m));
        EXPECT_EQ(c.command, !s_commands.empty());
        if (c.command) {
            EXPECT_EQ((WPARAM)CMD_WIDE_LAYOUT, s_commands[0]);
        }
        EXPECT_EQ(c.taken ? 1 : 0, g_app_accel_taken);
    }
    // The key state and these globals outlast the test, and a Ctrl left down would turn later W
    // keys into commands.
    hold_control(false);
    g_net_online = 0;
    g_tbl_button_down = 0;
}

TEST_F(AppRouting, F1ReachesNoWindow)
{
    // The message is not reported as consumed, so the loop would still dispatch it, but with a
    // null window handle it reaches no window procedure.
    MSG m = key(main_, WM_KEYDOWN, VK_F1);
    EXPECT_FALSE(app_route_message(&m));
    EXPECT_EQ(nullptr, m.hwnd);
}

TEST_F(AppRouting, OnlineAcceleratorCharacterIsDroppedOnce)
{
    // Stands for an online accelerator just taken. The first character uses up the flag, so the
    // next one counts as typed text again.
    g_app_accel_taken = 1;
    tbl_on_char(main_, 'w');
    EXPECT_EQ(0, g_app_accel_taken);
}

// FALSE leaves every message to the default dialog handling, which is what moves the focus on TAB.
static INT_PTR CALLBACK empty_dlgproc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

static HWND make_dialog(HWND owner)
{
    // An empty modeless dialog template with one edit control.
    alignas(4) static WORD buffer[256];
    // The buffer is static and used again by each call, so what the previous template left is
    // wiped first.
    memset(buffer, 0, sizeof buffer);
    DLGTEMPLATE *t = (DLGTEMPLATE *)buffer;
    t->style = WS_POPUP | WS_CAPTION;
    t->cdit = 1;
    t->cx = 100;
    t->cy = 50;
    WORD *p = (WORD *)(t + 1);
    *p++ = 0; // menu
    *p++ = 0; // class
    *p++ = 0; // title
    // Item templates must start on a 4-byte boundary. The 18-byte header and three words end at
    // byte 24, so nothing moves here, but a title or another variable part would make the rounding
    // count.
    p = (WORD *)(((ULONG_PTR)p + 3) & ~(ULONG_PTR)3);
    DLGITEMTEMPLATE *item = (DLGITEMTEMPLATE *)p;
    item->style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT;
    item->x = 5;
    item->y = 5;
    item->cx = 80;
    item->cy = 12;
    item->id = 100;
    // Behind the fixed part comes the class: 0xFFFF says that the next word is a predefined class
    // number, and 0x0081 is the edit control.
    p = (WORD *)(item + 1);
    *p++ = 0xFFFF;
    *p++ = 0x0081; // edit
    *p++ = 0;      // text
    *p++ = 0;      // creation data
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t, owner, empty_dlgproc, 0);
}

TEST_F(AppRouting, ModelessDialogsAndTheMovieWindow)
{
    HWND dialog = make_dialog(main_);
    ASSERT_NE(nullptr, dialog);
    HWND edit = GetDlgItem(dialog, 100);
    // The same dialog is put into one slot at a time and taken out again, so the TAB for its edit
    // control can be consumed only through the slot under test.
    HWND *slots[] = {&g_chat_dialog, &g_conv_card_window, &g_lobby_viewlist_dialog,
                     &g_lobby_news_window};
    for (HWND *slot : slots) {
        *slot = dialog;
        MSG m = key(edit, WM_KEYDOWN, VK_TAB);
        EXPECT_TRUE(app_route_message(&m));
        *slot = nullptr;
    }
    // The news dialog with a browser child is left to the browser.
    g_lobby_news_window = dialog;
    g_lobby_news_browser = edit;
    MSG m = key(edit, WM_KEYDOWN, VK_TAB);
    EXPECT_FALSE(app_route_message(&m));
    g_lobby_news_window = g_lobby_news_browser = nullptr;

    // The movie window: keys and characters only TAB in TAB mode.
    g_movie_window = dialog;
    // The mode is still off, so these three messages are left alone, TAB included. Once
    // g_movie_annotating is 1, the same TAB is taken.
    m = key(edit, WM_KEYDOWN, 'A');
    EXPECT_FALSE(app_route_message(&m));
    m = key(edit, WM_CHAR, 'a');
    EXPECT_FALSE(app_route_message(&m));
    m = key(edit, WM_KEYDOWN, VK_TAB);
    EXPECT_FALSE(app_route_message(&m));
    g_movie_annotating = 1;
    m = key(edit, WM_KEYDOWN, VK_TAB);
    EXPECT_TRUE(app_route_message(&m));
    m = key(edit, WM_MOUSEMOVE, 0);
    EXPECT_TRUE(app_route_message(&m));
    g_movie_window = nullptr;
    g_movie_annotating = 0;
    DestroyWindow(dialog);
}

TEST_F(AppRouting, ServerWidgetDialogsTakeTheirKeys)
{
    HWND dialog = make_dialog(main_);
    ASSERT_NE(nullptr, dialog);
    // The first record has no window and links to the second, so the walk has to pass over an
    // empty record to find the dialog. Both records live on the stack, so the list head must be
    // cleared before the test returns.
    WidgetRecord second = {dialog, nullptr, nullptr, 6};
    WidgetRecord first = {nullptr, nullptr, &second, 6};
    g_lobby_widgets_first = &first;
    MSG m = key(GetDlgItem(dialog, 100), WM_KEYDOWN, VK_TAB);
    EXPECT_TRUE(app_route_message(&m));
    m = key(other_, WM_KEYDOWN, VK_TAB);
    EXPECT_FALSE(app_route_message(&m));
    g_lobby_widgets_first = nullptr;
    DestroyWindow(dialog);
}

// During the initial load the waiting window's own messages are handled
// before anything else is routed.
TEST_F(AppRouting, WaitingWindowIsServedDuringTheInitialLoad)
{
    s_keys.clear();
    PostMessageA(other_, WM_KEYDOWN, 'Z', 0);
    g_net_wait_window = other_;
    // The 'Z' waits in the queue of other_. Without the initial load the first call leaves it
    // there and s_keys stays empty. With the load on, the second call delivers it. The 'Q' being
    // routed is not recorded, as app_route_message does not dispatch it.
    g_srv_initial_load = 0;
    MSG m = key(main_, WM_KEYDOWN, 'Q');
    app_route_message(&m);
    EXPECT_TRUE(s_keys.empty());
    g_srv_initial_load = 1;
    app_route_message(&m);
    ASSERT_EQ(1u, s_keys.size());
    EXPECT_EQ((WPARAM)'Z', s_keys[0]);
    g_srv_initial_load = 0;
    g_net_wait_window = nullptr;
}

TEST_F(AppRouting, MessagesForOtherWindowsGoOn)
{
    MSG m = key(other_, WM_KEYDOWN, 'Q');
    EXPECT_FALSE(app_route_message(&m));
    EXPECT_EQ(other_, m.hwnd);
}

// --- the main window's receive notification ---------------------------------

TEST(AppMainWindow, ReceiveIsDeferredWhileHeldAndResentByTimer36)
{
    ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
    ASSERT_EQ(1, tbl_create_main_window());
    HWND main = g_tbl_main_window;
    // The hold starts at 1, so the notification is only noted as deferred. Three timer messages
    // move the hold to 2, 3 and back to 0, and at 0 the deferred notification is sent again and
    // its flag cleared. A later one, with no hold, is not deferred.
    g_srv_dispatch_hold = 1;
    g_srv_dispatch_deferred = 0;
    SendMessageA(main, TBL_MSG_RECEIVE, 0, 0);
    EXPECT_EQ(1, g_srv_dispatch_deferred);
    int holds[] = {2, 3, 0};
    for (int expected : holds) {
        // Sent by hand, so the steps follow one another without waiting for a real timer.
        SendMessageA(main, WM_TIMER, TBL_TIMER_CONNECTION, 0);
        EXPECT_EQ(expected, g_srv_dispatch_hold);
    }
    EXPECT_EQ(0, g_srv_dispatch_deferred) << "re-sent once the hold ended";
    SendMessageA(main, TBL_MSG_RECEIVE, 0, 0);
    EXPECT_EQ(0, g_srv_dispatch_deferred);
    DestroyWindow(main);
    EXPECT_EQ(1, g_app_shutdown_done);
}

// --- the orderly exit -------------------------------------------------------

class AppShutdown : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SetCurrentDirectoryA(folder_.path().c_str()));
        // Must come before the files are written, because the first two go into the temp folder it
        // makes.
        app_create_work_folders();
        for (const char *f : {"temp\\a.txt", "temp\\b.bmp", "care1.a1", "a1.lin", "temp.lin"})
            write_file(folder_ / f, "x");
    }
    // Declared before folder_, so it is constructed first and released last, after the folder
    // object is gone.
    ServerStubLock lock_;
    TempFolder folder_;
};

// Also catches a stored password that outlives the run.
TEST_F(AppShutdown, EmptiesTempAndDeletesScratchFilesOnce)
{
    strcpy(g_cfg_login_password, "secret");
    strcpy(g_net_account_password, "secret");
    // A socket window of another test program in this Wine prefix reads as a
    // second running client, whose "temp" files the exit rightly keeps: the
    // exit is looked at once none is open (bounded).
    for (int i = 0; i < 600 && net_other_instance_online(); i++)
        Sleep(50);
    // The wait above ends after 600 tries of 50 ms, about 30 seconds. Failing here names the real
    // cause instead of a puzzling complaint about files left in temp.
    ASSERT_EQ(0, net_other_instance_online()) << "another program's socket window stayed open";
    app_shutdown(nullptr);
    // Compares all six bytes of "secret" with zeros. A string comparison would already be
    // satisfied by a zero in the first byte, with the rest still in memory.
    for (const char *kept : {g_cfg_login_password, g_net_account_password})
        EXPECT_EQ(0, memcmp(kept, "\0\0\0\0\0\0", 6)) << "the password outlives the run";
    EXPECT_FALSE(file_exists(folder_ / "temp\\a.txt"));
    EXPECT_FALSE(file_exists(folder_ / "temp\\b.bmp"));
    EXPECT_TRUE(folder_exists(folder_ / "temp"));
    for (const char *f : {"care1.a1", "a1.lin", "temp.lin"})
        EXPECT_FALSE(file_exists(folder_ / f)) << f;
    ASSERT_EQ(1u, g_fake.help_commands.size());
    EXPECT_EQ((UINT)HELP_QUIT, g_fake.help_commands[0]);

    // Puts one scratch file back to show that g_app_shutdown_done makes the second call return
    // without deleting or calling help again.
    write_file(folder_ / "care1.a1", "x");
    app_shutdown(nullptr);
    EXPECT_TRUE(file_exists(folder_ / "care1.a1")) << "a second request does nothing";
    EXPECT_EQ(1u, g_fake.help_commands.size());
}

TEST_F(AppShutdown, TempKeptWhileAnotherInstanceHoldsAConnection)
{
    // A window of this class is how a second connected client is recognised, so one made by the
    // test plays that part. While it exists the files in temp stay, but the scratch files in the
    // program folder are deleted all the same.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "VRX_Server_Stub";
    ASSERT_TRUE(RegisterClassA(&wc));
    HWND stub = CreateWindowA("VRX_Server_Stub", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              wc.hInstance, nullptr);
    ASSERT_NE(nullptr, stub);
    // FindWindow does not see message-only windows: make a plain hidden one.
    DestroyWindow(stub);
    stub = CreateWindowA("VRX_Server_Stub", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                         wc.hInstance, nullptr);
    app_shutdown(nullptr);
    EXPECT_TRUE(file_exists(folder_ / "temp\\a.txt"));
    EXPECT_FALSE(file_exists(folder_ / "care1.a1"));
    DestroyWindow(stub);
}

TEST(AppShutdownTemp, MissingTempFolderIsNoError)
{
    // No work folders are made here: the call has to cope with a missing temp folder and must not
    // create it.
    TempFolder folder;
    ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
    app_empty_temp_folder();
    EXPECT_FALSE(folder_exists(folder / "temp"));
}

// --- links to the shell -----------------------------------------------------

TEST(AppShell, LinksFromOutsideAreCheckedFirst)
{
    struct Case {
        const char *text;
        const char *opened; // null: refused
    } cases[] = {
        {"https://example.com/page", "https://example.com/page"},
        {"www.example.com", "http://www.example.com"},
        {"file:///C:/windows/system32/calc.exe", nullptr},
        {"C:\\windows\\notepad.exe", nullptr},
        {"\\\\host\\share\\x.exe", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        g_fake.shell_files.clear();
        EXPECT_EQ(c.opened != nullptr, app_shell_open_url(nullptr, c.text));
        if (c.opened) {
            ASSERT_EQ(1u, g_fake.shell_files.size());
            EXPECT_EQ(c.opened, g_fake.shell_files[0]);
        } else {
            EXPECT_TRUE(g_fake.shell_files.empty());
        }
    }
}

// --- dialog font ------------------------------------------------------------

TEST(AppDialogFont, OnlyForTheListedCataloguesOrOpenOptions)
{
    HFONT font = CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    // The font is applied for the codes 1a, 11, 18, 15 and 05, with letters in either case, but
    // not for 09 or 0c. The last row shows the exception: 09 gets it after all when the dialog is
    // the open options sheet.
    struct Case {
        const char *code;
        bool sheet;
        bool applied;
    } cases[] = {{"09", false, false}, {"1a", false, true}, {"1A", false, true},
                 {"11", false, true},  {"18", false, true}, {"15", false, true},
                 {"05", false, true},  {"0c", false, false}, {"09", true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Each case gets a new dialog, because a font set in one case would otherwise be found as
        // the "before" font of the next.
        HWND dialog = make_dialog(nullptr);
        HWND edit = GetDlgItem(dialog, 100);
        HFONT before = (HFONT)SendMessageA(edit, WM_GETFONT, 0, 0);
        snprintf(g_cfg_language, sizeof g_cfg_language, "%s", c.code);
        g_cfg_options_sheet = c.sheet ? dialog : nullptr;
        app_set_dialog_font(dialog, font);
        HFONT after = (HFONT)SendMessageA(edit, WM_GETFONT, 0, 0);
        EXPECT_EQ(c.applied ? font : before, after);
        g_cfg_options_sheet = nullptr;
        DestroyWindow(dialog);
    }
    // WM_SETFONT does not hand the font over to the control, so it stays the test's to delete,
    // once no dialog uses it.
    DeleteObject(font);
}

TEST(AppNetbios, AddressIsTwelveLowerCaseHexDigits)
{
    // The address depends on the machine, so just its form is checked: six bytes written as two
    // digits each make 12.
    app_read_netbios_address();
    ASSERT_EQ(12u, strlen(g_app_netbios_address));
    for (const char *p = g_app_netbios_address; *p; p++)
        EXPECT_TRUE(strchr("0123456789abcdef", *p)) << g_app_netbios_address;
}

TEST(AppNeighbours, PartnerSeat)
{
    // The partner sits two seats on, wrapping after 4: 1 gives 3 and 4 gives 2. The numbers below
    // 1 give -1.
    int expected[][2] = {{1, 3}, {2, 4}, {3, 1}, {4, 2}, {0, -1}, {-5, -1}};
    for (auto &e : expected)
        EXPECT_EQ(e[1], res_partner_seat(e[0])) << e[0];
}

// Previous (1077) and next (1078) chapter buttons: greyed at the ends of a
// problem list, of the trainer's first and last level, and with no list.
TEST(AppChapterButtons, GreyedAtTheEnds)
{
    InitCommonControls();
    HWND owner = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    g_tbl_toolbar_window = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD, 0, 0, 0, 0, owner,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, g_tbl_toolbar_window);
    // The toolbar has to know the size of TBBUTTON before buttons are added, as it uses that to
    // tell which version of the structure it is given.
    SendMessageA(g_tbl_toolbar_window, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON buttons[2] = {};
    buttons[0].idCommand = 1077;
    buttons[1].idCommand = 1078;
    buttons[0].fsState = buttons[1].fsState = TBSTATE_ENABLED;
    SendMessageA(g_tbl_toolbar_window, TB_ADDBUTTONSA, 2, (LPARAM)buttons);
    // With a problem, index and count decide: index 0 of 3 greys "previous", index 2 greys "next".
    // Otherwise the "level" in the case names is the chapter column: "previous" is greyed at the
    // start of chapter 1 and "next" at the end of chapter 5, while chapters 3 and 4 lead on to
    // their neighbours. The expected 4 is TBSTATE_ENABLED.
    struct Case {
        const char *what;
        int problem, index, count, level, chapter, list_index, list_last;
        int prev, next;
    } cases[] = {
        {"problem, first of three", 1, 0, 3, 0, 0, 0, 0, 0, 4},
        {"problem, middle", 1, 1, 3, 0, 0, 0, 0, 4, 4},
        {"problem, last", 1, 2, 3, 0, 0, 0, 0, 4, 0},
        {"no deal list", 0, 0, 0, 0, 1, 0, 5, 0, 0},
        {"level 1, first", 0, 0, 0, 1, 1, 0, 5, 0, 4},
        {"level 3, first", 0, 0, 0, 1, 3, 0, 5, 4, 4},
        {"level 5, last", 0, 0, 0, 1, 5, 5, 5, 4, 0},
        {"level 4, last", 0, 0, 0, 1, 4, 5, 5, 4, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_lobby_problem_active = c.problem;
        g_lobby_deal_index = c.index;
        g_lobby_deal_count = c.count;
        g_tbl_deal_list_level = c.level;
        g_tbl_chapter = c.chapter;
        g_trainer_list_index = c.list_index;
        g_trainer_list_last = c.list_last;
        app_update_chapter_buttons();
        // The mask keeps the enabled bit alone, so other state bits of the button do not disturb
        // the comparison.
        EXPECT_EQ(c.prev, (int)SendMessageA(g_tbl_toolbar_window, TB_GETSTATE, 1077, 0) & TBSTATE_ENABLED);
        EXPECT_EQ(c.next, (int)SendMessageA(g_tbl_toolbar_window, TB_GETSTATE, 1078, 0) & TBSTATE_ENABLED);
    }
    // Destroying the owner destroys its child toolbar too, so the global is cleared afterwards.
    DestroyWindow(owner);
    g_tbl_toolbar_window = nullptr;
}

// A forward run ends, restores the stepping state and never leaves painting
// blocked, whether or not there was anything to step through.
TEST(AppStepping, ForwardRunRestoresTheState)
{
    // Covers a run with all 5 calls done, one paused at position 10 of a page, and one with 3 of 5
    // calls left.
    struct Case {
        const char *what;
        int resume_pos, list_open, calls_done, calls_total;
    } cases[] = {
        {"nothing to replay", 0, 1, 5, 5},
        {"paused page", 10, 0, 0, 0},
        {"calls left on a deal list", 0, 1, 2, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_lin_resume_pos = c.resume_pos;
        g_prob_deal_list_open = c.list_open;
        g_tbl_calls_done = c.calls_done;
        g_tbl_calls_total = c.calls_total;
        // 7 is a value the run would hardly set by itself, so finding it again shows that the old
        // value was saved and put back. g_lin_hold_repaint, in contrast, starts at 1 and has to
        // end at 0.
        g_tbl_replaying = 7;
        g_lin_hold_repaint = 1;
        app_play_forward_to_stop();
        EXPECT_EQ(0, g_lin_run_state);
        EXPECT_EQ(0, g_tbl_replay_mode);
        EXPECT_EQ(0, g_tbl_repaint_suspended);
        EXPECT_EQ(0, g_lin_stop_request);
        EXPECT_EQ(0, g_lin_hold_repaint);
        EXPECT_EQ(7, g_tbl_replaying);
    }
}
