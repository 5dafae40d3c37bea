// The score panel's layout. See res_panel_rules.h.
#include "tourney/res_panel_rules.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_board_list.h"
#include "tourney/records/trn_records.h"

ResPanelRect g_res_panel_row_rects[RES_PANEL_LINES];
// The bottom of -1 lies above the top of 0, so the rectangle is empty and holds no point until
// res_panel_record_rects stores a real one.
ResPanelRect g_res_panel_up_arrow = {0, 0, 0, -1};
ResPanelRect g_res_panel_down_arrow = {0, 0, 0, -1};
ResPanelRect g_res_panel_button = {0, 0, 0, -1};
int g_res_panel_hover_item = -1;
int g_res_panel_pressed_item = -1;
// Holds a line index, not a board or record number: 0 to 15 for the main list, 17 to 20 for the
// browser's records, and -1 for none.
int g_res_hover_row = -1;

namespace {

const ResPanelRect k_absent = {0, 0, 0, -1};

void put(char *out, const char *text) { util_copy_text(out, RES_PANEL_TEXT_SIZE, text); }

// A catalogue text, empty when the catalogue lacks it.
void put_key(char *out, const char *key)
{
    out[0] = 0;
    if (lang_text(key, out, RES_PANEL_TEXT_SIZE) < 0)
        out[0] = 0;
}

bool equal_names(const char *a, const char *b)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // accented letters give where char is signed. Two names that fill the whole buffer without a
    // NUL count as equal.
    for (int i = 0; i < RES_NAME_SIZE; i++) {
        if (tolower((unsigned char)a[i]) != tolower((unsigned char)b[i]))
            return false;
        if (!a[i])
            return true;
    }
    return true;
}

// This test decides which scoring source applies: table_kind at a table, history_scoring
// elsewhere. header_line repeats its negation inline, so both must change together.
bool at_table(const ResPanelInput &in) { return in.lobby_view == -4 || in.lobby_view < -39; }

bool team_match(const ResPanelInput &in) { return in.tourney && in.tourney->kind == 2; }

// The seat the user has in a row: found by name among the row's players,
// else the seat at the own table.
int viewer_seat(const ResPanelInput &in, const ResultRow &row)
{
    // A null or empty own name skips the search; otherwise it would match the first empty name
    // slot and put the viewer in the wrong seat.
    if (in.own_name && in.own_name[0])
        for (int seat = 1; seat <= 4; seat++)
            if (equal_names(row.names[seat], in.own_name))
                return seat;
    return in.own_seat;
}

bool east_west(int seat) { return seat == 2 || seat == 4; }

int control_color(const ResPanelInput &in, int item)
{
    // An item pressed but no longer under the pointer drops back to the mouse-over colour, and
    // returns to the pressed one when the pointer comes back.
    const bool hovered = in.hover_item == item, pressed = in.pressed_item == item;
    if (hovered && pressed)
        return RES_COLOR_MOUSE_DOWN;
    if (hovered || pressed)
        return RES_COLOR_MOUSE_OVER;
    return RES_COLOR_BUTTON;
}

// The last board of the event (64 at most).
int event_last_board(const ResPanelInput &in)
{
    if (!in.tourney || in.tourney->boards <= 0 || in.tourney->boards > RES_EVENT_BOARDS)
        return RES_EVENT_BOARDS;
    return in.tourney->boards;
}

// Column 1: the contract and its result, or the average or passed-out text.
void contract_cell(const ResPanelInput &in, const ResultRow &row, ResPanelCell &cell)
{
    // Slot 0 of the names belongs to no seat and carries the average text. With "A+-" a viewer in
    // South reads Ave+ and one in West reads Ave-; a bare "A" gives Ave to both.
    if (row.names[0][0] == 'A') {
        // The second character is North-South's mark, the third East-West's
        // (read only while the text has not ended).
        const char ns_mark = row.names[0][1], ew_mark = ns_mark ? row.names[0][2] : 0;
        const char mark = east_west(viewer_seat(in, row)) ? ew_mark : ns_mark;
        if (mark == '+')
            put(cell.text, "Ave+");
        else if (mark == '-')
            put(cell.text, "Ave-");
        else if (mark == 'S')
            put_key(cell.text, "AF070");
        else
            put(cell.text, "Ave");
        return;
    }
    // A level of 0 is a passed-out board. Out-of-range levels and strains take the same way out,
    // so the code below can rely on 1 to 7 and 0 to 4.
    if (row.level <= 0 || row.level > 7 || row.strain < 0 || row.strain > 4) {
        put_key(cell.text, "AF029");
        return;
    }
    char nt[RES_PANEL_TEXT_SIZE] = "";
    if (row.strain == 0)
        put_key(nt, "A0019");
    snprintf(cell.text, sizeof cell.text, "%d%s", row.level, nt);
    cell.suit = row.strain;
    const char *doubled = row.doubling == 4 ? "xx" : row.doubling == 2 ? "x" : "";
    // Level 4 needs 10 tricks: 11 tricks give +1, 10 give =, and 8 give -2. The minus sign of
    // undertricks comes from the number itself, so only overtricks get a sign in the format.
    const int over = row.tricks - (row.level + 6);
    if (over == 0)
        snprintf(cell.after, sizeof cell.after, "%s=", doubled);
    else if (over > 0)
        snprintf(cell.after, sizeof cell.after, "%s+%d", doubled, over);
    else
        snprintf(cell.after, sizeof cell.after, "%s%d", doubled, over);
}

