// Language choice: reads the list of installed languages, loads the English
// catalogue (required) and the chosen one, fills the label slots, seat names
// and rank letters. Window-free: boxes, fonts and redraws are the platform
// functions declared at the end of cfg_language.h.
#include "settings/cfg_language.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "core/util_safety.h"
#include "settings/cfg_settings.h"
#include "settings/lobby_nav_labels.h"
#include "settings/trn_names.h"

#ifdef _WIN32
#define CFG_DIR_SEP "\\"
#else
#define CFG_DIR_SEP "/"
#endif

// Names and codes are parallel arrays, filled in file order by cfg_read_language_list; only the
// first g_cfg_language_count entries belong to the current list.
char g_cfg_language_names[CFG_MAX_LANGUAGES][CFG_LANGUAGE_NAME_SIZE];
// Two characters and the NUL, such as "09"; cfg_language_code_of makes codes of the same form for
// the comparison.
char g_cfg_language_codes[CFG_MAX_LANGUAGES][3];
int g_cfg_language_count;
// -1 while the list has no entry named "English"; load_catalogue refuses that index.
int g_cfg_english_index = -1;
// Zero or more is an entry of the list. -1 asks the list reader to look for the system's code, -2
// for the code saved in g_cfg_language; either value still there after reading ends in English.
int g_cfg_language_choice = -1;


// The slots of k_lobby_captions add up to exactly these 54 rows, and readers go by row number.
// Adding, removing or reordering a label, or changing its slot count, shifts every caption after
// it.
char g_cfg_lobby_captions[54][50];
char g_cfg_level_names[7][20];
char g_cfg_scoring_names[9][40];
char g_cfg_event_form_names[3][20];
char g_cfg_table_type_names[10][30];
char g_cfg_side_names[2][20];
char g_cfg_caption_message[30];
char g_cfg_caption_error[30];
// These have no built-in text: the rows stay empty until cfg_set_language_labels reads them from
// the catalogue.
char g_cfg_voice_event_names[16][100];
char g_cfg_sound_event_names[20][100];

