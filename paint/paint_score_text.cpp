// The trick-count and score-panel texts: bounded formatting only.
#include "paint/paint_score_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/lang_table.h"

namespace {

// The line buffers hold 100 bytes, so vsnprintf alone would keep 99 characters; the cut at 98 is
// the stricter limit. From 99 upwards this constant would have no effect.
const int k_line_max = 98;  // score-panel lines are cut here
const int k_label_max = 17; // longer side names are not taken

// Formats into out (size bytes) and cuts the result at max characters.
void format_cut(char *out, int size, int max, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    // vsnprintf stops within size and terminates the text, so the strlen after it is bounded even
    // when the names passed in are long.
    vsnprintf(out, size, format, args);
    va_end(args);
    if ((int)strlen(out) > max)
        out[max] = 0;
}

// A missing name gives a space, not a zero: the result goes through %c, and a zero there would end
// the trick text in the middle.
char initial_of(const char *name) { return name && name[0] ? name[0] : ' '; }

const char *or_empty(const char *s) { return s ? s : ""; }

// Any number other than 2 or 4 counts as North-South, including 0 and below for a user without a
// seat.
bool is_ew(int seat) { return seat == 2 || seat == 4; }

// Online, North-South is the own side when the user sits South or North, or
// watches a played contract with South at the bottom or top.
bool own_side_ns(const TrickCountInput &in)
{
    // A seated user's own seat decides alone; the declarer and the place of South matter only to a
    // watcher.
    if (in.own_seat > 0)
        return !is_ew(in.own_seat);
    // Without a declarer a watcher gets false here, so East-West is then listed first.
    return in.declarer > 0 && (in.south_slot == 1 || in.south_slot == 3);
}

} // namespace

// Online, own, other and whole are filled and the own side comes first. Offline only whole is
// filled, always North-South first, while own and other stay empty and own_side_ns stays 0.
void paint_trick_count_text(const TrickCountInput &in, TrickCountText &out)
{
    out = TrickCountText{};
    char s = initial_of(in.seat_names[1]), w = initial_of(in.seat_names[2]);
    char n = initial_of(in.seat_names[3]), e = initial_of(in.seat_names[4]);
    if (in.online_table) {
        bool ns = own_side_ns(in);
        out.own_side_ns = ns ? 1 : 0;
        // Label and count must follow the same side, so both are chosen by ns. With North-South as
        // own side, 3 and 5 tricks and the default labels, own is " We 3 ", other is "They 5" and
        // whole is " We 3 They 5 ".
        const char *own = in.broadcast_operator ? (ns ? in.ns_label : in.ew_label) : in.we;
        const char *other = in.broadcast_operator ? (ns ? in.ew_label : in.ns_label) : in.they;
        // The 12-character cap keeps label and count inside the 32 bytes of own: 1 + 12 + 1 + 11 +
        // 1 = 26 even for the widest int.
        snprintf(out.own, sizeof out.own, " %.12s %i ", or_empty(own), ns ? in.ns_tricks : in.ew_tricks);
        snprintf(out.other, sizeof out.other, "%.12s %i", or_empty(other), ns ? in.ew_tricks : in.ns_tricks);
        snprintf(out.whole, sizeof out.whole, "%s%s ", out.own, out.other);
        return;
    }
    // Each side is named by the initials of its two seat names, North before South and East before
    // West. With 3 and 5 tricks and names starting with their seat letters this gives " N/S 3 E/W
    // 5 " in German and " NS 3 EW 5 " by default.
    switch (in.language) {
    case 5: // German
        snprintf(out.whole, sizeof out.whole, " %c/%c %i %c/%c %i ", n, s, in.ns_tricks, e, w, in.ew_tricks);
        break;
    case 1: // Danish
        snprintf(out.whole, sizeof out.whole, " %c-%c %i %c-%c %i ", n, s, in.ns_tricks, e, w, in.ew_tricks);
        break;
    case 12: // Japanese, full-width letters in Shift-JIS
        // initial_of takes one byte, which may be half of a double-byte character, so this text
        // uses fixed letters. A hex escape swallows every hex digit that follows it; the space
        // before %i ends it here.
        snprintf(out.whole, sizeof out.whole, " \x82\x6d\x82\x72 %i \x82\x64\x82\x76 %i ", in.ns_tricks,
                 in.ew_tricks);
        break;
    case 13: // Chinese
        snprintf(out.whole, sizeof out.whole, " NS %i EW %i ", in.ns_tricks, in.ew_tricks);
        break;
    default:
        snprintf(out.whole, sizeof out.whole, " %c%c %i %c%c %i ", n, s, in.ns_tricks, e, w, in.ew_tricks);
        break;
    }
}

