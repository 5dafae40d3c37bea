// The broadcast operator's steps, shared by the journeys that set up and
// operate a broadcast match.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/user_journey.h"

namespace vugraph_steps {

// The options the operator asks for her broadcast table (16, 5, 1, 2, 1,
// her name four times), as the client sends them.
inline constexpr char kOperatorOptions[] = "100501020152415a415a4552737565"
                                "2c52415a415a4552737565" "2c52415a415a4552737565" "2c52415a415a4552737565";

// The program's visible prompt (the one-line input box, its edit 1066)
// whose caption is label; null when none shows within ms.
HWND prompt_of(const UserJourney &user, const std::string &label, DWORD ms);
// Answers the prompt captioned label: the proposal read (when asked for),
// the answer typed over it (a masked box is typed once and not read back)
// and Enter pressed; the box must go, and must be masked exactly when
// masked says so.
testing::AssertionResult answer(UserJourney &user, const std::string &label, const std::string &text,
                                std::string *proposal = nullptr, bool masked = false);
// The lobby's load for the operator RAZAZERsue, then her own profile with
// staff status (2), and the probe id (each start of the program its own).
std::string operator_load(char id = '1');

} // namespace vugraph_steps
