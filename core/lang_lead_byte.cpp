// Shift-JIS lead-byte test. See lang_lead_byte.h.
#include "core/lang_lead_byte.h"

int lang_is_lead_byte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
