// Loading and saving the current profile's settings: the catalogue's
// operations (cfg_catalogue.h) run against the profile ini file, the screen
// and the main window.
#pragma once

// The profile's part of cfg_set_default_settings: the catalogue's defaults
// for this screen and platform, the card size and the window size; every
// snapshot cell undetermined.
void cfg_set_profile_defaults();

// Loads the profile file of the login name ("Default_Settings" when it is
// empty) unless that profile, in any letter case, was the last one loaded.
// 1 when it read the file, 0 when nothing was to be read.
int cfg_load_settings();
// Start-up and the trainer's change of user: loads the profile when the
// login name changed since the last load. The loader's result.
int cfg_reload_settings();
// Start-up without a login name: the "Default_Settings" profile, where the
// offline choices are kept between runs, is read once (the last-loaded
// name stays as it was, so a later login still loads its own profile).
// 1 when it read the file, 0 with a login name set.
int cfg_load_offline_settings();

// Writes the profile: the keys whose values changed since the file was
// last loaded or saved, the colours while they are marked changed, and the
// keys written on every save. A profile whose file cannot be opened gets
// every key.
void cfg_save_settings();

// The group savers, in the order cfg_save_settings runs them; each writes
// its changed keys. The sound and voice dialogs save their groups at once.
void cfg_save_profile();
void cfg_save_interface();
void cfg_save_robot();
void cfg_save_partnership_desk();
void cfg_save_money();
void cfg_save_sound_settings();
void cfg_save_voice_settings();
void cfg_save_filters();
