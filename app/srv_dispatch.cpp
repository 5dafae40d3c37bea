// The server-message dispatcher. Every message from the server passes here
// once: the prelude routes upgrade traffic, answers the keep-alive and feeds
// the two collectors; the shared preparation fills the frame; the handler
// chain runs in its fixed order; the end steps show the one deferred box.
// Frame values live in the call, so cache replay and modal boxes may nest.
#include "app/srv_chain.h"
#include "app/srv_users.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"

#include <cstring>

#include "community/chat_services.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/tbl_state.h"
#include "core/upg_version.h"
#include "core/util_safety.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_lobby_actions.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_layout.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"


namespace {

int s_dispatch_depth; // calls of srv_dispatch_message now running

void reset_box(DeferredMessageBox &box)
{
    box.text[0] = 0;
    box.caption[0] = 0;
    box.parent = nullptr;
    box.kind = -1;
}

void hook_upgrade(const char *text, int length)
{
    upg_handle_message(text, length);
}

void hook_echo(const unsigned char *message, int length)
{
    net_send(g_net_connection, message, length, 0);
}

// The movie text now fills with the server's long record, piece by piece:
// from the first piece on it is network text, also for a step the user
// takes before the last piece (the table steps with the loaded source).
void hook_record_begun()
{
    g_lin_text_source = LIN_SOURCE_NETWORK;
    if (g_net_wait_kind == 0)
        net_wait_for_reply(11);
}

void hook_record_refused()
{
    if (g_net_wait_kind == 11) {
        net_release_wait(11);
        char text[SRV_BOX_TEXT_SIZE] = "";
        lang_text("AE103", text, sizeof text);
        srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
    }
}

void hook_clear_card_mark()
{
    g_paint_last_card_mark = 0;
}

// A replaced deal record: after a claim the user's own hand is shown alone
// again, and a kibitzer who follows one seat sees that hand alone.
void hook_reapply_hand_view()
{
    const bool host = lobby_am_host_of_teaching_table() != 0;
    const int own = g_net_own_seat;
    if (g_srv_teaching_view_pending == 1 && tbl_valid_seat(own) && own != g_tbl_kibitz_seat && !host) {
        tbl_toggle_hand_view(own);
        g_tbl_hand_view_changed = 0;
    }
    if (own < 1 && tbl_valid_seat(g_cfg_kibitz_player) && !host) {
        g_tbl_kibitz_seat = g_cfg_kibitz_player;
        tbl_set_all_hands_visible(1);
        tbl_set_hand_visible(g_cfg_kibitz_player, -1);
        g_tbl_hand_view_changed = 0;
    }
}

// The prelude's and the collectors' requests, met by the client.
const SrvPreludeHooks k_prelude_hooks = {
    hook_upgrade, hook_echo, net_release_wait, hook_record_begun,
    hook_record_refused, hook_clear_card_mark, srv_hand_over_block, hook_reapply_hand_view,
};

bool take_message(SrvFrame &frame)
{
    const unsigned char *data = nullptr;
    int length = 0;
    ReceivedMessage *entry = nullptr;
    if (g_srv_message_source == 1) {
        data = (const unsigned char *)g_cache_record;
        length = g_cache_record_length - 1; // the stored record carries its NUL
    } else if (g_srv_message_source == 2) {
        data = (const unsigned char *)g_srv_compose_buffer;
        length = (int)strnlen(g_srv_compose_buffer, sizeof g_srv_compose_buffer - 1) + 1;
    } else {
        entry = net_queue_pop();
        if (entry) {
            data = entry->data;
            length = entry->length;
        }
    }
    if (!data || length < 1) {
        net_queue_free_entry(entry);
        net_log_line("ERROR! sm->data=NULL");
        return false;
    }
    srv_frame_take(frame, data, length);
    net_queue_free_entry(entry);
    return true;
}

int player_at(const SrvFrame &f, int index)
{
    return net_player_bytes_decode((uint8_t)f.byte(index), (uint8_t)f.byte(index + 1));
}

} // namespace

