// Lesson answers: the verdict bytes of every question kind in each
// interface language, the answer state and the reaction (sound, the clip of
// a wrong answer, the movie's next step), call legality, the naming of the
// accepted calls, remarks, bidding practice, the point counts and "Tell me".
// Expected texts are the lesson's own, written here as the bytes of the code
// page each language is drawn in.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "trainer/lesson_question.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

namespace {

// What the lesson asked of the windows, in order.
struct Recorder {
    std::vector<std::string> events;
    int practice_phase = 0;
    int repaints = 0;
    LessonHost host = {};

    Recorder()
    {
        host.ctx = this;
        host.repaint = [](void *c) { ((Recorder *)c)->repaints++; };
        host.step_forward = [](void *c) { ((Recorder *)c)->events.push_back("step"); };
        host.play_sound = [](void *c, const char *name) { ((Recorder *)c)->events.push_back(std::string("sound:") + name); };
        host.open_clip = [](void *c, const char *item) { ((Recorder *)c)->events.push_back(std::string("clip:") + item); };
        host.focus_answer = [](void *c) { ((Recorder *)c)->events.push_back("focus"); };
        host.send_quiz_answer = [](void *c, int right) {
            ((Recorder *)c)->events.push_back("quiz:" + std::to_string(right));
        };
        host.send_contract_auction = [](void *c, int level, int strain) {
            ((Recorder *)c)->events.push_back("auction:" + std::to_string(level) + "," + std::to_string(strain));
        };
        host.make_practice_call = [](void *c, int level, int strain) {
            Recorder *r = (Recorder *)c;
            r->events.push_back("practice:" + std::to_string(level) + "," + std::to_string(strain));
            return r->practice_phase;
        };
    }
    // The sound and clip events only ("sound:sounds\win" without the number).
    std::vector<std::string> reactions() const
    {
        std::vector<std::string> out;
        for (const std::string &e : events) {
            if (e.compare(0, 6, "sound:") == 0)
                out.push_back(e.substr(0, e.size() - 1));
            else if (e != "focus")
                out.push_back(e);
        }
        return out;
    }
};

int g_next_random;
int fake_rand()
{
    return g_next_random;
}

const std::vector<std::string> WIN = {"sound:sounds\\win"};
const std::vector<std::string> LOSE = {"sound:sounds\\lose"};
const std::vector<std::string> NOTHING = {};

class LessonAnswerTest : public ::testing::Test {
protected:
    Recorder rec;

    void SetUp() override
    {
        lesson_set_host(&rec.host);
        g_lesson_rand = fake_rand;
        g_next_random = 4;
        g_cfg_ui_language = CFG_UI_ENGLISH;
        g_cfg_sound = 1;
        g_trainer_document_mode = 2;    // a movie
        g_srv_deal_state = 0;           // not practising: lesson mode
        g_tbl_auction_entry_on = 0;
        g_net_online = 0;
        g_lobby_view = -1;
        g_net_table_kind = -1;
        g_lesson_question_seat = 0;
        g_lin_remark_counts[0] = g_lin_remark_counts[1] = -1;
        g_lin_expected_answer[0] = 0;
        memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
        g_deal_last_bidder = 0;
        g_tbl_last_bid_level = g_tbl_last_bid_strain = 0;
        g_res_contract_doubling = 0;
        g_prob_seat_on_turn = 1;
    }
    void TearDown() override
    {
        lesson_set_host(nullptr);
        g_cfg_ui_language = CFG_UI_ENGLISH;
    }
    void ask(const char *lb)
    {
        ASSERT_NE(lesson_fill_question(lb, g_cfg_ui_language == CFG_UI_JAPANESE), 0) << lb;
        rec.events.clear();
    }
    void enter_call(int level, int strain)
    {
        g_lesson_call_level = level;
        g_lesson_call_strain = strain;
    }
    std::string feedback() const { return g_lesson_feedback_text; }
};

// --- Verdicts by language ---------------------------------------------------

struct VerdictRow {
    int language;
    const char *right, *wrong;
};

// Multiple choice, key '2': the second choice is right, the first wrong, and
// the user may answer again after a wrong answer. Catches a table row in the
// wrong language or code page, a lost answer state, a missing sound.
TEST_F(LessonAnswerTest, ChoiceVerdictsInEveryLanguage)
{
    const VerdictRow rows[] = {
        {1, "Svaret er rigtigt.", "Svaret er forkert."},
        {2, "Dat antwoord is juist.", "Dat antwoord is niet juist."},
        {3, "That is the correct answer.", "That answer is not correct."},
        {4, "That is the correct answer.", "That answer is not correct."},
        {5, "Diese Antwort ist richtig.", "Diese Antwort ist nicht richtig."},
        {6, "Questa \xE8 la risposta corretta.", "Questa risposta non \xE8 corretta."},  // Questa è la risposta corretta. | Questa risposta non è corretta.
        {8, "Det er det riktige svaret.", "Det svaret er ikke riktig."},
        {9, "Det \xE4r r\xE4tt svar.", "Det \xE4r fel svar."},  // Det är rätt svar. | Det är fel svar.
        {10, "\xC1\xF5\xF4\xDE \xE5\xDF\xED\xE1\xE9 \xE7 \xF3\xF9\xF3\xF4\xDE \xE1\xF0\xDC\xED\xF4\xE7\xF3\xE7.", "\xC1\xF5\xF4\xDE \xE7 \xE1\xF0\xDC\xED\xF4\xE7\xF3\xE7 \xE4\xE5\xED \xE5\xDF\xED\xE1\xE9 \xF3\xF9\xF3\xF4\xDE."},  // Αυτή είναι η σωστή απάντηση. | Αυτή η απάντηση δεν είναι σωστή.
        {12, "\x90\xB3\x89\xF0\x82\xC5\x82\xB7", "\x90\xB3\x82\xB5\x82\xAD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1"},  // 正解です | 正しくありません
    };
    for (const VerdictRow &r : rows) {
        SCOPED_TRACE(r.language);
        g_cfg_ui_language = r.language;
        ask("*MWhich?^One~Two~Three^2");
        g_lesson_given_answer = 0;
        lesson_check_choice(0);
        EXPECT_EQ(feedback(), r.wrong);
        EXPECT_EQ(lesson_answer_state(), -1);
        EXPECT_EQ(rec.reactions(), LOSE);
        rec.events.clear();
        g_lesson_given_answer = 1;
        lesson_check_choice(1);
        EXPECT_EQ(feedback(), r.right);
        EXPECT_EQ(lesson_answer_state(), 1);
        EXPECT_EQ(rec.reactions(), WIN);
        // Answered: a further answer is ignored.
        rec.events.clear();
        lesson_check_choice(0);
        EXPECT_EQ(feedback(), r.right);
        EXPECT_TRUE(rec.events.empty());
    }
}

// Yes/no: a lower-case 'y' accepts Yes (0) and refuses No (1); 'N' the
// other way round.
TEST_F(LessonAnswerTest, YesNoKeys)
{
    struct Case {
        const char *lb;
        int n;
        int right;
    } cases[] = {
        {"*YSure?^^y", 0, 1}, {"*YSure?^^y", 1, 0}, {"*YSure?^^N", 1, 1}, {"*YSure?^^N", 0, 0},
        {"*YSure?^^Q", 0, 0}, {"*YSure?^^", 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.lb) + " " + std::to_string(c.n));
        ask(c.lb);
        lesson_check_choice(c.n);
        EXPECT_EQ(feedback(), c.right ? "That is the correct answer." : "That answer is not correct.");
        EXPECT_EQ(lesson_answer_state(), c.right ? 1 : -1);
    }
}

