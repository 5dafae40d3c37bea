// The deal archive (INDEX and DATA) and the result files of hand-record sets.
#include "movie/deal_archive.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "core/util_safety.h"

namespace {

// Closes a FILE when it goes out of scope; one owner each.
struct File {
    FILE *f;
    explicit File(FILE *file) : f(file) {}
    ~File()
    {
        if (f)
            fclose(f);
    }
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    // Closes now; false when the close reports a failed write.
    bool close()
    {
        // A File that holds nothing closes as true, so a caller has to test f itself to learn of a
        // failed open. Clearing f afterwards keeps the destructor from closing twice.
        bool ok = f == nullptr || fclose(f) == 0;
        f = nullptr;
        return ok;
    }
};

// Reads at most limit bytes of the file at path; false without the file.
bool read_file(const char *path, size_t limit, std::vector<unsigned char> *out)
{
    out->clear();
    File file(fopen(path, "rb"));
    if (!file.f)
        return false;
    unsigned char chunk[4096];
    size_t n;
    // The last chunk is trimmed so out never grows past limit. A longer file is cut there and
    // still gives true.
    while (out->size() < limit && (n = fread(chunk, 1, sizeof chunk, file.f)) > 0)
        out->insert(out->end(), chunk, chunk + (n < limit - out->size() ? n : limit - out->size()));
    return true;
}

// The size of an open file, -1 when it cannot be told.
long file_size(FILE *f)
{
    // The position is left at the end of the file, so a caller must seek before it reads.
    if (fseek(f, 0, SEEK_END) != 0)
        return -1;
    long size = ftell(f);
    return size;
}

std::string upper(const std::string &text)
{
    std::string out(text);
    // toupper is defined only for unsigned char values and EOF, hence the cast for characters
    // above 127.
    for (char &c : out)
        c = (char)toupper((unsigned char)c);
    return out;
}

// Columns of the result file's grid are West, North, East, South.
int column_seat(int column) { return (column + 1) % 4 + 1; }
// Seats run South 1, West 2, North 3, East 4, so partners share a parity. Column 3 gives (3 + 1) %
// 4 + 1 = 1, South.
int side_of(int seat) { return seat % 2; }   // 1 North-South, 0 East-West

// Accepts 1 to 3 and the bids 10 to 74 whose last digit is 0 to 4. So 74 passes, while 75, 80 and
// 4 to 9 do not.
bool is_call(int code)
{
    if (code >= 1 && code <= 3)
        return true;
    return code / 10 >= 1 && code / 10 <= 7 && code % 10 <= 4;
}

} // namespace

const char *deal_archive_fault_text(int fault)
{
    switch (fault) {
    case DEAL_ARCHIVE_OK: return "";
    case DEAL_ARCHIVE_NO_INDEX: return "no INDEX file";
    case DEAL_ARCHIVE_NOT_LISTED: return "not listed in INDEX";
    case DEAL_ARCHIVE_TRUNCATED: return "INDEX ends inside an entry";
    case DEAL_ARCHIVE_NAME_LONG: return "a name longer than 15 characters";
    case DEAL_ARCHIVE_NO_DATA: return "no DATA file";
    case DEAL_ARCHIVE_OFFSET_PAST_DATA: return "a member lies past the end of DATA";
    case DEAL_ARCHIVE_OFFSETS_BACKWARD: return "a member ends before it starts";
    case DEAL_ARCHIVE_BAD_MEMBER_NAME: return "a member name that would leave the folder";
    case DEAL_ARCHIVE_WRITE_FAILED: return "a member file could not be written";
    case DEAL_ARCHIVE_MEMBER_TOO_BIG: return "a member too big to unpack";
    // Values outside the enumeration get words too, so the result is never null.
    default: return "unknown fault";
    }
}

