// The link's texts and layouts: the auction as an editor is asked about it,
// the shared command block, the editor's answers, the server's card
// messages, card descriptors and the explanation record's parts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bidding/conv_editor_link_rules.h"

namespace {

enum { W = 1, N = 2, E = 3, S = 4 };

struct Call {
    int level, kind;
};
const Call P = {0, 1}, X = {0, 2}, XX = {0, 3};
Call bid(int level, int strain) { return {level, strain}; }

// An auction from the dealer's column on, with its vulnerability.
ConvAuction auction(int dealer, std::initializer_list<Call> calls, int vul_ns = 0, int vul_ew = 0)
{
    ConvAuction a{};
    a.start_seat = dealer;
    a.vul_ns = vul_ns;
    a.vul_ew = vul_ew;
    int round = 1, seat = dealer;
    for (const Call &c : calls) {
        a.level[round][seat] = c.level;
        a.kind[round][seat] = c.kind;
        if (++seat > 4) {
            seat = 1;
            round++;
        }
    }
    return a;
}

std::string bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int c : b)
        s += (char)c;
    return s;
}

} // namespace

// Catches: a wrong side's editor, the "*" missing or misplaced, the call's
// two bytes not round + 1 and seat + 1, the first bid's position not
// counting the calls before it, calls before the first bid written out, and
// the strain letters or the kind-2 possible call coded wrongly.
TEST(ConvAuctionText, NamesTheCallAndItsAuctionFromTheFirstBid)
{
    // West deals and opens 1C, North passes, East bids 1H, nobody vulnerable.
    const ConvAuction a = auction(W, {bid(1, 4), P, bid(1, 2)});
    ConvAuctionRequest r = conv_encode_auction(a, 1, E, 0, 0, 0);
    EXPECT_EQ(1, r.side);
    EXPECT_EQ(bytes({2, 4}) + "11" + "1CP1H", r.text);
    r = conv_encode_auction(a, 1, N, 0, 0, 0);
    EXPECT_EQ(0, r.side);
    EXPECT_EQ("*" + bytes({2, 3}) + "11" + "1CP", r.text);
    // Asking to show the meaning (kind 1) sends the same text.
    EXPECT_EQ(bytes({2, 4}) + "111CP1H", conv_encode_auction(a, 1, E, 1, 0, 0).text);

    // North deals; North and East pass, South opens 1NT (strain 5 and 0
    // are both notrump), West doubles, North redoubles; in round 2.
    const ConvAuction b = auction(N, {P, P, bid(1, 5), X, XX, P, bid(2, 0), bid(3, 1), bid(4, 3)});
    EXPECT_EQ("*" + bytes({3, 2}) + "31" + "1ND", conv_encode_auction(b, 2, W, 0, 0, 0).text);
    EXPECT_EQ(bytes({3, 5}) + "31" + "1NDRP2N", conv_encode_auction(b, 2, S, 0, 0, 0).text);

    // A possible call of the bidding box at the next empty cell (East,
    // round 3): level + 100 and strain + 100 name it; 0 is notrump.
    EXPECT_EQ("*" + bytes({102, 100}) + "31" + "1NDRP2N3S4D2N", conv_encode_auction(b, 3, E, 2, 2, 0).text);
    EXPECT_EQ("*" + bytes({100, 101}) + "31" + "1NDRP2N3S4DP", conv_encode_auction(b, 3, E, 2, 0, 1).text);
}

// Catches: a request sent without any bid, a walk going past an empty cell
// (the 3S behind the gap),
// and the position read out of the grid's bounds.
TEST(ConvAuctionText, NothingWithoutABidOrOutsideTheGrid)
{
    const ConvAuction passes = auction(S, {P, P, P});
    EXPECT_EQ("", conv_encode_auction(passes, 1, W, 0, 0, 0).text);
    EXPECT_EQ("", conv_encode_auction(passes, 1, N, 0, 0, 0).text);
    const ConvAuction one = auction(S, {bid(1, 1)});
    // The walk ends at an empty cell: nothing after it is sent.
    ConvAuction gap = auction(S, {bid(1, 1), P});
    gap.level[2][E] = 3;
    gap.kind[2][E] = 1;
    EXPECT_EQ("*" + bytes({3, 4}) + "11" + "1SP", conv_encode_auction(gap, 2, E, 0, 0, 0).text);
    EXPECT_EQ("", conv_encode_auction(one, 0, S, 0, 0, 0).text);
    EXPECT_EQ("", conv_encode_auction(one, 21, S, 0, 0, 0).text);
    EXPECT_EQ("", conv_encode_auction(one, 1, 5, 0, 0, 0).text);
}

