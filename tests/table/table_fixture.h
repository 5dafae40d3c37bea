// Shared by the table window and hand painter tests.
#pragma once

#include <cstdio>

#include "movie/deal_opener.h"
#include "paint/paint_hands.h"
#include "table/tbl_services.h"
#include "table/tbl_state.h"

// Opens our sample deal with all four hands face up and the suit orders
// made anew, as a viewer shows it.
inline void open_sample_deal_face_up()
{
    snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s",
             CORVANE_SOURCE_DIR "/samples/corvane_first_deal.lin");
    movie_open_file();
    tbl_set_all_hands_visible(-1);
    paint_reset_suit_orders();
}
