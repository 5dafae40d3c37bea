// The upgrade messages through the real dispatcher and the installer run at
// login, with the platform stand-ins: what each message leaves in the
// version ini and the temp file, the forced upgrade's page, and the checks
// that keep a damaged, foreign or swapped installer from running.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/net_queue.h"
#include "core/srv_dispatch.h"
#include "core/upg_signature.h"
#include "core/upg_version.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::string ini(const char *section, const char *key)
{
    char value[UPG_INI_VALUE_SIZE];
    return upg_ini_read(section, key, value);
}

std::string crc_of(const std::string &data)
{
    return std::to_string(crc32(0L, (const Bytef *)data.data(), (uInt)data.size()));
}

class Upgrade : public ::testing::Test {
protected:
    void SetUp() override
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
        char cwd[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, cwd);
        base_ = cwd;
        folder_ = std::string("upg_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(folder_.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
        DeleteFileA("vrxver.ini");
        upg_set_client_version();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "UpgradeTestMain";
        RegisterClassA(&wc);
        g_tbl_main_window = CreateWindowA(wc.lpszClassName, "main", WS_OVERLAPPEDWINDOW, 0, 0,
                                          300, 200, nullptr, nullptr, wc.hInstance, nullptr);
        g_fake.boxes.clear();
        g_fake.shell_files.clear();
        g_fake.signature_files.clear();
        g_fake.signature_answer = TRUE;
        g_fake.disk_free = ~0ull;
        g_fake.disk_folders.clear();
        g_fake.signature_hook = nullptr;
        g_fake.shell_result = 42;
        g_net_online = 1;
        g_app_shutdown_done = 0;
        net_queue_clear();
    }
    void TearDown() override
    {
        std::string name = ini("DOWNLOAD", "CurrentFileTempFileName");
        if (name != "0")
            DeleteFileA(name.c_str());
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
        g_tbl_main_window = nullptr;
        g_net_online = 0;
        g_app_shutdown_done = 0;
        g_fake.signature_hook = nullptr;
        g_fake.shell_hook = nullptr;
        net_queue_clear();
        SetCurrentDirectoryA(base_.c_str());
        upg_set_client_version();
        MSG quit; // app_shutdown's WM_QUIT stays out of the next test
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    // No connection here: every request the client sends fails and ends
    // the session, so each message comes to a client that is online again.
    // (What the client sends is checked against the test server with the
    // real program.)
    static void feed(int sub, const std::string &text)
    {
        g_net_online = 1;
        Bytes m = {15, 'o', (unsigned char)sub};
        m.insert(m.end(), text.begin(), text.end());
        net_queue_message((int)m.size(), m.data());
        srv_dispatch_message();
    }
    // An offer of data's size and checksum, as the server makes it.
    static void offer(const std::string &data)
    {
        feed(130, "5,3,0,key7," + crc_of(data) + "," + std::to_string(data.size()) + std::string(1, 0));
    }
    static void chunk(const std::string &data) { feed(133, data + '!'); }
    std::string base_, folder_;
};

TEST_F(Upgrade, OfferChunksAndCompletionLeaveTheInstallerAndTheState)
{
    // Catches: offer fields under the wrong keys, the final byte written,
    // chunks overwriting instead of appending, completion not marking Run.
    const std::string data = std::string("MZ\0\1part one", 13) + std::string("\0part two\xff", 10);
    offer(data);
    EXPECT_EQ("5", ini("DOWNLOAD", "Major"));
    EXPECT_EQ("3", ini("DOWNLOAD", "Minor"));
    EXPECT_EQ("0", ini("DOWNLOAD", "Patch"));
    EXPECT_EQ("key7", ini("DOWNLOAD", "ServerKey"));
    EXPECT_EQ(crc_of(data), ini("DOWNLOAD", "CRC"));
    EXPECT_EQ(std::to_string(data.size()), ini("DOWNLOAD", "Size"));
    EXPECT_EQ("Y", ini("UPGRADE", "WIP"));
    const std::string name = ini("DOWNLOAD", "CurrentFileTempFileName");
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    EXPECT_EQ(0u, name.find(temp)) << name;
    EXPECT_EQ(".exe", name.substr(name.size() - 4));
    EXPECT_EQ(1, g_upg_download_active);
    EXPECT_EQ("", upg_progress_text()) << "nothing before the first chunk";

    chunk(data.substr(0, 13));
    EXPECT_EQ(13, g_upg_download_received) << "the next request starts at the file's size";
    EXPECT_EQ("- Upgrade 56% downloaded", upg_progress_text());
    chunk(data.substr(13));
    EXPECT_EQ(data, read_file(name));
    EXPECT_EQ("- Upgrade downloaded", upg_progress_text());
    feed(134, "");
    EXPECT_EQ("Y", ini("UPGRADE", "Run"));

    feed(131, "");
    EXPECT_FALSE(file_exists(name)) << "a cancel deletes the temp file";
    EXPECT_EQ("N", ini("UPGRADE", "WIP"));
    EXPECT_EQ("0", ini("DOWNLOAD", "ServerKey")) << "the section is gone";
    EXPECT_EQ(0, g_upg_download_active);
}

TEST_F(Upgrade, BrokenOffersAndChunksEndTheDownload)
{
    // Each case: a download under way, then a message that must end it (or,
    // for the oversized message, be refused without touching anything).
    struct Case {
        const char *what;
        int sub;
        std::string text;
        bool ends;
    } cases[] = {
        // Catches an offer without Size starting a download anyway (it is
        // no offer: the download under way goes on).
        {"offer without Size", 130, std::string("5,3,0,key8,77") + '\0', false},
        // Catches a chunk of only the final byte counted as written.
        {"chunk without data", 133, "!", true},
        // Catches a server that grows the file past the offered size.
        {"chunk past the size", 133, std::string(40, 'x') + '!', true},
        // Catches a copy of a message longer than the handler's buffer.
        {"message over the limit", 133, std::string(UPG_MESSAGE_LIMIT + 1, 'y'), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string data(30, 'd');
        offer(data);
        chunk(data.substr(0, 5));
        const std::string name = ini("DOWNLOAD", "CurrentFileTempFileName");
        ASSERT_TRUE(file_exists(name));
        feed(c.sub, c.text);
        if (c.ends) {
            EXPECT_EQ("N", ini("UPGRADE", "WIP"));
            EXPECT_EQ("0", ini("DOWNLOAD", "CurrentFileTempFileName"));
            if (c.sub == 133) {
                EXPECT_FALSE(file_exists(name));
            }
        } else {
            EXPECT_EQ("Y", ini("UPGRADE", "WIP"));
            EXPECT_EQ(data.substr(0, 5), read_file(name));
        }
        feed(131, "");
    }
    // An offer without Size writes none of its fields.
    offer("abc");
    feed(130, std::string("5,4,1,key9") + '\0');
    EXPECT_EQ("3", ini("DOWNLOAD", "Minor"));
    EXPECT_EQ("key7", ini("DOWNLOAD", "ServerKey"));
    EXPECT_EQ("Y", ini("UPGRADE", "WIP"));
}

TEST_F(Upgrade, BadOffersLeaveTheVersionIniAsItWas)
{
    // Catches offer fields written as they came: a line break in any of
    // them plants a [NETWORK] section (the next start connects where the
    // server says), and letters or a size past the cap are no offer either.
    const std::string plant = "\r\n[NETWORK]\r\nServerHostName1=evil.example\r\nServerPort1=4444";
    const std::string over = std::to_string(UPG_DOWNLOAD_CAP + 1);
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"line break in the key", "5,3,0,k" + plant + ",1,20"},
        {"line break in Major", "5" + plant + ",3,0,k,1,20"},
        {"line break in Size", "5,3,0,k,1,20" + plant},
        {"letters in Minor", "5,3b,0,k,1,20"},
        {"letters in CRC", "5,3,0,k,0x1f,20"},
        {"size over the cap", "5,3,0,k,1," + over},
    };
    write_file("vrxver.ini", "[SYSTEM]\r\nLINUX_WINE=N\r\n[UPGRADE]\r\nWIP=N\r\n");
    const std::string before = read_file("vrxver.ini");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        feed(130, c.text + std::string(1, 0));
        EXPECT_EQ(before, read_file("vrxver.ini"));
        EXPECT_EQ(0, g_upg_download_active) << "no chunk asked for";
    }
    // A fresh reader of the file (the next start) finds no server there.
    char host[64] = "";
    GetPrivateProfileStringA("NETWORK", "ServerHostName1", "none", host, sizeof host,
                             (base_ + "\\" + folder_ + "\\vrxver.ini").c_str());
    EXPECT_STREQ("none", host);
}

