"""The table's side of one board at a practice table with robots, for the
scripted server: it keeps the deal, the auction and the play, takes each
call and card the host's client sends (the user's own as a player's, a
robot seat's as 15 'z' 12 3 SEAT followed by the same bytes), refuses any
that breaks the rules of bridge, and says what the table sends back.

Seats 1 South, 2 West, 3 North, 4 East. Suits 1 spades, 2 hearts,
3 diamonds, 4 clubs; ranks 2..14. The bytes of a call: 7, 1, level + 1,
strain + 1 (strain 0 notrump, 1 spades ... 4 clubs; level 0 with 1 pass,
2 double, 3 redouble), then its explanation and a NUL. A card: 7, 2,
suit + 1, rank + 1, its text and a NUL. A claim: 8, tricks + 1, TAB, the
side's total + 1, NUL.
"""

RANKS = "  23456789TJQKA"
SUITS = " SHDC"
STRAINS = "NSHDC"  # by the bytes' strain numbers 0..4


class Foul(Exception):
    pass


def parse_hand(text):
    """'SAKQHJ...DC...' -> set of (suit, rank)."""
    cards, suit = set(), 0
    for ch in text:
        if ch in "SHDC":
            suit = SUITS.index(ch)
        else:
            rank = RANKS.find(ch, 2)
            if suit == 0 or rank < 2:
                raise ValueError("bad hand " + text)
            cards.add((suit, rank))
    return cards


def next_seat(seat):
    return seat % 4 + 1


def partner(seat):
    return (seat + 1) % 4 + 1


def bid_order(level, strain):
    """Clubs lowest, notrump highest within a level."""
    return level * 5 + {4: 0, 3: 1, 2: 2, 1: 3, 0: 4}[strain]


