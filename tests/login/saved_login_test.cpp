// The saved login under Wine: the password through the Data Protection API
// and back, damaged and foreign blocks, an older file read once and
// replaced at once, and the file deleted when the login is not remembered.
// After every test no password of the tests is anywhere in the profiles
// folder, in clear or in the older reversible form. The server's accepted
// login result rewrites or deletes the file through the real dispatcher.
#include <gtest/gtest.h>

#include <windows.h>

#include <wincrypt.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/srv_dispatch.h"
#include "settings/cfg_login.h"
#include "settings/cfg_profile.h"
#include "tests/app/app_test_util.h"
#include "tests/login/login_legacy.h"

namespace {

const char *const kPasswords[] = {"s3cr3t!", "hunter22", "0123456789", "pw9", "t0psecret"};

class SavedLogin : public ::testing::Test {
protected:
    TempFolder program;
    std::string saved_folder = g_app_folder;
    std::string file;

    void SetUp() override
    {
        snprintf(g_app_folder, sizeof g_app_folder, "%s", program.path().c_str());
        CreateDirectoryA((program / "profiles").c_str(), nullptr);
        file = program / "profiles\\oprofile.vrx";
        set_login("", "", 0);
    }
    // Fault caught here, after every test: a password of the tests left in
    // the profiles folder in clear or in a reversible form.
    void TearDown() override
    {
        std::vector<std::string> contents = profiles_files();
        for (const std::string &text : contents)
            for (const char *password : kPasswords) {
                EXPECT_EQ(std::string::npos, text.find(password)) << password << " in clear";
                // Any position in the older layout: the pairs depend on it.
                for (int before = 0; before <= 12; before++) {
                    std::string pairs = legacy_login_bytes(std::string(before, 'a'), password)
                                            .substr(2 * (before + 1), 2 * strlen(password));
                    EXPECT_EQ(std::string::npos, text.find(pairs))
                        << password << " in the older layout";
                }
            }
        snprintf(g_app_folder, sizeof g_app_folder, "%s", saved_folder.c_str());
        set_login("", "", 0);
    }
    std::vector<std::string> profiles_files()
    {
        std::vector<std::string> out;
        WIN32_FIND_DATAA found;
        HANDLE h = FindFirstFileA((program / "profiles\\*").c_str(), &found);
        if (h == INVALID_HANDLE_VALUE)
            return out;
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                out.push_back(read_file(program / ("profiles\\" + std::string(found.cFileName))));
        } while (FindNextFileA(h, &found));
        FindClose(h);
        return out;
    }
    static void set_login(const char *name, const char *password, int remember)
    {
        snprintf(g_cfg_login_name, sizeof g_cfg_login_name, "%s", name);
        snprintf(g_cfg_login_password, sizeof g_cfg_login_password, "%s", password);
        g_cfg_remember_login = remember;
    }
    // Start-up's read with the globals as a fresh program has them.
    static void load_fresh()
    {
        set_login("", "", -1);
        cfg_load_login();
    }
};

// Faults: the password written in clear or not written at all; the name
// or the password not read back; the box not ticked by a present file; the
// file not in the protected layout (its marker missing).
TEST_F(SavedLogin, ProtectedRoundTrip)
{
    set_login("alice", "s3cr3t!", 1);
    ASSERT_EQ(1, cfg_save_login());
    std::string bytes = read_file(file);
    ASSERT_GT(bytes.size(), 10u);
    EXPECT_EQ(std::string("CVL1alice\x01"), bytes.substr(0, 10));
    load_fresh();
    EXPECT_STREQ("alice", g_cfg_login_name);
    EXPECT_STREQ("s3cr3t!", g_cfg_login_password);
    EXPECT_EQ(1, g_cfg_remember_login);

    // A ten-character password and a new name replace the old file.
    set_login("bob", "0123456789", 1);
    ASSERT_EQ(1, cfg_save_login());
    load_fresh();
    EXPECT_STREQ("bob", g_cfg_login_name);
    EXPECT_STREQ("0123456789", g_cfg_login_password);
}

