// The dialogs with which a user enters an event: the registration
// ("TOURNEYREG"), the partnership desk ("PARTDESK") and the desk's payment
// options ("PARTDESKOPTIONS"). All act on trn_entry_dialogs_record().
#pragma once

#include <windows.h>

struct TourneyRecord;
struct TourneyDeskEntry;
struct TourneyPairEntry;

enum {
    TRN_REG_CANCEL = 1276, TRN_REG_REQUEST = 1277, TRN_REG_LIST = 1278, TRN_REG_PARTNER = 1279,
    TRN_REG_GROUP = 1311, TRN_REG_PARTNER_LABEL = 1312, TRN_ENTRY_HELP = 1071,
    TRN_DESK_LIST = 1274, TRN_DESK_ADD = 1275, TRN_DESK_REMOVE = 1276, TRN_DESK_INVITE = 1142,
    TRN_DESK_CHAT = 1143, TRN_DESK_GROUP = 1467, TRN_DESK_CHAT_EDIT = 1469,
    TRN_DESK_LOGGED_IN = 1476, TRN_DESK_PAY_SELF = 1477,
    TRN_DESKOPT_A = 1366, TRN_DESKOPT_B = 1367, TRN_DESKOPT_C = 1368, TRN_DESKOPT_D = 1369,
    TRN_DESKOPT_AMOUNT = 1473, TRN_DESKOPT_CURRENCY = 1474, TRN_DESKOPT_GROUP = 1475,
    TRN_CARD_AREA = 310, // the right part of the list dialogs, where the profile cards go
};

extern HWND g_trn_partdesk_hwnd, g_trn_partdeskoptions_hwnd;
// TOURNEYREG's selected pair: the two users (-1 and -2 none) and names.
extern int g_trn_reg_player, g_trn_reg_partner;
extern char g_trn_reg_player_name[12], g_trn_reg_partner_name[12];
// PARTDESK's selected name, its logged-in user (-1 none) and the names listed.
extern int g_trn_desk_selected_player, g_trn_desk_list_count;
extern char g_trn_desk_selected_name[12];

void trn_refresh_entry_dialogs();
void trn_reg_heading(HWND dialog);
void trn_desk_heading(HWND dialog);
void trn_desk_fill_list(HWND dialog);
void trn_desk_remove_name(const char *name);
void trn_reg_remove_line(const TourneyPairEntry *pair);
// The payment note of the selected desk name below the rectangle, while
// PARTDESK is open for an event with a fee.
void trn_paint_desk_fee_note(HDC dc, const RECT &rect);

// What the tournament messages do to the open dialogs (installed with the
// record effects).
void trn_entry_desk_added(TourneyRecord *tourney, TourneyDeskEntry *entry, int own);
void trn_entry_desk_removed(TourneyRecord *tourney, const char *name);
void trn_entry_pair_added(TourneyRecord *tourney, TourneyPairEntry *pair);
void trn_entry_pair_removed(TourneyRecord *tourney, TourneyPairEntry *pair);

INT_PTR CALLBACK trn_tourneyreg_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK trn_partdesk_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK trn_partdeskoptions_dlgproc(HWND dialog, UINT message, WPARAM wparam,
                                             LPARAM lparam);
