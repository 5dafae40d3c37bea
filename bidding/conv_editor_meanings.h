// The bidding box asks the editor of the user's side for the meanings of
// the possible calls it has none for; the answers fill the meanings the box
// shows (conv_extra_explanation) when they answer the box shown now.
#pragma once

// The pointer rests on a possible call (level, strain as the meanings
// index them) at the current position: asked of the side's editor once per
// opening of the box, when that editor runs and the meaning is missing.
void conv_request_possible_call_meaning(int level, int strain);
// The bidding box opened: no call asked yet for it.
void conv_meanings_box_opened();
// An editor's answer for a possible call: whether it is to be stored.
bool conv_accept_possible_meaning(int slot, int level, int strain);
// The slot's editor is started again.
void conv_meanings_editor_restarted(int slot);
