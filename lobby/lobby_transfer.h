// The content pages' file transfers, window-free: the request message, the
// server's refusal and chunk messages read within their lengths, a file
// collected chunk by chunk within its announced total, and the local name
// of a received file under the program's temp folder.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum {
    // The largest file a transfer accepts (a list file of thousands of
    // items is a few hundred kilobytes; a picture or a sound a few
    // megabytes).
    LOBBY_TRANSFER_MOST = 32 * 1024 * 1024,
    LOBBY_TRANSFER_FIELD_MAX = 999,
    LOBBY_FILE_NAME_MAX = 511,
};

// {15, 'x', 1, kind, TAB, request, TAB, path} and its NUL.
std::string lobby_fetch_file_message(const std::string &kind, int request, const std::string &path);

// {15, 'x', 1, request, TAB, a field, TAB, text}: the request and the text
// to show (empty when the message has fewer than two TABs). False when the
// message is not a refusal.
bool lobby_read_refusal(const unsigned char *message, size_t length, int *request, std::string *text);

// {15, 'x', 2, seven TAB-terminated fields, the chunk's bytes}.
struct LobbyChunk {
    long long request = 0;
    char keep = 0, save = 0;
    std::string file_name;       // as the server names it
    bool last = false;           // '1' or 'Y' (either case)
    long long length = 0;        // of this chunk, as announced
    long long total = 0;         // of the whole file, as announced
    const unsigned char *bytes = nullptr; // the chunk, inside the message
    size_t byte_count = 0;       // what the message holds of it
};
// False when the message is no chunk (too short, a field missing, a length
// that is no number). The chunk's bytes are those the message holds, at
// most the announced length.
bool lobby_read_chunk(const unsigned char *message, size_t length, LobbyChunk *out);

// One file collected from its chunks.
class LobbyTransferBuffer {
public:
    // Starts the file at its announced total; false (and nothing kept) when
    // the total is negative or above LOBBY_TRANSFER_MOST.
    bool start(long long total);
    // Appends a chunk; false, with nothing appended, when it would pass the
    // announced total or no file was started.
    bool add(const unsigned char *bytes, size_t count);
    bool started() const { return total_ >= 0; }
    long long total() const { return total_; }
    // The bytes so far; a NUL follows them.
    const char *data() const { return data_.data(); }
    size_t size() const { return data_.size() - 1; }
    void clear();

private:
    std::vector<char> data_ = std::vector<char>(1, '\0');
    long long total_ = -1;
};

// What follows the last '/', '\' or ':' of a server's file name; empty
// when that part is no plain file name (empty, "." or "..", a control
// character, a reserved device name, a trailing dot or blank, a character
// Windows does not allow, or longer than LOBBY_FILE_NAME_MAX).
std::string lobby_plain_file_name(const std::string &server_name);
// The local name "<request>_<name>" of a received file, name its plain file
// name (above); empty when it has none.
std::string lobby_temp_file_name(long long request, const std::string &server_name);
