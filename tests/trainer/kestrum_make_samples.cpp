// Writes the training deals shipped beside the program: five levels under
// FOLDER/HANDS (level 2 as an INDEX and DATA archive, the others as loose
// files) and the hand-type list FOLDER/HTYPES:
//   kestrum_make_samples samples/kestrum
// Every deal is our own: seven notrump by South, which the defence beats at
// once when West holds the running clubs; the explanation names the hand type.
#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#endif

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/trainer/prob_writer.h"

namespace {

// Makes one level only, so a parent must be made before its child. The result is ignored: a folder
// left from an earlier run is no error, and one that could not be made shows when a file in it
// fails to open.
void make_dir(const std::string &path)
{
#ifdef _WIN32
    _mkdir(path.c_str());
#else
    mkdir(path.c_str(), 0755);
#endif
}

bool write(const std::string &path, const std::string &bytes)
{
    // Binary mode, so that Windows does not turn a byte 10 inside a deal into 13, 10 and shift the
    // archive's offsets.
    FILE *f = fopen(path.c_str(), "wb");
    // fclose is checked too, as buffered bytes may reach the disk only then.
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0) {
        perror(path.c_str());
        return false;
    }
    return true;
}

std::string deal(const char *code, const char *words)
{
    ProbDescription d = prob_steps_description();
    // Copies four bytes whatever the length: "SQZ" brings its own NUL, "SAFE" fills all four and
    // needs the NUL set below. A code under three letters would be read past its end.
    memcpy(d.set_code, code, 4);
    d.set_code[4] = 0;
    d.text = ProbText();
    d.text.chars(words).code(16).chars("West cashes the running clubs: count the tricks before you play.");
    return prob_write_file(d);
}

// Three base-100 digits, highest first: 12345 gives the bytes 1, 23, 45. The first byte holds at
// most 255, so offsets must stay below 2560000.
std::string offset_bytes(size_t offset)
{
    return std::string(1, (char)(offset / 10000)) + (char)(offset / 100 % 100) + (char)(offset % 100);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: kestrum_make_samples FOLDER\n");
        return 2;
    }
    const std::string top = argv[1];
    make_dir(top);
    make_dir(top + "/HANDS");
    struct Deal {
        int level;
        const char *name, *code, *words;
    };
    const Deal deals[] = {
        {1, "SQZ1.C1", "SQZ", "A squeeze that never comes: seven notrump by South."},
        {1, "SAFE1.C2", "SAFE", "Safety first: seven notrump by South."},
        {2, "SQZ2.A1", "SQZ", "Squeeze practice: seven notrump by South."},
        {2, "ENDPL2.A2", "ENDP", "An end play waits: seven notrump by South."},
        {2, "SAFE2.CA5", "SAFE", "A safety play: seven notrump by South."},
        {3, "SQZ3.C1", "SQZ", "Level 3, a squeeze: seven notrump by South."},
        {3, "ENDPL3.C2", "ENDP", "Level 3, an end play: seven notrump by South."},
        {3, "SAFE3.C12", "SAFE", "Level 3, a safety play: seven notrump by South."},
        {3, "SAFE31.M1", "SAFE", "Level 3, the master deal: seven notrump by South."},
        {4, "SQZ4.C1", "SQZ", "Level 4, a squeeze: seven notrump by South."},
        {5, "ENDPL5.C1", "ENDP", "Level 5, an end play: seven notrump by South."},
    };
    std::string index, data;
    for (const Deal &d : deals) {
        const std::string folder = top + "/HANDS/" + std::to_string(d.level);
        make_dir(folder);
        const std::string bytes = deal(d.code, d.words);
        if (d.level == 2) {
            // The offset is taken before the deal is appended, so it marks the deal's start; the
            // first is 0, 0, 0. The NUL is added as a char, since a "\0" literal would add
            // nothing.
            index += std::string(d.name) + '\0' + offset_bytes(data.size());
            data += bytes;
        } else if (!write(folder + "/" + d.name, bytes)) {
            return 1;
        }
    }
    if (!write(top + "/HANDS/2/INDEX", index) || !write(top + "/HANDS/2/DATA", data))
        return 1;
    const std::string types = "SQZ,Squeezes\r\nENDPL,End plays\r\nSAFE,Safety plays\r\n\x1a";
    return write(top + "/HTYPES", types) ? 0 : 1;
}
