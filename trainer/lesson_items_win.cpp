// Opening the items a lesson links to. See lesson_items_win.h.
#include "trainer/lesson_items_win.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_open.h"
#include "movie/deal_pictures.h"
#include "movie/lin_interp.h"
#include "trainer/book_state.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"
#include "trainer/trainer_world.h"

// Takes the item name left in g_lesson_item_path, checks it, turns it into a path and hands it to
// the media player, the shell, the picture loader, the question box or the document opener.
// Callers set the name and g_lesson_item_play_mode first, then call lesson_open_linked_item, which
// consumes the mode. The same global buffer holds the name on entry and the path during the open.
// Documents named while a movie runs wait in a one-item queue until the posted command arrives.
// System calls pass through an optional table of replacements.
int g_lesson_item_play_mode;
int g_lesson_mci_alias;
int g_lesson_answer_text_allowed;
int g_lesson_item_verdict;

namespace {

// Only the pointer is kept, so the table must stay alive until another one or null is set.
const LessonItemSeam *s_seam;

void mci_send(const char *command)
{
    if (s_seam && s_seam->mci_send) {
        s_seam->mci_send(s_seam->ctx, command, g_tbl_main_window);
        return;
    }
    // The results are not reported: a video that cannot play just does not.
    mciSendStringA(command, nullptr, 0, g_tbl_main_window);
}

void shell_open(const char *path)
{
    if (s_seam && s_seam->shell_open) {
        s_seam->shell_open(s_seam->ctx, g_tbl_main_window, path);
        return;
    }
    ShellExecuteA(g_tbl_main_window, "open", path, nullptr, nullptr, SW_SHOW);
}

int open_document(const char *path, const char *member)
{
    if (s_seam && s_seam->open_document)
        return s_seam->open_document(s_seam->ctx, path, member);
    // The document runs with the trust of the text that named it.
    return g_trainer_world.open_document_at(path, member, lin_loaded_source());
}

void beep()
{
    if (s_seam && s_seam->beep)
        s_seam->beep(s_seam->ctx);
    else
        MessageBeep((UINT)-1);
}

// Cleared at the start of an open and set by lesson_resolve_item_path. resolve_folder reads it, so
// the containment check must come after resolving.
bool s_content_item_path;    // the lobby's content item put the path into "temp"

// The folder the item was resolved against, for the containment check.
void resolve_folder(char *out, size_t size)
{
    // These choices must match the ones made when the path was built. If they differ, stays_inside
    // compares the path with the wrong folder and refuses a valid item.
    out[0] = 0;
    if (s_content_item_path || (g_net_online == 1 && (g_lobby_view == 0 || g_lobby_view == 4)))
        util_copy_text(out, size, "temp");
    else if (g_lobby_problem_active == 1)
        snprintf(out, size, "hands\\%s", g_book_code);
    else
        lesson_document_folder(g_tbl_current_file, out, size);
}

// The resolved path stays in its folder, also as the system resolves both.
bool stays_inside(const char *path)
{
    // The path is checked twice: first as text against the folder it was built from, then with
    // both sides expanded to full paths, since the system may read a name differently from its
    // spelling.
    char folder[MAX_PATH * 2];
    resolve_folder(folder, sizeof folder);
    if (!lesson_item_path_inside(folder, path))
        return false;
    char full_folder[MAX_PATH], full_path[MAX_PATH];
    // An empty folder stands for the working folder, which GetFullPathNameA can expand only when
    // it is spelled ".".
    DWORD nf = GetFullPathNameA(folder[0] ? folder : ".", sizeof full_folder, full_folder, nullptr);
    DWORD np = GetFullPathNameA(path, sizeof full_path, full_path, nullptr);
    // The call returns 0 on failure and the needed size when the buffer is too small. Either way
    // the buffer holds no usable path, so the item is refused.
    if (nf == 0 || nf >= sizeof full_folder || np == 0 || np >= sizeof full_path)
        return false;
    size_t n = strlen(full_folder);
    // A drive root keeps its backslash when expanded. Dropping it lets one comparison serve both
    // cases: "C:\" is compared as "C:", and the next character of the path must be the backslash.
    if (n > 0 && full_folder[n - 1] == '\\')
        n--;
    // Letter case is ignored, and a second backslash after the folder would mean a subfolder,
    // which is refused.
    return _strnicmp(full_path, full_folder, n) == 0 && full_path[n] == '\\'
           && !strchr(full_path + n + 1, '\\');
}

// Reopens the current question (an item ending in .BOX).
void reopen_question()
{
    // The window and the kind of the pending question are read before anything is destroyed. A
    // kind of -1 means that no box was open, so the comparison below cannot take it for a pending
    // question.
    const bool had_box = g_lesson_question_hwnd != nullptr;
    const int kind_before = had_box ? lesson_current_kind() : -1;
    // A negative index means that no question was raised, so there is nothing to show again and an
    // old box is just removed.
    if (g_lesson_last_question < 0) {
        if (had_box && g_lesson_host->destroy_question_box)
            g_lesson_host->destroy_question_box(g_lesson_host->ctx);
        return;
    }
    g_lesson_question_seat = g_prob_seat_on_turn;
    if (kind_before == g_lesson_question_kinds[0])
        return;     // the same question is pending: the box keeps its state
    if (g_tbl_replaying == 1)
        return;     // replaying to a target: the question comes when it is reached
    if (g_lesson_host->destroy_question_box)
        g_lesson_host->destroy_question_box(g_lesson_host->ctx);
    g_lesson_question_seat = g_prob_seat_on_turn;   // the old box's end cleared it
    lesson_clear_answer_input();
    g_tbl_question_shown = 1;
    // State 0 unlocks the question, so one that was already answered can be answered again.
    lesson_set_answer_state(0);
    const int kind = g_lesson_question_kinds[0];
    // The points are counted anew and a new offset is drawn, so the five numbers offered may
    // differ from those shown before.
    if (kind == LESSON_KIND_POINTS)
        lesson_count_points_to_offer();
    if (kind == LESSON_KIND_BID && g_lesson_host->open_bidding_box)
        g_lesson_host->open_bidding_box(g_lesson_host->ctx);
    if (g_lesson_host->create_question_box)
        g_lesson_host->create_question_box(g_lesson_host->ctx);
}

// Opens another document named by the link; 1 always (nothing to report).
void open_linked_document(const char *name)
{
    // Both positions are read before the open, which may load another document and change them.
    // The return step is stored even if the open fails, while the return file and position are
    // stored only after a successful open in document mode 1.
    const int step = g_prob_current_text_step;
    const int position = g_lin_step_count;
    g_book_return_step = step;
    g_deal_open_command = LESSON_ITEM_COMMAND;     // the opener knows the open comes from a link
    const int opened = open_document(g_lesson_item_path, name);
    // Cleared right after the call, so that a later open from elsewhere is not taken for a link.
    g_deal_open_command = 0;
    if (!opened) {
        beep();
        return;
    }
    if (g_trainer_document_mode == 1) {
        util_copy_text(g_lesson_return_file, sizeof g_lesson_return_file, name);
        g_book_return_position = position;
        if (g_tbl_main_window)
            g_trainer_world.text_nav_changed();
    }
    g_lesson_answer_text_allowed = 0;
}

} // namespace

