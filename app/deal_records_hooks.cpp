// The hand-record and match-board loaders' hooks into the play engine.
#include "movie/deal_records_world.h"

#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

extern const DealRecordsWorld g_deal_records_world = {
    prob_reset_play,
    [](int n) { g_prob_play_count = n; },
};
