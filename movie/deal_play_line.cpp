// The trainer's play-line files: a played deal's line and status for the
// user, kept per level and user as "LINES\<level>\<deal>.<user>" in the
// program folder, and the hand types read at start-up from "HTYPES.".
#include "movie/deal_files.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_files.h"
#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_archive.h"
#include "movie/deal_in_play.h"
#include "movie/deal_open.h"
#include "movie/deal_play_line_bytes.h"
#include "movie/lin_deal_state.h"

// One line of the program's log: the text made here, logged as it stands.
#define TRAINER_LOG(code, ...)                              \
    do {                                                    \
        char trainer_log_text_[400];                        \
        snprintf(trainer_log_text_, sizeof trainer_log_text_, __VA_ARGS__); \
        DBG_WRITE((code), "TRAINER", "%s", trainer_log_text_); \
    } while (0)

namespace {

// The path of the current deal's play-line file for the current user, with
// its folder made when make_folder is set; false when the level, the deal's
// name or the user id may not become a path.
bool play_line_path(char *out, size_t size, bool make_folder)
{
    const int level = g_tbl_chapter;
    const std::string base = std::string(g_deal_play_line_name).substr(0, strcspn(g_deal_play_line_name, "."));
    const char *user = g_tbl_trainer_user_id;
    bool user_ok = user[0] != 0;
    for (const char *p = user; *p; p++)
        user_ok = user_ok && ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9'));
    if (level < 1 || level > 5 || !user_ok || strlen(user) > 3 || !deal_path_name_ok(base.c_str()))
        return false;
    char folder[MAX_PATH];
    if (snprintf(folder, sizeof folder, "%s\\LINES\\%i", g_app_folder, level) >= (int)sizeof folder)
        return false;
    if (make_folder) {
        char lines[MAX_PATH];
        snprintf(lines, sizeof lines, "%s\\LINES", g_app_folder);
        CreateDirectoryA(lines, nullptr);
        CreateDirectoryA(folder, nullptr);
    }
    return snprintf(out, size, "%s\\%s.%s", folder, base.c_str(), user) < (int)size;
}

// The online training mode keeps its results on the server.
bool online_training_mode()
{
    return g_net_online == 1 && g_lobby_kestrum_mode;
}

} // namespace

void deal_write_play_line()
{
    if (online_training_mode() || !deal_play_line_worth_writing(g_prob_trick_number, g_prob_trick_position))
        return;
    char path[MAX_PATH];
    if (!play_line_path(path, sizeof path, true)) {
        TRAINER_LOG(-1, "play line of %s not kept: no valid level, deal name or user id",
                  g_deal_play_line_name);
        return;
    }
    // The cards before the current one: trick by trick, position by position.
    int cards[53] = {};
    int played = 0;
    for (int trick = 1; trick <= 13; trick++)
        for (int pos = 1; pos <= 4; pos++) {
            const int index = (trick - 1) * 4 + pos;
            if (index >= g_prob_trick_number * 4 + g_prob_trick_position - 4)
                continue;
            const PlayedCard card = deal_played_card(trick, pos);
            cards[index] = card.suit * 20 + card.rank;
            played = index;
        }
    unsigned char bytes[PLAY_LINE_FILE_SIZE];
    deal_build_play_line(g_prob_line_failed, g_prob_contract_made, cards, played, bytes);
    // Written beside the old line and put in its place only when whole.
    if (!app_replace_file(path, bytes, sizeof bytes)) {
        TRAINER_LOG(-1, "play line %s could not be written", path);
        return;
    }
    TRAINER_LOG(0, "Play line %s: status %d, %d cards", path, bytes[0] - 30, played);
}

void deal_read_play_line()
{
    g_prob_line_present = 0;
    if (online_training_mode())
        return;
    memset(g_deal_stored_cards, 0, sizeof g_deal_stored_cards);
    g_deal_played_count = 0;
    char path[MAX_PATH];
    FILE *f = play_line_path(path, sizeof path, false) ? fopen(path, "rb") : nullptr;
    if (!f) {
        g_prob_line_stopped = 1;   // no stored line to replay
        return;
    }
    unsigned char bytes[PLAY_LINE_FILE_SIZE] = {};
    const size_t n = fread(bytes, 1, sizeof bytes, f);
    fclose(f);
    g_prob_line_stopped = 0;
    g_prob_line_present = 1;
    g_deal_played_count = deal_parse_play_line(bytes, n, g_deal_stored_cards);
    TRAINER_LOG(0, "Play line %s read: %d cards", path, g_deal_played_count);
}

void deal_read_hand_types()
{
    char path[MAX_PATH];
    g_deal_hand_type_last = -1;
    if (!util_join_file_name(path, sizeof path, g_app_folder, "HTYPES"))
        return;
    FILE *f = fopen(path, "rb");
    if (!f)
        return;
    std::string bytes;
    char chunk[4096];
    size_t n;
    while (bytes.size() < HAND_TYPES_FILE_LIMIT && (n = fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.append(chunk, n);
    fclose(f);
    if (bytes.size() > HAND_TYPES_FILE_LIMIT)
        bytes.resize(HAND_TYPES_FILE_LIMIT);
    char codes[HAND_TYPES_MAX][HAND_TYPE_CODE_SIZE];
    g_deal_hand_type_last = deal_parse_hand_types((const unsigned char *)bytes.data(), bytes.size(), codes,
                                                  g_deal_hand_type_titles);
    memcpy(g_deal_hand_type_names, codes, sizeof g_deal_hand_type_names);
    TRAINER_LOG(0, "Hand types: %d", g_deal_hand_type_last + 1);
}
