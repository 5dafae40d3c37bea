// What the options sheet's profile pages change in the subsystems above the
// settings: their hook table, filled in here.
