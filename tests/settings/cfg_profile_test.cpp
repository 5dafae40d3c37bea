// The profile ini file itself, under Wine: the file's path and name checks,
// the one-key reader and writer with the read override, and the whole load
// and save through the platform's profile-string functions with the
// platform stand-ins (the screen size is the test's). Expected keys and
// their order come from the profile's key tables.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "settings/cfg_catalogue.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_login.h"
#include "settings/cfg_profile.h"
#include "settings/cfg_profile_io.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"

namespace {

struct IniLine {
    std::string section, key, value;
};

// The file's lines as sections and keys, in file order.
std::vector<IniLine> read_ini(const std::string &path)
{
    std::vector<IniLine> lines;
    std::string text = read_file(path), section;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > 1 && line[0] == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (line.find('=') != std::string::npos) {
            size_t eq = line.find('=');
            lines.push_back({section, line.substr(0, eq), line.substr(eq + 1)});
        }
    }
    return lines;
}

std::vector<std::string> numbered(const char *form, int n)
{
    std::vector<std::string> keys;
    char key[64];
    for (int i = 0; i < n; i++) {
        snprintf(key, sizeof key, form, i);
        keys.push_back(key);
    }
    return keys;
}

// Every key a new profile holds outside the colour sections, in file order,
// as the save's group table lists them, for the country list of the
// fixture: FRANCE, OTHER and the list's closing copy of OTHER.
std::vector<std::pair<std::string, std::vector<std::string>>> every_key()
{
    std::vector<std::string> profile = {"IGNORE_LOBBY_CHAT", "IGNORE_ENEMY_CHAT", "IGNORE_KIB_CHAT",
                                        "IGNORE_ALL_CHAT", "NOTIFY_FRIENDS", "LOG_PLAYING",
                                        "LOG_KIBITZING", "LOG_VUGRAPH", "LOG_CHAT",
                                        "KIBITZ_PLAYER", "KIBITZ_PARTNER"};
    for (const std::string &k : numbered("TOURNEY_TYPE_SHOWING_%i", 4))
        profile.push_back(k);
    profile.push_back("LOBBY_NEWS");
    std::vector<std::string> interface = {
        "SMALL_CHAT_FONT", "PRIVATE_BUBBLES", "PUBLIC_BUBBLES", "VUGRAPH_NOTIFY", "EMOTICONS",
        "SMALL_LOBBY_FONT", "SMALL_LIST_FONT", "SMALL_TABLE_FONT", "LOBBY_CENTER",
        "TABLES_CENTER", "STAR_SYMBOLS", "MASTERPOINT_SYMBOLS", "RIGHT_SYMBOLS", "TABLE_VIEW",
        "CLASSIC_VIEW", "LOBBY_COLUMNS", "SHADED_HEADINGS", "AUTO_EXPLAIN_FUTURE",
        "AUTO_EXPLAIN_YOU", "AUTO_EXPLAIN_PARTNER", "AUTO_EXPLAIN_OPPS", "AUTO_EXPLAIN_KIBITZ",
        "AUTO_SHOW_DISPOSITION", "AUTO_SHOW_LENGTH", "AUTO_SHOW_OUTCOMES",
        "KEYBOARD_ENTRY", "AUTOPLAY_SINGLETONS", "FONT", "FELT_TABLE", "PICTURES_OF_CARDS",
        "BIG_DEAL", "BIG_CARDS", "SHOW_PLAYED_CARDS", "CONFIRM_TRICK_END", "ANNOTATE_CARDS",
        "ANIMATE_CARDS", "ANIMATE_SPEED", "SHOW_NSEW", "FLASH_NSEW", "PLAYER_AT_BOTTOM",
        "ANIMATE_MESSAGES", "DECK", "LOBBY_PROFILE_DELAY", "BUTTON_PROFILE_DELAY",
        "BRIDGE_CLUB_PROFILE_DELAY", "CHAT_PROFILE_DELAY", "SEAT_PROFILE_DELAY",
        "TOURNEY_PROFILE_DELAY", "KIBITZER_PROFILE_DELAY", "OTHER_LIST_PROFILE_DELAY",
        "LANGUAGE", "CLIENT_MAXIMIZED", "WIDE_CLIENT", "WINDOW_TOP", "WINDOW_LEFT"};
    std::vector<std::string> sound = {"SOUND"}, voice = {"VOICE", "VOICE_PURGE"};
    for (const std::string &k : numbered("SOUND_EFFECT_%i", 20))
        sound.push_back(k);
    for (const std::string &k : numbered("VOICE_EFFECT_%i", 16))
        voice.push_back(k);
    std::vector<std::string> filters = {"REMEMBER_FILTERS", "LOBBY_SHOW_FRIENDS",
                                        "LOBBY_SHOW_ENEMIES", "LOBBY_SHOW_NEUTRALS",
                                        "LOBBY_SHOW_HOSTS", "LOBBY_SHOW_STARS",
                                        "LOBBY_SHOW_SEEKERS", "LOBBY_SELECT_COUNTRIES",
                                        "LOBBY_SHOW_FRANCE", "LOBBY_SHOW_OTHER",
                                        "LOBBY_SELECT_LEVELS"};
    for (const std::string &k : numbered("LOBBY_SHOW_LEVEL_%i", 7))
        filters.push_back(k);
    for (const char *k : {"TABLE_SHOW_FULL", "TABLE_SHOW_EMPTY", "TABLE_SHOW_FRIENDS",
                          "TABLE_SHOW_STARS", "TABLE_HIDE_PERMPLAY", "TABLE_HIDE_PERMKIB",
                          "TABLE_HIDE_NOKIB", "TABLE_SELECT_COUNTRIES", "TABLES_SHOW_FRANCE",
                          "TABLES_SHOW_OTHER", "TABLE_SELECT_LEVELS"})
        filters.push_back(k);
    for (const std::string &k : numbered("TABLE_SHOW_LEVEL_%i", 7))
        filters.push_back(k);
    filters.push_back("TABLE_SELECT_SCORING");
    for (const std::string &k : numbered("TABLE_SHOW_SCORING_%i", 8))
        filters.push_back(k);
    return {{"PROFILE", profile},
            {"INTERFACE", interface},
            {"TOVO", {"PLAY_SPEED", "ADVICE_SPEED", "DD_TRICKS", "DD_CURRENT", "DD_PAST"}},
            {"PARTNERSHIP_DESK", {"SHOW_LOGGED_IN", "SHOW_PAY_SELF"}},
            {"MONEY", {"CLOCK_SPEED", "ROBOT_SPEED", "ALLOW_CHAT"}},
            {"SOUND", sound},
            {"VOICE", voice},
            {"FILTERS", filters}};
}

