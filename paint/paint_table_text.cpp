// The name blocks' and the board box's texts (see paint_table_text.h).
#include "paint/paint_table_text.h"

#include <cstdio>
#include <cstring>

#include "core/util_safety.h"

namespace {

// Picks the words for a seat's name block and for the board box from plain input structs, without
// drawing. paint_name_text writes one string; paint_board_text clears its output and fills lines
// through set_key, set_number and set_text, which also reset the fields they do not set, so a line
// can be refilled. The cases are tried in a fixed order and the first that fits wins, so input
// meant for a later case is ignored. Null input strings are read as empty.
const char *safe(const char *text) { return text ? text : ""; }

// The robot's name with the seat's initial ("TOVO S").
void robot_text(const char *seat_name, char *out, int size)
{
    char initial = safe(seat_name)[0] ? safe(seat_name)[0] : '?';
    snprintf(out, (size_t)size, "TOVO %c", initial);
}

void set_key(PaintBoardLine &line, const char *key, const char *arg = "")
{
    util_copy_text(line.key, sizeof line.key, key);
    util_copy_text(line.arg, sizeof line.arg, arg);
    // A refilled line must lose its old content: a header held as text "Board 7" becomes key AF001
    // with arg 7, and text left behind would still belong to the line.
    line.key2[0] = line.arg2[0] = line.text[0] = 0;
}

void set_number(PaintBoardLine &line, const char *key, int number)
{
    char arg[16];
    snprintf(arg, sizeof arg, "%d", number);
    set_key(line, key, arg);
}

void set_text(PaintBoardLine &line, const char *text)
{
    line.key[0] = line.arg[0] = line.key2[0] = line.arg2[0] = 0;
    util_copy_text(line.text, sizeof line.text, safe(text));
}


bool is_lower_ascii_letter_case(char c) { return c >= 'A' && c <= 'Z'; }

// The problem's line 1 without the catalogue: the level and the set letter
// with the problem number, or the level and the deal in the Kestrum set S.
void problem_lines(const PaintBoardInput &in, PaintBoardText &out)
{
    out.count = 2;
    out.brush = PAINT_BRUSH_CHAPTER;
    set_text(out.lines[0], "Kestrum");
    PaintBoardLine &line = out.lines[1];
    // set_number clears key2, arg2 and text, so it has to run before they are filled. Level 2 with
    // deal_index 4 gives AG357 with 2 and AG358 with 5; outside that set, letter 'B' and problem 7
    // give the text " B-7".
    set_number(line, "AG357", in.level);
    if (in.kestrum_set_s) {
        util_copy_text(line.key2, sizeof line.key2, "AG358");
        snprintf(line.arg2, sizeof line.arg2, "%d", in.deal_index + 1);
    } else {
        snprintf(line.text, sizeof line.text, " %c-%i", in.set_letter, in.problem_number);
    }
}

} // namespace

bool paint_is_robot_name(const char *name)
{
    name = safe(name);
    // The tests stop at the first mismatch, so a name shorter than three characters is not read
    // past its terminator.
    return name[0] == '~' && name[1] == '~' && (name[2] == 'R' || name[2] == 'M');
}

void paint_name_text(const PaintNameInput &in, char *out, int size)
{
    if (!out || size <= 0)
        return;
    const char *seat = safe(in.seat_name), *movie = safe(in.movie_name);
    if (in.at_table) {
        const char *name = in.broadcast ? safe(in.broadcast_name) : safe(in.player_name);
        if (!name[0])
            name = seat; // an empty seat
        if (paint_is_robot_name(name))
            robot_text(seat, out, size);
        else
            util_copy_text(out, (size_t)size, name);
        return;
    }
    // A movie name of fewer than two characters, or one equal to the seat's name, falls through to
    // the plain seat name below, which avoids "South: South".
    if (in.movie_names && strlen(movie) >= 2 && strcmp(movie, seat) != 0) {
        bool robot = paint_is_robot_name(movie);
        if (in.pictures)
            snprintf(out, (size_t)size, "%s: %s", seat, robot ? "TOVO" : movie);
        else if (robot)
            robot_text(seat, out, size);
        else
            util_copy_text(out, (size_t)size, movie);
        return;
    }
    util_copy_text(out, (size_t)size, seat);
}

