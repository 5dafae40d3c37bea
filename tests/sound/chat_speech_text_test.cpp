// The spoken form of chat texts and of call and card tags, with English
// words for the catalogue keys.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "community/chat_speech_text.h"

namespace {

std::string english(const char *key)
{
    static const std::map<std::string, std::string> words = {
        {"A0020", "spade"},   {"A0021", "spades"}, {"A0022", "heart"},  {"A0023", "hearts"},
        {"A0024", "diamond"}, {"A0025", "diamonds"}, {"A0026", "club"}, {"A0027", "clubs"},
        {"A0029", "notrump"}, {"A0034", "jack"},   {"A0035", "queen"},  {"A0036", "king"},
        {"A0037", "ace"},     {"AG222", "pass"},   {"AG223", "double"}, {"AG224", "redouble"},
    };
    auto it = words.find(key);
    return it == words.end() ? "?" + std::string(key) : it->second;
}

const char kRanks[] = " 123456789TJQKA";

// Catches: plural after a level (2!S) and singular after 1, honours read as
// letters, "10" split into two ranks, ranks read twice (once as words and
// again as letters), "NT" turned into notrump without a level before it,
// style codes spoken, the movie marker '@' ignored or '!' taken for it, and
// a marker before a non-suit letter swallowed.
TEST(SpeechText, SuitCodesBecomeWords)
{
    const struct {
        const char *text;
        int marker_kind;
        const char *spoken;
    } cases[] = {
        {"2!S", 0, "2 spades "},
        {"1!S", 0, "1 spade "},
        {"!HAK", 0, " heart  ace  king "},
        {"!D10", 0, " diamond  10 "},
        {"!cQx", 0, " club  queen  x "},
        {"3NT", 0, "3 notrump "},
        {"3nt", 0, "3 notrump "},
        {"NT is fine", 0, "NT is fine"},
        {"8NT", 0, "8NT"},
        {"^*Bbold^*N text", 0, "bold text"},
        {"4@H", 1, "4 hearts "},
        {"4!H", 1, "4!H"},
        {"4@H", 0, "4@H"},
        {"Hi!", 0, "Hi!"},
        {"!x", 0, "!x"},
        {"trailing ^*", 0, "trailing "},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.spoken, chat_speech_text(c.text, c.marker_kind, kRanks, english));
    }
}

// A translated rank table: the language's own honour letters are the ones
// spoken as words. Catches a builder that keeps reading English letters.
TEST(SpeechText, RanksFollowTheLanguageTable)
{
    const char german[] = " 123456789TBDKA"; // Bube, Dame, König, As
    EXPECT_EQ(" spade  queen  jack ", chat_speech_text("!SDB", 0, german, english));
    EXPECT_EQ(" spade QJ", chat_speech_text("!SQJ", 0, german, english));
}

// Catches: a text longer than the 10,000-byte buffer written past its end
// (the sanitizer build) or not cut.
TEST(SpeechText, LongTextIsCut)
{
    const std::string text(30000, '!');
    std::string many;
    for (int i = 0; i < 5000; i++)
        many += "2!HAKQJ";
    EXPECT_EQ(size_t(CHAT_SPEECH_TEXT_MAX), chat_speech_text(text.c_str(), 0, kRanks, english).size());
    EXPECT_EQ(size_t(CHAT_SPEECH_TEXT_MAX), chat_speech_text(many.c_str(), 0, kRanks, english).size());
    EXPECT_EQ("", chat_speech_text(nullptr, 0, kRanks, english));
}

// Catches: wrong level/strain positions in the tag, plural after level 1,
// pass/double/redouble mixed up or case-sensitive, a card rank spoken as a
// letter ("T") rather than 10, a wrong speech switch, and short or unknown
// tags read past their end or spoken.
TEST(SpeechText, CallAndCardTags)
{
    const struct {
        const char *tag;
        const char *spoken;
        int speech_switch;
    } cases[] = {
        {"mb|1C|", "1 club", CHAT_SPEECH_CALLS},
        {"mb|2D|", "2 diamonds", CHAT_SPEECH_CALLS},
        {"mb|3N|", "3 notrump", CHAT_SPEECH_CALLS},
        {"mb|1N|", "1 notrump", CHAT_SPEECH_CALLS},
        {"mb|7S!|", "7 spades", CHAT_SPEECH_CALLS},
        {"mb|p|", "pass", CHAT_SPEECH_CALLS},
        {"mb|D|", "double", CHAT_SPEECH_CALLS},
        {"mb|r|", "redouble", CHAT_SPEECH_CALLS},
        {"pc|HT|", "heart 10", CHAT_SPEECH_CARDS},
        {"pc|s2|", "spade 2", CHAT_SPEECH_CARDS},
        {"pc|DQ|", "diamond queen", CHAT_SPEECH_CARDS},
        {"pc|CA|", "club ace", CHAT_SPEECH_CARDS},
        {"mb|8C|", "", -1},
        {"mb|1X|", "", -1},
        {"mb|1", "", -1},
        {"mb|", "", -1},
        {"pc|H", "", -1},
        {"pc|X5|", "", -1},
        {"pc|H1|", "", -1},
        {"sv|o|", "", -1},
        {"", "", -1},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.tag);
        int which = 99;
        EXPECT_EQ(c.spoken, chat_speech_tag_text(c.tag, english, &which));
        EXPECT_EQ(c.speech_switch, which);
    }
    EXPECT_EQ("", chat_speech_tag_text(nullptr, english, nullptr));
}

} // namespace
