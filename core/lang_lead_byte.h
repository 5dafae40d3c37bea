// Double-byte (Shift-JIS) lead-byte test used by every reader of text in the
// Japanese interface language. Window-free.
#pragma once

// 1 when the byte is a Shift-JIS lead byte (0x81-0x9F or 0xE0-0xFC), else 0.
int lang_is_lead_byte(unsigned char c);
