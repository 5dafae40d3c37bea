// INTERIM, removed when the debug log and catalogue code is merged: the
// least of their declared functions so the start-up builds and runs alone.
#include <cstdio>
#include <cstring>

#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"

// Gives the start-up the language and log variables it needs, a small working debug log, and
// language functions that do nothing. dbg_init opens the log file, dbg_write appends to it and
// dbg_close ends it. lang_text reports each key as missing and leaves the output buffer as it was.
DebugSettings g_dbg_settings;
LanguageTable g_lang_current_table;
LanguageTable g_lang_english_table;
char g_lang_scratch_text[LANG_SCRATCH_SIZE];
char g_lang_japanese_face[LANG_FACE_SIZE];
int g_cfg_ui_language = 3;
char g_cfg_caption_error[30] = "Error";
char g_cfg_caption_message[30] = "Message";
int g_cfg_fatal_error;
char g_cfg_language[3] = "09";
char g_app_seat_names[5][10] = {"", "South", "West", "North", "East"};

void dbg_init(const char *config_name, DebugSettings *s)
{
    // Clearing first leaves log_file null when the configuration file is missing, and dbg_write
    // then writes nothing.
    memset(s, 0, sizeof *s);
    FILE *f = fopen(config_name, "r");
    if (!f)
        return;
    char line[600];
    while (fgets(line, sizeof line, f)) {
        // Cuts the line end off; with it, the strcmp below could not match and the path would end
        // in a newline.
        line[strcspn(line, "\r\n")] = 0;
        if (!strncmp(line, "LOGFILE=", 8)) {
            snprintf(s->log_file_path, sizeof s->log_file_path, "%s", line + 8);
            s->log_file = fopen(s->log_file_path, "a");
        } else if (!strcmp(line, "LOG_EVERYTHING=TRUE")) {
            s->log_everything = 1;
        }
    }
    fclose(f);
    // Code 0 passes dbg_write only after LOG_EVERYTHING=TRUE, so this waits until the whole file
    // is read.
    dbg_write(s, __FILE__, __LINE__, 0, "NWK", "%s", "Starting VRX Session");
}

void dbg_write(DebugSettings *s, const char *file, int line, int code, const char *category,
               const char *format, const char *a1, const char *a2, const char *a3, const char *a4)
{
    if (!s->log_file || (code == 0 && !s->log_everything))
        return;
    fprintf(s->log_file, "%s %s:%d %d ", category, file, line, code);
    fprintf(s->log_file, format, a1 ? a1 : "", a2 ? a2 : "", a3 ? a3 : "", a4 ? a4 : "");
    fputc('\n', s->log_file);
}

void dbg_close(DebugSettings *s)
{
    if (!s->log_file)
        return;
    dbg_write(s, __FILE__, __LINE__, 0, "NWK", "%s", "Ending VRX Session");
    fclose(s->log_file);
    s->log_file = nullptr;
}

void lang_free_table(LanguageTable *) {}

int lang_text(const char *, char *, int)
{
    return -2;
}

void cfg_load_languages() {}