// Shared preparation of the chat and player messages.
SrvStep srv_prepare_players(SrvFrame &f)
{
    if (srv_prepare_user_messages(f) == SRV_RETURN_0)
        return SRV_RETURN_0;
    if ((f.kind == 2 || f.kind == 12 || f.kind == 26) && g_srv_block_count == 0 &&
        g_srv_record_pieces == 0 && f.length >= 3) {
        f.subject = player_at(f, 1);
        f.header_length = 3;
    }
    if (f.kind == 29) {
        if (g_lobby_view != -4 || f.length < 3)
            return SRV_RETURN_0;
        f.partner = player_at(f, 1);
        f.header_length = 3;
    }
    if (f.kind == 12) {
        if (f.length < 5)
            return SRV_RETURN_0;
        f.partner = player_at(f, 3);
        f.header_length += 2;
    }
    return SRV_NEXT;
}

namespace {

// During the initial load list records and table files go to the record
// cache; with a current cache they are not acted on (the replayed copy is).
SrvStep store_in_cache(SrvFrame &f)
{
    if (!g_srv_initial_load || !g_cache_db || g_srv_message_source != 0)
        return SRV_NEXT;
    int *counter = nullptr;
    char letter = 0;
    if ((f.kind == 11 && f.byte(1) != '|' && f.byte(1) != 11) || f.kind == 23) {
        counter = &g_cache_count_d;
        letter = 'D';
    } else if (f.kind == 18) {
        counter = &g_cache_count_f;
        letter = 'F';
    } else if (f.kind == 24) {
        counter = &g_cache_count_c;
        letter = 'C';
    }
    if (!counter)
        return SRV_NEXT;
    (*counter)++;
    char key[16];
    snprintf(key, sizeof key, "%c%i", letter, *counter);
    f.message[(size_t)f.length] = 0;
    cache_store(g_cache_db, key, f.text(), (int)strnlen(f.text(), (size_t)f.length));
    return g_cache_current ? SRV_RETURN_0 : SRV_NEXT;
}

} // namespace

// Preparation of the lists, table files and lessons, the cache, the file
// capture and the header strip.
SrvStep srv_prepare_lists_and_strip(SrvFrame &f)
{
    if ((f.kind == 10 && g_srv_block_count == 0 && g_srv_record_pieces == 0 &&
         g_srv_capture_on == 0) ||
        f.kind == 11 || f.kind == 23)
        f.header_length = 1;
    if (f.kind == 18 || f.kind == 20) {
        f.subject = f.byte(1);
        f.header_length = 2;
    }
    if (f.kind == 14) {
        f.sub_code = f.byte(1);
        f.header_length = 2;
    }
    SrvStep cached = store_in_cache(f);
    if (cached != SRV_NEXT)
        return cached;
    if ((f.kind == 18 && f.subject == 3) || (f.kind == 14 && f.sub_code >= 12)) {
        g_srv_capture_on = 0;
        if (g_srv_capture_flag2 == 1)
            g_srv_capture_flag2 = 0;
    }
    if (g_srv_capture_on == 1 && g_deal_file) {
        f.message[(size_t)f.length] = 0;
        fputs(f.text(), g_deal_file);
        f.kind = 0;
        f.header_length = 0;
    }
    srv_strip_and_collect(f, k_prelude_hooks);
    return SRV_NEXT;
}

SrvStep srv_prepare_tourney_director(SrvFrame &f)
{
    if (srv_is15(f, 'q', 1) || srv_is15(f, 'q', 2))
        f.subject = player_at(f, 3);
    return SRV_NEXT;
}

SrvStep srv_pass(SrvFrame &)
{
    return SRV_NEXT;
}

SrvChainEntry *srv_chain_entry(const char *name)
{
    for (int i = 0; i < g_srv_chain_length; i++)
        if (strcmp(g_srv_chain[i].name, name) == 0)
            return &g_srv_chain[i];
    return nullptr;
}