// Catches: the vulnerability seen from the wrong side.
TEST(ConvAuctionText, VulnerabilityFromTheCallsSide)
{
    struct Case {
        int ns, ew, seat;
        char code;
    } cases[] = {
        {0, 0, S, '1'}, {1, 0, S, '2'}, {0, 1, S, '3'}, {1, 1, S, '4'},
        {0, 0, W, '1'}, {1, 0, W, '3'}, {0, 1, W, '2'}, {1, 1, W, '4'},
    };
    for (const Case &c : cases) {
        const ConvAuction a = auction(W, {bid(1, 1), bid(2, 2), P, P}, c.ns, c.ew);
        const std::string t = conv_encode_auction(a, 1, c.seat, 0, 0, 0).text;
        const size_t at = t[0] == '*' ? 1 : 0;
        ASSERT_GT(t.size(), at + 3);
        EXPECT_EQ(c.code, t[at + 3]) << c.ns << c.ew << " seat " << c.seat;
    }
}

// Catches: a later command written over the first, commands not separated
// by byte 1, and a command that does not fit written past the block.
TEST(ConvCommandBlock, CommandsQueueInOrderAndNeverPassTheBlock)
{
    // What an NS editor's block holds after it announced itself away from
    // a table: 5 "N", the folders, and its title.
    char block[10000];
    memset(block, 'x', sizeof block);
    ASSERT_TRUE(conv_block_write(block, sizeof block, 0, 5, "N"));
    ASSERT_TRUE(conv_block_write(block, sizeof block, 1, 10, "C:\\p\\convcards\\default convcards\tC:\\p\\convcards\\al convcards"));
    ASSERT_TRUE(conv_block_write(block, sizeof block, 2, 8, "NS Convention Card"));
    const std::string want = std::string("\x05N\x01\x0a") + "C:\\p\\convcards\\default convcards\tC:\\p\\convcards\\al convcards" +
                             "\x01\x08NS Convention Card" + std::string(1, '\0');
    EXPECT_EQ(want, std::string(block, want.size()));
    // Nothing queued: back at the start.
    ASSERT_TRUE(conv_block_write(block, sizeof block, 0, 2, "Y"));
    EXPECT_EQ(std::string("\x02Y\0", 3), std::string(block, 3));

    char small[8];
    memset(small, 0, sizeof small);
    ASSERT_TRUE(conv_block_write(small, sizeof small, 0, 11, "N"));   // 11 N NUL
    ASSERT_TRUE(conv_block_write(small, sizeof small, 1, 11, "N"));   // 1 11 N NUL
    EXPECT_EQ(std::string("\x0bN\x01\x0bN\0", 6), std::string(small, 6));
    EXPECT_FALSE(conv_block_write(small, sizeof small, 2, 11, "N")) << "needs 4 bytes, 3 left";
    EXPECT_EQ(std::string("\x0bN\x01\x0bN\0", 6), std::string(small, 6)) << "the block was changed";
    char full[4] = {'a', 'b', 'c', 'd'};
    EXPECT_FALSE(conv_block_write(full, sizeof full, 1, 2, "Y")) << "no NUL: nothing to append after";
}

