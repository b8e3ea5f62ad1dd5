#include "TMailHeader.h"

#include <QList>

#include <algorithm>

namespace {

bool isPrintableAscii(const QByteArray &text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u > 0x7e) return false;
  }
  return true;
}

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// The value cut before each run of white space, so that a fold (CR LF before the run) never leaves a line
// of white space only and unfolding gives the value back.
QList<QByteArray> foldPieces(const QByteArray &value) {
  QList<QByteArray> pieces;
  qsizetype start = 0;
  for (qsizetype i = 1; i < value.size(); ++i)
    if (isSpace(value[i]) && !isSpace(value[i - 1])) {
      pieces.append(value.mid(start, i - start));
      start = i;
    }
  pieces.append(value.mid(start));
  return pieces;
}

} // namespace

bool TMailHeader::FoldAtSpaces(const QByteArray &name, const QByteArray &value, int limit, QByteArray &out) {
  QByteArray text = name + ": ";
  qsizetype lineStart = 0;
  bool first = true;
  for (const QByteArray &piece : foldPieces(value)) {
    const qsizetype length = text.size() - lineStart;
    // A run of white space at the very end stays where it is: a line of white space only is not allowed.
    const bool blank = piece.trimmed().isEmpty();
    if (!first && !blank && length + piece.size() > LineLength) {
      if (length > limit) return false;
      text += "\r\n";
      lineStart = text.size();
    }
    text += piece;
    first = false;
  }
  if (text.size() - lineStart > limit) return false;
  out += text + "\r\n";
  return true;
}

QByteArray TMailHeader::EncodedWords(const QByteArray &name, const QString &text) {
  static const QByteArray open = "=?UTF-8?B?";
  static const QByteArray close = "?=";
  const QByteArray utf8 = text.toUtf8();
  const QByteArray prefix = name + ": ";
  const auto bytesFor = [](qsizetype room) {
    // base64 takes four characters for every three bytes
    // (at least 9 bytes, so that every word holds a whole character)
    room = std::clamp<qsizetype>(room, open.size() + close.size() + 12, EncodedWordLength);
    return (room - open.size() - close.size()) / 4 * 3;
  };
  QByteArray out = prefix;
  qsizetype room = LineLength - prefix.size();
  qsizetype at = 0;
  while (at < utf8.size()) {
    // As many whole characters as the word holds: never cut before a UTF-8 continuation byte.
    qsizetype end = std::min(utf8.size(), at + bytesFor(room));
    while (end < utf8.size() && end > at + 1 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    out += open + utf8.mid(at, end - at).toBase64() + close;
    at = end;
    if (at < utf8.size()) out += "\r\n ";
    room = LineLength - 1;
  }
  return out + "\r\n";
}

QByteArray TMailHeader::Unstructured(const QByteArray &name, const QString &text) {
  const QByteArray utf8 = text.toUtf8();
  QByteArray out;
  // Plain text that could be taken for an encoded-word is encoded too, so that it reads back as written.
  if (isPrintableAscii(utf8) && !utf8.contains("=?") && FoldAtSpaces(name, utf8, LineLength, out)) return out;
  return EncodedWords(name, text);
}

QByteArray TMailHeader::Folded(const QByteArray &name, const QByteArray &value) {
  QByteArray out;
  if (FoldAtSpaces(name, value, LineLimit, out)) return out;
  return name + ": " + value + "\r\n";
}
