// Hand logs: the boards played online written to the user's hand log, its
// header of results, the tournament's log and the broadcast operator's log.
// The texts come from deal_hand_log_text.h; this file finds the files,
// writes them and keeps the played-board history.
#include "movie/deal_files.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_hand_log_text.h"
#include "movie/deal_in_play.h"
#include "movie/deal_log_world.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/movie_board.h"
#include "movie/movie_board_set.h"
#include "movie/movie_lobby_actions.h"
#include "movie/rules_deal.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"

char g_deal_hand_log_path[DEAL_LOG_PATH_SIZE];
int g_deal_board_log_count = -1;
DealLoggedBoard g_deal_logged_boards[DEAL_LOG_BOARDS];
DealLastBoardResult LastBoardResult;
int g_deal_log_header_failed;

namespace {

std::string own_name()
{
    const char *name = srv_player_name(g_net_own_player);
    return std::string(name, strnlen(name, SRV_NAME_SIZE));
}

// The user's folder "<program>\hands\<user>", made when it is missing; false
// (and a log line) when the user's name may not become part of a path.
bool user_folder(std::string *folder, bool make)
{
    const std::string name = own_name();
    if (!deal_path_name_ok(name.c_str())) {
        DBG_WRITE(-3, "LOG", "No hand log: the user name \"%s\" cannot name a folder",
                  dbg_printable(name.c_str()).c_str());
        return false;
    }
    const std::string hands = std::string(g_app_folder) + "\\hands";
    *folder = hands + "\\" + name;
    if (make) {
        CreateDirectoryA(hands.c_str(), nullptr);
        CreateDirectoryA(folder->c_str(), nullptr);
    }
    return true;
}

std::string today()
{
    const time_t now = app_clock_seconds();
    const struct tm *t = localtime(&now);
    if (!t)
        return deal_log_date(0, 0, 0);
    return deal_log_date(t->tm_year + 1900, t->tm_mon + 1, t->tm_mday);
}

bool file_exists(const char *path)
{
    return path[0] && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// Writes all of text to a file made anew; false when any part failed (the
// file is then removed).
bool write_new_file(const std::string &path, const std::string &text)
{
    FILE *file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = fclose(file) == 0;
    if (!(written && closed)) {
        DeleteFileA(path.c_str());
        return false;
    }
    return true;
}

bool read_whole_file(const char *path, std::string *text)
{
    FILE *file = fopen(path, "rb");
    if (!file)
        return false;
    char chunk[8192];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0)
        text->append(chunk, n);
    const bool ok = !ferror(file);
    fclose(file);
    return ok;
}

bool user_in_team_match()
{
    return g_srv_current_tourney && g_srv_current_tourney->kind == 2;
}

DealSetText table_set_text()
{
    DealSetText set;
    set.text = g_tbl_send_buffer;
    set.length = sizeof g_tbl_send_buffer;
    set.offsets = g_tbl_set_board_offsets;
    return set;
}

// The number after the first word of a caption ("Board 12"); 0 none.
int number_after_first_word(const char *text, size_t size)
{
    const size_t n = strnlen(text, size);
    size_t i = 0;
    while (i < n && text[i] == ' ')
        i++;
    while (i < n && text[i] != ' ')
        i++;
    while (i < n && text[i] == ' ')
        i++;
    int number = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9' && number < 100000000; i++)
        number = number * 10 + (text[i] - '0');
    return number;
}

// The board number of the table's board caption: the board box's lines
// (the record's "ah" lines, "Board 12"), else the table's caption.
int caption_board_number()
{
    for (int line = 0; line < g_lin_header_count && line < 3; line++)
        if (const int number = number_after_first_word(g_lin_header_lines[line], sizeof g_lin_header_lines[line]))
            return number;
    return number_after_first_word(g_tbl_caption_text, sizeof g_tbl_caption_text);
}

// Opens the hand log for appending, naming one first when none is named.
FILE *open_hand_log()
{
    std::string folder;
    if (!user_folder(&folder, true))
        return nullptr;
    if (!g_deal_hand_log_path[0])
        deal_next_hand_log_name();
    if (!g_deal_hand_log_path[0])
        return nullptr;
    FILE *file = fopen(g_deal_hand_log_path, "ab");
    if (!file)
        DBG_WRITE(-3, "LOG", "The hand log %s cannot be opened: the board is kept in memory only",
                  dbg_printable(g_deal_hand_log_path).c_str());
    return file;
}

// The window's set receives the board just played (a partnership-bidding or
// teaching table's host in set mode).
void store_in_window_set(int slot, const DealBoardResult &r)
{
    int board = g_deal_board;
    if (board < slot + 1)
        board = slot + 1;
    if (board < g_movie_first_board)
        board = g_movie_first_board;
    if (board > g_movie_first_board + MOVIE_SET_BOARDS - 1)
        board = g_movie_first_board + MOVIE_SET_BOARDS - 1;
    g_deal_board = board;
    const int index = board - g_movie_first_board;
    const int room = g_movie_set_room == 1 ? 1 : 0;
    if (index < 0 || index >= MOVIE_SET_BOARDS)
        return;
    ResultRow &row = g_movie_set_rows[room][index];
    movie_free_row_text(row);
    if (!movie_set_row_text(row, g_movie_board_text))
        DBG_WRITE(-3, "LOG", "%s", "The played board is too long for the window's set");
    for (int seat = 1; seat <= 4; seat++)
        util_copy_text(row.names[seat], RES_NAME_SIZE, srv_player_name(g_srv_table_seats[seat]));
    row.level = r.tricks_needed > 6 ? r.tricks_needed - 6 : 0;
    row.strain = r.tricks_needed > 6 ? r.strain : 0;
    row.doubling = r.doubling;
    row.declarer = r.declarer;
    row.tricks = g_net_table_kind == 100 ? -1 : r.tricks;
    if (g_movie_last_board < board)
        g_movie_last_board = board;
    if (g_movie_window)
        InvalidateRect(g_movie_window, nullptr, FALSE);
    else if (!g_movie_closed_at_table)
        movie_open_window();
}

// The movie window on the board just played: its board text is kept in
// g_movie_board_text, which the window shows when the dispatcher opens it
// with the next deal. Opened at the board's end the window would stand over
// the table's middle, where the next deal's bidding box and hand come.
// CORVANE_LEAST_FORM: the movie window is not opened at the board's end; it shows the played board when the next deal comes
void show_in_window() {}

} // namespace

