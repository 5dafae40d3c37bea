// The file opener: resets the previous document, reads what the path says,
// then hands the document to its reader through one dispatch table. Movies
// are read here (bounded by the text buffer) and started in the interpreter;
// problem files are read into the deal and the trainer's play tree; the
// other kinds' readers answer "not available" for now. The scratch file is
// closed on every path.
#include "movie/win/deal_opener.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <vector>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/deal_hand_records.h"
#include "movie/deal_in_play.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_world.h"
#include "paint/kit/paint_suit_order.h"
#include "tourney/trn_services.h"
#include "trainer/lesson_question.h"
#include "trainer/prob_file.h"
#include "trainer/prob_play.h"
#include "trainer/book_file.h"
#include "trainer/contest.h"
#include "trainer/book_state.h"
#include "trainer/trainer_services.h"

int g_deal_board_reload;
FILE *g_deal_file;
int g_lin_board_count;
char g_deal_file_code[DEAL_FILE_CODE_SIZE];
const char *g_deal_open_result = "";

void deal_close_file()
{
    if (g_deal_file)
        fclose(g_deal_file);
    g_deal_file = nullptr;
}

namespace {

// Why the last document showed nothing, for the user's message: one of the
// texts below (catalogue key, built-in English) and the kind's name.
struct OpenFailure {
    const char *key, *text;
};
const OpenFailure k_cannot_open = {"AV001", "The file {1} could not be opened."};
const OpenFailure k_empty = {"AV002", "The file {1} is empty."};
const OpenFailure k_no_deal = {"AV003", "The file {1} holds no deal to show."};
const OpenFailure k_kind_unread = {"AV004", "The file {1} is a {2} file, which this version of Corvane cannot read."};
const OpenFailure k_not_a_deal = {"AV005", "The file {1} is not a deal file that this version of Corvane can read."};
const OpenFailure k_bad_problem = {"AV006", "The problem file {1} cannot be played: {2}."};
const OpenFailure k_impossible_deal = {"AV007", "The file {1} holds an impossible deal ({2}); nothing of it is shown."};
const OpenFailure k_bad_archive = {"AR004", "The file {1} could not be read from the deal archive of its folder: {2}."};
const OpenFailure k_bad_import = {"AV010", "The file {1} could not be imported: {2}."};

const OpenFailure *s_failure;
const char *s_failed_kind = "";
char s_fault_words[100];

// result: what g_deal_open_result says; null leaves it (a movie that shows
// nothing still opened as a movie).
void fail(const OpenFailure &why, const char *result)
{
    s_failure = &why;
    if (result)
        g_deal_open_result = result;
}

int not_available(const char *what, const OpenFailure &why = k_kind_unread)
{
    deal_close_file();
    fail(why, "not available");
    s_failed_kind = what;
    DBG_WRITE(-1, "OPEN", "%s: not available", what);
    return 0;
}

// The user asked for a file and it shows nothing: say why in a box.
void tell_user(const char *path)
{
    if (!s_failure)
        return;
    char text[700];
    util_copy_text(text, sizeof text, s_failure->text);
    lang_text(s_failure->key, text, sizeof text);
    char message[1200];
    lang_format2(text, message, sizeof message, path, s_failed_kind);
    DBG_WRITE(-1, "OPEN", "%s", message);
    char caption[100];
    util_copy_text(caption, sizeof caption, "Corvane");
    lang_text("A0000", caption, sizeof caption);
    app_message_box(g_tbl_main_window, message, caption, MB_OK | MB_ICONEXCLAMATION);
}

// Bytes of the archive member still to be read from DATA; -1 while a loose
// file is open.
long s_member_left = -1;

// Opens the document on g_deal_file: the archive member, read from the
// archive's DATA at its offset and no further than its end, or the path.
// A member that cannot be read (no DATA, offsets outside it) falls back to
// the loose file; when that is missing too the archive's fault is told.
bool open_document()
{
    deal_close_file();
    s_member_left = -1;
    if (g_deal_archive_member_pos >= 0) {
        deal_archive_names(1);
        FILE *data = fopen(g_deal_archive_path, "rb");
        long length = 0;
        int fault = DEAL_ARCHIVE_NO_DATA;
        if (data) {
            fault = fseek(data, 0, SEEK_END) == 0
                        ? deal_archive_member_span(g_deal_archive_member_pos, g_deal_archive_member_end,
                                                   ftell(data), &length)
                        : (int)DEAL_ARCHIVE_OFFSET_PAST_DATA;
            if (fault == DEAL_ARCHIVE_OK && fseek(data, g_deal_archive_member_pos, SEEK_SET) != 0)
                fault = DEAL_ARCHIVE_OFFSET_PAST_DATA;
        }
        if (fault == DEAL_ARCHIVE_OK) {
            g_deal_file = data;
            s_member_left = length;
            g_deal_archive_member_end = g_deal_archive_member_pos + length;
            return true;
        }
        if (data)
            fclose(data);
        g_deal_archive_fault = fault;
        DBG_WRITE(-1, "ARCHIVE", "%s: member %s not read: %s", g_deal_archive_path, g_deal_archive_item,
                  deal_archive_fault_text(fault));
        g_deal_archive_member_pos = -1;
    }
    g_deal_file = fopen(g_tbl_current_file, "rb");
    if (!g_deal_file && g_deal_archive_fault != DEAL_ARCHIVE_OK) {
        s_failed_kind = deal_archive_fault_text(g_deal_archive_fault);
        fail(k_bad_archive, "bad archive");
    }
    return g_deal_file != nullptr;
}

// The document's first byte, put back; EOF for an empty file or member.
int peek_first_byte()
{
    if (s_member_left == 0)
        return EOF;
    int first = fgetc(g_deal_file);
    if (first != EOF)
        ungetc(first, g_deal_file);
    return first;
}

void reset_document()
{
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, 5);
    g_lin_end_text[0] = 0;
    g_deal_file_name[0] = 0;
    g_deal_file_code[0] = 0;
    g_rules_board_remap_on = 0;
    g_prob_has_text = 0;
    g_tbl_text_pane_on = 0;
    g_tbl_skip_pauses = 0;
    g_match_score_sheet_shown = 0;
    g_trainer_document_mode = 0;
    prob_free_play_tree(g_prob_play_tree);
    g_prob_play_tree = nullptr;
    prob_free_text_steps();
    if (!g_lin_text_in_memory)
        g_movie_world.clear_annotation_index();
    tbl_reset_auction_and_cards();
    // Offline the bidding practice belongs to the deal it was started on.
    if (g_net_online != 1 && g_srv_deal_state > 0)
        g_srv_deal_state = 0;
    lin_reset_movie();
    // The last document's picture is not this one's.
    deal_free_picture_slot(DEAL_MAIN_PICTURE_SLOT);
    g_tbl_auction_empty = 0;
    g_lin_link_follows = 0;
    g_lin_unmarked_undos = 0; // the step counts went with the movie reset
    g_prob_number = 0;
    g_tbl_chapter = 0;
    g_res_contract_doubling = 0;
    g_prob_deal_list_open = 0;
    g_tbl_question_shown = 0;
    g_lin_board_count = 0;
    memset(g_lin_card_step_marks, 0, sizeof g_lin_card_step_marks);
    // Every hand face up, no suit or card marks, suit orders made anew.
    tbl_set_all_hands_visible(-1);
    prob_clear_marks();
    paint_reset_suit_orders();
}

