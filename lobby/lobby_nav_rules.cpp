// The navigation strip's rules (lobby_nav_rules.h): captions, slot counts,
// widths and places, faces and the tooltip box, from a LobbyNavFacts and a
// text measurer, so every view and strip width is checked without a window.
#include "lobby/lobby_nav_rules.h"

#include <algorithm>
#include <initializer_list>

#include "core/lang_table.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_views.h"

namespace {

// The buffer starts empty, so a lookup that writes nothing comes back as an empty string.
std::string text(const char *key)
{
    char out[LANG_SCRATCH_SIZE] = "";
    lang_text(key, out, sizeof out);
    return out;
}

std::string label(int view, int slot) { return lobby_nav_label(view, slot); }

bool is_one_of(int v, std::initializer_list<int> list)
{
    for (int x : list)
        if (v == x)
            return true;
    return false;
}

// Zero and negative run states both count as not started, and run_state matters only while a
// tournament exists.
bool started(const LobbyNavFacts &f) { return f.tourney && f.run_state > 0; }

// The caption index of a slot: the slot itself in the classic layout, one
// lower in the page layout (whose slots 0 and 1 are back and home).
int caption_index(const LobbyNavFacts &f, int slot) { return f.page ? slot - 1 : slot; }

// Slot 11's captions once my tournament has started.
std::string started_caption(const LobbyNavFacts &f, int n)
{
    // The switch is on the caption index, so case 1 is slot 1 in the classic layout and slot 2 in
    // the page layout. The empty default is what ends a classic row in lobby_nav_layout.
    switch (n) {
    case 0: return text("AC013");
    case 1: return f.run_state > 1 || f.my_state == 2 ? label(11, 5) : text("AC264");
    case 2: return label(11, 3);
    default: return "";
    }
}

} // namespace

int lobby_nav_slot_count(const LobbyNavFacts &f)
{
    // Both count tables are indexed by view, so an out-of-range view must leave here; it counts as
    // having no slots.
    if (f.view < 0 || f.view >= LOBBY_PAGE_VIEWS)
        return 0;
    return f.page ? g_lobby_nav_count_page[f.view] : g_lobby_nav_count_classic[f.view];
}

int lobby_nav_rows(const LobbyNavFacts &f, int rows)
{
    // This cuts two rows to one but leaves zero at zero. It tests for a nonzero state, so a
    // negative run state loses the second row too, although started() is false for it.
    if (f.view == 11 && f.tourney && f.run_state != 0)
        return rows > 1 ? 1 : rows;
    if (f.view == 0 && !f.classic_view && !f.web_page_shown && (!f.content_open || f.root_page))
        return 0;
    return rows;
}

std::string lobby_nav_caption(const LobbyNavFacts &f, int slot)
{
    // The two fixed page slots return before caption_index, which would turn slot 0 into -1.
    if (f.page && slot == 1)
        return text("C0504");
    if (f.page && slot == 0)
        return text("C0505");
    const int n = caption_index(f, slot);
    const int v = f.view;
    if (f.page && v == 1 && slot == 4 && !f.money_room)
        return text("AC206");
    // Index 1 has no stake-room text of its own and falls through to the rules below.
    if (f.money_room) {
        if (n == 0) return text("AP001");
        if (n == 2) return text("AP021");
        if (n == 3) return text("AP023");
    }
    if (n == 0 && v == 1 && f.room >= 0 && !f.service_club && !f.tourney)
        return text(f.club_list_mode == 2 ? "AC011" : "AC012");
    // This stands before the started() rule, so list mode 2 decides the first caption even when
    // the tournament has started.
    if (v == 11 && n == 0 && f.tourney_list_mode == 2)
        return text("AC014");
    if (v == 11 && started(f))
        return started_caption(f, n);
    if (v == 12 && n == 2 && f.tourney_list_mode == 2)
        return text("AC380");
    if (v == 0 && n == 3)
        return text("AA007");
    if (v == 0 && n == 2)
        return label(0, 12);
    if (f.page && v == 16 && n == 0)
        return label(14, 0);
    if (v == 3 && n == 1)
        return text(f.special_account ? "AG323" : "C2008");
    return label(v, n);
}