// Faults: a damaged, cut or foreign block taken as a password, or losing
// the name with it; a block holding more than ten characters overflowing the
// password field; a missing name end read past the file.
TEST_F(SavedLogin, DamagedOrForeignBlockKeepsTheName)
{
    set_login("carol", "hunter22", 1);
    ASSERT_EQ(1, cfg_save_login());
    const std::string good = read_file(file);
    // A block protected by another program (other entropy) for this user.
    DATA_BLOB in = {8, (BYTE *)"pw9pw9pw"}, out = {};
    ASSERT_TRUE(CryptProtectData(&in, L"other", nullptr, nullptr, nullptr,
                                 CRYPTPROTECT_UI_FORBIDDEN, &out));
    std::string foreign((const char *)out.pbData, out.cbData);
    LocalFree(out.pbData);
    // A block of this program's kind holding more than the login takes.
    static const char entropy[] = "Corvane saved login";
    DATA_BLOB ours = {sizeof entropy - 1, (BYTE *)entropy}, eleven = {11, (BYTE *)"pw9pw9pw9pw"};
    ASSERT_TRUE(CryptProtectData(&eleven, L"Corvane", &ours, nullptr, nullptr,
                                 CRYPTPROTECT_UI_FORBIDDEN, &out));
    std::string too_long((const char *)out.pbData, out.cbData);
    LocalFree(out.pbData);
    std::string flipped = good;
    flipped[good.size() - 20] ^= 0x55;
    struct Case {
        const char *what;
        std::string bytes;
        const char *name;
    } cases[] = {
        {"a byte of the block changed", flipped, "carol"},
        {"the block cut short", good.substr(0, good.size() - 16), "carol"},
        {"no block", good.substr(0, 10), "carol"},
        {"another program's block", good.substr(0, 10) + foreign, "carol"},
        {"eleven characters in the block", good.substr(0, 10) + too_long, "carol"},
        {"random bytes", good.substr(0, 10) + std::string(200, '\x7e'), "carol"},
        {"no end of the name", std::string("CVL1daveXXXXXXXXXXXXXXX"), "daveXXXXXX"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write_file(file, c.bytes);
        load_fresh();
        EXPECT_STREQ(c.name, g_cfg_login_name);
        EXPECT_STREQ("", g_cfg_login_password);
        EXPECT_EQ(1, g_cfg_remember_login);
    }
}

// Faults: an older file not read; read but left on disk in its reversible
// form (or rewritten in it); the rewrite not in the protected layout, so the
// next start loses the password; fields of 11 or 12 characters not cut to
// the login's 10.
TEST_F(SavedLogin, OlderFileIsReadOnceAndReplacedAtOnce)
{
    struct Case {
        const char *what;
        std::string name, password;
        bool ended;
        const char *want_name, *want_password;
    } cases[] = {
        {"five and six", "erin5", "pw9abc", true, "erin5", "pw9abc"},
        {"eleven and twelve cut to ten", "abcdefghijk", "t0psecretXYZ", true, "abcdefghij",
         "t0psecretX"},
        {"a twelve-character name without its end", "abcdefghijkl", "", false, "abcdefghij", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string legacy = legacy_login_bytes(c.name, c.password, c.ended);
        write_file(file, legacy);
        load_fresh();
        EXPECT_STREQ(c.want_name, g_cfg_login_name);
        EXPECT_STREQ(c.want_password, g_cfg_login_password);
        EXPECT_EQ(1, g_cfg_remember_login);
        std::string now = read_file(file);
        EXPECT_EQ(std::string("CVL1") + c.want_name + "\x01",
                  now.substr(0, 5 + strlen(c.want_name)));
        EXPECT_EQ(std::string::npos, now.find(legacy.substr(2))) << "older pairs still on disk";
        load_fresh(); // the next start reads the protected file
        EXPECT_STREQ(c.want_name, g_cfg_login_name);
        EXPECT_STREQ(c.want_password, g_cfg_login_password);
    }
}

// Faults: saving with the box unticked keeping (or writing) the file; the
// next start ticking the box or changing the fields without a file.
TEST_F(SavedLogin, NotRememberedDeletesTheFile)
{
    set_login("frank", "pw9", 1);
    ASSERT_EQ(1, cfg_save_login());
    ASSERT_TRUE(file_exists(file));
    g_cfg_remember_login = 0;
    EXPECT_EQ(1, cfg_save_login());
    EXPECT_FALSE(file_exists(file));
    EXPECT_EQ(1, cfg_save_login()) << "nothing to delete is no failure";
    set_login("", "", 1);
    cfg_load_login();
    EXPECT_EQ(0, g_cfg_remember_login);
    EXPECT_STREQ("", g_cfg_login_name);
    EXPECT_STREQ("", g_cfg_login_password);
    set_login("kept", "kept", 1);
    cfg_load_login();
    EXPECT_EQ(0, g_cfg_remember_login);
    EXPECT_STREQ("kept", g_cfg_login_name) << "a missing file changes nothing else";
}

// Faults: the file named from the current folder instead of the program
// folder; no profiles folder made on a fresh installation.
TEST_F(SavedLogin, WrittenUnderTheProgramFolderEvenWithoutProfiles)
{
    TempFolder elsewhere;
    RemoveDirectoryA((program / "profiles").c_str());
    char here[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, here);
    SetCurrentDirectoryA(elsewhere.path().c_str());
    set_login("gina", "pw9", 1);
    EXPECT_EQ(1, cfg_save_login());
    SetCurrentDirectoryA(here);
    EXPECT_TRUE(file_exists(file));
    EXPECT_FALSE(file_exists(elsewhere / "profiles\\oprofile.vrx"));
}

// Fault: with the program folder not known yet, "\\profiles\\..." named the
// root of the current drive, so one run's saved login and profile were read
// by the next run of any program there. Nothing is written or read, and the
// save reports its failure.
TEST_F(SavedLogin, UnknownProgramFolderNamesNoFile)
{
    TempFolder elsewhere;
    char here[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, here);
    SetCurrentDirectoryA(elsewhere.path().c_str());
    g_app_folder[0] = '\0';
    set_login("ivan", "pw9", 1);
    EXPECT_EQ(0, cfg_save_login());
    set_login("", "", 1);
    cfg_load_login();
    EXPECT_EQ(0, g_cfg_remember_login);
    EXPECT_STREQ("", g_cfg_login_name);
    char path[MAX_PATH] = "x";
    EXPECT_FALSE(cfg_profile_path(CFG_KIND_PROFILE, path, sizeof path));
    EXPECT_STREQ("", path);
    EXPECT_FALSE(cfg_write_key(CFG_KIND_PROFILE, "INTERFACE", "LANGUAGE", "03", 0));
    SetCurrentDirectoryA(here);
    EXPECT_FALSE(file_exists(elsewhere / "profiles\\oprofile.vrx"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("\\profiles"));
}

// Faults: an accepted login not saving the login (the box ticked in the
// LOGIN dialog lost) or not deleting it when unticked; a refused login
// (a wrong password) saved.
TEST_F(SavedLogin, AcceptedLoginResultRewritesOrDeletesTheFile)
{
    auto result = [](unsigned char verdict) {
        const unsigned char message[2] = {31, verdict};
        g_net_online = 1;
        g_lobby_view = 0;
        net_queue_message(2, message);
        srv_dispatch_message();
        net_queue_clear();
        g_net_online = 0;
        g_lobby_view = -1;
    };
    set_login("henry", "pw9", 1);
    result(2); // refused
    EXPECT_FALSE(file_exists(file));
    EXPECT_STREQ("", g_cfg_login_password) << "the refused password is wiped";
    set_login("henry", "pw9", 1); // typed again in the LOGIN dialog
    result(1);
    ASSERT_TRUE(file_exists(file));
    load_fresh();
    EXPECT_STREQ("henry", g_cfg_login_name);
    EXPECT_STREQ("pw9", g_cfg_login_password);

    g_cfg_remember_login = 0; // unticked at the next login
    result(1);
    EXPECT_FALSE(file_exists(file));
}

} // namespace
