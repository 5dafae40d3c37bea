// The lobby news window's view of the table window (lobby/lobby_news_world.h).
#include "lobby/lobby_news_world.h"

#include "paint/kit/paint_link_table.h"
#include "paint/paint_text_panel.h"
#include "table/tbl_links.h"
#include "table/tbl_stepping.h"

namespace {

// Each paint records the news text's links afresh (also while a bubble
// prompt keeps the table's): numbered from 0, as the window's hover and
// press of a link are.
void paint_news_movie(HDC dc)
{
    g_paint_news_link_count = -1;
    paint_deal_diagram(PAINT_PANEL_NEWS, dc, nullptr, 0);
}

} // namespace

extern const LobbyNewsWorld g_lobby_news_world = {
    tbl_go_to_start,
    tbl_step_back,
    tbl_step_forward,
    tbl_goto_linked_deal,
    paint_news_movie,
};