void read_name()
{
    if (g_lin_text_in_memory) {
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, "**********.***");
        return;
    }
    DealNameInfo info;
    deal_parse_file_name(g_tbl_current_file, g_lobby_kestrum_mode, 0, &info);
    g_prob_number = info.problem_number;
    if (info.set_letter)
        g_lobby_problem_set_letter = info.set_letter;
    g_tbl_chapter = info.chapter;
    memcpy(g_deal_file_code, info.file_code, sizeof g_deal_file_code);
    memcpy(g_deal_file_name, info.file_name, sizeof g_deal_file_name);
}

// The trust a file read now runs with (movie_open_file_from).
static int s_file_source = LIN_SOURCE_LOCAL;

int open_movie()
{
    g_lin_header_count = 0;
    g_deal_pairs_scoring = 0;
    int length;
    if (g_lin_text_in_memory) {
        g_lin_movie_text[LIN_MOVIE_TEXT_SIZE - 1] = 0;
        length = (int)strlen(g_lin_movie_text);
        g_tbl_current_file[0] = 0;
    } else {
        if (!open_document()) {
            if (!s_failure)
                fail(k_cannot_open, "cannot open");
            return 0;
        }
        length = deal_read_movie_text(g_deal_file, g_lin_movie_text, LIN_MOVIE_TEXT_SIZE,
                                      g_deal_archive_member_pos >= 0 ? g_deal_archive_member_end : -1);
        deal_close_file();
        g_app_text_length = length;
        g_lin_text_source = s_file_source;      // a file the user opened, or one linked to
        // A deal no table can hold (a card twice, a hand too long or cut
        // short, the file ending inside a deal) is refused before anything
        // of the movie is shown: the table stays empty.
        DealCheck check;
        if (deal_check_movie_deals(g_lin_movie_text, (size_t)length, &check) != DEAL_FAULT_NONE) {
            deal_describe_fault(check, s_fault_words, sizeof s_fault_words);
            s_failed_kind = s_fault_words;
            fail(k_impossible_deal, "impossible deal");
            g_lin_movie_text[0] = 0;
            g_app_text_length = 0;
            g_trainer_document_mode = 0;
            g_movie_world.update_board_caption();
            g_movie_world.update_nav_buttons();
            return 0;
        }
    }
    g_lin_board_count = deal_count_boards(g_lin_movie_text);
    const int deals = deal_count_deals(g_lin_movie_text);
    char boards[16];
    snprintf(boards, sizeof boards, "%d", deal_boards_shown(g_lin_board_count, deals));
    DBG_WRITE(0, "OPEN", "Movie %s: %s boards", g_tbl_current_file[0] ? g_tbl_current_file : "(in memory)",
              boards);
    g_trainer_document_mode = 2;
    g_deal_open_result = "movie";
    if (length == 0)
        fail(k_empty, nullptr);
    else if (deals == 0)
        fail(k_no_deal, nullptr);
    // A file the user opened runs with local trust and may choose the
    // language; text its caller put in memory keeps the source it came with.
    const int source = g_lin_text_in_memory ? lin_loaded_source() : s_file_source;
    g_lin_language_allowed = source == LIN_SOURCE_LOCAL;
    lin_run_movie(1, source);
    // A team match opens on its first board: the page of its header (vg,
    // rs, pn) before the first board marker shows no deal, and this viewer
    // has no score sheet to choose a board from.
    if (g_rules_board_remap_on == 1 && g_lin_board_index < 0 && g_lin_resume_pos > 0
        && !g_lin_text_in_memory && g_net_online != 1)
        movie_continue();
    g_lin_language_allowed = 0;
    if (!(g_lobby_problem_active == 1 || g_trainer_document_mode == 1 || g_lobby_view == -4))
        g_tbl_window_hooks.recreate_toolbar();
    // The match's room and board buttons follow the board it opened on: the
    // next and previous boards are offered unless it is the last or first.
    if (g_rules_board_remap_on == 1) {
        g_tbl_window_hooks.update_match_buttons();
        g_tbl_window_hooks.update_board_buttons();
    }
    g_movie_world.update_board_caption();
    g_movie_world.update_nav_buttons();
    return 0;
}

