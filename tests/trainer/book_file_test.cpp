// Training books: the book file's reader and writer, the glossary, the
// chapter stepping and the resume record's bytes (window-free).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "movie/deal_open.h"
#include "trainer/book_file.h"
#include "trainer/book_glossary.h"

namespace {

std::string read_all(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

BookReadResult parse(const std::string &file, BookFile *out)
{
    // The reader starts after the marker.
    if (file.empty() || (unsigned char)file[0] != BOOK_MARKER)
        return BookReadResult{BOOK_FAULT_NO_MARKER};
    return book_parse((const unsigned char *)file.data() + 1, file.size() - 1, out);
}

BookFile sample_book(int chapters)
{
    BookFile b;
    b.title = "Play Basics";
    b.code = "PLAYBASE";
    b.picture = "HEADER.BMP";
    for (int i = 0; i < chapters; i++) {
        BookChapter c;
        c.title = "Chapter " + std::to_string(i + 1);
        c.file = "CH" + std::to_string(i + 1) + ".LIN";
        c.position = i * 7;
        c.step = i;
        b.chapters.push_back(c);
    }
    return b;
}

std::string bytes_of(const BookFile &b)
{
    std::string out;
    EXPECT_EQ(BOOK_OK, book_build_bytes(b, &out));
    return out;
}

// Catches: the shipped samples not readable by the program's own reader (a
// writer and a reader that disagree on the layout), or their chapters
// naming files that are not in the book's folder.
TEST(BookFile, SampleBooksReadWithEveryChapterFilePresent)
{
    struct Sample {
        const char *code;
        int chapters;
        const char *first_title;
    } samples[] = {{"PLAYBASE", 3, "Counting your winners"}, {"BIDSTART", 4, "Opening the bidding"}};
    for (const Sample &s : samples) {
        SCOPED_TRACE(s.code);
        const std::string root = std::string(CORVANE_SOURCE_DIR) + "/samples/";
        const std::string file = read_all(root + "BOOKS/" + s.code + ".BOK");
        BookFile book;
        ASSERT_EQ(BOOK_OK, parse(file, &book).fault);
        EXPECT_EQ(s.code, book.code);
        ASSERT_EQ((size_t)s.chapters, book.chapters.size());
        EXPECT_EQ(s.first_title, book.chapters[0].title);
        EXPECT_FALSE(read_all(root + "HANDS/" + s.code + "/" + book.picture).empty());
        for (const BookChapter &c : book.chapters)
            EXPECT_FALSE(read_all(root + "HANDS/" + s.code + "/" + c.file).empty()) << c.file;
    }
}

// Catches: a field that fills its whole width (no NUL in the file) read one
// byte too far or cut by one (the buffers must hold the width and a NUL),
// and the numbers' "+ 30" text with its ending byte 30 misread.
TEST(BookFile, FieldsAtFullWidthAndNumbersRoundTrip)
{
    BookFile b;
    b.title = std::string(BOOK_TITLE_WIDTH, 'T');
    b.code = std::string(BOOK_CODE_WIDTH, 'C');
    b.picture = std::string(BOOK_PICTURE_WIDTH - 4, 'P') + ".BMP";
    BookChapter c;
    c.title = std::string(BOOK_CHAPTER_TITLE_WIDTH, 'e');
    c.file = std::string(BOOK_CHAPTER_FILE_WIDTH - 4, 'F') + ".LIN";
    c.flag = 7;
    c.position = 123456789; // nine digits: the widest number with its NUL
    c.step = -1;
    b.chapters.push_back(c);
    BookChapter small;
    small.title = "";
    small.file = "x.lin";
    b.chapters.push_back(small);
    const std::string file = bytes_of(b);
    // marker, 50 + 20 + 50 without NUL, count, 60 + 20 without NUL, flag, 10 + 3 number bytes, ...
    EXPECT_EQ(1 + 120 + 1, (int)file.find(std::string(BOOK_CHAPTER_TITLE_WIDTH, 'e')));
    EXPECT_EQ('\x25', file[1 + 120 + 1 + 80]); // the flag 7 + 30
    BookFile back;
    ASSERT_EQ(BOOK_OK, parse(file, &back).fault);
    EXPECT_EQ(b.title, back.title);
    EXPECT_EQ(b.code, back.code);
    EXPECT_EQ(b.picture, back.picture);
    ASSERT_EQ(2u, back.chapters.size());
    EXPECT_EQ(c.title, back.chapters[0].title);
    EXPECT_EQ(c.file, back.chapters[0].file);
    EXPECT_EQ(7, back.chapters[0].flag);
    EXPECT_EQ(123456789, back.chapters[0].position);
    EXPECT_EQ(-1, back.chapters[0].step);
    EXPECT_EQ("X.LIN", back.chapters[1].file); // the reader upper-cases file names

    // Into the tables: every full-width field whole, with its NUL.
    EXPECT_EQ(2, book_store(back));
    EXPECT_EQ((size_t)BOOK_TITLE_WIDTH, strlen(g_book_title));
    EXPECT_EQ((size_t)BOOK_CODE_WIDTH, strlen(g_book_code));
    EXPECT_EQ((size_t)BOOK_CHAPTER_TITLE_WIDTH, strlen(g_book_chapter_titles[0]));
    EXPECT_EQ(123456789, g_book_chapter_positions[0]);
}

// Catches: a book that cannot be written as the layout says (wider fields,
// more than a count byte holds, a number without room for its NUL) written
// anyway and read back as something else.
TEST(BookFile, WriterRefusesWhatTheLayoutCannotHold)
{
    BookFile b = sample_book(1);
    std::string out;
    b.title = std::string(BOOK_TITLE_WIDTH + 1, 'T');
    EXPECT_EQ(BOOK_FAULT_TOO_LONG, book_build_bytes(b, &out));
    b = sample_book(600);
    EXPECT_EQ(BOOK_FAULT_TOO_MANY, book_build_bytes(b, &out));
    b = sample_book(1);
    b.chapters[0].position = 1234567890;
    EXPECT_EQ(BOOK_FAULT_BAD_NUMBER, book_build_bytes(b, &out));
}

// Catches: a damaged book read past its end, shown with chapters missing or
// with a chapter file outside the book's folder; each must be refused with
// its fault, and a refused book must leave the tables as they were.
TEST(BookFile, DamagedBooksAreRefusedWithTheirFault)
{
    const std::string whole = bytes_of(sample_book(3));
    BookFile kept = sample_book(1);
    kept.title = "kept";
    // Every cut inside the book.
    for (size_t n = 1; n < whole.size(); n++) {
        BookFile out = kept;
        const BookReadResult r = parse(whole.substr(0, n), &out);
        ASSERT_EQ(BOOK_FAULT_CUT, r.fault) << n;
        EXPECT_EQ("kept", out.title);
    }
    // 600 chapter records behind a count of 255: more than the count says.
    BookFile many = sample_book(255);
    std::string file = bytes_of(many);
    std::string chapter_bytes = bytes_of(sample_book(1)).substr(bytes_of(sample_book(0)).size());
    for (int i = 255; i < 600; i++)
        file += chapter_bytes;
    EXPECT_EQ(BOOK_FAULT_TOO_MANY, parse(file, nullptr).fault);

    struct Case {
        const char *name, *code, *picture, *chapter_file;
        int fault;
    } cases[] = {
        {"chapter leaves the folder", "PLAYBASE", "HEADER.BMP", "..\\x", BOOK_FAULT_BAD_FILE},
        {"chapter with a drive", "PLAYBASE", "HEADER.BMP", "C:X.LIN", BOOK_FAULT_BAD_FILE},
        {"code leaves HANDS", "..", "HEADER.BMP", "A.LIN", BOOK_FAULT_BAD_CODE},
        {"no code", "", "HEADER.BMP", "A.LIN", BOOK_FAULT_BAD_CODE},
        {"picture with a folder", "PLAYBASE", "..\\..\\win.bmp", "A.LIN", BOOK_FAULT_BAD_PICTURE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BookFile b = sample_book(2);
        b.code = c.code;
        b.picture = c.picture;
        b.chapters[1].file = c.chapter_file;
        BookFile out = kept;
        const BookReadResult r = parse(bytes_of(b), &out);
        EXPECT_EQ(c.fault, r.fault);
        EXPECT_EQ("kept", out.title);
        char words[120];
        book_describe_fault(r, words, sizeof words);
        EXPECT_STRNE("no fault", words);
    }
    // A position that is not decimal text.
    std::string bad = bytes_of(sample_book(1));
    bad[bad.size() - 3] = (char)('x' + 30);
    EXPECT_EQ(BOOK_FAULT_BAD_NUMBER, parse(bad, nullptr).fault);
    char words[120];
    BookReadResult where{BOOK_FAULT_BAD_FILE, 1, 0};
    book_describe_fault(where, words, sizeof words);
    EXPECT_NE(nullptr, strstr(words, "chapter 2"));
}

// Catches: the glossary's entries and terms misparsed: the text before the
// first '\' taken as a term, terms not split at ',', not upper-cased, the
// entry's text range wrong; and in language 12 a single '\' or ',' (part of
// a double-byte character) taken as a delimiter.
TEST(BookGlossary, EntriesTermsAndDoubledDelimiters)
{
    const std::string single = "Play glossary, read me\r\n\\finesse, Finesses\\Lead towards the honour.\\\r\n"
                               "\\trump\\The suit named.\\\r\n\\empty\\\\";
    EXPECT_EQ(4, book_glossary_parse(single.data(), single.size(), 0));
    EXPECT_STREQ("FINESSE", g_book_glossary_terms[0]);
    EXPECT_STREQ("FINESSES", g_book_glossary_terms[1]);
    EXPECT_STREQ("TRUMP", g_book_glossary_terms[2]);
    EXPECT_EQ(0, g_book_glossary_entry[1]);
    EXPECT_EQ(1, g_book_glossary_entry[2]);
    EXPECT_EQ(2, g_book_glossary_entry_last);
    char text[100];
    book_glossary_entry_text(0, text, sizeof text);
    EXPECT_STREQ("Lead towards the honour.", text);
    book_glossary_entry_text(1, text, sizeof text);
    EXPECT_STREQ("The suit named.", text);
    book_glossary_entry_text(2, text, sizeof text);
    EXPECT_STREQ("", text);

    const std::string doubled = "x\\\\a\\b,c,,d\\\\t,e\\xt\\\\";
    EXPECT_EQ(2, book_glossary_parse(doubled.data(), doubled.size(), 1));
    EXPECT_STREQ("A\\B,C", g_book_glossary_terms[0]);
    EXPECT_STREQ("D", g_book_glossary_terms[1]);
    book_glossary_entry_text(0, text, sizeof text);
    EXPECT_STREQ("t,e\\xt", text);
}

// Catches: the term table overrun past its 1500 terms or a term longer than
// its 49 characters written over the next one.
TEST(BookGlossary, TermTableAndTermLengthAreCapped)
{
    std::string text = "head";
    for (int i = 0; i < 1600; i++)
        text += "\\t" + std::to_string(i) + "\\x\\";
    EXPECT_EQ(BOOK_GLOSSARY_TERMS, book_glossary_parse(text.data(), text.size(), 0));
    EXPECT_STREQ("T1499", g_book_glossary_terms[1499]);
    const std::string long_term = "\\" + std::string(80, 'q') + "\\text\\";
    EXPECT_EQ(1, book_glossary_parse(long_term.data(), long_term.size(), 0));
    EXPECT_EQ((size_t)BOOK_GLOSSARY_TERM_SIZE - 1, strlen(g_book_glossary_terms[0]));
    char entry[10];
    book_glossary_entry_text(0, entry, sizeof entry);
    EXPECT_STREQ("text", entry);
}

// Catches: previous and next stepping onto a chapter without its own entry,
// below 0 or past the last chapter.
TEST(BookChapters, PreviousAndNextSkipUntitledChapters)
{
    memset(g_book_chapter_titles, 0, sizeof g_book_chapter_titles);
    const char *titles[] = {"", "First", "", "", "Second", ""};
    for (int i = 0; i < 6; i++)
        snprintf(g_book_chapter_titles[i], BOOK_CHAPTER_TITLE_SIZE, "%s", titles[i]);
    // From the first titled chapter back: index 0, and there it stays.
    EXPECT_EQ(0, book_previous_index(1));
    EXPECT_EQ(0, book_previous_index(0));
    EXPECT_EQ(1, book_previous_index(4));
    EXPECT_EQ(1, book_previous_index(3));
    EXPECT_EQ(4, book_next_index(1, 6));
    EXPECT_EQ(5, book_next_index(4, 6)); // the last chapter, untitled, is where next ends
    EXPECT_EQ(5, book_next_index(5, 6));
    EXPECT_EQ(1, book_next_index(-1, 6)); // from the contents: the first titled chapter
}

// Catches: the resume record's bytes not as the record's layout says: the
// contents page must store the step bytes 0, 0; a movie its page and
// position; a problem step 1 and the position plus one; the question + 10
// (9 none); numbers kept in hundreds and units.
TEST(BookResume, RecordBytes)
{
    auto bytes = [](std::initializer_list<int> b) {
        std::string s;
        for (int v : b)
            s += (char)(unsigned char)v;
        return s;
    };
    const std::string name = std::string("PLAYBASE.bok") + '\0';
    BookResumeState contents;
    contents.contents_shown = 1;
    contents.chapter = 2;
    contents.document_mode = 2;
    contents.movie_page = 5;
    EXPECT_EQ(name + bytes({0, 0, 0, 9, 0, 0}), book_resume_bytes("PLAYBASE", contents));

    BookResumeState movie;
    movie.chapter = 2;
    movie.document_mode = 2;
    movie.movie_page = 312;
    movie.movie_position = 1234;
    movie.question = 3;
    EXPECT_EQ(name + bytes({2, 3, 13, 13, 12, 34}), book_resume_bytes("PLAYBASE", movie));

    BookResumeState problem;
    problem.chapter = 1;
    problem.document_mode = 1;
    problem.movie_position = 99;
    EXPECT_EQ(name + bytes({1, 0, 2, 9, 1, 0}), book_resume_bytes("PLAYBASE", problem));

    // The record read back by the start-up's reader gives the same chapter,
    // page and position.
    const std::string record = book_resume_bytes("PLAYBASE", movie);
    DealLastFile back;
    ASSERT_EQ(1, deal_parse_last_file((const unsigned char *)record.data(), record.size(), &back));
    EXPECT_EQ(DEAL_LAST_BOOK, back.form);
    EXPECT_STREQ("PLAYBASE.bok", back.name);
    EXPECT_EQ(2, back.chapter);
    EXPECT_EQ(312, back.page);
    EXPECT_EQ(3, back.question);
    EXPECT_EQ(1234, back.position);
}

} // namespace