const char CARD_LB[] = "*CWhich card?^^SA,HK^SAHKHQD2";    // 0 SA, 1 HK, 2 HQ, 3 D2

// Card key SA,HK: both accepted cards are right, the queen of hearts wrong.
TEST_F(LessonAnswerTest, CardVerdictsInEveryLanguage)
{
    const VerdictRow rows[] = {
        {1, "Det er det rigtige kort.", "Det er ikke det rigtige kort."},
        {2, "Dat is de juiste kaart.", "Die kaart is onjuist."},
        {3, "That is the correct card.", "That card is not correct."},
        {5, "Diese Karte ist richtig.", "Diese Karte ist nicht richtig."},
        {6, "Questa \xE8 la carta corretta.", "Questa non \xE8 la carta corretta."},  // Questa è la carta corretta. | Questa non è la carta corretta.
        {8, "Det er det riktige kortet.", "Det kortet er ikke riktig."},
        {9, "Det \xE4r r\xE4tt kort.", "Det \xE4r fel kort."},  // Det är rätt kort. | Det är fel kort.
        {10, "\xC1\xF5\xF4\xFC \xE5\xDF\xED\xE1\xE9 \xF4\xEF \xF3\xF9\xF3\xF4\xFC \xF6\xFD\xEB\xEB\xEF.", "\xD4\xEF \xF6\xFD\xEB\xEB\xEF \xE1\xF5\xF4\xFC \xE4\xE5\xED \xE5\xDF\xED\xE1\xE9 \xF3\xF9\xF3\xF4\xFC."},  // Αυτό είναι το σωστό φύλλο. | Το φύλλο αυτό δεν είναι σωστό.
        {12, "\x90\xB3\x89\xF0\x82\xC5\x82\xB7", "\x90\xB3\x82\xB5\x82\xAD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1"},  // 正解です | 正しくありません
        {7, "That is the correct card.", "That card is not correct."},
    };
    for (const VerdictRow &r : rows) {
        for (int clicked : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(r.language) + " card " + std::to_string(clicked));
            g_cfg_ui_language = r.language;
            ask(CARD_LB);
            g_lesson_given_answer = clicked;
            lesson_check_card();
            const bool right = clicked != 2;
            EXPECT_EQ(feedback(), right ? r.right : r.wrong);
            EXPECT_EQ(lesson_answer_state(), right ? 1 : -1);
            EXPECT_EQ(g_lesson_card_answered, right ? 1 : 0);
            EXPECT_EQ(rec.reactions(), right ? WIN : LOSE);
            EXPECT_EQ(rec.events.front(), "focus");
        }
    }
}

// A card key is read for six cards; a seventh (or a ',' after the sixth)
// is never accepted, and a garbled key accepts nothing.
TEST_F(LessonAnswerTest, CardKeyLimits)
{
    struct Case {
        const char *lb;
        int clicked;
        int right;
    } cases[] = {
        {"*C?^^S2,S3,S4,S5,S6,S7^S7S8", 0, 1},      // the sixth card
        {"*C?^^S2,S3,S4,S5,S6,S7,S8^S7S8", 1, 0},   // a seventh is not read
        {"*C?^^sa^SA", 0, 1},                        // lower case
        {"*C?^^S^SA", 0, 0},
        {"*C?^^^SA", 0, 0},
        {"*C?^^,,,,,,,,,,,,,,,,,,^SA", 0, 0},
        {"*C?^^SA^SA", 13, 0},                       // clicked past the list
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lb);
        ask(c.lb);
        g_lesson_given_answer = c.clicked;
        lesson_check_card();
        EXPECT_EQ(feedback(), c.right ? "That is the correct card." : "That card is not correct.");
    }
}