int deal_archive_parse_index(const unsigned char *bytes, size_t length, std::vector<DealArchiveEntry> *entries)
{
    entries->clear();
    size_t i = 0;
    while (i < length) {
        const void *nul = memchr(bytes + i, 0, length - i);
        if (!nul)
            return DEAL_ARCHIVE_TRUNCATED;
        size_t name_end = (size_t)((const unsigned char *)nul - bytes);
        // name_end lies below length, so the subtraction cannot wrap around.
        if (length - (name_end + 1) < 3)
            return DEAL_ARCHIVE_TRUNCATED;
        DealArchiveEntry entry;
        entry.name.assign((const char *)bytes + i, name_end - i);
        const unsigned char *b = bytes + name_end + 1;
        // Each byte counts as a base-100 digit but may go up to 255: bytes 1, 2, 3 give 10203. The
        // largest offset is 2575755, so a stored offset can never equal DEAL_ARCHIVE_LAST_END.
        entry.offset = (long)b[0] * 10000 + (long)b[1] * 100 + (long)b[2];
        // Entries with overlong or empty names are kept as well, because their offsets mark where
        // the member before them ends.
        entries->push_back(std::move(entry));
        // Steps over the NUL and the three offset bytes.
        i = name_end + 4;
    }
    return DEAL_ARCHIVE_OK;
}

std::string deal_archive_item_key(const char *item)
{
    // The cut to 99 characters comes before the dot is removed, and only one dot goes: "a.lin."
    // becomes "A.LIN". A null item gives an empty key.
    std::string key(item ? item : "", item ? strnlen(item, DEAL_ARCHIVE_ITEM_SIZE - 1) : 0);
    if (!key.empty() && key.back() == '.')
        key.pop_back();
    return upper(key);
}

DealArchiveMember deal_archive_find(const std::vector<DealArchiveEntry> &entries, const char *item)
{
    DealArchiveMember member;
    const std::string key = deal_archive_item_key(item);
    // An empty key leaves the default fault, DEAL_ARCHIVE_NOT_LISTED, even if an entry has an
    // empty name.
    if (key.empty())
        return member;
    if (key.size() > DEAL_ARCHIVE_NAME_MAX) {
        member.fault = DEAL_ARCHIVE_NAME_LONG;
        return member;
    }
    for (size_t k = 0; k < entries.size(); k++) {
        if (entries[k].name.size() > DEAL_ARCHIVE_NAME_MAX || upper(entries[k].name) != key)
            continue;
        member.pos = entries[k].offset;
        // The next entry's offset is taken as it stands, even if it is smaller than this one.
        // deal_archive_member_span is what catches that.
        member.end = k + 1 < entries.size() ? entries[k + 1].offset : (long)DEAL_ARCHIVE_LAST_END;
        member.fault = DEAL_ARCHIVE_OK;
        return member;
    }
    return member;
}

DealArchiveMember deal_archive_find_bytes(const unsigned char *bytes, size_t length, const char *item)
{
    std::vector<DealArchiveEntry> entries;
    if (deal_archive_parse_index(bytes, length, &entries) != DEAL_ARCHIVE_OK) {
        // The member's end may lie in the lost part: nothing of it is trusted.
        DealArchiveMember member;
        member.fault = DEAL_ARCHIVE_TRUNCATED;
        return member;
    }
    return deal_archive_find(entries, item);
}

DealArchiveMember deal_archive_find_file(const char *index_path, const char *item)
{
    std::vector<unsigned char> bytes;
    if (!read_file(index_path, DEAL_ARCHIVE_INDEX_LIMIT, &bytes)) {
        DealArchiveMember member;
        member.fault = DEAL_ARCHIVE_NO_INDEX;
        return member;
    }
    return deal_archive_find_bytes(bytes.data(), bytes.size(), item);
}

int deal_archive_member_span(long pos, long end, long data_size, long *length)
{
    *length = 0;
    // A start equal to data_size is allowed and can only give an empty member. A size of -1 from
    // file_size, or the pos of -1 of a member not found, ends here too.
    if (pos < 0 || data_size < 0 || pos > data_size)
        return DEAL_ARCHIVE_OFFSET_PAST_DATA;
    // With data_size 250, pos 100 and the last-member mark, stop is 250 and the length 150.
    const long stop = end == DEAL_ARCHIVE_LAST_END ? data_size : end;
    if (stop > data_size)
        return DEAL_ARCHIVE_OFFSET_PAST_DATA;
    if (stop < pos)
        return DEAL_ARCHIVE_OFFSETS_BACKWARD;
    *length = stop - pos;
    return DEAL_ARCHIVE_OK;
}

