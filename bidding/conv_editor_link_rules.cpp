// The bidding editor's link without windows (conv_editor_link_rules.h).
#include "bidding/conv_editor_link_rules.h"

#include "core/util_safety.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Holds the text and path logic of the editor link: it encodes auctions and commands for the
// editor, parses the editor's answers and the server's card messages, builds and splits card
// descriptors, decides which paths may be used, and reads explanation records for display. The
// functions keep no state between calls and touch no files; each works on its arguments alone.
// Refusal shows in the result, as false, an empty string, ok false or type 0, and callers must
// test it before using the other fields.
bool is_bid(int level) { return level >= 1 && level <= 7; }

std::string call_text(int level, int kind)
{
    if (is_bid(level)) {
        // Strains 0 and 5 both mean notrump, hence N at both ends; level 4 with kind 2 gives "4H".
        static const char letters[] = "NSHDCN";
        char t[4] = {(char)('0' + level), kind >= 0 && kind <= 5 ? letters[kind] : 'N', 0};
        return t;
    }
    return kind == 2 ? "D" : kind == 3 ? "R" : "P";
}

bool same_nocase(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++)
        if (tolower((unsigned char)a[i]) != tolower((unsigned char)b[i]))
            return false;
    return true;
}

// A name standing directly in a folder: no NUL inside (the checks below
// would see only its start), then the program's plain-name rule.
bool plain_file_name(const std::string &name)
{
    // The NUL test must come first, because c_str() hands the plain-name rule only the part before
    // a NUL.
    return name.find('\0') == std::string::npos && util_is_plain_file_name(name.c_str(), CONV_PATH_CHARS);
}

} // namespace

// Walks the auction from the opening seat to the target cell and writes it as seen by the target's
// side. Example, nobody vulnerable: seat 2 passes, seat 3 bids 1S, seat 4 passes and is the
// target. One pass precedes the bid, and the bid is the other side's, so the text is "*", the
// bytes 2 and 5, then "21" and "1SP".
ConvAuctionRequest conv_encode_auction(const ConvAuction &a, int round, int seat, int kind, int level, int strain)
{
    ConvAuctionRequest out{"", seat == 1 || seat == 3 ? 1 : 0};
    if (round < 1 || round > CONV_ROUNDS || seat < 1 || seat > 4 || a.start_seat < 1 || a.start_seat > 4)
        return out;
    const int side = out.side;
    int before = 0;      // passes, doubles, redoubles before the first bid
    int first_side = -1; // the first bid's side
    std::string calls;
    int r = 1, s = a.start_seat;
    for (;;) {
        int cl = a.level[r][s], ck = a.kind[r][s];
        const bool target = r == round && s == seat;
        // The possible call is put in only where the target cell is still empty; a call already
        // made there is kept.
        if (target && kind == 2 && cl == 0 && ck == 0) {
            cl = level;
            ck = strain;
            if (!is_bid(cl) && (ck < 1 || ck > 3))
                break;
        }
        if (!is_bid(cl) && (ck < 1 || ck > 3))
            break; // an empty cell ends the walk
        // Calls before the first bid are only counted, not spelled out; from the first bid on,
        // each call goes into the text, passes included.
        if (first_side < 0 && !is_bid(cl)) {
            before++;
        } else {
            if (first_side < 0)
                first_side = s == 1 || s == 3 ? 1 : 0;
            calls += call_text(cl, ck);
        }
        if (target)
            break;
        if (++s > 4) {
            s = 1;
            if (++r > CONV_ROUNDS)
                break;
        }
    }
    // Without a bid there is nothing to look up, so the text stays empty and only the side is set.
    if (first_side < 0)
        return out;
    const bool own_vul = side == 0 ? a.vul_ns : a.vul_ew;
    const bool other_vul = side == 0 ? a.vul_ew : a.vul_ns;
    // 1 neither side vulnerable, 2 only the target's own side, 3 only the other, 4 both.
    const int vul = own_vul ? (other_vul ? 4 : 2) : (other_vul ? 3 : 1);
    if (first_side != side)
        out.text += '*';
    if (kind == 2) {
        // The 100 marks a possible call. Round and seat bytes stay far below it, and
        // conv_parse_explanation uses the same limit to tell the two kinds of answer apart.
        out.text += (char)(level + 100);
        out.text += (char)(strain + 100);
    } else {
        // One is added, so these bytes are at least 2 and cannot be taken for the closing NUL or
        // for the byte 1 that separates queued commands.
        out.text += (char)(round + 1);
        out.text += (char)(seat + 1);
    }
    out.text += std::to_string(before + 1) + std::to_string(vul) + calls;
    return out;
}