std::string lobby_nav_width_text(const LobbyNavFacts &f, int r)
{
    const int n = caption_index(f, r);
    const int v = f.view;
    if (v == 12 && f.tourney_list_mode == 2 && r == 3 - f.page)
        return text("AC380");
    if (v == 11 && started(f)) {
        if (r == 2)
            return f.run_state > 1 || f.my_state == 2 ? label(11, 5) : text("AC264");
        if (r == 3)
            return label(11, 3);
        return lobby_nav_caption(f, r); // the caption the slot shows
    }
    if (v == 1 && f.money_room && r == 2 + f.page)
        return text("AP021");
    if (v == 1 && f.money_room && r == 3 + f.page)
        return text("AP023");
    if (v == 3 && r == 1 + f.page && !f.btt_available)
        return text(f.special_account ? "AG323" : "C2008");
    // The layout asks for page widths from slot 2 up only, so n is at least 1 there and never
    // negative.
    return label(v, n);
}

// Works in stages that depend on their order: columns and slot count, natural widths, available
// width, fitted widths and gaps, then positions. K is the common button width, N the width of page
// slots 0 and 1, and O the gap. Slots that are not reached keep shown at 0.
LobbyNavLayout lobby_nav_layout(const LobbyNavFacts &f, int strip_top, int rows, const LobbyRect &r,
                                LobbyNavMeasure measure, void *context)
{
    LobbyNavLayout out;
    out.view = f.view;
    const int v = f.view;
    const int count = lobby_nav_slot_count(f);
    auto width = [&](const std::string &t, LobbyNavFont font) {
        return t.empty() || !measure ? 0 : measure(context, t, font);
    };

    // 1. Columns (L + 3 in the classic layout) and slots M.
    int L = (v == 0 || (v == 11 && !started(f)) || count == 4) ? 1 : 0;
    // The adjustments below run in order and later ones override earlier ones. A classic view 3
    // with a count of 4 starts at L 1 and M 4; broadcast tables raise M to 5, which sets L to 2
    // and so gives five columns.
    int M = count < 6 ? count : 6;
    if (f.page && f.web_page_left && M == 0)
        M = 2;
    if (!f.page && L == 1)
        M = 4;
    if (v == 0 && f.page && !f.home_content)
        M = 2;
    if (f.page && (v == 6 || v == 7))
        M = 3;
    if (v == 11 && started(f)) {
        M -= 1;
        if (!f.page)
            L = 0;
    }
    const bool broadcasts = v == 3 && f.broadcast_tables > 0;
    if (broadcasts)
        M += 1;
    if (M == 5)
        L = 2;
    // The loops below index out.slots up to M, so M must stay within the array. The lower clamp
    // catches a started view 11 whose count was 0 and became -1.
    if (M > LOBBY_NAV_SLOTS)
        M = LOBBY_NAV_SLOTS;
    if (M < 0)
        M = 0;
    out.rows = lobby_nav_rows(f, rows);
    const int broadcast_slot = v == 3 ? 2 + f.page : -1;

    // 2. Natural widths, K and N.
    int K = 0;
    for (int s = f.page ? 2 : 0; s < M; s++) {
        LobbyNavSlot &slot = out.slots[s];
        // The broadcast slot stretches to the strip's edge later, so it borrows its neighbour's
        // natural width here and does not influence K.
        if (s == broadcast_slot && s > 0)
            slot.natural = out.slots[s - 1].natural;
        else
            slot.natural = width(lobby_nav_width_text(f, s), LOBBY_NAV_FONT_CHAT) + 10;
        K = std::max(K, slot.natural);
    }
    // This replaces the widest natural width rather than adding to it; the next step still keeps K
    // at least as wide as the sample sentence.
    if (!f.page && v == 1 && f.room >= 0 && !f.service_club)
        K = width(label(0, 0), LOBBY_NAV_FONT_CHAT);
    K = std::max(K, width("Click to open a chat room", LOBBY_NAV_FONT_TEXT));
    if (f.wide_client || L == 0)
        K += 20;
    int N = 0;
    if (f.page)
        N = std::max(width(text("C0504"), LOBBY_NAV_FONT_CHAT), width(text("C0505"), LOBBY_NAV_FONT_CHAT)) + 10;

    // 3. The width the strip has.
    int right = r.right;
    int W = r.right;
    // The page strip ends 5 pixels before the user grid, and W keeps 5 more in reserve: a grid at
    // 600 gives right 595 and W 590.
    if (f.page) {
        right = f.user_grid_left - 5;
        W = right - 5;
    }
    out.strip_right = right;

    // 4. Gaps and widths.
    int O = 10;
    if (M == 1) {
        O = 20;
        if (K + 2 * O > W) {
            K = W - 10;
            O = 5;
        }
    } else if (M == 2) {
        O = 10;
        if (!f.page && 2 * K + 3 * O > W) {
            K = std::min(K, (W - 10) / 2);
            O = 5;
        } else if (f.page && 2 * N + 3 * O > W) {
            N = (W - 10) / 2;
            O = 5;
        }
    } else if (!f.page) {
        const int columns = L + 3;
        if (columns * K > W) {
            K = W / columns - 5;
            O = 5;
        }
        // The space left over is shared among the gaps, both outer ones included. With a width of
        // 800, four columns and K 150, O is (800 - 600) / 5 = 40; with K 220 the buttons shrink to
        // 195 and O becomes 4.
        O = (right - columns * K) / (L + 4);
    } else {
        O = 10;
        if ((M - 2) * K + 2 * N + 15 + (M - 2) * O > W) {
            K = W / M - 5;
            O = 5;
            // When an equal share is narrower than the back and home buttons need, those two
            // shrink to it as well and all buttons end up the same width.
            if (K < N) {
                N = K;
            } else {
                // The natural-width fit: narrow buttons keep their width,
                // the rest share what is left.
                int fixed = 2 * N + 10;
                // Example with W 590, M 6, N 80 and natural widths 60, 100, 150, 150: K is first
                // 480 / 4 = 120, so 60 and 100 are marked and fixed grows from 170 to 340. The
                // other two then share (590 - 340 - 15) / 2 = 117 each.
                K = (W - N - 10 - (M - 2) * O) / (M - 2);
                int unmarked = 0;
                for (int s = 2; s < M; s++) {
                    LobbyNavSlot &slot = out.slots[s];
                    if (slot.natural < K) {
                        slot.marked = 1;
                        fixed += slot.natural + O;
                    } else {
                        unmarked++;
                    }
                }
                if (unmarked > 0)
                    K = (W - fixed - (unmarked + 1) * O) / unmarked;
                // The new K can exceed the natural width of a slot that did not qualify before, so
                // a second pass marks such slots and their spare room is shared out again.
                for (int s = 2; s < M; s++) {
                    LobbyNavSlot &slot = out.slots[s];
                    if (!slot.marked && slot.natural < K) {
                        slot.marked = 1;
                        unmarked--;
                        fixed += slot.natural + O;
                    }
                }
                // With every slot marked there is nothing to divide among, and the test avoids a
                // division by zero.
                if (unmarked > 0)
                    K = (W - fixed - (unmarked + 1) * O) / unmarked;
                int total = 2 * N + 10;
                for (int s = 2; s < M; s++) {
                    LobbyNavSlot &slot = out.slots[s];
                    if (!slot.marked && slot.natural < K)
                        slot.marked = 1;
                    total += slot.marked ? slot.natural : K;
                }
                // The gap goes back to 10 only if the final widths leave room for it. In the
                // example above 50 + 564 is more than 590, so it stays 5.
                if ((M - 1) * 10 + total < W)
                    O = 10;
            }
        }
    }
    if (broadcasts && !f.page)
        O = 10;
    out.L = L;
    out.M = M;
    out.K = K;
    out.N = N;
    out.O = O;

    // 5. Rows and slots.
    const int view_for_top = f.page ? 0 : v;
    int top = strip_top - 2;
    if (!f.page && !f.reduced && is_one_of(view_for_top, {2, 3, 6, 7, 10, 12, 13, 16, 17}))
        top = strip_top;
    if (!f.page && v == 11)
        top -= 1;
    // The offset moves both edges of a row down by one pixel without changing its height.
    const int e = (!f.page && (v == 1 || (v == 11 && started(f)))) ? 1 : 0;
    const int columns = f.page ? M : L + 3;
    out.columns = columns;
    const bool broadcast_shown = broadcasts || (v == 3 && f.btt_available);
    for (int row = 0; row < out.rows; row++) {
        int x = std::max(O, 8);
        const int row_top = top + e + 4;
        const int row_bottom = row_top + 46;
        for (int column = 0; column < columns; column++) {
            // These breaks leave only the current row; the outer loop still goes on to the next
            // one.
            if (f.page && v == 9 && column == 2)
                break;
            if (f.page && (v == 6 || v == 7) && column == 3)
                break;
            if (v == 1 && f.money_room && column == 4 + f.page)
                break;
            // Slots are numbered across the rows, so with four columns the second row starts at
            // slot 4. Slot 10 is never laid out, and lobby_nav_tooltip_slot refuses it too.
            const int s = row * columns + column;
            if (s >= LOBBY_NAV_SLOTS || s == 10)
                break;
            std::string caption = lobby_nav_caption(f, s);
            // A classic row stops at its first empty caption, except at a broadcast slot, which
            // draws its own content. The page layout keeps slots without a caption.
            if (!f.page && caption.empty() && !(v == 3 && s == broadcast_slot && broadcast_shown))
                break;
            LobbyNavSlot &slot = out.slots[s];
            slot.shown = 1;
            slot.caption = caption;
            slot.x = x;
            slot.top = row_top;
            slot.bottom = row_bottom;
            if (f.page && s < 2)
                slot.width = N;
            else
                slot.width = slot.marked ? slot.natural : K;
            if (s == broadcast_slot && broadcast_shown) {
                // The button runs from x to 8 pixels before the edge: with the grid at 600 and x
                // at 300 it is 292 wide.
                slot.width = (f.page ? f.user_grid_left : r.right) - 8 - x;
                out.broadcast_slot = s;
            }
            // The painter draws the face from row_top + 5 to row_bottom, so this rectangle
            // surrounds it by 3 pixels on each side and doubles as the outer frame.
            slot.hit = {x - 3, row_top + 2, x + slot.width + 3, row_bottom + 3};
            x += slot.width + O;
        }
        top += 45;
    }
    return out;
}

