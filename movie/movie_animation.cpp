// The lobby's blink rule (movie_animation.h); the timer itself is set by
// movie_animation_timer.cpp.
#include "movie/movie_animation.h"

int movie_blink_wanted(const MovieBlinkFacts &f)
{
    if (f.broadcast_tables > 0 && (f.lobby_view == 0 || f.lobby_view == 3))
        return 1;
    if (f.broadcast_blink == 1 && f.lobby_view == 0)
        return 1;
    return f.classic_view == 0 && f.lobby_view == 15 && (f.broadcast_tables > 0 || f.broadcast_blink != 0) ? 1 : 0;
}
