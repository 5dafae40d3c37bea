// Clearing the movie window's board set where the user's table allows it.
// See movie_board_set.h.
#include "movie/movie_board_set.h"

void movie_clear_results(int first, int end)
{
    const MovieSetWorld &world = g_movie_set_world;
    if (world.clear_refused && world.clear_refused())
        return;
    movie_clear_set(first, end, world.hosts_bidding_table ? world.hosts_bidding_table() : 0);
    if (first <= 0 && end >= MOVIE_SET_BOARDS && world.set_cleared)
        world.set_cleared();
}
