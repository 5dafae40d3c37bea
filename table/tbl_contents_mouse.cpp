// The contents pages' mouse code (see the header). A press marks a level
// button, an arrow or an entry pressed; moves keep the hovered one (the
// painter draws both looks); the release acts when it lands on the pressed
// item: a level's deal list is built, the page turns, the entry opens.
#include "table/tbl_contents_mouse.h"

#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/tbl_contents.h"
#include "core/tbl_state.h"
#include "lobby/lobby_menus.h"
#include "movie/book_header.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "trainer/trainer_product.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

namespace {

bool trainer_page() { return g_tbl_view_mode == 2; }
bool contents_shown() { return g_tbl_view_mode > 0; }

// An index outside the title table counts as untitled, so the -1 of a missed hit test can be
// passed in and the table is never read out of bounds.
bool title_empty(int item)
{
    return item < 0 || item >= BOOK_CHAPTERS || g_book_chapter_titles[item][0] == 0;
}

void repaint(HWND window)
{
    if (window) {
        // No background erase is asked for, and UpdateWindow paints at once instead of leaving the
        // pressed or hovered look to a later WM_PAINT.
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
}

void choose_level(HWND window, int level)
{
    // The typed id is taken before the level changes and the list is built, so the build runs
    // after any reload of the settings for a new id.
    tbl_take_trainer_user_id();
    const int previous = g_tbl_chapter;
    g_tbl_chapter = level;
    g_tbl_contents_page = 0;
    g_tbl_contents_layout.current_page = 0;
    g_tbl_contents_layout.relayout = 1;
    trainer_build_deal_list(level, window);
    // Set a second time so that the request for a new layout stands whatever the build did with
    // the flag.
    g_tbl_contents_layout.relayout = 1;
    // Online the level's page of the lobby lists its deals.
    if (g_net_online == 1) {
        // The new level was needed only for the build. Online the old one is put back and the
        // lobby page takes over: level 2 opens root page 5.
        g_tbl_chapter = previous;
        g_lobby_problem_set_letter = 'S';
        lobby_open_root_page(level + 3);
    }
}

} // namespace

int tbl_hit_deal_list(int x, int y)
{
    return contents_hit_item(g_tbl_contents_layout, x, y);
}

// Level buttons are tested first, then arrows, then entries, and the first hit ends the search, so
// one press marks a single item. The mouse is captured so that a release outside the window still
// arrives here.
bool tbl_contents_press(HWND window, int x, int y)
{
    if (!contents_shown())
        return false;
    ContentsLayout &l = g_tbl_contents_layout;
    if (trainer_page()) {
        const int level = contents_hit_level(l, x, y);
        if (level > 0) {
            // 0 means no level here, whereas arrows and entries use -1 because 0 is a valid index
            // for them.
            l.pressed_level = level;
            l.hovered_level = level;
            chat_play_sound(SOUND_BUTTON);
            if (window)
                SetCapture(window);
            tbl_request_repaint(1);
            return true;
        }
    }
    const int arrow = contents_hit_arrow(l, x, y);
    if (arrow >= 0) {
        l.pressed_arrow = arrow;
        l.hovered_arrow = arrow;
        if (window)
            SetCapture(window);
        repaint(window);
        return true;
    }
    const int item = tbl_hit_deal_list(x, y);
    if (item >= 0 && !title_empty(item)) {
        l.pressed_item = item;
        l.hovered_item = item;
        if (window)
            SetCapture(window);
        repaint(window);
        return true;
    }
    return false;
}

bool tbl_contents_release(HWND window, int x, int y)
{
    if (!contents_shown())
        return false;
    ContentsLayout &l = g_tbl_contents_layout;
    const bool captured = window && GetCapture() == window;
    if (trainer_page() && l.pressed_level > 0) {
        app_empty_hook();
        const int level = l.pressed_level;
        // The mark is cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; code
        // run from there finds no level pressed.
        l.pressed_level = 0;
        l.hovered_level = 0;
        if (captured)
            ReleaseCapture();
        // Letting go elsewhere cancels the choice, but the release still counts as taken.
        if (contents_hit_level(l, x, y) == level)
            choose_level(window, level);
        tbl_request_table_repaint(0);
        return true;
    }
    if (l.pressed_arrow >= 0) {
        app_empty_hook();
        const int arrow = l.pressed_arrow;
        l.pressed_arrow = -1;
        l.hovered_arrow = -1;
        if (captured)
            ReleaseCapture();
        if (contents_hit_arrow(l, x, y) == arrow) {
            // Arrow 0 turns back and arrow 1 forward, held between page 0 and the last page: with
            // last page 2, arrow 1 on page 2 changes nothing.
            if (arrow == 0 && g_tbl_contents_page > 0)
                g_tbl_contents_page--;
            else if (arrow == 1 && g_tbl_contents_page < g_tbl_contents_last_page)
                g_tbl_contents_page++;
        }
        tbl_request_table_repaint(0);
        return true;
    }
    if (l.pressed_item >= 0) {
        const int item = l.pressed_item;
        app_empty_hook();
        l.pressed_item = -1;
        g_tbl_button_down = 0;
        if (captured)
            ReleaseCapture();
        tbl_request_table_repaint(0);
        if (tbl_hit_deal_list(x, y) == item && !title_empty(item)) {
            // Stored before either call, since book_open_chapter is not given the entry number.
            g_lobby_deal_index = item;
            l.hovered_item = -1;
            if (trainer_page())
                tbl_select_trainer_deal(item);
            else
                book_open_chapter(1);
        }
        return true;
    }
    return false;
}

// Each of the three blocks runs only while no item of another kind is pressed, and none runs while
// g_tbl_button_down is set.
bool tbl_contents_hover(HWND window, int x, int y)
{
    if (!contents_shown())
        return false;
    ContentsLayout &l = g_tbl_contents_layout;
    bool changed = false;
    const bool tracked = g_tbl_button_down != 0;
    if (trainer_page() && l.pressed_item < 0 && l.pressed_arrow < 0 && !tracked) {
        int level = contents_hit_level(l, x, y);
        if (l.pressed_level > 0 && level != l.pressed_level)
            level = 0; // while a button is pressed only that one lights
        if (level != l.hovered_level) {
            // During a press the look changes silently; otherwise the sound plays once on entering
            // a button, not on each move.
            if (l.pressed_level == 0) {
                if (level == 0)
                    app_empty_hook();
                else {
                    chat_play_sound(SOUND_MOUSEOVER);
                    app_empty_window_hook(window);
                }
            }
            l.hovered_level = level;
            changed = true;
        }
    }
    if (l.pressed_level == 0 && l.pressed_item < 0 && !tracked) {
        int arrow = contents_hit_arrow(l, x, y);
        // While one arrow is pressed the other counts as a miss, so only the pressed arrow can
        // light.
        if ((arrow == 1 && l.pressed_arrow == 0) || (arrow == 0 && l.pressed_arrow == 1))
            arrow = -1;
        if (arrow != l.hovered_arrow) {
            if (l.pressed_arrow < 0) {
                if (arrow < 0)
                    app_empty_hook();
                else
                    app_empty_window_hook(window);
            }
            l.hovered_arrow = arrow;
            changed = true;
        }
    }
    if (l.pressed_level == 0 && l.pressed_arrow < 0 && !tracked) {
        int item = tbl_hit_deal_list(x, y);
        // With entry 4 pressed, moving over entry 5 gives -1 and returning to 4 lights it again.
        // Untitled entries never light.
        if ((l.pressed_item >= 0 && item != l.pressed_item) || title_empty(item))
            item = -1;
        if (item != l.hovered_item) {
            if (l.pressed_item < 0) {
                if (item < 0)
                    app_empty_hook();
                else
                    app_empty_window_hook(window);
            }
            l.hovered_item = item;
            changed = true;
        }
    }
    // Going from an arrow straight to an entry changes two marks but paints once.
    if (changed)
        repaint(window);
    return true;
}
