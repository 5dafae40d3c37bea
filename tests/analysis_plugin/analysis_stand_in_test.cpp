// Our stand-in analysis plug-in: the deal it accepts, its classes by the
// rule it documents (good when neither opponent of the holder keeps a
// higher card of the suit), the first answer of a position still working,
// and the cards played and taken back.
#include <gtest/gtest.h>

#include <string>

#include "analysis_core.h"

namespace {

// South: spades AKQJ, hearts 2-9 and the club two; West: hearts TJQKA,
// the club ace and clubs 3-9; North: spades 2-T and clubs TJQK; East: all
// diamonds.
std::string deal_text()
{
    std::string text = "inputDeal10SS ";
    const char ranks[] = "23456789TJQKA";
    for (int i = 0; i < 13; i++) {
        const char r = ranks[i];
        text += std::string{i >= 9 ? 'S' : 'N', 'S', r, ' '};
        text += std::string{i >= 8 ? 'W' : 'S', 'H', r, ' '};
        text += std::string{'E', 'D', r, ' '};
        text += std::string{i == 0 ? 'S' : i >= 8 && i < 12 ? 'N' : 'W', 'C', r, ' '};
    }
    return text;
}

std::string class_of(const std::string &answer, const char *card)
{
    const size_t at = answer.find(std::string(card));
    return at == std::string::npos || at % 4 != 0 ? "-" : answer.substr(at + 2, 1);
}

} // namespace

// Catches: a card beaten by the partner's card called bad, a card beaten
// by an opponent's called good, played cards still classed or still
// beating, the first answer of a position not marked as working.
TEST(AnalysisStandIn, ClassesByTheRule)
{
    AnalysisDeal deal;
    EXPECT_EQ("ok", deal.answer("setlingoxEnglish"));
    ASSERT_EQ("ok", deal.answer(deal_text()));
    std::string first = deal.answer("cardclass1");
    EXPECT_EQ(52u * 4, first.size());
    EXPECT_EQ("?", class_of(first, "SA"));
    const std::string classes = deal.answer("cardclass1");
    const struct {
        const char *card, *cls;
    } cases[] = {
        {"SA", "g"}, {"S2", "g"}, // North's two: only South (partner) holds higher spades
        {"HA", "g"}, {"H9", "b"}, // South's nine under West's ten
        {"CA", "g"}, {"CK", "b"}, // North's king under West's ace
        {"C9", "b"}, {"C2", "b"}, {"DA", "g"}, {"D2", "g"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.cls, class_of(classes, c.card)) << c.card;

    // The club ace played: North's clubs are good now, and the ace is gone.
    EXPECT_EQ("ok", deal.answer("newcardxxCAn1"));
    EXPECT_EQ("?", class_of(deal.answer("cardclass1"), "CK"));
    std::string after = deal.answer("cardclass1");
    EXPECT_EQ("g", class_of(after, "CK"));
    EXPECT_EQ("g", class_of(after, "CT"));
    EXPECT_EQ("-", class_of(after, "CA"));
    EXPECT_EQ(51u * 4, after.size());
    // Taken back: as before.
    EXPECT_EQ("ok", deal.answer("newcardxxCAy1"));
    deal.answer("cardclass1");
    EXPECT_EQ(classes, deal.answer("cardclass1"));
}

// Catches: a malformed deal or card accepted, a card played twice, a
// command before the deal answered as if one were there.
TEST(AnalysisStandIn, ErrorsStartWithError)
{
    const struct {
        const char *command;
    } before_deal[] = {{"cardclass1"}, {"newcardxxSAn1"}, {"what"}};
    AnalysisDeal deal;
    for (const auto &c : before_deal)
        EXPECT_EQ(0u, deal.answer(c.command).find("error")) << c.command;
    std::string full = deal_text();
    for (const std::string &bad : {std::string("inputDeal10SS "), std::string("inputDeal5SS ") + full.substr(14),
                                   full + "SSA ", full.substr(0, full.size() - 4), std::string("inputDeal10XS ") + full.substr(14),
                                   full.substr(0, full.size() - 1)})
        EXPECT_EQ(0u, deal.answer(bad).find("error")) << bad;
    ASSERT_EQ("ok", deal.answer(full));
    EXPECT_EQ("ok", deal.answer("newcardxxSAn1"));
    EXPECT_EQ(0u, deal.answer("newcardxxSAn1").find("error"));
    EXPECT_EQ(0u, deal.answer("newcardxxS").find("error"));
    EXPECT_EQ(0u, deal.answer("newcardxxSAq1").find("error"));
    EXPECT_EQ(0u, deal.answer("newcardxxSKy1").find("error"));
}