const char *paint_notrump_word(int language)
{
    // The words are string literals: callers may keep the pointer but must not write to it. A
    // language number without a case gets the default word.
    switch (language) {
    case 4: case 2: case 6: case 5: return "SA"; // French, Dutch, Italian, German
    case 1: return "ut";                         // Danish
    case 7: return "ST";                         // Spanish
    case 10: return "\xd7\xc1";                  // Greek, code page 1253
    default: return "NT";
    }
}

const char *paint_tricks_won_label(int language)
{
    switch (language) {
    case 1: return "Antal stik";                               // Danish
    case 5: return "Stiche";                                   // German
    case 2: return "Slagen";                                   // Dutch
    case 9: return "Vunna stick";                              // Swedish
    case 12: return "\x8a\x6c\x93\xbe\xc4\xd8\xaf\xb8\x90\x94"; // Japanese
    default: return "Tricks won";
    }
}

const char *paint_trump_word(int language)
{
    // Each word ends in a space because the suit sign is drawn after it.
    switch (language) {
    case 5: return "Trumpf ";                                  // German
    case 9: return "Trumf ";                                   // Swedish
    case 2: return "Troef ";                                   // Dutch
    case 1: return "Trumf ";                                   // Danish
    case 12: return "\x83\x67\x83\x89\x83\x93\x83\x76\x81\x46 "; // Japanese
    default: return "Trump: ";
    }
}

const char *paint_notrump_line_word(int language)
{
    switch (language) {
    case 2: return "Sans-atout";                               // Dutch
    case 9: return "Sang";                                     // Swedish
    case 5: return "Sans Atout";                               // German
    case 1: return "Sans";                                     // Danish
    case 12: return "\x82\x6d\x82\x73";                         // Japanese
    default: return "Notrump";
    }
}

void paint_contract_text(const ContractInput &in, ContractText &out)
{
    // Clearing the whole struct also sets initial[1] to zero, which makes the single letter stored
    // at the end a terminated string.
    out = ContractText{};
    if (in.strain == 0) {
        const char *word = paint_notrump_word(in.language);
        // A catalogue word is taken only when it has 1 to 8 characters; an empty or longer one
        // leaves the built-in word. Level 3 in English without a catalogue word gives "3NT".
        if (in.notrump_text && in.notrump_text[0] && strlen(in.notrump_text) <= 8)
            word = in.notrump_text;
        snprintf(out.level, sizeof out.level, "%i%s", in.level, word);
    } else {
        snprintf(out.level, sizeof out.level, "%i", in.level);
    }
    // Only 2 and 4 give a mark; any other value leaves the text empty.
    snprintf(out.doubling, sizeof out.doubling, "%s", in.doubling == 4 ? "xx" : in.doubling == 2 ? "x" : "");
    snprintf(out.name, sizeof out.name, "%s", or_empty(in.declarer_name));
    out.initial[0] = out.name[0];
}

void paint_score_labels(const ScorePanelInput &in, const char **label1, const char **label2)
{
    // The labels point into the input's strings or at a literal, so they are valid only as long as
    // those strings, and they are never null. A side name of 18 characters is dropped whole, not
    // shortened.
    if (in.show_nsew) {
        const char *ns = or_empty(in.ns_text), *ew = or_empty(in.ew_text);
        *label1 = strlen(ns) <= (size_t)k_label_max ? ns : "";
        *label2 = strlen(ew) <= (size_t)k_label_max ? ew : "";
    } else {
        *label1 = or_empty(in.we);
        *label2 = or_empty(in.they);
    }
}