// After a document was read (not after an importer or a reader that is not
// available): the table set up for it.
void after_read()
{
    const bool hand_record = g_trainer_document_mode == 2 && g_prob_deal_list_open;
    if (g_trainer_document_mode == 1) {
        // South plays from the first card: West leads, dummy comes down
        // after the lead; the table restarts the deal (1027).
        tbl_set_hand_visible(1, -1);
        for (int seat = 2; seat <= 4; seat++)
            tbl_set_hand_visible(seat, 1);
        if (g_tbl_main_window)
            PostMessageA(g_tbl_main_window, TBL_MSG_RESTART_PROBLEM, 0, 0);
    }
    if (g_trainer_document_mode == 2)
        app_variation_reset();
    if (hand_record) {
        // Every hand face up, or only the viewpoint seat's when one is set.
        for (int seat = 1; seat <= 4; seat++)
            tbl_set_hand_visible(seat, g_tbl_shown_seat == seat || g_tbl_shown_seat == 0 ? -1 : 1);
        g_deal_played_count = 0;
        prob_reset_play();
        // The board's result file, when there is one, gives the recorded
        // auction and play, which the user steps through; without one the
        // user bids the deal. Either way the auction starts afresh with the
        // dealer on turn.
        if (g_deal_open_command != DEAL_CMD_OPEN_PROBLEM_RULES) {
            if (!g_deal_board_reload)
                deal_load_hand_result();
            else
                g_deal_result_loaded = 1;
        }
        if (g_deal_match_building[0] != 1)
            g_deal_result_loaded = 0;
        g_movie_world.reset_auction_entry(1);
        if (g_tbl_main_window && !g_deal_board_reload)
            lesson_start_practice_quiz();
        g_movie_world.update_nav_buttons();
    }
    if (g_tbl_main_window && !g_deal_reopening && !g_net_online) {
        ShowWindow(g_tbl_main_window, SW_SHOW);
        SetFocus(g_tbl_main_window);
        if (g_app_frame_window)
            ShowWindow(g_app_frame_window, SW_MINIMIZE);
    }
    g_prob_has_text = 0;
}

