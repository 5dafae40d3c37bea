// Deal-record (.lin) format: the tag table in tag-number order, the item
// scanner that finds tags and cuts their arguments, and the small readers of
// seat, suit, rank and call characters. Window-free; every function bounds
// its reads by the length it is given.
#pragma once

#include <cstddef>

enum {
    LIN_TAG_COUNT = 99,
    LIN_ARG_SIZE = 12000,     // argument buffer; at most 11,999 characters
    LIN_MAX_PAGES = 3000,
};

// Tag numbers: the index of the tag in the table.
enum LinTag {
    LIN_NT, LIN_AT, LIN_PC, LIN_SK, LIN_SV, LIN_PG, LIN_MN, LIN_AQ, LIN_SA, LIN_LF,
    LIN_LB, LIN_BT, LIN_ST, LIN_BM, LIN_HF, LIN_CP, LIN_UP, LIN_HC, LIN_LC, LIN_HS,
    LIN_LS, LIN_MB, LIN_MD, LIN_CR, LIN_CB, LIN_CG, LIN_HT, LIN_HB, LIN_HQ, LIN_NE,
    LIN_PA, LIN_FD, LIN_CD, LIN_CS, LIN_SD, LIN_FH, LIN_FF, LIN_FB, LIN_FI, LIN_FU,
    LIN_WB, LIN_SE, LIN_BG, LIN_IH, LIN_IA, LIN_SC, LIN_DB, LIN_HA, LIN_KT, LIN_FM,
    LIN_FP, LIN_UB, LIN_AH, LIN_RH, LIN_MC, LIN_YW, LIN_AN, LIN_SB, LIN_WT, LIN_CM,
    LIN_TC, LIN_3D, LIN_TU, LIN_DO, LIN_LM, LIN_CQ, LIN_QX, LIN_VA, LIN_VG, LIN_PN,
    LIN_RS, LIN_BK, LIN_RF, LIN_FA, LIN_MP, LIN_PW, LIN_PV, LIN_EM, LIN_PF, LIN_AG,
    LIN_AR, LIN_OB, LIN_SL, LIN_BF, LIN_AC, LIN_AI, LIN_CC, LIN_BN, LIN_SR, LIN_IT,
    LIN_BO, LIN_BC, LIN_TW, LIN_EP, LIN_AS, LIN_BS, LIN_P1, LIN_TB, LIN_NL,
};

// LinTagTable: two upper-case letters and NUL per tag, in tag-number order.
typedef char LinTagTable[LIN_TAG_COUNT][3];
extern LinTagTable g_lin_tag_table;

// Fills g_lin_tag_table (the movie reset does this for every movie).
void lin_fill_tag_table();

// Tag number of a two-character tag (any case), or -1.
int lin_tag_number(const char *tag, size_t len);

// One item found by lin_scan_item.
struct LinItem {
    int kind;          // LIN_ITEM_TAG, LIN_ITEM_UNKNOWN (ends the page), LIN_ITEM_END
    int tag;           // tag number for LIN_ITEM_TAG
    size_t start;      // offset of the first character of the tag candidate
    size_t arg;        // offset of the argument
    size_t arg_len;    // argument length (at most LIN_ARG_SIZE - 1)
    size_t next;       // where scanning goes on
};
enum { LIN_ITEM_END = 0, LIN_ITEM_TAG = 1, LIN_ITEM_UNKNOWN = 2 };

// Scans text[pos, end) for the next item. double_byte: the Shift-JIS rule
// for arguments (a '|' that is the second byte of a double-byte character is
// not a separator). A NUL byte counts as the end.
LinItem lin_scan_item(const char *text, size_t pos, size_t end, bool double_byte);

// Copies the item's argument into out (out_size > 0), NUL-terminated.
void lin_copy_arg(const char *text, const LinItem &item, char *out, size_t out_size);

// Character readers (any case). Return 0 when the character is not one.
int lin_seat_of(char c);          // S W N E -> 1..4
int lin_suit_of(char c);          // S H D C -> 1..4
int lin_rank_of(char c);          // 2-9 T J Q K A -> 2..14
int lin_strain_of(char c);        // N S H D C -> 0..4, -1 when none

// ASCII upper case of a format letter, whatever the locale.
char lin_upper(char c);

// Decimal number at the start of s (leading spaces and a sign allowed);
// no digits gives 0; clamped to +-1,000,000 so that no text overflows it.
int lin_number(const char *s);
