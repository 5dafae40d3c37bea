// MSG_PERMISSION_ASKED (type 21) at the dispatcher: a request to the host's
// client, or the host's answer to the user's own request.
#pragma once

#include "core/srv_dispatch.h"

SrvStep srv_permission_message(SrvFrame &f);
