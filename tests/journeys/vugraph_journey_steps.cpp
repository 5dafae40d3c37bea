// The broadcast operator's steps, shared by the journeys that set up and
// operate a broadcast match.
#include "tests/journeys/vugraph_journey_steps.h"

#include <winsock2.h>
#include <windows.h>

#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

using namespace table_e2e;

namespace vugraph_steps {

// The program's visible prompt (the one-line input box, its edit 1066)
// whose caption is label; null when none shows within ms.
HWND prompt_of(const UserJourney &user, const std::string &label, DWORD ms)
{
    struct Find {
        DWORD pid;
        const std::string *label;
        HWND found;
    } find = {user.pid(), &label, nullptr};
    UserJourney::wait_until(
        [&] {
            find.found = nullptr;
            EnumWindows(
                [](HWND w, LPARAM p) CALLBACK -> BOOL {
                    Find *f = (Find *)p;
                    DWORD pid = 0;
                    GetWindowThreadProcessId(w, &pid);
                    if (pid != f->pid || !IsWindowVisible(w) || !GetDlgItem(w, 1066))
                        return TRUE;
                    if (journey_window_text(w) != *f->label)
                        return TRUE;
                    f->found = w;
                    return FALSE;
                },
                (LPARAM)&find);
            return find.found != nullptr;
        },
        ms);
    return find.found;
}

// Answers the prompt captioned label: the proposal read, the answer typed
// over it (a masked box is typed once and not read back) and Enter
// pressed; the box must go.
testing::AssertionResult answer(UserJourney &user, const std::string &label, const std::string &text,
                                std::string *proposal, bool masked)
{
    HWND box = prompt_of(user, label, 20000);
    if (!box)
        return testing::AssertionFailure() << "no prompt \"" << label << "\"; windows: " << user.windows();
    HWND edit = GetDlgItem(box, 1066);
    const bool hidden = (GetWindowLongA(edit, GWL_STYLE) & ES_PASSWORD) != 0;
    if (hidden != masked)
        return testing::AssertionFailure() << "the prompt \"" << label << "\" is " << (hidden ? "" : "not ")
                                           << "masked";
    if (proposal)
        *proposal = journey_window_text(edit);
    testing::AssertionResult ok = user.fill_field(edit, text, !masked);
    if (!ok)
        return ok << " (prompt \"" << label << "\")";
    if (!(ok = user.key(VK_RETURN)))
        return ok;
    if (!UserJourney::wait_until([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 10000))
        return testing::AssertionFailure() << "the prompt \"" << label << "\" stays after Enter";
    return testing::AssertionSuccess();
}

// The lobby's load for the operator RAZAZERsue, then her own profile with
// staff status (2), and the probe id (each start of the program its own).
std::string operator_load(char id)
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol"};
    for (int i = 0; i < 4; i++)
        load += " " + ::user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "0101 1f01 " +
            profile(kMe, "Sue Operator\x01" "sue@example.org\x01" "Norway\x01\x01" "200") + " " + probe(id) + "\n";
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load + expect_answer(id);
}

} // namespace vugraph_steps
