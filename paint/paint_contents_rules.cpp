// The contents page's layout rules (see the header).
#include "paint/paint_contents_rules.h"

#include <cstdio>

namespace {

const int k_trainer_picture = 304;

bool online_view(const ContentsInputs &in, int view)
{
    return in.online && in.lobby_view == view;
}

int row_height(const ContentsInputs &in)
{
    return in.text_size + 1;
}

const ContentsRect k_none = {-1, -1, -1, -1};

void clear_columns(ContentsLayout &l)
{
    for (int c = 0; c < TBL_CONTENTS_COLUMNS; c++) {
        l.column_left[c] = l.column_right[c] = 0;
        l.column_first_item[c] = 0;
        l.column_items[c] = 0;
    }
    l.last_column = -1;
}

// The list area of both pages and, on the trainer's, its level buttons and
// the list area right of its picture.
void lay_out_area(const ContentsInputs &in, ContentsLayout &l)
{
    const int r = row_height(in);
    const bool trainer = in.view_mode == 2;
    const int m = trainer ? 13 : 6;
    l.rows_per_column = TBL_CONTENTS_ROWS;
    l.list_bottom = in.height - m;
    l.list_left = 20;
    if (online_view(in, -11))
        l.list_left = 5;
    else if (online_view(in, -10))
        l.list_left = 24;
    l.list_right = in.width - 20;
    l.list_top = l.list_bottom - l.rows_per_column * r;
    if (trainer) {
        l.list_top -= in.text_size + 3;
        l.list_bottom -= in.text_size + 3;
    }
    if (in.book_font) {
        l.list_top = in.book_top + (in.wide_client ? 84 : 0);
        l.list_left = in.book_left + (in.wide_client ? 112 : 0);
    }
    for (int i = 0; i < 6; i++)
        l.level_button_rect[i] = k_none;
    l.row_top = l.list_top;
    l.row_height = r;
    l.row_pitch = r;
    if (in.book_font && in.book_row_height > 0) {
        l.row_height = in.book_row_height;
        l.row_pitch = in.book_row_height + (in.book_row_gap > 0 ? in.book_row_gap : 0);
    }
    if (!trainer)
        return;
    const int w = k_trainer_picture, h = k_trainer_picture;
    int b = (l.list_bottom - l.list_top - 20) / 5;
    if (b < 1)
        b = 1;
    const int bw = in.level_label_width + 10;
    int g = (in.height - h - 5 * b) / 6;
    if (g < 2) {
        // A low window: the buttons shrink to fit under the picture rather
        // than overlap it and each other.
        g = 2;
        b = (in.height - h - 6 * g) / 5;
        if (b < 1)
            b = 1;
    }
    int y = h + g;
    for (int i = 1; i <= 5; i++) {
        ContentsRect &rect = l.level_button_rect[i];
        rect.left = (w - bw) / 2;
        rect.right = rect.left + bw;
        rect.top = y;
        rect.bottom = y + b + 5 * (in.wide_client ? 1 : 0);
        y += b + g;
    }
    // The deal list of the chosen level stands right of the picture; the
    // arrows are placed over it.
    l.list_bottom = h + g + b;
    l.list_left = w + 20;
    l.list_top = l.list_bottom - 18 * r;
    // Large table text: eighteen rows would start above the window; the
    // list starts at the margin and holds fewer rows.
    if (l.list_top < m)
        l.list_top = m;
    const int fit = (l.list_bottom - l.list_top) / r;
    if (fit < l.rows_per_column)
        l.rows_per_column = fit > 0 ? fit : 1;
    l.row_top = l.list_top;
}

// Lays out page `page` from its first entry; returns the entry after the
// last one laid out.
int lay_out_page(const ContentsInputs &in, ContentsLayout &l, const ContentsMeasure &measure, int page)
{
    clear_columns(l);
    const int count = in.item_count;
    const int rows = l.rows_per_column;
    const int first = l.page_first_item[page];
    int item = first;
    for (int col = 0; item < count && col < TBL_CONTENTS_COLUMNS; col++) {
        const int n = count - item < rows ? count - item : rows;
        int widest = 0;
        for (int i = item; i < item + n; i++) {
            const int tw = measure ? measure(i) : 0;
            widest = tw > widest ? tw : widest;
        }
        const int cw = widest + 10;
        int x = col == 0 ? l.list_left + 10 : l.column_right[col - 1] + 10;
        if (count <= rows)
            x = (in.width - cw) / 2; // one column: centred on the page
        if (x < l.list_left + 10)
            x = l.list_left + 10;
        if (online_view(in, -11))
            x = 5;
        else if (online_view(in, -10))
            x = 24;
        int right = x + cw + (col == 0 && online_view(in, -10) ? 15 : 0);
        if (right > l.list_right && !in.book_font)
            break; // this column does not fit: the page ends before it
        if (col == 1) {
            // The second column flush right (never moved left over the first).
            const int flush = in.width - cw - 20;
            if (flush > x) {
                x = flush;
                right = x + cw;
            }
        }
        l.column_left[col] = x;
        l.column_right[col] = right;
        l.column_first_item[col] = item;
        l.column_items[col] = n;
        l.last_column = col;
        item += n;
    }
    l.page_first_item[page] = first;
    l.page_last_item[page] = item - 1;
    l.page_first_item[page + 1] = item;
    return item;
}

void lay_out_pages(const ContentsInputs &in, ContentsLayout &l, const ContentsMeasure &measure)
{
    const bool stale = l.laid_out_count != in.item_count || l.laid_out_width != in.width ||
                       l.laid_out_height != in.height || l.laid_out_view != in.view_mode;
    if (l.relayout || stale) {
        // The counting pass: every page from the first, nothing drawn.
        const int shown = l.current_page;
        int page = 0;
        l.page_first_item[0] = 0;
        for (;;) {
            const int next = lay_out_page(in, l, measure, page);
            // A page that took no entry (its first column too wide) is the
            // last one: the rest could never be shown.
            if (next >= in.item_count || next == l.page_first_item[page] || page + 1 >= TBL_CONTENTS_PAGES)
                break;
            page++;
        }
        l.last_page = page;
        l.current_page = shown;
        l.laid_out_count = in.item_count;
        l.laid_out_width = in.width;
        l.laid_out_height = in.height;
        l.laid_out_view = in.view_mode;
    }
    if (l.current_page > l.last_page)
        l.current_page = l.last_page;
    if (l.current_page < 0)
        l.current_page = 0;
    l.current_page_first = l.page_first_item[l.current_page];
    lay_out_page(in, l, measure, l.current_page);
}

void place_arrows(const ContentsInputs &in, ContentsLayout &l)
{
    const ContentsPicture p = contents_picture_place(in);
    const int w = p.width;
    // Square buttons as high as the room above the list allows, but never
    // larger than a button: on a tall page that room is most of the page
    // and the arrows would cover the header picture.
    int s = l.list_top - 20;
    if (s > CONTENTS_ARROW_MAX)
        s = CONTENTS_ARROW_MAX;
    l.arrow_rect[0] = l.arrow_rect[1] = k_none;
    if (s <= 0)
        return; // no room above the list for the arrows
    if (in.view_mode == 1 && !online_view(in, -10)) {
        // A book's page: its header picture is centred at the top, so the
        // arrows stand at the two ends of the list, just above it, with
        // their labels (up to 20 pixels shifted, 25 wider) inside the list's
        // width.
        const int top = l.list_top - 10 - s;
        const int x0 = l.list_left + s + 40;
        const int x1 = l.list_right - s - 45;
        if (l.current_page > 0)
            l.arrow_rect[0] = {x0, top, x0 + s, top + s};
        if (l.current_page < l.last_page)
            l.arrow_rect[1] = {x1 - s, top, x1, top + s};
        return;
    }
    // Beside a picture at the left: the pair centred in the room right of it.
    const int x0 = w + (in.width - w - 2 * s - 10) / 2;
    if (l.current_page > 0)
        l.arrow_rect[0] = {x0, 10, x0 + s, 10 + s};
    const int x1 = (in.width - w - 2 * s - 10) / 2;
    if (l.current_page < l.last_page)
        l.arrow_rect[1] = {in.width - x1 - s, 10, in.width - x1, 10 + s};
}

} // namespace

