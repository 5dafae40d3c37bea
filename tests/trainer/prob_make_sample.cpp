// Writes the sample problem file shipped beside the program:
//   prob_make_sample samples/corvane_problem.P01
#include <cstdio>

#include "tests/trainer/prob_writer.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: prob_make_sample FILE\n");
        return 2;
    }
    const std::string bytes = prob_write_file(prob_sample_description());
    FILE *f = fopen(argv[1], "wb");
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0) {
        perror(argv[1]);
        return 1;
    }
    return 0;
}
