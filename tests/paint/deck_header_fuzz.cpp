// Fuzz driver of the deck-file header check: any bytes, no read outside them.
#include <cstddef>
#include <cstdint>

#include "paint/kit/paint_card_cells.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    paint_check_deck_file(data, size, PAINT_WDECK_WIDTH, PAINT_WDECK_HEIGHT);
    paint_check_deck_file(data, size, PAINT_DECK2_WIDTH, PAINT_DECK2_HEIGHT);
    return 0;
}
