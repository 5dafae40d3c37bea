// The deal archive (INDEX and DATA) and the result files, on bytes made by a
// small builder of our own: the look-up's name rules and member ends, the
// faults of a damaged INDEX or DATA, the unpacking that never writes outside
// its folder, and the result file's header, auction, play and claim.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "movie/deal_archive.h"

#ifdef _WIN32
#include <direct.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

typedef std::vector<unsigned char> Bytes;

// INDEX and DATA as an archiver writes them: each member's name, NUL and
// its start offset in three base-100 digits; DATA the members back to back.
struct ArchiveBuilder {
    Bytes index, data;
    ArchiveBuilder &add(const std::string &name, const std::string &content)
    {
        return add_at(name, (long)data.size(), content);
    }
    // An entry with an offset of the caller's choice (for damaged indexes).
    ArchiveBuilder &add_at(const std::string &name, long offset, const std::string &content)
    {
        index.insert(index.end(), name.begin(), name.end());
        index.push_back(0);
        index.push_back((unsigned char)(offset / 10000));
        index.push_back((unsigned char)(offset / 100 % 100));
        index.push_back((unsigned char)(offset % 100));
        data.insert(data.end(), content.begin(), content.end());
        return *this;
    }
};

// A result file: optional header, auction cells, 222, cards, end and claim.
struct ResultBuilder {
    Bytes b;
    ResultBuilder &byte(int v)
    {
        b.push_back((unsigned char)v);
        return *this;
    }
    ResultBuilder &bytes(std::initializer_list<int> list)
    {
        for (int v : list)
            byte(v);
        return *this;
    }
    // A header string as the writer stores it: NUL-ended unless 12 long.
    ResultBuilder &text(const std::string &s)
    {
        b.insert(b.end(), s.begin(), s.end());
        if (s.size() < 12)
            b.push_back(0);
        return *this;
    }
    ResultBuilder &header(std::initializer_list<const char *> ten)
    {
        byte(227);
        for (const char *s : ten)
            text(s);
        return *this;
    }
};

DealResultFile parse(const Bytes &b)
{
    DealResultFile r;
    deal_parse_result_file(b.data(), b.size(), &r);
    return r;
}

std::string temp_folder()
{
#ifdef _WIN32
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    char name[MAX_PATH];
    GetTempFileNameA(base, "arc", 0, name);
    DeleteFileA(name);
    CreateDirectoryA(name, nullptr);
    return name;
#else
    char name[] = "/tmp/deal_archive_XXXXXX";
    return mkdtemp(name) ? name : "";
#endif
}

std::string join(const std::string &folder, const std::string &name)
{
    char out[600];
    deal_archive_join(out, sizeof out, folder.c_str(), name.c_str());
    return out;
}

void write_bytes(const std::string &path, const Bytes &b)
{
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f) << path;
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
}

bool exists(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (f)
        fclose(f);
    return f != nullptr;
}

std::string read_text(const std::string &path)
{
    std::string s;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return "(missing)";
    int c;
    while ((c = fgetc(f)) != EOF)
        s += (char)c;
    fclose(f);
    return s;
}

// The bytes of a member as the reader hands them over.
std::string member_text(const ArchiveBuilder &a, const std::string &folder, const char *item, int *fault)
{
    write_bytes(join(folder, "INDEX"), a.index);
    write_bytes(join(folder, "DATA"), a.data);
    DealArchiveMember m = deal_archive_find_file(join(folder, "INDEX").c_str(), item);
    *fault = m.fault;
    if (m.fault != DEAL_ARCHIVE_OK)
        return "(not found)";
    Bytes out;
    *fault = deal_archive_read_member(join(folder, "DATA").c_str(), m.pos, m.end, 1 << 20, &out);
    return std::string(out.begin(), out.end());
}