int open_hand_record()
{
    g_trainer_document_mode = 2;
    g_prob_deal_list_open = 1;
    g_deal_open_result = "hand record";
    if (!g_deal_board_reload && !deal_read_binary_hand())
        fail(k_no_deal, "bad hand record");
    return 0;
}

const OpenFailure k_bad_book = {"AV011", "The book {1} cannot be opened: {2}."};

// A training book: its chapters read from the file after the marker, its
// glossary from its folder. A cut or faulty book is refused whole, with the
// fault named; the book open before it stays as it was.
int open_book()
{
    std::vector<unsigned char> bytes = deal_read_scratch_file(1u << 20);
    if (bytes.empty() || bytes[0] != DEAL_FIRST_BYTE_BOOK) {
        s_failed_kind = "the book is empty";
        fail(k_bad_book, "bad book");
        return 0;
    }
    const BookReadResult check = book_parse(bytes.data() + 1, bytes.size() - 1, nullptr);
    if (check.fault != BOOK_OK) {
        book_describe_fault(check, s_fault_words, sizeof s_fault_words);
        s_failed_kind = s_fault_words;
        fail(k_bad_book, "bad book");
        DBG_WRITE(-1, "OPEN", "book refused: %s", s_fault_words);
        return 0;
    }
    book_clear_chapters();
    g_trainer_document_mode = 5;
    g_lobby_deal_count = 0;
    book_read_file(bytes.data() + 1, bytes.size() - 1, s_fault_words, sizeof s_fault_words);
    if (g_app_text_buffer_c)
        g_app_text_buffer_c[0] = 0; // no movie's book text to return to
    book_load_glossary();
    g_deal_open_result = "book";
    if (g_tbl_main_window && g_tbl_hand_end_state == 99)
        g_movie_world.show_about_dialog(0);
    g_tbl_window_hooks.recreate_toolbar();
    return 1;
}
// CORVANE_LEAST_FORM: text problems are not read yet; the user is told the kind is not available
int open_text_problem()
{
    g_trainer_document_mode = 0;
    return not_available("problem file", k_not_a_deal);
}

