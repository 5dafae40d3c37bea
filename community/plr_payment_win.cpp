// The card payment: the server's payment messages (the offer opens the
// "CREDITCARD" dialog, wait texts, the end of the wait, the result, the
// paid join's outcome) and the dialog that checks the card fields, sends
// the scrambled payment text and waits for the server.
//
// Card data go only into MSG_PAYMENT_SUBMIT: never into a log, and the
// card number, verification number and expiry fields are wiped once sent,
// with every copy of them.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "community/chat_services.h"
#include "community/plr_dialog_text_win.h"
#include "community/plr_account.h"
#include "community/plr_payment_rules.h"
#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_services.h"

// Runs a card payment between the server's messages and the dialog. An offer is stored in the
// globals and opens the dialog, which closes a wait in progress and remembers its kind. OK checks
// the fields, sends the scrambled text and starts a payment wait, with the dialog still open
// behind it. The result then either closes the dialog and resumes the earlier wait or shows the
// refusal. A join in progress is set aside when the wait ends and comes back with sub-code 11.
PaymentOffer g_plr_payment_offer;
// Kind of the wait that the dialog interrupted, 0 for none; an accepted payment starts that wait
// again.
int g_plr_payment_dialog_kind;
// First character of the result's second field, 0 when that is empty; 'Y' or 'y' means accepted.
char g_plr_payment_result;
char g_plr_payment_result_text[PLR_PAYMENT_RESULT_SIZE];
// The join globals as they were when sub-code 6 or 7 ended the wait; sub-code 11 puts them back.
JoinState g_plr_saved_join;