// Catches: a file answer without TAB taken, a path longer than its field
// kept (cut, it would name another file), a long description not cut, and
// an editor's empty path (no card any more) lost.
TEST(ConvEditorAnswers, FileAnswerSplitsAtTheTab)
{
    const char a[] = "C:\\p\\convcards\\al convcards\\my.bss\tFive-card majors\r\n";
    ConvFileAnswer f = conv_parse_file_answer(a, sizeof a - 1);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ("C:\\p\\convcards\\al convcards\\my.bss", f.path);
    EXPECT_EQ("Five-card majors", f.description);
    f = conv_parse_file_answer("\tgone", 5);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ("", f.path);
    EXPECT_FALSE(conv_parse_file_answer("no tab here", 11).ok);
    const std::string long_path = std::string(500, 'p') + "\td";
    EXPECT_FALSE(conv_parse_file_answer(long_path.c_str(), long_path.size()).ok);
    const std::string long_text = "p\t" + std::string(150, 'd');
    EXPECT_EQ(99u, conv_parse_file_answer(long_text.c_str(), long_text.size()).description.size());
    // The count bounds the read: a TAB after it is not seen.
    EXPECT_FALSE(conv_parse_file_answer("abc\tdef", 3).ok);
}

// Catches: the two leading bytes read as the wrong table or cell, entries
// outside the tables accepted, doubled backslashes not turned into CR LF.
TEST(ConvEditorAnswers, ExplanationRecordNamesItsEntry)
{
    struct Case {
        std::string bytes;
        bool ok, possible;
        int row, column;
    } cases[] = {
        {bytes({101, 103}) + "x", true, true, 1, 3},   // 1 diamond of the bidding box
        {bytes({100, 101}) + "x", true, true, 0, 1},   // pass
        {bytes({107, 105}) + "x", true, true, 7, 5},
        {bytes({108, 101}) + "x", false, true, 8, 1},
        {bytes({101, 106}) + "x", false, true, 1, 6},
        {bytes({3, 4}) + "x", true, false, 2, 3},      // round 2, East
        {bytes({21, 5}) + "x", true, false, 20, 4},
        {bytes({22, 2}) + "x", false, false, 21, 1},
        {bytes({100 - 1, 2}) + "x", false, false, 98, 1}, // the last byte below the bidding box's
        {bytes({1, 2}) + "x", false, false, 0, 1},
        {bytes({2, 6}) + "x", false, false, 1, 5},
        {bytes({2, 1}) + "x", false, false, 1, 0},
    };
    for (const Case &c : cases) {
        const ConvExplanationAnswer a = conv_parse_explanation(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(c.ok, a.ok) << c.row << "," << c.column;
        EXPECT_EQ(c.possible, a.possible) << c.row << "," << c.column;
        if (c.ok) {
            EXPECT_EQ(c.row, a.row);
            EXPECT_EQ(c.column, a.column);
        }
    }
    const std::string r = bytes({2, 5}) + "\x01Stayman\\\\asks for a major\\";
    const ConvExplanationAnswer a = conv_parse_explanation(r.data(), r.size());
    ASSERT_TRUE(a.ok);
    EXPECT_EQ("\x01Stayman\r\nasks for a major\\", a.record);
    EXPECT_FALSE(conv_parse_explanation("\x02", 1).ok);
    EXPECT_EQ("", conv_parse_explanation("\x02\x02", 2).record) << "two bytes: the entry is emptied";
}

// Catches: fields read past position 20 or into the next field, the host
// number not raised by one, a side other than N or E taken, an upload
// request without TAB taken, an unknown type acted on.
TEST(ConvCardMessages, FieldsOfEachType)
{
    const std::string use = "\x01" "4\tbob\tE\tN/dave/acol.bss/12345";
    ConvCardMessage m = conv_parse_card_message(use.c_str(), use.size());
    EXPECT_EQ(1, m.type);
    EXPECT_EQ(5, m.host);
    EXPECT_EQ("bob", m.host_name);
    EXPECT_EQ(1, m.side);
    EXPECT_EQ("N/dave/acol.bss/12345", m.descriptor);
    const std::string drop = "\x04" "300\tbob\tN";
    m = conv_parse_card_message(drop.c_str(), drop.size());
    EXPECT_EQ(4, m.type);
    EXPECT_EQ(301, m.host);
    EXPECT_EQ(0, m.side);
    const std::string upload = "\x02" "up 17\tmore";
    m = conv_parse_card_message(upload.c_str(), upload.size());
    EXPECT_EQ(2, m.type);
    EXPECT_EQ("up 17", m.request);
    EXPECT_EQ(5, conv_parse_card_message("\x05", 1).type);
    EXPECT_EQ(6, conv_parse_card_message("\x06", 1).type);

    const std::string refused[] = {
        "\x02" "no tab",
        "\x02" + std::string(999, 'r') + "\t",
        "\x01" "4\tbob\tS\tY/VRX/a.bss/1",             // no such side
        "\x01" "4\tbob\tN",                             // no descriptor
        "\x01" "x4\tbob\tN\tY/VRX/a.bss/1",            // not a number
        "\x04" "4\tan-overlong-host-name\tN",          // the name passes position 20
        "\x03" "anything",
        "",
    };
    for (const std::string &t : refused)
        EXPECT_EQ(0, conv_parse_card_message(t.c_str(), t.size()).type) << t;
}

// Catches: the default folder not recognised (or matched with case), the
// owner not VRX for default cards, the checksum written signed.
TEST(ConvDescriptors, BuiltFromTheCardsPlace)
{
    EXPECT_EQ("Y/VRX/std.bss/4294967295",
              conv_card_descriptor("c:\\prog\\CONVCARDS\\Default Convcards\\std.bss", "C:\\prog", "alice", 4294967295ul));
    EXPECT_EQ("N/alice/my.bss/42",
              conv_card_descriptor("C:\\prog\\convcards\\alice convcards\\my.bss", "C:\\prog", "alice", 42));
    EXPECT_EQ("", conv_card_descriptor("C:\\prog\\convcards\\", "C:\\prog", "alice", 42));
}

// Catches: a file outside the card folders (or under a folder of its own
// inside them) published and uploaded.
TEST(ConvDescriptors, OnlyCardsOfTheCardFoldersArePublished)
{
    struct Case {
        const char *path;
        bool ok;
    } cases[] = {
        {"C:\\p\\convcards\\alice convcards\\my.bss", true},
        {"c:\\P\\CONVCARDS\\Alice Convcards\\my.bss", true},
        {"C:\\p\\convcards\\default convcards\\std.bss", true},
        {"C:\\p\\convcards\\dave convcards\\his.bss", false},
        {"C:\\p\\convcards\\alice convcards\\sub\\my.bss", false},
        {"C:\\p\\convcards\\alice convcards\\..\\..\\Corvane.ini", false},
        {"C:\\Users\\alice\\secret.txt", false},
        {"C:\\p\\convcards\\alice convcards\\", false},
        {"my.bss", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.ok, conv_card_path_publishable(c.path, "C:\\p", "alice")) << c.path;
}

// Catches: a Y card looked for by its owner, the user's own card fetched to
// temp, another user's card not under "owner_file" in the user's cache,
// and descriptors that could lead a path out of its folder, name a device
// or have too few fields taken.
TEST(ConvDescriptors, WhereACardLiesLocally)
{
    struct Case {
        const char *descriptor;
        const char *path; // null: refused
    } cases[] = {
        {"Y/dave/std.bss/1", "C:\\p\\convcards\\default convcards\\std.bss"},
        {"y/VRX/std.bss/1", "C:\\p\\convcards\\default convcards\\std.bss"},
        {"N/ALICE/my.bss/1", "C:\\p\\convcards\\alice convcards\\my.bss"},
        {"N/dave/acol.bss/77", "C:\\p\\temp\\alice convcards\\dave_acol.bss"},
        {"N/dave/CON/1", nullptr},
        {"N/dave/nul.bss/1", nullptr},
        {"N/dave/acol.bss./1", nullptr},
        {"N/LPT1/a.bss/1", nullptr},
        {"N/dave/acol.bss", nullptr},
        {"N/dave/..\\..\\x.exe/1", nullptr},
        {"Y/VRX/../x/1", nullptr},
        {"N/..\\dave/a.bss/1", nullptr},
        {"N/dave/a.bss/12ab", nullptr},
        {"N/dave//1", nullptr},
    };
    for (const Case &c : cases) {
        ConvDescriptor d{};
        const bool ok = conv_split_descriptor(c.descriptor, &d);
        EXPECT_EQ(c.path != nullptr, ok) << c.descriptor;
        if (ok && c.path)
            EXPECT_EQ(c.path, conv_local_card_path(d, "C:\\p", "alice")) << c.descriptor;
    }
    ConvDescriptor d{};
    ASSERT_TRUE(conv_split_descriptor("N/dave/acol.bss/4000000000", &d));
    EXPECT_EQ(4000000000ul, d.checksum);
    const std::string long_field = "N/" + std::string(500, 'o') + "/a.bss/1";
    EXPECT_FALSE(conv_split_descriptor(long_field, &d));
}

// Catches: a fetched card written anywhere but the user's cache (a default
// or own card fetched over the card folders), two users sharing one cache,
// and a cache name that is no plain file name.
TEST(ConvDescriptors, FetchedCardsGoToTheUsersCacheOnly)
{
    struct Case {
        const char *descriptor, *login;
        const char *path; // "": none
    } cases[] = {
        {"Y/dave/std.bss/1", "alice", "C:\\p\\temp\\alice convcards\\VRX_std.bss"},
        {"N/alice/my.bss/1", "alice", "C:\\p\\temp\\alice convcards\\alice_my.bss"},
        {"N/dave/acol.bss/1", "bob", "C:\\p\\temp\\bob convcards\\dave_acol.bss"},
        {"N/dave/acol.bss/1", "..", ""},
        {"N/dave/acol.bss/1", "a\\b", ""},
        {"N/dave/acol.bss/1", "", ""},
    };
    for (const Case &c : cases) {
        ConvDescriptor d{};
        ASSERT_TRUE(conv_split_descriptor(c.descriptor, &d)) << c.descriptor;
        EXPECT_EQ(c.path, conv_cached_card_path(d, "C:\\p", c.login)) << c.descriptor << " " << c.login;
    }
    ConvDescriptor d{};
    ASSERT_TRUE(conv_split_descriptor("N/dave/" + std::string(490, 'a') + "/1", &d));
    EXPECT_EQ("", conv_cached_card_path(d, "C:\\p", "alice")) << "past a path's room";
}

// Catches: a step up, a forward slash, a trailing dot or blank, a sibling
// folder with the same beginning or a subfolder taken as inside the cache.
TEST(ConvDescriptors, InsideTheCacheAfterNormalising)
{
    const std::string cache = "C:\\p\\temp\\alice convcards";
    struct Case {
        const char *path;
        bool inside;
    } cases[] = {
        {"C:\\p\\temp\\alice convcards\\dave_a.bss", true},
        {"c:/P/TEMP/Alice Convcards/dave_a.bss", true},
        {"C:\\p\\temp\\alice convcards\\.\\dave_a.bss", true},
        {"C:\\p\\temp\\x\\..\\alice convcards\\dave_a.bss", true},
        {"C:\\p\\temp\\alice convcards\\..\\..\\x.exe", false},
        {"C:\\p\\temp\\alice convcards\\../../x.exe", false},
        {"C:\\p\\temp\\alice convcards\\.. \\x.exe", false},
        {"C:\\p\\temp\\alice convcards\\...\\x.exe", false},
        {"C:\\p\\temp\\alice convcards2\\x.bss", false},
        {"C:\\p\\temp\\alice convcards\\sub\\x.bss", false},
        {"C:\\p\\temp\\alice convcards\\", false},
        {"C:\\p\\temp\\alice convcards", false},
        {"C:\\..\\..\\p\\temp\\alice convcards\\x.bss", false},
        {"D:\\p\\temp\\alice convcards\\x.bss", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.inside, conv_path_inside(c.path, cache)) << c.path;
}

// Catches: a piece cut at its first NUL (the card's rest lost), a length
// field that is not the piece's byte count, a piece over 20,000 bytes, an
// empty piece after a full one, and the start without its description.
TEST(ConvUpload, PiecesCarryEveryByteWithItsCount)
{
    std::string card = std::string("BSS\0" "2\r\n", 7);
    while (card.size() < 45000)
        card += std::string("1H=102580\0NNYNNNN\r\n", 20);
    const std::string head = "up1\tN/alice/my.bss/7\t";
    for (size_t size : {(size_t)0, (size_t)6, (size_t)20000, (size_t)20001, (size_t)45000}) {
        const std::string bytes = card.substr(0, size);
        const std::vector<std::string> m = conv_upload_messages("up1", "N/alice/my.bss/7", "", bytes);
        ASSERT_EQ(2 + (size + 19999) / 20000, m.size()) << size;
        EXPECT_EQ(std::string("\x0fz\x0d\x02\x02", 5) + head + "No description available", m.front());
        EXPECT_EQ(std::string("\x0fz\x0d\x02\x04", 5) + "up1\tN/alice/my.bss/7", m.back());
        std::string joined;
        for (size_t i = 1; i + 1 < m.size(); i++) {
            const std::string lead = std::string("\x0fz\x0d\x02\x03", 5) + head;
            ASSERT_EQ(lead, m[i].substr(0, lead.size()));
            const size_t tab = m[i].find('\t', lead.size());
            ASSERT_NE(std::string::npos, tab);
            const std::string piece = m[i].substr(tab + 1);
            EXPECT_EQ(std::to_string(piece.size()), m[i].substr(lead.size(), tab - lead.size()));
            EXPECT_LE(piece.size(), 20000u);
            EXPECT_FALSE(piece.empty());
            joined += piece;
        }
        EXPECT_EQ(bytes, joined) << size;
    }
    EXPECT_EQ(std::string("\x0fz\x0d\x02\x02", 5) + head + "Five-card majors",
              conv_upload_messages("up1", "N/alice/my.bss/7", "Five-card majors", "x").front());
}

// Catches: a plain record given info lines, the length line's forms, the
// "only when defined" choices showing undefined parts (or hiding defined
// ones), notrump bids given a length and passes a status line.
TEST(ConvRecords, WhichPartsTheBoxShows)
{
    const ConvRecordView plain = conv_read_record("\x01" "Stayman\x01" "asks");
    EXPECT_TRUE(plain.plain);
    EXPECT_EQ("Stayman", plain.text);
    EXPECT_EQ("asks", plain.note);
    EXPECT_FALSE(conv_record_wants_disposition(plain, 2, 0));
    EXPECT_FALSE(conv_record_wants_length(plain, 2, 4, 0));
    EXPECT_FALSE(conv_record_wants_outcomes(plain, 0));

    // Spade bid, 4 or more, forcing, natural, outcomes YYYNYY.
    ConvRecordView r = conv_read_record("315480YYYNYYFour or more !spades");
    EXPECT_EQ(3, r.colour);
    EXPECT_EQ(1, r.bars);
    EXPECT_EQ(5, r.status);
    EXPECT_EQ("Forcing", std::string(k_conv_status_texts[r.status]));
    EXPECT_FALSE(r.artificial);
    EXPECT_EQ("Four or more !spades", r.text);
    bool plural = false;
    EXPECT_EQ("4+", conv_length_text(r, &plural));
    EXPECT_TRUE(plural);
    EXPECT_TRUE(conv_record_wants_outcomes(r, 2)) << "a defined N is there";
    EXPECT_TRUE(conv_record_wants_length(r, 2, 1, 2));
    EXPECT_FALSE(conv_record_wants_length(r, 2, 5, 0)) << "notrump bids show no length";
    EXPECT_FALSE(conv_record_wants_length(r, 2, 0, 0));
    EXPECT_TRUE(conv_record_wants_disposition(r, 2, 2));
    EXPECT_FALSE(conv_record_wants_disposition(r, 0, 0)) << "no status line for a pass";
    EXPECT_FALSE(conv_record_wants_disposition(r, 2, 1));

    r = conv_read_record("000081YYYYYYAny length, artificial");
    EXPECT_TRUE(r.artificial);
    EXPECT_FALSE(conv_record_wants_disposition(r, 2, 2)) << "status 0 is not defined";
    EXPECT_TRUE(conv_record_wants_disposition(r, 2, 0));
    EXPECT_FALSE(conv_record_wants_length(r, 2, 1, 2)) << "0 to 8 is not defined";
    EXPECT_TRUE(conv_record_wants_length(r, 2, 1, 0));
    EXPECT_EQ("Any #", conv_length_text(r, &plural));
    EXPECT_FALSE(conv_record_wants_outcomes(r, 2)) << "all Y: nothing to say";
    EXPECT_TRUE(conv_record_wants_outcomes(r, 0));
    EXPECT_FALSE(conv_record_wants_outcomes(r, 1));

    struct Range {
        const char *record;
        const char *text;
        bool plural;
    } ranges[] = {{"005110YYYYYY", "1", false}, {"005550YYYYYY", "5", true}, {"005460YYYYYY", "4-6", true}};
    for (const Range &c : ranges) {
        EXPECT_EQ(c.text, conv_length_text(conv_read_record(c.record), &plural)) << c.record;
        EXPECT_EQ(c.plural, plural) << c.record;
    }
    const ConvRecordView empty = conv_read_record("");
    EXPECT_FALSE(conv_record_wants_disposition(empty, 1, 0));
    EXPECT_FALSE(conv_record_wants_length(empty, 1, 1, 0));
    EXPECT_FALSE(conv_record_wants_outcomes(empty, 0));
    // A short coded record reads nothing past its end.
    r = conv_read_record("3");
    EXPECT_EQ(-1, r.status);
    EXPECT_EQ("", r.text);
}

// Catches: the header's call text and the info line count.
TEST(ConvRecords, CallTextAndInfoLines)
{
    struct Case {
        int level, strain;
        const char *text;
        int suit;
    } cases[] = {{0, 0, "?", 0}, {0, 1, "Pass", 0}, {0, 2, "Dbl", 0}, {0, 3, "Rdbl", 0},
                 {3, 5, "3NT", 0}, {1, 0, "1NT", 0}, {2, 1, "2", 1}, {4, 2, "4", 2}, {1, 4, "1", 4}};
    for (const Case &c : cases) {
        int suit = -1;
        EXPECT_EQ(c.text, conv_call_text(c.level, c.strain, &suit));
        EXPECT_EQ(c.suit, suit);
    }
    EXPECT_EQ(0, conv_info_lines(false, false, false, false));
    EXPECT_EQ(1, conv_info_lines(true, false, false, false));
    EXPECT_EQ(1, conv_info_lines(true, true, false, false));
    EXPECT_EQ(2, conv_info_lines(true, true, true, false));
    EXPECT_EQ(2, conv_info_lines(true, true, true, true));
}

// Catches: a status text out of its place in the list (the box would call
// a transfer a puppet), and a status character past the list's end or below
// '0' taken as an index into it.
TEST(ConvRecords, StatusTextOfEachIndex)
{
    const char *texts[] = {"No agreement", "Signoff", "Non-forcing", "Constructive", "Invitational",
                           "Forcing", "Forcing to game", "Slam try", "Control bid", "Preemptive",
                           "Transfer", "Puppet", "Relay", "Asking bid", "Asking bid response"};
    for (int i = 0; i < 15; i++) {
        const ConvRecordView r = conv_read_record(std::string("10") + (char)('0' + i) + "480YYYYYYText");
        ASSERT_EQ(i, r.status) << texts[i];
        EXPECT_STREQ(texts[i], k_conv_status_texts[r.status]);
        EXPECT_EQ("Text", r.text);
    }
    for (char bad : {(char)('0' + 15), '/', '\xff'})
        EXPECT_EQ(-1, conv_read_record(std::string("10") + bad + "480YYYYYYText").status) << (int)bad;
}
