// The training-product mode: levels of deals, the user's results on each.
// Every file lies under the program folder: the deals in "HANDS\<level>"
// (loose files, or members of the level's INDEX and DATA archive) and the
// user's play lines in "LINES\<level>".
#include "trainer/trainer_services.h"

#include "trainer/trainer_product.h"
#include "trainer/trainer_product_world.h"
#include "trainer/trainer_services_win.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/tbl_contents.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/book_header.h"
#include "movie/deal_archive.h"
#include "movie/deal_hand_records.h"
#include "movie/deal_open.h"
#include "movie/deal_play_line_bytes.h"

// Builds the contents page's list of deals for a level and leads from a chosen row to its file.
// Names come from the level's INDEX or folder, are sorted together with the status read from the
// user's play-line files, and are spread into the global arrays. The full entries stay in s_list,
// so row i of the arrays and entry i of s_list must match. Locating a deal takes
// g_lobby_deal_index as a row of the list last built, and remembers level and key so that the next
// build can select the same deal.
int g_trainer_sort_mode;
int g_trainer_deal_last;
// A rebuild overwrites only the rows it fills in these arrays; rows from g_lobby_deal_count on may
// still hold values of an earlier list.
int g_trainer_deal_keys[TRAINER_DEALS];
int g_trainer_deal_groups[TRAINER_DEALS];
int g_trainer_deal_status[TRAINER_DEALS];
int g_tbl_trainer_last_level, g_trainer_last_deal_key;
char g_trainer_deal_list_note[160];

// One line of the program's log: the text made here, logged as it stands.
#define TRAINER_LOG(code, ...)                              \
    do {                                                    \
        char trainer_log_text_[400];                        \
        snprintf(trainer_log_text_, sizeof trainer_log_text_, __VA_ARGS__); \
        DBG_WRITE((code), "TRAINER", "%s", trainer_log_text_); \
    } while (0)

namespace {

// Replaced as a whole by each build, so a reference to one of its entries must not be kept across
// trainer_build_deal_list.
TrainerDealList s_list;

std::string level_path(int level, const char *name)
{
    char path[MAX_PATH];
    // snprintf returns the length the full path needs, so a result of the buffer size or more
    // means it was cut. The empty string then stands for no path, and read_bounded and level_names
    // take it as nothing to open.
    if (snprintf(path, sizeof path, "%s\\HANDS\\%i\\%s", g_app_folder, level, name) >= (int)sizeof path)
        return std::string();
    return path;
}

bool read_bounded(const std::string &path, size_t limit, std::vector<unsigned char> *out)
{
    FILE *f = path.empty() ? nullptr : fopen(path.c_str(), "rb");
    if (!f)
        return false;
    unsigned char chunk[4096];
    size_t n;
    // The limit is tested before each chunk, so the last one may overshoot: with a limit of 5000
    // two full chunks give 8192 bytes, and the resize below cuts them to 5000. An empty file still
    // returns true, unlike one that does not open.
    while (out->size() < limit && (n = fread(chunk, 1, sizeof chunk, f)) > 0)
        out->insert(out->end(), chunk, chunk + n);
    fclose(f);
    if (out->size() > limit)
        out->resize(limit);
    return true;
}

// The names of a level: its INDEX when it opens, else its folder's files.
bool level_names(int level, std::vector<TrainerDealSource> *names)
{
    std::vector<unsigned char> index;
    if (read_bounded(level_path(level, "INDEX"), DEAL_ARCHIVE_INDEX_LIMIT, &index)) {
        const int fault = trainer_parse_deal_index(index.data(), index.size(), names);
        if (fault != TRAINER_INDEX_OK)
            TRAINER_LOG(-1, "HANDS\\%d\\INDEX is damaged after %d names (fault %d)", level,
                      (int)names->size(), fault);
        // An INDEX that opens decides the level even when it is damaged or empty: the names before
        // the fault are used and the folder is not searched.
        return true;
    }
    const std::string pattern = level_path(level, "*.*");
    WIN32_FIND_DATAA found;
    HANDLE search = pattern.empty() ? INVALID_HANDLE_VALUE : FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    // FindFirstFileA has already filled in the first entry, so the body runs before the next one
    // is asked for.
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        if (deal_archive_member_name_ok(found.cFileName))
            names->push_back(TrainerDealSource{found.cFileName, -1});
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return true;
}

// The user's status of a deal of the level: the first byte of its play-line
// file less 30; 3 (unplayed) without a user or a file.
int deal_status(int level, const std::string &base)
{
    // Both parts go into the path, the user id as the file's extension, so both are checked before
    // it is built.
    if (!trainer_user_id_ok(g_tbl_trainer_user_id) || !deal_path_name_ok(base.c_str()))
        return DEAL_STATUS_UNPLAYED;
    char path[MAX_PATH];
    if (snprintf(path, sizeof path, "%s\\LINES\\%i\\%s.%s", g_app_folder, level, base.c_str(),
                 g_tbl_trainer_user_id) >= (int)sizeof path)
        return DEAL_STATUS_UNPLAYED;
    FILE *f = fopen(path, "rb");
    if (!f)
        return DEAL_STATUS_UNPLAYED;
    unsigned char first = 0;
    const size_t n = fread(&first, 1, 1, f);
    fclose(f);
    // An empty file gives n = 0, which tells the callee that first holds no byte from the file.
    return deal_play_line_status(&first, n);
}

// The refusal of a typed user id, in a box the user answers.
void tell_user_id_refused(const char *typed)
{
    char text[400];
    util_copy_text(text, sizeof text,
                   "The user name {1} cannot be used: it must be one to three letters or digits. "
                   "The results are kept under the user name {2}.");
    lang_text("KT001", text, sizeof text);
    char shown[16], kept[8];
    util_copy_text(shown, sizeof shown, typed);
    util_copy_text(kept, sizeof kept, g_tbl_trainer_user_id[0] ? g_tbl_trainer_user_id : "-");
    char message[600];
    lang_format2(text, message, sizeof message, shown, kept);
    DBG_WRITE(-1, "TRAINER", "%s", message);
    app_message_box(g_tbl_main_window, message, "Message", MB_OK | MB_ICONWARNING);
}

// The row the contents page shows for a deal: its list text, and the user's
// result once the deal was played ("C-7  Correct").
void list_title(const TrainerDealEntry &e, char *out, size_t size)
{
    static const char *const keys[] = {"KT002", "KT003", "KT004"};
    static const char *const words[] = {"Incorrect", "Correct", "Incomplete"};
    // Apart from leaving unplayed deals without a word, this keeps the status within the two
    // three-entry tables indexed below.
    if (e.status < DEAL_STATUS_INCORRECT || e.status > DEAL_STATUS_INCOMPLETE) {
        util_copy_text(out, size, e.text);
        return;
    }
    char word[40];
    util_copy_text(word, sizeof word, words[e.status]);
    lang_text(keys[e.status], word, sizeof word);
    snprintf(out, size, "%s  %s", e.text, word);
}

} // namespace

