#pragma once
// Test helper: runs the built TallyBrisk with arguments and standard input, as a merchant's script would.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelvo::test {

struct CommandRun {
  int code = -1; // the exit code; -1 when it did not start, crashed or took too long
  QString out, err;
  QStringList Lines() const { return out.split('\n', Qt::SkipEmptyParts); }
  QStringList LinesStartingWith(const QString &prefix) const;
};

CommandRun RunTallyBrisk(const QStringList &args, const QByteArray &input = QByteArray());

} // namespace kelvo::test
