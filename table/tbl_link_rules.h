// The window-free rules of the text links: the one check every address
// passes before the shell opens it, the hit test of a link's rectangle
// (also on both lines of a link that wraps onto a second line), and the
// bounded copies of a link's text, of a chat name and of a deal or file
// link's target name.
#pragma once

#include <cstddef>

enum {
    TBL_LINK_ADDRESS_MAX = 490,   // characters of an address built from a link
    TBL_LINK_TERM_MAX = 49,       // characters of a glossary term
};

// Checks an address taken from a text link. Accepted: http:// or https://
// (scheme in any case) followed by a host; the text links' own "http:\\"
// form (backslashes) is read as "http://"; a bare "www." name gets
// "http://" in front. Refused: every other scheme (file:, javascript:,
// data:, mailto: ...), UNC and drive paths, relative paths, blanks, quotes
// and control characters anywhere, and more than TBL_LINK_ADDRESS_MAX
// characters. True with the address to open in out; false with out "".
bool tbl_link_url_check(const char *text, char *out, size_t out_size);

struct TblLinkRect {
    int left, top, right, bottom;
};
// True when (x, y) hits the link: inside its rectangle, or, for a link that
// wraps (right < left), in the upper half of its height from left to the
// client width less 5, or in the lower half from x = 5 to right.
bool tbl_link_hit(const TblLinkRect &r, int client_width, int x, int y);

// Copies the link text text[start..end] (positions inside text_size bytes;
// the copy also stops at a NUL) to the end of out. A chat text (chat 1)
// stops at a line break; in a panel text with tilde_pairs set "~~" stands
// for one '~'. out never grows beyond TBL_LINK_ADDRESS_MAX characters nor
// out_size - 1. Returns the new length of out.
size_t tbl_append_link_text(const char *text, size_t text_size, int start, int end, int chat,
                            int tilde_pairs, char *out, size_t out_size);

// The chat name at text[start]: up to the first ':', "->" or " (", a line
// break or the end, at most 10 characters, into out (out_size >= 11).
void tbl_chat_name_at(const char *text, size_t text_size, int start, char *out,
                      size_t out_size);
// A copied chat name ends in its ':'; drops the last character and cuts the
// rest at "->" or " (" (in place).
void tbl_trim_followed_chat_name(char *name);

// The target name of a deal or file link whose visible text starts at
// start: from the '^' that opens the link (or the text's start) the three
// code characters are skipped and the text up to the next ',' is copied
// upper-cased. A name that does not fit out (out_size - 1 characters) is
// refused: false, out "".
bool tbl_link_target_name(const char *text, size_t text_size, int start, char *out,
                          size_t out_size);

// The link text text[start..end] upper-cased (at most TBL_LINK_TERM_MAX
// characters) compared with the terms 0..last (each term_size bytes, not
// necessarily ended by NUL): the index of the first equal term, or -1.
int tbl_find_term(const char *text, size_t text_size, int start, int end,
                  const char (*terms)[TBL_LINK_TERM_MAX + 1], int last);
