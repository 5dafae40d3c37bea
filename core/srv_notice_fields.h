// Field readers of the short server messages about the server's state, the
// clubs and the pictures: each takes the message's bytes with its length and
// fills fixed fields, cutting what does not fit and never reading past the
// length. Window-free, so the native build tests and fuzzes them.
#pragma once

enum {
    SRV_INFO_LINES = 3,
    SRV_INFO_LINE_SIZE = 100, // 99 characters and the NUL
    SRV_WEB_CARD_NAME_SIZE = 20,
    SRV_WEB_CARD_TEXT_SIZE = 255,
    SRV_CLUB_NAME_SIZE = 11,   // 10 characters and the NUL
    SRV_CLUB_TITLE_SIZE = 50,  // 49 characters and the NUL
    SRV_CLUB_MEMBER_SIZE = 32, // 31 characters and the NUL
    SRV_CLUB_LISTS = 2,
    SRV_CLUBS_PER_LIST = 100,
    SRV_PICTURE_SLOTS = 30,
    SRV_PICTURE_NAME_SIZE = 20,
    SRV_PICTURE_FILE_SIZE = 1024,
    SRV_PICTURE_TEXT_SIZE = 200,
    SRV_TABLE_TAG_SIZE = 5, // four characters and the NUL
};

// The text of a message from index start to its end: the length or the
// first NUL, whichever comes first. Returns the end index (at least start).
int srv_text_end(const char *message, int length, int start);

// The lobby's information lines from index start: up to three lines, each
// up to a byte 8 or the end, at most 99 characters, TABs as blanks. The
// character that stopped a line (the 8, or the 100th of a longer line) is
// skipped. The end of the text ends the copying; lines not reached keep
// their text. Returns how many lines were written.
int srv_read_info_lines(const char *message, int length, int start,
                        char lines[SRV_INFO_LINES][SRV_INFO_LINE_SIZE]);

// A convention-card menu entry of the server: slot digit at index 4 ('1' or
// '2'), the name from index 6 to the TAB, the text after it. False (fields
// untouched) for another slot digit or a missing TAB; a name or text longer
// than its field is cut.
bool srv_read_web_card(const char *message, int length, int *slot,
                       char name[SRV_WEB_CARD_NAME_SIZE], char text[SRV_WEB_CARD_TEXT_SIZE]);

// A club of a list ('3' or '4'): number byte at index 2 (1..100), the title
// from index 3 to '|' (cut to 49 characters), the name after it to NUL, LF
// or CR. False for a number byte outside 1..100, a missing '|', an empty
// name or a name longer than 10 characters (the lists have no room for it).
struct SrvClubEntry {
    int list, number;
    char title[SRV_CLUB_TITLE_SIZE];
    char name[SRV_CLUB_NAME_SIZE];
};
bool srv_read_club_entry(const char *message, int length, SrvClubEntry *entry);

// The detail texts of a club ('A'): the name from index 2 to the first TAB,
// text 1 to the next TAB, text 2 to a TAB or the end. Pointers into the
// message; the caller's copy of the message must be NUL-ended after its
// length. False without the first TAB. The TABs that end fields become NUL.
struct SrvClubDetails {
    const char *name, *text1, *text2;
};
bool srv_read_club_details(char *message, int length, SrvClubDetails *details);

// The club removed by '8': list and number from the two bytes at index 2
// and 3 (a number of 100 or more means list 1, number - 100), and the club
// code the lobby uses. False when the bytes name no entry of the two lists.
bool srv_read_club_removal(const char *message, int length, int *list, int *number, int *code);

// A member name ('5') from index 4 to the end, cut to 31 characters.
void srv_read_club_member(const char *message, int length, char name[SRV_CLUB_MEMBER_SIZE]);

// The five fields of a server picture from index 3, separated by TABs; an
// empty field ends the reading (later fields stay empty). Id and slot are
// decimal numbers (slot -1 when its field is empty or not a number); name,
// file and text are cut to their fields, name_cut tells the name did not fit.
struct SrvPictureFields {
    int id, slot;
    char name[SRV_PICTURE_NAME_SIZE];
    char file[SRV_PICTURE_FILE_SIZE];
    char text[SRV_PICTURE_TEXT_SIZE];
    bool name_cut;
};
void srv_read_picture_fields(const char *message, int length, SrvPictureFields *fields);

// The tags of a table from index 5: a tag number of up to 9 digits and two
// short tags of up to 4 characters. A field ends at a TAB, the end of the
// text, or its length (the character that ended it is skipped). Returns how
// many fields were read (0..3); fields not read are left as they were.
int srv_read_table_tags(const char *message, int length, int *tag_number,
                        char tag1[SRV_TABLE_TAG_SIZE], char tag2[SRV_TABLE_TAG_SIZE]);
