// The card animation of the main window (movie_animation.h).
#include "movie/movie_animation.h"

// CORVANE_LEAST_FORM: card animations are not built; none is ever pending
void movie_restart_animation_timer() {}
