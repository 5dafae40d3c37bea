// Fuzz driver: arbitrary bytes as a deal archive's INDEX (parsed, and an
// item of the input's choice looked up) and as a result file. The first
// byte chooses the item's length; the bytes after the item are the INDEX and
// the result file alike.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "movie/deal_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    size_t item_len = data[0] % 20;
    if (item_len > size - 1)
        item_len = size - 1;
    const std::string item(reinterpret_cast<const char *>(data + 1), item_len);
    // Copied to a buffer of exactly their length, so a read past it is seen.
    const std::vector<unsigned char> bytes(data + 1 + item_len, data + size);

    std::vector<DealArchiveEntry> entries;
    deal_archive_parse_index(bytes.data(), bytes.size(), &entries);
    DealArchiveMember member = deal_archive_find_bytes(bytes.data(), bytes.size(), item.c_str());
    long length = 0;
    if (member.fault == DEAL_ARCHIVE_OK)
        deal_archive_member_span(member.pos, member.end, (long)bytes.size(), &length);
    for (const DealArchiveEntry &entry : entries)
        deal_archive_member_name_ok(entry.name.c_str());

    DealResultFile result;
    deal_parse_result_file(bytes.data(), bytes.size(), &result);
    if (result.cell_count > DEAL_RESULT_CELLS || result.card_count > DEAL_RESULT_CARDS ||
        result.call_count > result.cell_count || strlen(result.names[1][4]) > DEAL_RESULT_STRING_MAX)
        __builtin_trap();
    return 0;
}
