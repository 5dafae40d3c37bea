// The bidding editor's link without windows: the auction text an editor is
// asked about, the command block's layout, the editor's answers (card file
// and explanation), the server's card messages, card descriptors, and how an
// explanation record reads. Everything here is bounded by its arguments.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum {
    CONV_ROUNDS = 20,            // explanations by round 1..20 and seat column 1..4
    CONV_PATH_CHARS = 499,       // a card file path as the editor reports it
    CONV_DESCRIPTION_CHARS = 99, // its description
    CONV_REQUEST_CHARS = 998,    // the server's upload request text
    CONV_PIECE_BYTES = 20000,    // one upload piece
    CONV_CARD_MOST = 4 * 1024 * 1024, // the largest card file uploaded or fetched
};

// The auction as the grid holds it: seat columns West 1, North 2, East 3,
// South 4; a bid has level 1..7 and strain 1 S, 2 H, 3 D, 4 C, 5 (or 0) NT;
// level 0 with kind 1 pass, 2 double, 3 redouble; level 0 kind 0 is empty.
struct ConvAuction {
    int level[CONV_ROUNDS + 1][5];
    int kind[CONV_ROUNDS + 1][5];
    int start_seat; // the dealer's column
    int vul_ns, vul_ew;
};

// The request for one call (round, seat) of the auction. Kind 0 asks for the
// explanation, 1 for the meaning in the editor's window, 2 for a possible
// call (level, strain) put in the empty cell (round, seat). The text is
// empty when no bid is reached; side is the call's side (0 NS, 1 EW).
struct ConvAuctionRequest {
    std::string text;
    int side;
};
ConvAuctionRequest conv_encode_auction(const ConvAuction &auction, int round, int seat, int kind, int level,
                                       int strain);

// Writes one command into the shared block of `size` bytes: at its start
// while nothing is queued, else after the block's first NUL as byte 1, the
// command byte and the text, then a NUL. False (and the block untouched)
// when the command would not fit.
bool conv_block_write(char *block, size_t size, int queued, int command, const char *text);

// The editor's report of its card: path, TAB, description.
struct ConvFileAnswer {
    bool ok;          // a TAB was found and the path fits its field
    std::string path; // empty: the editor has no card
    std::string description;
};
ConvFileAnswer conv_parse_file_answer(const char *bytes, size_t count);

// An explanation record: the two bytes naming the call (round + 1 and seat
// + 1, or level + 100 and strain + 100 for a possible call), then the
// record, whose doubled backslashes become CR LF.
struct ConvExplanationAnswer {
    bool ok;           // the two bytes name a call inside the tables
    bool possible;     // a possible call of the bidding box
    int row, column;   // round and seat, or level and strain
    std::string record; // empty: no explanation
};
ConvExplanationAnswer conv_parse_explanation(const char *bytes, size_t count);

// The server's card messages (their first byte is the type).
struct ConvCardMessage {
    int type;               // 1 use, 2 upload request, 4 withdraw, 5 on, 6 off; 0 not understood
    int host;               // the host's player number (the message's number plus one)
    std::string host_name;
    int side;               // 0 NS ('N'), 1 EW ('E'), -1 none
    std::string descriptor; // type 1
    std::string request;    // type 2
};
ConvCardMessage conv_parse_card_message(const char *text, size_t length);

// A card descriptor "%c/%s/%s/%lu" for the card file at path: 'Y' and VRX
// for a card of the default folder under the program folder, else 'N' and
// the login name; empty when the path names no file.
std::string conv_card_descriptor(const std::string &path, const std::string &program_folder,
                                 const std::string &login, unsigned long checksum);
// Whether a card file the editor saved may be published and uploaded: a
// plain file directly in the default card folder or in the user's own.
bool conv_card_path_publishable(const std::string &path, const std::string &program_folder,
                                const std::string &login);
// Its four fields; false unless there are four, each short enough and the
// file name a plain name.
struct ConvDescriptor {
    bool in_default_folder;
    std::string owner, file_name;
    unsigned long checksum;
};
bool conv_split_descriptor(const std::string &descriptor, ConvDescriptor *out);
// Where the described card lies on this machine: a default card in the
// default card folder, the user's own in his card folder, another user's in
// the cache (below).
std::string conv_local_card_path(const ConvDescriptor &d, const std::string &program_folder,
                                 const std::string &login);
// The user's cache of fetched cards, "<program>\temp\<login> convcards"
// (empty for a login that names no folder), and a fetched card's place in
// it, "<owner>_<file>" (VRX for a default card); empty when it would be no
// plain file name or too long. Fetched cards are written there only.
std::string conv_card_cache_folder(const std::string &program_folder, const std::string &login);
std::string conv_cached_card_path(const ConvDescriptor &d, const std::string &program_folder,
                                  const std::string &login);
// A path with '/' as '\', its "." and empty parts dropped and ".." taken
// back (trailing dots and blanks of a part dropped as Windows does); empty
// when ".." climbs above the root.
std::string conv_normal_path(const std::string &path);
// Whether the path, once normal, names a file directly inside the folder
// (case ignored).
bool conv_path_inside(const std::string &path, const std::string &folder);
// The upload of a card file's bytes: the start (13,2,2), the pieces of at
// most CONV_PIECE_BYTES (13,2,3) each with its real byte count (a NUL in
// the card is sent like any byte), and the end (13,2,4). Each message goes
// out with a NUL after it.
std::vector<std::string> conv_upload_messages(const std::string &request, const std::string &descriptor,
                                              const std::string &description, const std::string &bytes);

// The explanation record's parts. A record whose first byte is 1 is plain
// text; else it is coded (digits, status, length range, artificial, the six
// outcome letters, then the text).
enum { CONV_STATUS_COUNT = 15 };
extern const char *const k_conv_status_texts[CONV_STATUS_COUNT];
struct ConvRecordView {
    bool empty, plain;
    int colour, bars;          // the disposition picture
    int status;                // 0..14, -1 none
    int low, high;             // expected length, high 8: no upper limit
    bool artificial;
    char outcomes[6];          // clubs, diamonds, hearts, spades, notrump, defending
    std::string text, note;    // the text and the note after byte 1
};
ConvRecordView conv_read_record(const std::string &record);
// Which parts the box shows for a call of (level, strain) by the choice
// (0 always, 1 never, 2 only when defined).
bool conv_record_wants_disposition(const ConvRecordView &r, int level, int choice);
bool conv_record_wants_length(const ConvRecordView &r, int level, int strain, int choice);
bool conv_record_wants_outcomes(const ConvRecordView &r, int choice);
// "Any #", "4+", "5", "4-6": the expected length; plural when it is not exactly one card.
std::string conv_length_text(const ConvRecordView &r, bool *plural);
// The call's text in the box header: "?" empty, "Pass", "Dbl", "Rdbl", "3NT", or
// the level alone for a suit bid (its sign drawn after it); suit 1..4 S H D C, 0 none.
std::string conv_call_text(int level, int strain, int *suit);
// The info lines of a coded record: 0, 1 or 2.
int conv_info_lines(bool status, bool artificial, bool length, bool outcomes);
