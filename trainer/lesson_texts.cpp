// The lesson's texts in each interface language. See lesson_texts.h. Every
// byte outside ASCII is written as an escape in the code page the language
// is drawn in (1252, Greek 1253, Japanese 932), with the text beside it.
#include "trainer/lesson_texts.h"

#include <cstdio>
#include <cstring>

namespace {

// Row of each language in the tables below; 0 English and every language
// not listed.
enum { ROW_ENGLISH, ROW_DANISH, ROW_DUTCH, ROW_GERMAN, ROW_ITALIAN, ROW_NORWEGIAN, ROW_SWEDISH, ROW_GREEK, ROW_JAPANESE, ROWS };

int row_of(int language)
{
    switch (language) {
    case CFG_UI_DANISH: return ROW_DANISH;
    case CFG_UI_DUTCH: return ROW_DUTCH;
    case CFG_UI_GERMAN: return ROW_GERMAN;
    case CFG_UI_ITALIAN: return ROW_ITALIAN;
    case CFG_UI_NORWEGIAN: return ROW_NORWEGIAN;
    case CFG_UI_SWEDISH: return ROW_SWEDISH;
    case CFG_UI_GREEK: return ROW_GREEK;
    case CFG_UI_JAPANESE: return ROW_JAPANESE;
    default: return ROW_ENGLISH;
    }
}

struct Verdict {
    const char *right, *wrong;
};

const char JP_RIGHT[] = "\x90\xB3\x89\xF0\x82\xC5\x82\xB7";  // 正解です
const char JP_WRONG[] = "\x90\xB3\x82\xB5\x82\xAD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // 正しくありません

// Null rows take the English row.
const Verdict CHOICE_VERDICTS[ROWS] = {
    {"That is the correct answer.", "That answer is not correct."},
    {"Svaret er rigtigt.", "Svaret er forkert."},
    {"Dat antwoord is juist.", "Dat antwoord is niet juist."},
    {"Diese Antwort ist richtig.", "Diese Antwort ist nicht richtig."},
    {"Questa \xE8 la risposta corretta.",  // Questa è la risposta corretta.
     "Questa risposta non \xE8 corretta."},  // Questa risposta non è corretta.
    {"Det er det riktige svaret.", "Det svaret er ikke riktig."},
    {"Det \xE4r r\xE4tt svar.",  // Det är rätt svar.
     "Det \xE4r fel svar."},  // Det är fel svar.
    {"\xC1\xF5\xF4\xDE \xE5\xDF\xED\xE1\xE9 \xE7 \xF3\xF9\xF3\xF4\xDE \xE1\xF0\xDC\xED\xF4\xE7\xF3\xE7.",  // Αυτή είναι η σωστή απάντηση.
     "\xC1\xF5\xF4\xDE \xE7 \xE1\xF0\xDC\xED\xF4\xE7\xF3\xE7 \xE4\xE5\xED \xE5\xDF\xED\xE1\xE9 \xF3\xF9\xF3\xF4\xDE."},  // Αυτή η απάντηση δεν είναι σωστή.
    {JP_RIGHT, JP_WRONG},
};

const Verdict CARD_VERDICTS[ROWS] = {
    {"That is the correct card.", "That card is not correct."},
    {"Det er det rigtige kort.", "Det er ikke det rigtige kort."},
    {"Dat is de juiste kaart.", "Die kaart is onjuist."},
    {"Diese Karte ist richtig.", "Diese Karte ist nicht richtig."},
    {"Questa \xE8 la carta corretta.",  // Questa è la carta corretta.
     "Questa non \xE8 la carta corretta."},  // Questa non è la carta corretta.
    {"Det er det riktige kortet.", "Det kortet er ikke riktig."},
    {"Det \xE4r r\xE4tt kort.",  // Det är rätt kort.
     "Det \xE4r fel kort."},  // Det är fel kort.
    {"\xC1\xF5\xF4\xFC \xE5\xDF\xED\xE1\xE9 \xF4\xEF \xF3\xF9\xF3\xF4\xFC \xF6\xFD\xEB\xEB\xEF.",  // Αυτό είναι το σωστό φύλλο.
     "\xD4\xEF \xF6\xFD\xEB\xEB\xEF \xE1\xF5\xF4\xFC \xE4\xE5\xED \xE5\xDF\xED\xE1\xE9 \xF3\xF9\xF3\xF4\xFC."},  // Το φύλλο αυτό δεν είναι σωστό.
    {JP_RIGHT, JP_WRONG},
};

const Verdict HAND_VERDICTS[ROWS] = {
    {"That is the correct hand.", "That hand is not correct."},
    {"Det er den rigtige h\xE5nd.",  // Det er den rigtige hånd.
     "Det er ikke den rigtige h\xE5nd."},  // Det er ikke den rigtige hånd.
    {"Dat is de juiste hand.", "Die hand is onjuist."},
    {"Das ist die richtige Hand", "Das ist nicht die richtige Hand"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"Det \xE4r r\xE4tt hand.",  // Det är rätt hand.
     "Det \xE4r fel hand."},  // Det är fel hand.
    {nullptr, nullptr},
    {JP_RIGHT, JP_WRONG},
};

const Verdict POINTS_VERDICTS[ROWS] = {
    {"That is correct.", "That is not correct."},
    {"Det er rigtigt", "Det er ikke rigtigt"},
    {"Dat is juist", "Dat is niet juist"},
    {"Das ist richtig", "Das ist nicht richtig"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"Det \xE4r r\xE4tt.",  // Det är rätt.
     "Det \xE4r fel."},  // Det är fel.
    {nullptr, nullptr},
    {JP_RIGHT, JP_WRONG},
};

const Verdict CALL_VERDICTS[ROWS] = {
    {"That is the correct call.", "That call is not correct."},
    {"Det er den rigtige melding.", "Det er ikke den rigtige melding."},
    {"Dat antwoord is juist.", "Dat antwoord is niet juist."},
    {"Diese Ansage ist richtig.", "Diese Ansage ist nicht richtig."},
    {"Questa \xE8 la dichiarazione corretta.",  // Questa è la dichiarazione corretta.
     "Questa non \xE8 la dichiarazione corretta."},  // Questa non è la dichiarazione corretta.
    {"Det er den riktige meldingen.", "Den meldingen er ikke riktig."},
    {"Det \xE4r r\xE4tt bud.",  // Det är rätt bud.
     "Det \xE4r fel bud."},  // Det är fel bud.
    {"\xC1\xF5\xF4\xDE \xE5\xDF\xED\xE1\xE9 \xE7 \xF3\xF9\xF3\xF4\xDE \xE1\xE3\xEF\xF1\xDC.",  // Αυτή είναι η σωστή αγορά.
     "\xC1\xF5\xF4\xDE \xE7 \xE1\xE3\xEF\xF1\xDC \xE4\xE5\xED \xE5\xDF\xED\xE1\xE9 \xF3\xF9\xF3\xF4\xDE."},  // Αυτή η αγορά δεν είναι σωστή.
    {JP_RIGHT, JP_WRONG},
};

const char *const CORRECT_CALL_FORMATS[ROWS] = {
    "The correct call is %s.",
    "Den rigtige melding er %s.",
    "Het juiste antwoord is %s.",
    "%s ist die richtige Ansage.",
    "%s \xE8 la dichiarazione corretta.",  // %s è la dichiarazione corretta.
    "%s er det riktige svaret.",
    "Det r\xE4tta budet \xE4r %s.",  // Det rätta budet är %s.
    "\xC7 \xF3\xF9\xF3\xF4\xDE \xE1\xE3\xEF\xF1\xDC \xE5\xDF\xED\xE1\xE9 %s.",  // Η σωστή αγορά είναι %s.
    "%s \x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7",  // %s が正解です
};

// The call names. Danish, German and Greek join several calls with their
// own word for "or" (the one their card answers use).
const LessonCallWords CALL_WORDS[ROWS] = {
    {"Pass", "Double", "Redouble", "%i%s", {"NT", "@S", "@H", "@D", "@C"}, " or ", false, true},
    {"Pas", "Dobler", "Redobler", "%i %s",
     {"Sans", "Spar", "Hjerter", "Ruder", "Kl\xF8r"}, " eller ", false, false},  // Klør
    {"pas", "doublet", "redoublet", "%i%s", {"SA", "@S", "@H", "@D", "@C"}, nullptr, false, true},
    {"Pass", "Double", "Redouble", "%i %s", {"Notrump", "Pik", "Coeur", "Karo", "Treff"}, " oder ", false, false},
    {"Passo", "Contro", "Surc.", "%i %s", {"Senza Atout", "Picche", "Cuori", "Quadri", "Fiori"}, nullptr, false, false},
    {"Pass", "Dobler", "Redobler", "%i %s",
     {"Notrump", "Spar", "Hjertere", "Rutere", "Kl\xF8vere"}, " eller ", true, false},  // Kløvere
    {"Pass", "Dubbelt", "Redubbelt", "%i %s",
     {"Sang", "Spader", "Hj\xE4rter", "Ruter", "Kl\xF6ver"}, " eller ", false, false},  // Hjärter | Klöver
    {"\xD0\xDC\xF3\xEF", "\xCA\xEF\xED\xF4\xF1", "\xD1\xE5\xEA\xEF\xED\xF4\xF1", "%i %s",  // Πάσο | Κοντρ | Ρεκοντρ
     {"\xD7\xC1", "\xD0\xDF\xEA\xE1", "\xCA\xEF\xFD\xF0\xE1", "\xCA\xE1\xF1\xFC", "\xD3\xF0\xE1\xE8\xDF"},  // ΧΑ | Πίκα | Κούπα | Καρό | Σπαθί
     " \xDE ", true, false},  //  ή 
    {"\x82o", "\x82w", "\x82w\x82w", "%i%s", {"NT", "@S", "@H", "@D", "@C"}, nullptr, false, true},  // Ｐ | Ｘ | ＸＸ
};

const char *const YES_WORDS[ROWS] = {"Yes", "Ja", "Ja", "Yes", "Si", "Yes", "Ja", "Yes", "Yes"};
const char *const NO_WORDS[ROWS] = {"No", "Nej", "Nee", "No", "No", "No", "Nej", "No", "No"};

const char *const CHOICE_ANSWER_FORMATS[ROWS] = {
    "The correct answer is %s.",
    "%s er det rigtige svar.",
    "Het juiste antwoord is %s.",
    "Die richtige Antwort ist %s.",
    "%s \xE8 la risposta corretta.",  // %s è la risposta corretta.
    "%s er det riktige svaret.",
    "Det r\xE4tta svaret \xE4r %s.",  // Det rätta svaret är %s.
    "\xC7 \xF3\xF9\xF3\xF4\xDE \xE1\xF0\xDC\xED\xF4\xE7\xF3\xE7 \xE5\xDF\xED\xE1\xE9 \xE7 %s.",  // Η σωστή απάντηση είναι η %s.
    "%s\x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7",  // %sが正解です
};

// Japanese names the hand by its side: the whole sentence is the "ordinal".
const LessonHandSentence HAND_SENTENCES[ROWS] = {
    {"The %s hand.", "first", "second"},
    {"Den %s h\xE5nd.",  // Den %s hånd.
     "f\xF8rste",  // første
     "anden"},
    {"De %s hand.", "eerste", "tweede"},
    {"Die %s Hand.", "erste", "zweite"},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {"Den %s handen", "f\xF6rsta",  // första
     "andra"},
    {nullptr, nullptr, nullptr},
    {"%s", "\x8D\xB6\x91\xA4\x82\xCC\x83n\x83\x93\x83h\x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7",  // 左側のハンドが正解です
     "\x89" "E\x91\xA4\x82\xCC\x83n\x83\x93\x83h\x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7"},  // 右側のハンドが正解です
};

const LessonCardWords CARD_WORDS[ROWS] = {
    {LESSON_CARD_CODES, "The %s is the correct card.", nullptr, " or the ", {}, {}},
    {LESSON_CARD_SUIT_RANK, "%s er det rigtige kort.", nullptr, " eller ",
     {"Spar", "Hjerter", "Ruder", "Kl\xF8r"},  // Klør
     {"to", "tre", "fire", "fem", "seks", "syv", "otte", "ni", "ti", "bonde", "dame", "konge", "es"}},
    {LESSON_CARD_CODES, "%s is de juiste kaart.", nullptr, nullptr, {}, {}},
    {LESSON_CARD_SUIT_DASH_RANK, "%s ist die richtige Karte.", "%s sind richtige Karten.", " oder ",
     {"Pik", "Coeur", "Karo", "Treff"},
     {"Zwei", "Drei", "Vier", "F\xFCnf",  // Fünf
      "Sechs", "Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame",
      "K\xF6nig",  // König
      "Ass"}},
    {LESSON_CARD_RANK_OF_SUIT, "Il %s di %s \xE8 la carta giusta.",  // Il %s di %s è la carta giusta.
     nullptr, nullptr,
     {"Picche", "Cuori", "Quadri", "Fiori"},
     {"due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci", "fante", "donna", "re", "asso"}},
    {LESSON_CARD_SUIT_RANK, "%s er det riktige kortet.", nullptr, " eller ",
     {"Spar", "Hjerter", "Ruter", "Kl\xF8ver"},  // Kløver
     {"to", "tre", "fire", "fem", "seks", "syv",
      "\xE5tte",  // åtte
      "ni", "ti", "knekt", "dame", "konge", "ess"}},
    {LESSON_CARD_SUIT_RANK, "Det korrekta kortet \xE4r %s.",  // Det korrekta kortet är %s.
     "Det r\xE4tta kortet \xE4r %s.",  // Det rätta kortet är %s.
     " eller ",
     {"Spader", "Hj\xE4rter",  // Hjärter
      "Ruter", "Kl\xF6ver"},  // Klöver
     {"Tv\xE5",  // Två
      "Tre", "Fyra", "Fem", "Sex", "Sju",
      "\xC5tta",  // Åtta
      "Nio", "Tio", "Knekt", "Dam", "Kung", "Ess"}},
    {LESSON_CARD_SUIT_RANK, "\xD4\xEF \xF6\xFD\xEB\xEB\xEF %s \xE5\xDF\xED\xE1\xE9 \xF4\xEF \xF3\xF9\xF3\xF4\xFC.",  // Το φύλλο %s είναι το σωστό.
     "\xD4\xE1 \xF6\xFD\xEB\xEB\xE1 %s \xE5\xDF\xED\xE1\xE9 \xF4\xE1 \xF3\xF9\xF3\xF4\xDC.",  // Τα φύλλα %s είναι τα σωστά.
     " \xDE ",  //  ή 
     {"\xD0\xDF\xEA\xE5\xF2",  // Πίκες
      "\xCA\xEF\xFD\xF0\xE5\xF2",  // Κούπες
      "\xCA\xE1\xF1\xDC",  // Καρά
      "\xD3\xF0\xE1\xE8\xE9\xDC"},  // Σπαθιά
     {"\xC4\xFD\xEF",  // Δύο
      "\xD4\xF1\xDF\xE1",  // Τρία
      "\xD4\xDD\xF3\xF3\xE5\xF1\xE1",  // Τέσσερα
      "\xD0\xDD\xED\xF4\xE5",  // Πέντε
      "\xC5\xEE\xE9",  // Εξι
      "\xC5\xF0\xF4\xDC",  // Επτά
      "\xCF\xEA\xF4\xFE",  // Οκτώ
      "\xC5\xED\xED\xDD\xE1",  // Εννέα
      "\xC4\xDD\xEA\xE1",  // Δέκα
      "\xC2\xE1\xEB\xDD\xF2",  // Βαλές
      "\xCD\xF4\xDC\xEC\xE1",  // Ντάμα
      "\xD1\xDE\xE3\xE1\xF2",  // Ρήγας
      "\xC1\xF3\xF3\xEF\xF2"}},  // Ασσος
    {LESSON_CARD_CODES, "%s \x82\xAA\x90\xB3\x89\xF0\x82\xC5\x82\xB7", nullptr, nullptr, {}, {}},  // %s が正解です
};

// [row][kind 0 total, 1 high card, 2 long suit, 3 short suit]; null: the
// English sentence.
const char *const POINTS_FORMATS[ROWS][4] = {
    {nullptr, nullptr, nullptr, nullptr},
    {"Denne h\xE5nd har %i totalpoint.",  // Denne hånd har %i totalpoint.
     "Denne h\xE5nd har %i honn\xF8rpoint.",  // Denne hånd har %i honnørpoint.
     "Denne h\xE5nd har %i l\xE6ngdepoint.",  // Denne hånd har %i længdepoint.
     "Denne h\xE5nd har %i korthedspoint."},  // Denne hånd har %i korthedspoint.
    {"Deze hand heeft %i totaalpunten.", "Deze hand heeft %i honneurpunten.", nullptr, nullptr},
    {"Diese Hand hat %i Gesamtpunkte.", "Diese Hand hat %i Figurenpunkte.",
     "Diese Hand enth\xE4lt %i L\xE4ngenpunkte.",  // Diese Hand enthält %i Längenpunkte.
     "Diese Hand enth\xE4lt %i Verteilungspunkte."},  // Diese Hand enthält %i Verteilungspunkte.
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {"Den h\xE4r handen har %i honn\xF6rs- och f\xF6rdelningspo\xE4ng.",  // Den här handen har %i honnörs- och fördelningspoäng.
     "Den h\xE4r handen har %i honn\xF6rspo\xE4ng.",  // Den här handen har %i honnörspoäng.
     "Den h\xE4r handen har %i l\xE5ngf\xE4rgspo\xE4ng.",  // Den här handen har %i långfärgspoäng.
     "Den h\xE4r handen har %i kortf\xE4rgspo\xE4ng."},  // Den här handen har %i kortfärgspoäng.
    {nullptr, nullptr, nullptr, nullptr},
    {"\x82\xB1\x82\xCC\x83n\x83\x93\x83h\x82\xCD %i TP",  // このハンドは %i TP
     " \x82\xB1\x82\xCC\x83n\x83\x93\x83h\x82\xCD %i HCP",  //  このハンドは %i HCP
     "\x82\xB1\x82\xCC\x83n\x83\x93\x83h\x82\xCD %i LSP",  // このハンドは %i LSP
     "\x82\xB1\x82\xCC\x83n\x83\x93\x83h\x82\xCD %i SSP"},  // このハンドは %i SSP
};

const Verdict &verdict_row(int verdict_kind, int row)
{
    const Verdict *table = CHOICE_VERDICTS;
    switch (verdict_kind) {
    case LESSON_VERDICT_CARD: table = CARD_VERDICTS; break;
    case LESSON_VERDICT_HAND: table = HAND_VERDICTS; break;
    case LESSON_VERDICT_POINTS: table = POINTS_VERDICTS; break;
    case LESSON_VERDICT_CALL: table = CALL_VERDICTS; break;
    default: break;
    }
    return table[row].right ? table[row] : table[ROW_ENGLISH];
}

} // namespace

