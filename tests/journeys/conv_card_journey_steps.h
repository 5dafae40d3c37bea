// Steps on the convention card window shared by the card journeys: its
// controls, a button pressed once the window is ready, and its file dialogs.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/user_journey.h"

namespace conv_card_steps {

enum {
    APPROACH = 1182, NT1_MIN = 1183, NT1_MAX = 1067, CARDING = 1173, NT1_RESPONSES = 1141,
    OURS = 1187, THEIRS = 1189, USE = 1190, OPEN = 1191, SAVE = 1192, NEW = 1193, CLOSE = 1184,
};

inline HWND card_window(const UserJourney &user)
{
    return user.wait_window("#32770", "convention card", 20000);
}

inline std::string field(HWND window, int id)
{
    return journey_window_text(GetDlgItem(window, id));
}

// A button of a window pressed once the window is drawn: a click the
// window was not ready for (still being drawn over the table) is made again.
inline testing::AssertionResult press_button(UserJourney &user, HWND window, int id)
{
    HWND button = dialog_control(window, id, nullptr, nullptr);
    if (!button)
        return testing::AssertionFailure() << "no button " << id;
    testing::AssertionResult ok = testing::AssertionFailure();
    UserJourney::wait_until([&] { return (bool)(ok = user.click_control(button)); }, 10000);
    return ok;
}

// A file dialog of the card window: the name typed, then Enter.
inline testing::AssertionResult answer_file_dialog(UserJourney &user, const char *title, const std::string &name)
{
    HWND dialog = user.wait_window("#32770", title, 20000);
    if (!dialog)
        return testing::AssertionFailure() << "no \"" << title << "\" dialog; windows: " << user.windows();
    if (!user.type(name) || !user.key(VK_RETURN))
        return testing::AssertionFailure() << "the name could not be typed";
    if (!UserJourney::wait_until([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 20000))
        return testing::AssertionFailure() << "\"" << title << "\" stayed open";
    return testing::AssertionSuccess();
}

inline bool caption_is(HWND window, const std::string &want)
{
    return UserJourney::wait_until([&] { return journey_window_text(window) == want; }, 10000);
}

inline uint32_t crc32_add(uint32_t crc, const std::string &bytes)
{
    crc = ~crc;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int i = 0; i < 8; i++)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A card file's checksum as the service names it in a descriptor: the CRC-32
// over the file read in line pieces of up to 998 bytes (a piece ends after a
// line feed), each piece counted up to its first NUL.
inline uint32_t card_checksum(const std::string &bytes)
{
    uint32_t crc = 0;
    std::string piece;
    auto add = [&] {
        crc = crc32_add(crc, piece.substr(0, piece.find('\0')));
        piece.clear();
    };
    for (char c : bytes) {
        piece += c;
        if (c == '\n' || piece.size() == 998)
            add();
    }
    if (!piece.empty())
        add();
    return crc;
}

} // namespace conv_card_steps
