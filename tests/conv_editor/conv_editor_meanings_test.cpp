// The bidding box's requests to the editor for the meanings of possible
// calls, with the editor's slot standing for a running editor (this
// process): what the request writes into the block, and which answers
// read from the editor's output fill the meanings.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bidding/conv_editor_link.h"
#include "bidding/conv_editor_meanings.h"
#include "bidding/robot_services.h"
#include "movie/lin_deal_state.h"

namespace {

class ConvEditorMeanings : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int r = 1; r < DEAL_AUCTION_ROUNDS; r++)
            for (int c = 1; c <= 4; c++)
                deal_set_auction_cell(r, c, AuctionCell{0, 0});
        // West deals and opens 1C, North passes; East, the user, to call.
        g_deal_auction_start_seat = 1;
        deal_set_auction_cell(1, 1, AuctionCell{1, 4});
        deal_set_auction_cell(1, 2, AuctionCell{0, 1});
        g_deal_auction_round = 1;
        g_deal_auction_seat = 3;
        g_deal_phase = 1;
        g_deal_vul_ns = 1;
        g_deal_vul_ew = 0;
        // East-West's editor runs and has announced itself (a window of
        // this process stands for its window).
        editor_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        CardEditorLink &link = g_conv_editor_links[1];
        link.process = GetCurrentProcess();
        link.editor_window = editor_;
        link.commands_queued = 0;
        conv_create_editor_memory(1);
        ASSERT_TRUE(CreatePipe(&read_, &write_, nullptr, 0));
        link.stdout_read = read_;
        conv_free_extra_explanations();
        conv_meanings_box_opened();
    }
    void TearDown() override
    {
        for (CardEditorLink &link : g_conv_editor_links) {
            link.process = nullptr;
            link.editor_window = nullptr;
            link.stdout_read = nullptr;
            link.commands_queued = 0;
        }
        conv_close_editor_memory();
        CloseHandle(read_);
        CloseHandle(write_);
        DestroyWindow(editor_);
        conv_free_extra_explanations();
    }
    static std::string block() { return g_conv_editor_links[1].view; }
    // The editor writes an explanation record and announces it.
    void answer(const std::string &bytes)
    {
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(write_, bytes.data(), (DWORD)bytes.size(), &written, nullptr));
        conv_read_editor_output(1, (int)written);
    }
    HWND editor_ = nullptr;
    HANDLE read_ = nullptr, write_ = nullptr;
};

} // namespace

// Catches: the possible call not asked, asked of the wrong side's editor,
// encoded as a call of the auction (its round and seat in place of level
// and strain plus 100), with notrump as a strain other than N, or with the
// vulnerability seen from the wrong side; and asked again at every move of
// the pointer.
TEST_F(ConvEditorMeanings, AMissingMeaningIsAskedOnceOfTheSidesEditor)
{
    conv_request_possible_call_meaning(1, 2);
    // 1H by East: East-West opened, 1C is the first bid, only the other
    // side (North-South) vulnerable.
    EXPECT_EQ(std::string("\x06\x65\x66") + "13" + "1CP1H", block());
    EXPECT_EQ(1, g_conv_editor_links[1].commands_queued);
    conv_request_possible_call_meaning(1, 2);
    EXPECT_EQ(1, g_conv_editor_links[1].commands_queued) << "asked again";
    conv_request_possible_call_meaning(1, 0);
    EXPECT_EQ(std::string("\x06\x65\x66") + "13" + "1CP1H" + "\x01\x06\x65\x64" + "13" + "1CP1N", block());
    // Not asked: a meaning the box already has, a cell outside the box.
    conv_set_extra_explanation(0, 2, "\x01" "Takeout");
    conv_request_possible_call_meaning(0, 2);
    conv_request_possible_call_meaning(8, 1);
    EXPECT_EQ(2, g_conv_editor_links[1].commands_queued);
}

// Catches: a request written for an editor that has not announced itself
// (and then never asked again), and one written after the auction.
TEST_F(ConvEditorMeanings, NothingAskedOfAnEditorNotLinkedOrAfterTheAuction)
{
    g_conv_editor_links[1].editor_window = nullptr;
    conv_request_possible_call_meaning(1, 1);
    EXPECT_EQ(0, g_conv_editor_links[1].commands_queued);
    g_conv_editor_links[1].editor_window = editor_;
    conv_request_possible_call_meaning(1, 1);
    EXPECT_EQ(1, g_conv_editor_links[1].commands_queued) << "not asked once the editor is linked";
    g_deal_phase = 3;
    conv_request_possible_call_meaning(2, 1);
    EXPECT_EQ(1, g_conv_editor_links[1].commands_queued);
}

// Catches: the answer not stored for the call its two bytes name (level 1,
// strain 3 is 1D), an answer that an earlier box asked for shown in the
// box opened since, and the box's own answer then dropped too.
TEST_F(ConvEditorMeanings, AnswersFillTheMeaningsOfTheBoxShownNow)
{
    conv_request_possible_call_meaning(1, 3);
    answer(std::string("\x65\x67") + "\x01" "Four or more diamonds");
    EXPECT_EQ("\x01" "Four or more diamonds", conv_extra_explanation(1, 3));
    EXPECT_EQ("", conv_extra_explanation(3, 1));

    // 2H asked, then the user calls and the box opens at his next turn
    // before the editor answered; 2H asked there too.
    conv_request_possible_call_meaning(2, 2);
    conv_free_extra_explanations();
    conv_meanings_box_opened();
    conv_request_possible_call_meaning(2, 2);
    answer(std::string("\x66\x66") + "\x01" "Old position");
    EXPECT_EQ("", conv_extra_explanation(2, 2)) << "the earlier box's answer shown";
    answer(std::string("\x66\x66") + "\x01" "New position");
    EXPECT_EQ("\x01" "New position", conv_extra_explanation(2, 2));
}