void lesson_set_item_seam(const LessonItemSeam *seam)
{
    s_seam = seam;
}

void lesson_resolve_item_path(int command)
{
    if (command != LESSON_ITEM_COMMAND)
        return;
    // A nonzero answer means that the path is already in place, so the name must not be joined to
    // a folder a second time.
    s_content_item_path = g_trainer_world.item_in_content_page() != 0;
    if (s_content_item_path)
        return;
    // The name is copied because lesson_item_path_for clears its output before it reads the name,
    // and here the output is the buffer the name came from.
    char name[LESSON_ITEM_PATH_SIZE];
    util_copy_text(name, sizeof name, g_lesson_item_path);
    LessonItemPlace place;
    place.online_home = 0;
    place.book_problem = g_lobby_problem_active == 1;
    place.book_code = g_book_code;
    place.current_file = g_tbl_current_file;
    // The result is not tested here. A failure leaves the buffer empty, and
    // lesson_open_linked_item looks for that.
    lesson_item_path_for(place, name, g_lesson_item_path, sizeof g_lesson_item_path);
}

// CORVANE_LEAST_FORM: the answer-text command 3007 and the document variants 3013 and 3014 are not built (no caller passes them); a sound item plays nothing
int lesson_open_linked_item(int command)
{
    if (command != LESSON_ITEM_COMMAND)
        return 1;
    const int mode = g_lesson_item_play_mode;
    // The mode is reset before any check, so a refused video cannot leave its mode behind for the
    // next link.
    g_lesson_item_play_mode = LESSON_PLAY_BY_EXTENSION;
    // This copy outlives the resolving: it is used for the log, as the member name for the opener
    // and to restore the global buffer.
    char name[LESSON_ITEM_PATH_SIZE];
    util_copy_text(name, sizeof name, g_lesson_item_path);

    // The online branch below does not call the resolver, so a flag left over from an earlier item
    // has to be cleared here.
    s_content_item_path = false;
    // Text from any source other than the local one is held to the stricter network rule.
    int verdict = lesson_item_name_allowed(name, mode, g_lin_text_source != LIN_SOURCE_LOCAL);
    if (verdict == LESSON_ITEM_OK) {
        if (g_net_online == 1 && (g_lobby_view == 0 || g_lobby_view == 4)) {
            if (!util_join_file_name(g_lesson_item_path, sizeof g_lesson_item_path, "temp", name))
                verdict = LESSON_ITEM_REFUSED_PATH;
        } else {
            lesson_resolve_item_path(command);
            if (!g_lesson_item_path[0])
                verdict = LESSON_ITEM_REFUSED_PATH;
        }
    }
    if (verdict == LESSON_ITEM_OK && !stays_inside(g_lesson_item_path))
        verdict = LESSON_ITEM_REFUSED_PATH;
    LessonMciCommands mci;
    // The commands are built before the verdict is stored, so a path that cannot be quoted is
    // refused before the previous video is stopped.
    if (verdict == LESSON_ITEM_OK && mode == LESSON_PLAY_VIDEO && !lesson_mci_commands(g_lesson_mci_alias, g_lesson_item_path, &mci))
        verdict = LESSON_ITEM_REFUSED_QUOTE;
    g_lesson_item_verdict = verdict;
    if (verdict != LESSON_ITEM_OK) {
        DBG_WRITE(0, "LESSON", "Linked item %s not opened: %s", name, lesson_item_refusal_text(verdict));
        util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, name);
        return 1;
    }

    if (mode == LESSON_PLAY_VIDEO) {
        // The previous video is stopped and closed before the next one opens. With alias 3 the
        // order is stop mpeg3, close mpeg3, open as mpeg4, play mpeg4.
        if (mci.stop[0]) {
            mci_send(mci.stop);
            mci_send(mci.close);
        }
        g_lesson_mci_alias = mci.alias;
        mci_send(mci.open);
        mci_send(mci.play);
        return 0;
    }
    if (mode == LESSON_PLAY_SHELL) {
        shell_open(g_lesson_item_path);
        return 0;
    }

    util_copy_text(g_deal_file_name, sizeof g_deal_file_name, name);
    switch (lesson_item_kind(g_lesson_item_path)) {
    case LESSON_ITEM_PICTURE:
        deal_load_bitmap(g_tbl_main_window);
        break;
    case LESSON_ITEM_SOUND:
        g_prob_pending_clip = -1;   // the clip hook plays nothing
        break;
    case LESSON_ITEM_QUESTION:
        reopen_question();
        break;
    default:
        open_linked_document(name);
        break;
    }
    util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, name);
    return 1;
}

