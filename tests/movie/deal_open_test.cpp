// The window-free half of the file opener: the kind a name or first byte
// gives, what a path says (problem number, chapter, file code), the bounded
// movie read, the "lastfile" record forms, the binary hand and the upload.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "movie/deal_open.h"

namespace {

TEST(DealOpen, KindFromName)
{
    struct Case {
        const char *name;
        int in_memory;
        int kind;
    } cases[] = {
        {"board.LIN", 0, DEAL_NAME_MOVIE},    {"board.lin", 0, DEAL_NAME_MOVIE},
        {"board.lin2", 0, DEAL_NAME_MOVIE},   {"board.li", 0, DEAL_NAME_BY_FIRST_BYTE},
        {"boardlin", 0, DEAL_NAME_BY_FIRST_BYTE}, {"board.lin22", 0, DEAL_NAME_BY_FIRST_BYTE},
        {"X.DRK", 0, DEAL_NAME_CONTEST},      {"xdrk", 0, DEAL_NAME_CONTEST},
        {"deal.pbn", 0, DEAL_NAME_PBN},       {"a.Log", 0, DEAL_NAME_LOG},
        {"a.rec", 0, DEAL_NAME_REC},          {"a.DUP", 0, DEAL_NAME_DUP},
        {"a.dge", 0, DEAL_NAME_DGE},          {"**********.***", 1, DEAL_NAME_MOVIE},
        {"", 0, DEAL_NAME_BY_FIRST_BYTE},     {"hands\\x.SA3", 0, DEAL_NAME_BY_FIRST_BYTE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.kind, deal_kind_from_name(c.name, c.in_memory));
    }
    EXPECT_EQ(DEAL_BYTE_HAND_RECORD, deal_kind_from_first_byte(201, 0));
    EXPECT_EQ(DEAL_BYTE_BOOK, deal_kind_from_first_byte(222, 0));
    EXPECT_EQ(DEAL_BYTE_PROBLEM, deal_kind_from_first_byte(7, 0));
    EXPECT_EQ(DEAL_BYTE_PROBLEM, deal_kind_from_first_byte(201, 1));
}

TEST(DealOpen, WhatTheNameSays)
{
    struct Case {
        const char *path;
        int number;
        char letter;
        int chapter;
        const char *code, *name;
    } cases[] = {
        {"HANDS\\3\\x.SA3", 103, 'S', 3, "X.SA", "x.SA3"},
        {"HANDS\\3\\x.S07", 7, 'S', 3, "X.S", "x.S07"},
        {"HANDS\\3\\x.Sb3", 0, 'S', 3, "X.SB", "x.Sb3"},
        {"p\\abcdefg1.tB4", 114, 'T', 0, "ABCDE", "abcdefg1.tB4"},
        {"nofolder.S12", 12, 'S', 0, "", ""}, // runs off the start: nothing more
        {"d\\x.S", 0, 'S', 0, "X.S", "x.S"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        DealNameInfo info;
        deal_parse_file_name(c.path, 0, 0, &info);
        EXPECT_EQ(c.number, info.problem_number);
        EXPECT_EQ(c.letter, info.set_letter);
        EXPECT_EQ(c.chapter, info.chapter);
        EXPECT_STREQ(c.code, info.file_code);
        EXPECT_STREQ(c.name, info.file_name);
    }
    DealNameInfo info;
    deal_parse_file_name("d\\x.SA3", 1, 0, &info); // training product: no set letter
    EXPECT_EQ(0, info.set_letter);
    EXPECT_EQ(103, info.problem_number);
    std::string long_path(2000, 'a');
    long_path = "d\\" + long_path + ".lin";
    deal_parse_file_name(long_path.c_str(), 0, 0, &info);
    EXPECT_EQ(DEAL_FILE_NAME_SIZE - 1, (int)strlen(info.file_name));
}

FILE *temp_with(const std::string &bytes)
{
    FILE *f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    return f;
}

TEST(DealOpen, MovieReadIsBoundedAndStopsAtNul)
{
    // A 600 KB file: cut to the buffer, terminated, nothing written past it.
    std::vector<char> buf(500000 + 16, '#');
    FILE *f = temp_with(std::string(600 * 1024, 'q'));
    EXPECT_EQ(499999, deal_read_movie_text(f, buf.data(), 500000, -1));
    fclose(f);
    EXPECT_EQ(0, buf[499999]);
    EXPECT_EQ('#', buf[500000]);

    f = temp_with(std::string("qx|a|\0rest", 10));
    EXPECT_EQ(5, deal_read_movie_text(f, buf.data(), 500000, -1));
    fclose(f);
    EXPECT_STREQ("qx|a|", buf.data());

    // An archive member: from its start offset up to, not including, its end.
    f = temp_with("0123456789");
    fseek(f, 3, SEEK_SET);
    EXPECT_EQ(4, deal_read_movie_text(f, buf.data(), 500000, 7));
    fclose(f);
    EXPECT_STREQ("3456", buf.data());
}

TEST(DealOpen, BoardCount)
{
    EXPECT_EQ(3, deal_count_boards("qx|o1|pn|a|QX|o2|Qx|o3|"));
    EXPECT_EQ(0, deal_count_boards("q|x|xq|"));
    EXPECT_EQ(0, deal_count_boards(""));
    EXPECT_EQ(0, deal_count_boards("x"));
}

// Fault: a movie without board markers logged as showing no board; an md
// inside another item's argument counted as a deal.
TEST(DealOpen, DealsCountTheMdItems)
{
    EXPECT_EQ(1, deal_count_deals("pn|a,b|md|1SA,,,|rh||"));
    EXPECT_EQ(2, deal_count_deals("md|1|pg||\r\nMd|2|"));
    EXPECT_EQ(0, deal_count_deals("nt|md|at|md|"));
    EXPECT_EQ(0, deal_count_deals("md"));
    EXPECT_EQ(0, deal_count_deals(""));
    EXPECT_EQ(0, deal_count_deals("xmd|1|"));
    EXPECT_EQ(1, deal_boards_shown(0, 1));
    EXPECT_EQ(3, deal_boards_shown(3, 1));
}

TEST(DealOpen, LastFileRoundTrips)
{
    std::string match = deal_last_file_match_bytes("matches\\m.lin", 9, 17);
    DealLastFile rec;
    ASSERT_EQ(1, deal_parse_last_file((const unsigned char *)match.data(), match.size(), &rec));
    EXPECT_EQ(DEAL_LAST_MATCH, rec.form);
    EXPECT_STREQ("matches\\m.lin", rec.name);
    EXPECT_EQ(9, rec.first_board);
    EXPECT_EQ(17, rec.current_board);

    std::string book = deal_last_file_book_bytes("intro", 4, 312, 2, 1234);
    ASSERT_EQ(1, deal_parse_last_file((const unsigned char *)book.data(), book.size(), &rec));
    EXPECT_EQ(DEAL_LAST_BOOK, rec.form);
    EXPECT_STREQ("intro.bok", rec.name);
    EXPECT_EQ(4, rec.chapter);
    EXPECT_EQ(312, rec.page);
    EXPECT_EQ(2, rec.question);
    EXPECT_EQ(1234, rec.position);

    book = deal_last_file_book_bytes("intro", 0, -1, -1, 0); // no page, no question
    ASSERT_EQ(1, deal_parse_last_file((const unsigned char *)book.data(), book.size(), &rec));
    EXPECT_EQ(-1, rec.page);
    EXPECT_EQ(-1, rec.question);

    std::string contest("p\\c.Drk\0\7", 9);
    ASSERT_EQ(1, deal_parse_last_file((const unsigned char *)contest.data(), contest.size(), &rec));
    EXPECT_EQ(DEAL_LAST_CONTEST, rec.form);
    EXPECT_EQ(2, rec.contest_page);

    // Cut short, empty, or a name without its NUL inside 101 bytes.
    for (size_t cut = 0; cut < book.size(); cut++) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(0, deal_parse_last_file((const unsigned char *)book.data(), cut, &rec));
    }
    std::string longname(300, 'a');
    EXPECT_EQ(0, deal_parse_last_file((const unsigned char *)longname.data(), longname.size(), &rec));
}

TEST(DealOpen, BinaryHand)
{
    std::string file("\x05\x06\x80\x01\x02", 5);
    for (int i = 0; i < 52; i++)
        file += (char)(i % 4 + 1);
    file += "abc";
    int owners[5][15] = {};
    ASSERT_EQ(1, deal_parse_binary_hand((const unsigned char *)file.data(), file.size(), owners));
    EXPECT_EQ(1, owners[1][14]); // spade ace first
    EXPECT_EQ(2, owners[1][13]);
    EXPECT_EQ(4, owners[4][2]);  // club two last

    int untouched[5][15] = {};
    for (int owner_at : {0, 25, 51}) {
        std::string bad = file;
        bad[5 + owner_at] = 5; // an owner outside 0-4
        EXPECT_EQ(0, deal_parse_binary_hand((const unsigned char *)bad.data(), bad.size(), untouched));
    }
    std::string no_marker(100, 1);
    EXPECT_EQ(0, deal_parse_binary_hand((const unsigned char *)no_marker.data(), no_marker.size(), untouched));
    EXPECT_EQ(0, deal_parse_binary_hand((const unsigned char *)file.data(), 5 + 51, untouched));
    for (auto &suit : untouched)
        for (int o : suit)
            EXPECT_EQ(0, o);
}

TEST(DealOpen, MovieUpload)
{
    std::vector<char> out(64000, '#');
    std::string big(100000, 'm');
    int n = deal_build_movie_upload((const unsigned char *)big.data(), big.size(), out.data(), out.size());
    EXPECT_EQ(48999, n);
    EXPECT_EQ(18, out[0]);
    EXPECT_EQ(2, out[1]);
    EXPECT_EQ(0, out[48999]);
    EXPECT_EQ('#', out[49000]);
    n = deal_build_movie_upload((const unsigned char *)"pn|x|", 5, out.data(), out.size());
    EXPECT_EQ(7, n);
    EXPECT_STREQ("\x12\x02pn|x|", out.data());
}

} // namespace

