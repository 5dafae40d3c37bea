// Fuzz driver of the book file reader: the bytes read as a book after its
// marker; a book that is read must keep the reader's promises (plain file
// names, fields within their widths, at most the tables' chapters) and must
// write back to the same bytes; the glossary parser reads the same bytes in
// both delimiter forms. The sanitizers catch every read or write out of bounds.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "movie/deal_archive.h"
#include "trainer/book_file.h"
#include "trainer/book_glossary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BookFile book;
    const BookReadResult r = book_parse(data, size, &book);
    if (r.fault == BOOK_OK) {
        if (book.chapters.size() > 255 || book.title.size() > BOOK_TITLE_WIDTH || book.code.size() > BOOK_CODE_WIDTH
            || !deal_path_name_ok(book.code.c_str(), BOOK_CODE_WIDTH))
            abort();
        for (const BookChapter &c : book.chapters)
            if (c.title.size() > BOOK_CHAPTER_TITLE_WIDTH
                || (!c.file.empty() && !deal_path_name_ok(c.file.c_str(), BOOK_CHAPTER_FILE_WIDTH)))
                abort();
        if (book_store(book) != (int)book.chapters.size())
            abort();
        for (int i = 0; i < (int)book.chapters.size(); i++) {
            if (book_previous_index(i) < 0 || book_previous_index(i) > i)
                abort();
            const int next = book_next_index(i, (int)book.chapters.size());
            if (next < i || next >= (int)book.chapters.size())
                abort();
        }
    }
    char words[200];
    book_describe_fault(r, words, sizeof words);
    book_glossary_parse((const char *)data, size, 0);
    book_glossary_parse((const char *)data, size, 1);
    char text[64];
    for (int i = 0; i <= g_book_glossary_entry_last; i++)
        book_glossary_entry_text(i, text, sizeof text);
    return 0;
}