namespace {

bool same_ignoring_case(const char *a, const char *b)
{
    // The casts matter because tolower is undefined for negative values, which accented bytes have
    // where char is signed.
    for (; *a && *b; a++, b++) {
        if (tolower(static_cast<unsigned char>(*a)) != tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    // The loop ends at the first NUL of either string, so this is true only when both end
    // together: "ab" and "abc" differ, two empty strings match.
    return *a == *b;
}

// One label key: its built-in English text and how many slots it fills.
struct Label {
    const char *key;
    const char *text;
    // Consecutive rows that receive the same text, for a caption that appears in several places.
    int slots;
};

// Order decides the row: "Play Bridge!" takes rows 0 to 4, "Explore Bridge!" rows 5 to 12, and
// "Vugraph Theatre" is row 13.
const Label k_lobby_captions[] = {
    {"AA004", "Play Bridge!", 5}, {"AA005", "Explore Bridge!", 8},
    {"AC103", "Vugraph Theatre", 1}, {"AC104", "Lecture Hall", 1},
    {"AC105", "Chat Rooms", 3}, {"AC106", "Partnership Bidding", 1},
    {"AC108", "Double Dummy", 1}, {"AC013", "Tournaments", 2},
    {"AA006", "Shop Bridge!", 1}, {"AP021", "Manage Account", 1},
    {"AC205", "Start New Table", 2}, {"AA007", "View", 1},
    {"AC206", "Club News", 1}, {"AC402", "Go Up One Level", 3},
    {"AG100", "New Chat Room", 1}, {"AG101", "Find Person", 3},
    {"AG115", "You hold...", 1}, {"AG117", "The bidding goes...", 1},
    {"AG405", "Sort by Title", 1}, {"AG406", "Sort by Composer", 1},
    {"AG407", "Sort by Year", 1}, {"AG408", "Sort by Difficulty", 1},
    {"AG409", "Compose Problem", 1}, {"AC292", "Registration", 1},
    {"AC294", "Partnership Desk", 1}, {"AC256", "Tournament Rules", 2},
    {"AC260", "Conditions of Contest", 1}, {"AC267", "Tournament Results", 1},
    {"AC257", "Create Tournament", 1}, {"AC259", "Upcoming Events", 1},
    {"AC004", "Velmora", 3}, {"AC026", "Help me find a game!", 1},
};
const Label k_level_names[] = {
    {"A0205", "Private", 1}, {"A0206", "Novice", 1}, {"A0207", "Beginner", 1},
    {"A0208", "Intermediate", 1}, {"A0209", "Advanced", 1}, {"A0210", "Expert", 1},
    {"A0211", "World Class", 1},
};
const Label k_scoring_names[] = {
    {"AC283", "Board-A-Match", 1}, {"AC284", "Matchpoints", 1}, {"AC285", "IMPs", 1},
    {"AC286", "IMP Pairs (Butler)", 1}, {"AC287", "IMP Pairs (Cross IMPs)", 1},
    {"AC288", "Swiss (20 VP Scale)", 1}, {"AC289", "Swiss (30 VP Scale)", 1},
    {"AC290", "Total Points", 1}, {"AC291", "Par", 1},
};
const Label k_event_form_names[] = {
    {"AC280", "Individual", 1}, {"AC281", "Pairs", 1}, {"AC282", "Teams", 1},
};
// Entries 1 to 8; entry 0 "Lobby" and entry 9 "Team Match" stay English.
const Label k_table_type_names[] = {
    {"AC224", "Total points", 1}, {"AC225", "Chicago", 1}, {"AC226", "Rubber", 1},
    {"AC227", "Teaching", 1}, {"AF085", "Vugraph", 1}, {"AC228", "Minibridge", 1},
    {"AC218", "Matchpoints", 1}, {"AC219", "IMP Pairs", 1},
};
const Label k_side_names[] = {{"AF002", "We", 1}, {"AF003", "They", 1}};
// The position here is the row in g_cfg_voice_event_names, not the number in the key: AL009 stands
// before AL008, so sorting the keys would swap two names.
const char *const k_voice_event_keys[16] = {
    "AL002", "AL003", "AL004", "AL005", "AL006", "AL007", "AL009", "AL008",
    "AL010", "AL011", "AL012", "AL013", "AL014", "AL016", "AL017", "C0303",
};
const Label k_sound_event_names[] = {
    {"AI000", "Welcome to Velmora Online", 1}, {"AI001", "Waiting for response from server", 1},
    {"AI002", "Mouse over button", 1}, {"AI003", "Mouse click on button", 1},
    {"AI004", "Public chat message", 1}, {"AI005", "Private chat message", 1},
    {"AI006", "Chat bubble popped", 1}, {"AI007", "Permission request", 1},
    {"AI008", "Join table", 1}, {"AI009", "Leave table", 1}, {"AI010", "Sit down", 1},
    {"AI011", "Start of play", 1}, {"AI012", "Shuffle cards", 1},
    {"AI013", "Your turn to bid or play", 1}, {"AI014", "Alert", 1},
    {"AI015", "Explain call", 1}, {"AI016", "Card played", 1},
    {"AI017", "Undo/Claim/Redeal", 1}, {"AB207", "Notify me when a friend logs in", 1},
    {"AE000", "Message", 1},
};

// Slot layout: a label group fills rows of slot_size bytes in order; with
// from_catalogue the catalogue's text replaces a slot when it fits in size.
template <size_t N, size_t M, size_t S>
void fill_labels(char (&slots)[N][S], const Label (&labels)[M], int size, bool from_catalogue,
                 size_t first = 0)
{
    // Runs on across all labels instead of restarting for each, and the slot < N test keeps a
    // table with too many slots from writing past the array.
    size_t slot = first;
    for (const Label &label : labels) {
        for (int i = 0; i < label.slots && slot < N; i++, slot++) {
            if (from_catalogue)
                lang_text(label.key, slots[slot], size);
            else
                util_copy_text(slots[slot], S, label.text);
        }
    }
}

// Every label group with a built-in text, from the catalogue or built in.
void fill_label_groups(bool from_catalogue)
{
    // The size passed here limits only catalogue texts; built-in texts use the full row. It may be
    // smaller than the row, as with 19 for the 20-byte level names, but must never be larger.
    fill_labels(g_cfg_lobby_captions, k_lobby_captions, 50, from_catalogue);
    fill_labels(g_cfg_level_names, k_level_names, 19, from_catalogue);
    fill_labels(g_cfg_scoring_names, k_scoring_names, 40, from_catalogue);
    fill_labels(g_cfg_event_form_names, k_event_form_names, 20, from_catalogue);
    fill_labels(g_cfg_table_type_names, k_table_type_names, 30, from_catalogue, 1);
    fill_labels(g_cfg_side_names, k_side_names, 19, from_catalogue);
    fill_labels(g_cfg_sound_event_names, k_sound_event_names, 99, from_catalogue);
}

void set_builtin_labels()
{
    fill_label_groups(false);
    util_copy_text(g_cfg_table_type_names[0], 30, "Lobby");
    util_copy_text(g_cfg_table_type_names[9], 30, "Team Match");
    util_copy_text(g_cfg_caption_message, sizeof g_cfg_caption_message, "Message");
    util_copy_text(g_cfg_caption_error, sizeof g_cfg_caption_error, "Error");
}

// The built-in texts are in the slots before any code can read them.
const bool s_builtin_labels_set = (set_builtin_labels(), true);

// Built-in language numbers 1..14: names the movie's sl tag is matched
// against, rank letters and seat names (South, West, North, East). Latin
// texts are Windows-1252, Greek Windows-1253, Japanese Shift-JIS, Chinese
// GB2312 bytes.
struct BuiltinLanguage {
    const char *name;
    // One character per rank, at the rank's own position: the ten at 10, the jack at 11, the ace
    // at 14. The leading blank fills position 0 and must stay.
    const char *ranks;
    // Counted from 0 here but from 1 in g_app_seat_names, so seats[0], South, goes to seat 1.
    const char *seats[4];
};
// The index is the language number, so entries cannot be reordered; entry 0 only fills the gap.
// Literals are split after a hex escape because a following hex digit would be read as part of it,
// as the "a" in "\xE7" "ais" would.
const BuiltinLanguage k_builtin_languages[15] = {
    {"", " 123456789TJQKA", {"South", "West", "North", "East"}},
    {"Dansk", " 123456789TBDKE", {"Syd", "Vest", "Nord", "\xD8" "st"}},
    {"Nederlands", " 123456789TBVHA", {"Zuid", "West", "Noord", "Oost"}},
    {"English", " 123456789TJQKA", {"South", "West", "North", "East"}},
    {"Fran\xE7" "ais", " 123456789TVDRA", {"Sud", "Ouest", "Nord", "Est"}},
    {"Deutsch", " 123456789ZBDKA", {"S\xFC" "d", "West", "Nord", "Ost"}},
    {"Italiano", " 123456789TFDRA", {"Sud", "Ovest", "Nord", "Est"}},
    {"Espanol", " 123456789TJQKA", {"Sur", "Oeste", "Norte", "Este"}},
    {"Norsk", " 123456789TkDKE", {"Syd", "Vest", "Nord", "\xD8" "st"}},
    {"Svenska", " 123456789TkDKE", {"Syd", "V\xE4" "st", "Nord", "\xD6" "st"}},
    {"Greek", " 123456789TJQKA",
     {"\xCD\xFC\xF4\xEF\xF2", "\xC4\xFD\xF3\xE7", "\xC2\xEF\xF1\xF1\xDC\xF2",
      "\xC1\xED\xE1\xF4\xEF\xEB\xDE"}},
    {"Romanian", " 123456789TJQKA", {"Sud", "Vest", "Nord", "Est"}},
    {"Japanese", " 123456789TJQKA",
     {"\x83\x54\x83\x45\x83\x58", "\x83\x45\x83\x47\x83\x58\x83\x67",
      "\x83\x6D\x81\x5B\x83\x58", "\x83\x43\x81\x5B\x83\x58\x83\x67"}},
    {"Chinese", " 123456789TJQKA", {"\xC4\xCF", "\xCE\xF7", "\xB1\xB1", "\xB6\xAB"}},
    {"Arabic", " 123456789TJQKA", {"South", "West", "North", "East"}},
};

// Works in place and changes only a to z; accented bytes stay as they are, so they must match
// exactly in a later comparison.
void upper_ascii(char *text)
{
    for (; *text; text++) {
        if (*text >= 'a' && *text <= 'z')
            *text = static_cast<char>(*text - 'a' + 'A');
    }
}

// Loads the catalogue of a list entry into table; false when it cannot be
// used. The code comes from the list file, so it must make a plain name.
bool load_catalogue(int entry, LanguageTable *table)
{
    if (entry < 0 || entry >= g_cfg_language_count)
        return false;
    char name[8];
    snprintf(name, sizeof name, "%sc", g_cfg_language_codes[entry]);
    if (!util_is_plain_file_name(name))
        return false;
    int rc = lang_load_table(g_cfg_language_codes[entry], table, "languages" CFG_DIR_SEP, "c");
    // A full table still counts as loaded. Any other nonzero result is a failure, which is fatal
    // for English and leads back to English for another language.
    return rc == 0 || rc == LANG_TABLE_FULL;
}

// Sets the choice and the saved code together so that they agree. It loads no catalogue; that is
// left to the caller.
void use_english()
{
    g_cfg_language_choice = g_cfg_english_index;
    util_copy_text(g_cfg_language, sizeof g_cfg_language, "09");
}

}  // namespace

// Keeps the last two hex digits of the language id, so regional variants share a code: 0x0409 and
// 0x0809 both give "09". An id with a single digit gives one character, without padding. out must
// hold 3 bytes.
void cfg_language_code_of(unsigned lang_id, char *out)
{
    char hex[16];
    snprintf(hex, sizeof hex, "%x", lang_id);
    size_t n = strlen(hex);
    util_copy_text(out, 3, n >= 2 ? hex + n - 2 : hex);
}

// Returns the index of the English entry, or -1 when the file cannot be opened or has no such
// entry. Along the way it settles a choice of -1 or -2; a choice that is already an index is left
// alone.
int cfg_read_language_list(const char *path, const char *system_code)
{
    // Cleared before the file is opened, so a missing file leaves an empty list and not the
    // previous one.
    g_cfg_language_count = 0;
    g_cfg_english_index = -1;
    FILE *f = path ? fopen(path, "r") : nullptr;
    if (!f)
        return g_cfg_english_index;
    char line[100];   // at most 99 characters at a time
    while (fgets(line, sizeof line, f)) {
        if (g_cfg_language_count >= CFG_MAX_LANGUAGES)
            break;    // the list holds 100 entries; the rest is ignored
        int entry = g_cfg_language_count++;
        size_t end = strcspn(line, "|\r\n");
        char *name = g_cfg_language_names[entry];
        const size_t name_size = sizeof g_cfg_language_names[entry];
        // The copy size ends the name at the separator: for "English|09", end is 7, so 8 bytes
        // hold the seven letters and the NUL.
        util_copy_text(name, end < name_size ? end + 1 : name_size, line);
        char *code = g_cfg_language_codes[entry];
        code[0] = '\0';
        // With no '|' the separator found is the line end, and what follows it yields an empty
        // code. After a '|', at most two characters are kept.
        if (line[end] != '\0') {
            const char *c = line + end + 1;
            size_t n = strcspn(c, "\r\n");
            util_copy_text(code, n < 2 ? n + 1 : 3, c);
        }
        // A match replaces the negative marker with an index, so neither test can succeed again
        // and the first matching entry wins.
        if (g_cfg_language_choice == -1 && system_code && same_ignoring_case(code, system_code))
            g_cfg_language_choice = entry;
        else if (g_cfg_language_choice == -2 && same_ignoring_case(code, g_cfg_language))
            g_cfg_language_choice = entry;
        // English is found by its name, not its code; if several entries carry the name, the last
        // one counts.
        if (same_ignoring_case(name, "English"))
            g_cfg_english_index = entry;
    }
    fclose(f);
    return g_cfg_english_index;
}

// Expects the list to have been read. English is loaded first because every fallback below relies
// on its entry being valid.
void cfg_load_language_files(const char *system_code)
{
    lang_free_table(&g_lang_english_table);
    if (!load_catalogue(g_cfg_english_index, &g_lang_english_table)) {
        cfg_language_error_box("Error accessing English language file. Program aborting.");
        // This flag is the only report of the failure: cfg_load_languages_from still goes on to
        // the labels and returns 1, so callers need to look at it as well.
        g_cfg_fatal_error = 1;
        return;
    }
    lang_free_table(&g_lang_current_table);
    if (g_cfg_language_choice >= g_cfg_language_count)
        g_cfg_language_choice = -2;   // an entry that is gone: take English
    // Only an unmatched system language is announced; a saved code that is not in the list falls
    // through to the next test and becomes English without a box.
    if (g_cfg_language_choice == -1) {
        char text[200];
        snprintf(text, sizeof text,
                 "This program is not available in your PC's default language (%s). "
                 "English will be used instead.",
                 system_code ? system_code : "");
        cfg_language_error_box(text);
        use_english();
    }
    if (g_cfg_language_choice < 0)
        use_english();
    int entry = g_cfg_language_choice;
    if (!load_catalogue(entry, &g_lang_current_table)) {
        char text[200];
        snprintf(text, sizeof text, "Error accessing %s language file. English will be used.",
                 g_cfg_language_names[entry]);
        cfg_language_error_box(text);
        // Drops whatever the failed load may have left, so that the current table is not a partial
        // catalogue.
        lang_free_table(&g_lang_current_table);
        use_english();
        return;
    }
    // Brings the saved code in line with the entry really loaded; cfg_set_language_labels reads it
    // to tell Japanese from the rest.
    util_copy_text(g_cfg_language, sizeof g_cfg_language, g_cfg_language_codes[entry]);
}

// Returns 0 when the list is missing or lacks English; no catalogue is loaded then and the labels
// stay as they were. Otherwise the order is fixed: list, catalogues, then the labels that are read
// from them.
int cfg_load_languages_from(const char *folder, const char *system_code)
{
    char path[400];
    snprintf(path, sizeof path, "%s" CFG_DIR_SEP "languages" CFG_DIR_SEP "languages.txt",
             folder ? folder : "");
    if (cfg_read_language_list(path, system_code) < 0) {
        cfg_language_error_box("Missing or corrupt language file. Program aborting.");
        return 0;
    }
    cfg_load_language_files(system_code);
    cfg_set_language_labels();
    return 1;
}

void cfg_set_language_labels()
{
    fill_label_groups(true);
    lang_text("AE000", g_cfg_caption_message, 30);
    lang_text("AE001", g_cfg_caption_error, 30);
    lobby_load_nav_labels();
    trn_load_names();
    for (int i = 0; i < 16; i++)
        lang_text(k_voice_event_keys[i], g_cfg_voice_event_names[i], 99);

    // "11" is the Windows primary language id of Japanese in hex. Every other code sets the
    // English number, replacing whatever g_cfg_ui_language held before.
    g_cfg_ui_language = strcmp(g_cfg_language, "11") == 0 ? CFG_UI_JAPANESE : CFG_UI_ENGLISH;
    cfg_make_language_fonts();

    static const char *const seat_keys[4] = {"A0010", "A0011", "A0012", "A0013"};
    for (int seat = 1; seat <= 4; seat++)
        lang_text(seat_keys[seat - 1], g_app_seat_names[seat], 10);
}

void cfg_set_language_seat_names()
{
    // Copied first because cfg_set_language_labels, called below, sets g_cfg_ui_language again;
    // the rank letters and built-in seat names follow this copy.
    int number = g_cfg_ui_language;
    if (number < 1 || number > 14)
        number = CFG_UI_ENGLISH;
    const BuiltinLanguage &language = k_builtin_languages[number];
    util_copy_text(g_app_rank_letters, sizeof g_app_rank_letters, language.ranks);
    // Must come before cfg_set_language_labels, which puts the catalogue's seat names over these.
    for (int seat = 1; seat <= 4; seat++)
        util_copy_text(g_app_seat_names[seat], sizeof g_app_seat_names[seat], language.seats[seat - 1]);
    cfg_language_seat_names_changed();
    cfg_set_language_labels();
    cfg_language_redraw();
}

// Changes the caller's text to upper case even when nothing matches, so it must be writable.
// "deutsch" becomes "DEUTSCH", matches entry 5 and returns 5; an unknown or null name returns 0
// and leaves the language as it is.
int cfg_select_language_by_name(char *name)
{
    if (!name)
        return 0;
    upper_ascii(name);
    for (int number = 1; number <= 14; number++) {
        // A copy, since the table's names are constant and upper_ascii writes in place.
        char builtin[20];
        util_copy_text(builtin, sizeof builtin, k_builtin_languages[number].name);
        upper_ascii(builtin);
        if (strcmp(name, builtin) == 0) {
            g_cfg_ui_language = number;
            cfg_set_language_seat_names();
            cfg_language_selected_hooks();
            return number;
        }
    }
    return 0;
}
