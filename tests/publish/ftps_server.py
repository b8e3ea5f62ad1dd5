#!/usr/bin/python3
"""A small FTP server on loopback for the upload tests (pyftpdlib, TLS through python3-openssl).

Usage: ftps_server.py --root DIR --user NAME --password-file FILE [--cert PEM --key PEM] [--read-only]
                      [--no-tls]

Prints "listening on PORT" once it accepts connections and serves until it is terminated. With --cert and
--key the server demands AUTH TLS on the control connection and protected data connections; --no-tls
serves plain FTP only (AUTH is refused). --read-only gives the user no write rights.
"""
import argparse
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password-file", required=True)
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--read-only", action="store_true")
    p.add_argument("--no-tls", action="store_true")
    a = p.parse_args()

    with open(a.password_file, encoding="utf-8") as f:
        password = f.read().rstrip("\n")
    authorizer = DummyAuthorizer()
    authorizer.add_user(a.user, password, a.root, perm="elr" if a.read_only else "elradfmw")

    if a.no_tls:
        handler = FTPHandler
    else:
        from pyftpdlib.handlers import TLS_FTPHandler
        from pyftpdlib.handlers import TLS_DTPHandler

        class DataHandler(TLS_DTPHandler):
            # pyftpdlib 1.5.7 closes a protected data connection whose TLS handshake starts before the
            # transfer command arrives (libcurl starts it at once); keep it open while the handshake runs.
            def readable(self):
                if self._ssl_accepting:
                    return True
                return super().readable()

        handler = TLS_FTPHandler
        handler.dtp_handler = DataHandler
        handler.certfile = a.cert
        handler.keyfile = a.key
        handler.tls_control_required = True
        handler.tls_data_required = True
    handler.authorizer = authorizer
    handler.passive_ports = None
    handler.permit_foreign_addresses = False

    server = FTPServer(("127.0.0.1", 0), handler)
    print("listening on %d" % server.address[1], flush=True)
    try:
        server.serve_forever(timeout=0.5)
    finally:
        server.close_all()


if __name__ == "__main__":
    sys.exit(main())
