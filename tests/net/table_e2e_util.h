// What the end-to-end tests of the real Corvane.exe at a table share: the
// scripted server's messages for seats and probes, the checks on what the
// client sent, and finding a painted seat on the screen.
#pragma once

#include <windows.h>

#include <string>

#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/support/screenshot.h"

// The login burst's last message: the client asks for the user's notes.
inline constexpr char kNotesRequestHex[] = "0f740431323334370909504e00";

// The default scheme's colour of an empty seat in the lobby's table list
// (ME, settings/cfg_color_items.inc).
inline constexpr COLORREF kFreeSeatColour = RGB(102, 204, 204);

inline std::string hex_byte(int b)
{
    char t[4];
    snprintf(t, sizeof t, "%02x", b & 0xff);
    return t;
}

// The seat change putting player into seat (1 South, 2 West, 3 North,
// 4 East) at host's table.
inline std::string sit(int player, int seat, int host)
{
    return "05" + number(player) + hex_byte(seat) + number(host);
}

// The server's probe {15, 'p', 2, id}: the client answers {15, 'p', 3, id}
// once it has handled everything sent before it.
inline std::string probe(char id)
{
    return "0f7002" + hex_byte(id) + "00";
}

// The script waits for the client's answer to a probe (a server that waits
// for a file reads nothing, so the test would not see the answer).
inline std::string expect_answer(char id)
{
    return "expect 0f7003" + hex_byte(id) + "00 30000\n";
}

// True when the client has sent these bytes (anywhere in what it sent).
inline bool sent(const WireServer &server, const std::string &bytes)
{
    Bytes r = server.recorded();
    return std::string(r.begin(), r.end()).find(bytes) != std::string::npos;
}

inline bool sent_hex(const WireServer &server, const std::string &hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += (char)std::stoi(hex.substr(i, 2), nullptr, 16);
    return sent(server, bytes);
}

// True once the client answered the probe id.
inline bool echoed(const WireServer &server, char id)
{
    return sent(server, std::string("\x0f" "p\x03", 3) + id);
}

inline std::string caption_of(HWND w)
{
    char text[400] = "";
    GetWindowTextA(w, text, sizeof text);
    return text;
}

// A point well inside the leftmost box of colour c: its top left corner
// moved in by 4 pixels, where the box still has its colour.
inline bool inside_first_box(const TestPixels &p, COLORREF c, POINT *at)
{
    for (int x = 0; x < p.width(); x++)
        for (int y = 0; y < p.height(); y++)
            if (p.at(x, y) == c && p.at(x + 4, y + 4) == c && p.at(x + 8, y + 8) == c) {
                *at = {x + 4, y + 4};
                return true;
            }
    return false;
}