// Column 2: the declarer's initial.
void declarer_cell(const ResPanelInput &in, const ResultRow &row, ResPanelCell &cell)
{
    static const char *const english[5] = {"", "South", "West", "North", "East"};
    if (row.level <= 0 || row.declarer < 1 || row.declarer > 4)
        return;
    // Language 12 takes the English seat names, and so does a seat whose translated name is null
    // or empty. Just the first byte is shown.
    const char *name = in.ui_language == 12 ? english[row.declarer] : (in.seat_names[row.declarer] ? in.seat_names[row.declarer] : english[row.declarer]);
    cell.text[0] = name[0] ? name[0] : english[row.declarer][0];
    cell.text[1] = 0;
}

// A field result of one side as the display shows it.
void field_result(const ResPanelInput &in, float value, char *out)
{
    out[0] = 0;
    // The matchpoint test comes first, so a percentage wins over the board-a-match and IMP forms.
    // The cast cuts the fraction off: 61.8 shows as 61%.
    const bool matchpoints = (at_table(in) && in.table_kind == 7) || in.broadcast_operator ||
                             (!at_table(in) && in.history_scoring == 60);
    if (matchpoints) {
        snprintf(out, RES_PANEL_TEXT_SIZE, "%d%%", (int)value);
    } else if (in.bam) {
        put(out, value >= 2.0f ? "1" : "--");
    } else if (value == 0.0f) {
        // A negative value matches no branch here, and the cell keeps the empty text set at the
        // top.
        put(out, "--");
    } else if (value > 0.0f) {
        snprintf(out, RES_PANEL_TEXT_SIZE, "%2.1f", value);
    }
}

// A record's IMPs text of a team as the panel shows it.
void imps_text(const ResPanelInput &in, const char *text, char *out)
{
    // The record's board-a-match texts count half boards, so "2" is a whole board and "1" a half.
    // Other texts pass through unchanged.
    if (in.bam && strcmp(text, "2") == 0)
        put(out, "1");
    else if (in.bam && strcmp(text, "1") == 0)
        put(out, "1/2");
    else
        put(out, text);
}

// The cells of one result; own: the own table's line; number: column 0.
void result_line(const ResPanelInput &in, const ResPanelLayout &layout, const ResultRow &row, int number,
                 bool own, const BoardRecord *record, ResPanelLine &line)
{
    snprintf(line.cells[0].text, RES_PANEL_TEXT_SIZE, "%d", number);
    contract_cell(in, row, line.cells[1]);
    declarer_cell(in, row, line.cells[2]);
    const bool ew = east_west(viewer_seat(in, row));
    const bool average = row.names[0][0] == 'A';
    if (!(in.tourney && average)) {
        // The row's score is signed from North-South's side and is turned round for an East-West
        // viewer. A score of 420 seen from East becomes -420: column 3 stays empty and column 4
        // shows 420. A score of 0 fills both columns.
        const int score = ew ? -row.score : row.score;
        if (score >= 0)
            snprintf(line.cells[3].text, RES_PANEL_TEXT_SIZE, "%d", score);
        if (score <= 0)
            snprintf(line.cells[4].text, RES_PANEL_TEXT_SIZE, "%d", -score);
    }
    // The total-points layout has five columns and ends with the scores, so there are no result
    // cells to fill.
    if (layout.columns < 6)
        return;
    // A record is passed in only from the tourney list of res_panel_build_layout. The browser and
    // the board list pass null and get the row's own field results instead of the record's IMPs
    // texts.
    if (record && in.tourney) {
        // A player of a running team match sees no board results.
        const bool playing = team_match(in) && in.own_seat > 0 && in.tourney->run_state != 4 && !in.tourney->barometer;
        if (playing)
            return;
        const bool own_ns = in.own_seat == 1 || in.own_seat == 3;
        // The first team sits North-South in room 0 and East-West in room 1. Seat 1 in room 0 and
        // seat 2 in room 1 are therefore both first team, while seat 1 in room 1 is second.
        // Without a seat the first team's result leads.
        const bool own_first = in.own_seat < 1 || own_ns == (in.own_room == 0);
        imps_text(in, own_first ? record->imps_first : record->imps_second, line.cells[5].text);
        if (layout.columns > 6)
            imps_text(in, own_first ? record->imps_second : record->imps_first, line.cells[6].text);
        return;
    }
    field_result(in, ew ? row.ew_result : row.ns_result, line.cells[5].text);
    if (layout.columns > 6)
        field_result(in, ew ? row.ns_result : row.ew_result, line.cells[6].text);
    // The colour is set last because the caller has already coloured the whole line; set earlier
    // it would be lost.
    if (own && at_table(in))
        line.cells[5].color = RES_COLOR_WHOSE_TURN;
}

