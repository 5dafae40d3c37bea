// The rules that enable, grey and show the toolbar's buttons after a build.
#include "table/tbl_toolbar.h"

#include <commctrl.h>

#include "table/tbl_main.h"

// CORVANE_LEAST_FORM: the viewer's buttons are not built; nothing to enable
void tbl_enable_viewer_buttons() {}
// CORVANE_LEAST_FORM: the viewer's buttons are not built; nothing to grey
void tbl_grey_viewer_buttons() {}
// CORVANE_LEAST_FORM: the card-style button's state does not follow the setting yet
void tbl_update_card_style_button() {}
// CORVANE_LEAST_FORM: the claim button's state does not follow the play yet
void tbl_update_claim_button() {}
// CORVANE_LEAST_FORM: the leave button's state does not follow the table yet
void tbl_update_leave_button() {}
// CORVANE_LEAST_FORM: the redeal button's state does not follow the table yet
void tbl_update_redeal_button() {}
// CORVANE_LEAST_FORM: the robot button's state does not follow the seats yet
void tbl_update_robot_button() {}
// CORVANE_LEAST_FORM: the robot-finish button's state does not follow the play yet
void tbl_update_robot_finish_button() {}
// CORVANE_LEAST_FORM: the table buttons' state does not follow the table yet
void tbl_update_table_buttons() {}
// CORVANE_LEAST_FORM: the undo button's state does not follow the play yet
void tbl_update_undo_button() {}
// CORVANE_LEAST_FORM: the movie-window button's state does not follow the table yet
void tbl_update_movie_button() {}
// CORVANE_LEAST_FORM: the big-deal button's state does not follow the table yet
void tbl_update_bigdeal_table_button() {}
// CORVANE_LEAST_FORM: the match buttons are not greyed yet
void tbl_grey_match_buttons() {}
// CORVANE_LEAST_FORM: the match buttons' state does not follow the match yet
void tbl_update_match_buttons() {}
// CORVANE_LEAST_FORM: the board buttons' state does not follow the board yet
void tbl_update_board_buttons() {}
// CORVANE_LEAST_FORM: the offline big-deal button's state does not follow the view yet
void tbl_update_bigdeal_button() {}
// CORVANE_LEAST_FORM: the display buttons' state does not follow the view yet
void tbl_update_display_buttons() {}
// CORVANE_LEAST_FORM: the contents buttons' state does not follow the page yet
void tbl_update_contents_buttons() {}

// CORVANE_LEAST_FORM: no card style is forced; the setting is returned unchanged
int tbl_force_pictures_of_cards(int)
{
    return 0;
}

// CORVANE_LEAST_FORM: the drawn buttons' colours are not selected yet
void tbl_select_button_colors(HDC, int) {}