namespace {

// A join was set aside at the end of a wait and waits for sub-code 11.
bool g_join_set_aside;

// WAIT_PAYMENT is not a control but the wait kind used while the server's answer to a payment is
// due.
enum {
    ID_NUMBER = 1320, ID_MONTH = 1317, ID_YEAR = 1318, ID_CVV_LABEL = 1324, ID_CVV = 1325,
    ID_FIRST = 1326, ID_SURNAME = 1335, ID_ADDRESS1 = 1327, ID_ADDRESS2 = 1337, ID_ADDRESS3 = 1339,
    ID_STATE = 1341, ID_POSTAL = 1343, ID_COUNTRY = 1383, ID_PHONE = 1328, ID_EMAIL_LABEL = 1333,
    ID_EMAIL = 1329, ID_OFFER_TEXT = 1334, ID_HELP = 1071, WAIT_PAYMENT = 121,
};

struct FieldLimit {
    int id, limit;
};
// Used twice: to limit typing in init_dialog and to size the reads in plr_submit_payment. An edit
// read there but missing here gets the limit 0. The country is not listed because it comes from a
// drop-down list.
const FieldLimit k_limits[] = {
    {ID_NUMBER, 16}, {ID_MONTH, 2},     {ID_YEAR, 2},       {ID_CVV, 4},        {ID_FIRST, 50},
    {ID_SURNAME, 50}, {ID_ADDRESS1, 100}, {ID_ADDRESS2, 100}, {ID_ADDRESS3, 100}, {ID_STATE, 30},
    {ID_POSTAL, 20}, {ID_PHONE, 50},    {ID_EMAIL, 100},
};

// A position past the end of the flags counts as not refused, so short or empty flags leave a
// field asked for. With "YN" position 0 gives false and position 1 true.
bool flag_no(const char *flags, int at)
{
    return (int)strnlen(flags, PLR_PAYMENT_FLAGS_SIZE) > at && (flags[at] == 'N' || flags[at] == 'n');
}

// The handle alone is not enough, since it may outlive its window.
bool wait_open()
{
    return g_net_wait_window && IsWindow(g_net_wait_window);
}

void close_wait()
{
    if (g_net_wait_kind != 0)
        net_release_wait(g_net_wait_kind);
}

void copy_field(char *out, size_t size, const std::string &field)
{
    util_copy_text(out, size, field.c_str());
}

// An edit's text, at most limit characters (a longer text, which only a
// program can put there, is read as limit + 1 characters so a check sees
// it is too long).
void read_field(HWND dialog, int id, int limit, std::string *out)
{
    std::vector<char> text(static_cast<size_t>(limit) + 2, 0);
    GetDlgItemTextA(dialog, id, text.data(), limit + 2);
    *out = text.data();
    util_wipe(text.data(), text.size());
}

// The text is replaced by as many 'x' as it holds before it is emptied. The cover buffer takes up
// to 199 characters; a longer text is just emptied.
void wipe_edit(HWND dialog, int id)
{
    HWND edit = GetDlgItem(dialog, id);
    if (!edit)
        return;
    const int n = GetWindowTextLengthA(edit);
    if (n > 0 && n < 200) {
        char cover[200];
        memset(cover, 'x', static_cast<size_t>(n));
        cover[n] = 0;
        SetWindowTextA(edit, cover);
    }
    SetWindowTextA(edit, "");
}

void wipe_card_edits(HWND dialog)
{
    for (int id : {ID_NUMBER, ID_CVV, ID_MONTH, ID_YEAR})
        wipe_edit(dialog, id);
}

void warn(HWND dialog, const char *key)
{
    char text[1000] = "";
    lang_text(key, text, sizeof text);
    app_message_box(dialog, text, "Message", MB_OK | MB_ICONWARNING);
}

// Seat 0 and -1 in the other fields stand for no pending join. A join that is to come back must be
// saved before this call.
void clear_pending_join()
{
    g_net_pending_seat = 0;
    g_net_permission_host = g_net_permission_seat = g_net_join_host = g_net_pending_view = -1;
}

// Reads the stored offer, so its text and flags must be set before the dialog opens.
void init_dialog(HWND dialog)
{
    g_plr_payment_dialog = dialog;
    app_centre_on_owner(dialog);
    SetDlgItemTextA(dialog, ID_OFFER_TEXT, g_plr_payment_offer.text);
    if (g_paint_font_small)
        SendDlgItemMessageA(dialog, ID_OFFER_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(g_paint_font_small), TRUE);
    for (const FieldLimit &l : k_limits)
        SendDlgItemMessageA(dialog, l.id, EM_LIMITTEXT, static_cast<WPARAM>(l.limit), 0);
    HWND countries = GetDlgItem(dialog, ID_COUNTRY);
    // The last country name and "Private" are left out. An index in this list is therefore not an
    // index into g_cfg_country_names, and plr_submit_payment takes the chosen name as text.
    for (int i = 0; i < g_cfg_country_count - 1; ++i) {
        if (strcmp(g_cfg_country_names[i], "Private") != 0)
            SendMessageA(countries, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g_cfg_country_names[i]));
    }
    // Flag 0 governs the verification number and flag 1 the e-mail. plr_submit_payment reads the
    // same two flags, so a hidden field is neither checked nor sent with content.
    if (flag_no(g_plr_payment_offer.flags, 0)) {
        ShowWindow(GetDlgItem(dialog, ID_CVV_LABEL), SW_HIDE);
        ShowWindow(GetDlgItem(dialog, ID_CVV), SW_HIDE);
    }
    if (flag_no(g_plr_payment_offer.flags, 1)) {
        ShowWindow(GetDlgItem(dialog, ID_EMAIL_LABEL), SW_HIDE);
        ShowWindow(GetDlgItem(dialog, ID_EMAIL), SW_HIDE);
    }
    const struct {
        int id;
        const char *key;
    } keys[] = {
        {0, "AB120"},     {1319, "AB137"}, {1321, "AB121"}, {1322, "AB122"}, {1323, "AB123"},
        {1324, "AB124"},  {1330, "AB125"}, {1336, "AB126"}, {1331, "AB127"}, {1338, "AB128"},
        {1340, "AB129"},  {1342, "AB130"}, {1344, "AB131"}, {1345, "AB132"}, {1332, "AB133"},
        {1333, "AB134"},  {IDOK, "AB135"}, {IDCANCEL, "AB136"}, {ID_HELP, "A0005"},
    };
    for (const auto &k : keys)
        plr_set_key_text(dialog, k.id, k.key);
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    // Set again after app_set_dialog_font, so the offer text ends up with the small font whatever
    // that call did to it.
    if (g_paint_font_small)
        SendDlgItemMessageA(dialog, ID_OFFER_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(g_paint_font_small), TRUE);
}