void place_columns(const ResPanelInput &in, ResPanelLayout &out)
{
    // Each unit table adds up to 28, the divisor used below. A new table has to keep that sum, or
    // the last column no longer ends at the panel's right edge.
    static const int seven[7] = {3, 6, 3, 4, 4, 4, 4};
    static const int five[5] = {4, 8, 4, 6, 6};
    // The movie window's narrow panel gives the number and the declarer
    // less room and the four score columns more.
    static const int seven_movie[7] = {2, 5, 2, 5, 5, 4, 5};
    out.columns = 7;
    // An x of 0 stands for the movie window here, as it does in res_panel_build_layout.
    const int *units = in.x == 0 ? seven_movie : seven;
    if (in.tourney && in.tourney->scoring == 7) {
        out.columns = 5;
        units = five;
    } else if (in.tourney && in.tourney->scoring == 1 && !team_match(in)) {
        // Six columns use the first six units of the seven-column table. The units of the dropped
        // column go to the remaining result column, whose right edge becomes the panel's.
        out.columns = 6;
    }
    const int left = out.panel.left, width = out.panel.right - out.panel.left;
    int sum = 0;
    for (int c = 0; c < out.columns; c++) {
        // Multiplying the running sum before dividing keeps rounding errors from adding up across
        // columns. In a panel 280 wide at left 0, units 3 and 6 put column 1 at 30 and column 2 at
        // 90.
        out.column_left[c] = left + width * sum / 28;
        sum += units[c];
    }
    // The entry after the last column is the panel's right edge, so column c can be measured as
    // column_left[c + 1] minus column_left[c], the last one included.
    out.column_left[out.columns] = out.panel.right;
    for (int c = out.columns + 1; c <= RES_PANEL_COLUMNS; c++)
        out.column_left[c] = out.panel.right;
    if (out.columns >= 6) {
        // Each field-result column needs room for "-20.00". When the last
        // column is dropped the one left needs it once, not twice: asking
        // twice there squeezes the score column before it below "420".
        const int pair = (out.columns - 5) * (in.score_text_width + 4);
        // With a text width of 40, two columns need 88. In a 280-wide panel with the table of 3,
        // 6, 3, 4, 4, 4, 4 units column 5 starts at 200 and leaves 80, so it moves to 192 and
        // column 6 to 236. Column 4 keeps at least one pixel.
        if (out.panel.right - out.column_left[5] < pair) {
            int start = out.panel.right - pair;
            if (start < out.column_left[4] + 1)
                start = out.column_left[4] + 1;
            out.column_left[5] = start;
            if (out.columns == 7)
                out.column_left[6] = start + (out.panel.right - start) / 2;
        }
    }
}

