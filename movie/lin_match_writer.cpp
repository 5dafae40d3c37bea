// The writer of match files.