// Puts one command into the shared block: the command byte, its text and a NUL. With nothing
// queued it starts at the front and overwrites old content; otherwise it goes on from the first
// NUL, which becomes the separator 1. All checks come before the first write, so a refused command
// leaves the queue as it was.
bool conv_block_write(char *block, size_t size, int queued, int command, const char *text)
{
    if (!block || size == 0)
        return false;
    // A text without a NUL within size counts as size bytes long, which the room check below then
    // refuses.
    const size_t length = text ? strnlen(text, size) : 0;
    size_t at = 0;
    if (queued > 0) {
        const void *nul = memchr(block, 0, size);
        if (!nul)
            return false;
        at = (size_t)((const char *)nul - block);
    }
    // Behind 10 queued bytes a command with 5 bytes of text needs 2 + 5 + 1 = 8, filling positions
    // 10 to 17.
    const size_t need = (queued > 0 ? 2 : 1) + length + 1;
    if (at + need > size)
        return false;
    if (queued > 0)
        block[at++] = 1;
    block[at++] = (char)command;
    if (length)
        memcpy(block + at, text, length);
    block[at + length] = 0;
    return true;
}

ConvFileAnswer conv_parse_file_answer(const char *bytes, size_t count)
{
    ConvFileAnswer out{false, "", ""};
    if (!bytes)
        return out;
    // The answer ends at count or at an earlier NUL, whichever comes first.
    const std::string all(bytes, strnlen(bytes, count));
    const size_t tab = all.find('\t');
    if (tab == std::string::npos || tab > CONV_PATH_CHARS)
        return out;
    out.ok = true;
    out.path = all.substr(0, tab);
    std::string d = all.substr(tab + 1);
    // The line end goes before the cut to CONV_DESCRIPTION_CHARS, so it takes no room from the
    // description.
    while (!d.empty() && (d.back() == '\r' || d.back() == '\n'))
        d.pop_back();
    out.description = d.substr(0, CONV_DESCRIPTION_CHARS);
    return out;
}

// The two leading bytes say which call is explained: 103, 102 is the possible call of level 3,
// strain 2, while 2, 5 is the cell of round 1, seat 4. The record is filled even when these are
// out of range, so row and column may serve as indexes only if ok is set.
ConvExplanationAnswer conv_parse_explanation(const char *bytes, size_t count)
{
    ConvExplanationAnswer out{false, false, 0, 0, ""};
    if (!bytes || count < 2)
        return out;
    const int b0 = (unsigned char)bytes[0], b1 = (unsigned char)bytes[1];
    if (b0 >= 100) {
        out.possible = true;
        out.row = b0 - 100;
        out.column = b1 - 100;
        out.ok = out.row >= 0 && out.row <= 7 && out.column >= 0 && out.column <= 5;
    } else {
        out.row = b0 - 1;
        out.column = b1 - 1;
        out.ok = out.row >= 1 && out.row <= CONV_ROUNDS && out.column >= 1 && out.column <= 4;
    }
    for (size_t i = 2; i < count; i++) {
        // Two backslashes stand for a line break and are consumed together; a single one is
        // ordinary text.
        if (bytes[i] == '\\' && i + 1 < count && bytes[i + 1] == '\\') {
            out.record += "\r\n";
            i++;
        } else {
            out.record += bytes[i];
        }
    }
    return out;
}

