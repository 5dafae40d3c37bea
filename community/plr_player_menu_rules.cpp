// The player menu's window-free rules (see plr_player_menu_rules.h).
#include "community/plr_player_menu_rules.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>

// Parses a text of records into a linked list of menu entries, and builds the pop-up menu as a
// flat vector from that list and a view of the player's state. Submenus are not nested in the
// vector: a PLR_ME_SUBMENU entry opens one and a PLR_ME_END entry closes it. The remaining
// functions make what a choice needs: request bytes, a web address, a copied chat line, a lineup
// field. The list between these two ends is shared: parsing adds to it, building only reads it,
// freeing empties it.
PlayerMenuItem *g_plr_menu_items_first, *g_plr_menu_items_last;

namespace {

// One field of a record: up to byte 8 or 9 (consumed), keeping at most
// size - 1 characters; false when the text ends first.
bool take_field(const char *&p, char *out, size_t size)
{
    size_t n = 0;
    // Characters beyond the buffer are still stepped over, so a field that is too long is cut and
    // the next one starts in the right place.
    for (; *p && *p != 8 && *p != 9; p++)
        if (n + 1 < size)
            out[n++] = *p;
    out[n] = 0;
    if (!*p)
        return false;
    p++;
    return true;
}

// The list owns the item from here until plr_free_menu_items deletes it. Adding at the end keeps
// the menu in the order of the text.
void append(PlayerMenuItem *item)
{
    item->next = nullptr;
    item->previous = g_plr_menu_items_last;
    if (g_plr_menu_items_last)
        g_plr_menu_items_last->next = item;
    else
        g_plr_menu_items_first = item;
    g_plr_menu_items_last = item;
}

bool starts_with_nocase(const char *s, const char *prefix)
{
    // A string shorter than the prefix fails at its own NUL, so s is not read past its end.
    for (; *prefix; s++, prefix++)
        if (!*s || tolower((unsigned char)*s) != tolower((unsigned char)*prefix))
            return false;
    return true;
}

// Staff rights that count for the server's entries.
bool counted_staff(const PlayerMenuView &v)
{
    return v.own_staff && !plr_is_service_account(v.own_name);
}

void item(std::vector<PlayerMenuEntry> &out, int command, const char *key, int checked = 0)
{
    PlayerMenuEntry e;
    e.command = command;
    e.key = key;
    e.checked = checked;
    out.push_back(e);
}

void separator(std::vector<PlayerMenuEntry> &out)
{
    PlayerMenuEntry e;
    e.kind = PLR_ME_SEPARATOR;
    out.push_back(e);
}

void chat_line_items(std::vector<PlayerMenuEntry> &out, const PlayerMenuView &v)
{
    // Offset 0 is a valid chat position. The separator is added together with the items, so that
    // none is left dangling outside the chat.
    if (v.chat_position < 0)
        return;
    separator(out);
    item(out, PLR_CMD_COPY_LINE, "AK106");
    item(out, PLR_CMD_CLEAR_INPUT, "C0202");
}

void lineup_items(std::vector<PlayerMenuEntry> &out)
{
    static const int order[4] = {3, 1, 4, 2};   // North, South, East, West
    separator(out);
    PlayerMenuEntry sub;
    sub.kind = PLR_ME_SUBMENU;
    sub.key = "AK400";
    out.push_back(sub);
    for (int team = 1; team <= 2; team++) {
        if (team == 2)
            separator(out);
        for (int k = 1; k <= 4; k++) {
            PlayerMenuEntry e;
            // Ten numbers are set aside for each team, counted from the base: team 2 with k = 3
            // (East) is base + 12. plr_lineup_field takes the number apart the same way, so both
            // must change together.
            e.command = PLR_MENU_LINEUP_BASE - 1 + (team - 1) * 10 + k;
            e.key = "AK401";
            e.seat = order[k - 1];
            e.team = team;
            out.push_back(e);
        }
    }
    PlayerMenuEntry end;
    end.kind = PLR_ME_END;
    out.push_back(end);
}

void server_items(std::vector<PlayerMenuEntry> &out, const PlayerMenuView &v)
{
    bool first = true;
    // The separator waits for the first entry really shown, so a list with nothing to show adds
    // none. Without a player number there is no separator at all.
    auto lead = [&] {
        if (first && v.player > 0)
            separator(out);
        first = false;
    };
    for (const PlayerMenuItem *it = g_plr_menu_items_first; it; it = it->next) {
        if (it->parent != 0 || !plr_menu_item_shown(it, v))
            continue;
        // At the top, any level but 0 is a plain choice; level 0 is the heading of a submenu.
        if (it->level != 0) {
            lead();
            PlayerMenuEntry e;
            e.command = it->id + PLR_MENU_SERVER_BASE;
            e.label = it->label;
            out.push_back(e);
            continue;
        }
        // The children are gathered first, because the heading is written only when there is
        // something under it. The search starts at the front of the list, so children may stand
        // before or after their heading. Level 0 children are skipped, which keeps submenus one
        // deep.
        std::vector<PlayerMenuEntry> sub;
        for (const PlayerMenuItem *c = g_plr_menu_items_first; c; c = c->next) {
            if (c->parent != it->id || (c->level != 1 && c->level != 2) || !plr_menu_item_shown(c, v))
                continue;
            if (c->level == 2) {
                separator(sub);
            } else {
                PlayerMenuEntry e;
                e.command = c->id + PLR_MENU_SERVER_BASE;
                e.label = c->label;
                sub.push_back(e);
            }
        }
        if (sub.empty())
            continue;
        lead();
        PlayerMenuEntry head;
        head.kind = PLR_ME_SUBMENU;
        head.label = it->label;
        out.push_back(head);
        out.insert(out.end(), sub.begin(), sub.end());
        PlayerMenuEntry end;
        end.kind = PLR_ME_END;
        out.push_back(end);
    }
}

} // namespace

