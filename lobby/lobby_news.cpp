// The lobby news window's rules (lobby_news.h).
#include "lobby/lobby_news.h"

#include <cstring>

namespace {

// The right and bottom edges are outside, and an empty rectangle contains no point, so zeroed
// buttons cannot be hit.
bool inside(const LobbyRect &r, int x, int y)
{
    return r.right > r.left && x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

} // namespace

void lobby_news_buttons(int client_width, int client_height, bool browser, int close_text_width,
                        LobbyRect out[LOBBY_NEWS_BUTTONS])
{
    // Four equal buttons with five gaps of 5: a client width of 425 gives 100 each.
    const int width = (client_width - 25) / 4;
    const int top = 272;
    for (int i = 0; i < 4; i++) {
        const int left = 5 + i * (width + 5);
        out[i] = browser ? LobbyRect{0, 0, 0, 0} : LobbyRect{left, top, left + width, top + 25};
    }
    // Spans the second and third buttons one row lower; at width 425 it runs from 110 to 315.
    LobbyRect close = {5 + width + 5, top + 30, 5 + 3 * width + 10, top + 55};
    if (browser) {
        close.top = client_height - 30;
        close.bottom = client_height - 5;
    }
    // A longer text widens the button evenly about its centre: 220 pixels of text turn 110 to 315
    // into 97 to 327.
    if (close_text_width > (close.right - close.left) - 5) {
        const int centre = (close.left + close.right) / 2, half = (close_text_width + 10) / 2;
        close.left = centre - half;
        close.right = centre + half;
    }
    out[LOBBY_NEWS_CLOSE] = close;
}

int lobby_news_button_at(const LobbyRect buttons[LOBBY_NEWS_BUTTONS], bool browser, bool at_start, int x, int y)
{
    for (int i = browser ? LOBBY_NEWS_CLOSE : 0; i < LOBBY_NEWS_BUTTONS; i++) {
        // At the start this button is passed over, but the search goes on with the others.
        if (i == LOBBY_NEWS_START && at_start)
            continue;
        if (inside(buttons[i], x, y))
            return i;
    }
    return -1;
}

const char *lobby_news_label(int button, int play_state)
{
    switch (button) {
    case LOBBY_NEWS_START: return "AA101";
    case LOBBY_NEWS_BACK: return "AA103";
    case LOBBY_NEWS_PLAY: return play_state == -1 ? "AA102" : "AA106";
    case LOBBY_NEWS_FORWARD: return "AA104";
    case LOBBY_NEWS_CLOSE: return "AA105";
    default: return "";
    }
}

LobbyNewsAction lobby_news_release(int button, int *play_state)
{
    LobbyNewsAction a;
    switch (button) {
    case LOBBY_NEWS_CLOSE: a.close = true; break;
    case LOBBY_NEWS_START: a.stop_timer = a.to_start = true; break;
    case LOBBY_NEWS_BACK: a.stop_timer = a.back = true; break;
    case LOBBY_NEWS_FORWARD: a.stop_timer = a.forward = true; break;
    // Any state other than -1 becomes -1, and that switch also requests a step forward; leaving -1
    // only stops the timer.
    case LOBBY_NEWS_PLAY:
        *play_state = *play_state == -1 ? 1 : -1;
        a.stop_timer = true;
        a.forward = *play_state == -1;
        break;
    default: break;
    }
    return a;
}

std::string lobby_news_web_address(const char *text, size_t text_size, int start, int end)
{
    std::string out = "http://";
    // An unusable range gives the bare prefix, not an empty string.
    if (!text || start < 0 || end < start || (size_t)start >= text_size)
        return out;
    // The end index is inclusive, hence the added one; it is then cut to the text's size.
    size_t stop = (size_t)end + 1;
    if (stop > text_size)
        stop = text_size;
    // The length limit counts the prefix too, and a zero byte ends the address early.
    for (size_t i = (size_t)start; i < stop && text[i] && out.size() < LOBBY_NEWS_ADDRESS_MAX; i++) {
        if (text[i] == '~' && i + 1 < stop && text[i + 1] == '~')
            i++; // "~~" in the text stands for one '~'
        out.push_back(text[i]);
    }
    // Removes a single trailing space; the prefix guarantees that out is not empty here.
    if (out.back() == ' ')
        out.pop_back();
    return out;
}
