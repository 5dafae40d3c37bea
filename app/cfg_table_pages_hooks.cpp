// What the options sheet's table pages change in the subsystems above the
// settings: their hook table, filled in here.