const char *lesson_verdict_text(int verdict_kind, int right, int language)
{
    const Verdict &v = verdict_row(verdict_kind, row_of(language));
    return right ? v.right : v.wrong;
}

const char *lesson_illegal_call_text(int language)
{
    return language == CFG_UI_DUTCH ? "Dat is een onvoldoende bod." : "That is an illegal call.";
}

const char *lesson_no_hand_text()
{
    return "You must select a hand.";
}

const char *lesson_correct_call_format(int language)
{
    return CORRECT_CALL_FORMATS[row_of(language)];
}

const LessonCallWords &lesson_call_words(int language)
{
    return CALL_WORDS[row_of(language)];
}

void lesson_call_name(char *out, size_t size, int level, int strain, int language)
{
    if (!out || size == 0)
        return;
    out[0] = 0;
    const LessonCallWords &w = lesson_call_words(language);
    if (level == 0) {
        const char *word = strain == 1 ? w.pass : strain == 2 ? w.dbl : strain == 3 ? w.redbl : "";
        snprintf(out, size, "%s", word);
        return;
    }
    if (level < 1 || level > 7 || strain < 0 || strain > 4)
        return;
    char word[32];
    snprintf(word, sizeof word, "%s", w.strains[strain]);
    const size_t len = strlen(word);
    if (w.short_at_one && level == 1 && strain >= 2 && len > 0)
        word[len - 1] = 0;
    char digit[2] = {(char)('0' + level), 0};
    const char *args[] = {digit, word};
    lesson_format_text(out, size, w.bid_format, args, 2);
}