void deal_next_hand_log_name()
{
    g_deal_hand_log_path[0] = 0;
    std::string folder;
    if (!user_folder(&folder, false))
        return;
    const std::string date = today();
    for (int n = 1; n < 100000; n++) {
        const std::string path = folder + "\\" + date + "-" + std::to_string(n) + ".lin";
        if (path.size() >= sizeof g_deal_hand_log_path)
            return;
        if (!file_exists(path.c_str())) {
            util_copy_text(g_deal_hand_log_path, sizeof g_deal_hand_log_path, path.c_str());
            return;
        }
    }
}

void deal_record_played_board()
{
    if (g_net_broadcast_operator == 1 || user_in_team_match())
        return;
    bool seated = false;
    for (int seat = 1; seat <= 4; seat++)
        seated = seated || (g_net_own_player > 0 && g_srv_table_seats[seat] == g_net_own_player);
    const bool registered = g_srv_current_tourney && g_srv_current_tourney->my_state == 2;
    const bool logging = !(registered || (!seated && !g_cfg_log_kibitzing) || (seated && !g_cfg_log_playing));
    HWND active = GetActiveWindow();
    FILE *file = logging ? open_hand_log() : nullptr;

    // The 65th board: the full log gets its header and the board opens the next.
    if (++g_deal_board_log_count >= DEAL_LOG_BOARDS) {
        if (file)
            fclose(file);
        file = nullptr;
        g_deal_board_log_count = DEAL_LOG_BOARDS - 1;
        deal_flush_board_log(0);
        deal_next_hand_log_name();
        if (logging)
            file = open_hand_log();
        g_deal_board_log_count = 0;
    }
    const int slot = g_deal_board_log_count;
    DealLoggedBoard &board = g_deal_logged_boards[slot];
    board = DealLoggedBoard();
    DealBoardResult &r = board.result;
    if (g_deal_contract_tricks > 6) {
        r.tricks_needed = g_deal_contract_tricks;
        r.strain = g_res_contract_strain;
        r.doubling = g_res_contract_doubling;
        r.declarer = g_res_declarer;
        if (g_prob_trick_number < 14 && g_deal_claim_tricks >= 0)
            r.tricks = g_deal_claim_tricks;
        else
            r.tricks = g_res_declarer == 2 || g_res_declarer == 4 ? g_prob_ew_tricks : g_res_ns_tricks;
        if (g_net_table_kind == 100)
            r.tricks = -1;
    } else {
        r.tricks = 0;
    }
    g_deal_board_scores[0][slot][0] = g_deal_board_scores[1][slot][0] = 0;
    const bool money = g_deal_log_world.money_room && g_deal_log_world.money_room();
    const bool flagged = g_deal_log_world.tourney_flagged && g_deal_log_world.tourney_flagged();
    if (money || flagged) {
        LastBoardResult = DealLastBoardResult{};
        if (r.tricks_needed > 6)
            LastBoardResult = {r.strain, r.tricks_needed - 6, r.declarer, r.doubling, r.tricks};
    }
    for (int seat = 1; seat <= 4; seat++) {
        const int player = g_srv_table_seats[seat];
        const char *name = player > 0 && player < SRV_PLAYER_COUNT ? srv_player_name(player) : "";
        board.names[seat - 1].assign(name, strnlen(name, SRV_NAME_SIZE));
        util_copy_text(g_deal_board_players[0][slot][seat], LIN_BOARD_PLAYER_SIZE, name);
    }
    board.board_number = caption_board_number();
    g_deal_board_numbers[slot] = board.board_number;

    const std::string section = deal_board_section(slot, board.names, g_lin_movie_text,
                                                   g_lin_movie_text ? LIN_MOVIE_TEXT_SIZE : 0, table_set_text());
    if (file) {
        const std::string line = section + "\r\n";
        const bool written = fwrite(line.data(), 1, line.size(), file) == line.size();
        if (fclose(file) != 0 || !written)
            DBG_WRITE(-3, "LOG", "The board was not written whole to the hand log %s",
                      dbg_printable(g_deal_hand_log_path).c_str());
    }
    // A record too long for the window's board is not shown cut short.
    if (section.size() < MOVIE_BOARD_TEXT_SIZE)
        util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, section.c_str());
    else
        g_movie_board_text[0] = 0;
    g_movie_edit_stage = -1;
    g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;

    const bool host = (g_deal_log_world.hosts_bidding_table && g_deal_log_world.hosts_bidding_table()) ||
                      (g_deal_log_world.hosts_teaching_table && g_deal_log_world.hosts_teaching_table());
    if (host && g_deal_log_world.free_review_allowed && g_deal_log_world.free_review_allowed())
        store_in_window_set(slot, r);
    else
        show_in_window();
    if (active && active == g_chat_dialog && IsWindow(active))
        SetActiveWindow(active);
}

