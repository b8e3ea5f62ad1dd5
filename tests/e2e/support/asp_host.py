#!/usr/bin/python3
"""A small script host for the browser tests: serves a generated site folder on 127.0.0.1 and runs its ".asp"
pages (the ASP cart's "viewcart.asp") with a session per browser, so that the page a shopper gets can be
measured in a browser. It runs the part of VBScript that the generated pages use: Dim and ReDim, assignments,
If (one line and blocks), For ... To, For Each, Do While, Function and Sub, Exit Function, the operators, and
the built-in functions and the Request, Response, Session and Server objects those pages call. Anything else
is an error (the page answers 500 with the reason), never a silent guess.

    python3 asp_host.py PORT FOLDER
"""
import http.cookies
import http.server
import os
import re
import secrets
import sys
import urllib.parse


class ScriptError(Exception):
    pass


class Empty:
    """VBScript's Empty: "" as text, 0 as a number."""

    def __repr__(self):
        return "Empty"


EMPTY = Empty()


def text(v):
    if v is EMPTY or v is None:
        return ""
    if isinstance(v, bool):
        return "True" if v else "False"
    if isinstance(v, float):
        return str(int(v)) if v.is_integer() else repr(v)
    return str(v)


def number(v):
    if v is EMPTY or v is None:
        return 0
    if isinstance(v, bool):
        return -1 if v else 0
    if isinstance(v, (int, float)):
        return v
    s = str(v).strip()
    try:
        return int(s)
    except ValueError:
        try:
            return float(s)
        except ValueError:
            raise ScriptError("Type mismatch: %r is not a number" % v)


def is_numeric(v):
    if v is EMPTY or isinstance(v, (int, float, bool)):
        return True
    try:
        float(str(v).strip())
        return str(v).strip() != ""
    except ValueError:
        return False


def truth(v):
    if isinstance(v, bool):
        return v
    return number(v) != 0


def compare(a, b):
    # Numbers compare as numbers; otherwise both as text.
    if isinstance(a, str) or isinstance(b, str):
        if not (isinstance(a, str) and isinstance(b, str)) and is_numeric(a) and is_numeric(b):
            a, b = number(a), number(b)
        else:
            a, b = text(a), text(b)
    else:
        a, b = number(a), number(b)
    return (a > b) - (a < b)


def format_number(v, decimals=-1):
    decimals = 2 if decimals == -1 else int(number(decimals))
    return "{:,.{}f}".format(float(number(v)), decimals)


def html_encode(v):
    return text(v).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


TOKEN = re.compile(r'\s*(?:(?P<str>"(?:[^"]|"")*")|(?P<num>\d+(?:\.\d+)?)|(?P<op><>|<=|>=|[-+*/&=<>(),.])|'
                   r"(?P<name>[A-Za-z_][A-Za-z0-9_]*))")


def tokenize(line):
    out, pos = [], 0
    while pos < len(line):
        if line[pos:].strip() == "":
            break
        if line[pos:].lstrip().startswith("'"):
            break
        m = TOKEN.match(line, pos)
        if not m:
            raise ScriptError("Cannot read: " + line[pos:])
        pos = m.end()
        if m.group("str") is not None:
            out.append(("str", m.group("str")[1:-1].replace('""', '"')))
        elif m.group("num") is not None:
            s = m.group("num")
            out.append(("num", float(s) if "." in s else int(s)))
        elif m.group("op") is not None:
            out.append(("op", m.group("op")))
        else:
            out.append(("name", m.group("name")))
    return out