TEST_F(LessonAnswerTest, HandVerdictsInEveryLanguage)
{
    const VerdictRow rows[] = {
        {1, "Det er den rigtige h\xE5nd.", "Det er ikke den rigtige h\xE5nd."},  // Det er den rigtige hånd. | Det er ikke den rigtige hånd.
        {2, "Dat is de juiste hand.", "Die hand is onjuist."},
        {3, "That is the correct hand.", "That hand is not correct."},
        {5, "Das ist die richtige Hand", "Das ist nicht die richtige Hand"},
        {6, "That is the correct hand.", "That hand is not correct."},
        {9, "Det \xE4r r\xE4tt hand.", "Det \xE4r fel hand."},  // Det är rätt hand. | Det är fel hand.
        {10, "That is the correct hand.", "That hand is not correct."},
        {12, "\x90\xB3\x89\xF0\x82\xC5\x82\xB7", "\x90\xB3\x82\xB5\x82\xAD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1"},  // 正解です | 正しくありません
    };
    for (const VerdictRow &r : rows) {
        SCOPED_TRACE(r.language);
        g_cfg_ui_language = r.language;
        ask("*HWhose?^^2^SAK^HAK");
        // No hand chosen yet: the prompt, in every language, and no sound.
        g_lesson_given_hand = -1;
        lesson_check_hand();
        EXPECT_EQ(feedback(), "You must select a hand.");
        EXPECT_EQ(rec.reactions(), NOTHING);
        g_lesson_given_hand = 0;
        lesson_check_hand();
        EXPECT_EQ(feedback(), r.wrong);
        EXPECT_EQ(lesson_answer_state(), -1);
        EXPECT_EQ(rec.reactions(), LOSE);
        rec.events.clear();
        g_lesson_given_hand = 1;
        lesson_check_hand();
        EXPECT_EQ(feedback(), r.right);
        EXPECT_EQ(lesson_answer_state(), 1);
        EXPECT_EQ(rec.reactions(), WIN);
    }
}

// Points: the hand of the card list holds 8 high-card points.
TEST_F(LessonAnswerTest, PointsVerdictsInEveryLanguage)
{
    const VerdictRow rows[] = {
        {1, "Det er rigtigt", "Det er ikke rigtigt"},
        {2, "Dat is juist", "Dat is niet juist"},
        {3, "That is correct.", "That is not correct."},
        {5, "Das ist richtig", "Das ist nicht richtig"},
        {8, "That is correct.", "That is not correct."},
        {9, "Det \xE4r r\xE4tt.", "Det \xE4r fel."},  // Det är rätt. | Det är fel.
        {12, "\x90\xB3\x89\xF0\x82\xC5\x82\xB7", "\x90\xB3\x82\xB5\x82\xAD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1"},  // 正解です | 正しくありません
    };
    for (const VerdictRow &r : rows) {
        SCOPED_TRACE(r.language);
        g_cfg_ui_language = r.language;
        ask("*PHow many?^^^SAKJD5432C765432");
        lesson_check_points(7);
        EXPECT_EQ(feedback(), r.wrong);
        EXPECT_EQ(lesson_answer_state(), -1);
        EXPECT_EQ(rec.reactions(), LOSE);
        rec.events.clear();
        lesson_check_points(8);
        EXPECT_EQ(feedback(), r.right);
        EXPECT_EQ(lesson_answer_state(), 1);
        EXPECT_EQ(rec.reactions(), WIN);
    }
}

// At an online teaching table the points verdict goes to the server and the
// panel is left alone; a call goes as the whole auction.
TEST_F(LessonAnswerTest, TeachingTableSendsTheAnswer)
{
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 6;
    ask("*PHow many?^^^SAKJD5432C765432");
    g_lesson_feedback_text[0] = 0;
    lesson_check_points(8);
    lesson_check_points(9);
    EXPECT_EQ(feedback(), "");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"sound:sounds\\win4", "quiz:1", "sound:sounds\\lose4", "quiz:0"}));
    EXPECT_EQ(rec.repaints, 0);
    ask("*BBid?^^1N");
    enter_call(2, 4);
    EXPECT_EQ(lesson_check_call(), 0);
    EXPECT_EQ(rec.events, std::vector<std::string>{"auction:2,4"});
}

// --- Calls ---------------------------------------------------------------------

TEST_F(LessonAnswerTest, CallVerdictsInEveryLanguage)
{
    const VerdictRow rows[] = {
        {1, "Det er den rigtige melding.", "Det er ikke den rigtige melding."},
        {2, "Dat antwoord is juist.", "Dat antwoord is niet juist."},
        {3, "That is the correct call.", "That call is not correct."},
        {5, "Diese Ansage ist richtig.", "Diese Ansage ist nicht richtig."},
        {6, "Questa \xE8 la dichiarazione corretta.", "Questa non \xE8 la dichiarazione corretta."},  // Questa è la dichiarazione corretta. | Questa non è la dichiarazione corretta.
        {8, "Det er den riktige meldingen.", "Den meldingen er ikke riktig."},
        {9, "Det \xE4r r\xE4tt bud.", "Det \xE4r fel bud."},  // Det är rätt bud. | Det är fel bud.
        {10, "\xC1\xF5\xF4\xDE \xE5\xDF\xED\xE1\xE9 \xE7 \xF3\xF9\xF3\xF4\xDE \xE1\xE3\xEF\xF1\xDC.", "\xC1\xF5\xF4\xDE \xE7 \xE1\xE3\xEF\xF1\xDC \xE4\xE5\xED \xE5\xDF\xED\xE1\xE9 \xF3\xF9\xF3\xF4\xDE."},  // Αυτή είναι η σωστή αγορά. | Αυτή η αγορά δεν είναι σωστή.
        {12, "\x90\xB3\x89\xF0\x82\xC5\x82\xB7", "\x90\xB3\x82\xB5\x82\xAD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1"},  // 正解です | 正しくありません
    };
    for (const VerdictRow &r : rows) {
        SCOPED_TRACE(r.language);
        g_cfg_ui_language = r.language;
        ask("*BYour bid?^^1N,2C");
        enter_call(1, 1);
        EXPECT_EQ(lesson_check_call(), 0);
        EXPECT_EQ(feedback(), r.wrong);
        EXPECT_EQ(lesson_answer_state(), -1);
        EXPECT_EQ(rec.reactions(), LOSE);
        for (int strain : {0, 4}) {
            ask("*BYour bid?^^1N,2C");
            enter_call(strain == 0 ? 1 : 2, strain);
            EXPECT_EQ(lesson_check_call(), 0);
            EXPECT_EQ(feedback(), r.right);
            EXPECT_EQ(lesson_answer_state(), 1);
            EXPECT_EQ(rec.reactions(), WIN);
        }
    }
}

