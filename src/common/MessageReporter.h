#pragma once
// How a core tells whoever started an operation what happened: one kind of message and one reporter
// interface for the cores of every program. A window shows the message in a message box and returns when
// the user has closed it; a command-line entry point prints it on standard error; tests collect it.
#include <QString>

class QTextStream;

namespace kelvo {

enum class MessageKind { Error, Warning, Information };

class MessageReporter {
public:
  virtual ~MessageReporter() = default;
  // Shows a message of the given kind and returns when the user has taken note of it.
  virtual void ShowMessage(MessageKind kind, const QString &text) = 0;
};

// The command line's reporter: every message is written to a stream (standard error), one text per line.
class StreamReporter : public MessageReporter {
public:
  explicit StreamReporter(QTextStream &stream) : m_stream(stream) {}
  void ShowMessage(MessageKind kind, const QString &text) override;

  // A message text as a terminal shows it: the system's "\r\n" and lone "\r" line breaks become "\n".
  static QString PlainText(const QString &text);

private:
  QTextStream &m_stream;
};

} // namespace kelvo
