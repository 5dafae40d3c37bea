// The saved login: the user name and password of the account, kept in
// "profiles\\oprofile.vrx" under the program folder while "Remember
// password" is ticked. The password is stored only in the platform's
// per-user protected form (on Windows the Data Protection API, bound to the
// logged-on Windows user); files of the older reversible layout are read
// once and rewritten at once in the protected layout.
#pragma once

#include <cstddef>

enum {
    CFG_LOGIN_FIELD_SIZE = 11,  // 10 characters and the NUL, name and password
    CFG_LOGIN_LEGACY_FIELD = 12, // characters an older file may hold per field
    CFG_LOGIN_FILE_MAX = 65536,  // larger files are not read past this
};

// The login in use (also the profile name) and its password, at most 10
// characters each; the password is wiped when the session ends.
extern char g_cfg_login_name[CFG_LOGIN_FIELD_SIZE];
extern char g_cfg_login_password[CFG_LOGIN_FIELD_SIZE];
// 1 when the login is remembered ("Remember password" in the LOGIN dialog).
extern int g_cfg_remember_login;

// Writes the saved login from the globals in the protected layout, or
// deletes the file when g_cfg_remember_login is 0. 1 when done, 0 when the
// file could not be written or deleted (silent otherwise).
int cfg_save_login();
// Start-up: reads the saved login into the globals. Without a file the box
// is unticked and nothing else changes; an older file is rewritten at once
// in the protected layout (or deleted when that cannot be done).
void cfg_load_login();

// The file's layouts, window-free.
//
// Protected layout: the marker, the user name, the byte 1, then the
// protected password block to the end of the file. The marker's second byte
// is not 2, which every older file has there.
extern const unsigned char g_cfg_login_marker[4];
// 1 when the bytes start with the protected layout's marker.
int cfg_login_is_protected(const unsigned char *bytes, size_t size);
// Splits a protected file: the user name (cut to 10 characters) into name,
// the offset of the protected block into *block. 0 when the name's end (the
// byte 1) is missing: the name then holds what there was and *block is the
// file's size.
int cfg_login_split_protected(const unsigned char *bytes, size_t size, char *name,
                              size_t *block);
// The start of a protected file for name: the marker, the name, the byte 1.
// Returns the bytes written into out (at most out_size), 0 when it does not fit.
size_t cfg_login_protected_head(const char *name, unsigned char *out, size_t out_size);
// Decodes a file of the older layout: pairs of bytes b1, b2 give the
// character p * (b1 - 2) + (b2 - 2) at pair p (from 1), the byte 1 ending
// each field; a field stops at 12 characters (a name that reaches 12 leaves
// the password unread) and reading stops at the end of the bytes. Both
// fields are then cut to the 10 characters the login takes.
void cfg_login_decode_legacy(const unsigned char *bytes, size_t size, char *name,
                             char *password);
