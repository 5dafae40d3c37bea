#!/usr/bin/env python3
"""Loopback stand-in for the broadcast hand server, for the client's tests.

Answers HTTP GET requests on 127.0.0.1 as the service's retrieval page does:
  GET /PAGE?type=5&room=open|closed&password=P&board=N
with a text of tags: "<Error>text", or "<South>name<West>name<North>name
<East>name<Deal>S.hands...". A request whose password is not --password
gets "<Error>Incorrect password". Otherwise the board's reply is chosen by
--board N=MODE (default "good"):
  good       four names and a whole deal (first seat South)
  notfound   "<Error>Board not found"
  malformed  names but no deal
  short      a deal whose West hand holds 12 cards
  overlong   a good reply padded to more than 10,000 bytes
  close      the connection is closed without a reply

It always ends by itself (--timeout), or when the --stop file appears. The
--ready file gets "ready PORT" once it listens (--port 0: the system's
pick); --log gets one line per request: the room and board asked, and
"password ok" or "password wrong" (the password itself is never written).
"""
import argparse
import http.server
import os
import sys
import threading
import time
import urllib.parse

# A deal of our own: South holds the spades and so on, by rank rows.
NAMES = "<South>Ayla Brenn<West>Corin Dale<North>Edda Fenn<East>Garo Hale"
DEAL = ("<Deal>S:"
        "AKQJ.T98.765.432 "       # South: S AKQJ H T98 D 765 C 432
        "T98.AKQ.432.J765 "       # West
        "765.432.AKQJ.T98 "       # North
        "432.J765.T98.AKQ<")      # East
SHORT = ("<Deal>S:"
         "AKQJ.T98.765.432 "
         "T98.AKQ.432.J76 "       # West: 12 cards
         "765.432.AKQJ.T98 "
         "432.J765.T98.AKQ5<")


def reply_for(mode):
    if mode == "notfound":
        return b"<Error>Board not found<"
    if mode == "malformed":
        return NAMES.encode() + b"<Nothing here"
    if mode == "short":
        return (NAMES + SHORT).encode()
    if mode == "overlong":
        return (NAMES + DEAL).encode() + b" " * 10500
    return (NAMES + DEAL).encode()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--ready", required=True)
    ap.add_argument("--stop")
    ap.add_argument("--log")
    ap.add_argument("--password", default="secret")
    ap.add_argument("--board", action="append", default=[])
    ap.add_argument("--timeout", type=float, default=60)
    args = ap.parse_args()
    modes = {}
    for item in args.board:
        number, _, mode = item.partition("=")
        modes[number] = mode

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.0"

        def log_message(self, *a):
            pass

        def do_GET(self):
            query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
            board = query.get("board", [""])[0]
            room = query.get("room", [""])[0]
            right = query.get("password", [""])[0] == args.password
            if args.log:
                with open(args.log, "a") as f:
                    f.write("%s %s password %s\n" % (room, board, "ok" if right else "wrong"))
            if not right:
                body = b"<Error>Incorrect password<"
            else:
                mode = modes.get(board, "good")
                if mode == "close":
                    self.close_connection = True
                    self.connection.close()
                    return
                body = reply_for(mode)
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    tmp = args.ready + ".tmp"
    with open(tmp, "w") as f:
        f.write("ready %d\n" % server.server_address[1])
    os.replace(tmp, args.ready)
    end = time.time() + args.timeout
    while time.time() < end:
        if args.stop and os.path.exists(args.stop):
            break
        time.sleep(0.05)
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
