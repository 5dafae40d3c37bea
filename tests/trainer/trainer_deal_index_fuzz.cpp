// Arbitrary bytes as a training level's INDEX and as play-line and
// hand-type files (scripts/fuzz trainer_deal_index_fuzz): every read stays
// inside the bytes, and every name the list keeps may become a file name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "movie/deal_archive.h"
#include "movie/deal_play_line_bytes.h"
#include "trainer/trainer_deal_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<TrainerDealSource> names;
    trainer_parse_deal_index(data, size, &names);
    for (const TrainerDealSource &n : names)
        if (!deal_archive_member_name_ok(n.name.c_str()) || n.pos < 0 || n.pos > 255 * 10101)
            abort();
    static const char codes[2][6] = {"SQZ", "ENDPL"};
    for (int mode = 0; mode < 3; mode++) {
        const TrainerDealList list = trainer_make_deal_list(
            names, mode, [size](const std::string &base) { return (int)((base.size() + size) % 5); }, codes, 1);
        if (list.entries.size() > (size_t)TRAINER_DEALS)
            abort();
        for (const TrainerDealEntry &e : list.entries)
            if (e.status < 0 || e.status > 3 || e.key < 0)
                abort();
    }
    int cards[53];
    const int count = deal_parse_play_line(data, size, cards);
    if (count < 0 || count > 52)
        abort();
    char type_codes[HAND_TYPES_MAX][HAND_TYPE_CODE_SIZE];
    char titles[HAND_TYPES_MAX][HAND_TYPE_TITLE_SIZE];
    const int last = deal_parse_hand_types(data, size, type_codes, titles);
    if (last < -1 || last >= HAND_TYPES_MAX)
        abort();
    return 0;
}
