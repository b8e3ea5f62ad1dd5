#!/usr/bin/python3
"""Reads a received message (a file of the SMTP sink) with Python's own e-mail parser and prints, as JSON,
what a mail program would show: the decoded Subject, From and To, the decoded body, the longest line, the
longest header line and the longest encoded-word. Used by the mail tests as a reader independent of ours.

  read_message.py FILE
"""
import email
import email.policy
import json
import re
import sys


def main():
    data = open(sys.argv[1], 'rb').read()
    # The sink puts its envelope lines first; the message begins after them.
    while data.startswith(b'X-Envelope-'):
        data = data[data.index(b'\r\n') + 2:]
    message = email.message_from_bytes(data, policy=email.policy.default)
    head = data[:data.find(b'\r\n\r\n')]
    lines = data.split(b'\r\n')
    words = re.findall(rb'=\?[^?\s]+\?[BbQq]\?[^?\s]*\?=', head)
    print(json.dumps({
        'subject': str(message['subject']),
        'from': str(message['from']),
        'to': str(message['to']),
        'body': message.get_content(),
        'longest_line': max(len(line) for line in lines),
        'longest_header_line': max(len(line) for line in head.split(b'\r\n')),
        'longest_encoded_word': max([len(w) for w in words], default=0),
        'defects': [type(d).__name__ for d in message['subject'].defects] if message['subject'] else [],
    }))


if __name__ == '__main__':
    main()
