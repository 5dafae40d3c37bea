// The training product's deal lists, window-free.
#include "trainer/trainer_deal_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "movie/deal_archive.h"

namespace {

// Turns the file names of deals into a sorted list. Names come from INDEX bytes or from the
// caller, each extension becomes a numeric key, and the key alone or with a hand-type or result
// group gives the sort number. Parsing only collects names and positions; filtering, ordering and
// capping happen when the list is made. No state is kept between calls, and the user's status
// comes in through a callback.
bool digit(char c) { return c >= '0' && c <= '9'; }

bool same_letters(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (toupper((unsigned char)*a) != toupper((unsigned char)*b))
            return false;
    // The loop stops at the first NUL, so this holds only when both strings end together: "AB"
    // against "ABC" compares NUL with 'C' and fails.
    return *a == *b;
}

bool lin_extension(const char *ext)
{
    // The && stops at the first mismatch, so a short extension is not read past its NUL. Only the
    // start is compared, so LIN2 counts too.
    return toupper((unsigned char)ext[0]) == 'L' && toupper((unsigned char)ext[1]) == 'I'
           && toupper((unsigned char)ext[2]) == 'N';
}

// The addition that puts a result's group in its place: unplayed first, then
// incorrect, incomplete and correct.
int result_rank(int status)
{
    switch (status) {
    case 3: return 1;
    case 0: return 2;
    case 2: return 3;
    default: return 4;
    }
}

} // namespace

int trainer_deal_key(const char *ext)
{
    if (!ext || !ext[0] || lin_extension(ext))
        return -1;
    // Only the series letter is folded to upper case: c7 gives 3007, but an a or b in second place
    // is refused.
    const char letter = (char)toupper((unsigned char)ext[0]);
    if (letter < 'A' || letter > 'Z')
        return -1;
    const int series = letter == 'M' ? 0 : letter - 64;
    int number;
    // C5 and C05 both give 3005, so two files may share a key.
    if (digit(ext[1]) && !ext[2])
        number = ext[1] - '0';
    else if (digit(ext[1]) && digit(ext[2]) && !ext[3])
        number = 10 * (ext[1] - '0') + (ext[2] - '0');
    else if ((ext[1] == 'A' || ext[1] == 'B') && digit(ext[2]) && !ext[3])
        number = (ext[1] == 'A' ? 100 : 110) + (ext[2] - '0');
    else
        return -1;
    return series * 1000 + number;
}

void trainer_deal_list_text(int key, char *out, size_t size)
{
    const int series = key / 1000;
    snprintf(out, size, "%c-%i", series == 0 ? 'M' : (char)(series + 64), key % 1000);
}

std::string trainer_deal_extension_of_text(const char *text)
{
    std::string ext;
    if (!text || !text[0] || !text[1] || !text[2])
        return ext;
    ext += text[0];
    // Three digits after the dash mean 100 or more: C-115 takes B from the middle 1 and gives CB5.
    // C-12 ends before text[4] and takes the other branch.
    if (text[2] == '1' && text[3] && text[4]) {
        ext += text[3] == '0' ? 'A' : 'B';
        ext += text[4];
    } else {
        ext += text[2];
        if (text[3])
            ext += text[3];
    }
    return ext;
}

int trainer_parse_deal_index(const unsigned char *bytes, size_t length, std::vector<TrainerDealSource> *out)
{
    size_t at = 0;
    while (at < length) {
        if (bytes[at] >= 128)
            return TRAINER_INDEX_OK;
        std::string name;
        while (at < length && bytes[at] != 0) {
            if (bytes[at] >= 128)
                return TRAINER_INDEX_OK;   // a name byte of 128 or more ends the list
            // Tested before the byte is added, so 15 bytes pass and a sixteenth that is not NUL
            // fails.
            if (name.size() >= TRAINER_DEAL_NAME_MAX)
                return TRAINER_INDEX_NAME_LONG;
            name += (char)bytes[at++];
        }
        if (at + 4 > length)
            return TRAINER_INDEX_TRUNCATED;   // no NUL, or not all three position bytes
        at++;
        TrainerDealSource source;
        source.name = name;
        // Position bytes 1, 2, 3 give 10203.
        source.pos = bytes[at] * 10000L + bytes[at + 1] * 100L + bytes[at + 2];
        at += 3;
        if (!deal_archive_member_name_ok(name.c_str()))
            return TRAINER_INDEX_BAD_NAME;
        out->push_back(source);
    }
    return TRAINER_INDEX_OK;
}

