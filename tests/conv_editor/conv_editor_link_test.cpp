// The link's window side, with the editor's slot standing for a running
// editor (this process) and its shared block read back: what the auction
// requests write, and which server card messages act.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bidding/conv_card.h"
#include "bidding/conv_editor_link.h"
#include "bidding/conv_explain_box.h"
#include "bidding/robot_services.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "movie/lin_deal_state.h"
#include "core/app_globals.h"
#include "core/util_safety.h"
#include "tests/app/app_test_util.h"
#include "table/tbl_main.h"

namespace {

class ConvEditorLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int r = 1; r < DEAL_AUCTION_ROUNDS; r++)
            for (int c = 1; c <= 4; c++)
                deal_set_auction_cell(r, c, AuctionCell{0, 0});
        // West deals and opens 1C, North passes, East bids 1H; South to call.
        g_deal_auction_start_seat = 1;
        deal_set_auction_cell(1, 1, AuctionCell{1, 4});
        deal_set_auction_cell(1, 2, AuctionCell{0, 1});
        deal_set_auction_cell(1, 3, AuctionCell{1, 2});
        g_deal_auction_round = 1;
        g_deal_auction_seat = 4;
        g_deal_phase = 1;
        g_deal_vul_ns = g_deal_vul_ew = 0;
        // Slot 1 (East-West) runs; slot 0's block belongs to the table
        // window's tests, which may run beside these (the block's name is
        // the same in every process).
        g_conv_editor_links[1].process = GetCurrentProcess();
        g_conv_editor_links[1].commands_queued = 0;
        conv_create_editor_memory(1);
    }
    void TearDown() override
    {
        for (CardEditorLink &link : g_conv_editor_links) {
            link.process = nullptr;
            link.commands_queued = 0;
        }
        conv_close_editor_memory();
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_net_own_player = 0;
        g_conv_card_feature_on = 0;
    }
    static std::string block(int slot) { return g_conv_editor_links[slot].view; }
};

} // namespace

// Catches: the user's own call explained automatically, a forced request
// not sent, the request sent to the wrong side's editor, and the explained
// call not remembered as round x 20 + seat.
TEST_F(ConvEditorLink, LastCallAskedOfItsSidesEditorButNotForTheUsersOwnUnlessForced)
{
    // The user is East (column 3 is table seat 4).
    g_net_own_player = 7;
    g_srv_table_seats[4] = 7;
    conv_request_last_call_explanation(0);
    EXPECT_EQ(0, g_conv_editor_links[1].commands_queued);
    conv_request_last_call_explanation(1);
    EXPECT_EQ(std::string("\x06\x02\x04") + "111CP1H", block(1));
    EXPECT_EQ(23, g_conv_current_explanation);

    // Someone else's call is asked for without force.
    g_srv_table_seats[4] = 8;
    g_conv_editor_links[1].commands_queued = 0;
    conv_request_last_call_explanation(0);
    EXPECT_EQ(std::string("\x06\x02\x04") + "111CP1H", block(1));
}

// Catches: the passes before the first bid sent, a bid skipped, and a
// request after the current position.
TEST_F(ConvEditorLink, EveryCallFromTheFirstBidIsAsked)
{
    conv_request_auction_explanations();
    // West's 1C and East's 1H to East-West, queued one after the other.
    EXPECT_EQ(std::string("\x06\x02\x02") + "111C" + "\x01\x06\x02\x04" + "111CP1H", block(1));
    EXPECT_EQ(2, g_conv_editor_links[1].commands_queued);
    EXPECT_EQ(0, g_conv_editor_links[0].commands_queued) << "North's pass went to a slot without editor";
    EXPECT_EQ(-1, g_conv_current_explanation);
}

// Catches: the feature switched by the wrong messages, a message naming
// another table's host acted on, and the off message leaving editors running
// without their quit command.
TEST_F(ConvEditorLink, FeatureMessagesAndTheHostCheck)
{
    conv_handle_card_message("\x05");
    EXPECT_EQ(1, g_conv_card_feature_on);
    // Not at a table: a withdrawal is not the user's table's.
    g_lobby_view = 0;
    conv_handle_card_message("\x04" "299\tbob\tE");
    EXPECT_EQ(0, g_conv_editor_links[1].commands_queued);
    EXPECT_NE(nullptr, g_conv_editor_links[1].process);
    conv_handle_card_message("\x06");
    EXPECT_EQ(0, g_conv_card_feature_on);
    EXPECT_EQ(1, g_conv_editor_links[1].commands_queued) << "no quit command";
}

// Catches: the link going silent once the keep-alives have filled the block
// (every later command dropped), and a restart not numbered 1.
TEST_F(ConvEditorLink, AFullBlockStartsAgainAtItsStart)
{
    int written = 0;
    while (g_conv_editor_links[1].commands_queued == written && written < 5000) {
        conv_post_editor_command(1, 11, "N");
        written++;
    }
    EXPECT_EQ(1, g_conv_editor_links[1].commands_queued) << "after " << written << " keep-alives";
    EXPECT_EQ(std::string("\x0bN"), block(1));
    EXPECT_EQ(3334, written) << "3 bytes each: 3,333 fit in 10,000";
    conv_request_last_call_explanation(0);
    EXPECT_EQ(2, g_conv_editor_links[1].commands_queued);
    EXPECT_EQ(std::string("\x0bN\x01\x06\x02\x04") + "111CP1H", block(1));
}