// The main window stays disabled while a wait or the g_plr_vrxdollars_dialog window is still open,
// because input must go there first.
void destroy_dialog()
{
    g_plr_payment_dialog = nullptr;
    if (!wait_open() && !g_plr_vrxdollars_dialog && g_tbl_main_window)
        EnableWindow(g_tbl_main_window, TRUE);
    if (g_net_tagged_join_count != 0)
        clear_pending_join();
}

void send_text(const std::string &m)
{
    net_send(g_net_connection, m.data(), static_cast<int>(m.size()), 0);
}

} // namespace

// Collects the fields, checks them, then builds, scrambles and sends the text. A failed check
// returns early with the edits still filled, so the user can correct them; the destructor of f
// wipes what was read.
void plr_submit_payment(HWND dialog)
{
    PlrCardFields f;
    f.ask_cvv = !flag_no(g_plr_payment_offer.flags, 0);
    f.ask_email = !flag_no(g_plr_payment_offer.flags, 1);
    const struct {
        int id;
        std::string *field;
    } reads[] = {
        {ID_NUMBER, &f.number},   {ID_CVV, &f.cvv},           {ID_MONTH, &f.month},
        {ID_YEAR, &f.year},       {ID_FIRST, &f.first_name},  {ID_SURNAME, &f.surname},
        {ID_ADDRESS1, &f.address1}, {ID_ADDRESS2, &f.address2}, {ID_ADDRESS3, &f.address3},
        {ID_STATE, &f.state},     {ID_POSTAL, &f.postal},     {ID_PHONE, &f.phone},
        {ID_EMAIL, &f.email},
    };
    for (const auto &r : reads) {
        int limit = 0;
        for (const FieldLimit &l : k_limits)
            limit = l.id == r.id ? l.limit : limit;
        // A card number edit has limit 16 but may yield 17 characters, which plr_card_check then
        // refuses. The other fields are cut to their limit below.
        read_field(dialog, r.id, limit, r.field);
        // Fields other than the card's are taken up to their limit.
        if (r.id != ID_NUMBER && r.id != ID_MONTH && r.id != ID_YEAR && r.id != ID_CVV &&
            r.field->size() > static_cast<size_t>(limit))
            r.field->resize(static_cast<size_t>(limit));
    }
    if (!f.ask_cvv)
        f.cvv.clear();
    if (!f.ask_email)
        f.email.clear();
    const LRESULT country = SendDlgItemMessageA(dialog, ID_COUNTRY, CB_GETCURSEL, 0, 0);
    // With no country chosen the index is negative and the field stays empty, which the check
    // reports as "AE146".
    if (country >= 0) {
        char name[CFG_COUNTRY_NAME_SIZE + 1] = "";
        // CB_GETLBTEXT takes no buffer size, so the length is asked for first. A name that is too
        // long leaves the country empty.
        if (SendDlgItemMessageA(dialog, ID_COUNTRY, CB_GETLBTEXTLEN, country, 0) < CFG_COUNTRY_NAME_SIZE) {
            SendDlgItemMessageA(dialog, ID_COUNTRY, CB_GETLBTEXT, country, reinterpret_cast<LPARAM>(name));
            f.country = name;
        }
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The expiry is judged by the local date of this machine.
    if (const char *failed = plr_card_check(f, now.wYear, now.wMonth)) {
        warn(dialog, failed);
        return;
    }
    std::string text = plr_payment_text(g_plr_payment_offer.transaction, f);
    // Worst case: each character becomes two bytes, plus the NUL.
    std::vector<char> scrambled(text.size() * 2 + 1, 0);
    const int done = lobby_scramble_text(g_net_machine_id, g_net_own_player, text.c_str(), scrambled.data());
    // Done before the result is looked at, so the plain text is overwritten on failure too.
    util_wipe(&text[0], text.size());
    f.wipe();
    // Scrambling fails when the machine key is empty or the text has 10,000 characters or more.
    // Nothing has been sent at this point.
    if (done != 0) {
        util_wipe(scrambled.data(), scrambled.size());
        warn(dialog, "PY003");
        return;
    }
    std::string message = plr_payment_submit_message(scrambled.data());
    util_wipe(scrambled.data(), scrambled.size());
    send_text(message);
    util_wipe(&message[0], message.size());
    // After a refusal the user must type the card number, verification number and expiry again;
    // name and address stay.
    wipe_card_edits(dialog);
    net_wait_for_reply(WAIT_PAYMENT);
}

// The cancel message names the transaction, so it uses the stored offer. The card edits are
// emptied while the dialog's controls still exist.
void plr_cancel_payment(HWND dialog)
{
    // The session's end closes the dialog too: with the link gone there is
    // no one to tell (a send would end the session once more).
    if (g_net_online == 1 && g_net_connection > 0)
        send_text(plr_payment_cancel_message(g_plr_payment_offer.transaction));
    wipe_card_edits(dialog);
    EndDialog(dialog, IDCANCEL);
    app_update_chapter_buttons();
}

void plr_payment_command(HWND dialog, int id)
{
    switch (id) {
    case IDOK: plr_submit_payment(dialog); return;
    case IDCANCEL: plr_cancel_payment(dialog); return;
    case ID_HELP: {
        char url[CFG_HELP_SITE_SIZE + 64];
        snprintf(url, sizeof url, "%s/help/%d/creditcard.html", g_cfg_help_site, g_app_help_language);
        app_shell_open_url(dialog, url);
        return;
    }
    default: return;
    }
}

// WM_PAINT is reported as handled, so the default handling does not validate the window:
// plr_paint_dollar has to begin and end the paint itself.
INT_PTR CALLBACK plr_payment_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_dialog(dialog); return TRUE;
    case WM_PAINT: plr_paint_dollar(dialog, 5, 5); return TRUE;
    case WM_COMMAND: plr_payment_command(dialog, LOWORD(wparam)); return TRUE;
    case WM_DESTROY: destroy_dialog(); return FALSE;
    default: return FALSE;
    }
}

