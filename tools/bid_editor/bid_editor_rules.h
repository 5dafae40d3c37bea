// The stand-in bidding editor's window-free part: the commands the client
// leaves in the shared block, the card file, and the answers the editor
// writes on its standard output.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// One command of the block: its byte and its text.
struct EditorCommand {
    int command;
    std::string text;
};
// The commands of a block of `size` bytes, in order: the first at the
// start, each later one after a byte 1, up to the block's first NUL.
std::vector<EditorCommand> editor_read_block(const char *block, size_t size);
// The commands not handled yet: the client numbers each notification by its
// count of queued commands, which its answers lower again, so the count does
// not say where a command stands. A notification numbered 1 means the
// client wrote at the block's start; any other, that it appended. *handled
// is the offset up to which the block was read, moved past what is returned.
std::vector<EditorCommand> editor_new_commands(const char *block, size_t size, int number, size_t *handled);

// A card: a name, a description, the partnership's notes and the meanings
// of auctions. Its file starts with the line "BSS", a NUL and the format
// number (a card file is bytes, not text), then text lines "NAME=...",
// "DESCRIPTION=...", "NOTES=..." and "<calls>=<record>", where <calls> is
// the auction from its first bid ("1C", "1CP1H"), led by '*' when the
// opponents opened, and <record> is the explanation record as the client
// reads it (doubled backslashes break lines).
struct EditorCard {
    std::string name, description, notes;
    std::map<std::string, std::string> meanings;
};
EditorCard editor_parse_card(const std::string &text);
std::string editor_write_card(const EditorCard &card);

// The answer to an explanation request (the auction text of the client):
// the two bytes naming the call, then the card's record for that auction
// (for a possible call of the bidding box the natural system's when the
// card has none), nothing after them when neither has one. Empty for a request too
// short to name a call.
std::string editor_answer(const EditorCard &card, const std::string &request);
// A request for a possible call of the client's bidding box: its two
// bytes are the level and the strain plus 100.
bool editor_possible_call_request(const std::string &request);
// The editor's own small natural system, for the possible calls its card
// says nothing about: openings, responses to partner's one of a suit and
// direct overcalls. The record for the auction key ("1CP1H", "*1H1S"),
// empty when the system has nothing to say.
std::string editor_natural_meaning(const std::string &key);
// The auction key of a request ("*1H1S"), empty when it holds no call.
std::string editor_auction_key(const std::string &request);
// The file answer: path, TAB, description.
std::string editor_file_answer(const std::string &path, const std::string &description);
// A record's text as the editor lists it: without the coded positions and
// the note mark, suit signs written as letters ("!h" as "H").
std::string editor_record_text(const std::string &record);
// The card the work-card editor starts with.
EditorCard editor_sample_card();
