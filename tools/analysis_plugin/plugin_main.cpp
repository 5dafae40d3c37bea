// df_main.dll: our stand-in for the analysis plug-in that Corvane.exe loads
// from its own folder when it is there.
//
// Entry (cdecl, exported undecorated):
//     const char *mbedEntryPoint(const char *command);
// One NUL-ended command in; the answer is a NUL-ended text that stays
// valid until the next call (the caller reads it at once, never frees it).
// An answer beginning with "error" reports a failure.
//
// Commands (suits S H D C, ranks 2-9 T J Q K A, seats S W N E):
//   "setlingox<language>"            -> "ok"
//   "inputDeal<tricks><strain><declarer> " and one "<seat><suit><rank> " per
//       card: the deal (all 52 cards, thirteen a hand) -> "ok"
//   "newcardxx<suit><rank>n<trick>"  a card played  -> "ok"
//   "newcardxx<suit><rank>y<trick>"  a card taken back -> "ok"
//   "cardclass<trick>"  -> "<suit><rank><class> " for every unplayed card.
// Classes: 'g' (good) when neither opponent of the card's holder keeps a
// higher card of its suit, else 'b' (bad). After the deal or a card the
// first "cardclass" answers '?' for each card (still working); the next
// one gives the classes.
//
// Settings: "df_main.ini" beside the DLL, read once at the first command
// when it is there (the first 4 KB). Each line "error=<command>" (e.g.
// "error=newcardxx", "error=cardclass") makes the stand-in answer
// "error: ..." to every command beginning with that text, as a plug-in
// that gives up does. Other lines are ignored; no file, no failures.
#include <windows.h>

#include <string>

#include "analysis_core.h"

namespace {
AnalysisDeal g_deal;
std::string g_answer;
bool g_settings_read;

// "df_main.ini" in the folder this DLL was loaded from.
void read_settings()
{
    HMODULE self = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            (LPCWSTR)(void *)&read_settings, &self))
        return;
    wchar_t path[MAX_PATH + 1] = L"";
    const DWORD n = GetModuleFileNameW(self, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return;
    std::wstring ini(path, n);
    const size_t slash = ini.find_last_of(L"\\/");
    ini.resize(slash == std::wstring::npos ? 0 : slash + 1);
    ini += L"df_main.ini";
    HANDLE file = CreateFileW(ini.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    char text[4096];
    DWORD got = 0;
    const BOOL ok = ReadFile(file, text, sizeof text, &got, nullptr);
    CloseHandle(file);
    if (ok)
        g_deal.read_settings(std::string(text, got));
}

} // namespace

extern "C" __declspec(dllexport) const char *__cdecl mbedEntryPoint(const char *command)
{
    if (!g_settings_read) {
        g_settings_read = true;
        read_settings();
    }
    g_answer = g_deal.answer(command ? command : "");
    return g_answer.c_str();
}
