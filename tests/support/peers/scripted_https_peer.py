#!/usr/bin/python3
"""A small scripted HTTP(S) peer for tests, on loopback.

    scripted_https_peer.py --script FILE --log FILE [--cert CERT --key KEY]

Answers every POST to a path with the next reply the script lists for that path (the last one repeats when
the list is used up); a path without replies gets 404. The script is a JSON object read afresh for every
request, so a test can change it between steps:

    {"/App2Server/GetSingleOrder.asp": [{"status": 200, "body": "<r/>", "delay": 0.0,
                                         "content_type": "text/xml", "headers": {"Set-Cookie": "a=1"}}, ...]}

Every request is appended to the log as one JSON line: {"path", "headers", "body"} (the body as text).
Prints "listening on http(s)://127.0.0.1:PORT/" once it serves, then serves until terminated.
"""
import argparse
import http.server
import json
import signal
import ssl
import sys
import threading
import time

counters = {}
lock = threading.Lock()


def make_handler(script_path, log_path):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def do_GET(self):
            self.answer(b"")

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0") or "0")
            self.answer(self.rfile.read(length) if length > 0 else b"")

        def answer(self, body):
            path = self.path.split("?", 1)[0]
            with lock:
                with open(log_path, "a", encoding="utf-8") as log:
                    log.write(json.dumps({"path": path, "method": self.command,
                                          "headers": {k: v for k, v in self.headers.items()},
                                          "body": body.decode("utf-8", "replace")}) + "\n")
                with open(script_path, encoding="utf-8") as f:
                    replies = json.load(f).get(path, [])
                index = counters.get(path, 0)
                counters[path] = index + 1
            if not replies:
                reply = {"status": 404, "body": "not found"}
            else:
                reply = replies[min(index, len(replies) - 1)]
            delay = float(reply.get("delay", 0))
            if delay > 0:
                time.sleep(delay)
            data = reply.get("body", "").encode("utf-8")
            try:
                self.send_response(int(reply.get("status", 200)))
                self.send_header("Content-Type", reply.get("content_type", "text/plain; charset=utf-8"))
                for name, value in reply.get("headers", {}).items():
                    self.send_header(name, value)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)
            except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                pass

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--script", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.script, args.log))
    server.daemon_threads = True
    scheme = "http"
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        scheme = "https"
    signal.signal(signal.SIGTERM, lambda *a: sys.exit(0))
    print("listening on %s://127.0.0.1:%d/" % (scheme, server.server_address[1]), flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
