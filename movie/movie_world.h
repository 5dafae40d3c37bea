// What the deal files, the viewer and the movie's windows ask of the
// folders above them: the table window's toolbar. The wiring fills it in
// (app/app_hooks.cpp).
#pragma once

struct MovieWorld {
    void (*recreate_toolbar)();
    void (*update_table_buttons)();
};
extern const MovieWorld g_movie_world;
