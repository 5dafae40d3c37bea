// Fuzz target: the widget and mail readers and the URL filling, fed any
// bytes. Besides the sanitizers, it checks every field's bound and that a
// link the filling accepts passes the link check unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/srv_widget_fields.h"
#include "core/util_safety.h"
#include "lobby/lobby_url_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int length = (int)size;
    SrvWidgetFields w;
    if (srv_read_widget_fields(data, length, &w)) {
        if (w.key.size() > SRV_WIDGET_KEY_MAX || w.title.size() > SRV_WIDGET_TITLE_MAX ||
            w.text.size() > SRV_WIDGET_TEXT_MAX || w.text_a.size() > SRV_WIDGET_PART_MAX ||
            w.text_b.size() > SRV_WIDGET_PART_MAX || w.prefix.size() > SRV_WIDGET_PREFIX_MAX)
            abort();
        char url[LOBBY_URL_SIZE], again[LOBBY_URL_SIZE];
        if (lobby_fill_url_template(w.text.c_str(), "a b&c", url, sizeof url) &&
            (!util_check_url(url, again, sizeof again) || strcmp(url, again) != 0))
            abort();
    }
    std::string name, text;
    srv_read_mail(data, length, &name, &text);
    if (name.size() > SRV_MAIL_NAME_MAX || text.size() > SRV_MAIL_LAST_BYTE)
        abort();
    return 0;
}
