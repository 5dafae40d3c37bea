#!/usr/bin/env python3
"""A second, independent server for checking the Corvane client end to end.

It speaks the client's wire protocol (two-byte frame headers, player numbers in
two bytes of base 253, client messages ending in NUL) and plays one scenario
per run: a login that lists users, refused logins, a version check with an
upgrade download, and lost links. Everything the client sends is compared
with what the protocol says it must send; the first difference ends the run.

The test that starts it talks to it through files in one folder (--dir):
  ready      written once the server listens
  marks      one line per scenario step reached (the test waits on them)
  go_NAME    made by the test to let a waiting step go on
  stop       made by the test to end the run early
  log        every message in both directions, in hex with a short name
  done       "ok" or "FAIL: reason"; further lines "NOTE: ..." observations
"""
import argparse
import os
import re
import socket
import struct
import sys
import time
import zlib

# --- Wire encodings ---------------------------------------------------------

MAX_FRAME = 63749


def frame(message):
    """One message in its frame: L = length + 2, then L / 250 + 1, L % 250 + 1."""
    size = len(message) + 2
    if size > MAX_FRAME:
        raise ValueError("message of %d bytes is too long for a frame" % len(message))
    return bytes([size // 250 + 1, size % 250 + 1]) + bytes(message)


def frame_size(b0, b1):
    return (b0 - 1) * 250 + (b1 - 1)


def player_bytes(n):
    """A player number in two bytes: n / 253 + 1, n % 253 + 1."""
    if not 0 <= n <= 64008:
        raise ValueError("player number %d out of range" % n)
    return bytes([n // 253 + 1, n % 253 + 1])


def player_of(b1, b2):
    return (b1 - 1) * 253 + (b2 - 1)


def player_bytes_one_based(n):
    """The one-based reading: the bytes of n - 1."""
    return player_bytes(n - 1)


def player_of_one_based(b1, b2):
    return player_of(b1, b2) + 1


def number100_bytes(n):
    if not 0 <= n <= 9999:
        raise ValueError("number %d out of range" % n)
    return bytes([n // 100 + 1, n % 100 + 1])


def number100_of(hi, lo):
    return (hi - 1) * 100 + (lo - 1)


# Message kinds, server to client.
WELCOME = 1
USER_JOINED = 3
USER_LEFT = 4
LINK_STATUS = 25
PROFILE = 28
USER_LISTED = 30
LOGIN_RESULT = 31
EXT = 15


def msg_welcome(player):
    return bytes([WELCOME]) + player_bytes(player)


def msg_user(kind, player, name, stamp=None):
    body = bytes([kind]) + player_bytes(player)
    if stamp is not None:
        body += bytes([stamp])
    return body + name.encode("latin-1")


def msg_user_left(player):
    return bytes([USER_LEFT]) + player_bytes(player)


def msg_profile(player, stamp, real_name, mail, country, info, status, status2, level):
    body = bytes([PROFILE]) + player_bytes(player)
    if stamp is not None:
        body += bytes([stamp])
    fields = [real_name, mail, country, info]
    body += b"\x01".join(f.encode("latin-1") for f in fields) + b"\x01"
    return body + ("%d%d%d" % (status, status2, level)).encode("ascii")


def msg_login_result(code, text=None):
    body = bytes([LOGIN_RESULT, code])
    if text is not None:
        body += text.encode("latin-1")
    return body


def msg_data_version(version):
    return bytes([EXT, ord("v"), 4]) + version.encode("latin-1")


def msg_upgrade(sub, payload=b""):
    return bytes([EXT, ord("o"), sub]) + payload


def msg_ping(token):
    """The keep-alive ping the client echoes with byte 2 set to 3."""
    return bytes([EXT, ord("p"), 2]) + token.encode("ascii")


# --- What the client sends ----------------------------------------------------


def is_keepalive(m):
    return len(m) == 3 and m[0] == LINK_STATUS and 1 <= m[1] <= 20 and m[2] == 0


LINK_READY = bytes([LINK_STATUS, 1, 0])


def describe(m):
    """A short name for a client message, for the log."""
    if not m:
        return "empty"
    t = m[0]
    if t == 3:
        return "login"
    if t == 28:
        return "login with new account"
    if t == LINK_STATUS and len(m) == 3:
        return "link ready or keep-alive %d" % m[1] if m[1] == 1 else "keep-alive %d" % m[1]
    if t == EXT and len(m) >= 3:
        code = m[1]
        if code == 42:
            return "client fact %d" % m[2]
        if code == ord("o"):
            return "upgrade %d" % m[2]
        if code == ord("t"):
            return "user store %d" % m[2]
        if code == ord("z"):
            return "client request %d" % m[2]
        if code == ord("p"):
            return "ping echo"
        return "ext %r %d" % (chr(code), m[2])
    if t >= 32:
        return "chat"
    return "type %d" % t


class Fail(Exception):
    pass


class Timeout(Fail):
    pass


def client_text(m, start, what):
    """The text of a client message from start up to its final NUL."""
    if not m or m[-1] != 0:
        raise Fail("%s does not end in NUL: %s" % (what, m.hex()))
    body = m[start:-1]
    if 0 in body:
        raise Fail("%s has a NUL before its end: %s" % (what, m.hex()))
    return body


LOGIN_TAIL = re.compile(
    rb"^1(?P<platform>[0L])1y111111(?P<lang>[0-9A-Fa-f]{2})111(?P<window>[ 0-9a-f]{8})"
    rb"1(?P<cache>[^\x00]{3})1121111(?P<invisible>[\x01\x02])(?P<rest>[^\x00]*)$",
    re.S,
)
MACHINE_ID = re.compile(
    rb"^(?:0|[A-Z]-?\d+(?::[A-Z]-?\d+)*)\^-?\d+:-?\d+:-?\d+:-?\d+\^-?\d+:-?\d+\^[0-9a-f-]+$"
)


def parse_login(m):
    """The login message: type, name TAB machine id TAB fixed run, password."""
    text = client_text(m, 1, "login")
    if m[0] not in (3, 28):
        raise Fail("first message is not a login: %s" % m.hex())
    parts = text.split(b"\t", 2)
    if len(parts) != 3:
        raise Fail("login without its two TABs: %s" % m.hex())
    name, machine, tail = parts
    if not 1 <= len(name) <= 10:
        raise Fail("login name of %d characters: %r" % (len(name), name))
    if not MACHINE_ID.match(machine):
        raise Fail("machine identifier not of the form drives^version^memory^installation: %r" % machine)
    t = LOGIN_TAIL.match(tail)
    if not t:
        raise Fail("login's fixed run does not match: %r" % tail)
    window = t.group("window")
    if window.strip() == b"" or window != window.strip().rjust(8):
        raise Fail("window handle is not eight blank-padded hex digits: %r" % window)
    rest = t.group("rest")
    password, _, account = rest.partition(b"\x01")
    return {
        "type": m[0],
        "name": name,
        "machine": machine,
        "platform": t.group("platform"),
        "cache": t.group("cache"),
        "invisible": t.group("invisible")[0] - 1,
        "password": password,
        "account": account,
    }


FACT_ORDER = [7, 2, 3, 4, 9, 5, 8, 6]


# --- The run: files, marks, connections ---------------------------------------


class Run:
    def __init__(self, folder, timeout):
        self.folder = folder
        self.deadline = time.monotonic() + timeout
        self.notes = []
        self.failures = []
        self.logf = open(self.path("log"), "a", buffering=1)
        self.listener = None

    def path(self, name):
        return os.path.join(self.folder, name)

    def log(self, text):
        self.logf.write("%.3f %s\n" % (time.monotonic(), text))

    def mark(self, name):
        self.log("mark " + name)
        with open(self.path("marks"), "a") as f:
            f.write(name + "\n")

    def soft_fail(self, text):
        """A difference that fails the run but lets the scenario go on, so
        that the later steps are checked too."""
        self.log("FAIL " + text)
        self.failures.append(text)

    def note(self, text):
        self.log("NOTE " + text)
        self.notes.append(text)

    def check_stop(self):
        if os.path.exists(self.path("stop")):
            raise Fail("stopped by the test")
        if time.monotonic() > self.deadline:
            raise Timeout("the run's time is over")

    def until(self, seconds):
        return min(self.deadline, time.monotonic() + seconds)

    def wait_go(self, name, seconds):
        end = self.until(seconds)
        while not os.path.exists(self.path("go_" + name)):
            self.check_stop()
            if time.monotonic() > end:
                raise Timeout("the test did not say go_%s" % name)
            time.sleep(0.05)
        self.log("go " + name)

    def listen(self, port):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind(("127.0.0.1", port))
        s.listen(4)
        self.listener = s

    def accept(self, seconds, what, unless_go=None):
        """The next connection; None when the test says go_<unless_go> first."""
        end = self.until(seconds)
        while True:
            self.check_stop()
            if unless_go and os.path.exists(self.path("go_" + unless_go)):
                return None
            left = end - time.monotonic()
            if left <= 0:
                raise Timeout("no connection from the client (%s)" % what)
            self.listener.settimeout(min(left, 0.25))
            try:
                sock, addr = self.listener.accept()
            except socket.timeout:
                continue
            self.log("accepted %s:%d (%s)" % (addr[0], addr[1], what))
            return Link(self, sock, addr)


class Link:
    """One client connection: frames in both directions, bounded reads."""

    def __init__(self, run, sock, addr):
        self.run = run
        self.sock = sock
        self.addr = addr
        self.buf = b""
        self.eof = False

    def send(self, message, what=""):
        self.run.log("send %s %s" % (message.hex(), what))
        self.sock.sendall(frame(message))

    def _frame(self):
        if len(self.buf) < 2:
            return None
        if self.buf[0] == 0 or self.buf[1] == 0:
            raise Fail("frame header with a 0 byte: %s" % self.buf[:2].hex())
        size = frame_size(self.buf[0], self.buf[1])
        if size < 3:
            raise Fail("frame header states %d bytes: %s" % (size, self.buf[:2].hex()))
        if len(self.buf) < size:
            return None
        m, self.buf = self.buf[2:size], self.buf[size:]
        return m

    def read_raw(self, seconds):
        """The next message, or None once the client closed the connection."""
        end = self.run.until(seconds)
        while True:
            m = self._frame()
            if m is not None:
                self.run.log("recv %s %s" % (m.hex(), describe(m)))
                return m
            if self.eof:
                if self.buf:
                    raise Fail("connection closed inside a frame: %s" % self.buf.hex())
                return None
            self.run.check_stop()
            left = end - time.monotonic()
            if left <= 0:
                raise Timeout("nothing from the client in time")
            self.sock.settimeout(min(left, 0.25))
            try:
                data = self.sock.recv(65536)
            except socket.timeout:
                continue
            except (ConnectionResetError, ConnectionAbortedError):
                data = b""
            if not data:
                self.run.log("client closed the connection")
                self.eof = True
            else:
                self.buf += data

    def read(self, seconds, what):
        """The next message that is not a keep-alive (link-ready is looked
        for with barrier, see there)."""
        while True:
            m = self.read_raw(seconds)
            if m is None:
                raise Fail("the client closed the connection while %s was awaited" % what)
            if not is_keepalive(m):
                return m

    def expect(self, wanted, seconds, what, strict=True):
        """The next message must be wanted. Not strict: messages of another
        kind (other first two bytes) met before it are noted and passed."""
        while True:
            m = self.read(seconds, what)
            if m == wanted:
                return m
            if strict or m[:2] == wanted[:2]:
                raise Fail("expected %s %s, got %s (%s)" % (what, wanted.hex(), m.hex(), describe(m)))
            self.run.note("while waiting for %s the client sent %s (%s)" % (what, m.hex(), describe(m)))

    def barrier(self, token, seconds):
        """Sends a ping and returns what the client sent before its echo. The
        client handles the server's messages in order, so the list holds all
        that the messages before the ping made it send. Keep-alives are left
        out, except {25, 1, 0}: a first keep-alive shares the link-ready
        bytes, but it comes only after twelve seconds without sending, never
        between a login result and the ping right behind it."""
        self.send(msg_ping(token), "ping")
        echo = bytes([EXT, ord("p"), 3]) + token.encode("ascii") + b"\x00"
        seen = []
        while True:
            m = self.read_raw(seconds)
            if m is None:
                raise Fail("the client closed the connection before echoing ping %s" % token)
            if m == echo:
                return seen
            if m == LINK_READY or not is_keepalive(m):
                seen.append(m)

    def close(self, reset=False):
        if reset:
            # SO_LINGER with time 0: the close sends a reset, not a FIN.
            self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        else:
            try:
                self.sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        self.sock.close()
        self.run.log("closed the connection (%s)" % ("reset" if reset else "orderly"))

    def wait_closed(self, seconds, what):
        """Reads until the client closes; messages meanwhile are returned."""
        seen = []
        while True:
            m = self.read_raw(seconds)
            if m is None:
                return seen
            if not is_keepalive(m):
                seen.append(m)


def read_login_burst(link, args, expect_version=None, expect_status=None):
    """The login message and what follows it at once: the client facts in
    their order, the upgrade question and the private-notes request."""
    m = link.read(20, "login")
    login = parse_login(m)
    if login["type"] != 3:
        link.run.soft_fail("login of type %d, 3 expected" % login["type"])
    if login["name"].decode("latin-1") != args.name:
        link.run.soft_fail("login name %r, %r was typed" % (login["name"], args.name))
    if login["password"].decode("latin-1") != args.password:
        link.run.soft_fail("login password %r, %r was typed" % (login["password"], args.password))
    if login["account"]:
        link.run.soft_fail("a plain login carries an account block: %r" % login["account"])
    facts = {}
    for n in FACT_ORDER:
        m = link.read(10, "client fact %d" % n)
        if len(m) < 4 or m[0] != EXT or m[1] != 42 or m[2] != n:
            raise Fail("client fact %d expected, got %s (%s)" % (n, m.hex(), describe(m)))
        facts[n] = client_text(m, 3, "client fact %d" % n).decode("latin-1")
    version = facts[7]
    if expect_version is not None and version != expect_version:
        link.run.soft_fail("client fact 7 (version) is %r, %r expected" % (version, expect_version))
    if not version.startswith("5.2."):
        link.run.soft_fail("client fact 7 (version) %r does not start with 5.2." % version)
    if facts[2] != link.addr[0]:
        link.run.soft_fail("client fact 2 (local address) %r, the connection comes from %s" % (facts[2], link.addr[0]))
    if not facts[3] or len(facts[3]) > 199:
        link.run.soft_fail("client fact 3 (last close) %r" % facts[3])
    if expect_status is not None and facts[3].rstrip("\r\n") != expect_status:
        link.run.soft_fail("client fact 3 (last close) %r, %r expected" % (facts[3], expect_status))
    if facts[4] != login["machine"].decode("latin-1"):
        link.run.soft_fail("client fact 4 %r differs from the login's machine identifier %r" % (facts[4], login["machine"]))
    if facts[9] not in ("0", "1"):
        link.run.soft_fail("client fact 9 %r is not 0 or 1" % facts[9])
    if not re.match(r"^\d+x\d+$", facts[5]):
        link.run.soft_fail("client fact 5 (screen) %r is not WxH" % facts[5])
    if not re.match(r"^[0-9A-Fa-f]{12}$", facts[8]):
        link.run.soft_fail("client fact 8 (adapter address) %r is not 12 hex digits" % facts[8])
    if not re.match(r"^U[0-9a-f]+S[0-9a-f]+$", facts[6]):
        link.run.soft_fail("client fact 6 (languages) %r is not U%%xS%%x" % facts[6])
    link.expect(bytes([EXT, ord("o"), 1, 0]), 10, "upgrade question")
    link.expect(bytes([EXT, ord("t"), 4]) + b"12347\t\tPN\x00", 10, "private-notes request")
    link.run.log("login burst ok: cache %r, facts %r" % (login["cache"], facts))
    return login, facts


def profile_request(players):
    return bytes([EXT, ord("z"), 8]) + b"".join(player_bytes_one_based(p) for p in players) + b"\x00"


def show_request(m):
    if m[:3] != bytes([EXT, ord("z"), 8]) or m[-1] != 0 or (len(m) - 4) % 2:
        return m.hex()
    body = m[3:-1]
    return "profiles %s" % [player_of_one_based(body[i], body[i + 1]) for i in range(0, len(body), 2)]


# --- Scenarios ------------------------------------------------------------------

OWN = 700


def scenario_users(run, args):
    """Login accepted with a user list. The profile request the client sends
    after the result lists the users in its display order (staff first, then
    by name without case), leaves out the user, hidden users and a name that
    is already listed; later arrivals are asked for by the periodic check."""
    link = run.accept(60, "login")
    login, facts = read_login_burst(link, args)
    stamp = ord("A")
    link.send(msg_welcome(OWN), "welcome")
    link.send(msg_data_version("c07"), "data version")
    link.send(msg_user(USER_JOINED, 300, "zed", stamp), "zed joins")
    link.send(msg_user(USER_JOINED, 253, "Bob", stamp), "Bob joins")
    link.send(msg_user(USER_LISTED, 5, "amy", stamp), "amy listed (invisible)")
    link.send(msg_user(USER_JOINED, 1000, "~ghost", stamp), "hidden user joins")
    link.send(msg_user(USER_JOINED, 64008, "Carl", stamp), "Carl joins")
    link.send(msg_user(USER_JOINED, 252, "BOB", stamp), "a second BOB joins")
    link.send(msg_profile(300, stamp, "Zed Staff", "zed@example.org", "Italy", "tournament director", 2, 0, 9),
              "zed is staff")
    link.send(msg_login_result(1), "login accepted")
    run.mark("accepted")
    seen = link.barrier("lr", 15)
    run.log("answer to the result: %s" % [describe(m) for m in seen])
    if seen.count(LINK_READY) != 1:
        run.soft_fail("the accepted login was answered with %d link-ready messages (190100), one expected; "
                      "the client sent %s" % (seen.count(LINK_READY), [m.hex() for m in seen]))
    others = seen[:seen.index(LINK_READY)] if LINK_READY in seen else seen
    requests = [m for m in seen if m[:3] == bytes([EXT, ord("z"), 8])]
    if requests and requests[0] not in others:
        raise Fail("the profile request came after link-ready; the result asks for profiles first")
    if args.variant == "nocache":
        # Another copy holds a connection: no record cache, version "000",
        # and the one request without numbers asks for every profile.
        if login["cache"] != b"000":
            raise Fail("without a record cache the login sends cache version %r, 000 expected" % login["cache"])
        want = profile_request([])
    else:
        want = profile_request([300, 5, 253, 64008])
    if len(requests) != 1:
        raise Fail("expected one profile request before link ready, got %d: %s" % (
            len(requests), [show_request(m) for m in requests]))
    if requests[0] != want:
        raise Fail("profile request %s, expected %s" % (show_request(requests[0]), show_request(want)))
    run.mark("listed")
    if args.variant == "nocache":
        return
    # Outside the initial load: two arrivals, one leaves again; the periodic
    # check asks for the one that stayed.
    link.send(msg_user(USER_JOINED, 1234, "Xena", ord("B")), "Xena joins")
    link.send(msg_user(USER_JOINED, 77, "yuri", ord("B")), "yuri joins")
    link.send(msg_user_left(77), "yuri leaves")
    run.mark("arrivals")
    want = profile_request([1234])
    m = link.expect(want, 20, "periodic profile request", strict=False)
    link.send(msg_profile(1234, ord("B"), "Xena W", "x@example.org", "Greece", "", 0, 0, 3), "Xena's profile")
    run.mark("requested")
    run.wait_go("end", 60)


def scenario_refuse(run, args):
    """One login per refusal code: the client ends the session (closes the
    connection) and the test reads the box and sees the LOGIN dialog again."""
    for code in args.codes:
        link = run.accept(90, "login for refusal %d" % code)
        read_login_burst(link, args)
        text = args.text if code == 6 else None
        link.send(msg_login_result(code, text), "refused %d" % code)
        run.mark("refused_%d" % code)
        seen = link.wait_closed(20, "close after refusal")
        if seen:
            run.note("after refusal %d the client sent %s" % (code, [describe(m) for m in seen]))
        run.mark("closed_%d" % code)


def after_login_result(link):
    """What the client sends in answer to an accepted login result: exactly
    one link-ready {25, 1, 0} among it. Returns the other messages."""
    seen = link.barrier("lr", 15)
    ready = [m for m in seen if m == LINK_READY]
    if len(ready) != 1:
        link.run.soft_fail("the accepted login was answered with %d link-ready messages (190100), one expected; "
                   "the client sent %s" % (len(ready), [m.hex() for m in seen]))
    return [m for m in seen if m != LINK_READY]


def accept_login(run, link):
    link.send(msg_welcome(OWN), "welcome")
    link.send(msg_login_result(1), "login accepted")
    after_login_result(link)


def scenario_upgrade(run, args):
    """Version check: an equal version asks for nothing; another version gets
    the upgrade request with the client's own version text; the offer is
    answered with chunk requests from the file's size, and a lost link
    resumes the download from where it stopped."""
    version = args.version
    link = run.accept(60, "login")
    read_login_burst(link, args, expect_version=version)
    accept_login(run, link)
    link.send(msg_upgrade(129, version.encode()), "version check, equal")
    seen = link.barrier("eq", 10)
    if any(m[:3] == bytes([EXT, ord("o"), 2]) for m in seen):
        raise Fail("the client asked for an upgrade although the versions are equal")
    run.mark("equal_checked")
    link.send(msg_upgrade(129, b"9.9.9"), "version check, other")
    want = bytes([EXT, ord("o"), 2]) + version.encode() + b"\t9.9.9\x00"
    link.expect(want, 10, "upgrade request", strict=False)
    run.mark("requested")
    data = bytes((i * 37 + 11) % 256 for i in range(3000))  # has NUL bytes
    with open(run.path("upgrade.bin"), "wb") as f:
        f.write(data)
    crc = zlib.crc32(data) & 0xFFFFFFFF
    offer = ("5,3,0,KEY7,%d,%d" % (crc, len(data))).encode()
    link.send(msg_upgrade(130, offer), "offer")
    link.expect(bytes([EXT, ord("o"), 4]) + b"KEY7\t0\x00", 10, "first chunk request", strict=False)
    link.send(msg_upgrade(133, data[:1200] + b"\x00"), "chunk 1")
    link.expect(bytes([EXT, ord("o"), 4]) + b"KEY7\t1200\x00", 10, "chunk request from 1200", strict=False)
    run.mark("chunk1")
    if args.variant == "resume":
        link.close()
        link = run.accept(30, "login after the lost link")
        read_login_burst(link, args, expect_version=version)
        accept_login(run, link)
        link.send(msg_upgrade(129, b"9.9.9"), "version check after the lost link")
        link.expect(bytes([EXT, ord("o"), 4]) + b"KEY7\t1200\x00", 10, "resumed chunk request", strict=False)
        run.mark("resumed")
    link.send(msg_upgrade(133, data[1200:] + b"\x07"), "chunk 2")
    link.expect(bytes([EXT, ord("o"), 4]) + b"KEY7\t3000\x00", 10, "chunk request from 3000", strict=False)
    link.send(msg_upgrade(134), "download complete")
    seen = link.barrier("end", 10)
    if seen:
        raise Fail("after completion the client sent %s" % [describe(m) for m in seen])
    with open(run.path("upgrade.crc"), "w") as f:
        f.write("%d\n" % crc)
    run.mark("complete")
    run.wait_go("end", 60)


def scenario_cut(run, args):
    """Lost links. The server closes the connection (orderly or by reset) or
    sends a link status; a silent reconnect logs in again with the stored
    name and password, a second loss within ten seconds shows the warning."""
    link = run.accept(60, "login")
    first, _ = read_login_burst(link, args, expect_status="Unknown")
    accept_login(run, link)
    run.mark("online")
    if args.variant == "status":
        link.send(bytes([LINK_STATUS, ord("X")]), "link status X")
        link.wait_closed(20, "close after link status")
        run.mark("dropped")
        run.wait_go("end", 90)
        return
    link.close(reset=args.variant == "reset")
    run.mark("cut1")
    link = run.accept(30, "login after the lost link")
    again, facts = read_login_burst(link, args)
    if again["machine"] != first["machine"]:
        raise Fail("the machine identifier changed on the re-login")
    if args.variant == "fin" and facts[3] != "Normal_Shutdown":
        run.soft_fail("after the server's orderly close the last-close fact is %r, Normal_Shutdown expected" % facts[3])
    if args.variant == "reset" and not facts[3].startswith("WSAECONNRESET on "):
        text = "after a reset by the server the last-close fact is %r, WSAECONNRESET and the operation expected" % (
            facts[3],)
        if args.strict_close:
            run.soft_fail(text)
        else:
            run.note(text)
    accept_login(run, link)
    run.mark("relogged")
    if args.variant == "twice":
        link.close()
        run.mark("cut2")
        # Within ten seconds of the silent reconnect: no third login may
        # come by itself before the test has seen the warning and ended.
        extra = run.accept(90, "no login expected", unless_go="end")
        if extra is not None:
            m = extra.read_raw(10)
            raise Fail("a second loss within ten seconds reconnected silently again (%s)" % (
                describe(m) if m else "no message"))
        return
    run.wait_go("end", 90)


SCENARIOS = {
    "users": scenario_users,
    "refuse": scenario_refuse,
    "upgrade": scenario_upgrade,
    "cut": scenario_cut,
}


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--dir", required=True)
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    p.add_argument("--variant", default="")
    p.add_argument("--name", default="alice")
    p.add_argument("--password", default="secret")
    p.add_argument("--codes", default="2,4,5,6,9")
    p.add_argument("--text", default="Your account is closed.")
    p.add_argument("--version", default="5.2.")
    p.add_argument("--timeout", type=float, default=120)
    p.add_argument("--strict-close", action="store_true",
                   help="a reset that the next login does not report fails the run")
    args = p.parse_args(argv)
    args.codes = [int(c) for c in args.codes.split(",") if c]
    run = Run(args.dir, args.timeout)
    result = "ok"
    try:
        run.listen(args.port)
        with open(run.path("ready"), "w") as f:
            f.write("%d\n" % args.port)
        SCENARIOS[args.scenario](run, args)
    except Fail as e:
        result = "FAIL: %s" % e
    except Exception as e:  # a fault of this server: reported, never hidden
        result = "FAIL: server error %s: %s" % (type(e).__name__, e)
    failures = run.failures + ([result[6:]] if result != "ok" else [])
    result = "FAIL: " + failures[0] if failures else "ok"
    run.log("result " + result)
    with open(run.path("done.tmp"), "w") as f:
        f.write(result + "\n")
        for text in failures[1:]:
            f.write("FAIL: %s\n" % text)
        for n in run.notes:
            f.write("NOTE: %s\n" % n)
    os.replace(run.path("done.tmp"), run.path("done"))
    return 0 if result == "ok" else 1


if __name__ == "__main__":
    sys.exit(main())
