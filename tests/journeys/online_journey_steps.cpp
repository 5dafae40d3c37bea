// Steps of the online journeys at Bob's table (online_journey_steps.h).
#include "tests/journeys/online_journey_steps.h"

#include <cstring>

#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_test_util.h"

namespace online_steps {

using namespace table_e2e;

// Clicks a cell, then rests the pointer off the box (a cell under the
// pointer is drawn grey).
testing::AssertionResult press(UserJourney &user, const TestBox &cell)
{
    testing::AssertionResult ok = user.click(user.main(), {cell.cx(), cell.cy()});
    if (!ok)
        return ok;
    return user.hover(user.main(), {3, 150}); // the felt at the left edge
}


testing::AssertionResult log_in_and_sit(UserJourney &user, const WireServer &server, char lobby, char seated)
{
    testing::AssertionResult ok = user.log_in("alice", "pw", "login");
    if (!ok)
        return ok;
    if (!pump_until([&] { return echoed(server, lobby); }, 120000))
        return testing::AssertionFailure() << "the lobby steps not handled";
    if (!user.refresh_main(10000))
        return testing::AssertionFailure() << "no main window after the login";
    POINT seat = {};
    if (!settled_box(user, kFreeSeatColour, &seat, 20000))
        return testing::AssertionFailure() << "no free seat shown";
    if (!(ok = user.click(user.main(), seat)))
        return ok;
    if (!pump_until([&] { return echoed(server, seated); }, 120000))
        return testing::AssertionFailure() << "not seated";
    return testing::AssertionSuccess();
}

testing::AssertionResult bid_one_spade_then_pass(UserJourney &user, const WireServer &server, char after_1s)
{
    // 1S over 1H: level 1, then spades, the lowest strain offered.
    BiddingBoxCells box;
    if (!UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).levels.size() == 7; }, 20000))
        return testing::AssertionFailure() << "the bidding box does not offer levels 1 to 7";
    // The box is clicked where it stands once the window is still: a level
    // read while the auction's repaint was under way may have moved.
    user.wait_settled(5000);
    box = shown_bidding_box(user);
    if (box.levels.size() != 7)
        return testing::AssertionFailure() << "the levels went";
    testing::AssertionResult ok = press(user, box.levels[0]);
    if (!ok)
        return ok;
    if (!UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).strains.size() == 2; }, 20000))
        return testing::AssertionFailure() << "spades and notrump not offered at level 1 over 1H";
    user.wait_settled(5000);
    box = shown_bidding_box(user);
    if (box.strains.size() != 2)
        return testing::AssertionFailure() << "the strains went";
    if (!(ok = press(user, box.strains.front())))
        return ok;
    if (!pump_until([&] { return sent_hex(server, kCall1S); }, 20000))
        return testing::AssertionFailure() << "1S not sent";
    if (!pump_until([&] { return echoed(server, after_1s); }, 30000))
        return testing::AssertionFailure() << "the calls after 1S not handled";
    if (!UserJourney::wait_until([&] { return !(box = shown_bidding_box(user)).pass.empty(); }, 20000))
        return testing::AssertionFailure() << "the bidding box does not open again after 4H";
    if (!(ok = press(user, box.pass[0])))
        return ok;
    if (!pump_until([&] { return sent_hex(server, kCallPass); }, 20000))
        return testing::AssertionFailure() << "the pass not sent";
    return testing::AssertionSuccess();
}

