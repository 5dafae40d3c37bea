// What the lobby's clicks ask of the chat side: ending a chat bubble and
// the broadcast player profile of a seat.
#pragma once

// Ends the bubble shown in slot 0-6 (the next queued line of the slot, if
// any, takes its place).
void chat_advance_bubble(int slot);
// The broadcast seat profile dialog for seat 1-4 of the operated table.
void plr_show_vgprofile_dialog(int seat);