// Holds one name, with "" for none. A second name queued before the command is handled replaces
// the first.
static char s_queued_item[LESSON_ITEM_PATH_SIZE];

// The name is checked now, while the source of the running text is still known, and again by
// lesson_open_linked_item when the queued command is handled.
void lesson_queue_linked_item(const char *name)
{
    if (!g_tbl_main_window || lesson_item_kind(name) != LESSON_ITEM_DOCUMENT) {
        util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, name);
        g_lesson_item_play_mode = LESSON_PLAY_BY_EXTENSION;
        lesson_open_linked_item(LESSON_ITEM_COMMAND);
        return;
    }
    const int verdict = lesson_item_name_allowed(name, LESSON_PLAY_BY_EXTENSION, g_lin_text_source != LIN_SOURCE_LOCAL);
    g_lesson_item_verdict = verdict;
    if (verdict != LESSON_ITEM_OK) {
        DBG_WRITE(0, "LESSON", "Linked item %s not opened: %s", name, lesson_item_refusal_text(verdict));
        return;
    }
    util_copy_text(s_queued_item, sizeof s_queued_item, name);
    PostMessageA(g_tbl_main_window, WM_COMMAND, (WPARAM)LESSON_ITEM_COMMAND, 0);
}

void lesson_open_queued_item()
{
    // Two names queued in a row post two commands but leave one name, so the second command finds
    // nothing and returns.
    if (!s_queued_item[0])
        return;
    util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, s_queued_item);
    // Emptied before the open, so that a name queued while the document opens is not wiped
    // afterwards.
    s_queued_item[0] = 0;
    g_lesson_item_play_mode = LESSON_PLAY_BY_EXTENSION;
    lesson_open_linked_item(LESSON_ITEM_COMMAND);
}

// The clip goes through the same checks as a link, so one named by server text is refused: the
// network rule allows no video.
void lesson_open_clip(const char *item)
{
    util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, item);
    g_lesson_item_play_mode = LESSON_PLAY_VIDEO;
    lesson_open_linked_item(LESSON_ITEM_COMMAND);
    g_lesson_item_play_mode = LESSON_PLAY_BY_EXTENSION;
}