int deal_archive_read_member(const char *data_path, long pos, long end, size_t limit,
                             std::vector<unsigned char> *out)
{
    out->clear();
    File data(fopen(data_path, "rb"));
    if (!data.f)
        return DEAL_ARCHIVE_NO_DATA;
    long length = 0;
    int fault = deal_archive_member_span(pos, end, file_size(data.f), &length);
    if (fault != DEAL_ARCHIVE_OK)
        return fault;
    // The span check has made length non-negative, so the cast keeps its value.
    if ((unsigned long)length > limit)
        return DEAL_ARCHIVE_MEMBER_TOO_BIG;
    out->resize((size_t)length);
    // The seek is needed because file_size left the position at the end. A short read empties out,
    // so no caller sees part of a member.
    if (fseek(data.f, pos, SEEK_SET) != 0 || fread(out->data(), 1, out->size(), data.f) != out->size()) {
        out->clear();
        return DEAL_ARCHIVE_OFFSET_PAST_DATA;
    }
    return DEAL_ARCHIVE_OK;
}

bool deal_archive_member_name_ok(const char *name)
{
    // The null test has to stand first, since the tests after it read the name.
    if (!name || name[0] == '.' || !util_is_plain_file_name(name, DEAL_ARCHIVE_NAME_MAX))
        return false;
    // Unpacked beside the archive, a member of that name would overwrite it.
    const std::string key = upper(name);
    return key != "INDEX" && key != "DATA";
}

bool deal_archive_join(char *out, size_t size, const char *folder, const char *name)
{
#ifdef _WIN32
    const char sep = '\\';
#else
    const char sep = '/';
#endif
    if (!out || size == 0)
        return false;
    // Without a folder the name stands alone and so is relative to the current directory.
    int n = folder && folder[0] ? snprintf(out, size, "%s%c%s", folder, sep, name)
                                : snprintf(out, size, "%s", name);
    // snprintf returns the length it wanted to write, so n equal to size already means a lost
    // character: a buffer of 600 holds 599 and the NUL. Clearing out keeps a shortened path from
    // being used.
    if (n < 0 || (size_t)n >= size) {
        out[0] = 0;
        return false;
    }
    return true;
}