// Problem files are every file of no other kind. A problem for play (the
// binary form, which holds the play tree's end marker) is read whole, checked
// and set up for play; a damaged one is refused with the fault named and
// leaves nothing behind.
int open_problem()
{
    // The largest sound problem: its text fills the text buffer.
    const size_t limit = 2u * LIN_MOVIE_TEXT_SIZE;
    std::vector<unsigned char> bytes = deal_read_scratch_file(limit);
    memcpy(g_prob_set_code, g_deal_file_code, sizeof g_prob_set_code);
    g_prob_set_code[sizeof g_prob_set_code - 1] = 0;
    prob_choose_problem_mode();
    const bool item = lobby_item_is_problem() != 0;
    // Fetched for a content item, or a problem for play opened by the user.
    if (item || (g_trainer_document_mode == 4 && prob_file_is_binary(bytes.data(), bytes.size())))
        g_trainer_document_mode = 1;
    if (g_trainer_document_mode != 1)
        return open_text_problem();
    int why = bytes.size() >= limit ? (int)PROB_FAULT_TEXT_LONG
                                    : prob_read_problem(bytes.data(), bytes.size(),
                                                        item ? PROB_ITEM_HEADER_BYTES : PROB_HEADER_BYTES);
    if (why != PROB_OK) {
        g_trainer_document_mode = 0;
        s_failed_kind = prob_fault_text(why);
        fail(k_bad_problem, "bad problem");
        DBG_WRITE(-1, "OPEN", "problem refused: %s", s_failed_kind);
        return 0;
    }
    g_deal_phase = 3;
    g_prob_seat_on_turn = 2;
    if (g_tbl_deal_list_level > 0 && trainer_user_id_set())
        deal_read_play_line();
    // The first step of the explanation in the text panel.
    prob_step_display_text(0, g_app_text_buffer_b, APP_TEXT_BUFFER_SIZE);
    g_lin_new_text_start = 0;
    g_app_bubble_prompt = g_app_text_buffer_b[0] != 0;
    g_deal_open_result = "problem";
    char steps[16];
    snprintf(steps, sizeof steps, "%d", g_prob_last_text_step + 1);
    DBG_WRITE(0, "OPEN", "Problem %s: %s text steps", g_tbl_current_file, steps);
    return 1;
}
// The contest's sets are never available: the user is told so.
int open_contest()
{
    if (trainer_contest_available() < 0)
        return not_available("contest problem");
    return 0;
}

// One row per kind: by the name's ending, then by the first byte.
const struct {
    int name_kind;
    int (*open)();
} k_name_readers[] = {
    {DEAL_NAME_LOG, deal_import_log_session}, {DEAL_NAME_PBN, deal_import_pbn},
    {DEAL_NAME_REC, deal_import_rec_session}, {DEAL_NAME_DUP, deal_import_dup},
    {DEAL_NAME_DGE, deal_import_dge},
};
const struct {
    int byte_kind;
    int (*open)();
} k_byte_readers[] = {
    {DEAL_BYTE_HAND_RECORD, open_hand_record},
    {DEAL_BYTE_BOOK, open_book},
    {DEAL_BYTE_PROBLEM, open_problem},
};

} // namespace

int deal_open_not_available(const char *what)
{
    return not_available(what);
}

bool deal_open_was_refused()
{
    return s_failure != nullptr;
}

int deal_import_failed(const char *why)
{
    deal_close_file();
    util_copy_text(s_fault_words, sizeof s_fault_words, why ? why : "");
    s_failed_kind = s_fault_words;
    fail(k_bad_import, "import refused");
    DBG_WRITE(-1, "OPEN", "import refused: %s", s_fault_words);
    return 0;
}