namespace {

bool remapped(const ScorePanelInput &in)
{
    // A renumbered match counts only away from the table view -4, so this and at_table in
    // panel_shown can never both hold.
    return in.remap_on == 1 && in.lobby_view != -4 && !in.pairs_scoring;
}

bool panel_shown(const ScorePanelInput &in)
{
    // One of the two ways in must hold, the renumbered match or the online table; every test after
    // that can only refuse the panel.
    bool remap = remapped(in);
    bool at_table = in.online && in.lobby_view == -4;
    if (!remap && !at_table)
        return false;
    // At a table the panel also needs a running deal, a tournament role or a money room. A
    // renumbered match needs none of these, but the table-kind tests below still apply to it.
    if (!(remap || in.deal_running || in.tourney_role || in.money_room))
        return false;
    if (in.table_kind == 100 || in.table_kind == 3)
        return false;
    // Someone watching at a money table gets no panel at all, instead of falling through to
    // another rule.
    if (in.money_room && in.own_seat <= 0)
        return false;
    if (in.table_kind == 4 && !(in.broadcast_operator && !in.pairs_scoring))
        return false;
    if (in.table_kind == 5 && in.deal_source >= 1000)
        return false;
    if ((in.table_kind == 7 || in.table_kind == 8) && in.table_score_flag != 1)
        return false;
    return true;
}

// East-West is the own side when the user sits West or East, or watches with
// West or East at the bottom.
bool own_ew(const ScorePanelInput &in)
{
    if (in.own_seat > 0)
        return is_ew(in.own_seat);
    return is_ew(in.bottom_seat);
}

void team_line(char *line, const ScorePanelInput &in, const char *team, long total)
{
    // In board-a-match the total counts half boards: 3 is shown as "1.5 Bds". Otherwise only
    // exactly 1 takes the singular, so 0 and -1 read "0 IMPs" and "-1 IMPs".
    if (in.bam)
        format_cut(line, 100, k_line_max, "%.40s: %3.1f %s", or_empty(team), total / 2.0, "Bds");
    else
        format_cut(line, 100, k_line_max, "%.40s: %li %s%s", or_empty(team), total, "IMP", total == 1 ? "" : "s");
}

} // namespace

namespace {

// A catalogue text with its numbers filled, cut to the line.
void numbered_line(char *line, const char *text, int first, int second)
{
    // lang_format2 takes its numbers as text; 16 bytes hold any int with sign and terminator.
    char a[16], b[16];
    snprintf(a, sizeof a, "%i", first);
    snprintf(b, sizeof b, "%i", second);
    lang_format2(or_empty(text), line, 100, a, b);
    if ((int)strlen(line) > k_line_max)
        line[k_line_max] = 0;
}

} // namespace

