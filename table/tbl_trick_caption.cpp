// The trick caption: which text names the completed trick, the seat names
// and the composition into the caption buffer. Window-free.
#include "table/tbl_trick_caption.h"

#include <cstdio>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/deal_in_play.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_layout.h"

// An alias, not a second buffer: writing the trick caption replaces whatever the table's caption
// text held.
char (&g_tbl_trick_caption)[200] = g_tbl_caption_text;

// The tests run from the most specific to the least, so their order decides the text. Dummy comes
// before partner because, for a declarer at the table, the dummy is also the partner, and "AF036"
// has to win over "AF032".
const char *tbl_trick_caption_key(const TblCaptionFacts &f)
{
    if (!f.online_at_table)
        return "AF084";
    const int w = f.winner;
    // An unseated user sees the trick from the declarer's side, which is why a win by this seat
    // gives "AF035" rather than "AF031".
    const int v = f.own_seat >= 1 ? f.own_seat : f.declarer;
    if (tbl_valid_seat(w) && w == f.dummy)
        return "AF036";
    if (w == v)
        return f.own_seat > 0 ? "AF031" : "AF035";
    if (tbl_valid_seat(w) && v == tbl_partner_seat(w))
        return "AF032";
    if (w == f.declarer)
        return "AF035";
    // Seats run South 1, West 2, North 3, East 4, so the player after the winner has the winner on
    // the right. With v = 1 and w = 4 the wrap gives 1, and South reads "AF034" for East.
    if (v == (w == 4 ? 1 : w + 1))
        return "AF034";
    return "AF033";
}

const char *tbl_trick_caption_seat_name(int seat, int ui_language, const char (*names)[10])
{
    // Code page 932 half-width katakana: South, West, North, East.
    static const char *const japanese[5] = {"", "\xBB\xB3\xBD", "\xB3\xB4\xBD\xC4", "\xC9\xB0\xBD",
                                            "\xB2\xB0\xBD\xC4"};
    // Keeps the index inside both tables, whose entry 0 is not a seat.
    if (seat < 1 || seat > 4)
        return "";
    return ui_language == 12 ? japanese[seat] : names[seat];
}

void tbl_format_trick_caption()
{
    const int trick = g_prob_trick_number;
    TblCaptionFacts f;
    // A trick outside the record (all thirteen played) has no winner entry.
    f.winner = trick >= 1 && trick <= 13 ? g_prob_trick_winners[trick - 1] : 0;
    f.online_at_table = g_net_online == 1 && g_lobby_view == -4;
    f.own_seat = g_net_own_seat;
    f.declarer = g_res_declarer;
    f.dummy = g_prob_dummy_seat;
    char number[12];
    snprintf(number, sizeof number, "%d", trick);
    char text[500] = "";
    lang_text(tbl_trick_caption_key(f), text, (int)sizeof text);
    // "AF084" takes two values, the winner's name and then the trick number; the texts used at a
    // table take only the number.
    if (!f.online_at_table)
        lang_format2(text, g_tbl_trick_caption, TBL_TRICK_CAPTION_SIZE,
                     tbl_trick_caption_seat_name(f.winner, g_cfg_ui_language,
                                                 (const char(*)[10])g_app_seat_names),
                     number);
    else
        lang_format1(text, g_tbl_trick_caption, TBL_TRICK_CAPTION_SIZE, number);
}
