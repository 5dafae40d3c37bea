// Fuzz target: the money-bridge parsers and the money-message plan, fed any
// bytes. Besides the sanitizers it checks that every kept text is NUL-ended
// within its field and that the lists hold what their counts say.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "lobby/records/lobby_money.h"

namespace {

void ended(const char *field, size_t size)
{
    if (!memchr(field, 0, size))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> m(data, data + size);
    m.push_back(0);

    lobby_parse_money_rooms(m.data());
    int rooms = 0;
    for (const MoneyRoom *r = g_lobby_money_rooms_first; r; r = r->next, rooms++) {
        ended(r->name, sizeof r->name);
        ended(r->text, sizeof r->text);
        ended(r->value, sizeof r->value);
    }
    if (rooms != g_lobby_money_room_count)
        abort();
    lobby_free_money_rooms();

    lobby_parse_money_list(m.data());
    int entries = 0;
    for (const MoneyListEntry *e = g_lobby_money_list_first; e; e = e->next, entries++) {
        for (const auto &field : e->text) {
            ended(field, sizeof field);
            if (strlen(field) > MONEY_LIST_FIELD_KEEP)
                abort();
        }
    }
    if (entries != g_lobby_money_list_count)
        abort();
    lobby_free_money_list();

    const MoneyMessagePlan plan = lobby_money_plan(m.data(), (int)size % 4 ? MONEY_WAIT_OPEN : 0);
    ended(plan.text, sizeof plan.text);

    char cards[MONEY_SHOWN_CARDS_SIZE];
    lobby_money_shown_cards_text(m.data(), cards, sizeof cards);
    ended(cards, sizeof cards);
    int owners[5][15] = {};
    lobby_money_apply_cards_text(m.data(), 1 + (int)(size % 4), owners);

    char chat[600] = "";
    lobby_money_append_notice(chat, sizeof chat, "Label", m.data());
    ended(chat, sizeof chat);
    return 0;
}
