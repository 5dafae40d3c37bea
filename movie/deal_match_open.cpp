// The match file opener: the "Bridge match" dialog and the closed room kept apart.
