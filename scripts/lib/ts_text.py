"""Texts of a Qt .ts file: the plain text of a <source> and the markup a translation is written as."""
import html


def plain(raw: str) -> str:
    return html.unescape(raw.replace('<byte value="xd"/>', "\r"))


def markup(text: str) -> str:
    escaped = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
    return escaped.replace("'", "&apos;").replace("\r", '<byte value="xd"/>')