void header_line(const ResPanelInput &in, ResPanelLayout &out)
{
    ResPanelLine &h = out.header;
    h.shown = 1;
    h.header = 1;
    for (ResPanelCell &c : h.cells)
        c.color = RES_COLOR_LIST_HEADING;
    put_key(h.cells[1].text, "AD011");
    put_key(h.cells[2].text, "AD013");
    const bool unseated_team_viewer = team_match(in) && in.own_seat < 1;
    // "We" and "They" make sense only for a viewer with a side. Free review and the unseated
    // viewer of a team match get the compass texts, as does a table outside tourney play.
    const bool we_they = !in.free_review && !unseated_team_viewer &&
                         (in.in_tourney_play || (in.lobby_view != -4 && in.lobby_view >= -39));
    for (int c = 3; c < out.columns; c++) {
        const bool ns_column = c == 3 || c == 5;
        if (we_they)
            put(h.cells[c].text, ns_column ? "We" : "They");
        else
            put_key(h.cells[c].text, ns_column ? "A0033" : "A0032");
    }
    put_key(h.cells[3].bottom, "AD012");
    put_key(h.cells[4].bottom, "AD012");
    // A matchpoint event that is not a team match has a single result column, so its heading
    // replaces the side name written by the loop above.
    const bool pairs_one = in.tourney && in.tourney->scoring == 1 && !team_match(in);
    if (pairs_one && out.columns > 5)
        put_key(h.cells[5].text, "AD050");
    const char *unit = "";
    // The first test that holds wins. A broadcast operator at board-a-match must be caught here,
    // since the IMPs test below accepts every broadcast operator.
    if ((in.broadcast_operator && in.bam) || (team_match(in) && in.tourney->scoring == 1))
        unit = "Bds";
    else if ((at_table(in) && in.table_kind == 8) || (!at_table(in) && in.history_scoring == 61) ||
             in.broadcast_operator || (in.tourney && in.tourney->scoring != 1))
        unit = "IMPs";
    else if ((at_table(in) && in.table_kind == 7) || (!at_table(in) && in.history_scoring == 60))
        unit = "MPs";
    for (int c = 5; c < out.columns; c++)
        put(h.cells[c].bottom, unit);
    // In a team view the score columns take the colours of the team sitting
    // on that side in the shown room: the first team North-South in the open room.
    if (in.team_match_view) {
        // Columns 3 and 5 stand for East-West when the headings read "We" and "They" and the
        // viewer sits there. For West in room 1, column 3 is East-West, which is the first team in
        // that room, so it gets the first team's colour.
        const bool viewer_ew = !in.free_review && east_west(in.own_seat) && we_they;
        for (int c = 3; c < out.columns; c++) {
            const bool ns = (c == 3 || c == 5) != viewer_ew;
            const bool first = ns == (in.movie_room == 0);
            h.cells[c].color = first ? RES_COLOR_NAMES : RES_COLOR_TEAM2;
        }
    }
}

void team_boxes(const ResPanelInput &in, ResPanelLayout &out, int top)
{
    const int width = out.panel.right - out.panel.left;
    const int box_right = out.panel.left + width * 2 / 3;
    for (int k = 0; k < 2; k++) {
        // The upper box belongs to the team sitting North-South in the shown room: the first team
        // in room 0, the second in room 1. Switching rooms swaps the boxes.
        const bool first = (k == 0) == (in.movie_room == 0);
        ResPanelBox &b = out.team_boxes[k];
        b.shown = 1;
        b.rect = {out.panel.left + 2, top + k * (RES_PANEL_LINE_HEIGHT + 2), box_right,
                  top + k * (RES_PANEL_LINE_HEIGHT + 2) + RES_PANEL_LINE_HEIGHT};
        b.color = first ? RES_COLOR_NAMES : RES_COLOR_TEAM2;
        snprintf(b.left_text, sizeof b.left_text, "%.19s:", first ? in.team1 : in.team2);
        // The totals follow the teams and not the compass: ns_total goes with team1 in both rooms,
        // despite its name.
        const int total = first ? in.ns_total : in.ew_total;
        // Board-a-match totals are kept in half boards: 5 reads "2.5 Bds" and 2 reads "1.0 Bd",
        // which is why the singular is tested against 2 and not 1.
        if (in.bam)
            snprintf(b.right_text, sizeof b.right_text, "%3.1f Bd%s", total / 2.0, total == 2 ? "" : "s");
        else
            snprintf(b.right_text, sizeof b.right_text, "%d IMP%s", total, total == 1 ? "" : "s");
    }
    out.button = {box_right + 6, top, out.panel.right - 4, top + 2 * RES_PANEL_LINE_HEIGHT + 2};
    // A narrow panel leaves no width beside the boxes. The button then becomes the empty rectangle
    // and not one with its edges crossed.
    if (out.button.right <= out.button.left)
        out.button = k_absent;
    put_key(out.button_text, in.tourney ? "AD046" : in.movie_room == 1 ? "AD022" : "AD021");
    out.button_color = control_color(in, RES_PANEL_ITEM_BUTTON);
}