void plr_show_payment_dialog()
{
    if (g_plr_payment_dialog && IsWindow(g_plr_payment_dialog))
        return; // one payment at a time: the open dialog keeps its offer
    g_plr_payment_dialog_kind = 0;
    if (wait_open()) {
        // The kind is noted before the wait is released and is resumed if the payment is accepted.
        g_plr_payment_dialog_kind = g_net_wait_kind;
        close_wait();
    }
    // The later tests win: the g_plr_vrxdollars_dialog window comes before the tourney
    // registration, and that before the main window.
    HWND owner = g_tbl_main_window;
    if (g_trn_tourneyreg_hwnd)
        owner = g_trn_tourneyreg_hwnd;
    if (g_plr_vrxdollars_dialog)
        owner = g_plr_vrxdollars_dialog;
    app_dialog_box(GetModuleHandleA(nullptr), "CREDITCARD", owner, plr_payment_dlgproc, 0);
}

// Byte 2 is the sub-code: 4 an offer, 5 new wait texts, 6 the end of the wait, 7 the result, 11
// the outcome of the paid join. Sub-code 7 first ends the wait like 6 and then goes on to the
// result; other codes do nothing. A message shorter than three bytes is ignored.
void plr_handle_payment_message(const char *text)
{
    if (!text || strnlen(text, 3) < 3)
        return;
    const int sub = static_cast<unsigned char>(text[2]);
    if (sub == 4) {
        // The limit is larger than the transaction and flags buffers, so an overlong value shows
        // its length instead of being cut to fit unnoticed. The stored transaction holds at most
        // 199 characters and the NUL.
        const std::vector<std::string> f = plr_payment_fields(text, 4, PLR_PAYMENT_TEXT_SIZE);
        if (f[0].size() >= PLR_PAYMENT_TRANSACTION_SIZE || f[2].size() >= PLR_PAYMENT_FLAGS_SIZE ||
            strnlen(text, PLR_PAYMENT_SCAN_MAX) >= PLR_PAYMENT_SCAN_MAX) {
            // A transaction cut short would not be the server's: no
            // payment can be made on it.
            net_log_line("Payment offer refused: longer than its fields.");
            char words[1000] = "";
            lang_text("PY003", words, sizeof words);
            srv_defer_message_box(g_tbl_main_window, words, "Message", MB_ICONWARNING);
            return;
        }
        copy_field(g_plr_payment_offer.transaction, sizeof g_plr_payment_offer.transaction, f[0]);
        g_plr_payment_offer.field2 = f[1];
        copy_field(g_plr_payment_offer.flags, sizeof g_plr_payment_offer.flags, f[2]);
        copy_field(g_plr_payment_offer.text, sizeof g_plr_payment_offer.text, f[3]);
        plr_show_payment_dialog();
        return;
    }
    if (sub == 5) {
        int kind = -1;
        // An open wait is closed, the new texts are stored, and a wait of the same kind is
        // started, so it begins with the texts in place. With no wait open they are just stored.
        if (wait_open()) {
            kind = g_net_wait_kind;
            close_wait();
        }
        const std::vector<std::string> f = plr_payment_fields(text, 3, PLR_PAYMENT_WAIT_FIELD_MAX + 1);
        g_net_wait_override_flag = f[1].empty() ? 0 : f[1][0];
        util_copy_text(g_net_wait_override, sizeof g_net_wait_override, f[2].c_str());
        if (kind > 0)
            net_wait_for_reply(kind);
        return;
    }
    if ((sub == 6 || sub == 7) && wait_open()) {
        // Enabled before the wait goes, because a disabled window cannot take the activation.
        EnableWindow(g_plr_payment_dialog ? g_plr_payment_dialog : g_tbl_main_window, TRUE);
        if (g_net_tagged_join_count != 0) {
            // Saved before clear_pending_join resets these globals and before close_wait releases
            // the wait whose kind is kept. The values must follow the order of JoinState's
            // members.
            g_plr_saved_join = {g_net_permission_host, g_net_permission_seat, g_net_join_host,
                                g_net_pending_view,    g_net_wait_kind,       g_net_pending_seat};
            g_join_set_aside = true;
            clear_pending_join();
        }
        close_wait();
    }
    if (sub == 11) {
        // Only a join that was set aside comes back: without one there is
        // nothing of the user's to restore.
        if (strnlen(text, 4) >= 4 && text[3] == 1 && g_join_set_aside) {
            // Cleared first, so a second sub-code 11 cannot restore the same join again.
            g_join_set_aside = false;
            const JoinState &s = g_plr_saved_join;
            g_net_permission_host = s.permission_host;
            g_net_permission_seat = s.permission_seat;
            g_net_join_host = s.join_host;
            g_net_pending_view = s.pending_view;
            g_net_wait_kind = s.wait_kind;
            g_net_pending_seat = s.pending_seat;
        } else if (g_net_tagged_join_count > 0) {
            --g_net_tagged_join_count;
        }
        return;
    }
    if (sub != 7)
        return;
    const std::vector<std::string> f = plr_payment_fields(text, 4, PLR_PAYMENT_RESULT_SIZE);
    // Taken over on a refusal too, so another try from the open dialog is sent under the
    // transaction named here.
    copy_field(g_plr_payment_offer.transaction, sizeof g_plr_payment_offer.transaction, f[0]);
    g_plr_payment_result = f[1].empty() ? 0 : f[1][0];
    copy_field(g_plr_payment_result_text, sizeof g_plr_payment_result_text, f[3]);
    // The texts from sub-code 5 end with the payment, so a wait started below does not begin with
    // them.
    g_net_wait_override[0] = 0;
    g_net_wait_override_flag = 0;
    if (g_plr_payment_result == 'Y' || g_plr_payment_result == 'y') {
        if (g_plr_payment_dialog && IsWindow(g_plr_payment_dialog))
            EndDialog(g_plr_payment_dialog, IDOK);
        // EndDialog merely marks the dialog to close and WM_DESTROY comes later. Clearing the
        // handle here makes the code that follows treat it as gone at once.
        g_plr_payment_dialog = nullptr;
        if (g_plr_payment_dialog_kind != 0)
            net_wait_for_reply(g_plr_payment_dialog_kind);
        // Sub-code 11 copies this into g_net_wait_kind, so a restored join carries the kind of the
        // resumed wait instead of the payment wait's.
        g_plr_saved_join.wait_kind = g_plr_payment_dialog_kind;
        g_plr_payment_dialog_kind = 0;
        return;
    }
    char caption[200] = "";
    lang_text("AE147", caption, sizeof caption);
    // On a refusal the dialog, if open, stays so and owns the box, so the user can correct the
    // fields and send again.
    srv_defer_message_box(g_plr_payment_dialog ? g_plr_payment_dialog : g_tbl_main_window,
                          g_plr_payment_result_text, caption, MB_ICONWARNING);
}