const TrainerDealList &trainer_deal_list()
{
    return s_list;
}

int trainer_enter_kestrum_mode()
{
    g_prob_has_text = 0;
    g_app_bubble_prompt = 0;
    g_trainer_product_world.update_contents_buttons();
    g_trainer_product_world.menu_state_no_deal();
    util_copy_text(g_app_help_file, sizeof g_app_help_file, "RO2000.HLP");
    if (g_tbl_chapter < 1 || g_tbl_chapter > TRAINER_LEVELS)
        g_tbl_chapter = 3;
    // Built before the main window may exist, so the rows are ready when the page is shown. The
    // builder does not use its window argument, so a null one does no harm.
    trainer_build_deal_list(g_tbl_chapter, g_tbl_main_window);
    // The result is 0 here and at the end alike, so a caller cannot tell from it whether the
    // window was made.
    if (!g_tbl_main_window && !g_trainer_product_world.create_main_window())
        return 0;
    g_tbl_view_mode = 2;
    // The page's demonstration movie is opened as a document, which sets the
    // level from its own path: the list's level is the page's.
    const int level = g_tbl_chapter;
    g_trainer_product_world.show_trainer_contents();
    g_tbl_chapter = level;
    tbl_request_repaint(1);
    ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
    if (g_app_frame_window)
        ShowWindow(g_app_frame_window, SW_MINIMIZE);
    TRAINER_LOG(0, "Training deals: level %d, %d deals", g_tbl_chapter, g_lobby_deal_count);
    return 0;
}

int trainer_user_id_set()
{
    return trainer_user_id_ok(g_tbl_trainer_user_id) ? 1 : 0;
}

int trainer_take_user_id(const char *typed)
{
    // Zero-filled with four bytes, so at most three copied characters still end in NUL. "ABCD" is
    // taken as "ABC"; a null or empty text gives an empty id, which clears the user.
    char id[TRAINER_USER_ID_SIZE] = {};
    for (int i = 0; i < 3 && typed && typed[i]; i++)
        id[i] = typed[i];
    if (id[0] && !trainer_user_id_ok(id)) {
        // The box gets the text as typed, not the three characters cut from it. It cannot be null
        // here, since id[0] came from it.
        tell_user_id_refused(typed);
        return 0;
    }
    util_copy_text(g_tbl_trainer_user_id, sizeof g_tbl_trainer_user_id, id);
    return 1;
}

