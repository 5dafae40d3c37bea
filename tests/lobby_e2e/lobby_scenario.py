#!/usr/bin/env python3
"""Writes the lobby scenario for the scripted test server, and what the
client should hold after it, computed here by a small model of the lobby's
rules (not by the client's code).

After the welcome of user 7 ("alice") the server announces 1,000 players
and 200 tables (creates and the joins of the hosts' partners) during the
login's initial load; after the accepted login the partners of one table leave
and it closes, hands another table to a new host (its place in the
display order changes), lets some users leave and others join, and ends a
teaching table by its host's leave.

Usage: lobby_scenario.py OUT_PREFIX [SEED]
Writes OUT_PREFIX.load and OUT_PREFIX.session (script lines: "send" with at
most 40 messages each) and OUT_PREFIX.expect (one fact a line, below).

Expect lines:
  seed N
  user N NAME                  the logged-in user
  players N                    players announced besides the user
  table HOST TYPE ROOM TOURNEY CHANNEL PEOPLE   every live table
  at PLAYER HOST               every player at a table (hosts included)
  free PLAYER                  players whose table pointer must be empty
  order HOST...                the display order (free-seat order on)
  count NAME VALUE             lobby counters
  room ROOM TABLES PEOPLE      per-room counts (rooms and clubs, non-zero)
  closed HOST                  host of the closed table
  handed OLD NEW               the table handed over
  ended HOST                   host of the ended teaching table
"""
import random
import sys

USER = 7
USER_NAME = "alice"
FIRST_PLAYER = 250  # numbers cross 253 and 506: both bytes of the field vary