// The event's name, director, form and scoring above the movie window's list.
void event_title(const ResPanelInput &in, ResPanelLayout &out)
{
    static const char *const kinds[3] = {"Individual", "Pairs", "Teams"};
    static const char *const scorings[8] = {"Board-A-Match", "Matchpoints", "IMPs", "IMP Pairs (Butler)",
                                            "IMP Pairs (Cross IMPs)", "Swiss (20 VP Scale)", "Swiss (30 VP Scale)",
                                            "Total Points"};
    // The tourney is used without a null test, so the caller must check it first, as
    // res_panel_build_layout does.
    const TourneyRecord &t = *in.tourney;
    ResPanelBox &b = out.title;
    b.shown = 1;
    b.rect = {out.panel.left + 10, 5, out.panel.right - 10, 5 + RES_PANEL_LINE_HEIGHT + 4};
    b.color = RES_COLOR_LIST_HEADING;
    snprintf(b.left_text, sizeof b.left_text, "%.47s", t.name);
    const char *keys[RES_PANEL_INFO_LINES] = {"AB304", "AC270", "AC203"};
    // A kind or scoring beyond its table gives an empty value here, where indexing would read past
    // the array's end.
    const char *values[RES_PANEL_INFO_LINES] = {t.host, t.kind >= 0 && t.kind <= 2 ? kinds[t.kind] : "",
                                                t.scoring >= 0 && t.scoring <= 7 ? scorings[t.scoring] : ""};
    for (int i = 0; i < RES_PANEL_INFO_LINES; i++) {
        char label[RES_PANEL_TEXT_SIZE];
        put_key(label, keys[i]);
        snprintf(out.info[i], RES_PANEL_INFO_SIZE, "%s: %.40s", label, values[i]);
    }
    out.info_left = out.panel.left + 12;
    out.info_top = b.rect.bottom + 4;

    // Two lines just above the list. They take the place of the event's
    // lines, which a window of ordinary height has no room for beside them.
    const int top = out.panel.top - 2 * RES_PANEL_LINE_HEIGHT - 6;
    out.standing_top = top;
    // The standing takes precedence over the status text. They share the same two lines, so at
    // most one of them is shown.
    if (t.run_state == 4 && t.my_state == 2) {
        out.standing_shown = 1;
        char label[RES_PANEL_INFO_SIZE] = "", format[RES_PANEL_INFO_SIZE] = "";
        if (lang_text("AC313", label, sizeof label) < 0)
            label[0] = 0;
        snprintf(out.standing[0], RES_PANEL_INFO_SIZE, "%s %.19s", label, t.standing_score);
        if (lang_text("AC314", format, sizeof format) < 0)
            format[0] = 0;
        lang_format2(format, out.standing[1], RES_PANEL_INFO_SIZE, t.standing_rank, t.standing_pairs);
    } else if (in.flagged || (in.status1 && in.status1[0])) {
        out.status_shown = 1;
        out.status_box = {out.panel.left + 5, top - 2, out.panel.left + RES_PANEL_MOVIE_WIDTH - 5,
                          top + 2 * RES_PANEL_LINE_HEIGHT + 2};
        util_copy_text(out.standing[0], RES_PANEL_INFO_SIZE, in.status1 ? in.status1 : "");
        util_copy_text(out.standing[1], RES_PANEL_INFO_SIZE, in.status2 ? in.status2 : "");
    }
    // Emptying the three info lines hides them; their positions stay set but there is no text left
    // to draw.
    if (out.standing_shown || out.status_shown)
        for (char *line : out.info)
            line[0] = 0;
}

// The result row a record's line shows: in a team match the window's room,
// else the record's own row (the first when it has none); null without a result.
const ResultRow *record_row(const ResPanelInput &in, const BoardRecord &record)
{
    int index = team_match(in) ? in.movie_room : record.own_row;
    if (index < 0)
        index = 0;
    // The bound on the index must be tested before the row is read. A team match skips the row
    // count because its index is a room, and that room's slot may lie beyond the counted rows. A
    // negative strain marks a slot without a result.
    if (index >= RES_MAX_ROWS || (!team_match(in) && index >= record.row_count) || record.rows[index].strain < 0)
        return nullptr;
    return &record.rows[index];
}

void clear_line_cells(ResPanelLine &line, int color)
{
    for (ResPanelCell &c : line.cells)
        c.color = color;
}