// Which calls may be made: South on turn, North his partner. An illegal call
// gets its own text, no sound, and leaves the answer open.
TEST_F(LessonAnswerTest, CallLegality)
{
    struct Case {
        const char *what;
        int bidder, level, strain, doubling, last_level, last_strain;
        int legal;
    } cases[] = {
        {"double with no bid", 0, 0, 2, 0, 0, 0, 0},
        {"double of own bid", 1, 0, 2, 0, 1, 1, 0},
        {"double of partner's bid", 3, 0, 2, 0, 1, 1, 0},
        {"double of a doubled bid", 2, 0, 2, 2, 1, 1, 0},
        {"double of a redoubled bid", 4, 0, 2, 4, 1, 1, 0},
        {"double of the opponents' bid", 2, 0, 2, 0, 1, 1, 1},
        {"redouble undoubled", 3, 0, 3, 0, 1, 1, 0},
        {"redouble of the opponents' doubled bid", 2, 0, 3, 2, 1, 1, 0},
        {"redouble again", 1, 0, 3, 4, 1, 1, 0},
        {"redouble partner's doubled bid", 3, 0, 3, 2, 1, 1, 1},
        {"same strain, same level", 2, 1, 1, 0, 1, 1, 0},
        {"higher strain, same level", 2, 1, 2, 0, 1, 1, 0},
        {"notrump over spades", 2, 1, 0, 0, 1, 1, 1},
        {"lower level", 2, 1, 0, 0, 2, 4, 0},
        {"higher level", 2, 2, 4, 0, 1, 0, 1},
        {"pass", 2, 0, 1, 4, 7, 0, 1},
        {"no level", 0, -1, 1, 0, 0, 0, 0},
        {"no strain", 0, 3, -1, 0, 0, 0, 0},
        {"level 9", 0, 9, 1, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ask("*BYour bid?^^7N");
        g_deal_last_bidder = c.bidder;
        g_res_contract_doubling = c.doubling;
        g_tbl_last_bid_level = c.last_level;
        g_tbl_last_bid_strain = c.last_strain;
        enter_call(c.level, c.strain);
        lesson_check_call();
        EXPECT_EQ(feedback(), c.legal ? "That call is not correct." : "That is an illegal call.");
        EXPECT_EQ(lesson_answer_state(), -1);
        EXPECT_EQ(rec.reactions(), c.legal ? LOSE : NOTHING);
    }
    // Dutch has its own text; other languages take the English one.
    for (int lang : {2, 5, 10}) {
        g_cfg_ui_language = lang;
        ask("*BYour bid?^^7N");
        g_deal_last_bidder = 0;
        enter_call(0, 2);
        lesson_check_call();
        EXPECT_EQ(feedback(), lang == 2 ? "Dat is een onvoldoende bod." : "That is an illegal call.") << lang;
    }
}

// A double is written X in the key; a key with no call refuses every legal
// call.
TEST_F(LessonAnswerTest, CallKeys)
{
    g_deal_last_bidder = 2;
    g_tbl_last_bid_level = 1;
    g_tbl_last_bid_strain = 2;
    struct Case {
        const char *key;
        int level, strain, right;
    } cases[] = {
        {"X", 0, 2, 1}, {"P", 0, 1, 1}, {"p", 0, 1, 1}, {"2c", 2, 4, 1}, {"1S,X,P", 0, 1, 1},
        {"", 0, 1, 0}, {"ZZ", 0, 1, 0}, {"8N", 0, 1, 0}, {"1Q,P", 0, 1, 1}, {"2C,", 0, 1, 0},
        {"D", 0, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        ask((std::string("*BBid?^^") + c.key).c_str());
        enter_call(c.level, c.strain);
        lesson_check_call();
        EXPECT_EQ(feedback(), c.right ? "That is the correct call." : "That call is not correct.");
    }
}

struct Naming {
    int language;
    const char *key;
    const char *sentence;
    int has_suits;
};

// "Tell me" on a bid question names the accepted calls (all of them, or only
// the last in Dutch, Italian and Japanese) and enters the first one.
TEST_F(LessonAnswerTest, TellMeNamesTheCorrectCalls)
{
    const Naming cases[] = {
        {3, "1N,2C", "The correct call is 1NT or 2@C.", 1},
        {7, "1N,2C", "The correct call is 1NT or 2@C.", 1},
        {2, "1N,2C", "Het juiste antwoord is 2@C.", 1},
        {2, "1N,P", "Het juiste antwoord is pas.", 0},
        {3, "1N,Z,2C", "The correct call is 1NT or 2@C.", 1},
        {3, "1N,ZZ,2C", "The correct call is 1NT.", 1},
        {8, "1H,2H", "1 Hjerter eller 2 Hjertere er det riktige svaret.", 0},
        {8, "1C,1S", "1 Kl\xF8ver eller 1 Spar er det riktige svaret.", 0},  // 1 Kløver eller 1 Spar er det riktige svaret.
        {6, "1N,X", "Contro \xE8 la dichiarazione corretta.", 0},  // Contro è la dichiarazione corretta.
        {9, "P,3D", "Det r\xE4tta budet \xE4r Pass eller 3 Ruter.", 0},  // Det rätta budet är Pass eller 3 Ruter.
        {1, "R", "Den rigtige melding er Redobler.", 0},
        {5, "4S", "4 Pik ist die richtige Ansage.", 0},
        {10, "1H,2H", "\xC7 \xF3\xF9\xF3\xF4\xDE \xE1\xE3\xEF\xF1\xDC \xE5\xDF\xED\xE1\xE9 1 \xCA\xEF\xFD\xF0 \xDE 2 \xCA\xEF\xFD\xF0\xE1.", 0},  // Η σωστή αγορά είναι 1 Κούπ ή 2 Κούπα.
        {12, "1N,2C", "2@C \x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7", 1},  // 2@C が正解です
        {12, "P", "\x82o \x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7", 0},  // Ｐ が正解です
        {3, "X,R,P", "The correct call is Double or Redouble or Pass.", 0},
    };
    for (const Naming &c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.key);
        g_cfg_ui_language = c.language;
        ask((std::string("*BBid?^Why^") + c.key).c_str());
        lesson_show_correct_answer();
        EXPECT_EQ(feedback(), c.sentence);
        EXPECT_EQ(g_lesson_feedback_has_suits, c.has_suits);
        EXPECT_EQ(lesson_answer_state(), 1);
        EXPECT_TRUE(rec.reactions().empty());
    }
    // The first accepted call becomes the call being entered.
    g_cfg_ui_language = CFG_UI_ENGLISH;
    ask("*BBid?^Why^1N,2C");
    lesson_show_correct_answer();
    EXPECT_EQ(g_lesson_call_level, 1);
    EXPECT_EQ(g_lesson_call_strain, 0);
    // Outside lesson mode the explanation stays; a key with no call leaves
    // no call entered.
    g_trainer_document_mode = 3;
    ask("*BBid?^Think again^ZZ");
    lesson_show_correct_answer();
    EXPECT_EQ(feedback(), "Think again");
    EXPECT_EQ(g_lesson_call_level, -1);
    EXPECT_EQ(lesson_answer_state(), 1);
}

// Bidding practice: a legal call is made on the table without a verdict; 1
// while the auction goes on, -1 once the play begins.
TEST_F(LessonAnswerTest, PracticeCallsAreMade)
{
    g_srv_deal_state = 2;
    g_tbl_auction_entry_on = 1;
    for (int phase : {2, 3}) {
        ask("*BBid?^^1N,2C");
        strcpy(g_lesson_feedback_text, "before");
        rec.practice_phase = phase;
        enter_call(1, 2);
        EXPECT_EQ(lesson_check_call(), phase == 3 ? -1 : 1);
        EXPECT_EQ(rec.events, std::vector<std::string>{"practice:1,2"});
        EXPECT_EQ(feedback(), "before");
    }
    // An illegal call is refused, not made.
    ask("*BBid?^^1N");
    enter_call(0, 2);
    EXPECT_EQ(lesson_check_call(), 0);
    EXPECT_EQ(feedback(), "That is an illegal call.");
    EXPECT_TRUE(rec.events.empty());
}

// --- The reaction ------------------------------------------------------------------

// A wrong answer with an entry in the answer clips opens that clip instead
// of the lose sound; with sound off nothing plays at all.
TEST_F(LessonAnswerTest, WrongAnswerClips)
{
    strcpy(g_lin_expected_answer, "SAnot.avi,HQqueen.avi,3third.avi,Dmovie_x,1Nnt");
    ask(CARD_LB);
    g_lesson_given_answer = 2;   // the queen of hearts
    lesson_check_card();
    EXPECT_EQ(rec.reactions(), std::vector<std::string>{"clip:queen.avi"});
    EXPECT_STREQ(g_lesson_item_path, "queen.avi");

    ask("*MWhich?^A~B~C^1");
    g_lesson_given_answer = 2;
    lesson_check_choice(2);
    EXPECT_EQ(rec.reactions(), std::vector<std::string>{"clip:third.avi"});

    g_deal_last_bidder = 2;
    ask("*BBid?^^2C");
    enter_call(0, 2);            // the double: D in the clips, X in the key
    lesson_check_call();
    EXPECT_EQ(rec.reactions(), std::vector<std::string>{"clip:movie_x"});

    ask("*BBid?^^2C");
    enter_call(1, 3);            // 1D: no clip
    lesson_check_call();
    EXPECT_EQ(rec.reactions(), LOSE);

    g_cfg_sound = 0;
    for (int card : {2, 3, 0}) {
        ask(CARD_LB);
        g_lesson_given_answer = card;
        lesson_check_card();
        EXPECT_TRUE(rec.events.size() == 1 && rec.events[0] == "focus") << card;
    }
}

// The sound's number comes from the generator: n = rand() % 9.
TEST_F(LessonAnswerTest, SoundNumberFromTheGenerator)
{
    g_next_random = 17;
    ask("*YOk?^^Y");
    lesson_check_choice(0);
    EXPECT_EQ(rec.events, std::vector<std::string>{"sound:sounds\\win8"});
}

// A right answer to a question that steps on moves the movie on (no sound);
// a played problem never steps.
TEST_F(LessonAnswerTest, RightAnswerStepsOn)
{
    ask(">MWhich?^A~B^1");
    lesson_check_choice(0);
    EXPECT_EQ(rec.events, std::vector<std::string>{"step"});
    EXPECT_EQ(feedback(), "That is the correct answer.");
    ask(">HWhose?^^1^SA^HA");
    g_lesson_given_hand = 0;
    lesson_check_hand();
    EXPECT_EQ(rec.events, std::vector<std::string>{"step"});
    g_trainer_document_mode = 1;
    lesson_answer_feedback(1);
    EXPECT_EQ(rec.reactions().back(), "sound:sounds\\win");
}

// The page's remarks replace the verdict: one of two at random, and a
// single remark too; a wrong answer takes the wrong remarks.
TEST_F(LessonAnswerTest, Remarks)
{
    strcpy(g_lin_right_remarks[0], "Well done.");
    strcpy(g_lin_right_remarks[1], "Exactly.");
    strcpy(g_lin_wrong_remarks[0], "Count again.");
    g_lin_remark_counts[0] = 1;
    g_lin_remark_counts[1] = 0;
    for (int r : {6, 7}) {
        g_next_random = r;
        ask("*YOk?^^Y");
        lesson_check_choice(0);
        EXPECT_EQ(feedback(), r == 6 ? "Well done." : "Exactly.");
    }
    ask("*YOk?^^Y");
    lesson_check_choice(1);
    EXPECT_EQ(feedback(), "Count again.");
    // A right answer that steps the movie on still gets a right remark.
    ask(">YOk?^^Y");
    g_next_random = 6;
    lesson_check_choice(0);
    EXPECT_EQ(feedback(), "Well done.");
    // No remarks: the verdict stays.
    g_lin_remark_counts[0] = g_lin_remark_counts[1] = -1;
    ask("*YOk?^^Y");
    lesson_check_choice(1);
    EXPECT_EQ(feedback(), "That answer is not correct.");
}

// --- Point counts and "Tell me" -------------------------------------------------

// AKJ of spades, a heart void, four diamonds, six clubs: 8 high-card points,
// 2 long-suit points, 5 short-suit points, 10 in total by long suits. The
// deal's hand counts its played cards (owner negated) and no one else's.
TEST_F(LessonAnswerTest, CountsTheQuestionsHand)
{
    const int seat = 4;
    auto give = [](int suit, const char *ranks, int owner) {
        for (const char *r = ranks; *r; r++)
            g_prob_card_owners[suit][(int)(strchr(" 123456789TJQKA", *r) - " 123456789TJQKA")] = owner;
    };
    give(1, "AKJ", seat);
    give(3, "5432", -seat);      // already played
    give(4, "765432", seat);
    give(2, "AKQJT", 1);          // South's
    give(1, "Q", 2);
    ask("*TTotal?^^");
    g_lesson_question_seat = seat;
    EXPECT_EQ(lesson_count_points(0, 1), 8);
    EXPECT_EQ(lesson_count_points(0, 2), 2);
    EXPECT_EQ(lesson_count_points(0, 0), 10);
    EXPECT_EQ(lesson_count_points(1, 1), 8);
    EXPECT_EQ(lesson_count_points(4, 2), 2);
    EXPECT_EQ(lesson_count_points(2, 2), 0);
    g_lesson_point_method[0] = 2;
    EXPECT_EQ(lesson_count_points(0, 2), 5);
    EXPECT_EQ(lesson_count_points(2, 2), 5);
    EXPECT_EQ(lesson_count_points(1, 2), 0);
    // Per suit and in total; a distribution question zeroes the high cards.
    g_lesson_point_method[0] = 1;
    g_lesson_point_kind[0] = 2;
    lesson_count_points_all_hands();
    const int hcp[5] = {0, 8, 0, 0, 0}, dist[5] = {2, 0, 0, 0, 2};
    for (int s = 0; s <= 4; s++) {
        EXPECT_EQ(g_lesson_hcp[s], hcp[s]) << s;
        EXPECT_EQ(g_lesson_distribution_points[s], dist[s]) << s;
    }
    EXPECT_EQ(lesson_points_for_question(), 2);
    // Seat not set: South's hand.
    g_lesson_question_seat = 0;
    g_lesson_point_kind[0] = 1;
    EXPECT_EQ(lesson_points_for_question(), 10);
}

struct PointsCase {
    int language;
    const char *lb;
    const char *sentence;
};

// The points sentence: the seat or "This hand", no plural for one point.
TEST_F(LessonAnswerTest, TellMePoints)
{
    const PointsCase cases[] = {
        {3, "*PHow many?^^^SAKJD5432C765432", "This hand has 8 high card points."},
        {3, "*PHow many?^^^SJ", "This hand has 1 high card point."},
        {3, "*LHow many?^^^SAKJD5432C765432", "This hand has 2 long suit points."},
        {3, "*SHow many?^^^SAKJD5432C765432", "This hand has 5 short suit points."},
        {3, "*THow many?^^^SAKJD5432C765432", "This hand has 10 total points."},
        {3, "*DHow many?^^^SAKJD5432C765432", "This hand has 13 total points."},
        {5, "*THow many?^^^SAKJD5432C765432", "Diese Hand hat 10 Gesamtpunkte."},
        {5, "*PHow many?^^^SAKJD5432C765432", "Diese Hand hat 8 Figurenpunkte."},
        {5, "*LHow many?^^^SAKJD5432C765432", "Diese Hand enth\xE4lt 2 L\xE4ngenpunkte."},  // Diese Hand enthält 2 Längenpunkte.
        {5, "*SHow many?^^^SAKJD5432C765432", "Diese Hand enth\xE4lt 5 Verteilungspunkte."},  // Diese Hand enthält 5 Verteilungspunkte.
        {9, "*THow many?^^^SAKJD5432C765432", "Den h\xE4r handen har 10 honn\xF6rs- och f\xF6rdelningspo\xE4ng."},  // Den här handen har 10 honnörs- och fördelningspoäng.
        {9, "*PHow many?^^^SAKJD5432C765432", "Den h\xE4r handen har 8 honn\xF6rspo\xE4ng."},  // Den här handen har 8 honnörspoäng.
        {9, "*LHow many?^^^SAKJD5432C765432", "Den h\xE4r handen har 2 l\xE5ngf\xE4rgspo\xE4ng."},  // Den här handen har 2 långfärgspoäng.
        {9, "*SHow many?^^^SAKJD5432C765432", "Den h\xE4r handen har 5 kortf\xE4rgspo\xE4ng."},  // Den här handen har 5 kortfärgspoäng.
        {2, "*THow many?^^^SAKJD5432C765432", "Deze hand heeft 10 totaalpunten."},
        {2, "*LHow many?^^^SAKJD5432C765432", "This hand has 2 long suit points."},
        {1, "*SHow many?^^^SAKJD5432C765432", "Denne h\xE5nd har 5 korthedspoint."},  // Denne hånd har 5 korthedspoint.
        {12, "*PHow many?^^^SAKJD5432C765432", " \x82\xB1\x82\xCC\x83n\x83\x93\x83h\x82\xCD 8 HCP"},  //  このハンドは 8 HCP
        {12, "*THow many?^^^SAKJD5432C765432", "\x82\xB1\x82\xCC\x83n\x83\x93\x83h\x82\xCD 10 TP"},  // このハンドは 10 TP
        {10, "*PHow many?^^^SAKJD5432C765432", "This hand has 8 high card points."},
    };
    for (const PointsCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.lb);
        g_cfg_ui_language = c.language;
        g_next_random = 3;
        ask(c.lb);
        lesson_show_correct_answer();
        EXPECT_EQ(feedback(), c.sentence);
        EXPECT_EQ(lesson_answer_state(), 1);
        EXPECT_EQ(g_lesson_given_answer, g_lesson_points_offset);
    }
    // From the deal: the seat's name.
    g_cfg_ui_language = CFG_UI_ENGLISH;
    g_prob_card_owners[1][14] = 3;
    g_lesson_question_seat = 3;
    ask("*PHow many?^^");
    g_lesson_question_seat = 3;
    lesson_show_correct_answer();
    EXPECT_EQ(feedback(), "North has 4 high card points.");
}

