// Answers the program's real text prompt ("Input" / "INPUT_PWORD") in a
// test: while one PromptAnswerer lives, the platform stand-in runs the real
// modal box, and a hook on the box's set-up records what it shows, types
// the queued answer into entry 1066 and posts OK (or Cancel). Other
// templates go to the answer installed before. No box can wait for a user.
#pragma once

#include <windows.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "tests/app/app_platform_fake.h"

struct PromptShown {
    std::string template_name, caption, proposal;
    int limit = 0;          // EM_GETLIMITTEXT of the entry
    int password_char = 0;  // EM_GETPASSWORDCHAR of the entry (0: plain)
    HWND owner = nullptr;
};

class PromptAnswerer {
public:
    // An answer that leaves the proposed text as it is and presses OK.
    static constexpr const char *kKeep = "\x01(keep)";

    PromptAnswerer() : previous_(g_fake.dialog_answer)
    {
        current() = this;
        g_fake.dialog_answer = run;
    }
    ~PromptAnswerer()
    {
        g_fake.dialog_answer = previous_;
        current() = nullptr;
    }
    PromptAnswerer(const PromptAnswerer &) = delete;
    PromptAnswerer &operator=(const PromptAnswerer &) = delete;

    // The next box gets text typed (replacing the proposal) and OK; null
    // answers Cancel. With no queued answer, `always` is used.
    void answer(const char *text) { queue_.push_back(text ? Answer{true, text} : Answer{false, ""}); }
    const char *always = nullptr;
    std::vector<PromptShown> shown;

private:
    struct Answer {
        bool ok;
        std::string text;
    };
    static PromptAnswerer *&current()
    {
        static PromptAnswerer *instance;
        return instance;
    }
    static bool is_prompt(const char *name)
    {
        return strcmp(name, "Input") == 0 || strcmp(name, "INPUT_PWORD") == 0;
    }
    static INT_PTR run(const char *name)
    {
        PromptAnswerer *self = current();
        if (!is_prompt(name))
            return self->previous_ ? self->previous_(name) : IDCANCEL;
        self->name_ = name;
        HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, hook_proc, nullptr, GetCurrentThreadId());
        const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), name, g_fake.dialog_owner,
                                               g_fake.dialog_proc, g_fake.dialog_param);
        UnhookWindowsHookEx(hook);
        return result;
    }
    static LRESULT CALLBACK hook_proc(int code, WPARAM wp, LPARAM lp)
    {
        const CWPRETSTRUCT *m = reinterpret_cast<const CWPRETSTRUCT *>(lp);
        if (code >= 0 && m->message == WM_INITDIALOG && GetDlgItem(m->hwnd, 1066) &&
            !GetDlgItem(m->hwnd, 1206) && current())
            current()->on_box(m->hwnd);
        return CallNextHookEx(nullptr, code, wp, lp);
    }
    void on_box(HWND box)
    {
        HWND entry = GetDlgItem(box, 1066);
        PromptShown s;
        s.template_name = name_;
        char text[1000] = "";
        GetWindowTextA(box, text, sizeof text);
        s.caption = text;
        GetWindowTextA(entry, text, sizeof text);
        s.proposal = text;
        s.limit = (int)SendMessageA(entry, EM_GETLIMITTEXT, 0, 0);
        s.password_char = (int)SendMessageA(entry, EM_GETPASSWORDCHAR, 0, 0);
        s.owner = GetWindow(box, GW_OWNER);
        shown.push_back(s);
        Answer a = !queue_.empty() ? queue_.front() : always ? Answer{true, always} : Answer{false, ""};
        if (!queue_.empty())
            queue_.pop_front();
        if (a.ok && a.text != kKeep) {
            // Typed as a user would, so the entry's limit and modified
            // state apply.
            SendMessageA(entry, EM_SETSEL, 0, -1);
            if (a.text.empty())
                SendMessageA(entry, WM_CHAR, VK_BACK, 0);
            for (unsigned char c : a.text)
                SendMessageA(entry, WM_CHAR, c, 0);
        }
        PostMessageA(box, WM_COMMAND, a.ok ? IDOK : IDCANCEL, 0);
    }

    INT_PTR (*previous_)(const char *) = nullptr;
    std::deque<Answer> queue_;
    std::string name_;
};
