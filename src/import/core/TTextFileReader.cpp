/*
 * Reads the file in pieces of 256 KiB through the decoder and keeps the decoded text of the
 * current piece with a read position into it. Peek, Get and ReadLine take characters from that
 * text and call Fill when the position reaches its end. The constructor refuses an unknown
 * character set before it opens the file.
 */
#include "TTextFileReader.h"

#include "TImport.h"

#include "TImportSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
constexpr qint64 kPiece = 256 * 1024;
}

TTextFileReader::TTextFileReader(const QString &path, const QString &encoding) : file_(path), decoder_(encoding) {
  if (!decoder_.IsValid())
    throw TImportSourceError(TImport::tr("The character set \"%1\" is not known.")
                                 .arg(encoding));
  if (QFileInfo(path).isDir() || !file_.open(QIODevice::ReadOnly))
    throw TImportSourceError(
        TImport::tr("The file \"%1\" cannot be read.").arg(QDir::toNativeSeparators(path)));
  size_ = file_.size();
}

// Keeps reading until a piece yields text, since a piece can decode to nothing when all its bytes
// are carried over in the decoder. Characters not yet taken are kept in front of the new text.
// Returns true while text remains to take.
bool TTextFileReader::Fill() {
  while (!eof_) {
    const QByteArray bytes = file_.read(kPiece);
    if (bytes.isEmpty() && file_.error() != QFileDevice::NoError)
      throw TImportSourceError(TImport::tr("The file \"%1\" cannot be read: %2")
                                   .arg(QDir::toNativeSeparators(file_.fileName()), file_.errorString()));
    read_ += bytes.size();
    // An empty read or the file's own end marks the last piece, so that Decode call gets last =
    // true and flushes what the decoder still carries.
    eof_ = bytes.isEmpty() || file_.atEnd();
    text_ = text_.mid(pos_) + decoder_.Decode(bytes, eof_);
    pos_ = 0;
    if (!text_.isEmpty()) return true;
  }
  return pos_ < text_.size();
}

bool TTextFileReader::ReadLine(QString &line) {
  line.clear();
  QChar c;
  if (!Peek(c)) return false;
  for (;;) {
    // A line cut at the end of a piece goes on into the next one; at the end of the file the
    // partial line is still handed out with true.
    if (pos_ >= text_.size() && !Fill()) return true;
    // Copy the run of characters up to the next line break at once.
    qsizetype end = pos_;
    while (end < text_.size() && text_.at(end) != QLatin1Char('\n') && text_.at(end) != QLatin1Char('\r')) ++end;
    line += QStringView(text_).mid(pos_, end - pos_);
    pos_ = end;
    if (end < text_.size()) {
      TakeLineBreak();
      return true;
    }
  }
}

void TTextFileReader::TakeLineBreak() {
  QChar c;
  if (!Peek(c)) return;
  if (c == QLatin1Char('\r')) {
    Take();
    if (Peek(c) && c == QLatin1Char('\n')) Take();
  } else if (c == QLatin1Char('\n')) {
    Take();
  }
}
