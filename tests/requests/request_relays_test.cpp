// The claim, undo and redeal relays (types 8, 13 and 17) through the real
// dispatcher with the real main window and a real connection to the
// scripted server: the relays go into the receive queue, the handler chain
// runs, and the client's answers are read from what the server received.
// Seats: 1 South declares, 3 North is dummy, 2 West and 4 East defend.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_tables.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "table/tbl_services.h"
#include "tests/srv/srv_online_session.h"
#include "trainer/prob_play.h"

void lobby_install_table_effects();

namespace {

const int kMe = 7, kHost = 30;
// The players of seats 1..4 when the user does not sit there.
const int kSeatPlayer[5] = {0, 21, 22, 23, 24};
const char *const kNames[5] = {"", "sam", "wes", "nora", "eli"};

std::string player_bytes(int player)
{
    uint8_t b[2];
    net_player_bytes_encode(player, b);
    return std::string((const char *)b, 2);
}
std::string claim(int player, int tricks, const std::string &remark = "")
{
    return std::string(1, 8) + (char)(tricks + 1) + player_bytes(player) + remark;
}
std::string request(int type, int player)
{
    return std::string(1, (char)type) + player_bytes(player);
}
std::string verdict(int type, int byte)
{
    return std::string(1, (char)type) + (char)byte;
}
std::string answer(int type, int byte)
{
    return std::string(1, (char)type) + (char)byte + std::string(1, 0);
}
std::string text_of(const char *key)
{
    char text[1000] = "";
    lang_text(key, text, (int)sizeof text);
    return text;
}

class RequestRelays : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("req", "req.go", server_, port_);
        if (HasFatalFailure())
            return;
        lobby_install_table_effects();
        g_net_online = 1;
        g_net_own_player = kMe;
        strcpy(g_srv_player_names[kMe], "alice");
        strcpy(g_srv_player_names[kHost], "hugo");
        for (int s = 1; s <= 4; s++)
            strcpy(g_srv_player_names[kSeatPlayer[s]], kNames[s]);
        g_lobby_current_room = 0;
        g_lobby_view = -4;
        g_net_claim_state = g_net_undo_state = g_net_redeal_state = -1;
        g_net_claim_seat = g_net_undo_seat = g_net_redeal_seat = -1;
        g_net_claim_bubble = g_net_undo_bubble = g_net_redeal_bubble = -1;
        g_net_claimer_seat = 0;
        g_net_claim_remark[0] = 0;
        g_tbl_notice_text[0] = 0;
        g_srv_claim_scored = 0;
        g_srv_claim_score = 12345;
        g_rules_ns_total = g_rules_ew_total = 0;
        g_res_declarer = 1;
        g_res_ns_tricks = 3;
        g_prob_ew_tricks = 1;
        g_prob_trick_number = 5; // four tricks played, nine left
        g_prob_trick_position = 1;
        g_prob_seat_on_turn = 0;
        g_deal_phase = 3;
        g_srv_deal_running = 1;
        g_tbl_kibitz_seat = 0;
        g_app_pause_timer_on = 0;
        g_net_wait_kind = 0;
        strcpy(g_lin_movie_text, "md|1S,W,N,E|mb|1S|mb|p|mb|p|mb|p|pc|HA|");
        g_app_text_length = (int)strlen(g_lin_movie_text);
        memset(g_chat_sounds_played, 0, sizeof g_chat_sounds_played);
        g_fake.boxes.clear();
    }
    void TearDown() override
    {
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_net_own_seat = -1;
        g_srv_deal_running = 0;
        g_net_claim_state = g_net_undo_state = g_net_redeal_state = -1;
        g_lin_movie_text[0] = 0;
        g_app_text_length = 0;
        std::ofstream("req.go") << "stop\n";
        server_.result(3000);
        close_stage();
    }
    // The user's table of the kind, hosted by host, with the user in seat
    // own (-1: watching) and the other seats taken by their players.
    void seat_table(int kind, int own, int host = kHost)
    {
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        TableRecord *t = lobby_add_table(kind, host, 0, 0, 0);
        ASSERT_NE(t, nullptr);
        g_srv_player_table[host] = g_srv_player_table[kMe] = t;
        for (int s = 1; s <= 4; s++) {
            g_srv_table_seats[s] = s == own ? kMe : kSeatPlayer[s];
            t->seat[s] = g_srv_table_seats[s];
            g_srv_player_table[g_srv_table_seats[s]] = t;
        }
        g_net_own_seat = own;
        g_net_table_kind = kind;
    }
    int player_at(int seat) const { return g_srv_table_seats[seat]; }
    std::vector<std::string> sent() { return sent_since_marker(server_, markers_); }
    WireServer server_{"req"};
    int port_ = 0;
    int markers_ = 0;
};

