// The words the speech voice is given: a text with the client's suit codes
// and style codes turned into plain words, and a call or card tag of the
// deal record read out as level and strain or suit and rank. Window-free:
// the words come from a lookup of catalogue keys that the caller supplies.
#pragma once

#include <string>

enum {
    CHAT_SPEECH_TEXT_MAX = 9999, // the spoken text's buffer holds 10,000 bytes
    CHAT_SPEECH_CARDS = 11,      // speech switch of played cards
    CHAT_SPEECH_CALLS = 12,      // speech switch of calls made
};

// Returns the text of a catalogue key ("A0021" spades ...); never null.
using ChatSpeechWord = std::string (*)(const char *key);

// The spoken form of text: "^*" and the style letter after it are left
// out; "NT" after a level digit 1..7 becomes the notrump word; the suit
// marker ('!' for marker_kind 0, '@' for 1) and a suit letter become the
// suit word (plural after a digit 2..7) followed by the ranks that follow
// it, read against rank_letters (the language's 15-letter rank table
// " 123456789TJQKA"). At most CHAT_SPEECH_TEXT_MAX characters.
std::string chat_speech_text(const char *text, int marker_kind, const char *rank_letters,
                             ChatSpeechWord word);

// The spoken form of a deal-record tag: "mb|" and a call ("1 club",
// "3 notrump", "pass") with *speech_switch CHAT_SPEECH_CALLS, or "pc|" and
// a card ("heart 10") with CHAT_SPEECH_CARDS. Anything else, or an unknown
// call or card, gives "" and -1.
std::string chat_speech_tag_text(const char *tag, ChatSpeechWord word, int *speech_switch);
