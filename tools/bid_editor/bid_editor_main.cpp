// The stand-in bidding editor "tabrisk.exe -B<slot><window>": a small
// window that shows its card's meanings, reads the client's commands from
// the shared block "VRX-FD-SPACE-<slot>" when message 1163 says one waits,
// answers explanation requests on its standard output (announced to the
// client's window by 1163 with 2000 + slot) and, for the work card, saves
// the card into the user's card folder and reports it (2100 + slot, then
// 3000). Every command it takes is also written to "tabrisk.log" beside
// it, one line each: the slot, a space and the command's bytes in hex.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bid_editor_rules.h"

namespace {

enum { BLOCK_SIZE = 10000, ID_LIST = 101, ID_NAME = 102, ID_SAVE = 103, ID_MEANING = 104, MSG_LINK = 1163 };

int g_slot = -1;
HWND g_client, g_window, g_list, g_name, g_meaning;
HANDLE g_memory;
const char *g_view;
EditorCard g_card;
std::string g_user_folder;

void show_card()
{
    SendMessageA(g_list, LB_RESETCONTENT, 0, 0);
    for (const auto &m : g_card.meanings) {
        const std::string text = m.first + "\t" + editor_record_text(m.second);
        SendMessageA(g_list, LB_ADDSTRING, 0, (LPARAM)text.c_str());
    }
    SetWindowTextA(g_name, g_card.name.c_str());
}

void answer(int code, const std::string &bytes)
{
    DWORD written = 0;
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!out || out == INVALID_HANDLE_VALUE || bytes.empty())
        return;
    if (!WriteFile(out, bytes.data(), (DWORD)bytes.size(), &written, nullptr) || written != bytes.size())
        return;
    PostMessageA(g_client, MSG_LINK, code, (LPARAM)written);
}

void load_card(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return;
    std::string text;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() < 1000000)
        text.append(buffer, got);
    fclose(f);
    g_card = editor_parse_card(text);
    show_card();
}

// Saves the work card as "<name>.bss" in the user's card folder.
void save_card()
{
    char name[100] = "";
    GetWindowTextA(g_name, name, sizeof name);
    std::string plain;
    for (const char *p = name; *p; p++)
        if (!strchr("\\/:*?\"<>|", *p) && (unsigned char)*p >= 32)
            plain += *p;
    if (plain.empty() || g_user_folder.empty())
        return;
    g_card.name = plain;
    const std::string path = g_user_folder + "\\" + plain + ".bss";
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return;
    const std::string text = editor_write_card(g_card);
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    answer(2100 + g_slot, editor_file_answer(path, g_card.description));
    PostMessageA(g_client, MSG_LINK, 3000, 0);
}

// One line per command: "<slot> <hex of command byte and text>". One
// append of the whole line, so the editors of two slots do not mix lines;
// the record stops growing at a megabyte.
void record_command(const EditorCommand &c)
{
    char path[MAX_PATH + 16];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return;
    char *slash = strrchr(path, '\\');
    if (!slash)
        return;
    strcpy(slash + 1, "tabrisk.log");
    HANDLE f = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    if (GetFileSize(f, nullptr) < 1000000) {
        static const char digits[] = "0123456789abcdef";
        std::string line = std::to_string(g_slot) + " ";
        const std::string bytes = std::string(1, (char)c.command) + c.text;
        for (unsigned char b : bytes) {
            line += digits[b >> 4];
            line += digits[b & 15];
        }
        line += "\r\n";
        DWORD written = 0;
        WriteFile(f, line.data(), (DWORD)line.size(), &written, nullptr);
    }
    CloseHandle(f);
}