// The board records of the results browser: a header (line 16) and four
// records from the list top on (lines 17-20), above the results of the
// shown record, with the paging arrows in the header's first cell.
void record_lines(const ResPanelInput &in, ResPanelLayout &out)
{
    const int h = RES_PANEL_LINE_HEIGHT;
    // The block takes five lines and a gap of 6 above the panel. In a low window it stops at 2
    // from the top, even if it then reaches into the panel.
    int top = out.panel.top - (RES_RECORD_LINES + 1) * h - 6;
    if (top < 2)
        top = 2;
    ResPanelLine &head = out.lines[RES_RECORD_HEADER_LINE];
    // The finished header is copied with its texts and colours, so header_line must have run
    // before; only the position changes.
    head = out.header;
    head.top = top;
    head.bottom = top + h;
    const BoardRecord *record = in.list_top;
    // After the loop the pointer holds the first record that did not fit, or null at the list's
    // end. The down arrow depends on it.
    for (int i = 0; i < RES_RECORD_LINES && record; i++, record = record->next) {
        const int index = RES_FIRST_RECORD_LINE + i;
        ResPanelLine &line = out.lines[index];
        line.shown = 1;
        line.top = head.bottom + i * h;
        line.bottom = line.top + h;
        // The selected record's colour wins over the hover colour. Hover is compared with the line
        // index, 17 to 20, and not with the record's place in the list.
        int color = RES_COLOR_LIST_ITEM;
        if (record == in.selected_record)
            color = RES_COLOR_MOUSE_DOWN;
        else if (index == in.hover_row)
            color = RES_COLOR_MOUSE_OVER;
        clear_line_cells(line, color);
        const ResultRow *row = record_row(in, *record);
        if (row)
            result_line(in, out, *row, record->board_number, false, nullptr, line);
        else
            snprintf(line.cells[0].text, RES_PANEL_TEXT_SIZE, "%d", record->board_number);
    }
    const int side = (head.bottom - head.top) / 2;
    const int left = out.column_left[0] + 2;
    // The list top is read without a null test; the caller enters only when there is one.
    if (in.list_top->previous) {
        out.up_arrow = {left, head.top + 1, left + side, head.top + 1 + side};
        out.up_color = control_color(in, RES_PANEL_ITEM_UP);
    }
    if (record) {
        // Records lie below the fourth line.
        out.down_arrow = {left, head.bottom - 1 - side, left + side, head.bottom - 1};
        out.down_color = control_color(in, RES_PANEL_ITEM_DOWN);
    }
}

// The board list of the board-set editor and of the broadcast operator:
// row i is board index board_top + i, the chosen board's row marked, the
// arrows in the header's first cell and the room switch.
void board_list(const ResPanelInput &in, ResPanelLayout &out)
{
    const int h = RES_PANEL_LINE_HEIGHT;
    const bool editor = in.board_list == RES_BOARD_LIST_EDITOR;
    const int rows = editor ? RES_EDITOR_LIST_ROWS : RES_OPERATOR_LIST_ROWS;
    // The editor's list stands under its event and segment fields.
    const int top = editor ? 64 : out.panel.top;
    // This replaces the header position already set by res_panel_build_layout, and the rows and
    // arrows below are measured from it.
    out.header.top = top;
    out.header.bottom = top + h;
    int count = in.board_count;
    if (count < 0)
        count = 0;
    if (count > RES_EVENT_BOARDS)
        count = RES_EVENT_BOARDS;
    int shown = 0;
    for (int i = 0; i < rows; i++) {
        const int index = in.board_top + i;
        ResPanelLine &line = out.lines[i];
        const int line_top = out.header.bottom + i * h;
        // A scrolled position outside the boards, or no row table, ends the list before anything
        // is read from the table.
        if (index < 0 || index >= count || !in.board_rows)
            break;
        // A limit of 0 or less means no limit. Otherwise a row that would cross it is left out
        // whole, together with the rows after it.
        if (in.list_bottom_limit > 0 && line_top + h > in.list_bottom_limit)
            break;
        line.shown = 1;
        line.top = line_top;
        line.bottom = line_top + h;
        // The chosen board is matched by its board index, so it stays marked while the list
        // scrolls; hover is matched by the line on screen.
        int color = RES_COLOR_LIST_ITEM;
        if (index == in.board_current)
            color = RES_COLOR_MOUSE_DOWN;
        else if (i == in.hover_row)
            color = RES_COLOR_MOUSE_OVER;
        clear_line_cells(line, color);
        const ResultRow &row = in.board_rows[index];
        if (row.strain >= 0)
            result_line(in, out, row, in.board_first + index, false, nullptr, line);
        else
            snprintf(line.cells[0].text, RES_PANEL_TEXT_SIZE, "%d", in.board_first + index);
        shown++;
    }
    const int side = (out.header.bottom - out.header.top) / 2;
    const int left = out.column_left[0] + 2;
    if (in.board_top > 0) {
        out.up_arrow = {left, out.header.top + 1, left + side, out.header.top + 1 + side};
        out.up_color = control_color(in, RES_PANEL_ITEM_UP);
    }
    // The count of rows actually shown is used, so a list cut short by the bottom limit still gets
    // its arrow. With board_top 10, 16 shown and 32 boards, 26 is below 32 and there is more to
    // page to.
    if (in.board_top + shown < count) {
        out.down_arrow = {left, out.header.bottom - 1 - side, left + side, out.header.bottom - 1};
        out.down_color = control_color(in, RES_PANEL_ITEM_DOWN);
    }
    // The editor's button stands above the header. The operator's follows the last shown row, so
    // it moves up when fewer boards are listed.
    if (editor)
        out.button = {out.panel.left + 205, top - h - 3, out.panel.left + RES_PANEL_MOVIE_WIDTH - 5, top - 3};
    else
        out.button = {out.panel.left + 4, out.header.bottom + shown * h + 4, out.panel.left + 150,
                      out.header.bottom + shown * h + 4 + h};
    put_key(out.button_text, in.movie_room == 1 ? "AD022" : "AD021");
    out.button_color = control_color(in, RES_PANEL_ITEM_BUTTON);
}

} // namespace

