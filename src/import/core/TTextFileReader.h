#pragma once
// A text file read in pieces and decoded in the chosen character set, handed out one character at a time,
// with the share of the file read so far. The delimited and the fixed-width sources read through it.
#include "TTextDecoder.h"

#include <QFile>
#include <QString>

class TTextFileReader {
public:
  // Raises TImportSourceError when the file cannot be opened or the character set is unknown.
  TTextFileReader(const QString &path, const QString &encoding);

  // The next character without taking it; false at the end of the file.
  bool Peek(QChar &c) {
    if (pos_ >= text_.size() && !Fill()) return false;
    c = text_.at(pos_);
    return true;
  }
  void Take() { ++pos_; }
  bool Get(QChar &c) {
    if (!Peek(c)) return false;
    ++pos_;
    return true;
  }
  bool AtEnd() {
    QChar c;
    return !Peek(c);
  }
  // Reads to the end of the line (CR, LF or CR LF); false at the end of the file.
  bool ReadLine(QString &line);
  // Takes a line break (CR, LF or CR LF) when one is next.
  void TakeLineBreak();

  double Progress() const { return size_ > 0 ? double(read_) / double(size_) : 1.0; }
  qint64 InvalidSequences() const { return decoder_.InvalidSequences(); }
  QString EffectiveEncoding() const { return decoder_.EffectiveEncoding(); }

private:
  bool Fill();
  QFile file_;
  TTextDecoder decoder_;
  QString text_;
  qsizetype pos_ = 0;
  qint64 size_ = 0;
  qint64 read_ = 0;
  bool eof_ = false;
};
