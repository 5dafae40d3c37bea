// The screen capture: the table picture the painter composed last, written
// to "capture.bmp".
#include "table/tbl_command_handlers.h"

// CORVANE_LEAST_FORM: the screen capture is not built
void tbl_capture_screen() {}
