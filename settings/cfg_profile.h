// The profile ini file: one ini file per profile in the program's "profiles"
// folder, "VRX_<name>.ini" (the login name, "Default_Settings" while none is
// set), read and written one key at a time through the platform's
// profile-string functions. The colour keys are read through an override
// path when a colour file is loaded.
#pragma once

#include <windows.h>

#include <cstddef>

enum {
    CFG_KIND_PROFILE = 1, // "VRX_<name>.ini"
    CFG_KIND_SECOND = 2,  // "VRXB_<name>.ini" (same folder and name)
    CFG_VALUE_SIZE = 1024,
};

// While non-empty, cfg_read_key reads from this file whatever the kind;
// writes never use it. Set for one colour load and cleared again.
extern char g_cfg_read_override[MAX_PATH];
// The value of the last cfg_read_key (at most 1023 characters and NUL).
extern char g_cfg_read_buffer[1024];

// The profile name: the login name, or "Default_Settings" when it is empty.
const char *cfg_profile_name();

// Writes the path of the current profile's file of the given kind into out.
// False (out "") for an unknown kind, a profile name that would not be a
// plain file name (logged), or a path that does not fit.
bool cfg_profile_path(int kind, char *out, size_t size);

// "<program folder>\profiles\<file>" into out. False, with out empty, while
// the program folder is not known (a relative path would land in the root
// of the current drive) or when the path does not fit.
bool cfg_profiles_file(const char *file, char *out, size_t size);

// Writes the key into the section of the file of the kind: the text, or the
// value as "%i" when the text is null. True when the file took it; a failed
// write (no such file kind, folder missing, read-only file, refused profile
// name, a section, key or text with a control character such as a line
// break) changes nothing, is logged and returns false.
bool cfg_write_key(int kind, const char *section, const char *key, const char *text, int value);

// Reads the key from the override file when set, else from the file of the
// kind, into g_cfg_read_buffer (a longer value is cut to 1023 characters),
// and copies it to out (1024 bytes) when out is not null, also when the key
// is missing (out then ""). 0 when the key holds a non-empty value; 1 when
// the key, its section or the file is missing, or the value is empty.
int cfg_read_key(int kind, const char *section, const char *key, char *out);

// The colour scheme's keys of the current profile, and its changed flag:
// when set, a save of the profile writes the colour keys.
void cfg_load_colors();
void cfg_save_colors();
extern int g_cfg_colors_changed;