std::vector<unsigned char> deal_read_scratch_file(size_t limit)
{
    // An archive member ends where the next one begins.
    if (s_member_left >= 0 && (size_t)s_member_left < limit)
        limit = (size_t)s_member_left;
    std::vector<unsigned char> bytes;
    if (g_deal_file) {
        unsigned char chunk[4096];
        size_t n;
        while (bytes.size() < limit && (n = fread(chunk, 1, sizeof chunk, g_deal_file)) > 0)
            bytes.insert(bytes.end(), chunk, chunk + n);
    }
    if (s_member_left >= 0 && bytes.size() > limit)
        bytes.resize(limit);
    deal_close_file();
    return bytes;
}

int deal_read_binary_hand()
{
    // A deal sits near the start; a hand file of any size is read in full
    // only up to a bound.
    std::vector<unsigned char> bytes = deal_read_scratch_file(1u << 20);
    CardOwnerTable owners = {};
    if (!deal_parse_binary_hand(bytes.data(), bytes.size(), owners))
        return 0;   // the deal on the table stays as it was
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            prob_set_card_owner(suit, rank, owners[suit][rank]);
    return 1;
}

int movie_open_file_from(int source)
{
    s_file_source = source == LIN_SOURCE_LOCAL ? LIN_SOURCE_LOCAL : LIN_SOURCE_NETWORK;
    const int result = movie_open_file();
    s_file_source = LIN_SOURCE_LOCAL;
    return result;
}

namespace {

// movie_open_file calls under way: an importer opens the movie it wrote from
// inside the call that read its input.
int s_open_depth;

struct OpenDepth {
    OpenDepth() { s_open_depth++; }
    ~OpenDepth() { s_open_depth--; }
    OpenDepth(const OpenDepth &) = delete;
    OpenDepth &operator=(const OpenDepth &) = delete;
};

} // namespace

int movie_open_file()
{
    // A movie an importer wrote is read here, from its loose file (the
    // importer's input may have come from the folder's archive); the call
    // that read the input sets up the table and tells the user, once.
    const bool nested = s_open_depth > 0;
    if (nested) {
        g_deal_archive_member_pos = -1;
        g_deal_archive_fault = DEAL_ARCHIVE_OK;
        s_member_left = -1;
    }
    const OpenDepth depth;
    g_deal_open_result = "";
    s_failure = nullptr;
    s_failed_kind = "";
    // Only a file the user named gets a message: not a record held in
    // memory or a board reload.
    const bool named_file = !g_lin_text_in_memory && !g_deal_board_reload;
    reset_document();
    read_name();
    int kind = deal_kind_from_name(g_tbl_current_file, g_lin_text_in_memory);
    int result = 0;
    if (kind == DEAL_NAME_CONTEST) {
        result = open_contest();
    } else if (kind == DEAL_NAME_MOVIE && !g_deal_board_reload) {
        result = open_movie();
    } else {
        if (!g_deal_board_reload && !open_document()) {
            if (!s_failure)
                fail(k_cannot_open, "cannot open");
        } else {
            bool imported = false;
            if (!g_deal_board_reload)
                for (const auto &row : k_name_readers)
                    if (row.name_kind == kind) {
                        result = row.open();
                        imported = true;
                    }
            if (!imported) {
                int first = g_deal_board_reload ? DEAL_FIRST_BYTE_HAND : peek_first_byte();
                // A content problem begins with header bytes of any value: it is a
                // problem whatever its first byte says.
                int byte_kind = deal_kind_from_first_byte(first, g_lobby_kestrum_mode || lobby_item_is_problem());
                for (const auto &row : k_byte_readers)
                    if (row.byte_kind == byte_kind)
                        result = row.open();
            }
        }
    }
    deal_close_file();
    if (nested)
        return result;
    if (g_trainer_document_mode == 1 || g_trainer_document_mode == 2)
        after_read();
    g_deal_open_command = 0;
    g_deal_archive_member_pos = -1;
    g_deal_archive_fault = DEAL_ARCHIVE_OK;
    s_member_left = -1;
    if (g_tbl_main_window)
        InvalidateRect(g_tbl_main_window, nullptr, FALSE);
    if (named_file)
        tell_user(g_tbl_current_file);
    return result;
}