void srv_defer_message_box(HWND parent, const char *text, const char *caption, int kind)
{
    DeferredMessageBox &box = g_srv_deferred_box;
    util_copy_text(box.text, sizeof box.text, text);
    util_copy_text(box.caption, sizeof box.caption, caption);
    box.parent = parent;
    box.kind = kind;
}

void srv_clear_rejoin()
{
    g_net_rejoin_host = g_net_rejoin_seat = g_net_rejoin_room = g_net_rejoin_table_type = 0;
    g_net_rejoin_host_name[0] = 0;
}

void srv_reset_collectors()
{
    g_srv_block_count = 0;
    g_srv_block_slot = -1;
    g_srv_block_text[0] = 0;
    g_srv_record_pieces = 0;
    g_srv_capture_on = 0;
    g_srv_capture_flag2 = 0;
}

namespace {

// The chosen chat partner left: Yes goes on as a mail to him, No closes
// the chat dialog.
void offer_mail_to_leaver(const DeferredMessageBox &shown, const std::string &name)
{
    int answer = app_message_box(shown.parent, shown.text, shown.caption,
                                 MB_YESNO | MB_ICONQUESTION);
    if (!g_chat_dialog || !IsWindow(g_chat_dialog))
        return;
    if (answer != IDYES) {
        DestroyWindow(g_chat_dialog);
        g_chat_dialog = nullptr;
        return;
    }
    SetDlgItemTextA(g_chat_dialog, 1252, name.c_str());
    SendDlgItemMessageA(g_chat_dialog, 1252, EM_SETREADONLY, TRUE, 0);
    EnableWindow(GetDlgItem(g_chat_dialog, 1206), FALSE);
    char format[SRV_BOX_TEXT_SIZE] = "", caption[200] = "";
    lang_text("AE154", format, sizeof format);
    lang_format1(format, caption, sizeof caption, name.c_str());
    SetWindowTextA(g_chat_dialog, caption);
}

// The end of a login with a seat kept for the user at another table: asked
// whether to go back to it, then joined when the table is still the same.
void offer_reserved_seat()
{
    char format[SRV_BOX_TEXT_SIZE] = "", text[501] = "";
    lang_text("AE130", format, sizeof format);
    lang_format1(format, text, sizeof text, g_net_rejoin_host_name);
    // A tournament table's seat is not offered: the check below refuses it.
    const int host = g_net_rejoin_host;
    const TableRecord *table = host > 0 && host < SRV_PLAYER_COUNT ? g_srv_player_table[host] : nullptr;
    const bool tourney_table = table && table->tourney_id != 0;
    if (tourney_table ||
        app_message_box(g_tbl_main_window, text, "Message", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        if (srv_can_rejoin()) {
            if (g_tbl_main_window)
                KillTimer(g_tbl_main_window, 2);
            g_lobby_list_top_row = 0;
            g_lobby_current_room = g_net_rejoin_room;
            g_lobby_view = 1;
            g_lobby_join_stage = 4;
            lobby_count_shown_tables();
            net_join_table(g_net_rejoin_host, g_net_rejoin_seat);
        } else {
            g_lobby_join_stage = 0;
            char refused[SRV_BOX_TEXT_SIZE] = "";
            lang_text("AE117", refused, sizeof refused);
            app_message_box(g_tbl_main_window, refused, "Message", MB_ICONWARNING);
        }
    }
    srv_clear_rejoin();
}

// Step 10: repaint and the deferred box.
int finish_dispatch(SrvFrame &f)
{
    if (g_srv_initial_load == 1) {
        if (g_srv_user_count % 200 == 0)
            tbl_request_repaint(1);
    } else if (g_lobby_view != 2 && g_lobby_view != 3 && g_lobby_view != 9) {
        tbl_request_repaint_coalesced();
    }
    if (f.text_pane_changed) {
        tbl_request_repaint(1);
        lobby_update_text_scrollbar();
    }
    if (g_srv_ask_explanation) {
        // A player asked the user to explain a call (round x 20 + column).
        const int ask = g_srv_ask_explanation;
        g_srv_ask_explanation = 0;
        if (g_tbl_main_window && IsIconic(g_tbl_main_window))
            ShowWindow(g_tbl_main_window, SW_RESTORE);
        tbl_ask_call_explanation(ask / 20, ask % 20);
    }
    DeferredMessageBox &box = g_srv_deferred_box;
    if (box.kind != -1) {
        if (f.list_changed) {
            lobby_sort_tables();
            f.list_changed = 0;
        }
        UINT style = (UINT)box.kind;
        if (box.kind == 0 || box.kind == 1)
            style |= MB_ICONWARNING;
        else if (box.kind == 3 || box.kind == 4)
            style |= MB_ICONQUESTION;
        // The box may run a modal loop that dispatches nested messages: show
        // a copy and clear the shared record first.
        DeferredMessageBox shown = box;
        reset_box(box);
        if (f.deal_offer_sender != -1) {
            // Another player offered a deal in chat: Yes opens it.
            if (app_message_box(shown.parent, shown.text, shown.caption, style) == IDYES)
                movie_open_offered_deal(f.deal_offer_text.c_str());
        } else if (!f.mail_name.empty()) {
            offer_mail_to_leaver(shown, f.mail_name);
        } else {
            int answer = app_message_box(shown.parent, shown.text, shown.caption, style);
            if (!f.reply_prefix.empty()) {
                std::string reply = f.reply_prefix;
                reply.push_back((char)answer);
                reply += f.reply_tail;
                net_send(g_net_connection, reply.c_str(), (int)reply.size() + 1, 0);
            }
        }
    }
    if (f.login_completed && g_net_rejoin_host != 0)
        offer_reserved_seat();
    return f.list_changed;
}

// The frames' byte buffers kept from one call to the next, one for each
// depth of nested calls, so that a burst of messages does not allocate one
// per message.
struct FrameBuffer {
    SrvFrame &frame;
    std::vector<unsigned char> *kept;

    explicit FrameBuffer(SrvFrame &f) : frame(f), kept(nullptr)
    {
        static std::vector<unsigned char> buffers[4];
        if (s_dispatch_depth >= 1 && s_dispatch_depth <= 4) {
            kept = &buffers[s_dispatch_depth - 1];
            frame.message.swap(*kept);
        }
    }
    ~FrameBuffer()
    {
        if (kept)
            frame.message.swap(*kept);
    }
    FrameBuffer(const FrameBuffer &) = delete;
    FrameBuffer &operator=(const FrameBuffer &) = delete;
};

int dispatch_one()
{
    SrvFrame f;
    FrameBuffer buffer(f);
    if (g_net_online == 0) {
        net_queue_clear();
        return 0;
    }
    if (!take_message(f))
        return 0;
    if (g_net_online != 1)
        return finish_dispatch(f);
    if (!srv_run_prelude(f, k_prelude_hooks))
        return 0;
    for (int i = 0; i < g_srv_chain_length; i++) {
        SrvChainEntry &entry = g_srv_chain[i];
        if (!entry.match(f))
            continue;
        SrvStep step = entry.handler(f);
        if (step == SRV_RETURN_0)
            return 0;
        if (step == SRV_RETURN_1)
            return 1;
        if (step == SRV_TO_END)
            break;
    }
    return finish_dispatch(f);
}

} // namespace

int srv_dispatch_message()
{
    // A nested call (cache replay, a modal box's loop) keeps the outer
    // call's deferred box aside and gives it back when it is done. The
    // outermost call has none to keep (the box is 1.3 KB, and a burst of
    // messages makes thousands of calls).
    const bool nested = s_dispatch_depth > 0;
    DeferredMessageBox outer;
    if (nested)
        outer = g_srv_deferred_box;
    reset_box(g_srv_deferred_box);
    s_dispatch_depth++;
    const int result = dispatch_one();
    s_dispatch_depth--;
    if (nested)
        g_srv_deferred_box = outer;
    else
        reset_box(g_srv_deferred_box);
    return result;
}
