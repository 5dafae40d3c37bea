// The texts of the hand logs, built without windows.