// Only the start of the name counts, in either case, so longer names with this beginning match
// too. A null name gives 0.
int plr_is_service_account(const char *name)
{
    return name && starts_with_nocase(name, "RAZAZER") ? 1 : 0;
}

// Adds behind the entries already in the list; a caller who wants to replace them must call
// plr_free_menu_items first. Returns how many were added by this call.
int plr_parse_menu_items(const char *text)
{
    if (!text)
        return 0;
    int added = 0;
    const char *p = text;
    while (*p) {
        // The label and the command stand between the fourth and fifth number, so number[4] is the
        // record's seventh field. The last field needs its closing byte as well, or the record
        // does not count as whole.
        char number[6][16];
        PlayerMenuItem record{};
        // id, target, condition, action, label, command, level, parent
        bool whole = take_field(p, number[0], sizeof number[0]) &&
                     take_field(p, number[1], sizeof number[1]) &&
                     take_field(p, number[2], sizeof number[2]) &&
                     take_field(p, number[3], sizeof number[3]) &&
                     take_field(p, record.label, sizeof record.label) &&
                     take_field(p, record.command, sizeof record.command) &&
                     take_field(p, number[4], sizeof number[4]) &&
                     take_field(p, number[5], sizeof number[5]);
        if (!whole)
            break;   // cut short by the text's end: dropped
        PlayerMenuItem *it = new (std::nothrow) PlayerMenuItem(record);
        if (!it)
            continue;   // no memory: this entry is lost, the next may fit
        // atoi gives 0 for an empty field, so an empty parent puts the entry at the top level.
        // Ranges are not checked here but in plr_menu_item_shown.
        it->id = atoi(number[0]);
        it->target = atoi(number[1]);
        it->condition = atoi(number[2]);
        it->action = atoi(number[3]);
        it->level = atoi(number[4]);
        it->parent = atoi(number[5]);
        append(it);
        added++;
    }
    return added;
}

void plr_free_menu_items()
{
    PlayerMenuItem *it = g_plr_menu_items_first;
    while (it) {
        PlayerMenuItem *next = it->next;
        delete it;
        it = next;
    }
    // Both ends must be cleared, or the next append would write into a deleted item.
    g_plr_menu_items_first = g_plr_menu_items_last = nullptr;
}

int plr_menu_item_shown(const PlayerMenuItem *it, const PlayerMenuView &v)
{
    if (!it)
        return 0;
    // A value out of range hides the entry, headings included, and leaves the switch below only
    // targets 0 to 4.
    if (it->target < 0 || it->target > 4 || it->level < 0 || it->level > 2 || it->action < 0 ||
        it->action > 2 || it->condition < 0 || it->condition > 2)
        return 0;
    // A heading's own target and condition do not hide it; server_items drops it when no child is
    // left.
    if (it->level == 0)
        return 1;
    const int p = v.player;
    // The target says whom the entry is for: 0 another player, 1 the user, 2 a seat name without
    // player number, 3 the name under the pointer, 4 a player who is looking and not seated.
    switch (it->target) {
    case 0:
        if (p == v.own_player)
            return 0;
        break;
    case 1:
        if (p != v.own_player)
            return 0;
        break;
    case 2:
        if (p > 0 || !v.seat_name_set)
            return 0;
        break;
    case 3:
        if (v.by_name != 1 || !v.hover_name_set)
            return 0;
        break;
    case 4:
        if (v.by_name != 0 || p == v.own_player || !v.player_looking || !v.player_not_seated)
            return 0;
        break;
    }
    // These targets need a real player number. With player -1 and own player 12, target 0 passes
    // the switch because the two differ, and is refused here.
    if ((it->target == 0 || it->target == 1 || it->target == 4) && p < 1)
        return 0;
    if (it->condition == 1 && !counted_staff(v))
        return 0;
    if (it->condition == 2) {
        if (!v.in_tourney || !(counted_staff(v) || v.tourney_director || v.tourney_director_is_me))
            return 0;
        // Only a player with a number must be at a tourney table; a bare name is let through.
        if (p > 0 && !v.player_at_tourney_table)
            return 0;
    }
    return 1;
}

