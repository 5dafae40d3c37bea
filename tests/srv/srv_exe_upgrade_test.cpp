// The version check and the upgrade through the real Corvane.exe against the
// scripted server: an equal version asks for nothing; another version makes
// the client ask, take the offer and append the chunks; a restart resumes
// from the file's size; the next start checks the complete installer, and
// under Wine, where no publisher's signature can be checked, deletes it
// unrun and goes on to the login (the run itself, with a signature that
// passes, is tested with the platform stand-ins); a damaged installer is
// deleted and the login goes on, the debug log naming the check it failed.
#include <winsock2.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

const int kChunk = 16000;

std::string ini_value(const std::string &ini, const char *section, const char *key)
{
    char value[1024] = "";
    GetPrivateProfileStringA(section, key, "0", value, sizeof value, ini.c_str());
    return value;
}

std::vector<std::string> frames_starting(const WireServer &server, const std::string &head)
{
    std::vector<std::string> found;
    for (const std::string &f : client_frames(server.recorded()))
        if (f.compare(0, head.size(), head) == 0)
            found.push_back(f);
    return found;
}

const std::string kNotes = "0f740431323334370909504e00"; // the login burst's last message
const std::string kPing = "0f700270696e6700";
const std::string kPong = "0f700370696e6700";

// A program folder with Corvane.exe, its catalogues, a robot engine of
// version 41 and a version ini pointing at the test server.
class ExeUpgrade : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(copy_program_into(folder_.path()));
        CreateDirectoryA((folder_ / "robots").c_str(), nullptr);
        CreateDirectoryA((folder_ / "robots\\tovo").c_str(), nullptr);
        write_file(folder_ / "robots\\tovo\\tovo.ini", "[SYSTEM]\r\nVERSION=41\r\n");
        ini_ = folder_ / "vrxver.ini";
        installer_ = bin_folder() + "\\stand_in_installer.exe";
        installer_bytes_ = read_file(installer_);
        ASSERT_GT(installer_bytes_.size(), (size_t)kChunk * 3);
        char here[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, here);
        here_ = here;
    }
    void TearDown() override
    {
        for (PROCESS_INFORMATION &pi : started_) {
            TerminateProcess(pi.hProcess, 0);
            WaitForSingleObject(pi.hProcess, 10000);
            CloseHandle(pi.hProcess);
            CloseHandle(pi.hThread);
        }
        std::string temp = ini_value(ini_, "DOWNLOAD", "CurrentFileTempFileName");
        if (temp != "0")
            DeleteFileA(temp.c_str());
        for (const std::string &f : signals_)
            DeleteFileA((here_ + "\\" + f).c_str());
    }
    int point_at_new_port()
    {
        int port = free_loopback_port();
        WritePrivateProfileStringA("NETWORK", "ServerHostName1", "127.0.0.1", ini_.c_str());
        WritePrivateProfileStringA("NETWORK", "ServerPort1", std::to_string(port).c_str(),
                                   ini_.c_str());
        return port;
    }
    PROCESS_INFORMATION start()
    {
        std::string line = "\"" + (folder_ / "Corvane.exe") + "\"";
        std::vector<char> cmd(line.begin(), line.end());
        cmd.push_back(0);
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        EXPECT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   folder_.path().c_str(), &si, &pi));
        started_.push_back(pi);
        return pi;
    }
    static bool log_in(const PROCESS_INFORMATION &pi)
    {
        HWND dialog = wait_for_process_window(pi.hProcess, pi.dwProcessId, "#32770",
                                              "Log in to Corvane", 200);
        if (!dialog)
            return false;
        SendDlgItemMessageA(dialog, 1135, WM_SETTEXT, 0, (LPARAM) "alice");
        SendDlgItemMessageA(dialog, 1128, WM_SETTEXT, 0, (LPARAM) "secret");
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        return true;
    }
    // Presses OK on the program's warning box "Message"; false when none came.
    static bool confirm_message_box(const PROCESS_INFORMATION &pi)
    {
        HWND box = wait_for_process_window(pi.hProcess, pi.dwProcessId, "#32770", "Message", 200);
        if (!box)
            return false;
        PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        return true;
    }
    void stop(PROCESS_INFORMATION &pi)
    {
        TerminateProcess(pi.hProcess, 0);
        WaitForSingleObject(pi.hProcess, 10000);
    }
    // A file beside the server's script that lets the script go on.
    void signal(const std::string &name)
    {
        signals_.push_back(name);
        write_file(here_ + "\\" + name, "1");
    }
    std::string version_message(const std::string &version)
    {
        return "0f6f81" + hex_text(version) + "00";
    }

    TempFolder folder_;
    std::string ini_, installer_, installer_bytes_, here_;
    std::vector<PROCESS_INFORMATION> started_;
    std::vector<std::string> signals_;
};

