// The lobby's navigation captions in the user's language: English until a
// language is loaded, then the catalogue's texts. The language code fills
// them at every load; the lobby reads them. Window-free.
#pragma once

// The navigation captions: [view][slot], the caption of button slot s of
// view v. English until a language is loaded, then the catalogue's text
// where the slot has a key and the text fits. Taken as one run of entries
// (lobby_nav_title_label), entry k is also the title of view k + 1.
enum { LOBBY_NAV_LABEL_VIEWS = 18, LOBBY_NAV_LABEL_SLOTS = 13, LOBBY_NAV_LABEL_SIZE = 50 };
extern char g_lobby_nav_labels[LOBBY_NAV_LABEL_VIEWS][LOBBY_NAV_LABEL_SLOTS][LOBBY_NAV_LABEL_SIZE];
// Entry k of the captions taken in order (view k / 13, slot k % 13); "" outside.
const char *lobby_nav_title_label(int k);
// The caption of slot s of view v; "" outside the table.
const char *lobby_nav_label(int view, int slot);
// Fills g_lobby_nav_labels from the current catalogue (at every language
// load, cfg_set_language_labels).
void lobby_load_nav_labels();
