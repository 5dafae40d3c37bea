// The DUP, DGE and game-log importers' glue: the open file read (bounded),
// turned into a movie by the window-free readers (movie/dup_import.h,
// movie/game_log_import.h), written as the program's work file in the
// program folder and opened. A file that cannot be read is refused with its
// line named and leaves no work file behind; a work file is written under a
// temporary name and renamed, so a failed write never leaves half a movie.
#include "movie/win/deal_opener.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "community/chat_prompt.h"
#include "community/plr_table_services.h"
#include "core/app_files.h"
#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/dup_import.h"
#include "movie/game_log_import.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/movie_world.h"
#include "tourney/trn_services.h"

namespace {

// The open file, no further than one byte past the importers' bound (the
// readers refuse a file that long).
bool read_input(std::vector<unsigned char> &bytes)
{
    bytes = deal_read_scratch_file((size_t)DEAL_IMPORT_FILE_LIMIT + 1);
    return true;
}

// Writes text as the work file name of the program folder (its full path
// in path): under a temporary name first, renamed over the old file once
// it is whole. false when it could not be written; nothing is left behind.
bool write_work_file(const char *name, const std::string &text, char *path, size_t path_size)
{
    if (!util_join_file_name(path, path_size, g_app_folder, name))
        return false;
    return app_replace_file(path, text.data(), text.size());
}

int refuse_write(const char *path)
{
    char why[700];
    snprintf(why, sizeof why, "the movie could not be written to %s", path);
    return deal_import_failed(why);
}

// The deal on the table in the debug log, as the table shows it: each
// seat's cards suit by suit.
void log_table_deal(const char *kind, int boards, const char *path)
{
    static const char k_ranks[] = "  23456789TJQKA";
    std::string hands;
    for (int seat = 1; seat <= 4; seat++) {
        hands += seat == 1 ? "S:" : seat == 2 ? " W:" : seat == 3 ? " N:" : " E:";
        for (int suit = 1; suit <= 4; suit++) {
            hands += " SHDC"[suit];
            for (int rank = 14; rank >= 2; rank--) {
                const int owner = prob_card_owner(suit, rank);
                if (owner == seat || owner == -seat)
                    hands += k_ranks[rank];
            }
        }
    }
    char count[16];
    snprintf(count, sizeof count, "%d", boards);
    DBG_WRITE(0, "OPEN", "Imported %s as %s: %s boards; on the table %s", kind, path, count, hands.c_str());
}

// Writes the movie as the work file and opens it; the result of the opener.
int open_written(const char *kind, const char *name, const std::string &text, int boards, bool remove_after)
{
    char path[sizeof g_tbl_current_file];
    if (!write_work_file(name, text, path, sizeof path))
        return refuse_write(path);
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path);
    const int result = movie_open_file();
    log_table_deal(kind, boards, path);
    if (remove_after)
        DeleteFileA(path);
    return result;
}

// One input box of the DUP importer: the label, the current value as the
// proposal; 1 with the answer in g_deal_input_text when it was confirmed
// and not empty.
int ask(const char *label, const char *proposal, int longest)
{
    util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, label);
    util_copy_text(g_lobby_input_text, sizeof g_lobby_input_text, proposal);
    g_lobby_input_box_x = 310;
    g_match_prompt_top = 400;
    g_lobby_input_is_chat = 0;
    g_chat_input_owner = 0;
    g_deal_input_max = longest;
    g_deal_input_text[0] = 0;
    chat_prompt_text();
    g_deal_input_text[sizeof g_deal_input_text - 1] = 0;
    if ((int)strlen(g_deal_input_text) > longest)
        g_deal_input_text[longest] = 0;
    return !g_match_prompt_cancelled && g_deal_input_text[0] ? 1 : 0;
}

void ask_text(const char *label, char *value, size_t size, int longest)
{
    if (ask(label, value, longest))
        util_copy_text(value, size, g_deal_input_text);
}

void ask_number(const char *label, int *value)
{
    char proposal[16];
    snprintf(proposal, sizeof proposal, "%d", *value);
    if (ask(label, proposal, 3))
        *value = atoi(g_deal_input_text);
}

