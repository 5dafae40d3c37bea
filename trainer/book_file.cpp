// The training book file's reader and writer. See book_file.h.
#include "trainer/book_file.h"

#include <stdio.h>
#include <string.h>

#include "core/util_safety.h"
#include "movie/deal_archive.h"
#include "movie/deal_open.h"

namespace {

// Converts training books between their packed byte layout and a BookFile, and keeps the open book
// in the g_book_ globals. book_parse runs a Reader over the bytes, book_store copies the result
// into the globals, and the previous and next functions walk the titles there. book_build_bytes
// goes the other way, with add_text and add_number mirroring the Reader's text and number, so a
// change to one side's field format needs the same change on the other. A Reader that runs out of
// bytes sets cut and carries on with placeholder results, so cut must be tested before its values
// are used.
struct Reader {
    const unsigned char *p;
    size_t length, at = 0;
    bool cut = false;

    // A text field: up to width bytes, ended after a NUL or at its width.
    std::string text(size_t width)
    {
        std::string s;
        while (s.size() < width) {
            if (at >= length) {
                cut = true;
                return s;
            }
            const unsigned char c = p[at++];
            if (c == 0)
                return s;
            s += (char)c;
        }
        // A field that fills its width has no NUL: with a width of 3, "ab" takes three bytes
        // including its NUL, and "abc" also takes three.
        return s;
    }
    int byte()
    {
        if (at >= length) {
            cut = true;
            return 0;
        }
        return p[at++];
    }
    // A number: its decimal text with every byte + 30, ended by 30 or at
    // its width. false for anything but an optional '-' and digits.
    bool number(int *value)
    {
        std::string s;
        while (s.size() < BOOK_NUMBER_WIDTH) {
            if (at >= length) {
                cut = true;
                // Returns true with *value unset, because running out of bytes is reported through
                // cut and not as a bad number.
                return true;
            }
            const int c = p[at++] - 30;
            if (c == 0)
                break;
            s += (char)c;
        }
        long long v = 0;
        size_t i = 0;
        const bool negative = !s.empty() && s[0] == '-';
        if (negative)
            i = 1;
        if (negative && s.size() == 1)
            return false;
        for (; i < s.size(); i++) {
            if (s[i] < '0' || s[i] > '9')
                return false;
            v = v * 10 + (s[i] - '0');
        }
        if (negative)
            v = -v;
        // The limits are symmetric, so -2147483648 is refused although an int could hold it.
        if (v > 2147483647LL || v < -2147483647LL)
            return false;
        *value = (int)v;
        return true;
    }
};

std::string upper(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
    return s;
}

} // namespace

// Checks everything before touching *out, so a refused book leaves the caller's BookFile as it
// was. Null bytes count as an empty input and give BOOK_FAULT_CUT. On a fault, offset is where
// reading had stopped, which is after the field at fault.
BookReadResult book_parse(const unsigned char *bytes, size_t length, BookFile *out)
{
    BookReadResult r;
    Reader in{bytes, bytes ? length : 0};
    BookFile book;
    auto failed = [&](int fault) {
        r.fault = fault;
        r.offset = in.at;
        return r;
    };
    book.title = in.text(BOOK_TITLE_WIDTH);
    book.code = in.text(BOOK_CODE_WIDTH);
    book.picture = in.text(BOOK_PICTURE_WIDTH);
    // The count is a plain byte, unlike the chapter flag and numbers, which are shifted by 30.
    const int count = in.byte();
    if (in.cut)
        return failed(BOOK_FAULT_CUT);
    // The code names the book's folder under "HANDS", the picture a file in it.
    if (!deal_path_name_ok(book.code.c_str(), BOOK_CODE_WIDTH))
        return failed(BOOK_FAULT_BAD_CODE);
    if (!book.picture.empty() && !deal_path_name_ok(book.picture.c_str(), BOOK_PICTURE_WIDTH))
        return failed(BOOK_FAULT_BAD_PICTURE);
    if (count > BOOK_CHAPTERS)
        return failed(BOOK_FAULT_TOO_MANY);
    for (int n = 0; n < count; n++) {
        r.chapter = n;
        BookChapter c;
        c.title = in.text(BOOK_CHAPTER_TITLE_WIDTH);
        c.file = upper(in.text(BOOK_CHAPTER_FILE_WIDTH));
        c.flag = in.byte() - 30;
        const bool numbers = in.number(&c.position) && in.number(&c.step);
        // Tested before the numbers, so that a chapter ending early is reported as cut and not as
        // holding a bad number.
        if (in.cut)
            return failed(BOOK_FAULT_CUT);
        if (!numbers)
            return failed(BOOK_FAULT_BAD_NUMBER);
        if (!c.file.empty() && !deal_path_name_ok(c.file.c_str(), BOOK_CHAPTER_FILE_WIDTH))
            return failed(BOOK_FAULT_BAD_FILE);
        book.chapters.push_back(std::move(c));
    }
    // Bytes after the last chapter are chapters the count does not cover:
    // the book is refused rather than shown without them.
    if (in.at < in.length) {
        // This fault belongs to the whole book, so no chapter is named.
        r.chapter = -1;
        return failed(BOOK_FAULT_TOO_MANY);
    }
    r.chapter = -1;
    r.offset = in.at;
    if (out)
        *out = std::move(book);
    return r;
}

