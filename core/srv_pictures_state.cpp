// The state of the server's pictures that srv_pictures.h declares, defined here below every
// folder that reads it; app/ does the work.
#include "core/srv_pictures.h"

HBITMAP g_srv_pictures[SRV_PICTURE_SLOTS];
char g_srv_picture_names[SRV_PICTURE_SLOTS][SRV_PICTURE_NAME_SIZE];
char g_srv_picture_files[SRV_PICTURE_SLOTS][SRV_PICTURE_FILE_SIZE];
char g_srv_picture_texts[SRV_PICTURE_SLOTS][SRV_PICTURE_TEXT_SIZE];
