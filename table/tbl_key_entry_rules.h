// Typed keys of card and call entry, without windows: the suit and rank
// letters of each language and the guarded letters that are both, the
// selection a letter makes in the hand, the card a letter plays online, the
// card a letter gives to a hand while a deal is entered, and the call a key
// makes in the auction. The window side (tbl_key_entry.cpp) plays, sends
// and repaints.
#pragma once

extern int g_tbl_deal_entry;   // 1 while a deal is entered card by card

// " SHDC"-style string of the UI language: position 0 a blank, 1-4 spades,
// hearts, diamonds, clubs.
const char *tbl_key_suit_letters(int language);
// The rank whose holding in the entry suit keeps the (upper-cased) letter a
// rank letter after a suit letter was typed; 0 when the letter is not
// guarded in that language.
int tbl_key_guarded_rank(int language, int upper);
// 1 when the typed character names the rank (2-14) in the language's rank
// letters (position = rank; Norwegian and Swedish take J for the jack).
int tbl_key_rank_matches(int language, const char *rank_letters, int ch, int rank);

// The user's language as the letters read it: g_cfg_ui_language and its
// rank letters (g_app_rank_letters), filled by the caller.
struct TblKeyLang {
    int language;
    const char *rank_letters;
};

// The suit letters, then the rank letters, for g_prob_current_player:
// updates g_tbl_card_suit, g_tbl_card_rank and g_tbl_entry_suit_typed.
// Returns 1 when suit or rank changed.
int tbl_key_card_letters(const TblKeyLang &lang, int ch);
// The rank of the entry suit that the seat on turn holds and the character
// names, or 0.
int tbl_key_online_card_rank(const TblKeyLang &lang, int ch);

// Deal entry: gives the named card of the entry suit to
// g_prob_current_player (replacing a selected card), recounts, and deals the
// rest to the fourth hand once three hold 13. Returns the rank given (0 when
// the key gave nothing); *old_owner gets the card's previous owner.
int tbl_key_deal_card(const TblKeyLang &lang, int ch, int *old_owner);
// When exactly three seats hold 13 cards: every undealt card goes to the
// last seat that does not. Returns that seat, or 0.
int tbl_complete_fourth_hand();
// 1 when auction and deal entry are both on and the suit has an undealt card.
int tbl_hand_has_unknown_card(int suit);

// Call keys. A pending level lives in g_lesson_call_level (strain -1) and in
// the auction cell under the cursor as {level, -1}.
enum { TBL_KEY_IGNORED = 0, TBL_KEY_ALERT, TBL_KEY_LEVEL, TBL_KEY_CALL };
struct TblKeyCall {
    int what;      // TBL_KEY_*
    int level;     // call level (0 for pass, double, redouble) or the pending level
    int kind;      // with level 0: 1 pass, 2 double, 3 redouble; else strain 0 NT .. 4 clubs
};
// What the key means after the last bid (g_tbl_last_bid_level/strain),
// with the legal double and redouble; changes nothing.
TblKeyCall tbl_key_call_letter(int ch);
// The command id a call key has in the lesson's question box (500 + its
// place in "CDHSNXR1234567P"), or 0.
int tbl_key_question_command(int ch);
// Stores a pending level in the cell under the auction cursor.
void tbl_key_set_pending_level(int level);
// After an auction that ended with a contract: the entry moves to the
// opening leader's first held suit and its lowest card.
void tbl_key_entry_to_leader();
