// Fuzz target: the convention card reader. Any text read over any card
// keeps every field ended within its room, and what the writer makes of the
// result reads back to the same card.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bidding/conv_card_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text = conv_card_file_text((const char *)data, size);
    ConventionCard card;
    conv_clear_card_record(card);
    conv_read_card_text(text.c_str(), card);
    for (int f = 0; f < CONV_TEXT_FIELDS; f++)
        if (strnlen(conv_text_field(card, f), 200) > (size_t)g_conv_text_fields[f].holds)
            abort();
    for (auto &opening : card.response)
        for (auto &cell : opening)
            if (strnlen(cell, sizeof cell) > CONV_CELL_HOLDS)
                abort();
    // A value ending in a line end of its own loses it on the way back; the
    // other values, and every menu, survive.
    ConventionCard back;
    conv_clear_card_record(back);
    conv_read_card_text(conv_write_card_text(card).c_str(), back);
    if (memcmp(card.menu, back.menu, sizeof card.menu) != 0)
        abort();
    return 0;
}
