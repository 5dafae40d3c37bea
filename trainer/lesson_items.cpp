// The rules of items a lesson links to. See lesson_items.h.
#include "trainer/lesson_items.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/util_safety.h"

namespace {

// The extension after the last '.', or "" when there is none.
const char *extension_of(const char *name)
{
    // Only the last dot counts, so "clip.wav.exe" yields "exe". A name ending in a dot yields ""
    // as well, which matches no entry of the lists below.
    const char *dot = strrchr(name, '.');
    return dot ? dot + 1 : "";
}

// Only ext is folded to lower case, so the list entries must be written in lower case, and the
// list must end with a null pointer.
bool in_list(const char *ext, const char *const *list)
{
    for (; *list; list++) {
        const char *a = ext, *b = *list;
        while (*a && *b && tolower((unsigned char)*a) == *b) {
            a++;
            b++;
        }
        // Both strings must end together: "mp" does not match "mp3", and "mpeg" does not match
        // "mpe".
        if (!*a && !*b)
            return true;
    }
    return false;
}

// What the shell may open: documents, pictures and media, nothing that runs.
const char *const k_shell_kinds[] = {"htm", "html", "pdf", "txt", "rtf", "jpg", "jpeg", "png", "gif",
                                     "bmp", "wav", "mp3", "mid", "midi", "mpg", "mpeg", "avi", "wmv",
                                     "asf", "mp4", nullptr};
// What the media player opens as a video or clip.
const char *const k_media_kinds[] = {"avi", "mpg", "mpeg", "mpe", "wmv", "asf", "mp4",
                                     "mp3", "wav", "mid", "midi", nullptr};

// Only s is folded to upper case, so the suffix must be passed in capitals.
bool ends_with_nocase(const char *s, const char *suffix)
{
    const size_t n = strlen(s), m = strlen(suffix);
    // The lengths are unsigned. Without this test n - m would wrap for a name shorter than the
    // suffix, and the loop would read outside the string.
    if (n < m)
        return false;
    for (size_t i = 0; i < m; i++)
        if (toupper((unsigned char)s[n - m + i]) != suffix[i])
            return false;
    return true;
}

} // namespace

// An unknown ending, a missing one and a null name all count as a document, so a document result
// does not prove that the name is usable.
int lesson_item_kind(const char *name)
{
    if (!name)
        return LESSON_ITEM_DOCUMENT;
    if (ends_with_nocase(name, ".BMP"))
        return LESSON_ITEM_PICTURE;
    if (ends_with_nocase(name, ".WAV"))
        return LESSON_ITEM_SOUND;
    if (ends_with_nocase(name, ".BOX"))
        return LESSON_ITEM_QUESTION;
    return LESSON_ITEM_DOCUMENT;
}

// The checks run in a fixed order and the first failure is returned: empty, path, type, network. A
// server-sent "a.exe" in shell mode is therefore reported as a wrong type, not as a network
// refusal.
int lesson_item_name_allowed(const char *name, int play_mode, int from_network)
{
    if (!name || !name[0])
        return LESSON_ITEM_REFUSED_EMPTY;
    if (!util_is_plain_file_name(name, LESSON_ITEM_PATH_SIZE - 1))
        return LESSON_ITEM_REFUSED_PATH;
    if (play_mode == LESSON_PLAY_VIDEO) {
        if (!in_list(extension_of(name), k_media_kinds))
            return LESSON_ITEM_REFUSED_TYPE;
    } else if (play_mode == LESSON_PLAY_SHELL) {
        if (!in_list(extension_of(name), k_shell_kinds))
            return LESSON_ITEM_REFUSED_TYPE;
    } else if (play_mode != LESSON_PLAY_BY_EXTENSION) {
        // An unknown play mode is refused, so a new mode opens nothing until it gets its own
        // branch here.
        return LESSON_ITEM_REFUSED_TYPE;
    }
    // With server text and mode 0, "a.bmp" passes, while "a.jpg" is refused because
    // lesson_item_kind counts it as a document.
    if (from_network && !(play_mode == LESSON_PLAY_BY_EXTENSION && lesson_item_kind(name) == LESSON_ITEM_PICTURE))
        return LESSON_ITEM_REFUSED_NETWORK;
    return LESSON_ITEM_OK;
}

const char *lesson_item_refusal_text(int verdict)
{
    switch (verdict) {
    case LESSON_ITEM_OK: return "";
    case LESSON_ITEM_REFUSED_EMPTY: return "no item name";
    case LESSON_ITEM_REFUSED_NETWORK: return "named by text from the server";
    case LESSON_ITEM_REFUSED_PATH: return "not a plain file name";
    case LESSON_ITEM_REFUSED_QUOTE: return "a quote in the path";
    case LESSON_ITEM_REFUSED_TYPE: return "not a document or media file";
    default: return "refused";
    }
}