DealArchiveUnpack deal_archive_unpack(const char *index_path, const char *folder)
{
    DealArchiveUnpack result;
    // Keeps the first fault only, while the count and the first name follow every refusal. A fault
    // set before the loop, such as a truncated INDEX, therefore stays the one reported.
    auto refuse = [&result](const DealArchiveEntry &entry, int fault) {
        if (result.fault == DEAL_ARCHIVE_OK)
            result.fault = fault;
        if (result.refused++ == 0)
            result.first_refused = entry.name;
    };
    std::vector<unsigned char> bytes;
    if (!read_file(index_path, DEAL_ARCHIVE_INDEX_LIMIT, &bytes)) {
        result.fault = DEAL_ARCHIVE_NO_INDEX;
        return result;
    }
    std::vector<DealArchiveEntry> entries;
    const int parsed = deal_archive_parse_index(bytes.data(), bytes.size(), &entries);
    // A truncated INDEX does not stop the work: the entries before the cut are still unpacked
    // below.
    result.fault = parsed;
    char data_path[600];
    if (!deal_archive_join(data_path, sizeof data_path, folder, "data")) {
        result.fault = DEAL_ARCHIVE_NO_DATA;
        return result;
    }
    File data(fopen(data_path, "rb"));
    if (!data.f) {
        result.fault = DEAL_ARCHIVE_NO_DATA;
        return result;
    }
    // Should the size be unknown (-1), the span check refuses each member that gets that far.
    const long data_size = file_size(data.f);
    for (size_t k = 0; k < entries.size(); k++) {
        const DealArchiveEntry &entry = entries[k];
        const long end = k + 1 < entries.size() ? entries[k + 1].offset : (long)DEAL_ARCHIVE_LAST_END;
        // Before a cut entry the last whole member's end was lost with it.
        if (k + 1 == entries.size() && parsed != DEAL_ARCHIVE_OK) {
            refuse(entry, parsed);
            continue;
        }
        if (!deal_archive_member_name_ok(entry.name.c_str())) {
            // The name check answers only yes or no, so the length is looked at again to pick the
            // fault.
            refuse(entry, entry.name.size() > DEAL_ARCHIVE_NAME_MAX ? DEAL_ARCHIVE_NAME_LONG
                                                                  : DEAL_ARCHIVE_BAD_MEMBER_NAME);
            continue;
        }
        long length = 0;
        int fault = deal_archive_member_span(entry.offset, end, data_size, &length);
        // Offsets reach 2575755 at most, so only the last member, which runs to the end of DATA,
        // can exceed this limit of 16777216 bytes.
        if (fault == DEAL_ARCHIVE_OK && length > DEAL_ARCHIVE_MEMBER_LIMIT)
            fault = DEAL_ARCHIVE_MEMBER_TOO_BIG;
        // From here each step runs only while fault is still OK. The first failure skips the rest
        // and is refused once at the end of the loop.
        std::vector<unsigned char> member((size_t)(fault == DEAL_ARCHIVE_OK ? length : 0));
        if (fault == DEAL_ARCHIVE_OK &&
            (fseek(data.f, entry.offset, SEEK_SET) != 0 ||
             fread(member.data(), 1, member.size(), data.f) != member.size()))
            fault = DEAL_ARCHIVE_OFFSET_PAST_DATA;
        char path[600];
        if (fault == DEAL_ARCHIVE_OK && !deal_archive_join(path, sizeof path, folder, entry.name.c_str()))
            fault = DEAL_ARCHIVE_WRITE_FAILED;
        if (fault == DEAL_ARCHIVE_OK) {
            File out(fopen(path, "wb"));
            bool ok = out.f && fwrite(member.data(), 1, member.size(), out.f) == member.size();
            // close() stands first so that it runs even after a failed write. Buffered bytes may
            // fail only at this point, and Windows does not delete a file that is still open.
            ok = out.close() && ok;
            if (!ok) {
                remove(path);   // no half-written member stays behind
                fault = DEAL_ARCHIVE_WRITE_FAILED;
            }
        }
        if (fault != DEAL_ARCHIVE_OK)
            refuse(entry, fault);
        else
            result.written++;
    }
    return result;
}

bool deal_path_name_ok(const char *name, size_t max_len)
{
    if (!name)
        return false;
    // Looking one character past the limit is enough to tell a name that is too long, without
    // reading all of it.
    const size_t n = strnlen(name, max_len + 1);
    if (n == 0 || n > max_len)
        return false;
    for (size_t i = 0; i < n; i++) {
        // The test for c < 128 keeps the locale from letting accented letters through isalnum.
        const unsigned char c = (unsigned char)name[i];
        if (!(c < 128 && (isalnum(c) || c == ' ' || c == '_' || c == '-' || c == '.')))
            return false;
    }
    if (strstr(name, "..") || name[0] == ' ' || name[0] == '.' || name[n - 1] == ' ' || name[n - 1] == '.')
        return false;
    return util_is_plain_file_name(name, max_len);
}

