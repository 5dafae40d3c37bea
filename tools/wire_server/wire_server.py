#!/usr/bin/env python3
"""Scripted stand-in for the service's server, for the client's online tests.

Listens on 127.0.0.1 only, speaks the client's framing (two header bytes
L/250+1, L%250+1 with L the whole frame), records every byte the client sends
and runs a script of one command a line. It always ends by itself: every wait
is bounded, and so is the whole run (--timeout). Files, not pipes, carry its
state, so a test under Wine can drive it: --ready is written once the
listening sockets are up, --done at the end ("ok" or "fail: reason"), and a
--stop file that appears ends the run early. Message bytes are never printed.

Script commands (messages are hex bytes; "t:text" gives text bytes; a
message list is separated by blanks):
  listen PORT          listen on 127.0.0.1:PORT (before any other command);
                       0: a port the system picks, named in the ready file
  accept [MS]          wait for the next connection on any listening port
  refuse [MS]          accept the next connection and reset it at once
  send MSG...          one plain frame for each message
  send_r MSG           one 15,'r' frame: the message zlib-compressed
  send_z MSG...        one 15,'z' frame: the messages framed, then compressed
  send_q MSG           one 15,'q' frame around the bytes (passed unchanged)
  raw BYTES            bytes as they stand (split frames, bad headers)
  batch N SIZE         N plain frames of SIZE message bytes in one write
  expect MSG [MS]      wait until the client has sent a frame with this
                       message (frames before it are recorded, not checked)
  expect_bytes N [MS]  wait until N bytes in all have come from the client
  expect_start MSG [MS]
                       wait for a frame beginning with MSG and keep it
  send_caught MSG [SKIP]
                       one frame: MSG, then the kept frame from byte SKIP on
  sleep MS             stay silent
  wait_file NAME [MS]  stay silent until the file (beside the script) exists
  close                close the connection normally
  reset                close the connection with a reset
  wait_close [MS]      wait until the client closes the connection
  end                  stop (also the end of the script)
  board NAME DEALER HANDS [MS]
                       one board at a practice table where the user sits
                       South and robots elsewhere (robot_referee.py): each
                       call, card or claim the client sends is checked by
                       the rules and sent back as the table's deal text
                       ("|mb|1N|", "|pc|SA|"; an accepted claim as 8, 254);
                       a foul fails the run. Before each of the user's turns
                       the file "turn" (beside the script) says
                       "ID SEAT auction|play LED" (LED the suit led or -)
                       and a probe with the text ID follows; at the end the
                       file NAME.result holds the outcome. HANDS: South,
                       West, North, East, comma-separated ("SAK...HQJ...").
  upgrade_offer FILE KEY VERSION [CRC_DELTA]
                       the download offer {15,'o',130} for FILE (a host
                       path): "major,minor,patch,KEY,CRC,SIZE" with CRC
                       zlib's crc32 of the file in decimal (plus CRC_DELTA,
                       to offer a wrong checksum) and SIZE its length
  upgrade_serve FILE KEY CHUNK [LIMIT] [MS]
                       answers the client's chunk requests {15,'o',4}
                       "KEY\tOFFSET": each with {15,'o',133}, the file's
                       CHUNK bytes from OFFSET and one final byte; a request
                       at the file's end gets {15,'o',134} and ends the
                       command; after LIMIT chunks (0: no limit) the command
                       ends without answering the next request
  card_serve FILE NAME [CHUNK] [MS]
                       answers the client's next card fetch {15,'x',1}
                       "fdo\tN\t/g/fdoget/DESCRIPTOR" with FILE (beside the
                       script unless absolute) in chunks {15,'x',2} of CHUNK
                       bytes (default 20000), NAME the file-name field
  card_upload FILE [MS]
                       takes the client's next card upload: the start
                       {15,'z',13,2,2} "REQ\tDESCRIPTOR\tDESCRIPTION", the
                       pieces {15,'z',13,2,3} "REQ\tDESCRIPTOR\tLENGTH\t" and
                       exactly LENGTH bytes of any value, then the end
                       {15,'z',13,2,4}; fails unless the pieces joined are
                       every byte of FILE (read once the end has come
                       and FILE exists)
                       FILE and NAME are given like messages ("t:" or hex).
"""
import argparse
import os
import select
import socket
import struct
import sys
import time
import zlib

