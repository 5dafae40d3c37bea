// Fuzz driver: arbitrary bytes as a PBN file through the converter. Whatever
// it makes of them is either a refusal with a reason or a deal record no
// longer than the input can account for; nothing it reads runs unbounded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/pbn_import.h"

extern const MatchWriterWorld g_match_writer_world = {
    [] {},
    [](int, int) { return ""; },
    [] { return ""; },
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    lin_reset_match_defaults();
    PbnImport out;
    const bool ok = pbn_import_text((const char *)data, size, out);
    if (ok == out.lin.empty() || ok != out.error.empty())
        abort();
    // The header, then at most a board's fixed text per line and a few
    // bytes per byte read.
    if (out.lin.size() > 4096 + 64 * size)
        abort();
    return 0;
}
