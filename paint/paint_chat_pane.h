// The chat pane of the table window: the chat text (g_app_chat_text) drawn
// word-wrapped in the lower pane, newest line at the bottom once the pane is
// full, senders' names in bold, the chat-class colours and the chat's links.
#pragma once

#include <windows.h>

#include <vector>

#include "paint/paint_chat_markup.h"
#include "paint/paint_text_flow.h"

// Draws the pane into dc (the paint's off-screen DC) and publishes where
// each chat line starts (g_paint_text_line_starts) for the dispatcher;
// more than 9,900 lines ask for the chat to be cleared; its links follow the
// table text's in the link tables. Returns the words drawn, in window
// coordinates.
std::vector<FlowOp> paint_chat_pane(HDC dc);