ContentsPicture contents_picture_place(const ContentsInputs &in)
{
    ContentsPicture p;
    if (in.view_mode == 2) {
        p.width = p.height = k_trainer_picture;
        return p;
    }
    p.width = in.picture_width;
    p.height = in.picture_height;
    p.x = (in.width - p.width) / 2;
    p.y = 3;
    if (online_view(in, -10)) {
        p.x = 20;
        p.y = 5;
    }
    return p;
}

void contents_lay_out(const ContentsInputs &in, ContentsLayout &l, const ContentsMeasure &measure)
{
    ContentsInputs bounded = in;
    if (bounded.item_count < 0)
        bounded.item_count = 0;
    lay_out_area(bounded, l);
    l.item_count = bounded.item_count;
    lay_out_pages(bounded, l, measure);
    place_arrows(bounded, l);
    l.relayout = 0;
}

ContentsRect contents_arrow_label_rect(const ContentsLayout &l, int arrow, int language)
{
    if (arrow < 0 || arrow > 1)
        return k_none;
    const ContentsRect &b = l.arrow_rect[arrow];
    if (b.right <= b.left)
        return k_none;
    const int s = b.right - b.left;
    ContentsRect r = {0, b.top, 0, b.bottom};
    if (arrow == 0) {
        int shift = 0;
        if (language == 1)
            shift = 20;
        else if (language == 2 || language == 4 || language == 6 || language == 11 || language == 7 ||
                 language == 10)
            shift = 15;
        r.left = b.left - s - 20 - shift;
        r.right = b.left - shift;
    } else {
        r.left = b.right;
        r.right = b.right + s + 20;
        if (language == 2 || language == 4 || language == 11 || language == 7 || language == 10)
            r.right += 15;
        else if (language == 6) {
            r.left += 15;
            r.right += 25;
        }
    }
    return r;
}