void deal_flush_board_log(int clear)
{
    if (g_net_broadcast_operator == 1) {
        if (g_cfg_log_vugraph)
            deal_write_match_log();
        return;
    }
    if (user_in_team_match())
        return;
    const auto clear_records = [] {
        if (g_deal_log_world.clear_board_records)
            g_deal_log_world.clear_board_records();
    };
    if (!file_exists(g_deal_hand_log_path) || g_deal_board_log_count < 0) {
        // Nothing to put a header on: a log without boards goes, a log the
        // user deleted stays deleted; no message either way.
        if (g_deal_hand_log_path[0] && file_exists(g_deal_hand_log_path))
            DeleteFileA(g_deal_hand_log_path);
        g_deal_board_log_count = -1;
        g_deal_hand_log_path[0] = 0;
        clear_records();
        return;
    }
    const int count = g_deal_board_log_count < DEAL_LOG_BOARDS ? g_deal_board_log_count + 1 : DEAL_LOG_BOARDS;
    for (int b = 0; b < count; b++) {
        DealLoggedBoard &board = g_deal_logged_boards[b];
        if (g_net_table_kind != 7 && g_net_table_kind != 8)
            continue;
        float ns = -1, ew = -1;
        if (g_deal_log_world.field_scores && g_deal_log_world.field_scores(board.board_number, &ns, &ew)) {
            board.score_ns = deal_field_score_text(g_net_table_kind, ns);
            board.score_ew = deal_field_score_text(g_net_table_kind, ew);
        }
        util_copy_text(g_deal_board_scores[0][b], LIN_BOARD_SCORE_SIZE, board.score_ns.c_str());
        util_copy_text(g_deal_board_scores[1][b], LIN_BOARD_SCORE_SIZE, board.score_ew.c_str());
    }
    DealHeaderFacts facts;
    facts.table_kind = g_net_table_kind;
    facts.money_room = g_deal_log_world.money_room && g_deal_log_world.money_room();
    facts.deal_source = g_setup_deal_source;
    char text[100] = "";
    if (facts.money_room && lang_text("AP001", text, sizeof text) >= 0)
        facts.money_text = text;
    if (g_net_table_kind >= 0 && g_net_table_kind < 10)
        facts.kind_name.assign(g_cfg_table_type_names[g_net_table_kind],
                               strnlen(g_cfg_table_type_names[g_net_table_kind], sizeof g_cfg_table_type_names[0]));
    const std::string header =
        deal_hand_log_header(deal_hand_log_segment(facts), g_net_table_kind, g_deal_logged_boards, count);

    std::string folder, old;
    const std::string log = g_deal_hand_log_path;
    g_deal_log_header_failed = 0;
    if (user_folder(&folder, false)) {
        const std::string temp = folder + "\\temp";
        if (!read_whole_file(log.c_str(), &old)) {
            DeleteFileA(temp.c_str());
            g_deal_log_header_failed = 1;
        } else if (!write_new_file(temp, header + old)) {
            g_deal_log_header_failed = 1;
        } else if (!MoveFileExA(temp.c_str(), log.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            DeleteFileA(temp.c_str());
            g_deal_log_header_failed = 1;
        }
    } else {
        g_deal_log_header_failed = 1;
    }
    // The boards stay in the log either way; only the header is missing.
    if (g_deal_log_header_failed)
        DBG_WRITE(-3, "LOG", "The header of the hand log %s could not be written: its boards are kept without it",
                  dbg_printable(log.c_str()).c_str());
    g_deal_board_log_count = -1;
    g_deal_hand_log_path[0] = 0;
    if (clear == 1)
        clear_records();
}

void deal_write_tourney_log(TourneyRecord *tourney)
{
    if (!tourney)
        tourney = g_srv_current_tourney;
    if (!tourney || !g_deal_log_world.tourney_boards)
        return;
    std::vector<DealTourneyBoard> boards;
    if (!g_deal_log_world.tourney_boards(&boards) || boards.empty())
        return;
    std::string folder;
    if (!user_folder(&folder, true))
        return;
    const std::string path = folder + "\\Tournament " + std::to_string(tourney->id) + " " + today() + ".lin";
    // The team names of the match: first and second of its list.
    std::string team1(g_lin_team1_name, strnlen(g_lin_team1_name, sizeof g_lin_team1_name));
    std::string team2(g_lin_team2_name, strnlen(g_lin_team2_name, sizeof g_lin_team2_name));
    const std::string name(tourney->name, strnlen(tourney->name, sizeof tourney->name));
    const std::string text =
        deal_tourney_log(name, tourney->kind == 2, tourney->scoring == 0 || tourney->scoring == 1, team1, team2, boards);
    // The tournament's log is a file of its own: it never becomes the hand
    // log, whose header would go in front of it (or which, empty, would be
    // deleted at the next leave).
    if (!write_new_file(path, text))
        DBG_WRITE(-3, "LOG", "The tournament log %s could not be written", dbg_printable(path.c_str()).c_str());
}

void deal_write_match_log()
{
    if (g_net_broadcast_operator != 1 || !g_deal_log_world.match_boards)
        return;
    std::string folder;
    if (!user_folder(&folder, true))
        return;
    DealMatchFacts f;
    const std::string event(g_lin_event_name, strnlen(g_lin_event_name, sizeof g_lin_event_name));
    const std::string segment(g_lin_segment_name, strnlen(g_lin_segment_name, sizeof g_lin_segment_name));
    f.event = deal_vg_field(event);
    f.segment = deal_vg_field(segment);
    util_copy_text(g_lin_event_name, sizeof g_lin_event_name, f.event.c_str());
    util_copy_text(g_lin_segment_name, sizeof g_lin_segment_name, f.segment.c_str());
    f.scoring = g_deal_pairs_scoring ? 'P' : g_deal_bam_scoring ? 'B' : 'I';
    f.first_board = g_deal_first_board;
    f.last_board = g_deal_last_board;
    f.team1.assign(g_lin_team1_name, strnlen(g_lin_team1_name, sizeof g_lin_team1_name));
    f.team2.assign(g_lin_team2_name, strnlen(g_lin_team2_name, sizeof g_lin_team2_name));
    f.carry1 = g_lin_team1_carry;
    f.carry2 = g_lin_team2_carry;
    const int channel = g_srv_broadcast_segment;
    for (int room = 0; room < 2; room++)
        for (int seat = 1; seat <= 4; seat++)
            if (channel >= 0 && channel < SRV_BROADCAST_CHANNELS)
                f.seat_names[room][seat - 1].assign(
                    g_srv_broadcast_seat_names[channel][room][seat],
                    strnlen(g_srv_broadcast_seat_names[channel][room][seat], SRV_BROADCAST_NAME_SIZE));
    std::vector<DealMatchBoard> boards;
    g_deal_log_world.match_boards(&boards);
    const std::string text = deal_match_log(f, boards);
    const std::string path = folder + "\\" + deal_match_file_part(f.event, 20) + "-" +
                             deal_match_file_part(f.segment, 100) + " " + today() + ".lin";
    if (write_new_file(path, text))
        return;
    const std::string fallback = folder + "\\vglog " + today() + ".lin";
    if (!write_new_file(fallback, text))
        DBG_WRITE(-3, "LOG", "The broadcast match log %s could not be written",
                  dbg_printable(fallback.c_str()).c_str());
}