class Exprs:
    """Parses one line's tokens into expression trees (tuples)."""

    def __init__(self, tokens):
        self.t, self.i = tokens, 0

    def peek(self, kind=None, value=None):
        if self.i >= len(self.t):
            return False
        k, v = self.t[self.i]
        if kind and k != kind:
            return False
        if value is not None and (v.lower() if k == "name" else v) != value:
            return False
        return True

    def take(self, kind=None, value=None):
        if not self.peek(kind, value):
            raise ScriptError("Expected %s %s at %r" % (kind, value, self.t[self.i:]))
        self.i += 1
        return self.t[self.i - 1][1]

    def done(self):
        return self.i >= len(self.t)

    def expr(self):
        return self.or_()

    def or_(self):
        e = self.and_()
        while self.peek("name", "or"):
            self.i += 1
            e = ("or", e, self.and_())
        return e

    def and_(self):
        e = self.not_()
        while self.peek("name", "and"):
            self.i += 1
            e = ("and", e, self.not_())
        return e

    def not_(self):
        if self.peek("name", "not"):
            self.i += 1
            return ("not", self.not_())
        return self.comparison()

    def comparison(self):
        e = self.concat()
        while self.peek("op") and self.t[self.i][1] in ("=", "<>", "<", ">", "<=", ">="):
            op = self.take()
            e = ("cmp", op, e, self.concat())
        return e

    def concat(self):
        e = self.additive()
        while self.peek("op", "&"):
            self.i += 1
            e = ("&", e, self.additive())
        return e

    def additive(self):
        e = self.term()
        while self.peek("op") and self.t[self.i][1] in ("+", "-"):
            op = self.take()
            e = (op, e, self.term())
        return e

    def term(self):
        e = self.unary()
        while self.peek("op") and self.t[self.i][1] in ("*", "/"):
            op = self.take()
            e = (op, e, self.unary())
        return e

    def unary(self):
        if self.peek("op", "-"):
            self.i += 1
            return ("neg", self.unary())
        return self.primary()

    def args(self):
        out = []
        self.take("op", "(")
        if not self.peek("op", ")"):
            out.append(self.expr())
            while self.peek("op", ","):
                self.i += 1
                out.append(self.expr())
        self.take("op", ")")
        return out

    def primary(self):
        if self.peek("str") or self.peek("num"):
            return ("lit", self.take())
        if self.peek("op", "("):
            self.i += 1
            e = self.expr()
            self.take("op", ")")
            return e
        name = self.take("name")
        low = name.lower()
        if low in ("true", "false"):
            return ("lit", low == "true")
        e = ("var", low)
        while True:
            if self.peek("op", "."):
                self.i += 1
                e = ("member", e, self.take("name").lower())
            elif self.peek("op", "("):
                e = ("call", e, self.args())
            else:
                return e


class Return(Exception):
    pass


class Procedure:
    def __init__(self, name, params, body, is_function):
        self.name, self.params, self.body, self.is_function = name, params, body, is_function


