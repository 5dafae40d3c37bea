// The lobby news in the movie area of the home page.
#pragma once

// Shows the lobby news text received from the server in the movie area and
// records it as seen; nothing when the news is a web page (a news address
// is set). Called whenever the lobby returns to its home page.
void cfg_show_lobby_news_text();