bool is_colour_section(const std::string &section)
{
    return section == "BACKGROUND_COLORS" || section == "FOREGROUND_COLORS";
}

// Fails unless the file holds exactly every key, section by section in the
// order of a new profile (the colour sections, when there, between VOICE
// and FILTERS).
void expect_complete_profile(const std::string &path)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> got;
    for (const IniLine &line : read_ini(path)) {
        if (is_colour_section(line.section)) {
            if (got.empty() || got.back().first != line.section)
                got.push_back({line.section, {}});
            continue;
        }
        if (got.empty() || got.back().first != line.section)
            got.push_back({line.section, {}});
        got.back().second.push_back(line.key);
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> expected = every_key();
    if (got.size() == expected.size() + 2) {
        // The colour sections come after VOICE.
        expected.insert(expected.begin() + 7, {"FOREGROUND_COLORS", {}});
        expected.insert(expected.begin() + 7, {"BACKGROUND_COLORS", {}});
    }
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(expected[i].first, got[i].first) << "section " << i;
        EXPECT_EQ(expected[i].second, got[i].second) << expected[i].first;
    }
}

std::string ini_value(const std::string &path, const char *section, const char *key)
{
    char value[1024];
    GetPrivateProfileStringA(section, key, "(none)", value, sizeof value, path.c_str());
    return value;
}