// Catches: a fetched card written outside the user's cache when its pending
// path leads out of it or names a card folder; the card cut at a NUL; a
// refused write still loaded; a number answered twice; a refusal leaving
// the side waiting.
TEST_F(ConvEditorLink, AFetchedCardIsWrittenWholeIntoTheCacheOnly)
{
    TempFolder folder;
    char kept[APP_FOLDER_SIZE];
    util_copy_text(kept, sizeof kept, g_app_folder);
    util_copy_text(g_app_folder, sizeof g_app_folder, folder.path().c_str());
    g_net_own_player = 5;
    util_copy_text(g_srv_player_names[5], sizeof g_srv_player_names[5], "alice");
    CardEditorLink &ew = g_conv_editor_links[1];
    const std::string card = std::string("BSS\0" "2\r\nNAME=Acol\r\n1H=1\0tail\r\n", 28);
    const std::string cached = folder / "temp\\alice convcards\\dave_Acol.bss";

    struct Case {
        std::string pending;
        bool written;
    } cases[] = {
        {folder / "temp\\alice convcards\\..\\..\\x.exe", false},
        {folder / "temp\\alice convcards/../x.exe", false},
        {folder / "convcards\\default convcards\\std.bss", false},
        {folder / "temp\\bob convcards\\dave_Acol.bss", false},
        {cached, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pending);
        ew.commands_queued = 0;
        ew.view[0] = 0;
        ew.pending_request = 104;
        util_copy_text(ew.pending_text, sizeof ew.pending_text, c.pending.c_str());
        EXPECT_EQ(1, conv_take_fetched_card(104, card.data(), card.size()));
        EXPECT_EQ(-1, ew.pending_request);
        EXPECT_EQ(0, conv_take_fetched_card(104, card.data(), card.size())) << "answered twice";
        EXPECT_EQ(c.written, file_exists(c.pending));
        EXPECT_EQ(c.written ? "\x03" + c.pending : "", block(1).substr(0, c.written ? c.pending.size() + 1 : 0));
        EXPECT_EQ(c.written, ew.commands_queued > 0) << "loaded without its file";
    }
    EXPECT_EQ(card, read_file(cached));
    // Larger than any card: not written over the cached copy.
    const std::string huge(CONV_CARD_MOST + 1, 'h');
    ew.pending_request = 105;
    EXPECT_EQ(1, conv_take_fetched_card(105, huge.data(), huge.size()));
    EXPECT_EQ(card, read_file(cached));
    EXPECT_FALSE(file_exists(folder / "x.exe"));
    EXPECT_FALSE(file_exists(folder / "temp\\x.exe"));
    EXPECT_FALSE(file_exists(cached + ".part"));

    ew.pending_request = 106;
    conv_forget_card_fetch(105);
    EXPECT_EQ(106, ew.pending_request);
    conv_forget_card_fetch(106);
    EXPECT_EQ(-1, ew.pending_request);
    g_srv_player_names[5][0] = 0;
    util_copy_text(g_app_folder, sizeof g_app_folder, kept);
}

// Catches: a window of another process taken as the editor's (anyone could
// then steer the link), an announced byte count of 2^30 or below 0 read or
// counted as an answer, and a record naming round 99 (or any cell outside
// the tables) stored anywhere.
TEST_F(ConvEditorLink, AnnouncementsAndCountsFromOutsideAreRefused)
{
    CardEditorLink &link = g_conv_editor_links[1];
    HWND own = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, own);
    link.process_id = GetCurrentProcessId() + 4; // the editor is another process
    tbl_on_editor_link(1001, (LPARAM)own);
    EXPECT_EQ(nullptr, link.editor_window);
    EXPECT_EQ(0, link.commands_queued);
    link.process_id = GetCurrentProcessId();
    tbl_on_editor_link(1001, (LPARAM)own);
    EXPECT_EQ(own, link.editor_window);
    EXPECT_EQ(std::string("\x05N"), block(1).substr(0, 2));

    HANDLE read_end = nullptr, write_end = nullptr;
    ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0));
    link.stdout_read = read_end;
    auto put = [&](const std::string &bytes) {
        DWORD written = 0;
        WriteFile(write_end, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
        return (LPARAM)written;
    };
    auto waiting = [&] {
        DWORD n = 0;
        PeekNamedPipe(read_end, nullptr, 0, nullptr, &n, nullptr);
        return n;
    };
    const LPARAM size = put("\x02\x04Natural");
    link.commands_queued = 2;
    for (LPARAM count : {(LPARAM)1 << 30, (LPARAM)-1, (LPARAM)CONV_EDITOR_MEMORY_SIZE + 1}) {
        tbl_on_editor_link(2001, count);
        EXPECT_EQ(2, link.commands_queued) << count;
        EXPECT_EQ((DWORD)size, waiting()) << count;
    }
    tbl_on_editor_link(2005, size); // no slot 5
    EXPECT_EQ((DWORD)size, waiting());
    tbl_on_editor_link(2001, size);
    ASSERT_NE(nullptr, g_conv_call_explanations[1][3]);
    EXPECT_STREQ("Natural", g_conv_call_explanations[1][3]);
    EXPECT_EQ(1, link.commands_queued);

    // Round 99 is byte 100, the first of the bidding box's bytes, whose
    // strain byte here names no strain.
    tbl_on_editor_link(2001, put("\x64\x04x"));
    EXPECT_EQ(0u, waiting());
    for (int round = 0; round <= CONV_ROUNDS; round++)
        for (int seat = 0; seat < 5; seat++)
            EXPECT_TRUE(!g_conv_call_explanations[round][seat] || (round == 1 && seat == 3))
                << round << "," << seat;
    for (int level = 0; level < 8; level++)
        for (int strain = 0; strain < 6; strain++)
            EXPECT_EQ("", conv_extra_explanation(level, strain)) << level << "," << strain;

    conv_free_call_explanations(-1, -1, -1, -1);
    link.stdout_read = nullptr;
    link.process_id = 0;
    link.editor_window = nullptr;
    CloseHandle(read_end);
    CloseHandle(write_end);
    DestroyWindow(own);
}