void paint_score_panel_lines(const ScorePanelInput &in, ScorePanelLines &out)
{
    // Every rule writes only the lines it needs and returns, so the rest must start out empty. The
    // first rule that matches wins, which makes the order of the tests below part of their
    // meaning.
    out = ScorePanelLines{};
    if (!panel_shown(in))
        return;
    out.shown = 1;
    out.blinks = in.current_tourney && in.progress[5] != 0 && in.progress[3] == 0;
    bool remap = remapped(in);
    const char *label1, *label2;
    paint_score_labels(in, &label1, &label2);
    if (in.money_room && in.own_seat > 0) {
        out.rule = SCORE_RULE_MONEY;
        const bool second = in.money_kind == 'N' || in.money_kind == 'n';
        format_cut(out.line[0], 100, k_line_max, "%.40s: %.40s", or_empty(in.account_label),
                   or_empty(in.money_stakes[second ? 1 : 0]));
        if (or_empty(in.money_note)[0])
            format_cut(out.line[1], 100, k_line_max, "%.40s: %.40s", or_empty(in.note_label), in.money_note);
        return;
    }
    if (in.flagged_tourney || or_empty(in.server_text1)[0]) {
        out.rule = SCORE_RULE_SERVER;
        if (or_empty(in.server_text1)[0])
            format_cut(out.line[0], 100, k_line_max, "%.99s  %.99s", in.server_text1, or_empty(in.server_text2));
        if (in.current_tourney)
            numbered_line(out.line[2], in.table_line, in.progress[4], 0);
        return;
    }
    // A team tournament shows its progress only to a seated user, and only while field 26 is off;
    // everyone else goes on to the rules below.
    if (!remap && in.tourney_role && (!in.team_tourney || (in.own_seat > 0 && !in.tourney_field26))) {
        out.rule = SCORE_RULE_PROGRESS;
        // The phase is passed first and the round second, to match "Round {2}, phase {1}".
        numbered_line(out.line[0], in.progress[3] == 0 ? in.progress_playing : in.progress_done, in.progress[2],
                      in.progress[0]);
        numbered_line(out.line[1], in.table_line, in.progress[4], 0);
        return;
    }
    if (!remap && in.table_kind == 5) {
        out.rule = SCORE_RULE_TEAMS;
        // The second index of the totals is the side, 0 North-South and 1 East-West. Seated East
        // with a first row of {12, 7}, the user reads "We: 7" and then team1 with 12.
        int own = is_ew(in.own_seat) ? 1 : 0;
        const char *first = own ? in.team1 : in.team2, *second = own ? in.team2 : in.team1;
        format_cut(out.line[0], 100, k_line_max, "%s: %i  %.40s: %i ", or_empty(in.we),
                   in.team_imp_totals[0][own], or_empty(first), in.team_imp_totals[0][1 - own]);
        format_cut(out.line[1], 100, k_line_max, "%s: %i  %.40s: %i", or_empty(in.we),
                   in.team_imp_totals[1][own], or_empty(second), in.team_imp_totals[1][1 - own]);
        return;
    }
    bool ew = own_ew(in);
    out.own_side_ew = ew ? 1 : 0;
    // Only the side names need swapping; We and They already stand with the own side first.
    if (in.show_nsew && ew) {
        const char *t = label1;
        label1 = label2;
        label2 = t;
    }
    long own_total = ew ? in.ew_total : in.ns_total, other_total = ew ? in.ns_total : in.ew_total;
    if (!remap && in.table_kind == 7 && !in.current_tourney) {
        out.rule = SCORE_RULE_PAIRS;
        // Totals are hundredths of a percent summed over the boards: 16674 over 3 boards is 5558,
        // shown as 55.6% and 44.4%. With no board scored, both sides show 50.0% and the division
        // by zero is avoided.
        double p = in.boards_scored <= 0 ? 50.0 : (own_total / in.boards_scored) / 100.0;
        format_cut(out.line[0], 100, k_line_max, "%s: %.1f%%", label1, p);
        format_cut(out.line[1], 100, k_line_max, "%s: %.1f%%", label2, 100.0 - p);
        return;
    }
    if (!remap && in.table_kind == 8 && !in.current_tourney) {
        out.rule = SCORE_RULE_IMPS;
        // Totals are hundredths of an IMP: 350 becomes " +3.5 IMPs" and -350 becomes " -3.5 IMPs".
        // The plus is added by hand; zero has no sign.
        double v = own_total / 100.0, w = other_total / 100.0;
        format_cut(out.line[0], 100, k_line_max, "%s:%s%.1f IMPs", label1, v > 0 ? " +" : " ", v);
        format_cut(out.line[1], 100, k_line_max, "%s:%s%.1f IMPs", label2, w > 0 ? " +" : " ", w);
        return;
    }
    if (remap || in.broadcast_operator || in.current_tourney) {
        out.rule = SCORE_RULE_MATCH;
        out.right_aligned = 1;
        long ns = remap ? in.remap_ns : in.ns_total, ewt = remap ? in.remap_ew : in.ew_total;
        // Here the totals change places and the lines stay. At a table the closed room does the
        // reverse, moving team2's line to the top; the two never combine, because a renumbered
        // match excludes view -4.
        if (remap && in.online && in.closed_room) {
            long t = ns;
            ns = ewt;
            ewt = t;
        }
        bool closed = in.online && in.lobby_view == -4 && in.closed_room;
        out.colour_mode = closed ? 2 : 1;
        team_line(out.line[closed ? 1 : 0], in, in.team1, ns);
        team_line(out.line[closed ? 0 : 1], in, in.team2, ewt);
        return;
    }
    out.rule = SCORE_RULE_RUBBER;
    // Only a user sitting West or East has East-West as We; a watcher gets North-South, whatever
    // seat is at the bottom.
    bool ns_own = in.own_seat == 1 || in.own_seat == 3 || !is_ew(in.own_seat);
    format_cut(out.line[0], 100, k_line_max, "%s: %li", or_empty(in.we), ns_own ? in.ns_total : in.ew_total);
    format_cut(out.line[1], 100, k_line_max, "%s: %li", or_empty(in.they), ns_own ? in.ew_total : in.ns_total);
}