TEST_F(LessonAnswerTest, TellMeChoices)
{
    const PointsCase cases[] = {
        {3, "*MWhich?^Alpha~Unknown~Gamma^2", "The correct answer is \"Unknown\"."},
        {3, "*MWhich?^Alpha~unKNOWN~Gamma^2", "The correct answer is \"unKNOWN\"."},
        {3, "*MWhich?^Alpha~B&eta&~Gamma^2", "The correct answer is Beta."},
        {3, "*MWhich?^Alpha~Beta^9", "The correct answer is ."},
        {5, "*MWhich?^Alpha~Beta~&Gamma^3", "Die richtige Antwort ist Gamma."},
        {10, "*MWhich?^Alpha~Beta^1", "\xC7 \xF3\xF9\xF3\xF4\xDE \xE1\xF0\xDC\xED\xF4\xE7\xF3\xE7 \xE5\xDF\xED\xE1\xE9 \xE7 Alpha."},  // Η σωστή απάντηση είναι η Alpha.
        {12, "*MWhich?^Alpha~Beta^2", "Beta\x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7"},  // Betaが正解です
        {3, "*YSure?^^n", "The correct answer is No."},
        {1, "*YSure?^^y", "Ja er det rigtige svar."},
        {6, "*YSure?^^Y", "Si \xE8 la risposta corretta."},  // Si è la risposta corretta.
        {2, "*YSure?^^N", "Het juiste antwoord is Nee."},
        {9, "*YSure?^^N", "Det r\xE4tta svaret \xE4r Nej."},  // Det rätta svaret är Nej.
        {8, "*YSure?^^Y", "Yes er det riktige svaret."},
        {3, "*YSure?^^Q", "The correct answer is ."},
    };
    for (const PointsCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.lb);
        g_cfg_ui_language = c.language;
        ask(c.lb);
        lesson_show_correct_answer();
        EXPECT_EQ(feedback(), c.sentence);
        EXPECT_EQ(lesson_answer_state(), 1);
    }
}