LobbyNavFace lobby_nav_face(const LobbyNavFacts &f, int slot)
{
    const int v = f.view;
    const int p = f.page;
    bool disabled = false;
    // Disabled is decided before hover and press, so a disabled button does not react to the
    // mouse.
    if (v == 12 && slot == 2 + p && !f.host_rights && f.tourney_list_mode != 2)
        disabled = true;
    if (v == 14 && slot == 1 + p && !f.find_game_on)
        disabled = true;
    if (v == 11 && f.tourney) {
        const bool not_started = f.run_state <= 0;
        if (slot == 2 + p && !f.desk_open && not_started)
            disabled = true;
        if (slot == 1 + p &&
            ((!f.registration_open && not_started) || (f.run_state >= 1 && f.run_state <= 3 && f.money_kind) ||
             (f.run_state == 1 && f.my_state == 2)))
            disabled = true;
    }
    if (disabled)
        return {LOBBY_NAV_FACE_DISABLED, 0};
    // The classic view 9 also keeps the button of the active sort pressed: sort 0 holds slot 1
    // down, and -1 holds slot 0.
    if ((f.hover == slot && f.pressed == slot) || (!p && v == 9 && slot == f.line_list_sort + 1))
        return {LOBBY_NAV_FACE_PRESSED, 0};
    // Only one of the two matches here, for example when the mouse has been dragged off a pressed
    // button.
    if (f.hover == slot || f.pressed == slot)
        return {LOBBY_NAV_FACE_HOVERED, 0};
    if (p && slot == 1)
        return {LOBBY_NAV_FACE_AREA, 0};
    if (v == 0) {
        switch (slot) {
        case 3: return {LOBBY_NAV_FACE_BUTTON, 0};
        case 2: return {LOBBY_NAV_FACE_AREA, 13};
        case 1: return {LOBBY_NAV_FACE_AREA, 15};
        case 0: return {LOBBY_NAV_FACE_AREA, 14};
        // Later home slots take the area after their own number, slot 4 giving area 5; from slot
        // 17 on the area falls back to 0.
        default: return {LOBBY_NAV_FACE_AREA, slot + 1 < 18 ? slot + 1 : 0};
        }
    }
    if (!p && slot == 0 && (v == 13 || v == 14 || v == 15))
        return {LOBBY_NAV_FACE_AREA, 0};
    if (slot == 0) {
        if ((v == 1 && !f.money_room && (f.room == -1 || (f.room >= 100 && f.service_club))) ||
            is_one_of(v, {10, 12, 17}))
            return {LOBBY_NAV_FACE_AREA, 14};
        if (v == 1 && f.money_room)
            return {LOBBY_NAV_FACE_AREA, 17};
        if (is_one_of(v, {2, 4, 6, 7, 9}) || (!p && (v == 3 || v == 16)))
            return {LOBBY_NAV_FACE_AREA, 15};
    }
    return {LOBBY_NAV_FACE_BUTTON, 0};
}