class Board:
    def __init__(self, dealer, hands, user_seat=1):
        self.hands = {seat: parse_hand(h) for seat, h in zip((1, 2, 3, 4), hands)}
        if sorted(len(h) for h in self.hands.values()) != [13] * 4 or len(set().union(*self.hands.values())) != 52:
            raise ValueError("not a deal of 52 cards")
        self.user = user_seat
        self.turn = dealer
        self.calls = []           # (seat, level, strain_or_kind)
        self.passes = 0
        self.contract = None      # (level, strain, declarer, doubled 0/1/2)
        self.trick = []           # (seat, suit, rank)
        self.tricks = {1: 0, 2: 0}  # by side: 1 North-South, 2 East-West
        self.played = 0
        self.claimed = False
        self.over = False

    # --- whose turn, and who acts for it -------------------------------
    def auction_over(self):
        return self.contract is not None or (len(self.calls) == 4 and self.passes == 4)

    def actor(self):
        """The seat that acts for the seat on turn: the declarer for his dummy."""
        if self.contract and self.turn == partner(self.contract[2]):
            return self.contract[2]
        return self.turn

    def user_acts(self):
        return not self.over and self.actor() == self.user

    def led_suit(self):
        return self.trick[0][1] if self.trick else 0

    # --- the client's bytes ---------------------------------------------
    def take(self, message):
        """One message of the client. Returns the text the table sends back,
        None when the message is no call, card or claim; raises Foul."""
        seat = self.turn
        body = message
        robot = message[:4] == b"\x0fz\x0c\x03"
        if robot:
            if len(message) < 6:
                raise Foul("short robot action")
            seat = message[4]
            body = message[5:]
            if self.actor() == self.user:
                raise Foul("a robot acts for seat %d, the user's turn" % self.turn)
            if seat not in (self.turn, self.actor()):
                raise Foul("robot action for seat %d, seat %d on turn" % (seat, self.turn))
        if body[:1] == b"\x08" and len(body) >= 3 and body[2] == 9 and not robot:
            return self.take_claim(body)
        if body[:1] != b"\x07" or len(body) < 5 or body[1] not in (1, 2):
            return None
        if not robot and self.actor() != self.user:
            raise Foul("the user acts for seat %d, a robot's" % self.turn)
        if body[-1] != 0:
            raise Foul("action not ended by a NUL")
        if body[1] == 1:
            return self.take_call(body[2] - 1, body[3] - 1)
        return self.take_card(body[2] - 1, body[3] - 1)

    def take_call(self, level, code):
        if self.auction_over():
            raise Foul("a call after the auction")
        seat = self.turn
        last_bid = next((c for c in reversed(self.calls) if c[1] > 0), None)
        if level == 0:
            # The calls since the last bid: passes, a double, a redouble.
            since = []
            for c in reversed(self.calls):
                if c[1] > 0:
                    break
                since.append(c)
            doubled = any(c[2] == 2 for c in since)
            redoubled = any(c[2] == 3 for c in since)
            if code == 1:
                text = "p"
            elif code == 2:
                if not last_bid or doubled or redoubled or last_bid[0] in (seat, partner(seat)):
                    raise Foul("double by seat %d not of an opponent's undoubled bid" % seat)
                text = "d"
            elif code == 3:
                doubler = next((c[0] for c in since if c[2] == 2), 0)
                if not doubled or redoubled or doubler in (seat, partner(seat)):
                    raise Foul("redouble by seat %d not of an opponent's double" % seat)
                text = "r"
            else:
                raise Foul("no such call kind %d" % code)
        else:
            if not 1 <= level <= 7 or not 0 <= code <= 4:
                raise Foul("no such bid %d/%d" % (level, code))
            if last_bid and bid_order(level, code) <= bid_order(last_bid[1], last_bid[2]):
                raise Foul("insufficient bid %d%s" % (level, STRAINS[code]))
            text = "%d%s" % (level, STRAINS[code])
        self.calls.append((seat, level, code))
        self.passes = self.passes + 1 if level == 0 and code == 1 else 0
        self.turn = next_seat(seat)
        if last_bid is None and level == 0 and len(self.calls) == 4 and self.passes == 4:
            self.over = True
        elif (last_bid or level > 0) and self.passes == 3:
            self.start_play()
        return "|mb|%s|" % text

    def start_play(self):
        bids = [c for c in self.calls if c[1] > 0]
        seat, level, strain = bids[-1]
        side = seat % 2
        declarer = next(c[0] for c in self.calls if c[1] > 0 and c[2] == strain and c[0] % 2 == side)
        doubled = 0
        for c in reversed(self.calls):
            if c[1] > 0:
                break
            if c[2] in (2, 3):
                doubled = max(doubled, c[2] - 1)
        self.contract = (level, strain, declarer, doubled)
        self.turn = next_seat(declarer)

    def take_card(self, suit, rank):
        if not self.contract or self.over:
            raise Foul("a card outside the play")
        seat = self.turn
        card = (suit, rank)
        if card not in self.hands[seat]:
            raise Foul("seat %d does not hold %s%s" % (seat, SUITS[suit] if 0 < suit < 5 else "?",
                                                       RANKS[rank] if 1 < rank < 15 else "?"))
        led = self.led_suit()
        if led and suit != led and any(c[0] == led for c in self.hands[seat]):
            raise Foul("seat %d revoked: %s%s on a %s lead" % (seat, SUITS[suit], RANKS[rank], SUITS[led]))
        self.hands[seat].discard(card)
        self.trick.append((seat, suit, rank))
        self.played += 1
        self.turn = next_seat(seat)
        if len(self.trick) == 4:
            trump = self.contract[1]
            led = self.trick[0][1]

            def power(t):
                return (2 if t[1] == trump else 1 if t[1] == led else 0, t[2])

            winner = max(self.trick, key=power)[0]
            self.tricks[1 if winner % 2 == 1 else 2] += 1
            self.trick = []
            self.turn = winner
            if self.played == 52:
                self.over = True
        return "|pc|%s%s|" % (SUITS[suit], RANKS[rank])

    def take_claim(self, body):
        if not self.contract or self.over or self.trick or self.actor() != self.user:
            raise Foul("a claim out of turn")
        if len(body) < 5 or body[2] != 9 or body[-1] != 0:
            raise Foul("claim bytes " + body.hex())
        left = 13 - self.played // 4
        claimed, total = body[1] - 1, body[3] - 1
        side = 1 if self.contract[2] % 2 == 1 else 2
        if not 0 <= claimed <= left or total != self.tricks[side] + claimed:
            raise Foul("claim of %d of %d left, %d in all" % (claimed, left, total))
        self.tricks[side] += claimed
        self.tricks[3 - side] += left - claimed
        self.claimed = True
        self.over = True
        return "claim"

    def result(self):
        """'passed' or 'LEVEL STRAIN DECLARER DOUBLED TRICKS' (the declarer's side's)."""
        if not self.contract:
            return "passed"
        level, strain, declarer, doubled = self.contract
        return "%d %s %d %d %d" % (level, STRAINS[strain], declarer, doubled,
                                   self.tricks[1 if declarer % 2 == 1 else 2])