// The type is written last on each path. A message that breaks off or fails a check keeps type 0,
// although host, name or side may already be filled in.
ConvCardMessage conv_parse_card_message(const char *text, size_t length)
{
    ConvCardMessage out{0, 0, "", -1, "", ""};
    if (!text || length == 0)
        return out;
    const std::string all(text, strnlen(text, length));
    if (all.empty())
        return out;
    const int type = (unsigned char)all[0];
    const std::string rest = all.substr(1);
    if (type == 5 || type == 6) {
        out.type = type;
        return out;
    }
    if (type == 2) {
        const size_t tab = rest.find('\t');
        if (tab == std::string::npos || tab > CONV_REQUEST_CHARS)
            return out;
        out.type = 2;
        out.request = rest.substr(0, tab);
        return out;
    }
    if (type != 1 && type != 4)
        return out;
    // Number and name end by position 20 of the text.
    const size_t t1 = rest.find('\t');
    if (t1 == std::string::npos || t1 == 0 || t1 + 1 > 20)
        return out;
    const size_t t2 = rest.find('\t', t1 + 1);
    if (t2 == std::string::npos || t2 + 1 > 20)
        return out;
    // Digits only, because atoi would also take a sign and would stop silently at the first other
    // character.
    for (size_t i = 0; i < t1; i++)
        if (!isdigit((unsigned char)rest[i]))
            return out;
    // The number sent is one below the player number used here: "41" becomes host 42.
    out.host = atoi(rest.substr(0, t1).c_str()) + 1;
    out.host_name = rest.substr(t1 + 1, t2 - t1 - 1);
    const char letter = t2 + 1 < rest.size() ? rest[t2 + 1] : 0;
    if (letter != 'N' && letter != 'E')
        return out;
    out.side = letter == 'N' ? 0 : 1;
    if (type == 1) {
        // Only type 1 carries a card, so only it needs the tab and a descriptor after the side
        // letter. As the tab is known to exist, t2 + 3 is at most the length, which substr
        // accepts.
        if (t2 + 2 >= rest.size() || rest[t2 + 2] != '\t')
            return out;
        out.descriptor = rest.substr(t2 + 3);
        if (out.descriptor.empty())
            return out;
    }
    out.type = type;
    return out;
}

std::string conv_card_descriptor(const std::string &path, const std::string &program_folder,
                                 const std::string &login, unsigned long checksum)
{
    const size_t cut = path.rfind('\\');
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    if (name.empty())
        return "";
    // A card counts as shipped only if its whole path is that of the default folder, ignoring
    // case. Such a card "basic" with checksum 123 gives "Y/VRX/basic/123"; elsewhere the flag is N
    // and the owner is the login.
    const bool shipped = same_nocase(path, program_folder + "\\convcards\\default convcards\\" + name);
    return std::string(shipped ? "Y" : "N") + "/" + (shipped ? "VRX" : login) + "/" + name + "/" +
           std::to_string(checksum);
}

bool conv_card_path_publishable(const std::string &path, const std::string &program_folder,
                                const std::string &login)
{
    const size_t cut = path.rfind('\\');
    if (cut == std::string::npos || !plain_file_name(path.substr(cut + 1)))
        return false;
    const std::string folder = path.substr(0, cut);
    // The folder must equal one of the two card folders, so subfolders do not pass. The login is
    // checked first because a name with separators in it would turn the second comparison towards
    // another folder.
    return same_nocase(folder, program_folder + "\\convcards\\default convcards") ||
           (plain_file_name(login) && same_nocase(folder, program_folder + "\\convcards\\" + login + " convcards"));
}