TEST_F(LessonAnswerTest, TellMeHands)
{
    const PointsCase cases[] = {
        {3, "*HWhose?^^2^SA^HA", "The second hand."},
        {3, "*HWhose?^^1^SA^HA", "The first hand."},
        {1, "*HWhose?^^2^SA^HA", "Den anden h\xE5nd."},  // Den anden hånd.
        {2, "*HWhose?^^1^SA^HA", "De eerste hand."},
        {5, "*HWhose?^^2^SA^HA", "Die zweite Hand."},
        {9, "*HWhose?^^1^SA^HA", "Den f\xF6rsta handen"},  // Den första handen
        {10, "*HWhose?^^2^SA^HA", "The second hand."},
        {12, "*HWhose?^^1^SA^HA", "\x8D\xB6\x91\xA4\x82\xCC\x83n\x83\x93\x83h\x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7"},  // 左側のハンドが正解です
        {12, "*HWhose?^^2^SA^HA", "\x89" "E\x91\xA4\x82\xCC\x83n\x83\x93\x83h\x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7"},  // 右側のハンドが正解です
    };
    for (const PointsCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.lb);
        g_cfg_ui_language = c.language;
        ask(c.lb);
        g_lesson_given_hand = -1;
        lesson_show_correct_answer();
        EXPECT_EQ(feedback(), c.sentence);
        const int hand = c.lb[10] - '1';
        EXPECT_EQ(g_lesson_given_hand, hand);
        EXPECT_EQ(g_lesson_given_answer, hand);
    }
}