class Profile : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateDirectoryA((folder_ / "profiles").c_str(), nullptr);
        CreateDirectoryA((elsewhere_ / "profiles").c_str(), nullptr);
        // The current folder is not the program folder: files must not land there.
        ASSERT_TRUE(SetCurrentDirectoryA(elsewhere_.path().c_str()));
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.path().c_str());
        g_cfg_login_name[0] = '\0';
        g_cfg_loaded_profile[0] = '\0';
        g_cfg_read_override[0] = '\0';
        g_cfg_colors_changed = 0;
        const char *countries[] = {"FRANCE", "OTHER", "OTHER"};
        memset(g_cfg_country_names, 0, sizeof g_cfg_country_names);
        for (int i = 0; i < 3; i++)
            snprintf(g_cfg_country_names[i], sizeof g_cfg_country_names[i], "%s", countries[i]);
        g_cfg_country_count = 3;
        g_fake.screen_width = 1280;
        g_fake.screen_height = 1024;
        cfg_set_default_settings();
    }
    void TearDown() override
    {
        if (g_dbg_settings.log_file)
            fclose(g_dbg_settings.log_file);
        g_dbg_settings.log_file = nullptr;
        g_cfg_login_name[0] = '\0';
    }
    void login(const char *name) { snprintf(g_cfg_login_name, sizeof g_cfg_login_name, "%s", name); }
    std::string profile(const char *name) const
    {
        return folder_ / (std::string("profiles\\VRX_") + name + ".ini");
    }
    // The debug log goes to a file of the test.
    void start_log()
    {
        g_dbg_settings.log_file = fopen((folder_ / "debug.log").c_str(), "w");
        ASSERT_NE(nullptr, g_dbg_settings.log_file);
    }
    std::string log_text()
    {
        fflush(g_dbg_settings.log_file);
        return read_file(folder_ / "debug.log");
    }
    TempFolder folder_, elsewhere_;
};

// Faults caught: the path built from the current folder instead of the
// program folder, "Default_Settings" not used without a login name, kind 2
// not the "VRXB_" file, an unknown kind naming a file, a missing key not
// emptying the caller's text, an empty value counted as present, a long
// value not cut to 1023 characters.
TEST_F(Profile, PrimitivesUseTheProfilesFolderOfTheProgram)
{
    EXPECT_TRUE(cfg_write_key(1, "PROFILE", "LOG_CHAT", nullptr, -7));
    EXPECT_EQ("-7", ini_value(profile("Default_Settings"), "PROFILE", "LOG_CHAT"));
    EXPECT_FALSE(file_exists(elsewhere_ / "profiles\\VRX_Default_Settings.ini"));

    login("Alice");
    EXPECT_TRUE(cfg_write_key(2, "S", "K", "second", 0));
    EXPECT_EQ("second", ini_value(folder_ / "profiles\\VRXB_Alice.ini", "S", "K"));
    EXPECT_FALSE(cfg_write_key(3, "S", "K", "third", 0));
    EXPECT_TRUE(cfg_write_key(1, "S", "EMPTY", "", 0));
    EXPECT_TRUE(cfg_write_key(1, "S", "LONG", std::string(1500, 'v').c_str(), 0));

    char out[1024] = "kept?";
    EXPECT_EQ(1, cfg_read_key(1, "S", "MISSING", out));
    EXPECT_STREQ("", out);
    strcpy(out, "kept?");
    EXPECT_EQ(1, cfg_read_key(1, "S", "EMPTY", out));
    EXPECT_STREQ("", out);
    EXPECT_EQ(1, cfg_read_key(3, "S", "K", nullptr));
    EXPECT_EQ(0, cfg_read_key(2, "S", "K", out));
    EXPECT_STREQ("second", out);
    EXPECT_EQ(0, cfg_read_key(1, "S", "LONG", out));
    EXPECT_EQ(std::string(1023, 'v'), out);
    EXPECT_EQ(std::string(1023, 'v'), g_cfg_read_buffer);
}