testing::AssertionResult play_own_cards(UserJourney &user, const WireServer &server, const std::vector<Step> &steps,
                                        const char *south, int trump, const std::function<void(size_t)> &after_card)
{
    std::vector<Card> held = shown_order(south, trump);
    int own = 0;
    for (size_t i = 0; i < steps.size(); i++) {
        if (steps[i].seat != 1)
            continue;
        const char id = (char)('a' + own++);
        if (!pump_until([&] { return echoed(server, id); }, 30000))
            return testing::AssertionFailure() << "the cards before the user's " << text_of(steps[i].card)
                                               << " not handled";
        const std::string hex = card_message(steps[i].card);
        bool played = false;
        for (int attempt = 0; attempt < 3 && !played; attempt++) {
            std::vector<int> xs;
            int y = 0;
            UserJourney::wait_until([&] { return !(xs = hand_row(user.shot(), (int)held.size(), &y)).empty(); },
                                    10000);
            size_t k = 0;
            while (k < held.size() && !(held[k] == steps[i].card))
                k++;
            if (xs.empty())
                return testing::AssertionFailure() << "the user's " << held.size() << " cards are not shown";
            if (k >= held.size() || k >= xs.size())
                return testing::AssertionFailure() << "the card " << text_of(steps[i].card) << " is not held";
            const int strip = xs.size() > 1 ? xs[1] - xs[0] : 20;
            testing::AssertionResult ok = user.click(user.main(), {xs[k] + strip / 2, y});
            if (!ok)
                return ok;
            played = pump_until([&] { return sent_hex(server, hex); }, 5000);
        }
        if (!played)
            return testing::AssertionFailure() << "clicks on " << text_of(steps[i].card) << " did not play it";
        take_out(&held, steps[i].card);
        if (after_card)
            after_card(i);
    }
    return testing::AssertionSuccess();
}

// The program's CHAT dialog (caption "Chat"), waited for up to ms.
HWND chat_dialog_of(const UserJourney &user, DWORD ms)
{
    return user.wait_window("#32770", "Chat", ms);
}

