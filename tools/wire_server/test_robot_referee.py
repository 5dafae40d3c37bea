#!/usr/bin/env python3
"""Checks of the practice table's referee (robot_referee.py): the calls and
cards the rules refuse, the contract and declarer it finds, the tricks it
counts and the claims it takes."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import robot_referee as rr  # noqa: E402

# South, West, North, East: South holds the tops, North the long clubs.
HANDS = ["SAKQJHAKQJDAKQCAK", "S6543H6543D6543CQ", "S2H2D2CJT98765432", "ST987HT987DJT987"]


def call(level, code, robot_seat=0):
    body = bytes([7, 1, level + 1, code + 1]) + b"x\x00"
    return bytes([15, ord("z"), 12, 3, robot_seat]) + body if robot_seat else body


def card(text, robot_seat=0):
    body = bytes([7, 2, " SHDC".index(text[0]) + 1, "  23456789TJQKA".index(text[1]) + 1, 0])
    return bytes([15, ord("z"), 12, 3, robot_seat]) + body if robot_seat else body


PASS, DOUBLE, REDOUBLE = (0, 1), (0, 2), (0, 3)


class Referee(unittest.TestCase):
    def board(self, dealer=1):
        return rr.Board(dealer, HANDS)

    def test_deal_must_be_fifty_two_cards(self):
        with self.assertRaises(ValueError):
            rr.Board(1, ["SA", "SK", "SQ", "SJ"])

    def test_calls_the_rules_refuse(self):
        # South deals. Each case: the calls before, then the foul.
        cases = [
            ("insufficient: 1S over 1NT", [call(1, 0)], call(1, 1, 2)),
            ("same bid again", [call(1, 1)], call(1, 1, 2)),
            ("double of partner's bid", [call(1, 1), call(*PASS, robot_seat=2)], call(*DOUBLE, robot_seat=3)),
            ("double with no bid", [], call(*DOUBLE)),
            ("double of a doubled bid", [call(1, 1), call(*DOUBLE, robot_seat=2)], call(*DOUBLE, robot_seat=3)),
            ("redouble of the own double", [call(1, 1), call(*DOUBLE, robot_seat=2), call(*PASS, robot_seat=3)],
             call(*REDOUBLE, robot_seat=4)),
            ("redouble with no double", [call(1, 1)], call(*REDOUBLE, robot_seat=2)),
            ("robot acting on the user's turn", [], call(*PASS, robot_seat=2)),
            ("robot acting for the wrong seat", [call(*PASS)], call(*PASS, robot_seat=3)),
            ("user acting on a robot's turn", [call(*PASS)], call(*PASS)),
        ]
        for name, before, foul in cases:
            with self.subTest(name):
                b = self.board()
                for m in before:
                    b.take(m)
                with self.assertRaises(rr.Foul):
                    b.take(foul)

    def test_sound_calls_and_contract(self):
        b = self.board()
        # 1C, X, XX, 2H, pass, pass, 2NT by North, doubled by East and
        # passed out: 2NT doubled by North.
        said = [b.take(m) for m in (call(1, 4), call(*DOUBLE, robot_seat=2), call(*REDOUBLE, robot_seat=3),
                                    call(2, 2, 4), call(*PASS), call(*PASS, robot_seat=2),
                                    call(2, 0, 3), call(*DOUBLE, robot_seat=4), call(*PASS),
                                    call(*PASS, robot_seat=2), call(*PASS, robot_seat=3))]
        self.assertEqual(["|mb|1C|", "|mb|d|", "|mb|r|", "|mb|2H|", "|mb|p|", "|mb|p|", "|mb|2N|", "|mb|d|",
                          "|mb|p|", "|mb|p|", "|mb|p|"], said)
        self.assertEqual((2, 0, 3, 1), b.contract)
        # North declares: East leads, South (dummy) is played by North: a
        # robot, so the user does not act.
        self.assertEqual(4, b.turn)
        self.assertFalse(b.user_acts())

    def test_four_passes_end_the_board_without_play(self):
        b = self.board()
        for m in (call(*PASS), call(*PASS, robot_seat=2), call(*PASS, robot_seat=3), call(*PASS, robot_seat=4)):
            b.take(m)
        self.assertTrue(b.over)
        self.assertEqual("passed", b.result())

    def play_to_seven_notrump(self):
        b = self.board()
        for m in (call(7, 0), call(*PASS, robot_seat=2), call(*PASS, robot_seat=3), call(*PASS, robot_seat=4)):
            b.take(m)
        self.assertEqual(2, b.turn)  # West leads
        return b

    def test_cards_the_rules_refuse(self):
        cases = [
            ("a card not held", [], card("SA", 2)),
            ("a revoke", [card("S6", 2)], card("H2")),  # dummy North holds S2
            ("the user playing West's card", [], card("S6")),
            ("a card played twice", [card("S6", 2), card("S2"), card("S7", 4), card("SA"), card("SK")],
             card("SK")),
        ]
        for name, before, foul in cases:
            with self.subTest(name):
                b = self.play_to_seven_notrump()
                for m in before:
                    b.take(m)
                with self.assertRaises(rr.Foul):
                    b.take(foul)

    def test_tricks_and_who_leads_next(self):
        b = self.play_to_seven_notrump()
        # The user plays dummy's (North's) cards too.
        self.assertEqual("|pc|S6|", b.take(card("S6", 2)))
        self.assertTrue(b.user_acts())
        b.take(card("S2"))
        b.take(card("ST", 4))
        b.take(card("SA"))
        self.assertEqual((1, 0), (b.tricks[1], b.tricks[2]))
        self.assertEqual(1, b.turn)  # South won and leads
        # South's club ace: West's queen and dummy's two follow, East,
        # void, discards a spade; the ace wins and South leads again.
        for m in (card("CA"), card("CQ", 2), card("C2"), card("S9", 4)):
            b.take(m)
        self.assertEqual((2, 0), (b.tricks[1], b.tricks[2]))
        self.assertEqual(1, b.turn)

    def test_claims(self):
        b = self.play_to_seven_notrump()
        for m in (card("S6", 2), card("S2"), card("ST", 4), card("SA")):
            b.take(m)
        # 12 of the 12 left, 13 in all + 1: 8, 13, TAB, 14, NUL.
        with self.assertRaises(rr.Foul):
            b.take(bytes([8, 13, 9, 13, 0]))  # the total one short
        self.assertEqual("claim", b.take(bytes([8, 13, 9, 14, 0])))
        self.assertEqual("7 N 1 0 13", b.result())

    def test_a_claim_mid_trick_is_refused(self):
        b = self.play_to_seven_notrump()
        b.take(card("S6", 2))
        with self.assertRaises(rr.Foul):
            b.take(bytes([8, 13, 9, 13, 0]))


if __name__ == "__main__":
    unittest.main()
