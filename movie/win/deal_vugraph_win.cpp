// The broadcast operator: the match set-up (F2 from board files, F11 with
// the room's password), the header change of a running broadcast (F9), the
// status file that lets a reconnecting operator keep his slot, and the
// fetch of a board's deal and players from the hand server. The texts are
// built and read by movie/vugraph_files.cpp; here are the prompts, files,
// boxes, the transport and the sending.
#include "movie/win/deal_vugraph_win.h"

#include <windows.h>

#include <wininet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "community/chat_prompt.h"
#include "community/plr_table_services.h"
#include "core/app_files.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_menus.h"
#include "lobby/records/lobby_table_predicates.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/movie_lobby_actions.h"
#include "movie/movie_world.h"
#include "movie/vugraph_files.h"
#include "movie/win/deal_dialogs.h"
#include "movie/win/deal_opener.h"
#include "tourney/trn_services.h"

char g_vugraph_files_folder[100] = "A:\\";
char g_vugraph_password[16];

namespace {

const char kStatusName[] = "vugraph_status.txt";
const char *const kSeatNames[4] = {"South", "West", "North", "East"};

void wipe(void *data, size_t size)
{
    if (data && size)
        SecureZeroMemory(data, size);
}

void wipe(std::string &s)
{
    if (!s.empty())
        wipe(&s[0], s.size());
    s.clear();
}

// The one-line prompt; true when it was confirmed. masked hides what is
// typed (the box "INPUT_PWORD").
bool prompt(const char *label, const char *proposal, int max, bool masked = false)
{
    util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, label);
    util_copy_text(g_lobby_input_text, sizeof g_lobby_input_text, proposal);
    g_deal_input_max = max;
    g_deal_input_text[0] = '\0';
    g_lobby_input_is_chat = 0;
    g_match_prompt_cancelled = 0;
    g_chat_input_password = masked ? 1 : 0;
    chat_prompt_text();
    return !g_match_prompt_cancelled;
}

bool prompt_key(const char *key, const char *proposal, int max)
{
    char label[sizeof g_match_prompt_label] = "";
    lang_text(key, label, sizeof label);
    return prompt(label, proposal, max);
}

// A number answer of 1-3 digits; false when the text is not one.
bool number_answer(int *out, int low, int high)
{
    char *end = nullptr;
    const long value = strtol(g_deal_input_text, &end, 10);
    if (end == g_deal_input_text || *end != '\0' || value < low || value > high)
        return false;
    *out = (int)value;
    return true;
}

// The answer (confirmed, not empty) into a name field, cut to max
// characters; clean makes it safe for the header.
bool take_name(char *field, size_t size, size_t max, bool clean)
{
    if (g_match_prompt_cancelled || !g_deal_input_text[0])
        return false;
    char text[sizeof g_deal_input_text];
    util_copy_text(text, max + 1 < sizeof text ? max + 1 : sizeof text, g_deal_input_text);
    if (clean)
        vugraph_clean_field(text);
    util_copy_text(field, size, text);
    return true;
}

// The scoring letter from an answer (I, P or B, either case), else as it was.
char letter_answer(char letter)
{
    const char c = (char)(g_deal_input_text[0] & ~0x20);
    return g_deal_input_text[1] == '\0' && (c == 'I' || c == 'P' || c == 'B') ? c : letter;
}

// The team prompts of a team match (A2.6); counted answers make *changed.
void ask_teams(bool *changed, bool clean)
{
    char text[16];
    if (prompt_key("AE510", g_lin_team1_name, LIN_TEAM_NAME_MAX) &&
        take_name(g_lin_team1_name, sizeof g_lin_team1_name, LIN_TEAM_NAME_MAX, clean))
        *changed = true;
    if (prompt_key("AE511", g_lin_team2_name, LIN_TEAM_NAME_MAX) &&
        take_name(g_lin_team2_name, sizeof g_lin_team2_name, LIN_TEAM_NAME_MAX, clean))
        *changed = true;
    snprintf(text, sizeof text, "%i", g_lin_team1_carry);
    if (prompt_key("AE512", text, 3) && number_answer(&g_lin_team1_carry, -99, 999))
        *changed = true;
    snprintf(text, sizeof text, "%i", g_lin_team2_carry);
    if (prompt_key("AE513", text, 3) && number_answer(&g_lin_team2_carry, -99, 999))
        *changed = true;
}