// Catches: names compared as stored (lower-case entry against an upper-case
// item), a trailing point kept on the item, a member read past the next
// entry's start, the last member cut short of the end of DATA, a member
// over 100 bytes (offset digits above the last one) read from the wrong
// place, and names over 15 characters found.
TEST(DealArchive, LookUpFindsEachMemberWithItsOwnBytes)
{
    const std::string folder = temp_folder();
    ArchiveBuilder a;
    a.add("o1", "first deal").add("5.O", std::string(150, 'x')).add("O12.C", "twelve")
        .add("ABCDEFGHIJKLMNOP", "too long").add("Last", "to the end");
    struct Case {
        const char *item, *bytes;
        int fault;
    } cases[] = {
        {"O1", "first deal", DEAL_ARCHIVE_OK},
        {"o1", "first deal", DEAL_ARCHIVE_OK},
        {"O1.", "first deal", DEAL_ARCHIVE_OK},
        {"o12.c", "twelve", DEAL_ARCHIVE_OK},
        {"LAST", "to the end", DEAL_ARCHIVE_OK},
        {"last.", "to the end", DEAL_ARCHIVE_OK},
        {"O2", "(not found)", DEAL_ARCHIVE_NOT_LISTED},
        {"ABCDEFGHIJKLMNOP", "(not found)", DEAL_ARCHIVE_NAME_LONG},
        {"", "(not found)", DEAL_ARCHIVE_NOT_LISTED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        int fault = -1;
        EXPECT_EQ(c.bytes, member_text(a, folder, c.item, &fault));
        EXPECT_EQ(c.fault, fault);
    }
    int fault = -1;
    EXPECT_EQ(std::string(150, 'x'), member_text(a, folder, "5.o", &fault));
    // The last member's end is left to the end of DATA.
    DealArchiveMember last = deal_archive_find_bytes(a.index.data(), a.index.size(), "LAST");
    EXPECT_EQ((long)DEAL_ARCHIVE_LAST_END, last.end);
    // No INDEX: no archive, which is no fault of the caller's.
    EXPECT_EQ(DEAL_ARCHIVE_NO_INDEX, deal_archive_find_file(join(folder, "none").c_str(), "O1").fault);
}

// Catches: a read past the end of INDEX when an entry is cut inside its name
// or its offset bytes, a member trusted whose end lies in the lost part, a
// read past the end of DATA for an offset beyond it, and a member whose end
// lies before its start read as a huge span.
TEST(DealArchive, DamagedIndexOrDataGivesAFaultAndNoBytes)
{
    const std::string folder = temp_folder();
    ArchiveBuilder a;
    a.add("O1", "one").add("O2", "two");
    for (size_t cut : {a.index.size() - 1, a.index.size() - 3, a.index.size() - 4}) {
        SCOPED_TRACE(cut);
        // Copied into a buffer of exactly its length, so that the sanitizer
        // sees any read past it.
        Bytes index(a.index.begin(), a.index.begin() + (long)cut);
        std::vector<DealArchiveEntry> entries;
        EXPECT_EQ(DEAL_ARCHIVE_TRUNCATED, deal_archive_parse_index(index.data(), index.size(), &entries));
        EXPECT_EQ(1u, entries.size());   // the whole entry before the cut stays
        DealArchiveMember m = deal_archive_find_bytes(index.data(), index.size(), "O1");
        EXPECT_EQ(DEAL_ARCHIVE_TRUNCATED, m.fault);
        EXPECT_EQ(-1, m.pos);
    }

    ArchiveBuilder past;
    past.add("O1", "one").add_at("O2", 9999, "").add_at("O3", 5, "");
    int fault = -1;
    member_text(past, folder, "O2", &fault);
    EXPECT_EQ(DEAL_ARCHIVE_OFFSET_PAST_DATA, fault);   // starts past DATA's 3 bytes
    member_text(past, folder, "O1", &fault);
    EXPECT_EQ(DEAL_ARCHIVE_OFFSET_PAST_DATA, fault);   // ends where O2 starts: past DATA
    member_text(past, folder, "O3", &fault);
    EXPECT_EQ(DEAL_ARCHIVE_OFFSET_PAST_DATA, fault);   // the last member starts past DATA

    long length = -1;
    EXPECT_EQ(DEAL_ARCHIVE_OFFSETS_BACKWARD, deal_archive_member_span(10, 5, 20, &length));
    EXPECT_EQ(0, length);
    EXPECT_EQ(DEAL_ARCHIVE_OK, deal_archive_member_span(20, DEAL_ARCHIVE_LAST_END, 20, &length));
    EXPECT_EQ(0, length);   // an empty last member
    Bytes out{1, 2, 3};
    EXPECT_EQ(DEAL_ARCHIVE_NO_DATA, deal_archive_read_member(join(folder, "nodata").c_str(), 0, 1, 10, &out));
    EXPECT_TRUE(out.empty());
}

// Catches: a member name that climbs out of the unpack folder, names a
// drive or stream, a device (with or without extension), a hidden file, the
// archive's own INDEX or DATA, or a name over 15 characters, let through;
// plain names refused.
TEST(DealArchive, UnpackNameRules)
{
    for (const char *bad : {"..\\..\\x", "../x", "a\\b", "a/b", "c:x", "..", ".", ".hidden", "CON", "con.lin",
                            "NUL", "PRN.txt", "AUX", "COM1", "lpt9.x", "ABCDEFGHIJKLMNOP", "", "a.", "x:y", "INDEX", "data"})
        EXPECT_FALSE(deal_archive_member_name_ok(bad)) << bad;
    for (const char *good : {"O5", "5.O", "O12.CT", "ABCDEFGHIJKLMNO", "COM10", "CONSOLE", "data1"})
        EXPECT_TRUE(deal_archive_member_name_ok(good)) << good;
    for (const char *bad : {"..", "a/b", "a\\b", "C:", "x*", "", "CON", "set..x", "a\tb"})
        EXPECT_FALSE(deal_path_name_ok(bad, 63)) << bad;
    for (const char *good : {"Spring Teams", "set_1-2", "v1.2"})
        EXPECT_TRUE(deal_path_name_ok(good, 63)) << good;
    EXPECT_FALSE(deal_path_name_ok(std::string(64, 'a').c_str(), 63));
}

// Catches: a member named ..\..\x (or ../x) written outside the folder, one
// bad member stopping the others, members cut or run into each other, a
// failure reported as success, and a truncated INDEX unpacking garbage.
TEST(DealArchive, UnpackWritesOnlyInsideTheFolder)
{
    const std::string top = temp_folder();
    const std::string folder = join(top, "set");
#ifdef _WIN32
    CreateDirectoryA(folder.c_str(), nullptr);
#else
    mkdir(folder.c_str(), 0700);
#endif
    ArchiveBuilder a;
    a.add("O1", "deal one").add("..\\..\\x", "escaped").add("../x", "escaped").add("CON", "device")
        .add("5.o", "result").add("Last", "tail bytes");
    write_bytes(join(folder, "INDEX"), a.index);
    write_bytes(join(folder, "data"), a.data);
    DealArchiveUnpack done = deal_archive_unpack(join(folder, "INDEX").c_str(), folder.c_str());
    EXPECT_EQ(DEAL_ARCHIVE_BAD_MEMBER_NAME, done.fault);
    EXPECT_EQ(3, done.written);
    EXPECT_EQ(3, done.refused);
    EXPECT_EQ("..\\..\\x", done.first_refused);
    EXPECT_EQ("deal one", read_text(join(folder, "O1")));
    EXPECT_EQ("result", read_text(join(folder, "5.o")));
    EXPECT_EQ("tail bytes", read_text(join(folder, "Last")));
    EXPECT_FALSE(exists(join(top, "x")));
    EXPECT_FALSE(exists(join(folder, "..\\..\\x")));

    // A cut INDEX: the members whose end is known are unpacked, the one
    // before the cut is not (its end went with the cut), the fault is told.
    ArchiveBuilder b;
    b.add("A1", "aaa").add("B2", "bbb").add("C3", "ccc");
    Bytes cut(b.index.begin(), b.index.end() - 2);
    write_bytes(join(folder, "INDEX"), cut);
    write_bytes(join(folder, "data"), b.data);
    done = deal_archive_unpack(join(folder, "INDEX").c_str(), folder.c_str());
    EXPECT_EQ(DEAL_ARCHIVE_TRUNCATED, done.fault);
    EXPECT_EQ(1, done.written);
    EXPECT_EQ(1, done.refused);
    EXPECT_EQ("aaa", read_text(join(folder, "A1")));
    EXPECT_FALSE(exists(join(folder, "B2")));
    EXPECT_FALSE(exists(join(folder, "C3")));

    // No DATA file: nothing written, the fault told.
    remove(join(folder, "data").c_str());
    done = deal_archive_unpack(join(folder, "INDEX").c_str(), folder.c_str());
    EXPECT_EQ(DEAL_ARCHIVE_NO_DATA, done.fault);
    EXPECT_EQ(0, done.written);
}

// The result file. Expected values from the rules of bridge: an auction ends
// after three passes following a call or four passes; the declarer is the
// first of the contract side to name the strain; a passed-out board has no
// contract and no claim.
// Catches: the first byte taken as a header without 227, an empty first cell
// not moving the dealer, four passes not ending the auction, the declarer
// taken as the last bidder, doubling lost, the play running into the claim
// or a marker, and the claim read without its 222.
TEST(DealResultFile, AuctionPlayAndClaim)
{
    struct Case {
        const char *what;
        Bytes bytes;
        int dealer, rows, level, strain, doubling, declarer, cards, claim, calls;
    } cases[] = {
        // No header: the first byte is already an auction cell (0: West has
        // no call in row 1, North deals). 1C North, three passes.
        {"no header, first byte 0", ResultBuilder().bytes({0, 14, 1, 1, 1, 222, 22, 34, 222, 9, 0}).b,
         3, 2, 1, 4, 0, 3, 2, 9, 4},
        {"four passes", ResultBuilder().bytes({1, 1, 1, 1, 0, 0, 222}).b, 2, 1, 0, 0, 0, 0, 0, -1, 4},
        {"four passes, claim ignored", ResultBuilder().bytes({1, 1, 1, 1, 222, 222, 7, 0}).b,
         2, 1, 0, 0, 0, 0, 0, -1, 4},
        // West 1H, East raises to 4H: West, who named hearts first, declares.
        {"partner named it first", ResultBuilder().bytes({12, 1, 42, 1, 1, 1, 222, 222, 10, 0}).b,
         2, 2, 4, 2, 0, 2, 0, 10, 6},
        {"redoubled", ResultBuilder().bytes({0, 0, 0, 11, 2, 3, 1, 1, 1, 222}).b, 1, 3, 1, 1, 4, 1, 0, -1, 6},
        // The bytes between the auction's end and the 222 are passed over.
        {"padding to 222", ResultBuilder().bytes({10, 1, 1, 1, 0, 0, 0, 0, 222, 82, 222, 7, 0}).b,
         2, 1, 1, 0, 0, 2, 1, 7, 4},
        {"play ends at 231", ResultBuilder().bytes({10, 1, 1, 1, 222, 22, 23, 231, 24}).b, 2, 1, 1, 0, 0, 2, 2, -1, 4},
        {"play ends at a small byte", ResultBuilder().bytes({10, 1, 1, 1, 222, 22, 13, 24}).b,
         2, 1, 1, 0, 0, 2, 1, -1, 4},
        {"play ends at the file's end", ResultBuilder().bytes({10, 1, 1, 1, 222, 22, 94}).b,
         2, 1, 1, 0, 0, 2, 2, -1, 4},
        {"a non-card ends the play", ResultBuilder().bytes({10, 1, 1, 1, 222, 22, 35, 24}).b,
         2, 1, 1, 0, 0, 2, 1, -1, 4},
        {"incomplete auction", ResultBuilder().bytes({10, 1, 222, 22}).b, 2, 0, 0, 0, 0, 0, 1, -1, 2},
        {"empty", Bytes(), 0, 0, 0, 0, 0, 0, 0, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DealResultFile r = parse(c.bytes);
        EXPECT_EQ(c.dealer, r.dealer);
        EXPECT_EQ(c.rows, r.rows);
        EXPECT_EQ(c.rows > 0, r.complete);
        EXPECT_EQ(c.level, r.level);
        EXPECT_EQ(c.strain, r.strain);
        EXPECT_EQ(c.doubling, r.doubling);
        EXPECT_EQ(c.declarer, r.declarer);
        EXPECT_EQ(c.cards, r.card_count);
        EXPECT_EQ(c.claim, r.claim);
        EXPECT_EQ(c.calls, r.call_count);
        EXPECT_FALSE(r.has_header);
    }
    // 52 cards: the claim follows, with or without the 222.
    for (bool mark : {true, false}) {
        ResultBuilder b;
        b.bytes({0, 0, 0, 30, 1, 1, 1, 222});   // South 3NT
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                b.byte(suit * 20 + rank);
        if (mark)
            b.byte(222);
        b.bytes({9, 0});
        DealResultFile r = parse(b.b);
        EXPECT_EQ(52, r.card_count) << mark;
        EXPECT_EQ(94, r.cards[52]);
        EXPECT_EQ(22, r.cards[1]);
        EXPECT_EQ(9, r.claim) << mark;
        EXPECT_EQ(1, r.declarer);
    }
}

// Catches: a 12-character header string read on into the next one (or its
// 13th byte written past a 12-byte field), the rooms' names swapped, the
// extra strings after 126 taken as auction cells, and a header cut short
// read past the end of the bytes.
TEST(DealResultFile, HeaderStrings)
{
    ResultBuilder b;
    b.header({"Round One", "ABCDEFGHIJKL", "West W", "North N", "East E", "Closed", "s2", "w2", "n2",
              "TWELVECHARSX"});
    b.byte(126).text("extra one").text("extra two");
    b.bytes({0, 14, 1, 1, 1, 222, 42, 222, 8, 0});
    DealResultFile r = parse(b.b);
    EXPECT_TRUE(r.has_header);
    EXPECT_STREQ("Round One", r.titles[0]);
    EXPECT_STREQ("ABCDEFGHIJKL", r.names[0][1]);
    EXPECT_STREQ("West W", r.names[0][2]);
    EXPECT_STREQ("North N", r.names[0][3]);
    EXPECT_STREQ("East E", r.names[0][4]);
    EXPECT_STREQ("Closed", r.titles[1]);
    EXPECT_STREQ("s2", r.names[1][1]);
    EXPECT_STREQ("TWELVECHARSX", r.names[1][4]);
    EXPECT_EQ(3, r.dealer);
    EXPECT_EQ(4, r.call_count);
    EXPECT_EQ(1, r.card_count);
    EXPECT_EQ(8, r.claim);

    // Every cut of the file parses without reading past its end.
    for (size_t cut = 0; cut < b.b.size(); cut++) {
        Bytes part(b.b.begin(), b.b.begin() + (long)cut);
        DealResultFile p;
        deal_parse_result_file(part.data(), part.size(), &p);
        EXPECT_LE(p.cell_count, DEAL_RESULT_CELLS);
    }
}

// Catches: an auction of 40 cells without three closing passes read on into
// the play (or past row 10), and the 222 after a full grid taken as a card.
TEST(DealResultFile, FullGridStopsAtRowTen)
{
    // Twenty rising bids, each followed by one pass: never three passes.
    ResultBuilder b;
    for (int level = 1; level <= 4; level++)
        for (int strain = 0; strain <= 4; strain++)
            b.bytes({level * 10 + strain, 1});
    b.bytes({222, 22, 23, 222, 5, 0});
    DealResultFile r = parse(b.b);
    EXPECT_EQ(40, r.cell_count);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(2, r.card_count);
    EXPECT_EQ(5, r.claim);
}

} // namespace
