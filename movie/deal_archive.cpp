// The deal archive (INDEX and DATA) and the result files of hand-record sets.