struct CardCase {
    int language;
    const char *key;
    const char *sentence;
    int has_suits;
};

TEST_F(LessonAnswerTest, TellMeCards)
{
    const CardCase cases[] = {
        {3, "SA,HK", "The @SA or the @HK is the correct card.", 1},
        {3, "DT", "The @D10 is the correct card.", 1},
        {2, "SA,HK", "@SA is de juiste kaart.", 1},
        {5, "SA", "Pik-Ass ist die richtige Karte.", 0},
        {5, "SA,HK", "Pik-Ass oder Coeur-K\xF6nig sind richtige Karten.", 0},  // Pik-Ass oder Coeur-König sind richtige Karten.
        {1, "SA,CT", "Spar es eller Kl\xF8r ti er det rigtige kort.", 0},  // Spar es eller Klør ti er det rigtige kort.
        {6, "HQ,SA", "Il donna di Cuori \xE8 la carta giusta.", 0},  // Il donna di Cuori è la carta giusta.
        {8, "D8,C2", "Ruter \xE5tte eller Kl\xF8ver to er det riktige kortet.", 0},  // Ruter åtte eller Kløver to er det riktige kortet.
        {9, "SA", "Det korrekta kortet \xE4r Spader Ess.", 0},  // Det korrekta kortet är Spader Ess.
        {9, "SA,H7", "Det r\xE4tta kortet \xE4r Spader Ess eller Hj\xE4rter Sju.", 0},  // Det rätta kortet är Spader Ess eller Hjärter Sju.
        {10, "SA", "\xD4\xEF \xF6\xFD\xEB\xEB\xEF \xD0\xDF\xEA\xE5\xF2 \xC1\xF3\xF3\xEF\xF2 \xE5\xDF\xED\xE1\xE9 \xF4\xEF \xF3\xF9\xF3\xF4\xFC.", 0},  // Το φύλλο Πίκες Ασσος είναι το σωστό.
        {10, "SA,HK", "\xD4\xE1 \xF6\xFD\xEB\xEB\xE1 \xD0\xDF\xEA\xE5\xF2 \xC1\xF3\xF3\xEF\xF2 \xDE \xCA\xEF\xFD\xF0\xE5\xF2 \xD1\xDE\xE3\xE1\xF2 \xE5\xDF\xED\xE1\xE9 \xF4\xE1 \xF3\xF9\xF3\xF4\xDC.", 0},  // Τα φύλλα Πίκες Ασσος ή Κούπες Ρήγας είναι τα σωστά.
        {12, "SA,HK", "@SA \x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7", 1},  // @SA が正解です
        {12, "CT", "@C10 \x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7", 1},  // @C10 が正解です
    };
    for (const CardCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.key);
        g_cfg_ui_language = c.language;
        ask((std::string("*CWhich?^^") + c.key + "^SAHKHQ").c_str());
        lesson_show_correct_answer();
        EXPECT_EQ(feedback(), c.sentence);
        EXPECT_EQ(g_lesson_feedback_has_suits, c.has_suits);
        EXPECT_EQ(lesson_answer_state(), 1);
    }
}