void run_command(const EditorCommand &c)
{
    record_command(c);
    switch (c.command) {
    case 1: DestroyWindow(g_window); break;
    case 2:
        if (c.text == "Y") {
            // The editor floats over the client's table while it is shown.
            SetWindowPos(g_window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
            SetForegroundWindow(g_window);
        } else {
            ShowWindow(g_window, SW_HIDE);
        }
        break;
    case 3: load_card(c.text); break;
    case 6: answer(2000 + g_slot, editor_answer(g_card, c.text)); break;
    case 7: {
        const std::string key = editor_auction_key(c.text);
        const auto found = g_card.meanings.find(key);
        const std::string text = "Meaning of " + key + ": " +
                                 (found == g_card.meanings.end() ? std::string("none on this card")
                                                                 : editor_record_text(found->second));
        SetWindowTextA(g_meaning, text.c_str());
        break;
    }
    case 8: SetWindowTextA(g_window, c.text.c_str()); break;
    case 10: {
        const size_t tab = c.text.find('\t');
        if (tab != std::string::npos)
            g_user_folder = c.text.substr(tab + 1);
        break;
    }
    default: break; // 5, 9 and the keep-alive 11 need nothing here
    }
}

void on_link(int queued)
{
    if (!g_view) {
        char name[32];
        snprintf(name, sizeof name, "VRX-FD-SPACE-%d", g_slot);
        g_memory = OpenFileMappingA(FILE_MAP_READ, FALSE, name);
        if (g_memory)
            g_view = (const char *)MapViewOfFile(g_memory, FILE_MAP_READ, 0, 0, BLOCK_SIZE);
        if (!g_view)
            return;
    }
    // The block is copied first: the client may write to it meanwhile.
    static char copy[BLOCK_SIZE];
    memcpy(copy, g_view, BLOCK_SIZE);
    copy[BLOCK_SIZE - 1] = 0;
    static size_t handled = 0;
    for (const EditorCommand &c : editor_new_commands(copy, BLOCK_SIZE, queued, &handled))
        run_command(c);
}

void lay_out(HWND w, int width, int height)
{
    MoveWindow(g_name, 8, 8, width - 110, 22, TRUE);
    SetWindowPos(GetDlgItem(w, ID_SAVE), nullptr, width - 96, 6, 88, 26, SWP_NOZORDER | SWP_NOACTIVATE);
    MoveWindow(g_list, 8, 38, width - 16, height - 80, TRUE);
    MoveWindow(g_meaning, 8, height - 36, width - 16, 30, TRUE);
}

LRESULT CALLBACK window_proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE: {
        HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
        g_name = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 0, 0, w,
                                 (HMENU)ID_NAME, nullptr, nullptr);
        HWND save = CreateWindowExA(0, "BUTTON", "Save card", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0, 0, w,
                                    (HMENU)ID_SAVE, nullptr, nullptr);
        EnableWindow(save, g_slot == 2);
        g_list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS,
                                 0, 0, 0, 0, w, (HMENU)ID_LIST, nullptr, nullptr);
        g_meaning = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, w, (HMENU)ID_MEANING, nullptr,
                                    nullptr);
        for (HWND c : {g_name, save, g_list, g_meaning})
            SendMessageA(c, WM_SETFONT, (WPARAM)font, FALSE);
        RECT client;
        GetClientRect(w, &client);
        lay_out(w, client.right, client.bottom);
        return 0;
    }
    case WM_SIZE: lay_out(w, LOWORD(lparam), HIWORD(lparam)); return 0;
    case WM_TIMER:
        if (wparam == 1) {
            // Announced once the client has had time to note the process.
            KillTimer(w, 1);
            PostMessageA(g_client, MSG_LINK, 1000 + g_slot, (LPARAM)w);
        } else if (!IsWindow(g_client)) {
            DestroyWindow(w); // the client went without telling us to quit
        }
        return 0;
    case WM_COMMAND:
        if (LOWORD(wparam) == ID_SAVE && HIWORD(wparam) == BN_CLICKED)
            save_card();
        return 0;
    case MSG_LINK:
        if (wparam == 1)
            on_link((int)lparam);
        return 0;
    case WM_CLOSE: ShowWindow(w, SW_HIDE); return 0; // the client decides when the editor ends
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(w, message, wparam, lparam);
    }
}

// "-B<slot><window>": the slot digit, then the client's window in decimal.
bool read_arguments(const char *line)
{
    const char *b = strstr(line, "-B");
    if (!b || b[2] < '0' || b[2] > '2')
        return false;
    g_slot = b[2] - '0';
    char *end = nullptr;
    const unsigned long handle = strtoul(b + 3, &end, 10);
    g_client = (HWND)(UINT_PTR)handle;
    return end != b + 3 && IsWindow(g_client);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR line, int)
{
    if (!line || !read_arguments(line))
        return 1;
    if (g_slot == 2)
        g_card = editor_sample_card();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = "TabriskEditor";
    RegisterClassA(&wc);
    g_window = CreateWindowExA(0, wc.lpszClassName, "Bidding editor", WS_OVERLAPPEDWINDOW, 40, 40, 520, 360, nullptr,
                               nullptr, instance, nullptr);
    if (!g_window)
        return 1;
    show_card();
    SetTimer(g_window, 1, 300, nullptr);
    SetTimer(g_window, 2, 2000, nullptr);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    if (g_view)
        UnmapViewOfFile(g_view);
    if (g_memory)
        CloseHandle(g_memory);
    return 0;
}
