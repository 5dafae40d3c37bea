// Random deals of the deal-set generator.
