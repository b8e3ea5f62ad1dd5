#pragma once
// Header lines of an outgoing message as RFC 5322 and RFC 2047 want them: no line longer than 78
// characters where that can be helped and never longer than 998; long values folded at their white space,
// text that is not plain ASCII (or holds a word too long to fold) sent as encoded-words of at most 75
// characters, each a whole number of characters, one per line.
#include <QByteArray>
#include <QString>

class TMailHeader {
public:
  static constexpr int LineLength = 78;   // what a line should not pass
  static constexpr int LineLimit = 998;   // what a line must not pass
  static constexpr int EncodedWordLength = 75;

  // "Name: text" CR LF for an unstructured value such as the subject: folded at its spaces when it is
  // printable ASCII and every line fits, otherwise as encoded-words (UTF-8, base64).
  static QByteArray Unstructured(const QByteArray &name, const QString &text);
  // "Name: value" CR LF for a value sent as it stands (an address): folded at its spaces where a line would
  // be longer than 78 characters.
  static QByteArray Folded(const QByteArray &name, const QByteArray &value);

private:
  // Folds "Name: value" at spaces; false when a line would still pass `limit`.
  static bool FoldAtSpaces(const QByteArray &name, const QByteArray &value, int limit, QByteArray &out);
  static QByteArray EncodedWords(const QByteArray &name, const QString &text);
};
