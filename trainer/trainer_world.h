// What the trainer has done above it, in the table and the lobby: the
// trainer calls these, the wiring fills every entry in (app/app_hooks.cpp).
#pragma once

struct TrainerWorld {
    void (*step_forward)();        // the table steps the document one page on
    void (*open_bidding_box)();    // the table opens its bidding box
    void (*text_nav_changed)();    // the table's text navigation buttons follow the document
    int (*item_in_content_page)(); // the lobby resolved the linked item in its content page
    // The movie's window side opens a document (an archive member when
    // member is not null) with the given trust (movie/win/lin_host_win.h).
    int (*open_document_at)(const char *path, const char *member, int source);
};
extern const TrainerWorld g_trainer_world;