// A new claim by the user's role at the table. Catches: a defender's client
// answering for him (he must decide), the declaring side or the partner of
// a claiming defender left without the automatic acceptance {8, 254}, the
// partner shown the claim (bubble), the remark lost, the claim count not
// cut to the nine tricks left.
TEST_F(RequestRelays, NewClaimByRole)
{
    const struct {
        const char *what;
        int own, claimer, state, bubble;
        bool accepts;
    } cases[] = {
        {"defender decides on the declarer's claim", 2, 1, 1, 1, false},
        {"declarer decides on a defender's claim", 1, 2, 1, 2, false},
        {"dummy accepts the declarer's claim", 3, 1, 2, 1, true},
        {"dummy accepts a defender's claim", 3, 4, 2, 4, true},
        {"partner of the claiming defender accepts unseen", 4, 2, 2, -1, true},
        {"a watcher is shown the claim only", -1, 1, 1, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        g_net_claim_state = -1;
        g_net_claim_seat = g_net_claim_bubble = -1;
        g_net_claimer_seat = 0;
        seat_table(1, c.own);
        dispatch(claim(player_at(c.claimer), 13, "rest are good"));
        EXPECT_EQ(c.state, g_net_claim_state);
        EXPECT_EQ(c.claimer, g_net_claim_seat);
        EXPECT_EQ(c.bubble, g_net_claim_bubble);
        EXPECT_EQ(c.claimer, g_net_claimer_seat);
        EXPECT_EQ(9, g_net_claim_pending_tricks) << "13 claimed, 9 left";
        EXPECT_EQ(9, g_tbl_claim_tricks);
        if (c.bubble > 0) {
            EXPECT_STREQ("rest are good", g_net_claim_remark);
        }
        const std::vector<std::string> expected =
            c.accepts ? std::vector<std::string>{answer(8, 254)} : std::vector<std::string>{};
        EXPECT_EQ(expected, sent());
    }
}

// Catches: a relay that no seat or byte supports still opening a claim
// (a count byte of 0 or 15 claiming -1 or 14 tricks, a claimer at no seat,
// a message cut after its type byte read past its end).
TEST_F(RequestRelays, BadClaimRelaysChangeNothing)
{
    seat_table(1, 2);
    const std::string bad[] = {std::string(1, 8) + (char)0 + player_bytes(player_at(1)),
                               std::string(1, 8) + (char)15 + player_bytes(player_at(1)),
                               claim(99, 3), std::string(1, 8), std::string("\x08\x05", 2)};
    for (const std::string &m : bad) {
        SCOPED_TRACE(testing::PrintToString(m));
        dispatch(m);
        EXPECT_EQ(-1, g_net_claim_state);
        EXPECT_EQ(-1, g_net_claim_seat);
    }
    EXPECT_TRUE(sent().empty());
}

// Catches: the user's own claim while another request is open replacing
// it or answering, the box missing or shown for another player's claim.
TEST_F(RequestRelays, OwnClaimWhileARequestIsOpenShowsTheBoxOnly)
{
    seat_table(1, 2);
    g_net_undo_state = 1;
    dispatch(claim(player_at(1), 3));
    EXPECT_TRUE(g_fake.boxes.empty()) << "another player's claim: no box";
    dispatch(claim(kMe, 3));
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(text_of("AE114"), g_fake.boxes[0].text);
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
    EXPECT_EQ(-1, g_net_claim_state);
    EXPECT_EQ(-1, g_net_claim_seat);
    EXPECT_EQ(1, g_net_undo_state);
    EXPECT_TRUE(sent().empty());
}

// The server refuses a claim by West. Catches: the partner of the claiming
// defender going to 3 (he never saw the claim), the others' claimer and
// claim count left set, the claim bubble kept, the robot's claim wait
// (2000) and the claim wait (8) left running.
TEST_F(RequestRelays, RefusedClaimByRole)
{
    const struct {
        int own, state, seat;
    } cases[] = {{1, 3, -1}, {3, 3, -1}, {4, -1, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.own);
        g_net_claim_state = -1;
        seat_table(1, c.own);
        dispatch(claim(player_at(2), 4));
        g_net_wait_kind = 2000;
        dispatch(verdict(8, 253));
        EXPECT_EQ(c.state, g_net_claim_state);
        EXPECT_EQ(c.seat, g_net_claim_seat);
        EXPECT_EQ(-1, g_deal_claim_tricks);
        EXPECT_EQ(-1, g_net_claim_bubble);
        EXPECT_EQ(0, g_net_wait_kind);
    }
    g_net_wait_kind = 8;
    dispatch(verdict(8, 253));
    EXPECT_EQ(0, g_net_wait_kind);
}

// The server accepts a claim. Catches: a defender's claim credited to the
// declarer, the declaring side's won tricks (3) left out, a count above
// the tricks left kept, the "mc|" tag missing or with the wrong count, the
// declarer's trick count not restored after the scoring, the duplicate
// totals not following the sign rule, a rubber or team table scored as
// duplicate. The contract is South's 4H, North-South vulnerable: the
// totals are its duplicate score with the final tricks.
TEST_F(RequestRelays, AcceptedClaimRecordsAndScores)
{
    const struct {
        const char *what;
        int kind, claimer, tricks, final_tricks;
        bool duplicate;
        int ns_total, ew_total;
    } cases[] = {
        // 8 tricks: down 2 vulnerable, 100 each to the defenders.
        {"declarer claims 5 of 9", 1, 1, 5, 8, true, 0, 200},
        // 12 tricks: 4 x 30 + 500 for the vulnerable game + 2 x 30.
        {"declarer claims 13: cut to 9", 1, 1, 13, 12, true, 680, 0},
        // The defenders take 6 of the 9 left: 6 tricks, down 4 vulnerable.
        {"a defender claims 6 of 9", 1, 2, 6, 6, true, 0, 400},
        {"rubber table", 3, 1, 5, 8, false, 0, 0},
        {"team match", 7, 1, 5, 8, false, 0, 0},
    };
    const std::string start = g_lin_movie_text;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        strcpy(g_lin_movie_text, start.c_str());
        g_app_text_length = (int)start.size();
        g_net_claim_state = -1;
        g_srv_claim_score = 12345;
        g_srv_claim_scored = 0;
        g_rules_ns_total = g_rules_ew_total = 0;
        g_app_pause_timer_on = 0;
        seat_table(c.kind, 4);
        g_deal_contract_tricks = 10;
        g_res_contract_strain = 2; // hearts
        g_res_contract_doubling = 0;
        g_deal_vul_ns = 1;
        g_deal_vul_ew = 0;
        dispatch(claim(player_at(c.claimer), c.tricks));
        dispatch(verdict(8, 254));
        EXPECT_EQ(4, g_net_claim_state);
        EXPECT_EQ(1, g_srv_claim_accepted);
        EXPECT_EQ(c.final_tricks, g_srv_claim_final_tricks);
        EXPECT_EQ(c.final_tricks, g_deal_claim_tricks);
        const std::string tag = "mc|" + std::to_string(c.final_tricks) + "|";
        EXPECT_EQ(start + tag, std::string(g_lin_movie_text));
        EXPECT_EQ((int)(start + tag).size(), g_app_text_length);
        EXPECT_EQ(3, g_res_ns_tricks) << "restored after the scoring";
        EXPECT_EQ(1, g_srv_claim_scored);
        EXPECT_EQ(-1, g_net_claim_seat);
        EXPECT_EQ(1, g_app_pause_timer_on);
        if (c.duplicate) {
            // Declarer South: a made contract to North-South, the
            // undertricks to East-West.
            EXPECT_EQ(c.ns_total - c.ew_total, g_srv_claim_score);
            EXPECT_EQ(c.ns_total, g_rules_ns_total);
            EXPECT_EQ(c.ew_total, g_rules_ew_total);
        } else {
            EXPECT_EQ(12345, g_srv_claim_score) << "no duplicate score";
            EXPECT_EQ(0, g_rules_ns_total);
        }
        if (c.claimer == 1) {
            char status[200] = "";
            lang_format1(text_of("AF039").c_str(), status, (int)sizeof status, "sam");
            EXPECT_EQ(std::string(status).substr(0, 49), g_tbl_notice_text);
        }
    }
}

