// The analysis plug-in at start-up: "df_main.dll" loaded from the program's
// own folder only, its entry checked, and the link's host: the deal in play,
// boxes without an owner window, timer 3 of the main window and the table's
// repaint.
#include <windows.h>

#include <string>

#include "app/app_main.h"
#include "bidding/analysis_plugin_link.h"
#include "core/app_globals.h"
#include "core/main_window.h"
#include "core/res_state.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "table/tbl_services.h"

namespace {

void read_deal(RobotPluginDeal *deal)
{
    deal->contract_tricks = g_deal_contract_tricks;
    deal->strain = g_res_contract_strain;
    deal->declarer = g_res_declarer;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            deal->owners[suit][rank] = g_prob_card_owners[suit][rank];
    const int trick = g_prob_trick_number, position = g_prob_trick_position;
    deal->trick = trick;
    deal->position = position;
    // The cards before the current one, trick 1 position 1 upwards (a
    // complete trick still on the table counts whole).
    deal->played_count = 0;
    for (int t = 1; t <= 13 && t <= trick; t++)
        for (int p = 1; p <= 4; p++) {
            if (t == trick && p >= position)
                break;
            const PlayedCard c = deal_played_card(t, p);
            if (!bridge_card_ok(c.suit, c.rank))
                continue;
            deal->played[deal->played_count++] = {c.suit, c.rank, t, p};
        }
}

void show_box(const char *text, const char *caption)
{
    MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONWARNING);
}

void retry_timer(int start)
{
    if (!g_tbl_main_window)
        return;
    if (start)
        SetTimer(g_tbl_main_window, TBL_TIMER_PLUGIN, 500, nullptr);
    else
        KillTimer(g_tbl_main_window, TBL_TIMER_PLUGIN);
}

void repaint_table() { tbl_request_table_repaint(0); }

const RobotPluginHost k_host = {read_deal, show_box, retry_timer, tbl_end_trick_pause, repaint_table};

} // namespace

void app_load_plugin_from(const wchar_t *folder)
{
    robot_set_plugin_host(&k_host);
    g_robot_plugin_entry = nullptr;
    g_robot_plugin_state = -1;
    if (g_app_plugin_library) {
        FreeLibrary(g_app_plugin_library);
        g_app_plugin_library = nullptr;
    }
    if (!folder || !folder[0])
        return;
    // By its full path in the given folder, its dependencies from that
    // folder and the system folder only: never from the search path or the
    // current folder.
    std::wstring path(folder);
    if (path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    path += L"df_main.dll";
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return; // absent: analysis stays off, nothing is said
    HMODULE library = LoadLibraryExW(path.c_str(), nullptr,
                                     LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library && GetLastError() == ERROR_INVALID_PARAMETER) // a system without those flags
        library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!library)
        return;
    FARPROC entry = GetProcAddress(library, "mbedEntryPoint");
    if (!entry) {
        FreeLibrary(library);
        return;
    }
    g_app_plugin_library = library;
    g_robot_plugin_entry = (RobotPluginEntry)(void *)entry;
    g_robot_plugin_state = 0;
}

void app_load_plugin()
{
    wchar_t exe[MAX_PATH + 1] = L"";
    const DWORD n = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring folder;
    if (n > 0 && n < MAX_PATH) {
        folder.assign(exe, n);
        const size_t slash = folder.find_last_of(L"\\/");
        folder.resize(slash == std::wstring::npos ? 0 : slash);
    }
    app_load_plugin_from(folder.c_str());
}