int deal_parse_result_file(const unsigned char *bytes, size_t length, DealResultFile *out)
{
    *out = DealResultFile{};
    if (!bytes || length == 0)
        return 0;
    size_t pos = 0;
    // A header string: up to 12 characters ended by NUL; one of exactly 12
    // characters has no NUL.
    auto read_string = [&](char *dest) {
        // At 12 characters the loop stops without looking for a NUL, so the next string starts at
        // the very next byte. A null dest passes over a string without storing it.
        int n = 0;
        while (n < DEAL_RESULT_STRING_MAX && pos < length) {
            unsigned char c = bytes[pos++];
            if (c == 0)
                break;
            if (dest)
                dest[n] = (char)c;
            n++;
        }
        if (dest)
            dest[n] = 0;
    };
    if (bytes[0] == DEAL_RESULT_HEADER_MARK) {
        out->has_header = true;
        pos = 1;
        // Ten strings in file order: for each room the title, then South, West, North and East.
        for (int room = 0; room < 2; room++) {
            read_string(out->titles[room]);
            for (int seat = 1; seat <= 4; seat++)
                read_string(out->names[room][seat]);
        }
        // The mark brings two further strings, which are read only to move pos past them.
        if (pos < length && bytes[pos] == DEAL_RESULT_EXTRA_MARK) {
            pos++;
            read_string(nullptr);
            read_string(nullptr);
        }
    }

    // The auction, cell by cell.
    int phase = -1, last_bid = 0;
    bool hit_end_mark = false;
    while (out->cell_count < DEAL_RESULT_CELLS && pos < length) {
        const int b = bytes[pos];
        // The mark is left unread here and stepped over after the loop.
        if (b == DEAL_RESULT_END_MARK) {
            hit_end_mark = true;
            break;
        }
        pos++;
        const int cell = out->cell_count++;
        // A byte that is no call still takes up its cell, so the columns after it keep their
        // seats.
        const int code = is_call(b) ? b : 0;
        out->cells[cell] = code;
        if (code == 0)
            continue;
        const int seat = column_seat(cell % 4);
        if (!out->dealer)
            out->dealer = seat;
        out->calls[out->call_count++] = code;
        if (code == 1) {
            // phase starts at -1, so four opening passes are needed to reach 3. Any other call
            // sets it to 0, and three passes then end the auction.
            if (++phase == 3) {
                out->complete = true;
                // A last pass in cell 8 gives 8 / 4 + 1 = 3, the third row.
                out->rows = cell / 4 + 1;
                break;
            }
        } else if (code == 2 || code == 3) {
            phase = 0;
            out->doubling = code == 2 ? 2 : 4;
        } else {
            phase = 0;
            // A new bid cancels an earlier double or redouble; a pass leaves it standing.
            out->doubling = 0;
            last_bid = code;
            out->last_bidder = seat;
        }
    }
    if (out->complete) {
        // What stands between the auction and its end mark is passed over.
        while (pos < length && bytes[pos] != DEAL_RESULT_END_MARK)
            pos++;
        // Without an end mark pos has reached length, and neither cards nor a claim are read.
        if (pos < length)
            pos++;
    } else if (hit_end_mark || (out->cell_count == DEAL_RESULT_CELLS && pos < length &&
                                bytes[pos] == DEAL_RESULT_END_MARK)) {
        // Steps over the end mark of an unfinished auction, so that the play is read from the byte
        // after it.
        pos++;
    }
    if (out->complete && last_bid) {
        // A last bid of 34 gives level 3 and strain 4.
        out->level = last_bid / 10;
        out->strain = last_bid % 10;
        // The declarer: the first of the last bidder's side to name the strain.
        for (int cell = 0; cell < out->cell_count; cell++) {
            // If South bids 14 in cell 3 and North ends with 34 in cell 5, South is declarer,
            // having named strain 4 first. The last bid itself matches, so a declarer is always
            // found.
            const int code = out->cells[cell], seat = column_seat(cell % 4);
            if (code >= 10 && code % 10 == out->strain && side_of(seat) == side_of(out->last_bidder)) {
                out->declarer = seat;
                break;
            }
        }
    } else {
        // A board passed out has no doubling, while an unfinished auction keeps the one reached so
        // far.
        out->doubling = out->complete ? 0 : out->doubling;
    }

    // The play: cards until a byte that is no card.
    while (out->card_count < DEAL_RESULT_CARDS && pos < length && deal_result_is_card(bytes[pos]))
        out->cards[++out->card_count] = bytes[pos++];
    // Card codes lie between 22 and 94, so neither the end mark 222 nor a claim of 0 to 13 is
    // taken for a card. A claim needs the end mark before it, unless all 52 cards were played.
    bool claim_follows = false;
    if (pos < length && bytes[pos] == DEAL_RESULT_END_MARK) {
        pos++;
        claim_follows = true;
    } else if (out->card_count == DEAL_RESULT_CARDS) {
        claim_follows = true;
    }
    if (claim_follows && pos < length && bytes[pos] <= 13)
        out->claim = bytes[pos];
    // A board passed out has no claim.
    if (out->complete && out->level == 0)
        out->claim = -1;
    return 1;
}