TEST_F(Upgrade, DownloadStopsAtTheCapAndWithoutRoomOnDisk)
{
    // Catches a download bounded only by the size the ini (or the server)
    // announces: a Size past the cap left in the ini lets the file grow on.
    const std::string name = base_ + "\\" + folder_ + "\\vrxbig.exe";
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    LARGE_INTEGER end;
    end.QuadPart = UPG_DOWNLOAD_CAP; // sparse: no disk used
    ASSERT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    CloseHandle(file);
    upg_ini_write("UPGRADE", "WIP", "Y");
    upg_ini_write("DOWNLOAD", "CurrentFileTempFileName", name.c_str());
    upg_ini_write("DOWNLOAD", "ServerKey", "k");
    upg_ini_write("DOWNLOAD", "Size", "2000000000");
    chunk("xy");
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data)) {
        EXPECT_EQ((DWORD)UPG_DOWNLOAD_CAP, data.nFileSizeLow) << "the chunk was written";
        DeleteFileA(name.c_str());
    }
    EXPECT_EQ("N", ini("UPGRADE", "WIP"));
    EXPECT_EQ("0", ini("DOWNLOAD", "Size"));

    // Catches a download that fills the disk: the room for the whole
    // installer and a 16 MB margin is checked in the temp file's folder
    // before a chunk is asked for.
    g_fake.disk_folders.clear();
    g_fake.disk_free = 16 * 1024 * 1024 + 29;
    offer(std::string(30, 'd'));
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    ASSERT_FALSE(g_fake.disk_folders.empty()) << "free space not asked for";
    EXPECT_EQ(temp, g_fake.disk_folders.back());
    EXPECT_EQ(0, g_upg_download_active) << "the download was refused";
    EXPECT_EQ("N", ini("UPGRADE", "WIP"));
    EXPECT_EQ("0", ini("DOWNLOAD", "CurrentFileTempFileName"));
    g_fake.disk_free = 16 * 1024 * 1024 + 30;
    offer(std::string(30, 'd'));
    EXPECT_EQ(1, g_upg_download_active) << "room for exactly the installer and the margin";
    EXPECT_EQ("Y", ini("UPGRADE", "WIP"));
}

