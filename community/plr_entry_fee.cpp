// The entry fee of the user's next table (plr_entry_fee.h).
#include "community/plr_entry_fee.h"

int g_plr_entry_fee;
char g_plr_entry_fee_event[PLR_ENTRY_FEE_CODE_SIZE];
char g_plr_entry_fee_org[PLR_ENTRY_FEE_CODE_SIZE];

// CORVANE_LEAST_FORM: the "ENTRYFEE" dialog of the accounts is not built; no fee is set
void plr_show_entry_fee_dialog(HWND)
{
}
