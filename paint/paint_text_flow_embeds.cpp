#include "paint/paint_text_flow.h"

size_t paint_flow_hand_diagram(FlowState &, FlowResult &, size_t pos) { return pos; }
size_t paint_flow_seating_table(FlowState &, FlowResult &, size_t pos) { return pos; }
size_t paint_flow_auction_grid(FlowState &, FlowResult &, size_t pos) { return pos; }

const char *paint_flow_nt_word(int) { return "NT"; }
const char *paint_flow_pass_word(int) { return "Pass"; }