bool conv_split_descriptor(const std::string &descriptor, ConvDescriptor *out)
{
    std::string fields[4];
    size_t from = 0;
    for (int i = 0; i < 4; i++) {
        // The first three fields end at a slash and the last takes the rest; a further slash thus
        // lands in the checksum and fails the digit test.
        const size_t slash = i < 3 ? descriptor.find('/', from) : descriptor.size();
        if (slash == std::string::npos)
            return false;
        fields[i] = descriptor.substr(from, slash - from);
        if (fields[i].size() > CONV_PATH_CHARS)
            return false;
        from = slash + 1;
    }
    if (fields[0].size() != 1 || fields[3].empty() || !plain_file_name(fields[2]))
        return false;
    for (char c : fields[3])
        if (!isdigit((unsigned char)c))
            return false;
    // The fields are filled before the owner has been checked, so out is usable only when the
    // function returns true. For the default folder the owner is not checked, as the cache name
    // uses VRX in its place.
    out->in_default_folder = fields[0][0] == 'Y' || fields[0][0] == 'y';
    out->owner = fields[1];
    out->file_name = fields[2];
    out->checksum = strtoul(fields[3].c_str(), nullptr, 10);
    // Another user's card is kept under "owner_file": the owner must be a
    // plain name as well.
    if (!out->in_default_folder && !plain_file_name(out->owner))
        return false;
    return true;
}

// Default cards and the user's own have fixed folders; a card of anyone else can only be found in
// the cache.
std::string conv_local_card_path(const ConvDescriptor &d, const std::string &program_folder,
                                 const std::string &login)
{
    if (d.in_default_folder)
        return program_folder + "\\convcards\\default convcards\\" + d.file_name;
    if (same_nocase(d.owner, login))
        return program_folder + "\\convcards\\" + login + " convcards\\" + d.file_name;
    return conv_cached_card_path(d, program_folder, login);
}

std::string conv_card_cache_folder(const std::string &program_folder, const std::string &login)
{
    // The login is tested alone and with the suffix, since the folder bears the longer name.
    if (program_folder.empty() || login.empty() || !plain_file_name(login) || !plain_file_name(login + " convcards"))
        return "";
    return program_folder + "\\temp\\" + login + " convcards";
}

std::string conv_cached_card_path(const ConvDescriptor &d, const std::string &program_folder,
                                  const std::string &login)
{
    const std::string folder = conv_card_cache_folder(program_folder, login);
    // The owner in front keeps cards of the same name from different players apart: owner "anna"
    // and file "basic" give "anna_basic".
    const std::string name = (d.in_default_folder ? std::string("VRX") : d.owner) + "_" + d.file_name;
    if (folder.empty() || !plain_file_name(name) || folder.size() + 1 + name.size() > CONV_PATH_CHARS)
        return "";
    return folder + "\\" + name;
}

