#!/usr/bin/python3
"""SMTP sink for the mail tests and the benchmark (Debian's python3-aiosmtpd).

Stores every message it accepts as a file in --out (envelope lines, then the data as received), writes one
line per event to --log, and can answer RCPT with a failure for the first N recipients (--rcpt-fail-count,
-1 for always) or wait before answering the end of DATA (--data-delay). It writes --ready once it listens.

With --tls-cert and --tls-key it offers STARTTLS; with --auth USER:PASSWORD it offers AUTH (PLAIN, LOGIN)
and requires it, only after STARTTLS unless --auth-without-tls is given. Events name whether the session
was encrypted ("tls=1").

With --pipelining it offers PIPELINING (RFC 2920); every MAIL event then names whether more commands had
already arrived behind it ("pipelined=1"). --data-reply with --data-fail-count answers the end of the data
of the first N messages with that reply instead of accepting them; --drop-after-message closes each
connection shortly after a message was accepted (a server's idle time-out); --data-without-rcpt answers 354
to DATA even when no recipient was accepted, reads the data and refuses it ("DATA-WITHOUT-RCPT n");
--helo-only refuses EHLO, as a server that speaks plain SMTP does; --auth-login-only offers LOGIN alone;
--starttls-extra sends a reply more in the clear right behind its 220 to STARTTLS (as a man in the middle
would, hoping the client takes it for a reply inside TLS).
"""
import argparse
import asyncio
import os
import signal
import ssl

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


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
    p.add_argument('--tls-cert')
    p.add_argument('--tls-key')
    p.add_argument('--auth')
    p.add_argument('--auth-without-tls', action='store_true')
    p.add_argument('--pipelining', action='store_true')
    p.add_argument('--data-reply', default='554 5.6.0 Message refused')
    p.add_argument('--data-fail-count', type=int, default=0)
    p.add_argument('--drop-after-message', action='store_true')
    p.add_argument('--data-without-rcpt', action='store_true')
    p.add_argument('--helo-only', action='store_true')
    p.add_argument('--auth-login-only', action='store_true')
    p.add_argument('--starttls-extra', action='store_true')
    args = p.parse_args()

    state = {'active': 0, 'most': 0, 'accepted': 0, 'fail_left': args.rcpt_fail_count,
             'data_fail_left': args.data_fail_count}
    log_file = open(args.log, 'a', buffering=1) if args.log else None

    def log(text):
        if log_file:
            log_file.write(text + '\n')

    def tls(session):
        return 1 if session.ssl else 0

    def authenticator(server, session, envelope, mechanism, auth_data):
        user, _, password = args.auth.partition(':')
        ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user \
            and auth_data.password.decode() == password
        log('AUTH %s %s %s tls=%d' % (mechanism, auth_data.login.decode() if isinstance(auth_data, LoginPassword)
                                      else '?', 'ok' if ok else 'refused', tls(session)))
        return AuthResult(success=ok, handled=False)

    class Handler:
        async def handle_EHLO(self, server, session, envelope, hostname, responses):
            log('EHLO tls=%d' % tls(session))
            if args.helo_only:
                return ['502 5.5.1 Error: command not recognized']
            session.host_name = hostname
            if args.pipelining:
                responses.insert(len(responses) - 1, '250-PIPELINING')
            return responses

        async def handle_MAIL(self, server, session, envelope, address, mail_options):
            # Bytes already buffered behind the MAIL command: the client sent more without waiting.
            waiting = len(getattr(server._reader, '_buffer', b''))
            log('MAIL %s pipelined=%d' % (address, 1 if waiting else 0))
            envelope.mail_from = address
            envelope.mail_options.extend(mail_options)
            return '250 OK'

        async def handle_STARTTLS(self, server, session, envelope):
            log('STARTTLS')
            return True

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
            log('DATA tls=%d' % tls(session))
            if args.data_delay:
                await asyncio.sleep(args.data_delay)
            if state['data_fail_left'] != 0:
                if state['data_fail_left'] > 0:
                    state['data_fail_left'] -= 1
                log('REFUSED-DATA %s' % args.data_reply)
                return args.data_reply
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
            if args.drop_after_message:
                asyncio.get_running_loop().call_later(0.2, server.transport.close)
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

        async def push(self, status):
            if args.starttls_extra and status == '220 Ready to start TLS':
                status += '\r\n250 injected'
            await super().push(status)

        async def smtp_DATA(self, arg):
            if args.data_without_rcpt and not self.envelope.rcpt_tos and self.envelope.mail_from is not None:
                await self.push('354 End data with <CR><LF>.<CR><LF>')
                lines = 0
                while await self._reader.readuntil(b'\r\n') != b'.\r\n':
                    lines += 1
                log('DATA-WITHOUT-RCPT %d' % lines)
                self._set_post_data_state()
                await self.push('554 5.5.1 Error: no valid recipients')
                return
            await super().smtp_DATA(arg)

    handler = Handler()
    options = {}
    if args.tls_cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.tls_cert, args.tls_key)
        options['tls_context'] = context
    if args.auth:
        options.update(authenticator=authenticator, auth_required=True,
                       auth_require_tls=not args.auth_without_tls)
        if args.auth_login_only:
            options['auth_exclude_mechanism'] = ['PLAIN']
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(
        lambda: CountingSMTP(handler, hostname='sink.test', ident='sink', data_size_limit=None, **options),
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