TEST_F(LessonAnswerTest, SetGivenHand)
{
    g_lesson_given_hand = 0;
    g_lesson_given_answer = 3;
    lesson_set_given_hand(0);
    EXPECT_EQ(g_lesson_given_answer, 3);
    lesson_set_given_hand(1);
    EXPECT_EQ(g_lesson_given_hand, 1);
    EXPECT_EQ(g_lesson_given_answer, 1);
}

// Garbage keys, choices and remarks of every length in every kind and
// language: the feedback stays a terminated text within its buffer (the
// sanitizers of the native build watch every read and write).
TEST_F(LessonAnswerTest, GarbageNeverOverruns)
{
    unsigned seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (int)((seed >> 16) & 0x7fff);
    };
    const char kinds[] = "BCHYMPLTSD";
    const int languages[] = {1, 2, 3, 5, 6, 8, 9, 10, 12, 0};
    for (int round = 0; round < 3000; round++) {
        g_cfg_ui_language = languages[round % 10];
        std::string lb = std::string(next() % 2 ? "*" : ">") + kinds[next() % 10];
        const int len = next() % 120;
        for (int i = 0; i < len; i++) {
            int c = next() % 256;
            if (c == 0)
                c = ',';
            if (next() % 3 == 0)
                c = "SHDCNXPR1234567TJQKA,^~&"[next() % 24];
            lb += (char)c;
        }
        if (!lesson_fill_question(lb.c_str(), g_cfg_ui_language == CFG_UI_JAPANESE))
            continue;
        g_lin_remark_counts[0] = next() % 12 - 1;
        g_lin_remark_counts[1] = next() % 40 - 20;
        snprintf(g_lin_expected_answer, sizeof g_lin_expected_answer, "%s", lb.c_str() + 2);
        g_lesson_given_answer = next() % 20 - 2;
        g_lesson_given_hand = next() % 4 - 2;
        enter_call(next() % 10 - 1, next() % 7 - 1);
        g_next_random = next() - 100;
        switch (next() % 7) {
        case 0: lesson_check_card(); break;
        case 1: lesson_check_hand(); break;
        case 2: lesson_check_points(next() % 40); break;
        case 3: lesson_check_call(); break;
        case 4: lesson_check_choice(next() % 10 - 1); break;
        case 5: lesson_answer_feedback(next() % 2); break;
        default: lesson_show_correct_answer(); break;
        }
        ASSERT_LT(strnlen(g_lesson_feedback_text, LESSON_FEEDBACK_SIZE), (size_t)LESSON_FEEDBACK_SIZE) << lb;
        ASSERT_LT(strnlen(g_lesson_item_path, sizeof g_lesson_item_path), sizeof g_lesson_item_path);
    }
}

} // namespace