// Resolves a path by its text alone, without asking the disk: "C:/a/./b/../c." becomes "C:\a\c". A
// path that climbs above its root gives an empty string, which conv_path_inside refuses.
std::string conv_normal_path(const std::string &path)
{
    std::string p = path;
    for (char &c : p)
        if (c == '/')
            c = '\\';
    // The root: a drive ("C:") or a share ("\\\\server\\share"); the rest in parts.
    std::string root;
    size_t at = 0;
    if (p.size() >= 2 && p[1] == ':') {
        root = p.substr(0, 2);
        at = 2;
    } else if (p.compare(0, 2, "\\\\") == 0) {
        const size_t server = p.find('\\', 2);
        const size_t share = server == std::string::npos ? std::string::npos : p.find('\\', server + 1);
        // With no separator after the share name, or none after the server, the whole path is the
        // root and no parts follow.
        root = p.substr(0, share);
        at = share == std::string::npos ? p.size() : share;
    }
    std::vector<std::string> parts;
    while (at < p.size()) {
        // find gives npos when no separator is left; min turns that into the end of the text, and
        // the loop stops after this part.
        const size_t end = std::min(p.find('\\', at), p.size());
        std::string part = p.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == ".")
            continue;
        // Windows drops the trailing dots and blanks of a part; a part of
        // nothing else (".. ", "...") is taken as a step up, the stricter reading.
        if (part.find_first_not_of(". ") == std::string::npos)
            part = "..";
        // Any part other than ".." holds a character that is neither dot nor blank by now, so the
        // trimming cannot empty it and back() stays valid.
        while (part.back() == '.' || part.back() == ' ')
            if (part == "..")
                break;
            else
                part.pop_back();
        if (part == "..") {
            if (parts.empty())
                return ""; // above the root
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out = root;
    for (const std::string &part : parts)
        out += "\\" + part;
    return out;
}

// True only for a file directly in the folder. With folder "C:\t" the path "C:\t\a" passes,
// "C:\tx\a" fails as its fifth character is no separator, and "C:\t\b\a" fails on the second
// separator.
bool conv_path_inside(const std::string &path, const std::string &folder)
{
    const std::string p = conv_normal_path(path), f = conv_normal_path(folder);
    if (p.empty() || f.empty() || p.size() <= f.size() + 1 || p[f.size()] != '\\')
        return false;
    return same_nocase(p.substr(0, f.size()), f) && p.find('\\', f.size() + 1) == std::string::npos;
}

// Cuts a card into messages: one with the description, one for each piece of up to
// CONV_PIECE_BYTES, and a closing one. Two and a half pieces make five messages; an empty file
// sends only the first and the last. Request and descriptor are repeated in each, so every message
// can be matched by itself.
std::vector<std::string> conv_upload_messages(const std::string &request, const std::string &descriptor,
                                              const std::string &description, const std::string &bytes)
{
    const std::string head = request + "\t" + descriptor + "\t";
    std::vector<std::string> out;
    out.push_back(std::string{15, 'z', 13, 2, 2} + head +
                  (description.empty() ? std::string("No description available") : description));
    for (size_t at = 0; at < bytes.size(); at += CONV_PIECE_BYTES) {
        const std::string piece = bytes.substr(at, CONV_PIECE_BYTES);
        // The piece's length goes before it, since the bytes may themselves contain tabs or NULs.
        out.push_back(std::string{15, 'z', 13, 2, 3} + head + std::to_string(piece.size()) + "\t" + piece);
    }
    out.push_back(std::string{15, 'z', 13, 2, 4} + request + "\t" + descriptor);
    return out;
}

// Indexed by the status from conv_read_record, so the order is part of the record format.
const char *const k_conv_status_texts[CONV_STATUS_COUNT] = {
    "No agreement", "Signoff", "Non-forcing", "Constructive", "Invitational", "Forcing",
    "Forcing to game", "Slam try", "Control bid", "Preemptive", "Transfer", "Puppet",
    "Relay", "Asking bid", "Asking bid response"};

// Splits a record by position: colour, bars, status, low, high, artificial flag, six outcomes,
// then the text from position 12. "321580NYNNNNNatural" gives colour 3, bars 2, status 1
// (Signoff), length 5 to 8, not artificial, and the text "Natural". Short records are allowed;
// what is absent gets -1, 0 or '?'.
ConvRecordView conv_read_record(const std::string &record)
{
    ConvRecordView v{};
    v.status = -1;
    memset(v.outcomes, '?', sizeof v.outcomes);
    v.empty = record.empty();
    if (v.empty)
        return v;
    std::string text;
    // A leading byte 1 marks plain text without the fixed fields; low and high are then 0 without
    // meaning, which is why the conv_record_wants functions test plain first.
    if (record[0] == 1) {
        v.plain = true;
        text = record.substr(1);
    } else {
        auto digit = [&](size_t i) { return i < record.size() && isdigit((unsigned char)record[i]) ? record[i] - '0' : -1; };
        v.colour = digit(0);
        if (v.colour > 8)
            v.colour = -1;
        v.bars = digit(1);
        if (v.bars < 1 || v.bars > 6)
            v.bars = 0;
        // Status goes on past the digits in character order, so ':' reads as 10 (Transfer); this
        // is why digit() is not used here.
        const int status = record.size() > 2 ? (unsigned char)record[2] - '0' : -1;
        v.status = status >= 0 && status < CONV_STATUS_COUNT ? status : -1;
        v.low = digit(3);
        v.high = digit(4);
        v.artificial = record.size() > 5 && record[5] != '0';
        for (int i = 0; i < 6; i++)
            v.outcomes[i] = record.size() > (size_t)(6 + i) ? record[6 + i] : '?';
        text = record.size() > 12 ? record.substr(12) : "";
    }
    // In both forms a byte 1 inside the text starts the note, which is cut off the text shown.
    const size_t note = text.find('\1');
    if (note != std::string::npos) {
        v.note = text.substr(note + 1);
        text.resize(note);
    }
    v.text = text;
    return v;
}

// Choice 0 shows the item whenever the record has fields, 1 hides it, and any other value shows it
// only when it tells something, here a status other than "No agreement". Level 0 (pass, double,
// redouble) has none.
bool conv_record_wants_disposition(const ConvRecordView &r, int level, int choice)
{
    if (r.empty || r.plain || level == 0 || choice == 1)
        return false;
    return choice == 0 || r.status > 0;
}

// Length makes sense only for a suit bid, so strains 0 and 5 are out. Under the selective choice 0
// to 8 is left out too, as it fits any hand.
bool conv_record_wants_length(const ConvRecordView &r, int level, int strain, int choice)
{
    if (r.empty || r.plain || level < 1 || strain == 0 || strain == 5 || choice == 1)
        return false;
    if (r.low < 0 || r.high < 0)
        return false;
    return choice == 0 || !(r.low == 0 && r.high == 8);
}

bool conv_record_wants_outcomes(const ConvRecordView &r, int choice)
{
    if (r.empty || r.plain || choice == 1)
        return false;
    if (choice == 0)
        return true;
    // One outcome marked N in either case is enough to make the line worth showing.
    for (char c : r.outcomes)
        if (c == 'N' || c == 'n')
            return true;
    return false;
}

std::string conv_length_text(const ConvRecordView &r, bool *plural)
{
    *plural = !(r.low == 1 && r.high == 1);
    // The order of the tests matters: 0 to 8 also has a high of 8 and would otherwise read "0+".
    // Further cases: 5 to 8 is "5+", 4 to 4 is "4", 2 to 4 is "2-4".
    if (r.low == 0 && r.high == 8)
        return "Any #";
    if (r.high == 8)
        return std::to_string(r.low) + "+";
    if (r.low == r.high)
        return std::to_string(r.low);
    return std::to_string(r.low) + "-" + std::to_string(r.high);
}

// For a suit bid the text is the level alone and *suit carries 1 to 4, so the caller has to add
// the suit sign itself; in all other cases *suit is 0 and the text is complete.
std::string conv_call_text(int level, int strain, int *suit)
{
    *suit = 0;
    if (level < 1 || level > 7)
        return strain == 1 ? "Pass" : strain == 2 ? "Dbl" : strain == 3 ? "Rdbl" : "?";
    if (strain == 0 || strain == 5 || strain < 0 || strain > 5)
        return std::to_string(level) + "NT";
    *suit = strain;
    return std::to_string(level);
}

int conv_info_lines(bool status, bool artificial, bool length, bool outcomes)
{
    // Two items share a line and an odd one gets its own: three items give (3 + 1) / 2 = 2 lines,
    // none give 0.
    const int n = ((status ? 1 : 0) + (artificial ? 1 : 0) + (length ? 1 : 0) + (outcomes ? 1 : 0) + 1) / 2;
    return n > 2 ? 2 : n;
}
