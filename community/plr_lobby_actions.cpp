// The chat side's answers to the lobby's clicks.
#include "community/plr_lobby_actions.h"

// CORVANE_LEAST_FORM: the broadcast seat profile dialog is not built; nothing opens
void plr_show_vgprofile_dialog(int) {}
