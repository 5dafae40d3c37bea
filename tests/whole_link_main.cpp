// Links every object of the client's libraries into one program, so that a
// global defined in two places fails the build instead of being picked
// silently by link order. Never run.
int main()
{
    return 0;
}