class Page:
    """One .asp page: its text and script turned into statements."""

    def __init__(self, source):
        self.chunks = []
        lines = []
        pos = 0
        for m in re.finditer(r"<%(.*?)%>", source, re.S):
            self._html(source[pos:m.start()], lines)
            code = m.group(1)
            if code.startswith("@"):
                pass
            elif code.startswith("="):
                lines.append("Response.Write " + code[1:].strip())
            else:
                lines.extend(code.replace("\r\n", "\n").split("\n"))
            pos = m.end()
        self._html(source[pos:], lines)
        self.procedures = {}
        self.lines = [l.strip() for l in lines]
        self.i = 0
        self.body = self.block(())

    def _html(self, html, lines):
        if html:
            self.chunks.append(html)
            lines.append("__html %d" % (len(self.chunks) - 1))

    def block(self, enders):
        out = []
        while self.i < len(self.lines):
            line = self.lines[self.i]
            low = line.lower()
            if any(low == e or low.startswith(e + " ") for e in enders):
                return out
            self.i += 1
            if not line or line.startswith("'"):
                continue
            out.append(self.statement(line, low))
        if enders:
            raise ScriptError("Missing " + " or ".join(enders))
        return out

    def statement(self, line, low):
        if low.startswith("__html "):
            return ("html", int(line.split()[1]))
        if low.startswith("function ") or low.startswith("sub "):
            is_function = low.startswith("function ")
            m = re.match(r"\w+\s+(\w+)\s*(?:\((.*)\))?\s*$", line)
            params = [p.strip().lower() for p in (m.group(2) or "").split(",") if p.strip()]
            body = self.block(("end function",) if is_function else ("end sub",))
            self.i += 1
            self.procedures[m.group(1).lower()] = Procedure(m.group(1).lower(), params, body, is_function)
            return ("nop",)
        if low.startswith("dim "):
            names = []
            for part in line[4:].split(","):
                part = part.strip()
                names.append((part.rstrip("()").strip().lower(), part.endswith("()")))
            return ("dim", names)
        if low.startswith("redim "):
            m = re.match(r"redim\s+(\w+)\s*\((.*)\)\s*$", line, re.I)
            return ("redim", m.group(1).lower(), self.expression(m.group(2)))
        if low in ("exit function", "exit sub"):
            return ("exit",)
        if low.startswith("if "):
            m = re.match(r"if\s+(.*?)\s+then(?:\s+(.*))?$", line, re.I)
            cond = self.expression(m.group(1))
            rest = (m.group(2) or "").strip()
            if rest and not rest.startswith("'"):
                parts = re.split(r"\s+Else\s+", rest, maxsplit=1, flags=re.I)
                then = [self.statement(parts[0], parts[0].lower())]
                other = [self.statement(parts[1], parts[1].lower())] if len(parts) > 1 else []
                return ("if", [(cond, then)], other)
            branches, other = [], []
            body = self.block(("elseif", "else", "end if"))
            branches.append((cond, body))
            while True:
                here = self.lines[self.i].lower()
                self.i += 1
                if here.startswith("elseif"):
                    m = re.match(r"elseif\s+(.*?)\s+then\s*$", self.lines[self.i - 1], re.I)
                    branches.append((self.expression(m.group(1)), self.block(("elseif", "else", "end if"))))
                elif here == "else":
                    other = self.block(("end if",))
                elif here == "end if":
                    return ("if", branches, other)
        if low.startswith("for each "):
            m = re.match(r"for each\s+(\w+)\s+in\s+(.*)$", line, re.I)
            body = self.block(("next",))
            self.i += 1
            return ("foreach", m.group(1).lower(), self.expression(m.group(2)), body)
        if low.startswith("for "):
            m = re.match(r"for\s+(\w+)\s*=\s*(.*?)\s+to\s+(.*)$", line, re.I)
            body = self.block(("next",))
            self.i += 1
            return ("for", m.group(1).lower(), self.expression(m.group(2)), self.expression(m.group(3)), body)
        if low.startswith("do while "):
            cond = self.expression(line[9:])
            body = self.block(("loop",))
            self.i += 1
            return ("while", cond, body)
        tokens = tokenize(line)
        p = Exprs(tokens)
        target = p.primary()
        if p.peek("op", "="):
            p.i += 1
            value = p.expr()
            if not p.done():
                raise ScriptError("Cannot read: " + line)
            return ("assign", target, value)
        # A call: "Name arg, arg", "Object.Method arg" or "Object.Method(arg)".
        args = []
        if target[0] == "call" and p.done():
            target, args = target[1], target[2]
        elif not p.done():
            args.append(p.expr())
            while p.peek("op", ","):
                p.i += 1
                args.append(p.expr())
            if not p.done():
                raise ScriptError("Cannot read: " + line)
        return ("callstmt", target, args)

    @staticmethod
    def expression(source):
        p = Exprs(tokenize(source))
        e = p.expr()
        if not p.done():
            raise ScriptError("Cannot read: " + source)
        return e


