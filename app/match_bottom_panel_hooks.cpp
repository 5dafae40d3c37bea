// What the lower text pane's repaint reads of the lobby's pane and the
// window: the pane's line table, height and scroll state, the view and the
// window's size.
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "lobby/lobby_geometry.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "settings/cfg_settings.h"
#include "tourney/match_bottom_panel.h"

namespace {

MatchPaneFacts facts(int text_bottom)
{
    const LobbyGeoState s = lobby_geo_snapshot();
    MatchPaneFacts f{};
    f.view = g_lobby_view;
    f.text_bottom = text_bottom;
    f.client_height = s.client_height;
    f.toolbar_height = s.toolbar_height;
    // The lobby's own area beside the table: the wide layout's banner or picture panel.
    f.lobby_area = lobby_geo_right_panel_kind(s) != 0;
    f.maximized = g_tbl_maximized;
    f.wide_client = g_cfg_wide_client;
    return f;
}

MatchPaneLines lines()
{
    const LobbyTextLines t = lobby_text_pane_lines();
    return MatchPaneLines{t.y, t.count, t.total};
}

int pane_height() { return lobby_lower_pane_height(); }
int *top_line() { return &g_lobby_text_top_line; }
// Without its bar the pane cannot be scrolled: it shows its end.
int follow_end() { return g_lobby_text_at_end || !g_lobby_text_scrollbar; }

} // namespace

const MatchBottomPanelWorld g_match_bottom_panel_world = {
    facts, lines, pane_height, top_line, follow_end, lobby_update_text_scrollbar,
};
