// Writes the sample problem file shipped beside the program, or (with
// --steps) the problem of the explanation-step tests:
//   prob_make_sample samples/corvane_problem.P01
//   prob_make_sample --steps tests/fixtures/problem_steps.P01
#include <cstdio>
#include <cstring>

#include "tests/trainer/prob_writer.h"

int main(int argc, char **argv)
{
    const bool steps = argc == 3 && strcmp(argv[1], "--steps") == 0;
    if (argc != 2 && !steps) {
        fprintf(stderr, "usage: prob_make_sample [--steps] FILE\n");
        return 2;
    }
    const char *path = argv[argc - 1];
    const std::string bytes = prob_write_file(steps ? prob_steps_description() : prob_sample_description());
    FILE *f = fopen(path, "wb");
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0) {
        perror(path);
        return 1;
    }
    return 0;
}
