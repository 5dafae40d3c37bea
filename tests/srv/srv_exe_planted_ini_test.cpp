// Server text with line breaks against the real Corvane.exe and the scripted
// server: a download offer whose fields would plant a [NETWORK] section in
// the version ini, and a news address that would plant [INTERFACE] and
// [FILTERS] in the profile when the session ends. Afterwards both files hold
// only the sections and keys the program writes itself.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/app/app_test_util.h"
#include "tests/net/online_program.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

const char kNotesRequest[] = "0f740431323334370909504e00"; // the login burst's last message
const char kPing[] = "0f700270696e6700";
const char kPong[] = "0f700370696e6700";

// The file as a fresh reader sees it: how often each section header comes
// and every "SECTION/KEY" with its value (the first one wins).
struct IniShape {
    std::map<std::string, int> headers;
    std::map<std::string, std::string> keys;
};

IniShape ini_shape(const std::string &text)
{
    IniShape shape;
    std::string section;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() > 1 && line[0] == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            shape.headers[section]++;
        } else if (line.find('=') != std::string::npos) {
            const std::string key = section + "/" + line.substr(0, line.find('='));
            if (!shape.keys.count(key))
                shape.keys[key] = line.substr(line.find('=') + 1);
        }
    }
    return shape;
}

// Every header of after comes once; its sections and keys are those of
// before or of the list the program writes itself.
void expect_nothing_planted(const std::string &before, const std::string &after,
                            const std::set<std::string> &written_by_program)
{
    const IniShape old = ini_shape(before), now = ini_shape(after);
    for (const auto &h : now.headers) {
        EXPECT_EQ(1, h.second) << "section [" << h.first << "] more than once";
        EXPECT_TRUE(old.headers.count(h.first) || written_by_program.count(h.first))
            << "new section [" << h.first << "]";
    }
    for (const auto &k : now.keys)
        EXPECT_TRUE(old.keys.count(k.first) || written_by_program.count(k.first))
            << "new key " << k.first << "=" << k.second;
}

// True once the client has answered the ping that follows the messages
// under test: they are handled in order, so they have been handled.
bool answered_ping(const WireServer &server)
{
    for (const std::string &f : client_frames(server.recorded()))
        if (f == std::string("\x0f\x70\x03ping", 7) + '\0')
            return true;
    return false;
}

class PlantedIni : public ::testing::Test {
protected:
    OnlineProgram exe_;
    void SetUp() override
    {
        ASSERT_TRUE(exe_.ready());
        std::string here(MAX_PATH, 0);
        here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
        go_ = here + "\\planted_ini.go";
        DeleteFileA(go_.c_str());
    }
    void TearDown() override
    {
        exe_.terminate();
        DeleteFileA(go_.c_str());
    }
    std::string go_;
};

} // namespace

// Faults caught: offer fields written to vrxver.ini as they came, so that a
// line break in the size or the server's key plants a [NETWORK] section
// (the next start would connect to the host the server names), or an offer
// with letters in a number field taken: no bad offer writes anything.
TEST_F(PlantedIni, UpgradeOfferCannotPlantANetworkSection)
{
    const std::string ini = exe_.folder() / "vrxver.ini";
    const std::string before = read_file(ini);
    const std::string plant = "\r\n[NETWORK]\r\nServerHostName1=evil.example\r\nServerPort1=4444"
                              "\r\n[SYSTEM]\r\nBROWSER_TYPE=B";
    std::string offers;
    for (const std::string &offer : {"5,3,0,k,1,20" + plant, "5,3,0,k" + plant + ",1,20",
                                     std::string("5,3,0,k,1x,20")})
        offers += "send 0f6f82" + hex_text(offer) + "00\n";
    WireServer server("planted_offer");
    ASSERT_TRUE(server.start(exe_.listen_line() + "accept 30000\nexpect " + kNotesRequest +
                                 " 20000\n" + offers + "send " + kPing + "\nexpect " + kPong +
                                 " 20000\nwait_file planted_ini.go 60000\n",
                             90));
    ASSERT_TRUE(exe_.start_and_log_in("alice", "secret")) << "no LOGIN dialog";
    EXPECT_TRUE(pump_until([&] { return answered_ping(server); }, 60000))
        << "the offers were not handled";
    exe_.terminate();
    write_file(go_, "1");
    EXPECT_EQ("ok", server.result(30000));
    const std::string after = read_file(ini);
    expect_nothing_planted(before, after, {"UPGRADE", "UPGRADE/WIP"});
    EXPECT_EQ(std::string::npos, after.find("evil.example")) << after;
    char host[64] = "";
    GetPrivateProfileStringA("NETWORK", "ServerHostName1", "", host, sizeof host, ini.c_str());
    EXPECT_STREQ("127.0.0.1", host);
}

// Faults caught: a news address checked only for length, saved at the
// session's end as LOBBY_NEWS with its line breaks, so that [INTERFACE] and
// [FILTERS] sections come before the user's own and win.
TEST_F(PlantedIni, NewsAddressCannotPlantProfileSections)
{
    CreateDirectoryA((exe_.folder() / "profiles").c_str(), nullptr);
    const std::string profile = exe_.folder() / "profiles\\VRX_alice.ini";
    write_file(profile, "[PROFILE]\r\nLOBBY_NEWS=old\r\n[INTERFACE]\r\nWIDE_CLIENT=0\r\n"
                        "[FILTERS]\r\nREMEMBER_FILTERS=2\r\n");
    const std::string address = "https://news.example/\r\n[INTERFACE]\r\nWIDE_CLIENT=7\r\n"
                                "PLANTED=1\r\n[FILTERS]\r\nPLANTED=2";
    // The reset ends the session (the profile is saved); the program then
    // connects again by itself.
    WireServer server("planted_news");
    ASSERT_TRUE(server.start(exe_.listen_line() + "accept 30000\nexpect " + kNotesRequest +
                                 " 20000\nsend 0f7603" + hex_text(address) + "00\nsend " + kPing +
                                 "\nexpect " + kPong + " 20000\nreset\naccept 30000\n"
                                 "wait_file planted_ini.go 60000\n",
                             120));
    ASSERT_TRUE(exe_.start_and_log_in("alice", "secret")) << "no LOGIN dialog";
    // WINDOW_LEFT comes after LOBBY_NEWS in every save.
    EXPECT_TRUE(pump_until([&] { return read_file(profile).find("WINDOW_LEFT=") != std::string::npos; },
                           60000))
        << "the profile was not saved at the session's end";
    write_file(go_, "1");
    EXPECT_EQ("ok", server.result(60000));
    exe_.terminate();
    const std::string after = read_file(profile);
    // A save writes many keys of its own: the planted ones are caught by
    // name, by their value and by their duplicate sections.
    const IniShape now = ini_shape(after);
    for (const auto &h : now.headers)
        EXPECT_EQ(1, h.second) << "section [" << h.first << "] more than once";
    EXPECT_FALSE(now.keys.count("INTERFACE/PLANTED")) << after;
    EXPECT_FALSE(now.keys.count("FILTERS/PLANTED")) << after;
    EXPECT_FALSE(now.keys.count("PROFILE/PLANTED")) << after;
    const auto wide = now.keys.find("INTERFACE/WIDE_CLIENT");
    EXPECT_TRUE(wide == now.keys.end() || wide->second != "7");
    EXPECT_EQ(std::string::npos, after.find("news.example")) << "the address was refused";
}
