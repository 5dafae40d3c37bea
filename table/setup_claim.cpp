// The claim count's bounds and the claim dialog's "More" and "Less" buttons.
#include "table/setup_claim.h"

#include <windows.h>

#include "core/srv_request_rules.h"
#include "movie/deal_in_play.h"
#include "table/tbl_claim_dialog.h"
#include "table/tbl_claim_rules.h"
#include "table/tbl_services.h"
#include "trainer/trainer_services.h"

// Recounts the claim through tbl_claim_bounds and stores both results before looking for the
// dialog, so the counts are right even while no dialog is open.
void setup_update_claim_buttons(int clamp)
{
    g_tbl_claim_minimum = 0;
    const ClaimBounds b =
        tbl_claim_bounds(clamp, g_tbl_claim_tricks, g_prob_trick_number, g_prob_trick_position);
    g_prob_tricks_remaining = b.remaining;
    g_tbl_claim_tricks = b.claimed;
    HWND dialog = g_tbl_claim_dialog;
    if (!dialog)
        return;
    // UpdateWindow paints the new count at once instead of waiting for the message queue.
    if (clamp) {
        InvalidateRect(dialog, nullptr, TRUE);
        UpdateWindow(dialog);
    }
    EnableWindow(GetDlgItem(dialog, TBL_CLAIM_LESS), b.less_on);
    EnableWindow(GetDlgItem(dialog, TBL_CLAIM_MORE), b.more_on);
}
