// For fuzz drivers of readers that take a file name: one file under the
// temporary folder per process, rewritten for each input and removed when
// the fuzzer exits.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzz_temp {

inline std::string &path_of(const char *name)
{
    static std::string path;
    if (path.empty()) {
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
        if (ec)
            dir = "/tmp";
        path = (dir / (std::string("corvane_") + name + "_" + std::to_string(getpid()))).string();
        atexit([] { std::remove(path.c_str()); });
    }
    return path;
}

// Writes the bytes to the process's file; its name, or null on failure.
inline const char *write(const char *name, const uint8_t *data, size_t size)
{
    const std::string &path = path_of(name);
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return nullptr;
    bool ok = fwrite(data, 1, size, f) == size;
    ok = fclose(f) == 0 && ok;
    return ok ? path.c_str() : nullptr;
}

} // namespace fuzz_temp