bool lobby_nav_tooltip_slot(const LobbyNavFacts &f, int *slot)
{
    if (!f.page || f.options_popup_open || f.tip_pending)
        return false;
    // A hovered slot wins over a pressed one; with neither, s is negative and there is no tooltip.
    int s = f.hover >= 0 ? f.hover : f.pressed;
    if (s < 0 || s >= LOBBY_NAV_SLOTS || s == 10)
        return false;
    if (slot)
        *slot = s;
    return true;
}

LobbyRect lobby_nav_tooltip_box(const LobbyNavFacts &f, const LobbyRect &hit, int text_width)
{
    const int width = text_width + 10;
    LobbyRect box;
    box.top = (f.view == 4 || f.view == 8) ? hit.top - 30 : f.user_grid_bottom - 25;
    box.bottom = box.top + 20;
    box.left = hit.left + 3; // the slot's x
    box.right = box.left + width;
    const int bar_left = f.user_grid_left - f.vscroll_width;
    // The corrections run in order, each working on the box the previous one left. Here a box
    // starting on the scroll bar moves to its right.
    if (f.list_scrollbar && box.left >= bar_left && box.left <= f.user_grid_left) {
        box.left = f.user_grid_left + 5;
        box.right = box.left + width;
    }
    if (box.right > f.client_right) {
        box.right = f.client_right - 5;
        box.left = box.right - width;
    }
    // A box ending on the scroll bar moves to its left. With the grid at 600 and a bar of 16, a
    // box from 500 to 590 ends inside 584 to 600 and becomes 489 to 579.
    if (f.list_scrollbar && box.right >= bar_left && box.right <= f.user_grid_left) {
        box.right = bar_left - 5;
        box.left = box.right - width;
    }
    // This comes last, so keeping the left edge visible outranks the other limits.
    if (box.left < 0) {
        box.left = 5;
        box.right = box.left + width;
    }
    return box;
}