std::string trainer_deal_base_name(const std::string &name)
{
    // Without a '.' find gives npos, and substr then returns the whole name.
    return name.substr(0, name.find('.'));
}

std::string trainer_deal_type_code(const std::string &name)
{
    std::string code;
    for (size_t i = 0; i < name.size() && i < 6 && !digit(name[i]) && name[i] != '.'; i++)
        code += name[i];
    return code;
}

TrainerDealList trainer_make_deal_list(const std::vector<TrainerDealSource> &names, int sort_mode,
                                       const std::function<int(const std::string &base)> &status_of,
                                       const char (*codes)[6], int last_type)
{
    struct Sorted {
        long long order;
        TrainerDealEntry entry;
    };
    std::vector<Sorted> all;
    for (const TrainerDealSource &source : names) {
        const size_t dot = source.name.rfind('.');
        if (dot == std::string::npos || dot == 0)
            continue;
        // Every extension of the name: one beginning with LIN leaves it out.
        bool lin = false;
        for (size_t p = source.name.find('.'); p != std::string::npos; p = source.name.find('.', p + 1))
            lin = lin || lin_extension(source.name.c_str() + p + 1);
        const int key = trainer_deal_key(source.name.c_str() + dot + 1);
        if (lin || key < 0)
            continue;
        TrainerDealEntry entry;
        entry.key = key;
        entry.file = source.name;
        entry.pos = source.pos;
        // An empty status_of, like a status outside 0..3, counts as unplayed.
        entry.status = status_of ? status_of(trainer_deal_base_name(source.name)) : 3;
        if (entry.status < 0 || entry.status > 3)
            entry.status = 3;
        long long order = key;
        if (sort_mode == TRAINER_SORT_BY_HAND_TYPE) {
            const std::string code = trainer_deal_type_code(source.name);
            int type = -1;
            // The first matching code wins. Null codes leave type at -1, so this order then drops
            // every name.
            for (int t = 0; codes && t <= last_type && t < 50 && type < 0; t++)
                if (codes[t][0] && same_letters(codes[t], code.c_str()))
                    type = t;
            if (type < 0)
                continue;
            entry.group = type;
            // The largest key is 26119 (ZB9), below 100000, so the group outweighs the key: type 2
            // with key 3007 sorts as 203007.
            order += type * 100000LL;
        } else if (sort_mode == TRAINER_SORT_BY_RESULT) {
            order += result_rank(entry.status) * 100000LL;
        }
        trainer_deal_list_text(key, entry.text, sizeof entry.text);
        all.push_back({order, entry});
    }
    std::stable_sort(all.begin(), all.end(), [](const Sorted &a, const Sorted &b) {
        return a.order != b.order ? a.order < b.order : a.entry.file < b.entry.file;
    });
    TrainerDealList list;
    // Counted before the cap, so a caller can tell that deals were cut off.
    list.found = (int)all.size();
    for (size_t i = 0; i < all.size() && i < (size_t)TRAINER_DEALS; i++)
        list.entries.push_back(all[i].entry);
    return list;
}

int trainer_find_deal(const TrainerDealList &list, int key)
{
    // With equal keys the first entry in list order is returned.
    for (size_t i = 0; i < list.entries.size(); i++)
        if (list.entries[i].key == key)
            return (int)i;
    return -1;
}

bool trainer_user_id_ok(const char *id)
{
    if (!id)
        return false;
    size_t n = 0;
    // The length test comes first, so a fourth character is refused whatever it is. Bytes of 128
    // and more are refused even where the locale calls them letters.
    for (; id[n]; n++)
        if (n >= 3 || !isalnum((unsigned char)id[n]) || (unsigned char)id[n] >= 128)
            return false;
    return n >= 1;
}
