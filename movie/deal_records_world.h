// What the hand-record and match-board loaders ask of the trainer's play
// engine above them. The wiring fills it in (app/deal_records_hooks.cpp).
#pragma once

struct DealRecordsWorld {
    void (*reset_play)();            // every card back in its hand, trick 1 (prob_reset_play)
    void (*set_play_count)(int n);   // the next card of the stored play line to replay
};
extern const DealRecordsWorld g_deal_records_world;
