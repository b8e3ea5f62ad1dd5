/*
 * Cuts a page into alternating tag and text spans and keeps, for each piece, its decoded text and
 * its original bytes, so Save can re-encode just the changed pieces. Load decodes the whole page
 * first, then cuts the raw bytes when the character set allows it; otherwise, or when a cut piece
 * fails to decode, the pieces come from the decoded text and carry no bytes. Save goes piece by
 * piece only while every piece is either changed or still has its bytes, and otherwise encodes the
 * whole text.
 */
#include "THtmlPage.h"

#include "FileHelpers.h"
#include "TPageCharset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using namespace kelvo::pageeditor;

namespace {

// Character sets in which the bytes "<" and ">" always stand for themselves (they never occur inside a
// multi-byte character): every single-byte set, UTF-8, BIG5, GBK, Shift_JIS, EUC. Pages in the others
// (UTF-16, UTF-32, ISO-2022, UTF-7, HZ) are decoded and written whole.
bool CanCutBytes(const QByteArray &charset) {
  const QByteArray name = IconvName(charset);
  // Prefix test on the name IconvName gives, so "UTF-16LE" and "UCS-2" both count as sets that
  // cannot be cut.
  for (const char *wide : {"UTF-16", "UTF-32", "UCS-", "UCS2", "UCS4", "ISO-2022", "UTF-7", "HZ"})
    if (name.startsWith(wide)) return false;
  return true;
}

// Works on QByteArray and QString alike: "a<b>c" gives spans (0,1), (1,3), (4,1), and an unclosed
// "<" makes one span to the end.
template <typename Text> QList<QPair<qsizetype, qsizetype>> Cut(const Text &text) {
  QList<QPair<qsizetype, qsizetype>> spans; // start, length; tags are the spans that start with '<'
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    if (text.at(i) == '<') {
      const qsizetype close = text.indexOf('>', i + 1);
      const qsizetype end = close < 0 ? n : close + 1;
      spans.append({i, end - i});
      i = end;
    } else {
      qsizetype next = text.indexOf('<', i);
      if (next < 0) next = n;
      spans.append({i, next - i});
      i = next;
    }
  }
  return spans;
}

} // namespace

QList<THtmlPage::TPiece> THtmlPage::Split(const QString &text) {
  QList<TPiece> pieces;
  for (const auto &[start, length] : Cut(text)) {
    TPiece p;
    p.text = text.mid(start, length);
    p.tag = p.text.startsWith(QLatin1Char('<'));
    pieces.append(p);
  }
  return pieces;
}

bool THtmlPage::Load(const QString &path, QString *error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error)
      *error = QCoreApplication::translate("THtmlPage", "The file %1 cannot be read: %2")
                   .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  const QByteArray raw = file.readAll();
  file.close();
  TPageText decoded;
  // On a decode failure none of the page's earlier state is changed.
  if (!DecodePage(raw, &decoded, error)) return false;
  path_ = path;
  charset_ = decoded.charset;
  bom_ = decoded.bom;
  wholeChanged_ = false;
  pieces_.clear();
  // The three byte-order-mark bytes are kept out of the cut pieces and prepended again by Save.
  const QByteArray bytes = bom_ ? raw.mid(3) : raw;
  if (!CanCutBytes(charset_)) {
    pieces_ = Split(decoded.text);
    return true;
  }
  for (const auto &[start, length] : Cut(bytes)) {
    TPiece p;
    p.original = bytes.mid(start, length);
    p.tag = p.original.startsWith('<');
    if (!DecodeText(p.original, charset_, &p.text)) {
      // The page decoded whole, so a piece cut at "<" or ">" decodes too; take the whole text if not.
      pieces_ = Split(decoded.text);
      // With no bytes left, no piece passes Save's byte-by-byte test, so the page is encoded
      // whole.
      for (TPiece &q : pieces_) q.original.clear();
      wholeChanged_ = false;
      return true;
    }
    pieces_.append(p);
  }
  return true;
}

void THtmlPage::SetText(const QString &text) {
  pieces_ = Split(text);
  path_.clear();
  // With no bytes behind the text, a later Save encodes it whole as UTF-8.
  charset_ = "utf-8";
  bom_ = false;
  wholeChanged_ = false;
}

QString THtmlPage::Text() const {
  QString text;
  for (const TPiece &p : pieces_) text += p.text;
  return text;
}

void THtmlPage::ReplaceText(const QString &text) {
  // An equal text leaves the pieces and their bytes alone, so Changed stays false.
  if (text == Text()) return;
  pieces_ = Split(text);
  wholeChanged_ = true;
}

bool THtmlPage::Changed() const {
  if (wholeChanged_) return true;
  for (const TPiece &p : pieces_)
    if (p.changed) return true;
  return false;
}

bool THtmlPage::Save(QString *error) {
  // An unchanged page is never written, so the file keeps its bytes and modification time.
  if (!Changed()) return true;
  auto unknownCharset = [&] {
    if (error)
      *error = QCoreApplication::translate("THtmlPage", "The character set %1 is not known.")
                   .arg(QString::fromLatin1(charset_));
    return false;
  };
  // An unchanged piece with no bytes would leave a gap, so then the whole text is encoded instead.
  const bool byPiece = !wholeChanged_ && CanCutBytes(charset_) &&
                       std::all_of(pieces_.begin(), pieces_.end(),
                                   [](const TPiece &p) { return p.changed || !p.original.isEmpty(); });
  QByteArray bytes;
  QList<QByteArray> encodedPieces;
  if (byPiece) {
    for (const TPiece &p : pieces_) {
      QByteArray encoded = p.original;
      if (p.changed && !EncodeText(p.text, charset_, &encoded)) return unknownCharset();
      bytes += encoded;
      encodedPieces.append(encoded);
    }
  } else if (!EncodeText(Text(), charset_, &bytes)) {
    return unknownCharset();
  }
  if (bom_) bytes.prepend("\xEF\xBB\xBF");
  QString writeError;
  if (!kelvo::WriteFileAtomically(path_, bytes, &writeError)) {
    if (error)
      *error = QCoreApplication::translate("THtmlPage", "The file %1 cannot be written: %2")
                   .arg(QDir::toNativeSeparators(path_), writeError);
    return false;
  }
  // What is on disk now is the page's own text.
  for (qsizetype i = 0; i < pieces_.size(); ++i) {
    pieces_[i].changed = false;
    // Keeping the bytes just written lets the next Save go piece by piece again; after a whole
    // write they are cleared and the next save encodes whole too.
    pieces_[i].original = byPiece ? encodedPieces[i] : QByteArray();
  }
  wholeChanged_ = false;
  return true;
}
