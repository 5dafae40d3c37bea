// The caption naming the last completed trick and who won it: the catalogue
// text to use and the seat names, without windows, and the composition into
// the caption buffer the table painter shows.
#pragma once

// The caption buffer (the table's caption text, cleared with each new deal);
// the caption is written within 49 bytes.
extern char (&g_tbl_trick_caption)[200];
const int TBL_TRICK_CAPTION_SIZE = 49;

// What decides the caption's text.
struct TblCaptionFacts {
    int winner = 0;             // seat 1-4 that won the trick, 0 none recorded
    int online_at_table = 0;    // online and at a table
    int own_seat = 0;           // the user's seat, 0 or less when not seated
    int declarer = 0;
    int dummy = 0;
};
// The catalogue key: "AF084" (trick and winner's name) away from a table
// online, else the winner relative to the user (or to the declarer when
// the user is not seated): "AF036" dummy, "AF031" the user, "AF032" the
// partner, "AF035" the declarer, "AF034" the right-hand opponent, "AF033"
// the left-hand opponent.
const char *tbl_trick_caption_key(const TblCaptionFacts &f);
// The seat's name: the built-in half-width katakana names for UI language
// 12, else names[seat]; "" for a seat outside 1..4.
const char *tbl_trick_caption_seat_name(int seat, int ui_language, const char (*names)[10]);

void tbl_format_trick_caption();
