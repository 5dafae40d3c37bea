// The scoring entry points a claimed deal calls, until the scoring rules
// join the program.
// CORVANE_LEAST_FORM: the duplicate score of the deal is not computed; 0
int rules_duplicate_score()
{
    return 0;
}
// CORVANE_LEAST_FORM: the rubber sheet does not score the deal yet
void rules_score_rubber_deal() {}