int res_is_team_match_view()
{
    const TourneyRecord *t = g_srv_current_tourney;
    // Seated players get the team view only in a barometer event; viewers without a seat get it in
    // each team match.
    return t && t->kind == 2 && (g_net_own_seat < 1 || t->barometer) ? 1 : 0;
}

int trn_in_tourney_play()
{
    const TourneyRecord *t = g_srv_current_tourney;
    // A team match counts as tourney play whatever the user's own state; the other kinds need
    // my_state 2 or the lobby view -4.
    return t && (t->my_state == 2 || g_lobby_view == -4 || t->kind == 2) ? 1 : 0;
}

// Fields not copied here keep their defaults. The caller has to add the client edges and
// score_text_width before res_panel_build_layout, which measures the panel and its columns from
// them.
void res_panel_input_from_state(ResPanelInput &in, int x, int y)
{
    in = ResPanelInput{};
    in.x = x;
    in.y = y;
    in.own_seat = g_net_own_seat;
    in.table_kind = g_net_table_kind;
    in.lobby_view = g_lobby_view;
    in.in_tourney_play = trn_in_tourney_play();
    in.broadcast_operator = g_net_broadcast_operator == 1;
    // A requested scoring that is not zero takes precedence over the kind of the history already
    // held.
    in.history_scoring = g_movie_history_request ? g_movie_history_request : g_movie_history_kind;
    in.bam = match_is_board_a_match();
    in.tourney = g_srv_current_tourney;
    in.team_match_view = res_is_team_match_view();
    in.own_room = g_trn_match_result_flag;
    in.movie_room = g_movie_room;
    in.list_top = g_movie_list_first_record;
    in.selected_record = g_movie_selected_record;
    in.shown_record = g_movie_shown_record;
    in.selected_row = g_res_selected_row;
    in.hover_row = g_res_hover_row;
    in.hover_item = g_res_panel_hover_item;
    in.pressed_item = g_res_panel_pressed_item;
    in.ns_total = g_rules_ns_total;
    in.ew_total = g_rules_ew_total;
    in.team1 = g_lin_team1_name;
    in.team2 = g_lin_team2_name;
}