import robot_referee

DEFAULT_WAIT_MS = 5000


def frame(message):
    length = len(message) + 2
    return bytes([length // 250 + 1, length % 250 + 1]) + message


def parse_message(token):
    if token.startswith("t:"):
        return token[2:].encode("latin-1").replace(b"\\t", b"\t")
    return bytes.fromhex(token)


def generated_message(index, size):
    body = bytes(32 + (i * 7 + index) % 90 for i in range(size))
    return bytes([3]) + body[1:] if size else b""


class ScriptFailed(Exception):
    pass


class Server:
    def __init__(self, args):
        self.args = args
        self.listeners = []
        self.conn = None
        self.received = bytearray()  # client bytes not yet cut into frames
        self.total = 0               # bytes from the client, this connection
        self.frames = []         # client messages cut from the stream
        self.record = open(args.record, "wb") if args.record else None
        self.deadline = time.monotonic() + args.timeout

    # --- waiting ---------------------------------------------------------
    def until(self, ms):
        return min(time.monotonic() + ms / 1000.0, self.deadline)

    def check_stop(self):
        if self.args.stop and os.path.exists(self.args.stop):
            raise ScriptFailed("stopped by the test")
        if time.monotonic() >= self.deadline:
            raise ScriptFailed("run time over")

    def pump(self, until):
        """Reads once from the client, waiting until the time at most; True
        when bytes came, False on time-out or when the client closed."""
        while True:
            self.check_stop()
            left = until - time.monotonic()
            if left <= 0 or self.conn is None:
                return False
            ready, _, _ = select.select([self.conn], [], [], min(left, 0.05))
            if not ready:
                continue
            try:
                data = self.conn.recv(65536)
            except (ConnectionResetError, OSError):
                data = b""
            if not data:
                self.conn.close()
                self.conn = None
                return False
            self.received += data
            self.total += len(data)
            if self.record:
                self.record.write(data)
                self.record.flush()
            self.cut_frames()
            return True

    def cut_frames(self):
        pos = 0
        while len(self.received) - pos >= 2:
            length = (self.received[pos] - 1) * 250 + (self.received[pos + 1] - 1)
            if length < 3:
                raise ScriptFailed("client sent a frame header below 3")
            if pos + length > len(self.received):
                break
            self.frames.append(bytes(self.received[pos + 2:pos + length]))
            pos += length
        del self.received[:pos]

    # --- commands --------------------------------------------------------
    def cmd_listen(self, port):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind(("127.0.0.1", int(port)))
        s.listen(32)
        self.listeners.append(s)

    def take_connection(self, ms):
        until = self.until(ms)
        while True:
            self.check_stop()
            left = until - time.monotonic()
            if left <= 0:
                raise ScriptFailed("no connection came")
            ready, _, _ = select.select(self.listeners, [], [], min(left, 0.05))
            if ready:
                conn, _ = ready[0].accept()
                return conn

    def cmd_accept(self, ms=DEFAULT_WAIT_MS):
        if self.conn:
            self.conn.close()
        self.conn = self.take_connection(int(ms))
        self.received, self.total, self.frames = bytearray(), 0, []

    def cmd_refuse(self, ms=DEFAULT_WAIT_MS):
        conn = self.take_connection(int(ms))
        conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        conn.close()

    def write(self, data):
        if self.conn is None:
            raise ScriptFailed("no connection to send on")
        self.conn.sendall(data)

    def cmd_send(self, *messages):
        self.write(b"".join(frame(parse_message(m)) for m in messages))

    def cmd_send_r(self, message):
        self.write(frame(b"\x0fr" + zlib.compress(parse_message(message))))

    def cmd_send_z(self, *messages):
        pack = b"".join(frame(parse_message(m)) for m in messages)
        self.write(frame(b"\x0fz" + zlib.compress(pack)))

    def cmd_send_q(self, message):
        self.write(frame(b"\x0fq" + parse_message(message)))

    def cmd_raw(self, data):
        self.write(bytes.fromhex(data))

    def cmd_batch(self, count, size):
        self.write(b"".join(frame(generated_message(i, int(size))) for i in range(int(count))))

    def cmd_expect(self, message, ms=DEFAULT_WAIT_MS):
        wanted = parse_message(message)
        until = self.until(int(ms))
        seen = 0
        while True:
            while seen < len(self.frames):
                if self.frames[seen] == wanted:
                    del self.frames[:seen + 1]
                    return
                seen += 1
            if not self.pump(until):
                raise ScriptFailed("expected message did not come (%d bytes)" % len(wanted))

    # The next message that starts with these bytes is kept for send_caught
    # (the messages before it are passed over).
    def cmd_expect_start(self, start, ms=DEFAULT_WAIT_MS):
        wanted = parse_message(start)
        until = self.until(int(ms))
        while True:
            for i, m in enumerate(self.frames):
                if m.startswith(wanted):
                    self.caught = m
                    del self.frames[:i + 1]
                    return
            if not self.pump(until):
                raise ScriptFailed("no message starting %s came" % start)

    # The kept message sent back: these bytes, then the kept one from skip on.
    def cmd_send_caught(self, head, skip="0"):
        caught = getattr(self, "caught", None)
        if caught is None:
            raise ScriptFailed("send_caught with no message kept")
        self.write(frame(parse_message(head) + caught[int(skip):]))

    def cmd_expect_bytes(self, count, ms=DEFAULT_WAIT_MS):
        until = self.until(int(ms))
        while self.total < int(count):
            if not self.pump(until):
                raise ScriptFailed("only %d of %s bytes came" % (self.total, count))

    def cmd_sleep(self, ms):
        until = self.until(int(ms))
        while time.monotonic() < until:
            if self.conn is not None:
                self.pump(until)
            else:
                self.check_stop()
                time.sleep(min(0.05, max(0.0, until - time.monotonic())))
        self.check_stop()

    def cmd_wait_file(self, name, ms=DEFAULT_WAIT_MS):
        path = os.path.join(os.path.dirname(os.path.abspath(self.args.script)), name)
        until = self.until(int(ms))
        while not os.path.exists(path):
            self.check_stop()
            if time.monotonic() >= until:
                raise ScriptFailed("file %s did not appear" % name)
            time.sleep(0.02)

    def write_beside_script(self, name, text):
        path = os.path.join(os.path.dirname(os.path.abspath(self.args.script)), name)
        with open(path + ".tmp", "w") as f:
            f.write(text)
        os.replace(path + ".tmp", path)

    def cmd_board(self, name, dealer, hands, ms=DEFAULT_WAIT_MS):
        board = robot_referee.Board(int(dealer), hands.split(","))
        until = self.until(int(ms))
        announced = None
        while not board.over:
            state = (board.turn, len(board.calls), board.played)
            if board.user_acts() and announced != state:
                announced = state
                self.turn_count = getattr(self, "turn_count", 0) + 1
                turn_id = "b%02d" % self.turn_count
                led = board.led_suit()
                self.write_beside_script("turn", "%s %d %s %s\n" % (
                    turn_id, board.turn, "play" if board.contract else "auction",
                    robot_referee.SUITS[led] if led else "-"))
                self.write(frame(b"\x0fp\x02" + turn_id.encode() + b"\x00"))
            if not self.frames and not self.pump(until):
                raise ScriptFailed("board %s stalled: seat %d on turn, %d calls, %d cards" % (
                    name, board.turn, len(board.calls), board.played))
            while self.frames and not board.over:
                try:
                    answer = board.take(self.frames.pop(0))
                except robot_referee.Foul as e:
                    raise ScriptFailed("board %s: %s" % (name, e))
                if answer == "claim":
                    self.write(frame(b"\x08\xfe"))
                elif answer:
                    self.write(frame(answer.encode("latin-1")))
        self.write_beside_script(name + ".result", board.result() + "\n")

    def cmd_close(self):
        if self.conn:
            try:
                self.conn.shutdown(socket.SHUT_WR)
            except OSError:
                pass
            # Collect what the client still sends until it closes too.
            self.pump(self.until(200))
            if self.conn:
                self.conn.close()
            self.conn = None

    def cmd_reset(self):
        if self.conn:
            self.conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.conn.close()
            self.conn = None

    def cmd_wait_close(self, ms=DEFAULT_WAIT_MS):
        until = self.until(int(ms))
        while self.conn is not None:
            if not self.pump(until) and self.conn is not None:
                raise ScriptFailed("the client kept the connection open")

    def cmd_upgrade_offer(self, path, key, version, crc_delta="0"):
        with open(path, "rb") as f:
            data = f.read()
        crc = (zlib.crc32(data) + int(crc_delta)) & 0xFFFFFFFF
        major, minor, patch = version.split(".")
        text = "%s,%s,%s,%s,%d,%d" % (major, minor, patch, key, crc, len(data))
        self.write(frame(b"\x0fo\x82" + text.encode("latin-1") + b"\x00"))

    def next_chunk_request(self, until):
        while True:
            for i, m in enumerate(self.frames):
                if m.startswith(b"\x0fo\x04"):
                    del self.frames[:i + 1]
                    return m[3:].split(b"\x00", 1)[0]
            if not self.pump(until):
                raise ScriptFailed("no chunk request came")

    def cmd_upgrade_serve(self, path, key, chunk, limit="0", ms=DEFAULT_WAIT_MS):
        with open(path, "rb") as f:
            data = f.read()
        served = 0
        while int(limit) == 0 or served < int(limit):
            request = self.next_chunk_request(self.until(int(ms)))
            asked_key, _, offset = request.partition(b"\t")
            if asked_key != key.encode("latin-1"):
                raise ScriptFailed("chunk request with another key")
            offset = int(offset)
            if offset >= len(data):
                self.write(frame(b"\x0fo\x86"))
                return
            part = data[offset:offset + int(chunk)]
            self.write(frame(b"\x0fo\x85" + part + b"\x00"))
            served += 1

    # --- editor card files ------------------------------------------------
    def script_file(self, token):
        path = parse_message(token).decode("latin-1")
        if not os.path.isabs(path):
            path = os.path.join(os.path.dirname(os.path.abspath(self.args.script)), path)
        return path

    def next_frame(self, start, until):
        while True:
            for i, m in enumerate(self.frames):
                if m.startswith(start):
                    del self.frames[:i + 1]
                    return m
            if not self.pump(until):
                raise ScriptFailed("no message starting %s came" % start.hex())

    def cmd_card_serve(self, path, name, chunk="20000", ms=DEFAULT_WAIT_MS):
        with open(self.script_file(path), "rb") as f:
            data = f.read()
        request = self.next_frame(b"\x0fx\x01fdo\t", self.until(int(ms)))
        fields = request[7:].rstrip(b"\x00").split(b"\t")
        if len(fields) != 2 or not fields[0].isdigit() or not fields[1].startswith(b"/g/fdoget/"):
            raise ScriptFailed("a card fetch of another form")
        size, at = int(chunk), 0
        while True:
            part = data[at:at + size]
            at += len(part)
            last = b"Y" if at >= len(data) else b"N"
            head = b"\t".join([fields[0], b"N", b"N", parse_message(name), last, b"%d" % len(part),
                               b"%d" % len(data)]) + b"\t"
            self.write(frame(b"\x0fx\x02" + head + part))
            if last == b"Y":
                return

    def cmd_card_upload(self, path, ms=DEFAULT_WAIT_MS):
        until = self.until(int(ms))
        start = self.next_frame(b"\x0fz\x0d\x02\x02", until)
        if not start.endswith(b"\x00"):
            raise ScriptFailed("an upload start without its NUL")
        fields = start[5:-1].split(b"\t")
        if len(fields) != 3:
            raise ScriptFailed("an upload start of another form")
        head = fields[0] + b"\t" + fields[1] + b"\t"
        received = b""
        while True:
            m = self.next_frame(b"\x0fz\x0d\x02", until)
            if m[4] == 4:
                if m != b"\x0fz\x0d\x02\x04" + head[:-1] + b"\x00":
                    raise ScriptFailed("an upload end of another card")
                break
            if m[4] != 3 or not m[5:].startswith(head):
                raise ScriptFailed("an upload piece of another card")
            rest = m[5 + len(head):]
            tab = rest.find(b"\t")
            if tab <= 0 or not rest[:tab].isdigit():
                raise ScriptFailed("an upload piece without its length")
            length = int(rest[:tab])
            piece = rest[tab + 1:]
            # The piece is its length in bytes, then the message's NUL.
            if len(piece) != length + 1 or piece[-1] != 0:
                raise ScriptFailed("an upload piece of %d bytes says %d" % (len(piece) - 1, length))
            received += piece[:-1]
        # The test may put the file there only once it has seen the end.
        path = self.script_file(path)
        while not os.path.exists(path):
            self.check_stop()
            if time.monotonic() >= until:
                raise ScriptFailed("file %s did not appear" % os.path.basename(path))
            time.sleep(0.02)
        with open(path, "rb") as f:
            data = f.read()
        if received != data:
            same = next((i for i in range(min(len(received), len(data))) if received[i] != data[i]),
                        min(len(received), len(data)))
            raise ScriptFailed("the upload has %d bytes of %d, the same up to byte %d" %
                               (len(received), len(data), same))

    def run(self, lines):
        commands = [l.split() for l in lines if l.strip() and not l.lstrip().startswith("#")]
        # Listening sockets first, then tell the test it may connect.
        while commands and commands[0][0] == "listen":
            self.cmd_listen(*commands.pop(0)[1:])
        if self.args.ready:
            with open(self.args.ready, "w") as f:
                # The ports listened on, one a line after the word.
                f.write("ready\n" + "".join("%d\n" % l.getsockname()[1] for l in self.listeners))
        for words in commands:
            if words[0] == "end":
                break
            handler = getattr(self, "cmd_" + words[0], None)
            if handler is None:
                raise ScriptFailed("unknown command " + words[0])
            handler(*words[1:])

    def finish(self):
        if self.conn:
            self.conn.close()
        for s in self.listeners:
            s.close()
        if self.record:
            self.record.close()


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--script", required=True)
    p.add_argument("--record")
    p.add_argument("--ready")
    p.add_argument("--done")
    p.add_argument("--stop")
    p.add_argument("--timeout", type=float, default=30.0)
    args = p.parse_args()
    server = Server(args)
    result = "ok"
    try:
        with open(args.script) as f:
            server.run(f.read().splitlines())
    except ScriptFailed as e:
        result = "fail: %s" % e
    except Exception as e:  # a broken script or socket: report, never hang
        result = "fail: %s: %s" % (type(e).__name__, e)
    finally:
        server.finish()
    if args.done:
        tmp = args.done + ".tmp"
        with open(tmp, "w") as f:
            f.write(result + "\n")
        os.replace(tmp, args.done)
    return 0 if result == "ok" else 1


if __name__ == "__main__":
    sys.exit(main())