// Chooses the recipient whose text is `want` as a user does: a click on the
// "Chat to:" box's arrow drops its list, the arrow keys walk it, Enter takes the
// item. False when the list has no such item.
testing::AssertionResult choose_recipient(UserJourney &user, HWND dialog, const std::string &want)
{
    HWND box = GetDlgItem(dialog, 1206);
    const int count = (int)SendMessageA(box, CB_GETCOUNT, 0, 0);
    // The box's arrow at its right end drops the list (its left part is the
    // field a name is typed into).
    RECT r = {};
    GetClientRect(box, &r);
    testing::AssertionResult ok = user.click(box, {r.right - GetSystemMetrics(SM_CXVSCROLL) / 2 - 1, r.bottom / 2});
    if (!ok)
        return ok;
    if (!UserJourney::wait_until([&] { return SendMessageA(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 5000))
        return testing::AssertionFailure() << "the recipient list did not drop";
    ok = user.key(VK_HOME);
    if (!ok)
        return ok;
    std::string seen;
    for (int i = 0; i < count; i++) {
        if (i > 0 && !(ok = user.key(VK_DOWN)))
            return ok;
        // The box's field shows the item the keys reached (WM_GETTEXT: the
        // box is the program's, in another process).
        char text[64] = "";
        UserJourney::wait_until([&] { return (int)SendMessageA(box, CB_GETCURSEL, 0, 0) == i; }, 3000);
        SendMessageA(box, WM_GETTEXT, sizeof text, (LPARAM)text);
        if (want == text)
            return user.key(VK_RETURN);
        seen += std::string(text) + "; ";
    }
    user.key(VK_ESCAPE);
    return testing::AssertionFailure() << "no recipient \"" << want << "\" among " << seen;
}

// Opens the CHAT dialog with a typed key at the table, types the rest of
// the line, chooses the recipient (none: the table, first in the list) and
// presses the dialog's Chat button.
testing::AssertionResult say(UserJourney &user, const std::string &line, const std::string &recipient)
{
    testing::AssertionResult ok = user.key((WORD)VkKeyScanA(line[0]) & 0xff);
    if (!ok)
        return ok;
    HWND dialog = chat_dialog_of(user, 10000);
    if (!dialog)
        return testing::AssertionFailure() << "a typed key opened no CHAT dialog";
    char start[8] = "";
    UserJourney::wait_until([&] { return GetDlgItemTextA(dialog, 1066, start, sizeof start) > 0; }, 3000);
    if (std::string(start) != line.substr(0, 1))
        return testing::AssertionFailure() << "the line starts \"" << start << "\", not with the typed key";
    if (!(ok = user.type(line.substr(1))))
        return ok;
    // The keys reach the dialog through the program's queue.
    char typed[200] = "";
    UserJourney::wait_until([&] {
        GetDlgItemTextA(dialog, 1066, typed, sizeof typed);
        return line == typed;
    }, 5000);
    if (!recipient.empty() && !(ok = choose_recipient(user, dialog, recipient)))
        return ok;
    GetDlgItemTextA(dialog, 1066, typed, sizeof typed);
    if (line != typed)
        return testing::AssertionFailure() << "the line reads \"" << typed << "\"";
    const std::string what = recipient.empty() ? std::string("table") : recipient;
    user.save("chat_" + what);
    ok = user.click_control(GetDlgItem(dialog, IDOK));
    if (!ok)
        return ok;
    if (!UserJourney::wait_until([&] { return !IsWindowVisible(dialog); }, 5000)) {
        user.save("chat_" + what + "_stays");
        struct Seen {
            DWORD pid;
            std::string text;
        } seen = {user.pid(), ""};
        EnumWindows(
            [](HWND w, LPARAM lp) CALLBACK -> BOOL {
                auto *s = (Seen *)lp;
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                if (pid == s->pid && IsWindowVisible(w)) {
                    char title[200] = "", cls[64] = "";
                    GetWindowTextA(w, title, sizeof title);
                    GetClassNameA(w, cls, sizeof cls);
                    RECT r = {};
                    GetWindowRect(w, &r);
                    s->text += std::string(cls) + " \"" + title + "\" at " + std::to_string(r.left) + "," +
                               std::to_string(r.top) + "; ";
                }
                return TRUE;
            },
            (LPARAM)&seen);
        return testing::AssertionFailure() << "the CHAT dialog stays after its Chat button; the program shows "
                                           << seen.text << " main topmost "
                                           << ((GetWindowLongA(user.main(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0)
                                           << " owner " << GetWindow(dialog, GW_OWNER) << " main " << user.main()
                                           << " front " << GetForegroundWindow() << " dialog " << dialog
                                           << " enabled " << IsWindowEnabled(dialog);
    }
    return ok;
}


namespace {

struct DialogSearch {
    DWORD pid;
    HWND main;
    HWND found;
};

BOOL CALLBACK find_dialog(HWND w, LPARAM lp)
{
    auto *s = reinterpret_cast<DialogSearch *>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    char cls[64] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (pid == s->pid && w != s->main && IsWindowVisible(w) && !lstrcmpA(cls, "#32770")) {
        s->found = w;
        return FALSE;
    }
    return TRUE;
}

HWND program_dialog(const UserJourney &user)
{
    DialogSearch s = {user.pid(), user.main(), nullptr};
    EnumWindows(find_dialog, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

} // namespace

testing::AssertionResult leave_online(UserJourney &user)
{
    // The program's windows in front of the main window close first, as a
    // user closes them.
    for (int i = 0; i < 3; i++) {
        HWND front = GetForegroundWindow();
        if (front == user.main() || !program_dialog(user))
            break;
        DWORD pid = 0;
        GetWindowThreadProcessId(front, &pid);
        if (pid != user.pid())
            break;
        testing::AssertionResult ok = user.key(VK_F4, false, false, true);
        if (!ok)
            return ok;
        UserJourney::wait_until([&] { return !IsWindow(front) || !IsWindowVisible(front); }, 5000);
    }
    const int x = 3, y = 150; // the felt at the left edge brings the main window in front
    testing::AssertionResult ok = user.click(user.main(), {x, y});
    if (!ok)
        return ok;
    UserJourney::wait_until([&] { return GetForegroundWindow() == user.main(); }, 5000);
    if (!(ok = user.key(VK_F4, false, false, true)))
        return ok;
    HWND ask = nullptr;
    UserJourney::wait_until([&] { return (ask = program_dialog(user)) != nullptr || !user.ended().empty(); }, 10000);
    if (ask) {
        HWND yes = dialog_control(ask, IDYES, nullptr, nullptr);
        if (!yes)
            return testing::AssertionFailure() << "the question has no Yes: " << journey_box_text(ask);
        if (!(ok = user.click_control(yes)))
            return ok;
    }
    if (!UserJourney::wait_until([&] { return !user.ended().empty(); }, 20000))
        return testing::AssertionFailure() << "the program did not end: " << user.windows();
    return testing::AssertionSuccess();
}

} // namespace online_steps