TEST_F(Upgrade, EqualServerVersionClearsWip)
{
    // Catches a version compare that ignores the cut after the second '.'
    // or leaves a stale WIP behind.
    upg_ini_write("UPGRADE", "WIP", "Y");
    EXPECT_EQ("5.2.", std::string(upg_version_text())) << "no robot engine in this folder";
    feed(129, std::string("5.2.") + '\0');
    EXPECT_EQ("N", ini("UPGRADE", "WIP"));
    EXPECT_STREQ("5.2.", g_upg_server_version);
}

TEST_F(Upgrade, ForcedUpgradeOpensOnlyAWebPage)
{
    // Catches a file:, UNC or drive text from the server reaching the shell
    // (it would run or open anything on the machine or the network).
    const std::string fallback = std::string(g_cfg_help_site) + "/online/up.html";
    struct Case {
        std::string text, opened;
    } cases[] = {
        {"", fallback},
        {"file:///C:/windows/system32/calc.exe", fallback},
        {"\\\\evil.example\\share\\setup.exe", fallback},
        {"C:\\setup.exe", fallback},
        {"https://www.corvane.example/new", "https://www.corvane.example/new"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        if (!g_tbl_main_window)
            SetUp();
        g_fake.boxes.clear();
        g_fake.shell_files.clear();
        HWND main = g_tbl_main_window;
        feed(138, c.text + '\0');
        ASSERT_EQ(1u, g_fake.shell_files.size());
        EXPECT_EQ(c.opened, g_fake.shell_files[0]);
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_EQ("Message", g_fake.boxes[0].caption);
        EXPECT_EQ((UINT)MB_ICONWARNING, g_fake.boxes[0].type);
        EXPECT_EQ("This version of Corvane can no longer be used online.\r\nPlease install the new "
                  "version.\r\nYour browser opens the download page now.\r\nThe program closes.",
                  g_fake.boxes[0].text);
        EXPECT_FALSE(IsWindow(main)) << "the main window goes";
        EXPECT_EQ(1, g_app_shutdown_done) << "the program ends";
        g_tbl_main_window = nullptr;
        TearDown();
    }
}

// Another program tries to change, replace or delete the installer while
// it is being checked.
std::vector<std::string> g_tamper_results;
void tamper(const char *path)
{
    HANDLE w = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    g_tamper_results.push_back(w == INVALID_HANDLE_VALUE ? "write refused" : "written");
    if (w != INVALID_HANDLE_VALUE)
        CloseHandle(w);
    g_tamper_results.push_back(DeleteFileA(path) ? "deleted" : "delete refused");
    std::string moved = std::string(path) + ".old";
    g_tamper_results.push_back(MoveFileA(path, moved.c_str()) ? "moved" : "move refused");
}

TEST_F(Upgrade, PendingInstallerIsCheckedThenRun)
{
    const std::string data = "MZ stand-in installer bytes";
    struct Case {
        const char *what;
        std::string size, crc;
        BOOL signed_by_publisher;
        INT_PTR shell;
        int result;
        bool runs, file_stays;
        size_t boxes;
    } cases[] = {
        // Catches a run without the checks' blessing, or a program that
        // goes on after the installer started.
        {"good", std::to_string(data.size()), crc_of(data), TRUE, 42, 1, true, true, 1},
        // Catches a size or checksum that is not compared with the offer.
        {"size differs", std::to_string(data.size() + 1), crc_of(data), TRUE, 42, 0, false, false, 1},
        {"checksum differs", std::to_string(data.size()), "12345", TRUE, 42, 0, false, false, 1},
        // Catches a signature answer that is not heeded.
        {"not the publisher's", std::to_string(data.size()), crc_of(data), FALSE, 42, 0, false,
         false, 1},
        // Catches a failed start taken as success.
        {"shell fails", std::to_string(data.size()), crc_of(data), TRUE, 2, 0, true, true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!g_tbl_main_window)
            SetUp();
        const std::string name = base_ + "\\" + folder_ + "\\vrxinst.exe";
        write_file(name, data);
        upg_ini_write("UPGRADE", "Run", "Y");
        upg_ini_write("UPGRADE", "WIP", "Y");
        upg_ini_write("DOWNLOAD", "CurrentFileTempFileName", name.c_str());
        upg_ini_write("DOWNLOAD", "Size", c.size.c_str());
        upg_ini_write("DOWNLOAD", "CRC", c.crc.c_str());
        g_fake.signature_answer = c.signed_by_publisher;
        g_fake.shell_result = c.shell;
        g_fake.shell_files.clear();
        g_fake.boxes.clear();
        g_tamper_results.clear();
        g_fake.signature_hook = tamper;
        g_fake.shell_hook = tamper;
        EXPECT_EQ(c.result, upg_run_pending_installer());
        g_fake.shell_hook = nullptr;
        EXPECT_EQ("N", ini("UPGRADE", "Run"));
        EXPECT_EQ("N", ini("UPGRADE", "WIP"));
        EXPECT_EQ(c.runs ? std::vector<std::string>{name} : std::vector<std::string>{},
                  g_fake.shell_files);
        EXPECT_EQ(c.file_stays, file_exists(name));
        if (c.file_stays) {
            // Catches a check and a run of two different files: while the
            // signature is checked and while the shell starts it, nobody
            // may change, delete or move it.
            const std::vector<std::string> refused = {"write refused", "delete refused",
                                                      "move refused"};
            std::vector<std::string> both = refused;
            both.insert(both.end(), refused.begin(), refused.end());
            EXPECT_EQ(both, g_tamper_results);
            EXPECT_EQ(data, read_file(name));
        }
        ASSERT_EQ(c.boxes, g_fake.boxes.size());
        EXPECT_EQ("A new version of Corvane has been downloaded.\r\nIt is installed now: the program "
                  "closes while the installer runs.\r\nLog in again when the installation has "
                  "finished.",
                  g_fake.boxes[0].text);
        if (c.boxes == 2) {
            EXPECT_EQ(0u, g_fake.boxes[1].text.find("The installer could not be started (error 2).\r\n"));
        }
        EXPECT_EQ(c.result == 1, g_app_shutdown_done == 1);
        DeleteFileA(name.c_str());
        if (c.result == 1)
            g_tbl_main_window = nullptr;
        TearDown();
    }
}

TEST_F(Upgrade, NothingRunsWithoutACompleteDownload)
{
    // Catches a run started on Run alone, with the name missing ("0").
    upg_ini_write("UPGRADE", "Run", "Y");
    EXPECT_EQ(0, upg_run_pending_installer());
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_TRUE(g_fake.shell_files.empty());
    EXPECT_TRUE(g_fake.signature_files.empty());
}

TEST_F(Upgrade, UnsignedInstallerFailsThePublisherCheck)
{
    // The real signature test on our own unsigned stand-in installer.
    // Catches a check that passes whatever the trust provider says.
    const std::string path = bin_folder() + "\\stand_in_installer.exe";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    EXPECT_EQ(0, upg_verify_publisher_signature(file, path.c_str()));
    CloseHandle(file);
}

} // namespace