const char *contents_sample_level_label(int language)
{
    if (language == 3)
        return "Level 5";
    if (language == 10)
        return "5\xef \xc5\xf0\xdf\xf0\xe5\xe4\xef";
    return "Niveau 5";
}

void contents_level_label(int language, int level, char *out, int size)
{
    const char *format = "Level %i";
    switch (language) {
    case 1: case 2: case 4: case 5: format = "Niveau %i"; break;
    case 6: format = "Livello %i"; break;
    case 7: format = "Nivel %i"; break;
    case 8: case 9: format = "Niv\xe5 %i"; break;
    case 10: format = "%i\xef \xc5\xf0\xdf\xf0\xe5\xe4\xef"; break;
    case 11: format = "Nivelul %i"; break;
    case 12: format = "\x83\x8c\x83x\x83\x8b\x81@\x82\x98 %i"; break;
    case 13: format = "\xbc\xb6\xb1\xf0%i"; break;
    default: break;
    }
    if (out && size > 0)
        snprintf(out, (size_t)size, format, level);
}

void contents_arrow_label(int language, int arrow, const char **first, const char **second)
{
    struct Labels {
        const char *previous, *next, *previous_second, *next_second;
    };
    Labels t = {"Previous", "Next", "page", "page"};
    switch (language) {
    case 1: t = {"Foreg\xe5""ende", "N\xe6ste", "side", "side"}; break;
    case 2: t = {"Vorige", "Volgende", "bladzijde", "bladzijde"}; break;
    case 4: t = {"Donnes", "Donnes", "pr\xe9""c\xe9""dentes", "suivantes"}; break;
    case 5: t = {"Vorige", "N\xe4""chste", "Seite", "Seite"}; break;
    case 6: t = {"Pagina", "Pagina", "precedente", "successiva"}; break;
    case 7: t = {"P\xe1gina", "Pr\xf3xima", "anterior", "p\xe1gina"}; break;
    case 8: t = {"Forrige", "Neste", "side", "side"}; break;
    case 9: t = {"F\xf6rra", "N\xe4sta", "sidan", "sida"}; break;
    case 10:
        t = {"\xd0\xf1\xef\xe7\xe3\xef\xfd\xec\xe5\xed\xe7", "\xc5\xf0\xfc\xec\xe5\xed\xe7",
             "\xf3\xe5\xeb\xdf\xe4\xe1", "\xf3\xe5\xeb\xdf\xe4\xe1"};
        break;
    case 11: t = {"Pagina", "Pagina", "anterioara", "urmatoare"}; break;
    case 13: t = {"\xc9\xcf\xd2\xbb\xd2\xb3", "\xcf\xc2\xd2\xbb\xd2\xb3", "", ""}; break;
    default: break; // English, Japanese and the others
    }
    if (first)
        *first = arrow == 0 ? t.previous : t.next;
    if (second)
        *second = arrow == 0 ? t.previous_second : t.next_second;
}