// Faults caught: a login name that is no plain file name ("..", device
// names, separators) turned into a path, such a refusal not logged.
TEST_F(Profile, NamesThatAreNoPlainFileNamesGetNoFile)
{
    start_log();
    for (const char *name : {"..\\x", "CON", "a:b", "a/b", "x."}) {
        SCOPED_TRACE(name);
        login(name);
        EXPECT_FALSE(cfg_write_key(1, "PROFILE", "LOG_CHAT", nullptr, 1));
        EXPECT_EQ(1, cfg_read_key(1, "PROFILE", "LOG_CHAT", nullptr));
        cfg_save_settings();
        EXPECT_NE(std::string::npos,
                  log_text().find(std::string("Profile name is not a plain file name: ") + name));
    }
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder_ / "profiles\\*.ini").c_str(), &found);
    EXPECT_EQ(INVALID_HANDLE_VALUE, find);
    if (find != INVALID_HANDLE_VALUE)
        FindClose(find);
    EXPECT_FALSE(file_exists(folder_ / "x.ini"));
}

// Faults caught: a value with a line break written as it stands (its lines
// become sections and keys of their own, read before the user's), a lone
// CR, LF or TAB let through, such a refusal not logged; and the save at the
// session's end writing a news address that holds one.
TEST_F(Profile, ValuesWithLineBreaksAreNotWritten)
{
    start_log();
    login("Dana");
    ASSERT_TRUE(cfg_write_key(1, "PROFILE", "LOBBY_NEWS", "https://news.example/", 0));
    const std::string path = profile("Dana");
    const std::string before = read_file(path);
    for (const char *value : {"https://x.example/\r\n[INTERFACE]\r\nWIDE_CLIENT=7",
                              "a\nb", "a\rb", "a\tb"}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(cfg_write_key(1, "PROFILE", "LOBBY_NEWS", value, 0));
        EXPECT_EQ(before, read_file(path));
    }
    EXPECT_NE(std::string::npos,
              log_text().find("Ini text with a control character refused: profile [PROFILE] "
                              "LOBBY_NEWS"));

    snprintf(g_srv_news_url, sizeof g_srv_news_url, "%s",
             "https://x.example/\r\n[INTERFACE]\r\nWIDE_CLIENT=7\r\n[FILTERS]\r\nX=1");
    cfg_save_settings();
    g_srv_news_url[0] = '\0';
    g_cfg_lobby_news[0] = '\0'; // the save took the address over
    const std::string after = read_file(path);
    const size_t first = after.find("[INTERFACE]");
    ASSERT_NE(std::string::npos, first);
    EXPECT_EQ(std::string::npos, after.find("[INTERFACE]", first + 1)) << "a second [INTERFACE]";
    for (const IniLine &line : read_ini(path)) {
        EXPECT_NE("X", line.key) << line.section;
        if (line.key == "WIDE_CLIENT") {
            EXPECT_NE("7", line.value);
        }
    }
}

// Faults caught: the override not read for kind 1 or kind 2, writes sent to
// the override file, the override left in force after it is cleared.
TEST_F(Profile, ReadOverrideServesReadsOfEveryKindButNoWrites)
{
    login("Bob");
    std::string colours = folder_ / "colours.ini";
    write_file(colours, "[BACKGROUND_COLORS]\r\nDEAL_RED=12\r\n");
    ASSERT_TRUE(cfg_write_key(1, "BACKGROUND_COLORS", "DEAL_RED", nullptr, 99));
    snprintf(g_cfg_read_override, sizeof g_cfg_read_override, "%s", colours.c_str());
    char out[1024];
    EXPECT_EQ(0, cfg_read_key(1, "BACKGROUND_COLORS", "DEAL_RED", out));
    EXPECT_STREQ("12", out);
    EXPECT_EQ(0, cfg_read_key(2, "BACKGROUND_COLORS", "DEAL_RED", out));
    EXPECT_STREQ("12", out);
    EXPECT_TRUE(cfg_write_key(1, "BACKGROUND_COLORS", "DEAL_RED", nullptr, 77));
    EXPECT_EQ("12", ini_value(colours, "BACKGROUND_COLORS", "DEAL_RED"));
    EXPECT_EQ("77", ini_value(profile("Bob"), "BACKGROUND_COLORS", "DEAL_RED"));
    g_cfg_read_override[0] = '\0';
    EXPECT_EQ(0, cfg_read_key(1, "BACKGROUND_COLORS", "DEAL_RED", out));
    EXPECT_STREQ("77", out);
}

