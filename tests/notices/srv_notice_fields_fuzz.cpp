// Fuzz target: the field readers of the server-state, club and picture
// messages, fed any bytes. Besides the sanitizers, it checks that every
// field comes back NUL-ended within its size and slots within their range.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/srv_notice_fields.h"

namespace {

void ended(const char *field, size_t size)
{
    if (!memchr(field, 0, size))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The readers may write a NUL one byte past the length, as the
    // dispatcher's frame allows.
    std::vector<char> m(data, data + size);
    m.push_back(0);
    const int length = (int)size;

    char lines[SRV_INFO_LINES][SRV_INFO_LINE_SIZE] = {};
    srv_read_info_lines(m.data(), length, 3, lines);
    for (auto &line : lines)
        ended(line, sizeof line);

    int slot = -1;
    char name[SRV_WEB_CARD_NAME_SIZE], text[SRV_WEB_CARD_TEXT_SIZE];
    if (srv_read_web_card(m.data(), length, &slot, name, text)) {
        if (slot < 0 || slot > 1)
            abort();
        ended(name, sizeof name);
        ended(text, sizeof text);
    }

    SrvClubEntry entry;
    if (srv_read_club_entry(m.data(), length, &entry)) {
        if (entry.list < 0 || entry.list > 1 || entry.number < 0 || entry.number > 99)
            abort();
        ended(entry.title, sizeof entry.title);
        ended(entry.name, sizeof entry.name);
    }
    int list, number, code;
    if (srv_read_club_removal(m.data(), length, &list, &number, &code) &&
        (list < 0 || list > 1 || number < 0 || number > 99))
        abort();
    char member[SRV_CLUB_MEMBER_SIZE];
    srv_read_club_member(m.data(), length, member);
    ended(member, sizeof member);

    SrvPictureFields picture;
    srv_read_picture_fields(m.data(), length, &picture);
    ended(picture.name, sizeof picture.name);
    ended(picture.file, sizeof picture.file);
    ended(picture.text, sizeof picture.text);

    int tag = 0;
    char tag1[SRV_TABLE_TAG_SIZE] = "", tag2[SRV_TABLE_TAG_SIZE] = "";
    srv_read_table_tags(m.data(), length, &tag, tag1, tag2);
    ended(tag1, sizeof tag1);
    ended(tag2, sizeof tag2);

    // The details reader writes NULs into its copy; it runs last.
    SrvClubDetails details;
    if (srv_read_club_details(m.data(), length, &details)) {
        const char *end = m.data() + m.size();
        for (const char *p : {details.name, details.text1, details.text2})
            if (p < m.data() || p >= end || !memchr(p, 0, (size_t)(end - p)))
                abort();
    }
    return 0;
}
