// The end of a board without windows. See res_board_end_rules.h.
#include "tourney/res_board_end_rules.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/rules_score.h"
#include "movie/rules_deal.h"

namespace {

// Appends into a fixed buffer; whatever does not fit is dropped, the text
// always ends with a NUL.
struct Appender {
    char *out;
    size_t size;
    // Characters written so far, without the NUL. It stays at or below size - 1, which bytes()
    // relies on.
    size_t used = 0;
    Appender(char *o, size_t s) : out(o), size(s)
    {
        if (out && size)
            out[0] = 0;
    }
    void bytes(const char *p, size_t n)
    {
        if (!out || !size || !p)
            return;
        // One byte is held back for the NUL: with size 10 and 7 used, room is 2. The test for size
        // 0 above keeps this unsigned subtraction from wrapping.
        const size_t room = size - 1 - used;
        if (n > room)
            n = room;
        memcpy(out + used, p, n);
        used += n;
        out[used] = 0;
    }
    void text(const char *p)
    {
        if (p)
            bytes(p, strlen(p));
    }
    void format(const char *fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
    {
        char line[1200];
        va_list args;
        va_start(args, fmt);
        // vsnprintf returns the length the whole text would have had, which may exceed the buffer.
        // The clamp below then takes the 1199 characters really written; a negative result adds
        // nothing.
        const int n = vsnprintf(line, sizeof line, fmt, args);
        va_end(args);
        if (n > 0)
            bytes(line, (size_t)n < sizeof line ? (size_t)n : sizeof line - 1);
    }
};

// One "name|argument|" tag of a deal text read from pos; the end of the
// text (or a tag without its closing bar) ends the reading.
struct Tag {
    char name[3] = "";
    // Offsets into the text that was read, not a copy. The argument has no NUL of its own, so it
    // must be used together with arg_length.
    size_t arg = 0, arg_length = 0;
    size_t next = 0;
};

bool read_tag(const char *text, size_t end, size_t pos, Tag &tag)
{
    while (pos < end && (text[pos] == '\r' || text[pos] == '\n' || text[pos] == ' '))
        pos++;
    // With pos at end the text isn't touched, which lets callers pass a null text with length 0.
    const char *bar = pos < end ? (const char *)memchr(text + pos, '|', end - pos) : nullptr;
    if (!bar)
        return false;
    const size_t name_end = (size_t)(bar - text);
    // A name that isn't exactly two characters long becomes empty: it matches nothing, but the tag
    // is still stepped over.
    tag.name[0] = name_end - pos == 2 ? (char)tolower((unsigned char)text[pos]) : 0;
    tag.name[1] = name_end - pos == 2 ? (char)tolower((unsigned char)text[pos + 1]) : 0;
    tag.name[2] = 0;
    tag.arg = name_end + 1;
    const char *close = tag.arg < end ? (const char *)memchr(text + tag.arg, '|', end - tag.arg) : nullptr;
    if (!close)
        return false;
    tag.arg_length = (size_t)(close - text) - tag.arg;
    // Reading "mb|1N|" from 0 gives name "mb", arg 3, arg_length 2 and next 6.
    tag.next = (size_t)(close - text) + 1;
    return true;
}

// The arguments of every tag named name from pos up to the next "qx" tag.
void append_tag_args(Appender &a, const char *text, size_t end, size_t pos, const char *name)
{
    Tag tag;
    // Arguments are joined with nothing between them: "mb|1N|mb|p|" adds "1Np" for the name "mb".
    // pos has to stand at the start of a tag.
    while (read_tag(text, end, pos, tag) && strcmp(tag.name, "qx") != 0) {
        if (strcmp(tag.name, name) == 0)
            a.bytes(text + tag.arg, tag.arg_length);
        pos = tag.next;
    }
}

const char *strain_text(int strain)
{
    static const char *const names[5] = {"NT", "@S", "@H", "@D", "@C"};
    // Strains run from 0 for notrump through spades, hearts and diamonds to 4 for clubs.
    return strain >= 0 && strain <= 4 ? names[strain] : "";
}

int side_of(int seat)
{
    return rules_side_of_seat(seat);
}

// The score of a result from the declaring side.
int declarer_score(int tricks_needed, int strain, int doubled, int declarer, int tricks, int vul_ns, int vul_ew)
{
    // Contracts are given in tricks, six more than the level, so 7 is the lowest bid and anything
    // below means passed out.
    if (tricks_needed < 7)
        return 0;
    const int vulnerable = side_of(declarer) == 1 ? vul_ew : vul_ns;
    return rules_contract_score(tricks_needed, strain, doubled, vulnerable, tricks, false);
}

const char *seat_name(const BoardAnnouncementInput &in, int seat)
{
    // Seats 1 to 4 index the array directly. A seat outside that range or a null name gives "".
    return seat >= 1 && seat <= 4 && in.seat_names[seat] ? in.seat_names[seat] : "";
}

} // namespace

void res_contract_result_text(int tricks_needed, int strain, int doubled, const char *declarer_name, int tricks,
                              int score, const char *passed_out_text, char *out, size_t size)
{
    Appender a(out, size);
    if (tricks_needed < 7) {
        a.text(passed_out_text);
        return;
    }
    // Four spades doubled by South, one down for -200, comes in as 10 tricks needed, strain 1,
    // doubled 2, 9 tricks, and gives "4@Sx South -1 -200".
    a.format("%i%s", tricks_needed - 6, strain_text(strain));
    if (doubled == 2)
        a.text("x");
    else if (doubled == 4)
        a.text("xx");
    a.format(" %s ", declarer_name ? declarer_name : "");
    const int over = tricks - tricks_needed;
    if (over == 0)
        a.text("= ");
    else
        a.format(over > 0 ? "+%i " : "%i ", over);
    // Only the plus has to be added, since a negative number prints its own sign. The score is
    // shown as passed; the announcement below passes it from the declarer's side.
    a.format(score > 0 ? "+%i" : "%i", score);
}

BoardAnnouncementResult res_board_announcement_text(const BoardAnnouncementInput &in, int totals[2], char *out,
                                                    size_t size)
{
    BoardAnnouncementResult r;
    Appender a(out, size);
    // The text may fill its buffer without a NUL, so the length is bounded by match_size. Offsets
    // into match_text are checked against this end.
    const size_t match_end = in.match_text ? strnlen(in.match_text, in.match_size) : 0;
    const int room = in.room == 1 ? 1 : 0;
    const bool movie_table = in.table_kind == 7 || in.table_kind == 8;

    a.format("`^%c{ ^@", 18);
    if (movie_table) {
        const size_t movie_end = in.movie_text ? strnlen(in.movie_text, in.movie_size) : 0;
        Tag tag;
        for (size_t pos = 0; read_tag(in.movie_text, movie_end, pos, tag); pos = tag.next)
            if (strcmp(tag.name, "md") == 0) {
                // Leaves out the argument's first character: "md|1SAK|" adds "SAK". The length
                // test keeps the subtraction from wrapping on an empty argument, and only the
                // first "md" tag is used.
                if (tag.arg_length > 1)
                    a.bytes(in.movie_text + tag.arg + 1, tag.arg_length - 1);
                break;
            }
        a.format("@ }%c %c ", 13, 13);
    } else {
        // The board's deal in the match text: the dealer digit at board_pos,
        // the hands after it up to and including the next bar.
        const bool placed = in.board_pos >= 0 && (size_t)in.board_pos < match_end;
        int dealer = 0;
        size_t after_deal = match_end;
        if (placed) {
            const size_t pos = (size_t)in.board_pos;
            dealer = in.match_text[pos] - '0';
            const char *bar = (const char *)memchr(in.match_text + pos, '|', match_end - pos);
            // With board_pos 0 in "3SAK|mb|p|" the dealer is 3, after_deal is 5 and "SAK|" is
            // copied. Without a bar everything left counts as the deal and no tags are read after
            // it.
            after_deal = bar ? (size_t)(bar - in.match_text) + 1 : match_end;
            if (pos + 1 < after_deal)
                a.bytes(in.match_text + pos + 1, after_deal - pos - 1);
        }
        a.format("@ }`#3`^%c{ ^!", 19);
        // The auction grid starts in the dealer's column.
        static const char *const blanks[5] = {"", "   ", "", " ", "  "};
        // The indent is one space per column: dealers 2, 3, 4 and 1 get 0, 1, 2 and 3 spaces. An
        // unplaced board or another digit gets none.
        a.text(dealer >= 1 && dealer <= 4 ? blanks[dealer] : "");
        if (placed)
            append_tag_args(a, in.match_text, match_end, after_deal, "mb");
        a.format("@ }%c %c ", 13, 13);

        if (in.table_kind != 4 && in.deal_source < 1000) {
            // The comparison with the room.
            r.compared = 1;
            const int own = in.own_seat;
            // Seats 2 and 4 are side 1; any other value, also one that is no seat, counts as side
            // 0.
            r.user_side = own == 2 || own == 4 ? 1 : 0;
            const RoomBoardResult &rr = in.room_result;
            r.room_has_result = placed && in.room_result_known && rr.tricks >= 0 ? 1 : 0;

            const int user_declarer_score = declarer_score(in.contract_tricks, in.strain, in.doubling, in.declarer,
                                                           in.declarer_tricks, in.vul_ns, in.vul_ew);
            // From the user's side: negated when the other side declared.
            int user_score = user_declarer_score;
            // A passed-out board has no declaring side to compare, and its score of 0 needs no
            // sign.
            if (in.contract_tricks >= 7 && side_of(in.declarer) != r.user_side)
                user_score = -user_score;
            const int room_score =
                declarer_score(rr.tricks_needed, rr.strain, rr.doubled, rr.declarer, rr.tricks, in.vul_ns, in.vul_ew);
            const bool room_on_user_side = rr.tricks_needed >= 7 && side_of(rr.declarer) == r.user_side;
            // room_score is from the room declarer's side, so it is subtracted when that is the
            // user's side and added when it isn't. With a user score of 420, a room score of 450
            // on the same side gives -30, and 100 on the other side gives 520.
            r.difference = room_on_user_side ? user_score - room_score : user_score + room_score;
            // The IMPs come from the size of the difference alone; its sign picks the verdict
            // below.
            r.imps = rules_imps(abs(r.difference));

            a.format("`~T`#8'^%c { %c ", 17, 13);
            char contract[120];
            if (r.room_has_result) {
                res_contract_result_text(rr.tricks_needed, rr.strain, rr.doubled, seat_name(in, rr.declarer),
                                         rr.tricks, room_score, in.passed_out_text, contract, sizeof contract);
                a.format("^B^*U%s Room Result:^*N %s %c %c ", room == 0 ? "Open" : "Closed", contract, 13, 13);
            }
            res_contract_result_text(in.contract_tricks, in.strain, in.doubling, seat_name(in, in.declarer),
                                     in.declarer_tricks, user_declarer_score, in.passed_out_text, contract,
                                     sizeof contract);
            a.format(" ^B^*UYour Table Result:^*N %s %c %c ", contract, 13, 13);

            a.format("`~T`#8'^%c %c ^O", 17, 13);
            char verdict[60];
            int other = 1 - r.user_side;
            if (!r.room_has_result) {
                snprintf(verdict, sizeof verdict, " No IMP score available. ");
                // Both values were worked out above without a usable room result, so they are
                // reset before the caller sees them. The totals stay unchanged.
                r.difference = r.imps = 0;
            } else if (r.difference == 0) {
                snprintf(verdict, sizeof verdict, " Push board");
            } else if (r.difference > 0) {
                snprintf(verdict, sizeof verdict, " You win %i IMPs. ", r.imps);
                // Adds to the caller's running totals, indexed by side, so building the text twice
                // for one board counts its IMPs twice.
                if (totals)
                    totals[r.user_side] += r.imps;
            } else {
                snprintf(verdict, sizeof verdict, " You lose %i IMPs. ", r.imps);
                if (totals)
                    totals[other] += r.imps;
            }
            // Picks the opponents' name, not the user's team. Side 0 in the open room and side 1
            // in the closed room are the same team, and both face team2.
            const bool second_team = (room == 0 && r.user_side == 0) || (room == 1 && r.user_side == 1);
            const char *team = second_team ? in.team2 : in.team1;
            snprintf(r.verdict, sizeof r.verdict, "%s", verdict);
            // Read after the verdict, so the totals already include this board.
            r.user_total = totals ? totals[r.user_side] : 0;
            r.other_total = totals ? totals[other] : 0;
            r.other_team = team ? team : "";
            a.format("%s%c  %c ^O You: %i IMPs  %s: %i IMPs %c    }", verdict, 13, 13,
                     totals ? totals[r.user_side] : 0, team ? team : "", totals ? totals[other] : 0, 13);
        } else {
            if (placed && in.table_kind != 7 && in.table_kind != 8)
                append_tag_args(a, in.match_text, match_end, after_deal, "nt");
            a.format("%c @0@1`~Y", 13);
        }
    }
    if (!r.compared) {
        // Kinds 7 and 8 show no comparison either.
        if (movie_table)
            a.format("%c @0@1`~Y", 13);
    }
    // Only a compared board in the open room leads on to the closed room; every other case
    // announces the next board.
    const char *closing = r.compared && room == 0 ? in.closed_room_text : in.next_board_text;
    a.format("%c `^%c`^%c`#6^-{ ^*B%s^*N } %c ^-", 13, 22, 9, closing ? closing : "", 13);
    return r;
}

int res_finish_step(const BoardFinishFacts &f)
{
    const bool loaded = f.match_loaded == 1;
    // Has to come before the final test, which would also catch table kind 4. With view -4 and
    // kind 4, a loaded match gives the open room step, but a broadcast operator falls through to
    // RES_FINISH_FINAL.
    if (f.lobby_view == -4 && (f.table_kind == 5 || f.table_kind == 4) && loaded && !f.broadcast_operator)
        return RES_FINISH_OPEN_ROOM;
    // A deal source of 1000 or more is left to the next test, which makes it final.
    if (f.lobby_view == -40 && f.table_kind == 5 && loaded && f.deal_source < 1000)
        return RES_FINISH_CLOSED_ROOM;
    if (f.lobby_view == -41 || f.table_kind == 4 || f.table_kind == 7 || f.table_kind == 8 || f.deal_source >= 1000)
        return RES_FINISH_FINAL;
    return RES_FINISH_READY_ONLY;
}

int res_ready_action(const BoardReadyFacts &f)
{
    // Leaving the table ends the board without waiting for another one.
    if (f.leaving_table)
        return RES_READY_NONE;
    // Stands before the tournament tests, so these tables do nothing even when a tournament flag
    // is set.
    if (f.broadcast_operator || f.table_kind == 4 || f.money_room)
        return RES_READY_NONE;
    // Checked before tourney_play_done: a flagged tournament waits even when its play is over.
    if (f.tourney_flagged)
        return RES_READY_WAIT_ONLY;
    if (f.tourney_play_done)
        return RES_READY_NONE;
    // Reached only when none of the facts above holds.
    return RES_READY_SEND;
}
