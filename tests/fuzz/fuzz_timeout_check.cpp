// A fuzz target that only proves the per-input time-out: an input that
// begins with "slow" keeps it busy for five seconds, any other returns at
// once. The test fuzz_timeout_fires runs it as scripts/fuzz does with a
// time-out of one second and expects libFuzzer's time-out exit.
#include <chrono>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4 || memcmp(data, "slow", 4) != 0)
        return 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    volatile unsigned spins = 0;
    while (std::chrono::steady_clock::now() < end)
        spins = spins + 1;
    return 0;
}
