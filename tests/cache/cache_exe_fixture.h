// The record cache in the real Corvane.exe against the scripted server: a
// program folder with the server's address and a debug log, the LOGIN
// dialog filled as a user does, the session closed as a user does, and the
// database the program left read back with gdbm.
#pragma once

#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <gdbm.h>

#include "tests/app/app_test_util.h"
#include "tests/net/online_program.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"


// The last message of the client's login burst (the notes request).
const char kBurstEnd[] = "0f740431323334370909504e00";
// The user is player 5: the welcome {1, 1, 6}.
const char kWelcome[] = "010106";

inline std::string message(std::initializer_list<uint8_t> head, const std::string &text)
{
    Bytes m(head);
    m.insert(m.end(), text.begin(), text.end());
    m.push_back(0);
    return hex_of(m);
}

// Two other users, bob (player 7) and carl (player 8), join with the
// profile stamp 'a' (stamps are on once the data version came).
const std::string kVersion = message({15, 'v', 4}, "v01");
const std::string kJoinBob = message({3, 1, 8, 'a'}, "bob");
inline std::string join_carl(char stamp)
{
    return message({3, 1, 9, (uint8_t)stamp}, "carl");
}
const std::string kProfileBob = message({28, 1, 8, 'a'}, "Bob B\x01" "bob@x\x01" "Spain\x01" "hi\x01" "100");
const std::string kProfileCarl = message({28, 1, 9, 'a'}, "Carl C\x01" "carl@x\x01" "Spain\x01" "yo\x01" "100");
// The profile request listing players in the one-based reading: bob is the
// bytes of 6 (1, 7), carl those of 7 (1, 8).
const char kAskBobAndCarl[] = "0f7a080107010800";
const char kAskCarl[] = "0f7a08010800";
// A keep-alive ping and its echo: the client has handled all before it.
const char kPing[] = "0f700278797a00";
const char kEcho[] = "0f700378797a00";
const std::string kClub = message({24}, "club record");
// A table file's piece opens the file and captures what follows until the
// file's end message.
const std::string kFile = message({18, 2}, "file record");
const std::string kFileEnd = message({18, 3}, "");
const std::string kList1 = message({11}, "first list line");
const std::string kList2 = message({23}, "second list line");
// The service's list of default convention files, pushed in one chunk.
const std::string kConventionsData = "fdo\t0\t\t/conv/a.fdo\t\t\t\t\ta.fdo\t11\n";
const std::string kConventions =
    message({15, 'x', 2}, "97\t\t\tindex.list\t1\t" + std::to_string(kConventionsData.size()) + "\t" +
                              std::to_string(kConventionsData.size()) + "\t" + kConventionsData);

inline size_t position(const std::string &text, const std::string &what)
{
    return text.find(what);
}

inline std::string stored(GDBM_FILE db, const char *key)
{
    datum k = {(char *)key, (int)strlen(key) + 1};
    datum v = gdbm_fetch(db, k);
    std::string out = v.dptr ? std::string(v.dptr, (size_t)v.dsize) : "<none>";
    free(v.dptr);
    return out;
}

inline std::string text_of_hex(const std::string &hex)
{
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back((char)std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

class CacheExe : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(exe_.ready());
        write_file(folder_ / "DebugConfig.txt",
                   "LOGFILE=" + (folder_ / "debug.log") + "\r\nLOG_EVERYTHING=TRUE\r\n");
    }
    // Starts the program and logs in through its LOGIN dialog; the main
    // window, or null.
    HWND start_and_log_in()
    {
        if (!exe_.start_and_log_in("alice", "secret"))
            return nullptr;
        return exe_.main_window();
    }
    // Closes the program as a user does (the "leave the session?" question
    // answered Yes); its exit code, 999 when it did not end.
    DWORD close_as_user(HWND main)
    {
        PostMessageA(main, WM_CLOSE, 0, 0);
        HWND box = exe_.message_box(100);
        if (box)
            PostMessageA(box, WM_COMMAND, IDYES, 0);
        return wait_for_exit();
    }
    // True once the client has sent the echo of the closing ping.
    static bool echo_sent(const WireServer &server)
    {
        const std::string echo = text_of_hex(kEcho);
        return pump_until(
            [&] {
                Bytes rec = server.recorded();
                return std::string(rec.begin(), rec.end()).find(echo) != std::string::npos;
            },
            40000);
    }
    DWORD wait_for_exit() { return exe_.ended(30000) ? exe_.exit_code() : 999; }
    // A session whose initial load brings the data version "v01", bob and
    // carl, one club, one file and two list records; after the accepted
    // login the client asks for both profiles (none is cached), gets them,
    // and answers the ping that closes the script.
    std::string first_load_script() const
    {
        return "listen " + std::to_string(port_) + "\naccept 90000\nexpect " + kBurstEnd +
               " 20000\nsend " + kWelcome + "\nsend " + kVersion + "\nsend " + kJoinBob +
               "\nsend " + join_carl('a') + "\nsend " + kClub + "\nsend " + kFile + "\nsend " + kFileEnd + "\nsend " +
               kList1 + "\nsend " + kList2 + "\nsend " + kConventions + "\nsend 1f0100\nexpect " + kAskBobAndCarl +
               " 20000\nsend " + kProfileBob + "\nsend " + kProfileCarl + "\nsend " + kPing +
               "\nexpect " + kEcho + " 20000\nwait_close 60000\n";
    }
    // Opens the database the program left, checks it, and gives the value.
    void expect_first_load_stored()
    {
        EXPECT_EQ("1", read_file(folder_ / "dbok")) << "the clean-close marker";
        GDBM_FILE db = gdbm_open((folder_ / "db").c_str(), 512, GDBM_READER, 0664, nullptr);
        ASSERT_TRUE(db) << gdbm_strerror(gdbm_errno);
        EXPECT_EQ(std::string("v01", 4), stored(db, "version"));
        EXPECT_EQ(std::string("1", 2), stored(db, "C0"));
        EXPECT_EQ(std::string("2", 2), stored(db, "F0"));
        EXPECT_EQ(std::string("2", 2), stored(db, "D0"));
        EXPECT_EQ(text_of_hex(kClub), stored(db, "C1"));
        EXPECT_EQ(text_of_hex(kFile), stored(db, "F1"));
        EXPECT_EQ(text_of_hex(kFileEnd), stored(db, "F2"));
        EXPECT_EQ(text_of_hex(kList1), stored(db, "D1"));
        EXPECT_EQ(text_of_hex(kList2), stored(db, "D2"));
        // The content chunk whole, its NUL and TAB bytes included.
        EXPECT_EQ(std::string("1", 2), stored(db, "A0"));
        EXPECT_EQ(0u, stored(db, "A1").find(text_of_hex(kConventions))) << stored(db, "A1");
        EXPECT_EQ(text_of_hex(kProfileBob).substr(3), stored(db, "PBOB"));
        EXPECT_EQ(text_of_hex(kProfileCarl).substr(3), stored(db, "PCARL"));
        gdbm_close(db);
    }
    OnlineProgram exe_;
    const TempFolder &folder_ = exe_.folder();
    const int port_ = exe_.port();
};
