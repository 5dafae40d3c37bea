#!/usr/bin/env python3
"""Checks of the scripted test server itself, with a plain client socket on
loopback: framing, the compressed forms, recording, refusing, the stop file
and the run-time bound."""
import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "wire_server.py")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def frames(data):
    out, pos = [], 0
    while pos + 2 <= len(data):
        length = (data[pos] - 1) * 250 + (data[pos + 1] - 1)
        out.append(data[pos + 2:pos + length])
        pos += length
    return out


class WireServerTest(unittest.TestCase):
    def run_server(self, script, timeout=10):
        self.dir = tempfile.mkdtemp()
        path = lambda n: os.path.join(self.dir, n)
        with open(path("s"), "w") as f:
            f.write(script)
        self.done, self.record, self.stop = path("done"), path("rec"), path("stop")
        self.proc = subprocess.Popen([sys.executable, SERVER, "--script", path("s"), "--ready", path("ready"),
                                      "--done", self.done, "--record", self.record, "--stop", self.stop,
                                      "--timeout", str(timeout)])
        for _ in range(200):
            if os.path.exists(path("ready")):
                return
            time.sleep(0.02)
        self.fail("server not ready")

    def result(self):
        self.proc.wait(timeout=20)
        with open(self.done) as f:
            return f.read().strip()

    def read_all(self, s):
        data = b""
        s.settimeout(5)
        while True:
            chunk = s.recv(65536)
            if not chunk:
                return data
            data += chunk

    # Catches: the kept frame not the one that starts with the bytes, or
    # sent back without its new head or from the wrong byte.
    def test_sends_back_the_frame_it_kept(self):
        port = free_port()
        self.run_server("listen %d\naccept\nexpect_start 1202\nsend_caught 7c7e 2\nclose\n" % port)
        with socket.create_connection(("127.0.0.1", port)) as s:
            s.sendall(bytes([1, 6, 9, 9, 9]) + bytes([1, 8, 18, 2, 118, 103, 0]))
            got = frames(self.read_all(s))
        self.assertEqual(self.result(), "ok")
        self.assertEqual(got, [b"|~vg\x00"])

    def test_sends_every_form_and_records_the_client(self):
        port = free_port()
        self.run_server("listen %d\naccept\nsend 0102 t:ab\nsend_r t:hello\nsend_z 0a 0b0c\nsend_q 07\n"
                        "raw 0105\nraw 0102\nbatch 3 4\nexpect 190700\nclose\n" % port)
        with socket.create_connection(("127.0.0.1", port)) as s:
            s.sendall(bytes([1, 6, 25, 7]))
            time.sleep(0.1)
            s.sendall(bytes([0]))
            got = frames(self.read_all(s))
        self.assertEqual(self.result(), "ok")
        self.assertEqual(got[0], b"\x01\x02")
        self.assertEqual(got[1], b"ab")
        self.assertEqual(got[2][:2], b"\x0fr")
        self.assertEqual(zlib.decompress(got[2][2:]), b"hello")
        self.assertEqual(frames(zlib.decompress(got[3][2:])), [b"\x0a", b"\x0b\x0c"])
        self.assertEqual(got[4], b"\x0fq\x07")
        self.assertEqual(got[5], b"\x01\x02")          # a frame sent in two pieces
        self.assertEqual([len(m) for m in got[6:]], [4, 4, 4])
        with open(self.record, "rb") as f:
            self.assertEqual(f.read(), bytes([1, 6, 25, 7, 0]))

    def test_refuse_resets_the_connection(self):
        port = free_port()
        self.run_server("listen %d\nrefuse\n" % port)
        with socket.create_connection(("127.0.0.1", port)) as s:
            with self.assertRaises((ConnectionResetError, BrokenPipeError)):
                time.sleep(0.2)
                s.sendall(b"x" * 100)
                s.recv(10)
        self.assertEqual(self.result(), "ok")

    def test_waits_are_bounded(self):
        port = free_port()
        self.run_server("listen %d\naccept 300\n" % port)
        self.assertEqual(self.result(), "fail: no connection came")
        self.run_server("listen %d\naccept\nexpect 01 300\n" % port)
        with socket.create_connection(("127.0.0.1", port)):
            self.assertEqual(self.result(), "fail: expected message did not come (1 bytes)")
        self.run_server("listen %d\nsleep 60000\n" % port, timeout=1)
        self.assertEqual(self.result(), "fail: run time over")

    def test_stop_file_ends_the_run(self):
        port = free_port()
        self.run_server("listen %d\nsleep 60000\n" % port)
        open(self.stop, "w").close()
        self.assertEqual(self.result(), "fail: stopped by the test")

    def test_upgrade_offer_and_chunks_follow_the_file(self):
        # The offer's checksum and size are the file's; each chunk request is
        # answered from its offset, the end with the completion.
        port = free_port()
        data = bytes(range(256)) * 3 + b"tail"
        installer = os.path.join(tempfile.mkdtemp(), "installer.exe")
        with open(installer, "wb") as f:
            f.write(data)
        self.run_server("listen %d\naccept\nupgrade_offer %s k1 5.3.0 1\nupgrade_serve %s k1 500\n"
                        % (port, installer, installer))
        with socket.create_connection(("127.0.0.1", port)) as s:
            s.settimeout(5)
            def read_frame():
                head = b""
                while len(head) < 2:
                    head += s.recv(2 - len(head))
                length = (head[0] - 1) * 250 + (head[1] - 1) - 2
                body = b""
                while len(body) < length:
                    body += s.recv(length - len(body))
                return body
            def ask(offset):
                m = b"\x0fo\x04k1\t%d\x00" % offset
                s.sendall(bytes([(len(m) + 2) // 250 + 1, (len(m) + 2) % 250 + 1]) + m)
                return read_frame()
            offer = read_frame()
            self.assertEqual(offer, b"\x0fo\x82" + b"5,3,0,k1,%d,%d\x00" % (zlib.crc32(data) + 1, len(data)))
            self.assertEqual(ask(0), b"\x0fo\x85" + data[:500] + b"\x00")
            self.assertEqual(ask(700), b"\x0fo\x85" + data[700:] + b"\x00")
            self.assertEqual(ask(len(data)), b"\x0fo\x86")
        self.assertEqual(self.result(), "ok")

    def card_file(self, data):
        path = os.path.join(tempfile.mkdtemp(), "card.bss")
        with open(path, "wb") as f:
            f.write(data)
        return path

    # Catches: a piece read to its first NUL (a card with a NUL inside
    # taken as whole, or cut), a piece whose length field is not its byte
    # count let through, and pieces not joined in order.
    def test_card_upload_is_read_by_length(self):
        data = b"BSS\x00" + bytes(range(256)) * 100
        path = self.card_file(data)
        head = b"up1\tN/alice/a.bss/7\t"
        def upload(pieces):
            ms = [b"\x0fz\x0d\x02\x02" + head + b"My card\x00"]
            ms += [b"\x0fz\x0d\x02\x03" + head + b"%d\t" % n + p + b"\x00" for n, p in pieces]
            ms += [b"\x0fz\x0d\x02\x04" + head[:-1] + b"\x00"]
            return b"".join(bytes([(len(m) + 2) // 250 + 1, (len(m) + 2) % 250 + 1]) + m for m in ms)
        cases = [
            ([(20000, data[:20000]), (len(data) - 20000, data[20000:])], "ok"),
            ([(3, data[:20000]), (len(data) - 20000, data[20000:])], "fail"),   # counted to the NUL
            ([(3, data[:3])], "fail"),                                          # cut at the NUL
            ([(len(data) - 20000, data[20000:]), (20000, data[:20000])], "fail"),
        ]
        for pieces, want in cases:
            port = free_port()
            self.run_server("listen %d\naccept\ncard_upload %s\n" % (port, path.encode().hex()))
            with socket.create_connection(("127.0.0.1", port)) as s:
                s.sendall(upload(pieces))
                got = self.result()
            self.assertTrue(got.startswith(want), (pieces[0][0], got))

    # Catches: a fetch answered with another number, the chunks not adding
    # up to the file, or the last chunk not marked.
    def test_card_serve_answers_the_fetch_in_chunks(self):
        data = b"NAME=x\x00" + bytes(range(256)) * 10
        path = self.card_file(data)
        port = free_port()
        self.run_server("listen %d\naccept\ncard_serve %s t:..\\x.exe 1000\nclose\n" % (port, path.encode().hex()))
        with socket.create_connection(("127.0.0.1", port)) as s:
            m = b"\x0fx\x01fdo\t104\t/g/fdoget/N/dave/a.bss/1\x00"
            s.sendall(bytes([(len(m) + 2) // 250 + 1, (len(m) + 2) % 250 + 1]) + m)
            got = frames(self.read_all(s))
        self.assertEqual(self.result(), "ok")
        joined = b""
        for i, c in enumerate(got):
            fields = c[3:].split(b"\t", 7)
            self.assertEqual(fields[:4], [b"104", b"N", b"N", b"..\\x.exe"])
            self.assertEqual(fields[4], b"Y" if i == len(got) - 1 else b"N")
            self.assertEqual(int(fields[5]), len(fields[7]))
            self.assertEqual(int(fields[6]), len(data))
            joined += fields[7]
        self.assertEqual(joined, data)
        self.assertEqual(len(got), 3)


if __name__ == "__main__":
    unittest.main()
