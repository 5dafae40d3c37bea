// What the deal files, the viewer and the movie's windows ask of the
// folders above them: of the table window its stepping and caption, the
// auction entry, the about box, its slots of the movie host, the
// pictures-of-cards switch (the toolbar and the pause through
// g_tbl_window_hooks, core/main_window.h); of the movie's window side the
// file opener. The wiring fills it in (app/app_hooks.cpp).
#pragma once

struct LinHost;

struct MovieWorld {
    void (*reset_auction_entry)(int keep);
    void (*clear_annotation_index)();
    void (*update_board_caption)();
    void (*update_nav_buttons)();
    void (*show_about_dialog)(int kind);
    void (*fill_movie_host)(LinHost &host);
    int (*force_pictures_of_cards)(int code);
    int (*open_file)(); // the file opener (movie/win/deal_opener.h)
    void (*reset_match_defaults)();
    int (*broadcast_table_count)(); // the lobby's listed broadcast tables
    // The book just opened at start-up resumes: its contents (page below 0)
    // or the chapter at the page and position its record kept.
    void (*resume_book)(int chapter, int page, int question, int position);
};
extern const MovieWorld g_movie_world;