// The user's own number gives the own settings; another number, or -1 with a known relation, gives
// chat, join and relationship entries. Anything else, such as player 0, returns an empty menu
// without even the server's entries.
std::vector<PlayerMenuEntry> plr_build_player_menu(const PlayerMenuView &v)
{
    std::vector<PlayerMenuEntry> out;
    const int p = v.player;
    if (p > 0 && p == v.own_player) {
        item(out, PLR_CMD_PROFILE, "AK200");
        item(out, PLR_CMD_BRB, "AB009", v.brb);
        if (v.own_not_seated)
            item(out, PLR_CMD_LOOKING, "C0506", v.looking);
        item(out, PLR_CMD_IGNORE_LOBBY, "AK201", v.ignore_lobby_chat);
        item(out, PLR_CMD_LOG_CHAT, "AB017", v.log_chat);
        if (!v.own_in_table_seat) {
            separator(out);
            item(out, PLR_CMD_FIND_GAME, "AC026");
        }
        chat_line_items(out, v);
    } else if (p > 0 || (p == -1 && v.relation != -1)) {
        bool lead = false;
        if (p > 0 && v.can_chat) {
            item(out, PLR_CMD_CHAT, "AK100");
            lead = true;
        } else if (p == -1) {
            item(out, PLR_CMD_CHAT, "AE154");
            lead = true;
        }
        if (p > 0 && v.at_table && v.can_join) {
            item(out, PLR_CMD_JOIN, "AK101");
            if (v.join_needs_permission)
                out.back().suffix_key = "AG018";
            lead = true;
        }
        if (lead)
            separator(out);
        // A numbered player is judged by the two flags, a bare name by the relation. Only the
        // changes that make sense are offered, so neutral appears just for a friend or an enemy.
        const bool is_friend = p > 0 ? v.friend_flag != 0 : v.relation == PLR_RELATION_FRIEND;
        const bool is_enemy = p > 0 ? v.enemy_flag != 0 : v.relation == PLR_RELATION_ENEMY;
        if (!is_friend)
            item(out, PLR_CMD_FRIEND, "AK102");
        if (!is_enemy)
            item(out, PLR_CMD_ENEMY, "AK103");
        if (is_friend || is_enemy)
            item(out, PLR_CMD_NEUTRAL, "AK104");
        item(out, PLR_CMD_RELATIONSHIP, "AK105");
        if (p > 0 && v.follow_offered) {
            separator(out);
            item(out, PLR_CMD_FOLLOW, "AB211", v.followed);
        }
        chat_line_items(out, v);
    } else {
        return out;
    }
    if (p > 0 && v.lineup_open)
        lineup_items(out);
    server_items(out, v);
    return out;
}

// The closing NUL is part of the string and counted by size(): command "ab" with name "cd" gives 8
// bytes.
std::string plr_menu_request_bytes(const char *command, const char *name)
{
    std::string out = {15, 'z', 9};
    out += command ? command : "";
    out += name ? name : "";
    out += '\0';
    return out;
}

std::string plr_menu_web_address(const char *command, const char *name)
{
    if (!command)
        return {};
    const char *rest = nullptr;
    if (starts_with_nocase(command, "https://"))
        rest = command + 8;
    else if (starts_with_nocase(command, "http://"))
        rest = command + 7;
    if (!rest || !*rest || *rest == '/' || *rest == '?' || *rest == '#')
        return {};
    // One control character, blank, quote, angle bracket, backslash or backtick refuses the whole
    // address; the command is not escaped.
    for (const char *c = command; *c; c++) {
        const unsigned char ch = (unsigned char)*c;
        if (ch <= 32 || ch == 127 || ch == '"' || ch == '<' || ch == '>' || ch == '\\' || ch == '`')
            return {};
    }
    std::string out = command;
    static const char hex[] = "0123456789ABCDEF";
    // The name is escaped byte by byte, so it cannot add separators of its own: "A b" becomes
    // "A%20b".
    for (const char *c = name ? name : ""; *c; c++) {
        const unsigned char ch = (unsigned char)*c;
        if (isalnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            out += (char)ch;
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

std::string plr_chat_line_after(const char *text, size_t size, int position)
{
    std::string out;
    if (!text || position < 0 || (size_t)position >= size)
        return out;
    size_t i = (size_t)position;
    // Looks for the byte 15 at or after the position and starts behind it. If a NUL comes first,
    // the copy loop stops on it at once and the result is empty.
    while (i < size && text[i] && text[i] != 15)
        i++;
    if (i < size && text[i] == 15)
        i++;
    while (i < size && out.size() < PLR_MENU_COPY_MAX) {
        const unsigned char ch = (unsigned char)text[i++];
        if (ch < 32)
            break;
        out += (char)ch;
    }
    return out;
}

int plr_lineup_field(int command)
{
    static const int fields[2][4] = {{1285, 1287, 1288, 1286}, {1101, 1103, 1102, 1100}};
    const int c = command - PLR_MENU_LINEUP_BASE;
    // Numbers outside the eight lineup commands give 0, also the gaps between the teams: base + 4
    // is refused, base + 12 gives 1102.
    if (c < 0 || c / 10 > 1 || c % 10 > 3)
        return 0;
    return fields[c / 10][c % 10];
}
