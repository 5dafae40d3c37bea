// The card animation of the main window.
#pragma once

// Restarts timer 33 while a card animation is pending.
void movie_restart_animation_timer();