// Faults caught: a new profile missing keys, keys or sections out of the
// order of a new file, REMEMBER_FILTERS not stored as 3 with the filters
// written, defaults not those of the table.
TEST_F(Profile, ANewProfileFileHoldsEveryKeyInOrder)
{
    login("Carol");
    cfg_save_settings();
    expect_complete_profile(profile("Carol"));
    EXPECT_EQ("3", ini_value(profile("Carol"), "FILTERS", "REMEMBER_FILTERS"));
    EXPECT_EQ("1", ini_value(profile("Carol"), "FILTERS", "LOBBY_SHOW_FRIENDS"));
    EXPECT_EQ("190", ini_value(profile("Carol"), "TOVO", "PLAY_SPEED"));
    EXPECT_EQ("1", ini_value(profile("Carol"), "PROFILE", "TOURNEY_TYPE_SHOWING_2"));
    EXPECT_EQ(1, g_cfg_colors_changed);
}

// Fault: a fresh installation has no "profiles" folder, and every write
// failed there, so the first start's settings were lost at each start.
TEST_F(Profile, AFreshInstallationWithoutProfilesFolderKeepsTheSettings)
{
    ASSERT_TRUE(RemoveDirectoryA((folder_ / "profiles").c_str()));
    cfg_save_settings();
    expect_complete_profile(profile("Default_Settings"));
    EXPECT_FALSE(file_exists(elsewhere_ / "profiles\\VRX_Default_Settings.ini"));
}

// Faults caught: a second save writing keys that did not change, a changed
// key not written, one of the keys of every save skipped. Every key of the
// file is first overwritten with "X" behind the program's back: what the
// save writes becomes a number again.
TEST_F(Profile, ASecondSaveWritesOnlyTheKeysOfEverySaveAndTheChangedOnes)
{
    login("Dave");
    cfg_save_settings();
    const std::string path = profile("Dave");
    for (const IniLine &line : read_ini(path))
        if (!is_colour_section(line.section))
            WritePrivateProfileStringA(line.section.c_str(), line.key.c_str(), "X", path.c_str());
    g_cfg_play_speed = 77;
    g_cfg_sound_effect[3] = -1;
    cfg_save_settings();
    std::vector<std::string> written;
    for (const IniLine &line : read_ini(path))
        if (!is_colour_section(line.section) && line.value != "X")
            written.push_back(line.section + "/" + line.key + "=" + line.value);
    EXPECT_EQ((std::vector<std::string>{"PROFILE/LOBBY_NEWS=", "INTERFACE/LANGUAGE=" +
                                            std::string(g_cfg_language),
                                        "INTERFACE/CLIENT_MAXIMIZED=1", "INTERFACE/WIDE_CLIENT=1",
                                        "INTERFACE/WINDOW_TOP=0", "INTERFACE/WINDOW_LEFT=0",
                                        "TOVO/PLAY_SPEED=77", "SOUND/SOUND_EFFECT_3=-1",
                                        "FILTERS/REMEMBER_FILTERS=3"}),
              written);
}

// Faults caught: a write refused by a read-only file counted as written (the
// change would never reach the file), the refusal not logged. Wine lets the
// superuser write a read-only file, so the file is also held open by the
// test without write sharing, as another program may hold it.
TEST_F(Profile, AWriteRefusedByAReadOnlyFileIsMadeAtTheNextSave)
{
    start_log();
    login("Erin");
    cfg_save_settings();
    const std::string path = profile("Erin");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    g_cfg_advice_speed = 55;
    cfg_save_settings();
    CloseHandle(held);
    EXPECT_EQ("190", ini_value(path, "TOVO", "ADVICE_SPEED"));
    EXPECT_NE(std::string::npos, log_text().find("Writing [TOVO] ADVICE_SPEED to "));
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL));
    cfg_save_settings();
    EXPECT_EQ("55", ini_value(path, "TOVO", "ADVICE_SPEED"));
}