void paint_split_title(const char *title, char *line0, char *line1, int size)
{
    if (!line0 || !line1 || size <= 0)
        return;
    line0[0] = line1[0] = 0;
    char text[PAINT_BOARD_LINE_SIZE * 2];
    util_copy_text(text, sizeof text, safe(title));
    int words = 0;
    // Capitals inside a word are lowered while first letters keep their case, so "THE OLD SET"
    // becomes "The Old Set". Words are counted at their first character, so a run of spaces counts
    // as one gap.
    for (int i = 0; text[i]; i++) {
        bool after_char = i > 0 && text[i - 1] != ' ';
        if (after_char && is_lower_ascii_letter_case(text[i]))
            text[i] = (char)(text[i] - 'A' + 'a');
        if (text[i] != ' ' && !after_char)
            words++;
    }
    // The number of words on the first line: 1 of 2, 1 of 3, 1 of 4, 2 of 5. From three words on
    // the second line gets the larger share.
    int s = (words + 1) / 2 - (words > 2 ? 1 : 0);
    // The cut is the space before word s + 1.
    int seen = 0, cut = -1;
    for (int i = 0; text[i]; i++) {
        if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ') && ++seen == s + 1) {
            cut = i - 1;
            break;
        }
    }
    if (words <= 1 || cut < 0) {
        util_copy_text(line0, (size_t)size, text);
        return;
    }
    text[cut] = 0;
    util_copy_text(line0, (size_t)size, text);
    util_copy_text(line1, (size_t)size, text + cut + 1);
}

int paint_board_label_number(const char *label)
{
    const char *space = strchr(safe(label), ' ');
    if (!space)
        return -1;
    while (*space == ' ')
        space++;
    if (*space < '0' || *space > '9')
        return -1;
    int number = 0;
    // Six digits at most keep the number well inside an int; further digits are ignored.
    for (int digits = 0; *space >= '0' && *space <= '9' && digits < 6; space++, digits++)
        number = number * 10 + (*space - '0');
    return number;
}

void paint_board_text(const PaintBoardInput &in, PaintBoardText &out)
{
    memset(&out, 0, sizeof out);
    if (in.problem) {
        problem_lines(in, out);
        return;
    }
    if (in.match_or_remap) {
        out.brush = PAINT_BRUSH_LIGHT_GREY;
        if (in.pairs_scoring) {
            out.count = 1;
            set_number(out.lines[0], "AF001", in.shown_board);
        } else {
            out.count = 2;
            set_key(out.lines[0], in.closed_room ? "AD021" : "AD022");
            set_number(out.lines[1], "AF001", in.board);
        }
        return;
    }
    if (in.deal_list) {
        out.brush = PAINT_BRUSH_LIGHT_GREY;
        if (in.lobby_problem) {
            out.count = 2;
            paint_split_title(in.book_title, out.lines[0].text, out.lines[1].text, PAINT_BOARD_LINE_SIZE);
        }
        return;
    }
    out.brush = PAINT_BRUSH_AUCTION;
    int n = in.header_count < 0 ? 0 : in.header_count > 3 ? 3 : in.header_count;
    int k = 0;
    if (in.at_table && in.table_kind > 0 && in.table_kind != 100) {
        PaintBoardLine &line = out.lines[0];
        if (in.money_room)
            set_key(line, "AP001");
        else if (in.team_match)
            set_key(line, in.table_kind == 8 ? "AF081" : in.table_kind == 7 ? "AF080" : "AC224");
        else if (in.broadcast && in.pairs_scoring)
            set_key(line, "AC281");
        else if (in.broadcast && (in.closed_room || (in.channel_closed && n + 1 == 1)))
            set_key(line, "AD021");
        else if (in.broadcast)
            set_key(line, "AD022");
        else if (in.table_kind == 5 && in.lesson_deals)
            set_key(line, "AF079");
        else
            set_text(line, in.type_name);
        n++;
        k++;
    } else if (in.at_table && in.table_kind == 100) {
        set_key(out.lines[0], "AC106");
        n++;
        k++;
    }
    for (int i = 0; i + k < n && i < 3; i++)
        set_text(out.lines[i + k], in.headers[i]);
    if (in.at_table && in.money_room) {
        set_text(out.lines[1], in.money_value);
        n = 2;
    } else if (in.at_table && n > 1) {
        // The second line is read as a board label; a line without a number
        // stays as it was.
        int number = paint_board_label_number(out.lines[1].text);
        if (number >= 0)
            set_number(out.lines[1], "AF001", number);
    }
    out.count = n;
}