def number(n):
    return "%02x%02x" % (n // 253 + 1, n % 253 + 1)


def table_number(n):
    """A player of the server's table message: one-based, the bytes of n - 1."""
    return number(n - 1)


def hex_text(text):
    return text.encode("latin-1").hex()


def is_money_room(room):
    return 89 <= room <= 99 or 220 <= room <= 235


def room_of_byte(b):
    """The create message's room byte as the lobby reads it."""
    room = b - 2
    if room < -1:
        room += 256
    if is_money_room(room + 1):
        room += 1
    return room


def name_key(name):
    return name.upper()[:11]


class Table:
    def __init__(self, host, type_, room, tourney, channel):
        self.host = host
        self.type = type_
        self.room = room
        self.tourney = tourney
        self.channel = channel
        self.users = [host]  # host first, then joiners

    def free_seats(self):
        return 5 if self.type > 97 else 4  # nobody is seated in this scenario


class Lobby:
    """The lobby's tables and counters by the rules of the table messages."""

    def __init__(self, names, sort_by_free=True):
        self.names = names
        self.sort_by_free = sort_by_free
        self.tables = {}  # host -> Table
        self.at = {}      # player -> Table
        self.order = []   # Tables in display order
        self.count = {"tables": 0, "chat_rooms": 0, "bidding_tables": 0,
                      "rooms_tables_total": 0, "rooms_people_total": 0,
                      "noroom_tables": 0, "noroom_people": 0,
                      "member_club_tables": 0, "member_club_people": 0,
                      "bidding_tables_lobby": 0, "bidding_people": 0,
                      "broadcast_room_people": 0, "broadcast_shown": 0}
        self.room_tables = {}
        self.room_people = {}
        self.listed = set()

    def key(self, t):
        return name_key(self.names[t.host])

    def people(self, t, d):
        """A user more or less at table t, as the counters see it."""
        if t.room == 210:
            self.count["broadcast_room_people"] += d
        if t.type < 98 and (0 <= t.room <= 88 or 100 <= t.room <= 199):
            self.room_people[t.room] = self.room_people.get(t.room, 0) + d
            if t.room <= 88:
                self.count["rooms_people_total"] += d
            else:
                self.count["member_club_people"] += d
        if t.type < 98 and t.room == -1:
            self.count["noroom_people"] += d
        if t.type == 100:
            self.count["bidding_people"] += d

    def create(self, host, type_, room, tourney, channel):
        t = Table(host, type_, room, tourney, channel if room == 210 else -1)
        self.tables[host] = t
        self.at[host] = t
        if type_ == 100:
            self.count["bidding_tables"] += 1
        elif type_ == 98:
            self.count["chat_rooms"] += 1
        else:
            self.count["tables"] += 1
        if room == 210 and host not in self.listed:
            self.count["broadcast_shown"] += 1
        # Insertion into the display order.
        place = len(self.order)
        for i, e in enumerate(self.order):
            if (self.sort_by_free and e.free_seats() == 4) or (
                    not self.sort_by_free and self.key(e) > self.key(t)):
                place = i
                break
        self.order.insert(place, t)
        if type_ < 98:
            if 0 <= room <= 88 or 100 <= room <= 199:
                self.room_tables[room] = self.room_tables.get(room, 0) + 1
                if room <= 88:
                    self.count["rooms_tables_total"] += 1
                else:
                    self.count["member_club_tables"] += 1
            elif room == -1:
                self.count["noroom_tables"] += 1
        if type_ == 100:
            self.count["bidding_tables_lobby"] += 1
        self.people(t, 1)

    def join(self, host, u):
        t = self.tables[host]
        t.users.append(u)
        self.at[u] = t
        self.people(t, 1)

    def leave(self, host, u, new_host=None):
        t = self.tables[host]
        t.users.remove(u)
        del self.at[u]
        self.people(t, -1)
        if u == host:
            t.host = new_host
            t.users.remove(new_host)
            t.users.insert(0, new_host)
            del self.tables[host]
            self.tables[new_host] = t
            self.resort()

    def close(self, host):
        t = self.tables.pop(host)
        for u in t.users[1:]:
            # Users still at a closed table lose it with their share.
            del self.at[u]
            self.people(t, -1)
        del self.at[host]
        self.people(t, -1)
        self.uncount(t)

    def end_teaching(self, host):
        t = self.tables.pop(host)
        for u in t.users:
            del self.at[u]
            self.people(t, -1)
        self.uncount(t)

    def uncount(self, t):
        self.order.remove(t)
        if t.type == 100:
            self.count["bidding_tables"] -= 1
            self.count["bidding_tables_lobby"] -= 1
        elif t.type == 98:
            self.count["chat_rooms"] -= 1
        else:
            self.count["tables"] -= 1
        if t.type < 98:
            if 0 <= t.room <= 88 or 100 <= t.room <= 199:
                self.room_tables[t.room] -= 1
                if t.room <= 88:
                    self.count["rooms_tables_total"] -= 1
                else:
                    self.count["member_club_tables"] -= 1
            elif t.room == -1:
                self.count["noroom_tables"] -= 1

    def resort(self):
        if self.sort_by_free:
            self.order.sort(key=lambda t: (t.free_seats(), self.key(t)))
        else:
            self.order.sort(key=self.key)


def make_names(rng, count):
    """Distinct names (as the user list compares them), letters, digits and
    a few '_', which sorts after the letters only on upper-cased copies."""
    seen = {name_key(USER_NAME)}
    names = []
    alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    while len(names) < count:
        length = rng.randint(3, 10)
        name = rng.choice("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
        for _ in range(length - 1):
            name += "_" if rng.random() < 0.04 else rng.choice(alphabet)
        if name_key(name) not in seen:
            seen.add(name_key(name))
            names.append(name)
    return names


def lines_of(messages, per_line=40):
    return ["send " + " ".join(messages[i:i + per_line])
            for i in range(0, len(messages), per_line)]


def build(seed):
    rng = random.Random(seed)
    players = list(range(FIRST_PLAYER, FIRST_PLAYER + 1000))
    names = {USER: USER_NAME}
    for p, name in zip(players, make_names(rng, len(players))):
        names[p] = name
    lobby = Lobby(names)
    load = ["01" + number(USER)]
    hosts = rng.sample(players, 200)
    broadcast_hosts = hosts[:3]
    lobby.listed.add(broadcast_hosts[2])  # logged in invisibly
    for p in players:
        kind = 30 if p in lobby.listed else 3
        load.append("%02x" % kind + number(p) + hex_text(names[p]) + "00")

    free = [p for p in players if p not in hosts]
    rng.shuffle(free)
    joins = []
    for i, host in enumerate(hosts):
        tourney = 0
        if host in broadcast_hosts:
            type_, room_byte, channel = 5, 212, 1 + broadcast_hosts.index(host)
        else:
            type_ = rng.choice([1, 2, 3, 4, 7, 8, 9, 1, 7, 8, 98, 100])
            channel = 0
            if type_ in (98, 100):
                room_byte = 1  # no room
            else:
                room_byte = rng.choice([1, 2, 3, 10, 40, 89, 90, 102, 150, 201]
                                       + [rng.randint(2, 89)] * 4)
        room = room_of_byte(room_byte)
        # Creates of 6 bytes (channel 0), 7 bytes and 7 + tournament text.
        message = "0901" + table_number(host) + "%02x%02x" % (type_, room_byte)
        shape = i % 4
        if host in broadcast_hosts or shape == 1:
            message += "%02x" % (channel + 1)
        elif shape == 2:
            tourney = 1000 + i
            message += "01" + hex_text(str(tourney)) + "00"
        elif shape == 3:
            message += "0100"  # a NUL at byte 7: no tournament
        lobby.create(host, type_, room, tourney, channel)
        load.append(message)
        for _ in range(rng.choice([0, 1, 1, 2, 3])):
            u = free.pop()
            joins.append((host, u))
    rng.shuffle(joins)  # partners come in any order, after their table
    for host, u in joins:
        lobby.join(host, u)
        load.append("0903" + table_number(host) + table_number(u))
    load.append("1f01")

    session = []
    ordinary = [t for t in lobby.order if t.type in (1, 2, 3, 7, 8, 9) and len(t.users) >= 3]
    # A table whose partners leave before it closes.
    closed = ordinary[0]
    closed_users = list(closed.users)
    for u in closed_users[1:]:
        session.append("0904" + table_number(closed.host) + table_number(u))
        lobby.leave(closed.host, u)
    closed_host = closed.host
    session.append("0902" + table_number(closed_host))
    lobby.close(closed_host)
    # The host hands his table over to the partner whose name sorts last,
    # so the table moves in the display order.
    handed = max(ordinary[1:], key=lambda t: max(name_key(names[u]) for u in t.users[1:]))
    old = handed.host
    new = max(handed.users[1:], key=lambda u: name_key(names[u]))
    session.append("0904" + table_number(old) + table_number(old) + table_number(new))
    lobby.leave(old, old, new)
    # Some partners leave, some players join.
    movers = [(t.host, u) for t in lobby.order if t.type != 4 for u in t.users[1:]]
    for host, u in rng.sample(movers, 15):
        session.append("0904" + table_number(host) + table_number(u))
        lobby.leave(host, u)
    idle = [p for p in players if p not in lobby.at and p != old]
    for u in rng.sample(idle, 15):
        t = rng.choice(lobby.order)
        session.append("0903" + table_number(t.host) + table_number(u))
        lobby.join(t.host, u)
    # A teaching table ends for everybody when its host leaves.
    teaching = [t for t in lobby.order if t.type == 4 and len(t.users) >= 2][0]
    ended = teaching.host
    ended_users = list(teaching.users)
    session.append("0904" + table_number(ended) + table_number(ended))
    lobby.end_teaching(ended)

    expect = ["seed %d" % seed, "user %d %s" % (USER, USER_NAME), "players %d" % len(players)]
    for t in lobby.order:
        expect.append("table %d %d %d %d %d %d" % (t.host, t.type, t.room, t.tourney, t.channel,
                                                  len(t.users)))
    for p in sorted(lobby.at):
        expect.append("at %d %d" % (p, lobby.at[p].host))
    for p in sorted(set([old] + closed_users + ended_users)):
        if p not in lobby.at:
            expect.append("free %d" % p)
    expect.append("order " + " ".join(str(t.host) for t in lobby.order))
    for k in sorted(lobby.count):
        expect.append("count %s %d" % (k, lobby.count[k]))
    for r in sorted(set(lobby.room_tables) | set(lobby.room_people)):
        if lobby.room_tables.get(r, 0) or lobby.room_people.get(r, 0):
            expect.append("room %d %d %d" % (r, lobby.room_tables.get(r, 0),
                                             lobby.room_people.get(r, 0)))
    expect.append("closed %d" % closed_host)
    expect.append("handed %d %d" % (old, new))
    expect.append("ended %d" % ended)
    return lines_of(load), lines_of(session), expect


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    prefix = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    load, session, expect = build(seed)
    for ext, lines in (("load", load), ("session", session), ("expect", expect)):
        with open("%s.%s" % (prefix, ext), "w", newline="\n") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
