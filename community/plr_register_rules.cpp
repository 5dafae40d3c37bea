// The member profile dialog's rules (plr_register_rules.h).
#include "community/plr_register_rules.h"

#include <cstdio>
#include <cstring>

#include "core/util_safety.h"

// Judges and shapes the entries of the member profile dialog without a window and keeps no state
// between calls. plr_check_new_name trims the name and gives a result, which the caller hands on
// in PlrMemberFields so that plr_member_check can report the first failure. plr_account_block
// turns an entry into text in which a byte 1 leads each field.
const char *const g_plr_level_names[PLR_LEVEL_COUNT] = {
    "Private", "Novice", "Beginner", "Intermediate", "Advanced", "Expert", "World Class",
};

namespace {

bool name_character(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == ' ';
}

const char *text(const char *t)
{
    return t ? t : "";
}

void add_field(std::string &block, const char *t)
{
    // Even a null text gets its byte 1, so the later fields keep their positions; a byte 1 copied
    // from the text would shift them.
    block += '\x01';
    for (const char *p = text(t); *p; ++p)
        block += *p == 1 ? ' ' : *p;
}

} // namespace

int plr_check_new_name(char *name)
{
    if (!name)
        return PLR_NAME_OK;
    for (const char *p = name; *p; ++p) {
        if (!name_character(static_cast<unsigned char>(*p)))
            return PLR_NAME_BAD_CHARACTER;
    }
    size_t n = strlen(name);
    // A name of blanks only shrinks to nothing here and returns PLR_NAME_OK; plr_member_check then
    // reports it as AE039.
    while (n > 0 && name[n - 1] == ' ')
        name[--n] = 0;
    return name[0] == ' ' || name[0] == '_' ? PLR_NAME_BAD_START : PLR_NAME_OK;
}

const char *plr_member_check(const PlrMemberFields &f)
{
    if (!f.fields_fit)
        return "PY004";
    if (f.registering) {
        if (!text(f.name)[0])
            return "AE039";
        if (f.name_state == PLR_NAME_BAD_CHARACTER)
            return "AE037";
        if (f.name_state == PLR_NAME_BAD_START)
            return "AE041";
    }
    if (!text(f.password)[0])
        return "AE042";
    if (strcmp(text(f.password), text(f.confirm)) != 0)
        return "AE043";
    if (!text(f.real_name)[0])
        return "AE044";
    if (!text(f.email)[0])
        return "AE045";
    // Decides for MODUSER only, since a registration without a name has already returned.
    if (!text(f.name)[0])
        return "AE039";
    // No choice in the list arrives as -1 and fails; with 5 countries, position 4 passes and 5
    // fails.
    if (f.country < 0 || f.country >= f.country_count)
        return "AE046";
    return nullptr;
}

void plr_default_profile_entry(MemberProfileEntry *entry, int other, int level)
{
    util_copy_text(entry->real_name, sizeof entry->real_name, "Private");
    util_copy_text(entry->email, sizeof entry->email, "Private");
    entry->info[0] = 0;
    entry->country = other;
    entry->level = level;
}

std::string plr_account_block(const MemberProfileEntry &entry)
{
    std::string block;
    add_field(block, entry.real_name);
    add_field(block, entry.email);
    add_field(block, entry.country_name);
    add_field(block, entry.info);
    char number[16];
    snprintf(number, sizeof number, "%i", entry.visibility);
    add_field(block, number);
    snprintf(number, sizeof number, "%i", entry.level);
    add_field(block, number);
    return block;
}