// Writes the stored deals as "vugraph.lin" and opens it.
int open_deals(const char *kind, const DealFileRead &read, int first_board, int bam)
{
    if (read.left_over) {
        char more[16];
        snprintf(more, sizeof more, "%d", read.left_over);
        DBG_WRITE(-1, "OPEN", "%s: a match holds 64 boards; %s more deals were not imported", kind, more);
    }
    g_deal_match_building[0] = 1;
    util_copy_text(g_lin_match_path, sizeof g_lin_match_path, "vugraph");
    const int saved_bam = g_deal_bam_scoring;
    if (bam)
        g_deal_bam_scoring = 1;
    const std::string text = deal_import_match_text(read.deals, first_board);
    g_deal_bam_scoring = saved_bam;
    g_deal_match_building[0] = 0;
    return open_written(kind, "vugraph.lin", text, (int)read.deals.size(), false);
}

} // namespace

int deal_import_dup()
{
    std::vector<unsigned char> bytes;
    if (!read_input(bytes))
        return 0;
    const DealFileRead read = dup_read_deals(bytes.data(), bytes.size());
    if (!read.fault.empty())
        return deal_import_failed(read.fault.c_str());
    g_movie_world.reset_match_defaults();
    ask_text("Name of event", g_lin_event_name, LIN_MATCH_TEXT_MAX + 1, LIN_MATCH_TEXT_MAX);
    ask_text("Name of segment", g_lin_segment_name, LIN_SEGMENT_TEXT_MAX + 1, LIN_SEGMENT_TEXT_MAX);
    char scoring = 'I';
    if (ask("IMP match (I) or Pairs (P) or BAM (B)", "I", 1)) {
        const char c = (char)(g_deal_input_text[0] & ~32);
        if (c == 'I' || c == 'P' || c == 'B')
            scoring = c;
    }
    g_deal_pairs_scoring = scoring == 'P' ? 1 : 0;
    if (scoring != 'P') {
        ask_text("Name of home team", g_lin_team1_name, sizeof g_lin_team1_name, LIN_TEAM_NAME_MAX);
        ask_text("Name of away team", g_lin_team2_name, sizeof g_lin_team2_name, LIN_TEAM_NAME_MAX);
        ask_number("Home team carryover", &g_lin_team1_carry);
        ask_number("Away team carryover", &g_lin_team2_carry);
    }
    // The first board is taken whether or not the box was confirmed.
    ask("Number of first board", "1", 3);
    int first = atoi(g_deal_input_text);
    if (first <= 0)
        first = 1;
    return open_deals("DUP", read, first, scoring == 'B');
}

int deal_import_dge()
{
    g_movie_world.reset_match_defaults();
    const int first = dge_first_board(g_tbl_current_file);
    if (first <= 0)
        return deal_import_failed("its name gives no first board (a DGE file is named after its first board, "
                                  "as 17.dge)");
    std::vector<unsigned char> bytes;
    if (!read_input(bytes))
        return 0;
    const DealFileRead read = dge_read_deals(bytes.data(), bytes.size(), first);
    if (!read.fault.empty())
        return deal_import_failed(read.fault.c_str());
    g_deal_pairs_scoring = 1;
    const int result = open_deals("DGE", read, first, 0);
    return result;
}

int deal_import_log_session()
{
    std::vector<unsigned char> bytes;
    if (!read_input(bytes))
        return 0;
    g_movie_world.reset_match_defaults();
    const GameLogRead read = zone_log_read(bytes.data(), bytes.size());
    if (!read.fault.empty())
        return deal_import_failed(read.fault.c_str());
    return open_written("Zone log", "temp.lin", read.text, read.boards, true);
}

int deal_import_rec_session()
{
    std::vector<unsigned char> bytes;
    if (!read_input(bytes))
        return 0;
    g_movie_world.reset_match_defaults();
    const GameLogRead read = rec_log_read(bytes.data(), bytes.size());
    if (!read.fault.empty())
        return deal_import_failed(read.fault.c_str());
    if (read.left_over)
        DBG_WRITE(-1, "OPEN", "OKBridge log: only the first 63 boards were imported");
    util_copy_text(g_lin_match_path, sizeof g_lin_match_path, "match");
    return open_written("OKBridge log", "temp.lin", read.text, read.boards, false);
}
