#!/usr/bin/env python3
"""Self-check of the check server: its encodings against the protocol's
worked values, its login parser, and one whole refusal run on loopback
against a tiny client written here."""
import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_server as cs  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def client_frame(m):
    size = len(m) + 2
    return bytes([size // 250 + 1, size % 250 + 1]) + m


def login_message(name=b"alice", password=b"secret", cache=b"000"):
    return (b"\x03" + name + b"\tC-12345:D77^6:1:7601:2^1073741824:2147483647^12345678901234abcdef\t"
            + b"10" + b"1y111111" + b"09" + b"111" + b"   1a2b3" + b"1" + cache + b"1121111" + b"\x01"
            + password + b"\x00")


def burst(name=b"alice", password=b"secret"):
    facts = {7: b"5.2.", 2: b"127.0.0.1", 3: b"Unknown", 4: b"C-12345:D77^6:1:7601:2^1073741824:2147483647^12345678901234abcdef",
             9: b"1", 5: b"1280x1024", 8: b"000000000000", 6: b"U409S409"}
    out = [login_message(name, password)]
    for n in cs.FACT_ORDER:
        out.append(bytes([15, 42, n]) + facts[n] + b"\x00")
    out.append(bytes([15, ord("o"), 1, 0]))
    out.append(bytes([15, ord("t"), 4]) + b"12347\t\tPN\x00")
    return out


class Encodings(unittest.TestCase):
    # Catches a wrong base or a missing +1 in the header or number bytes.
    def test_worked_values(self):
        self.assertEqual(bytes([1, 1]), cs.player_bytes(0))
        self.assertEqual(bytes([1, 253]), cs.player_bytes(252))
        self.assertEqual(bytes([2, 1]), cs.player_bytes(253))
        self.assertEqual(bytes([253, 253]), cs.player_bytes(64008))
        self.assertEqual(1, cs.player_of_one_based(1, 1))
        self.assertEqual(bytes([1, 1]), cs.number100_bytes(0))
        self.assertEqual(bytes([13, 35]), cs.number100_bytes(1234))
        self.assertEqual(bytes([1, 6, 25, 7, 0]), cs.frame(bytes([25, 7, 0])))
        self.assertEqual(bytes([2, 1]), cs.frame(bytes(248))[:2])
        self.assertEqual(bytes([1, 250]), cs.frame(bytes(247))[:2])
        for n in (0, 1, 252, 253, 506, 64008):
            self.assertEqual(n, cs.player_of(*cs.player_bytes(n)))

    # Catches a parser that takes the account block or the NUL as password.
    def test_login_fields(self):
        got = cs.parse_login(login_message())
        self.assertEqual(b"alice", got["name"])
        self.assertEqual(b"secret", got["password"])
        self.assertEqual(b"000", got["cache"])
        self.assertEqual(0, got["invisible"])
        with self.assertRaises(cs.Fail):
            cs.parse_login(login_message().replace(b"1y111111", b"1y11111x"))
        with self.assertRaises(cs.Fail):
            cs.parse_login(login_message()[:-1])


class WholeRun(unittest.TestCase):
    # Catches a server that does not see the burst, refuse, or notice the close.
    def test_refusal_run(self):
        with tempfile.TemporaryDirectory() as d:
            s = socket.socket()
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
            s.close()
            proc = subprocess.Popen([sys.executable, os.path.join(HERE, "check_server.py"), "--dir", d,
                                     "--port", str(port), "--scenario", "refuse", "--codes", "4", "--timeout", "20"])
            try:
                for _ in range(200):
                    if os.path.exists(os.path.join(d, "ready")):
                        break
                    time.sleep(0.05)
                c = socket.create_connection(("127.0.0.1", port), timeout=10)
                c.sendall(b"".join(client_frame(m) for m in burst()))
                got = b""
                while len(got) < 4:
                    got += c.recv(100)
                self.assertEqual(bytes([1, 5, 31, 4]), got[:4])
                c.close()
                proc.wait(20)
                with open(os.path.join(d, "done")) as f:
                    self.assertEqual("ok", f.readline().strip())
            finally:
                if proc.poll() is None:
                    proc.kill()


if __name__ == "__main__":
    unittest.main()