void res_panel_build_layout(const ResPanelInput &in, ResPanelLayout &out)
{
    // The whole layout is rebuilt on each call. place_columns must run before header_line and the
    // rows, because they ask for the column count to decide which cells to fill.
    out = ResPanelLayout{};
    out.up_arrow = out.down_arrow = out.button = k_absent;
    const bool movie = in.x == 0;
    if (movie)
        out.panel = {0, in.client_bottom - RES_PANEL_MOVIE_HEIGHT, RES_PANEL_MOVIE_WIDTH, in.client_bottom};
    else
        out.panel = {in.x, in.y, in.client_right, in.client_bottom};
    place_columns(in, out);

    const int header_top = out.panel.top;
    // Outside the movie window the header takes up the remainder of y: a y of 100 leaves 15 and
    // makes it 14 taller, while a y of 102 leaves 0 and makes it 1 shorter.
    const int header_bottom = header_top + RES_PANEL_LINE_HEIGHT + (movie ? 0 : (in.y % 17) - 1);
    out.header.top = header_top;
    out.header.bottom = header_bottom;
    header_line(in, out);

    for (ResPanelLine &line : out.lines) {
        // The bottom above the top keeps an unused line empty; lines that are shown get real edges
        // later.
        line.top = -1;
        line.bottom = -2;
    }
    // The board list takes the place of the result rows and the records browser, so nothing after
    // this may run for it.
    if (movie && !in.in_tourney_play && in.board_list != RES_BOARD_LIST_NONE) {
        board_list(in, out);
        return;
    }
    // The rows of the board: the movie window shows its shown record's.
    const ResultRow *rows = g_res_result_rows;
    int count = g_res_result_row_count, own = g_res_own_row;
    const BoardRecord *rows_of = in.shown_record ? in.shown_record : in.selected_record;
    if (movie && rows_of) {
        rows = rows_of->rows;
        count = rows_of->row_count;
        own = rows_of->own_row;
    }
    // The count is held to the array's size, because the loop below indexes the rows with it.
    if (count < 0)
        count = 0;
    if (count > RES_MAX_ROWS)
        count = RES_MAX_ROWS;

    const BoardRecord *record = in.in_tourney_play ? in.list_top : nullptr;
    for (int i = 0; i < RES_MAX_ROWS; i++) {
        ResPanelLine &line = out.lines[i];
        for (ResPanelCell &c : line.cells)
            c.color = RES_COLOR_LIST_ITEM;
        const ResultRow *row = nullptr;
        bool own_line = false;
        int number = i + 1;
        const BoardRecord *shown_record = nullptr;
        if (in.in_tourney_play) {
            shown_record = record;
            if (record) {
                const int index = team_match(in) ? in.movie_room : record->own_row;
                // Unlike record_row, a negative own row gives no line here and does not fall back
                // to the first row. In a team match the index is a room, hence the limit of 2.
                if (index >= 0 && index < RES_MAX_ROWS && index < (team_match(in) ? 2 : record->row_count) &&
                    record->rows[index].strain >= 0)
                    row = &record->rows[index];
                number = record->board_number;
                // The list moves on before the test for a missing row. A record without a result
                // thus leaves its line blank, and the records after it keep their places.
                record = record->next;
            }
        } else if (i < count && rows[i].strain >= 0) {
            row = &rows[i];
            own_line = i == own;
        }
        if (!row)
            continue;
        line.shown = 1;
        line.top = header_bottom + i * RES_PANEL_LINE_HEIGHT;
        line.bottom = line.top + RES_PANEL_LINE_HEIGHT;
        int color = RES_COLOR_LIST_ITEM;
        // In tourney play the marked line is the one of the record shown in the movie window;
        // elsewhere it is the selected row's index.
        if (shown_record ? shown_record == g_movie_shown_record : i == in.selected_row)
            color = RES_COLOR_MOUSE_DOWN;
        else if (i == in.hover_row)
            color = RES_COLOR_MOUSE_OVER;
        for (ResPanelCell &c : line.cells)
            c.color = color;
        result_line(in, out, *row, number, own_line, shown_record, line);
        // A number outside the event's boards is blanked after result_line has written it; the
        // rest of the line stays.
        if (shown_record && (number < 1 || number > event_last_board(in)))
            line.cells[0].text[0] = 0;
    }

    // Paging through the board records.
    if (in.in_tourney_play && in.list_top) {
        const int side = (header_bottom - header_top) / 2;
        const int left = out.column_left[0] + 2;
        if (in.list_top->previous) {
            out.up_arrow = {left, header_top + 1, left + side, header_top + 1 + side};
            out.up_color = control_color(in, RES_PANEL_ITEM_UP);
        }
        // The last board on the page is the top number plus 15. In an event of 24 boards a top of
        // 1 ends at 16 and allows paging down, while a top of 17 ends at 32 and does not.
        if (in.list_top->board_number + RES_MAX_ROWS - 1 < event_last_board(in) && in.list_top->next) {
            out.down_arrow = {left, header_bottom - 1 - side, left + side, header_bottom - 1};
            out.down_color = control_color(in, RES_PANEL_ITEM_DOWN);
        }
    }

    if (movie && !in.in_tourney_play && in.list_top)
        record_lines(in, out);

    // The boxes stand below the space of all sixteen rows, so they do not move as results come in.
    if (in.team_match_view)
        team_boxes(in, out, header_bottom + RES_MAX_ROWS * RES_PANEL_LINE_HEIGHT + 4);
    if (movie && in.in_tourney_play && in.tourney)
        event_title(in, out);
}

void res_panel_record_rects(const ResPanelLayout &layout)
{
    // Each line is written, hidden ones with an empty rectangle, so that no row of an earlier
    // layout can still be hit. Call this with the layout that is on screen.
    for (int i = 0; i < RES_PANEL_LINES; i++) {
        const ResPanelLine &line = layout.lines[i];
        if (line.shown)
            g_res_panel_row_rects[i] = {layout.panel.left, line.top, layout.panel.right, line.bottom};
        else
            g_res_panel_row_rects[i] = {0, -1, 0, -2};
    }
    g_res_panel_up_arrow = layout.up_arrow;
    g_res_panel_down_arrow = layout.down_arrow;
    g_res_panel_button = layout.button;
}
