// Fuzz driver of the deal-file readers: the "lastfile" record, a binary hand
// file, a document's name and path, the bounded movie read and the online
// movie upload, all from the same bytes. Besides the sanitizers it checks
// each reader's promises and that the "lastfile" writers read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "movie/deal_open.h"

namespace {

void check_last_file(const uint8_t *data, size_t size)
{
    DealLastFile last;
    if (deal_parse_last_file(data, size, &last)) {
        size_t n = strnlen(last.name, sizeof last.name);
        if (n >= sizeof last.name || last.form < DEAL_LAST_BOOK || last.form > DEAL_LAST_CONTEST)
            abort();
    }
    if (size < 8)
        return;
    // The writers' records read back to what was written.
    std::string path((const char *)data + 8, size - 8);
    path = path.substr(0, strnlen(path.c_str(), path.size()));
    int first = data[0], current = data[1];
    std::string bytes = deal_last_file_match_bytes(path.c_str(), first, current);
    if (!deal_parse_last_file((const unsigned char *)bytes.data(), bytes.size(), &last) ||
        last.form != DEAL_LAST_MATCH || last.first_board != first ||
        last.current_board != current || path.compare(0, DEAL_LAST_NAME_MAX - 1, last.name) != 0)
        abort();
    // Questions stored in one byte: up to 245.
    int chapter = data[2], page = data[3] * 7 - 1, question = data[4] % 200 - 1;
    int position = data[5] * 100 + data[6] % 100;
    bytes = deal_last_file_book_bytes(path.c_str(), chapter, page, question, position);
    if (!deal_parse_last_file((const unsigned char *)bytes.data(), bytes.size(), &last) ||
        last.form != DEAL_LAST_BOOK || last.chapter != chapter || last.page != page ||
        last.question != question || last.position != position)
        abort();
}

void check_binary_hand(const uint8_t *data, size_t size)
{
    int owners[5][15];
    memset(owners, 0xff, sizeof owners);
    if (!deal_parse_binary_hand(data, size, owners))
        return;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            if (owners[suit][rank] < 0 || owners[suit][rank] > 4)
                abort();
}

void check_names(const uint8_t *data, size_t size)
{
    std::string path((const char *)data, size);
    const char *p = path.c_str();
    int kind = deal_kind_from_name(p, 0);
    if (kind < DEAL_NAME_CONTEST || kind > DEAL_NAME_BY_FIRST_BYTE)
        abort();
    if (deal_kind_from_name(p, 1) == DEAL_NAME_BY_FIRST_BYTE)
        abort(); // text in memory is always a movie or a contest
    for (int mode = 0; mode < 4; mode++) {
        DealNameInfo info;
        deal_parse_file_name(p, mode & 1, mode & 2, &info);
        if (strnlen(info.file_code, sizeof info.file_code) >= sizeof info.file_code ||
            strnlen(info.file_name, sizeof info.file_name) >= sizeof info.file_name ||
            info.chapter < 0 || info.chapter > 9 || info.problem_number < 0 ||
            info.problem_number > 119)
            abort();
    }
    int boards = deal_count_boards(p);
    if (boards < 0 || (size_t)boards > size / 3)
        abort();
}

void check_read_and_upload(const uint8_t *data, size_t size)
{
    static char upload[DEAL_UPLOAD_MAX + 16];
    size_t out_size = size ? 3 + data[0] * 50 : sizeof upload;
    if (out_size > sizeof upload)
        out_size = sizeof upload;
    int n = deal_build_movie_upload(data, size, upload, out_size);
    if (n < 2 || (size_t)n >= out_size || n >= DEAL_UPLOAD_MAX || upload[n] != 0 ||
        upload[0] != 18 || upload[1] != 2 || memcmp(upload + 2, data, (size_t)n - 2) != 0)
        abort();
    if (memchr(upload + 2, 0, (size_t)n - 2))
        abort(); // the upload stops at the file's first NUL

    FILE *f = fmemopen((void *)data, size ? size : 1, "rb");
    if (!f || size == 0) {
        if (f)
            fclose(f);
        return;
    }
    char buf[64];
    long end = data[0] % 3 == 0 ? -1 : data[0] % 40;
    int got = deal_read_movie_text(f, buf, (int)sizeof buf, end);
    fclose(f);
    if (got < 0 || got >= (int)sizeof buf || buf[got] != 0 || strlen(buf) != (size_t)got ||
        (end >= 0 && got > end))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check_last_file(data, size);
    check_binary_hand(data, size);
    check_names(data, size);
    check_read_and_upload(data, size);
    return 0;
}