class Run:
    """Runs a page for one request."""

    def __init__(self, page, method, form, variables, session):
        self.page, self.method, self.form, self.vars, self.session = page, method, form, variables, session
        self.out = []
        self.globals = {}
        self.frames = []

    def run(self):
        try:
            self.block(self.page.body)
        except Return:
            pass
        return "".join(self.out)

    def scope_of(self, name):
        if self.frames and name in self.frames[-1]:
            return self.frames[-1]
        return self.globals

    def block(self, statements):
        for s in statements:
            self.statement(s)

    def statement(self, s):
        kind = s[0]
        if kind == "html":
            self.out.append(self.page.chunks[s[1]])
        elif kind == "nop":
            pass
        elif kind == "dim":
            scope = self.frames[-1] if self.frames else self.globals
            for name, is_array in s[1]:
                scope[name] = [] if is_array else EMPTY
        elif kind == "redim":
            self.scope_of(s[1])[s[1]] = [EMPTY] * (int(number(self.eval(s[2]))) + 1)
        elif kind == "exit":
            raise Return()
        elif kind == "if":
            for cond, body in s[1]:
                if truth(self.eval(cond)):
                    self.block(body)
                    return
            self.block(s[2])
        elif kind == "for":
            name, first, last, body = s[1], number(self.eval(s[2])), number(self.eval(s[3])), s[4]
            scope = self.scope_of(name)
            v = first
            while v <= last:
                scope[name] = v
                self.block(body)
                v = number(scope[name]) + 1
        elif kind == "foreach":
            items = self.eval(s[2])
            for item in list(items):
                self.scope_of(s[1])[s[1]] = item
                self.block(s[3])
        elif kind == "while":
            for _ in range(100000):
                if not truth(self.eval(s[1])):
                    return
                self.block(s[2])
            raise ScriptError("A loop did not end")
        elif kind == "assign":
            self.assign(s[1], self.eval(s[2]))
        elif kind == "callstmt":
            self.invoke(s[1], [self.eval(a) for a in s[2]], s[2])
        else:
            raise ScriptError("Unknown statement " + kind)

    def assign(self, target, value):
        if target[0] == "var":
            self.scope_of(target[1])[target[1]] = value
        elif target[0] == "call" and target[1] == ("var", "session"):
            self.session[text(self.eval(target[2][0])).lower()] = (text(self.eval(target[2][0])), value)
        elif target[0] == "call" and target[1][0] == "var":
            array = self.scope_of(target[1][1])[target[1][1]]
            array[int(number(self.eval(target[2][0])))] = value
        else:
            raise ScriptError("Cannot assign to %r" % (target,))

    def session_get(self, key):
        return self.session.get(text(key).lower(), (None, EMPTY))[1]

    def invoke(self, target, args, arg_exprs=()):
        if target[0] == "member":
            obj, member = target[1], target[2]
            if obj == ("var", "response") and member == "write":
                self.out.append(text(args[0]))
                return EMPTY
            if obj == ("member", ("var", "session"), "contents") and member == "remove":
                self.session.pop(text(args[0]).lower(), None)
                return EMPTY
            if obj == ("var", "request") and member == "form":
                return self.form.get(text(args[0]).lower(), (None, EMPTY))[1]
            if obj == ("var", "request") and member == "servervariables":
                return self.vars.get(text(args[0]).upper(), "")
            if obj == ("var", "server") and member == "htmlencode":
                return html_encode(args[0])
            raise ScriptError("Unknown method %r" % (target,))
        name = target[1]
        if name == "session":
            return self.session_get(args[0])
        scope = self.scope_of(name)
        if name in scope and isinstance(scope[name], list):
            return scope[name][int(number(args[0]))]
        if name in self.page.procedures:
            return self.call(self.page.procedures[name], args)
        return self.builtin(name, args)

    def call(self, proc, args):
        frame = {p: a for p, a in zip(proc.params, args)}
        if proc.is_function:
            frame[proc.name] = EMPTY
        self.frames.append(frame)
        try:
            self.block(proc.body)
        except Return:
            pass
        finally:
            self.frames.pop()
        return frame.get(proc.name, EMPTY) if proc.is_function else EMPTY

    def builtin(self, name, a):
        if name == "isnumeric":
            return is_numeric(a[0])
        if name == "isempty":
            return a[0] is EMPTY
        if name == "cstr":
            return text(a[0])
        if name == "cdbl":
            return float(number(a[0]))
        if name == "clng":
            return int(round(number(a[0])))
        if name == "len":
            return len(text(a[0]))
        if name == "trim":
            return text(a[0]).strip(" ")
        if name == "left":
            return text(a[0])[:int(number(a[1]))]
        if name == "right":
            n = int(number(a[1]))
            return text(a[0])[-n:] if n > 0 else ""
        if name == "mid":
            s, start = text(a[0]), int(number(a[1])) - 1
            return s[start:] if len(a) < 3 else s[start:start + int(number(a[2]))]
        if name == "instr":
            return text(a[0]).find(text(a[1])) + 1
        if name == "replace":
            return text(a[0]).replace(text(a[1]), text(a[2]))
        if name == "formatnumber":
            return format_number(*a)
        if name == "array":
            return list(a)
        if name == "abs":
            return abs(number(a[0]))
        raise ScriptError("Unknown function " + name)

    def eval(self, e):
        kind = e[0]
        if kind == "lit":
            return e[1]
        if kind == "var":
            name = e[1]
            if name == "session":
                raise ScriptError("Session needs a key")
            scope = self.scope_of(name)
            if name in scope:
                return scope[name]
            if name in self.page.procedures:
                return self.call(self.page.procedures[name], [])
            return EMPTY
        if kind == "member":
            if e == ("member", ("member", ("var", "session"), "contents"), "count"):
                return len(self.session)
            if e == ("member", ("var", "session"), "contents"):
                return [k for k, _ in self.session.values()]
            if e == ("member", ("var", "request"), "form"):
                return [k for k, _ in self.form.values()]
            raise ScriptError("Unknown property %r" % (e,))
        if kind == "call":
            return self.invoke(e[1], [self.eval(a) for a in e[2]], e[2])
        if kind == "not":
            v = self.eval(e[1])
            return (not v) if isinstance(v, bool) else ~int(number(v))
        if kind == "and":
            a, b = self.eval(e[1]), self.eval(e[2])
            return (a and b) if isinstance(a, bool) and isinstance(b, bool) else int(number(a)) & int(number(b))
        if kind == "or":
            a, b = self.eval(e[1]), self.eval(e[2])
            return (a or b) if isinstance(a, bool) and isinstance(b, bool) else int(number(a)) | int(number(b))
        if kind == "cmp":
            c = compare(self.eval(e[2]), self.eval(e[3]))
            return {"=": c == 0, "<>": c != 0, "<": c < 0, ">": c > 0, "<=": c <= 0, ">=": c >= 0}[e[1]]
        if kind == "&":
            return text(self.eval(e[1])) + text(self.eval(e[2]))
        if kind == "neg":
            return -number(self.eval(e[1]))
        a, b = number(self.eval(e[1])), number(self.eval(e[2]))
        if kind == "+":
            return a + b
        if kind == "-":
            return a - b
        if kind == "*":
            return a * b
        if kind == "/":
            return a / b
        raise ScriptError("Unknown expression %r" % (e,))