TEST(DealOpen, VerdictWordsByLanguage)
{
    struct Case {
        int language;
        const char *incorrect, *incomplete, *correct;
    } cases[] = {
        {3, "Incorrect", "Incomplete", "Correct"},
        {5, "Falsch", "Unvollst\xe4ndig", "Correct"},
        {9, "Felaktigt spelat", "Oavslutad", "Correct"},
        {10, "\xcb\xe1\xed\xe8\xe1\xf3\xec\xdd\xed\xe7", "\xc1\xf4\xe5\xeb\xe5\xdf\xf9\xf4\xe7", "Correct"},
        // Japanese: "Incomplete" stays English.
        {12, "\x90\xb3\x82\xb5\x82\xad\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1", "Incomplete",
         "\x90\xb3\x89\xf0\x82\xc5\x82\xb7"},
        {13, "\xb4\xed\xce\xf3\xb5\xc4", "Incomplete", "\xd5\xfd\xc8\xb7\xb5\xc4"},
        {0, "Incorrect", "Incomplete", "Correct"},
        {14, "Incorrect", "Incomplete", "Correct"},
        {-3, "Incorrect", "Incomplete", "Correct"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_STREQ(c.incorrect, deal_verdict_word(DEAL_VERDICT_INCORRECT, c.language));
        EXPECT_STREQ(c.incomplete, deal_verdict_word(DEAL_VERDICT_INCOMPLETE, c.language));
        EXPECT_STREQ(c.correct, deal_verdict_word(DEAL_VERDICT_CORRECT, c.language));
    }
}

// A deal no table can hold is found before the movie runs; every deal a
// file may rightly hold passes. Hands: S AK74 H A5 D KQJ3 C 862 and so on,
// a whole deal of four 13-card hands.
TEST(DealOpen, ImpossibleDealsAreFoundBeforeTheMovieRuns)
{
    const std::string south = "SAK74HA5DKQJ3C862", west = "SQT8HKJ973D95CQT4",
                      north = "SJ652HQ84DAT7CAK5", east = "S93HT62D8642CJ973";
    const std::string whole = south + "," + west + "," + north + "," + east;
    struct Case {
        std::string text;
        int fault, deal, seat, cards, suit, rank;
        const char *words;
    } cases[] = {
        // Catches: a whole deal, a three-hand deal (the fourth is filled
        // up), a two-hand diagram or an end position refused as impossible.
        {"md|1" + whole + "|", DEAL_FAULT_NONE, 0, 0, 0, 0, 0, "no fault"},
        {"md|3" + south + "," + west + "," + north + ",|pg||", DEAL_FAULT_NONE, 0, 0, 0, 0, 0, "no fault"},
        {"md|2" + south + ",," + north + ",|", DEAL_FAULT_NONE, 0, 0, 0, 0, 0, "no fault"},
        {"md|1SAK,SQJ,ST9,S87|", DEAL_FAULT_NONE, 0, 0, 0, 0, 0, "no fault"},
        {"md|0SA,HK|", DEAL_FAULT_NONE, 0, 0, 0, 0, 0, "no fault"},
        {"md|*3|", DEAL_FAULT_NONE, 0, 0, 0, 0, 0, "no fault"},
        // Catches: a hand of 15 cards shown (West holds East's two spades).
        {"md|1" + south + "," + west + "S93," + north + "," + east.substr(3) + "|", DEAL_FAULT_HAND_LONG, 1, 2, 15, 0,
         0, "deal 1: West holds 15 cards"},
        // Catches: a card dealt to two hands (the spade ace to North too),
        // also in the second deal of a file.
        {"md|1" + whole + "|pg||md|2" + south + "," + west + "," + "SA" + north.substr(1) + "," + east + "|",
         DEAL_FAULT_CARD_TWICE, 2, 3, 0, 1, 14, "deal 2: the spade ace is dealt twice"},
        {"md|0SAA|", DEAL_FAULT_CARD_TWICE, 1, 1, 0, 1, 14, "deal 1: the spade ace is dealt twice"},
        // Catches: two hands cut short shown as they are (13, 13, 11, 11).
        {"md|4" + south + "," + west + "," + north.substr(0, 15) + "," + east.substr(0, 15) + "|",
         DEAL_FAULT_HAND_SHORT, 1, 3, 11, 0, 0, "deal 1: North holds 11 cards"},
        // Catches: a file cut inside md showing short hands; also cut
        // right after the tag's bar.
        {"md|1" + whole + "|pg||md|1" + south + "," + west.substr(0, 6), DEAL_FAULT_CUT, 2, 0, 0, 0, 0,
         "deal 2 is cut short"},
        {"pn|a,b,c,d|md|", DEAL_FAULT_CUT, 1, 0, 0, 0, 0, "deal 1 is cut short"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        DealCheck check;
        EXPECT_EQ(c.fault, deal_check_movie_deals(c.text.c_str(), c.text.size(), &check));
        EXPECT_EQ(c.fault, check.fault);
        if (c.fault != DEAL_FAULT_NONE) {
            EXPECT_EQ(c.deal, check.deal);
            EXPECT_EQ(c.seat, check.seat);
            EXPECT_EQ(c.cards, check.cards);
            EXPECT_EQ(c.suit, check.suit);
            EXPECT_EQ(c.rank, check.rank);
        }
        char words[100];
        deal_describe_fault(check, words, sizeof words);
        EXPECT_STREQ(c.words, words);
    }
}
