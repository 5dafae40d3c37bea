// Leaving content pages and the Back step.
#include "lobby/lobby_content_nav.h"

namespace {

// The page's selection and, for a page of state 'N', its items go.
void leave(ContentPage *page)
{
    page->selected = -1;
    if (page->state == 'N')
        lobby_clear_content_page(page);
}

} // namespace

void lobby_nav_close_page(LobbyContentNav &nav)
{
    if (nav.current && (nav.root_index == LOBBY_ROOT_HOME || nav.reopen_home))
        nav.saved_page = nav.current;
    ContentPage *page = nav.current ? nav.current : nav.open_item ? nav.open_item->page : nullptr;
    if (nav.current)
        nav.current->top_row = nav.top_row;
    for (ContentPage *p = page; p; p = p->parent)
        leave(p);
    nav.current = nullptr;
    nav.open_item = nullptr;
    if (nav.root_index >= 0 && nav.root_index < LOBBY_ROOT_COUNT) {
        std::unique_ptr<ContentPage> &root = g_lobby_root_pages[nav.root_index];
        if (root && root->state == 'N') {
            if (nav.saved_page) // a remembered page inside the freed tree goes with it
                for (ContentPage *p = nav.saved_page; p; p = p->parent)
                    if (p == root.get())
                        nav.saved_page = nullptr;
            root.reset();
        }
    }
    if (!nav.reopen_home)
        nav.root_index = -1;
    nav.top_row = 0;
}

LobbyBackStep lobby_nav_page_back(LobbyContentNav &nav)
{
    if (nav.current && nav.root_index == LOBBY_ROOT_HOME && !nav.current->parent)
        return LOBBY_BACK_NONE;
    if (nav.current) {
        ContentPage *page = nav.current;
        page->top_row = nav.top_row;
        leave(page);
        if (!page->parent) {
            lobby_nav_close_page(nav);
            return LOBBY_BACK_LEFT_TOP;
        }
        nav.current = page->parent;
        nav.top_row = nav.current->top_row;
        return LOBBY_BACK_TO_PARENT;
    }
    if (nav.open_item) {
        ContentItem *item = nav.open_item;
        if (item->keep_flag == 'N' || item->keep_flag == 'n')
            item->data.clear();
        nav.open_item = nullptr;
        nav.current = item->page;
        nav.top_row = nav.current ? nav.current->top_row : 0;
        return LOBBY_BACK_FROM_ITEM;
    }
    return LOBBY_BACK_NO_PAGE;
}