// Faults caught: a profile file deleted while the program runs not written
// whole again (only the changed keys would be), the colours not marked for
// the new file.
TEST_F(Profile, AProfileDeletedWhileRunningIsWrittenWholeAtTheNextSave)
{
    login("Fay");
    cfg_save_settings();
    g_cfg_colors_changed = 0;
    ASSERT_TRUE(DeleteFileA(profile("Fay").c_str()));
    cfg_save_settings();
    expect_complete_profile(profile("Fay"));
    EXPECT_EQ(1, g_cfg_colors_changed);
}

// Faults caught: the same login name in another letter case loaded again
// (the values in memory replaced by the file's), a new name not loaded, the
// snapshot not taken at the load, the loaded layout not checked against the
// screen the platform reports, the font face not chosen before the window
// exists.
TEST_F(Profile, LoadingTheSameProfileTwiceReadsItOnce)
{
    g_fake.screen_width = 800;
    g_fake.screen_height = 600;
    write_file(profile("Gus"), "[PROFILE]\r\nNOTIFY_FRIENDS=2\r\n[INTERFACE]\r\nWIDE_CLIENT=1\r\n"
                               "CLIENT_MAXIMIZED=1\r\nFONT=1\r\n[MONEY]\r\nCLOCK_SPEED=0\r\n");
    login("Gus");
    EXPECT_EQ(1, cfg_load_settings());
    EXPECT_EQ(2, g_cfg_notify_friends);
    EXPECT_EQ(0, g_cfg_wide_client);
    EXPECT_EQ(0, g_cfg_client_maximized);
    EXPECT_STREQ("Times New Roman", g_cfg_font_face);

    WritePrivateProfileStringA("PROFILE", "NOTIFY_FRIENDS", "3", profile("Gus").c_str());
    login("GUS");
    EXPECT_EQ(0, cfg_reload_settings());
    EXPECT_EQ(2, g_cfg_notify_friends);

    // The load's values are the snapshot: saving changes nothing.
    g_cfg_clock_speed = 1;
    cfg_save_settings();
    EXPECT_EQ("3", ini_value(profile("Gus"), "PROFILE", "NOTIFY_FRIENDS"));
    EXPECT_EQ("1", ini_value(profile("Gus"), "MONEY", "CLOCK_SPEED"));

    login("Hal");
    EXPECT_EQ(1, cfg_load_settings());
    EXPECT_EQ(2, g_cfg_notify_friends); // no file: the values stay
}

// Faults caught: a lost connection not saving the profile, the window's
// place not kept (or kept off the screen's left edge) before the save.
TEST_F(Profile, ALostConnectionSavesTheProfileWithTheWindowsPlace)
{
    login("Ivy");
    HWND window = CreateWindowA("STATIC", "main", WS_POPUP | WS_VISIBLE, -20, 40, 300, 200, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, window);
    g_tbl_main_window = window;
    // Online; the login that follows finds no server (a host name no
    // resolver accepts).
    std::string host;
    for (int i = 0; i < 150; i++)
        host += "a.";
    write_file(elsewhere_ / "vrxver.ini", "[NETWORK]\r\nServerHostName1=" + host + "zz\r\n");
    g_net_online = 1;
    net_reconnect(10054);
    g_tbl_main_window = nullptr;
    DestroyWindow(window);
    expect_complete_profile(profile("Ivy"));
    EXPECT_EQ("0", ini_value(profile("Ivy"), "INTERFACE", "WINDOW_LEFT"));
    EXPECT_EQ("40", ini_value(profile("Ivy"), "INTERFACE", "WINDOW_TOP"));
}

} // namespace
