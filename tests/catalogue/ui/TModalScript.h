#pragma once
// Answers the modal windows a command opens, one scripted step per window, in order. A timer looks for the
// active modal window every few milliseconds; each new one is handed to the next step. A window that
// appears when no step is left is rejected (and recorded), so a test never hangs on an unexpected box.
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

class TModalScript : public QObject {
  Q_OBJECT
public:
  using Step = std::function<void(QWidget *)>;
  TModalScript();
  ~TModalScript() override;

  // Adds a step for the next modal window, which must be a `className` (any class when empty); a window of
  // another class is rejected and recorded as unexpected, and the step waits for the next one.
  TModalScript &Then(const QString &description, Step step, const char *className = nullptr);
  // A message box: records its text and clicks `button`.
  TModalScript &Reply(QMessageBox::StandardButton button);
  // An input box: types `text` and presses OK (or Cancel when `accept` is false).
  TModalScript &Input(const QString &text, bool accept = true);

  // Texts of the message boxes seen, in order.
  QStringList Messages() const { return m_messages; }
  // Windows that came when no step was left.
  QStringList Unexpected() const { return m_unexpected; }
  bool Done() const { return m_steps.isEmpty(); }
  int Pending() const { return int(m_steps.size()); }

private:
  void Poll();
  struct Entry {
    QString description;
    Step step;
    const char *className;
  };
  QList<Entry> m_steps;
  QTimer m_timer;
  QList<QPointer<QWidget>> m_handled;
  QStringList m_messages;
  QStringList m_unexpected;
  int m_ticks = 0;
};