TEST_F(ExeUpgrade, EqualVersionAsksForNothing)
{
    // Catches a compare that misses the robot engine's part of the version,
    // a request sent anyway, or a stale WIP left standing.
    WritePrivateProfileStringA("UPGRADE", "WIP", "Y", ini_.c_str());
    int port = point_at_new_port();
    WireServer server("upg_equal");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept 20000\nexpect " + kNotes +
                                 " 15000\nsend " + version_message("5.2.41") + "\nsend " + kPing +
                                 "\nexpect " + kPong + " 10000\n",
                             60));
    PROCESS_INFORMATION pi = start();
    ASSERT_TRUE(log_in(pi));
    EXPECT_EQ("ok", server.result(40000));
    EXPECT_EQ(1u, frames_starting(server, std::string("\x0f" "o\x01", 3)).size())
        << "the version check is asked for after the login";
    EXPECT_EQ(std::string("\x0f\x2a\x07" "5.2.41") + '\0',
              frames_starting(server, "\x0f\x2a\x07").at(0))
        << "the client facts carry the version text";
    EXPECT_TRUE(frames_starting(server, "\x0f" "o\x02").empty());
    EXPECT_TRUE(frames_starting(server, "\x0f" "o\x04").empty());
    EXPECT_EQ("N", ini_value(ini_, "UPGRADE", "WIP"));
}

TEST_F(ExeUpgrade, DownloadResumesAfterRestartAndAnInstallerNobodyVouchesForIsNotRun)
{
    const std::string host_installer = host_path(installer_);
    const std::string key = "k1";

    // First run: another version. The client asks with its own and the
    // server's texts, takes the offer and appends two chunks; then it is
    // killed while it waits for the third.
    int port = point_at_new_port();
    const std::string third = std::string("\x0f" "o\x04", 3) + key + "\t" +
                              std::to_string(2 * kChunk) + '\0';
    WireServer first("upg_first");
    ASSERT_TRUE(first.start("listen " + std::to_string(port) + "\naccept 20000\nexpect " + kNotes +
                                " 15000\nsend " + version_message("5.3.0") + "\nexpect 0f6f02" +
                                hex_text("5.2.41\t5.3.0") + "00 10000\nupgrade_offer " +
                                host_installer + " " + key + " 5.3.0\nupgrade_serve " +
                                host_installer + " " + key + " " + std::to_string(kChunk) +
                                " 2 10000\nexpect " + hex_text(third) +
                                " 10000\nwait_file upg_first.killed 30000\n",
                            90));
    PROCESS_INFORMATION pi = start();
    ASSERT_TRUE(log_in(pi));
    // Catches chunk requests that do not follow the file's end.
    EXPECT_TRUE(pump_until([&] { return !frames_starting(first, third).empty(); }, 40000))
        << "no request for the third chunk";
    stop(pi);
    signal("upg_first.killed");
    EXPECT_EQ("ok", first.result(20000));
    const std::string temp = ini_value(ini_, "DOWNLOAD", "CurrentFileTempFileName");
    EXPECT_EQ("Y", ini_value(ini_, "UPGRADE", "WIP"));
    EXPECT_EQ(installer_bytes_.substr(0, 2 * kChunk), read_file(temp))
        << "the chunks are appended without their final byte";

    // Second run: the version check resumes the download where the file
    // ends, and the completion marks it to run.
    port = point_at_new_port();
    WireServer second("upg_second");
    ASSERT_TRUE(second.start("listen " + std::to_string(port) + "\naccept 20000\nexpect " + kNotes +
                                 " 15000\nsend " + version_message("5.3.0") + "\nupgrade_serve " +
                                 host_installer + " " + key + " " + std::to_string(kChunk) +
                                 " 0 10000\nsend " + kPing + "\nexpect " + kPong +
                                 " 10000\nwait_file upg_second.killed 30000\n",
                             90));
    pi = start();
    ASSERT_TRUE(log_in(pi));
    EXPECT_TRUE(pump_until(
        [&] { return !frames_starting(second, std::string("\x0f\x70\x03", 3)).empty(); }, 40000))
        << "the download did not complete";
    stop(pi);
    signal("upg_second.killed");
    EXPECT_EQ("ok", second.result(20000));
    std::vector<std::string> requests = frames_starting(second, "\x0f" "o\x04");
    ASSERT_FALSE(requests.empty());
    // Catches a restart that starts over (offset 0) or skips ahead.
    EXPECT_EQ(third, requests[0]) << "the first request after the restart";
    EXPECT_TRUE(frames_starting(second, "\x0f" "o\x02").empty()) << "no new upgrade request";
    EXPECT_EQ("Y", ini_value(ini_, "UPGRADE", "Run"));
    EXPECT_EQ(installer_bytes_, read_file(temp));

    // Third start: before the login the installer is checked. Its size and
    // checksum match the offer, but under Wine nobody can vouch for its
    // publisher. Fault: a downloaded program run on the server's word alone
    // (anyone on the link can send an offer and its chunks).
    write_file(folder_ / "DebugConfig.txt", "LOGFILE=debug.log\n");
    pi = start();
    ASSERT_TRUE(confirm_message_box(pi)) << "no box before the installer is checked";
    EXPECT_TRUE(wait_for_process_window(pi.hProcess, pi.dwProcessId, "#32770", "Log in to Corvane", 200))
        << "the login goes on";
    stop(pi);
    const std::string log = read_file(folder_ / "debug.log");
    EXPECT_NE(std::string::npos, log.find("the installer's publisher cannot be checked, so it is not run")) << log;
    EXPECT_EQ(std::string::npos, log.find("differs from the offer")) << "the whole download passed its own checks";
    EXPECT_FALSE(file_exists(folder_ / "installer_ran.txt")) << "an installer nobody vouches for ran";
    EXPECT_FALSE(file_exists(temp)) << "the refused installer is deleted";
    EXPECT_EQ("N", ini_value(ini_, "UPGRADE", "Run"));
    EXPECT_EQ("N", ini_value(ini_, "UPGRADE", "WIP"));
}

