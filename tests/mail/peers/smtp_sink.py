#!/usr/bin/python3
"""SMTP sink for the mail tests and the benchmark (Debian's python3-aiosmtpd).

Stores every message it accepts as a file in --out (envelope lines, then the data as received), writes one
line per event to --log, and can answer RCPT with a failure for the first N recipients (--rcpt-fail-count,
-1 for always) or wait before answering the end of DATA (--data-delay). It writes --ready once it listens.
"""
import argparse
import asyncio
import os
import signal

from aiosmtpd.smtp import SMTP


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--host', default='127.0.0.1')
    p.add_argument('--port', type=int, required=True)
    p.add_argument('--out')
    p.add_argument('--log')
    p.add_argument('--ready', required=True)
    p.add_argument('--rcpt-reply', default='451 4.7.1 Please try again later')
    p.add_argument('--rcpt-fail-count', type=int, default=0)
    p.add_argument('--data-delay', type=float, default=0.0)
    p.add_argument('--count-only', action='store_true')
    args = p.parse_args()

    state = {'active': 0, 'most': 0, 'accepted': 0, 'fail_left': args.rcpt_fail_count}
    log_file = open(args.log, 'a', buffering=1) if args.log else None

    def log(text):
        if log_file:
            log_file.write(text + '\n')

    class Handler:
        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            log('RCPT %s' % address)
            if state['fail_left'] != 0:
                if state['fail_left'] > 0:
                    state['fail_left'] -= 1
                log('REFUSED %s' % args.rcpt_reply)
                return args.rcpt_reply
            envelope.rcpt_tos.append(address)
            return '250 OK'

        async def handle_DATA(self, server, session, envelope):
            log('DATA')
            if args.data_delay:
                await asyncio.sleep(args.data_delay)
            state['accepted'] += 1
            n = state['accepted']
            if args.out and not args.count_only:
                name = os.path.join(args.out, '%06d.msg' % n)
                with open(name + '.tmp', 'wb') as f:
                    f.write(b'X-Envelope-From: ' + envelope.mail_from.encode() + b'\r\n')
                    f.write(b'X-Envelope-To: ' + ','.join(envelope.rcpt_tos).encode() + b'\r\n')
                    f.write(envelope.content)
                os.rename(name + '.tmp', name)
            log('ACCEPTED %d' % n)
            return '250 Message accepted for delivery'

    class CountingSMTP(SMTP):
        def connection_made(self, transport):
            state['active'] += 1
            state['most'] = max(state['most'], state['active'])
            log('CONNECT %d %d' % (state['active'], state['most']))
            super().connection_made(transport)

        def connection_lost(self, exc):
            state['active'] -= 1
            super().connection_lost(exc)

    handler = Handler()
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(
        lambda: CountingSMTP(handler, hostname='sink.test', ident='sink', data_size_limit=None),
        host=args.host, port=args.port))
    loop.add_signal_handler(signal.SIGTERM, loop.stop)
    with open(args.ready + '.tmp', 'w') as f:
        f.write(str(os.getpid()))
    os.rename(args.ready + '.tmp', args.ready)
    try:
        loop.run_forever()
    finally:
        server.close()
        if log_file:
            log_file.write('ACCEPTED-TOTAL %d MOST %d\n' % (state['accepted'], state['most']))
            log_file.close()


if __name__ == '__main__':
    main()