SESSIONS = {}
PAGES = {}


def decode(data):
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1252", "replace")


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def page_path(self):
        path = urllib.parse.urlsplit(self.path).path
        if not path.lower().endswith(".asp"):
            return None
        return self.translate_path(path)

    def do_GET(self):
        if self.page_path() is None:
            return super().do_GET()
        self.run_page("GET", b"")

    def do_POST(self):
        length = min(int(self.headers.get("Content-Length") or 0), 1 << 20)
        self.run_page("POST", self.rfile.read(length))

    def run_page(self, method, body):
        path = self.page_path()
        if path is None or not os.path.isfile(path):
            self.send_error(404)
            return
        cookies = http.cookies.SimpleCookie(self.headers.get("Cookie") or "")
        sid = cookies["ASPSESSIONID"].value if "ASPSESSIONID" in cookies else ""
        new_session = sid not in SESSIONS
        if new_session:
            sid = secrets.token_hex(12)
            SESSIONS[sid] = {}
        form = {}
        for k, v in urllib.parse.parse_qsl(body.decode("ascii", "replace"), keep_blank_values=True, encoding="latin-1"):
            k, v = decode(k.encode("latin-1")), decode(v.encode("latin-1"))
            form.setdefault(k.lower(), (k, v))
        variables = {"REQUEST_METHOD": method, "HTTP_REFERER": self.headers.get("Referer") or "",
                     "HTTP_USER_AGENT": self.headers.get("User-Agent") or ""}
        try:
            with open(path, "rb") as f:
                source = f.read().decode("cp1252", "replace")
            if path not in PAGES or PAGES[path][0] != source:
                PAGES[path] = (source, Page(source))
            html = Run(PAGES[path][1], method, form, variables, SESSIONS[sid]).run()
            status, data = 200, html.encode("cp1252", "xmlcharrefreplace")
        except (ScriptError, KeyError, IndexError, ValueError, AttributeError, TypeError) as e:
            status, data = 500, ("Script error: %s" % e).encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(data)))
        if new_session:
            self.send_header("Set-Cookie", "ASPSESSIONID=%s; Path=/" % sid)
        self.end_headers()
        self.wfile.write(data)


def main():
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)
    http.server.ThreadingHTTPServer(("127.0.0.1", port), handler).serve_forever()


if __name__ == "__main__":
    main()