void book_describe_fault(const BookReadResult &r, char *out, size_t out_size)
{
    if (!out || out_size == 0)
        return;
    char where[40] = "the header";
    // Chapters count from 0 in the result and from 1 in the message; a negative one means the
    // header.
    if (r.chapter >= 0)
        snprintf(where, sizeof where, "chapter %d", r.chapter + 1);
    switch (r.fault) {
    case BOOK_OK: snprintf(out, out_size, "no fault"); break;
    case BOOK_FAULT_CUT: snprintf(out, out_size, "the book is cut short in %s", where); break;
    case BOOK_FAULT_TOO_MANY:
        snprintf(out, out_size, "the book holds more chapters than its count says or than %d", BOOK_CHAPTERS);
        break;
    case BOOK_FAULT_BAD_CODE: snprintf(out, out_size, "the book code is not a plain name"); break;
    case BOOK_FAULT_BAD_PICTURE: snprintf(out, out_size, "the header picture is not a plain file name"); break;
    case BOOK_FAULT_BAD_FILE: snprintf(out, out_size, "%s names a file that is not a plain name", where); break;
    case BOOK_FAULT_BAD_NUMBER: snprintf(out, out_size, "%s has a position that is not a number", where); break;
    default: snprintf(out, out_size, "the book cannot be read"); break;
    }
}

namespace {

bool add_text(std::string &out, const std::string &s, size_t width)
{
    // A NUL inside the text is refused because the reader would end the field there and take the
    // rest for the next field.
    if (s.size() > width || memchr(s.data(), 0, s.size()))
        return false;
    out += s;
    if (s.size() < width)
        out += '\0';
    return true;
}

bool add_number(std::string &out, int value)
{
    char text[16];
    const int n = snprintf(text, sizeof text, "%i", value);
    if (n < 0 || n >= BOOK_NUMBER_WIDTH) // the NUL must fit in the field
        return false;
    // Runs up to and including the NUL, which becomes the byte 30 that ends the number: 12 is
    // written as 79, 80, 30.
    for (int i = 0; i <= n; i++)
        out += (char)(unsigned char)(text[i] + 30);
    return true;
}

} // namespace

int book_build_bytes(const BookFile &book, std::string *out)
{
    std::string s;
    s += (char)(unsigned char)BOOK_MARKER;
    if (!add_text(s, book.title, BOOK_TITLE_WIDTH) || !add_text(s, book.code, BOOK_CODE_WIDTH)
        || !add_text(s, book.picture, BOOK_PICTURE_WIDTH))
        return BOOK_FAULT_TOO_LONG;
    // The count is written in one byte, so 255 is the most it can express.
    if (book.chapters.size() > 255)
        return BOOK_FAULT_TOO_MANY;
    s += (char)(unsigned char)book.chapters.size();
    for (const BookChapter &c : book.chapters) {
        if (!add_text(s, c.title, BOOK_CHAPTER_TITLE_WIDTH) || !add_text(s, c.file, BOOK_CHAPTER_FILE_WIDTH))
            return BOOK_FAULT_TOO_LONG;
        s += (char)(unsigned char)(c.flag + 30);
        if (!add_number(s, c.position) || !add_number(s, c.step))
            return BOOK_FAULT_BAD_NUMBER;
    }
    if (out)
        *out = std::move(s);
    return BOOK_OK;
}

// Copies at most BOOK_CHAPTERS chapters and returns how many. Slots from that number on are not
// cleared, so only entries below it belong to this book.
int book_store(const BookFile &book)
{
    util_copy_text(g_book_title, sizeof g_book_title, book.title.c_str());
    util_copy_text(g_book_code, sizeof g_book_code, book.code.c_str());
    util_copy_text(g_book_picture_name, sizeof g_book_picture_name, book.picture.c_str());
    int n = 0;
    for (const BookChapter &c : book.chapters) {
        if (n >= BOOK_CHAPTERS)
            break;
        util_copy_text(g_book_chapter_titles[n], BOOK_CHAPTER_TITLE_SIZE, c.title.c_str());
        util_copy_text(g_book_chapter_files[n], BOOK_CHAPTER_FILE_SIZE, c.file.c_str());
        g_book_chapter_flags[n] = c.flag;
        g_book_chapter_positions[n] = c.position;
        g_book_chapter_steps[n] = c.step;
        n++;
    }
    return n;
}

// Steps back one chapter and on past those without a title. With titles at 0 and 3, index 5 goes
// to 4 and then to 3. It stops at 0 even if that one has no title.
int book_previous_index(int index)
{
    if (index >= BOOK_CHAPTERS)
        index = BOOK_CHAPTERS - 1;
    if (index > 0)
        index--;
    while (index >= 1 && !g_book_chapter_titles[index][0])
        index--;
    return index < 0 ? 0 : index;
}

int book_next_index(int index, int count)
{
    // With a count of 0 there is nowhere to go, and index comes back unchanged. Otherwise the walk
    // skips untitled chapters but stops at the last one, titled or not.
    const int last = (count < BOOK_CHAPTERS ? count : BOOK_CHAPTERS) - 1;
    if (last < 0)
        return index;
    if (index < 0)
        index = -1;
    if (index < last)
        index++;
    while (index < last && !g_book_chapter_titles[index][0])
        index++;
    return index;
}

std::string book_resume_bytes(const char *book_code, const BookResumeState &state)
{
    int step = -1, line = 0;
    const bool contents = state.contents_shown || state.chapter < 0;
    if (!contents && state.document_mode == 1) {
        step = 1;
        line = state.movie_position + 1;
    } else if (!contents && state.document_mode == 2) {
        step = state.movie_page;
        line = state.movie_position;
    }
    // Two bytes of hundreds and units hold up to 255 * 100 + 99.
    if (step > 25598)
        step = 25598;
    if (line > 25599)
        line = 25599;
    if (line < 0)
        line = 0;
    // A question outside 0 to 245 is stored as -1, the same as having none.
    const int question = state.question >= 0 && state.question <= 245 ? state.question : -1;
    const int chapter = contents ? 0 : (state.chapter > 255 ? 255 : state.chapter);
    return deal_last_file_book_bytes(book_code ? book_code : "", chapter, step, question, line);
}
