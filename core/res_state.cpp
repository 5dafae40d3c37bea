// Contract and trick count of the deal on the table. See res_state.h.
#include "core/res_state.h"

int g_res_contract_doubling;
int g_res_contract_strain;
int g_res_declarer;
int g_res_ns_tricks;
int g_res_waiting_next_board;

void res_play_state_stub() {}

int res_partner_seat(int seat)
{
    if (seat <= 0)
        return -1;
    return (seat + 1) % 4 + 1;
}