size_t lesson_format_text(char *out, size_t size, const char *format, const char *const *args, int count)
{
    if (!out || size == 0)
        return 0;
    size_t n = 0;
    int next = 0;
    auto put = [&](const char *text) {
        for (; text && *text && n + 1 < size; text++)
            out[n++] = *text;
    };
    for (const char *f = format ? format : ""; *f; f++) {
        if (f[0] == '%' && (f[1] == 's' || f[1] == 'i' || f[1] == 'c')) {
            put(next < count ? args[next] : "");
            next++;
            f++;
        } else if (f[0] == '%' && f[1] == '%') {
            put("%");
            f++;
        } else if (n + 1 < size) {
            out[n++] = *f;
        }
    }
    out[n] = 0;
    return n;
}

const char *lesson_yes_word(int language)
{
    return YES_WORDS[row_of(language)];
}

const char *lesson_no_word(int language)
{
    return NO_WORDS[row_of(language)];
}

const char *lesson_choice_answer_format(int language)
{
    return CHOICE_ANSWER_FORMATS[row_of(language)];
}

const LessonHandSentence &lesson_hand_sentence(int language)
{
    const int row = row_of(language);
    return HAND_SENTENCES[row].format ? HAND_SENTENCES[row] : HAND_SENTENCES[ROW_ENGLISH];
}

const LessonCardWords &lesson_card_words(int language)
{
    return CARD_WORDS[row_of(language)];
}

const char *lesson_points_format(int language, int point_kind, int method)
{
    int column = 0;
    if (point_kind == 1)
        column = 1;
    else if (point_kind == 2)
        column = method == 2 ? 3 : 2;
    return POINTS_FORMATS[row_of(language)][column];
}
