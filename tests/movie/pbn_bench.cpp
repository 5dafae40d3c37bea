// Benchmark (scripts/bench pbn): a PBN file of many boards, each with an
// auction, a play of 13 tricks and a comment, converted into a deal record,
// against only reading the same bytes from the file. Medians of 5 runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/pbn_import.h"

// A const at namespace scope is private to its file unless declared extern, so without that word
// the match writer could not link to this table. The stubs stand in for the table: one does
// nothing, two return empty text.
extern const MatchWriterWorld g_match_writer_world = {
    [] {},
    [](int, int) { return ""; },
    [] { return ""; },
};

namespace {

// Boards differ only in their number and comment, so the input grows evenly with the board count.
std::string board(int n)
{
    std::string t = "[Event \"Bench\"]\r\n[Board \"" + std::to_string(n) + "\"]\r\n";
    t += "[West \"w\"]\r\n[North \"n\"]\r\n[East \"e\"]\r\n[South \"s\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n";
    t += "[Deal \"N:AKT.QJ9.8765.432 QJ9.AKT.432.8765 8765.432.AKT.QJ9 432.8765.QJ9.AKT\"]\r\n";
    t += "[Declarer \"E\"]\r\n[Contract \"3NT\"]\r\n[Result \"9\"]\r\n{Board " + std::to_string(n) + ", a comment.}\r\n";
    t += "[Auction \"N\"]\r\nPass 1NT Pass 3NT\r\nPass Pass Pass\r\n[Play \"S\"]\r\n";
    // Thirteen tricks in columns South, West, North, East.
    const char *tricks[] = {"DA D9 D5 D2", "DK DJ D6 D3", "DT DQ D7 D4", "HA H8 H4 H2", "C2 CA CQ C7",
                            "CK CJ C8 C3", "CT C9 C6 C4", "S2 SA S5 SJ", "SK S6 S9 S3", "ST S7 SQ S4",
                            "H3 HQ HK H5", "H6 HJ HT H7", "H9 D8 C5 S8"};
    for (const char *trick : tricks)
        t += std::string(trick) + "\r\n";
    return t + "\r\n";
}

// Takes the vector by value, so sorting leaves the caller's order alone. Five runs give index 2,
// the third smallest; an empty vector would be read out of range.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Text that is no number becomes 0 and is raised to 1. A count whose file passes the
    // converter's 16 MB limit ends in the refusal message below.
    const int boards = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    std::string text;
    for (int n = 1; n <= boards; n++)
        text += board(n);
    const char *path = "pbn_bench.pbn";
    // Binary mode keeps each CR LF as written, so the file's length equals text.size().
    FILE *f = fopen(path, "wb");
    // Buffered bytes may fail to reach the disk only at the close, so its result counts too.
    if (!f || fwrite(text.data(), 1, text.size(), f) != text.size() || fclose(f) != 0) {
        fprintf(stderr, "the bench file could not be written\n");
        return 1;
    }
    auto read_file = [&] {
        std::string bytes(text.size(), 0);
        FILE *in = fopen(path, "rb");
        size_t n = in ? fread(&bytes[0], 1, bytes.size(), in) : 0;
        if (in)
            fclose(in);
        // Cuts the buffer to what was read; a failed open leaves it empty.
        bytes.resize(n);
        return bytes;
    };
    std::vector<double> reads, imports;
    size_t out_size = 0;
    int written = 0;
    for (int rep = 0; rep < 5; rep++) {
        auto t0 = std::chrono::steady_clock::now();
        std::string bytes = read_file();
        reads.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        t0 = std::chrono::steady_clock::now();
        bytes = read_file();
        // The match state outlives a conversion, so each run resets it first.
        lin_reset_match_defaults();
        PbnImport out;
        if (!pbn_import_text(bytes.data(), bytes.size(), out)) {
            fprintf(stderr, "the bench file was refused: %s\n", out.error.c_str());
            return 1;
        }
        // This time includes the second read, so a ratio of 1.0 would mean conversion cost
        // nothing: 2 ms read and 30 ms here print 15.0.
        imports.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        out_size = out.lin.size();
        written = out.boards;
    }
    remove(path);
    // Skipped boards would make the timing look better than it is, so a wrong count fails the run.
    if (written != boards) {
        fprintf(stderr, "%d boards written of %d\n", written, boards);
        return 1;
    }
    const double read = median(reads), import = median(imports);
    printf("pbn: %d boards, %zu bytes in, %zu bytes of deal record out\n", boards, text.size(), out_size);
    printf("read + convert:      %9.3f ms\n", import * 1e3);
    printf("floor, plain read:   %9.3f ms\n", read * 1e3);
    printf("ratio:               %9.1f\n", import / read);
    return 0;
}
