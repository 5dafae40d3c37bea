// The printed page's geometry and footer (see tbl_print_rules.h).
#include "table/tbl_print_rules.h"

#include <cstdint>

const char g_tbl_print_document_name[] = "Velmora Inc.";

int tbl_print_image_height(int client_height, int toolbar_height, bool main_window)
{
    if (!main_window || toolbar_height <= 0)
        return client_height;
    return client_height - toolbar_height;
}

bool tbl_print_page_layout(int page_width, int page_height, int image_width,
                           int image_height, int title_height, TblPrintLayout *out)
{
    if (!out || page_width <= 0 || page_height <= 0 || image_width <= 0 || image_height <= 0)
        return false;
    if (title_height < 0)
        title_height = 0;
    const int64_t fit_width = (int64_t)page_width * 8 / 10;
    const int64_t fit_height = (int64_t)page_height * 8 / 10;
    int64_t width, height;
    // The width fit holds while its height (fit_width x ih / iw) is within
    // fit_height; compared by cross products, so without rounding.
    if (fit_width * image_height <= fit_height * image_width) {
        width = fit_width;
        height = fit_width * image_height / image_width;
    } else {
        height = fit_height;
        width = fit_height * image_width / image_height;
    }
    if (width <= 0 || height <= 0)
        return false; // a sliver that rounds away: nothing to stretch
    TblPrintLayout l;
    l.x = page_width / 10;
    l.y = page_height / 10;
    l.width = (int)width;
    l.height = (int)height;
    l.title_y = l.y - title_height * 13 / 10;
    l.footer_y = (int)(l.y + height + title_height * 3 / 10);
    *out = l;
    return true;
}

const char *tbl_print_footer(int ui_language)
{
    if (ui_language == 2)
        return "Copyright (c) Velmora Inc. Alle rechten voorbehouden.";
    return "Copyright (c) Velmora Inc. All rights reserved.";
}