// Writes the bytes as the whole of the program folder's file name: through
// a temporary file replaced in one step, so a failed write leaves the old
// file (or none) and never a part. False on failure.
bool write_program_file(const char *name, const char *data, size_t length)
{
    char path[MAX_PATH];
    return util_join_file_name(path, sizeof path, g_app_folder, name) && app_replace_file(path, data, length);
}

void error_box(const char *text, const char *caption = "Error")
{
    app_message_box(g_tbl_main_window, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

// The operator's movie (the send buffer, after its two leading bytes 18, 2)
// written to "vugraph.lin"; a failure is told.
void write_vugraph_file()
{
    const char *text = g_tbl_send_buffer;
    if ((unsigned char)text[0] == 18 && text[1] == 2)
        text += 2;
    const char *v = strchr(text, 'v');
    if (v)
        text = v;
    const size_t length = strnlen(text, TBL_SEND_BUFFER_SIZE - (size_t)(text - g_tbl_send_buffer));
    if (!write_program_file("vugraph.lin", text, length))
        error_box("The broadcast file \"vugraph.lin\" could not be written; the board's deal is "
                  "sent to the server only.");
}

// The operator's movie read back from "vugraph.lin" into the table's
// buffer behind {18, 2}, at most the 19,998 bytes one upload carries.
void reload_vugraph_file()
{
    char path[APP_FOLDER_SIZE + 16];
    if (!util_join_file_name(path, sizeof path, g_app_folder, "vugraph.lin"))
        return;
    FILE *file = fopen(path, "rb");
    if (!file)
        return;
    const size_t limit = TBL_SEND_BUFFER_SIZE - 3 < 19998 ? TBL_SEND_BUFFER_SIZE - 3 : 19998;
    const size_t n = fread(g_tbl_send_buffer + 2, 1, limit, file);
    fclose(file);
    g_tbl_send_buffer[0] = 18;
    g_tbl_send_buffer[1] = 2;
    g_tbl_send_buffer[2 + n] = 0;
}

// The INet handle closed when it goes out of scope.
struct NetHandle {
    HINTERNET handle;
    explicit NetHandle(HINTERNET h) : handle(h) {}
    ~NetHandle()
    {
        if (handle)
            InternetCloseHandle(handle);
    }
    NetHandle(const NetHandle &) = delete;
    NetHandle &operator=(const NetHandle &) = delete;
};

bool read_version_ini(char *host, size_t host_size, char *page, size_t page_size)
{
    char path[MAX_PATH];
    if (!util_join_file_name(path, sizeof path, g_app_folder, "vrxver.ini"))
        return false;
    GetPrivateProfileStringA("VUGRAPH", "HandServerIP", "", host, (DWORD)host_size, path);
    GetPrivateProfileStringA("VUGRAPH", "RetrieveHandURL", "", page, (DWORD)page_size, path);
    return host[0] && page[0];
}

// The room's seat name still the seat's own (a default name).
bool default_name(const char *name, int seat)
{
    return strncasecmp(name, kSeatNames[seat], SRV_BROADCAST_NAME_SIZE) == 0;
}

// Takes the reply's names where the room's seats still have default names;
// true when any was taken.
bool take_reply_names(const VugraphReply &reply, int room)
{
    const int segment = g_srv_broadcast_segment;
    if (segment < 0 || segment >= SRV_BROADCAST_CHANNELS)
        return false;
    bool taken = false;
    for (int seat = 0; seat < 4; seat++) {
        char *name = g_srv_broadcast_seat_names[segment][room][seat + 1];
        if (reply.names[seat][0] && default_name(name, seat)) {
            util_copy_text(name, SRV_BROADCAST_NAME_SIZE, reply.names[seat]);
            taken = true;
        }
    }
    return taken;
}

// The deal argument's length at a position of the send buffer, -1 none.
int deal_argument_length(int pos)
{
    if (pos < 0 || pos >= TBL_SEND_BUFFER_SIZE)
        return -1;
    const char *start = g_tbl_send_buffer + pos;
    const size_t rest = strnlen(start, TBL_SEND_BUFFER_SIZE - (size_t)pos);
    const char *bar = (const char *)memchr(start, '|', rest);
    return bar ? (int)(bar - start) : -1;
}

// Writes the fetched deal into both rooms' places of the board when the
// open room's board has no deal yet, saves and uploads the movie.
void store_fetched_deal(const std::string &deal, int board)
{
    const int index = board - g_deal_first_board;
    if (index < 0 || index >= 64)
        return;
    // Joining the broadcast table empties the table's buffer: the
    // operator's movie is then taken again from "vugraph.lin", so the
    // fetched deal is not lost.
    match_index_room_boards(0);
    if (g_tbl_set_board_offsets[0][index] < 0)
        reload_vugraph_file();
    match_index_room_boards(1);
    const int closed_pos = g_tbl_set_board_offsets[1][index];
    match_index_room_boards(0);
    const int open_pos = g_tbl_set_board_offsets[0][index];
    const int present = deal_argument_length(open_pos);
    if (present < 0 || present >= 21)
        return; // the board's deal is entered already (or it has no page)
    const int closed = deal_argument_length(closed_pos) >= 0 ? closed_pos : open_pos;
    if (!vugraph_replace_deals(g_tbl_send_buffer, TBL_SEND_BUFFER_SIZE, open_pos, closed, deal)) {
        DBG_WRITE(0, "VUGRAPH", "Board %s: the fetched deal does not fit the movie",
                  std::to_string(board).c_str());
        return;
    }
    match_index_room_boards(1);
    match_index_room_boards(0);
    write_vugraph_file();
    g_deal_match_uploaded = 1;
    net_send_movie_and_wait(1);
}

} // namespace

int deal_vugraph_transport(const std::string &request, std::string &reply, const char **failure)
{
    reply.clear();
    NetHandle net(InternetOpenA("zodoredur", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    if (!net.handle) {
        *failure = "Could not connect to the Internet";
        return 0;
    }
    // The address holds the password: it must not stay in the cache.
    const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                        INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_UI |
                        INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_AUTH;
    NetHandle page(InternetOpenUrlA(net.handle, request.c_str(), nullptr, 0, flags, 0));
    if (!page.handle) {
        *failure = "Could not connect to hand server";
        return 0;
    }
    char chunk[1023];
    for (;;) {
        DWORD got = 0;
        if (!InternetReadFile(page.handle, chunk, sizeof chunk, &got)) {
            wipe(chunk, sizeof chunk);
            wipe(reply);
            *failure = "Could not connect to hand server";
            return 0;
        }
        if (got == 0)
            break;
        reply.append(chunk, got);
        // One byte past the bound is enough to refuse the reply.
        if (reply.size() > VUGRAPH_REPLY_MAX) {
            reply.resize(VUGRAPH_REPLY_MAX + 1);
            break;
        }
    }
    wipe(chunk, sizeof chunk);
    // A connection closed before any answer is no reply.
    if (reply.empty()) {
        *failure = "Could not connect to hand server";
        return 0;
    }
    return 1;
}

int deal_hand_server_password_entered()
{
    return g_vugraph_password[0] != '\0';
}

int deal_fetch_vugraph_hand(int closed_room, int board)
{
    char host[VUGRAPH_HOST_SIZE] = "", page[VUGRAPH_PAGE_SIZE] = "";
    if (!read_version_ini(host, sizeof host, page, sizeof page)) {
        error_box("Parameters missing in vrxver.ini");
        return 0;
    }
    VugraphReply reply;
    for (;;) {
        std::string request =
            vugraph_hand_request(host, page, closed_room, g_vugraph_password, board);
        if (request.empty()) {
            error_box("Parameters missing in vrxver.ini");
            return 0;
        }
        std::string bytes;
        const char *failure = "";
        const int fetched = deal_vugraph_transport(request, bytes, &failure);
        wipe(request);
        if (!fetched) {
            error_box(failure);
            return 0;
        }
        reply = vugraph_parse_reply(bytes.data(), bytes.size());
        const size_t length = bytes.size();
        wipe(bytes);
        if (reply.kind != VUGRAPH_REPLY_WRONG_PASSWORD) {
            if (length > VUGRAPH_REPLY_MAX)
                DBG_WRITE(0, "VUGRAPH", "Board %s: the hand server's reply was too long",
                          std::to_string(board).c_str());
            break;
        }
        g_lobby_input_box_x = 140;
        g_match_prompt_top = 445;
        const bool confirmed = prompt("Incorrect Password", "", VUGRAPH_PASSWORD_SIZE - 1, true);
        const bool given = confirmed && g_deal_input_text[0];
        if (given)
            util_copy_text(g_vugraph_password, sizeof g_vugraph_password, g_deal_input_text);
        wipe(g_deal_input_text, sizeof g_deal_input_text);
        if (!given)
            return 0;
    }
    if (reply.kind == VUGRAPH_REPLY_SERVER_ERROR) {
        error_box(reply.error, "Server Error");
        return 0;
    }
    const int room = closed_room ? 1 : 0;
    if (take_reply_names(reply, room))
        net_send_broadcast_players();
    if (reply.kind != VUGRAPH_REPLY_OK) {
        error_box("Bad data");
        return 0;
    }
    store_fetched_deal(vugraph_deal_text(reply.hand, board), board);
    return 1;
}

void deal_setup_vugraph_match(int no_files)
{
    const int first = g_deal_first_board, last = g_deal_last_board;
    const int count = last - first + 1;
    char letter = g_deal_pairs_scoring ? 'P' : 'I';
    char event[LIN_MATCH_NAME_SIZE], segment[LIN_MATCH_NAME_SIZE];
    util_copy_text(event, sizeof event, g_lin_event_name);
    util_copy_text(segment, sizeof segment, g_lin_segment_name);
    g_movie_world.reset_match_defaults();
    const bool operating = g_net_broadcast_operator == 1;
    char text[16];

    if (prompt_key("AE506", operating ? event : g_lin_event_name, LIN_MATCH_TEXT_MAX))
        take_name(g_lin_event_name, sizeof g_lin_event_name, LIN_MATCH_TEXT_MAX, true);
    if (prompt_key("AE507", operating ? segment : g_lin_segment_name, LIN_SEGMENT_TEXT_MAX))
        take_name(g_lin_segment_name, sizeof g_lin_segment_name, LIN_SEGMENT_TEXT_MAX, true);
    snprintf(text, sizeof text, "%i", operating ? first + count : 1);
    if (prompt_key("AE508", text, 3))
        number_answer(&g_deal_first_board, 1, 999);
    snprintf(text, sizeof text, "%i", operating ? last + count : 64);
    if (prompt_key("AE509", text, 3))
        number_answer(&g_deal_last_board, 1, 999);
    // A match holds 64 boards at most.
    if (g_deal_last_board - g_deal_first_board + 1 > DEAL_MATCH_BOARDS)
        g_deal_last_board = g_deal_first_board + DEAL_MATCH_BOARDS - 1;
    const char letter_text[2] = {letter, 0};
    if (prompt("IMP match (I), Pairs (P), or BAM (B)", letter_text, 1)) {
        letter = letter_answer(letter);
        if (letter == 'P')
            g_deal_pairs_scoring = 1;
    }
    bool changed = false;
    if (letter != 'P')
        ask_teams(&changed, true);
    wipe(g_vugraph_password, sizeof g_vugraph_password);
    if (no_files == 1) {
        if (prompt("Password", "", VUGRAPH_PASSWORD_SIZE - 1, true))
            util_copy_text(g_vugraph_password, sizeof g_vugraph_password, g_deal_input_text);
        wipe(g_deal_input_text, sizeof g_deal_input_text);
    }

    g_deal_match_building[0] = 1;
    util_copy_text(g_lin_match_path, sizeof g_lin_match_path, "vugraph");
    if (no_files == 0) {
        for (int board = g_deal_first_board; board <= g_deal_last_board; board++) {
            char path[MAX_PATH];
            if (snprintf(path, sizeof path, "%so%i", g_vugraph_files_folder, board) >= (int)sizeof path)
                continue;
            deal_close_file();
            g_deal_file = fopen(path, "rb");
            if (!g_deal_file)
                continue; // this board stays without a deal
            fgetc(g_deal_file);
            g_deal_board = board;
            if (deal_read_binary_hand())
                deal_store_board_deal();
            else
                DBG_WRITE(0, "VUGRAPH", "The board file %s holds no whole deal",
                          dbg_printable(path).c_str());
        }
    }
    g_deal_match_building[0] = 0;
    g_lin_write_vugraph = 1;
    const int operator_flag = g_net_broadcast_operator, bam = g_deal_bam_scoring;
    g_net_broadcast_operator = 0;
    if (letter == 'B')
        g_deal_bam_scoring = 1;
    if (g_deal_last_board >= g_deal_first_board) {
        lin_write_match_file();
        const LinMatchWriteReport &written = lin_last_match_write();
        if (written.result != LIN_MATCH_WRITTEN)
            error_box("The broadcast match could not be written to \"vugraph.lin\".");
    }
    g_net_broadcast_operator = operator_flag;
    g_deal_bam_scoring = bam;
    g_lin_write_vugraph = 0;
}

void deal_start_vugraph_match()
{
    char letter = g_deal_pairs_scoring ? 'P' : g_deal_bam_scoring ? 'B' : 'I';
    g_lobby_input_box_x = 310;
    g_match_prompt_top = 400;
    bool changed = false;
    if (prompt_key("AE506", g_lin_event_name, LIN_MATCH_TEXT_MAX) &&
        take_name(g_lin_event_name, sizeof g_lin_event_name, LIN_MATCH_TEXT_MAX, true))
        changed = true;
    if (prompt_key("AE507", g_lin_segment_name, LIN_SEGMENT_TEXT_MAX) &&
        take_name(g_lin_segment_name, sizeof g_lin_segment_name, LIN_SEGMENT_TEXT_MAX, true))
        changed = true;
    const char letter_text[2] = {letter, 0};
    if (prompt("IMP match (I), Pairs (P), or BAM (B)", letter_text, 1) && g_deal_input_text[0]) {
        const char answer = letter_answer(letter);
        letter = answer;
        changed = true;
    }
    if (letter != 'P')
        ask_teams(&changed, true);
    if (!changed)
        return;

    char header[400];
    snprintf(header, sizeof header, "vg|%s,%s,%c,%i,%i,%s,%i,%s,%i|", g_lin_event_name,
             g_lin_segment_name, letter, g_deal_first_board, g_deal_last_board, g_lin_team1_name,
             g_lin_team1_carry, g_lin_team2_name, g_lin_team2_carry);
    const char *old = g_tbl_send_buffer;
    if ((unsigned char)old[0] == 18 && old[1] == 2)
        old += 2;
    std::string text;
    if (!vugraph_replace_header(old, TBL_SEND_BUFFER_SIZE - (size_t)(old - g_tbl_send_buffer),
                                header, VUGRAPH_MOVIE_MAX - 2, text)) {
        DBG_WRITE(0, "VUGRAPH", "The broadcast movie has no header; nothing was sent");
        return;
    }
    g_tbl_send_buffer[0] = 18;
    g_tbl_send_buffer[1] = 2;
    memcpy(g_tbl_send_buffer + 2, text.c_str(), text.size() + 1);
    g_deal_pairs_scoring = letter == 'P';
    g_deal_bam_scoring = letter == 'B';
    net_send_movie_and_wait(1);
    const int place = g_deal_board - g_deal_first_board + 1;
    if (place >= 1 && place <= 255) {
        const char message[5] = {15, 1, g_tbl_closed_room ? 'C' : 'O', (char)place, 0};
        net_send(g_net_connection, message, 5, 0);
    }
    write_vugraph_file();
}

void deal_write_vugraph_status()
{
    if (!lobby_is_table_host(0) || g_net_broadcast_operator != 1)
        return;
    VugraphStatus status;
    status.segment = g_srv_broadcast_segment;
    status.room = g_lobby_vugraph_room;
    status.closed_shown = g_tbl_closed_room == 1;
    status.board = g_deal_board;
    if (g_srv_broadcast_segment >= 0 && g_srv_broadcast_segment < SRV_BROADCAST_CHANNELS)
        for (int room = 0; room < 2; room++)
            for (int seat = 0; seat < 4; seat++)
                status.names[room][seat] = g_srv_broadcast_seat_names[g_srv_broadcast_segment][room][seat + 1];
    status.movie_text = g_lin_movie_text;
    status.movie_max = g_lin_movie_text ? LIN_MOVIE_TEXT_SIZE : 0;
    const std::string bytes = vugraph_status_bytes(status);
    if (bytes.empty() || !write_program_file(kStatusName, bytes.data(), bytes.size()))
        DBG_WRITE(0, "VUGRAPH", "The status file %s could not be written", kStatusName);
}
