#pragma once
#include <QString>
#include <stdexcept>

// An error of the mail server with its translated message text.
class TMailError : public std::runtime_error {
public:
  enum class Kind { InvalidArgument, WriteFailed };
  TMailError(Kind kind, const QString &text) : std::runtime_error(text.toStdString()), m_kind(kind), m_text(text) {}
  Kind kind() const { return m_kind; }
  const QString &text() const { return m_text; }

private:
  Kind m_kind;
  QString m_text;
};
