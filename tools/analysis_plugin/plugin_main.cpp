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
#include <string>

#include "analysis_core.h"

namespace {
AnalysisDeal g_deal;
std::string g_answer;
} // namespace

extern "C" __declspec(dllexport) const char *__cdecl mbedEntryPoint(const char *command)
{
    g_answer = g_deal.answer(command ? command : "");
    return g_answer.c_str();
}