// Undo and redeal requests by the user's role. Catches: dummy not
// accepting an undo, dummy accepting a redeal, the requesting side not
// agreeing by itself, an opponent's client answering for him, the sound
// played with no deal running or at a partnership-bidding table, the
// request state not 2 when no deal runs.
TEST_F(RequestRelays, UndoAndRedealRequestsByRole)
{
    const struct {
        const char *what;
        int type, kind, running, own, requester, state;
        bool accepts, sound;
    } cases[] = {
        {"undo: dummy accepts", 13, 1, 1, 3, 2, 2, true, true},
        {"undo: requester's partner accepts", 13, 1, 1, 4, 2, 2, true, true},
        {"undo: own request accepted by itself", 13, 1, 1, 2, 2, 2, true, true},
        {"undo: opponent decides", 13, 1, 1, 1, 2, 1, false, true},
        {"undo: no deal running", 13, 1, 0, 1, 2, 2, false, false},
        {"undo: partnership bidding, no sound", 13, 100, 1, 1, 2, 1, false, false},
        {"redeal: dummy decides", 17, 1, 1, 3, 2, 1, false, true},
        {"redeal: requester's partner accepts", 17, 1, 1, 4, 2, 2, true, true},
        {"redeal: no deal running", 17, 1, 0, 3, 2, 2, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        g_net_undo_state = g_net_redeal_state = -1;
        g_srv_deal_running = c.running;
        seat_table(c.kind, c.own);
        memset(g_chat_sounds_played, 0, sizeof g_chat_sounds_played);
        dispatch(request(c.type, player_at(c.requester)));
        const int state = c.type == 13 ? g_net_undo_state : g_net_redeal_state;
        const int seat = c.type == 13 ? g_net_undo_seat : g_net_redeal_seat;
        EXPECT_EQ(c.state, state);
        EXPECT_EQ(c.requester, seat);
        EXPECT_EQ(c.sound ? 1 : 0, g_chat_sounds_played[SOUND_UNDO]);
        const std::vector<std::string> expected =
            c.accepts ? std::vector<std::string>{answer(c.type, 254)}
                      : std::vector<std::string>{};
        EXPECT_EQ(expected, sent());
    }
}

// Catches: a redeal at a partnership-bidding table waiting for answers, or
// its status text taken from the catalogue instead of the literal.
TEST_F(RequestRelays, PartnershipBiddingRedealIsAcceptedAtOnce)
{
    seat_table(100, 1);
    dispatch(request(17, player_at(3)));
    EXPECT_EQ(4, g_net_redeal_state);
    EXPECT_STREQ("Redeal accepted", g_tbl_notice_text);
    EXPECT_EQ(1, g_app_pause_timer_on);
    EXPECT_TRUE(sent().empty());
}

// The server's verdicts on undo and redeal. Catches: a refusal leaving the
// requester or bubble set, an accepted undo not running the record again,
// the wrong status text, a relay not ending a wait of its own kind.
TEST_F(RequestRelays, UndoAndRedealVerdicts)
{
    seat_table(1, 1);
    const struct {
        int type, byte, state;
        const char *status;
    } cases[] = {{13, 253, 3, ""}, {13, 254, 4, "AF007"}, {17, 253, 3, ""}, {17, 254, 4, "AF008"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.byte);
        g_net_undo_state = g_net_redeal_state = -1;
        dispatch(request(c.type, player_at(2)));
        g_tbl_notice_text[0] = 0;
        g_net_wait_kind = c.type;
        const int runs = g_lin_run_count;
        dispatch(verdict(c.type, c.byte));
        EXPECT_EQ(0, g_net_wait_kind);
        const int state = c.type == 13 ? g_net_undo_state : g_net_redeal_state;
        const int seat = c.type == 13 ? g_net_undo_seat : g_net_redeal_seat;
        const int bubble = c.type == 13 ? g_net_undo_bubble : g_net_redeal_bubble;
        EXPECT_EQ(c.state, state);
        EXPECT_EQ(-1, seat);
        EXPECT_EQ(-1, bubble);
        EXPECT_EQ(c.status[0] ? text_of(c.status) : std::string(), g_tbl_notice_text);
        EXPECT_EQ(c.type == 13 && c.byte == 254, g_lin_run_count > runs)
            << "only an accepted undo runs the record again";
    }
}

// The teaching host's own undo. Catches: the record cut at the first call
// instead of the last action, an upper-case tag missed, the changed record
// not handed to the table (15, 4, "||" record), a record without any call
// or card changed.
TEST_F(RequestRelays, TeachingHostUndoCutsAtTheLastAction)
{
    seat_table(LOBBY_TYPE_TEACHING, -1, kMe);
    strcpy(g_lin_movie_text, "md|1S,W,N,E|mb|1S|MB|p|nt|hi|");
    g_app_text_length = (int)strlen(g_lin_movie_text);
    dispatch(request(13, kMe));
    EXPECT_STREQ("md|1S,W,N,E|mb|1S|", g_lin_movie_text);
    EXPECT_EQ(18, g_app_text_length);
    EXPECT_EQ(4, g_net_undo_state);
    EXPECT_EQ(text_of("AF007"), g_tbl_notice_text);
    EXPECT_EQ(std::vector<std::string>{std::string("\x0f\x04||md|1S,W,N,E|mb|1S|") +
                                       std::string(1, 0)},
              sent());
    g_net_undo_state = -1;
    strcpy(g_lin_movie_text, "md|1S,W,N,E|");
    g_app_text_length = 12;
    dispatch(request(13, kMe));
    EXPECT_STREQ("md|1S,W,N,E|", g_lin_movie_text);
}

} // namespace