void trainer_build_deal_list(int level, HWND)
{
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_WAIT));
    g_tbl_chapter = level;
    g_tbl_contents_layout.relayout = 1;
    // Everything is reset before the level is checked, so a level that cannot be read leaves an
    // empty list and no selection instead of the previous level's rows.
    g_trainer_deal_last = g_trainer_list_last = 0;
    g_lobby_deal_count = 0;
    g_lobby_deal_index = -1;
    g_trainer_deal_list_note[0] = 0;
    s_list = TrainerDealList();
    std::vector<TrainerDealSource> names;
    // The range is tested first, so no path is made for a level outside 1..TRAINER_LEVELS.
    if (level < 1 || level > TRAINER_LEVELS || !level_names(level, &names)) {
        MessageBeep((UINT)-1);
        SetCursor(previous);
        return;
    }
    // The callback runs once for each name with a usable key, also for names the hand-type order
    // then drops, and each call may open a play-line file.
    s_list = trainer_make_deal_list(
        names, g_trainer_sort_mode, [level](const std::string &base) { return deal_status(level, base); },
        g_deal_hand_type_names, g_deal_hand_type_last);
    const int count = (int)s_list.entries.size();
    if (count == 0)
        MessageBeep((UINT)-1);
    if (s_list.found > count) {
        snprintf(g_trainer_deal_list_note, sizeof g_trainer_deal_list_note,
                 "Level %d holds %d deals; the list shows the first %d.", level, s_list.found, count);
        DBG_WRITE(-1, "TRAINER", "%s", g_trainer_deal_list_note);
    }
    // The list is capped at TRAINER_DEALS, the size of the arrays, so i stays inside them.
    for (int i = 0; i < count; i++) {
        const TrainerDealEntry &e = s_list.entries[(size_t)i];
        g_trainer_deal_keys[i] = e.key;
        g_trainer_deal_groups[i] = e.group;
        g_trainer_deal_status[i] = e.status;
        list_title(e, g_book_chapter_titles[i], BOOK_CHAPTER_TITLE_SIZE);
        if (e.status != DEAL_STATUS_UNPLAYED)
            TRAINER_LOG(0, "Deal list row %d: %s", i, g_book_chapter_titles[i]);
        // The level is compared too, because the same key can occur in several levels. The loop
        // does not stop at a match, so with equal keys the last row is selected.
        if (level == g_tbl_trainer_last_level && e.key == g_trainer_last_deal_key)
            g_lobby_deal_index = i;
    }
    g_lobby_deal_count = count;
    // The last index is 0 for an empty list as well as for a single deal; only g_lobby_deal_count
    // tells them apart.
    g_trainer_deal_last = g_trainer_list_last = count > 0 ? count - 1 : 0;
    TRAINER_LOG(0, "Deal list of level %d: %d deals, sort %d", level, count, g_trainer_sort_mode);
    SetCursor(previous);
}

int trainer_locate_deal_file(HWND)
{
    // Set before the checks, so it changes even when 0 is returned.
    g_lobby_view = -5;
    const int index = g_lobby_deal_index;
    // The index is -1 while nothing is selected.
    if (index < 0 || index >= (int)s_list.entries.size())
        return 0;
    const TrainerDealEntry &entry = s_list.entries[(size_t)index];
    const int level = g_tbl_chapter;
    const std::string path = level_path(level, entry.file.c_str());
    // The file the list found: an archive member by its INDEX entry, else
    // the loose file (its real name, so C05 opens as C05).
    long pos = -1, end = -1;
    // A position in the entry only shows that the name came from the INDEX. The member is looked
    // up again because its end is needed too. If that fails, pos stays -1 and the name is tried as
    // a loose file.
    if (entry.pos >= 0) {
        const DealArchiveMember member = deal_archive_find_file(level_path(level, "INDEX").c_str(), entry.file.c_str());
        if (member.fault == DEAL_ARCHIVE_OK) {
            pos = member.pos;
            end = member.end;
        }
    }
    // An archive member needs no file of its own on disk, so the path is tested only for a loose
    // one.
    if (path.empty() || (pos < 0 && GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)) {
        MessageBeep((UINT)-1);
        TRAINER_LOG(-1, "deal %s of level %d not found", entry.file.c_str(), level);
        return 0;
    }
    // The current file and its position change only from here on, after the last failing exit, so
    // a deal that is not found leaves the earlier one in place.
    util_copy_text(g_deal_play_line_name, sizeof g_deal_play_line_name, entry.file.c_str());
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path.c_str());
    // Both are -1 for a loose file, which also clears the range of an archive member opened
    // before.
    g_deal_archive_member_pos = pos;
    g_deal_archive_member_end = end;
    g_tbl_deal_list_level = level;
    // The next trainer_build_deal_list compares its rows with this level and key to restore the
    // selection.
    g_tbl_trainer_last_level = level;
    g_trainer_last_deal_key = entry.key;
    // Taken from the list text, so the letter is upper case however the file name spells it.
    g_lobby_problem_set_letter = entry.text[0];
    TRAINER_LOG(0, "Deal %s of level %d: %s%s", entry.text, level, path.c_str(),
              pos >= 0 ? " (archive)" : "");
    return 1;
}
