#include "paint/paint_text_flow.h"

// Filled in by the text flow's own change; until then nothing is laid out.
FlowResult paint_text_flow(const FlowEnv &env, const FlowMetrics &, const FlowWordTrace *)
{
    FlowResult out;
    out.final_y = env.start_y;
    return out;
}
