// The end of a board without windows: the room comparison's text with its
// exact pane codes, the IMPs and the room totals, the step that runs and
// whether the ready message goes out. Expected texts are written out whole
// from the comparison's layout and the rules of bridge.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "movie/lin_deal_state.h"
#include "tourney/res_board_end_rules.h"

namespace {

// Board 1, dealer North, of both rooms; the open room bid 1S-4S, the closed
// room 1H-4H by East.
const std::string k_match = "vg|Cup,,I,1,1,Lions,0,Tigers,0|"
                            "qx|o1|md|3SAKQ2HK3DQ4CA5432,S5HAQJ2DK3CKQ76,S876HT9DAJ98C98,|"
                            "mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pc|HT|nt|Nice play|qx|c1|"
                            "md|3SAKQ2HK3DQ4CA5432,S5HAQJ2DK3CKQ76,S876HT9DAJ98C98,|"
                            "mb|p|mb|1H|mb|p|mb|4H|mb|p|mb|p|mb|p|qx|o2|";

const std::string k_hands = "SAKQ2HK3DQ4CA5432,S5HAQJ2DK3CKQ76,S876HT9DAJ98C98,|";
const std::string k_open_head = std::string("`^\x12{ ^@") + k_hands + "@ }`#3`^\x13{ ^! 1Sp4Sppp@ }\r \r ";
const std::string k_closed_head = std::string("`^\x12{ ^@") + k_hands + "@ }`#3`^\x13{ ^! p1Hp4Hppp@ }\r \r ";
const std::string k_next = "\r `^\x16`^\t`#6^-{ ^*BNext board^*N } \r ^-";
const std::string k_closed_follows = "\r `^\x16`^\t`#6^-{ ^*BClosed room next^*N } \r ^-";

int md_pos(const std::string &text, const char *page)
{
    const size_t q = text.find(page);
    return q == std::string::npos ? -1 : (int)text.find("md|", q) + 3;
}

RoomBoardResult room(int needed, int strain, int declarer, int tricks, int doubled = 0)
{
    RoomBoardResult r;
    r.tricks_needed = needed;
    r.strain = strain;
    r.declarer = declarer;
    r.tricks = tricks;
    r.doubled = doubled;
    return r;
}

class BoardAnnouncement : public ::testing::Test {
protected:
    BoardAnnouncementInput in;
    int totals[2] = {0, 0};
    std::vector<char> out = std::vector<char>(4000, 'x');
    void SetUp() override
    {
        g_deal_bam_scoring = 0;
        in.table_kind = 5;
        in.deal_source = 3;
        in.match_text = k_match.c_str();
        in.match_size = k_match.size() + 1;
        in.room = 0;
        in.board_pos = md_pos(k_match, "qx|o1|");
        in.room_result_known = 1;
        // The table: South made 4S, nobody vulnerable.
        in.contract_tricks = 10;
        in.strain = 1;
        in.declarer = 1;
        in.declarer_tricks = 10;
        in.own_seat = 1;
        in.team1 = "Lions";
        in.team2 = "Tigers";
        static const char *const names[5] = {"", "South", "West", "North", "East"};
        for (int s = 0; s < 5; s++)
            in.seat_names[s] = names[s];
        in.passed_out_text = "Passed out";
        in.next_board_text = "Next board";
        in.closed_room_text = "Closed room next";
    }
    std::string build(BoardAnnouncementResult *r = nullptr)
    {
        BoardAnnouncementResult res = res_board_announcement_text(in, totals, out.data(), out.size());
        if (r)
            *r = res;
        return std::string(out.data());
    }
};

// Seated South, 4S made (+420) against the open room's North-South 3S+1
// (+170): 250 points, 6 IMPs to North-South. Catches: a wrong sign of the
// difference, IMPs from the wrong scale, the total credited to the wrong
// side or room, the wrong team named (open room from North-South: the
// second team), any byte of the pane codes (18, 17, 13, 22, 9, backquotes)
// out of place, the auction not starting in the dealer's (North's) column.
TEST_F(BoardAnnouncement, OpenRoomWinForNorthSouth)
{
    in.room_result = room(9, 1, 3, 10);
    BoardAnnouncementResult r;
    const std::string text = build(&r);
    EXPECT_EQ(k_open_head + "`~T`#8'^\x11 { \r ^B^*UOpen Room Result:^*N 3@S North +1 +170 \r \r " +
                  " ^B^*UYour Table Result:^*N 4@S South = +420 \r \r " + "`~T`#8'^\x11 \r ^O" +
                  " You win 6 IMPs. \r  \r ^O You: 6 IMPs  Tigers: 0 IMPs \r    }" + k_closed_follows,
              text);
    EXPECT_EQ(250, r.difference);
    EXPECT_EQ(6, r.imps);
    EXPECT_EQ(6, totals[0]);
    EXPECT_EQ(0, totals[1]);
}

// The closed room's East-West made 4H (+420 for them): their declarer is
// not on the user's side, so 420 + 420 = 840, 13 IMPs; the first team is
// named and the closing line says the next board follows. Catches: the
// room's score subtracted whatever side declared, the closing text of the
// open room after the closed one.
TEST_F(BoardAnnouncement, ClosedRoomOtherSideDeclared)
{
    in.room = 1;
    in.board_pos = md_pos(k_match, "qx|c1|");
    in.room_result = room(10, 2, 4, 10);
    totals[0] = 6;
    BoardAnnouncementResult r;
    const std::string text = build(&r);
    EXPECT_EQ(k_closed_head + "`~T`#8'^\x11 { \r ^B^*UClosed Room Result:^*N 4@H East = +420 \r \r " +
                  " ^B^*UYour Table Result:^*N 4@S South = +420 \r \r " + "`~T`#8'^\x11 \r ^O" +
                  " You win 13 IMPs. \r  \r ^O You: 19 IMPs  Lions: 0 IMPs \r    }" + k_next,
              text);
    EXPECT_EQ(840, r.difference);
    EXPECT_EQ(19, totals[0]);
}

// Verdicts by case. Catches: a loss credited to the user's side, a push
// counted, the East-West user's side taken as North-South, doubled and
// down results scored or written wrong, a passed-out room shown without
// "AF029"'s text.
TEST_F(BoardAnnouncement, VerdictsAndTotals)
{
    struct Case {
        const char *what;
        int own_seat, contract, strain, declarer, tricks, doubling;
        RoomBoardResult room;
        const char *room_line, *own_line, *verdict;
        int ns, ew;
    } cases[] = {
        // South goes down in 3NT (-50), the room made it (+400): -450, 10 IMPs to East-West.
        {"loss", 1, 9, 0, 1, 8, 0, room(9, 0, 1, 9), "3NT South = +400", "3NT South -1 -50", " You lose 10 IMPs. ",
         0, 10},
        // Seated West: South's 4S (+420 for North-South) against the room's North 4S.
        {"push", 2, 10, 1, 1, 10, 0, room(10, 1, 3, 10), "4@S North = +420", "4@S South = +420", " Push board", 0,
         0},
        // Seated West: East-West defeat 4Sx two tricks (+300) where the room passed out: 7 IMPs.
        {"passed", 2, 10, 1, 1, 8, 2, room(0, 0, 0, 0), "Passed out", "4@Sx South -2 -300", " You win 7 IMPs. ", 0,
         7},
    };
    for (const Case &c : cases) {
        totals[0] = totals[1] = 0;
        in.own_seat = c.own_seat;
        in.contract_tricks = c.contract;
        in.strain = c.strain;
        in.declarer = c.declarer;
        in.declarer_tricks = c.tricks;
        in.doubling = c.doubling;
        in.room_result = c.room;
        const std::string text = build();
        EXPECT_NE(std::string::npos, text.find(std::string("Open Room Result:^*N ") + c.room_line + " \r \r "))
            << c.what;
        EXPECT_NE(std::string::npos, text.find(std::string("Your Table Result:^*N ") + c.own_line + " \r \r "))
            << c.what;
        EXPECT_NE(std::string::npos, text.find(std::string("^O") + c.verdict + "\r  \r ^O You: ")) << c.what;
        EXPECT_EQ(c.ns, totals[0]) << c.what;
        EXPECT_EQ(c.ew, totals[1]) << c.what;
    }
    // The East-West user compared with the open room names the first team.
    EXPECT_NE(std::string::npos, build().find("Lions: "));
}

// The user in every seat, under every vulnerability, with the table's
// 4S made and the room's 4S down one each declared from every seat. By the
// laws 4S made is 420 (620 vulnerable) and down one -50 (-100) for the
// declaring side; the difference is the table's score less the room's,
// both from the user's side. Catches: a score turned to the user's side
// only for one partnership, the vulnerability of the wrong side, the IMPs
// credited to the user's side when the room did better.
TEST_F(BoardAnnouncement, EveryUserSeatDeclarerAndVulnerability)
{
    for (int own = 1; own <= 4; own++)
        for (int vul = 0; vul < 4; vul++)
            for (int declarer = 1; declarer <= 4; declarer++)
                for (int room_declarer = 1; room_declarer <= 4; room_declarer++) {
                    SCOPED_TRACE(::testing::Message() << "user " << own << ", vul " << vul << ", table declarer "
                                                      << declarer << ", room declarer " << room_declarer);
                    totals[0] = totals[1] = 0;
                    in.own_seat = own;
                    in.vul_ns = vul & 1;
                    in.vul_ew = vul >> 1;
                    in.declarer = declarer;
                    in.room_result = room(10, 1, room_declarer, 9);
                    auto side = [](int seat) { return seat == 2 || seat == 4 ? 1 : 0; };
                    auto vulnerable = [&](int seat) { return side(seat) == 0 ? in.vul_ns : in.vul_ew; };
                    const int table_score = vulnerable(declarer) ? 620 : 420;
                    const int room_score = vulnerable(room_declarer) ? -100 : -50;
                    const int user = side(own);
                    const int want = (side(declarer) == user ? table_score : -table_score) -
                                     (side(room_declarer) == user ? room_score : -room_score);
                    BoardAnnouncementResult r;
                    build(&r);
                    EXPECT_EQ(user, r.user_side);
                    EXPECT_EQ(want, r.difference);
                    EXPECT_EQ(want > 0 ? r.imps : 0, totals[user]);
                    EXPECT_EQ(want < 0 ? r.imps : 0, totals[1 - user]);
                    EXPECT_GT(r.imps, 0);
                }
}

// Each dealer digit of the room's deal: the auction starts in the dealer's
// column of West, North, East, South, so 0 to 3 blanks stand before the
// first call. Catches: the blanks counted for one dealer only or from the
// wrong end of the row.
TEST_F(BoardAnnouncement, AuctionStartsInEveryDealersColumn)
{
    for (int dealer = 1; dealer <= 4; dealer++) {
        SCOPED_TRACE(dealer);
        // Columns before the dealer's: none for West (2), one for North (3),
        // two for East (4), three for South (1).
        const std::string blanks(dealer == 1 ? 3 : dealer - 2, ' ');
        std::string match = k_match;
        match[match.find("md|3") + 3] = (char)('0' + dealer);
        in.match_text = match.c_str();
        in.match_size = match.size() + 1;
        in.board_pos = md_pos(match, "qx|o1|");
        in.room_result = room(10, 1, 3, 10);
        const std::string text = build();
        EXPECT_NE(std::string::npos, text.find(std::string("`#3`^\x13{ ^!") + blanks + "1Sp4Sppp@ }"))
            << text;
    }
}

// A room that did not play the board, a board the match text does not
// hold and a board outside the result arrays: no IMP score, no total
// changed, no room line. Catches: an unplayed room (tricks below 0) scored
// as a result, a missing deal position read as position -1 of the text.
TEST_F(BoardAnnouncement, NoResultGivesNoScore)
{
    for (int variant = 0; variant < 3; variant++) {
        totals[0] = 2;
        totals[1] = 3;
        in.room_result = room(10, 1, 1, variant == 0 ? -1 : 10);
        in.board_pos = variant == 1 ? -1 : md_pos(k_match, "qx|o1|");
        in.room_result_known = variant == 2 ? 0 : 1;
        BoardAnnouncementResult r;
        const std::string text = build(&r);
        EXPECT_NE(std::string::npos, text.find("^O No IMP score available. \r  \r ^O You: 2 IMPs  Tigers: 3 IMPs"))
            << variant;
        EXPECT_EQ(std::string::npos, text.find("Room Result")) << variant;
        EXPECT_EQ(2, totals[0]) << variant;
        EXPECT_EQ(3, totals[1]) << variant;
        EXPECT_EQ(0, r.imps) << variant;
    }
}

// No comparison for a lesson deal set (source 1000 or more) or a teaching
// table: the board's notes follow the auction, then the next-board line.
// At a table of kind 7 or 8 the table's own first deal is shown. Catches:
// a comparison (and a total) made for a lesson board, the notes left out,
// the dealer digit of the movie's deal copied into the hands.
TEST_F(BoardAnnouncement, NoComparisonTables)
{
    in.deal_source = 1000;
    in.room_result = room(9, 1, 3, 10);
    EXPECT_EQ(k_open_head + "Nice play\r @0@1`~Y" + k_next, build());
    in.deal_source = 3;
    in.table_kind = 4;
    EXPECT_EQ(k_open_head + "Nice play\r @0@1`~Y" + k_next, build());
    EXPECT_EQ(0, totals[0]);

    const std::string movie = "pn|a,b,c,d|md|2SA,HK,DQ,|mb|1C|";
    in.table_kind = 7;
    in.movie_text = movie.c_str();
    in.movie_size = movie.size() + 1;
    EXPECT_EQ(std::string("`^\x12{ ^@SA,HK,DQ,@ }\r \r \r @0@1`~Y") + k_next, build());
}

// A match text far longer than the pane's buffer, a deal position past the
// text's end and a text without its NUL inside its buffer: the writing
// stops at the buffer's end with a NUL, nothing is read past the text's
// size. Catches: an unbounded copy of the hands or the calls (the address
// sanitizer sees a write past out or a read past the match buffer).
TEST_F(BoardAnnouncement, BoundedByTheBuffers)
{
    std::string big = "qx|o1|md|3" + std::string(5000, 'S') + "|";
    for (int i = 0; i < 3000; i++)
        big += "mb|p|";
    in.match_text = big.c_str();
    in.match_size = big.size() + 1;
    in.board_pos = md_pos(big, "qx|o1|");
    in.room_result = room(9, 1, 3, 10);
    std::vector<char> small(300, 'x');
    res_board_announcement_text(in, totals, small.data(), small.size());
    EXPECT_EQ(299u, strlen(small.data()));
    EXPECT_EQ(0, memcmp(small.data(), "`^\x12{ ^@SSS", 10));

    in.board_pos = (int)big.size() + 50;
    EXPECT_EQ(std::string::npos, build().find("SSS"));

    // The text's buffer holds no NUL: it ends at the buffer's size.
    std::vector<char> raw(k_match.begin(), k_match.end());
    raw.resize(raw.size() - 5); // cut inside the closed room's page
    in.match_text = raw.data();
    in.match_size = raw.size();
    in.board_pos = md_pos(k_match, "qx|c1|");
    in.room = 1;
    EXPECT_NE(std::string::npos, build().find("p1Hp4Hppp@ }"));
}

// The step that runs. Catches: the closed room compared at a lesson set or
// a teaching table, the comparison shown to a broadcast operator or without
// a loaded match, the table not restored after the closed room.
TEST(BoardFinishStep, ByView)
{
    struct Case {
        int view, kind, loaded, op, source, step;
    } cases[] = {
        {-4, 5, 1, 0, 3, RES_FINISH_OPEN_ROOM},     {-4, 4, 1, 0, 3, RES_FINISH_OPEN_ROOM},
        {-40, 5, 1, 0, 3, RES_FINISH_CLOSED_ROOM},  {-41, 5, 1, 0, 3, RES_FINISH_FINAL},
        {-40, 5, 1, 0, 1000, RES_FINISH_FINAL},     {-40, 4, 1, 0, 3, RES_FINISH_FINAL},
        {-4, 5, 1, 1, 3, RES_FINISH_READY_ONLY},    {-4, 5, 0, 0, 3, RES_FINISH_READY_ONLY},
        {-4, 7, 0, 0, 3, RES_FINISH_FINAL},         {-4, 1, 0, 0, -1, RES_FINISH_READY_ONLY},
    };
    for (const Case &c : cases) {
        BoardFinishFacts f;
        f.lobby_view = c.view;
        f.table_kind = c.kind;
        f.match_loaded = c.loaded;
        f.broadcast_operator = c.op;
        f.deal_source = c.source;
        EXPECT_EQ(c.step, res_finish_step(f)) << c.view << " " << c.kind << " " << c.loaded << " " << c.op;
    }
}

// The ready message. Catches: a ready message sent while leaving the
// table, from a teaching table, a money room or an operator, or in a
// flagged tournament (which only waits).
TEST(BoardReady, ByTable)
{
    BoardReadyFacts f;
    EXPECT_EQ(RES_READY_SEND, res_ready_action(f));
    f.tourney_flagged = 1;
    EXPECT_EQ(RES_READY_WAIT_ONLY, res_ready_action(f));
    f.leaving_table = 1;
    EXPECT_EQ(RES_READY_NONE, res_ready_action(f));
    BoardReadyFacts g;
    g.table_kind = 4;
    EXPECT_EQ(RES_READY_NONE, res_ready_action(g));
    g = BoardReadyFacts{};
    g.money_room = 1;
    EXPECT_EQ(RES_READY_NONE, res_ready_action(g));
    g = BoardReadyFacts{};
    g.broadcast_operator = 1;
    EXPECT_EQ(RES_READY_NONE, res_ready_action(g));
    g = BoardReadyFacts{};
    g.tourney_play_done = 1;
    EXPECT_EQ(RES_READY_NONE, res_ready_action(g));
}

} // namespace
