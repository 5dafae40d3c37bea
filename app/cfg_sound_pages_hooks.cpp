// What the options sheet's sound pages change in the subsystems above the
// settings: their hook table, filled in here.