namespace {

// A deal in which each seat holds one whole suit: South spades, West
// hearts, North diamonds, East clubs ("md" lists South, West, North, East).
const char *const kOneSuitEach = "SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,CAKQJT98765432";
const char kSuitOf[5] = {0, 'S', 'H', 'D', 'C'}; // by seat 1 South .. 4 East

// The cards of a whole play of the one-suit deal with the given trumps
// (a suit letter, 'N' notrump) and opening leader: each seat plays its
// highest card left; a trick is the leader's unless another seat holds the
// trumps, whose holder then wins it and leads the next.
std::vector<std::string> one_suit_play(char trumps, int leader)
{
    static const char ranks[] = "AKQJT98765432";
    std::vector<std::string> cards;
    for (int trick = 0; trick < 13; trick++) {
        int winner = leader;
        for (int i = 0; i < 4; i++) {
            const int seat = (leader - 1 + i) % 4 + 1;
            cards.push_back(std::string(1, kSuitOf[seat]) + ranks[trick]);
            if (kSuitOf[seat] == trumps && kSuitOf[leader] != trumps)
                winner = seat;
        }
        leader = winner;
    }
    return cards;
}

} // namespace

// The last trick of a board at an online duplicate table, reached by the
// server's record. Catches: the board's score not added to the running
// totals (the score panel still shows the totals from before the board);
// a score credited to the wrong side, or a negative one added as it is;
// the board scored again when the record is appended to after it; a rubber
// or team table scored as duplicate. Each side declares, vulnerable and not.
TEST_F(RequestRelays, TheLastTrickAddsTheBoardToTheRunningScore)
{
    const struct {
        const char *what;
        int kind, dealer;
        const char *vulnerability, *auction; // sv, the calls from the dealer
        char trumps;
        int leader, ns_total, ew_total;
    } cases[] = {
        // 7S by South, all 13 tricks, North-South vulnerable: 7 x 30 +
        // 500 for the game + 1500 for the grand slam.
        {"South makes 7S vulnerable", 1, 1, "n", "mb|7S|mb|p|mb|p|mb|p|", 'S', 2, 2210, 0},
        // 7H by West, not vulnerable: 210 + 300 + 1000.
        {"West makes 7H", 1, 2, "n", "mb|7H|mb|p|mb|p|mb|p|", 'H', 3, 0, 1510},
        // 7C by South: East's clubs take every trick; 13 down vulnerable.
        {"South goes 13 down in 7C", 1, 1, "b", "mb|7C|mb|p|mb|p|mb|p|", 'C', 2, 0, 1300},
        // 7D by East: North's diamonds ruff all; 13 down undoubled, not
        // vulnerable: 13 x 50.
        {"East goes 13 down in 7D", 1, 4, "n", "mb|7D|mb|p|mb|p|mb|p|", 'D', 1, 650, 0},
        // The rubber sheet: 210 below the line, the grand slam's 1000 and
        // South's five trump honours' 150 above.
        {"a rubber table", 3, 1, "o", "mb|7S|mb|p|mb|p|mb|p|", 'S', 2, 1360, 0},
        {"a team match", 7, 1, "o", "mb|7S|mb|p|mb|p|mb|p|", 'S', 2, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        seat_table(c.kind, 1);
        g_rules_ns_total = g_rules_ew_total = 0;
        rules_reset_rubber_score();
        const std::vector<std::string> cards = one_suit_play(c.trumps, c.leader);
        std::string record = "pn|sam,wes,nora,eli|st||md|" + std::to_string(c.dealer) + kOneSuitEach +
                             "|sv|" + c.vulnerability + "|" + c.auction;
        dispatch("||" + record);
        std::string play;
        for (size_t i = 0; i < 48; i++)
            play += "pc|" + cards[i] + "|";
        dispatch("|" + play);
        EXPECT_EQ(0, g_rules_ns_total + g_rules_ew_total) << "scored before the last trick";
        for (size_t i = 48; i < 52; i++)
            dispatch("|pc|" + cards[i] + "|");
        ASSERT_EQ(14, g_prob_trick_number) << "the last trick not played";
        if (c.kind == 3) {
            EXPECT_EQ(210, g_rules_rubber_below[0][0]);
        }
        EXPECT_EQ(c.ns_total, g_rules_ns_total);
        EXPECT_EQ(c.ew_total, g_rules_ew_total);
        dispatch("|an|well played|");
        EXPECT_EQ(c.ns_total, g_rules_ns_total) << "scored twice";
        EXPECT_EQ(c.ew_total, g_rules_ew_total) << "scored twice";
    }
    rules_reset_rubber_score();
    g_rules_ns_total = g_rules_ew_total = 0;
}
