// The big team display's handling of the broadcast match text as the server
// sends it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/main_window.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

// Catches: a match text longer than the buffer cut to fit (it would end
// mid-board, its boards' places no longer its own) instead of refused, and
// one that fits not kept whole.
TEST(BttMatchText, ATextLongerThanTheBufferIsRefusedWhole)
{
    g_trn_btt_display_on = 0;
    const std::string head = std::string("\x08") + "vg|Cup,Seg,I,1,3,A,0,B,0|";
    const std::string fits = head + "qx|o1|md|3SAKQ,,,|pg||qx|o2|pg||qx|o3|pg||";
    trn_btt_handle_data(fits.c_str());
    EXPECT_EQ(fits.substr(1), std::string(g_tbl_send_buffer));

    std::string huge = head;
    huge.append(100 * 1024, 'x');
    trn_btt_handle_data(huge.c_str());
    EXPECT_EQ('\0', g_tbl_send_buffer[0]) << "kept " << strnlen(g_tbl_send_buffer, 40) << "+ bytes of it";

    std::string exact = head;
    exact.append(TBL_SEND_BUFFER_SIZE + 1 - exact.size(), 'y'); // its text one byte too long
    trn_btt_handle_data(exact.c_str());
    EXPECT_EQ('\0', g_tbl_send_buffer[0]);
    exact.pop_back(); // fits exactly
    trn_btt_handle_data(exact.c_str());
    EXPECT_EQ(exact.size() - 1, strnlen(g_tbl_send_buffer, TBL_SEND_BUFFER_SIZE));
}
