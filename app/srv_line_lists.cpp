// The server's line-list messages: each carries one line of a lobby list
// (the type byte is stripped already), or a text beginning with '|' that
// empties the list. The lobby keeps and sorts the lists
// (lobby/lobby_line_lists.h).
#include "app/srv_line_lists.h"

#include "lobby/lobby_line_lists.h"

// CORVANE_LEAST_FORM: only the list lines are kept; the commentary text is not emptied and a line past the 999th is dropped, not parked in a spare slot
SrvStep srv_first_list_lines(SrvFrame &f)
{
    lobby_first_list_take(f.text(), f.length);
    return SRV_NEXT;
}

// CORVANE_LEAST_FORM: only the list lines are kept; a line past the 999th is dropped, not parked in a spare slot
SrvStep srv_second_list_lines(SrvFrame &f)
{
    lobby_second_list_take(f.text(), f.length);
    return SRV_NEXT;
}

// CORVANE_LEAST_FORM: only the broadcast archive's lines are kept; a text beginning with '|' does not empty the commentary, the table-info form (byte 11) sets no table's prepared-deal source, and a line past the 999th is dropped
SrvStep srv_table_info(SrvFrame &f)
{
    if (f.length > 0 && f.text()[0] == 11)
        return SRV_NEXT;
    lobby_broadcast_list_take(f.text(), f.length);
    return SRV_NEXT;
}

// CORVANE_LEAST_FORM: the lecture messages are not read yet: the lecture's texts, its audience and its lecturer stay as the session start left them
SrvStep srv_text_block(SrvFrame &)
{
    return SRV_NEXT;
}
