// Fuzz target: what comes from outside the client on the editor link (the
// editor's answers, the server's card messages, descriptors and records).
// Nothing is read past the bytes given, and what is taken stays inside its
// tables and fields.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bidding/conv_editor_link_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = (const char *)data;
    const ConvExplanationAnswer e = conv_parse_explanation(bytes, size);
    if (e.ok && (e.possible ? (e.row < 0 || e.row > 7 || e.column < 0 || e.column > 5)
                            : (e.row < 1 || e.row > CONV_ROUNDS || e.column < 1 || e.column > 4)))
        abort();
    const ConvFileAnswer f = conv_parse_file_answer(bytes, size);
    if (f.ok && (f.path.size() > CONV_PATH_CHARS || f.description.size() > CONV_DESCRIPTION_CHARS))
        abort();
    const ConvCardMessage m = conv_parse_card_message(bytes, size);
    if ((m.type == 1 || m.type == 4) && m.side != 0 && m.side != 1)
        abort();
    if (m.request.size() > CONV_REQUEST_CHARS)
        abort();
    const std::string text(bytes, size);
    ConvDescriptor d{};
    if (conv_split_descriptor(text, &d)) {
        // The card stays in its folder: no step up, no other separator.
        const std::string path = conv_local_card_path(d, "C:\\p", "alice");
        if (path.find("\\..\\") != std::string::npos || path.find('/') != std::string::npos ||
            (path.size() >= 3 && path.substr(path.size() - 3) == "\\.."))
            abort();
        // A fetched card is written directly into the user's cache or nowhere.
        const std::string cached = conv_cached_card_path(d, "C:\\p", "alice");
        if (!cached.empty() && !conv_path_inside(cached, "C:\\p\\temp\\alice convcards"))
            abort();
    }
    // Any text as a path: one inside the cache keeps no step up once normal.
    if (conv_path_inside(text, "C:\\p\\temp\\alice convcards")) {
        const std::string n = conv_normal_path(text);
        if (n.find('/') != std::string::npos || n.find("\\..\\") != std::string::npos ||
            (n.size() >= 3 && n.substr(n.size() - 3) == "\\.."))
            abort();
    }
    const ConvRecordView r = conv_read_record(text);
    bool plural = false;
    conv_length_text(r, &plural);
    if (r.status >= CONV_STATUS_COUNT)
        abort();
    return 0;
}