TEST_F(ExeUpgrade, DamagedInstallerIsDeletedAndTheLoginGoesOn)
{
    const std::string crc =
        std::to_string(crc32(0L, (const Bytef *)installer_bytes_.data(), (uInt)installer_bytes_.size()));
    const std::string size = std::to_string(installer_bytes_.size());
    struct Case {
        const char *what;
        std::string size, crc;
        const char *logged; // the check that refused it, as the debug log names it
    } cases[] = {
        // Catches a size that is not compared with the offer.
        {"one byte more offered", std::to_string(installer_bytes_.size() + 1), crc,
         "Installer size differs from the offer"},
        // Catches a checksum that is not compared.
        {"checksum differs", size, "1", "Installer checksum differs from the offer"},
    };
    write_file(folder_ / "DebugConfig.txt", "LOGFILE=debug.log\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = folder_ / "vrx1A2B.exe";
        write_file(file, installer_bytes_);
        WritePrivateProfileStringA("UPGRADE", "Run", "Y", ini_.c_str());
        WritePrivateProfileStringA("UPGRADE", "WIP", "Y", ini_.c_str());
        WritePrivateProfileStringA("DOWNLOAD", "CurrentFileTempFileName", file.c_str(), ini_.c_str());
        WritePrivateProfileStringA("DOWNLOAD", "Size", c.size.c_str(), ini_.c_str());
        WritePrivateProfileStringA("DOWNLOAD", "CRC", c.crc.c_str(), ini_.c_str());
        point_at_new_port();
        PROCESS_INFORMATION pi = start();
        ASSERT_TRUE(confirm_message_box(pi));
        EXPECT_TRUE(wait_for_process_window(pi.hProcess, pi.dwProcessId, "#32770",
                                            "Log in to Corvane", 200))
            << "the login goes on";
        EXPECT_FALSE(file_exists(file)) << "the damaged installer is deleted";
        EXPECT_FALSE(file_exists(folder_ / "installer_ran.txt")) << "and never runs";
        EXPECT_EQ("N", ini_value(ini_, "UPGRADE", "Run"));
        EXPECT_EQ("N", ini_value(ini_, "UPGRADE", "WIP"));
        EXPECT_EQ("0", ini_value(ini_, "DOWNLOAD", "Size"));
        stop(pi);
        EXPECT_NE(std::string::npos, read_file(folder_ / "debug.log").find(c.logged));
        DeleteFileA((folder_ / "debug.log").c_str());
    }
}

} // namespace