// The later of the two kinds of separator ends the folder, so "c:\movies/a.lin" gives "c:\movies".
// The result has no trailing separator except for the root.
void lesson_document_folder(const char *current_file, char *out, size_t out_size)
{
    if (!out || out_size == 0)
        return;
    out[0] = 0;
    if (!current_file)
        return;
    const char *back = strrchr(current_file, '\\');
    const char *fwd = strrchr(current_file, '/');
    const char *last = back > fwd ? back : fwd;
    if (!last)
        return;     // a bare name lives in the working folder
    size_t n = (size_t)(last - current_file);
    // A folder of exactly out_size characters is refused too, since the terminator needs one more.
    if (n >= out_size)
        return;     // a folder that does not fit resolves nothing (the join fails)
    memcpy(out, current_file, n);
    out[n] = 0;
    if (n == 0 && out_size > 1) {
        out[0] = '\\';  // "\name": the root of the current drive, as given
        out[1] = 0;
    }
}

// The places are tried in order of precedence: "temp" wins over the book's folder, which wins over
// the document's folder. Clearing out before name is read means that the two must not share a
// buffer.
bool lesson_item_path_for(const LessonItemPlace &place, const char *name, char *out, size_t out_size)
{
    if (!out || out_size == 0)
        return false;
    out[0] = 0;
    if (!name || !util_is_plain_file_name(name, LESSON_ITEM_PATH_SIZE - 1))
        return false;
    if (place.online_home)
        return util_join_file_name(out, out_size, "temp", name);
    if (place.book_problem) {
        // The code becomes a folder name, so it has to pass the plain-name test too. Otherwise a
        // separator in it could move the item out of "hands".
        if (!place.book_code || !util_is_plain_file_name(place.book_code, 19))
            return false;
        char folder[64];
        snprintf(folder, sizeof folder, "hands\\%s", place.book_code);
        return util_join_file_name(out, out_size, folder, name);
    }
    char folder[LESSON_ITEM_PATH_SIZE * 2];
    lesson_document_folder(place.current_file, folder, sizeof folder);
    // An empty folder has two meanings here. For a path without a separator it is the working
    // folder. With one, it means that the folder was too long, and joining would silently look in
    // the working folder instead.
    if (place.current_file && (strchr(place.current_file, '\\') || strchr(place.current_file, '/')) && !folder[0])
        return false;   // the folder did not fit
    return util_join_file_name(out, out_size, folder, name);
}

// This is a comparison of text only, with letter case significant. It does not look at the disk or
// resolve relative parts of folder.
bool lesson_item_path_inside(const char *folder, const char *path)
{
    if (!folder || !path)
        return false;
    size_t n = strlen(folder);
    if (n == 0)
        return util_is_plain_file_name(path);
    if (strncmp(path, folder, n) != 0)
        return false;
    const char *rest = path + n;
    // The separator check stops a mere prefix from passing: folder "temp" does not contain
    // "temporary\a.bmp". A folder such as "c:\" brings its own separator, so the name follows at
    // once.
    if (folder[n - 1] != '\\' && folder[n - 1] != '/') {
        if (*rest != '\\')
            return false;
        rest++;
    }
    return util_is_plain_file_name(rest);
}

// Both 0 and a negative number lead to 1, as does 99999, so the result stays within 1 to 99999.
int lesson_next_mci_alias(int alias)
{
    return alias >= 0 && alias < LESSON_MCI_ALIAS_MAX ? alias + 1 : 1;
}

bool lesson_mci_commands(int alias, const char *path, LessonMciCommands *out)
{
    if (!out)
        return false;
    *out = LessonMciCommands{};
    if (!path || !path[0])
        return false;
    // The path is placed between quotes in the open command, where a quote inside it would end the
    // file name early.
    for (const char *c = path; *c; c++)
        if (*c == '"' || (unsigned char)*c < 32)
            return false;
    const int next = lesson_next_mci_alias(alias);
    // The command is built in a local buffer, so out stays cleared when the text does not fit.
    char open[LESSON_MCI_TEXT_SIZE];
    int n = snprintf(open, sizeof open, "open \"%s\" type mpegvideo alias mpeg%i", path, next);
    // snprintf returns the length it wanted to write, so a value of 320 or more means that the
    // command was cut.
    if (n <= 0 || (size_t)n >= sizeof open)
        return false;
    if (alias > 0) {
        snprintf(out->stop, sizeof out->stop, "stop mpeg%i", alias);
        snprintf(out->close, sizeof out->close, "close mpeg%i", alias);
    }
    memcpy(out->open, open, (size_t)n + 1);
    snprintf(out->play, sizeof out->play, "play mpeg%i from 0 notify", next);
    out->alias = next;
    return true;
}
